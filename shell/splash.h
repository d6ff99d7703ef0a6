#pragma once

// The start-up splash on the text screen: shown until 200 clock units pass or a key
// is pressed; the key is discarded.
void show_splash();

// Resolution: the grid of the current font set in a dialog of node counts (one more
// than the grid units each way), every symbol rescaled to it.
#pragma once

// The resolution a node count gives: an even count is raised by 1, the count is held
// to 3..65, and the resolution is one less (an even 2..64).
int resolution_for_points(int points);

// 1 when the resolution changed (the table has then been redrawn), 0 otherwise.
int resolution_command();

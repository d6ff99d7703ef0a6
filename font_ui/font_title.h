// The window title: the font file's name, with a leading '*' while there are changes
// not saved ("*FUTURAL.FNT – Korva"); "Korva" alone for a new font without a name. A
// page of a font set, named as the converters name pages, shows its folder too
// ("ROMANS/U0100.FNT – Korva").
#pragma once

#include <string>

std::string font_title(const std::string& font_path, bool modified);

// Shows the current font's title; symbol_changed: the symbol being edited has changes
// that Accept would put into the font.
void show_font_title(bool symbol_changed);

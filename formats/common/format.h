// A stroke-font format as korva-font sees it: a reader that brings a file's glyphs into
// the shared glyph source (the importer then places them on a grid), and a writer that
// makes a file of a font. The formats are the rows of FORMATS (formats/format_table.h).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/symbol_font.h"
#include "formats/common/font_metadata.h"
#include "formats/common/font_to_write.h"
#include "formats/common/stroke_import.h"
#include "formats/text_form/text_form.h"

struct FormatRead {
    StrokeSource source;
    FontMetadata metadata;
    std::vector<TextError> notes;   // what the reader let through; line 0 for the whole file
};

// false with the fault: at its line and column, or at line 0 for a refusal of the
// whole file. asked is what the command line asks of the import, which may decide how
// the file is read (a grid asked for makes a LibreCAD font's own grid be passed over).
using FormatReader = bool (*)(std::string_view text, const ImportOptions& asked, FormatRead& out, TextError& error);

struct FormatWrite {
    std::string family;              // the font's name in the file (the base of the input's name)
    std::optional<double> baseline;   // the grid row letters stand on; nothing: the font's own
};

// Writes the glyphs of a font or a set, each with the character its page's record (or
// --encoding) gives it. false with a message when the font does not fit the format;
// notes say what the format cannot show as the font does.
using FormatWriter = bool (*)(const FontToWrite& font, const FormatWrite& asked, std::string& out,
                            std::vector<std::string>& notes, std::string& error);

// A row of FORMATS, and all korva-font needs to make its from-NAME and to-NAME
// commands: their options follow from what the format's glyphs carry.
struct Format {
    const char* name;                          // "hershey": the commands from-hershey and to-hershey
    std::span<const char* const> extensions;   // lower case; the first is the one the commands show
    const char* title;                         // "a Hershey font", for the commands' summaries
    // The glyphs carry characters, mapped to codes through --encoding; else they are
    // numbered in file order (--glyphs, --first-code).
    bool characters;
    bool baseline;                             // the writer sets the letters on a --baseline row
    FormatReader read;                         // null: the format is not read
    const char* read_help;                     // from-NAME --help below its usage line
    FormatWriter write;                        // null: the format is not written
    const char* write_help;                    // to-NAME --help below its usage line
};

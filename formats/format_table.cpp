#include "formats/format_table.h"

#include "formats/hershey/hershey_font.h"
#include "formats/lff/lff_font.h"
#include "formats/svgfont/svg_font.h"

namespace {

constexpr const char* HERSHEY_ENDINGS[] = {".jhf"};
constexpr const char* LFF_ENDINGS[] = {".lff"};
constexpr const char* SVGFONT_ENDINGS[] = {".svg"};

constexpr Format FORMATS[] = {
    {"hershey", HERSHEY_ENDINGS, read_hershey_font, write_hershey_font},
    {"svgfont", SVGFONT_ENDINGS, read_svg_font_file, write_svg_font_file},
    {"lff", LFF_ENDINGS, read_lff_font, write_lff_font},
};

}  // namespace

std::span<const Format> formats() { return FORMATS; }

const Format* format_named(std::string_view name) {
    for (const Format& f : FORMATS)
        if (name == f.name) return &f;
    return nullptr;
}

// libFuzzer target for the .FNT reader: any input either is refused with the previous
// font intact or gives a font whose invariants hold, also after editing it; read as a
// page of a font set, its record's characters and kerning across pages hold together.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "fuzz/font_reader_check.h"
#include "formats/common/font_measures.h"
#include "formats/common/font_record.h"
#include "formats/common/glyph_metrics.h"
#include "fonttool/cli.h"
#include "fonttool/font_set_files.h"
#include "shell/program_contexts.h"

namespace {
ProgramContexts contexts;   // the current font's buffers live in its font state

// The font's record as the converters' readers take it, after the reads and edits: a
// whole record for the font's grid gives its baseline, anything else the reference row;
// its kerning pairs are in order, each once, and text set in it takes them.
void check_record(const SymbolFont& f) {
    const FontRecordRead read = read_font_record(f);
    const bool trusted = read.present && read.damage.empty();
    if (!trusted && read.record != FontRecord{}) std::abort();
    if (!trusted && recorded_encoding(f)) std::abort();
    const FontRecord& r = read.record;
    const bool for_grid = trusted && r.grid && r.grid->w == h_resolution(f) && r.grid->h == v_resolution(f);
    const double row = baseline_row(f);
    if (row != (for_grid && r.baseline ? *r.baseline : get_u16(f, hdr::CENTRE_Y))) std::abort();
    if (!(capital_height(f, row) >= 1)) std::abort();
    for (std::size_t i = 1; i < r.kerning.size(); ++i)
        if (std::pair(r.kerning[i - 1].left, r.kerning[i - 1].right) >= std::pair(r.kerning[i].left, r.kerning[i].right))
            std::abort();
    const FontMetrics m = font_metrics(f, {});
    for (const CodeKerning& k : r.kerning)
        if (for_grid && kerning_between(m, k.left, k.right) != k.adjust) std::abort();
    for (std::size_t i = 1; i < r.kerning_across.size(); ++i)
        if (std::pair(r.kerning_across[i - 1].left, r.kerning_across[i - 1].right) >=
            std::pair(r.kerning_across[i].left, r.kerning_across[i].right))
            std::abort();
    for (const KerningAcross& k : r.kerning_across)
        if (k.right > 0x10FFFF) std::abort();
    // Each code's character (a code page's, or the Unicode base's) gives the code back.
    const PageCharacters page = recorded_characters(r);
    if (r.unicode_base && page.base != r.unicode_base) std::abort();
    for (int code = 0; code <= 0xFF; ++code)
        if (const char32_t c = character_of_code(page, code); c != 0 && code_of_character(page, c) != code) std::abort();
}

// The file read as a set of one page, as every command that takes a set reads it: its
// index holds each character of the page once, at the code that stands for it.
void check_as_set(const std::string& path) {
    const OwnedContext<cli::CommandState> command;   // what this read has read, afresh for each input
    FontSet set;
    if (!cli::load_font_set(path, set)) return;
    if (set.pages.size() != 1) std::abort();
    for (std::size_t i = 0; i < set.characters.size(); ++i) {
        const SetCharacter& c = set.characters[i];
        if (i > 0 && set.characters[i - 1].character >= c.character) std::abort();
        if (character_at(set, c.place) != c.character || find_character(set, c.character) != c.place) std::abort();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The reader takes a path, so each input goes through one file, removed at exit.
    static const struct InputFile {
        std::string path =
            (std::filesystem::temp_directory_path() / ("korva_fuzz_" + std::to_string(getpid()) + ".FNT")).string();
        ~InputFile() { std::remove(path.c_str()); }
    } input;
    const std::string& path = input.path;
    static const bool allocated = allocate_font_buffers();
    if (!allocated) std::abort();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const std::string problem = fi::check_font_file(path);
    if (!problem.empty()) {
        std::fprintf(stderr, "font invariant broken: %s\n", problem.c_str());
        std::abort();
    }
    check_record(*font_state().current);
    check_record(*font_state().second);
    check_as_set(path);
    return 0;
}

// Font sets on disk for the commands' tests: pages assembled as the converters make
// them (source metrics, a record with the Unicode base, the shared grid, baseline and
// capital height, and kerning), written into a folder.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "formats/common/font_record.h"
#include "formats/common/source_metrics.h"
#include "formats/common/stroke_import.h"
#include "model/font_file.h"
#include "tests/support/test_support.h"
#include "tests/unit/fonttool/tool_fixture.h"

namespace tt {

constexpr Grid SET_GRID{16, 16};
constexpr double SET_BASELINE = 4;
constexpr double SET_CAPITAL_HEIGHT = 10;

struct SetPage {
    std::string name;
    char32_t base = 0;           // the character of code 0
    int first_code = 0;
    std::vector<Words> symbols;  // each one polyline
    std::vector<CodeKerning> kerning = {};
    std::vector<KerningAcross> across = {};
    Grid grid = SET_GRID;
    double baseline = SET_BASELINE;
    double capital_height = SET_CAPITAL_HEIGHT;
};

inline Bytes page_file(const SetPage& p) {
    std::vector<std::vector<std::uint8_t>> lists;
    for (const Words& w : p.symbols) lists.push_back(ft::bytes_of(w));
    auto f = std::make_unique<SymbolFont>();
    EXPECT_TRUE(assemble_font(*f, p.grid, p.first_code,
                              source_table_end(lists.size(), p.kerning.size(), p.across.size()), lists));
    write_source_metrics(*f, std::vector<std::optional<SourceMetrics>>(lists.size()), 0);
    write_font_record(*f, {std::nullopt, p.base, p.grid, p.baseline, p.capital_height, p.kerning, p.across});
    return font_file_image(*f);
}

inline void write_set(const ts::TempDir& dir, const std::string& folder, std::span<const SetPage> pages) {
    std::filesystem::create_directories(dir.file(folder));
    for (const SetPage& p : pages) ts::write_bytes(dir.file(folder + "/" + p.name), page_file(p));
}

// Pages on one 16 x 24 grid (unless told) whose symbols are each one stroke that no
// other symbol of the set has, so that a picture or a plot shows which page each
// character was taken from.
constexpr Grid MARKED_GRID{16, 24};

struct MarkedPage {
    const char* name;
    char32_t base;   // the character of code 0
    int first, last;   // codes
    std::vector<CodeKerning> kerning = {};
    std::vector<KerningAcross> kerning_across = {};
    std::vector<int> empty = {};   // codes whose symbols draw nothing
    Grid grid = MARKED_GRID;
};

// Symbol (page, code)'s stroke: from (page + 1, 2) to (code % 16, 4 + code / 16).
inline Words marked_words(std::size_t page, int code) {
    return {ft::P(static_cast<int>(page) + 1, 2), ft::P(code % 16, 4 + code / 16)};
}
inline std::vector<std::uint8_t> set_symbol(std::size_t page, int code) { return ft::bytes_of(marked_words(page, code)); }

// The pages as SetPages, the space and the codes told empty drawing nothing; `page` in
// set_symbol is a page's place in pages, which must be their order by character.
inline std::vector<SetPage> marked_pages(std::span<const MarkedPage> pages) {
    std::vector<SetPage> out;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const MarkedPage& m = pages[i];
        SetPage p{m.name, m.base, m.first, {}, m.kerning, m.kerning_across, m.grid, 2, 16};
        for (int code = m.first; code <= m.last; ++code) {
            const bool empty = code == ' ' - static_cast<int>(m.base) ||
                               std::find(m.empty.begin(), m.empty.end(), code) != m.empty.end();
            p.symbols.push_back(empty ? Words{} : marked_words(i, code));
        }
        out.push_back(p);
    }
    return out;
}

}  // namespace tt

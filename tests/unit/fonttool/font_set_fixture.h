// Font sets built in a test's folder: pages on one 16 x 24 grid (unless told) whose records name a
// Unicode base, each symbol one stroke that no other symbol of the set has, so that a
// picture or a plot shows which page each character was taken from.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "model/font_file.h"
#include "formats/common/font_record.h"
#include "formats/common/source_metrics.h"
#include "formats/common/stroke_import.h"
#include "tests/support/test_support.h"

namespace tt {

constexpr Grid SET_GRID{16, 24};
constexpr double SET_BASELINE = 2;

struct SetPage {
    const char* name;
    char32_t base;   // the character of code 0
    int first, last;   // codes
    std::vector<CodeKerning> kerning = {};
    std::vector<KerningAcross> kerning_across = {};
    std::vector<int> empty = {};   // codes whose symbols draw nothing
    Grid grid = SET_GRID;
};

// Symbol (page, code)'s stroke: from (page + 1, 2) to (code % 16, 4 + code / 16).
inline std::vector<std::uint8_t> set_symbol(std::size_t page, int code) {
    return {static_cast<std::uint8_t>(page + 1), 2, static_cast<std::uint8_t>(code % 16),
            static_cast<std::uint8_t>(4 + code / 16), END_MARK.x, END_MARK.y};
}

// The page's file as a converter writes it: source metrics without entries, then the record.
inline std::vector<std::uint8_t> set_page_file(const SetPage& p, std::size_t page) {
    std::vector<std::vector<std::uint8_t>> lists;
    for (int code = p.first; code <= p.last; ++code) {
        const bool empty = code == ' ' - static_cast<int>(p.base) ||
                           std::find(p.empty.begin(), p.empty.end(), code) != p.empty.end();
        lists.push_back(empty ? std::vector<std::uint8_t>{END_MARK.x, END_MARK.y} : set_symbol(page, code));
    }
    SymbolFont f;
    EXPECT_TRUE(assemble_font(f, p.grid, p.first,
                              source_table_end(lists.size(), p.kerning.size(), p.kerning_across.size()), lists));
    write_source_metrics(f, std::vector<std::optional<SourceMetrics>>(lists.size()), 0);
    write_font_record(f, {std::nullopt, p.base, p.grid, SET_BASELINE, 16, p.kerning, p.kerning_across});
    return font_file_image(f);
}

// Writes the pages into the folder dir/name; `page` in set_symbol is a page's place in
// pages, which must be their order by character.
inline void write_set(const ts::TempDir& dir, const std::string& name, std::span<const SetPage> pages) {
    std::filesystem::create_directory(dir.file(name));
    for (std::size_t i = 0; i < pages.size(); ++i)
        ts::write_bytes(dir.file(name) / pages[i].name, set_page_file(pages[i], i));
}

}  // namespace tt

// Font sets on disk for the commands' tests: pages assembled as the converters make
// them (source metrics, a record with the Unicode base, the shared grid, baseline and
// capital height, and kerning), written into a folder.
#pragma once

#include <memory>
#include <optional>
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
};

inline Bytes page_file(const SetPage& p) {
    std::vector<std::vector<std::uint8_t>> lists;
    for (const Words& w : p.symbols) lists.push_back(ft::bytes_of(w));
    auto f = std::make_unique<SymbolFont>();
    EXPECT_TRUE(assemble_font(*f, SET_GRID, p.first_code,
                              source_table_end(lists.size(), p.kerning.size(), p.across.size()), lists));
    write_source_metrics(*f, std::vector<std::optional<SourceMetrics>>(lists.size()), 0);
    write_font_record(*f, {std::nullopt, p.base, SET_GRID, SET_BASELINE, SET_CAPITAL_HEIGHT, p.kerning, p.across});
    return font_file_image(*f);
}

inline void write_set(const ts::TempDir& dir, const std::string& folder, const std::vector<SetPage>& pages) {
    std::filesystem::create_directories(dir.file(folder));
    for (const SetPage& p : pages) ts::write_bytes(dir.file(folder + "/" + p.name), page_file(p));
}

}  // namespace tt

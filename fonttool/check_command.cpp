#include <algorithm>

#include "fonttool/cli.h"
#include "fonttool/command.h"
#include "fonttool/font_findings.h"
#include "fonttool/font_set_files.h"
#include "formats/common/font_record.h"
#include "formats/common/printable_text.h"

namespace {

struct Checker {
    bool quiet = false;
    void tell(const std::string& line) const {
        if (!quiet) cli::say(line);
    }

    // Findings of one file; EXIT_YES when there are none. A page of a set that reads
    // (its record whole) goes into page, under its name.
    int file(const std::string& path, const std::string& name = "", FontPage* page = nullptr) const {
        cli::FontFile file;
        if (!cli::read_font_file(path, file)) return cli::EXIT_USAGE;
        if (const std::string refusal = cli::refusal_of(path, file); !refusal.empty()) {
            tell(refusal);
            return cli::EXIT_NO;
        }
        // The font's record is read only while whole; a damaged one is named, and the font
        // reads as one without it.
        const FontRecordRead record = read_font_record(*file.image);
        const std::vector<Finding> findings = font_findings(file.bytes());
        const int first = get_u8(*file.image, hdr::FIRST_CODE);
        for (const Finding& f : findings) {
            std::string symbol;
            if (f.symbol >= 0) {
                const int code = (first + f.symbol) % 256;
                symbol = "symbol " + std::to_string(f.symbol) + " (code " + std::to_string(code);
                if (record.record.unicode_base)   // a page of a set: the character too
                    symbol += ", " + code_point_name(*record.record.unicode_base + static_cast<char32_t>(code));
                symbol += "): ";
            }
            tell(cli::at_byte(path, f.offset) + symbol + f.text);
        }
        if (!record.damage.empty()) tell(path + ": " + record.damage);
        // A whole record cannot be refused: the page is taken.
        if (page != nullptr && record.damage.empty()) cli::page_of_file(path, name, file, *page);
        return findings.empty() && record.damage.empty() ? cli::EXIT_YES : cli::EXIT_NO;
    }

    // Each page as a file, then the set as one font: no character on two pages.
    int set(const std::string& path) const {
        std::vector<std::string> names;
        if (!cli::font_set_page_names(path, names)) return cli::EXIT_USAGE;
        FontSet pages;
        int worst = cli::EXIT_YES;
        for (const std::string& name : names) {
            pages.pages.emplace_back();
            worst = std::max(worst, file(cli::page_path(path, name), name, &pages.pages.back()));
        }
        const bool all_read =
            std::all_of(pages.pages.begin(), pages.pages.end(), [](const FontPage& p) { return !p.name.empty(); });
        if (!all_read) return worst;
        if (const std::string overlap = index_pages(pages); !overlap.empty()) {
            tell(path + ": refused: " + overlap);
            return cli::EXIT_NO;
        }
        return worst;
    }
};

}  // namespace

int check_command(const cli::Invocation& call) {
    const Checker check{call.has("--quiet")};
    int worst = cli::EXIT_YES;
    for (const std::string& path : call.operands())
        worst = std::max(worst, cli::names_font_set(path) ? check.set(path) : check.file(path));
    return worst;
}

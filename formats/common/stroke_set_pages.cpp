/*
 * Splits a set's glyphs into font pages and works out what each page holds. plan_pages first tries
 * U+0000-U+00FF as one page, then hands the remaining 128-character blocks to pack, which halves a
 * block until its page fits. Each trial builds the page with page_content and measures it, so the
 * fit test and the finished page rest on the same code. The glyph and kerning maps are only read,
 * and their sorted order gives the order of the pages.
 */
#include "formats/common/stroke_set_pages.h"

#include <cstdio>
#include <set>

namespace {

constexpr char32_t BLOCK = 0x80;
constexpr char32_t LATIN_PAGE = 0x100;   // U+0000-U+00FF, one page where it fits

bool page_fits(const PagePlan& plan, const SetGlyphs& glyphs, const SetKerning& kerning) {
    const PageContent c = page_content(plan, glyphs, kerning);
    // The comparison is strict: an assembled size equal to FONT_BUFFER_SIZE already counts as too
    // large.
    return assembled_size(page_table_end(c.glyphs, c.record), c.glyphs.lists) < FONT_BUFFER_SIZE;
}

bool holds_any(const PagePlan& plan, const SetGlyphs& glyphs) {
    const auto at = glyphs.lower_bound(plan.first);
    return at != glyphs.end() && at->first < plan.first + plan.count;
}

// The (sub-)block as a page where it fits, else its halves.
void pack(const PagePlan& plan, const SetGlyphs& glyphs, const SetKerning& kerning, std::vector<PagePlan>& pages,
          std::vector<char32_t>& left_out) {
    // An empty half ends here, giving neither a page nor a left-out character.
    if (!holds_any(plan, glyphs)) return;
    if (page_fits(plan, glyphs, kerning)) {
        pages.push_back(plan);
        return;
    }
    if (plan.count == 1) {
        left_out.push_back(plan.first);
        return;
    }
    // The halves keep plan.base, so a code does not depend on how far its block was split: U+0440
    // has base 0x380 and code 0xC0 in a page of 128 and in one of 64.
    const char32_t half = plan.count / 2;
    pack({plan.first, half, plan.base}, glyphs, kerning, pages, left_out);
    pack({plan.first + half, half, plan.base}, glyphs, kerning, pages, left_out);
}

}  // namespace

char32_t block_base(char32_t c) {
    // U+0410 lies in block 0x400, so its base is 0x380 and its code 0x90.
    const char32_t block = c & ~(BLOCK - 1);
    return block < LATIN_PAGE ? 0 : block - BLOCK;
}

bool page_can_hold(char32_t c) {
    return code_of_character({DEFAULT_ENCODING, block_base(c)}, c).has_value();
}

std::string page_name(const PagePlan& plan) {
    char name[16];
    std::snprintf(name, sizeof name, "U%04X.FNT", static_cast<unsigned>(plan.first));
    return name;
}

PageContent page_content(const PagePlan& plan, const SetGlyphs& glyphs, const SetKerning& kerning) {
    PageContent out;
    out.record.unicode_base = plan.base;
    const char32_t end = plan.first + plan.count;
    const auto from = glyphs.lower_bound(plan.first), to = glyphs.lower_bound(end);
    if (from == to) return out;
    const auto code = [&](char32_t c) { return static_cast<int>(c - plan.base); };
    PageGlyphs& page = out.glyphs;
    page.first = code(from->first);
    for (auto at = from; at != to; ++at) {
        // The page's symbols form a run without holes: with glyphs at codes 65 and 68, codes 66
        // and 67 get a null glyph and a list of just the end mark.
        while (page.first + static_cast<int>(page.taken.size()) < code(at->first)) {
            page.taken.push_back(nullptr);
            page.lists.push_back({END_MARK.x, END_MARK.y});
        }
        page.taken.push_back(at->second.glyph);
        page.lists.push_back(at->second.list);
    }
    // Pairs sorted by their characters are sorted by code and character.
    for (auto at = kerning.lower_bound({plan.first, 0}); at != kerning.end() && at->first.first < end; ++at) {
        const auto [left, right] = at->first;
        // A code only stands for a character of this page, so a pair reaching outside keeps its
        // right character whole.
        if (right >= plan.first && right < end)
            out.record.kerning.push_back({static_cast<std::uint8_t>(code(left)), static_cast<std::uint8_t>(code(right)),
                                          at->second});
        else
            out.record.kerning_across.push_back({static_cast<std::uint8_t>(code(left)), right, at->second});
    }
    return out;
}

std::vector<PagePlan> plan_pages(const SetGlyphs& glyphs, const SetKerning& kerning, std::vector<char32_t>& left_out) {
    std::set<char32_t> blocks;
    for (const auto& [c, g] : glyphs) blocks.insert(c & ~(BLOCK - 1));
    std::vector<PagePlan> pages;
    const PagePlan latin{0, LATIN_PAGE, 0};
    const bool whole_latin = holds_any(latin, glyphs) && page_fits(latin, glyphs, kerning);
    if (whole_latin) pages.push_back(latin);
    for (const char32_t b : blocks) {
        if (b >= LATIN_PAGE || !whole_latin) pack({b, BLOCK, block_base(b)}, glyphs, kerning, pages, left_out);
    }
    return pages;
}

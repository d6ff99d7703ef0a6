/*
 * Finds a character's metrics and kerning across the pages of a font set. of and kerning check the
 * page number, then go through of_page, which measures a page on first request and keeps the
 * result in pages_. The set is held by reference, so it must outlive the object.
 */
#include "formats/common/set_metrics.h"

std::size_t measured_page(const FontSet& set) {
    const std::optional<GlyphPlace> h = find_character(set, U'H');
    return h ? h->page : 0;
}

std::string other_grid(const FontSet& set) {
    const auto grid = [](const FontPage& p) {
        return std::to_string(h_resolution(*p.font)) + " x " + std::to_string(v_resolution(*p.font));
    };
    // The first page meets itself and passes; an empty set never enters the loop, so pages[0] is
    // not read.
    for (const FontPage& p : set.pages)
        if (grid(p) != grid(set.pages[0]))
            return p.name + " has a " + grid(p) + " grid, " + set.pages[0].name + " " + grid(set.pages[0]) +
                   ": the pages of a set share one grid";
    return "";
}

SetMetrics::SetMetrics(const FontSet& set, const MetricsOptions& options)
    : set_(set), options_(options), pages_(set.pages.size()) {}

const FontMetrics& SetMetrics::of_page(std::size_t page) const {
    std::optional<FontMetrics>& m = pages_.at(page);
    if (!m) m = font_metrics(*set_.pages[page].font, options_);
    return *m;
}

const GlyphMetrics* SetMetrics::of(const GlyphPlace& place) const {
    if (place.page >= set_.pages.size()) return nullptr;
    const FontMetrics& m = of_page(place.page);
    // With first code 32, code 65 gives index 33; a code below 32 goes negative and must be caught
    // before the cast makes it huge.
    const int index = place.code - get_u8(*set_.pages[place.page].font, hdr::FIRST_CODE);
    if (index < 0 || static_cast<std::size_t>(index) >= m.symbols.size()) return nullptr;
    return &m.symbols[static_cast<std::size_t>(index)];
}

double SetMetrics::kerning(const GlyphPlace& left, const GlyphPlace& right) const {
    if (left.page >= set_.pages.size() || right.page >= set_.pages.size()) return 0;
    const FontMetrics& m = of_page(left.page);
    if (left.page == right.page) return kerning_between(m, left.code, right.code);
    const char32_t c = character_at(set_, right);
    return c == 0 ? 0 : kerning_across(m, left.code, c);
}

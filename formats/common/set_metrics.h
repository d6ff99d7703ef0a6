// Where the characters of a font set sit in a line of text: each page's glyph metrics
// (glyph_metrics.h), made when a line first needs the page, and the kerning between two
// symbols, on one page by its pairs, across two by the left page's pairs across pages.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "formats/common/font_set.h"
#include "formats/common/glyph_metrics.h"

// The page a set is measured by (its capital height, scale and word space): the one
// holding 'H', else the first. The pages share one grid.
std::size_t measured_page(const FontSet& set);

// "" when every page has the first page's grid, else which page differs: a page
// rescaled on its own would be set and drawn at another size than its set.
std::string other_grid(const FontSet& set);

class SetMetrics {
public:
    SetMetrics(const FontSet& set, const MetricsOptions& options);
    const FontMetrics& of_page(std::size_t page) const;
    // The symbol's metrics, or nothing where its page has no symbol of the code.
    const GlyphMetrics* of(const GlyphPlace& place) const;
    // Grid units the advance from left to right changes by.
    double kerning(const GlyphPlace& left, const GlyphPlace& right) const;

private:
    const FontSet& set_;
    MetricsOptions options_;
    // A set may have thousands of pages; a text needs a few of them.
    mutable std::vector<std::optional<FontMetrics>> pages_;
};

/*
 * Works out the font-wide measures first, then the kerning, then each symbol's left edge and
 * advance; the two lookups at the end search the kerning that font_metrics collected. Widths
 * derived from ink need the spacing and word space, so these are set before any symbol is
 * measured.
 */
#include "formats/common/glyph_metrics.h"

#include <algorithm>
#include <utility>

#include "formats/common/font_measures.h"
#include "formats/common/source_metrics.h"
#include "formats/common/symbol_strokes.h"

namespace {

GlyphMetrics derived(const SymbolFont& f, int index, const FontMetrics& m) {
    const std::optional<GridRect> box = ink_box(symbol_strokes(f, index));
    if (!box) return {0, m.word_space, false};
    // Ink from 3 to 15 with a spacing of 2 gives left 3 and advance 14.
    return {static_cast<double>(box->left), box->right - box->left + m.spacing, false};
}

}  // namespace

FontMetrics font_metrics(const SymbolFont& f, const MetricsOptions& options) {
    FontMetrics m;
    const double height = v_resolution(f);
    m.baseline = options.baseline.value_or(baseline_row(f));
    // By default a grid 100 high gives a spacing of 10 and a word space of 50.
    m.spacing = options.spacing.value_or(height * SPACING_OF_HEIGHT);
    m.word_space = height * WORD_SPACE_OF_HEIGHT;
    if (options.kerning && !options.monospace) {
        // Pairs for the grid the record names; a grid rescaled since scales them with the drawings.
        const FontRecord r = read_font_record(f).record;
        // A record made for a width of 200, on a font now 100 wide, gives 0.5, so an adjustment of
        // -4 becomes -2. Only the adjustment is scaled: the codes keep the sorted order that
        // pair_adjust needs.
        const double x = r.grid && r.grid->w > 0 ? static_cast<double>(h_resolution(f)) / r.grid->w : 1;
        for (CodeKerning k : r.kerning) {
            k.adjust *= x;
            m.kerning.push_back(k);
        }
        for (KerningAcross k : r.kerning_across) {
            k.adjust *= x;
            m.kerning_across.push_back(k);
        }
    }
    if (options.monospace) {
        // Without the max, a negative count would turn into a huge size.
        m.symbols.assign(static_cast<std::size_t>(std::max(symbol_count(f), 0)),
                         GlyphMetrics{0, static_cast<double>(h_resolution(f)), false});
        return m;
    }
    const SourceTable source = read_source_metrics(f);
    for (int i = 0; i < symbol_count(f); ++i) {
        const auto& kept = source.symbols[static_cast<std::size_t>(i)];
        m.symbols.push_back(kept ? GlyphMetrics{static_cast<double>(kept->left),
                                                static_cast<double>(kept->right - kept->left), true}
                                 : derived(f, i, m));
    }
    return m;
}

namespace {

// The adjustment of the pair (left, right) in pairs sorted by their two sides, else 0.
template <class Pair, class Right>
double pair_adjust(const std::vector<Pair>& pairs, int left, Right right) {
    const auto key = [](const Pair& k) { return std::pair<int, Right>(k.left, k.right); };
    const auto at = std::lower_bound(pairs.begin(), pairs.end(), std::pair(left, right),
                                     [&](const Pair& k, const std::pair<int, Right>& sides) { return key(k) < sides; });
    // lower_bound may stop at a later pair, so both sides are compared before its adjustment is
    // used.
    return at != pairs.end() && key(*at) == std::pair(left, right) ? at->adjust : 0;
}

}  // namespace

double kerning_between(const FontMetrics& m, int left, int right) { return pair_adjust(m.kerning, left, right); }

double kerning_across(const FontMetrics& m, int left, char32_t right) {
    return pair_adjust(m.kerning_across, left, right);
}

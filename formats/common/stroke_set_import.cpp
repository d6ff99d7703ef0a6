#include "formats/common/stroke_set_import.h"

#include <algorithm>
#include <memory>

#include "formats/common/printable_text.h"
#include "formats/common/font_record.h"
#include "formats/common/source_metrics.h"
#include "formats/common/stroke_set_pages.h"

namespace {

constexpr char32_t CAPITALS_FIRST = U'A', CAPITALS_END = U'Z' + 1;

// The glyphs taken, by character; the others named in report.
std::map<char32_t, const StrokeGlyph*> glyphs_by_character(const StrokeSource& source, ImportReport& report) {
    std::map<char32_t, const StrokeGlyph*> out;
    for (const StrokeGlyph& g : source.glyphs) {
        std::string why;
        if (g.code == 0)
            why = "has no character";
        else if (!page_can_hold(g.code))
            why = "is a control character, which no page holds";
        else if (out.count(g.code) != 0)
            why = "repeats " + code_point_name(g.code);
        if (!why.empty()) {
            report.left_out.push_back(left_out_line(g, why));
            continue;
        }
        out[g.code] = &g;
    }
    return out;
}

// The source's pairs between taken characters; the first of a repeated pair holds.
SetKerning kerning_between(const StrokeSource& source, const SetGlyphs& glyphs) {
    SetKerning out;
    for (const KerningPair& k : source.kerning)
        if (glyphs.count(k.left) != 0 && glyphs.count(k.right) != 0) out.try_emplace({k.left, k.right}, k.adjust);
    return out;
}

// Every glyph's list on the placement; false when one fits no font even alone.
bool lists_on(const Placement& p, bool centred, SetGlyphs& glyphs, ImportReport& counts) {
    bool each_fits = true;
    for (auto& [c, g] : glyphs) {
        g.list = glyph_list(*g.glyph, p, centred, counts);
        each_fits = each_fits && assembled_size(source_table_end(1), {g.list}) < FONT_BUFFER_SIZE;
    }
    return each_fits;
}

// The capital height every page records: measured on a page of the capitals (as a
// single font measures it), else on the first page.
std::optional<double> capital_height_of(const StrokeSource& source, const ImportOptions& options, const Placement& p,
                                        const SetGlyphs& glyphs) {
    const PageContent capitals = page_content({CAPITALS_FIRST, CAPITALS_END - CAPITALS_FIRST, 0}, glyphs, {});
    if (capitals.glyphs.taken.empty()) return std::nullopt;
    const auto font = std::make_unique<SymbolFont>();
    ImportReport unused;
    if (!make_page(*font, source, options, p, capitals.glyphs, capitals.record, std::nullopt, unused))
        return std::nullopt;
    return read_font_record(*font).record.capital_height;
}

}  // namespace

bool font_set_of_strokes(const StrokeSource& source, const ImportOptions& options, FontSet& set,
                         ImportReport& report, std::string& error) {
    report = {};
    set = FontSet{};
    if (grid_asked_refused(options, error)) return false;
    SetGlyphs glyphs;
    GlyphRefs refs;
    for (const auto& [c, g] : glyphs_by_character(source, report)) {
        glyphs[c].glyph = g;
        refs.push_back(g);
    }
    if (glyphs.empty()) {
        error = "no glyph has a character to become a symbol";
        return false;
    }
    // Pages are many, so a placement fits while every glyph fits a page of its own.
    const auto too_big = [&](const Placement& q) {
        SetGlyphs trial = glyphs;
        ImportReport counts;
        return !lists_on(q, options.centred, trial, counts);
    };
    const std::optional<Placement> p = choose_placement(source, refs, options, too_big, report, error);
    if (!p) return false;
    lists_on(*p, options.centred, glyphs, report);
    if (options.centred) {   // on its exact grid a point falls together only with a repeat where strokes meet
        report.joined += report.merged;
        report.merged = 0;
    }
    // A glyph that fits no page is left out, and the pages planned again without it
    // (and its kerning); each round only takes glyphs out.
    SetKerning kerning = kerning_between(source, glyphs);
    std::vector<PagePlan> plans;
    for (;;) {
        std::vector<char32_t> alone;
        plans = plan_pages(glyphs, kerning, alone);
        if (alone.empty()) break;
        for (const char32_t c : alone) {
            report.left_out.push_back(left_out_line(*glyphs[c].glyph, "does not fit a page"));
            glyphs.erase(c);
            std::erase_if(kerning, [c](const auto& k) { return k.first.first == c || k.first.second == c; });
        }
    }
    if (plans.empty()) {
        error = "no glyph fits a page";
        return false;
    }
    if (plans.size() > MAX_SET_PAGES) {
        error = std::to_string(plans.size()) + " pages; a set is read with at most " + std::to_string(MAX_SET_PAGES);
        return false;
    }
    // Without capitals the first page's measure is every page's (the first page itself,
    // its record still empty, measures its own).
    const std::optional<double> capital = capital_height_of(source, options, *p, glyphs);
    for (const PagePlan& plan : plans) {
        const PageContent content = page_content(plan, glyphs, kerning);
        FontPage& page = set.pages.emplace_back();
        page.name = page_name(plan);
        make_page(*page.font, source, options, *p, content.glyphs, content.record,
                  capital ? capital : set.pages.front().record.capital_height, report);   // planned to fit
        set_font_name(*page.font, page.name);
        page.record = read_font_record(*page.font).record;
        page.characters = recorded_characters(page.record);
        report.kerning_kept += static_cast<int>(page.record.kerning.size() + page.record.kerning_across.size());
    }
    report.kerning_dropped = static_cast<int>(source.kerning.size()) - report.kerning_kept;
    report.exact = report.moved == 0;
    error = index_pages(set);
    return error.empty();
}

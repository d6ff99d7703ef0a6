#include "formats/lff/lff_glyphs.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "formats/common/printable_text.h"

namespace {

using Strokes = std::vector<std::vector<StrokeVertex>>;

enum class State { untouched, open, done };

std::size_t point_count(const Strokes& strokes) {
    std::size_t n = 0;
    for (const auto& s : strokes) n += s.size();
    return n;
}

// The polyline with its arcs as chords; false as soon as it passes room points.
bool flattened(const LffPolyline& p, std::size_t room, std::vector<StrokeVertex>& out) {
    out = {{p.front().x, p.front().y}};
    for (std::size_t i = 1; i < p.size() && out.size() <= room; ++i) {
        const StrokeVertex q{p[i].x, p[i].y};
        if (p[i].bulge == 0) {
            out.push_back(q);
            continue;
        }
        const std::vector<StrokeVertex> arc = arc_points(out.back(), q, p[i].bulge, LFF_ARC_TOLERANCE);
        out.insert(out.end(), arc.begin(), arc.end());
    }
    return out.size() <= room;
}

// Expands every glyph once, references first, without recursion: a chain of references
// as long as the font is walked on a stack of its own.
class Expander {
public:
    Expander(const LffFont& font, std::vector<std::string>& notes)
        : font_(font), notes_(notes), state_(font.glyphs.size()), strokes_(font.glyphs.size()) {
        for (std::size_t i = 0; i < font.glyphs.size(); ++i) {
            const auto [it, fresh] = last_of_code_.try_emplace(font.glyphs[i].code, i);
            if (fresh) continue;
            notes_.push_back(label(it->second) + " is given again at line " + std::to_string(font.glyphs[i].line) +
                             ": the later one is kept, as LibreCAD does");
            it->second = i;
        }
    }

    bool is_kept(std::size_t i) const { return last_of_code_.at(font_.glyphs[i].code) == i; }

    // false when the font's points pass LFF_MAX_FONT_POINTS.
    bool expand(std::size_t first) {
        std::vector<std::pair<std::size_t, std::size_t>> stack;   // glyph, next reference
        auto open = [&](std::size_t i) {
            state_[i] = State::open;
            stack.emplace_back(i, 0);
        };
        if (state_[first] == State::untouched) open(first);
        while (!stack.empty()) {
            auto& [g, next] = stack.back();
            const std::vector<char32_t>& refs = font_.glyphs[g].references;
            if (next < refs.size()) {
                const char32_t code = refs[next++];
                const auto it = last_of_code_.find(code);
                if (it == last_of_code_.end())
                    note_reference(g, code, "which the font lacks");
                else if (state_[it->second] == State::open)
                    note_reference(g, code, "which leads back to it");
                else if (state_[it->second] == State::untouched)
                    open(it->second);   // invalidates g and next
                continue;
            }
            const std::size_t done = g;
            stack.pop_back();
            if (!finish(done)) {
                passed_at_ = done;
                return false;
            }
        }
        return true;
    }

    // The glyph whose points passed LFF_MAX_FONT_POINTS, once expand said so.
    std::size_t passed_at() const { return passed_at_; }

    Strokes take(std::size_t i) { return std::move(strokes_[i]); }

    std::string label(std::size_t i) const { return glyph_at_line(font_.glyphs[i].line, font_.glyphs[i].code); }

private:
    // Once per glyph and code, however often the glyph names it.
    void note_reference(std::size_t g, char32_t code, const char* why) {
        if (noted_.emplace(g, code).second)
            notes_.push_back(label(g) + " draws " + code_point_name(code) + ", " + why + ": left out");
    }

    // The glyph's drawing once every glyph it draws is done: theirs, then its own. At
    // LFF_MAX_GLYPH_POINTS it stops, saying where, so a glyph drawing another thousands
    // of times costs no more than its own lines and the points it keeps.
    bool finish(std::size_t i) {
        const LffGlyph& g = font_.glyphs[i];
        Strokes out;
        std::size_t points = 0;
        auto add = [&](const std::vector<StrokeVertex>& stroke) {
            if (points + stroke.size() > LFF_MAX_GLYPH_POINTS) return false;
            points += stroke.size();
            out.push_back(stroke);
            return true;
        };
        std::string cut;   // where it stopped
        for (std::size_t r = 0; r < g.references.size() && cut.empty(); ++r) {
            const auto it = last_of_code_.find(g.references[r]);
            if (it == last_of_code_.end() || state_[it->second] != State::done) continue;
            for (const auto& stroke : strokes_[it->second])
                if (!add(stroke)) {
                    cut = "its reference " + std::to_string(r + 1) + " of " + std::to_string(g.references.size()) +
                          " (" + code_point_name(g.references[r]) + ")";
                    break;
                }
        }
        std::vector<StrokeVertex> stroke;
        for (std::size_t k = 0; k < g.polylines.size() && cut.empty(); ++k)
            if (!flattened(g.polylines[k], LFF_MAX_GLYPH_POINTS - points, stroke) || !add(stroke))
                cut = "its polyline " + std::to_string(k + 1) + " of " + std::to_string(g.polylines.size());
        if (!cut.empty())
            notes_.push_back(label(i) + " has more than " + std::to_string(LFF_MAX_GLYPH_POINTS) +
                             " points: cut there, at " + cut + ", and no symbol holds it");
        total_ += points;
        strokes_[i] = std::move(out);
        state_[i] = State::done;
        return total_ <= LFF_MAX_FONT_POINTS;
    }

    const LffFont& font_;
    std::vector<std::string>& notes_;
    std::map<char32_t, std::size_t> last_of_code_;
    std::vector<State> state_;
    std::vector<Strokes> strokes_;
    std::size_t total_ = 0;
    std::size_t passed_at_ = 0;
    std::set<std::pair<std::size_t, char32_t>> noted_;
};

// LibreCAD's advance, kept with the room after the ink: a space the word spacing, a
// glyph its rightmost ink plus the letter spacing.
void set_advance(StrokeGlyph& g, double letter_spacing, double word_spacing) {
    if (g.code == U' ') {   // all room
        g.advance = g.room = word_spacing;
        return;
    }
    if (point_count(g.strokes) == 0) return;
    double right = -LFF_MAX_COORDINATE;
    for (const auto& s : g.strokes)
        for (const StrokeVertex& v : s) right = std::max(right, v.x);
    // LibreCAD sets the next glyph after the rightmost ink, and no further back than
    // where this one started.
    g.advance = right < 0 ? 0 : right + letter_spacing;
    if (right >= 0) g.room = letter_spacing;
}

}  // namespace

std::vector<StrokeVertex> arc_points(StrokeVertex p, StrokeVertex q, double bulge, double tolerance) {
    const double dx = q.x - p.x, dy = q.y - p.y;
    const double chord = std::hypot(dx, dy);
    if (std::fabs(bulge) * chord / 2 <= tolerance) return {q};   // no further from its chord than that
    const double angle = 4 * std::atan(bulge);                    // counter-clockwise when positive
    const double radius = chord / (2 * std::fabs(std::sin(angle / 2)));
    // The centre lies on the chord's perpendicular, to the left of p->q for an arc under
    // a half turn counter-clockwise.
    const double offset = chord / 2 / std::tan(angle / 2);
    const StrokeVertex centre{(p.x + q.x) / 2 - dy / chord * offset, (p.y + q.y) / 2 + dx / chord * offset};
    const double ratio = 1 - tolerance / radius;
    const double most_per_chord = ratio <= -1 ? std::numbers::pi : 2 * std::acos(ratio);
    const int chords =
        std::clamp(static_cast<int>(std::ceil(std::fabs(angle) / most_per_chord)), 1, LFF_MAX_ARC_CHORDS);
    const double start = std::atan2(p.y - centre.y, p.x - centre.x);
    std::vector<StrokeVertex> out;
    for (int k = 1; k < chords; ++k) {
        const double a = start + angle * k / chords;
        out.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), false});
    }
    out.push_back(q);
    return out;
}

bool stroke_source_of(const LffFont& font, StrokeSource& out, std::vector<std::string>& notes,
                      std::string& error) {
    out = {};
    out.letter_height = LFF_LETTER_HEIGHT;
    Expander expander(font, notes);
    for (std::size_t i = 0; i < font.glyphs.size(); ++i)
        if (expander.is_kept(i) && !expander.expand(i))
            return refuse(error, expander.label(expander.passed_at()) + ": the glyphs draw more than " +
                                     std::to_string(LFF_MAX_FONT_POINTS) + " points with their references by here");
    const double letter_spacing = lff_header_number(font, "LetterSpacing", LFF_LETTER_SPACING);
    const double word_spacing = lff_header_number(font, "WordSpacing", LFF_WORD_SPACING);
    for (std::size_t i = 0; i < font.glyphs.size(); ++i) {
        if (!expander.is_kept(i)) continue;
        StrokeGlyph g;
        g.code = font.glyphs[i].code;
        g.line = font.glyphs[i].line;
        g.strokes = expander.take(i);
        set_advance(g, letter_spacing, word_spacing);
        out.glyphs.push_back(std::move(g));
    }
    // LibreCAD sets a space by the word spacing whether or not the font has the glyph.
    if (std::none_of(out.glyphs.begin(), out.glyphs.end(), [](const StrokeGlyph& g) { return g.code == U' '; }))
        out.glyphs.push_back({U' ', "the word spacing", {}, word_spacing, std::nullopt, word_spacing});
    return true;
}


// Point-list tidy-up: four passes that only ever remove words. Every walk stops at
// the count, so a block cut short by the end mark is never stepped through.
#include <algorithm>
#include <cstring>

#include "model/point_list.h"
#include "model/transform/tidy.h"

namespace {

struct List {
    std::span<std::uint8_t> words;
    int& count;

    GridPoint at(int i) const { return i < count ? word_at(words, i) : END_MARK; }
    bool ordinary(int i) const { return i < count && !is_control(at(i)); }
    // Removes n words at i, shifting the rest (end mark included) down.
    void remove(int i, int n) {
        n = std::min(n, count - i);
        const std::size_t from = 2 * static_cast<std::size_t>(i + n);
        std::memmove(words.data() + 2 * i, words.data() + from,
                     2 * static_cast<std::size_t>(count + 1) - from);
        count -= n;
    }
};

// Words a walker steps over at a control word: a block with its corners, else one.
int control_step(GridPoint p) { return p == BLOCK_MARK ? 3 : 1; }

void collapse_pen_ups(List& l) {
    for (int i = 0; i < l.count; ++i) {
        if (l.at(i) != PEN_UP) continue;
        int run = 1;
        while (l.at(i + run) == PEN_UP) ++run;
        l.remove(i + 1, run - 1);
    }
}

void drop_single_points(List& l) {
    int i = 0;
    while (i < l.count) {
        if (!l.ordinary(i)) {
            i += control_step(l.at(i));
        } else if (l.ordinary(i + 1)) {
            while (l.ordinary(i)) ++i;
        } else {
            l.remove(i, l.at(i + 1) == PEN_UP ? 2 : 1);
        }
    }
}

void trim(List& l) {
    if (l.at(0) == PEN_UP) l.remove(0, 1);
    if (l.count > 0 && l.at(l.count - 1) == PEN_UP) l.remove(l.count - 1, 1);
}

void join_strokes(List& l) {
    bool remembered = false;
    GridPoint last{};
    int i = 0;
    while (i < l.count) {
        const GridPoint p = l.at(i);
        if (p == PEN_UP && remembered && l.at(i + 1) == last) {
            l.remove(i, 2);
        } else if (is_control(p)) {
            remembered = false;
            i += control_step(p);
        } else {
            remembered = true;
            last = p;
            ++i;
        }
    }
}

}  // namespace

void tidy_point_list(std::span<std::uint8_t> list, int& count) {
    const int capacity = static_cast<int>(word_count(list)) - 1;
    if (capacity < 0) {
        count = 0;
        return;
    }
    count = std::clamp(count, 0, capacity);
    List l{list, count};
    collapse_pen_ups(l);
    drop_single_points(l);
    trim(l);
    join_strokes(l);
}

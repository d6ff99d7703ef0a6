// Drawing hot paths: the full table of a 255-symbol font and a full canvas redraw of
// a 64 x 64 grid.
#include <benchmark/benchmark.h>

#include <vector>

#include "editor/canvas.h"
#include "model/symbol_font.h"
#include "font_ui/symbol_table.h"
#include "gk/gk.h"
#include "gk/gk_context.h"
#include "tests/unit/editor/font_resolution.h"

namespace {

// A symbol typical of a drawn font: a closed outline, a diagonal and a block.
std::vector<std::uint8_t> busy_symbol(int size) {
    const auto c = [](int v) { return static_cast<std::uint8_t>(v); };
    return {c(0), c(0), c(size), c(0), c(size), c(size), c(0), c(size), c(0), c(0),
            0xFF, 0xFE, c(0), c(0), c(size), c(size),
            0xFF, 0xFD, c(size / 4), c(size * 3 / 4), c(size / 2), c(size / 4),
            0xFF, 0xFF};
}

// A kit of its own is installed by the caller, for as long as it draws.
void fresh_font(int resolution, int symbols) {
    gk::set_origin_bottom_left();
    allocate_font_buffers();
    new_font(current_font());
    set_font_resolution(resolution, resolution);
    const auto list = busy_symbol(resolution);
    for (int i = 0; i < symbols; ++i) insert_symbol(current_font(), list.data(), list.size(), i);
}

void BM_FullTable255(benchmark::State& state) {
    const OwnedContext<gk::KitContext> kit;
    fresh_font(16, 255);
    for (auto _ : state) draw_symbol_table(TABLE_FULL);
    free_font_buffers();
}
BENCHMARK(BM_FullTable255);

void BM_FullCanvas64(benchmark::State& state) {
    const OwnedContext<gk::KitContext> kit;
    fresh_font(64, 1);
    lay_out_canvas();
    for (auto _ : state) draw_canvas(0, 0);
    free_font_buffers();
}
BENCHMARK(BM_FullCanvas64);

}  // namespace

// Drawing hot paths of the graphics kit: the 255-symbol table and the editor canvas.
#include "gk/gk.h"
#include "gk/gk_context.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A 16 x 16 symbol font of 255 symbols, each a closed outline, a diagonal after a pen
// lift and a small block, in the symbol font layout.
std::vector<std::uint8_t> symbol_font() {
    // The offset table takes 255 x 2 = 510 bytes from 256 and the lists start at 1276, so the two
    // areas cannot overlap. The lists add 255 x 24 = 6120 bytes and end at 7396, well inside the
    // 32000.
    constexpr std::size_t TABLE = 256, DATA = TABLE + 1020;
    const std::uint8_t list[] = {2,    2,    14, 2, 14, 14, 2,  14, 2,    2,   0xFF, 0xFE,
                                 2,    2,    14, 14, 0xFF, 0xFD, 6, 10, 10, 6, 0xFF, 0xFF};
    std::vector<std::uint8_t> f(32000, 0);
    f[0x54] = 1;
    f[0x55] = 255;
    f[0x56] = f[0x58] = 16;
    f[0x64] = f[0x66] = 8;
    // Two-byte header values go low byte first: DATA = 1276 = 0x4FC is stored as 0xFC, 0x04.
    f[0x6E] = TABLE & 0xFF;
    f[0x6F] = TABLE >> 8;
    f[0x86] = DATA & 0xFF;
    f[0x87] = DATA >> 8;
    for (std::size_t i = 0; i < 255; ++i) {
        // Entries count from DATA, not from the start of the font. Symbol 254 lies at 254 x 24 =
        // 6096 = 0x17D0, stored as 0xD0, 0x17.
        const std::size_t at = i * sizeof list;
        f[TABLE + 2 * i] = static_cast<std::uint8_t>(at & 0xFF);
        f[TABLE + 2 * i + 1] = static_cast<std::uint8_t>(at >> 8);
        std::copy(std::begin(list), std::end(list), f.begin() + static_cast<long>(DATA + at));
    }
    return f;
}

void BM_SymbolTable(benchmark::State& state) {
    const auto font = symbol_font();
    const OwnedContext<gk::KitContext> kit;   // a blank screen of its own
    gk::set_origin_bottom_left();
    constexpr int COLS = 16, CELL_W = 376 / COLS, CELL_H = 380 / COLS;
    for (auto _ : state) {
        gk::pen_colour(0);
        gk::paint_rect({0, 0, 476, 479});
        gk::pen_colour(7);
        gk::frame_rect({49, 49, 50 + COLS * CELL_W, 50 + COLS * CELL_H});
        gk::select_font({font.data(), font.size()});
        gk::char_size(CELL_W - 10, CELL_H - 10);
        gk::text_align(0, 1);
        for (int i = 0; i < 255; ++i) {
            const int left = 50 + (i % COLS) * CELL_W, bottom = 50 + (i / COLS) * CELL_H;
            const gk::Rect cell{left, bottom, left + CELL_W - 1, bottom + CELL_H - 1};
            gk::pen_colour(12);
            gk::move_to((cell.x1 + cell.x2) / 2, (cell.y1 + cell.y2) / 2);
            gk::draw_char(1 + i);
            gk::pen_colour(7);
            gk::frame_rect(cell);
        }
        benchmark::DoNotOptimize(gk::framebuffer().data());
    }
}
BENCHMARK(BM_SymbolTable);

// The full canvas redraw for a W x W grid: area, frame, (W + 1)^2 dots, the symbol.
void BM_Canvas(benchmark::State& state) {
    const auto font = symbol_font();
    const int grid = static_cast<int>(state.range(0));
    const int cell_w = 336 / grid, cell_h = 340 / grid;
    const int origin_x = 70 + (336 - grid * cell_w) / 2, origin_y = 70 + (340 - grid * cell_h) / 2;
    const OwnedContext<gk::KitContext> kit;   // a blank screen of its own
    gk::set_origin_bottom_left();
    for (auto _ : state) {
        gk::pen_colour(0);
        gk::fill_rect({0, 0, 546, 480}, gk::PATTERN_SOLID);
        gk::pen_colour(7);
        gk::frame_rect({50, 50, 426, 430});
        for (int y = 0; y <= grid; ++y)
            for (int x = 0; x <= grid; ++x) {
                gk::pen_colour(x == grid / 2 || y == grid / 2 ? 14 : 12);
                gk::set_pixel(origin_x + x * cell_w, origin_y + y * cell_h);
            }
        gk::select_font({font.data(), font.size()});
        gk::char_size(grid * cell_w, grid * cell_h);
        gk::text_align(0, 1);
        gk::pen_colour(15);
        gk::move_to(origin_x + grid / 2 * cell_w, origin_y + grid / 2 * cell_h);
        gk::draw_char(1);
        benchmark::DoNotOptimize(gk::framebuffer().data());
    }
}
BENCHMARK(BM_Canvas)->Arg(16)->Arg(64);

}  // namespace

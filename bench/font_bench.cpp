// Hot paths of the font subsystem on a full 255-symbol font: tidy-up, load, save and
// rescale. They report figures only.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "font_ui/font_file_ui.h"
#include "model/point_list.h"
#include "model/transform/tidy.h"

namespace {

constexpr int WORDS_PER_SYMBOL = 53;   // 255 of them nearly fill the buffer; ends on a stroke

// Strokes of five points with pen-ups between them, already tidy, different for
// every symbol.
std::vector<std::uint8_t> symbol_list(int symbol) {
    std::vector<std::uint8_t> bytes;
    for (int w = 0; w < WORDS_PER_SYMBOL; ++w) {
        if (w % 6 == 5) {
            bytes.insert(bytes.end(), {PEN_UP.x, PEN_UP.y});
        } else {
            bytes.push_back(static_cast<std::uint8_t>((symbol + 3 * w) % 17));
            bytes.push_back(static_cast<std::uint8_t>((symbol * 7 + w) % 17));
        }
    }
    bytes.insert(bytes.end(), {END_MARK.x, END_MARK.y});
    return bytes;
}

// A fresh full current font, allocated once per process.
SymbolFont& full_font() {
    static const bool allocated = allocate_font_buffers();
    if (!allocated) std::abort();
    new_font(current_font());
    for (int i = 0; i < MAX_SYMBOLS; ++i) {
        const auto list = symbol_list(i);
        insert_symbol(current_font(), list.data(), list.size(), i);
    }
    return current_font();
}

std::string bench_path() {
    return (std::filesystem::temp_directory_path() / "KORVA_BENCH.FNT").string();
}

void BM_TidyPointList(benchmark::State& state) {
    // A worst case for the passes: doubled pen-ups, single points and joins throughout.
    std::vector<std::uint8_t> messy;
    for (int k = 0; k < 400; ++k) {
        const auto x = static_cast<std::uint8_t>(k % 16);
        const std::uint8_t words[] = {x, 1, 0xFF, 0xFE, 0xFF, 0xFE, x, 2, x, 3, 0xFF, 0xFE, x, 3, x, 4, 0xFF, 0xFE};
        messy.insert(messy.end(), std::begin(words), std::end(words));
    }
    messy.insert(messy.end(), {0xFF, 0xFF});
    std::vector<std::uint8_t> work(messy.size());
    for (auto _ : state) {
        work = messy;
        int count = static_cast<int>(work.size() / 2) - 1;
        tidy_point_list(work, count);
        benchmark::DoNotOptimize(count);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(messy.size() / 2));
}
BENCHMARK(BM_TidyPointList);

void BM_SaveFont(benchmark::State& state) {
    SymbolFont& f = full_font();
    const std::string path = bench_path();
    for (auto _ : state) benchmark::DoNotOptimize(save_font(path, f));
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveFont)->Unit(benchmark::kMicrosecond);

// Argument 1: rebuild mode into the current font; 0: expand mode into the second buffer.
void BM_LoadFont(benchmark::State& state) {
    SymbolFont& f = full_font();
    const std::string path = bench_path();
    save_font(path, f);
    const bool rebuild = state.range(0) == 1;
    for (auto _ : state) {
        const int result = rebuild ? load_font(path.c_str(), font_state().current, font_state().second)
                                   : load_font(path.c_str(), font_state().second, nullptr);
        if (result != LOAD_OK) state.SkipWithError("load failed");
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadFont)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// Every symbol from 16 x 16 to 32 x 32 (no collapse) or to 4 x 4 (strokes collapse).
void BM_RescaleFont(benchmark::State& state) {
    const SymbolFont original = full_font();
    const auto target = static_cast<int>(state.range(0));
    for (auto _ : state) {
        current_font() = original;
        for (int i = 0; i < MAX_SYMBOLS; ++i) rescale_symbol(current_font(), i, 16, 16, target, target);
        benchmark::DoNotOptimize(used_size(current_font()));
    }
}
BENCHMARK(BM_RescaleFont)->Arg(32)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace

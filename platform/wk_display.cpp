// Windowing kit display: text or graphics mode, the display area in 8 x 16 cells,
// drawing and saving cells, the clock and the kit's own keyboard input.
#include <algorithm>

#include "platform/backend.h"
#include "platform/devices.h"
#include "gk/gk.h"
#include "platform/platform_context.h"
#include "platform/text_screen.h"
#include "platform/wk_internal.h"

namespace wk {

namespace {

constexpr int CELL_W = 8;
constexpr int CELL_H = 16;
constexpr unsigned CLOCK_WRAP = 60000;

using Mode = DisplayMode;

Display& display() { return platform_context().display; }

// Polls without sleeping. A wait of -1 goes on until a key comes, and other values up to 0 answer
// at once. A finite wait must stay below 60000, because elapsed never reaches that.
int default_check(int wait) {
    if (bios::key_check()) return 1;
    if (wait != -1 && wait <= 0) return 0;
    const unsigned t0 = clock();
    while (!bios::key_check())
        if (wait != -1 && elapsed(t0) >= static_cast<unsigned>(wait)) return 0;
    return 1;
}

std::uint16_t default_read(MouseRecord*) { return bios::key_read(); }

// Cuts a run of cells to the display area: col and count become the part inside it,
// skip the number of cells cut off at the left.
bool clip_run(int row, int& col, int& count, int& skip) {
    // On 80 columns, ten cells starting at column -3 give skip 3, column 0 and count 7. A run
    // wholly outside ends with a count of 0 or less and answers false.
    skip = 0;
    if (row < 0 || row >= display_rows()) return false;
    if (col < 0) { skip = -col; col = 0; }
    count = std::min(count - skip, display_cols() - col);
    return count > 0;
}

// Lowest pixel line of a cell row, with y counted upward: on 480 lines, row 0 gives 479 - 15 = 464
// and covers 464 to 479.
int bottom_y(int row) { return gk::SCREEN_H - 1 - CELL_H * row - (CELL_H - 1); }

// The drawing state of the program is left as it was; the pointer is off meanwhile.
struct GraphicsScope {
    gk::Port port;
    GraphicsScope() {
        // Saved before the clip and raster operation change, and restored last, so the program
        // gets back its own settings.
        gk::port_save(port);
        gk::pointer_hide();
        gk::clip_rect(nullptr);
        gk::raster_op(gk::OP_REPLACE);
    }
    ~GraphicsScope() {
        gk::pointer_show();
        gk::port_restore(port);
    }
};

}  // namespace

bool start_text_display() {
    display().mode = Mode::Text;
    tscreen::clear(0x07);
    return true;
}

// A refused start leaves the display state as it was.
bool start_graphics_display() {
    if (backend::fail_requested(backend::FailStep::Windowing)) return false;
    display().mode = Mode::Graphics;
    display().width_px = gk::SCREEN_W;
    return true;
}

void stop_display() {
    // Undoes the pointer_show of start_mouse, and must come before the reset, which forgets that
    // the mouse was on.
    if (display().mouse) gk::pointer_hide();
    display() = Display{};
}

bool start_mouse() {
    if (backend::fail_requested(backend::FailStep::Mouse)) return false;
    // Repeated calls show the pointer just once, so the single hide in stop_display matches.
    if (!display().mouse) gk::pointer_show();
    display().mouse = true;
    return true;
}

void set_display_limits(int width_px, int max_x) {
    // max_x is the last usable pixel, hence the + 1. The lower bound keeps at least one column. A
    // max_x of 539 gives 540 pixels and 540 / 8 = 67 columns, with the odd 4 pixels unused.
    display().width_px = std::clamp(std::min(width_px, max_x + 1), CELL_W, gk::SCREEN_W);
}

int display_cols() {
    return display().mode == Mode::Text ? tscreen::COLS : display().width_px / CELL_W;
}

int display_rows() { return display().mode == Mode::Text ? tscreen::ROWS : gk::SCREEN_H / CELL_H; }

bool graphics_mode() { return display().mode == Mode::Graphics; }

void display_control(int code) {
    if (code == DC_BEGIN_DRAW) gk::pointer_hide();
    if (code == DC_END_DRAW) gk::pointer_show();
}

unsigned clock() { return kclock::now() % CLOCK_WRAP; }

// Adding the wrap value before subtracting keeps the unsigned result from going below zero. From
// 59990 to 10 it gives (10 + 60000 - 59990) % 60000 = 20.
unsigned elapsed(unsigned since) { return (clock() + CLOCK_WRAP - since % CLOCK_WRAP) % CLOCK_WRAP; }

void wait_input(unsigned units) { backend::wait_input(units); }

InputSource keyboard_input() { return {default_check, default_read}; }

bool key_check(const InputSource& input) { return input.check(0) != 0; }

// Mouse events read here are dropped, and the call returns only once a key arrives.
std::uint16_t key_read(const InputSource& input) {
    for (;;) {
        MouseRecord record;
        const std::uint16_t word = input.read(&record);
        if (word != KEY_NONE && word != KEY_MOUSE) return word;
    }
}

// Draws one row of text, cut to the display area. text[skip] is the first character that is
// visible, so both modes start from there.
void draw_cells(int row, int col, const std::string& text, std::uint8_t attr) {
    int count = static_cast<int>(text.size());
    int skip = 0;
    if (display().mode == Mode::None || !clip_run(row, col, count, skip)) return;
    if (display().mode == Mode::Text) {
        for (int i = 0; i < count; ++i)
            tscreen::put(row, col + i, static_cast<std::uint8_t>(text[skip + i]), attr);
        return;
    }
    GraphicsScope scope;
    // The corners are inclusive, hence the - 1 on the right and top edges.
    const gk::Rect cells{col * CELL_W, bottom_y(row), (col + count) * CELL_W - 1, bottom_y(row) + CELL_H - 1};
    gk::pen_colour(attr >> 4);
    // The background fills the whole run first, and the characters are drawn over it.
    gk::paint_rect(cells);
    gk::pen_colour(attr & 0x0F);
    gk::back_colour(attr >> 4);
    gk::select_font(gk::text_font());
    gk::text_align(0, 0);
    gk::move_to(cells.x1, cells.y1);
    gk::draw_text(text.data() + skip, static_cast<std::size_t>(count));
}

// Stores only the part inside the display area, along with its clipped position, so restore_area
// needs no clipping. When nothing is visible the data stays empty.
void save_area(SavedArea& area, int row, int col, int rows, int cols) {
    area = SavedArea{};
    const int r0 = std::max(row, 0), c0 = std::max(col, 0);
    const int r1 = std::min(row + rows, display_rows()), c1 = std::min(col + cols, display_cols());
    if (display().mode == Mode::None || r1 <= r0 || c1 <= c0) return;
    area = SavedArea{r0, c0, r1 - r0, c1 - c0, {}};
    if (display().mode == Mode::Text) {
        const auto cells = tscreen::cells();
        for (int r = r0; r < r1; ++r)
            for (int c = c0; c < c1; ++c) {
                const tscreen::Cell& cell = cells[static_cast<std::size_t>(r * tscreen::COLS + c)];
                // Two bytes a cell in text mode, against one byte a pixel in graphics mode, 128
                // for a cell. The layout isn't recorded, so the mode must be the same when the
                // area is restored.
                area.data.push_back(cell.ch);
                area.data.push_back(cell.attr);
            }
        return;
    }
    const auto pixels = gk::framebuffer();
    // Framebuffer lines count from the top like the cell rows, so no turning over is needed here.
    for (int y = r0 * CELL_H; y < r1 * CELL_H; ++y)
        for (int x = c0 * CELL_W; x < c1 * CELL_W; ++x)
            area.data.push_back(pixels[static_cast<std::size_t>(y * gk::SCREEN_W + x)]);
}

void restore_area(const SavedArea& area) {
    if (area.data.empty()) return;
    if (display().mode == Mode::Text) {
        std::size_t i = 0;
        for (int r = area.row; r < area.row + area.rows; ++r)
            for (int c = area.col; c < area.col + area.cols; ++c, i += 2)
                tscreen::put(r, c, area.data[i], area.data[i + 1]);
        return;
    }
    if (display().mode != Mode::Graphics) return;
    // Runs of one colour along each pixel row go back as one rectangle each.
    GraphicsScope scope;
    const int width = area.cols * CELL_W;
    for (int dy = 0; dy < area.rows * CELL_H; ++dy) {
        const std::uint8_t* line = area.data.data() + static_cast<std::size_t>(dy * width);
        // The drawing calls count y upward while the saved lines run from the top down, so the
        // line number is turned over.
        const int y = gk::SCREEN_H - 1 - (area.row * CELL_H + dy);
        for (int x = 0; x < width;) {
            int end = x + 1;
            while (end < width && line[end] == line[x]) ++end;
            // For pixels 5 5 5 2 the first run has x = 0 and end = 3 and paints 0 to 2 in colour
            // 5; the next starts at 3. Each run is at least one pixel long, so the loop always
            // moves on.
            gk::pen_colour(line[x]);
            gk::paint_rect(gk::Rect{area.col * CELL_W + x, y, area.col * CELL_W + end - 1, y});
            x = end;
        }
    }
}

}  // namespace wk

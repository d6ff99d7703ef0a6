/*
 * Keeps a single copy of the point list in the editor context: saving replaces it, and restoring
 * or discarding frees it.
 */
#include "editor/undo_snapshot.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>

#include "editor/editor_context.h"
#include "ui/report.h"

namespace {

constexpr const char* TAG_EDITOR = "a2548";
constexpr int LINE_NO_MEMORY = 161;

UndoCopy& held() { return editor_context().undo; }

}  // namespace

void undo_save(std::span<const std::uint8_t> list, int count) {
    held() = UndoCopy{};
    // Two bytes a word, END_MARK included: a count of 3 keeps 8 bytes.
    const std::size_t bytes = std::min(2 * static_cast<std::size_t>(std::max(count, 0) + 1), list.size());
    held().words.reset(new (std::nothrow) std::uint8_t[bytes]);
    // Without memory nothing is held, so the next offer_undo disables Undo, while the caller's
    // change still goes ahead.
    if (!held().words) {
        report_error(TAG_EDITOR, LINE_NO_MEMORY);
        return;
    }
    std::copy_n(list.begin(), bytes, held().words.get());
    held().bytes = bytes;
    held().count = count;
}

void undo_restore(std::span<std::uint8_t> list, int& count) {
    if (!held().words) return;
    std::copy_n(held().words.get(), std::min(held().bytes, list.size()), list.begin());
    count = held().count;
    held() = UndoCopy{};
}

void undo_discard() { held() = UndoCopy{}; }

bool undo_empty() { return !held().words; }

/*
 * Carries out the list side of a tool step: apply_change checks the room, saves the snapshot and
 * then overwrites the list, and take_undo puts that snapshot back.
 */
#include "editor/tool_step.h"

#include <algorithm>

#include "editor/undo_snapshot.h"
#include "model/point_list.h"
#include "ui/report.h"

namespace {
constexpr const char* TAG_EDITOR = "a2548";
constexpr int LINE_NO_ROOM = 290;
}  // namespace

Words read_words(std::span<const std::uint8_t> list, int count) {
    Words words;
    // A negative count reads nothing, and one beyond the span stops at the span's last word.
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(count, 0)), word_count(list));
    words.reserve(n);
    for (std::size_t i = 0; i < n; ++i) words.push_back(word_at(list, i));
    return words;
}

void offer_undo() {
    const bool held = !undo_empty();
    (held ? menu_enable : menu_disable)(CMD_UNDO);
}

StepAnswer take_undo(std::span<std::uint8_t> list, int& count) {
    undo_restore(list, count);
    return step_command(CMD_UNDO);
}

bool room_for(std::span<const std::uint8_t> list, std::size_t words) {
    // Strictly less, because END_MARK needs a word as well: a span of 100 words takes 99 at most.
    if (words < word_count(list)) return true;
    report_error(TAG_EDITOR, LINE_NO_ROOM);
    return false;
}

void put_words(std::span<std::uint8_t> list, int& count, const Words& words) {
    for (std::size_t i = 0; i < words.size(); ++i) set_word(list, i, words[i]);
    set_word(list, words.size(), END_MARK);
    count = static_cast<int>(words.size());
}

StepResult apply_change(std::span<std::uint8_t> list, int& count, const Words& result) {
    if (!room_for(list, result.size())) return RESULT_NONE;
    // Comes after the room check, so a refused change leaves the earlier snapshot in place for
    // Undo.
    undo_save(list, count);
    put_words(list, count, result);
    return RESULT_CHANGED;
}

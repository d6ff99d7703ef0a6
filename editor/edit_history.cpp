/*
 * Keeps successive copies of the edited list in the editor context, with an index to the current
 * one and a running byte total. Recording drops the states after the current one, appends the new
 * state and then trims the oldest. Undo and redo only move the index, and the caller copies the
 * neighbouring state into the list before moving.
 */
#include "editor/edit_history.h"

#include <new>

#include "editor/editor_context.h"
#include "editor/tool_step.h"

namespace {

HistoryStates& history() { return editor_context().history; }

// Uses the size, not the capacity, so removing a state subtracts exactly what adding it put in.
std::size_t bytes_of(const Words& w) { return sizeof(Words) + w.size() * sizeof(GridPoint); }

void drop_oldest_over_budget() {
    // The index test keeps the current state even when it alone exceeds the budget. Each removal
    // at the front shifts the rest down, so the index follows.
    while (history().bytes > HISTORY_BUDGET_BYTES && history().at > 0) {
        history().bytes -= bytes_of(history().states.front());
        history().states.pop_front();
        --history().at;
    }
}

void drop_after_current() {
    // With five states and index 2, the last two go.
    while (history().states.size() > history().at + 1) {
        history().bytes -= bytes_of(history().states.back());
        history().states.pop_back();
    }
}

// Without memory for the new state the history starts again from it alone, or, when
// not even that fits, holds nothing until the next change.
void push(Words words) {
    try {
        history().bytes += bytes_of(words);
        history().states.push_back(std::move(words));
    } catch (const std::bad_alloc&) {
        // The byte total was raised before the append failed, so it is reset together with the
        // states.
        history() = HistoryStates{};
        return;
    }
    history().at = history().states.size() - 1;
    drop_oldest_over_budget();
}

bool is_current(const Words& words) {
    return !history().states.empty() && history().states[history().at] == words;
}

}  // namespace

EditHistory::EditHistory(std::span<const std::uint8_t> list, int count) {
    history() = HistoryStates{};
    push(read_words(list, count));
}

EditHistory::~EditHistory() { history() = HistoryStates{}; }

void history_record(std::span<const std::uint8_t> list, int count) {
    Words words = read_words(list, count);
    // A tool step that leaves the list as it was must not cost the user the states still open to
    // redo.
    if (is_current(words)) return;
    if (!history().states.empty()) drop_after_current();
    push(std::move(words));
}

void history_undone(std::span<const std::uint8_t> list, int count) {
    // With states A, B and B current, a list equal to A moves the index to A and keeps B for redo.
    if (const Words* before = history_neighbour(HistoryMove::Back); before && *before == read_words(list, count)) {
        history_move(HistoryMove::Back);
        return;
    }
    history_record(list, count);
}

// The pointer leads into the held states, so it must not be kept across a call that records or
// drops them.
const Words* history_neighbour(HistoryMove move) {
    if (history().states.empty()) return nullptr;
    if (move == HistoryMove::Back) return history().at > 0 ? &history().states[history().at - 1] : nullptr;
    return history().at + 1 < history().states.size() ? &history().states[history().at + 1] : nullptr;
}

void history_move(HistoryMove move) {
    if (!history_neighbour(move)) return;
    history().at = move == HistoryMove::Back ? history().at - 1 : history().at + 1;
}

std::size_t history_bytes() { return history().bytes; }

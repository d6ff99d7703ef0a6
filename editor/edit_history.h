// Every state the working list has had since Edit, so that Ctrl+Z and Ctrl+Y can walk
// back and forth through the whole edit. Bounded by memory, not by a count: when the
// states pass HISTORY_BUDGET_BYTES the oldest go first (the current one always stays).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "model/transform/point_words.h"

constexpr std::size_t HISTORY_BUDGET_BYTES = 8u << 20;

enum class HistoryMove { Back, Forward };

// The edit's history for the life of this guard, starting at the list as it is.
class EditHistory {
public:
    EditHistory(std::span<const std::uint8_t> list, int count);
    ~EditHistory();
    EditHistory(const EditHistory&) = delete;
    EditHistory& operator=(const EditHistory&) = delete;
};

// A change was made: the list as it is now becomes the newest state, and the states
// undone before it are dropped. A list equal to the current state changes nothing.
void history_record(std::span<const std::uint8_t> list, int count);
// The tool's own Undo put its snapshot back: when that is the state before the
// current one, the history steps back to it (what was undone can be redone);
// otherwise it is a change like any other.
void history_undone(std::span<const std::uint8_t> list, int count);
// The neighbouring state, or null when there is none that way.
const Words* history_neighbour(HistoryMove move);
// Makes the neighbouring state the current one (after it has gone into the list).
void history_move(HistoryMove move);

// The bytes the held states take, for the budget and its tests.
std::size_t history_bytes();

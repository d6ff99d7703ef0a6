// The editor's one-level undo: a heap copy of the working list taken just before a
// change, held only inside one tool mode.
#pragma once

#include <cstdint>
#include <span>

constexpr int UNDO_SAVE = 0;
constexpr int UNDO_RESTORE = 1;
constexpr int UNDO_DISCARD = 2;
constexpr int UNDO_EMPTY = 3;

// Answers 1 for UNDO_EMPTY when no copy is held; 0 otherwise and for every other
// operation. list holds count + 1 words; every copy is bounded by its span.
int undo_snapshot(int operation, std::span<std::uint8_t> list, int& count);

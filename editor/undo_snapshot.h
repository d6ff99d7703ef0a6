// The editor's one-level undo: a heap copy of the working list taken just before a
// change, held only inside one tool mode.
#pragma once

#include <cstdint>
#include <span>

// Keeps a copy of the list's count + 1 words (bounded by the span), replacing any
// copy held before.
void undo_save(std::span<const std::uint8_t> list, int count);
// Puts the held copy back (bounded by the span) with its count and lets it go;
// nothing changes when none is held.
void undo_restore(std::span<std::uint8_t> list, int& count);
void undo_discard();
// True when no copy is held.
bool undo_empty();

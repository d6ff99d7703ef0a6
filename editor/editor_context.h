// What the editor keeps while a symbol is edited, in one context: the canvas laid out
// for the grid, the tool mode's one-level undo copy, the edit's history, and the
// button of a drag that "Undo" cut short while it is still down.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

#include "editor/tool_buttons.h"
#include "host/installed_context.h"
#include "model/transform/point_words.h"

struct CanvasGeometry {
    int origin_x = 0;
    int origin_y = 0;
    int cell_w = 0;
    int cell_h = 0;
};

// A heap copy of the working list, taken just before a change.
struct UndoCopy {
    std::unique_ptr<std::uint8_t[]> words;
    std::size_t bytes = 0;
    int count = 0;
};

// Every state the working list has had since Edit.
struct HistoryStates {
    std::deque<Words> states;   // oldest first
    std::size_t at = 0;         // the current state
    std::size_t bytes = 0;
};

// The edit under way: where its working copy lies in the current font, and what its
// symbol's entry held before.
struct OpenEdit {
    int index = 0;
    bool is_new = false;
    std::uint16_t stored_entry = 0;
    std::size_t at = 0;
};

struct EditorContext {
    CanvasGeometry canvas;
    UndoCopy undo;
    HistoryStates history;
    std::optional<OpenEdit> open_edit;
    std::optional<Button> cut_drag;
};
// Installed by the shell.
inline EditorContext& editor_context() { return Installed<EditorContext>::get(); }

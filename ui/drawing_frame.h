// The frame every drawing routine keeps: the caller's drawing state is saved on
// entry and restored on exit, and the windowing kit keeps its pointer off the
// screen while we draw.
#pragma once

#include "gk/gk.h"
#include "platform/wk.h"

class DrawingFrame {
public:
    DrawingFrame() {
        gk::port_save(saved_);
        wk::display_control(wk::DC_BEGIN_DRAW);
    }
    ~DrawingFrame() {
        wk::display_control(wk::DC_END_DRAW);
        gk::port_restore(saved_);
    }
    DrawingFrame(const DrawingFrame&) = delete;
    DrawingFrame& operator=(const DrawingFrame&) = delete;

private:
    gk::Port saved_{};
};

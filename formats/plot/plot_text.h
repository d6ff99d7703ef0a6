// The writers' text, gathered into one buffer and put on in large pieces: a plot of
// text is a great many short numbers, and appending each to a string and putting each
// line through the sink cost more than making them.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "formats/plot/text_sink.h"

// Millimetres to the micrometre, without trailing zeros ("12.3", "-0.05", "7"); a
// value beyond any plot, or not a number, is "0".
std::string mm_text(double v);

class PlotText {
public:
    explicit PlotText(const TextSink& put);
    PlotText(const PlotText&) = delete;
    PlotText& operator=(const PlotText&) = delete;

    // add and the room check are here, inline, so that a writer's literal ("G1 X")
    // is copied as the few bytes it is rather than through a call to memcpy.
    void add(std::string_view text) {
        if (text.size() > buffer_.size() - used_) {
            add_past_room(text);
            return;
        }
        std::memcpy(buffer_.data() + used_, text.data(), text.size());
        used_ += text.size();
    }
    void add(char c) {
        room(1);
        buffer_[used_++] = c;
    }
    void add_mm(double v);      // as mm_text has it
    void add_integer(long v);
    // Puts what is gathered; the writer calls it when done.
    void flush();

private:
    // Makes room for `bytes` more, putting what is gathered where they would not fit.
    void room(std::size_t bytes) {
        if (buffer_.size() - used_ < bytes) flush();
    }
    void add_past_room(std::string_view text);
    const TextSink& put_;
    std::string buffer_;   // its whole size in use; used_ of it written
    std::size_t used_ = 0;
};

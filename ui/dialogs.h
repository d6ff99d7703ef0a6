// The program's small dialogs: notices, yes/no questions and a one-line text prompt.
#pragma once

#include <cstdint>
#include <string>

constexpr int BOX_NORMAL = 0;
constexpr int BOX_ERROR = 1;

struct PopupColours {
    std::uint8_t normal = 0x07;     // background * 16 + foreground
    std::uint8_t frame = 0x0F;
    std::uint8_t alert = 0x4E;
};
void popup_colours(PopupColours& out);

// 1 for Yes, 0 for No or Escape; without a question the answer has no meaning.
int message_box(int kind, const char* title, const char* text, const char* question, int default_answer);
// The program's Warning box, No the default: true when the answer is Yes.
bool warning_confirmed(const char* text, const char* question);

// 0 when accepted with Enter, 1 when cancelled with Escape. buffer holds the initial
// value and receives the edited text; |length| is the number of characters the field holds.
int prompt_text(const char* label, std::string& buffer, int length);

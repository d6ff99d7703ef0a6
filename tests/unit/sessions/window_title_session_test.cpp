// The window title through a session: the font's name, '*' while a change is not
// saved (in the font or in the symbol being edited), following Load, Save, Import,
// every change and Accept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"
#include "unit/sessions/editor_session.h"
#include "unit/sessions/font_session_files.h"

namespace {

using fs_font::List;

constexpr const char* ANSWER_YES = "key Left\nkey Enter\n";   // question boxes start on No
const List BAR = es::ended({0, 0, 16, 0});

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t pos = 0, end; (end = text.find('\n', pos)) != std::string::npos; pos = end + 1)
        lines.push_back(text.substr(pos, end - pos));
    return lines;
}

struct TitleSession {
    ts::TempDir dir;
    std::string record() const { return "title " + dir.file("titles").string() + "\n"; }
    std::vector<std::string> titles() const {
        const auto bytes = ts::read_bytes(dir.file("titles"));
        return lines_of(std::string(bytes.begin(), bytes.end()));
    }
};

TEST(WindowTitleSession, FollowsTheFontsNameAndEveryChangeUntilSavedOrLoaded) {
    TitleSession s;
    ts::write_bytes(s.dir.file("F.FNT"), fs_font::font_file({BAR}));
    ts::write_bytes(s.dir.file("G.FNT"), fs_font::font_file({BAR, BAR}));
    const std::string t = s.record();
    const std::string script = std::string(es::END_SPLASH) + t +
                               // a line drawn, then the edit left without keeping it
                               "key e\nkey l\n" + es::drag(2, 2, 9, 9) + t + "key q\nkey q\n" + ANSWER_YES + t +
                               // a slide in EXTRAS shows at once
                               "key e\nkey x\nkey s\nkey p\n" + t + "key q\nkey q\nkey q\n" + ANSWER_YES + t +
                               // a line accepted, then saved
                               "key e\nkey l\n" + es::drag(2, 2, 9, 9) + "key q\nkey a\n" + t +
                               "key s\nkey Enter\n" + t +
                               // a symbol imported from G, then G loaded over the change
                               "key m\nkey Right\nkey Enter\nkey Enter\nkey a\n" + t +
                               "key l\n" + ANSWER_YES + "key Right\nkey Enter\n" + t + "key x\n";
    const auto r = ts::run_korva(s.dir, script, {"F.FNT"});
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    const std::string named = "F.FNT \xE2\x80\x93 Korva";
    EXPECT_EQ(s.titles(), (std::vector<std::string>{named, "*" + named, named, "*" + named, named, "*" + named,
                                                     named, "*" + named, "G.FNT \xE2\x80\x93 Korva"}));
}

TEST(WindowTitleSession, ANewFontIsKorvaAloneUntilItIsSavedUnderAName) {
    TitleSession s;
    const std::string t = s.record();
    const std::string script = std::string(es::END_SPLASH) + t + "key a\nkey l\n" + es::drag(2, 2, 9, 9) + t +
                               "key q\nkey a\n" + t + "key s\ntype NEW\nkey Enter\n" + t + "key x\n";
    const auto r = ts::run_korva(s.dir, script);
    ASSERT_EQ(r.exit_status, 0) << r.stderr_text;
    EXPECT_EQ(s.titles(), (std::vector<std::string>{"Korva", "*Korva", "*Korva", "NEW.FNT \xE2\x80\x93 Korva"}));
}

}  // namespace

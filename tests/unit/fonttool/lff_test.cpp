// The LibreCAD font reader and writer.
#include <gtest/gtest.h>

#include "formats/lff/lff.h"

namespace {

// A small font of our own in the forms LibreCAD's fonts use: a space with no body, a
// plain glyph, one with an arc and a reference, the "[#hhhh]" header of the fonts
// converted from TrueType, a header comment between glyphs.
constexpr const char* FIXTURE =
    "# Format:            LibreCAD Font 1\n"
    "# Name:              Test\n"
    "# LetterSpacing:     3\n"
    "# a comment without a key\n"
    "\n"
    "[0020]  \n"
    "\n"
    "[0041] A\n"
    "0,0;3,9;6,0\n"
    "1.5,3;4.5,3\n"
    "\n"
    "# Author: between glyphs\n"
    "[00c5] \xc3\x85\n"
    "C0041\n"
    "3,10;3,12,A1;3,10,A-.5\n"
    "\n"
    "[#1EE00]\n"
    "-.5,2.;1e1,0\n";

// What read_lff must make of FIXTURE. The second number of each glyph is the line its header
// stands on, counted from 1, so a line added to FIXTURE moves the later ones. The comment without
// a key leaves no header entry, while Author is taken although it stands between glyphs. A
// vertex's third number is its bulge, 0 when left out: "A-.5" gives -0.5.
LffFont fixture_font() {
    LffFont f;
    f.header = {{"Format", "LibreCAD Font 1"}, {"Name", "Test"}, {"LetterSpacing", "3"}, {"Author", "between glyphs"}};
    f.glyphs = {
        {0x20, 6, {}, {}},
        {0x41, 8, {}, {{{0, 0}, {3, 9}, {6, 0}}, {{1.5, 3}, {4.5, 3}}}},
        {0xC5, 13, {0x41}, {{{3, 10}, {3, 12, 1}, {3, 10, -0.5}}}},
        {0x1EE00, 17, {}, {{{-0.5, 2}, {10, 0}}}},
    };
    return f;
}

TEST(LffReader, ReadsTheFormsOfLibreCadsFonts) {
    struct Case {
        const char* name;
        std::string text;
    };
    // Every line end becomes CR LF. The glyphs must keep the same line numbers, so the pair has to
    // count as one line end.
    std::string crlf;
    for (const char* c = FIXTURE; *c; ++c) crlf += *c == '\n' ? std::string("\r\n") : std::string(1, *c);
    // The UTF-8 byte order mark stands before the first "#", and must not hide the Format entry or
    // cause a note.
    const Case cases[] = {{"AsWritten", FIXTURE}, {"CrLf", crlf}, {"Utf8Mark", "\xEF\xBB\xBF" + std::string(FIXTURE)}};
    for (const Case& c : cases) {
        LffFont font;
        LffNotes notes;
        TextError error;
        ASSERT_TRUE(read_lff(c.text, font, notes, error)) << c.name << ": " << error.message;
        EXPECT_EQ(font.header, fixture_font().header) << c.name;
        EXPECT_EQ(font.glyphs, fixture_font().glyphs) << c.name;
        // The streamed text is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(notes.kept.empty()) << c.name << ": " << notes.kept.front().message;
    }
}

// Lines LibreCAD takes leniently are taken as it takes them, and said where.
TEST(LffReader, TakesOddLinesAsLibreCadDoesAndSaysWhere) {
    struct Case {
        const char* text;
        std::vector<LffPolyline> polylines;   // of the one glyph
        std::vector<char32_t> references;
        int line, column;
        const char* message;
    };
    // An unreadable vertex is dropped and its neighbours are joined: "8.,1.41;8.;7.19,-1.41" keeps
    // two vertices and notes column 9, where "8.;" starts. If fewer than two vertices remain, the
    // whole polyline goes, as with "6.,1.5A.41;0,0". A bad bulge costs only the bulge, and the
    // vertex stays with 0. Empty vertices between semicolons pass without a note, so in
    // "1,2;;;3,nan" the first note is for column 7. C110000 lies just past the last Unicode code
    // point, 10FFFF.
    const Case cases[] = {
        {"[0041]\n8.,1.41;8.;7.19,-1.41\n", {{{8, 1.41}, {7.19, -1.41}}}, {}, 2, 9, "not two numbers"},
        {"[0041]\n6.,1.5A.41;0,0\n", {}, {}, 2, 1, "not two numbers"},
        {"[0041]\n1,2;3,4,B7\n", {{{1, 2}, {3, 4}}}, {}, 2, 9, "no bulge"},
        {"[0041]\n1,2;3,4,A1,5\n", {{{1, 2}, {3, 4}}}, {}, 2, 9, "no bulge"},
        {"[0041]\n1,2;3,4,A7]\n", {{{1, 2}, {3, 4}}}, {}, 2, 9, "no bulge"},   // the bulge read no further
        {"[0041]\n1,2\n", {}, {}, 2, 1, "two vertices"},
        {"[0041]\n1,2;;;3,nan\n", {}, {}, 2, 7, "not two numbers"},
        {"[0041]\nCxyz\n1,2;3,4\n", {{{1, 2}, {3, 4}}}, {}, 2, 2, "names no glyph"},
        {"[0041]\nC110000\n", {}, {}, 2, 2, "names no glyph"},
        {"[0041]\n# 1,2;3,4\nC0042\n", {}, {0x42}, 2, 1, "comment inside a glyph"},
        {"[0041]\n1,2;3,4\n\n5,6;7,8\n", {{{1, 2}, {3, 4}}}, {}, 4, 1, "outside any glyph"},
        {"[0041]\n 1 , 2 ;3,4\n", {{{1, 2}, {3, 4}}}, {}, 0, 0, ""},
    };
    for (const Case& c : cases) {
        LffFont font;
        LffNotes notes;
        TextError error;
        ASSERT_TRUE(read_lff(c.text, font, notes, error)) << c.text;
        ASSERT_EQ(font.glyphs.size(), 1u) << c.text;
        EXPECT_EQ(font.glyphs[0].polylines, c.polylines) << c.text;
        EXPECT_EQ(font.glyphs[0].references, c.references) << c.text;
        if (c.line == 0) {
            EXPECT_TRUE(notes.kept.empty()) << c.text;
            continue;
        }
        ASSERT_FALSE(notes.kept.empty()) << c.text;
        // Only the first note is compared, since one odd line may give more than one: a dropped
        // vertex can leave its polyline too short.
        EXPECT_EQ(notes.kept[0].line, c.line) << c.text;
        EXPECT_EQ(notes.kept[0].column, c.column) << c.text;
        EXPECT_NE(notes.kept[0].message.find(c.message), std::string::npos) << notes.kept[0].message;
    }
}

TEST(LffReader, LeavesOutAGlyphWithoutACodeAndRefusesTextWithNoGlyphLine) {
    LffFont font;
    LffNotes notes;
    TextError error;
    ASSERT_TRUE(read_lff("[zz] z\n1,2;3,4\n\n[0042] B\n1,2;3,4\n", font, notes, error));
    ASSERT_EQ(font.glyphs.size(), 1u);
    EXPECT_EQ(font.glyphs[0].code, 0x42u);
    ASSERT_EQ(notes.kept.size(), 1u);
    EXPECT_EQ(notes.kept[0].line, 1);

    // Having no glyph line is what makes a text fail, so a header alone is refused like an empty
    // text or the start of a picture.
    for (const char* text : {"", "# Name: x\n", "\x89PNG\r\n\x1a\n"}) {
        EXPECT_FALSE(read_lff(text, font, notes, error)) << text;
        EXPECT_NE(error.message.find("not a LibreCAD font"), std::string::npos);
    }
}

TEST(LffReader, KeepsTheFirstNotesAndCountsTheRest) {
    std::string text = "[0041]\n";
    // Each of these lines has a single vertex, too few for a polyline, and so gives exactly one
    // note.
    for (int i = 0; i < 80; ++i) text += "1,2\n";
    LffFont font;
    LffNotes notes;
    TextError error;
    ASSERT_TRUE(read_lff(text, font, notes, error));
    EXPECT_EQ(notes.kept.size(), LffNotes::KEPT);
    EXPECT_EQ(notes.more, 80 - LffNotes::KEPT);
    EXPECT_EQ(notes.kept.back().line, static_cast<int>(LffNotes::KEPT) + 1);
}

TEST(LffHeader, TheLastValueCountsAndANumberFallsBackWhenUnreadable) {
    LffFont f;
    // The two spellings of the letter spacing differ only in case and count as one key, so the
    // later 1.5 wins over 2. "wide" is no number and LineSpacingFactor is absent; both give the
    // fallback passed in.
    f.header = {{"LetterSpacing", "2"}, {"letterspacing", "1.5"}, {"WordSpacing", "wide"}};
    EXPECT_EQ(lff_header_value(f, "LETTERSPACING"), "1.5");
    EXPECT_EQ(lff_header_number(f, "LetterSpacing", LFF_LETTER_SPACING), 1.5);
    EXPECT_EQ(lff_header_number(f, "WordSpacing", LFF_WORD_SPACING), LFF_WORD_SPACING);
    EXPECT_EQ(lff_header_number(f, "LineSpacingFactor", 1.0), 1.0);
    EXPECT_EQ(lff_header_value(f, "Name"), "");
}

TEST(LffWriter, WritesWhatTheReaderReadsBack) {
    const std::string text = write_lff(fixture_font());
    // The writer has one form for what the reader takes in several: codes in lower-case hex of at
    // least four digits, 1e1 as 10, -.5 as -0.5, and no bulge where it is 0. References come
    // before polylines. The space gets no character after its code.
    EXPECT_EQ(text,
              "# Format:            LibreCAD Font 1\n"
              "# Name:              Test\n"
              "# LetterSpacing:     3\n"
              "# Author:            between glyphs\n"
              "\n[0020]\n"
              "\n[0041] A\n0,0;3,9;6,0\n1.5,3;4.5,3\n"
              "\n[00c5] \xc3\x85\nC0041\n3,10;3,12,A1;3,10,A-0.5\n"
              "\n[1ee00] \xf0\x9e\xb8\x80\n-0.5,2;10,0\n");
    LffFont back;
    LffNotes notes;
    TextError error;
    ASSERT_TRUE(read_lff(text, back, notes, error)) << error.message;
    EXPECT_EQ(back.header, fixture_font().header);
    ASSERT_EQ(back.glyphs.size(), fixture_font().glyphs.size());
    for (std::size_t i = 0; i < back.glyphs.size(); ++i) {
        EXPECT_EQ(back.glyphs[i].polylines, fixture_font().glyphs[i].polylines) << i;
        EXPECT_EQ(back.glyphs[i].references, fixture_font().glyphs[i].references) << i;
    }
    EXPECT_TRUE(notes.kept.empty());
}

TEST(LffWriter, NumbersReadBackExactly) {
    LffFont f;
    // Neither 1/3 nor 2/7 has a finite decimal form, so the writer must give enough digits for the
    // reader to reach the same double; the comparison allows no tolerance. The bulge is that of a
    // quarter turn, tan(pi/8). Rounding to six digits belongs to lff_of_font, before the text is
    // written, and must not happen in write_lff.
    f.glyphs = {{0x41, 0, {}, {{{1.0 / 3, -2.0 / 7, 0.4142135623730951}, {1e-7, 987.654321}}}}};
    LffFont back;
    LffNotes notes;
    TextError error;
    ASSERT_TRUE(read_lff(write_lff(f), back, notes, error));
    ASSERT_EQ(back.glyphs.size(), 1u);
    EXPECT_EQ(back.glyphs[0].polylines, f.glyphs[0].polylines);
}

}  // namespace

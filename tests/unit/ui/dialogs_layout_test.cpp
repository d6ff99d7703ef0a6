// Layout and colours of message boxes and of the text prompt.
#include "dialogs_fixture.h"
#include "platform/wk_internal.h"
#include "ui/dialogs.h"
#include "ui/dialogs_internal.h"

namespace {

struct BoxCase {
    const char* name;
    // Text and question may each be null. A box without a question shows the press-key line, and
    // one with a question shows the choices.
    const char* text;
    const char* question;
    int width;        // content cells
    int height;       // outer cells
};

TEST_F(DialogTest, MessageBoxSizesAndCentring) {
    const std::string hundred(100, 'w');
    // With its blanks this is 49 characters, one more than a line of 48 holds, so the closing
    // blank is where it breaks.
    const std::string just_over = " " + std::string(47, 'w') + " ";   // a reported text of 47
    const std::string sentence =
        "This text of about a hundred characters is long enough that it needs three lines to show.";
    // The press-key line is 29 cells, and a cell on each side gives the minimum width of 31; a
    // notice of 40 gives 42. Heights add two border rows: one text line, a blank and the press-key
    // line make 5, and a hundred letters split into 48, 48 and 4 make 7.
    const BoxCase cases[] = {
        {"ten-character notice", "0123456789", nullptr, 31, 5},
        {"notice wider than the press-key line", "a notice that is longer than twenty-nine", nullptr, 42, 5},
        {"no text", nullptr, nullptr, 31, 4},
        {"hundred characters wrap in a 50-wide box", hundred.c_str(), nullptr, 50, 7},
        {"a break at the closing blank adds no row", just_over.c_str(), nullptr, 50, 5},
        {"short question", nullptr, "Quit?", 11, 5},
        {"text and question", "Font modified.", "Exit anyway?", 16, 7},
        {"two-line text and question", sentence.c_str(), "Continue?", 50, 8},
    };
    for (const BoxCase& c : cases) {
        wk::Window* w = open_message_box(BOX_NORMAL, "Title", c.text, c.question, 0);
        ASSERT_NE(w, nullptr) << c.name;
        // The window width counts both side borders, while the table gives the content. Heights in
        // the table already include the borders.
        EXPECT_EQ(wk::window_width(w), c.width + 2) << c.name;
        EXPECT_EQ(wk::window_height(w), c.height) << c.name;
        int row = 0, col = 0;
        wk::get_position(w, row, col);
        // Centred on 30 rows and 68 columns with the division rounding down: a box of height 5 and
        // content width 31 opens at row 12, column 18.
        EXPECT_EQ(row, (30 - c.height) / 2) << c.name;
        EXPECT_EQ(col, (68 - c.width) / 2) << c.name;
        wk::close(w);
    }
}

TEST_F(DialogTest, HundredCharacterTextWrapsIntoAtLeastThreeCentredLines) {
    std::string text;
    while (text.size() < 100) text += "word ";
    wk::Window* w = open_message_box(BOX_NORMAL, "", text.c_str(), nullptr, 0);
    ASSERT_NE(w, nullptr);
    const auto& runs = w->form->runs;
    // Nine words of this text fit into 48 characters, so the twenty words need three lines.
    ASSERT_GE(runs.size(), 4u);   // three text lines and the press-key line
    for (std::size_t i = 0; i + 1 < runs.size(); ++i) {
        EXPECT_EQ(runs[i].row, static_cast<int>(i));
        EXPECT_LE(runs[i].text.size(), 48u);
        EXPECT_EQ(runs[i].col, (50 - static_cast<int>(runs[i].text.size())) / 2);
    }
    EXPECT_EQ(runs.back().text, "\xCD\xCD Press a Key to Continue \xCD\xCD");
    // With three text lines there are four runs: the text takes rows 0 to 2, row 3 is blank, and
    // the last run is on row 4, which equals the number of runs.
    EXPECT_EQ(runs.back().row, static_cast<int>(runs.size()));   // a blank row before it
    wk::close(w);
}

TEST_F(DialogTest, QuestionBoxOffersYesAndNoWithTheCursorOnTheDefault) {
    for (int default_answer : {0, 1}) {
        wk::Window* w = open_message_box(BOX_NORMAL, "", "Font modified.", "Exit anyway?", default_answer);
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(wk::field_count(w), 2);
        EXPECT_EQ(w->form->fields[0].text, " Yes ");
        EXPECT_EQ(w->form->fields[1].text, " No ");
        EXPECT_EQ(w->form->fields[0].row, 4);   // text, blank, question, blank, choices
        // Answer 1 means yes, but the yes field comes first, so the field index is the reverse of
        // the answer.
        EXPECT_EQ(w->current, 1 - default_answer);
        wk::close(w);
    }
}

TEST_F(DialogTest, ErrorBoxIsYellowOnRedWithAGreyOnRedBorder) {
    // The literals are split because a hex escape takes in all hex digits that follow: the E of
    // Error and the 3 would otherwise become part of the character code.
    wk::Window* w = open_message_box(BOX_ERROR, "\xC4" "Error" "\xC4" "3\xC4", " Disk full ", nullptr, 0);
    ASSERT_NE(w, nullptr);
    // The colour checks read pixels from the framebuffer, so the box has to be drawn first.
    wk::show(w);
    int row = 0, col = 0;
    wk::get_position(w, row, col);
    EXPECT_EQ(cell_colours(row + 1, col + 1), (std::set<int>{4}));        // blank text cell
    const wk::TextRun& text = w->form->runs.at(0);
    ASSERT_EQ(text.text, " Disk full ");
    // One cell for the border, the run's own column, and one more to step over the leading blank.
    EXPECT_EQ(cell_colours(row + 1, col + 1 + text.col + 1), (std::set<int>{4, 14}));   // "D"
    // The row follows the border, the text and a blank row. The column falls on the P of the line;
    // a blank cell there would show the background alone.
    EXPECT_EQ(cell_colours(row + 3, col + 5), (std::set<int>{4, 14}));    // press-key line
    EXPECT_EQ(cell_colours(row + 2, col), (std::set<int>{4, 7}));         // side border
    EXPECT_EQ(cell_colours(row, col + 2), (std::set<int>{4, 7}));         // top border
    wk::close(w);
}

TEST_F(DialogTest, NormalBoxUsesThePopupColours) {
    // The low four bits of each value are the text colour and the high four the background: 0x4E
    // is 14 on 4, the pair that the pixel checks below look for.
    PopupColours c;
    popup_colours(c);
    EXPECT_EQ(c.normal, 0x07);
    EXPECT_EQ(c.frame, 0x0F);
    EXPECT_EQ(c.alert, 0x4E);
    wk::Window* w = open_message_box(BOX_NORMAL, "", "Saved", "More?", 0);
    ASSERT_NE(w, nullptr);
    wk::show(w);
    int row = 0, col = 0;
    wk::get_position(w, row, col);
    const wk::Field& yes = w->form->fields[0];
    const wk::Field& no = w->form->fields[1];
    // "Saved" is centred in 11 content cells, so it starts (11 - 5) / 2 = 3 cells in.
    EXPECT_EQ(cell_colours(row + 1, col + 1 + 3), (std::set<int>{0, 7}));             // "Saved"
    // The default is no, so this choice is not the current one and shows 0x0F, while the no field
    // below shows the alert colours.
    EXPECT_EQ(cell_colours(row + 1 + yes.row, col + 1 + yes.col + 1), (std::set<int>{0, 15}));
    EXPECT_EQ(cell_colours(row + 1 + no.row, col + 1 + no.col + 1), (std::set<int>{4, 14}));
    EXPECT_EQ(cell_colours(row + 2, col), (std::set<int>{0, 7}));
    wk::close(w);
}

struct PromptCase {
    const char* label;
    // A negative length gives the same field as the positive one.
    int length;
    int places;
    // Label, colon, blank and visible field share 60 cells: the 22 letters of the file name label
    // take 24 and leave 36. The field scrolls no further than its places allow, which stay at the
    // full length.
    int shown;
    wk::FieldType type;
};

// Masking depends on the label alone: "password" inside it in either letter case hides the input.
TEST_F(DialogTest, PromptFieldWidthRuleMaskingAndPlacement) {
    const PromptCase cases[] = {
        {"Filename for Font File", 260, 260, 36, wk::FieldType::Text},
        {"Filename for Font File", -260, 260, 36, wk::FieldType::Text},
        {"Name", 12, 12, 12, wk::FieldType::Text},
        {"Name", 54, 54, 54, wk::FieldType::Text},     // 54 + 6 = 60 still fits
        {"Name", 55, 55, 54, wk::FieldType::Text},
        {"Enter password", 8, 8, 8, wk::FieldType::MaskedText},
        {"Old PassWord", 8, 8, 8, wk::FieldType::MaskedText},
    };
    for (const PromptCase& c : cases) {
        std::string buffer = "x";
        int failed = 0;
        wk::Window* w = open_prompt(c.label, buffer, c.length, failed);
        ASSERT_NE(w, nullptr) << c.label;
        const wk::Field& f = w->form->fields.at(0);
        EXPECT_EQ(f.places, c.places) << c.label;
        EXPECT_EQ(f.shown, c.shown) << c.label;
        EXPECT_EQ(f.type, c.type) << c.label;
        EXPECT_EQ(f.col, static_cast<int>(std::string(c.label).size()) + 2) << c.label;
        int row = 0, col = 0;
        wk::get_position(w, row, col);
        // The prompt is three rows high with its borders and sits on the bottom rows of the
        // screen.
        EXPECT_EQ(row, 30 - 3) << c.label;
        EXPECT_EQ(col, 0) << c.label;
        EXPECT_EQ(wk::window_width(w), f.col + f.shown + 2) << c.label;
        EXPECT_EQ(w->form->runs.at(0).text, std::string(c.label) + ": ");
        wk::close(w);
    }
}

// The second place of a masked "se" looks like a star drawn as text, not like "e".
TEST_F(DialogTest, MaskedFieldShowsStars) {
    std::string buffer = "se";
    int failed = 0;
    wk::Window* w = open_prompt("Enter password", buffer, 4, failed);
    ASSERT_NE(w, nullptr);
    wk::show(w);
    const int row = 28, col = 1 + 16 + 1;   // border, "Enter password: ", second place
    const auto shown = cell_image(row, col);
    // Closed before the comparison images are made, because those are drawn on the same cell.
    wk::close(w);
    // Draws the text through a plain window at the tested cell and returns its pixels, so the
    // masked field is judged by what appears on the screen and not by its stored text.
    auto drawn = [&](const char* text) {
        wk::Form* form = wk::form_open();
        EXPECT_TRUE(wk::form_print(form, "%s", {text}));
        wk::Window* plain = wk::window_open(form, nullptr);
        wk::set_position(plain, row, col);
        wk::set_colours(plain, 0x4E, 0x4E, 0x4E);   // the current field's colours
        wk::show(plain);
        const auto image = cell_image(row, col);
        wk::close(plain);
        return image;
    };
    EXPECT_EQ(shown, drawn("*"));
    EXPECT_NE(shown, drawn("e"));
}

}  // namespace

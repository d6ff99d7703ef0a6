// The form builder on every format the dialogs use, and on malformed ones.
#include "wk_fixture.h"

namespace {

using wk::FieldType;
using wk::NoVariable;

// The form is made with the fixture and destroyed with it, so it is released even when an
// assertion ends a test early. The accessors use at(), which throws on a missing entry instead of
// reading past the end.
struct FormTest : ::testing::Test {
    wk::Form* form = wk::form_open();
    ~FormTest() override { wk::form_destroy(form); }
    const wk::Field& field(std::size_t i) const { return form->fields.at(i); }
    const wk::TextRun& run(std::size_t i) const { return form->runs.at(i); }
};

TEST_F(FormTest, PositionAttributeAndLabelFormats) {
    ASSERT_TRUE(wk::form_print(form, "@a[%d]", {0x4E}));
    // The attribute set by the call before is still in force here: form_print keeps position and
    // attribute in the form between calls. "hello" fills columns 5 to 9, so the label starts at 10
    // and its 7 characters make the form 17 columns wide.
    ASSERT_TRUE(wk::form_print(form, "@p[%d,%d]%s", {2, 5, "hello"}));
    ASSERT_TRUE(wk::form_print(form, "@a[%d]%s: ", {7, "Label"}));
    ASSERT_EQ(form->runs.size(), 2u);
    EXPECT_EQ(run(0).row, 2);
    EXPECT_EQ(run(0).col, 5);
    EXPECT_EQ(run(0).text, "hello");
    EXPECT_EQ(run(0).attr, 0x4E);
    EXPECT_EQ(run(1).col, 10);   // follows on the same row
    EXPECT_EQ(run(1).text, "Label: ");
    EXPECT_EQ(run(1).attr, 7);
    EXPECT_EQ(form->rows(), 3);
    EXPECT_EQ(form->cols(), 17);
}

TEST_F(FormTest, ChoiceFieldsShowTheirTextBetweenBlanks) {
    // A field takes its variable and its type from the arguments first, then the values for its
    // conversions. The blanks inside the brackets count: " Yes " is 5 wide, so the next field
    // starts at 11 + 5 = 16.
    ASSERT_TRUE(wk::form_print(form, "@p[%d,%d]@f[ %s ]@f[ %s ]",
                               {3, 11, NoVariable{}, FieldType::Pick, "Yes", NoVariable{}, FieldType::Pick, "No"}));
    ASSERT_EQ(form->fields.size(), 2u);
    EXPECT_EQ(field(0).text, " Yes ");
    EXPECT_EQ(field(0).col, 11);
    EXPECT_EQ(field(1).text, " No ");
    EXPECT_EQ(field(1).col, 16);
    EXPECT_EQ(field(1).row, 3);
    EXPECT_EQ(field(1).type, FieldType::Pick);
}

TEST_F(FormTest, TextFieldsPlainAndScrolling) {
    std::string name = "SYM.FNT", long_name;
    ASSERT_TRUE(wk::form_print(form, "@f[@[%d,#]]", {&name, FieldType::Text, 12}));
    // The number after @fw is the width on screen and the one inside @[ ] the length the text may
    // reach, so 36 comes before 260 in the arguments. Without the w both are the same, as in the
    // first field.
    ASSERT_TRUE(wk::form_print(form, "\n@fw%d[@[%d,#]]", {&long_name, FieldType::MaskedText, 36, 260}));
    EXPECT_EQ(field(0).places, 12);
    EXPECT_EQ(field(0).shown, 12);
    EXPECT_EQ(field(0).text, "SYM.FNT");
    EXPECT_EQ(field(1).places, 260);
    EXPECT_EQ(field(1).shown, 36);
    EXPECT_EQ(field(1).row, 1);
    EXPECT_EQ(field(1).type, FieldType::MaskedText);
}

TEST_F(FormTest, TwoDigitIntegerFieldShowsItsValue) {
    int points = 17;
    ASSERT_TRUE(wk::form_print(form, "@a[%d]%s", {7, "Horizontal Resolution : "}));
    ASSERT_TRUE(wk::form_print(form, "@f[##]\n", {&points, FieldType::Integer}));
    EXPECT_EQ(field(0).places, 2);
    EXPECT_EQ(field(0).col, 24);
    EXPECT_EQ(field(0).text, "17");
}

// Pick items of the file chooser: the item, then a blank or a line break; a drive's
// text uses the escape for a closing bracket; converted text is never parsed.
TEST_F(FormTest, PickItemsOfTheFileChooser) {
    ASSERT_TRUE(wk::form_print(form, "@f[%s]%c", {NoVariable{}, FieldType::Pick, "A.FNT", ' '}));
    ASSERT_TRUE(wk::form_print(form, "@f[[-%c-@]]%c", {NoVariable{}, FieldType::Pick, 'C', '\n'}));
    // The text is 13 characters long, so %-13s adds no padding. Its brackets, @ and # must come
    // through unchanged, which shows that the format is split up before the arguments are put in.
    ASSERT_TRUE(wk::form_print(form, "@f[%-13s]%c", {NoVariable{}, FieldType::Pick, "a]b@[1,#].fnt", ' '}));
    EXPECT_EQ(field(0).text, "A.FNT");
    EXPECT_EQ(field(1).text, "[-C-]");
    EXPECT_EQ(field(1).col, 6);
    EXPECT_EQ(field(2).text, "a]b@[1,#].fnt");
    EXPECT_EQ(field(2).row, 1);
    EXPECT_EQ(field(2).col, 0);
}

TEST_F(FormTest, MalformedFormatsOrArgumentsAddNothing) {
    int number = 0;
    std::string text;
    ASSERT_TRUE(wk::form_print(form, "@p[%d,%d]%s", {1, 1, "kept"}));
    struct Case {
        const char* name;
        const char* format;
        // The argument arrays live as long as the table, because the table is initialised directly
        // from braces. A Case copied out of this scope would be left with a dangling list.
        std::initializer_list<wk::Arg> args;
    };
    // A call must add everything or nothing: "abc@" has good text before the fault, and that text
    // must not stay in the form. The run "kept" shows that a failed call also leaves earlier
    // output alone.
    const Case cases[] = {
        {"position without column", "@p[1]x", {}},
        {"unknown code", "@q[1]", {}},
        {"unclosed field", "@f[##", {&number, FieldType::Integer}},
        {"string for %d", "@p[%d,%d]", {"1", 2}},
        {"too few arguments", "%s %s", {"one"}},
        {"too many arguments", "%s", {"one", "two"}},
        {"null text", "%s", {static_cast<const char*>(nullptr)}},
        {"integer field on a string", "@f[##]", {&text, FieldType::Integer}},
        {"text in an integer field", "@f[#a]", {&number, FieldType::Integer}},
        {"missing field type", "@f[##]", {&number}},
        {"pick with a variable", "@f[%s]", {&text, FieldType::Pick, "x"}},
        {"empty pick item", "@f[]", {NoVariable{}, FieldType::Pick}},
        {"negative position", "@p[%d,%d]", {-1, 0}},
        {"attribute out of range", "@a[%d]", {256}},
        {"zero-width scrolling field", "@fw%d[@[%d,#]]", {&text, FieldType::Text, 0, 10}},
        {"unknown conversion", "%x", {1}},
        {"trailing @", "abc@", {}},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(wk::form_print(form, c.format, c.args)) << c.name;
        EXPECT_EQ(form->runs.size(), 1u) << c.name;
        EXPECT_TRUE(form->fields.empty()) << c.name;
    }
    EXPECT_FALSE(wk::form_print(nullptr, "x", {}));
    EXPECT_FALSE(wk::form_print(form, nullptr, {}));
}

}  // namespace

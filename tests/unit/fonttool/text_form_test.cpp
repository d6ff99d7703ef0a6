// The text form: every layout the reader accepts comes back byte for byte, and
// faults in a text are named by line and column.
#include <gtest/gtest.h>

#include <functional>

#include "formats/text_form/text_form.h"
#include "tests/unit/fonttool/tool_fixture.h"

namespace {

using tt::Bytes;
using tt::P;

// The image is held as a builder rather than as bytes, so it is made inside the running test and
// not while the static table is being initialised.
struct LayoutCase {
    const char* name;
    std::function<Bytes()> file;
};

// Takes the image by value and patches that copy. The index is unchecked, so each offset must lie
// inside the image; offsets past the header work too, as WidthsOtherThanResolution shows.
Bytes with_header_bytes(Bytes b, std::initializer_list<std::pair<std::size_t, std::uint8_t>> bytes) {
    for (const auto& [at, v] : bytes) b[at] = v;
    return b;
}

// Each name becomes part of a GoogleTest test name, so it must be unique and hold no spaces or
// punctuation.
const LayoutCase LAYOUTS[] = {
    {"EmptyFont", [] { return ft::build_file({}); }},
    {"ThreeSymbols", [] { return tt::three_symbols(); }},
    {"AreaOutOfIndexOrder",
     [] {
         ft::FileLayout l;
         l.lists = ft::numbered_lists({3, 1, 4});
         l.area_order = {2, 0, 1};
         return ft::build_file(l);
     }},
    {"BytesBeforeOffsetTable",
     [] {
         ft::FileLayout l;
         l.lists = ft::numbered_lists({2, 2});
         l.gap = 7;
         return ft::build_file(l);
     }},
    {"UnknownHeaderBytes",
     [] {
         return with_header_bytes(tt::three_symbols(), {{0x31, 0x3F}, {0x90, 1}, {0xFF, 0xEE}, {0x5C, 0x34}});
     }},
    {"NameWithBytesAfterItsEnd",
     [] {
         // The last byte patched is a double quote, the character that delimits strings in the
         // text form, so the writer has to carry it without ending the name early.
         return with_header_bytes(tt::three_symbols(),
                                  {{hdr::NAME, 'A'}, {hdr::NAME + 2, 7}, {hdr::NAME + 15, '"'}});
     }},
    {"WidthTableFirst", [] { return tt::tables_swapped(tt::three_symbols()); }},
    {"GapBetweenTables", [] { return tt::with_gap(tt::three_symbols(), HEADER_SIZE + 6, 5, 0xAB); }},
    {"GapBeforeTheDataOfALargerFont",
     [] {
         ft::FileLayout l;
         // The parentheses matter: they give twenty lists of five, where braces would give two
         // lists, of 20 and 5.
         l.lists = ft::numbered_lists(std::vector<std::size_t>(20, 5));
         // The tables take four bytes a symbol, two for the offset and two for the width, so 20
         // symbols end at HEADER_SIZE + 80 and the gap falls just before the data.
         return tt::with_gap(ft::build_file(l), HEADER_SIZE + 80, 9, 0x5A);
     }},
    {"ZeroGapBeforeData", [] { return tt::with_gap(tt::three_symbols(), HEADER_SIZE + 12, 3, 0); }},
    {"OddWords",
     [] {
         ft::FileLayout l;
         // Marks stand where drawing would not normally put them: a pen-up both first and last,
         // and a block mark after the start. The second list is empty.
         l.lists = {{PEN_UP, GridPoint{CONTROL_BYTE, 0x05}, P(254, 255), BLOCK_MARK, PEN_UP}, {}};
         l.first_code = 200;
         return ft::build_file(l);
     }},
    {"WidthsOtherThanResolution",
     [] {
         // Three two-byte offsets fill the first 6 bytes after the header, so this changes the
         // first symbol's width.
         return with_header_bytes(tt::three_symbols(), {{HEADER_SIZE + 6, 9}});
     }},
};

class TextLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// Goes from image to text, to parsed text and back to an image. Asserts guard the steps whose
// results later lines use.
TEST_P(TextLayoutTest, BuildOfDumpGivesTheFileBack) {
    const Bytes file = GetParam().file();
    // An empty refusal means the reader accepts the file, which the round trip presumes.
    ASSERT_EQ(tt::refusal(file), "");
    const std::string text = write_font_text(text_of_image(file));
    FontText read;
    TextError error;
    ASSERT_TRUE(read_font_text(text, read, error))
        << error.line << ":" << error.column << " " << error.message << "\n"
        << text;
    Bytes built;
    std::string problem;
    ASSERT_TRUE(image_of_text(read, built, problem)) << problem;
    EXPECT_EQ(built, file) << text;
    // Writing the parsed form again must give the same text, so nothing is lost or reordered in
    // reading.
    EXPECT_EQ(write_font_text(read), text);
}

INSTANTIATE_TEST_SUITE_P(Layouts, TextLayoutTest, ::testing::ValuesIn(LAYOUTS),
                         [](const auto& p) { return std::string(p.param.name); });

// Looks for fragments only, so their order is not checked. The offsets follow from two bytes a
// word: symbol 1 starts at 6 and has six words with its end, so symbol 2 starts at 18.
TEST(TextForm, NamesFieldsAndWritesWords) {
    const std::string text = write_font_text(text_of_image(tt::three_symbols()));
    for (const char* line : {"h_resolution 16\n", "first_code 1\n", "signature \"METAFONT\"\n",
                             "flags 0x0002\n", "symbol 1 code 2 width 16 at 6\n  0,0 2,2 up\n  5,5 6,6 end\n",
                             "symbol 2 code 3 width 16 at 18\n  block 1,1 4,4 end\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

// Line and column count from 1, and message is a fragment of the full error text.
struct ErrorCase {
    const char* name;
    const char* text;
    int line, column;
    const char* message;
};

// Columns point at the start of the offending token: in "first_code 256" the value starts at 12. A
// bad string is reported at its opening quote, and a missing token just after the last one read,
// so "  1,2 # no end" gives 6, not the comment's column.
const ErrorCase ERRORS[] = {
    {"NoMagic", "version 1\n", 1, 1, "must begin with"},
    {"Empty", "  # nothing\n", 1, 1, "must begin with"},
    {"EndsInAField", "korva-font-text 1\nh_resolution", 2, 13, "must be a number"},
    {"WrongVersion", "korva-font-text 2\n", 1, 17, "version 1 only"},
    {"UnknownWord", "korva-font-text 1\n  colour 3\n", 2, 3, "expected a header field"},
    {"FieldTooLarge", "korva-font-text 1\nfirst_code 256\n", 2, 12, "0 to 255"},
    {"NotANumber", "korva-font-text 1\nh_resolution x16\n", 2, 14, "must be a number"},
    {"StringTooLong", "korva-font-text 1\nsignature \"METAFONTS\"\n", 2, 11, "at most 8 bytes"},
    {"BadEscape", "korva-font-text 1\nname \"A\\q\"\n", 2, 6, "quoted string"},
    {"Unterminated", "korva-font-text 1\nname \"A\n", 2, 6, "unterminated"},
    {"OddHexBytes", "korva-font-text 1\nbytes 300 abc\n", 2, 11, "hex digits"},
    {"SymbolOutOfOrder", "korva-font-text 1\nfirst_code 1\nsymbol 1 code 2 width 0 at 0 end\n", 3, 8,
     "symbol 0 comes next"},
    {"CodeDisagrees", "korva-font-text 1\nfirst_code 1\nsymbol 0 code 5 width 0 at 0 end\n", 3, 15,
     "first_code gives"},
    {"BadWord", "korva-font-text 1\nfirst_code 1\nsymbol 0 code 1 width 0 at 0\n  1,2 255,3 end\n", 4, 7,
     "not a point word"},
    {"NoEnd", "korva-font-text 1\nfirst_code 1\nsymbol 0 code 1 width 0 at 0\n  1,2 # no end\n", 4, 6,
     "no \"end\""},
    {"HeaderAfterSymbols", "korva-font-text 1\nfirst_code 1\nsymbol 0 code 1 width 0 at 0 end\nlast_code 0\n",
     4, 1, "before the symbols"},
};

class TextErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(TextErrorTest, NamesLineAndColumn) {
    const ErrorCase& c = GetParam();
    FontText out;
    TextError error;
    ASSERT_FALSE(read_font_text(c.text, out, error));
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.column, c.column);
    EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
}

INSTANTIATE_TEST_SUITE_P(Errors, TextErrorTest, ::testing::ValuesIn(ERRORS),
                         [](const auto& p) { return std::string(p.param.name); });

// Faults that arise only when the parts are assembled, so the FontText is built directly and the
// error carries no line or column.
TEST(TextForm, PartsThatDoNotFitTogetherAreRefused) {
    FontText t = text_of_image(tt::three_symbols());
    FontText clash = t;
    clash.loose.push_back({HEADER_SIZE, {0x77}});   // the offset table's first byte
    FontText past = t;
    past.loose.push_back({5000, {1}});
    // Both pairs must deduce to the same type, FontText with const char*, or the braced list will
    // not compile.
    for (const auto& [text, message] :
         {std::pair{clash, "second, different value"}, std::pair{past, "past the end"}}) {
        Bytes out;
        std::string problem;
        EXPECT_FALSE(image_of_text(text, out, problem));
        EXPECT_NE(problem.find(message), std::string::npos) << problem;
    }
}

}  // namespace

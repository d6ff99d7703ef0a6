// The message file: record search, where the file is found, and the reporter's box.
#include <cstdlib>

#include "dialogs_fixture.h"
#include "support/test_support.h"
#include "host/host.h"
#include "ui/report.h"

namespace {

// One row of the search table: looking up key in file must return index and leave exactly text
// behind. The file contents and the text are std::string rather than C strings so that a row can
// hold a NUL byte.
struct RecordCase {
    const char* name;
    std::string file;
    const char* key;
    int index;
    std::string text;
};

TEST(MessageRecords, Search) {
    // The wanted key sits in the third line, so a search that stops early or counts from 0 cannot
    // give the expected 3.
    const std::string three = "1 a1:1 one\r\n2 a1:2 two\r\n3 a2530:201 No file matches.\r\n";
    // 100 characters are longer than both limits the rows below test, 72 for the text and 74 for
    // spilling into what follows.
    const std::string long_text(100, 't');
    // The index is the line's position, not the number written in it: the record numbered 7 and
    // the one with the huge number both expect 1. Lines that are skipped still count, so the good
    // record after three malformed ones expects 4. The NUL row gives its length, 12, because a
    // string built from the bare literal would end at the NUL.
    const RecordCase cases[] = {
        {"third record", three, "a2530:201", 3, "No file matches."},
        {"upper-case record key", "1 A2530:201 Found\r\n", "a2530:201", 1, "Found"},
        {"upper-case wanted key", "1 a2530:201 Found\r\n", "A2530:201", 1, "Found"},
        {"first match wins", "1 a1:1 first\r\n2 a1:1 second\r\n", "a1:1", 1, "first"},
        {"absent key", three, "a9:9", -2, ""},
        {"prefix is no match", "1 a1:10 ten\r\n", "a1:1", -2, ""},
        {"blanks and tabs between parts", "  7 \t a1:1 \t  text  with  blanks\r\n", "a1:1", 1, "text  with  blanks"},
        {"empty text", "1 a1:1\r\n", "a1:1", 1, ""},
        {"line without CR LF is skipped", "1 a1:1 bare\n2 a1:1 good\r\n", "a1:1", 2, "good"},
        {"last line without line end", "1 a1:2 x\r\n2 a1:1 cut", "a1:1", -2, ""},
        {"malformed number", "x a1:1 bad\r\n1a1:1 bad\r\n a1:1 bad\r\n4 a1:1 good\r\n", "a1:1", 4, "good"},
        {"huge number", "99999999999999999999999 a1:1 big\r\n", "a1:1", 1, "big"},
        {"overlong key cut to 13", "1 a2501:3450000X text\r\n", "a2501:3450000", 1, "text"},
        {"overlong key never matches in full", "1 a2501:3450000X text\r\n", "a2501:3450000X", -2, ""},
        {"overlong text cut to 72", "1 a1:1 " + long_text + "\r\n", "a1:1", 1, long_text.substr(0, 72)},
        {"text over 74 does not spill", "1 a1:1 " + long_text + " 2 a1:2 x\r\n", "a1:2", -2, ""},
        {"empty file", "", "a1:1", -2, ""},
        {"CR inside a line", "1 a1:1 a\rb\r\n", "a1:1", 1, "a\rb"},
        {"NUL bytes", std::string("1 a1:1 x\0y\r\n", 12), "a1:1", 1, std::string("x\0y", 3)},
    };
    for (const RecordCase& c : cases) {
        // The old value shows that a failed search empties the text: the rows with -2 expect "",
        // not "stale".
        std::string text = "stale";
        EXPECT_EQ(find_message_record(c.file, c.key, text), c.index) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
    }
}

// A program file in a temporary directory, the message file beside it or elsewhere.
class MessageFile : public ::testing::Test {
protected:
    // The program path is pointed into the temporary directory. The tests create no file called
    // korva there, only the message files around it.
    void SetUp() override {
        saved_path = ui_context().program_path;
        ui_context().program_path = (dir.path / "korva").string();
        // A ZORDIR inherited from the shell would redirect the search and decide the result of the
        // tests.
        unsetenv("ZORDIR");
    }
    // The context and the environment belong to the whole process, so a path or ZORDIR left behind
    // would leak into later tests.
    void TearDown() override {
        ui_context().program_path = saved_path;
        unsetenv("ZORDIR");
    }
    ts::TempDir dir;
    std::string saved_path;
};

TEST_F(MessageFile, AbsentFileGivesMinusOneAndTheMissingText) {
    std::string text;
    // -1 means that no message file was found, as opposed to -2 for a file without the key. The
    // caller still gets a text it can show.
    EXPECT_EQ(lookup_message("a2501:345", text), -1);
    EXPECT_EQ(text, "Error - a2501:345 - KORVA.ERR missing");
}

TEST_F(MessageFile, FoundBesideTheProgramWhateverTheCase) {
    ts::write_text(dir.file("KORVA.ERR"), "1 a1:1 one\r\n2 a2501:345 Not enough memory.\r\n");
    std::string text;
    // The wanted key is in upper case and the record's in lower case; 2 is the line the record
    // stands on.
    EXPECT_EQ(lookup_message("A2501:345", text), 2);
    EXPECT_EQ(text, "Not enough memory.");
    // The file is there but the key is not: -2, and a shorter text that ends in a line feed,
    // unlike the one for a missing file.
    EXPECT_EQ(lookup_message("a2501:999", text), -2);
    EXPECT_EQ(text, "Error - a2501:999\n");
}

TEST_F(MessageFile, ZordirNamesTheDirectoryInstead) {
    ts::write_text(dir.file("KORVA.ERR"), "1 a1:1 beside\r\n");
    std::filesystem::create_directory(dir.file("msg"));
    ts::write_text(dir.file("msg") / "KORVA.ERR", "1 a0:0 x\r\n2 a1:1 from zordir\r\n");
    setenv("ZORDIR", dir.file("msg").c_str(), 1);
    std::string text;
    EXPECT_EQ(lookup_message("a1:1", text), 2);
    EXPECT_EQ(text, "from zordir");
    // ZORDIR replaces the search instead of adding to it: with a directory that does not exist the
    // answer is -1, although the file beside the program holds the key.
    setenv("ZORDIR", dir.file("none").c_str(), 1);
    EXPECT_EQ(lookup_message("a1:1", text), -1);
}

// An installed program has its message file in the data directory, not beside it;
// a file beside the program and ZORDIR still come first.
TEST_F(MessageFile, InstalledDataDirectoryComesAfterThePlaceBesideTheProgram) {
    std::filesystem::create_directories(dir.file("bin"));
    ui_context().program_path = (dir.path / "bin" / "korva").string();
    // The data directory is derived from the program path, so it is asked for only after the path
    // has been moved into bin.
    const std::filesystem::path installed = host::data_directory(ui_context().program_path);
    // An empty path must stop the test here, since the write below would then put KORVA.ERR into
    // the current directory.
    ASSERT_FALSE(installed.empty());
    std::filesystem::create_directories(installed);
    ts::write_text(installed / "KORVA.ERR", "1 a1:1 installed\r\n");
    std::string text;
    EXPECT_EQ(lookup_message("a1:1", text), 1);
    EXPECT_EQ(text, "installed");

    ts::write_text(dir.file("bin") / "korva.err", "1 a0:0 x\r\n2 a1:1 beside\r\n");
    EXPECT_EQ(lookup_message("a1:1", text), 2);
    EXPECT_EQ(text, "beside");

    setenv("ZORDIR", dir.file("none").c_str(), 1);
    EXPECT_EQ(lookup_message("a1:1", text), -1);
}

TEST_F(MessageFile, ShippedFileHoldsEveryCatalogueKeyInShortCrLfRecords) {
    const auto bytes = ts::read_bytes(KORVA_SOURCE_DIR "/data/KORVA.ERR");
    const std::string shipped(bytes.begin(), bytes.end());
    ASSERT_FALSE(shipped.empty());
    // The keys are in the order of the file's records. A new record needs its key at the same
    // place in this list, or the indices below no longer agree.
    const char* keys[] = {"a2286:207", "a2286:265", "a2291:656", "a2501:345", "a2509:245", "a2514:149",
                          "a2519:195", "a2519:206", "a2520:161", "a2521:137", "a2521:155", "a2522:136",
                          "a2530:201", "a2530:219", "a2530:281", "a2530:304", "a2530:324", "a2548:161",
                          "a2548:290",
                          "a2556:139", "a2556:188",
                          // Reasons a save gives beside its own record, then a load's own.
                          "a2518:1", "a2518:2", "a2518:3", "a2518:4", "a2518:5", "a2530:203",
                          // Names that fit files differing only in case.
                          "a2514:151", "a2501:347"};
    int expected_index = 0;
    for (const char* key : keys) {
        std::string text;
        EXPECT_EQ(find_message_record(shipped, key, text), ++expected_index) << key;
        EXPECT_GT(text.size(), 10u) << key;
    }
    // As many line ends as keys means that the file holds no record missing from the list.
    std::size_t lines = 0;
    for (std::size_t pos = 0; (pos = shipped.find("\r\n", pos)) != std::string::npos; pos += 2) ++lines;
    EXPECT_EQ(lines, std::size(keys));
    // The search does not find a last line without CR LF, so the file must end with one.
    EXPECT_EQ(shipped.substr(shipped.size() - 2), "\r\n");
    // Texts stay within 72 characters in the file itself, not only after cutting.
    for (std::size_t start = 0, end; (end = shipped.find("\r\n", start)) != std::string::npos; start = end + 2) {
        const std::string line = shipped.substr(start, end - start);
        // The text begins after the second blank: in "1 a2501:345 Text" the blanks are at 1 and
        // 11, so it starts at 12. With fewer than two blanks npos + 1 wraps to 0 and the whole
        // line is measured.
        const std::size_t text_start = line.find(' ', line.find(' ') + 1) + 1;
        EXPECT_LE(line.size() - text_start, 72u) << line;
    }
}

class ReportTest : public DialogTest {
protected:
    // The base fixture is set up first and torn down last, so the program path is changed only
    // while it is in place.
    void SetUp() override {
        DialogTest::SetUp();
        saved_path = ui_context().program_path;
        ui_context().program_path = (dir.path / "korva").string();
        unsetenv("ZORDIR");
    }
    void TearDown() override {
        ui_context().program_path = saved_path;
        DialogTest::TearDown();
    }
    ts::TempDir dir;
    std::string saved_path;
};

// Before the kit is up the box falls back to text: the message with a blank either side.
TEST_F(ReportTest, ReportShowsTheTextWithBlanksAround) {
    // Without a text font message_box builds no window, and text_fallback takes its key from the
    // host console.
    ui_context().text_font = nullptr;
    {
        // The inner scope ends this console before the second report, which is then checked
        // against output of its own.
        FallbackConsole console;
        report_error("a2501", 345);
        EXPECT_EQ(console.output(), " Error - a2501:345 - KORVA.ERR missing \n\xCD\xCD Press a Key to Continue \xCD\xCD\n");
    }
    ts::write_text(dir.file("KORVA.ERR"), "1 a2501:345 No memory.\r\n");
    FallbackConsole console;
    report_error("a2501", 345);
    EXPECT_EQ(console.output(), " No memory. \n\xCD\xCD Press a Key to Continue \xCD\xCD\n");
}

// In graphics mode the box waits for a key and leaves the screen as it was.
TEST_F(ReportTest, ReportBoxWaitsForOneKey) {
    const auto before = screen();
    // The key has to be queued before the call, because report_error returns only once the box has
    // been answered.
    push_keys({bios::KEY_SPACE});
    report_error("a2530", 201);
    // An empty queue shows that the box really took the key.
    EXPECT_EQ(bios::keys_waiting(), 0u);
    EXPECT_EQ(screen(), before);
}

}  // namespace

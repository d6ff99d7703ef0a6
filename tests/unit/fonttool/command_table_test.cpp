// The command table against what tells users about it: the tool's usage, each
// command's --help, the manual page's synopsis and command list, and the README's list.
// Every row appears in each, and nothing else does.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fonttool/command_table.h"
#include "fonttool/tool.h"
#include "formats/format_table.h"

namespace {

// Runs of spaces and line breaks as one space, none at the ends.
std::string words(const std::string& text) {
    std::istringstream in(text);
    std::string out, word;
    while (in >> word) out += (out.empty() ? "" : " ") + word;
    return out;
}

std::string source_file(const char* name) {
    std::ifstream in(std::string(KORVA_SOURCE_DIR) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string stdout_of(std::vector<std::string> args) {
    ::testing::internal::CaptureStdout();
    run_tool(args, KORVA_VERSION);
    return ::testing::internal::GetCapturedStdout();
}

std::set<std::string> row_synopses() {
    std::set<std::string> out;
    for (const Command& c : commands()) out.insert(words(std::string("korva-font ") + c.synopsis));
    return out;
}

std::set<std::string> row_names() {
    std::set<std::string> out;
    for (const Command& c : commands()) out.insert(c.name);
    return out;
}

// A line of troff as it reads: ".B a b" and ".I a b" keep their spaces, the alternating
// macros (".IB FILE .jhf") join their arguments, "\-" is a hyphen, font changes go.
std::string troff_words(std::string line) {
    for (std::size_t at; (at = line.find("\\-")) != std::string::npos;) line.replace(at, 2, "-");
    for (const char* font : {"\\fB", "\\fI", "\\fR", "\\fP"})
        for (std::size_t at; (at = line.find(font)) != std::string::npos;) line.erase(at, 3);
    if (line.empty() || line[0] != '.') return line;
    const std::size_t space = line.find(' ');
    const std::string macro = line.substr(1, space == std::string::npos ? std::string::npos : space - 1);
    const std::string args = space == std::string::npos ? "" : line.substr(space + 1);
    if (macro == "B" || macro == "I") return args;
    std::istringstream in(args);
    std::string joined, word;
    while (in >> word) joined += word;
    return joined;
}
// The same with "\ ", a space within an argument.
std::string troff_text(std::string line) {
    for (std::size_t at; (at = line.find("\\ ")) != std::string::npos;) line.replace(at, 2, "\x01");
    std::string text = troff_words(line);
    for (char& c : text)
        if (c == '\x01') c = ' ';
    return text;
}

// The entries of the manual page's SYNOPSIS, one a ".br".
std::vector<std::string> man_synopsis(const std::string& page) {
    std::vector<std::string> entries(1);
    bool inside = false;
    for (const std::string& line : lines_of(page)) {
        if (line.rfind(".SH", 0) == 0) {
            if (inside) break;
            inside = line == ".SH SYNOPSIS";
            continue;
        }
        if (!inside) continue;
        if (line == ".br")
            entries.emplace_back();
        else
            entries.back() += " " + troff_text(line);
    }
    for (std::string& e : entries) e = words(e);
    return entries;
}

// The command each heading of the manual page's COMMANDS section names (".TP" then
// ".B NAME ..."), option lists inside ".RS" left aside.
std::set<std::string> man_command_headings(const std::string& page) {
    std::set<std::string> names;
    const std::vector<std::string> lines = lines_of(page);
    bool inside = false;
    int nested = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].rfind(".SH", 0) == 0) inside = lines[i] == ".SH COMMANDS";
        nested += (lines[i] == ".RS") - (lines[i] == ".RE");
        if (inside && nested == 0 && lines[i] == ".TP" && lines[i + 1].rfind(".B ", 0) == 0)
            names.insert(lines[i + 1].substr(3, lines[i + 1].find(' ', 3) - 3));
    }
    return names;
}

// The README's list of commands: the lines "- `korva-font ...`" of the font tool's section.
std::set<std::string> readme_synopses(const std::string& readme) {
    std::set<std::string> out;
    bool inside = false;
    for (const std::string& line : lines_of(readme)) {
        if (line.rfind("## ", 0) == 0) inside = line == "## The command-line font tool";
        const std::string lead = "- `korva-font ";
        if (!inside || line.rfind(lead, 0) != 0) continue;
        const std::size_t end = line.find('`', lead.size());
        if (end != std::string::npos) out.insert(words(line.substr(3, end - 3)));
    }
    return out;
}

TEST(CommandTable, EveryRowIsInTheUsageAndItsHelp) {
    ASSERT_GE(commands().size(), 12u);
    const std::string usage = words(stdout_of({"--help"}));
    std::set<std::string> listed;   // the words after each "korva-font " of the usage
    for (std::size_t at = usage.find("korva-font "); at != std::string::npos; at = usage.find("korva-font ", at + 1)) {
        const std::size_t from = at + 11, end = usage.find(' ', from);
        listed.insert(usage.substr(from, end == std::string::npos ? std::string::npos : end - from));
    }
    std::set<std::string> expected = row_names();
    expected.insert({"COMMAND", "--version"});
    EXPECT_EQ(listed, expected);
    for (const Command& c : commands()) {
        const std::string synopsis = words(std::string("korva-font ") + c.synopsis);
        EXPECT_NE(usage.find(synopsis + " " + words(c.summary)), std::string::npos) << c.name;
        const std::string help = stdout_of({c.name, "--help"});
        EXPECT_EQ(words(help).rfind("usage: " + synopsis + " ", 0), 0u) << c.name << "\n" << help;
        EXPECT_EQ(help, help_text(c)) << c.name;
    }
}

TEST(CommandTable, TheManualPageListsTheRowsAndNothingElse) {
    const std::string page = source_file("data/man/korva-font.1");
    ASSERT_FALSE(page.empty());
    std::set<std::string> synopses;
    for (const std::string& e : man_synopsis(page))
        if (e != "korva-font [--help|--version]") synopses.insert(e);
    EXPECT_EQ(synopses, row_synopses());
    EXPECT_EQ(man_command_headings(page), row_names());
}

TEST(CommandTable, TheReadmeListsTheRowsAndNothingElse) {
    const std::string readme = source_file("README.md");
    ASSERT_FALSE(readme.empty());
    EXPECT_EQ(readme_synopses(readme), row_synopses());
}

// Each format it reads has its from- command and each it writes its to- command, whose
// synopsis names the format's file ending (from-outline is a command of its own).
TEST(CommandTable, TheFormatCommandsAreTheFormatsOfTheTable) {
    std::set<std::string> expected, found;
    for (const Format& f : formats()) {
        ASSERT_FALSE(f.extensions.empty()) << f.name;
        EXPECT_EQ(format_named(f.name), &f);
        const std::string file = std::string("FILE") + f.extensions[0];
        if (f.read) expected.insert(std::string("from-") + f.name + " " + file);
        if (f.write) expected.insert(std::string("to-") + f.name + " -o " + file);
    }
    EXPECT_EQ(format_named("outline"), nullptr);
    for (const Command& c : commands()) {
        const std::string name = c.name, synopsis = words(c.synopsis);
        if (name.rfind("from-", 0) == 0)
            found.insert(name + " " + synopsis.substr(name.size() + 1, synopsis.find(' ', name.size() + 1) - name.size() - 1));
        if (name.rfind("to-", 0) == 0) {
            const std::size_t out = synopsis.find("-o ");
            found.insert(name + " -o " + synopsis.substr(out + 3, synopsis.find(' ', out + 3) - out - 3));
        }
    }
    for (const std::string& command : expected) EXPECT_EQ(found.count(command), 1u) << command;
    EXPECT_EQ(found.size(), expected.size() + 1) << "from-outline and the format commands";
}

// The checks above read what they compare: a troff synopsis entry and a README line.
TEST(CommandTable, TheReadersOfTheDocumentsReadTheirMarkup) {
    EXPECT_EQ(man_synopsis(".SH SYNOPSIS\n.B korva-font x\n.IB FILE .jhf\n.BR a | \\fIB\\fR\n.RB [ \\-\\-grid\n.IR W x H ]\n.br\n"
                           ".B korva-font y\n.I A B\n.SH DESCRIPTION\n.B z\n"),
              (std::vector<std::string>{"korva-font x FILE.jhf a|B [--grid WxH]", "korva-font y A B"}));
    EXPECT_EQ(man_command_headings(".SH COMMANDS\n.TP\n.B x \\fIA\\fR\n.RS\n.TP\n.B \\-\\-q\n.RE\n.TP\n.B y\n.SH X\n.TP\n.B z\n"),
              (std::set<std::string>{"x", "y"}));
    EXPECT_EQ(readme_synopses("## The command-line font tool\n- `korva-font x  A`: a\n## Other\n- `korva-font y`\n"),
              std::set<std::string>{"korva-font x A"});
}

}  // namespace

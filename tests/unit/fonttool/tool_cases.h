// Tables of korva-font runs: the arguments, the exit status and a piece of what it says.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace tt {

struct ToolCase {
    std::vector<std::string> args;
    int exit = 0;
    std::string err;   // expected in standard error
};

inline std::string command_line(const std::vector<std::string>& args) {
    std::string line;
    for (const auto& a : args) line += a + " ";
    return line;
}

// Runs every case through run (arguments to a RunResult) and checks it.
template <class Run>
void expect_cases(Run run, std::span<const ToolCase> cases) {
    for (const ToolCase& c : cases) {
        const ts::RunResult r = run(c.args);
        EXPECT_EQ(r.exit_status, c.exit) << command_line(c.args) << r.stderr_text;
        EXPECT_NE(r.stderr_text.find(c.err), std::string::npos) << command_line(c.args) << r.stderr_text;
    }
}

// A run whose standard output is checked too, and whose silence is: an empty err wants
// nothing on standard error.
struct OutputCase {
    std::vector<std::string> args;
    int exit = 0;
    std::string out;   // expected in standard output
    std::string err;   // expected in standard error
};

template <class Run>
void expect_output_cases(Run run, std::span<const OutputCase> cases) {
    for (const OutputCase& c : cases) {
        const std::string line = command_line(c.args);
        const ts::RunResult r = run(c.args);
        EXPECT_EQ(r.exit_status, c.exit) << line << r.stderr_text;
        EXPECT_NE(r.stdout_text.find(c.out), std::string::npos) << line << r.stdout_text;
        if (!c.err.empty())
            EXPECT_NE(r.stderr_text.find(c.err), std::string::npos) << line << r.stderr_text;
        else
            EXPECT_EQ(r.stderr_text, "") << line;
    }
}

}  // namespace tt

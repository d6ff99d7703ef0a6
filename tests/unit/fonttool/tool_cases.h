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

}  // namespace tt

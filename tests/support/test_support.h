// Helpers shared by the test programs: temporary directories, running the real
// program in scripted headless mode, and reading the PNG screens it writes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ts {

// A fresh directory under the system temporary directory, removed on destruction.
struct TempDir {
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::filesystem::path path;
    std::filesystem::path file(const std::string& name) const { return path / name; }
};

void write_bytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> read_bytes(const std::filesystem::path& p);
std::string read_text(const std::filesystem::path& p);
void write_text(const std::filesystem::path& p, const std::string& text);

struct RunResult {
    int exit_status = -1;
    std::string stdout_text;
    std::string stderr_text;
};

// Runs build/korva headless with the script text (written to a file in dir), the
// given arguments and extra environment assignments ("NAME=value"), in dir as the
// working directory. A run still going after a minute is killed with SIGALRM (exit
// status 128 + 14).
// Runs a program with the arguments and extra environment in dir, standard input
// empty; killed like run_korva when it runs too long.
RunResult run_program(const TempDir& dir, const std::string& binary, const std::vector<std::string>& args,
                      const std::vector<std::string>& env = {});
// The same with standard input a pipe that stays open and empty, as a caller without a
// terminal gives it: a program waiting for a key hangs until it is killed.
RunResult run_program_on_open_pipe(const TempDir& dir, const std::string& binary,
                                   const std::vector<std::string>& args);

RunResult run_korva(const TempDir& dir, const std::string& script,
                    const std::vector<std::string>& args = {},
                    const std::vector<std::string>& env = {});

// A PNG picture as RGB bytes, three a pixel, row 0 on top.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};
bool read_png_rgb(const std::filesystem::path& p, RgbImage& out);
// False when the file cannot be written, or, writing nothing, when the bytes are not
// three for each pixel.
bool write_png_rgb(const std::filesystem::path& p, const RgbImage& picture);

// A PNG screen shot as palette indices (matched against the 16 VGA colours).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> index;   // row-major from the top
    // Colour at screen coordinates with the origin bottom-left, y up (-1 outside).
    int at(int x, int y) const;
};
bool read_png(const std::filesystem::path& p, Image& out);

}  // namespace ts

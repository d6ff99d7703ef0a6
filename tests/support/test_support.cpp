/*
 * Gives tests temporary folders, whole-file reads and writes, child programs with captured output,
 * and PNG files as RGB or palette indices. The ways to run a program all end in run_with_input,
 * which forks, redirects the three standard streams, waits and then collects the output; run_korva
 * first stores its script in the test's folder. read_png likewise works on what read_png_rgb
 * decoded.
 */
#include "support/test_support.h"

#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

namespace ts {

namespace {

// Without the graphics screen a report made in-process waits for a key on the console
// when standard input is a terminal; no test may wait for one.
const bool console_detached = std::freopen("/dev/null", "r", stdin) != nullptr;

// A colour's position is its pixel index, and read_png looks for exact 0xRRGGBB values.
constexpr std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

constexpr unsigned RUN_SECONDS_MAX = 60;

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string read_all(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

TempDir::TempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        path = base / ("korva-test-" + std::to_string(rd()));
        // Creating the folder is also the test for a free name: an existing one gives false and
        // another number is tried, so two test runs cannot share a folder. Other errors throw and
        // end the loop.
        if (std::filesystem::create_directory(path)) break;
    }
}

TempDir::~TempDir() {
    // With an error code the removal reports failure without throwing, which a destructor must not
    // do.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

void write_bytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> read_bytes(const std::filesystem::path& p) {
    std::string s = read_all(p);
    return {s.begin(), s.end()};
}

std::string read_text(const std::filesystem::path& p) { return read_all(p); }

void write_text(const std::filesystem::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

namespace {

// stdin_pipe: standard input is a pipe held open and empty until the program ends, so a
// program that waits for input hangs (and is killed) instead of reading an end of file.
RunResult run_with_input(const TempDir& dir, const std::string& binary, const std::vector<std::string>& args,
                         const std::vector<std::string>& env, bool stdin_pipe) {
    // Both files lie in the child's working directory, and a later run in the same folder
    // overwrites them.
    auto out_path = dir.file(".stdout");
    auto err_path = dir.file(".stderr");
    RunResult result;
    int input[2] = {-1, -1};
    if (stdin_pipe && pipe(input) != 0) return result;
    pid_t pid = fork();
    if (pid == 0) {
        // 127 is what a shell returns for a command it cannot run. _exit leaves out the exit
        // handlers and buffered output copied from the test process.
        if (chdir(dir.path.c_str()) != 0) _exit(127);
        std::FILE* o = std::freopen(out_path.c_str(), "w", stdout);
        std::FILE* e = std::freopen(err_path.c_str(), "w", stderr);
        const bool i = stdin_pipe ? dup2(input[0], 0) == 0 : std::freopen("/dev/null", "r", stdin) != nullptr;
        if (stdin_pipe) {
            close(input[0]);
            close(input[1]);
        }
        if (!o || !e || !i) _exit(127);
        // Settings from the tester's own environment must not reach the program. They are cleared
        // before env is applied, so a test can still set them.
        unsetenv("ZORDIR");
        unsetenv("KORVA_DRIVES");
        unsetenv("KORVA_FAIL");
        // putenv keeps the pointer it is given, so each assignment gets a copy that lasts until
        // execv.
        for (const auto& assignment : env) putenv(strdup(assignment.c_str()));
        std::vector<char*> argv;
        std::string program = binary;
        argv.push_back(program.data());
        // The pointers in argv lead into program and copies, so the copies are complete before the
        // first address is taken and stay unchanged until execv.
        std::vector<std::string> copies(args);
        for (auto& a : copies) argv.push_back(a.data());
        argv.push_back(nullptr);
        // A pending alarm survives execv, so the limit holds for the program itself.
        alarm(RUN_SECONDS_MAX);   // a hung program is killed, never the test run
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    if (stdin_pipe) close(input[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // Closed only after the wait; any earlier, the child would read an end of file.
    if (stdin_pipe) close(input[1]);
    // A signal is reported as a shell does it: exit code 3 stays 3, while a segmentation fault,
    // signal 11, becomes 139.
    result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.stdout_text = read_all(out_path);
    result.stderr_text = read_all(err_path);
    return result;
}

}  // namespace

RunResult run_program(const TempDir& dir, const std::string& binary, const std::vector<std::string>& args,
                      const std::vector<std::string>& env) {
    return run_with_input(dir, binary, args, env, false);
}

RunResult run_program_on_open_pipe(const TempDir& dir, const std::string& binary,
                                   const std::vector<std::string>& args) {
    return run_with_input(dir, binary, args, {}, true);
}

RunResult run_korva(const TempDir& dir, const std::string& script,
                    const std::vector<std::string>& args, const std::vector<std::string>& env) {
    auto script_path = dir.file("session.ks");
    write_text(script_path, script);
    std::vector<std::string> all_env{"KORVA_BACKEND=headless", "KORVA_SCRIPT=" + script_path.string()};
    // The caller's settings come last, so they win over the two defaults when a name occurs twice.
    all_env.insert(all_env.end(), env.begin(), env.end());
    return run_program(dir, KORVA_BINARY, args, all_env);
}

int Image::at(int x, int y) const {
    // y counts up from the bottom while the rows are stored from the top: in a picture 480 high, y
    // 0 is row 479. Points outside give -1.
    int row = height - 1 - y;
    if (x < 0 || x >= width || row < 0 || row >= height) return -1;
    return index[static_cast<std::size_t>(row) * width + x];
}

bool read_png_rgb(const std::filesystem::path& p, RgbImage& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, p.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    out.bytes.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, out.bytes.data(), 0, nullptr)) return false;
    // The size is set only after a full decode; after a failure out may hold new bytes with its
    // old size.
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    return true;
}

bool write_png_rgb(const std::filesystem::path& p, const RgbImage& picture) {
    // libpng takes the buffer's length on trust from width and height, so a 2 x 2 picture must
    // bring exactly 12 bytes.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.bytes.size() != 3 * static_cast<std::size_t>(picture.width) * picture.height)
        return false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGB;
    const bool ok = png_image_write_to_file(&image, p.c_str(), 0, picture.bytes.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

bool read_png(const std::filesystem::path& p, Image& out) {
    RgbImage rgb;
    if (!read_png_rgb(p, rgb)) return false;
    out.width = rgb.width;
    out.height = rgb.height;
    // 0xFF stays wherever the colour is not exactly one of the sixteen, so a foreign colour shows
    // up and is not rounded to a near one.
    out.index.assign(static_cast<std::size_t>(out.width) * out.height, 0xFF);
    for (std::size_t i = 0; i < out.index.size(); ++i) {
        const auto* b = &rgb.bytes[3 * i];
        std::uint32_t c = (b[0] << 16) | (b[1] << 8) | b[2];
        for (std::size_t k = 0; k < kPalette.size(); ++k)
            if (kPalette[k] == c) out.index[i] = static_cast<std::uint8_t>(k);
    }
    return true;
}

}  // namespace ts

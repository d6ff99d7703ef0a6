/*
 * Reads --encoding for a command; out is assigned after the name is recognised, so a bad value
 * leaves the caller's default untouched.
 */
#include "fonttool/encoding_option.h"

bool encoding_option(const char* command, const cli::Parsed& p, Encoding& out) {
    if (!p.has("--encoding")) return true;
    const auto e = encoding_named(p.value("--encoding"));
    if (!e) {
        cli::usage_error(command, "--encoding takes cp437 or latin1");
        return false;
    }
    out = *e;
    return true;
}

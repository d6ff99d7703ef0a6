/*
 * Settles which code page a command uses, from the --encoding option and, for a font, from the
 * page its record names. font_encoding relies on encoding_option leaving its result untouched when
 * the option is absent.
 */
#include "fonttool/encoding_option.h"

#include "formats/common/font_measures.h"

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

bool font_encoding(const char* command, const cli::Parsed& p, const SymbolFont& font, const std::string& path,
                   Encoding& out) {
    const std::optional<Encoding> recorded = recorded_encoding(font);
    out = recorded.value_or(DEFAULT_ENCODING);
    // Starting from the page already settled makes an absent option compare equal to the record
    // below. A font recorded as latin1 then conflicts only when cp437 is asked for, and a font
    // without a record accepts either page without --force-encoding.
    Encoding asked = out;
    if (!encoding_option(command, p, asked)) return false;
    if (recorded && asked != *recorded && !p.has("--force-encoding")) {
        cli::usage_error(command, path + " was made in " + encoding_name(*recorded) + ", not " +
                                      encoding_name(asked) + ": its codes would stand for other characters; "
                                      "give --force-encoding to read them in " + encoding_name(asked) + " anyway");
        return false;
    }
    out = asked;
    return true;
}

/*
 * Reads XML in one forward pass into a flat list of elements. The main loop looks at what follows
 * each '<' and hands the markup to a Reader method, which either moves the shared position past it
 * or records the fault and returns false. A stack of open tag names gives each element its depth
 * and checks the end tags. The conversions between code points and UTF-8 stand on their own, and
 * character references use one of them for both encoding and range checking.
 */
#include "formats/svgfont/xml_reader.h"

#include <charconv>
#include <cstdint>

#include "formats/common/text_lines.h"

namespace {

struct Reader {
    std::string_view text;
    std::size_t at = 0;
    TextError& error;

    bool done() const { return at >= text.size(); }
    // Past the end this gives a zero byte, so callers can compare without a bounds check. A zero
    // byte in the text looks the same, which is why the loops test done() as well.
    char peek(std::size_t ahead = 0) const { return at + ahead < text.size() ? text[at + ahead] : '\0'; }
    bool starts(std::string_view s) const { return text.substr(at, s.size()) == s; }

    bool fail(const std::string& message, std::size_t where) {
        locate(text, where, error);
        error.message = message;
        return false;
    }
    bool fail(const std::string& message) { return fail(message, at); }

    static bool space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    void skip_space() {
        while (!done() && space(peek())) ++at;
    }
    // Passes over text up to and including the terminator.
    bool skip_past(std::string_view terminator, const char* what) {
        const std::size_t end = text.find(terminator, at);
        if (end == std::string_view::npos) return fail(std::string(what) + " is not closed");
        at = end + terminator.size();
        return true;
    }
    // A declaration's internal subset may hold brackets; the declaration ends at the
    // '>' outside them.
    bool skip_declaration() {
        // In <!DOCTYPE svg [<!ENTITY a "b">]> the first '>' is met with one bracket open and
        // passed over; the second ends the declaration. Entities declared there are not
        // remembered, so a reference to one fails as unknown.
        int brackets = 0;
        for (; !done(); ++at) {
            if (peek() == '[') ++brackets;
            if (peek() == ']') --brackets;
            if (peek() == '>' && brackets <= 0) {
                ++at;
                return true;
            }
        }
        return fail("declaration is not closed");
    }

    static bool name_char(char c) {
        // Bytes from 0x80 up are accepted unread, so names in other scripts pass without decoding.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == ':' || c == '.' || static_cast<unsigned char>(c) >= 0x80;
    }
    bool name(std::string& out) {
        const std::size_t start = at;
        while (!done() && name_char(peek())) ++at;
        if (at == start) return fail("a name is expected");
        out.assign(text.substr(start, at - start));
        return true;
    }
    static std::string local(const std::string& qualified) {
        const std::size_t colon = qualified.rfind(':');
        return colon == std::string::npos ? qualified : qualified.substr(colon + 1);
    }

    bool reference(std::string& out) {
        const std::size_t start = at;
        const std::size_t semi = text.find(';', at);
        // The longest form needed, such as &#x10FFFF;, has its semicolon 9 bytes after the '&'.
        // The limit stops a bare '&' from pairing with a semicolon far along in the text.
        if (semi == std::string_view::npos || semi - at > 12) return fail("an entity is not closed", start);
        const std::string_view body = text.substr(at + 1, semi - at - 1);
        // The position moves on before the content is judged, so the failures below pass start to
        // point at the '&'.
        at = semi + 1;
        static constexpr std::pair<std::string_view, char> NAMED[] = {
            {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
        for (const auto& [n, c] : NAMED)
            if (body == n) {
                out += c;
                return true;
            }
        if (body.size() < 2 || body[0] != '#') return fail("unknown entity", start);
        const bool hex = body[1] == 'x' || body[1] == 'X';
        const std::string_view digits = body.substr(hex ? 2 : 1);
        std::uint32_t code = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
        // Zero is ruled out here; surrogates and values past 10FFFF come back from utf8_of as an
        // empty string, so one test for emptiness catches every bad reference. An empty number, as
        // in "&#x;", fails in from_chars.
        const std::string encoded = ec == std::errc() && end == digits.data() + digits.size() && code != 0
                                        ? utf8_of(static_cast<char32_t>(code))
                                        : std::string();
        if (encoded.empty()) return fail("bad character reference", start);
        out += encoded;
        return true;
    }

    bool attribute_value(std::string& out) {
        const char quote = peek();
        if (quote != '"' && quote != '\'') return fail("an attribute value in quotes is expected");
        ++at;
        while (!done() && peek() != quote) {
            if (peek() == '<') return fail("'<' inside an attribute value");
            if (peek() == '&') {
                if (!reference(out)) return false;
                // reference has already moved past the semicolon. What it appended is not scanned
                // again, so "&amp;lt;" yields the text "&lt;".
                continue;
            }
            out += peek();
            ++at;
        }
        if (done()) return fail("an attribute value is not closed");
        ++at;
        return true;
    }

    // After '<': a start tag (pushes its name unless it closes itself).
    bool start_tag(std::vector<XmlElement>& out, std::vector<std::string>& open) {
        XmlElement e;
        // The caller has already stepped over the '<', hence the one back.
        e.offset = at - 1;
        std::string qualified;
        if (!name(qualified)) return false;
        e.name = local(qualified);
        // Taken before this element's own name is pushed, so the root gets 0.
        e.depth = static_cast<int>(open.size());
        for (;;) {
            const std::size_t before = at;
            skip_space();
            if (starts("/>")) {
                at += 2;
                out.push_back(std::move(e));
                return true;
            }
            if (peek() == '>') {
                ++at;
                // Only elements left open count, so a self-closing one may still stand inside the
                // deepest level allowed.
                if (open.size() >= XML_MAX_DEPTH) return fail("elements nest too deep");
                // The full name with its prefix is kept for the end tag to match: <svg:g> is not
                // closed by </g>.
                open.push_back(qualified);
                out.push_back(std::move(e));
                return true;
            }
            // No space was passed and the tag has not ended, as in a="1"b="2".
            if (at == before) return fail("space is expected between attributes");
            std::string key, value;
            if (!name(key)) return false;
            skip_space();
            if (peek() != '=') return fail("'=' is expected");
            ++at;
            skip_space();
            if (!attribute_value(value)) return false;
            // Repeated names are all kept, including those that become equal once the prefix is
            // dropped; attribute() then returns the first.
            e.attributes.emplace_back(local(key), std::move(value));
        }
    }

    bool end_tag(std::vector<std::string>& open) {
        const std::size_t start = at;
        std::string qualified;
        if (!name(qualified)) return false;
        skip_space();
        if (peek() != '>') return fail("'>' is expected");
        ++at;
        // Points at the name in the end tag, since the position is already past its '>'.
        if (open.empty() || open.back() != qualified) return fail("end tag does not match", start);
        open.pop_back();
        return true;
    }
};

}  // namespace

const std::string* XmlElement::attribute(std::string_view key) const {
    for (const auto& [k, v] : attributes)
        if (k == key) return &v;
    return nullptr;
}

bool read_xml(std::string_view text, std::vector<XmlElement>& out, TextError& error) {
    // On failure, out keeps the elements read before the fault.
    out.clear();
    Reader r{text, 0, error};
    std::vector<std::string> open;
    bool root_seen = false;
    if (utf16_marked(text)) return r.fail(UTF16_REFUSAL);
    r.at = utf8_mark_size(text);
    while (!r.done()) {
        if (r.peek() != '<') {
            // Inside an element character data is stepped over byte by byte; outside the root only
            // white space may stand.
            if (open.empty() && !r.space(r.peek())) return r.fail("text outside the root element");
            ++r.at;
            continue;
        }
        bool ok = true;
        // The order matters: comments and CDATA sections also begin with "<!" and would otherwise
        // be taken for declarations, ending at the wrong '>'.
        if (r.starts("<!--")) {
            ok = r.skip_past("-->", "comment");
        } else if (r.starts("<![CDATA[")) {
            ok = r.skip_past("]]>", "CDATA section");
        } else if (r.starts("<?")) {
            ok = r.skip_past("?>", "processing instruction");
        } else if (r.starts("<!")) {
            ok = r.skip_declaration();
        } else if (r.starts("</")) {
            r.at += 2;
            ok = r.end_tag(open);
        } else {
            if (open.empty() && root_seen) return r.fail("a second root element");
            root_seen = true;
            ++r.at;
            ok = r.start_tag(out, open);
        }
        if (!ok) return false;
    }
    if (!open.empty()) return r.fail("<" + open.back() + "> is not closed");
    if (!root_seen) return r.fail("no element");
    return true;
}

// Columns count bytes, so a two-byte character advances the column by 2. An offset past the end
// gives the position just after the last byte.
void locate(std::string_view text, std::size_t offset, TextError& error) {
    error.line = 1;
    error.column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++error.line;
            error.column = 1;
        } else {
            ++error.column;
        }
    }
}

std::string utf8_of(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Surrogates are not characters by themselves and give an empty string, like values past
        // 10FFFF.
        if (c >= 0xD800 && c < 0xE000) return s;
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x110000) {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// On failure, out holds the code points decoded up to the bad byte.
bool code_points_of(std::string_view text, std::u32string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The leading bits give the number of bytes that follow: 110 means one, 1110 two, 11110
        // three. A continuation byte in first place gives -1.
        const int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0 || text.size() - i <= static_cast<std::size_t>(extra)) return false;
        // The mask narrows as the length mark widens: 0x1F, 0x0F and 0x07 for one, two and three
        // further bytes.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return false;
            c = (c << 6) | (next & 0x3F);
        }
        // Encoding the result again must give the same length: C1 81 decodes to 0x41, which needs
        // one byte, so it is refused. Surrogates encode to nothing and fail too.
        if (utf8_of(c).size() != static_cast<std::size_t>(extra + 1)) return false;   // overlong or out of range
        out += c;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

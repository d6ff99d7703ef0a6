// Reading the text form back, and the file image it describes. Every token knows its
// line and column, so an error can point at it.
#include <algorithm>
#include <charconv>
#include <optional>

#include "formats/text_form/text_form.h"

namespace {

constexpr std::string_view MAGIC = "korva-font-text";

struct Token {
    std::string_view text;
    int line = 0;
    int column = 0;
};

// Whitespace-separated tokens, a quoted string being one token; "#" starts a comment.
bool tokenize(std::string_view text, std::vector<Token>& out, TextError& error) {
    int line = 1;
    std::size_t line_start = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            line_start = ++i;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            while (i < text.size() && text[i] != '\n') ++i;
        } else {
            const std::size_t start = i;
            if (c == '"') {
                ++i;
                while (i < text.size() && text[i] != '"' && text[i] != '\n') i += text[i] == '\\' ? 2 : 1;
                if (i >= text.size() || text[i] != '"') {
                    error = {line, static_cast<int>(start - line_start) + 1, "unterminated string"};
                    return false;
                }
                ++i;
            } else {
                while (i < text.size() &&
                       std::string_view(" \t\r\n#").find(text[i]) == std::string_view::npos)
                    ++i;
            }
            out.push_back({text.substr(start, i - start), line, static_cast<int>(start - line_start) + 1});
        }
    }
    return true;
}

std::optional<std::uint32_t> number_of(std::string_view t) {
    int base = 10;
    if (t.starts_with("0x") || t.starts_with("0X")) {
        t.remove_prefix(2);
        base = 16;
    }
    std::uint32_t v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v, base);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return v;
}

std::optional<int> hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> hex_bytes(std::string_view t) {
    if (t.empty() || t.size() % 2 != 0) return std::nullopt;
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < t.size(); i += 2) {
        const auto hi = hex_digit(t[i]), lo = hex_digit(t[i + 1]);
        if (!hi || !lo) return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(*hi << 4 | *lo));
    }
    return out;
}

// The bytes of a quoted string with \xNN escapes.
std::optional<std::vector<std::uint8_t>> string_bytes(std::string_view t) {
    if (t.size() < 2 || t.front() != '"' || t.back() != '"') return std::nullopt;
    t = t.substr(1, t.size() - 2);
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '\\') {
            out.push_back(static_cast<std::uint8_t>(t[i]));
            continue;
        }
        if (i + 3 >= t.size() || t[i + 1] != 'x') return std::nullopt;
        const auto bytes = hex_bytes(t.substr(i + 2, 2));
        if (!bytes) return std::nullopt;
        out.push_back((*bytes)[0]);
        i += 3;
    }
    return out;
}

std::optional<GridPoint> word_of(std::string_view t) {
    if (t == "up") return PEN_UP;
    if (t == "block") return BLOCK_MARK;
    if (t == "end") return END_MARK;
    if (t.starts_with("ctl:")) {
        const auto b = hex_bytes(t.substr(4));
        if (!b || b->size() != 1) return std::nullopt;
        return GridPoint{CONTROL_BYTE, (*b)[0]};
    }
    const std::size_t comma = t.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = number_of(t.substr(0, comma)), y = number_of(t.substr(comma + 1));
    if (!x || !y || *x >= CONTROL_BYTE || *y > 0xFF) return std::nullopt;
    return GridPoint{static_cast<std::uint8_t>(*x), static_cast<std::uint8_t>(*y)};
}

class Reader {
public:
    Reader(const std::vector<Token>& tokens, TextError& error) : tokens_(tokens), error_(error) {}

    bool read(FontText& out) {
        const Token* magic = next();
        if (!magic || magic->text != MAGIC)
            return fail(magic, "the text must begin with \"korva-font-text 1\"");
        const Token* version = next();
        if (!version || version->text != "1") return fail(version, "this reader knows version 1 only");
        while (const Token* t = next()) {
            if (t->text == "bytes") {
                if (!read_bytes(out)) return false;
            } else if (t->text == "symbol") {
                if (!read_symbol(out)) return false;
            } else if (const HeaderField* f = field_named(t->text)) {
                if (!out.symbols.empty()) return fail(t, "header fields come before the symbols");
                if (!read_field(*f, out)) return false;
            } else {
                return fail(t, "expected a header field, \"bytes\" or \"symbol\", not \"" +
                                   std::string(t->text) + "\"");
            }
        }
        return true;
    }

private:
    const Token* next() { return at_ < tokens_.size() ? &tokens_[at_++] : nullptr; }

    // At the token, or for a text that ends too soon just behind its last token.
    bool fail(const Token* t, const std::string& message) {
        if (t)
            error_ = {t->line, t->column, message};
        else if (tokens_.empty())
            error_ = {1, 1, message};
        else
            error_ = {tokens_.back().line,
                      tokens_.back().column + static_cast<int>(tokens_.back().text.size()), message};
        return false;
    }

    static const HeaderField* field_named(std::string_view name) {
        const auto f = std::find_if(std::begin(HEADER_FIELDS), std::end(HEADER_FIELDS),
                                    [&](const HeaderField& h) { return name == h.name; });
        return f == std::end(HEADER_FIELDS) ? nullptr : f;
    }

    bool number(std::uint32_t limit, std::uint32_t& v, const char* what) {
        const Token* t = next();
        const auto n = t ? number_of(t->text) : std::nullopt;
        if (!n || *n > limit)
            return fail(t, std::string(what) + " must be a number from 0 to " + std::to_string(limit));
        v = *n;
        return true;
    }

    bool keyword(std::string_view word) {
        const Token* t = next();
        if (!t || t->text != word) return fail(t, "expected \"" + std::string(word) + "\"");
        return true;
    }

    bool read_field(const HeaderField& f, FontText& out) {
        if (f.kind == FieldKind::Text) {
            const Token* t = next();
            const auto bytes = t ? string_bytes(t->text) : std::nullopt;
            if (!bytes) return fail(t, std::string(f.name) + " must be a quoted string");
            if (bytes->size() > f.width)
                return fail(t, std::string(f.name) + " holds at most " + std::to_string(f.width) + " bytes");
            std::fill_n(out.header.begin() + static_cast<std::ptrdiff_t>(f.offset), f.width, std::uint8_t{0});
            std::copy(bytes->begin(), bytes->end(),
                      out.header.begin() + static_cast<std::ptrdiff_t>(f.offset));
            return true;
        }
        const std::uint32_t limit = f.width == 4 ? 0xFFFFFFFFu : (1u << (8 * f.width)) - 1;
        std::uint32_t v = 0;
        if (!number(limit, v, f.name)) return false;
        for (std::size_t i = 0; i < f.width; ++i)
            out.header[f.offset + i] = static_cast<std::uint8_t>(v >> (8 * i));
        return true;
    }

    bool read_bytes(FontText& out) {
        std::uint32_t offset = 0;
        if (!number(FONT_BUFFER_SIZE, offset, "the offset")) return false;
        const Token* t = next();
        const auto bytes = t ? hex_bytes(t->text) : std::nullopt;
        if (!bytes) return fail(t, "expected the bytes as pairs of hex digits");
        out.loose.push_back({offset, *bytes});
        return true;
    }

    bool read_symbol(FontText& out) {
        SymbolText s;
        std::uint32_t index = 0, code = 0, width = 0, at = 0;
        if (!number(MAX_SYMBOLS, index, "the index")) return false;
        if (index != out.symbols.size())
            return fail(&tokens_[at_ - 1], "symbol " + std::to_string(out.symbols.size()) + " comes next");
        if (!keyword("code") || !number(0xFF, code, "the code")) return false;
        const unsigned expected = out.header[hdr::FIRST_CODE] + index;
        if (code != expected)
            return fail(&tokens_[at_ - 1], "first_code gives this symbol code " + std::to_string(expected));
        if (!keyword("width") || !number(0xFFFF, width, "the width")) return false;
        if (!keyword("at") || !number(0xFFFF, at, "the offset")) return false;
        s.index = static_cast<int>(index);
        s.code = static_cast<int>(code);
        s.width = static_cast<std::uint16_t>(width);
        s.at = static_cast<std::uint16_t>(at);
        for (;;) {
            const Token* t = next();
            const auto w = t ? word_of(t->text) : std::nullopt;
            if (!w)
                return fail(
                    t, t ? "not a point word: \"" + std::string(t->text) + "\"" : "the list has no \"end\"");
            s.words.push_back(*w);
            if (*w == END_MARK) break;
        }
        out.symbols.push_back(std::move(s));
        return true;
    }

    const std::vector<Token>& tokens_;
    TextError& error_;
    std::size_t at_ = 0;
};

// The file image under construction: each byte set once, or again to the same value.
struct ImageBuilder {
    std::vector<std::uint8_t>& bytes;
    std::vector<bool> set;
    std::string& error;

    bool put(std::size_t pos, std::uint8_t v, const char* what) {
        if (pos >= bytes.size()) {
            error = std::string(what) + " reaches byte " + std::to_string(pos) + ", past the end of the " +
                    std::to_string(bytes.size()) + "-byte file";
            return false;
        }
        if (set[pos] && bytes[pos] != v) {
            error = std::string(what) + " gives byte " + std::to_string(pos) + " a second, different value";
            return false;
        }
        set[pos] = true;
        bytes[pos] = v;
        return true;
    }
    bool put16(std::size_t pos, std::uint16_t v, const char* what) {
        return put(pos, static_cast<std::uint8_t>(v), what) &&
               put(pos + 1, static_cast<std::uint8_t>(v >> 8), what);
    }
};

}  // namespace

bool read_font_text(std::string_view text, FontText& out, TextError& error) {
    out = FontText{};
    std::vector<Token> tokens;
    if (!tokenize(text, tokens, error)) return false;
    Reader reader(tokens, error);
    return reader.read(out);
}

bool image_of_text(const FontText& t, std::vector<std::uint8_t>& out, std::string& error) {
    const std::size_t tables = header_u32(t.header, hdr::OFFSET_TABLE_START);
    const std::size_t widths = header_u32(t.header, hdr::WIDTH_TABLE_START);
    const std::size_t data = header_u32(t.header, hdr::DATA_START);
    std::size_t size = std::max(data, HEADER_SIZE);
    for (const SymbolText& s : t.symbols) size += 2 * s.words.size();
    if (size >= FONT_BUFFER_SIZE) {
        error = "the file would have " + std::to_string(size) + " bytes, more than a font buffer holds";
        return false;
    }
    out.assign(size, 0);
    ImageBuilder b{out, {}, error};
    b.set.assign(size, false);
    for (const HeaderField& f : HEADER_FIELDS)
        for (std::size_t i = 0; i < f.width; ++i)
            if (!b.put(f.offset + i, t.header[f.offset + i], f.name)) return false;
    for (const ByteRun& r : t.loose)
        for (std::size_t i = 0; i < r.bytes.size(); ++i)
            if (!b.put(r.offset + i, r.bytes[i], "a \"bytes\" line")) return false;
    for (const SymbolText& s : t.symbols) {
        const auto i = static_cast<std::size_t>(s.index);
        if (!b.put16(tables + 2 * i, s.at, "the offset table") ||
            !b.put16(widths + 2 * i, s.width, "the width table"))
            return false;
        for (std::size_t w = 0; w < s.words.size(); ++w) {
            const std::size_t pos = data + s.at + 2 * w;
            if (!b.put(pos, s.words[w].x, "a point list") || !b.put(pos + 1, s.words[w].y, "a point list"))
                return false;
        }
    }
    return true;
}

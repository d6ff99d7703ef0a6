/*
 * Reads and writes a small tagged record kept in the font's own bytes, between the end of the
 * source metrics and the offset table. A fixed head of magic, version, body length and hash comes
 * first, then entries of tag, length and value. Reading checks the head and the hash before it
 * takes entries one by one, and hands over the record only if all of them pass. Writing lays down
 * the entries first and the head last, because the head needs their length and hash. The room must
 * be there before write_font_record is called; source_table_end gives the size to plan for.
 */
#include "formats/common/font_record.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "formats/common/source_metrics.h"

namespace {

constexpr char MAGIC[] = "KVFR";
// Without the terminating zero that MAGIC carries as a string literal.
constexpr std::size_t MAGIC_SIZE = 4;
constexpr std::uint8_t VERSION = 1;
// Eleven bytes: magic at 0, version at 4, body length at 5, hash at 7; the entries start at 11.
constexpr std::size_t HEAD = MAGIC_SIZE + 1 + 2 + 4;
constexpr std::size_t ENTRY_HEAD = 3;

// These numbers are stored in font files, so changing one would make existing records read
// wrongly. take() passes over a tag it doesn't know.
enum Tag : std::uint8_t {
    TAG_CODE_PAGE = 1,
    TAG_UNICODE_BASE = 2,
    TAG_GRID = 3,
    TAG_BASELINE = 4,
    TAG_CAPITAL_HEIGHT = 5,
    TAG_KERNING = 6,
    TAG_KERNING_ACROSS = 7,
};

// FNV-1a in 32 bits: each byte is XORed in before the multiplication, which wraps by design. The
// range must lie within f.bytes, which the callers see to first.
std::uint32_t fnv1a(const SymbolFont& f, std::size_t from, std::size_t length) {
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < length; ++i) h = (h ^ f.bytes[from + i]) * 16777619u;
    return h;
}

// Rows and heights as thousandths, held within what 32 bits keep.
std::int32_t thousandths(double v) {
    // The clamp keeps the product at 2,000,000,000 or less in size, which fits 32 signed bits. A
    // row of 7.5 is stored as 7500.
    return static_cast<std::int32_t>(std::lround(std::clamp(v, -2000000.0, 2000000.0) * 1000));
}
// The cast to signed comes before the division so that negative rows survive: -1.5 is stored as
// 0xFFFFFA24 and read back as -1500 / 1000.
double of_thousandths(std::uint32_t v) { return static_cast<std::int32_t>(v) / 1000.0; }

constexpr double KERNING_STEPS = 64;   // per grid unit
std::uint16_t kerning_steps(double v) {
    // Clamped in steps, not in grid units, so adjustments run from -512 to just under 512. An
    // adjust of -1.5 becomes -96 steps, stored as 0xFFA0; anything finer than 1/64 is rounded.
    return static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(v * KERNING_STEPS, -32768.0, 32767.0))));
}

double adjust_of(std::uint16_t steps) { return static_cast<std::int16_t>(steps) / KERNING_STEPS; }

// A list of pairs: u16 count, then pair_bytes a pair, read by get, each sorted after
// the one before it (by left and right) and sound by its own check; false with why,
// naming the list as what.
template <typename Pair, typename Get, typename Sound>
bool pairs_of(const SymbolFont& f, std::size_t at, std::size_t length, std::size_t pair_bytes, const char* what,
              Get get, Sound sound, std::vector<Pair>& out, std::string& why) {
    // The test for two bytes comes first: it makes the count readable and keeps length - 2 from
    // wrapping round. Three kerning pairs of 4 bytes need a length of exactly 14.
    if (length < 2 || get_u16(f, at) * pair_bytes != length - 2) {
        why = std::string("the entry of ") + what + " (" + std::to_string(length) + " bytes) is not its count's pairs";
        return false;
    }
    for (std::size_t p = at + 2; p < at + length; p += pair_bytes) {
        const Pair k = get(p);
        // The >= refuses a repeated pair as well as a wrong order: after (65, 86) the next must be
        // (65, 87) or later.
        if (!sound(k) || (!out.empty() && std::pair(out.back().left, out.back().right) >= std::pair(k.left, k.right))) {
            why = std::string("its ") + what + " are out of order or name no character";
            return false;
        }
        out.push_back(k);
    }
    return true;
}

bool kerning_of(const SymbolFont& f, std::size_t at, std::size_t length, FontRecord& r, std::string& why) {
    const auto get = [&](std::size_t p) { return CodeKerning{get_u8(f, p), get_u8(f, p + 1), adjust_of(get_u16(f, p + 2))}; };
    return pairs_of(f, at, length, KERNING_PAIR_BYTES, "kerning pairs", get, [](const CodeKerning&) { return true; },
                    r.kerning, why);
}

bool kerning_across_of(const SymbolFont& f, std::size_t at, std::size_t length, FontRecord& r, std::string& why) {
    const auto get = [&](std::size_t p) { return KerningAcross{get_u8(f, p), get_u32(f, p + 1), adjust_of(get_u16(f, p + 5))}; };
    // The right side is a full character, not a code, so it is held to Unicode's last code point.
    return pairs_of(f, at, length, KERNING_ACROSS_PAIR_BYTES, "kerning pairs across pages", get,
                    [](const KerningAcross& k) { return k.right <= 0x10FFFF; }, r.kerning_across, why);
}

// A cursor over the font's bytes: at is the next byte to write, and each call leaves it just past
// its entry, so the final value gives the body's length.
struct Writer {
    SymbolFont& f;
    std::size_t at;
    void entry(Tag tag, std::initializer_list<std::uint32_t> values, std::size_t width) {
        put_u8(f, at, tag);
        // The length counts the values alone, without the entry's head: a grid's two values of
        // width 2 give 4.
        put_u16(f, at + 1, static_cast<std::uint16_t>(values.size() * width));
        at += ENTRY_HEAD;
        for (const std::uint32_t v : values) {
            if (width == 1) put_u8(f, at, static_cast<std::uint8_t>(v));
            if (width == 2) put_u16(f, at, static_cast<std::uint16_t>(v));
            if (width == 4) put_u32(f, at, v);
            at += width;
        }
    }
    // A list of pairs, when there are any: u16 count, then pair_bytes a pair as put writes it.
    template <typename Pair, typename Put>
    void pairs(Tag tag, const std::vector<Pair>& list, std::size_t pair_bytes, Put put) {
        if (list.empty()) return;
        put_u8(f, at, tag);
        put_u16(f, at + 1, static_cast<std::uint16_t>(2 + pair_bytes * list.size()));
        put_u16(f, at + 3, static_cast<std::uint16_t>(list.size()));
        at += ENTRY_HEAD + 2;
        for (const Pair& p : list) {
            put(at, p);
            at += pair_bytes;
        }
    }
};

// One entry of a known tag into the record; false with why when it cannot be one.
bool take(const SymbolFont& f, std::uint8_t tag, std::size_t at, std::size_t length, FontRecord& r, std::string& why) {
    auto sized = [&](std::size_t wanted) {
        if (length != wanted) why = "entry " + std::to_string(tag) + " is " + std::to_string(length) + " bytes, not " +
                                    std::to_string(wanted);
        return length == wanted;
    };
    // A repeated tag replaces the earlier value, but a second list of pairs is added to the first
    // and must continue its order.
    switch (tag) {
    case TAG_CODE_PAGE: {
        if (!sized(1)) return false;
        const int page = get_u8(f, at);
        if (page > 1) {
            why = "code page " + std::to_string(page) + " is none Korva knows";
            return false;
        }
        r.encoding = page == 0 ? Encoding::cp437 : Encoding::latin1;
        return true;
    }
    case TAG_UNICODE_BASE:
        if (!sized(4)) return false;
        r.unicode_base = get_u32(f, at);
        return true;
    case TAG_GRID:
        if (!sized(4)) return false;
        r.grid = Grid{get_u16(f, at), get_u16(f, at + 2)};
        return true;
    case TAG_BASELINE:
        if (!sized(4)) return false;
        r.baseline = of_thousandths(get_u32(f, at));
        return true;
    case TAG_CAPITAL_HEIGHT:
        if (!sized(4)) return false;
        r.capital_height = of_thousandths(get_u32(f, at));
        return true;
    case TAG_KERNING:
        return kerning_of(f, at, length, r, why);
    case TAG_KERNING_ACROSS:
        return kerning_across_of(f, at, length, r, why);
    default:
        return true;   // a later version's: passed over
    }
}

}  // namespace

std::size_t source_table_end(std::size_t count, std::size_t kerning_pairs, std::size_t kerning_across) {
    return source_table_size(count) + font_record_room(kerning_pairs, kerning_across);
}

FontRecordRead read_font_record(const SymbolFont& f) {
    FontRecordRead out;
    const std::size_t start = source_metrics_end(f);
    const std::size_t end = offset_table_start(f);
    // The head must fit before the offset table, and that table's start must lie within the bytes,
    // before the magic is compared. Failing here means the font has no record, which is not
    // reported as damage.
    if (end < start + HEAD || end > f.bytes.size() || std::memcmp(f.bytes.data() + start, MAGIC, MAGIC_SIZE) != 0)
        return out;
    out.present = true;
    // The result keeps present true and its record empty, so callers have to look at damage before
    // using the record.
    auto damaged = [&](std::string why) {
        out.damage = "the font record at byte " + std::to_string(start) + " is damaged (" + why + "); it is not used";
        return out;
    };
    if (get_u8(f, start + MAGIC_SIZE) != VERSION)
        return damaged("version " + std::to_string(get_u8(f, start + MAGIC_SIZE)));
    const std::size_t length = get_u16(f, start + MAGIC_SIZE + 1);
    const std::size_t body = start + HEAD;
    // Has to come before the hash, which reads all of these bytes.
    if (body + length > end) return damaged("it runs past the offset table");
    if (fnv1a(f, body, length) != get_u32(f, start + MAGIC_SIZE + 3)) return damaged("its hash does not match");
    // Filled apart from out, so entries taken before a bad one are never handed over.
    FontRecord r;
    for (std::size_t at = body; at < body + length;) {
        if (at + ENTRY_HEAD > body + length) return damaged("an entry is cut short");
        const std::uint8_t tag = get_u8(f, at);
        const std::size_t size = get_u16(f, at + 1);
        // Moves on by three bytes even for an entry of size 0, so the loop always ends.
        at += ENTRY_HEAD;
        if (at + size > body + length) return damaged("entry " + std::to_string(tag) + " runs past the record");
        std::string why;
        if (!take(f, tag, at, size, r, why)) return damaged(why);
        at += size;
    }
    out.record = r;
    return out;
}

void write_font_record(SymbolFont& f, const FontRecord& r) {
    const std::size_t start = source_metrics_end(f);
    Writer w{f, start + HEAD};
    if (r.encoding) w.entry(TAG_CODE_PAGE, {r.encoding == Encoding::cp437 ? 0u : 1u}, 1);
    if (r.unicode_base) w.entry(TAG_UNICODE_BASE, {*r.unicode_base}, 4);
    if (r.grid)
        w.entry(TAG_GRID, {static_cast<std::uint32_t>(r.grid->w), static_cast<std::uint32_t>(r.grid->h)}, 2);
    if (r.baseline) w.entry(TAG_BASELINE, {static_cast<std::uint32_t>(thousandths(*r.baseline))}, 4);
    if (r.capital_height)
        w.entry(TAG_CAPITAL_HEIGHT, {static_cast<std::uint32_t>(thousandths(*r.capital_height))}, 4);
    // The lists are written in the order given, so they must already be sorted by left and right
    // without repeats; otherwise pairs_of refuses the record when it is read.
    w.pairs(TAG_KERNING, r.kerning, KERNING_PAIR_BYTES, [&](std::size_t at, const CodeKerning& k) {
        put_u8(f, at, k.left);
        put_u8(f, at + 1, k.right);
        put_u16(f, at + 2, kerning_steps(k.adjust));
    });
    w.pairs(TAG_KERNING_ACROSS, r.kerning_across, KERNING_ACROSS_PAIR_BYTES, [&](std::size_t at, const KerningAcross& k) {
        put_u8(f, at, k.left);
        put_u32(f, at + 1, k.right);
        put_u16(f, at + 5, kerning_steps(k.adjust));
    });
    const std::size_t length = w.at - (start + HEAD);
    std::copy_n(MAGIC, MAGIC_SIZE, f.bytes.begin() + static_cast<std::ptrdiff_t>(start));
    put_u8(f, start + MAGIC_SIZE, VERSION);
    put_u16(f, start + MAGIC_SIZE + 1, static_cast<std::uint16_t>(length));
    // Covers the entries but not the head, just as read_font_record checks it, so it must follow
    // the last change to them.
    put_u32(f, start + MAGIC_SIZE + 3, fnv1a(f, start + HEAD, length));
}

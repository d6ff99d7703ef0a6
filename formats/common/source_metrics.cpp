#include "formats/common/source_metrics.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "model/point_list.h"

namespace {

// tag, u16 count, u16 grid width, u16 grid height, u32 em in thousandths; per symbol
// u32 hash, u32 number, i16 left, i16 right. A LibreCAD font's table has its own tag,
// the letter height where the em stands and each glyph's room (i32 millionths) where
// the number stands.
constexpr char TAG[] = "KORVASM1";
constexpr char LETTER_HEIGHT_TAG[] = "KORVALF1";
constexpr std::size_t TAG_SIZE = 8;
constexpr std::size_t HEAD = TAG_SIZE + 10;
constexpr std::size_t ENTRY = 12;
constexpr std::uint32_t NONE = 0xFFFFFFFF;   // number of an entry that holds no metrics

// The table from-hershey wrote before: tag, u16 count, per symbol u32 number and the
// two bounds as Hershey characters about the grid's centre.
constexpr char OLD_TAG[] = "HERSHEY1";
constexpr std::size_t OLD_HEAD = TAG_SIZE + 2;
constexpr std::size_t OLD_ENTRY = 6;
constexpr int HERSHEY_ORIGIN = 'R';

bool tagged(const SymbolFont& f, const char* tag, std::size_t table_end) {
    return offset_table_start(f) >= table_end && std::memcmp(f.bytes.data() + HEADER_SIZE, tag, TAG_SIZE) == 0;
}

// FNV-1a over the grid and the list through its end mark.
std::uint32_t drawing_hash(const SymbolFont& f, int index) {
    std::uint32_t h = 2166136261u;
    auto add = [&h](std::uint8_t b) { h = (h ^ b) * 16777619u; };
    for (std::size_t field : {hdr::H_RESOLUTION, hdr::V_RESOLUTION})
        for (std::size_t i = 0; i < 2; ++i) add(get_u8(f, field + i));
    const auto all = list_at(f, symbol_position(f, index));
    for (std::uint8_t b : all.first(point_list_bytes(all))) add(b);
    return h;
}

// A room in millionths, held off the word that says "no metrics".
constexpr double ROOM_UNITS = 1e6;
std::uint32_t room_word(double room) {
    const double held = std::clamp(std::round(room * ROOM_UNITS), -2147483647.0, 2147483647.0);
    const auto word = static_cast<std::uint32_t>(static_cast<std::int32_t>(held));
    return word == NONE ? NONE - 1 : word;
}

std::int16_t as_i16(int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); }
int i16_at(const SymbolFont& f, std::size_t pos) { return static_cast<std::int16_t>(get_u16(f, pos)); }

SourceTable old_table(const SymbolFont& f, std::size_t count) {
    SourceTable t;
    const int cx = get_u16(f, hdr::CENTRE_X);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = HEADER_SIZE + OLD_HEAD + OLD_ENTRY * i;
        t.symbols.push_back(SourceMetrics{get_u32(f, at), get_u8(f, at + 4) - HERSHEY_ORIGIN + cx,
                                          get_u8(f, at + 5) - HERSHEY_ORIGIN + cx});
    }
    return t;
}

}  // namespace

std::size_t source_table_size(std::size_t count) { return HEADER_SIZE + HEAD + ENTRY * count; }

std::size_t source_metrics_end(const SymbolFont& f) {
    if (!tagged(f, TAG, source_table_size(0)) && !tagged(f, LETTER_HEIGHT_TAG, source_table_size(0))) return HEADER_SIZE;
    const std::size_t end = source_table_size(get_u16(f, HEADER_SIZE + TAG_SIZE));
    return offset_table_start(f) < end ? HEADER_SIZE : end;
}

void write_source_metrics(SymbolFont& f, std::span<const std::optional<SourceMetrics>> entries, double em,
                          double letter_height) {
    std::copy_n(letter_height > 0 ? LETTER_HEIGHT_TAG : TAG, TAG_SIZE, f.bytes.begin() + HEADER_SIZE);
    if (letter_height > 0) em = letter_height;
    put_u16(f, HEADER_SIZE + TAG_SIZE, static_cast<std::uint16_t>(entries.size()));
    put_u16(f, HEADER_SIZE + TAG_SIZE + 2, static_cast<std::uint16_t>(h_resolution(f)));
    put_u16(f, HEADER_SIZE + TAG_SIZE + 4, static_cast<std::uint16_t>(v_resolution(f)));
    // Held to what the 32 bits hold, however small the source's unit made the scale.
    const double thousandths = std::clamp(em, 0.0, 4294967.0) * 1000;
    put_u32(f, HEADER_SIZE + TAG_SIZE + 6, static_cast<std::uint32_t>(std::lround(thousandths)));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::size_t at = HEADER_SIZE + HEAD + ENTRY * i;
        put_u32(f, at, drawing_hash(f, static_cast<int>(i)));
        const SourceMetrics m = entries[i].value_or(SourceMetrics{NONE, 0, 0});
        put_u32(f, at + 4, entries[i] && letter_height > 0 ? room_word(m.room.value_or(0)) : m.number);
        put_u16(f, at + 8, static_cast<std::uint16_t>(as_i16(m.left)));
        put_u16(f, at + 10, static_cast<std::uint16_t>(as_i16(m.right)));
    }
}

SourceTable read_source_metrics(const SymbolFont& f) {
    const auto symbols = static_cast<std::size_t>(std::max(symbol_count(f), 0));
    if (tagged(f, OLD_TAG, HEADER_SIZE + OLD_HEAD + OLD_ENTRY * symbols) &&
        get_u16(f, HEADER_SIZE + TAG_SIZE) == symbols)
        return old_table(f, symbols);
    SourceTable t;
    t.symbols.resize(symbols);
    const bool letter_height = tagged(f, LETTER_HEIGHT_TAG, source_table_size(0));
    if (!letter_height && !tagged(f, TAG, source_table_size(0))) return t;
    const std::size_t count = get_u16(f, HEADER_SIZE + TAG_SIZE);
    if (offset_table_start(f) < source_table_size(count)) return t;
    const bool same_grid = get_u16(f, HEADER_SIZE + TAG_SIZE + 2) == h_resolution(f) &&
                           get_u16(f, HEADER_SIZE + TAG_SIZE + 4) == v_resolution(f);
    if (same_grid) (letter_height ? t.letter_height : t.em) = get_u32(f, HEADER_SIZE + TAG_SIZE + 6) / 1000.0;

    // An entry without metrics still takes its place among the same drawings.
    std::map<std::uint32_t, std::vector<std::optional<SourceMetrics>>> by_hash;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = HEADER_SIZE + HEAD + ENTRY * i;
        SourceMetrics m{get_u32(f, at + 4), i16_at(f, at + 8), i16_at(f, at + 10)};
        const bool none = m.number == NONE;
        if (letter_height) {
            m.room = static_cast<std::int32_t>(m.number) / ROOM_UNITS;
            m.number = 0;
        }
        by_hash[get_u32(f, at)].push_back(none ? std::nullopt : std::optional(m));
    }
    std::map<std::uint32_t, std::size_t> taken;
    for (std::size_t i = 0; i < symbols; ++i) {
        const auto found = by_hash.find(drawing_hash(f, static_cast<int>(i)));
        if (found == by_hash.end()) continue;
        std::size_t& next = taken[found->first];
        t.symbols[i] = found->second[std::min(next, found->second.size() - 1)];
        ++next;
    }
    return t;
}

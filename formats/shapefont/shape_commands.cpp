/*
 * Finds how many bytes a command of a shape definition takes, from its code and, for the two list
 * commands, by a search for the 0,0 that ends the list, so that a caller can step from command to
 * command.
 */
#include "formats/shapefont/shape_commands.h"

namespace {

// Pairs (9) or triples (13) up to a 0,0 pair: the bytes they take from first.
bool run_length(std::span<const std::uint8_t> bytes, std::size_t first, std::size_t step, std::size_t& size) {
    std::size_t i = first;
    while (i + 1 < bytes.size()) {
        // Looked for only where a pair or triple starts: after 9, the bytes 1 0, 0 2, 0 0 take 6,
        // since the zeros in the middle belong to two different pairs.
        if (bytes[i] == 0 && bytes[i + 1] == 0) {
            size = i + 2 - first;
            return true;
        }
        i += step;
    }
    return false;
}

}  // namespace

bool command_at(std::span<const std::uint8_t> bytes, std::size_t pos, bool unifont, ShapeCommand& out,
                std::string& error) {
    // Reads bytes[pos] unchecked, so pos must lie below the size.
    out = {bytes[pos], pos, 1};
    std::size_t args = 0;
    switch (out.code) {
        case 3: case 4: args = 1; break;
        case 7: args = unifont ? 2 : 1; break;
        case 8: case 10: args = 2; break;
        case 11: args = 5; break;
        case 12: args = 3; break;
        case 9:
        case 13:
            if (!run_length(bytes, pos + 1, out.code == 9 ? 2 : 3, args)) {
                error = "command " + std::to_string(out.code) + " has no 0,0 to end its list";
                return false;
            }
            break;
        default: break;
    }
    if (pos + 1 + args > bytes.size()) {
        error = "command " + std::to_string(out.code) + " lacks its " + std::to_string(args) + " byte(s)";
        return false;
    }
    out.size = 1 + args;
    return true;
}

ArgumentKind argument_kind(std::uint8_t code, std::size_t i, std::size_t args) {
    if (code == 8 || code == 9 || code == 12 || code == 13) return ArgumentKind::signed_byte;
    if ((code == 10 || code == 11) && i + 1 == args) return ArgumentKind::octant_byte;
    return ArgumentKind::unsigned_byte;
}

// The ring of button change records between the mouse poll and the consumers.
#include "ui/input.h"
#include "ui/input_state.h"

using namespace input_detail;

namespace {

Ring& ring() { return input_context().ring; }

}  // namespace

int queue_store(std::span<const std::uint16_t> words) {
    const int count = static_cast<int>(words.size());
    // All or nothing: a record is never split by a full ring.
    if (count == 0 || ring().used + count > QUEUE_WORDS) return 0;
    for (const std::uint16_t word : words) {
        ring().words[ring().tail] = word;
        ring().tail = (ring().tail + 1) % QUEUE_WORDS;
    }
    ring().used += count;
    return count;
}

int queue_take(std::span<std::uint16_t> words) {
    int moved = 0;
    for (std::uint16_t& word : words) {
        if (ring().used == 0) break;
        word = ring().words[ring().head];
        ring().head = (ring().head + 1) % QUEUE_WORDS;
        --ring().used;
        ++moved;
    }
    return moved;
}

bool input_queued() { return ring().used > 0; }

namespace input_detail {

int event_queue_used() { return ring().used; }

}  // namespace input_detail

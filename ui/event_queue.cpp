// The ring of button change records between the mouse poll and the consumers.
#include "ui/input.h"
#include "ui/input_state.h"

using namespace input_detail;

namespace {

Ring& ring() { return input_context().ring; }

}  // namespace

int event_queue(int op, int count, std::uint16_t* words) {
    if (count <= 0 || words == nullptr) return 0;
    if (op == QUEUE_STORE) {
        // All or nothing: a record is never split by a full ring().
        if (ring().used + count > QUEUE_WORDS) return 0;
        for (int i = 0; i < count; ++i) {
            ring().words[ring().tail] = words[i];
            ring().tail = (ring().tail + 1) % QUEUE_WORDS;
        }
        ring().used += count;
        return count;
    }
    if (op < 0) return 0;
    int moved = 0;
    while (moved < count && ring().used > 0) {
        words[moved++] = ring().words[ring().head];
        ring().head = (ring().head + 1) % QUEUE_WORDS;
        --ring().used;
    }
    return moved;
}

bool input_queued() { return ring().used > 0; }

namespace input_detail {

int event_queue_used() { return ring().used; }

}  // namespace input_detail

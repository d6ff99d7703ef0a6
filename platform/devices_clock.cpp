/*
 * Reduces the backend's clock modulo 60000, so 60000 reads as 0.
 */
#include "platform/backend.h"
#include "platform/devices.h"

namespace kclock {

unsigned now() { return backend::clock() % WRAP; }

}  // namespace kclock

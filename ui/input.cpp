#include "ui/input.h"

int poll_input(int& a, int& b) { a = 0; b = 0; return EV_NONE; }
std::uint16_t next_raw_event(int) { return RAW_NONE; }
int event_queue(int, int, std::uint16_t*) { return 0; }
std::uint16_t query_pointer_driver(int, int*, int*, int*) { return 0; }
void install_input_adapter(RawEventSource) {}
void reset_input_for_tests() {}

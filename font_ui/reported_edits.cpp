/*
 * Runs the model's edit first, then asks why it was refused and reports that reason.
 */
#include "font_ui/reported_edits.h"

#include "ui/report.h"

namespace {
void report(MessageKey why) {
    // An empty key means nothing was refused; delete_reported relies on this and calls
    // unconditionally.
    if (why) report_error(why.tag, why.line);
}
}  // namespace

int insert_reported(SymbolFont& f, const std::uint8_t* points, std::size_t length, int index) {
    const int result = insert_symbol(f, points, length, index);
    if (result != INSERT_DONE) report(insert_refusal(f, length));
    return result;
}

void delete_reported(SymbolFont& f, int index) { report(delete_refusal(delete_symbol(f, index, font_state()))); }

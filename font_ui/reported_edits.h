// Inserting and deleting symbols as the commands do it: a refusal is reported to the user.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/symbol_font.h"

// INSERT_DONE, or INSERT_REFUSED with the refusal reported.
int insert_reported(SymbolFont& f, const std::uint8_t* points, std::size_t length, int index);
// The list goes to the paste buffer; a paste buffer that cannot be kept is reported.
void delete_reported(SymbolFont& f, int index);

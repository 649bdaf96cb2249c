// One record of the keyword table, 25 bytes; the same bytes are a record of
// the keyword file.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/short_text.h"

namespace rivevare::state {

#pragma pack(push, 1)
struct KeywordEntry {
    base::Name16 Name;              // upper case when ADDKEYWORD stored it
    std::int16_t Token;       // the host's token number
    std::uint16_t ExtraWord;  // carried unchanged, never interpreted
    std::uint32_t ExtraLong;  // carried unchanged, never interpreted
};
#pragma pack(pop)

static_assert(sizeof(KeywordEntry) == 25);
static_assert(offsetof(KeywordEntry, Name) == 0);
static_assert(offsetof(KeywordEntry, Token) == 17);
static_assert(offsetof(KeywordEntry, ExtraWord) == 19);
static_assert(offsetof(KeywordEntry, ExtraLong) == 21);

}  // namespace rivevare::state

// Names as the tables store and compare them, by one rule: a name ends at
// its first NUL (the host hands names in as C texts), is cut to 16
// characters and is upper-cased by the ANSI rule.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/ansi.h"
#include "base/limits.h"
#include "base/short_text.h"

namespace rivevare::base {

// The name as the tables hold it: at most 16 characters, in upper case.  In
// line: the tokenizer makes one for every word.
inline Name16 StoredName(std::string_view name) noexcept {
    Name16 stored;
    std::size_t length = name.size() < kMaxNameLength ? name.size() : kMaxNameLength;
    std::size_t i = 0;
    for (; i < length && name[i] != '\0'; ++i) stored.chars[i] = AnsiUpper(name[i]);
    stored.length = static_cast<std::uint8_t>(i);
    return stored;
}

}  // namespace rivevare::base

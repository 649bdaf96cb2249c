// Names as the tables store and compare them, by one rule: a name ends at
// its first NUL (the host hands names in as C texts), is cut to its length
// limit and is upper-cased by the ANSI rule.
#pragma once

#include <string_view>

#include "base/short_text.h"
#include "rivevare/rivevare.h"

namespace rivevare::base {

// The characters of text before its first NUL, at most 255 of them, in upper case.
void UpperShortText(std::string_view text, ShortText& upper) noexcept;

// The name as the tables hold it: at most 16 characters, in upper case.
Name16 StoredName(std::string_view name) noexcept;

}  // namespace rivevare::base

/*
 * Copies a text up to its first NUL into a ShortText and upper-cases it there.
 */
#include "base/names.h"


namespace rivevare::base {
void UpperShortText(std::string_view text, ShortText& upper) noexcept {
    Assign(upper, text.substr(0, text.find('\0')));
    AnsiUpperBuff(upper.chars, upper.length);
}

}  // namespace rivevare::base

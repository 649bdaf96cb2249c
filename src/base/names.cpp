#include "base/names.h"

#include "base/ansi.h"

namespace rivevare::base {
namespace {

std::string_view BeforeNul(std::string_view text) noexcept { return text.substr(0, text.find('\0')); }

}  // namespace

void UpperShortText(std::string_view text, ShortText& upper) noexcept {
    Assign(upper, BeforeNul(text));
    AnsiUpperBuff(upper.chars, upper.length);
}

Name16 StoredName(std::string_view name) noexcept {
    Name16 stored;
    Assign(stored, BeforeNul(name));
    AnsiUpperBuff(stored.chars, stored.length);
    return stored;
}

}  // namespace rivevare::base

// The library works in Windows-1252, while a terminal in a UTF-8 locale
// reads and writes UTF-8.  Text crosses between the two here, through iconv;
// in a locale of any other character set bytes pass unchanged.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rivevare::cli {

// Takes the character set from the locale (LC_CTYPE of the environment);
// called once, before any text crosses.
void SetUpTerminalText();
// True when text is converted.
bool ConvertsText();

// Terminal text as the library takes it; nullopt, with the reason in
// problem, when a character has no Windows-1252 form or the text is no UTF-8.
std::optional<std::string> ToLibrary(std::string_view text, std::string& problem);
// Library text as the terminal shows it; a byte that Windows-1252 leaves
// undefined is written as \xHH.
std::string ToTerminal(std::string_view text);

}  // namespace rivevare::cli

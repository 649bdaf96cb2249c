/*
 * Converts between the terminal's UTF-8 and the library's Windows-1252 through two iconv
 * descriptors that the whole program shares. SetUpTerminalText opens both or leaves both unset,
 * and has to run before the first conversion. While they are unset, ToLibrary and ToTerminal
 * return the text unchanged. ToLibrary refuses a text it cannot convert and gives the reason,
 * whereas ToTerminal puts \xHH for a byte without a character and goes on.
 */
#include "terminal_text.h"

#include <iconv.h>
#include <langinfo.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <cwchar>

namespace rivevare::cli {
namespace {

constexpr const char* kLibrarySet = "WINDOWS-1252";
constexpr const char* kTerminalSet = "UTF-8";
// A Windows-1252 character takes at most three bytes in UTF-8 (the euro sign).
constexpr std::size_t kMaxUtf8PerByte = 3;

// The value that iconv_open returns on failure, so a failed descriptor looks like one never
// opened.
const iconv_t kNoConversion = reinterpret_cast<iconv_t>(-1);
iconv_t to_library = kNoConversion;
iconv_t to_terminal = kNoConversion;

std::string Hex(unsigned char byte) {
    char text[5];
    std::snprintf(text, sizeof text, "\\x%02X", byte);
    return text;
}

// Why the UTF-8 text at offset could not be converted.
std::string Unconvertible(std::string_view text, std::size_t offset) {
    std::mbstate_t state{};
    wchar_t character = 0;
    // Decodes by the locale that SetUpTerminalText chose. The result -1 stands for an invalid
    // sequence, -2 for one that the end of the text cuts short.
    std::size_t length = std::mbrtowc(&character, text.data() + offset, text.size() - offset, &state);
    if (length == static_cast<std::size_t>(-1) || length == static_cast<std::size_t>(-2))
        return "the byte at place " + std::to_string(offset + 1) + ", " +
               Hex(static_cast<unsigned char>(text[offset])) + ", is not UTF-8";
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
    return "the character '" + std::string(text.substr(offset, length)) + "' (" + code +
           ") has no Windows-1252 form, the character set of the library";
}

}  // namespace

void SetUpTerminalText() {
    // Only the character type is taken from the environment, so numbers keep the decimal point of
    // the C locale.
    std::setlocale(LC_CTYPE, "");
    if (std::strcmp(nl_langinfo(CODESET), kTerminalSet) != 0) return;
    to_library = iconv_open(kLibrarySet, kTerminalSet);
    to_terminal = iconv_open(kTerminalSet, kLibrarySet);
    if (to_library != kNoConversion && to_terminal != kNoConversion) return;
    std::fprintf(stderr, "rivevare: warning: no conversion between UTF-8 and Windows-1252: %s\n",
                 std::strerror(errno));
    // One of the two may have opened. Resetting both lets ConvertsText look at to_library alone.
    to_library = to_terminal = kNoConversion;
}

bool ConvertsText() { return to_library != kNoConversion; }

std::optional<std::string> ToLibrary(std::string_view text, std::string& problem) {
    if (!ConvertsText()) return std::string(text);
    // Each character takes one byte in Windows-1252 and at least one in UTF-8, so the result never
    // outgrows the input.
    std::string out(text.size(), '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t in_left = text.size();
    char* put = out.data();
    std::size_t out_left = out.size();
    // Brings the shared descriptor back to its initial state, whatever an earlier call left.
    iconv(to_library, nullptr, nullptr, nullptr, nullptr);
    if (iconv(to_library, &in, &in_left, &put, &out_left) == static_cast<std::size_t>(-1)) {
        // iconv stops at the start of the sequence it cannot convert: with 4 of 10 bytes left, the
        // offset is 6.
        problem = Unconvertible(text, text.size() - in_left);
        return std::nullopt;
    }
    out.resize(out.size() - out_left);
    return out;
}

std::string ToTerminal(std::string_view text) {
    if (!ConvertsText()) return std::string(text);
    std::string out;
    char* in = const_cast<char*>(text.data());
    std::size_t in_left = text.size();
    iconv(to_terminal, nullptr, nullptr, nullptr, nullptr);
    while (in_left > 0) {
        char buffer[256 * kMaxUtf8PerByte];
        char* put = buffer;
        std::size_t out_left = sizeof buffer;
        std::size_t done = iconv(to_terminal, &in, &in_left, &put, &out_left);
        out.append(buffer, sizeof buffer - out_left);
        // What was converted before the stop is already appended. E2BIG only means that the buffer
        // is full, and the next round goes on from in.
        if (done != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
        out += Hex(static_cast<unsigned char>(*in));  // undefined in Windows-1252
        ++in;
        --in_left;
    }
    return out;
}

}  // namespace rivevare::cli

/*
 * Finds the first word at which two program outputs part. Both are cut at blanks and line ends, so
 * layout does not matter, and each pair of words is compared by value when both are numbers,
 * otherwise as text.
 */
#include "support/program_output.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "support/words.h"

namespace rivevare::bench {
namespace {

// The words of an output.
std::vector<std::string_view> OutputWords(std::string_view text) { return Words(text, " \t\r\n"); }

// The word's value when all of it is a number (".5" too).
std::optional<double> Number(std::string_view word) {
    std::size_t sign = word.starts_with('-') ? 1 : 0;
    std::string text(word.substr(0, sign));
    // "-.5" is read as "-0.5".
    if (word.substr(sign).starts_with('.')) text.push_back('0');
    text.append(word.substr(sign));
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word must be used up, so "5," is text; so is a number out of double's range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool Agree(std::string_view expected, std::string_view actual) {
    std::optional<double> a = Number(expected);
    std::optional<double> b = Number(actual);
    if (!a || !b) return expected == actual;
    // For 200000 and 200001 the allowed gap is about 2, so they agree; for values below 1 it stays
    // at 1e-5.
    double scale = std::max({1.0, std::fabs(*a), std::fabs(*b)});
    return std::fabs(*a - *b) <= kAgreement * scale;
}

std::string Shown(const std::vector<std::string_view>& words, std::size_t i) {
    if (i >= words.size()) return "the end";
    std::string shown(1, '"');
    shown.append(words[i]).push_back('"');
    return shown;
}

}  // namespace

std::string OutputDifference(std::string_view expected, std::string_view actual) {
    std::vector<std::string_view> want = OutputWords(expected);
    std::vector<std::string_view> got = OutputWords(actual);
    // Running to the longer list reports missing and extra words: "1 2" expected against "1" stops
    // at word 2, shown as the end.
    for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
        if (i < want.size() && i < got.size() && Agree(want[i], got[i])) continue;
        return "word " + std::to_string(i + 1) + ": " + Shown(got, i) + " where " + Shown(want, i) +
               " was expected";
    }
    return "";
}

}  // namespace rivevare::bench

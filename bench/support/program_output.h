// Comparing what BASIC interpreters print: each prints numbers its own way
// (" 5 " or "5", "0.333333" or ".3333333", "1e+10"), so outputs are compared
// as words, numbers by value.
#pragma once

#include <string>
#include <string_view>

namespace rivevare::bench {

// Two numbers agree to within 1e-5 of the larger, or of 1 below 1: yabasic
// prints six significant digits, and the host computes with 6-byte reals.
constexpr double kAgreement = 1e-5;

// The empty text when the outputs agree, else the first words that differ.
std::string OutputDifference(std::string_view expected, std::string_view actual);

}  // namespace rivevare::bench

// Texts never seen before: a text followed by 16 blanks, each a space or a
// tab, that Next() walks through all 65,536 mixes of, one blank changed per
// step (a Gray code: step n changes blank n's lowest set bit, and the step
// that wraps to 0 changes the last blank, which closes the cycle), so that
// the same text comes back only every 65,536 calls: more than any cache of
// texts can hold, at the cost of one store.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace rivevare::bench {

class TextVariants {
public:
    static constexpr int kBlanks = 16;

    explicit TextVariants(std::string_view text) : text_(text), start_(text.size()) {
        text_.append(kBlanks, ' ');
    }

    const char* Next() {
        ++step_;
        int changed = std::min(std::countr_zero(step_), kBlanks - 1);
        char& blank = text_[start_ + static_cast<std::size_t>(changed)];
        blank = blank == ' ' ? '\t' : ' ';
        return text_.c_str();
    }

    std::size_t size() const { return text_.size(); }

private:
    std::string text_;
    std::size_t start_;
    std::uint16_t step_ = 0;
};

}  // namespace rivevare::bench

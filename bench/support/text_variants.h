// Texts never seen before: a text followed by 16 blanks, each a space or a
// tab, that Next() walks through all 65,536 mixes of, one blank changed per
// step (a Gray code: step n changes blank n's lowest set bit, and the step
// that wraps to 0 changes the last blank, which closes the cycle), so that
// the same text comes back only every 65,536 calls: more than any cache of
// texts can hold.
//
// Each text is made a few calls before it is given, in one of a ring of
// copies, as a host's texts are read or built before they are evaluated: a
// text given the moment its blank was stored would time the processor's
// wait for that store (a load that spans a byte just stored waits until
// the store is written), which falls on whichever engine first reads the
// text with loads wider than a byte, not on the evaluation.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace rivevare::bench {

class TextVariants {
public:
    static constexpr int kBlanks = 16;

    explicit TextVariants(std::string_view text) : text_(text), start_(text.size()) {
        text_.append(kBlanks, ' ');
        copies_.fill(text_);
        for (int step = 1; step < kAhead; ++step) MakeNext();
    }

    // The text made kAhead - 1 calls ago, the next one made now.
    const char* Next() {
        MakeNext();
        return copies_[static_cast<std::uint16_t>(step_ - (kAhead - 1)) % kAhead].c_str();
    }

    std::size_t size() const { return text_.size(); }

private:
    static constexpr int kAhead = 4;
    static_assert(65536 % kAhead == 0, "the ring's turns must close with the cycle");

    // Advances one step, in the text and in the copy that is given last.
    void MakeNext() {
        ++step_;
        int changed = std::min(std::countr_zero(step_), kBlanks - 1);
        char& blank = text_[start_ + static_cast<std::size_t>(changed)];
        blank = blank == ' ' ? '\t' : ' ';
        std::memcpy(copies_[step_ % kAhead].data() + start_, text_.data() + start_, kBlanks);
    }

    std::string text_;
    std::array<std::string, kAhead> copies_;
    std::size_t start_;
    std::uint16_t step_ = 0;
};

}  // namespace rivevare::bench

// What the fuzz harnesses share: reading the fuzzer's bytes, a check that
// stops the run, and the cleanup that brings the library back to its
// start-up state with nothing leaked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/global_memory.h"
#include "platform/heap.h"
#include "rivevare/rivevare.h"
#include "support/guarded_buffer.h"
#include "text/short_text.h"

namespace rivevare::fuzz {

using testing::GuardedBuffer;

// A failed check is a finding: report it and crash, so that libFuzzer keeps
// the input and the replay test fails.
[[noreturn]] inline void Fail(const char* file, int line, const char* what) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
    std::abort();
}
#define FUZZ_CHECK(condition) \
    ((condition) ? static_cast<void>(0) : ::rivevare::fuzz::Fail(__FILE__, __LINE__, #condition))

// Takes the fuzzer's bytes from the front; past the end every read gives 0
// or the empty text.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return size_ == 0; }
    std::uint8_t Byte() {
        if (size_ == 0) return 0;
        --size_;
        return *data_++;
    }
    std::uint16_t Word() { return static_cast<std::uint16_t>(Byte() | Byte() << 8); }
    std::int16_t Int16() { return static_cast<std::int16_t>(Word()); }
    // The bytes up to the next separator (which is taken) or to the end.
    std::string Until(std::uint8_t separator) {
        const void* found = size_ == 0 ? nullptr : std::memchr(data_, separator, size_);
        std::size_t length = found != nullptr ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(found) - data_) : size_;
        std::string text(reinterpret_cast<const char*>(data_), length);
        Skip(found != nullptr ? length + 1 : length);
        return text;
    }
    // A text of at most max_length bytes, its length taken from one byte.
    std::string Text(std::size_t max_length = 255) {
        std::size_t length = Byte();
        if (length > max_length) length = max_length;
        if (length > size_) length = size_;
        std::string text(reinterpret_cast<const char*>(data_), length);
        Skip(length);
        return text;
    }
    std::string Rest() { return Until(0); }

private:
    void Skip(std::size_t n) {
        data_ += n;
        size_ -= n;
    }
    const std::uint8_t* data_;
    std::size_t size_;
};

// Brings the library back to its start-up state for the next input: every
// slot free, the detached working state emptied and alpha mode off.  Then
// nothing of the library's heap and no saved state may be left; the result
// buffer is the one shareable block kept.
inline void ResetAndCheckNothingLeft() {
    platform::HeapResetKnobs();
    platform::GlobalFailNth(0);
    for (int16_t slot = 0; slot < 17; ++slot) DESTROYSCROBJECT(slot);
    int16_t index = CREATESCROBJECT();  // releases what a task without an object left
    FUZZ_CHECK(index == 0);
    SETALPHAMODE(0);
    DESTROYSCROBJECT(index);
    FUZZ_CHECK(platform::HeapLiveBlocks() == 0);
    FUZZ_CHECK(platform::GlobalLiveBlocks() == 1);
}

// The same for a harness whose one task created the object at index before
// anything else and kept it: destroying it releases everything the input
// made, once alpha mode, which a new object takes over, is off again.
inline void DestroyAndCheckNothingLeft(int16_t index) {
    platform::HeapResetKnobs();
    platform::GlobalFailNth(0);
    SETALPHAMODE(0);
    DESTROYSCROBJECT(index);
    FUZZ_CHECK(platform::HeapLiveBlocks() == 0);
    FUZZ_CHECK(platform::GlobalLiveBlocks() == 1);
}

}  // namespace rivevare::fuzz

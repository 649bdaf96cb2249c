// Memory that ends where an unreadable page begins: a buffer placed at its
// tail crashes on the first byte written or read past it, with or without a
// sanitizer.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace rivevare::testing {

class GuardedBuffer {
public:
    explicit GuardedBuffer(std::size_t capacity = 1 << 17) {
        std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        usable_ = (capacity + page - 1) / page * page;
        mapped_ = usable_ + page;
        void* map = mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (map == MAP_FAILED) std::abort();
        base_ = static_cast<char*>(map);
        if (mprotect(base_ + usable_, page, PROT_NONE) != 0) std::abort();
    }
    ~GuardedBuffer() { munmap(base_, mapped_); }
    GuardedBuffer(const GuardedBuffer&) = delete;
    GuardedBuffer& operator=(const GuardedBuffer&) = delete;

    std::size_t capacity() const { return usable_; }

    // The last size bytes before the guard page, each set to fill.
    char* Tail(std::size_t size, char fill) {
        char* tail = base_ + usable_ - size;
        std::memset(tail, fill, size);
        return tail;
    }
    // Whether the last size bytes all still hold fill.
    bool TailIntact(std::size_t size, char fill) const {
        const char* tail = base_ + usable_ - size;
        for (std::size_t i = 0; i < size; ++i) {
            if (tail[i] != fill) return false;
        }
        return true;
    }
    // text and its terminator as the last bytes, so that reading past the
    // terminator crashes.
    char* PlaceText(std::string_view text) {
        char* begin = Tail(text.size() + 1, '\0');
        std::memcpy(begin, text.data(), text.size());
        return begin;
    }

private:
    char* base_;
    std::size_t usable_;
    std::size_t mapped_;
};

}  // namespace rivevare::testing

// The one process-wide lock under which every exported call runs.
#pragma once

#include <mutex>

namespace rivevare::base {

std::mutex& LibraryMutex() noexcept;

// Held by an exported call from its selection of the caller's object to its
// return, so that calls from several threads never overlap.
class LibraryLock {
public:
    LibraryLock() noexcept : guard_(LibraryMutex()) {}

private:
    std::lock_guard<std::mutex> guard_;
};

}  // namespace rivevare::base

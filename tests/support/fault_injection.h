// Memory-failure injection: a scenario is run once for every heap allocation
// that it makes, with that one allocation failing (the n-th, n = 1, 2, ...),
// until a run makes fewer than n allocations and so runs clean.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "base/heap.h"

namespace rivevare::testing {

// For n = 1, 2, ...: setup() with no failure; run() with the n-th allocation
// from its start failing; check(failed), with failed true when run() reached
// that allocation; cleanup().  After every cleanup the heap's live blocks are
// back where they were before setup.  Gives the number of runs in which an
// allocation failed, so that a test can tell that its scenario allocates.
template <typename Setup, typename Run, typename Check, typename Cleanup>
std::uint64_t FailEachAllocation(Setup setup, Run run, Check check, Cleanup cleanup) {
    constexpr std::uint64_t kGiveUp = 100000;
    for (std::uint64_t n = 1; n < kGiveUp; ++n) {
        SCOPED_TRACE(::testing::Message() << "allocation " << n << " fails");
        std::size_t live_at_start = base::HeapLiveBlocks();
        setup();
        std::uint64_t before = base::HeapAllocationCount();
        base::HeapFailNth(n);
        run();
        bool failed = base::HeapAllocationCount() - before >= n;
        base::HeapResetKnobs();
        check(failed);
        cleanup();
        EXPECT_EQ(base::HeapLiveBlocks(), live_at_start);
        if (!failed) return n - 1;
    }
    ADD_FAILURE() << "the scenario never ran clean";
    return kGiveUp;
}

}  // namespace rivevare::testing

// The programs of texts evaluated before, kept by the texts' contents, so
// that a text evaluated again runs its program instead of being parsed.  A
// run gives exactly what evaluating the text afresh gives; the variables of
// a program are looked up again when the script's tables have changed since
// (see RunProgram).
//
// The cache belongs to the process, beside the evaluator's other records,
// and takes no memory from the library heap: a fixed index and a fixed
// store of programs (kProgramStoreBytes).  A text is compiled into the
// store only when it is seen a second time, so that texts seen once cost no
// more than the lookup.  A full store stays as it is while its programs run
// often enough, and is emptied as a whole and filled anew when they no
// longer do: a loop wider than the store costs about what evaluating its
// texts afresh costs.
#pragma once

#include <cstddef>
#include <string_view>

#include "real/real6_word.h"
#include "state/script.h"

namespace rivevare::eval {

constexpr std::size_t kProgramIndexSlots = 2048;
constexpr std::size_t kProgramStoreBytes = 256 * 1024;

// Evaluates text (at most 255 characters; more are never read).  Drops any
// pending error first.  True with the value, or false with zero and the
// error pending and placed.
bool EvaluateText(state::Script& script, std::string_view text, real::RealWord& value) noexcept;

// Turns the cache off (every text evaluated afresh, nothing looked up or
// kept) or back on, with what it kept before; on at start.  The engine to
// compare the cache with.
void SetProgramCache(bool on) noexcept;

}  // namespace rivevare::eval

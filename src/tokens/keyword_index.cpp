/*
 * Keeps one process-wide name index over the keyword table and passes searches, appends and
 * invalidations on to it.
 */
#include "tokens/keyword_index.h"

#include "frame/object_state.h"
#include "text/name_index.h"
#include "tokens/keywords.h"

namespace rivevare::tokens {
namespace {

// Reads the name from whichever state is working at the moment of the call.
struct KeywordName {
    std::string_view operator()(int record) const { return View(Working().Keywords[record].Name); }
};

// 512 slots, twice the table's capacity.
static_assert((1 << 9) >= 2 * kMaxKeywords);
constinit text::NameIndex<9, KeywordName> index;

}  // namespace

int FindKeywordRecord(std::string_view name) noexcept { return index.Find(name, KeywordCount()); }

void IndexAddedKeyword(int record) noexcept { index.Added(record); }

void InvalidateKeywordIndex() noexcept { index.Invalidate(); }

}  // namespace rivevare::tokens

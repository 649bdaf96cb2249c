// A hash index from names to the records of the working state's keyword
// table, so that the tokenizer's lookup of every word does not scan the
// table.  It lives outside the state block in fixed storage and only ever
// speeds a search up: its answer is always the linear scan's.
//
// It rebuilds itself when the working state was replaced (the frame's
// generation changed) or the number of records in use is not the one it
// covers.  Code that changes the table's records in place, or replaces them
// wholesale with the same count, must call InvalidateKeywordIndex.
#pragma once

#include <string_view>

namespace rivevare::tokens {

// The index of the first record in use whose name equals name exactly, or -1.
int FindKeywordRecord(std::string_view name) noexcept;

// Called after record was appended as the last record in use.
void IndexAddedKeyword(int record) noexcept;

// The next search rebuilds the index from the table.
void InvalidateKeywordIndex() noexcept;

}  // namespace rivevare::tokens

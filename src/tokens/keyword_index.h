// The name index of the working state's keyword table (see
// text/name_index.h), so that the tokenizer's lookup of every word does not
// scan the table.  Code that changes the table's records in place, or
// replaces them wholesale with the same count, calls InvalidateKeywordIndex.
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

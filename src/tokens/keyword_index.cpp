#include "tokens/keyword_index.h"

#include <cstdint>
#include <cstring>

#include "frame/object_state.h"
#include "frame/script_database.h"
#include "tokens/keywords.h"

namespace rivevare::tokens {
namespace {

// Twice the table's capacity, so that a probe sequence stays short.
constexpr std::uint32_t kIndexSlots = 512;
static_assert(kIndexSlots >= 2 * kMaxKeywords && (kIndexSlots & (kIndexSlots - 1)) == 0);
constexpr std::uint32_t kSlotMask = kIndexSlots - 1;

struct KeywordIndex {
    std::uint16_t slots[kIndexSlots];  // record index + 1; 0: free
    std::uint32_t generation;          // the working state it was built on
    int records;                       // records 0..records-1 are indexed; -1: stale
};
constinit KeywordIndex index{{}, 0, -1};

std::uint32_t HashName(std::string_view name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

std::string_view RecordName(int record) { return View(Working().Keywords[record].Name); }

// Records are inserted in table order, so a name that is already indexed
// belongs to an earlier record, which keeps it.
void Insert(int record) {
    std::string_view name = RecordName(record);
    std::uint32_t i = HashName(name) & kSlotMask;
    for (; index.slots[i] != 0; i = (i + 1) & kSlotMask) {
        if (RecordName(index.slots[i] - 1) == name) return;
    }
    index.slots[i] = static_cast<std::uint16_t>(record + 1);
}

bool Covers(int records) {
    return index.records == records && index.generation == frame::WorkingGeneration();
}

void Rebuild(int records) {
    std::memset(index.slots, 0, sizeof index.slots);
    for (int record = 0; record < records; ++record) Insert(record);
    index.records = records;
    index.generation = frame::WorkingGeneration();
}

}  // namespace

int FindKeywordRecord(std::string_view name) noexcept {
    int records = KeywordCount();
    if (!Covers(records)) Rebuild(records);
    for (std::uint32_t i = HashName(name) & kSlotMask; index.slots[i] != 0; i = (i + 1) & kSlotMask) {
        int record = index.slots[i] - 1;
        if (RecordName(record) == name) return record;
    }
    return -1;
}

void IndexAddedKeyword(int record) noexcept {
    if (Covers(record)) {
        Insert(record);
        index.records = record + 1;
    } else {
        index.records = -1;
    }
}

void InvalidateKeywordIndex() noexcept { index.records = -1; }

}  // namespace rivevare::tokens

#include "tokens/keyword_index.h"

#include <cstdint>
#include <cstring>

#include "frame/object_state.h"
#include "frame/script_database.h"
#include "tokens/keywords.h"

namespace rivevare::tokens {
namespace {

// 512 slots, twice the table's capacity, so that a probe sequence stays short.
constexpr int kSlotBits = 9;
constexpr std::uint32_t kIndexSlots = 1u << kSlotBits;
static_assert(kIndexSlots >= 2 * kMaxKeywords);
constexpr std::uint32_t kSlotMask = kIndexSlots - 1;

struct KeywordIndex {
    std::uint16_t slots[kIndexSlots];  // record index + 1; 0: free
    std::uint32_t generation;          // the working state it was built on
    int records;                       // records 0..records-1 are indexed; -1: stale
};
constinit KeywordIndex index{{}, 0, -1};

std::uint64_t Load(const char* bytes, std::size_t size) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, size);
    return word;
}

// The slot at which a name's probe starts.  Names are short, so the hash
// reads the first and the last eight characters (four in names shorter than
// eight; they overlap in names shorter than sixteen) in two loads, rather
// than taking a multiplication per character.
std::uint32_t HomeSlot(std::string_view name) {
    const char* p = name.data();
    std::size_t n = name.size();
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    if (n >= 8) {
        head = Load(p, 8);
        tail = Load(p + n - 8, 8);
    } else if (n >= 4) {
        head = Load(p, 4);
        tail = Load(p + n - 4, 4);
    } else if (n > 0) {
        head = Load(p, n);
    }
    std::uint64_t hash = ((head * 0x9E3779B97F4A7C15u) ^ (tail + n)) * 0xC2B2AE3D27D4EB4Fu;
    return static_cast<std::uint32_t>(hash >> (64 - kSlotBits));  // the best-mixed bits
}

std::string_view RecordName(int record) { return View(Working().Keywords[record].Name); }

// Records are inserted in table order, so a name that is already indexed
// belongs to an earlier record, which keeps it.
void Insert(int record) {
    std::string_view name = RecordName(record);
    std::uint32_t i = HomeSlot(name);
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
    for (std::uint32_t i = HomeSlot(name); index.slots[i] != 0; i = (i + 1) & kSlotMask) {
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

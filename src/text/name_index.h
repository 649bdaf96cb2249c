// A hash index from names to the records of a fixed table in the working
// state (keywords, variables), so that a lookup does not scan the table.  It
// lives outside the state block in fixed storage and only ever speeds a
// search up: its answer is always the linear scan's, the first record in use
// with the name.
//
// It rebuilds itself when the working state was replaced (the frame's
// generation changed) or the number of records in use is not the one it
// covers; code that changes records in place, or replaces them wholesale with
// the same count, calls Invalidate.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "frame/script_database.h"

namespace rivevare::text {

// kSlotBits sets 2^kSlotBits slots: at least twice the table's capacity, so
// that a probe sequence stays short.  NameOf is a callable giving the name of
// a record by its index.
template <int kSlotBits, typename NameOf>
class NameIndex {
public:
    // The first record of 0..records-1 whose name equals name, or -1.
    int Find(std::string_view name, int records) noexcept {
        if (!Covers(records)) Rebuild(records);
        for (std::uint32_t i = HomeSlot(name); slots_[i] != 0; i = (i + 1) & kMask) {
            int record = slots_[i] - 1;
            if (NameOf{}(record) == name) return record;
        }
        return -1;
    }

    // Called after record was appended as the last record in use.
    void Added(int record) noexcept {
        if (Covers(record)) {
            Insert(record);
            records_ = record + 1;
        } else {
            records_ = -1;
        }
    }

    void Invalidate() noexcept { records_ = -1; }

private:
    static constexpr std::uint32_t kSlots = 1u << kSlotBits;
    static constexpr std::uint32_t kMask = kSlots - 1;

    template <typename Word>
    static std::uint64_t Load(const char* bytes) {
        Word word;
        std::memcpy(&word, bytes, sizeof word);
        return word;
    }

    // The slot at which a name's probe starts.  Names are short, so the hash
    // reads the first and the last eight characters (four in names shorter
    // than eight; they overlap in names shorter than sixteen) in two loads of
    // their full width, and the characters of a name shorter than four one
    // by one, rather than taking a multiplication per character.
    static std::uint32_t HomeSlot(std::string_view name) {
        const char* p = name.data();
        std::size_t n = name.size();
        std::uint64_t head = 0;
        std::uint64_t tail = 0;
        if (n >= 8) {
            head = Load<std::uint64_t>(p);
            tail = Load<std::uint64_t>(p + n - 8);
        } else if (n >= 4) {
            head = Load<std::uint32_t>(p);
            tail = Load<std::uint32_t>(p + n - 4);
        } else if (n > 0) {
            head = static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[n / 2]) << 8 |
                   static_cast<std::uint64_t>(static_cast<unsigned char>(p[n - 1])) << 16;
        }
        std::uint64_t hash = ((head * 0x9E3779B97F4A7C15u) ^ (tail + n)) * 0xC2B2AE3D27D4EB4Fu;
        return static_cast<std::uint32_t>(hash >> (64 - kSlotBits));  // the best-mixed bits
    }

    // Records are inserted in table order, so a name that is already indexed
    // belongs to an earlier record, which keeps it.
    void Insert(int record) {
        std::string_view name = NameOf{}(record);
        std::uint32_t i = HomeSlot(name);
        for (; slots_[i] != 0; i = (i + 1) & kMask) {
            if (NameOf{}(slots_[i] - 1) == name) return;
        }
        slots_[i] = static_cast<std::uint16_t>(record + 1);
    }

    bool Covers(int records) const {
        return records_ == records && generation_ == frame::WorkingGeneration();
    }

    void Rebuild(int records) {
        std::memset(slots_, 0, sizeof slots_);
        for (int record = 0; record < records; ++record) Insert(record);
        records_ = records;
        generation_ = frame::WorkingGeneration();
    }

    std::uint16_t slots_[kSlots] = {};  // record index + 1; 0: free
    std::uint64_t generation_ = 0;      // the working state it was built on
    int records_ = -1;                  // records 0..records_-1 are indexed; -1: stale
};

}  // namespace rivevare::text

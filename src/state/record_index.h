// A hash index from names to the records of a fixed table of one object's
// state (keywords, variables), so that a lookup does not scan the table.  It
// lives beside the state block, with the object, and only ever speeds a
// search up: its answer is always the linear scan's, the first record in use
// with the name.
//
// It is built for one version of its table (see state/script.h) and rebuilds
// itself when asked with another; an appended record is inserted in place.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "state/object_state.h"

namespace rivevare::state {

// kSlotBits sets 2^kSlotBits slots: at least twice the table's capacity, so
// that a probe sequence stays short.  NameOf is a callable giving the name of
// a record of a state by its index.
template <int kSlotBits, typename NameOf>
class NameIndex {
public:
    // The first record of 0..records-1 whose name equals name, or -1, with
    // version the table's version.
    int Find(const ScrObjectState& state, std::string_view name, int records, std::uint64_t version) noexcept {
        if (built_for_ != version) Rebuild(state, records, version);
        for (std::uint32_t i = HomeSlot(name); slots_[i] != 0; i = (i + 1) & kMask) {
            int record = slots_[i] - 1;
            if (NameOf{}(state, record) == name) return record;
        }
        return -1;
    }

    // Called after record was appended as the last record in use, which
    // moved the table from version before to version now.
    void Appended(const ScrObjectState& state, int record, std::uint64_t before, std::uint64_t now) noexcept {
        if (built_for_ != before) return;
        Insert(state, record);
        built_for_ = now;
    }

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
    void Insert(const ScrObjectState& state, int record) {
        std::string_view name = NameOf{}(state, record);
        std::uint32_t i = HomeSlot(name);
        for (; slots_[i] != 0; i = (i + 1) & kMask) {
            if (NameOf{}(state, slots_[i] - 1) == name) return;
        }
        slots_[i] = static_cast<std::uint16_t>(record + 1);
    }

    void Rebuild(const ScrObjectState& state, int records, std::uint64_t version) {
        std::memset(slots_, 0, sizeof slots_);
        for (int record = 0; record < records; ++record) Insert(state, record);
        built_for_ = version;
    }

    std::uint16_t slots_[kSlots] = {};  // record index + 1; 0: free
    std::uint64_t built_for_ = 0;       // the table's version it holds; 0: none
};

}  // namespace rivevare::state

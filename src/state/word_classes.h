// What the tokenizer needs to know of a name, for every name an object
// gives a meaning: the token of the built-in or keyword that holds it and the
// class of the variable that holds it, in one hash table, so that a word is
// classified by one probe instead of a lookup per table.  It lives beside
// the state block, with the object, and only ever speeds a lookup up: its
// answers are the table scans' answers.
//
// It is built for one version of the keyword table, the variable table and
// the symbol store together (see state/script.h); an appended keyword or
// variable is entered in place.  The store may hold more names than the
// table takes; the store is then asked about every name the table leaves
// open.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "base/ansi.h"
#include "base/limits.h"

namespace rivevare::state {

// A name of at most 16 characters as two words of its bytes, zero-padded,
// and its length.
struct WordKey {
    std::uint64_t head;
    std::uint64_t tail;
    std::uint32_t length;

    static WordKey Of(std::string_view name) noexcept {
        char bytes[16] = {};
        std::size_t length = name.size() < sizeof bytes ? name.size() : sizeof bytes;
        if (length != 0) std::memcpy(bytes, name.data(), length);
        WordKey key;
        std::memcpy(&key.head, bytes, 8);
        std::memcpy(&key.tail, bytes + 8, 8);
        key.length = static_cast<std::uint32_t>(length);
        return key;
    }

    // The key of a word's stored name (base::StoredName: cut to 16
    // characters, upper-cased) from the word's length characters at bytes,
    // none of them NUL; no byte after them is read.  The bytes are loaded as
    // words, in registers, and a word of ASCII characters is upper-cased
    // eight characters at a time.
    static WordKey OfWord(const char* bytes, std::size_t length) noexcept {
        std::size_t kept = length < 16 ? length : 16;
        std::uint64_t head;
        std::uint64_t tail;
        LoadBytes(bytes, kept, head, tail);
        if (!IsAscii(head, tail)) {
            char upper[16];
            for (std::size_t i = 0; i < kept; ++i) upper[i] = base::AnsiUpper(bytes[i]);
            return Of(std::string_view(upper, kept));
        }
        return OfAscii(head, tail, static_cast<std::uint32_t>(kept));
    }

    // The n bytes (at most 16) at bytes as two words, first in the low byte
    // of head, zero after them; no byte after them is read.
    static void LoadBytes(const char* bytes, std::size_t n, std::uint64_t& head, std::uint64_t& tail) noexcept {
        tail = 0;
        if (n >= 8) {
            head = Load<std::uint64_t>(bytes);
            if (n > 8) tail = Load<std::uint64_t>(bytes + n - 8) >> (8 * (16 - n));
        } else {
            head = LoadShort(bytes, n);
        }
    }

    // Whether every byte of the two words is below 128.
    static bool IsAscii(std::uint64_t head, std::uint64_t tail) noexcept { return ((head | tail) & kHighBits) == 0; }

    // The key of a stored name's length characters (at most 16) given as
    // two words of their bytes, first in the low byte, zero after them, all
    // below 128 (IsAscii).
    static WordKey OfAscii(std::uint64_t head, std::uint64_t tail, std::uint32_t length) noexcept {
        return WordKey{UpperAscii(head), length > 8 ? UpperAscii(tail) : 0, length};
    }

private:
    static constexpr std::uint64_t kOnes = 0x0101010101010101u;
    static constexpr std::uint64_t kHighBits = 0x80 * kOnes;

    template <typename Word>
    static std::uint64_t Load(const char* bytes) noexcept {
        Word word;
        std::memcpy(&word, bytes, sizeof word);
        return word;
    }

    // n bytes below 8, first in the low byte: two loads that overlap for 4
    // to 7, the bytes one by one below that.
    static std::uint64_t LoadShort(const char* bytes, std::size_t n) noexcept {
        if (n >= 4) return Load<std::uint32_t>(bytes) | Load<std::uint32_t>(bytes + n - 4) << (8 * (n - 4));
        if (n == 0) return 0;
        auto byte = [bytes](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i); };
        return byte(0) | byte(n / 2) | byte(n - 1);
    }

    // a to z less 32 in every byte, for bytes below 128: a byte gets its
    // high bit from the first sum when it is a or above and from the second
    // when it is above z, and no sum carries into the next byte.
    static std::uint64_t UpperAscii(std::uint64_t word) noexcept {
        std::uint64_t from_a = word + (0x80 - 'a') * kOnes;
        std::uint64_t above_z = word + (0x80 - 'z' - 1) * kOnes;
        std::uint64_t lower = from_a & ~above_z & kHighBits;
        return word - (lower >> 2);
    }
};

// Where a name's meaning comes from, the stronger first: a built-in name or
// keyword record, then the symbol store, then the variable table.
enum class VariableSource : std::uint8_t { kNone, kTable, kStore };

struct WordClass {
    std::uint64_t head;
    std::uint64_t tail;
    std::uint8_t length;           // 0: a free slot (no empty name is entered)
    std::uint8_t has_keyword;      // a built-in or keyword record holds the name
    VariableSource variable_source;
    std::int16_t token;            // of the built-in or first record; -1: none
    std::int16_t variable_code;    // the tokenizer's class of the variable; 0: none
};

class WordClasses {
public:
    static constexpr std::uint32_t kSlots = 1024;
    // At most half the slots in use, so that a probe stays short; built-in
    // names, keywords and table variables always fit.
    static constexpr std::uint32_t kMaxNames = kSlots / 2;
    // The store's names are entered while fewer than kMaxNames are, and the
    // others always are, so a slot always stays free for a probe to end on.
    static constexpr std::uint32_t kMaxFixedNames = 9 + base::kMaxKeywords + base::kMaxVariables;
    static_assert(kMaxFixedNames <= kMaxNames && kMaxNames + kMaxFixedNames < kSlots);

    struct Versions {
        std::uint64_t keywords;
        std::uint64_t variables;
        std::uint64_t symbols;
        bool operator==(const Versions&) const noexcept = default;
    };

    bool BuiltFor(const Versions& versions) const noexcept { return built_for_ == versions; }
    // Whether every name of the store is entered.
    bool HoldsWholeStore() const noexcept { return whole_store_; }

    // The entry of a name, or nullptr.
    const WordClass* Find(const WordKey& key) const noexcept {
        for (std::uint32_t i = HomeSlot(key);; i = (i + 1) & kMask) {
            const WordClass& slot = slots_[i];
            if (slot.length == 0) return nullptr;
            if (slot.head == key.head && slot.tail == key.tail && slot.length == key.length) return &slot;
        }
    }

    // Emptied, to be filled for versions.
    void Clear(const Versions& versions) noexcept {
        std::memset(slots_, 0, sizeof slots_);
        names_ = 0;
        whole_store_ = true;
        built_for_ = versions;
    }

    // Built-in names and keyword records, in table order: the first keeps
    // the name.
    void EnterKeyword(std::string_view name, std::int16_t token) noexcept {
        WordClass* entry = Entry(name);
        if (entry == nullptr || entry->has_keyword != 0) return;
        entry->has_keyword = 1;
        entry->token = token;
    }

    // A variable of the table (in table order: the first keeps the name) or
    // of the store (which holds a name over the table).
    void EnterVariable(std::string_view name, std::int16_t code, VariableSource source) noexcept {
        if (source == VariableSource::kStore && names_ >= kMaxNames) {
            whole_store_ = false;
            return;
        }
        WordClass* entry = Entry(name);
        if (entry == nullptr || entry->variable_source >= source) return;
        entry->variable_source = source;
        entry->variable_code = code;
    }

    // After an append moved one table from version before to now: whether
    // the index was current and the caller is to enter the appended record.
    bool ExtendsFor(std::uint64_t Versions::*table, std::uint64_t before, std::uint64_t now) noexcept {
        if (built_for_.*table != before) return false;
        Versions wanted = built_for_;
        wanted.*table = now;
        built_for_ = wanted;
        return true;
    }

private:
    static constexpr std::uint32_t kMask = kSlots - 1;

    static std::uint32_t HomeSlot(const WordKey& key) noexcept {
        std::uint64_t hash = ((key.head * 0x9E3779B97F4A7C15u) ^ (key.tail + key.length)) * 0xC2B2AE3D27D4EB4Fu;
        return static_cast<std::uint32_t>(hash >> 54);  // the best-mixed 10 bits
    }
    static_assert(kSlots == 1u << 10);

    // The entry of a name, made when it has none; nullptr for the empty name.
    WordClass* Entry(std::string_view name) noexcept {
        if (name.empty()) return nullptr;
        WordKey key = WordKey::Of(name);
        std::uint32_t i = HomeSlot(key);
        for (; slots_[i].length != 0; i = (i + 1) & kMask) {
            WordClass& slot = slots_[i];
            if (slot.head == key.head && slot.tail == key.tail && slot.length == key.length) return &slot;
        }
        ++names_;
        slots_[i] = WordClass{key.head, key.tail, static_cast<std::uint8_t>(key.length), 0, VariableSource::kNone,
                              -1, 0};
        return &slots_[i];
    }

    WordClass slots_[kSlots] = {};
    std::uint32_t names_ = 0;
    bool whole_store_ = true;
    Versions built_for_ = {0, 0, 0};  // 0: no version of any table
};

}  // namespace rivevare::state

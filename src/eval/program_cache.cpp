#include "eval/program_cache.h"

#include <cstdint>
#include <cstring>
#include <new>

#include "base/limits.h"
#include "eval/eval_error.h"
#include "eval/parser.h"
#include "eval/program.h"
#include "real/wide_integer.h"

namespace rivevare::eval {
namespace {

// ---- The key -----------------------------------------------------------------

// A hash of the text's bytes, read 8 at a time (the last word overlapping
// the one before it), each pair of words folded into the hash by one wide
// product.  Only to spread texts over the index: a hit compares the texts.
constexpr std::uint64_t kMixA = 0xA0761D6478BD642Full;
constexpr std::uint64_t kMixB = 0xE7037ED1A0B428DBull;

std::uint64_t Fold(std::uint64_t a, std::uint64_t b) {
    real::uint128 product = static_cast<real::uint128>(a ^ kMixA) * (b ^ kMixB);
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

std::uint64_t Load64(const char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

std::uint64_t Load32(const char* bytes) {
    std::uint32_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

std::uint64_t Byte(const char* bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

// Texts over 16 bytes are read 16 at a time, each pair of words folded on
// its own with a salt of its place and the folds summed, so that no product
// waits for another: the sum of folds spreads texts as well as a fold does.
std::uint64_t HashText(std::string_view text) {
    const char* bytes = text.data();
    std::size_t n = text.size();
    std::uint64_t hash = n * kMixB;
    if (n < 4) return Fold(hash ^ (Byte(bytes, 0) << 16 | Byte(bytes, n / 2) << 8 | Byte(bytes, n - 1)), n);
    if (n <= 8) return Fold(hash ^ Load32(bytes), Load32(bytes + n - 4));
    if (n <= 16) return Fold(hash ^ Load64(bytes), Load64(bytes + n - 8));
    // Up to 32 bytes, the loop below once, without the loop.
    if (n <= 32) {
        return hash + Fold(Load64(bytes) ^ kMixA, Load64(bytes + 8)) +
               Fold(Load64(bytes + n - 16) ^ (kMixA + kMixB), Load64(bytes + n - 8));
    }
    std::uint64_t salt = kMixA;
    for (std::size_t i = 0; i + 16 < n; i += 16, salt += kMixB) hash += Fold(Load64(bytes + i) ^ salt, Load64(bytes + i + 8));
    return hash + Fold(Load64(bytes + n - 16) ^ salt, Load64(bytes + n - 8));
}

// ---- The store of programs -----------------------------------------------------

// A program kept: this header, then its steps, names, bindings, final error
// (when it fails) and text, each part 8-byte aligned.
struct Entry {
    std::uint64_t hash;
    std::uint16_t length;
    std::uint16_t step_count;
    std::uint16_t name_count;
    bool fails;
    Bindings bindings;
};

constexpr std::size_t Aligned(std::size_t bytes) { return (bytes + 7) & ~std::size_t{7}; }

struct EntryLayout {
    std::size_t steps;
    std::size_t names;
    std::size_t bindings;
    std::size_t final_error;
    std::size_t text;
    std::size_t size;
};

EntryLayout LayoutOf(std::size_t steps, std::size_t names, bool fails, std::size_t length) {
    EntryLayout layout{};
    layout.steps = Aligned(sizeof(Entry));
    layout.names = layout.steps + Aligned(steps * sizeof(Step));
    layout.bindings = layout.names + Aligned(names * sizeof(NameRef));
    layout.final_error = layout.bindings + Aligned(names * sizeof(NameBinding));
    layout.text = layout.final_error + (fails ? Aligned(sizeof(FinalError)) : 0);
    layout.size = layout.text + Aligned(length);
    return layout;
}

// Where texts' programs are, four slots to a group of 32 bytes, so that
// the index is small enough to stay in the nearest cache beside the
// evaluation's own data and a group lies in one line.  A slot: the place of
// a program in the store in 8-byte units + 1 (0: none) and a tag of its
// text's hash.  A text's home is one slot; its program is kept there or,
// when that holds another's, in another slot of the group (see
// SlotToKeepIn), so that a few hot texts whose homes meet each keep theirs.
// The group also keeps the marks of the last four texts seen once whose
// homes are in it, newest first, so that a few hot texts never push each
// other's mark out before their second sight; a text never seen before
// costs a few loads and stores.  A slot's tag is 8 bits of the hash: a kept
// program's entry holds the whole hash.  A mark is 32 bits of it, so that a
// text never seen before is hardly ever taken for one seen, which would
// compile it at its first sight.
constexpr std::size_t kGroupSlots = 4;
static_assert(kProgramIndexSlots % kGroupSlots == 0);

struct alignas(32) IndexGroup {
    std::uint16_t place[kGroupSlots];
    std::uint8_t kept[kGroupSlots];
    std::uint32_t seen[kGroupSlots];
};
static_assert(sizeof(IndexGroup) == 32);
static_assert(kProgramStoreBytes / 8 < UINT16_MAX);

struct Cache {
    bool off;
    IndexGroup index[kProgramIndexSlots / kGroupSlots];
    std::size_t used;
    alignas(8) unsigned char store[kProgramStoreBytes];
};
constinit Cache cache{};

// The scratch where a text is compiled.
constinit Program compiled{};

// A text's home: its group, and its slot there.
struct Home {
    IndexGroup& group;
    std::size_t slot;
};

Home HomeOf(std::uint64_t hash) {
    std::size_t home = static_cast<std::size_t>(hash >> 32) % kProgramIndexSlots;
    return Home{cache.index[home / kGroupSlots], home % kGroupSlots};
}
std::uint8_t TagOf(std::uint64_t hash) { return static_cast<std::uint8_t>(hash); }
std::uint32_t MarkOf(std::uint64_t hash) { return static_cast<std::uint32_t>(hash); }

Entry* EntryAt(std::uint16_t place) { return reinterpret_cast<Entry*>(cache.store + 8 * (place - 1)); }

template <typename T>
T* PartOf(Entry* entry, std::size_t offset) {
    return reinterpret_cast<T*>(reinterpret_cast<unsigned char*>(entry) + offset);
}

EntryLayout LayoutOf(const Entry& entry) {
    return LayoutOf(entry.step_count, entry.name_count, entry.fails, entry.length);
}

std::string_view TextOf(Entry* entry) {
    return std::string_view(PartOf<const char>(entry, LayoutOf(*entry).text), entry->length);
}

// Whether the n bytes at a and b are the same; short texts in a few loads
// (overlapping as the hash's), without a call.
[[gnu::always_inline]] inline bool SameBytes(const char* a, const char* b, std::size_t n) {
    if (n > 16) return std::memcmp(a, b, n) == 0;
    if (n >= 8) return Load64(a) == Load64(b) && Load64(a + n - 8) == Load64(b + n - 8);
    if (n >= 4) return Load32(a) == Load32(b) && Load32(a + n - 4) == Load32(b + n - 4);
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

// The entry of text in a slot of the group, or nullptr.  Whether the slot
// holds a program and whether its tag is the text's are asked in one
// branch: for a text never seen before the answer is nearly always no,
// whichever slots hold programs.
[[gnu::always_inline]] inline Entry* Find(const IndexGroup& group, std::size_t slot, std::uint64_t hash,
                                          std::string_view text) {
    if ((group.place[slot] == 0) | (group.kept[slot] != TagOf(hash))) return nullptr;
    Entry* entry = EntryAt(group.place[slot]);
    if (entry->hash != hash || entry->length != text.size() ||
        !SameBytes(TextOf(entry).data(), text.data(), text.size())) {
        return nullptr;
    }
    return entry;
}

// The slot a text's program is kept in: its home when free, else a free
// slot of the group, else the slot of the group's oldest program (the one
// nearest the start of the store).
std::size_t SlotToKeepIn(const Home& home) {
    const IndexGroup& group = home.group;
    if (group.place[home.slot] == 0) return home.slot;
    std::size_t oldest = home.slot;
    for (std::size_t slot = 0; slot < kGroupSlots; ++slot) {
        if (group.place[slot] == 0) return slot;
        if (group.place[slot] < group.place[oldest]) oldest = slot;
    }
    return oldest;
}

Entry* FindInGroup(const IndexGroup& group, std::uint64_t hash, std::string_view text) {
    for (std::size_t slot = 0; slot < kGroupSlots; ++slot) {
        if (Entry* entry = Find(group, slot, hash, text)) return entry;
    }
    return nullptr;
}

void Empty() {
    for (IndexGroup& group : cache.index) {
        for (std::uint16_t& place : group.place) place = 0;
    }
    cache.used = 0;
}

// Keeps a copy of the compiled program of text; the store is emptied first
// when it has no room left.
Entry* Keep(std::uint64_t hash, std::string_view text, const Program& program) {
    EntryLayout layout = LayoutOf(program.step_count, program.name_count, program.fails, text.size());
    if (cache.used + layout.size > kProgramStoreBytes) Empty();
    auto* entry = new (cache.store + cache.used) Entry{hash,
                                                      static_cast<std::uint16_t>(text.size()),
                                                      static_cast<std::uint16_t>(program.step_count),
                                                      static_cast<std::uint16_t>(program.name_count),
                                                      program.fails,
                                                      Bindings{nullptr, 0, 0, nullptr}};
    entry->bindings.names = PartOf<NameBinding>(entry, layout.bindings);
    std::memcpy(PartOf<Step>(entry, layout.steps), program.steps, program.step_count * sizeof(Step));
    std::memcpy(PartOf<NameRef>(entry, layout.names), program.names, program.name_count * sizeof(NameRef));
    if (program.fails) std::memcpy(PartOf<FinalError>(entry, layout.final_error), &program.final_error, sizeof(FinalError));
    std::memcpy(PartOf<char>(entry, layout.text), text.data(), text.size());
    Home home = HomeOf(hash);
    std::size_t slot = SlotToKeepIn(home);
    home.group.place[slot] = static_cast<std::uint16_t>(cache.used / 8 + 1);
    home.group.kept[slot] = TagOf(hash);
    cache.used += layout.size;
    return entry;
}

[[gnu::always_inline]] inline bool RunEntry(state::Script& script, Entry* entry, real::RealWord& value) {
    EntryLayout layout = LayoutOf(*entry);
    ProgramView view{TextOf(entry),
                     PartOf<const Step>(entry, layout.steps),
                     entry->step_count,
                     PartOf<const NameRef>(entry, layout.names),
                     entry->name_count,
                     entry->fails ? PartOf<const FinalError>(entry, layout.final_error) : nullptr};
    return RunProgram(script, view, entry->bindings, value);
}

// Whether a text with the mark was seen before in the group, its mark
// among the group's marks; records the mark when it was not, pushing out
// the oldest.
bool SeenBefore(IndexGroup& group, std::uint32_t mark) {
    std::uint32_t* seen = group.seen;
    if ((seen[0] == mark) | (seen[1] == mark) | (seen[2] == mark) | (seen[3] == mark)) return true;
    seen[3] = seen[2];
    seen[2] = seen[1];
    seen[1] = seen[0];
    seen[0] = mark;
    return false;
}

// A text seen before whose program its home slot does not hold: the one
// another slot of the group holds, or one compiled and kept now.  Out of
// line, so that the path of the texts found in their homes and of those
// never seen before stays short.
[[gnu::noinline]] bool EvaluateSeenBefore(state::Script& script, std::uint64_t hash, std::string_view text,
                                          real::RealWord& value) {
    if (Entry* entry = FindInGroup(HomeOf(hash).group, hash, text)) return RunEntry(script, entry, value);
    CompileText(text, compiled);
    return RunEntry(script, Keep(hash, text, compiled), value);
}

// Evaluates a text of 1 to 255 characters: the program kept for the text,
// or one compiled for it.  A text is compiled and kept the second time its
// group of slots sees its tag (since the tag was pushed out), unless
// another slot of the group holds its program; the first time only its tag
// is recorded.  In line in EvaluateText, whose path it is.
[[gnu::always_inline]] inline bool EvaluateCached(state::Script& script, std::string_view text,
                                                  real::RealWord& value) {
    if (cache.off) return EvaluateWhileCompiling(script, text, value);
    std::uint64_t hash = HashText(text);
    Home home = HomeOf(hash);
    if (Entry* entry = Find(home.group, home.slot, hash, text)) return RunEntry(script, entry, value);
    if (!SeenBefore(home.group, MarkOf(hash))) return EvaluateWhileCompiling(script, text, value);
    return EvaluateSeenBefore(script, hash, text, value);
}

}  // namespace

// An equals sign anywhere refuses the text with error 19, whatever else is
// wrong with it.  No element of an expression can hold one, so a text that
// evaluates holds none: the search is made only after a failure, whose error
// it then replaces.  Nothing else of a failed evaluation can be seen.
bool EvaluateText(state::Script& script, std::string_view text, real::RealWord& value) noexcept {
    DropEvalError();
    value = real::kZeroWord;
    text = base::Cut(text, base::kMaxExpressionLength);
    if (text.empty()) return true;
    real::RealWord result;
    if (EvaluateCached(script, text, result)) {
        value = result;
        return true;
    }
    if (const void* equals = std::memchr(text.data(), '=', text.size())) {
        RaiseEvalError({}, kErrorEquate);
        PlaceEvalError(static_cast<std::int16_t>(static_cast<const char*>(equals) - text.data() + 1), RV_INPUT_EXPRESSION);
    }
    return false;
}

void SetProgramCache(bool on) noexcept { cache.off = !on; }

}  // namespace rivevare::eval

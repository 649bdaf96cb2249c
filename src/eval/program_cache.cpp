#include "eval/program_cache.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Where texts' programs are: groups of four slots, each group chosen by a
// text's hash and holding, in 32 bytes, the tags of the texts whose
// programs its slots keep and the marks of the last four texts seen once
// that came to it, newest first.  A tag and a mark are the same 32 bits of
// the hash, so that one comparison of the group's eight words with them
// tells a text never seen before (nearly always no word is its own), and a
// few hot texts that meet in a group each keep their program and their
// mark.  A slot's place in the store is kept beside the groups: the place
// of its program in 8-byte units + 1, 0 for none.  A kept program's entry
// holds the whole hash.
constexpr std::size_t kGroupSlots = 4;
constexpr std::size_t kGroups = kProgramIndexSlots / kGroupSlots;
static_assert(kProgramIndexSlots % kGroupSlots == 0 && (kGroups & (kGroups - 1)) == 0);

struct alignas(32) IndexGroup {
    std::uint32_t kept[kGroupSlots];
    std::uint32_t seen[kGroupSlots];
};
static_assert(sizeof(IndexGroup) == 32);
static_assert(kProgramStoreBytes / 8 < UINT16_MAX);

using Places = std::uint16_t[kGroupSlots];

// Once a program has not fitted, the store is full: it is kept as it is and
// texts seen again are evaluated afresh ("turned away"), until a window of
// kWindowPerProgram turned away per program kept has passed with fewer
// runs of kept programs than one in kTurnedAwayPerRun of them.  Then the
// store is emptied and filled anew.  Emptying at once would compile every
// text of a loop wider than the store on every pass, at more than
// evaluating it afresh costs; kept as it is, the store runs the programs it
// holds, and still gives way to texts that have taken over from them.
constexpr std::uint32_t kWindowPerProgram = 4;
constexpr std::uint64_t kTurnedAwayPerRun = 16;

struct Cache {
    IndexGroup index[kGroups];
    Places places[kGroups];
    std::size_t used;
    bool off;
    bool full;
    std::uint32_t programs;     // kept since the store was emptied
    std::uint32_t runs;         // of kept programs, in the window
    std::uint32_t turned_away;  // in the window
    alignas(8) unsigned char store[kProgramStoreBytes];
};
constinit Cache cache{};

// The scratch where a text is compiled.
constinit Program compiled{};

// A text's group by the hash's top bits, its mark by its low ones.
std::size_t GroupOf(std::uint64_t hash) { return static_cast<std::size_t>(hash >> (64 - std::countr_zero(kGroups))); }
std::uint32_t MarkOf(std::uint64_t hash) { return static_cast<std::uint32_t>(hash); }

// The slots whose words equal mark, slot i as bit i: where the processor
// has them, the four words compared at once.
unsigned SlotsHolding(const std::uint32_t (&words)[kGroupSlots], std::uint32_t mark) {
#if defined(__SSE2__)
    static_assert(kGroupSlots == 4);
    __m128i four = _mm_load_si128(reinterpret_cast<const __m128i*>(words));
    __m128i equal = _mm_cmpeq_epi32(four, _mm_set1_epi32(static_cast<int>(mark)));
    return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(equal)));
#else
    unsigned slots = 0;
    for (std::size_t slot = 0; slot < kGroupSlots; ++slot) slots |= unsigned{words[slot] == mark} << slot;
    return slots;
#endif
}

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

// The entry kept at place when it is text's, or nullptr.
[[gnu::always_inline]] inline Entry* Confirmed(std::uint16_t place, std::uint64_t hash, std::string_view text) {
    if (place == 0) return nullptr;
    Entry* entry = EntryAt(place);
    if (entry->hash != hash || entry->length != text.size() ||
        !SameBytes(TextOf(entry).data(), text.data(), text.size())) {
        return nullptr;
    }
    return entry;
}

// The slot of a group a new program is kept in: a free one, else the one
// of the group's oldest program (the one nearest the start of the store).
std::size_t SlotToKeepIn(const Places& places) {
    std::size_t oldest = 0;
    for (std::size_t slot = 0; slot < kGroupSlots; ++slot) {
        if (places[slot] == 0) return slot;
        if (places[slot] < places[oldest]) oldest = slot;
    }
    return oldest;
}

// The entry of text among the slots of its group whose tags are its mark,
// or nullptr.
Entry* FindInGroup(std::size_t group, unsigned slots, std::uint64_t hash, std::string_view text) {
    for (; slots != 0; slots &= slots - 1) {
        if (Entry* entry = Confirmed(cache.places[group][std::countr_zero(slots)], hash, text)) return entry;
    }
    return nullptr;
}

// A tag of a slot without a program is left 0, so that a text whose mark
// it is merely looks further.
void Empty() {
    for (std::size_t group = 0; group < kGroups; ++group) {
        for (std::size_t slot = 0; slot < kGroupSlots; ++slot) {
            cache.places[group][slot] = 0;
            cache.index[group].kept[slot] = 0;
        }
    }
    cache.used = 0;
    cache.full = false;
    cache.programs = 0;
}

void StartWindow() {
    cache.runs = 0;
    cache.turned_away = 0;
}

// Whether a text seen again is compiled and kept: while the store has room,
// and once it is full, at the end of a window that emptied it.
bool MayKeep() {
    if (!cache.full) return true;
    if (++cache.turned_away < kWindowPerProgram * cache.programs) return false;
    bool earning = kTurnedAwayPerRun * cache.runs >= cache.turned_away;
    StartWindow();
    if (earning) return false;
    Empty();
    return true;
}

// Keeps a copy of the compiled program of text, or, when the store has no
// room left, marks it full and gives nullptr.
Entry* Keep(std::uint64_t hash, std::string_view text, const Program& program) {
    EntryLayout layout = LayoutOf(program.step_count, program.name_count, program.fails, text.size());
    if (cache.used + layout.size > kProgramStoreBytes) {
        cache.full = true;
        StartWindow();
        return nullptr;
    }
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
    std::size_t group = GroupOf(hash);
    std::size_t slot = SlotToKeepIn(cache.places[group]);
    cache.places[group][slot] = static_cast<std::uint16_t>(cache.used / 8 + 1);
    cache.index[group].kept[slot] = MarkOf(hash);
    cache.used += layout.size;
    ++cache.programs;
    return entry;
}

[[gnu::always_inline]] inline bool RunEntry(state::Script& script, Entry* entry, real::RealWord& value) {
    EntryLayout layout = LayoutOf(*entry);
    const Step* steps = PartOf<const Step>(entry, layout.steps);
    if (entry->step_count == 1 && !entry->fails && RunOneStep(script, steps[0], entry->bindings, value)) return true;
    ProgramView view{TextOf(entry),
                     steps,
                     entry->step_count,
                     PartOf<const NameRef>(entry, layout.names),
                     entry->name_count,
                     entry->fails ? PartOf<const FinalError>(entry, layout.final_error) : nullptr};
    return RunProgram(script, view, entry->bindings, value);
}

// A run of a program the store kept before, counted for the window.
[[gnu::always_inline]] inline bool RunKept(state::Script& script, Entry* entry, real::RealWord& value) {
    ++cache.runs;
    return RunEntry(script, entry, value);
}

// Records the mark of a text seen once in its group, pushing out the
// oldest: where the processor has them, the four words moved at once.
void MarkSeen(IndexGroup& group, std::uint32_t mark) {
    std::uint32_t* seen = group.seen;
#if defined(__SSE2__)
    __m128i four = _mm_load_si128(reinterpret_cast<const __m128i*>(seen));
    __m128i moved = _mm_or_si128(_mm_slli_si128(four, 4), _mm_cvtsi32_si128(static_cast<int>(mark)));
    _mm_store_si128(reinterpret_cast<__m128i*>(seen), moved);
#else
    seen[3] = seen[2];
    seen[2] = seen[1];
    seen[1] = seen[0];
    seen[0] = mark;
#endif
}

// A text some words of whose group are its mark, and whose program the
// first slot with its tag does not hold: the program another slot with its
// tag holds (kept: those slots), or, when the text was seen before, one
// compiled and kept now (unless the store is full), or else the text
// evaluated afresh, marked when it was not seen before.  Out of line, so
// that the paths of the texts whose programs are kept and of those never
// seen before stay short.
[[gnu::noinline]] bool EvaluateFurther(state::Script& script, std::uint64_t hash, std::string_view text,
                                       unsigned kept, unsigned seen, real::RealWord& value) {
    std::size_t group = GroupOf(hash);
    if (Entry* entry = FindInGroup(group, kept, hash, text)) return RunKept(script, entry, value);
    if (seen == 0) {
        MarkSeen(cache.index[group], MarkOf(hash));
    } else if (MayKeep()) {
        CompileText(text, compiled);
        if (Entry* entry = Keep(hash, text, compiled)) return RunEntry(script, entry, value);
    }
    return EvaluateWhileCompiling(script, text, value);
}

// Evaluates a text of 1 to 255 characters: the program kept for the text,
// or one compiled for it.  A text is compiled and kept at its second sight
// while its mark is still among its group's, and evaluated afresh at its
// first, its mark recorded.  In line in EvaluateText, whose path it is.
[[gnu::always_inline]] inline bool EvaluateCached(state::Script& script, std::string_view text,
                                                  real::RealWord& value) {
    if (cache.off) return EvaluateWhileCompiling(script, text, value);
    std::uint64_t hash = HashText(text);
    std::uint32_t mark = MarkOf(hash);
    std::size_t group = GroupOf(hash);
    IndexGroup& words = cache.index[group];
    unsigned kept = SlotsHolding(words.kept, mark);
    unsigned seen = SlotsHolding(words.seen, mark);
    if ((kept | seen) == 0) {
        MarkSeen(words, mark);
        return EvaluateWhileCompiling(script, text, value);
    }
    if (kept != 0) {
        if (Entry* entry = Confirmed(cache.places[group][std::countr_zero(kept)], hash, text)) {
            return RunKept(script, entry, value);
        }
    }
    return EvaluateFurther(script, hash, text, kept & (kept - 1), seen, value);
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

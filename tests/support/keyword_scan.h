// The keyword lookup written as the plain scan that the indexed lookup must
// agree with, and random keyword records that stress it: few distinct
// characters so that names repeat, mixed case, empty names, one-character
// names, built-in names, any token.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "objects/script_database.h"
#include "state/keyword_entry.h"
#include "state/object_state.h"

namespace rivevare::testing {

inline std::string_view RecordName(const state::KeywordEntry& entry) {
    return std::string_view(entry.Name.chars, std::min<std::size_t>(entry.Name.length, 16));
}

inline std::int16_t ScanKeywordName(std::string_view name) {
    static constexpr std::string_view kBuiltins[] = {"ABS", "ARCTAN", "COS", "EXP", "LN",
                                                     "PI",  "SIN",    "SQR", "SQRT"};
    name = name.substr(0, std::min<std::size_t>(name.size(), 16));
    const state::ScrObjectState& state = objects::LoadedState();
    if (name.size() == 1) {
        std::size_t place = base::View(state.Operators).find(name[0]);
        return place == std::string_view::npos ? -1 : static_cast<std::int16_t>(place + 1);
    }
    for (int i = 0; i < 9; ++i) {
        if (name == kBuiltins[i]) return static_cast<std::int16_t>(32 + i);
    }
    for (int record = 0; record <= state.LastKeywordIndex; ++record) {
        if (RecordName(state.Keywords[record]) == name) return state.Keywords[record].Token;
    }
    return -1;
}

class RandomKeywords {
public:
    explicit RandomKeywords(unsigned seed) : rng_(seed) {}

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    std::string Name() {
        static constexpr std::string_view kChars = "ABab_1+";
        switch (Below(10)) {
            case 0: return "";
            case 1: return "SIN";
            case 2: return std::string(1, kChars[static_cast<std::size_t>(Below(7))]);
            default: break;
        }
        std::string name;
        int length = Below(4) == 0 ? 2 + Below(20) : 2 + Below(3);
        for (int i = 0; i < length; ++i) name += kChars[static_cast<std::size_t>(Below(6))];
        return name;
    }

    // A record as a file may hold it: every byte random but the name, whose
    // length byte may exceed 16.
    state::KeywordEntry Record() {
        state::KeywordEntry entry;
        auto* bytes = reinterpret_cast<unsigned char*>(&entry);
        for (std::size_t i = 0; i < sizeof entry; ++i) bytes[i] = static_cast<unsigned char>(Below(256));
        std::string name = Name();
        std::size_t length = std::min<std::size_t>(name.size(), 16);
        std::copy_n(name.begin(), length, entry.Name.chars);
        entry.Name.length = static_cast<std::uint8_t>(name.size() > 16 ? 16 + Below(240) : length);
        return entry;
    }

private:
    std::mt19937 rng_;
};

}  // namespace rivevare::testing

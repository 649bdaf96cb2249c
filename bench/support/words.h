// The words of a text: the runs of characters between separators.
#pragma once

#include <string_view>
#include <vector>

namespace rivevare::bench {

inline std::vector<std::string_view> Words(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    std::size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        std::size_t end = text.find_first_of(separators, start);
        words.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        start = text.find_first_not_of(separators, end == std::string_view::npos ? text.size() : end);
    }
    return words;
}

}  // namespace rivevare::bench

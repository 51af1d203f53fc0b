// Long inputs for the worst-case tests and the benchmarks: one piece of text repeated.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

inline std::string Repeated(std::string_view piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

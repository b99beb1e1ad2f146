#pragma once
// Cuts of a valid file for the cut-file tests of the readers: every length
// of a short file, and of a long one every length near its start and end
// plus an even spread in between, so each reader meets its data ending in
// every field of its head and tail and in many places of its body.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kd7::test {

inline std::vector<std::size_t> CutLengths(std::size_t size, std::size_t every = 4096, std::size_t ends = 512) {
    std::vector<std::size_t> out;
    if (size <= every) {
        for (std::size_t n = 0; n < size; ++n) out.push_back(n);
        return out;
    }
    const std::size_t step = std::max<std::size_t>(1, (size - 2 * ends) / every);
    for (std::size_t n = 0; n < size; ++n)
        if (n < ends || n + ends >= size || n % step == 0) out.push_back(n);
    return out;
}

template <typename Container>
Container Cut(const Container& whole, std::size_t n) {
    return Container(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
}

}  // namespace kd7::test

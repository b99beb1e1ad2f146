#pragma once
// A value's bit pattern appended to a byte string: a key that tells two
// inputs apart exactly (-0 from +0, one NaN from another), where a
// comparison of the values would not.
#include <cstring>
#include <type_traits>
#include <vector>

namespace kd7 {

// The bits of v after those of `out`.
template <typename T>
void PutBits(std::vector<unsigned char>& out, const T& v) {
    static_assert(std::is_floating_point_v<T> || std::has_unique_object_representations_v<T>);
    unsigned char bits[sizeof(T)];
    std::memcpy(bits, &v, sizeof(T));
    out.insert(out.end(), bits, bits + sizeof(T));
}

}  // namespace kd7

#include "platform/BinaryIO.h"

#include "platform/Errors.h"
#include "platform/WordedError.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <bit>
#include <cstring>

namespace kd7 {

namespace {

// A number as a message shows it: "nan", "inf", or six digits.
std::string NumberShown(double v) {
    char b[40];
    std::snprintf(b, sizeof b, "%.6g", v);
    return b;
}

}  // namespace

void BinaryWriter::f32(float v) {
    std::uint32_t u;
    std::memcpy(&u, &v, 4);
    u32(u);
}

void BinaryWriter::f64(double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, 8);
    putLE<8>(u);
}

void BinaryWriter::f32s(std::span<const float> v) {
    if (v.empty()) return;
    std::uint8_t* out = room(4 * v.size());
    if constexpr (std::endian::native == std::endian::little) {
        // The stored form is the machine's own: the run is copied whole.
        std::memcpy(out, v.data(), 4 * v.size());
    } else {
        for (float f : v) {
            std::uint32_t u;
            std::memcpy(&u, &f, 4);
            for (int i = 0; i < 4; ++i) *out++ = static_cast<std::uint8_t>(u >> (8 * i));
        }
    }
}

void BinaryWriter::grow(std::size_t n) {
    const std::size_t need = std::max(used_ + n, std::size_t{256});
    // After data() the buffer was cut to the bytes written; its capacity is
    // still there to run ahead into. Otherwise it doubles.
    const std::size_t cap = buf_.capacity();
    buf_.resize(std::max(need, cap > buf_.size() ? cap : 2 * cap));
}

void BinaryWriter::bytes(const void* data, std::size_t n) {
    if (n == 0) return;
    std::memcpy(room(n), data, n);
}

StoredNumberOutOfBounds::StoredNumberOutOfBounds(std::size_t at, double value, double most)
    : FormatError(Shown("The number at byte %1 is %2, which no stored quantity holds (not a number, or beyond ±%3).",
                        {std::to_string(at), NumberShown(value), NumberShown(most)})),
      WordedReason(10690, "The number at byte %1 is %2, which no stored quantity holds (not a number, or beyond ±%3).",
                   {std::to_string(at), NumberShown(value), NumberShown(most)}),
      value_(value) {}

void BinaryReader::checkNumber(double v, std::size_t at) const {
    if (most_ > 0 && !(std::fabs(v) <= most_)) throw StoredNumberOutOfBounds(at, v, most_);
}

float BinaryReader::f32() {
    const std::size_t at = pos_;
    std::uint32_t u = u32();
    float v;
    std::memcpy(&v, &u, 4);
    if (most_ > 0) checkNumber(v, at);
    return v;
}

void BinaryReader::f32s(std::span<float> out) {
    need(4 * out.size());
    const std::uint8_t* in = p_ + pos_;
    if constexpr (std::endian::native == std::endian::little) {
        if (!out.empty()) std::memcpy(out.data(), in, 4 * out.size());
    } else {
        for (float& f : out) {
            std::uint32_t u = 0;
            for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(*in++) << (8 * i);
            std::memcpy(&f, &u, 4);
        }
    }
    if (most_ > 0)
        for (std::size_t i = 0; i < out.size(); ++i) checkNumber(out[i], pos_ + 4 * i);
    pos_ += 4 * out.size();
}

bool BinaryReader::zerosAhead(std::size_t n) const {
    if (n > n_ - pos_) return false;
    const std::uint8_t* in = p_ + pos_;
    // Eight bytes at a time, ending at the first block that holds another byte.
    constexpr std::size_t kBlock = 256;
    std::size_t i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        std::uint64_t any = 0;
        for (std::size_t k = 0; k < kBlock; k += 8) {
            std::uint64_t w;
            std::memcpy(&w, in + i + k, 8);
            any |= w;
        }
        if (any != 0) return false;
    }
    for (; i < n; ++i)
        if (in[i] != 0) return false;
    return true;
}

double BinaryReader::f64() {
    const std::size_t at = pos_;
    std::uint64_t u = getLE<8>();
    double v;
    std::memcpy(&v, &u, 8);
    if (most_ > 0) checkNumber(v, at);
    return v;
}

std::string BinaryReader::bytes(std::size_t n) {
    need(n);
    std::string s(reinterpret_cast<const char*>(p_ + pos_), n);
    pos_ += n;
    return s;
}

std::string_view BinaryReader::zeroTerminated() {
    const std::size_t start = pos_;
    std::size_t end = start;
    while (end < n_ && p_[end] != 0) ++end;
    pos_ = end < n_ ? end + 1 : end;
    return {reinterpret_cast<const char*>(p_ + start), end - start};
}

void BinaryReader::seek(std::size_t pos) {
    if (pos > n_) throw WordedFormatError(19110, "Unexpected end of file");
    pos_ = pos;
}

void BinaryReader::need(std::size_t k) const {
    if (k > n_ - pos_) throw WordedFormatError(19110, "Unexpected end of file");
}

}  // namespace kd7

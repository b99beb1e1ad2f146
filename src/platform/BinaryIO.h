#pragma once
// Little-endian binary fields of explicit width, read and written one by one
// (never by dumping structs), so files are the same on every machine.
#include "platform/WordedError.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

using Bytes = std::vector<std::uint8_t>;

class BinaryWriter {
public:
    void i8(std::int8_t v) { u8(static_cast<std::uint8_t>(v)); }
    void u8(std::uint8_t v) { *room(1) = v; }
    void i16(std::int16_t v) { putLE<2>(static_cast<std::uint16_t>(v)); }
    void u16(std::uint16_t v) { putLE<2>(v); }
    void i32(std::int32_t v) { putLE<4>(static_cast<std::uint32_t>(v)); }
    void u32(std::uint32_t v) { putLE<4>(v); }
    void i64(std::int64_t v) { putLE<8>(static_cast<std::uint64_t>(v)); }
    void f32(float v);
    void f64(double v);
    // A run of Singles, each as f32 writes it.
    void f32s(std::span<const float> v);
    void bytes(const void* data, std::size_t n);
    void bytes(std::string_view s) { bytes(s.data(), s.size()); }
    // A 16-bit boolean as the stored formats hold it: -1 true, 0 false.
    void boolean16(bool v) { i16(v ? -1 : 0); }

    // The bytes written so far.
    const Bytes& data() const {
        buf_.resize(used_);
        return buf_;
    }
    Bytes take() {
        buf_.resize(used_);
        used_ = 0;
        return std::move(buf_);
    }
    std::size_t size() const { return used_; }

private:
    // The buffer runs ahead of the bytes written (`used_`), so that a field
    // costs one test for room, not a growth test per byte.
    std::uint8_t* room(std::size_t n) {
        if (buf_.size() - used_ < n) grow(n);
        std::uint8_t* at = buf_.data() + used_;
        used_ += n;
        return at;
    }
    void grow(std::size_t n);
    template <int N>
    void putLE(std::uint64_t v) {
        std::uint8_t* at = room(N);
        for (int i = 0; i < N; ++i) at[i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    mutable Bytes buf_;
    std::size_t used_ = 0;
};

// Reads from a byte range it does not own. Reading past the end throws
// FormatError naming what was being read, and leaves the position unchanged.
class BinaryReader {
public:
    BinaryReader(const std::uint8_t* data, std::size_t size) : p_(data), n_(size) {}
    explicit BinaryReader(const Bytes& b) : BinaryReader(b.data(), b.size()) {}
    explicit BinaryReader(std::string_view s)
        : BinaryReader(reinterpret_cast<const std::uint8_t*>(s.data()), s.size()) {}

    std::int8_t i8() { return static_cast<std::int8_t>(u8()); }
    std::uint8_t u8() { need(1); return p_[pos_++]; }
    std::int16_t i16() { return static_cast<std::int16_t>(getLE<2>()); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(getLE<2>()); }
    std::int32_t i32() { return static_cast<std::int32_t>(getLE<4>()); }
    std::uint32_t u32() { return static_cast<std::uint32_t>(getLE<4>()); }
    std::int64_t i64() { return static_cast<std::int64_t>(getLE<8>()); }
    float f32();
    double f64();
    // A run of Singles, each as f32 reads it; all or none (a run past the end
    // throws and leaves `out` and the position as they were).
    void f32s(std::span<float> out);
    bool boolean16() { return i16() != 0; }
    std::string bytes(std::size_t n);
    void skip(std::size_t n) { need(n); pos_ += n; }
    // Whether the next n bytes are there and every one is 0 (the position
    // stays): a reader may then keep a shared zero table instead of reading.
    bool zerosAhead(std::size_t n) const;
    // The bytes up to the next NUL, which is passed too (all that remain
    // when there is none). The view is into the data read from.
    std::string_view zeroTerminated();

    // Numbers read from here on must be numbers no larger than `most` in
    // size (0: any bit pattern is taken): a Single or Double that is no
    // number, infinite or beyond it throws StoredNumberOutOfBounds at its
    // byte, before anyone uses it. For formats whose every stored quantity
    // has bounds far inside `most`, a value beyond it is a damaged or
    // hand-edited field, or fields read out of step.
    void limitNumbers(double most) { most_ = most; }
    double numberLimit() const { return most_; }

    std::size_t position() const { return pos_; }
    void seek(std::size_t pos);
    std::size_t size() const { return n_; }
    std::size_t remaining() const { return n_ - pos_; }
    bool atEnd() const { return pos_ >= n_; }

private:
    void need(std::size_t k) const;
    void checkNumber(double v, std::size_t at) const;
    template <int N>
    std::uint64_t getLE() {
        need(N);
        std::uint64_t v = 0;
        for (int i = 0; i < N; ++i) v |= static_cast<std::uint64_t>(p_[pos_ + i]) << (8 * i);
        pos_ += N;
        return v;
    }
    const std::uint8_t* p_;
    std::size_t n_;
    std::size_t pos_ = 0;
    double most_ = 0;
};

// A stored Single or Double that is no number or beyond the reader's limit.
class StoredNumberOutOfBounds : public FormatError, public WordedReason {
public:
    StoredNumberOutOfBounds(std::size_t at, double value, double most);
    double value() const { return value_; }

private:
    double value_;
};

}  // namespace kd7

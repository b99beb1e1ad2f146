#include "platform/BinaryIO.h"

#include "platform/Errors.h"

#include <cstring>

namespace kd7 {

void BinaryWriter::f32(float v) {
    std::uint32_t u;
    std::memcpy(&u, &v, 4);
    u32(u);
}

void BinaryWriter::f64(double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, 8);
    putLE(u, 8);
}

void BinaryWriter::bytes(const void* data, std::size_t n) {
    const auto* b = static_cast<const std::uint8_t*>(data);
    buf_.insert(buf_.end(), b, b + n);
}

float BinaryReader::f32() {
    std::uint32_t u = u32();
    float v;
    std::memcpy(&v, &u, 4);
    return v;
}

double BinaryReader::f64() {
    std::uint64_t u = getLE(8);
    double v;
    std::memcpy(&v, &u, 8);
    return v;
}

std::string BinaryReader::bytes(std::size_t n) {
    need(n);
    std::string s(reinterpret_cast<const char*>(p_ + pos_), n);
    pos_ += n;
    return s;
}

void BinaryReader::seek(std::size_t pos) {
    if (pos > n_) throw FormatError("Unexpected end of file");
    pos_ = pos;
}

void BinaryReader::need(std::size_t k) const {
    if (k > n_ - pos_) throw FormatError("Unexpected end of file");
}

}  // namespace kd7

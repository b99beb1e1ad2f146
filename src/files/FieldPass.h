#pragma once
// One pass over the fields of a binary file of the program, writing or
// reading with the same code: a record is one function over a FieldPass, so
// the writer and the reader cannot disagree on the order, the widths or the
// elements of a record. Every value is little-endian with an explicit width
// (Integer 2 bytes, Long 4, Single 4, Double 8); texts are coded strings.
//
// Reading past the end throws FormatError (from BinaryReader); a marker or a
// stamp that is not the one expected throws FormatError naming it, so a
// shifted field is found at the first marker behind it.
#include "base/TextFields.h"
#include "platform/BinaryIO.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "platform/WordedError.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>

namespace kd7 {

// The version stamp of files written now, and the separators of the project
// and archive files.
inline constexpr float kProjectStamp = 201705.0f;
inline constexpr std::int32_t kProjectVersion = 201705;
inline constexpr float kMarkRoomTypes = 9998.0f;
inline constexpr float kMarkRoomTypesEnd = 9999.0f;
inline constexpr float kMarkExtraEl = 9932.0f;
inline constexpr float kMarkMonthTables = 3434.0f;
inline constexpr std::int16_t kMarkSchedule = 99;
inline constexpr std::int16_t kMarkDayTypeBlockEnd = 2010;
// The building section's own version argument.
inline constexpr float kBuildingSectionVersion = 201800.0f;

class FieldPass {
public:
    explicit FieldPass(BinaryWriter& out) : out_(&out) {}
    explicit FieldPass(BinaryReader& in, TextFieldMessages msgs = {}) : in_(&in), msgs_(std::move(msgs)) {}

    // A pass that fills every field it meets with a random value of its
    // type (whole numbers 0..30, texts of Swedish letters and marks); tests
    // make projects with every filed value set this way. Constants, markers
    // and sections are left alone.
    explicit FieldPass(std::mt19937& random) : random_(&random) {}

    bool writing() const { return out_ != nullptr; }
    bool reading() const { return in_ != nullptr; }
    bool filling() const { return random_ != nullptr; }
    BinaryWriter& out() { return *out_; }
    BinaryReader& in() { return *in_; }
    const TextFieldMessages& messages() const { return msgs_; }
    // Byte position (written size or read position), for messages.
    std::size_t position() const { return out_ ? out_->size() : in_ ? in_->position() : 0; }

    // Fields in the member's own width.
    void I(std::int16_t& v) {
        if (out_) out_->i16(v);
        else if (in_) v = in_->i16();
        else v = static_cast<std::int16_t>(RandomWhole());
    }
    void L(std::int32_t& v) {
        if (out_) out_->i32(v);
        else if (in_) v = in_->i32();
        else v = RandomWhole();
    }
    void S(float& v) {
        if (out_) out_->f32(v);
        else if (in_) v = in_->f32();
        else v = RandomReal();
    }
    void D(double& v) {
        if (out_) out_->f64(v);
        else if (in_) v = in_->f64();
        else v = RandomReal() * 1e6;
    }
    void T(std::string& v) {
        if (out_) WriteCodedString(*out_, v);
        else if (in_) v = (TextEndsAsWritten(), ReadCodedString(*in_, msgs_));
        else v = RandomText(false);
    }
    // A multi-line text: line breaks are stored as "</br>".
    void Text(std::string& v) {
        if (out_) WriteCodedText(*out_, v);
        else if (in_) v = (TextEndsAsWritten(), Lp_ReadCodedText(*in_, msgs_));
        else v = RandomText(true);
    }

    // A whole-number member stored as an Integer; a value read that does not
    // fit the member is a format error.
    template <std::integral M>
    void IOf(M& v) {
        std::int16_t x = 0;
        if (out_) x = Narrow16(v);
        I(x);
        if (!out_) v = Widen<M>(x);
    }
    void IOf(bool& v) {
        std::int16_t x = v ? -1 : 0;
        I(x);
        if (!out_) v = x != 0;
    }
    // A whole-number member stored as a Single.
    template <std::integral M>
    void SOf(M& v) {
        float x = static_cast<float>(v);
        if (random_) x = static_cast<float>(RandomWhole());
        else S(x);
        if (!out_) v = WholeOf<M>(x);
    }
    // A Single member stored as an Integer (whole values only; written rounded).
    void IOf(float& v) {
        std::int16_t x = 0;
        if (out_) x = Narrow16(static_cast<long long>(std::lround(v)));
        I(x);
        if (!out_) v = x;
    }

    // Constants of the format. Written as given; on reading the value must
    // be the one given, else FormatError names `what`.
    void MarkS(float value, TextPiece what);
    void MarkI(std::int16_t value, TextPiece what);
    // Reserved fields: written as given, read and dropped.
    void ReservedS(float value) { PassS(value); }
    void ReservedI(std::int16_t value) { PassI(value); }
    void ReservedL(std::int32_t value) {
        std::int32_t x = value;
        if (!random_) L(x);
    }
    void ReservedT(std::string_view value = {}) { PassT(std::string(value)); }
    // A field only written: the reader reads and drops it.
    void WrittenS(float value) { ReservedS(value); }
    void WrittenI(std::int16_t value) { ReservedI(value); }
    void WrittenT(std::string_view value) { ReservedT(value); }
    // A field the writer writes from `value` and the reader returns.
    float PassS(float value) {
        if (!random_) S(value);
        return value;
    }
    std::int16_t PassI(std::int16_t value) {
        if (!random_) I(value);
        return value;
    }
    std::string PassT(std::string value) {
        if (!random_) T(value);
        return value;
    }

    // The stamp of the file being written or read: the writer writes its
    // own, the reader remembers the first one (record 1) and checks every
    // later stamp against it.
    void Stamp();
    float stamp() const { return stamp_; }
    void setStamp(float s) { stamp_ = s; }
    // Reading as a file of another stamp: every later stamp field is read
    // and passed over.
    void forceStamp(float s) {
        stamp_ = s;
        forced_ = true;
    }
    // Older project files: every stamp read replaces the one remembered, so
    // the version tests behind it see the stamp last read.
    void adoptStamps(bool on) { adopt_ = on; }

private:
    // Looks ahead over the text at the reader's place: a code that no
    // writer writes (a low part below the six letters' codes that is no
    // escape, or a part above the low seven bits of 128 or more) is where a text ran on over
    // its damaged end mark into the fields behind it, which would be read
    // out of step. Throws FormatError at its byte.
    void TextEndsAsWritten() const;
    template <typename M>
    static std::int16_t Narrow16(M v) {
        if (static_cast<long long>(v) < std::numeric_limits<std::int16_t>::min() ||
            static_cast<long long>(v) > std::numeric_limits<std::int16_t>::max())
            throw WordedRangeError(11151, "Overflow");
        return static_cast<std::int16_t>(v);
    }
    template <typename M>
    M Widen(std::int16_t x) const {
        if constexpr (std::is_unsigned_v<M>) {
            if (x < 0) throw WordedFormatError(11152, "A negative count at byte %1", {std::to_string(position())});
        } else if constexpr (sizeof(M) < 2) {
            if (x < std::numeric_limits<M>::min() || x > std::numeric_limits<M>::max())
                throw WordedFormatError(11153, "A value out of range at byte %1", {std::to_string(position())});
        }
        return static_cast<M>(x);
    }
    template <typename M>
    M WholeOf(float x) const {
        if (x != std::trunc(x))
            throw WordedFormatError(11154, "Not a whole number: the number at byte %1", {std::to_string(position())});
        try {
            return WholeFromFile<M>(x, "");
        } catch (const FormatError&) {
            throw WordedFormatError(11155, "The number at byte %1 is out of range (%2)",
                                    {std::to_string(position()), NumberText(x)});
        }
    }

    int RandomWhole() { return std::uniform_int_distribution<int>(0, 30)(*random_); }
    float RandomReal() {
        return static_cast<float>(std::uniform_int_distribution<int>(-200000, 200000)(*random_)) / 64.0f;
    }
    std::string RandomText(bool lines);

    BinaryWriter* out_ = nullptr;
    BinaryReader* in_ = nullptr;
    std::mt19937* random_ = nullptr;
    TextFieldMessages msgs_;
    float stamp_ = kProjectStamp;
    bool stampSeen_ = false;
    bool adopt_ = false;
    bool forced_ = false;
};

}  // namespace kd7

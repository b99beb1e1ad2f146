/*
 * Files one value together with a check word, or reads both back and compares the word. Each
 * TypedValueIO overload supplies only the encoding of its kind, as a lambda; WriteValue and
 * ReadValue do the rest the same way for all six. The shared state is the position in the open
 * file, which a failed read does not move back.
 */
#include "base/TypedValueIO.h"

#include "base/FileModeError.h"
#include "base/Texts.h"
#include "platform/Errors.h"

#include <optional>

namespace kd7 {

// Each constructor sets one of the two pointers, so the null one marks the direction the stream
// was not opened for.
BinaryWriter& TypedValueStream::writer() {
    if (!out_) BadFileMode();
    return *out_;
}

BinaryReader& TypedValueStream::reader() {
    if (!in_) BadFileMode();
    return *in_;
}

namespace {

template <typename T, typename Put>
bool WriteValue(TypedValueStream& s, const T& value, Put put) {
    // Fetched before anything is put, so a stream open for reading fails with nothing written.
    // True is the only result; a failure leaves as an exception.
    BinaryWriter& out = s.writer();
    put(out, value);
    out.i16(TypedValueCheckWord);
    return true;
}

// Reads into a temporary and stores it only when the check word follows, so
// a stream that is out of step never changes the caller's value.
template <typename T, typename Get>
bool ReadValue(TypedValueStream& s, T& value, Get get) {
    // Outside the try block, so a wrong file mode reaches the caller and is not reported as a
    // stream out of step.
    BinaryReader& in = s.reader();
    std::optional<T> read;
    bool inStep = false;
    try {
        read = get(in);
        // An Integer with its check word takes four bytes. Read as a Long, it loses both to the
        // value, and the two bytes after them are compared with 999 instead.
        inStep = in.i16() == TypedValueCheckWord;
    } catch (const FormatError&) {
        // The data ended before the value or its check word: a failed read.
        inStep = false;
    }
    if (!inStep) {
        s.ui().message(TextOrDefault(s.texts().languageText, 11183, "Unsynk in file!"), {}, MessageIcon::None);
        return false;
    }
    // The optional is filled here, because inStep can only become true after get has returned.
    value = std::move(*read);
    return true;
}

}  // namespace

bool TypedValueIO(TypedValueStream& s, bool write, std::int16_t& value) {
    if (write) return WriteValue(s, value, [](BinaryWriter& o, std::int16_t v) { o.i16(v); });
    return ReadValue(s, value, [](BinaryReader& i) { return i.i16(); });
}

bool TypedValueIO(TypedValueStream& s, bool write, bool& value) {
    if (write) return WriteValue(s, value, [](BinaryWriter& o, bool v) { o.boolean16(v); });
    return ReadValue(s, value, [](BinaryReader& i) { return i.boolean16(); });
}

bool TypedValueIO(TypedValueStream& s, bool write, std::int32_t& value) {
    if (write) return WriteValue(s, value, [](BinaryWriter& o, std::int32_t v) { o.i32(v); });
    return ReadValue(s, value, [](BinaryReader& i) { return i.i32(); });
}

bool TypedValueIO(TypedValueStream& s, bool write, float& value) {
    if (write) return WriteValue(s, value, [](BinaryWriter& o, float v) { o.f32(v); });
    return ReadValue(s, value, [](BinaryReader& i) { return i.f32(); });
}

bool TypedValueIO(TypedValueStream& s, bool write, double& value) {
    if (write) return WriteValue(s, value, [](BinaryWriter& o, double v) { o.f64(v); });
    return ReadValue(s, value, [](BinaryReader& i) { return i.f64(); });
}

bool TypedValueIO(TypedValueStream& s, bool write, std::string& value) {
    if (write) return WriteValue(s, value, [](BinaryWriter& o, const std::string& v) { WriteCodedString(o, v); });
    const TextFieldMessages& texts = s.texts();
    // The check word follows the coded string's own end, so a text read with the wrong length also
    // shows up there.
    return ReadValue(s, value, [&texts](BinaryReader& i) { return ReadCodedString(i, texts); });
}

}  // namespace kd7

#pragma once
// One value of a simple type to or from a binary file, the encoding chosen
// by the type of the caller's variable, so that a class files its whole
// state with one fixed sequence of calls for both saving and loading:
// Integer 2 bytes, Boolean 2 bytes (-1/0), Long 4, Single 4, Date 8 (days
// since 30 December 1899), String as a coded string. Nothing in front of a
// value; the position ends just behind it.
#include "base/Texts.h"
#include "platform/BinaryIO.h"
#include "platform/UserDialogs.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace kd7 {

// A binary file open for writing or for reading; `texts` words the messages
// of a value it cannot file (none: the built-in English).
class ValueFile {
public:
    explicit ValueFile(BinaryWriter& out, Texts texts = {}) : out_(&out), texts_(std::move(texts)) {}
    explicit ValueFile(BinaryReader& in, Texts texts = {}) : in_(&in), texts_(std::move(texts)) {}
    // A worded FileError("Bad file mode") when the file is not open that way.
    BinaryWriter& writer();
    BinaryReader& reader();
    bool forReading() const { return in_ != nullptr; }
    const Texts& texts() const { return texts_; }

private:
    BinaryWriter* out_ = nullptr;
    BinaryReader* in_ = nullptr;
    Texts texts_;
};

// A date as the stored files hold it: days since 30 December 1899, the time
// of day as the fraction.
struct DateValue {
    double serial = 0;
};

// An object of the measures analysis that files itself, field by field,
// with the same mode and file (0 save, 1 load).
class AnalysisFiled {
public:
    virtual ~AnalysisFiled() = default;
    virtual void FileHandler(std::int16_t mode, ValueFile& file) = 0;
};

using ValueRef = std::variant<std::int16_t*, std::int32_t*, float*, std::string*, bool*, double*, DateValue*,
                              AnalysisFiled*>;

// The name of a variable's type as the messages show it.
std::string ValueTypeName(const ValueRef& value);

namespace Global {

// Heat-supply units: direction exactly "Read" reads, anything else writes.
// Integer, Boolean, String and Single; other types are reported and skipped.
void ValueIO(ValueFile& file, std::string_view direction, ValueRef value, UserDialogs& ui);

// The measures analysis: mode 0 saves, 1 loads, others do nothing. Adds
// Long, Date and the measure objects.
void AnalysisValueIO(std::int16_t mode, ValueFile& file, ValueRef value, UserDialogs& ui);

}  // namespace Global
}  // namespace kd7

#pragma once
// Typed field lines: one named, typed field per line (name, TAB, value) in
// the settings file and the description files. A filer walks its fields in
// one fixed order, the same for writing and reading; the names are written
// but never compared on reading, so a field's place alone decides which line
// it gets. A file that ends before a field asks whether to re-create it.
#include "base/Texts.h"
#include "platform/UserDialogs.h"
#include "base/FieldFile.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace kd7::Global {

// The caller's variable. Reading converts by the variable's own type; a
// double destination is not supported and says so.
using FieldRef = std::variant<std::int16_t*, std::int32_t*, float*, std::string*, bool*, double*>;

// What field lines need of the program: someone to ask, and the language
// texts (50 the corrupt-file question, 51 its title). Without a lookup the
// built-in English texts are used.
struct FieldContext {
    UserDialogs& ui;
    kd7::Texts languageText;
};

// Status of a field operation: go on, or the file ended and the user
// answered Yes (re-create the file) or No.
enum FieldStatus : std::int16_t { FieldDone = 1, FieldEndedYes = AnswerYes, FieldEndedNo = AnswerNo };

inline constexpr std::int16_t kWriteField = 1;
inline constexpr std::int16_t kReadField = 2;

// Writes (direction 1) or reads (direction 2) one field; any other direction
// does nothing. typeName is "Integer", "Long", "Single", "String" or
// "Boolean". Returns 1, or 6/7 when the file ended before this field.
// A number too large for an Integer or Long variable throws RangeError and
// leaves the variable as it was.
std::int16_t IniField(FieldFile& file, FieldRef value, std::int16_t direction, std::string_view typeName,
                      std::string_view fieldName, const FieldContext& ctx);

// Reads one line: returns the field name, "NoIndata" (no TAB, or count not
// above 0), or "Corrupt inifile " + the answer code at the end of the file.
// value1 is assigned through InfoOf; the texts after further TABs go to
// `more` (at most seven, unassigned ones left alone).
std::string GetInfoFromFile(FieldFile& file, int count, FieldRef value1, std::span<std::string* const> more,
                            const FieldContext& ctx);

// The value text into the caller's variable by the variable's type: the
// leading number for numbers (whole numbers rounded half to even), exactly
// "True" for a Boolean, the text itself for a text.
void InfoOf(FieldRef value, std::string_view text, const FieldContext& ctx);

// The value text a field line holds for the variable (numbers with ".").
std::string FieldText(FieldRef value);

// First line of the settings file, without its line end: the version's low
// and high byte, "   Version of program:" and the version in digits.
std::string VersionLineText(std::int16_t version);
// The version the first two bytes of a settings file hold; nothing when the
// file is shorter than that.
std::optional<std::int16_t> VersionOfFile(std::string_view bytes);

// The calling convention of a filer: the status starts at 1 and every field
// is filed only while it is still 1.
//     Global::FieldWalk walk(file, direction, ctx);
//     walk(&name, "String", "Name")(&count, "Integer", "Count");
//     return walk.status();
class FieldWalk {
public:
    FieldWalk(FieldFile& file, std::int16_t direction, const FieldContext& ctx)
        : file_(file), direction_(direction), ctx_(ctx) {}
    FieldWalk& operator()(FieldRef value, std::string_view typeName, std::string_view fieldName) {
        if (status_ == FieldDone) status_ = IniField(file_, value, direction_, typeName, fieldName, ctx_);
        return *this;
    }
    std::int16_t status() const { return status_; }
    bool ok() const { return status_ == FieldDone; }

private:
    FieldFile& file_;
    std::int16_t direction_;
    const FieldContext& ctx_;
    std::int16_t status_ = FieldDone;
};

}  // namespace kd7::Global

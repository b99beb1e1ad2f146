#pragma once
// An open settings file as the filers of the settings object and its
// sub-objects see it: the field file and what its typed field lines need
// (the dialogs for the corrupt-file question, the language texts). Every
// filer calls `field` for each of its fields while the status is still 1.
#include "base/FieldFile.h"
#include "base/IniField.h"

#include <cstdint>
#include <string_view>

namespace kd7 {

class IniFile {
public:
    IniFile(FieldFile& file, const Global::FieldContext& ctx) : file_(file), ctx_(ctx) {}

    // Direction 1 writes the field, 2 reads it, anything else does nothing.
    // Returns 1, or the answer code of the corrupt-file question (6 or 7).
    template <typename T>
    int field(T& value, int direction, std::string_view typeName, std::string_view fieldName) {
        return Global::IniField(file_, &value, static_cast<std::int16_t>(direction), typeName, fieldName, ctx_);
    }

    FieldFile& file() { return file_; }
    const Global::FieldContext& context() const { return ctx_; }

private:
    FieldFile& file_;
    const Global::FieldContext& ctx_;
};

}  // namespace kd7

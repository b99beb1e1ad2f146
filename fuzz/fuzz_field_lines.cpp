// Typed field lines must read any file without crashing: each field either
// gets its value, keeps it, or the filer stops at the end of the file; what
// was read must write and read back the same.
#include "platform/Errors.h"
#include "platform/UserDialogs.h"
#include "base/FieldFile.h"
#include "base/IniField.h"

#include <cstdlib>
#include <string>

namespace {

struct Fields {
    std::int16_t i = 0;
    std::int32_t l = 0;
    float f = 0;
    std::string s;
    bool b = false;
};

std::int16_t Walk(kd7::FieldFile& file, std::int16_t dir, Fields& v, const kd7::Global::FieldContext& ctx) {
    kd7::Global::FieldWalk w(file, dir, ctx);
    w(&v.s, "String", "Name")(&v.i, "Integer", "I")(&v.l, "Long", "L")(&v.f, "Single", "F")(&v.b, "Boolean", "B");
    return w.status();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    kd7::ScriptedUserDialogs ui;
    kd7::Global::FieldContext ctx{ui, {}};
    kd7::Global::VersionOfFile(bytes);
    Fields v;
    try {
        auto in = kd7::FieldFile::FromBytes(bytes);
        if (Walk(in, kd7::Global::kReadField, v, ctx) != 1) return 0;
    } catch (const kd7::RangeError&) {
        return 0;
    }
    // A read value that holds a line break or TAB cannot come back the same.
    if (v.s.find_first_of("\t\r") != std::string::npos) return 0;
    kd7::FieldFile out(kd7::TextEncoding::Cp1252);
    Walk(out, kd7::Global::kWriteField, v, ctx);
    Fields again;
    auto back = kd7::FieldFile::FromBytes(out.bytes());
    if (Walk(back, kd7::Global::kReadField, again, ctx) != 1) std::abort();
    if (again.i != v.i || again.l != v.l || again.s != v.s || again.b != v.b) std::abort();
    if (!(again.f == v.f) && !(again.f != again.f && v.f != v.f)) std::abort();
    return 0;
}

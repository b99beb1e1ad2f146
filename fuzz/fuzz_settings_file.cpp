// The settings file reader must take any text without crashing; what it
// reads, written and read again, must come back the same.
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/Registry.h"
#include "platform/UserDialogs.h"
#include "base/FieldFile.h"
#include "settings/folders/IniFile.h"
#include "settings/ProgramSettings.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

struct Machine {
    kd7::ScriptedUserDialogs ui;
    kd7::Registry registry{std::filesystem::temp_directory_path() / "kd7-fuzz-settings-registry"};
    kd7::FixedClock clock{std::chrono::system_clock::time_point{}};

    std::unique_ptr<kd7::ProgramSettings> settings() {
        kd7::SettingsEnvironment e;
        e.ui = &ui;
        e.registry = &registry;
        e.clock = &clock;
        e.programDir = "/nonexistent/kd7-fuzz";
        e.currentDir = "/nonexistent/kd7-fuzz";
        e.userDataDir = "/nonexistent/kd7-fuzz";
        return std::make_unique<kd7::ProgramSettings>(e);
    }
};

std::string Write(kd7::ProgramSettings& s, const kd7::Global::FieldContext& ctx) {
    kd7::FieldFile out(kd7::TextEncoding::Utf8);
    kd7::IniFile file(out, ctx);
    std::string header = "KD7programsettings";
    s.filing(file, 1, header);
    return out.bytes();
}

void Read(kd7::ProgramSettings& s, const std::string& bytes, const kd7::Global::FieldContext& ctx) {
    kd7::FieldFile in = kd7::FieldFile::FromBytes(bytes, kd7::TextEncoding::Utf8);
    kd7::IniFile file(in, ctx);
    std::string header;
    s.filing(file, 2, header);
}

}  // namespace

// The machine and the two objects that read the written files are made
// once per process: those files hold every field, so each reading sets all
// of them. The first object, which reads the input, is made fresh so that a
// failing input fails alone.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Machine& m = *new Machine;
    static const kd7::Global::FieldContext ctx{m.ui, {}};
    static kd7::ProgramSettings& second = *m.settings().release();
    static kd7::ProgramSettings& third = *m.settings().release();
    m.ui.clear();
    auto first = m.settings();
    try {
        Read(*first, std::string(reinterpret_cast<const char*>(data), size), ctx);
    } catch (const kd7::KD7Error&) {
        return 0;  // a number too large for its field
    }
    std::string once = Write(*first, ctx);
    Read(second, once, ctx);
    std::string twice = Write(second, ctx);
    Read(third, twice, ctx);
    if (Write(third, ctx) != twice) std::abort();
    return 0;
}

// The older settings image readers take any bytes: they either read them
// into the settings or stop with a FormatError or RangeError, nothing worse.
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/Folders.h"
#include "platform/Registry.h"
#include "platform/UserDialogs.h"
#include "settings/ProgramImage.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsEnvironment.h"

namespace {
struct Machine {
    kd7::ScriptedUserDialogs ui;
    kd7::Registry registry{kd7::TempFolder() / "kd7-fuzz-image-registry"};  // read only: nothing is written
    kd7::FixedClock clock{std::chrono::system_clock::time_point{}};
    kd7::SettingsEnvironment env() {
        kd7::SettingsEnvironment e;
        e.ui = &ui;
        e.registry = &registry;
        e.clock = &clock;
        e.programDir = kd7::TempFolder() / "kd7-fuzz-image-none";
        e.currentDir = e.programDir;
        e.userDataDir = e.programDir;
        e.homeDir = e.programDir;
        return e;
    }
};
}  // namespace

// The machine and the settings object are made once per process; an image
// reading sets the fields it holds, and nothing here compares across inputs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Machine& m = *new Machine;
    static kd7::ProgramSettings& settings = *new kd7::ProgramSettings(m.env());
    m.ui.clear();
    try {
        kd7::BinaryReader in(data, size);
        std::int16_t version = in.i16();
        if (version >= kd7::ProgramImage::kCurrentVersion && version < 20071) {
            in.seek(0);
            kd7::ProgramImage::Get_ProgramImage(settings, in);
        } else {
            kd7::OlderImageClimate climate;
            kd7::ProgramImage::Get_ProgramImage_OLD(settings, in, version, &climate);
        }
    } catch (const kd7::FormatError&) {
    } catch (const kd7::RangeError&) {
    }
    return 0;
}

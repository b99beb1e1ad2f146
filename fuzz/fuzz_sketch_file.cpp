// The building sketch file's reader must take any bytes without harm, leave
// the building as it was when it refuses them, and a sketch it accepts must
// come back the same after writing and reading.
#include "model/envelope/sketch/GraphResultClass.h"
#include "model/envelope/sketch/KD7ArchFile.h"
#include "model/envelope/sketch/SketchFile.h"
#include "platform/UserDialogs.h"

#include <cstdlib>

namespace {
struct Sketches {
    kd7::ScriptedUserDialogs ui;
    kd7::KD7ArchFile arch, again;
    kd7::Bytes empty;
    Sketches() {
        for (kd7::KD7ArchFile* a : {&arch, &again}) {
            a->SetPasswordLimits(kd7::KD7ArchFile::PasswordLimits::Minimal());
            a->SetRecordMaker(std::make_shared<kd7::EnvelopeRecordMaker>());
        }
        empty = kd7::SketchFileBytes(arch);
    }
};
}  // namespace

// The buildings are made once per process: a refused file changes nothing
// (checked), and an accepted one replaces the whole building, so no input
// sees another's; `arch` is emptied again after each accepted input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Sketches& s = *new Sketches;
    s.ui.clear();
    const kd7::Bytes before = kd7::SketchFileBytes(s.arch);
    if (!kd7::ReadSketchFile(kd7::Bytes(data, data + size), s.arch, s.ui)) {
        if (kd7::SketchFileBytes(s.arch) != before) std::abort();
        return 0;
    }
    const kd7::Bytes first = kd7::SketchFileBytes(s.arch);
    if (!kd7::ReadSketchFile(first, s.again, s.ui)) std::abort();
    if (kd7::SketchFileBytes(s.again) != first) std::abort();
    if (!kd7::ReadSketchFile(s.empty, s.arch, s.ui)) std::abort();
    return 0;
}

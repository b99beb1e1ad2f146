// The drawn building's section reader must take any bytes without harm; a
// building it accepts must come back the same after writing and reading.
#include "model/envelope/sketch/KD7ArchFile.h"
#include "platform/BinaryIO.h"
#include "platform/UserDialogs.h"

#include <cstdlib>

namespace {
struct Sections {
    kd7::ScriptedUserDialogs ui;
    kd7::KD7ArchFile arch, again;
    Sections() {
        for (kd7::KD7ArchFile* a : {&arch, &again}) {
            a->SetPasswordLimits(kd7::KD7ArchFile::PasswordLimits::Minimal());
        }
    }
};
}  // namespace

// The two buildings are made once per process: reading empties the lists
// first and a failed reading changes nothing, so no input sees another's.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Sections& s = *new Sections;
    s.ui.clear();
    kd7::BinaryReader in(data, size);
    if (s.arch.Fileing(in, 201800, s.ui) != kd7::KD7ArchFile::FileOk) return 0;
    kd7::BinaryWriter first;
    s.arch.Fileing(first, 201800);
    kd7::BinaryReader back(first.data());
    if (s.again.Fileing(back, 201800, s.ui) != kd7::KD7ArchFile::FileOk) std::abort();
    kd7::BinaryWriter second;
    s.again.Fileing(second, 201800);
    if (second.data() != first.data()) std::abort();
    return 0;
}

// The drawn building's section reader must take any bytes without harm; a
// building it accepts must come back the same after writing and reading.
#include "model/KD7ArchFile.h"
#include "platform/BinaryIO.h"
#include "platform/UserDialogs.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kd7::ScriptedUserDialogs ui;
    kd7::KD7ArchFile arch;
    arch.SetPasswordLimits(kd7::KD7ArchFile::PasswordLimits::Minimal());
    kd7::BinaryReader in(data, size);
    if (arch.Fileing(in, 201800, ui) != kd7::KD7ArchFile::FileOk) return 0;
    kd7::BinaryWriter first;
    arch.Fileing(first, 201800);
    kd7::KD7ArchFile again;
    again.SetPasswordLimits(kd7::KD7ArchFile::PasswordLimits::Minimal());
    kd7::BinaryReader back(first.data());
    if (again.Fileing(back, 201800, ui) != kd7::KD7ArchFile::FileOk) std::abort();
    kd7::BinaryWriter second;
    again.Fileing(second, 201800);
    if (second.data() != first.data()) std::abort();
    return 0;
}

// The U-value model's section reader must take any bytes without harm; a
// model it accepts must come back the same after writing and reading.
#include "model/envelope/uvalue/UmClass.h"
#include "platform/BinaryIO.h"
#include "platform/UserDialogs.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kd7::ScriptedUserDialogs ui;
    kd7::UmClass um;
    kd7::BinaryReader in(data, size);
    if (um.filing(in, 201705, ui) != 1) return 0;
    kd7::BinaryWriter first;
    if (um.filing(first, 201705, ui) != 1) return 0;
    kd7::UmClass again;
    kd7::BinaryReader back(first.data());
    if (again.filing(back, 201705, ui) != 1) std::abort();
    kd7::BinaryWriter second;
    again.filing(second, 201705, ui);
    if (second.data() != first.data()) std::abort();
    again.IntegratedCalc(0, ui);
    again.Value(ui);
    return 0;
}

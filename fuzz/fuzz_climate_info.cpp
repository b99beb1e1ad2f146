// The climate information file of the numbered climates must take any
// bytes without a crash: at most its slots are read, every slot read answers,
// and the current climate's name is there for any climate number of a slot.
// The first two input bytes are the climate number the loader asks for.
#include "base/ReadStop.h"
#include "climate/ClimatInfoClass.h"
#include "platform/Errors.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int nr = (data[0] | data[1] << 8) % kd7::ClimatInfoClass::kSlots;
    kd7::ClimatInfoClass info;
    info.ReadFile(std::string_view(reinterpret_cast<const char*>(data + 2), size - 2));
    if (info.NrOfFiles() < 0 || info.NrOfFiles() > kd7::ClimatInfoClass::kSlots) std::abort();
    // A reading that stopped keeps a reason the loader can tell.
    if (info.ReadStop() && kd7::StopReasonIn(info.ReadStop(), kd7::Texts{}).empty()) std::abort();
    std::size_t seen = 0;
    for (int i = 0; i < info.NrOfFiles(); ++i) {
        const kd7::ClimateDate& d = info.Dates(i);
        // A date read is a date, or none.
        if (d.year != 0 && (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31)) std::abort();
        seen += info.FileName(i).size() + info.Name(i).size() + static_cast<std::size_t>(info.IdNr(i) != 0);
    }
    if (seen > size * 2 + kd7::ClimatInfoClass::kSlots) std::abort();
    info.SetClimateNr(nr);
    (void)info.Name();
    return 0;
}

// The standard-year hourly file reader must reject any text with a clear
// error (a format or range error) and never read or write outside its tables.
#include "climate/SVEBY16_ClimateClass.h"
#include "platform/Errors.h"

#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto tables = std::make_unique<kd7::ClimateTables>();
    auto share = kd7::NewSvebyRadShareTable();
    std::int16_t shareOn = 0;
    kd7::ScriptedUserDialogs ui;
    kd7::SvebyHourTargets out{tables->MyClimate, share, shareOn, ui};
    auto r = std::make_unique<kd7::SVEBY16_ClimateClass>();
    try {
        r->ReadHourText(text, ",", out);
    } catch (const kd7::KD7Error&) {
    }
    return 0;
}

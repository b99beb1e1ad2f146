// The standard-year hourly file reader must reject any text with a clear
// error (a format or range error) and never read or write outside its tables.
// The tables are made once per process: the reader clears what it fills. It
// still runs through the whole year of hours on every input, which bounds
// its rate well below that of the small readers.
#include "climate/standardyear/SVEBY16_ClimateClass.h"
#include "platform/Errors.h"

#include <memory>
#include <string_view>

namespace {
struct Reader {
    std::unique_ptr<kd7::ClimateTables> tables = std::make_unique<kd7::ClimateTables>();
    kd7::SvebyRadShareTable share = kd7::NewSvebyRadShareTable();
    std::int16_t shareOn = 0;
    kd7::ScriptedUserDialogs ui;
    kd7::SvebyHourTargets out{tables->MyClimate, share, shareOn, ui};
    std::unique_ptr<kd7::SVEBY16_ClimateClass> r = std::make_unique<kd7::SVEBY16_ClimateClass>();
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Reader& s = *new Reader;
    s.ui.clear();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        s.r->ReadHourText(text, ",", s.out);
    } catch (const kd7::KD7Error&) {
    }
    return 0;
}

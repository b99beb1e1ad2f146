// The detailed hot-water section of the project file (424 bytes, or the
// shorter 201201 form) and the simple record before it must take any bytes:
// a clean error, or a description whose calculation, diagrams and
// simulation set-up run and which stores a 424-byte section again.
#include "model/loads/HotWater_Class.h"
#include "model/loads/QVV_Class.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // The first byte picks the project's stamp.
    static constexpr float stamps[] = {201705, 201201, 200910, 200201, 200101};
    const float stamp = stamps[data[0] % 5];
    kd7::BinaryReader in(data + 1, size - 1);
    // The site's tables are made once per process; only the building type
    // changes with the input.
    static kd7::ScriptedUserDialogs& ui = *new kd7::ScriptedUserDialogs;
    static kd7::HotWaterSiteTables& site = *[] {
        auto* s = new kd7::HotWaterSiteTables;
        s->Totalyta = 500;
        for (int t = kd7::kLowestClass; t <= kd7::kHighestClass; ++t) {
            kd7::HotWaterSiteTables::At(s->ClassHours[1], t) = 10;
            kd7::HotWaterSiteTables::At(s->ClassHours[2], t) = 14;
            kd7::HotWaterSiteTables::At(s->CumPartOfYear[0], t) = (t + 101) / 2.01f;
            kd7::HotWaterSiteTables::At(s->ClassPartOfYear[0], t) = 1 / 2.01f;
        }
        return s;
    }();
    ui.clear();
    site.BuildingType[0] = static_cast<std::int16_t>(data[0] & 3);
    kd7::QVV_Class qvv;
    kd7::HotWater_Class h;
    try {
        if (stamp < 201201) qvv.GetFromFile(in, stamp);
        h.load(in, stamp, qvv, site, &ui);
    } catch (const kd7::KD7Error&) {
        return 0;
    }
    h.GetDistrub();
    h.Calc(site, &ui);
    std::array<std::string, 2> captions;
    (void)h.Draw_Lossis(site, 1, captions);
    (void)h.Draw_Distrub();
    (void)h.Draw_WaterTemp();
    h.Model = 1;
    kd7::HotWaterFlowTables out;
    h.PreSet(site, out, &ui);
    kd7::BinaryWriter w;
    h.store(w);
    if (w.size() != kd7::HotWater_Class::kSectionBytes) std::abort();
    kd7::HotWater_Class again;
    kd7::BinaryReader back(w.data());
    again.load(back, 201705, qvv, site);
    if (back.position() != kd7::HotWater_Class::kSectionBytes) std::abort();
    return 0;
}

#include "settings/ShemaGrupp.h"

#include "platform/Errors.h"
#include "settings/IniFile.h"

#include <algorithm>

namespace kd7 {

void ShemaGrupp::InitializeI() {
    Exist = true;
    L_Antal = {};
    G_Antal = 0;
}

void ShemaGrupp::Initialize() {
    G_Antal = 2;
    for (int k = 1; k <= 2; ++k) {
        auto s = std::make_shared<Shema>();
        s->Namn = k == 1 ? "Day" : "Night";
        s->Ntal = 2;
        const float times[] = {0, 480, 1080, 1440};
        const float day[] = {0, 1, 0, 0};
        for (int i = 0; i < 4; ++i) {
            s->Mat(i, 0) = times[i];
            s->Mat(i, 1) = k == 1 ? day[i] : 1 - day[i];
        }
        s->MaxEVärde = 1;
        s->MaxEVärdeAuto = 1;
        s->UppEVärde = 0.1f;
        s->UppTVärde = 1;
        // The averages of the day and night parts, as the averaging gives them.
        s->Avg[1] = k == 1 ? 1.0f : 0.0f;
        s->Avg[2] = k == 1 ? 0.0f : 1.0f;
        SetGShema(k, s);
    }
}

std::shared_ptr<Shema> ShemaGrupp::GShema(int i) const {
    if (i < 0 || i > kSlots) throw RangeError("Subscript out of range");
    return global_[static_cast<std::size_t>(i)];
}

void ShemaGrupp::SetGShema(int i, std::shared_ptr<Shema> s) {
    if (i < 0 || i > kSlots) throw RangeError("Subscript out of range");
    global_[static_cast<std::size_t>(i)] = std::move(s);
}

int ShemaGrupp::filing(IniFile& file, int d, std::string& header) {
    int s = file.field(header, d, "String", "ShemaGrupp:");
    if (s == 1) s = file.field(Exist, d, "Boolean", "Exist");
    // The settings file carries no local schedules: the count is written as 0.
    std::int16_t localCount = 0;
    if (s == 1) {
        s = file.field(localCount, d, "Integer", "L_Antal");
        if (d == 2) L_Antal[1] = L_Antal[2] = localCount;
    }
    if (s == 1) s = file.field(G_Antal, d, "Integer", "G_Antal");
    // Counts from a damaged file beyond the slots are read past, not stored.
    auto slot = [](auto& arr, int i, auto& scratch) -> auto& {
        return (i >= 0 && i < static_cast<int>(arr.size())) ? arr[static_cast<std::size_t>(i)] : scratch;
    };
    const int m = std::max<int>(localCount, G_Antal);
    for (int a = 0; a <= 3 && s == 1; ++a)
        for (int se = 1; se <= 2 && s == 1; ++se)
            for (int r = 0; r <= m && s == 1; ++r) {
                std::int16_t scratch = 0;
                auto& key = slot(keys_[static_cast<std::size_t>(a)][static_cast<std::size_t>(se)], r, scratch);
                s = file.field(key, d, "Integer",
                               "mvarLShemaI(USERDAY_I," + std::to_string(a) + "," + std::to_string(se) + "," +
                                   std::to_string(r) + ")");
            }
    for (int c = 1; c <= localCount && s == 1; ++c) {
        std::int16_t scratchMark = 0;
        s = file.field(slot(localMark_, c, scratchMark), d, "Integer", "mvarLShemaS(USERDAY_I," + std::to_string(c) + ")");
        if (s != 1) break;
        std::shared_ptr<Shema> scratch;
        auto& sh = slot(local_, c, scratch);
        if (!sh) sh = std::make_shared<Shema>();
        std::string h = "mvarLShema(USERDAY_I," + std::to_string(c) + ")";
        s = sh->filing(file, d, h);
    }
    for (int c = 1; c <= G_Antal && s == 1; ++c) {
        std::int16_t scratchMark = 0;
        s = file.field(slot(globalMark_, c, scratchMark), d, "Integer", "mvarGShemaS(" + std::to_string(c) + ")");
        if (s != 1) break;
        std::shared_ptr<Shema> scratch;
        auto& sh = slot(global_, c, scratch);
        if (!sh) sh = std::make_shared<Shema>();
        std::string h = "mvarGShema(" + std::to_string(c) + ")";
        s = sh->filing(file, d, h);
    }
    return s;
}

}  // namespace kd7

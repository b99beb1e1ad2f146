/*
 * Holds a working copy of a project's internal heat loads and writes it back at OK. The
 * constructor loads the copy, the editing methods change it, and Commit evens out the seasons,
 * takes in the schedule means, refuses bad values, asks about doubtful ones and then calls Store.
 * In the tables u is the day type, j the kind of load (1 lighting, 2 persons, 3 machines, 0 to -2
 * local cooling), a the day or night part, b summer or winter and r the room type. Pl_CalcPending
 * decides whether the questions are asked and whether the loads are stored.
 */
#include "model/loads/gui/roomtype/RoomTypeLoadEditor.h"

#include "base/ValueQuestion.h"
#include "editors/StoredBounds.h"

#include <algorithm>

#include "platform/Numerics.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kd7 {

namespace {

constexpr const char* kChangeName = "Intern värmegenerering";

// Shares typed in m² come back as per cent with a float's rounding.
constexpr float kShareRounding = 0.01f;

// The shortest text that reads back as the same single-precision number.
std::string SingleText(float v) {
    char buf[32];
    // Nine significant digits are enough to restore any float, so the loop can stop there. 33.3
    // ends at three digits. A number too large for plain digits, such as 1e+12, runs through all
    // nine passes and keeps its exponent.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
        // "9e+01" reads back too, but a plain number is wanted.
        if (std::strtof(buf, nullptr) == v && !std::strchr(buf, 'e')) break;
    }
    return buf;
}

}  // namespace

RoomTypeLoadInput::RoomTypeLoadInput() {
    // A factor of 1 leaves a load unreduced, and the single room type starts with the whole floor
    // area.
    Lv_SamEne.fill(1);
    Lv_SamEff.fill(1);
    Lv_diff_area(1) = 100;
    Ps_Typename(1) = "Rumstyp 1";
    // Red sits in the lowest byte and blue in the highest, the reverse of the usual web order.
    LineColor(0) = 0x00FFFF;  // yellow
    LineColor(1) = 0x0000FF;  // red
    LineColor(2) = 0xFF0000;  // blue
}

RoomTypeLoadEditor::RoomTypeLoadEditor(RoomTypeLoadInput& project, ShemaGrupp& schedules, float totalArea,
                                       Services services)
    : project_(project), schedules_(schedules), totalArea_(totalArea), svc_(std::move(services)),
      msg_{svc_.ui, svc_.text} {
    LoadCopies();
}

void RoomTypeLoadEditor::LoadCopies() {
    const RoomTypeLoadInput& p = project_;
    Lv_PersonHeatVar = p.Lv_PersonHeat;
    // Stored flags beyond their range: persons as a number reads as 1, the
    // temperature-varying person heat as 0.
    Ll_PersonsAsNumberShown = p.Ll_PersonsAsNumber > 1 ? std::int16_t{1} : p.Ll_PersonsAsNumber;
    PersonVariated = p.Ll_PersonVariated > 1 ? std::int16_t{0} : p.Ll_PersonVariated;
    // Many methods below work on this day type alone, so it has to be set before they are called.
    USERDAY_I = 1;
    for (int u = 1; u <= 2; ++u) {
        Blt_AC(u) = p.Bl_AC(u);
        Blt_ACnight(u) = p.Bl_ACnight(u);
    }
    // A full copy: the group also holds the fan and local-cooling schedules.
    EditSchedules = schedules_;
    TwoUserDays = p.Ll_TwoUserDays;
    SolarLoad = p.Ll_SolarLoad != 0 ? std::int16_t{1} : std::int16_t{0};
    LineColor = p.LineColor;
    // A stored count below 1 is read as one room type, so that the loops from 1 to n have
    // something to work on.
    Llt_Max_rumstyper = p.Ll_Max_rumstyper < 1 ? 1.0f : p.Ll_Max_rumstyper;
    // Remembers the highest count whose tables are filled; AddRoomType blanks only room types
    // beyond it.
    Llt_Max_rumstyper_Org = Llt_Max_rumstyper;
    const int n = Get_Llt_Max_rumstyper();
    const bool asNumber = Ll_PersonsAsNumberShown == 1;
    for (int r = 1; r <= n; ++r) {
        Lvt_diff_area(r) = p.Lv_diff_area(r);
        Pst_Typename(r) = p.Ps_Typename(r);
        for (int u = 1; u <= 2; ++u)
            for (int j = 1; j <= 3; ++j) {
                LIt_Different_in_Year(u, j, r) = p.LI_Different_in_Year(u, j, r);
                for (int a = 1; a <= 2; ++a)
                    for (int b = 1; b <= 2; ++b) {
                        // The project keeps persons given as a number under kind 5. Here they
                        // share kind 2 with persons in W/m², so the other methods need only one
                        // place for them; Store splits them again.
                        Lvt_Load(u, j, a, b, r) = p.Lv_Load(u, (j == 2 && asNumber) ? 5 : j, a, b, r);
                        Lvt_SamEne(u, j, a, b, r) = p.Lv_SamEne(u, j, a, b, r);
                        Lvt_SamEff(u, j, a, b, r) = p.Lv_SamEff(u, j, a, b, r);
                    }
            }
        for (int k = 1; k <= 2; ++k) Llt_CoolCounter(k, r) = p.Ll_CoolCounter(k, r);
        // The cooling rows are taken over only where local cooling is switched on for the room
        // type.
        if (Llt_CoolCounter(1, r) == 1)
            for (int u = 1; u <= 2; ++u)
                for (int j = -2; j <= 0; ++j)
                    for (int a = 1; a <= 2; ++a)
                        for (int b = 1; b <= 2; ++b) Lvt_Load(u, j, a, b, r) = p.Lv_Load(u, j, a, b, r);
    }
    AreaInM2 = p.Ll_diff_area_m2 != 0;
    // Cleared last, when the copy equals the project. Commit asks its questions and Store writes
    // the loads only while this is set, so a change to the loads reaches the project only if
    // something sets it.
    Pl_CalcPending = false;
    Ll_CurrentRoomType = 1;
    Ene_Eff = p.Bv_Ene_Eff;
    A_Sam = p.Bv_A_Sam;
}

int RoomTypeLoadEditor::Get_Llt_Max_rumstyper() const {
    // The count is held as a float. Halves round to the even number, so 2.5 gives 2, and a result
    // below 1 is raised to 1.
    const int n = static_cast<int>(RoundHalfEven(Llt_Max_rumstyper));
    return n < 1 ? 1 : n;
}

// ---- room types and shares ----

float RoomTypeLoadEditor::ShownShare(int r) const {
    if (!AreaInM2) return Lvt_diff_area(r);
    // Rounded down to whole m²: 25.5 % of 250 m² is 63.75 and shows as 63.
    return static_cast<float>(std::floor(double(totalArea_) * Lvt_diff_area(r) / 100.0));
}

void RoomTypeLoadEditor::SetShareFromField(int r, double value) {
    if (!AreaInM2) {
        Lvt_diff_area(r) = static_cast<float>(value);
        return;
    }
    // Without a floor area an area in m² is no share: keep the one stored.
    if (totalArea_ <= 0) return;
    // The way back from ShownShare: 63 m² typed with a floor of 250 m² is stored as 25.2 %.
    Lvt_diff_area(r) = static_cast<float>(value / totalArea_ * 100.0);
}

float RoomTypeLoadEditor::ShareSum() const {
    float s = 0;
    for (int r = 1; r <= Get_Llt_Max_rumstyper(); ++r) s += Lvt_diff_area(r);
    return s;
}

bool RoomTypeLoadEditor::AddRoomType() {
    Pl_CalcPending = true;
    int n = Get_Llt_Max_rumstyper();
    // The count stops at 99 room types.
    if (n >= 99) return false;
    ++n;
    Llt_Max_rumstyper = static_cast<float>(n);
    // A room type removed earlier in this session comes back with its name, share and loads. With
    // three loaded, one removed and one added, nothing is blanked; adding a fourth blanks number
    // 4.
    if (n > Llt_Max_rumstyper_Org) {
        Llt_Max_rumstyper_Org = static_cast<float>(n);
        Pst_Typename(n) = svc_.text ? svc_.text(3133) : "";
        const int u = USERDAY_I;
        for (int j = 1; j <= 3; ++j)
            for (int a = 1; a <= 2; ++a)
                for (int b = 1; b <= 2; ++b) {
                    Lvt_Load(u, j, a, b, n) = 0;
                    Lvt_SamEne(u, j, a, b, n) = 1;
                    Lvt_SamEff(u, j, a, b, n) = 1;
                }
    }
    return true;
}

bool RoomTypeLoadEditor::RemoveRoomType() {
    Pl_CalcPending = true;
    const int n = Get_Llt_Max_rumstyper();
    // The last remaining room type cannot be removed.
    if (n <= 1) return false;
    // The last room type goes; its tables stay for a later add.
    Llt_Max_rumstyper = static_cast<float>(n - 1);
    return true;
}

void RoomTypeLoadEditor::SplitIntoTwoRoomTypes() {
    // The count becomes 2 whatever it was before. Room type 1 keeps its loads and takes the
    // default name, while room type 2 starts with loads of 0 and factors of 1 for the current day
    // type. The shares are not touched here.
    Llt_Max_rumstyper = 2;
    // Raised but never lowered, so room types above 2 that were already loaded can still be added
    // back with their tables.
    if (Llt_Max_rumstyper_Org < 2) Llt_Max_rumstyper_Org = 2;
    Pl_CalcPending = true;
    const std::string name = svc_.text ? svc_.text(3133) : "";
    Pst_Typename(1) = name;
    Pst_Typename(2) = name;
    const int u = USERDAY_I;
    for (int j = 1; j <= 3; ++j)
        for (int a = 1; a <= 2; ++a)
            for (int b = 1; b <= 2; ++b) {
                Lvt_Load(u, j, a, b, 2) = 0;
                Lvt_SamEne(u, j, a, b, 2) = 1;
                Lvt_SamEff(u, j, a, b, 2) = 1;
            }
}

// ---- persons as a number ----

double RoomTypeLoadEditor::RoomArea(int r) const {
    // A single room type covers the whole floor whatever share is stored for it.
    if (Get_Llt_Max_rumstyper() == 1) return totalArea_;
    return double(totalArea_) * Lvt_diff_area(r) / 100.0;
}

double RoomTypeLoadEditor::ConvertPersons(double value, bool toNumber) const {
    // With 5 W/m² on 200 m² and 100 W per person, toNumber gives 5 * 200 / 100 = 10 persons, and
    // 10 persons convert back to 10 * 100 / 200 = 5 W/m². The area is that of the current room
    // type.
    const double h = Lv_PersonHeatVar;
    const double area = RoomArea(Ll_CurrentRoomType);
    // No heat per person or no area: nothing to convert with.
    if (toNumber) return h != 0 ? value * area / h : value;
    return area > 0 ? value * h / area : value;
}

void RoomTypeLoadEditor::ConvertStoredPersons(bool toNumber) {
    const int n = Get_Llt_Max_rumstyper();
    // With a single room type the stored values are left as they are; ConvertPersons converts one
    // value at a time.
    if (n <= 1) return;
    const double h = Lv_PersonHeatVar;
    const int u = USERDAY_I;
    for (int r = 1; r <= n; ++r) {
        const double area = RoomArea(r);
        // Each direction has its own divisor, the heat per person or the area. Where it is missing
        // the room type is skipped and its values stay.
        if (toNumber ? h == 0 : (Lvt_diff_area(r) <= 0 || area <= 0)) continue;
        for (int a = 1; a <= 2; ++a)
            for (int b = 1; b <= 2; ++b) {
                // The reference changes the working copy in place, so calling this twice in the
                // same direction converts twice.
                float& v = Lvt_Load(u, 2, a, b, r);
                v = static_cast<float>(toNumber ? v * area / h : v * h / area);
            }
    }
}

// ---- simultaneity ----

bool RoomTypeLoadEditor::PowerFactorsDiffer() const {
    // Looks at the current day type only. The exact comparison works because joined factors are
    // plain copies of each other.
    const int u = USERDAY_I;
    for (int r = 1; r <= Get_Llt_Max_rumstyper(); ++r)
        for (int j = 1; j <= 3; ++j)
            for (int a = 1; a <= 2; ++a)
                for (int b = 1; b <= 2; ++b)
                    if (Lvt_SamEff(u, j, a, b, r) != Lvt_SamEne(u, j, a, b, r)) return true;
    return false;
}

bool RoomTypeLoadEditor::EnergyFactorsNotOne() const {
    // True when ResetFactorsToOne would change an energy factor of the current day type.
    const int u = USERDAY_I;
    for (int r = 1; r <= Get_Llt_Max_rumstyper(); ++r)
        for (int j = 1; j <= 3; ++j)
            for (int a = 1; a <= 2; ++a)
                for (int b = 1; b <= 2; ++b)
                    if (Lvt_SamEne(u, j, a, b, r) != 1) return true;
    return false;
}

void RoomTypeLoadEditor::JoinPowerToEnergy() {
    // The energy factor is the one kept; the power factors of the current day type are
    // overwritten.
    const int u = USERDAY_I;
    for (int r = 1; r <= Get_Llt_Max_rumstyper(); ++r)
        for (int j = 1; j <= 3; ++j)
            for (int a = 1; a <= 2; ++a)
                for (int b = 1; b <= 2; ++b) Lvt_SamEff(u, j, a, b, r) = Lvt_SamEne(u, j, a, b, r);
}

void RoomTypeLoadEditor::ResetFactorsToOne() {
    // Energy and power factors are reset together, so PowerFactorsDiffer is false afterwards.
    const int u = USERDAY_I;
    for (int r = 1; r <= Get_Llt_Max_rumstyper(); ++r)
        for (int j = 1; j <= 3; ++j)
            for (int a = 1; a <= 2; ++a)
                for (int b = 1; b <= 2; ++b) {
                    Lvt_SamEne(u, j, a, b, r) = 1;
                    Lvt_SamEff(u, j, a, b, r) = 1;
                }
}

// ---- schedules ----

void RoomTypeLoadEditor::TakeScheduleMeans(int j, int b, int r) {
    const int u = USERDAY_I;
    Shema& s = EditSchedules.LShema(u, j, b, r, msg_);
    s.CalcAver();  // the means follow the break points, whoever set them
    // Kind -1 is the cooling schedule, and its means end up in the row of operating hours, -2. A
    // mean of 0.5 by day and 0.25 by night gives 0.5 * 10 = 5 hours and 0.25 * 14 = 3.5 hours.
    if (j == -1) {
        // Operating hours of the 10-hour day part and the 14-hour night part.
        Lvt_Load(u, -2, 1, b, r) = s.Avg(1) * 10;
        Lvt_Load(u, -2, 2, b, r) = s.Avg(2) * 14;
        return;
    }
    for (int a = 1; a <= 2; ++a) {
        Lvt_Load(u, j, a, b, r) = s.Avg(a);
        // The mean already contains the variation over the day; a factor below 1 would reduce the
        // load a second time.
        Lvt_SamEne(u, j, a, b, r) = 1;
        Lvt_SamEff(u, j, a, b, r) = 1;
    }
}

// The argument p counts through kind and season together: 0 and 1 are lighting in summer and
// winter, 2 and 3 persons, 4 and 5 machines. For p = 3 the kind is 3 / 2 + 1 = 2 and the season 3
// % 2 + 1 = 2. Values outside 0 to 5 are clamped to the nearest end.
ScheduleEditModel RoomTypeLoadEditor::OpenSchedule(int p) const {
    ScheduleKey key;
    key.userDay = USERDAY_I;
    key.kind = std::clamp(p, 0, 5) / 2 + 1;
    key.season = std::clamp(p, 0, 5) % 2 + 1;
    key.room = Ll_CurrentRoomType;
    key.dayValue = Lvt_Load(key.userDay, key.kind, 1, key.season, key.room);
    key.nightValue = Lvt_Load(key.userDay, key.kind, 2, key.season, key.room);
    // The picker offers the room types and knows which loads vary over the year.
    key.roomTypes = Get_Llt_Max_rumstyper();
    // The flags are captured by value, so the callback does not depend on the editor and does not
    // see flags changed later. The range test keeps a caller's odd index out of the table.
    key.seasonal = [flags = LIt_Different_in_Year, u = key.userDay](int j, int r) {
        return j >= 1 && j <= 3 && r >= 0 && r <= 100 && flags(u, j, r) != 0;
    };
    return ScheduleEditModel(EditSchedules, key, svc_.text);
}

void RoomTypeLoadEditor::StoreSchedule(const ScheduleEditModel& edited) {
    // Goes into the working group only; the project's schedules are replaced in Store.
    edited.StoreInto(EditSchedules, msg_);
    Pl_CalcPending = true;
}

std::string RoomTypeLoadEditor::DeleteScheduleQuestion() const {
    return TextOrDefault(svc_.text, 15600, "Schemat tas bort och dess medelvärden blir vanliga värden.") + "\n" +
           TextOrDefault(svc_.text, 15601, "Vill du ta bort schemat?");
}

bool RoomTypeLoadEditor::DelSh_DoClick(int p, bool quiet) {
    // Uses the same numbering as OpenSchedule, but a number outside 0 to 5 is turned down instead
    // of clamped.
    if (p < 0 || p > 5) return false;
    const int j = p / 2 + 1, b = p % 2 + 1;
    if (!quiet && !svc_.ui.yes(DeleteScheduleQuestion(), "", false)) return false;
    const int u = USERDAY_I, r = Ll_CurrentRoomType;
    // The schedule belongs to EditSchedules, so its peaks and means are read out before
    // RemoveShema below takes it away.
    Shema& s = EditSchedules.LShema(u, j, b, r, msg_);
    s.CalcAver();
    // Slot 0 is unused, so that the index is the day part, 1 or 2.
    float value[3], factor[3];
    for (int a = 1; a <= 2; ++a) {
        // With A_Sam at 1 the box gets the peak and the factor gets mean / peak, so that their
        // product is still the mean: a peak of 20 and a mean of 5 give 20 and 0.25. A peak close
        // to 0 takes factor 1 to avoid the division. Otherwise the mean itself is stored with
        // factor 1.
        if (A_Sam == 1) {
            value[a] = s.max(a);
            factor[a] = std::fabs(s.max(a)) > 0.0001f ? s.Avg(a) / s.max(a) : 1.0f;
        } else {
            value[a] = s.Avg(a);
            factor[a] = 1;
        }
    }
    // As typed into the boxes: a load that is the same all year takes the
    // summer values into winter too, and "Energi = Effekt" ties the power
    // factor to the energy factor.
    const bool sameAllYear = LIt_Different_in_Year(u, j, r) == 0 && b == 1;
    for (int a = 1; a <= 2; ++a)
        for (int bb = b; bb <= (sameAllYear ? 2 : b); ++bb) {
            Lvt_Load(u, j, a, bb, r) = value[a];
            Lvt_SamEne(u, j, a, bb, r) = factor[a];
            if (Ene_Eff == 1) Lvt_SamEff(u, j, a, bb, r) = factor[a];
        }
    EditSchedules.RemoveShema(u, j, b, r, msg_);
    Pl_CalcPending = true;
    return true;
}

bool RoomTypeLoadEditor::DeleteAllSchedules() {
    if (!svc_.ui.yes(TextOrDefault(svc_.text, 14816, "Nu tas alla schema bort, även fläktschema. Är det riktigt?"), "",
                     false))
        return false;
    // Replacing the whole group also drops the local-cooling schedules. The load values are not
    // changed here.
    EditSchedules = ShemaGrupp{};
    Pl_CalcPending = true;
    return true;
}

std::vector<std::string> RoomTypeLoadEditor::ScheduleLines() const {
    const std::string room = TextOrDefault(svc_.text, 15205, "Rum="), season = TextOrDefault(svc_.text, 15206, "Årstid="),
                      kind = TextOrDefault(svc_.text, 15207, "Typ="), day = TextOrDefault(svc_.text, 15208, "Helg/Vardag="),
                      index = TextOrDefault(svc_.text, 15209, "Index=");
    std::vector<std::string> lines;
    // Room types above the current count are left out even if the group still holds schedules for
    // them.
    const int n = Get_Llt_Max_rumstyper();
    for (int r = 1; r <= n; ++r)
        for (int b = 1; b <= 2; ++b)
            for (int j = 1; j <= 3; ++j)
                for (int u = 1; u <= 2; ++u)
                    if (const int slot = EditSchedules.ExistShema(u, j, b, r); slot > 0)
                        lines.push_back(room + std::to_string(r) + " " + season + std::to_string(b) + " " + kind +
                                        std::to_string(j) + " " + day + std::to_string(u) + " " + index +
                                        std::to_string(slot));
    return lines;
}

void RoomTypeLoadEditor::TillDela(int r, int from, int to) {
    for (int j = 1; j <= 3; ++j)
        for (int b = 1; b <= 2; ++b) {
            // The day type copied from decides whether a schedule is copied.
            if (EditSchedules.ExistShema(from, j, b, r) != 0) {
                // Taken by value, so that fetching the target from the same group cannot affect
                // the source. The load values are skipped for this season, because ScheduleMeans
                // sets them from the schedules present at Commit.
                const Shema source = EditSchedules.LShema(from, j, b, r, msg_);
                EditSchedules.LShema(to, j, b, r, msg_).CopyOf(source);
                continue;
            }
            // A schedule left on the target would let ScheduleMeans overwrite the values copied
            // below.
            if (EditSchedules.ExistShema(to, j, b, r) != 0) EditSchedules.RemoveShema(to, j, b, r, msg_);
            for (int a = 1; a <= 2; ++a) {
                Lvt_Load(to, j, a, b, r) = Lvt_Load(from, j, a, b, r);
                Lvt_SamEne(to, j, a, b, r) = Lvt_SamEne(from, j, a, b, r);
                Lvt_SamEff(to, j, a, b, r) = Lvt_SamEff(from, j, a, b, r);
            }
            LIt_Different_in_Year(to, j, r) = LIt_Different_in_Year(from, j, r);
        }
}

void RoomTypeLoadEditor::clearall(int u) {
    for (int j = 1; j <= 3; ++j)
        for (int b = 1; b <= 2; ++b)
            for (int r = 1; r <= Get_Llt_Max_rumstyper(); ++r) {
                // The schedule has to go as well, or ScheduleMeans would fill the cleared loads
                // again at Commit. Factors and cooling rows are left alone.
                if (EditSchedules.ExistShema(u, j, b, r) != 0) EditSchedules.RemoveShema(u, j, b, r, msg_);
                for (int a = 1; a <= 2; ++a) Lvt_Load(u, j, a, b, r) = 0;
            }
}

// ---- local cooling ----

void RoomTypeLoadEditor::CoolingPanelOk(bool on, bool variesOverYear, const float (&values)[3][4]) {
    const int u = USERDAY_I, r = Ll_CurrentRoomType;
    Llt_CoolCounter(1, r) = on ? 1 : 0;
    if (!on) {
        CoolingOff(r);
        return;
    }
    Llt_CoolCounter(2, r) = variesOverYear ? 1 : 0;
    for (int q = 0; q < 3; ++q) {
        const int j = -q;  // 0 electric power, -1 cooling power, -2 operating hours
        for (int i = 0; i < 4; ++i) {
            // The four columns are summer day, summer night, winter day and winter night: i = 2
            // gives a = 1 and b = 2.
            const int a = i % 2 + 1, b = i / 2 + 1;
            // When the values are the same all year the winter columns 2 and 3 read the summer
            // columns 0 and 1, whatever was passed for winter.
            const int from = (b == 2 && !variesOverYear) ? i - 2 : i;
            Lvt_Load(u, j, a, b, r) = values[q][from];
        }
    }
    Pl_CalcPending = true;
}

void RoomTypeLoadEditor::CoolingOff(int r) {
    const int u = USERDAY_I;
    Llt_CoolCounter(2, r) = 0;
    // Store copies the cooling rows without looking at the switch, so they must be 0 when cooling
    // is off.
    for (int j = -2; j <= 0; ++j)
        for (int a = 1; a <= 2; ++a)
            for (int b = 1; b <= 2; ++b) Lvt_Load(u, j, a, b, r) = 0;
}

// ---- help texts ----

std::string RoomTypeLoadEditor::HelpText(int index) const {
    // Indexes with no case of their own, such as 21, get this general text. Several boxes share
    // one text, and without a language function the result is empty.
    int n = 302;
    switch (index) {
    case 0: n = 3142; break;
    case 1: n = 3143; break;
    case 2: n = 3144; break;
    case 3: n = 3148; break;
    case 4: n = 3149; break;
    case 5: n = 3150; break;
    case 6: n = 3151; break;
    case 7: case 9: case 11: case 20: n = 3152; break;
    case 8: case 10: case 12: n = 3153; break;
    case 13: case 14: case 15: n = 3154; break;
    case 16: n = kPersonVariatedHelp; break;
    case 17: case 18: n = 3155; break;
    case 19: n = 3156; break;
    case 22: n = 3147; break;
    case 23: n = 3145; break;
    case 24: n = 3146; break;
    default: n = 302; break;
    }
    return svc_.text ? svc_.text(n) : std::string();
}

// ---- OK ----

CheckAnswer RoomTypeLoadEditor::Ask(const std::string& info, const std::string& question,
                                    const std::string& thirdButton) {
    const std::string text = question.empty() ? info : info + "\n" + question;
    // The order matters below: answer 0 is yes and answer 2 is the button appended here.
    std::vector<std::string> answers = ValueQuestionAnswers(svc_.text, false);
    answers.push_back(thirdButton);
    const auto answer = svc_.ui.choose(text, "", answers, 0);
    // A dialog closed without a choice counts as no.
    if (!answer) return CheckAnswer::No;
    if (*answer == 0) return CheckAnswer::Yes;
    // NoMoreChecks only says that the third button was pressed; the caller gives it its meaning.
    if (*answer == 2) return CheckAnswer::NoMoreChecks;
    return CheckAnswer::No;
}

// Makes the shares of room types 1 to n add up to 100. ChecksAccepted calls it only when they do
// not already do so.
void RoomTypeLoadEditor::AdjustShares(FixedArray<float, Dim<0, 100>>& s, int n) {
    if (n <= 1) {
        s(1) = 100;
        return;
    }
    float rest = 0;
    for (int r = 2; r <= n; ++r) rest += s(r);
    // Room type 1 normally absorbs the difference: 50, 30 and 30 become 40, 30 and 30.
    if (s(1) != 100) {
        s(1) = 100 - rest;
        return;
    }
    // The first room type holds 100: the others give up what is too much.
    const float d = s(1) + rest - 100;
    for (int r = 2; r <= n; ++r) s(r) *= (1 - d / rest);
    float s2 = 0;
    for (int r = 1; r <= n; ++r) s2 += s(r);
    // What rounding leaves over goes to the last room type, which is not the first since n is at
    // least 2 here.
    s(n) += 100 - s2;
}

bool RoomTypeLoadEditor::Commit() {
    Pl_OkPressed = true;
    // Done before n is read, so that the steps below see a single room type with the full share.
    if (OneRoomType()) {
        Llt_Max_rumstyper = 1;
        Lvt_diff_area(1) = 100;
    }
    const int n = Get_Llt_Max_rumstyper();
    // The order matters. EvenYearLoads drops winter schedules that no longer apply, then
    // ScheduleMeans reads the schedules that remain, and the refusals after that test the values
    // that would be stored.
    EvenYearLoads(n);
    ScheduleMeans(n);
    Lvt_diff_area(0) = 100;

    // A refusal leaves the project's loads alone, but the working copy keeps the evening out done
    // above.
    if (NegativeLoadRefused(n) || OutOfStoredBoundsRefused(n)) return false;

    // The checks come before anything of the project is touched, so that NEJ
    // leaves the project as it was.
    if (Pl_CalcPending && !ChecksAccepted(n)) return false;

    // The commit.
    InputChange c;
    Store(n, c);
    // Pl_InputChanged covers what RequireCooling wrote past Store. The recalculation below runs
    // even when nothing changed.
    if (c.changed || Pl_InputChanged) svc_.hooks.changed(kChangeName);
    svc_.hooks.calculate();
    return true;
}

// Loads that are the same all year: one schedule or one set of values.
void RoomTypeLoadEditor::EvenYearLoads(int n) {
    for (int r = 1; r <= n; ++r)
        for (int j = 1; j <= 3; ++j)
            for (int u = 1; u <= 2; ++u) {
                // A non-zero flag means summer and winter have their own values, which are left as
                // they are.
                if (LIt_Different_in_Year(u, j, r) != 0) continue;
                // The project still has separate seasons here, so turning them off is itself a
                // change that must be stored.
                if (project_.LI_Different_in_Year(u, j, r) != 0) Pl_CalcPending = true;
                // A winter schedule left in place would make ScheduleMeans give winter its own
                // values again.
                if (EditSchedules.ExistShema(u, j, 2, r) != 0) EditSchedules.RemoveShema(u, j, 2, r, msg_);
                const bool summerSchedule = EditSchedules.ExistShema(u, j, 1, r) != 0;
                for (int a = 1; a <= 2; ++a) {
                    if (summerSchedule) {
                        for (int b = 1; b <= 2; ++b) {
                            // Typed values give way to the schedule; ScheduleMeans fills in the
                            // summer means right after this.
                            Lvt_Load(u, j, a, b, r) = 0;
                            Lvt_SamEne(u, j, a, b, r) = 1;
                            Lvt_SamEff(u, j, a, b, r) = 1;
                        }
                    } else {
                        // Winter takes the summer values, so whatever was typed for winter is
                        // replaced.
                        Lvt_Load(u, j, a, 2, r) = Lvt_Load(u, j, a, 1, r);
                        Lvt_SamEne(u, j, a, 2, r) = Lvt_SamEne(u, j, a, 1, r);
                        Lvt_SamEff(u, j, a, 2, r) = Lvt_SamEff(u, j, a, 1, r);
                    }
                }
            }
}

// A load with a schedule carries the schedule's means.
void RoomTypeLoadEditor::ScheduleMeans(int n) {
    for (int r = 1; r <= n; ++r)
        for (int j = 1; j <= 3; ++j)
            for (int b = 1; b <= 2; ++b)
                for (int u = 1; u <= 2; ++u) {
                    if (EditSchedules.ExistShema(u, j, b, r) == 0) continue;
                    Shema& s = EditSchedules.LShema(u, j, b, r, msg_);
                    // The means are recomputed before they are read, and they replace any value
                    // typed for the same load.
                    s.CalcAver();
                    for (int a = 1; a <= 2; ++a) {
                        Lvt_Load(u, j, a, b, r) = s.Avg(a);
                        Lvt_SamEne(u, j, a, b, r) = 1;
                        Lvt_SamEff(u, j, a, b, r) = 1;
                    }
                }
}

// A heat load is never negative: a typed one below 0 is refused (one the
// project already holds is not the user's doing and stays).
bool RoomTypeLoadEditor::NegativeLoadRefused(int n) {
    for (int r = 1; r <= n; ++r)
        for (int u = 1; u <= 2; ++u)
            for (int j = 1; j <= 3; ++j)
                for (int a = 1; a <= 2; ++a)
                    for (int b = 1; b <= 2; ++b) {
                        const float v = Lvt_Load(u, j, a, b, r);
                        // For lighting stored as -5, an untouched -5 passes while a change to -3
                        // is refused. The first refused load is reported and ends the search.
                        if (!(v < 0) || v == project_.Lv_Load(u, j, a, b, r)) continue;
                        static constexpr int kinds[] = {15313, 15314, 15315};
                        static constexpr const char* kindNames[] = {"Belysning", "Personer", "Maskiner och apparater"};
                        const std::string field = TextOrDefault(svc_.text, kinds[j - 1], kindNames[j - 1]) + ", " +
                                                  TextWith(svc_.text, 15316, "rumstyp %1", {Pst_Typename(r)});
                        // Persons given as a number have no unit; the other loads are in W/m².
                        const std::string unit = j == 2 && Ll_PersonsAsNumberShown ? "" : " W/m²";
                        svc_.ui.message(TextWith(svc_.text, 15317, "%1: %2 ligger under %3. Det lagrade värdet står kvar.",
                                                 {field, SingleText(v) + unit, "0" + unit}),
                                        "", MessageIcon::Warning);
                        return true;
                    }
    return false;
}

// The simultaneity factors and the shares of the floor area within the
// bounds the project reader reads them within (a negative factor or share
// makes a room take heat; a saved project holding one could not be opened
// again). As with the loads, one the project already holds stays.
bool RoomTypeLoadEditor::OutOfStoredBoundsRefused(int n) {
    const StoredBounds bounded{svc_.text, &svc_.ui, '.', ""};
    // Names one table element; with "loads.Lv_SamEne" and the indexes 1, 2, 1, 2, 3 the result is
    // "loads.Lv_SamEne(1, 2, 1, 2, 3)".
    const auto field = [](const char* name, int u, int j, int a, int b, int r) {
        return std::string(name) + "(" + std::to_string(u) + ", " + std::to_string(j) + ", " + std::to_string(a) +
               ", " + std::to_string(b) + ", " + std::to_string(r) + ")";
    };
    for (int r = 1; r <= n; ++r) {
        const std::string type = TextWith(svc_.text, 15316, "rumstyp %1", {Pst_Typename(r)});
        // The comparison with the project comes first, so an unchanged share is never tested
        // against the bounds.
        if (Lvt_diff_area(r) != project_.Lv_diff_area(r) &&
            !bounded.within("loads.Lv_diff_area(" + std::to_string(r) + ")",
                            TextOrDefault(svc_.text, 20987, "Andel av golvytan") + ", " + type, Lvt_diff_area(r)))
            return true;
        for (int u = 1; u <= 2; ++u)
            for (int j = 1; j <= 3; ++j)
                for (int a = 1; a <= 2; ++a)
                    for (int b = 1; b <= 2; ++b) {
                        static constexpr int kinds[] = {15313, 15314, 15315};
                        static constexpr const char* kindNames[] = {"Belysning", "Personer", "Maskiner och apparater"};
                        const std::string kind = TextOrDefault(svc_.text, kinds[j - 1], kindNames[j - 1]);
                        // A changed simultaneity factor, of the energy or the power, within its bounds.
                        const auto refused = [&](const char* name, int text, const char* caption, float typed,
                                                 float stored) {
                            return typed != stored &&
                                   !bounded.within(field(name, u, j, a, b, r),
                                                   TextOrDefault(svc_.text, text, caption) + ", " + kind + ", " + type,
                                                   typed);
                        };
                        // The energy factor is tested first, and the first value out of bounds
                        // ends the search, so the power factor is then not looked at.
                        if (refused("loads.Lv_SamEne", 8408, "Sammanlagring Energi", Lvt_SamEne(u, j, a, b, r),
                                    project_.Lv_SamEne(u, j, a, b, r)) ||
                            refused("loads.Lv_SamEff", 8409, "Sammanlagring Effekt", Lvt_SamEff(u, j, a, b, r),
                                    project_.Lv_SamEff(u, j, a, b, r)))
                            return true;
                    }
    }
    return false;
}

// The summer/winter and share checks; false when the user answers no.
bool RoomTypeLoadEditor::ChecksAccepted(int n) {
    auto text = [&](int k) { return svc_.text ? svc_.text(k) : std::string(); };
    bool checkShares = true;
    const int u = USERDAY_I;
    // These questions concern lighting only, for the current day type. They are asked when the
    // current room type has lighting that differs over the year, but they then go through all room
    // types.
    if (LIt_Different_in_Year(u, 1, Ll_CurrentRoomType) != 0) {
        bool stop = false;
        for (int r = 1; r <= n && !stop; ++r) {
            // A room type without floor area adds no load, so its values raise no question.
            if (Lvt_diff_area(r) <= 0) continue;
            const float sd = Lvt_Load(u, 1, 1, 1, r), wd = Lvt_Load(u, 1, 1, 2, r);
            const float sn = Lvt_Load(u, 1, 2, 1, r), wn = Lvt_Load(u, 1, 2, 2, r);
            // A 0 means no question. Summer day 12 against winter day 8 raises 3159 only; 20
            // against 5 raises 3159 and also 3161, because the difference is above 10.
            const int tests[3] = {sd > wd ? 3159 : 0, sn > wn ? 3160 : 0,
                                  (std::fabs(sd - wd) > 10 || std::fabs(sn - wn) > 10) ? 3161 : 0};
            for (int t : tests) {
                if (t == 0) continue;
                const CheckAnswer a = Ask(text(t) + std::to_string(r) + "!   ", text(192),
                                          ValueQuestionAnswers(svc_.text, true).back());
                if (a == CheckAnswer::No) return false;
                // Here the third button ends the remaining lighting questions and skips the share
                // check too.
                if (a == CheckAnswer::NoMoreChecks) {
                    stop = true;
                    checkShares = false;
                    break;
                }
            }
        }
    }
    if (checkShares) {
        const float sum = ShareSum();
        // The comparison is exact, so three shares of 33.3, about 99.9 together, lead to the
        // question.
        if (sum != 100) {
            // The third button adjusts the shares; it stays on offer.
            const CheckAnswer a = Ask(text(3163) + SingleText(sum) + text(3164) + SingleText(totalArea_) + "m²)",
                                      "", text(3165));
            if (a == CheckAnswer::No) return false;
            if (a == CheckAnswer::NoMoreChecks) {
                // A sum below 100 that is answered with yes is accepted as it stands. A sum of 105
                // is turned down even after a yes, while an excess within kShareRounding passes as
                // rounding.
                AdjustShares(Lvt_diff_area, n);
            } else if (sum > 100 + kShareRounding) {
                // Room types cannot cover more floor than the building has: a
                // share kept above the whole would load floor that is not there.
                svc_.ui.message(TextWith(svc_.text, 20220,
                                         "Rumstypernas andelar av golvytan är tillsammans %1 %, mer än byggnadens "
                                         "hela golvyta (%2 m²). Minska andelarna till högst 100 %.",
                                         {SingleText(sum), SingleText(totalArea_)}),
                                "", MessageIcon::Warning);
                return false;
            }
        }
    }
    return true;
}

void RoomTypeLoadEditor::Store(int n, InputChange& c) {
    RoomTypeLoadInput& p = project_;
    // Values pass through c so that Commit can tell whether anything in the project changed. The
    // fields before the Pl_CalcPending test are stored at every OK that gets this far.
    c.SetIfChanged(p.Lv_PersonHeat, Lv_PersonHeatVar);
    for (int u = 1; u <= 2; ++u) c.SetIfChanged(p.Bl_AC(u), Blt_AC(u));
    c.SetIfChanged(p.Ll_PersonVariated, PersonVariated);
    c.SetIfChanged(p.Ll_TwoUserDays, TwoUserDays);
    // The solar gains follow at the recalculation OK starts.
    c.SetIfChanged(p.Ll_SolarLoad, SolarLoad);
    // Assigned without c, so a new line colour alone does not count as changed input.
    p.LineColor = LineColor;
    schedules_ = EditSchedules;
    // Room types, factors and loads are written only when an edit has marked them as pending.
    if (Pl_CalcPending) {
        if (Llt_Max_rumstyper == 1) Lvt_diff_area(1) = 100;
        c.SetIfChanged(p.Bv_Ene_Eff, Ene_Eff);
        c.SetIfChanged(p.Bv_A_Sam, A_Sam);
        // True is stored as -1; LoadCopies accepts any non-zero value.
        c.SetIfChanged(p.Ll_diff_area_m2, static_cast<std::int16_t>(AreaInM2 ? -1 : 0));
        c.SetIfChanged(p.Ll_Max_rumstyper, Llt_Max_rumstyper);
        // Must come before the loop, which reads the project's flag to decide where the persons
        // go.
        c.SetIfChanged(p.Ll_PersonsAsNumber, Ll_PersonsAsNumberShown);
        for (int r = 1; r <= n; ++r) {
            c.SetIfChanged(p.Lv_diff_area(r), Lvt_diff_area(r));
            c.SetIfChanged(p.Ps_Typename(r), Pst_Typename(r));
            for (int u = 1; u <= 2; ++u)
                for (int a = 1; a <= 2; ++a)
                    for (int b = 1; b <= 2; ++b) {
                        for (int j = 1; j <= 3; ++j) {
                            // Persons as a number go to kind 5, where LoadCopies looks for them,
                            // and the line below the test writes the same value to kind 2 as well.
                            if (j == 2 && p.Ll_PersonsAsNumber == 1)
                                c.SetIfChanged(p.Lv_Load(u, 5, a, b, r), Lvt_Load(u, 2, a, b, r));
                            c.SetIfChanged(p.Lv_Load(u, j, a, b, r), Lvt_Load(u, j, a, b, r));
                            c.SetIfChanged(p.Lv_SamEne(u, j, a, b, r), Lvt_SamEne(u, j, a, b, r));
                            c.SetIfChanged(p.Lv_SamEff(u, j, a, b, r), Lvt_SamEff(u, j, a, b, r));
                        }
                        // The cooling rows have no simultaneity factors, so only the load table is
                        // copied for them.
                        for (int j = -2; j <= 0; ++j) c.SetIfChanged(p.Lv_Load(u, j, a, b, r), Lvt_Load(u, j, a, b, r));
                    }
            for (int u = 1; u <= 2; ++u)
                for (int j = 1; j <= 3; ++j)
                    c.SetIfChanged(p.LI_Different_in_Year(u, j, r), LIt_Different_in_Year(u, j, r));
            for (int k = 1; k <= 2; ++k) c.SetIfChanged(p.Ll_CoolCounter(k, r), Llt_CoolCounter(k, r));
        }
        // Runs after the tables and schedules_ are in place, so that it can work from the new
        // values.
        if (svc_.scheduleLoads) svc_.scheduleLoads();
    }
}

bool RoomTypeLoadEditor::RequireCooling() {
    Pl_CalcPending = true;
    const int u = USERDAY_I;
    // Returns false and leaves the project alone when the day type already has a cooling power or
    // a system chosen.
    if (project_.Bv_CoolingDimPower(u) != 0 || project_.Bv_Systemval(u) != 0) return false;
    // Written straight to the project and not to a copy, so Store cannot notice it; the flag on
    // the next line makes Commit report the change.
    project_.Bv_CoolingDimPower(u) = 100;
    Pl_InputChanged = true;  // stored at OK with the loads
    return true;
}

}  // namespace kd7

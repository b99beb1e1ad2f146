#pragma once
// The room-type editor of the internal heat ("Internvärme"), without its
// window: the project's room-type loads, the editing copies the window works
// on while it is open, and everything its buttons do to them (room types,
// shares, persons as a number, simultaneity, schedules turned into values,
// copying between day types, local cooling) and the commit of OK.
//
// Indices: user-day type u 1 workday, 2 weekend; load kind j 1 lighting,
// 2 persons, 3 machines, 0/-1/-2 local cooling (electric power, cooling
// power, operating hours), 5 persons as a number; day part a 1 day, 2 night;
// season b 1 summer, 2 winter; room type r 1..n (0..100 exist). A field
// index i = (a - 1) + 2 (b - 1) names the four cells of a kind.
#include "base/BoundedArray.h"
#include "base/Texts.h"
#include "editors/EditorCommit.h"
#include "settings/schedules/ScheduleEdit.h"
#include "settings/schedules/ShemaGrupp.h"
#include "platform/UserDialogs.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kd7 {

// The project's room-type loads (filed with the project, read by the
// schedule set-up of the calculation).
struct RoomTypeLoadInput {
    FixedArray<float, Dim<1, 2>, Dim<-2, 5>, Dim<1, 2>, Dim<1, 2>, Dim<0, 100>> Lv_Load;
    FixedArray<std::int16_t, Dim<1, 2>, Dim<1, 3>, Dim<0, 100>> LI_Different_in_Year;
    FixedArray<float, Dim<1, 2>, Dim<1, 3>, Dim<1, 2>, Dim<1, 2>, Dim<0, 100>> Lv_SamEne;
    FixedArray<float, Dim<1, 2>, Dim<1, 3>, Dim<1, 2>, Dim<1, 2>, Dim<0, 100>> Lv_SamEff;
    FixedArray<float, Dim<0, 100>> Lv_diff_area;  // per cent of Bv_Totalyta
    FixedArray<std::string, Dim<0, 100>> Ps_Typename;
    float Ll_Max_rumstyper = 1;
    std::int16_t Ll_diff_area_m2 = 0;  // -1: shares typed in m²
    std::int16_t Bv_Ene_Eff = 1;
    std::int16_t Bv_A_Sam = 1;
    std::int16_t Ll_PersonsAsNumber = 0;  // also filed as Ll_PersonInput
    float Lv_PersonHeat = 80;             // W per person
    std::int16_t Ll_PersonVariated = 0;
    std::int16_t Ll_TwoUserDays = 0;
    std::int16_t Ll_SolarLoad = 1;  // the run's solar-load switch (SOLBELASTNING)
    FixedArray<std::int16_t, Dim<1, 2>, Dim<0, 100>> Ll_CoolCounter;  // 1 on, 2 varies over the year
    FixedArray<std::int16_t, Dim<1, 2>> Bl_AC;
    FixedArray<std::int16_t, Dim<1, 2>> Bl_ACnight;
    // The climate-control system's design cooling power and system choice by
    // user-day type: a highest-temperature requirement needs a cooling power.
    FixedArray<float, Dim<1, 2>> Bv_CoolingDimPower{};
    FixedArray<std::int16_t, Dim<1, 2>> Bv_Systemval{};
    // Curve colours of lighting, persons and machines (ProgramSettings.LineColor(2, k)).
    FixedArray<std::int32_t, Dim<0, 2>> LineColor;

    // A new project: one room type with the whole floor area, simultaneity 1.
    RoomTypeLoadInput();
};

// Day and night cells of a season.
constexpr int DayCell(int season) { return 2 * (season - 1); }
constexpr int NightCell(int season) { return 2 * (season - 1) + 1; }

// Answers of the three-button question box: "&JA ", "&NEJ (Återgå)" and the
// third button.
enum class CheckAnswer { Yes, No, NoMoreChecks };

class RoomTypeLoadEditor {
public:
    struct Services {
        UserDialogs& ui;
        kd7::Texts text;  // language text by number
        EditorCommitHooks hooks;
        // The schedule set-up of the calculation from the committed arrays.
        std::function<void()> scheduleLoads;
    };

    // Loads the copies from the project (the window's load). `schedules` is
    // the program-wide group, `totalArea` the building's floor area (Bv_Totalyta)
    // and `design cooling power` / `system choice` those of the climate-control
    // system, by user-day type.
    RoomTypeLoadEditor(RoomTypeLoadInput& project, ShemaGrupp& schedules, float totalArea, Services services);

    // ---- the editing copies (the window shows and edits these) ----
    FixedArray<float, Dim<1, 2>, Dim<-2, 3>, Dim<1, 2>, Dim<1, 2>, Dim<0, 100>> Lvt_Load;
    FixedArray<std::int16_t, Dim<1, 2>, Dim<1, 3>, Dim<0, 100>> LIt_Different_in_Year;
    FixedArray<float, Dim<1, 2>, Dim<1, 3>, Dim<1, 2>, Dim<1, 2>, Dim<0, 100>> Lvt_SamEne;
    FixedArray<float, Dim<1, 2>, Dim<1, 3>, Dim<1, 2>, Dim<1, 2>, Dim<0, 100>> Lvt_SamEff;
    FixedArray<float, Dim<0, 100>> Lvt_diff_area;
    FixedArray<std::string, Dim<0, 100>> Pst_Typename;
    FixedArray<std::int16_t, Dim<1, 2>, Dim<0, 100>> Llt_CoolCounter;
    FixedArray<std::int16_t, Dim<1, 2>> Blt_AC;
    FixedArray<std::int16_t, Dim<1, 2>> Blt_ACnight;
    FixedArray<std::int32_t, Dim<0, 2>> LineColor;
    ShemaGrupp EditSchedules;
    float Lv_PersonHeatVar = 80;
    std::int16_t Ll_PersonsAsNumberShown = 0;
    float Llt_Max_rumstyper = 1;
    float Llt_Max_rumstyper_Org = 1;
    // The window's switches, committed by OK.
    std::int16_t Ene_Eff = 1;
    std::int16_t A_Sam = 1;
    std::int16_t PersonVariated = 0;
    std::int16_t TwoUserDays = 0;
    std::int16_t SolarLoad = 1;  // "Solbelastning"
    bool AreaInM2 = false;  // meas(1)
    // Editor state.
    std::int16_t USERDAY_I = 1;
    // A highest allowed indoor temperature switched on: true when the
    // user-day type has neither a design cooling power nor a system, which
    // then gets 100 W/m² (stored with the rest at OK).
    bool RequireCooling();
    std::int16_t Ll_CurrentRoomType = 1;
    bool Pl_CalcPending = false;
    bool Pl_OkPressed = false;
    // Set by switches that change the project however OK finds the values
    // (the workday/weekend split).
    bool Pl_InputChanged = false;

    float TotalArea() const { return totalArea_; }
    UserDialogs& ui() { return svc_.ui; }
    std::string text(int n) const { return svc_.text ? svc_.text(n) : std::string(); }
    const kd7::Texts& texts() const { return svc_.text; }
    // n: Llt_Max_rumstyper as a whole number (halves to even), at least 1.
    int Get_Llt_Max_rumstyper() const;
    float Get_Lvt_diff_area(int r) const { return Lvt_diff_area(r); }

    // ---- room types and shares ----
    // The share field of room type r as shown: per cent, or whole m² when
    // the shares are shown in m².
    float ShownShare(int r) const;
    // Stores what the share field reads (per cent, or m² of the total area).
    void SetShareFromField(int r, double value);
    float ShareSum() const;
    // "&Lägg till" / "&Ta bort": false when nothing was added or removed.
    bool AddRoomType();
    bool RemoveRoomType();
    // "Olika internlaster i olika delar av byggnaden": two room types.
    void SplitIntoTwoRoomTypes();
    // The one-room-type panel is shown.
    bool OneRoomType() const { return Get_Llt_Max_rumstyper() == 1; }

    // ---- persons as a number ----
    // Floor area of room type r: the whole area with one room type.
    double RoomArea(int r) const;
    // A persons value of the shown room type converted when the box is
    // toggled by the user: to persons (toNumber) or back to W/m².
    double ConvertPersons(double value, bool toNumber) const;
    // The stored persons values of every room type of the edited user-day
    // type, converted the same way (only with several room types).
    void ConvertStoredPersons(bool toNumber);

    // ---- simultaneity (5.213) ----
    // Whether any power factor of the edited day type differs from its energy factor.
    bool PowerFactorsDiffer() const;
    bool EnergyFactorsNotOne() const;
    void JoinPowerToEnergy();
    void ResetFactorsToOne();

    // ---- schedules ----
    // Takes the means of the schedule (u, j, b, r) into the copies, as the
    // window does when it shows the schedule.
    void TakeScheduleMeans(int j, int b, int r);
    // Turns the schedule of panel p (0..5) of the shown room type into plain
    // values and removes it; asks first unless quiet. False when kept.
    bool DelSh_DoClick(int p, bool quiet);
    // The question before a schedule is turned into plain values.
    std::string DeleteScheduleQuestion() const;
    // "Använd och editera schema" of panel p (0..5: kind p / 2 + 1, season
    // p % 2 + 1) of the shown room type: the schedule to edit, or the
    // default day from the shown values when it has none.
    ScheduleEditModel OpenSchedule(int p) const;
    // The schedule editor's OK: stored under the key it was opened for,
    // whatever room type is shown now.
    void StoreSchedule(const ScheduleEditModel& edited);
    // "Ta bort alla schema" (asks first).
    bool DeleteAllSchedules();
    // "Lista alla schema": one line per schedule of every room type, season,
    // kind and user-day type (the user-day type innermost), whatever day
    // type is shown: "Rum=1 Årstid=2 Typ=3 Helg/Vardag=1 Index=4".
    std::vector<std::string> ScheduleLines() const;
    // Copies the room type's values or schedules of one user-day type onto the other.
    void TillDela(int r, int from, int to);
    // Removes every schedule of user-day type u and zeroes its loads.
    void clearall(int u);
    // Whether the key has a schedule.
    bool HasSchedule(int u, int j, int b, int r) const { return EditSchedules.ExistShema(u, j, b, r) != 0; }

    // ---- local cooling (5.211) ----
    // The panel's OK for the shown room type: on, varies over the year and
    // the twelve fields by quantity j 0 (electric), -1 (cooling), -2 (hours)
    // and cell i.
    void CoolingPanelOk(bool on, bool variesOverYear, const float (&values)[3][4]);
    // Clearing local cooling on a room type zeroes its values.
    void CoolingOff(int r);

    // ---- help texts ----
    // The text of help button `hlp`(index), in the chosen language; 302 for
    // an index without one.
    std::string HelpText(int index) const;
    // The temperature-varying persons value's explanation. It was a fixed
    // Swedish text shown in every language; it comes from the catalogue
    // like its neighbours, so that an English window explains in English.
    static constexpr int kPersonVariatedHelp = 20450;

    // ---- OK (5.204) ----
    // The commit. False when the user answered NEJ to a check: nothing of the
    // project has changed then and the editor stays open.
    bool Commit();

    // The questions, as the question box answers them.
    CheckAnswer Ask(const std::string& info, const std::string& question, const std::string& thirdButton);

    // Shares that do not add up to 100: the first share takes the rest when
    // it is not 100, else the others shrink in proportion.
    static void AdjustShares(FixedArray<float, Dim<0, 100>>& shares, int n);

private:
    // Commit's steps, in order.
    void EvenYearLoads(int n);
    void ScheduleMeans(int n);
    bool NegativeLoadRefused(int n);
    bool OutOfStoredBoundsRefused(int n);
    bool ChecksAccepted(int n);
    void Store(int n, InputChange& c);
    void LoadCopies();
    RoomTypeLoadInput& project_;
    ShemaGrupp& schedules_;
    float totalArea_;
    Services svc_;
    ShemaGruppMessages msg_;
};

}  // namespace kd7

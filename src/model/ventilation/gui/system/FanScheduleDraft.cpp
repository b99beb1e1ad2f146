/*
 * Holds a working copy of the fan schedules, so that editing, renaming and removing stay in group_
 * until Commit writes the differences into the caller's program. The constructor stores both
 * schedules in before_, and Commit compares against that. The FanLevelsOf overloads work out the
 * full and half speed flows in the form that Open passes on to the schedule editor.
 */
#include "model/ventilation/gui/system/FanScheduleDraft.h"

#include "model/ventilation/AirFlowUnits.h"
#include "platform/UserDialogs.h"
#include "settings/schedules/ScheduleTools.h"
#include "settings/gui/ScheduleEditorWindow.h"

#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace kd7 {

namespace {

// Reads the leading number and ignores what follows it: "12,5 x" gives 12.5. Text that does not
// start with a number, the empty one included, gives 0.
float Number(std::string t) {
    std::replace(t.begin(), t.end(), ',', '.');
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    return end == t.c_str() ? 0.0f : static_cast<float>(v);
}

// Returns a copy, so a schedule fetched here stays as it was when the group changes later; before_
// relies on this.
std::optional<Shema> FanScheduleOf(const ShemaGrupp& g, int u) {
    const ScheduleKey k = ScheduleEditModel::FanKey(u);
    if (const Shema* s = g.FindShema(k.userDay, k.kind, k.season, k.room)) return *s;
    return std::nullopt;
}

}  // namespace

FanLevels FanLevelsOf(const ClimateEditorValues& v, int kind, double area, double volume) {
    const float typed = Number(v.maxFlow);
    const float maxFlow = v.maxFlowSort == 0 ? typed : AirFlowFromUnit(v.maxFlowSort, typed, {area, volume, 1});
    FanLevels f;
    f.hygieneDay = Number(v.hygieneDay);
    f.hygieneNight = Number(v.hygieneNight);
    // Kind 3 runs at the day hygiene flow, but a percentage is still taken of maxFlow. With day
    // flow 0.35, maxFlow 2 and 30 % the half speed is 0.6, not below 0.35, so twoSpeeds is false.
    f.full = kind == 3 ? f.hygieneDay : maxFlow;
    // An absolute lowest flow is the half-speed flow itself; a percentage
    // is of the full flow.
    f.half = v.minFlowAbsolute ? Number(v.minFlow) : maxFlow * Number(v.minFlow) / 100;
    // Half speed is a state of its own only where it lies below full speed.
    f.twoSpeeds = f.half > 0 && f.half < f.full;
    return f;
}

FanLevels FanLevelsOf(const VentilationState& v, int u) {
    FanLevels f;
    f.hygieneDay = v.Bv_HygienFlow(u, 1);
    f.hygieneNight = v.Bv_HygienFlow(u, 2);
    const float maxFlow = v.Bv_SupplyAirFlow_Max(u);
    // Follows the same rule as the overload above; a change in one needs the same in the other, or
    // typed and stored values would give different levels.
    f.full = v.Bv_Systemval(u) == 3 ? f.hygieneDay : maxFlow;
    f.half = v.MinFlowAbsolute(u, maxFlow);
    f.twoSpeeds = f.half > 0 && f.half < f.full;
    return f;
}

FanScheduleDraft::FanScheduleDraft(const ShemaGrupp& program, UserDialogs& ui, kd7::Texts text,
                                   QObject* parent)
    : QObject(parent), group_(program), ui_(ui), text_(std::move(text)) {
    setObjectName("FanScheduleDraft");
    for (int u = 1; u <= 2; ++u) before_[u - 1] = FanScheduleOf(group_, u);
}

FanScheduleDraft* FanScheduleDraft::Of(const QWidget* w) {
    // Looks at the direct children of each widget on the way up, so the draft nearest to w wins; a
    // null w gives null.
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (auto* d = p->findChild<FanScheduleDraft*>(QString(), Qt::FindDirectChildrenOnly)) return d;
    return nullptr;
}

void FanScheduleDraft::Open(int userDay, const FanLevels& levels, QWidget* parent, char decimalSign) {
    // The editor still opens: the user may be drawing the day before the
    // flows are typed, but full speed then moves no air.
    if (levels.full == 0) {
        std::string t = text_ ? text_(kTextNoFullFlow) : std::string();
        if (t.empty()) t = "Fullflödet är 0: fläkten ger inget luftflöde på helfart.";
        ui_.message(t, "", MessageIcon::Warning);
    }
    // The lambda holds this draft, so the draft must live as long as the editor may call back.
    ScheduleEditorWindow* w =
        OpenFanScheduleEditor(group_, userDay, levels, ui_, text_, decimalSign, parent, [this] { emit changed(); });
    if (w && scheduleFolders) UseScheduleFolder(*w, *scheduleFolders);
}

void FanScheduleDraft::SetEqual() {
    ShemaGruppMessages msg{ui_, text_};
    const ScheduleKey k = ScheduleEditModel::FanKey(2);
    // A second schedule that does not exist is not created. If it exists but the first does not,
    // being equal means removing it.
    if (!group_.FindShema(k.userDay, k.kind, k.season, k.room)) return;
    if (const std::optional<Shema> workday = FanScheduleOf(group_, 1)) {
        group_.Tilldela_PShema(k.userDay, k.kind, k.season, k.room, *workday, msg);
        group_.LShema(k.userDay, k.kind, k.season, k.room, msg).CalcAverFan();
    } else {
        group_.RemoveShema(k.userDay, k.kind, k.season, k.room, msg);
    }
}

bool FanScheduleDraft::Has(int u) const { return FanScheduleOf(group_, u).has_value(); }

std::optional<Shema> FanScheduleDraft::Schedule(int u) const { return FanScheduleOf(group_, u); }

std::string FanScheduleDraft::Name(int u) const {
    const std::optional<Shema> s = FanScheduleOf(group_, u);
    return s ? s->Namn : std::string();
}

void FanScheduleDraft::Rename(int u, const std::string& name) {
    // Stops before LShema is asked for a schedule the group does not have.
    if (!Has(u)) return;
    ShemaGruppMessages msg{ui_, text_};
    const ScheduleKey k = ScheduleEditModel::FanKey(u);
    group_.LShema(k.userDay, k.kind, k.season, k.room, msg).Namn = name;
}

bool FanScheduleDraft::AskRemove(int u) {
    if (!Has(u)) return false;
    std::string q = text_ ? text_(3136) : std::string();
    if (q.empty()) q = "Vill du ta bort schemat?";
    if (ui_.ask(q, "", Buttons::YesNo, AnswerNo) != AnswerYes) return false;
    ShemaGruppMessages msg{ui_, text_};
    const ScheduleKey k = ScheduleEditModel::FanKey(u);
    group_.RemoveShema(k.userDay, k.kind, k.season, k.room, msg);
    return true;
}

// before_ is not updated here, so a second Commit writes the same differences again.
bool FanScheduleDraft::Commit(ShemaGrupp& program) const {
    ShemaGruppMessages msg{ui_, text_};
    bool written = false;
    for (int u = 1; u <= 2; ++u) {
        const std::optional<Shema> now = FanScheduleOf(group_, u);
        // Two missing schedules compare equal as well. An unchanged one is skipped, so whatever
        // program holds for it stays.
        if (now == before_[u - 1]) continue;
        const ScheduleKey k = ScheduleEditModel::FanKey(u);
        if (now) {
            program.Tilldela_PShema(k.userDay, k.kind, k.season, k.room, *now, msg);
            program.LShema(k.userDay, k.kind, k.season, k.room, msg).CalcAverFan();
        } else if (program.ExistShema(k.userDay, k.kind, k.season, k.room) != 0) {
            program.RemoveShema(k.userDay, k.kind, k.season, k.room, msg);
        }
        written = true;
    }
    // Templates stored while editing a fan schedule go along.
    if (CopyTemplates(group_, program)) written = true;
    return written;
}

}  // namespace kd7

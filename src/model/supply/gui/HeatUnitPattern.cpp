#include "model/supply/gui/HeatUnitPattern.h"

#include "platform/UserDialogs.h"
#include "settings/gui/ScheduleEditorWindow.h"

#include <memory>

namespace kd7 {

namespace {
constexpr int kTextCaption = 17907;
constexpr int kTextNoRoom = 17909;

// The unit's stored pattern, or none.
std::shared_ptr<Shema> Stored(const Primärenergi& set, const PrimärEnergiUnits& unit) {
    const int n = unit.DayTimeControlPatternNr;
    if (n < 1 || n > set.DayTimeControlPattern_NrOf) return nullptr;
    return set.DayTimeControlPattern(n);
}
}  // namespace

Shema HeatUnitPatternOf(const Primärenergi& set, const PrimärEnergiUnits& unit) {
    if (const auto s = Stored(set, unit)) return *s;
    Shema fresh;
    fresh.New_DayTimeControlPattern(unit.Name);
    // The standard rows hold two changes; without the count the day would
    // read off all day. Named after its unit.
    fresh.Ntal = 2;
    fresh.Namn = unit.Name;
    return fresh;
}

int StoreHeatUnitPattern(Primärenergi& set, PrimärEnergiUnits& unit, const Shema& pattern, UserDialogs& ui) {
    int n = unit.DayTimeControlPatternNr;
    // A unit without a pattern of its own takes the next number; one that
    // has one keeps it (asking the set for that number again would set the
    // pattern back to the standard one).
    if (!Stored(set, unit)) {
        if (n > set.DayTimeControlPattern_NrOf && n <= 255)
            n = set.SetNew_DayTimeControlPattern(n, unit.Name, ui);
        else
            n = set.SetNew_DayTimeControlPattern(0, unit.Name, ui);
        if (n < 1) return 0;
    }
    Shema stored = pattern;
    stored.CalcAverFan();
    set.DayTimeControlPattern(n, std::make_shared<Shema>(stored));
    unit.DayTimeControlPatternNr = static_cast<std::int16_t>(n);
    return n;
}

void CopyHeatUnitPatterns(const Primärenergi& from, Primärenergi& to, UserDialogs& ui) {
    for (int i = 1; i <= from.DayTimeControlPattern_NrOf; ++i) {
        const auto s = from.DayTimeControlPattern(i);
        if (!s) continue;
        if (i > to.DayTimeControlPattern_NrOf) to.SetNew_DayTimeControlPattern(i, s->Namn, ui);
        to.DayTimeControlPattern(i, std::make_shared<Shema>(*s));
    }
}

ScheduleEditorWindow* OpenHeatUnitPattern(Primärenergi& set, PrimärEnergiUnits& unit, UserDialogs& ui,
                                          kd7::Texts text, char decimalSign, QWidget* parent,
                                          std::function<void(int)> stored) {
    ScheduleKey key;
    key.kind = -1;
    key.room = unit.DayTimeControlPatternNr;
    auto* w =
        new ScheduleEditorWindow(ScheduleEditModel(HeatUnitPatternOf(set, unit), key), ui, text, parent, decimalSign);
    w->setObjectName("ScheduleEditorWindow");
    w->setAttribute(Qt::WA_DeleteOnClose);
    std::string caption = text ? text(kTextCaption) : std::string();
    if (caption.empty()) caption = "Schema för värmeenhet %1";
    w->setWindowTitle(QString::fromStdString(caption).replace("%1", QString::fromStdString(unit.Name)));
    w->accepted = [&set, &unit, &ui, text, stored = std::move(stored)](const ScheduleEditModel& edited) {
        const int n = StoreHeatUnitPattern(set, unit, edited.Working(), ui);
        if (n < 1) {
            const std::string t = text ? text(kTextNoRoom) : std::string();
            ui.message(t.empty() ? std::string("Alla 255 dygnsscheman är upptagna; inget nytt kan läggas till.") : t, "",
                       MessageIcon::Warning);
            return;
        }
        if (stored) stored(n);
    };
    w->open();
    return w;
}

}  // namespace kd7

#pragma once
// The fan schedules of the climate-control system while its dialogs are
// open: a working copy of the program's schedule group that the schedule
// editor, opened from the system editor's "Schema..." button, stores into.
// The owner of the system-type dialog attaches the draft to that dialog as
// a child; the system editor finds it through its parents. Only Commit
// writes the fan schedules (and templates stored meanwhile) back, so the
// dialogs' Cancel keeps nothing.
#include "base/Texts.h"
#include "model/ventilation/gui/system/ClimateSystemPresenter.h"
#include "settings/schedules/ScheduleEdit.h"
#include "settings/schedules/ShemaGrupp.h"

#include <QObject>

#include <array>
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace kd7 {

class Adress;

class UserDialogs;

// What the fan states stand for, from the system editor's boxes: full speed
// the maximum flow (the day hygiene flow for a system with water-borne
// cooling), half speed the lowest flow (as typed when absolute, else its
// share of the maximum flow), state 0 the hygiene flows. Unreadable boxes count as 0.
FanLevels FanLevelsOf(const ClimateEditorValues& values, int kind, double area, double volume);
// The same from the project's climate-control system of user-day type u,
// for a fan schedule opened without the system editor.
FanLevels FanLevelsOf(const VentilationState& project, int userDay);

class FanScheduleDraft : public QObject {
    Q_OBJECT
public:
    FanScheduleDraft(const ShemaGrupp& program, UserDialogs& ui, kd7::Texts text,
                     QObject* parent = nullptr);

    // The draft attached to `w` or to one of its parents, or null.
    static FanScheduleDraft* Of(const QWidget* w);

    ShemaGrupp& group() { return group_; }
    // Opens the schedule editor on user-day type u's fan schedule of the
    // draft, its figures in the program's decimal sign; a full flow of 0
    // is told first (text kTextNoFullFlow).
    static constexpr int kTextNoFullFlow = 15128;
    void Open(int userDay, const FanLevels& levels, QWidget* parent, char decimalSign = '.');
    // The named directories whose schedule folder the editor's template
    // files start in; none: no start folder.
    Adress* scheduleFolders = nullptr;
    // The workday/holiday split was toggled: a holiday fan schedule becomes
    // a copy of the workday one, or goes when the workday has none; where
    // the holiday has none, none is made.
    void SetEqual();
    // User-day type u's fan schedule in the draft: whether it has one, its
    // name, a new name (only the draft changes; Cancel drops it).
    bool Has(int userDay) const;
    std::optional<Shema> Schedule(int userDay) const;
    std::string Name(int userDay) const;
    void Rename(int userDay, const std::string& name);
    // Asks (text 3136) and removes the fan schedule from the draft on Yes.
    // True when it was removed; No changes nothing.
    bool AskRemove(int userDay);
    // Writes the fan schedules of both user-day types into `program` where
    // the draft's differ from what it started with. True when one was written.
    bool Commit(ShemaGrupp& program) const;

signals:
    // The schedule editor stored a fan schedule into the draft.
    void changed();

private:
    ShemaGrupp group_;
    std::array<std::optional<Shema>, 2> before_{};
    UserDialogs& ui_;
    kd7::Texts text_;
};

}  // namespace kd7

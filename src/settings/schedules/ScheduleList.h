#pragma once
// The schedule list: every keyed schedule of a working copy of the
// project's schedule group, one row per key, to open in the schedule
// editor or delete. OK hands the working copy to the project; Cancel drops
// it. The list grows with the group (2,020 keys at most).
#include "base/Texts.h"
#include "settings/schedules/ShemaGrupp.h"

#include <functional>
#include <string>
#include <vector>

namespace kd7 {

struct ScheduleListRow {
    int room = 0;     // 0..100
    int season = 1;   // 1 summer, 2 winter
    int kind = 0;     // -1 heating unit, 0 fan, 1 lighting, 2 persons, 3 machines
    int userDay = 1;  // 1 workday, 2 weekend day
    std::string text;
};

// What the row texts depend on besides the group.
struct ScheduleListFlags {
    bool fanWeekend = false;   // fans have their own weekend schedules
    bool loadWeekend = false;  // so have lighting, persons and machines
    int roomTypes = 1;
    // Load kind 1..3 of room r has its own summer schedule on user day d.
    std::function<bool(int userDay, int kind, int room)> separateSummer;
};

class ScheduleListModel {
public:
    ScheduleListModel(const ShemaGrupp& project, ScheduleListFlags flags);

    const std::vector<ScheduleListRow>& Rows() const { return rows_; }
    // Rebuilds the rows from the working copy: rooms, then seasons, kinds
    // and user days (the last innermost).
    void Draw();
    // Removes the schedule of row `row` from the working copy and redraws;
    // false for no such row.
    bool Remove(int row, ShemaGruppMessages& msg);
    void RemoveAll();

    ShemaGrupp& Working() { return work_; }
    const ShemaGrupp& Working() const { return work_; }
    // OK: the project's group becomes the working copy.
    void Commit(ShemaGrupp& project) const { project = work_; }

    // The rows' words in the language of `texts` (the built-in Swedish
    // without one); the rows are drawn again.
    void SetTexts(kd7::Texts texts);

    static std::string KindText(int kind, const kd7::Texts& texts = {});

private:
    std::string RowText(int r, int s, int k, int d) const;
    std::string Word(int n, const char* builtIn) const;

    ScheduleListFlags flags_;
    kd7::Texts texts_;
    ShemaGrupp work_;
    std::vector<ScheduleListRow> rows_;
};

}  // namespace kd7

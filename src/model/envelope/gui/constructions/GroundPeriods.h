#pragma once
// The basement-zone and floor-heating settings of the ground editor
// without their frames: which period records a frame shows and writes, the
// merge of records when day and night (or workdays and weekend) stop
// differing, and the two frames' fields over the editor's working copy of
// the ground model. Every edit goes into that copy at once; the ground
// editor's OK hands it back, its Cancel drops it.
//
// A period is (week part, day part): week 1 workdays, 2 weekend; day 1
// day, 2 night.
#include "base/Texts.h"
#include "model/envelope/records/BuildingSheild_Class.h"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kd7 {

class UserDialogs;

using PeriodKey = std::pair<int, int>;

// One frame's choice of period: its two check boxes and the selector entry.
struct PeriodChoice {
    bool differentWeek = false, differentDay = false;
    int entry = 0;

    // The selector's entries as the periods they show; one entry ("All
    // tid") when nothing differs, and then the selector is hidden.
    std::vector<PeriodKey> entries() const;
    bool selectorShown() const { return differentWeek || differentDay; }
    // The label that names the shown period, in the language of `text`.
    std::string when(const kd7::Texts& text = {}) const;
    // The records an edit under the current entry writes: the periods that
    // share its values, except "All tid", where (1, 1) stands for all.
    // Empty for an entry outside the table.
    std::vector<PeriodKey> written() const;
};

// The merge when day and night stop differing: yes gives the night the
// day's values, no the day the night's. The same for the week with the
// weekend and the workdays.
enum class MergeAnswer { Yes, No, Cancel };
template <class Part>
void MergeDay(Part& part, bool nightTakesDay) {
    for (int w = 1; w <= 2; ++w) {
        if (nightTakesDay) part.Period(w, 2).CopyOf(part.Period(w, 1));
        else part.Period(w, 1).CopyOf(part.Period(w, 2));
    }
}
template <class Part>
void MergeWeek(Part& part, bool weekendTakesWorkdays) {
    for (int d = 1; d <= 2; ++d) {
        if (weekendTakesWorkdays) part.Period(2, d).CopyOf(part.Period(1, d));
        else part.Period(1, d).CopyOf(part.Period(2, d));
    }
}

class GroundPeriods {
public:
    enum Part { FloorHeat = 0, Basement = 1 };

    // Over the ground editor's working copy; `extended` drops the basement
    // floor fields of the standard layout.
    GroundPeriods(BuildingSheild_Class& shield, UserDialogs& ui, bool extended,
                  kd7::Texts text, char decimalSign);

    // Floor-heating frame: per period 0 design floor temperature, 1 lowest
    // floor temperature, 2 outdoor low, 3 outdoor high; common 4..7 the
    // FloorVal fields (U floor–heating, U heating–below, share of building,
    // share of slab).
    std::array<std::string, 8> floorFields;
    bool designAuto = false, cooling = false, autoTemp = false;
    // Basement frame: per period 0 warm-season minimum, 1 cold-season
    // minimum, 2 outdoor low, 3 outdoor high, 4 electric heat, 5 free heat,
    // 8 exhaust air flow, 9 outdoor air flow; common 6 partition U,
    // 7 partition area, 10 basement floor area, 11 basement floor U.
    std::array<std::string, 12> basementFields;
    bool groundSlabAuto = false;

    PeriodChoice& choice(Part p) { return choice_[p]; }
    const PeriodChoice& choice(Part p) const { return choice_[p]; }

    // Opening a frame: its boxes from the model, entry 0, filled; nothing
    // stored and nothing asked.
    void open(Part p);
    bool ready() const { return ready_; }
    // The period the frames show; (-1, -1) before any is chosen.
    PeriodKey shown() const { return shown_; }
    // Choosing an entry fills the frame from its period and stores nothing.
    void select(Part p, int entry);
    // An edit of a frame's field: written at once into the records of the
    // current choice (`currentOnly`: into the shown record only).
    void edited(Part p, bool currentOnly = false);
    // Clearing a period box asks which values are kept; Cancel ticks it
    // again. Ticking asks nothing. Either way the selector is rebuilt.
    void setDifferentDay(Part p, bool on);
    void setDifferentWeek(Part p, bool on);
    // The selector's entries as texts.
    std::vector<std::string> entryCaptions(Part p) const;
    // The label that names the period the frame of `p` shows.
    std::string when(Part p) const { return choice_[p].when(text_); }
    // The floor-heating frame's note when the basement has the floor heating.
    std::string floorInfo() const;
    std::string shareCaption() const;
    bool floorFieldsEnabled() const { return !groundSlabAuto; }

private:
    void fill(Part p, PeriodKey k);
    void store(Part p, PeriodKey k);
    void storeChoice(Part p, bool currentOnly);
    void setFlags(Part p);
    std::string txt(float v) const;
    float num(const std::string& s) const;

    BuildingSheild_Class& shield_;
    UserDialogs& ui_;
    bool extended_;
    kd7::Texts text_;
    char sign_;
    std::array<PeriodChoice, 2> choice_{};
    PeriodKey shown_{-1, -1};
    bool ready_ = false;
};

}  // namespace kd7

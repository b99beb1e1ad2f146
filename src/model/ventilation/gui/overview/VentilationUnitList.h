#pragma once
// The ventilation-unit list ("Ventilationsaggreagat", form `VENT_2017`) and
// the settings of one unit (`VENT_CAV`) without windows: a working copy of
// the program's unit set, the shown period (workday/weekend, summer/winter),
// the selected unit and what the list shows. Only Commit writes the set
// back. A typed name is taken on Enter and when the box is left.
#include "base/Texts.h"
#include "model/ventilation/Aggregate_All_Class.h"

#include <string>
#include <vector>

namespace kd7 {

class VentilationUnitList {
public:
    static constexpr int kTypes = 7;

    // `text`: the language of the list's lines and period captions (Swedish without one).
    explicit VentilationUnitList(const Aggregate_All_Class& set, Texts text = {});

    static std::string ShortTypeName(int type);
    // The short type name in the list's language.
    std::string TypeName(int type) const;

    // One line per unit 0..LastAggregat of the shown period.
    std::vector<std::string> Items();
    int selected() const { return selected_; }
    void Select(int index);
    Aggregate_One_Class& unit();  // the selected unit of the shown period

    void SetUse(bool on);
    void SetType(int type);
    void SetName(const std::string& name);
    // A new unit at the end, selected.
    void Add();

    bool weekSplit() const { return weekSplit_; }
    bool yearSplit() const { return yearSplit_; }
    void SetWeekSplit(bool on);
    void SetYearSplit(bool on);
    void ShowDayType(int d) { dayType_ = d; }
    void ShowSeason(int s) { season_ = s; }
    int dayType() const { return dayType_; }
    int season() const { return season_; }
    std::string PeriodCaption() const;
    // The unit settings' heading: the period caption with the system named
    // by the unit's short type name.
    std::string UnitHeading();

    // The list's OK: the program's set takes the working copy.
    void Commit(Aggregate_All_Class& set) const { set.CopyOf(work_); }
    const Aggregate_All_Class& work() const { return work_; }
    // The language the list speaks, for the windows it opens.
    const Texts& texts() const { return text_; }

private:
    std::string word(int n, const char* builtIn) const { return TextOrDefault(text_, n, builtIn); }
    Texts text_;
    Aggregate_All_Class work_;
    int selected_ = 0;
    int dayType_ = 0, season_ = 0;
    bool weekSplit_ = false, yearSplit_ = false;
};

}  // namespace kd7

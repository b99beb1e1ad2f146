/*
 * Edits floor-heating and basement settings that may differ between weekdays and weekends and
 * between day and night. `PeriodChoice` turns the chosen list entry into period keys: `entries`
 * gives the period an entry is read from, `written` the periods it is stored to. `open` and
 * `select` lead to `fill`, which turns the record into field texts, and `edited` leads to `store`,
 * which takes them back. Edits go directly into the shield's record, and `ready_` holds them off
 * while a part is being opened.
 */
#include "model/envelope/gui/constructions/GroundPeriods.h"

#include "base/FormatPattern.h"
#include "platform/UserDialogs.h"

#include <algorithm>
#include <charconv>

namespace kd7 {

namespace {

std::size_t U(int i) { return static_cast<std::size_t>(i); }

}  // namespace

// The first index is 1 for weekdays and 2 for weekends, the second 1 for day and 2 for night. The
// order of the keys must match `entryCaptions` and the captions in `when`, since all three are
// addressed by the same entry number.
std::vector<PeriodKey> PeriodChoice::entries() const {
    if (!differentWeek && !differentDay) return {{1, 1}};
    if (!differentWeek) return {{1, 1}, {1, 2}};
    if (!differentDay) return {{1, 1}, {2, 1}};
    return {{1, 1}, {1, 2}, {2, 1}, {2, 2}};
}

std::string PeriodChoice::when(const kd7::Texts& text) const {
    if (!differentWeek && !differentDay) return TextOrDefault(text, 15271, "Alla dagar, hela dygnet");
    if (!differentWeek) return "";
    struct Caption {
        int number;
        const char* fallback;
    };
    static constexpr Caption kWeek[] = {{15272, "Vardagar, hela dygnet"}, {15273, "Helger, hela dygnet"}};
    static constexpr Caption kBoth[] = {{15274, "Vardagar, dagtid"},
                                        {15275, "Vardagar, nattid"},
                                        {15276, "Helger, dagtid"},
                                        {15277, "Helger, nattid"}};
    // An entry outside the list gives an empty text instead of reading past the table.
    const auto pick = [&](const Caption* c, int n) {
        return entry >= 0 && entry < n ? TextOrDefault(text, c[entry].number, c[entry].fallback) : std::string();
    };
    return !differentDay ? pick(kWeek, 2) : pick(kBoth, 4);
}

// An entry that covers both values of an unsplit index is stored to both, which keeps the hidden
// period equal to the visible one. With only day and night split, entry 1 (night) gives {1,2} and
// {2,2}; with only the week split, entry 1 (weekend) gives {2,1} and {2,2}. An entry outside the
// list gives no keys, which `edited` reports.
std::vector<PeriodKey> PeriodChoice::written() const {
    const int n = static_cast<int>(entries().size());
    if (entry < 0 || entry >= n) return {};
    if (!differentWeek && !differentDay) return {{1, 1}};
    if (!differentWeek) return {{1, entry + 1}, {2, entry + 1}};
    if (!differentDay) return {{entry + 1, 1}, {entry + 1, 2}};
    return {entries()[U(entry)]};
}

GroundPeriods::GroundPeriods(BuildingSheild_Class& shield, UserDialogs& ui, bool extended,
                             kd7::Texts text, char decimalSign)
    : shield_(shield), ui_(ui), extended_(extended), text_(std::move(text)), sign_(decimalSign) {
    // Both parts take their switches from the record here, so captions and period keys are right
    // even before `open` fills the fields.
    setFlags(FloorHeat);
    setFlags(Basement);
}

void GroundPeriods::setFlags(Part p) {
    const BaseOfBuilding_Class& b = shield_.BaseOfBuilding;
    PeriodChoice& c = choice_[p];
    if (p == FloorHeat) {
        c.differentDay = b.Floorheat.BySecondIndex != 0;
        c.differentWeek = b.Floorheat.ByFirstIndex != 0;
    } else {
        c.differentDay = b.Basement.BySecondIndex != 0;
        c.differentWeek = b.Basement.ByFirstIndex != 0;
    }
}

std::string GroundPeriods::txt(float v) const { return GeneralText(v, sign_); }

float GroundPeriods::num(const std::string& s) const {
    // Either decimal sign; what is no number counts as 0.
    std::string t = s;
    // `from_chars` ignores the locale and accepts only a point, so a comma has to be replaced
    // first.
    std::replace(t.begin(), t.end(), ',', '.');
    const auto first = t.find_first_not_of(" \t");
    if (first == std::string::npos) return 0;
    const auto last = t.find_last_not_of(" \t");
    const char* b = t.data() + first;
    const char* e = t.data() + last + 1;
    // `from_chars` does not accept a leading plus, so it is stepped over.
    if (*b == '+') ++b;
    double v = 0;
    const auto [end, ec] = std::from_chars(b, e, v);
    // The whole trimmed text must be used up: " 12,5 " gives 12.5, but "12 W" gives 0 and not 12.
    return ec == std::errc() && end == e ? static_cast<float>(v) : 0.0f;
}

// While `ready_` is false `edited` returns at once, and the split setters neither ask nor merge,
// so changes that come from filling the fields do not write to the record.
void GroundPeriods::open(Part p) {
    ready_ = false;
    setFlags(p);
    select(p, 0);
    ready_ = true;
}

// An entry outside the list only gives the message; the earlier entry and its fields stay. The
// check uses the current switches, so these must be set before the call.
void GroundPeriods::select(Part p, int entry) {
    PeriodChoice& c = choice_[p];
    const std::vector<PeriodKey> e = c.entries();
    if (entry < 0 || entry >= static_cast<int>(e.size())) {
        ui_.message("This should not be happen!", "", MessageIcon::None);
        return;
    }
    c.entry = entry;
    fill(p, e[U(entry)]);
}

// The positions in the field arrays are a contract with `store`, which reads the same indexes
// back; a field moved here must be moved there too.
void GroundPeriods::fill(Part p, PeriodKey k) {
    BaseOfBuilding_Class& b = shield_.BaseOfBuilding;
    if (p == FloorHeat) {
        FloorheatClass& f = b.Floorheat;
        const Floorheat_Value_Class& v = f.Period(k.first, k.second);
        floorFields = {txt(v.MediaTempHigh), txt(v.MediaTempLow), txt(v.OutTempLow), txt(v.OutTempHigh),
                       txt(f.Factor1),       txt(f.Factor2),      txt(f.Factor3),    txt(f.Factor4)};
        // Adding a half before truncating turns 0.5 and above into on: 0.5 becomes 1, while 0.4
        // becomes 0.9 and is cut to 0.
        designAuto = static_cast<int>(v.FloorHeatPart + 0.5f) != 0;
        cooling = v.FloorHeatMode != 0;
        autoTemp = f.FloorHeatFlag != 0;
    } else {
        Basement_Class& m = b.Basement;
        const Basement_Value_Class& v = m.Period(k.first, k.second);
        // Unless `extended_` is set, the automatic choice shows the floor's area and U-value from
        // the ground slab; otherwise the basement's own `Area4` is shown.
        groundSlabAuto = m.FloorFromArea != 1;
        const GroundSlab_Class& s = b.GroundSlab;
        const float floorA = !extended_ && groundSlabAuto ? s.Slab2 : m.Area4.Area;
        const float floorU = !extended_ && groundSlabAuto ? s.Slab3 : m.Area4.U;
        basementFields = {txt(v.SetTempHigh), txt(v.SetTempLow), txt(v.OutTempLow), txt(v.OutTempHigh),
                          txt(v.HeatGain1),   txt(v.HeatGain2),  txt(m.Area2.U),    txt(m.Area2.Area),
                          txt(v.AirFlow2),    txt(v.AirFlow1),   txt(floorA),       txt(floorU)};
    }
    // Remembered for `edited` with `currentOnly`, which writes to this one period.
    shown_ = k;
}

void GroundPeriods::store(Part p, PeriodKey k) {
    BaseOfBuilding_Class& b = shield_.BaseOfBuilding;
    if (p == FloorHeat) {
        FloorheatClass& f = b.Floorheat;
        Floorheat_Value_Class& v = f.Period(k.first, k.second);
        const auto& x = floorFields;
        v.MediaTempHigh = num(x[0]);
        v.MediaTempLow = num(x[1]);
        v.OutTempLow = num(x[2]);
        v.OutTempHigh = num(x[3]);
        v.FloorHeatPart = designAuto ? 1.0f : 0.0f;
        v.FloorHeatMode = cooling ? 1 : 0;
        // The four factors and `FloorHeatFlag` lie on the part and not on the period, so editing
        // them under one entry changes them for all entries. `Area2`, `Area4` and `FloorFromArea`
        // work the same way for the basement.
        f.Factor1 = num(x[4]);
        f.Factor2 = num(x[5]);
        f.Factor3 = num(x[6]);
        f.Factor4 = num(x[7]);
        f.FloorHeatFlag = autoTemp ? 1 : 0;
        // Called last, so that the curve is refreshed when the temperatures above have their new
        // values. The basement branch ends the same way.
        v.SetMediaCurve();
    } else {
        Basement_Class& m = b.Basement;
        Basement_Value_Class& v = m.Period(k.first, k.second);
        const auto& x = basementFields;
        v.SetTempHigh = num(x[0]);
        v.SetTempLow = num(x[1]);
        v.OutTempLow = num(x[2]);
        v.OutTempHigh = num(x[3]);
        v.HeatGain1 = num(x[4]);
        v.HeatGain2 = num(x[5]);
        v.AirFlow2 = num(x[8]);
        v.AirFlow1 = num(x[9]);
        // The partition's UA is formed with the ground editor's OK.
        m.Area2.U = num(x[6]);
        m.Area2.Area = num(x[7]);
        // With `extended_` set, neither the floor's source nor `Area4` is written here. Otherwise
        // the automatic choice first overwrites the two field texts with the slab's values, and
        // both cases then read the record's values from those texts. The fields can therefore
        // change during a store.
        if (!extended_) {
            m.FloorFromArea = groundSlabAuto ? 0 : 1;
            if (groundSlabAuto) {
                const GroundSlab_Class& s = b.GroundSlab;
                basementFields[10] = txt(s.Slab2);
                basementFields[11] = txt(s.Slab3);
            }
            m.Area4.Area = num(basementFields[10]);
            m.Area4.U = num(basementFields[11]);
        }
        v.SetTempCurve();
    }
}

void GroundPeriods::edited(Part p, bool currentOnly) {
    if (!ready_) return;
    if (currentOnly) {
        // Period indexes start at 1, so a lower one means there is no shown period to store to.
        if (shown_.first < 1) return;
        store(p, shown_);
        return;
    }
    const std::vector<PeriodKey> w = choice_[p].written();
    if (w.empty()) {
        ui_.message("This should not be happen!", "", MessageIcon::None);
        return;
    }
    for (PeriodKey k : w) store(p, k);
}

// Turning the split off leaves one value where there were two, so the user picks which survives:
// yes copies day to night, no copies night to day, and cancel keeps the split. Turning it on, or a
// call during `open`, changes the flag without asking or merging.
void GroundPeriods::setDifferentDay(Part p, bool on) {
    PeriodChoice& c = choice_[p];
    bool value = on;
    if (!on && ready_) {
        const int a = ui_.ask(TextOrDefault(text_, 16092, "Nattvärden kommer nu få dagvärdet! är det rätt!") + "\n" +
                                  TextOrDefault(text_, 16093, "Vid nej får dagvärdet nattens värde"),
                              TextOrDefault(text_, 16094, "Sammanslagning av data"), Buttons::YesNoCancel, AnswerYes);
        if (a == AnswerCancel) {
            value = true;
        } else if (p == FloorHeat) {
            MergeDay(shield_.BaseOfBuilding.Floorheat, a == AnswerYes);
        } else {
            MergeDay(shield_.BaseOfBuilding.Basement, a == AnswerYes);
        }
    }
    // The switch and the record's flag are set together so that they cannot disagree. The first
    // entry is then selected, after a cancel too, because the old number may not exist in the
    // shorter list: entry 3 of four is gone when two remain.
    c.differentDay = value;
    const std::int16_t flag = value ? 1 : 0;
    if (p == FloorHeat) shield_.BaseOfBuilding.Floorheat.BySecondIndex = flag;
    else shield_.BaseOfBuilding.Basement.BySecondIndex = flag;
    select(p, 0);
}

// Works like the day split but on the first index: yes gives weekends the weekday values, no the
// reverse. The day split is untouched, so four entries become weekday day and weekday night, which
// from then on stand for the whole week.
void GroundPeriods::setDifferentWeek(Part p, bool on) {
    PeriodChoice& c = choice_[p];
    bool value = on;
    if (!on && ready_) {
        const int a =
            ui_.ask(TextOrDefault(text_, 16095, "Helgvärden kommer nu få vardagsvärdet! är det rätt!") + "\n" +
                        TextOrDefault(text_, 16096, "Vid nej får vardagsvärdet helgens värde"),
                    TextOrDefault(text_, 16094, "Sammanslagning av data"), Buttons::YesNoCancel, AnswerYes);
        if (a == AnswerCancel) {
            value = true;
        } else if (p == FloorHeat) {
            MergeWeek(shield_.BaseOfBuilding.Floorheat, a == AnswerYes);
        } else {
            MergeWeek(shield_.BaseOfBuilding.Basement, a == AnswerYes);
        }
    }
    c.differentWeek = value;
    const std::int16_t flag = value ? 1 : 0;
    if (p == FloorHeat) shield_.BaseOfBuilding.Floorheat.ByFirstIndex = flag;
    else shield_.BaseOfBuilding.Basement.ByFirstIndex = flag;
    select(p, 0);
}

// One caption for each key of `entries()`, in the same order, so that a row number can be passed
// to `select` unchanged.
std::vector<std::string> GroundPeriods::entryCaptions(Part p) const {
    const PeriodChoice& c = choice_[p];
    auto t = [this](int n, const char* fallback) { return TextOrDefault(text_, n, fallback); };
    if (!c.differentWeek && !c.differentDay) return {t(16097, "All tid")};
    if (!c.differentWeek) return {t(4426, "Dagtid"), t(4427, "Nattid")};
    if (!c.differentDay) return {t(4428, "Vardagar"), t(4429, "Helger")};
    return {t(4430, "Vardagar dagtid"), t(4431, "Vardagar nattid"), t(4432, "Helger dagtid"),
            t(4433, "Helger nattid")};
}

// The notice appears only for basement type 1; the other types give an empty text. `shareCaption`
// makes the same test, so notice and caption change together.
std::string GroundPeriods::floorInfo() const {
    return shield_.BaseOfBuilding.Basement.BasementType == 1
               ? TextOrDefault(text_, 16098, "OBS!") + "\n" + TextOrDefault(text_, 16099, "Golvvärme för källare!")
               : std::string();
}

std::string GroundPeriods::shareCaption() const {
    return shield_.BaseOfBuilding.Basement.BasementType == 1
               ? TextOrDefault(text_, 16100, "Andel av källare som värms av golvvärme i bottenplatta [-]")
               : TextOrDefault(text_, 16101, "Andel av byggnaden som värms av golvvärme i bottenplatta [-]");
}

}  // namespace kd7

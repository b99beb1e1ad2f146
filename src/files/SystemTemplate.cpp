/*
 * Stores a climate-control system as a template and reads it back. Apart from a few version marks
 * nothing in the data is labelled, so a value's position gives it its meaning. Layout and
 * LayoutBlock hold that order once for both directions, and Walk turns each step into a write or a
 * read. Saving runs from SaveTemplateFile through WriteTemplateFile and FileSave to Layout;
 * loading runs from ReadTemplateFile through SystemFormToSchedules to the same Layout, on drafts
 * that replace the caller's data only at the end. Some items belong to the working copy and others
 * to the project, so both are passed together.
 */
#include "files/SystemTemplate.h"

#include "base/TextFields.h"
#include "files/SystemFile.h"
#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "platform/UserDialogs.h"
#include "platform/WordedError.h"

#include <algorithm>
#include <memory>
#include <system_error>

namespace kd7 {

namespace {

// One pass over the values: writes or reads each in turn with its width.
class Walk {
public:
    // One of the two pointers is set and the other stays null; the value methods take their
    // direction from out_. The stream is borrowed and must outlive the walk.
    explicit Walk(BinaryWriter& out) : out_(&out) {}
    explicit Walk(BinaryReader& in) : in_(&in) {}
    bool writing() const { return out_ != nullptr; }

    void I(std::int16_t& v) {
        if (out_) out_->i16(v);
        else v = in_->i16();
    }
    void S(float& v) {
        if (out_) out_->f32(v);
        else v = in_->f32();
    }
    // A Single field over a value the project holds as an Integer; one
    // beyond the Integer's range refuses the file.
    void S(std::int16_t& v) {
        // The local float picks the other overload. A switch of 1 goes out as 1.0 and comes back
        // as 1, while a stored 40000 is beyond 32767 and throws.
        float t = v;
        S(t);
        if (!out_) v = WholeFromFile<std::int16_t>(t, {11168, "a switch of the template"});
    }
    // An option: an Integer other than 0 is on (-1).
    void Option(std::int16_t& v) {
        I(v);
        // A stored 1 and a stored -1 both become -1. Writing passes the value on as it stands.
        if (!out_) v = v != 0 ? -1 : 0;
    }
    void CS(std::string& v) {
        if (out_) WriteCodedString(*out_, v);
        else v = ReadCodedString(*in_);
    }
    // A raw text: with its length in files of mark 1.5, else as many bytes
    // as the text in memory has.
    void RS(std::string& v, float mark) {
        // Lengths count Windows-1252 bytes, not the UTF-8 bytes in memory: "Bör" has 4 bytes in
        // memory and 3 in the file.
        const std::string bytes = Utf8ToCp1252(v);
        if (out_) {
            out_->i16(static_cast<std::int16_t>(bytes.size()));
            out_->bytes(bytes.data(), bytes.size());
            return;
        }
        // Without a stored length the text in memory must already have the right size. Item 14 of
        // Layout sees to that: it reads the same flow texts as coded strings before 27.11 asks for
        // them raw.
        std::size_t n = bytes.size();
        if (mark >= kTemplateMark) {
            const std::int16_t stored = in_->i16();
            if (stored < 0) throw WordedFormatError(11176, "A raw text of the template has the length %1.", {std::to_string(stored)});
            n = static_cast<std::size_t>(stored);
        }
        v = Cp1252ToUtf8(in_->bytes(n));
    }
    // A section mark; gives the mark read (or written).
    float M() {
        // Reading overwrites the current mark with the file's. Callers that drop the result still
        // need the call, because the mark takes up four bytes.
        float m = kTemplateMark;
        S(m);
        return m;
    }
    // Writing answers true whatever n is, so an optional item at the end is put out.
    bool more(std::size_t n) const { return out_ || in_->remaining() >= n; }
    BinaryWriter* out() { return out_; }
    BinaryReader* in() { return in_; }

private:
    BinaryWriter* out_ = nullptr;
    BinaryReader* in_ = nullptr;
};

// Item 27: one block of the system's values, per user-day type (the second
// is the type in `w`); `mark` is the block's closing mark.
void LayoutBlock(Walk& io, SystemTemplateCopy& c, VentilationState& p, int block, int w, float& mark) {
    VentilationState& e = c.edit;
    const bool wr = io.writing();
    // Reading has w = 2, so u equals block. Writing without a schedule for type 2 has w = 1, and
    // block 2 then repeats the values of type 1.
    const int u = block == 1 ? 1 : w;
    // Some fields come more than once; Bv_SupplyAirTemp_low is here, in the next row and again in
    // 27.5. On reading the last one stands, but none may be dropped, since each holds the place of
    // what follows.
    io.S(e.Bv_SupplyAirTemp_low(u)), io.I(e.Bl_Sys3CoolCheck(u)), io.S(e.Bv_Sys3CoolPower(u));  // 27.1
    io.I(c.CoolOnMemory(u)), io.I(e.Bv_CoolRegen(u)), io.S(e.Bv_SupplyAirTemp_low(u)), io.I(e.Bl_UserFlowSel(u));
    for (int a = 1; a <= 5; ++a) io.S(e.Bv_SystemTable(u, 1, a)), io.S(e.Bv_SystemTable(u, 2, a));  // 27.2
    io.I(c.CoolOnMemory(u)), io.I(e.Bl_Sys3CoolCheck(u)), io.S(e.Bv_Sys3CoolPower(u));  // 27.3
    io.S(e.Bv_FreeCoolTemp(u)), io.I(e.Pv_BrytPunkt(u)), io.I(e.Bl_AC(u)), io.I(e.Bl_ACnight(u));
    io.S(e.Bv_CoolFactor(u)), io.I(e.Bl_FreeCool(u)), io.I(e.Bl_FlowSortProject(u, 4)), io.I(e.Bl_UserFlowSel(u));
    io.I(e.Bv_Systemval(u)), io.S(e.Bv_Verkningsgrad(u));
    io.S(e.Bv_HxExhaustLimitOn(u)), io.S(e.HxOptionStored(u, 1)), io.S(e.Bv_VerkningsgradVari(u));  // 27.4
    // The columns go in the order 2, 1, 3, 4. Sorting them would swap the first two in files
    // already written.
    for (int b : {2, 1, 3, 4}) io.S(e.Bv_SysHourValue_2(u, 1, b)), io.S(e.Bv_SysHourValue_2(u, 2, b));
    io.S(e.Bv_SupplyAirTemp_low(u)), io.S(e.Bv_SupplyAirTemp_high(u));               // 27.5
    io.S(e.Bv_MinFlow(u, 0)), io.S(e.Bv_MinFlow(u, 1)), io.I(e.Bl_TwoFlow(u));
    io.S(e.Bv_DFlowBreak(u, 0)), io.S(e.Bv_DFlowBreak(u, 1)), io.I(e.Bl_FlowSortProject(u, 5));
    io.I(e.Bv_NightOnlyLowFlow(u)), io.S(e.Bv_SupplyAirFlow_Max(u)), io.S(e.Bv_SupplyAirFlow_Dim(u));
    io.S(e.Bv_Max_int_Belastning(u)), io.S(e.Bv_UteTempMax_inblås(u)), io.S(e.Bv_UteTempMin_inblås(u));
    io.S(e.Bv_HygienFlow(u, 1)), io.S(e.Bv_HygienFlow(u, 2));
    io.I(e.Bl_FlowSortProject(u, 2)), io.I(e.Bl_FlowSortProject(u, 1)), io.I(e.Bv_CoolRegen(u));
    {
        // The project's system type, read into the project's row of this block.
        std::int16_t& type = wr ? p.Bv_Systemval(u) : p.Bv_Systemval(block);
        // The working copy got its own system type in 27.3; this one and the one in 27.10 belong
        // to the project.
        io.I(type);
    }
    io.S(e.Bv_Fantal(u));
    for (int i = 0; i <= 12; ++i) io.S(e.Bv_SystemSeriesD(u, i));                    // 27.6
    io.I(e.Bv_FreqContr(u)), io.I(e.Bv_NightFan(u)), io.S(e.Bl_ForcedNightCool(u));  // 27.7
    io.S(e.Bv_ForcedNightCool_OFF(u)), io.I(e.Bv_HygienExist(u));
    // This pair is not per day type: both blocks carry it, and after reading the second block's
    // values stand.
    io.I(c.Bl_FanShareManual(1)), io.I(c.Bl_FanShareManual(2));                      // 27.8
    io.S(e.Bv_SFP_FlowData1(u)), io.S(e.Bv_SFP_FlowData2(u)), io.S(e.Bv_SFP_ZeroFlow(u));  // 27.9
    io.S(e.Bv_SFP_ExponentType(u)), io.I(e.Bv_SFP_ExponentOn(u)), io.S(e.Bv_SFP_Exponent(u));
    io.S(e.Bv_SFP_FlowData1(u)), io.S(e.Bv_SFP_FlowData2(u)), io.S(e.Bv_MinTempBeforeHX(u));
    io.S(e.Bv_SFP_ValueE(u)), io.S(e.Bv_SFP_ValueF(u));
    {                                                                                // 27.10 (the project's)
        const int r = wr ? u : block;
        io.I(p.Bl_UserFlowSel(r)), io.I(p.Bv_Systemval(r)), io.I(p.Bl_UserFlowSel(r));
        io.S(p.Bv_SupplyAirFlow_Dim(r)), io.S(p.Bv_HygienFlow(r, 1)), io.S(p.Bv_HygienFlow(r, 2));
    }
    // The mark used here was read before this block: item 15's for block 1, block 1's closing mark
    // for block 2.
    for (int k = 1; k <= 3; ++k) io.RS(e.Bs_FlowTextProject(u, k), mark);            // 27.11
    for (int i = 0; i <= 12; ++i) io.CS(e.Bs_FlowTextProject(u, i)), io.I(e.Bl_FlowSortProject(u, i));  // 27.12
    io.S(e.Bl_ForcedNightCool(u)), io.S(e.Bv_ForcedNightCool_OFF(u));                // 27.13
    // Handed back to Layout, where block 2's mark decides on items 28 and 29.
    mark = io.M();
}

// The items of both layouts in order. `w` is the second column: the type
// written in the places of type 2 (W when writing, 2 when reading).
void Layout(Walk& io, SystemTemplateCopy& c, VentilationState& p, bool setSplitBox) {
    VentilationState& e = c.edit;
    const bool wr = io.writing();
    const int w = wr ? SecondColumn(c.GSEdit) : 2;
    {                                                                                    // 2
        // KindOfSystemFile knows a template by these two flags being equal, so both are written
        // from the one SplitBox. They are read even when setSplitBox is false, to keep the stream
        // in step.
        std::int16_t split1 = c.SplitBox, split2 = c.SplitBox;
        io.I(split1), io.I(split2);
        if (!wr && setSplitBox) c.SplitBox = split2;
    }
    // Index 0 is a filler so that the day type can be the index. Reading replaces both flags with
    // the file's before they are used.
    std::int16_t has[3] = {0, c.GSEdit.FindShema(1, 0, 1, 1) ? std::int16_t{1} : std::int16_t{0},
                           c.GSEdit.FindShema(2, 0, 1, 1) ? std::int16_t{1} : std::int16_t{0}};
    io.I(has[1]), io.I(has[2]);                                                          // 3
    ScriptedUserDialogs quiet;  // a schedule made for the read has nothing to say
    ShemaGruppMessages msg{quiet, {}};
    for (int d = 1; d <= 2; ++d) {                                                       // 4
        if (wr) {
            if (has[d] == 1) c.GSEdit.FindShema(d, 0, 1, 1)->ShemaPut(*io.out());
        } else if (has[d] == 1) {
            c.GSEdit.LShema(d, 0, 1, 1, msg).ShemaGet(*io.in());
        } else {
            // A flag other than 1 means that no schedule bytes follow. The working group then
            // gives up its own schedule, so it does not keep one the template lacks.
            c.GSEdit.RemoveShema_(d, 0, 1, 1);
        }
    }
    io.M();                                                                              // 5
    for (int i = 1; i <= 4; ++i) io.I(e.AirControlOption(1, i)), io.I(e.AirControlOption(w, i));  // 6
    io.M();                                                                              // 7
    for (int m = 0; m <= 12; ++m) io.S(e.Bv_SpecialInairValueProject(1, m)), io.S(e.Bv_SpecialInairValueProject(w, m));  // 8
    io.M();                                                                              // 9
    io.I(e.Bv_Systemval(1)), io.I(e.Bv_Systemval(w));                                    // 10
    io.Option(e.InAirTempOption(1, 1)), io.S(e.Bv_DiffInAirTempValueProject(1));         // 11
    // Here the first index picks the option and the second is the day type, the reverse of
    // AirControlOption.
    io.Option(e.InAirTempOption(1, w)), io.S(e.Bv_DiffInAirTempValueProject(w));
    io.M();                                                                              // 12
    for (int b = 1; b <= 6; ++b)                                                         // 13
        for (int col = 0; col <= 6; ++col) io.S(e.Bv_SysLossTable(1, b, col)), io.S(e.Bv_SysLossTable(w, b, col));
    for (int i = 0; i <= 12; ++i) {                                                      // 14
        io.CS(e.Bs_FlowTextProject(1, i)), io.CS(e.Bs_FlowTextProject(w, i));
        io.I(e.Bl_FlowSortProject(1, i)), io.I(e.Bl_FlowSortProject(w, i));
    }
    float mark = io.M();                                                                 // 15
    const float mark15 = mark;
    io.S(e.Bv_Fantal(1)), io.S(e.Bv_Fantal(w));                                          // 16
    io.S(c.Bv_LeakingEdit), io.S(c.Bv_Leaking2Edit);                                     // 17
    io.I(e.Bl_DetaljFan(1).IsSet), io.I(e.Bl_DetaljFan(w).IsSet);                        // 18
    io.I(e.Bl_DetaljFan(1).nr), io.I(e.Bl_DetaljFan(w).nr);
    io.CS(e.Bl_DetaljFan(1).Text), io.CS(e.Bl_DetaljFan(w).Text);
    io.I(e.Bl_AC(1)), io.I(e.Bl_AC(w)), io.I(e.Bl_ACnight(1)), io.I(e.Bl_ACnight(w));    // 19
    for (int a = 1; a <= 5; ++a)                                                         // 20
        io.S(e.Bv_SystemTable(1, 1, a)), io.S(e.Bv_SystemTable(1, 2, a)), io.S(e.Bv_SystemTable(w, 1, a)),
            io.S(e.Bv_SystemTable(w, 2, a));
    io.I(e.Bv_HygienExist(1)), io.I(e.Bv_HygienExist(w));                                // 21
    // 22: the day values (lowest, highest, set point) of the working copy.
    for (auto* t : {&e.Lv_MinTillatenTemp, &e.Lv_MaxTillatenTemp, &e.Lv_BörTemp}) io.S((*t)(1, 1)), io.S((*t)(w, 1));
    // 23: the night values (lowest, set point, highest), written from the
    // working copy and read into the project's.
    {
        // Reading goes to the project's draft because the step below copies all temperatures from
        // there into the working copy.
        VentilationState& night = wr ? e : p;
        for (auto* t : {&night.Lv_MinTillatenTemp, &night.Lv_BörTemp, &night.Lv_MaxTillatenTemp})
            io.S((*t)(1, 2)), io.S((*t)(w, 2));
    }
    if (!wr) {
        // Files before mark 1.4 hold no night values of their own: the day
        // values stand for them, for both user-day types.
        if (mark15 < kTemplateMarkOld)
            for (int u = 1; u <= 2; ++u)
                for (auto* t : {&p.Lv_MinTillatenTemp, &p.Lv_BörTemp, &p.Lv_MaxTillatenTemp}) (*t)(u, 2) = (*t)(u, 1);
        // The working temperatures become the project's: its day values and the night values just read.
        for (int u = 1; u <= 2; ++u)
            for (int k = 1; k <= 2; ++k) {
                // This also replaces the day values item 22 has just read. With a lowest day value
                // of 21 in the file and 20 in the project, the working copy ends at 20.
                e.Lv_MinTillatenTemp(u, k) = p.Lv_MinTillatenTemp(u, k);
                e.Lv_MaxTillatenTemp(u, k) = p.Lv_MaxTillatenTemp(u, k);
                e.Lv_BörTemp(u, k) = p.Lv_BörTemp(u, k);
            }
    }
    io.S(e.Bv_KomCool(1)), io.S(e.Bv_KomCool(w));                                        // 24
    io.S(e.Bv_SupplyAirFlow_Dim(1)), io.S(e.Bv_SupplyAirFlow_Dim(w));                    // 25
    io.S(e.Bv_SupplyAirTemp_low(1)), io.S(e.Bv_SupplyAirTemp_low(w));                    // 26
    for (int block = 1; block <= 2; ++block) LayoutBlock(io, c, p, block, w, mark);  // 27
    // A file marked 1.1 has neither item 28 nor 29, one marked 1.2 has item 28 only, and 1.5 has
    // both. Writing leaves 1.5 in mark, so both go out.
    if (mark > 1.1f) {                                                                   // 28
        // Only the second column is stored; on reading, the limits of type 1 in the working copy
        // stay as they were.
        for (int k = 0; k <= 2; ++k) io.S(e.Bv_VentLimits(w, k));
    } else {
        for (int k = 0; k <= 2; ++k) e.Bv_VentLimits(2, k) = 0;
    }
    if (mark > 1.2f) {                                                                   // 29
        for (int k = 2; k <= 4; ++k) io.S(e.HxOptionStored(1, k)), io.S(e.HxOptionStored(w, k));
        io.I(e.Bv_VerkningsgradFull(1)), io.I(e.Bv_VerkningsgradFull(w));
    } else {
        // Cleared for both day types, so that an older template does not leave the previous
        // system's options standing.
        for (int u = 1; u <= 2; ++u) {
            for (int k = 2; k <= 4; ++k) e.HxOptionStored(u, k) = 0;
            e.Bv_VerkningsgradFull(u) = 0;
        }
    }
    // 30: the second supply-air option; older writers ended before it.
    if (io.more(4)) io.Option(e.InAirTempOption(2, 1)), io.Option(e.InAirTempOption(2, w));
}

}  // namespace

// Without a schedule of its own, type 2 has its places in the file filled from type 1.
int SecondColumn(const ShemaGrupp& schedules) { return schedules.FindShema(2, 0, 1, 1) ? 2 : 1; }

// Writes from item 2 on; the name in front is the caller's task, as in WriteTemplateFile.
void FileSave(BinaryWriter& out, SystemTemplateCopy& copy, VentilationState& project) {
    // Gathered first: a value that cannot be written leaves `out` as it was.
    BinaryWriter w;
    Walk io(w);
    Layout(io, copy, project, false);
    out.bytes(w.data().data(), w.size());
}

// Expects `in` to stand just past the name. If Layout throws, copy and project are unchanged,
// since only the two moves at the end touch them, but the reader has moved on.
void SystemFormToSchedules(BinaryReader& in, SystemTemplateCopy& copy, VentilationState& project, bool setSplitBox) {
    auto work = std::make_unique<SystemTemplateCopy>(copy);
    auto draft = std::make_unique<VentilationState>(project);
    Walk io(in);
    Layout(io, *work, *draft, setSplitBox);
    copy = std::move(*work);
    project = std::move(*draft);
}

// The name has to come first, with the split flags right behind it, or KindOfSystemFile will not
// recognise the file.
Bytes WriteTemplateFile(const std::string& name, SystemTemplateCopy& copy, VentilationState& project) {
    BinaryWriter out;
    WriteCodedString(out, name);
    FileSave(out, copy, project);
    return out.data();
}

// Returns the stored name, or nullopt after one message; in that case copy and project are as
// before.
std::optional<std::string> ReadTemplateFile(const Bytes& file, SystemTemplateCopy& copy, VentilationState& project,
                                            bool setSplitBox, UserDialogs& ui, const Texts& texts) {
    if (KindOfSystemFile(file) != SystemFileKind::Template) {
        ui.message(NotReadableFileText(texts));
        return std::nullopt;
    }
    // The kind check looks only at the name and the split flags, so a file with a bad value
    // further on gets this far and is refused here.
    try {
        BinaryReader in(file);
        std::string name = ReadCodedString(in);
        SystemFormToSchedules(in, copy, project, setSplitBox);
        return name;
    } catch (const KD7Error& e) {
        ui.message(NotReadableFileText(texts, ReasonIn(e, texts)));
        return std::nullopt;
    }
}

bool SaveTemplateFile(const std::filesystem::path& file, const std::string& name, SystemTemplateCopy& copy,
                      VentilationState& project, UserDialogs& ui, const Texts& text) {
    const std::string title = TextOrDefault(text, 17711, "Spara system");
    std::error_code ec;
    // If the existence test itself fails it gives false: no question is asked, and the write below
    // decides.
    if (std::filesystem::exists(file, ec) &&
        !ui.yes(TextWith(text, 17714, "%1 finns redan. Vill du ersätta den?", {file.string()}), title, false))
        return false;
    try {
        // The bytes are complete before WriteFileAtomic is called, so a value that cannot be
        // written ends in the catch with the file untouched.
        WriteFileAtomic(file, WriteTemplateFile(name, copy, project));
    } catch (const KD7Error& e) {
        ui.message(ReasonIn(e, text), title, MessageIcon::Warning);
        return false;
    }
    return true;
}

// Returns bare file names without the folder; a folder that cannot be opened gives an empty list.
// The files are not opened, so other kinds sharing the extension are listed too and are refused by
// ReadTemplateFile.
std::vector<std::string> TemplateFiles(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // The directory's order is unspecified, so with more than kRows templates it is not fixed
        // which ones are listed.
        if (static_cast<int>(names.size()) >= SystemUnitList::kRows) break;
        const std::filesystem::path& p = it->path();
        // The extension is compared with its letter case, so "A.KDS" is passed over.
        if (p.extension() == ".kds" && it->is_regular_file(ec)) names.push_back(p.filename().string());
    }
    return names;
}

// Names are not compared here, so a repeated name gets a second row; Take avoids that.
bool SystemUnitList::Add(const std::string& name, const std::string& path) {
    if (Count() >= kRows) return false;
    rows_.push_back({name, path});
    return true;
}

// A known name gets its new path even when the list is full; only a new name can then fail.
bool SystemUnitList::Take(const std::string& name, const std::string& path) {
    for (auto& r : rows_)
        if (r[0] == name) {
            r[1] = path;
            return true;
        }
    return Add(name, path);
}

}  // namespace kd7

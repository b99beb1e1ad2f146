#include "files/SystemFile.h"

#include "base/TextFields.h"
#include "base/TypedValueIO.h"
#include "base/ValueIO.h"
#include "files/BatchDescription.h"
#include "model/supply/EnergySupplySection.h"
#include "model/supply/HeatUnitFiles.h"
#include "model/supply/Primarenergi.h"
#include "model/supply/UnitFiles.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "platform/WordedError.h"
#include "settings/schedules/ShemaGrupp.h"
#include "simulation/project/KD7module.h"

#include <cmath>
#include <memory>

namespace kd7 {

SystemFileKind KindOfSystemFile(const Bytes& file) {
    BinaryReader in(file);
    if (file.size() >= 6) {
        const std::int32_t format = in.i32();
        const std::int16_t check = in.i16();
        if (format == kSystemFileFormat && check == TypedValueCheckWord) return SystemFileKind::TypedStream;
    }
    const std::string_view text(reinterpret_cast<const char*>(file.data()), file.size());
    if (IsBatchDescription(text)) return SystemFileKind::Batch;
    // A template: its name as a coded string (ended by a code of 0 or less),
    // then the split flag twice and the two schedule flags.
    in.seek(0);
    bool ended = false;
    while (in.remaining() >= 2) {
        if (in.i16() <= 0) {
            ended = true;
            break;
        }
    }
    if (ended && in.remaining() >= 8) {
        const std::int16_t split1 = in.i16(), split2 = in.i16();
        if (split1 == split2) return SystemFileKind::Template;
    }
    return SystemFileKind::Unknown;
}

namespace {

// One walk over the stream: each value only while every earlier one was in step.
class Walk {
public:
    Walk(TypedValueStream& s, bool write) : s_(s), write_(write) {}
    bool ok = true;
    template <typename T>
    void operator()(T& v) {
        if (ok) ok = TypedValueIO(s_, write_, v);
    }
    // A Single the project holds as an Integer (0/1 switches); one beyond
    // the Integer's range refuses the file.
    void singleOf(std::int16_t& v) {
        float t = v;
        (*this)(t);
        if (ok && !write_) v = WholeFromFile<std::int16_t>(t, {11169, "a switch of the system file"});
    }
    // A Boolean the project holds as an Integer: non-zero is True, True reads as -1.
    void booleanOf(std::int16_t& v) {
        bool t = v != 0;
        (*this)(t);
        if (ok && !write_) v = t ? -1 : 0;
    }
    bool writing() const { return write_; }
    TypedValueStream& stream() { return s_; }

private:
    TypedValueStream& s_;
    bool write_;
};

}  // namespace

bool SystemValuesIO(TypedValueStream& file, bool write, SystemValues& x, const SystemValuesOptions& options) {
    Walk io(file, write);
    VentilationState& v = x.v;
    std::int32_t format = kSystemFileFormat;
    io(format);                                                                           // 1
    io(v.Bv_Systemval(1)), io(v.Bv_Systemval(2));                                         // 2
    io(v.Bv_Verkningsgrad(1)), io(v.Bv_Verkningsgrad(2));                                 // 3
    io.singleOf(v.Bv_HxExhaustLimitOn(1)), io.singleOf(v.Bv_HxExhaustLimitOn(2));         // 4
    io(v.Bv_VerkningsgradVari(1)), io(v.Bv_VerkningsgradVari(2));
    io(v.Bv_VerkningsgradFull(1)), io(v.Bv_VerkningsgradFull(2));                         // 5
    for (int h = 1; h <= 10; ++h) {                                                       // 6
        io(v.HxOptionStored(1, h)), io(v.HxOptionStored(2, h));
        io(v.Bv_SysHourValue_2(1, 1, h)), io(v.Bv_SysHourValue_2(2, 1, h));
        io(v.Bv_SysHourValue_2(1, 2, h)), io(v.Bv_SysHourValue_2(2, 2, h));
    }
    io(v.Bv_HygienFlow(1, 1)), io(v.Bv_HygienFlow(2, 1)), io(v.Bv_HygienFlow(1, 2)), io(v.Bv_HygienFlow(2, 2));  // 7
    io(v.Bv_SupplyAirFlow_Max(1)), io(v.Bv_SupplyAirFlow_Max(2));                         // 8
    io(v.Bv_SupplyAirFlow_Dim(1)), io(v.Bv_SupplyAirFlow_Dim(2));
    for (int k = 0; k <= 2; ++k) {                                                        // 9
        io(v.Bl_VentSwitches(1, k));
        float limit = v.Bv_VentLimits(1, k);
        io(limit);
        if (io.ok && !options.keepLimitValues1) v.Bv_VentLimits(1, k) = limit;
    }
    io(x.Ll_Max_rumstyper);                                                               // 10
    for (int u = 1; u <= 2; ++u) {                                                        // 11
        for (int i = 1; i <= 4; ++i) io(v.AirControlOption(u, i));
        for (int m = 0; m <= 12; ++m) io(v.Bv_SpecialInairValueProject(u, m));
    }
    io(v.HVACDAY);                                                                        // 12
    // The older files' true is on, as the project file reads it.
    if (io.ok && !write && v.HVACDAY == -1) v.HVACDAY = 1;
    io.booleanOf(v.InAirTempOption(1, 1)), io(v.Bv_DiffInAirTempValueProject(1));         // 13
    io.booleanOf(v.InAirTempOption(1, 2)), io(v.Bv_DiffInAirTempValueProject(2));
    io.booleanOf(v.InAirTempOption(2, 1)), io.booleanOf(v.InAirTempOption(2, 2));
    for (int b = 1; b <= 6; ++b)                                                          // 14
        for (int c = 0; c <= 6; ++c) io(v.Bv_SysLossTable(1, b, c)), io(v.Bv_SysLossTable(2, b, c));
    for (int i = 0; i <= 12; ++i) {                                                       // 15
        io(v.Bs_FlowTextProject(1, i)), io(v.Bs_FlowTextProject(2, i));
        io(v.Bl_FlowSortProject(1, i)), io(v.Bl_FlowSortProject(2, i));
    }
    // No variable of the project carries this value: written as 0, read and not used.
    float sysSingle = 0;
    io(sysSingle);                                                                        // 16
    {                                                                                     // 17
        const bool take = write || !options.leakageOnlyForNaturalDraught || v.Bv_Systemval(1) == 5;
        float leaking = x.Bv_Leaking, leaking2 = x.Bv_Leaking2;
        io(leaking), io(leaking2);
        if (io.ok && !write && take) x.Bv_Leaking = leaking, x.Bv_Leaking2 = leaking2;
    }
    io(v.Bv_Fantal(1)), io(v.Bv_Fantal(2));                                               // 18
    io(v.Bl_DetaljFan(1).IsSet), io(v.Bl_DetaljFan(2).IsSet);                             // 19
    io(v.Bl_DetaljFan(1).nr), io(v.Bl_DetaljFan(2).nr);
    io(v.Bl_DetaljFan(1).Text), io(v.Bl_DetaljFan(2).Text);
    io(v.Bl_AC(1)), io(v.Bl_AC(2)), io(v.Bl_ACnight(1)), io(v.Bl_ACnight(2));             // 20
    {                                                                                     // 21
        std::int16_t solar = x.SOLBELASTNING ? -1 : 0;
        io(solar);
        if (io.ok && !write) x.SOLBELASTNING = solar != 0;
    }
    for (int i = 1; i <= 5; ++i)                                                          // 22
        io(v.Bv_SystemTable(1, 1, i)), io(v.Bv_SystemTable(1, 2, i)), io(v.Bv_SystemTable(2, 1, i)),
            io(v.Bv_SystemTable(2, 2, i));
    io(v.Bv_HygienExist(1)), io(v.Bv_HygienExist(2));                                     // 23
    for (auto* t : {&v.Lv_MinTillatenTemp, &v.Lv_MaxTillatenTemp, &v.Lv_BörTemp})         // 24
        io((*t)(1, 1)), io((*t)(1, 2)), io((*t)(2, 1)), io((*t)(2, 2));
    io(v.Bv_CoolOnLevel(1)), io(v.Bv_CoolOnLevel(2));                                     // 25
    // The group in memory decides whether the schedules follow; the file's flag is read and not used.
    bool exists = write ? x.schedules.Exist : false;
    io(exists);                                                                           // 26
    if (x.schedules.Exist)                                                                // 27
        for (int d = 1; d <= 2 && io.ok; ++d) {
            if (write) {
                const Shema* found = x.schedules.FindShema(d, 0, 1, 1);
                Shema blank;
                Shema copy = found ? *found : blank;
                copy.SaveLoad_Shemagrupp(io.stream(), 1, io.ok);
            } else {
                x.schedules.LShema(d, 0, 1, 1, x.msg).SaveLoad_Shemagrupp(io.stream(), 0, io.ok);
            }
        }
    for (int k = 0; k <= 2; ++k) io(v.Bl_VentSwitches(2, k)), io(v.Bv_VentLimits(2, k));  // 28
    return io.ok;
}

namespace {

// Copies of what the file carries; committed only after a whole read.
struct SystemCopy {
    // `texts`: the language of what the schedule group says while it is read.
    SystemCopy(const KD7module& p, const ShemaGrupp& gs, UserDialogs& ui, const Texts& texts = {})
        : v(std::make_unique<VentilationState>(p.ventilation)),
          rooms(p.loads.Ll_Max_rumstyper),
          solar(p.climate.tables.SOLBELASTNING),
          leaking(p.building.Bv_Leaking),
          leaking2(p.building.Bv_Leaking2),
          schedules(gs),
          msg{ui, texts} {}
    std::unique_ptr<VentilationState> v;
    float rooms;
    bool solar;
    float leaking, leaking2;
    ShemaGrupp schedules;
    ShemaGruppMessages msg;
    SystemValues values() { return SystemValues{*v, rooms, solar, leaking, leaking2, schedules, msg}; }
    void commit(KD7module& p, ShemaGrupp& gs) {
        p.ventilation = std::move(*v);
        p.loads.Ll_Max_rumstyper = rooms;
        p.climate.tables.SOLBELASTNING = solar;
        p.building.Bv_Leaking = leaking;
        p.building.Bv_Leaking2 = leaking2;
        gs = std::move(schedules);
    }
};

}  // namespace

Bytes WriteSystemFile(const KD7module& project, const ShemaGrupp& schedules) {
    ScriptedUserDialogs none;  // a writer has nothing to say
    SystemCopy c(project, schedules, none);
    BinaryWriter out;
    TypedValueStream file(out, none);
    SystemValues x = c.values();
    SystemValuesIO(file, true, x);
    return out.data();
}

std::string NotReadableFileText(const Texts& texts, const std::string& reason) {
    const std::string said = TextOrDefault(texts, 11182, kNotReadableFile);
    return reason.empty() ? said : said + "\n" + reason;
}

bool ReadSystemFile(const Bytes& bytes, KD7module& project, ShemaGrupp& schedules, UserDialogs& ui,
                    const SystemValuesOptions& options, const Texts& texts) {
    if (KindOfSystemFile(bytes) != SystemFileKind::TypedStream) {
        ui.message(NotReadableFileText(texts));
        return false;
    }
    SystemCopy c(project, schedules, ui, texts);
    BinaryReader in(bytes);
    TypedValueStream file(in, ui, texts);
    SystemValues x = c.values();
    bool ok = false;
    try {
        ok = SystemValuesIO(file, false, x, options);
    } catch (const KD7Error& e) {
        // A value the project cannot hold (a switch beyond its range, a
        // schedule count beyond its table).
        ui.message(NotReadableFileText(texts, ReasonIn(e, texts)));
        ok = false;
    }
    if (!ok) return false;
    c.commit(project, schedules);
    return true;
}

void TakeSystemFromProject(const KD7module& from, const ShemaGrupp& fromSchedules, KD7module& into,
                           ShemaGrupp& intoSchedules, UserDialogs& ui, const Texts& texts) {
    // One list for both paths: the project's system goes through the stream.
    const Bytes bytes = WriteSystemFile(from, fromSchedules);
    SystemValuesOptions o;
    o.leakageOnlyForNaturalDraught = false;
    o.keepLimitValues1 = true;
    if (!ReadSystemFile(bytes, into, intoSchedules, ui, o, texts))
        throw WordedFormatError(11177, "The climate-control system of the project could not be taken over.");
    // The taker's switches of the first day type get the other project's
    // fan-power values as whole numbers (halves to even); its own fan
    // powers stay as they are.
    for (int k = 0; k <= 2; ++k)
        into.ventilation.Bl_VentSwitches(1, k) =
            static_cast<std::int16_t>(std::nearbyint(from.ventilation.Bv_VentLimits(1, k)));
}

Bytes WriteHeatSystemFile(const Primärenergi& set, UserDialogs& ui) {
    BinaryWriter out;
    WriteEnergySupplySection(set, out, static_cast<float>(kHeatSystemFileStamp), kHeatSystemFileStamp, ui);
    return out.data();
}

void ReadHeatSystemFile(const Bytes& bytes, Primärenergi& set, UserDialogs& ui, const PrimEnergyData* base) {
    // The section starts with the stamp it was written with; older or unknown
    // stamps are read as today's layout.
    std::int32_t stamp = kEnergySupplySectionStamp;
    if (bytes.size() >= 4) {
        BinaryReader head(bytes);
        const std::int32_t own = head.i32();
        if (own > 201010 && own <= kEnergySupplySectionStamp) stamp = own;
    }
    Primärenergi copy = set;
    BinaryReader in(bytes);
    ReadEnergySupplySection(copy, in, static_cast<float>(stamp), stamp, ui, base, &copy);
    set = std::move(copy);
}

Bytes WriteHeatPartFile(const PrimärEnergiUnits& unit, UserDialogs& ui) {
    // The unit section's writer takes the unit by reference; it only reads it.
    PrimärEnergiUnits copy = unit;
    BinaryWriter out;
    ValueFile file(out);
    FileIt(copy, file, "Save", static_cast<float>(kHeatPartFileStamp), kHeatPartFileStamp, ui);
    return out.data();
}

HeatPartRead ReadHeatPartFile(const Bytes& file, PrimärEnergiUnits& unit, UserDialogs& ui,
                              const PrimEnergyData* base) {
    // The unit's section opens with its zero-ended name, so the stamps of
    // the unit and set files and of the typed system files are no part's
    // beginning; read as a section they would shift every value after them.
    if (file.size() >= 4) {
        BinaryReader head(file);
        const std::int32_t stamp = head.i32();
        if (stamp == kHeatUnitFileStamp || stamp == kSystemFileFormat) return HeatPartRead::OtherKind;
    }
    auto copy = std::make_unique<PrimärEnergiUnits>(unit);
    BinaryReader in(file);
    ValueFile values(in);
    try {
        FileIt(*copy, values, "Read", static_cast<float>(kHeatPartFileStamp), kHeatPartFileStamp, ui, base);
    } catch (const KD7Error&) {
        return HeatPartRead::Cut;
    }
    if (!in.atEnd()) return HeatPartRead::OtherKind;
    unit = std::move(*copy);
    return HeatPartRead::Read;
}

std::vector<ImportPart> PartsOfKind(std::string_view kind) {
    std::vector<ImportPart> parts;
    const bool all = kind == "All";
    if (all) parts.push_back(ImportPart::General);
    if (all || kind == "Facades") parts.push_back(ImportPart::Facades);
    if (all || kind == "Windows") parts.push_back(ImportPart::Windows);
    if (all || kind == "Solarshadings") parts.push_back(ImportPart::Solarshadings);
    if (all || kind == "Thermalbridge") parts.push_back(ImportPart::Thermalbridge);
    return parts;
}

std::vector<ImportPart> ImportParts(std::string_view kind, const KD7module& from, KD7module& into) {
    const BuildingInput& f = from.building;
    BuildingInput& t = into.building;
    const std::vector<ImportPart> parts = PartsOfKind(kind);
    for (ImportPart part : parts) {
        switch (part) {
        case ImportPart::General:
            t.Bv_Wallalfa = f.Bv_Wallalfa, t.Bv_Flooralfa = f.Bv_Flooralfa, t.Bv_Roofalfa = f.Bv_Roofalfa;
            t.Bv_Basealfa = f.Bv_Basealfa;
            t.Bv_Wallsunheat = f.Bv_Wallsunheat, t.Bv_Roofsunheat = f.Bv_Roofsunheat;
            t.Bv_Walldeep = f.Bv_Walldeep, t.Bv_Roofdeep = f.Bv_Roofdeep;
            t.Bv_Roof = f.Bv_Roof, t.Bv_Base = f.Bv_Base;
            for (int k = 0; k <= 3; ++k) t.Bv_Floor(k) = f.Bv_Floor(k);
            // Of the surroundings the file holds the building's angle only.
            into.envelope.Omgivning.ByggnadsVinkel = from.envelope.Omgivning.ByggnadsVinkel;
            t.Bv_PortArea = f.Bv_PortArea, t.Bv_PortUVal = f.Bv_PortUVal, t.Bv_PortFlag = f.Bv_PortFlag;
            into.envelope.BuildingShield = from.envelope.BuildingShield;
            t.Bl_BaseArea = f.Bl_BaseArea;
            into.record.Pl_NoSimp = from.record.Pl_NoSimp, into.record.Pv_SimpVal = from.record.Pv_SimpVal;
            t.Bv_Leaking = f.Bv_Leaking, t.Bv_Leaking2 = f.Bv_Leaking2, t.Bv_Leakfakt = f.Bv_Leakfakt;
            into.ventilation.Bl_Vind = from.ventilation.Bl_Vind;
            t.Bv_VOLYM = f.Bv_VOLYM, t.Bl_VolChange = f.Bl_VolChange;
            t.Bv_Totalyta = f.Bv_Totalyta;
            t.Lv_MaxStoreEffekt = f.Lv_MaxStoreEffekt;
            break;
        case ImportPart::Facades:
            // The three values a wall has per facade; the fourth is the taker's own.
            for (int i = 0; i <= 3; ++i)
                for (int k = 0; k <= 2; ++k) t.Bv_Wall(i, k) = f.Bv_Wall(i, k);
            t.Bl_Wall = f.Bl_Wall;
            t.Bv_Wallalfa = f.Bv_Wallalfa, t.Bv_Walldeep = f.Bv_Walldeep, t.Bv_Wallsunheat = f.Bv_Wallsunheat;
            into.record.Pl_NoSimp = from.record.Pl_NoSimp, into.record.Pv_SimpVal = from.record.Pv_SimpVal;
            break;
        case ImportPart::Windows:
            // Area, solar factor and U-value of the four facades and the three window classes.
            for (int i = 0; i <= 3; ++i)
                for (int k = 0; k <= 2; ++k) t.Bv_Window(i, k) = f.Bv_Window(i, k);
            for (int k = 0; k <= 2; ++k) t.Bl_Window(k) = f.Bl_Window(k);
            t.Lv_InternalShade = f.Lv_InternalShade;
            break;
        case ImportPart::Solarshadings:
            t.Bl_Avskuggning = f.Bl_Avskuggning;
            t.Bv_ShadeOnTemp = f.Bv_ShadeOnTemp, t.Bv_ShadeFaktorDir = f.Bv_ShadeFaktorDir;
            t.Bv_ShadeFaktorDiff = f.Bv_ShadeFaktorDiff;
            into.envelope.Bl_ShadeInput = from.envelope.Bl_ShadeInput;
            into.envelope.Bv_ShadeParA = from.envelope.Bv_ShadeParA;
            into.envelope.Bv_ShadeParB = from.envelope.Bv_ShadeParB;
            break;
        case ImportPart::Thermalbridge:
            // The bridge lists live in the U-value model.
            into.envelope.MyUm = from.envelope.MyUm;
            break;
        }
    }
    return parts;
}

}  // namespace kd7

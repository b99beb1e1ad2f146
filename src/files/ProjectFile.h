#pragma once
// The project file (.kd7): one fixed sequence of records 1..195 with the
// sections of the model objects between them, followed by this program's
// late sections. The sequence is one table (kProjectRecords); the writer and
// the reader walk the same table with the same record functions, so what is
// written is exactly what is read.
//
// Late sections follow record 195. Each is: the Single kLateSectionStamp, a
// tagged-section name, a Long byte count and that many bytes. A reader of
// the older layout stops after record 195 and never sees them; this reader
// skips a late section whose name it does not know.
#include "base/TextFields.h"
#include "base/Texts.h"
#include "files/FieldPass.h"
#include "platform/BinaryIO.h"
#include "platform/UserDialogs.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace kd7 {

class PrimEnergyData;

struct KD7module;
struct EditingState;
class ProgramSettings;
class BenämningarClass;
class HotWaterSite;

inline constexpr float kLateSectionStamp = 202601.0f;
// The late section of the part-year operation (mode and operating days per month).
inline constexpr const char* kLatePartYear = "PartYear";
// The measures analysis's settings that its record 166 does not hold.
inline constexpr const char* kLateAnalysisSettings = "AnalysisSettings";
// The periods and power levels of each heating unit's two tariffs (the
// tariff record in the unit holds the fees but not how many there are).
inline constexpr const char* kLateTariffPeriods = "TariffPeriods";
// Each heating unit's monthly operation share (its record leaves it out).
inline constexpr const char* kLateUnitMonths = "UnitMonths";
// The specific-fan-power panel's curve of both user-day types (the
// project's records and the system file leave it out).
inline constexpr const char* kLateSfpPanel = "SfpPanel";
// The airing percentages of both user-day types, day and night, rows 0..5
// (record 95 and the second block hold rows 1..5 only).
inline constexpr const char* kLateAiringPercent = "AiringPercent";
// The economy reference's investment (the reference record has no field).
inline constexpr const char* kLateEconomyReference = "EconomyReference";
// The regulation check's standard user inputs (BEN), which its record 183
// does not hold.
inline constexpr const char* kLateBen = "BEN";
// The BEN hot-water editor's inputs beside the simple hot-water record.
inline constexpr const char* kLateBenHotWater = "BenHotWater";
// The break-point set of power from fluid or air (no record holds it); a file
// without it opens with the default set.
inline constexpr const char* kLateBreakPoints = "BreakPoints";
// The design-power limits of the coils per user-day type: switch and value of
// the heating coil, the cooling coil and the cooling baffles (0..3).
inline constexpr const char* kLatePowerLimits = "PowerLimits";
// The ventilation-system settings of both user-day types (`HvacPerUserDay`),
// which no record holds; a file without it keeps what the open project had.
inline constexpr const char* kLateHvacSettings = "HvacSettings";
// An own climate (made from monthly values, moved warmer or colder, or the
// user's class levels): its mode, the base site loaded under it, and the
// tables it changed. Mode 0 alone when the project runs on its site's file.
inline constexpr const char* kLateOwnClimate = "OwnClimate";
// The internal-mass choice: the class (or own value) and the own value in hours.
inline constexpr const char* kLateInternalMass = "InternalMass";
// The seasonal electricity tariff (day and night of three seasons).
inline constexpr const char* kLateElTariff = "ElTariff";
// The users' summer, winter and spring/autumn division of the months.
inline constexpr const char* kLateSummerPeriods = "SummerPeriods";
// The energy-distribution window's result kind and display switches.
inline constexpr const char* kLateEnergyDistribution = "EnergyDistribution";
// The extra cooling power of both user-day types (W/m²), typed in the
// climate-control system editor.
inline constexpr const char* kLateExtraCooling = "ExtraCooling";
// The latent-cooling share of the climate ("Latent kylbehov"), which a
// climate load would set back to its start value.
inline constexpr const char* kLateLatentCooling = "LatentCooling";
// The hot water's distribution over the year: 1 the monthly profile
// ("Verklig fördelning över året"), 0 even.
inline constexpr const char* kLateHotWaterYear = "HotWaterYear";
// The walls of the wall list turned complex, with their parts (name, area,
// U-value); the building input holds only their sum and mean.
inline constexpr const char* kLateComplexWalls = "ComplexWalls";
// The supply-air temperature control of both user-day types (`STemp`); the
// records' option switches keep the site correction. An older file has none.
inline constexpr const char* kLateSupplyTempControl = "SupplyTempControl";
// The cooling-power limit of water-borne cooling (`Bl_Sys3CoolCheck`,
// `Bv_Sys3CoolPower` kW) of both user-day types. An older file has none: no limit.
inline constexpr const char* kLateCoolingLimit = "CoolingLimit";
// The system editor's night operation by the rules from 2017 (`Bl_NightFan2017`)
// of both user-day types. An older file has none: off.
inline constexpr const char* kLateNightFan2017 = "NightFan2017";
// The heating units' day patterns (model/supply/HeatUnitPatternSection.h); an older
// file has none.
inline constexpr const char* kLateHeatUnitPatterns = "HeatUnitPatterns";
// The heat-production system's supply and return temperature curves and the
// hot-water supply temperature (files/SupplyCurveSection.h); an older file
// has none.
inline constexpr const char* kLateSupplyCurves = "SupplyCurves";
// The heat pumps' exhaust-air limits (files/UnitExhaustAirSection.h); an
// older file has none.
inline constexpr const char* kLateUnitExhaustAir = "UnitExhaustAir";
// The climate-control system editor's fan curve, intake-air reference and
// heat-exchanger switches (files/SystemDetailsSection.h); an older file opens
// with a new project's.
inline constexpr const char* kLateSystemDetails = "SystemDetails";
// The room-type window's load choices and the month-operation window's
// reductions (files/LoadChoicesSection.h); an older file opens with a new
// project's.
inline constexpr const char* kLateLoadChoices = "LoadChoices";
// The room types' local-cooling hours, the second user-day type's powers and
// the local-cooling schedules (files/LocalCoolingSection.h); an older file
// opens with no schedule and no hours.
inline constexpr const char* kLateLocalCooling = "LocalCooling";
// The door editor's doors, the ground editor's outdoor-air share and the
// general sun-protection set (files/EnvelopeChoicesSection.h); an older file
// opens with a new project's.
inline constexpr const char* kLateEnvelopeChoices = "EnvelopeChoices";
// The reflection in windows and the solar-load distribution with its storage
// factors (files/ClimateChoicesSection.h); an older file opens with a new
// project's.
inline constexpr const char* kLateClimateChoices = "ClimateChoices";
// The measures analysis's own tariffs of heat, electricity and cooling
// (files/AnalysisTariffSection.h); an older file opens with a new analysis's.
inline constexpr const char* kLateAnalysisTariffs = "AnalysisTariffs";
// The regulation zone as the user chose it, "ospecifierad" (0) included, and
// its zone code in the older field; a file without it takes a numbered
// site's zone when it names none.
inline constexpr const char* kLateRegulationZone = "RegulationZone";
// The days per week of the two user-day types (the options window's
// workdays and the rest of the week); an older file weights them 5 and 2.
inline constexpr const char* kLateDaysPerWeek = "DaysPerWeek";
// The adjoining (controlled-area) building part as the user set it; an older
// file, whose record for it is empty, opens with a new project's.
inline constexpr const char* kLateExternalPart = "ExternalPart";

// What the records need besides the project: the program settings that
// travel with it (decimal sign, the six part settings, the layer-material
// libraries, the schedule group), the user's own names, who hears of a
// text that cannot be read, and the path written into record 2.
struct ProjectFileContext {
    ProgramSettings& settings;
    UserDialogs& ui;
    kd7::Texts languageText;
    // The user's own names; a default set is filed when there are none.
    BenämningarClass* customNames = nullptr;
    // Site tables the hot-water object reads with; empty tables when none.
    const HotWaterSite* hotWaterSite = nullptr;
    // Record 2: the project's full path, after the decimal sign.
    std::string projectPath;
    // The windows' state beside the project: the writer files its drawing
    // flag (record 114; 0 when none).
    const EditingState* editing = nullptr;
    // The heat-plant base data: what older energy-supply sections lack comes
    // from it (none: those values stay at their defaults).
    const PrimEnergyData* heatPlants = nullptr;
    // Reading: batch and analysis runs ask no questions (the leakage check).
    bool quiet = false;
    // Reading: the scenario climate (2 or more keeps the open project's site)
    // and whether files before 201602 hold the climate year.
    std::int16_t Pl_ScenarioClimate = 0;
    std::int16_t Pl_ReadSvebyYear = 0;
    // Reading: the restore window's choice (`Pl_RestoreVersion`): 2 reads the
    // regulation check of a file before 201612 with the later layout's tail.
    std::int16_t Pl_RestoreVersion = 0;
    // Reading: a stamp the user chose in place of the file's own (0: none).
    // The records are read as a file of that stamp; the stamps filed inside
    // the body are passed over, since they are as wrong as the first.
    float forcedStamp = 0;
    // Reading: whether a file exists (the in-step check of record 97); none:
    // the file system is asked.
    std::function<bool(const std::string&)> fileExists{};
    // Reading: what the reader tells while it reads, the desktop's
    // progress window or, for a file older than the 2002 format, its notice
    // that waits for OK; none: nothing is told. Analysis loads tell nothing.
    struct ReadNotice {
        bool older = false;  // the notice of an older format, not the progress
        std::string text;
    };
    std::function<void(const ReadNotice&)> readNotice{};
    // Reading: the file's date and time as the notices show it
    // ("YYYY/MM/DD hh:mm:ss", local time); empty when unknown.
    std::string fileTime{};
};

// What the reader found besides the project state.
struct ProjectFileHeader {
    float stamp = 0;
    std::string decimalSign;  // Ps_FileDecimalSign
    std::string projectPath;
    std::int16_t fileState = 0;  // Pl_FileState as read
    std::string opaqueA;         // record 23
    // Record 114: the drawing flag, for the caller's EditingState once the
    // read has succeeded.
    std::int32_t Pl_GraphicActive = 0;
    // The filed latent-cooling share, for the climate loaded after the read
    // (none in a file from before it was filed).
    std::optional<float> latentCoolShare;
};

class ProjectFilePass;

struct ProjectRecordRow {
    int number;         // 1..195
    const char* type;   // S I L D T, "section" or "-" (mixed)
    const char* holds;  // the variables, by their canonical names
    void (*pass)(ProjectFilePass&);
};

// The record sequence, in file order.
std::span<const ProjectRecordRow> ProjectRecords();

// The whole file. The writer does not change the project; a failing
// section writer throws.
Bytes WriteProjectBody(KD7module& project, ProjectFileContext& ctx);
// Where each record ends in the file of `project` (byte offsets, record 1 first).
std::vector<std::size_t> ProjectRecordEnds(KD7module& project, ProjectFileContext& ctx);
// Reads a project file of any stamp from 199801 on into `project`: the
// records the file's stamp holds, and for the groups an older file lacks the
// values such a file stands for. Throws FormatError (a cut file, a wrong
// marker or stamp, a count out of bounds, a check value that differs); the
// project may then hold part of the file, so callers read into a copy.
ProjectFileHeader ReadProjectBody(const Bytes& file, KD7module& project, ProjectFileContext& ctx);

// The head of a project file, up to its climate block, as the project
// search shows it: the stamp, the ten description texts in file order and
// the climate block (the climate text and site name of a file from 200201,
// the site number of an older one).
struct ProjectFileHead {
    float stamp = 0;
    std::array<std::string, 10> beskriv;
    bool namedClimate = false;     // the stamp is 200201 or later
    std::string climateText;       // record 73
    std::string siteName;          // record 74
    std::int16_t siteNumber = 0;   // record 75
};
// Walks the head in the reader's order and widths into scratch storage:
// neither an open project nor the settings in `ctx` are written (the part
// settings the head holds are passed over). The room-type count read
// governs how many room types are walked, within the format's bound. Throws
// FormatError for a file that is no project file or ends inside the head.
ProjectFileHead ReadProjectHead(const Bytes& file, ProjectFileContext& ctx);

// The file as a writer of the older layout of `stamp` (199801 and later)
// wrote it: only the groups that stamp holds, in their older forms. For the
// tests and the fuzz seeds; the program saves with WriteProjectBody.
Bytes WriteOlderProjectBody(KD7module& project, ProjectFileContext& ctx, float stamp);

// Sets every value the records file (not the model sections) to a random
// value of its type: the projects of the round-trip tests.
void FillProjectRandomly(KD7module& project, ProjectFileContext& ctx, std::mt19937& random);

// The values the writer keeps consistent before it writes, so that a saved
// project reads back as it was: the flow-sort elements 1 and 2 the block of
// the second user-day type clears, forced night cooling off under system 3,
// the fan powers D and E equal to the specific fan power, the frequency
// control from the fan's speed control, switch 1 equal to the frequency
// control, class counts and the floor area of at least 1, the regulation
// zone in its older field, the loads of type 2 equal to type 1 when the
// loads are not split by user-day type.
void ApplySaveRules(KD7module& project);

}  // namespace kd7

#include "model/loads/gui/LoadsCommands.h"
#include "output/report/ReportPageSources.h"
#include "base/Texts.h"
#include "model/ventilation/gui/HvacWindowCaptions.h"
#include "model/ventilation/gui/system/FanScheduleDraft.h"

#include "ui/commands/CommandHost.h"
#include "ui/commands/CommandTable.h"
#include "model/loads/gui/roomtype/RoomTypeLoadEditor.h"
#include <QDialog>
#include <QMainWindow>
#include <QTimer>

#include "simulation/regulation/RegulationCheckCalc.h"
#include "model/project/EconomyInput.h"
#include "simulation/project/KD7module.h"
#include "base/Version.h"
#include "session/ProjectSession.h"
#include "output/CalculationSummary.h"
#include "files/NewProject.h"
#include <QPrintDialog>
#include <QPrinter>
#include "print/PageForm.h"
#include "simulation/accumulation/DesignHeatPower.h"
#include "simulation/accumulation/SolarUnitEstimate.h"
#include "print/plant/PlantInputPages.h"
#include "print/plant/SystemPage.h"
#include "print/Printing.h"
#include "print/PrintChoice.h"
#include "print/ExtraElectricityPage.h"
#include "print/gui/PdfPrint.h"
#include "output/spreadsheet/ProjectWorkbook.h"
#include "output/ShortSummary.h"
#include "settings/folders/Adress.h"
#include "settings/language/LanguageTexts.h"
#include "settings/language/Language.h"
#include "settings/ProgramSettings.h"
#include "model/supply/PrimEnergyData.h"
#include "model/supply/PrimEnergyDataFuel.h"
#include "session/ParallelRuns.h"
#include "settings/schedules/ShemaGrupp.h"
#include "model/envelope/sketch/NewSet.h"
#include "model/loads/gui/Byggnad.h"
#include "model/loads/gui/HotWaterSystemWindow.h"
#include "model/loads/gui/HotWaterBenWindow.h"
#include "model/loads/gui/HotWaterWindow.h"
#include "model/loads/gui/MonthCutOffsWindow.h"
#include "model/loads/gui/MonthCutOffsPrint.h"
#include "model/loads/gui/TimeDefWindow.h"
#include "model/loads/gui/roomtype/RoomTypeLoadWindow.h"
#include "model/loads/gui/user_2017.h"
#include "model/loads/gui/ExtraEl.h"
#include "simulation/driver/Driver.h"
#include <QAction>
#include <QPushButton>
#include <QHBoxLayout>
#include <QApplication>
#include <QColorDialog>
#include <QStandardPaths>
#include <QCoreApplication>
#include <QEventLoop>
#include <QCloseEvent>
#include <QClipboard>
#include <QMimeData>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QLineEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTime>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/loads/PersonHeat.h"
#include "model/loads/SommarDeffClass.h"
#include "model/envelope/gui/constructions/Bygg_kon.h"
#include "model/envelope/gui/constructions/Kon_win.h"
#include "model/envelope/gui/constructions/Kon_roof.h"
#include "model/envelope/gui/constructions/WindowList.h"
#include "model/loads/gui/InputHelpWindow.h"
#include "model/loads/gui/PersonActivityWindow.h"
#include "model/loads/gui/SommarDeffWindow.h"
#include "climate/ClimateTables.h"
#include "results/balance/PersonSolarGains.h"
#include "results/gui/balance/Persol.h"
#include "settings/schedules/ScheduleList.h"
#include "settings/gui/ScheduleListWindow.h"
#include <memory>

namespace kd7 {

namespace {

// The program's decimal sign, in which an editor's boxes show their figures.
char SignOf(const NumericInputContext& n) { return n.decimalSign.empty() ? '.' : n.decimalSign[0]; }

// The fields the record shares with the loads slice, in one place so the two
// directions cannot drift apart.
template <typename From, typename To>
void CopyLoadFields(const From& f, To& t) {
    t.Lv_Load = f.Lv_Load;
    t.LI_Different_in_Year = f.LI_Different_in_Year;
    t.Lv_SamEne = f.Lv_SamEne;
    t.Lv_SamEff = f.Lv_SamEff;
    t.Lv_diff_area = f.Lv_diff_area;
    t.Ps_Typename = f.Ps_Typename;
    t.Ll_Max_rumstyper = f.Ll_Max_rumstyper;
    t.Ll_diff_area_m2 = f.Ll_diff_area_m2;
    t.Bv_Ene_Eff = f.Bv_Ene_Eff;
    t.Bv_A_Sam = f.Bv_A_Sam;
    t.Ll_PersonsAsNumber = f.Ll_PersonsAsNumber;
    t.Lv_PersonHeat = f.Lv_PersonHeat;
    t.Ll_PersonVariated = f.Ll_PersonVariated;
    t.Ll_TwoUserDays = f.Ll_TwoUserDays;
    t.Ll_CoolCounter = f.Ll_CoolCounter;
}

// The room-type loads are edited as one record that lives in two slices of
// the project.
RoomTypeLoadInput RoomTypeLoadInputOf(const KD7module& project) {
    RoomTypeLoadInput in;
    CopyLoadFields(project.loads, in);
    // A project without room types still has the whole floor as one.
    if (in.Ll_Max_rumstyper < 1) {
        in.Ll_Max_rumstyper = 1;
        if (in.Lv_diff_area(1) <= 0) in.Lv_diff_area(1) = 100;
    }
    in.Bl_AC = project.ventilation.Bl_AC;
    in.Bl_ACnight = project.ventilation.Bl_ACnight;
    in.Bv_CoolingDimPower = project.ventilation.Bv_CoolingDimPower;
    in.Bv_Systemval = project.ventilation.Bv_Systemval;
    in.Ll_SolarLoad = project.climate.tables.SOLBELASTNING ? 1 : 0;
    return in;
}

// Writes the committed record back; what it does not hold stays as it was.
void StoreRoomTypeLoadInput(const RoomTypeLoadInput& input, KD7module& project) {
    CopyLoadFields(input, project.loads);
    project.ventilation.Bl_AC = input.Bl_AC;
    project.ventilation.Bl_ACnight = input.Bl_ACnight;
    project.ventilation.Bv_CoolingDimPower = input.Bv_CoolingDimPower;
    project.climate.tables.SOLBELASTNING = input.Ll_SolarLoad != 0;
}

// A shipped description file of the program's language, else the Swedish one.
std::string DescriptionFile(Adress& adr, const char* kind, std::filesystem::path& file) {
    const std::filesystem::path dir = adr.DirName(kind);
    file = dir / adr.FileName(kind);
    if (!std::filesystem::exists(file)) file = dir / (std::string(kind) + " [Svenska].KDI");
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class LoadsCommands final : public CommandContext {
public:
    using CommandContext::CommandContext;
    // The windows these commands open speak the program's language.
    void showProgramWindow(const std::string& name, const std::function<QDialog*()>& make, bool modal) {
        CommandContext::showProgramWindow(name, InLanguage(make, s_.texts), modal);
    }
    void Register(CommandTable& c);
    static std::span<const CommandRow<LoadsCommands>> rows();

private:
    void openUserLoads();
    void openHotWater();
    void openMonthCutOffs();
    // "Drift del av år": OK stores a changed part-year operation and recalculates.
    void openPartYear();
    void openExtraElectricity();
    void openBuildingAdministration();
    // The schedule list and the reference-value helpers: each window writes
    // the project only through the callback it is given here, which marks
    // the change and recalculates once.
    void openSchedules();
    void openPersonActivities();
    void openClassicHotWater();
    // The summer and winter periods window over the definition kept for the program run.
    void openSummerPeriods(bool modal = false);
    // The same over a modal window that asks for it (the ventilation-unit list).
    void openSummerPeriodsModal() { openSummerPeriods(true); }
    // "Hjälp till indata": its writing buttons change the project, closing recalculates once.
    void openInputHelp();
    // "Person och Sollaster" over the last calculation's gains.
    void openPersonSolarGains();
    // The BEN edition of the hot-water editor ("Varmvatten version 2017").
    void openBenHotWater();
    void openZoneLoads();
    void openRoomTypeLoads();
    // A window's printout into the PDF the user picks, under the project's page form.
    void printPdf(const std::string& suggestedName, const std::string& title,
                  const std::function<void(Printing&, const PageFormSources&)>& draw);
    std::unique_ptr<RoomTypeLoadInput> roomLoads_;
    // Which internal-heat editor opens: 2017 the per-zone one, else the room-type one.
    int userEditorVersion_ = 0;
};

void LoadsCommands::printPdf(const std::string& suggestedName, const std::string& title,
                             const std::function<void(Printing&, const PageFormSources&)>& draw) {
    PageFormSources src = ReportPageSourcesOf(s_.session->project(), s_.session->files(), s_.session->run().clock());
    ChoosePdfAndPrint(*s_.settings, s_.session->services().ui, suggestedName, "KD7 " + title,
                      [&](Printing& e) { draw(e, src); });
}

void LoadsCommands::Register(CommandTable& c) { addRows(c, "loads", rows()); }

std::span<const CommandRow<LoadsCommands>> LoadsCommands::rows() {
    using R = LoadsCommands;
    using N = CommandNeeds;
    static constexpr CommandRow<R> kRows[] = {
        {"MNUBuilding_user", &R::openUserLoads, N::Project | N::Settings},
        {"MNUQtvv", &R::openHotWater, N::Project | N::Settings | N::ModalParent},
        {"MNUMonthLimit", &R::openMonthCutOffs, N::Project | N::Settings | N::ModalParent},
        {"MNUTimeDef", &R::openPartYear, N::Project | N::ModalParent},
        {"MNU_Extrael", &R::openExtraElectricity, N::Project | N::Settings},
        {"MNU_buildingadministation", &R::openBuildingAdministration, N::Project},
        // From the developer launcher.
        {"HotWater_BEN", &R::openBenHotWater, N::Project | N::Settings | N::Road | N::ModalParent},
        {"user_2017", &R::openZoneLoads, N::Project | N::Settings | N::Road},
        {"SommarDeff", &R::openSummerPeriodsModal, N::Project | N::Settings | N::Road},
        {"Persol", &R::openPersonSolarGains, N::Project | N::Settings | N::Road},
        {"MnuSchema", &R::openSchedules, N::Project | N::Settings | N::ModalParent},
        {"MNUTypeIndata", &R::openInputHelp, N::Project | N::Settings | N::ModalParent},
        {"MNUEdit_percalc", &R::openPersonActivities, N::Project | N::Settings | N::ModalParent},
    };
    return kRows;
}

// The editor version chooses the room-type editor or the per-zone one.
void LoadsCommands::openUserLoads() {
    if (QDialog* other = programWindow(userEditorVersion_ == 2017 ? "user" : "user_2017")) other->close();
    if (userEditorVersion_ == 2017) openZoneLoads();
    else openRoomTypeLoads();
}

void LoadsCommands::openClassicHotWater() {
    showProgramWindow("HotWater", [this]() -> QDialog* {
        KD7module& p = s_.session->project();
        auto text = [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); };
        HotWaterEditor::Services svc{s_.session->services().ui, text, commitHooks([] {}), {}};
        svc.decimalSign = SignOf(numbers());
        auto* w = new HotWaterWindow(p.loads, p.building.Bv_Totalyta, std::move(svc), numbers(), s_.texts, window());
        w->setObjectName("HotWater");
        return w;
    }, true);
}

void LoadsCommands::openHotWater() {
    // A project set to the detailed hot-water model opens its own
    // window, one under the BEN lock the BEN edition.
    if (s_.session->project().loads.HotWaterModel.Model != 1) {
        if (s_.session->project().loads.BenHotWater.UseBen != 0) return openBenHotWater();
        return openClassicHotWater();
    }
    showProgramWindow("HotWater_II_Form", [this]() -> QDialog* {
        KD7module& p = s_.session->project();
        auto text = [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); };
        HotWaterSystemEditor::Services svc{&s_.session->services().ui, text, commitHooks([] {}), {}};
        svc.decimalSign = SignOf(numbers());
        // OK may start the second day type as a copy of the first.
        svc.ventilation = &p.ventilation;
        svc.schedules = &s_.settings->GS();
        svc.climate = &p.climate.tables;
        auto* w = new HotWaterSystemWindow(p.loads, p.building.Bv_Totalyta, p.loads.Pl_BuildingType(0),
                                           std::move(svc), numbers(), window());
        w->setObjectName("HotWater_II_Form");
        // Queued: the detailed window has closed before the classic one opens.
        QObject::connect(w, &HotWaterSystemWindow::classicRequested, window(), [this] { openClassicHotWater(); }, Qt::QueuedConnection);
        return w;
    }, true);
}

void LoadsCommands::openMonthCutOffs() {
    showProgramWindow("MonthCutOffs", [this]() -> QDialog* {
        KD7module& p = s_.session->project();
        // The climate's month shares of each class and each class's day and night hours.
        const ClimateTables& k = p.climate.tables;
        MonthClassClimate climate;
        for (int t = -100; t <= 100; ++t) {
            for (int m = 0; m <= 12; ++m) climate.monthShare(m, t) = k.Kv_MonthPartOfClass(0, m, t);
            const double day = k.Kl_ClassHours(1, 1, t), night = k.Kl_ClassHours(2, 1, t);
            if (day + night > 0) {
                climate.dayNight(1, t) = static_cast<float>(day / (day + night));
                climate.dayNight(2, t) = static_cast<float>(night / (day + night));
            }
        }
        MonthOperationEditor::Services svc{commitHooks([] {}), {}};
        svc.decimalSign = SignOf(numbers());
        auto* w = new MonthCutOffsWindow(p.loads, std::move(climate), std::move(svc), numbers(), s_.texts, window());
        w->setObjectName("MonthCutOffs");
        // The table as the window shows it, in its unit.
        w->setPrint([this](const MonthCutOffsWindow::PrintedRows& rows) {
            const std::string name =
                TextOrDefault([this](int n) { return text(n); }, 16850, "Manadsdrifttider") + ".pdf";
            printPdf(name, text(13500), [&](Printing& e, const PageFormSources& src) {
                PrintMonthCutOffs(e, rows, src);
            });
        });
        return w;
    }, true);
}

void LoadsCommands::openPartYear() {
    showProgramWindow("TimeDef", [this]() -> QDialog* {
        const KD7module& p = s_.session->project();
        TimeDefWindow::Values v;
        v.use = p.results.PartYearMode > 0 ? 1 : 0;
        for (int m = 0; m <= 12; ++m) v.days[static_cast<std::size_t>(m)] = p.results.OperatingDays(m);
        // The building's days with operation from the monthly operating
        // periods while they are in use, else every day of the month.
        const LoadState& l = p.loads;
        for (int m = 0; m <= 12; ++m)
            v.periodDays[static_cast<std::size_t>(m)] =
                l.Ll_MonthFlags(1) > 0 ? l.Lv_MonthDays(0, m) : static_cast<float>(TimeDef::MonthDays(m));
        auto* w = new TimeDefWindow(v, decimalChar(), s_.texts, window());
        w->setObjectName("TimeDef");
        w->refused = [this](int m, const std::string& typed) {
            const Texts texts = [this](int n) { return text(n); };
            const std::string t = TextWith(texts, 20419, "%1: \"%2\" (0..%3)",
                                           {TextOrDefault(texts, 20403 + m, ""), typed,
                                            std::to_string(TimeDef::MonthDays(m))});
            s_.session->services().ui.message(t, text(20400), MessageIcon::Warning);
        };
        w->committed = [this](std::int16_t use, const std::array<float, 13>& days) {
            const ResultState& r = s_.session->project().results;
            bool changed = r.PartYearMode != use;
            for (int m = 0; m <= 12; ++m) changed = changed || r.OperatingDays(m) != days[static_cast<std::size_t>(m)];
            if (!changed) return;
            const EditorCommitHooks h = commitHooks([this, use, days] {
                ResultState& q = s_.session->project().results;
                q.PartYearMode = use;
                for (int m = 0; m <= 12; ++m) q.OperatingDays(m) = days[static_cast<std::size_t>(m)];
            });
            h.changed("Drift del av år");
            h.calculate();
        };
        return w;
    }, true);
}

// The extra electricity users: OK writes a changed list and recalculates.
void LoadsCommands::openExtraElectricity() {
    showProgramWindow("ExtraEl", [this]() -> QDialog* {
        ExtraElEditor::Services svc{&s_.session->services().ui,
                                    [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); }};
        auto commit = [this](const ExtraElEditor& e) {
            LoadState probe = s_.session->project().loads;
            if (!e.Commit(probe)) return;
            const EditorCommitHooks h =
                commitHooks([this, &e] { e.Commit(s_.session->project().loads); });
            h.changed("Extra elanvändare");
            h.calculate();
        };
        auto* w = new ExtraEl(s_.session->project().loads, std::move(svc), commit, window());
        // The editor's page: the list as it stands in the window.
        w->setPrint([this](const ExtraElEditor& e) {
            const std::string name = TextOrDefault([this](int n) { return text(n); }, 16851, "Extra_el") + ".pdf";
            printPdf(name, text(817), [&](Printing& engine, const PageFormSources& src) {
                PrintExtraElectrical(engine, e.rows(), e.count(), 0, src);
            });
        });
        return w;
    }, false);
}

void LoadsCommands::openBuildingAdministration() {
    // The building's type, climate zone and apartments; read afresh at each opening.
    showProgramWindow("Byggnad", [this]() -> QDialog* {
        KD7module& p = s_.session->project();
        auto text = [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); };
        BuildingTypeEditor::Services svc{s_.session->services().ui, text, commitHooks([] {})};
        return new Byggnad(p.loads, p.regulation, std::move(svc), window());
    }, false);
}



// Its "Menu" has set the detailed hot-water model: the hot-water item then
// opens the detailed window, queued so that this one has closed first.
void LoadsCommands::openBenHotWater() {
    showProgramWindow("HotWater_BEN", [this]() -> QDialog* {
        KD7module& p = s_.session->project();
        auto text = [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); };
        HotWaterBenEditor::Services svc{s_.session->services().ui, text, commitHooks([] {}), {}};
        svc.decimalSign = SignOf(numbers());
        auto* w = new HotWaterBenWindow(p.loads, p.building.Bv_Totalyta, std::move(svc), numbers(), s_.texts, window());
        w->setObjectName("HotWater_BEN");
        QObject::connect(w, &HotWaterBenWindow::detailedRequested, window(), [this] { run("MNUQtvv"); }, Qt::QueuedConnection);
        return w;
    }, true);
}

void LoadsCommands::openZoneLoads() {
    showProgramWindow("user_2017", [this]() -> QDialog* {
        KD7module& p = s_.session->project();
        // OK hands the zones' set back and marks the change; the set is not
        // read by the calculation, so nothing is recalculated.
        EditorCommitHooks hooks;
        hooks.inputChanged = [this](const std::string&) { s_.session->SetChangeTime(); };
        auto* w = new user_2017(p.loads.InternalLoads, std::move(hooks), numbers(), window());
        w->setObjectName("user_2017");
        w->summerPeriods = [this] { openSummerPeriods(); };
        w->switchEditor = [this] {
            userEditorVersion_ = 2016;
            run("MNUBuilding_user");
        };
        return w;
    }, false);
}

void LoadsCommands::openRoomTypeLoads() {
    showProgramWindow("user", [this]() -> QDialog* {
        KD7module& p = s_.session->project();
        roomLoads_ = std::make_unique<RoomTypeLoadInput>(RoomTypeLoadInputOf(p));
        UserDialogs& ui = s_.session->services().ui;
        auto text = [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); };
        RoomTypeLoadEditor::Services svc{ui, text, commitHooks([this] {
                                             StoreRoomTypeLoadInput(*roomLoads_, s_.session->project());
                                         }), {}};
        auto* w = new RoomTypeLoadWindow(*roomLoads_, s_.settings->GS(), p.building.Bv_Totalyta, std::move(svc),
                                         numbers(), s_.texts, window());
        w->setObjectName("user");
        w->switchEditor = [this] {
            userEditorVersion_ = 2017;
            run("MNUBuilding_user");
        };
        w->SetPrintout(*s_.settings, ReportPageSourcesOf(p, s_.session->files(), s_.session->run().clock()));
        // Template files start in the named directories' schedule folder and
        // keep the folder last chosen there.
        w->scheduleFolder = [this] {
            const AdressSpecPtr& a = s_.settings->Adress().Schedule();
            return a ? std::filesystem::path(a->Dir) : std::filesystem::path();
        };
        w->scheduleFolderChosen = [this](const std::filesystem::path& folder) {
            const AdressSpecPtr& a = s_.settings->Adress().Schedule();
            if (a && a->Update == 1) a->Dir = folder.string();
        };
        // Not modal: the Tools menu's helpers write into it while it is
        // open; the menus that would change the project under it are off.
        lockMenusWhileOpen(*w);
        return w;
    }, false);
}


// Modal: its OK writes the working copy into the project it was made
// from, so no other project may be opened meanwhile.
void LoadsCommands::openSchedules() {
    showProgramWindow("Schema_Viewer", [this]() -> QDialog* {
        const KD7module& p = s_.session->project();
        ScheduleListFlags f;
        f.fanWeekend = p.ventilation.HVACDAY == 1;
        f.loadWeekend = p.loads.Pl_SplitLoads == 1;
        f.roomTypes = static_cast<int>(p.loads.Ll_Max_rumstyper);
        f.separateSummer = [this](int d, int k, int r) {
            return s_.session->project().loads.LI_Different_in_Year(d, k, r) != 0;
        };
        auto commit = [this](const ShemaGrupp& working) {
            const EditorCommitHooks h = commitHooks([this, working] { s_.settings->GS() = working; });
            h.changed("Schema");
            h.calculate();
        };
        const char sign = s_.settings->DecimalSign.empty() ? '.' : s_.settings->DecimalSign[0];
        auto* w = new ScheduleListWindow(ScheduleListModel(s_.settings->GS(), std::move(f)),
                                         s_.session->services().ui, [this](int n) { return text(n); }, commit,
                                         window(), sign);
        w->setObjectName("Schema_Viewer");
        w->scheduleFolders = &s_.settings->Adress();
        w->fanLevels = [this](int u) { return FanLevelsOf(s_.session->project().ventilation, u); };
        return w;
    }, true);
}


void LoadsCommands::openPersonActivities() {
    std::filesystem::path file;
    std::vector<PersonActivity> table = ReadPersonActivities(DescriptionFile(s_.settings->Adress(), "People", file));
    if (table.empty()) {
        const std::string t = text(9264);
        s_.session->services().ui.message((t.empty() ? "Aktivitetstabellen saknas eller är tom:" : t) + "\n" +
                                          file.string());
        return;
    }
    showProgramWindow("PerList", [this, table = std::move(table)]() mutable -> QDialog* {
        auto store = [this](float v) {
            // The open internal-loads window shows the heat per person and
            // writes its own box back at its OK: the value goes into that
            // box, and its OK stores and calculates it.
            if (auto* loads = qobject_cast<RoomTypeLoadWindow*>(openProgramWindow("user"))) {
                loads->TakePersonHeat(v);
                return;
            }
            const EditorCommitHooks h =
                commitHooks([this, v] { s_.session->project().loads.Lv_PersonHeat = v; });
            h.changed("Personbelastningslista");
            h.calculate();
        };
        auto* w = new PersonActivityWindow(std::move(table), s_.session->services().ui,
                                           [this](int n) { return text(n); }, store, window());
        w->setObjectName("PerList");
        return w;
    }, true);
}

void LoadsCommands::openInputHelp() {
    showProgramWindow("SetIndata", [this]() -> QDialog* {
        std::filesystem::path file;
        // An empty or missing table leaves its lists empty; the other tabs work.
        std::vector<WindowType> windows = ReadWindowTable(DescriptionFile(s_.settings->Adress(), "Window", file));
        std::vector<PersonActivity> people = ReadPersonActivities(DescriptionFile(s_.settings->Adress(), "People", file));
        const char sign = s_.settings->DecimalSign.empty() ? '.' : s_.settings->DecimalSign[0];
        InputHelpWindow::Services svc{s_.session->services().ui, [this](int n) { return text(n); }, sign, {}, {}, {}, {}, {}, {}};
        // A window value goes into the open window editor (the roof editor
        // for the roof), else the open overview's draft, else the building
        // input: an editor's OK writes back all its boxes, so a value put
        // under it would be lost there.
        svc.windowValue = [this, sign](int part, bool u, float v) {
            auto* o = qobject_cast<Bygg_kon*>(openProgramWindow("Bygg_kon"));
            if (part < 4) {
                if (auto* e = o ? o->findChild<Kon_win*>("Kon_win") : nullptr) {
                    e->takeWindowValue(part, u, WindowValueText(v, sign));
                    return;
                }
                PutWindowValue(o ? o->presenter().draft.building : s_.session->project().building, part, u, v);
                return;
            }
            if (auto* r = o ? o->findChild<Kon_roof*>("Kon_roof") : nullptr) {
                r->takeWindowValue(u, WindowValueText(v, sign));
                return;
            }
            BuildingInput& b = o ? o->presenter().draft.building : s_.session->project().building;
            b.Bv_Roof(u ? 6 : 5) = v;
        };
        svc.personsIntoOpenLoads = [this](bool asPersons, float heatPerPerson, const std::array<float, 4>& values) {
            auto* loads = qobject_cast<RoomTypeLoadWindow*>(openProgramWindow("user"));
            if (!loads) return false;
            loads->TakePersonValues(asPersons, heatPerPerson, values);
            return true;
        };
        svc.openLoadsPersons = [this](int room) -> std::optional<InputHelpWindow::Services::OpenLoadsPersons> {
            auto* loads = qobject_cast<RoomTypeLoadWindow*>(openProgramWindow("user"));
            if (!loads) return std::nullopt;
            const RoomTypeLoadEditor& e = loads->editor();
            return InputHelpWindow::Services::OpenLoadsPersons{e.Ll_PersonsAsNumberShown == 1, e.Lv_PersonHeatVar,
                                                               e.Get_Lvt_diff_area(room)};
        };
        svc.activityIntoOpenLoads = [this](int room, int button, float value) {
            auto* loads = qobject_cast<RoomTypeLoadWindow*>(openProgramWindow("user"));
            if (!loads) return false;
            loads->TakeActivityValue(room, button, value);
            return true;
        };
        svc.openLoadsRoom = [this](int room) -> std::optional<ActivityRoom> {
            auto* loads = qobject_cast<RoomTypeLoadWindow*>(openProgramWindow("user"));
            if (!loads) return std::nullopt;
            return loads->ActivityRoomOf(room);
        };
        svc.closed = [this](bool written) {
            if (!written) return;
            const EditorCommitHooks h = commitHooks([] {});
            h.changed("Setindata 1");
            h.calculate();
        };
        auto* w = new InputHelpWindow(s_.session->project(), s_.settings->GS(), std::move(windows), std::move(people),
                                      std::move(svc), window());
        return w;
    }, true);
}

void LoadsCommands::openPersonSolarGains() {
    showProgramWindow("Persol", [this]() -> QDialog* {
        const KD7module& p = s_.session->project();
        const char sign = s_.settings && !s_.settings->DecimalSign.empty() ? s_.settings->DecimalSign[0] : '.';
        return new Persol(PersonSolarGainsOf(p.results), p.run.Pl_SplitAny != 0, sign, window(),
                          [this](int n) { return text(n); });
    }, false);
}

void LoadsCommands::openSummerPeriods(bool modal) {
    showProgramWindow("SommarDeff", [this]() -> QDialog* {
        // The window edits a copy of the project's definition; what it shows
        // when it closes is the project's, filed with it at the next save.
        auto periods = std::make_shared<SommarDeffClass>(s_.session->project().loads.SummerPeriods);
        const char sign = s_.settings && !s_.settings->DecimalSign.empty() ? s_.settings->DecimalSign[0] : '.';
        // The chart spreads the project's climate as it is when the window opens.
        const ClimateTables& k = s_.session->project().climate.tables;
        SommarDeffWindow::Climate climate;
        auto share = std::make_shared<DynArray<float, 3>>(k.Kv_MonthPartOfClass);
        auto hours = std::make_shared<ClassHoursTable>(k.Kl_ClassHours);
        climate.monthShare = [share](int m, int t) { return (*share)(0, m, t); };
        // Level 1: the climate's own class hours, before any smoothing.
        climate.classHours = [hours](int part, int t) { return (*hours)(part, 1, t); };
        for (int t = -100; t <= 100; ++t)
            if (k.Kl_ClassHours(1, 1, t) + k.Kl_ClassHours(2, 1, t) > 0) {
                if (climate.highest < climate.lowest) climate.lowest = t;
                climate.highest = t;
            }
        auto* w = new SommarDeffWindow(periods, sign, std::move(climate), window());
        w->translate([this](int n) { return text(n); });
        QObject::connect(w, &QDialog::finished, window(), [this, periods] {
            SommarDeffClass& kept = s_.session->project().loads.SummerPeriods;
            if (kept == *periods) return;
            kept = *periods;
            s_.session->SetChangeTime();
        });
        return w;
    }, modal);
}

}  // namespace

void RegisterLoadsCommands(CommandTable& table, CommandHost& host) {
    auto self = std::make_shared<LoadsCommands>(host);
    table.keep(self);
    self->Register(table);
}

std::vector<CommandListing> LoadsCommandRows() {
    return ListRows<LoadsCommands>("loads", LoadsCommands::rows());
}

}  // namespace kd7

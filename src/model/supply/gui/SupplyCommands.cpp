/*
 * Connects the heat-supply menu commands to their dialogs and printouts. rows() ties each command
 * name to a SupplyCommands method, Register puts the rows in the command table, and
 * RegisterSupplyCommands keeps the object alive there. A method usually passes showProgramWindow a
 * function that makes the dialog, together with callbacks that write edits into the session's
 * project. Edits follow one path: store the value, mark the change by name, then calculate. Result
 * windows read the set of the last run, run.SupplyRun.EnergySupply, whereas editors work on the
 * input set, supply.EnergySupply.
 */
#include "model/supply/gui/SupplyCommands.h"
#include "output/report/ReportPageSources.h"
#include "model/ventilation/gui/HvacWindowCaptions.h"

#include "ui/commands/CommandHost.h"
#include "ui/commands/CommandTable.h"
#include "print/gui/PdfPrint.h"
#include <QDialog>
#include <QMainWindow>
#include <QTimer>

#include "simulation/project/KD7module.h"
#include "base/Version.h"
#include "session/ProjectSession.h"
#include "files/NewProject.h"
#include <QPrintDialog>
#include <QPrinter>
#include "print/PageForm.h"
#include "print/DesignPowerPage.h"
#include "print/plant/HeatProductionPage.h"
#include "simulation/accumulation/DesignHeatPower.h"
#include "simulation/accumulation/SolarUnitEstimate.h"
#include "print/plant/CollectorPage.h"
#include "printouts/PlantStatusPage.h"
#include "print/plant/PlantInputPages.h"
#include "print/plant/SystemPage.h"
#include "print/Printing.h"
#include "print/PrintChoice.h"
#include "session/SystemFileCommands.h"
#include "output/ResultPresenter.h"
#include "output/spreadsheet/ProjectWorkbook.h"
#include "output/ShortSummary.h"
#include "settings/folders/Adress.h"
#include "settings/language/LanguageTexts.h"
#include "settings/ProgramSettings.h"
#include "model/supply/PrimEnergyData.h"
#include "session/ParallelRuns.h"
#include "model/supply/gui/SystemWindow.h"
#include "settings/schedules/ShemaGrupp.h"
#include "model/supply/gui/DimEffekt.h"
#include "model/supply/gui/BreakPointWindow.h"
#include "simulation/driver/Driver.h"
#include "model/supply/gui/DimUtetempForm.h"
#include "model/supply/gui/EnergyCurves.h"
#include "model/supply/gui/ResultCoEnergy.h"
#include "model/supply/gui/EnergiTillforsel_2.h"
#include "climate/gui/horizon/HorizonWindowChoice.h"
#include "climate/gui/horizon/HorizontalShading.h"
#include "climate/gui/horizon/HorizontalShadingW1.h"
#include "climate/gui/horizon/SessionHorizonHost.h"
#include "model/supply/gui/heatpump/HeatPumpWindow.h"
#include "simulation/accumulation/HeatPumpBuildingDemandOfRun.h"
#include "model/supply/gui/HeatSystemPartForms.h"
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

#include <memory>

namespace kd7 {

namespace {

// Holds the handlers behind the rows. They share the session, settings and texts in s_, and
// callbacks given to windows capture this object, so it must live as long as those windows can
// call back.
class SupplyCommands final : public CommandContext {
public:
    using CommandContext::CommandContext;
    // The windows these commands open speak the program's language.
    void showProgramWindow(const std::string& name, const std::function<QDialog*()>& make, bool modal) {
        // The call is qualified because this method hides the base one of the same name;
        // unqualified it would call itself without end.
        CommandContext::showProgramWindow(name, InLanguage(make, s_.texts), modal);
    }
    void Register(CommandTable& c);
    static std::span<const CommandRow<SupplyCommands>> rows();

private:
    void saveHeatSystemPart();
    struct PlantFigures {
        std::string base;  // the base data's reserved fuel unit
        bool sufficient;
        char sign;
    };
    // Gathers what the results window and its printout both need besides the set, so that the two
    // use the same unit, shortage flag and decimal sign.
    PlantFigures plantFigures() const;
    void printHeatUsage();
    bool hasHeatUnits();
    std::string noHeatUnits();
    void loadHeatSystemPart();
    void openDesignPower();
    void openDesignOutdoorTemps();
    void openPlantPowerCurves();
    void openPlantEnergies();
    void openHeatPumpCalculator();
    // The program's decimal sign for the figures the windows show.
    char decimalSign() const {
        // Without settings, or with an empty sign, the figures use a point. Only the first
        // character of a longer sign counts.
        const std::string& d = s_.settings ? s_.settings->DecimalSign : std::string();
        return d.empty() ? '.' : d[0];
    }
    void openHeatSupply();
    // The heat-production system editor (from the developer launcher).
    void openHeatProductionSystem();
    // The heat-production results window's chart (1 produced heat, 2 bought fuel, 3 cost), kept while the program runs.
    int heatProdChartKind_ = 1;
};

// Without a unit there is nothing to choose: the item says so instead of doing nothing.
bool SupplyCommands::hasHeatUnits() { return s_.session->project().supply.EnergySupply.UnitNr > 0; }

// The reason shown when hasHeatUnits says no. A language without text 6283 falls back to the
// built-in Swedish sentence, so the reason is never empty.
std::string SupplyCommands::noHeatUnits() {
    const std::string why = text(6283);
    return why.empty() ? std::string("Värmesystemet har inga delar att spara") : why;
}

void SupplyCommands::Register(CommandTable& c) { addRows(c, "supply", rows()); }

// Static, so that SupplyCommandRows can list the commands without a host or an object; Register
// uses the same rows, which keeps the listing and the real commands alike.
std::span<const CommandRow<SupplyCommands>> SupplyCommands::rows() {
    using R = SupplyCommands;
    using N = CommandNeeds;
    // A row holds the command name, its handler, what it needs, and optionally a check with its
    // reason text. Several handlers use s_.settings without testing it, so their rows must keep
    // N::Settings. The name mnu_dvut is also run from the design power window and has to be
    // changed in both places.
    static constexpr CommandRow<R> kRows[] = {
        {"MNU_HeatSystem_SavePart", &R::saveHeatSystemPart, N::Project | N::ModalParent, &R::hasHeatUnits, &R::noHeatUnits},
        {"MNU_HeatSystem_LoadPart", &R::loadHeatSystemPart, N::Project | N::ModalParent},
        {"MNU_HeatGeneration", &R::openHeatSupply, N::Project | N::Settings | N::ModalParent},
        {"MNU_DimEff", &R::openDesignPower, N::Project | N::Settings | N::ModalParent},
        {"MNUData_dim", &R::openDesignPower, N::Project | N::Settings | N::ModalParent},
        {"mnu_dvut", &R::openDesignOutdoorTemps, N::Project | N::Settings | N::ModalParent},
        {"MNUHeatProduceGraf", &R::openPlantPowerCurves, N::Project | N::Settings},
        {"MNUResultCoEnergy", &R::openPlantEnergies, N::Project | N::Settings},
        // The result window's print of the heat-production tables.
        {"Print_heatusage", &R::printHeatUsage, N::Project | N::Settings | N::Road | N::Result},
        // From the developer launcher.
        {"HeatProductionSystem", &R::openHeatProductionSystem, N::Project | N::Settings | N::Road},
        {"HeatPumpWindow", &R::openHeatPumpCalculator, N::Project | N::Settings | N::Road},
    };
    // The returned span only points at the rows; it stays valid after the return because kRows is
    // static.
    return kRows;
}

// The part dialogs work on the project's set here (the heat-supply
// editor has its own items for its working set).
void SupplyCommands::saveHeatSystemPart() {
    ProjectSession& ps = *s_.session;
    std::filesystem::path folder = ps.services().settings.Adress().Project()->Dir;
    // The callback holds the local folder by reference, which works because exec() below does not
    // return until the dialog is done. It looks up the project's set anew at each save.
    SaveHeatSystemParForm form(ps.project().supply.EnergySupply, [&](int position) {
        return SaveHeatPart(ps.project().supply.EnergySupply, position, ps.services().ui, folder,
                            [this](int n) { return text(n); });
    }, window(), [this](int n) { return text(n); });
    form.exec();
    // The folder is written back to the settings only if it differs after the dialog, whether or
    // not a part was saved.
    if (folder != ps.services().settings.Adress().Project()->Dir)
        ps.services().settings.Adress().Project()->Dir = folder.string();
}

void SupplyCommands::loadHeatSystemPart() {
    ProjectSession& ps = *s_.session;
    std::filesystem::path folder = ps.services().settings.Adress().Project()->Dir;
    bool inserted = false;
    LoadHeatSystemParForm form(ps.project().supply.EnergySupply, ps.services().ui, ps.services().heatPlants,
                               folder, [&](const HeatPartInsert& insert) {
                                   // The part goes straight into the project's set, not into a
                                   // copy. The result is returned to the form and also kept, to
                                   // decide after exec() whether anything needs calculating.
                                   inserted = insert.Insert(ps.project().supply.EnergySupply);
                                   return inserted;
                               }, window(), [this](int n) { return text(n); });
    form.exec();
    if (folder != ps.services().settings.Adress().Project()->Dir)
        ps.services().settings.Adress().Project()->Dir = folder.string();
    // Closing the dialog without an insertion still remembers the folder above, but marks no
    // change and starts no calculation.
    if (!inserted) return;
    // One change mark, one recalculation.
    const EditorCommitHooks h = commitHooks([] {});
    // The hooks were given an empty function because Insert has already changed the project.
    h.changed("EnergyProduce");
    h.calculate();
}

// The design heating power; its lock and unlock store the settings
// and recalculate once, Cancel keeps the project as it was.
void SupplyCommands::openDesignPower() {
    // The window gets its starting values when it is made, while src.compute and store fetch the
    // project again at each call and so see edits and results that came later.
    showProgramWindow("DimEffekt", [this]() -> QDialog* {
        const KD7module& p = s_.session->project();
        DesignPowerDialog::Sources src;
        src.programIndoorTemp = p.ventilation.Lv_MinTillatenTemp(p.run.USERDAY_I, 1);
        // The two UA values are added and divided by 1000, so 180 and 70 give 0.25.
        src.programUA = (p.run.Bv_UA(6) + p.run.Bv_UA(8)) / 1000.0f;
        src.floorArea = p.building.Bv_Totalyta;
        src.compute = [this](DesignPowerData& d) {
            const KD7module& q = s_.session->project();
            // The calculation reads building, ventilation, run and yearly results from the current
            // project and puts its outcome in d.
            DesignPower(d, DesignPowerSources{q.building, q.ventilation, q.run, q.results.YearResultSet});
        };
        src.ui = &s_.session->services().ui;
        src.decimalSign = decimalSign();
        src.text = [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); };
        auto store = [this](const DesignPowerRecord& r, const std::string& name) {
            // An unchanged record ends here, so confirming the same settings costs no
            // recalculation.
            if (s_.session->project().supply.DesignPowerSettings == r) return;
            const EditorCommitHooks h =
                commitHooks([this, r] { s_.session->project().supply.DesignPowerSettings = r; });
            // The record travels in the hooks by value, so it does not depend on the dialog's own
            // copy. The change is marked under the name the dialog passes in, before the
            // calculation.
            h.changed(name);
            h.calculate();
        };
        auto* w = new DimEffekt(p.supply.DesignPowerSettings, std::move(src), store, window());
        // The outdoor temperatures open through their command name, on the same path as the menu
        // item. Using the main window as context ends the connection if that window goes away.
        QObject::connect(w, &DimEffekt::designTempsRequested, window(), [this] { run("mnu_dvut"); });
        return w;
    }, true);
}

// The design outdoor temperatures of the last run; it only reads.
void SupplyCommands::openDesignOutdoorTemps() {
    showProgramWindow("DimUtetemp_Form", [this]() -> QDialog* {
        const KD7module& p = s_.session->project();
        // The form is given a record collected here from the last run, the site name and the
        // current results, not the project itself.
        DesignOutdoorTemps t = DesignOutdoorTemps::Of(p.run, p.climate.tables.Ks_SiteName, p.results.ResultsCurrent);
        t.decimalSign = decimalSign();
        return new DimUtetempForm(t, window());
    }, true);
}

// The plant power curves of the last run; it only reads.
void SupplyCommands::openPlantPowerCurves() {
    // Not modal, and given the session itself instead of collected figures.
    showProgramWindow("EnergyCurves", [this]() -> QDialog* { return new EnergyCurves(*s_.session, window()); },
                      false);
}

// What each heating unit produced, bought and paid in the last run; it only reads.
void SupplyCommands::openPlantEnergies() {
    showProgramWindow("ResultCoEnergy", [this]() -> QDialog* {
        const PlantFigures f = plantFigures();
        // The window copies the set, so a later run does not alter an open window.
        // heatProdChartKind_ goes in by reference and receives the user's chart choice, which the
        // next opening starts with.
        return new ResultCoEnergy(s_.session->project().run.SupplyRun.EnergySupply, resultArea(), f.base,
                                  f.sufficient, s_.texts, f.sign, heatProdChartKind_, window());
    }, false);
}

SupplyCommands::PlantFigures SupplyCommands::plantFigures() const {
    const PrimEnergyData* plants = s_.session->services().heatPlants;
    const std::string& d = s_.session->services().settings.DecimalSign;
    // The fuel unit comes from entry -1 of the plant data; without the data or that entry it is
    // kWh. Without a result presenter the production counts as sufficient, so no shortage warning
    // appears.
    return {plants && plants->Sorts.Has(-1) ? plants->Sorts.Unit(-1).Name : "kWh",
            !host_.resultPresenter() || host_.resultPresenter()->HeatProductionSufficient(), d.empty() ? '.' : d[0]};
}

// The same tables on paper, as the window shows them.
void SupplyCommands::printHeatUsage() {
    if (!s_.settings) return;
    static const MapTextTable builtIn;
    // Without a program language the printout uses the built-in texts, as the window does.
    const TextTable& texts = s_.texts ? *s_.texts : static_cast<const TextTable&>(builtIn);
    const PlantFigures f = plantFigures();
    const KD7module& p = s_.session->project();
    // Filled from the last run at the moment of printing, with the same function as the window. A
    // window left open since an earlier run still shows that run's figures.
    const HeatProductionTables tables =
        FillHeatProductionTables(p.run.SupplyRun.EnergySupply, resultArea(), f.base, f.sufficient, texts, f.sign);
    const HeatProductionCaptions captions = HeatProductionCaptionsOf(texts);
    PageFormSources src = ReportPageSourcesOf(p, s_.session->files(), s_.session->run().clock());
    const std::string title = HeatProductionText(texts, 4331);
    // The title serves as the file name and, after KD7, as the job name. The callback uses the
    // local tables, captions and sources by reference, so it may only run before this method
    // returns.
    ChoosePdfAndPrint(*s_.settings, s_.session->services().ui, title + ".pdf", "KD7 " + title,
                      [&](Printing& engine) { PrintHeatUsage(engine, tables, captions, title, src); });
}

// The heat-pump data calculator: nothing of the project in or out.
void SupplyCommands::openHeatPumpCalculator() {
    showProgramWindow("HeatPump", [this]() -> QDialog* {
        // The sign is passed as a string here, and a missing or empty one becomes a comma, unlike
        // decimalSign(), which gives a point.
        const std::string sign = s_.settings && !s_.settings->DecimalSign.empty()
                                     ? s_.settings->DecimalSign
                                     : ",";
        return new HeatPumpWindow(sign, window(), [this](int n) { return text(n); });
    }, false);

}

// Makes the heat-supply editor and supplies everything it needs from outside: estimate, building
// demand, folders, break points, horizon and printing. The window edits its own working set, and
// the project's set is written in commit.
void SupplyCommands::openHeatSupply() {
    showProgramWindow("EnergiTillforsel_2", [this]() -> QDialog* {
        const SessionServices& svc = s_.session->services();
        HeatSupplyEditor::Services e{svc.ui, [this](int n) { return text(n); }, svc.heatPlants,
                                     host_.debugFlag() != 0, s_.settings->DecimalSign.empty() ? "," : s_.settings->DecimalSign};
        auto commit = [this](HeatSupplyEditor& editor) {
            Primärenergi& set = s_.session->project().supply.EnergySupply;
            // The editor writes into the project's set in place, so the old value is copied first
            // to tell a real change from a plain OK.
            const Primärenergi before = set;
            // A refused commit returns false to the window, with no change mark and no
            // calculation.
            if (!editor.Commit(set)) return false;
            const EditorCommitHooks h = commitHooks([] {});
            // The change mark is set only when the set really differs, but the calculation follows
            // either way.
            if (!(set == before)) h.changed("EnergyProduce");
            h.calculate();
            return true;
        };
        // The estimate reads the last calculation of the project as it is.
        const char sign = e.decimalSign.empty() ? ',' : e.decimalSign.front();
        // sign is captured by value because e is moved into the window below. The project is
        // looked up at each estimate, so the latest calculation counts.
        e.solarEstimate = [this, sign](const PrimärEnergiUnits& unit, bool cells, std::array<std::string, 10>& texts) {
            return EstimateSolarUnit(s_.session->project(), unit, cells, texts, s_.session->services().ui, sign);
        };
        e.buildingDemand = [this] { return HeatPumpBuildingDemandOfRun(s_.session->project().run); };
        e.projectFolder = s_.settings->Adress().Project()->Dir;
        // Writes the folder to the settings as soon as the window reports it, not when the window
        // closes.
        e.rememberFolder = [this](const std::filesystem::path& f) { s_.settings->Adress().Project()->Dir = f.string(); };
        // The services are moved into the window here, so each of them has to be set in e before
        // this line.
        auto* w = new EnergiTillforsel_2(std::move(e), s_.session->project().supply.EnergySupply, commit, window());
        w->setObjectName("EnergiTillforsel_2");
        // A pointer into the program settings, not a copy; the settings must outlive the window.
        w->scheduleFolders = &s_.settings->Adress();
        // "calculation help": the project's break-point set on a copy; OK
        // stores a changed set and recalculates, Cancel keeps it.
        w->setBreakPointWindow([this] {
            showProgramWindow("CalculateMaxPower_fromFluid", [this]() -> QDialog* {
                const KD7module& p = s_.session->project();
                auto accept = [this](const BreakPointEditor& edited) {
                    CalculateMaxPFF_Class probe = s_.session->project().ventilation.BreakPoints;
                    // The edit is tried on a copy. If Commit returns false the project keeps its
                    // break points and nothing is recalculated.
                    if (!edited.Commit(probe)) return;
                    const EditorCommitHooks h = commitHooks(
                        [this, probe] { s_.session->project().ventilation.BreakPoints = probe; });
                    // The store function handed to the hooks carries the edited copy by value and
                    // is what writes the break points into the project; this name marks which
                    // input changed.
                    h.changed("Brytpunkter");
                    h.calculate();
                };
                return new BreakPointWindow(p.ventilation.BreakPoints, p.building.Bv_Totalyta, s_.texts,
                                            s_.session->services().ui, accept, window());
            }, true);
        });
        // "Ange": the collector's own horizon in the horizon editor, modal;
        // once stored it is an input change and the collector is tested again.
        w->setHorizonEditor([this, w](std::function<void()> stored) {
            // The host lives on the stack and serves whichever editor opens below. Both run with
            // exec(), so it is still there for as long as they use it.
            SessionHorizonHost host(
                *s_.session, numbers(), s_.texts,
                [this](const std::string& name) {
                    const EditorCommitHooks h = commitHooks([] {});
                    h.changed(name);
                    h.calculate();
                },
                {},
                [this, stored] {
                    const EditorCommitHooks h = commitHooks([] {});
                    h.changed("Horizontalshading 2");
                    h.calculate();
                    // The collector's own follow-up runs last, after the change mark and the
                    // calculation, so it meets the recalculated project.
                    stored();
                });
            // The window the collector's horizon is kept in, as the building's chooses.
            if (OpensInSimpleDialog(s_.session->project().envelope.CollectorHorizon)) {
                // The simple dialog takes the place of the full editor, and the return below keeps
                // the second one from opening after it. Both have the heat-supply window as
                // parent.
                HorizontalShadingW1 simple(host, 2, w);
                simple.setObjectName("HorizontalShadingW1");
                simple.exec();
                return;
            }
            HorizontalShading editor(host, 2, w);
            editor.setObjectName("HorizontalShading");
            editor.exec();
        });
        // The page sources are collected at each print, so the sheet carries the project's current
        // data. The sheet's title names both the file and the print job.
        w->printSheet = [this](const PrimärEnergiUnits& unit, const CollectorSheet& sheet) {
            const PageFormSources src = ReportPageSourcesOf(s_.session->project(), s_.session->files(), s_.session->run().clock());
            ChoosePdfAndPrint(*s_.settings, s_.session->services().ui, sheet.title + ".pdf", sheet.title,
                              [&](Printing& engine) { PrintCollectorSheet(engine, unit, sheet, src); });
        };
        return w;
    }, true);
}

void SupplyCommands::openHeatProductionSystem() {
    showProgramWindow("System", [this]() -> QDialog* {
        // A trial takes the project as it is now, with the working set, and
        // calculates that copy in a worker: the project and its results stay.
        auto prepare = [this](const Primärenergi& set) {
            // Project and schedules are copied before the worker starts. The returned function
            // owns them through shared pointers, together with its own copy of the set, so edits
            // made during a trial do not reach it, and copying the function does not copy the
            // project.
            auto project = std::make_shared<const KD7module>(s_.session->project());
            auto schedules = std::make_shared<const ShemaGrupp>(s_.settings->GS());
            return std::function<std::optional<Primärenergi>()>([project, schedules, set] {
                std::string message;
                // An empty optional stands for a trial without a result; the message text stays in
                // this function and is not passed on.
                return CalculateWithSet(*project, set, schedules.get(), message);
            });
        };
        auto commit = [this](const HeatProductionSystem& editor) {
            Primärenergi& set = s_.session->project().supply.EnergySupply;
            const Primärenergi before = set;
            // The set is changed in place, hence the copy taken before it. As in the heat-supply
            // editor, an unchanged set gets no change mark but is still calculated.
            editor.Commit(set);
            const EditorCommitHooks h = commitHooks([] {});
            if (!(set == before)) h.changed("EnergyProduce");
            h.calculate();
        };
        auto* w = new SystemWindow(s_.session->project().supply.EnergySupply, std::move(prepare), std::move(commit), window());
        // Without a program language each lookup gives an empty string.
        w->setTexts([this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); });
        w->setDecimalSign(decimalChar());
        // The stored units live in the heat-plant directory.
        if (const auto& dir = s_.settings->Adress().HeatPlant()) w->setUnitFolder(QString::fromStdString(dir->Dir));
        return w;
    }, false);
}

}  // namespace

void RegisterSupplyCommands(CommandTable& table, CommandHost& host) {
    auto self = std::make_shared<SupplyCommands>(host);
    // The table shares ownership of the object, so it outlives this function. The remembered chart
    // choice lasts just as long.
    table.keep(self);
    self->Register(table);
}

std::vector<CommandListing> SupplyCommandRows() {
    return ListRows<SupplyCommands>("supply", SupplyCommands::rows());
}

}  // namespace kd7

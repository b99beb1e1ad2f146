#include "model/ventilation/gui/VentilationCommands.h"

#include "base/Texts.h"
#include "model/ventilation/gui/HvacWindowCaptions.h"

#include "ui/commands/CommandHost.h"
#include "ui/commands/CommandTable.h"
#include "ui/program/Fixit.h"
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QTimer>

#include "model/project/EconomyInput.h"
#include "simulation/project/KD7module.h"
#include "base/Version.h"
#include "session/ProjectSession.h"
#include "output/CalculationSummary.h"
#include "files/NewProject.h"
#include <QPrintDialog>
#include <QPrinter>
#include "print/PageForm.h"
#include "print/EnergyDistributionPage.h"
#include "print/ResultPages.h"
#include "simulation/accumulation/DesignHeatPower.h"
#include "simulation/accumulation/SolarUnitEstimate.h"
#include "print/plant/PlantInputPages.h"
#include "print/plant/SystemPage.h"
#include "print/plant/VentilationLossPage.h"
#include "print/Printing.h"
#include "print/gui/PdfPrint.h"
#include "output/report/ReportPageSources.h"
#include "simulation/project/RunContext.h"
#include "session/SystemFileCommands.h"
#include "output/ResultPresenter.h"
#include "results/RunDesignPowers.h"
#include "output/spreadsheet/ProjectWorkbook.h"
#include "output/ShortSummary.h"
#include "platform/Encoding.h"
#include "settings/folders/Adress.h"
#include "settings/language/LanguageTexts.h"
#include "settings/language/ShownLanguage.h"
#include "settings/ProgramSettings.h"
#include "session/ParallelRuns.h"
#include "settings/schedules/ShemaGrupp.h"
#include "model/ventilation/gui/overview/ControlledArea.h"
#include "model/ventilation/gui/overview/ControlledAreaOfRun.h"
#include "model/ventilation/gui/calculators/UnbalancedFlows2Window.h"
#include "model/ventilation/gui/system/FanScheduleDraft.h"
#include "model/ventilation/gui/system/SystemTypeWindow.h"
#include "model/ventilation/gui/overview/KlimateControlWindow.h"
#include "model/ventilation/gui/system/SystemValuesWindow.h"
#include "model/ventilation/gui/system/SystemEditorWindow.h"
#include "model/ventilation/gui/overview/VentilationUnitListWindow.h"
#include "model/ventilation/gui/airing/FonsteroppningarForm.h"
#include "model/ventilation/gui/airing/ExtremWindow.h"
#include "model/ventilation/gui/calculators/HumInAirWindow.h"
#include "model/ventilation/gui/calculators/IndoorTempWindow.h"
#include "model/ventilation/gui/views/AirFlowChartWindow.h"
#include "model/ventilation/gui/views/AverageFlowWindow.h"
#include "platform/gui/FormLanguageTexts.h"
#include "model/ventilation/gui/calculators/IndoorTempCalcWindow.h"
#include "simulation/driver/Driver.h"
#include "model/ventilation/gui/views/FrequencyWindow.h"
#include "model/ventilation/gui/views/ClassTempTablesOfRun.h"
#include "model/ventilation/gui/calculators/LatentCoolWindow.h"
#include "model/ventilation/gui/calculators/LossisWindow.h"
#include "model/ventilation/gui/calculators/WindCalculationWindow.h"
#include "model/ventilation/gui/calculators/WindPressureWindow.h"
#include "model/ventilation/gui/airing/ReturnAirWindow.h"
#include "model/ventilation/gui/HvacWindowTexts.h"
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

class VentilationCommands final : public CommandContext {
public:
    using CommandContext::CommandContext;
    // The windows these commands open speak the program's language.
    void showProgramWindow(const std::string& name, const std::function<QDialog*()>& make, bool modal) {
        CommandContext::showProgramWindow(name, InLanguage(make, s_.texts), modal);
    }
    void Register(CommandTable& c);
    static std::span<const CommandRow<VentilationCommands>> rows();

private:
    void openHumInAir();
    void openIndoorTempCalc();
    void openFrequency();
    void openAirFlowChart();
    void openAverageFlow();
    void openLatentCool();
    void openWindPressure();
    void openLosses();
    void openIndoorTemperatures();
    void openPressureTest();
    void openClimateControl();
    double maxTempFlow(int u, const VentilationState& values);
    void openSystemValues();
    void openUnitList();
    EditorCommitHooks fanScheduleHooks(const std::shared_ptr<QPointer<FanScheduleDraft>>& fans);
    PagePrinter pagePrinter();
    void openReturnAir();
    void openControlledArea();
    void openUnbalancedFlows2();
    void openClimateControl2017();
    void redrawAirFlowChart(bool calculated);
    // The last run's average flows, read by the window that shows them.
    std::shared_ptr<AverageFlowTable> averageFlows_ = std::make_shared<AverageFlowTable>();
    // The program's ventilation units, edited by the unit list.
    Aggregate_All_Class ventilationUnits_;
    // The program's return-air arrangement; its window edits a copy and
    // hands it back on OK.
    RetAir_Class returnAir_;
    // The heat exchanger's duct test case, kept between the editors' openings.
    HxTestCase hxTest_;
    // The climate-control templates named in the system-values dialog.
    SystemUnitList systemUnits_;
    // The window-airing dialog over `over`; its OK stores and recalculates.
    void openAiring(QWidget* over);
};

// The airing window is modal over the dialog that opened it, so its button
// needs no disabling while it is up.
void VentilationCommands::openAiring(QWidget* over) {
    auto text = [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); };
    const KD7module& q = s_.session->project();
    WindowAiringDialog::Services as{&s_.session->services().ui, text,
                                    q.ventilation.Lv_MinTillatenTemp(q.run.USERDAY_I, 1)};
    auto store = [this](const WindowAiring& a) {
        const EditorCommitHooks h =
            commitHooks([this, a] { s_.session->project().ventilation.Bv_Fonsteroppning = a; });
        h.changed("Fönstervädring");
        h.calculate();
    };
    auto* f = new FonsteroppningarForm(q.ventilation.Bv_Fonsteroppning, std::move(as), store, over);
    if (s_.texts) TranslateDesignCaptions(*f, *s_.texts, HvacWindowTexts("FonsteroppningarForm"));
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setWindowModality(Qt::ApplicationModal);
    f->show();
}

void VentilationCommands::Register(CommandTable& c) {
    addRows(c, "ventilation", rows());
    // An open air-flow chart shows the run that just ended.
    c.afterProjectChange([this](bool calculated) { redrawAirFlowChart(calculated); });
}

std::span<const CommandRow<VentilationCommands>> VentilationCommands::rows() {
    using R = VentilationCommands;
    using N = CommandNeeds;
    constexpr N P = N::Project;
    constexpr N PS = N::Project | N::Settings;
    static constexpr CommandRow<R> kRows[] = {
        {"mnuHumValues", &R::openHumInAir, P},
        {"MNU_INdoortemp", &R::openIndoorTempCalc, P | N::ModalParent},
        {"MNUHelp_koll", &R::openFrequency, P},
        {"MNU_FlowProfil", &R::openAirFlowChart, P},
        {"MNUAverageflow", &R::openAverageFlow, P | N::Result | N::ModalParent},
        {"MNULatentCool", &R::openLatentCool, P | N::ModalParent},
        {"MNUWindPressur", &R::openWindPressure},
        {"MNU_EnergyLossis", &R::openLosses, P | N::ModalParent},
        {"MNU_INdoortemp_2", &R::openIndoorTemperatures, P},
        {"MNUprov", &R::openPressureTest, P},
        {"MNUVkv", &R::openClimateControl, PS | N::ModalParent},
        {"REturnAir", &R::openReturnAir, PS},
        // Reached from the developer launcher and the debug window.
        {"ControlledArea", &R::openControlledArea, P | N::Road | N::ModalParent},
        {"UnbalancedFlows2", &R::openUnbalancedFlows2, P | N::Road},
        // From the developer launcher.
        {"KlimateControlWindow", &R::openClimateControl2017, PS | N::Road},
    };
    return kRows;
}

void VentilationCommands::redrawAirFlowChart(bool calculated) {
    if (auto* chart = dynamic_cast<AirFlowChartWindow*>(programWindow("HVAC_ShowAirFlow")); calculated && chart)
        chart->redraw();
}

// The last run's average flows; the table outlives the window that reads it.
void VentilationCommands::openAverageFlow() {
    if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("AverageFlow");
    showProgramWindow("AverageFlow", [this, flows = averageFlows_]() -> QDialog* {
        *flows = AverageFlowView::FromRun(s_.session->project().run.Bv_AverageFlow);
        auto* w = new AverageFlowWindow(*flows, decimalChar(), window(), [this](int n) { return text(n); });
        w->setObjectName("AverageFlow");
        // Its captions carry their text numbers, as in the system editor.
        if (s_.texts) SetFormLanguageTexts(*w, *s_.texts);
        return w;
    }, true);
}

// The newer editor's list of the program's ventilation units.
void VentilationCommands::openUnitList() {
    showProgramWindow("VENT_2017", [this]() -> QDialog* {
        // The program's own units still under their built-in names ("Aggregat 1") take the language's.
        for (int season = 0; season < Aggregate_All_Class::kSeasons; ++season)
            for (int day = 0; day < Aggregate_All_Class::kDayTypes; ++day)
                for (int i = 0; i <= ventilationUnits_.NrOfAggregat && i < Aggregate_All_Class::kAggregates; ++i) {
                    // A place the list shows is made on reading, under the built-in name.
                    Aggregate_One_Class& a = *ventilationUnits_.Aggregat(season, day, i);
                    const std::string number = std::to_string(a.nr);
                    if (a.Name == "Aggregat " + number)
                        a.Name = TextWith([this](int n) { return text(n); }, 10883, "Aggregat %1", {number});
                }
        auto* w = new VentilationUnitListWindow(ventilationUnits_, window(), [this](int n) { return text(n); });
        w->setObjectName("VENT_2017");
        w->summerPeriods = [this] { run("SommarDeff"); };
        return w;
    }, true);
}

// An editor's printout: one page under the page form of every printout,
// with the project's header, into the PDF file the user names.
PagePrinter VentilationCommands::pagePrinter() {
    return [this](const std::string& title, const std::function<void(Printing&)>& draw) {
        if (!s_.settings) return false;
        PageFormSources src = ReportPageSourcesOf(s_.session->project(), s_.session->files(), s_.session->run().clock());
        return ChoosePdfAndPrint(*s_.settings, s_.session->services().ui, title + ".pdf", "KD7 " + title,
                                 [&](Printing& e) {
                                     Blankett(e, title, 1, std::string(), 0, src);
                                     draw(e);
                                 })
            .has_value();
    };
}

// The fan schedules being edited from a system dialog go into the
// program's group with the dialog's OK, which always ends in the
// calculation.
EditorCommitHooks VentilationCommands::fanScheduleHooks(const std::shared_ptr<QPointer<FanScheduleDraft>>& fans) {
    EditorCommitHooks hooks = commitHooks([] {});
    hooks.recalculate = [this, fans, calculate = hooks.recalculate] {
        if (*fans && (*fans)->Commit(s_.settings->GS())) {
            s_.session->SetChangeTime();
            if (host_.pendingChange().empty()) host_.pendingChange() = "Fläktschema";
        }
        calculate();
    };
    return hooks;
}

// The system-values dialog: both user-day types side by side; its
// "2016" goes back to the system-type dialog.
void VentilationCommands::openSystemValues() {
    showProgramWindow("V_VAL_II", [this]() -> QDialog* {
        KD7module& p = s_.session->project();
        auto text = [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); };
        auto fans = std::make_shared<QPointer<FanScheduleDraft>>();
        SystemValuesPresenter::Services svc;
        svc.ui = &s_.session->services().ui;
        svc.text = text;
        svc.hooks = fanScheduleHooks(fans);
        svc.decimalSign = decimalChar();
        svc.templateFolder = s_.settings->Adress().ClimateControl()->Dir;
        svc.units = &systemUnits_;
        svc.benActive = p.RegulationCheck.BEN.Active();
        svc.noSystemChoice = s_.settings->NoSystemChoice == 1;
        svc.noSystemChoiceOn = [this] { s_.settings->NoSystemChoice = 1; };
        // OK sets the design flow up anew from the last run's design class.
        svc.fanSetUpFlow = [this](int u, float supplyTemp) {
            return FanSetUpFlowOfLastRun(s_.session->project(), u, supplyTemp, &s_.settings->GS(), s_.session->run());
        };
        svc.hxTest = &hxTest_;
        svc.printPage = pagePrinter();
        svc.flowUnitChosen = [this](int i, std::int16_t unit) { s_.settings->SortIndexExc(i) = unit; };
        svc.averageFlows = [this] { return AverageFlowView::FromRun(s_.session->project().run.Bv_AverageFlow); };
        svc.loads = &s_.session->project().loads;
        // The coils' design powers of the last run: the year result
        // holds W/m², the dialog shows kW of the whole building.
        svc.coilPowers = [this] {
            const KD7module& q = s_.session->project();
            const ResultatClass& y = q.results.YearResultSet;
            const double area = q.building.Bv_Totalyta;
            std::array<double, 3> w{};
            const FysikalClass* coils[3] = {y.HeatBatt(), y.CoolMachEl(), y.CoolMachWaterEl()};
            for (int k = 0; k < 3; ++k) w[k] = std::max(coils[k]->Eff(1), coils[k]->Eff(2)) * area;
            return w;
        };
        auto editor = std::make_unique<SystemValuesPresenter>(p.ventilation, p.building,
                                                           p.climate.tables.SOLBELASTNING, std::move(svc));
        auto* w = new SystemValuesWindow(std::move(editor), s_.texts, [this] {
            ui_.CurrentSystemForm = 1;
            QMetaObject::invokeMethod(window(), [this] { run("MNUVkv"); }, Qt::QueuedConnection);
        }, window(), [this] { openUnitList(); });
        w->setObjectName("V_VAL_II");
        QObject::connect(w, &SystemValuesWindow::airingRequested, window(), [this, w] { openAiring(w); });
        // The system editor opened from here edits the fan schedules in this draft.
        *fans = new FanScheduleDraft(s_.settings->GS(), s_.session->services().ui, text, w);
        (*fans)->scheduleFolders = &s_.settings->Adress();
        return w;
    }, true);
}

// The flow that holds the highest allowed indoor temperature with the
// type's lowest supply-air temperature, worked out over the dialog's values
// at the last run's warmest class; 0 before a completed run.
double VentilationCommands::maxTempFlow(int u, const VentilationState& values) {
    const std::optional<double> q =
        MaxTempFlowOfLastRun(s_.session->project(), values, u, &s_.settings->GS(), s_.session->run());
    return q ? *q : 0.0;
}

// The climate-control system: the system-type dialog, or the newer
// editors the user chose.
void VentilationCommands::openClimateControl() {
    // The newer editor starts from the ventilation-unit list.
    if (ui_.Pl_VentEditor == 2017) return openUnitList();
    if (ui_.CurrentSystemForm == 2) return openSystemValues();
    showProgramWindow("V_VAL_I", [this]() -> QDialog* {
        KD7module& p = s_.session->project();
        auto text = [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); };
        auto fans = std::make_shared<QPointer<FanScheduleDraft>>();
        ClimateSystemPresenter::Services svc{&s_.session->services().ui, text, fanScheduleHooks(fans)};
        svc.averageFlows = [this] { return AverageFlowView::FromRun(s_.session->project().run.Bv_AverageFlow); };
        svc.loads = &s_.session->project().loads;
        svc.benActive = p.RegulationCheck.BEN.Active();
        svc.hxTest = &hxTest_;
        svc.printPage = pagePrinter();
        svc.solarLoad = &p.climate.tables.SOLBELASTNING;
        svc.templateFolder = s_.settings->Adress().ClimateControl()->Dir;
        // The loss panel's temperature view is for the advanced user.
        if (ui_.Pl_AdvanceUser != 0)
            svc.classTemps = [this](int u) { return ClassTempTablesOf(s_.session->project().run, u); };
        svc.decimalSign = decimalChar();
        // The full flow the cooling need asks for, worked out now.
        svc.neededFlow = [this](int u, const VentilationState& values) { return maxTempFlow(u, values); };
        svc.highestOutdoor = [this] { return HighestOutdoorOfRun(s_.session->project()); };
        // A temperature conflict is put to the user in the choice box, over
        // the dialog that asks.
        svc.conflictChoice = [this](const std::string& text, const std::string& title,
                                    const std::vector<std::string>& options) {
            QStringList o;
            for (const std::string& x : options) o << QString::fromStdString(x);
            QWidget* over = QApplication::activeWindow();
            return Fixit::Ask(QString::fromStdString(text), QString::fromStdString(title), o,
                              over ? over : window());
        };
        // The design powers of the last run as every window reads them: the
        // building's net cooling demand (the year result's larger day or
        // night power; cooling is booked negative) and the design heating
        // power of the design-power window and the summary.
        svc.designPowers = [this] {
            const KD7module& q = s_.session->project();
            ClimateDesignPowers d;
            d.cooling = RunDesignPowersOf(q.results.YearResultSet).cooling;
            d.heating = DesignPowerAsShown(q.supply.DesignPowerSettings,
                                           DesignPowerSources{q.building, q.ventilation, q.run, q.results.YearResultSet})
                            .total;
            return d;
        };
        // "2018" shows the units without switching the menu item over for good, so
        // that this dialog stays reachable.
        auto* w = new SystemTypeWindow(p.ventilation, p.building, std::move(svc), s_.texts, [this] { openUnitList(); }, window());
        w->setObjectName("V_VAL_I");
        // Its "2018" sister: the system-values dialog from now on.
        if (auto* bar = w->findChild<QHBoxLayout*>("buttons")) {
            auto* newer = new QPushButton(QString::fromStdString(text(9109).empty() || text(9109)[0] == '<'
                                                                     ? std::string("Systemvärden...")
                                                                     : text(9109)), w);
            newer->setObjectName("Command_2018_0");
            newer->setAutoDefault(false);
            bar->insertWidget(0, newer);
            QObject::connect(newer, &QPushButton::clicked, window(), [this, w] {
                ui_.CurrentSystemForm = 2;
                w->reject();
                QMetaObject::invokeMethod(window(), [this] { run("MNUVkv"); }, Qt::QueuedConnection);
            });
        }
        *fans = new FanScheduleDraft(s_.settings->GS(), s_.session->services().ui, text, w);
        (*fans)->scheduleFolders = &s_.settings->Adress();
        // The opening degrees are the project's own: a change is stored
        // and recalculated at once, whatever the dialog does after.
        QObject::connect(w, &SystemTypeWindow::airingRequested, window(),
                         [this, w] { openAiring(w); });
        // The return-air window over the dialogs: its OK fills the
        // system editor's recovery box.
        QObject::connect(w, &SystemTypeWindow::returnAirRequested, window(), [this] { run("REturnAir"); });
        // The airing percentages too are the project's own, for the
        // user-day type the dialog shows.
        QObject::connect(w, &SystemTypeWindow::airingPercentRequested, window(), [this, w, text] {
            const int u = w->editor().shownDayType();
            AiringPercentDialog::Services as{&s_.session->services().ui, text};
            auto store = [this, u](const VentilationState& next) {
                const EditorCommitHooks h = commitHooks([this, u, next] {
                    VentilationState& v = s_.session->project().ventilation;
                    for (int p = 0; p < 2; ++p)
                        for (int r = 0; r < AiringPercentDialog::kRows; ++r)
                            v.AiringPercent(u, p, r) = next.AiringPercent(u, p, r);
                });
                h.changed("Fönstervädring");
                h.calculate();
            };
            auto* f = new ExtremWindow(s_.session->project().ventilation, u, std::move(as), store, w);
            if (s_.texts) TranslateDesignCaptions(*f, *s_.texts, HvacWindowTexts("extrem"));
            f->setAttribute(Qt::WA_DeleteOnClose);
            f->setWindowModality(Qt::ApplicationModal);
            w->findChild<QPushButton*>("extrem_procent")->setEnabled(false);
            QObject::connect(f, &QDialog::finished, w, [w] {
                if (auto* b = w->findChild<QPushButton*>("extrem_procent")) b->setEnabled(true);
            });
            f->show();
        });
        // The main menus stay off while the dialog is open.
        lockMenusWhileOpen(*w);
        return w;
    }, true);
}

void VentilationCommands::openHumInAir() {
    showProgramWindow("HumInAir", [this]() -> QDialog* {
        KD7module& p = s_.session->project();
        // The joint hours of temperature and moisture come with a standard-year climate only.
        std::function<double(int, int)> hours;
        if (p.climate.tables.Kl_SvebyNr > 0)
            hours = [this](int t, int m) {
                return static_cast<double>(
                    s_.session->project().climate.standardYear.SvebySites.SVEBYFIL().Humidity_Freq(t, m));
            };
        const char sign = decimalChar();
        auto* w = new HumInAirWindow(std::move(hours), sign, window(), [this](int n) { return text(n); });
        w->setObjectName("HumInAir");
        return w;
    }, false);
}

void VentilationCommands::openIndoorTempCalc() {
    showProgramWindow("Indoortempcalc", [this]() -> QDialog* {
        ProjectSession& session = *s_.session;
        IndoorTempCalcWindow::Setup setup;
        setup.project = std::make_unique<KD7module>(session.project());
        setup.u = std::clamp<int>(session.project().run.USERDAY_I, 1, 2);
        // The worker's calculations own what they read: the schedules
        // and the run options are copied here.
        setup.calculate = [schedules = std::make_shared<const ShemaGrupp>(s_.settings->GS()),
                           options = session.options(), driver = session.services().driver](
                              KD7module& copy, const std::string& change, std::string& why) {
            ScriptedRunContext ctx;
            ctx.SetQuiet(true);
            DriverArguments args;
            args.schedules = schedules.get();
            args.options = options;
            args.options.Ps_ChangedInput = change;
            const RunOutcome out = driver ? driver(copy, ctx, args) : D____M_A_I_N(copy, ctx, args);
            if (!out.ok) why = out.message.empty() ? out.step : out.message;
            return out.ok;
        };
        setup.text = [this](int n) { return text(n); };
        setup.ui = &session.services().ui;
        setup.decimalSign = decimalChar();
        setup.ok = [this, u = setup.u](const KD7module& found) {
            const EditorCommitHooks h = commitHooks([this, &found, u] {
                TakeCoolingLimit(found, u, s_.session->project());
            });
            h.changed("Inomhustemperatur 2");
            h.calculate();
        };
        auto* w = new IndoorTempCalcWindow(std::move(setup), window());
        return w;
    }, true);
}

void VentilationCommands::openFrequency() {
    showProgramWindow("koll", [this]() -> QDialog* {
        return new FrequencyWindow(
            [this]() -> const ClimateTables& { return s_.session->project().climate.tables; }, decimalChar(),
            window());
    }, false);
}

void VentilationCommands::openAirFlowChart() {
    showProgramWindow("HVAC_ShowAirFlow", [this]() -> QDialog* {
        return new AirFlowChartWindow([this] { return AirFlowProfileOf(s_.session->project().run); },
                                      decimalChar(), [this](int n) { return text(n); }, window());
    }, false);
}

void VentilationCommands::openLatentCool() {
    showProgramWindow("LatentCool", [this]() -> QDialog* {
        const char sign = decimalChar();
        auto* w = new LatentCoolWindow(s_.session->project().climate.tables.MyClimate.Fuktkompensering,
                                       &s_.session->services().ui, sign, window(),
                                       [this](int n) { return text(n); });
        w->setObjectName("LatentCool");
        // The share is filed and the cooling coil works with it.
        QObject::connect(w, &QDialog::accepted, w, [this] {
            const EditorCommitHooks h = commitHooks([this] { ui_.InputChanged = 1; });
            h.changed("LatentCool");
            h.calculate();
        });
        return w;
    }, true);
}

void VentilationCommands::openWindPressure() {
    showProgramWindow("WindPressure", [this]() -> QDialog* {
        const char sign = decimalChar();
        auto* w = new WindPressureWindow(sign, window(), [this](int n) { return text(n); });
        w->setObjectName("WindPressure");
        return w;
    }, false);
}

void VentilationCommands::openLosses() {
    showProgramWindow("LossisForm", [this]() -> QDialog* {
        // The losses' OK runs the calculation twice in a row.
        EditorCommitHooks h = commitHooks([] {}, 2);
        const char sign = decimalChar();
        auto* w = new LossisWindow(s_.session->project().ventilation, &s_.session->services().ui, sign,
                                   std::move(h), window(), [this](int n) { return text(n); });
        w->setObjectName("LossisForm");
        return w;
    }, true);
}

void VentilationCommands::openIndoorTemperatures() {
    showProgramWindow("KlomatTemperaturer", [this]() -> QDialog* {
        // The table's OK runs the calculation twice in a row.
        EditorCommitHooks h = commitHooks([] {}, 2);
        const char sign = decimalChar();
        auto* w = new IndoorTempWindow(s_.session->project().ventilation, &s_.session->services().ui, sign,
                                       std::move(h), window(), [this](int n) { return text(n); });
        w->setObjectName("KlomatTemperaturer");
        return w;
    }, false);
}

void VentilationCommands::openPressureTest() {
    showProgramWindow("WindCalculation_II", [this]() -> QDialog* {
        KD7module& p = s_.session->project();
        // Storing the pressure test runs the calculation twice in a row.
        EditorCommitHooks h = commitHooks([] {}, 2);
        PressureTestDialog::Services svc{&s_.session->services().ui, [this](int n) { return text(n); },
                                         s_.settings && !s_.settings->DecimalSign.empty()
                                             ? s_.settings->DecimalSign[0]
                                             : '.',
                                         !s_.settings || ShowsSwedish(s_.settings->Language())};
        auto* w = new WindCalculationWindow(p.building, p.ventilation, std::move(svc), std::move(h), window());
        w->setObjectName("WindCalculation_II");
        return w;
    }, false);
}

void VentilationCommands::openReturnAir() {
    showProgramWindow("Calc_ReturnAir", [this]() -> QDialog* {
        // The efficiency goes into the climate-control dialog open now:
        // the system editor's recovery box when the editor is open,
        // else the system-type dialog's editing copy for the type it
        // shows. Neither reaches the project before their own OK.
        auto deliver = [this](const RetAir_Class& edited, double efficiency) {
            returnAir_ = edited;
            const float e = std::clamp(static_cast<float>(efficiency), 0.0f, 100.0f);
            // A system editor open over either system dialog takes it in its
            // recovery box.
            for (QWidget* ed : window()->findChildren<QWidget*>("V_CAV")) {
                QLineEdit* box = ed->isVisible() ? ed->findChild<QLineEdit*>("invalue_5") : nullptr;
                if (!box) continue;
                box->setText(QString::number(static_cast<double>(e)).replace('.', QChar(decimalChar())));
                return true;
            }
            auto* sys = qobject_cast<SystemTypeWindow*>(programWindow("V_VAL_I"));
            if (!sys || !sys->isVisible()) {
                s_.session->services().ui.message(
                    text(9011), "KD7", MessageIcon::Information);
                return true;
            }
            ClimateSystemPresenter& m = sys->editor();
            // Without the workday/holiday split one value serves both day types.
            if (m.split()) {
                m.draft().Bv_Verkningsgrad(m.shownDayType()) = e;
            } else {
                m.draft().Bv_Verkningsgrad(1) = m.draft().Bv_Verkningsgrad(2) = e;
            }
            sys->Fill();
            return true;
        };
        return new ReturnAirWindow(returnAir_, deliver, window(), [this](int n) { return text(n); },
                                   decimalChar());
        // Over an open (modal) climate-control dialog it must be modal
        // itself to take the input.
    }, programWindow("V_VAL_I") != nullptr);
}

// The 2017 climate-control dialog over its own editing copy; its
// OK commits and recalculates.
void VentilationCommands::openClimateControl2017() {
    showProgramWindow("KlimateControl", [this]() -> QDialog* {
        KD7module& p = s_.session->project();
        auto text = [this](int n) {
            return s_.texts ? s_.texts->Strings(n) : std::string();
        };
        ClimateSystemPresenter::Services svc{&s_.session->services().ui, text,
                                          commitHooks([] {})};
        svc.loads = &p.loads;
        svc.hxTest = &hxTest_;
        svc.printPage = pagePrinter();
        svc.decimalSign = s_.settings && !s_.settings->DecimalSign.empty()
                              ? s_.settings->DecimalSign[0]
                              : '.';
        svc.neededFlow = [this](int u, const VentilationState& values) { return maxTempFlow(u, values); };
        svc.highestOutdoor = [this] { return HighestOutdoorOfRun(s_.session->project()); };
        auto* w = new KlimateControlWindow(p.ventilation, p.building, std::move(svc),
                                           s_.texts, window());
        // The same airing window as the system-type dialog's, in the program's language.
        QObject::connect(w, &KlimateControlWindow::airingRequested, window(), [this, w] { openAiring(w); });
        return w;
    }, false);

}

void VentilationCommands::openControlledArea() {
    showProgramWindow("ControlledArea", [this]() -> QDialog* {
        auto text = [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); };
        ControlledAreaPresenter::Services svc{s_.session->services().ui, numbers(), commitHooks([] {}), text};
        svc.draw = [this](ExternalBuildingPart& part, DrawingSurface& surface) {
            return DrawControlledAreaOfRun(s_.session->project(), part, surface, s_.session->services().ui);
        };
        return new ControlledArea(s_.session->project().ventilation.ExternalPart, std::move(svc), window());
    }, true);
}

// The calculator keeps nothing: it starts from the class's own settings.
void VentilationCommands::openUnbalancedFlows2() {
    showProgramWindow("UnbalFlows_2", [this]() -> QDialog* {
        return new UnbalancedFlows2Window(UnbalanceFlow_Class{}, numbers(), window());
    }, false);
}

}  // namespace

void RegisterVentilationCommands(CommandTable& table, CommandHost& host) {
    auto self = std::make_shared<VentilationCommands>(host);
    table.keep(self);
    self->Register(table);
}

std::vector<CommandListing> VentilationCommandRows() {
    return ListRows<VentilationCommands>("ventilation", VentilationCommands::rows());
}

}  // namespace kd7

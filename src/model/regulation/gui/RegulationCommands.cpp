/*
 * Opens the regulation windows over the session's project and takes their input back. An opener
 * hands showProgramWindow a function that builds the window, and the openers that show results
 * first calculate if these are not current. After an OK the steps keep one order: the data is in
 * the project, the change is marked, the project is calculated, and afterProjectChange() follows.
 * The windows also lead to each other: the report opens the options and the requirement table, the
 * options open the factors, and an OK in the options refills or replaces an open report.
 */
#include "model/regulation/gui/RegulationCommands.h"
#include "output/report/ReportPageSources.h"

#include "ui/commands/CommandHost.h"
#include "ui/commands/CommandTable.h"
#include "settings/ProgramSettings.h"
#include "session/ProjectSession.h"
#include <QDialog>
#include <QMainWindow>
#include <QTimer>

#include "model/regulation/gui/BBRText12.h"
#include "model/regulation/gui/PE_Faktor_Form.h"

#include <optional>
#include "model/regulation/gui/BBR_Options.h"
#include "model/regulation/gui/BBRText13.h"
#include "model/regulation/gui/BBRZoneWindows.h"
#include "model/regulation/gui/BBR_Krav.h"
#include "model/regulation/gui/FEBY12_Windows.h"
#include "simulation/regulation/RegulationCheckCalc.h"
#include "simulation/project/KD7module.h"
#include "base/Version.h"
#include "files/NewProject.h"
#include <QPrintDialog>
#include <QPrinter>
#include "print/PageForm.h"
#include "simulation/accumulation/SolarUnitEstimate.h"
#include "print/plant/PlantInputPages.h"
#include "print/Printing.h"
#include "output/spreadsheet/ProjectWorkbook.h"
#include "output/ShortSummary.h"
#include "settings/folders/Adress.h"
#include "settings/language/LanguageTexts.h"
#include "model/supply/PrimEnergyDataFuel.h"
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

// The connections made here capture `this` but have the main window as their context object, so Qt
// does not drop them when this object goes. It must live as long as they can fire.
class RegulationCommands final : public CommandContext {
public:
    using CommandContext::CommandContext;
    // Takes back what installZoneQuestion() put in the session, under the same condition; the two
    // tests must stay alike.
    ~RegulationCommands() override {
        if (s_.session && s_.settings) RemoveZoneQuestion(*s_.session);
    }
    // A climate file without the site's regulation zones asks for them.
    void installZoneQuestion() {
        if (s_.session && s_.settings) InstallZoneQuestion(*s_.session, *s_.settings, window());
    }
    void Register(CommandTable& c);
    static std::span<const CommandRow<RegulationCommands>> rows();

private:
    // A default argument is no part of a function's type, so the command row needs this member
    // without parameters to point to.
    void openProjectPeFactors() { openPeFactors(); }
    void openPassiveHouse() { openFeby12(Feby12Window::Passive); }
    void openMiniEnergyHouse() { openFeby12(Feby12Window::MiniEnergy); }
    void openZeroEnergyHouse() { openFeby12(Feby12Window::ZeroEnergy); }
    enum class Feby12Window { Passive, MiniEnergy, ZeroEnergy };
    // `edition`: the edition whose boxes it shows; none, the project's check's.
    void openPeFactors(std::optional<int> edition = std::nullopt);
    void openOlderSpecificEnergy();
    void openBBROptions();
    void openFeby12(Feby12Window kind);
    void openRequirementTable();
    void openComplianceReport();
    // Where the next report opens: the place of the one it replaces, given
    // before it is shown (a place given after it shows, before the window
    // manager has framed it, can put its title bar off the screen).
    std::optional<QPoint> reportAt_;
};

void RegulationCommands::Register(CommandTable& c) { addRows(c, "regulation", rows()); }

std::span<const CommandRow<RegulationCommands>> RegulationCommands::rows() {
    using R = RegulationCommands;
    // openPeFactors() and openOlderSpecificEnergy() use the session without testing the pointer,
    // and the latter the settings too, so their rows must name both needs.
    constexpr CommandNeeds kProject = CommandNeeds::Project | CommandNeeds::Settings;
    constexpr CommandNeeds kRoad = kProject | CommandNeeds::Road;
    // Static, because the returned span only points into the array and would otherwise refer to a
    // local that is gone.
    static constexpr CommandRow<R> kRows[] = {
        {"MNUPEFaktorer", &R::openProjectPeFactors, kProject},
        {"MNU_OldSpecEn", &R::openOlderSpecificEnergy, kProject},
        {"MNUSpecEnergy", &R::openComplianceReport, kProject},
        // From the developer launcher, and the result window's regulation panel.
        {"FEBY12_Passive", &R::openPassiveHouse, kRoad},
        {"FEBY12_MiniEnergy", &R::openMiniEnergyHouse, kRoad},
        {"FEBY12_ZeroEnergy", &R::openZeroEnergyHouse, kRoad},
        {"BBR_Options", &R::openBBROptions, kRoad},
    };
    return kRows;
}

// The project's own primary-energy factors for the chosen edition; OK
// stores them in the project and recalculates.
void RegulationCommands::openPeFactors(std::optional<int> edition) {
    // The edition is captured by value, as the function that builds the window takes it from
    // there. When the options ask for the factors, it is the edition chosen in them, which the
    // project's check does not hold until their OK.
    showProgramWindow("PE_Faktor_Form", [this, edition]() -> QDialog* {
        KD7module& p = s_.session->project();
        auto* w = new PE_Faktor_Form(p.PeFactors, edition.value_or(p.RegulationCheck.Version), numbers(), window(),
                                     s_.session->services().text);
        // The form has already stored the factors through its reference to p.PeFactors when
        // `accepted` arrives, so only the marking and the calculation remain. The reference also
        // means that the project's object must stay in place while the form is open.
        QObject::connect(w, &QDialog::accepted, window(), [this] {
            s_.session->SetChangeTime();
            ui_.InputChanged = 1;
            calculateBusy("PE_Faktor_Form");
            afterProjectChange();
        });
        return w;
    }, true);
}

// The specific-energy check of the older rule sets, over a calculated
// project; OK stores the check data, marks the project changed and
// recalculates. Not modal: the main window closes it before another project
// replaces the one it works on.
void RegulationCommands::openOlderSpecificEnergy() {
    // Calculated before the window is built, so that it does not start on outdated results; with
    // current results no run is made.
    if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("BBRText12");
    showProgramWindow("BBRText12", [this]() -> QDialog* {
        auto text = [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); };
        auto* w = new BBRText12(s_.session->project(), s_.session->services().ui, numbers(), text, window());
        w->SetRegulationPage(s_.browser, s_.settings->RegulationPageAddress);
        // Captured by value in both connections below, since this local is gone by the time they
        // fire.
        auto stored = [this] {
            s_.session->SetChangeTime();
            ui_.InputChanged = 1;
            calculateBusy("BBRText12");
            afterProjectChange();
        };
        QObject::connect(w, &QDialog::accepted, window(), stored);
        // The settings panel's OK stores while the window stays open: the
        // recalculated figures are shown in it.
        QObject::connect(w, &BBRText12::checkDataStored, window(), [w, stored] {
            stored();
            w->Refresh();
        });
        return w;
    }, false);
}

// Collects the facts that the options show into one struct, taken when the window is built. The
// window edits a copy of the check, so a cancelled dialog leaves the project's check as it was.
void RegulationCommands::openBBROptions() {
    if (!s_.session) return;
    // The results may still not be current after this call; that is why the flag is tested again
    // for the supply set, the limits and the item energies.
    if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("BBR_Options");
    showProgramWindow("BBR_Options", [this]() -> QDialog* {
        const KD7module& p = s_.session->project();
        BBR_OptionsFacts f;
        f.Bv_Totalyta = p.building.Bv_Totalyta;
        // The run's supply set holds the powers the run found.
        const auto& supply = p.results.ResultsCurrent ? p.run.SupplyRun.EnergySupply : p.supply.EnergySupply;
        // From power per square metre to kilowatts for the whole building: 20 over 150 m² is 3000,
        // divided by 1000 gives 3.
        f.MaxPower_ElectricKW0 = supply.MaxPower_Electric(0) * f.Bv_Totalyta / 1000.0f;
        f.MaxPower_ElectricKW1 = supply.MaxPower_Electric(1) * f.Bv_Totalyta / 1000.0f;
        const int site = p.climate.tables.Kl_SvebyNr;
        // Site 0 means that the climate is no standard-climate site. The table is then not read,
        // and the zone can only come from the run's check below.
        if (site > 0) {
            const auto& sites = p.climate.standardYear.SvebySites;
            f.SelectedSiteNr = site;
            f.SiteZone = static_cast<int>(std::lround(sites.BBR(site)));
            // The table holds the neighbour's number as a floating value, so it is rounded to an
            // index. 0 means no neighbour: the tip then gets an empty name and factor 0 instead of
            // a lookup at 0.
            const int near = static_cast<int>(std::lround(sites.NearPrimEnergyFaktorOrt(site)));
            const char d = decimalChar();
            f.FactorTip = FactorTipText(sites.SiteName(site, 0), sites.PrimEnergyFaktor(site), near,
                                        near > 0 ? sites.SiteName(near, 0) : std::string(),
                                        near > 0 ? sites.PrimEnergyFaktor(near) : 0.0f, d);
        }
        // The zone the run's check found for the site, also of a climate that is no standard-climate site.
        if (!f.SiteZone && p.run.RegulationCheckRun.RunFacts.SiteZone)
            f.SiteZone = static_cast<int>(std::lround(*p.run.RegulationCheckRun.RunFacts.SiteZone));
        if (p.results.ResultsCurrent) SetRunLimits(f, p.run.RegulationCheckRun);
        for (int k = 0; k < 3; ++k) f.AirFlows[static_cast<std::size_t>(k)] = RegulationAirFlow(p.run, k);
        f.AirFlowDVUT = RegulationDesignAirFlow(p.run);
        const auto& year = p.results.YearResultSet;
        // An item that is missing from the year's results counts as 0; an energy of 4500 becomes
        // 4.5.
        auto kwh = [](const FysikalClass* q) { return q ? q->Ene(0) / 1000.0f : 0.0f; };
        f.ItemEnergy = {kwh(year.LightPart()), kwh(year.AuxPart()), kwh(year.ExtraEl())};
        // Tells a calculated zero from an item without a result, as both come out as 0 above.
        f.ItemEnergyKnown = p.results.ResultsCurrent;
        auto* w = new BBR_Options(p.RegulationCheck, f, numbers(), BBR_Class::StandardFile(s_.dataFolder), s_.browser,
                                  s_.settings ? s_.settings->RegulationPageAddress : std::string(), window());
        if (s_.texts) w->Translate(*s_.texts);
        // Over the options, for the edition they have chosen; its OK stores
        // the factors and calculates while the options stay open.
        QObject::connect(w, &BBR_Options::peFactorsRequested, window(), [this](int version) { openPeFactors(version); });
        // The check is stored first, since both the run and the choice of report below read it
        // from the project.
        QObject::connect(w, &QDialog::accepted, window(), [this, w] {
            // The edited copy replaces the project's check; the run checks it anew.
            s_.session->project().RegulationCheck = w->Result();
            s_.session->SetChangeTime();
            ui_.InputChanged = 1;
            calculateBusy("BBR_Options");
            afterProjectChange();
            // An open report shows the recalculated check of the chosen edition:
            // refilled when it is the edition's report, else replaced by that
            // one at the same place. A report kept hidden is refilled too, so
            // that it is current when it shows again.
            const bool primary = s_.session->project().RegulationCheck.Version >= 29;
            // The loop ends at the first report it finds, so one report is handled per OK. A name
            // without an open window gives null, which the cast passes on.
            for (const char* name : {"BBRText13", "BBRText29"}) {
                auto* report = qobject_cast<BBRText13*>(programWindow(name));
                if (!report) continue;
                // With edition 29 chosen, an open BBRText29 gives true == true and is refilled.
                // With edition 20 the same window gives true == false and is replaced, while an
                // open BBRText13 gives false == false and is refilled.
                if ((std::string(name) == "BBRText29") == primary) {
                    report->FillData();
                    report->raise();
                } else {
                    // The place is read while the old window still exists, and its name is
                    // forgotten before the new report opens. reportAt_ is reset right after, so
                    // that a report opened later from the menu does not inherit this place.
                    reportAt_ = report->pos();
                    report->close();
                    host_.forgetWindow(name);
                    openComplianceReport();
                    reportAt_.reset();
                }
                break;
            }
        });
        return w;
    }, true);
}

// Shows one of three house standards. Zero energy has a window class of its own; the passive and
// mini-energy houses share FEBY12_PAMWindow and differ in the object they are given. Each window
// has its own name, so showProgramWindow can tell them apart.
void RegulationCommands::openFeby12(Feby12Window kind) {
    if (!s_.session) return;
    if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("FEBY12");
    const char* name = kind == Feby12Window::Passive      ? "FEBY12_Passivhus"
                       : kind == Feby12Window::MiniEnergy ? "FEBY12_MiniEnergihus"
                                                          : "FEBY12_Nollenergihus";
    showProgramWindow(name, [this, kind]() -> QDialog* {
        const KD7module& p = s_.session->project();
        // Automatic values come from the last run's building.
        const Feby12Facts* facts = p.results.ResultsCurrent ? &p.run.Feby12Building : nullptr;
        Feby12PrintServices print;
        print.settings = s_.settings;
        print.ui = &s_.session->services().ui;
        // A function instead of finished data: the page sources are taken from the project as it
        // is when they are asked for.
        print.form = [this] { return ReportPageSourcesOf(s_.session->project(), s_.session->files(), s_.session->run().clock()); };
        // `store` writes the window's input into the project's Feby12 and must run before the
        // calculation that uses it. It is passed in because each kind of window writes to a
        // different member, while the steps after it are the same.
        auto commit = [this](const std::function<void(FEBY12_class&)>& store) {
            store(s_.session->project().Feby12);
            s_.session->SetChangeTime();
            ui_.InputChanged = 1;
            calculateBusy("FEBY12");
            afterProjectChange();
        };
        if (kind == Feby12Window::ZeroEnergy) {
            auto* w = new FEBY12_Nollenergihus(p.Feby12.Nollenergihus, facts, numbers(), print, window(),
                                               s_.session->services().text);
            QObject::connect(w, &QDialog::accepted, window(), [w, commit] {
                commit([w](FEBY12_class& f) { w->presenter().Commit(f.Nollenergihus); });
            });
            return w;
        }
        // Captured by the accepted handler as well, so that the input goes back to the same object
        // it was read from.
        const bool passive = kind == Feby12Window::Passive;
        auto* w = new FEBY12_PAMWindow(passive ? p.Feby12.Passivhus : p.Feby12.Minienergihus, p.Feby12, facts,
                                       numbers(), print, window(), s_.session->services().text);
        const Texts said = [this](int n) { return text(n); };
        w->ResPic()->SetWords({TextOrDefault(said, 11601, "Värmeförlusttal"), TextOrDefault(said, 17236, "Energiförbrukning"),
                               TextOrDefault(said, 10023, "inget krav"), TextOrDefault(said, 9174, "Max")});
        QObject::connect(w, &QDialog::accepted, window(), [w, commit, passive] {
            commit([w, passive](FEBY12_class& f) { w->presenter().Commit(passive ? f.Passivhus : f.Minienergihus); });
        });
        return w;
    }, false);
}

// Opened from the compliance report, which has seen to the results when it opened, so no
// calculation is started here. The figures come from the run's copy of the check, but the edition
// from the project's own.
void RegulationCommands::openRequirementTable() {
    if (!s_.session) return;
    showProgramWindow("BBR_Krav", [this]() -> QDialog* {
        const KD7module& p = s_.session->project();
        const BBR_Class& c = p.run.RegulationCheckRun;
        BBR_KravInputs in;
        in.A_Temp = c.A_Temp;
        // 999: the check had no heat to weigh, so there is no factor to show.
        const float factor = c.Primärenergifaktor_Värme_TOT(0);
        in.Fgeo = factor == 999.0f ? std::nullopt : std::optional<float>(factor);
        in.qmedel = RegulationAirFlow(p.run, 0);
        in.q = c.Luftflöde_DVUT_Eget;
        return new BBR_Krav(HasRequirementTable(p.RegulationCheck.Version), in, numbers(),
                            s_.session->services().text, window());
    }, false);
}

void RegulationCommands::openComplianceReport() {
    if (!s_.session) return;
    if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("BBRText13");
    // Editions from 29 judge the primary-energy number and have a report of their own.
    const bool primary = s_.session->project().RegulationCheck.Version >= 29;
    const std::string name = primary ? "BBRText29" : "BBRText13";
    // The two kinds of report have separate window names, and a window keeps its kind for life:
    // `primary` is captured by value. A change of edition across 29 therefore needs a new window,
    // which the options' OK arranges.
    showProgramWindow(name, [this, primary]() -> QDialog* {
        // Reads the project and the run each time it is called, so a report that stays open can be
        // refilled after a calculation. For this reason it must not capture references to locals
        // of this function.
        auto sheet = [this, primary] {
            const KD7module& p = s_.session->project();
            const char d = decimalChar();
            const std::string& climate = p.climate.tables.MyClimate.Name;
            BBRText13Sheet s = primary ? FillBBRText29(p.run.RegulationCheckRun, climate, resultArea(),
                                                       p.PeFactors.UseStandard == 0, s_.session->services().ui, d,
                                                       s_.session->services().text)
                                       : FillBBRText13(p.run.RegulationCheckRun, climate, resultArea(), d,
                                                       s_.session->services().text);
            // Both functions must be set before the sheet counts as one of a combined result;
            // `report` then gets the sheet before the window does.
            if (host_.combinedResult().area && host_.combinedResult().report) host_.combinedResult().report(s, primary);
            return s;
        };
        const Texts& texts = s_.session->services().text;
        auto* w = new BBRText13(sheet, s_.session->services().ui, window(), texts);
        if (reportAt_) w->move(*reportAt_);
        if (primary) w->SetKind("BBRText29", TextOrDefault(texts, 10004, "Primärenergital"));
        if (s_.settings) {
            w->SetPrintout(*s_.settings, [this] { return resultPageSources(); });
            w->SetRegulationPage(s_.browser, s_.settings->RegulationPageAddress, s_.session->services().text);
        }
        if (HasRequirementTable(s_.session->project().RegulationCheck.Version))
            w->SetRequirementTable([this] { openRequirementTable(); });
        if (primary)
            w->SetDetails([this] {
                // Looked up when the details are asked for, so that they follow the latest run and
                // not the one the report was opened on.
                const KD7module& p = s_.session->project();
                const int site = p.climate.tables.Kl_SvebyNr;
                // Stays 1 when the climate is no standard-climate site; a site without a neighbour
                // likewise passes 1 as the neighbour's factor.
                float fgeo = 1;
                if (site > 0) {
                    const auto& sites = p.climate.standardYear.SvebySites;
                    const int near = static_cast<int>(std::lround(sites.NearPrimEnergyFaktorOrt(site)));
                    fgeo = DetailsSiteFactor(sites.PrimEnergyFaktor(site), near > 0 ? sites.PrimEnergyFaktor(near) : 1.0f);
                }
                // The run's units hold the building's bought energy in their own unit.
                const float area = resultArea();
                const auto& supply = p.run.SupplyRun.EnergySupply;
                const BBR_Edition& ed = p.run.RegulationCheckRun.VERSIONSDATA();
                std::vector<BBRDetailsUnit> units;
                // Units are numbered from 1, so UnitNr itself is included.
                for (int u = 1; u <= supply.UnitNr; ++u) {
                    const auto unit = supply.Unit(u);
                    if (!unit || unit->Heater_Nr == 10 || unit->Heater_Nr == 14) continue;  // solar collectors, cells
                    BBRDetailsUnit d;
                    d.fuel = unit->Fuel.Name;
                    // A fuel without a carrier is looked up as carrier 0. Where the edition has no
                    // factor for the carrier, 999 stands for none, as it does for the requirement
                    // table.
                    const int carrier = PrimEnergyDataFuel::CarrierOf(unit->FuelNr).value_or(0);
                    d.weight = ed.Viktningsfaktor(carrier).value_or(999.0f);
                    // The uses run from 1 to 3 but are stored from 0. An energy of 12000 over 150
                    // m² in a unit with Energy 1 gives 80; without a heated area the value is 0,
                    // which avoids a division by zero.
                    for (int j = 1; j <= 3; ++j)
                        d.energy[static_cast<std::size_t>(j - 1)] =
                            area > 0 ? supply.Energy(0, j, 3, u) / area * static_cast<double>(unit->Energy) : 0.0;
                    units.push_back(std::move(d));
                }
                const char d = decimalChar();
                // `area > 0` goes along because the energies are 0 both for an unused unit and for
                // a missing area.
                return MakeBBRDetails(units, fgeo, area > 0, d);
            });
        // The options as a dialog: the report refills when they close, however they were closed.
        w->SetOptions([this, w] {
            openBBROptions();
            // Connected after the window is open, as there is no dialog to connect to before; the
            // pointer is null if none was opened. With `w` as context object the connection ends
            // with the report, so a report that has been replaced and deleted is not refilled.
            if (QDialog* o = programWindow("BBR_Options"))
                QObject::connect(o, &QDialog::finished, w, [w] { w->FillData(); });
        });
        return w;
    }, false);
}

}  // namespace

// The table shares ownership of the object, which otherwise would be destroyed at the end of this
// function while the registered rows still need it.
void RegisterRegulationCommands(CommandTable& table, CommandHost& host) {
    auto self = std::make_shared<RegulationCommands>(host);
    table.keep(self);
    self->installZoneQuestion();
    self->Register(table);
}

// The rows are static, so they can be listed without a host or an instance, and without installing
// the zone question.
std::vector<CommandListing> RegulationCommandRows() {
    return ListRows<RegulationCommands>("regulation", RegulationCommands::rows());
}

}  // namespace kd7

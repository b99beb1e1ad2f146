#include "climate/gui/ClimateCommands.h"

#include "base/Texts.h"
#include "ui/commands/CommandHost.h"
#include "ui/commands/CommandRows.h"
#include "ui/commands/CommandTable.h"
#include <QDialog>
#include <QMainWindow>
#include <QTimer>

#include "simulation/regulation/RegulationCheckCalc.h"
#include "simulation/project/KD7module.h"
#include "base/Version.h"
#include "session/ProjectSession.h"
#include "files/NewProject.h"
#include <QPrintDialog>
#include <QPrinter>
#include "print/PageForm.h"
#include "simulation/accumulation/SolarUnitEstimate.h"
#include "print/plant/PlantInputPages.h"
#include "print/plant/VentilationLossPage.h"
#include "print/Printing.h"
#include "print/PrintChoice.h"
#include "session/SystemFileCommands.h"
#include "output/ResultPresenter.h"
#include "output/spreadsheet/ProjectWorkbook.h"
#include "output/ShortSummary.h"
#include "settings/folders/Adress.h"
#include "settings/language/LanguageTexts.h"
#include "settings/language/Language.h"
#include "settings/ProgramSettings.h"
#include "climate/sites/SiteFiles.h"
#include "platform/Folders.h"
#include "model/supply/PrimEnergyData.h"
#include "model/supply/PrimEnergyDataFuel.h"
#include "climate/gui/climatedata/ClimateData2Window.h"
#include "climate/gui/climatedata/ClimateDataSvebyWindow.h"
#include "climate/gui/climatedata/ClimateDataWindow.h"
#include "climate/gui/horizon/HorizonHost.h"
#include "climate/gui/sun/HourRadiationWindow.h"
#include "climate/gui/horizon/HorizonWindowChoice.h"
#include "climate/gui/horizon/HorizontalShading.h"
#include "climate/gui/horizon/HorizontalShadingW1.h"
#include "climate/gui/horizon/SessionHorizonHost.h"
#include "climate/gui/SelectNumOrGraph.h"
#include "model/regulation/gui/BBRZoneWindows.h"
#include "climate/gui/sun/Sollastfordelning.h"
#include "climate/gui/sun/show_sun.h"
#include "climate/gui/climatedata/UserClimate.h"
#include "climate/gui/sites/Sel_ort_Added.h"
#include "climate/gui/sites/StandardClimateFiles.h"
#include "climate/gui/Spcialesign.h"
#include "climate/gui/sites/sel_ort.h"
#include "climate/gui/sites/sel_ort_sveby.h"
#include "model/envelope/sketch/NewSet.h"
#include "climate/gui/sun/SolarGraph.h"
#include "climate/gui/sun/editsun.h"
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

// Keeps a horizon window's host beside the window, as its child.
struct HorizonHostKeeper final : QObject {
    explicit HorizonHostKeeper(QObject* parent) : QObject(parent) {}
    std::unique_ptr<HorizonHost> host;
};

class ClimateCommands final : public CommandContext {
public:
    using CommandContext::CommandContext;
    void Register(CommandTable& c);
    static std::span<const CommandRow<ClimateCommands>> rows();

private:
    void showDistributionInfo();
    void showHumidityInfo();
    void openSolarGraph();
    void openHorizon();
    void deleteDetailedHorizon();
    void openOwnClimateData();
    void openSolarLoadDistribution();
    void openFacadeSun();
    void openUserClimate();
    void openFolderSiteWindow() { openSiteWindow(false); }
    void openStandardSiteWindow() { openSiteWindow(true); }
    void openInputMode();
    void openSpecialSigns();
    void openClimateData();
    void openStandardClimateFiles();
    void openAddedSites();
    void openHourRadiation();
    // "Editera solkurvor" over the project's climate, from the climate data window.
    void openSolarCurveEditor(QWidget* parent, char decimalSign);
    // "Val av ort" from the climate folder, or over the standard-climate sites.
    void openSiteWindow(bool standardClimate);
    // The project's texts in the language, for a window's services.
    Texts languageTexts() const { return [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); }; }
    // A message of a window, with its icon.
    std::function<void(const std::string&)> teller(MessageIcon icon) const {
        return [this, icon](const std::string& m) { s_.session->services().ui.message(m, "KD7", icon); };
    }
    // The construction window would keep what it opened with: it closes on OK.
    EditorCommitHooks constructionClosingHooks() {
        return commitHooks([this] {
            if (QDialog* o = programWindow("Bygg_kon")) o->close();
        });
    }
    std::string said(int n, const char* builtIn) const {
        const std::string t = text(n);
        return t.empty() ? std::string(builtIn) : t;
    }
};

void ClimateCommands::Register(CommandTable& c) {
    addRows(c, "climate", rows());
    // An open solar graph shows the run that just ended.
    c.afterProjectChange([this](bool calculated) {
        if (auto* graph = dynamic_cast<SolarGraph*>(programWindow("SolarGraph")); calculated && graph) graph->rita();
    });
}

std::span<const CommandRow<ClimateCommands>> ClimateCommands::rows() {
    using R = ClimateCommands;
    using N = CommandNeeds;
    constexpr N P = N::Project;
    constexpr N PS = N::Project | N::Settings;
    static constexpr CommandRow<R> kRows[] = {
        // The site's extra climate information, in the chosen language.
        {"Climate_1", &R::showDistributionInfo},
        {"Climate_2", &R::showHumidityInfo},
        // The solar heat and radiation of the last run against the outdoor temperature.
        {"MNU_FlowSun", &R::openSolarGraph, P},
        {"MNUEdit_sun", &R::openHorizon, PS},
        {"MNUEdit_sunDelete", &R::deleteDetailedHorizon, PS},
        {"MNUClimateChange", &R::openOwnClimateData, PS | N::ModalParent},
        {"MNUSolFlyttning", &R::openSolarLoadDistribution, PS},
        {"MNUData_sun", &R::openFacadeSun, PS | N::ModalParent},
        {"MNUKlimatOwn", &R::openUserClimate, PS},
        // The site from the climate folder and from the standard-climate table.
        {"MNULoc_sel", &R::openFolderSiteWindow, PS | N::ModalParent},
        {"mnusveby16", &R::openStandardSiteWindow, PS | N::ModalParent},
        {"MNUOptionB", &R::openInputMode, PS},
        {"MNUSpecialeSign", &R::openSpecialSigns, PS},
        {"MNULoc_selinfo", &R::openClimateData, PS | N::ModalParent},
        // From the developer launcher.
        {"StandardClimateFiles", &R::openStandardClimateFiles, PS | N::Road | N::ModalParent},
        {"Sel_ort_Added", &R::openAddedSites, PS | N::Road | N::ModalParent},
        {"HourRadiationWindow", &R::openHourRadiation, PS | N::Road},
    };
    return kRows;
}

void ClimateCommands::showDistributionInfo() {
    const std::string t = text(8607);
    QMessageBox::information(window(), "KD7", Q(t.empty() || t.front() == '<' ? "Det finns för denna ort detaljerad information om fördelingen över året" : t));
}

void ClimateCommands::showHumidityInfo() {
    const std::string t = text(8608);
    QMessageBox::information(window(), "KD7", Q(t.empty() || t.front() == '<' ? "Det finns för denna ort detaljerad information om fukt" : t));
}

void ClimateCommands::openSolarGraph() {
    showProgramWindow("SolarGraph", [this]() -> QDialog* { return new SolarGraph(*s_.session, window()); }, false);
}

// Back to the simple horizon: the detailed one's parts go, after the user agrees.
void ClimateCommands::deleteDetailedHorizon() {
    const int answer = s_.session->services().ui.ask(
        said(15067, "De data som är inlagda i den avanserade horisonten kommer att försvinna. Vill du forsätta?"),
        said(4050, "Ta bort"), Buttons::YesNo, AnswerNo);
    if (answer != AnswerYes) return;
    s_.session->project().envelope.BuildingHorizon.reset(said(7594, "Horisont"));
    const EditorCommitHooks h = commitHooks([] {});
    h.changed("EditSunDelete");
    h.calculate();
    // With no detailed horizon there is nothing left to remove.
    setVisible("MNUEdit_sunDelete", false);
}

void ClimateCommands::openOwnClimateData() {
    showProgramWindow("ClimateData2", [this]() -> QDialog* {
        KD7module& p = s_.session->project();
        OwnClimatePresenter::Services svc;
        svc.message = teller(MessageIcon::None);
        svc.text = languageTexts();
        svc.decimalSign = s_.settings->DecimalSign.empty() ? '.' : s_.settings->DecimalSign[0];
        // The construction window would keep the climate it opened with.
        svc.hooks = constructionClosingHooks();
        svc.library = s_.settings->Climate();
        return new ClimateData2Window(p.climate.tables, std::move(svc), s_.texts, window());
    }, true);
}

// The solar-load distribution: working copies; OK stores them and
// calculates once.
void ClimateCommands::openSolarLoadDistribution() {
    showProgramWindow("Sollastfordelning", [this]() -> QDialog* {
        KD7module& p = s_.session->project();
        SolarLoadDistributionPresenter::Services svc;
        svc.message = teller(MessageIcon::Warning);
        svc.text = languageTexts();
        svc.ui = &s_.session->services().ui;
        // The construction window would keep the distribution it opened with.
        svc.hooks = constructionClosingHooks();
        const char sign = s_.settings->DecimalSign.empty() ? '.' : s_.settings->DecimalSign[0];
        return new Sollastfordelning(p, std::move(svc), sign, window());
    }, false);
}

// The radiation on the facades at one outdoor temperature; a tried
// angle or ground reflection is kept only when the user says so.
void ClimateCommands::openFacadeSun() {
    showProgramWindow("show_sun", [this]() -> QDialog* {
        SolarFacadeView::Services svc;
        svc.ui = &s_.session->services().ui;
        svc.text = languageTexts();
        svc.hooks = constructionClosingHooks();
        return new show_sun(s_.session->project(), std::move(svc), window());
    }, true);
}

// A synthetic climate of fixed or lower levels; "Verkställ" makes it
// the project's climate and calculates.
void ClimateCommands::openUserClimate() {
    showProgramWindow("UserClimate", [this]() -> QDialog* {
        UserClimatePresenter::Services svc;
        svc.message = teller(MessageIcon::Warning);
        svc.text = languageTexts();
        svc.hooks = constructionClosingHooks();
        svc.chooseFile = [this](bool save, const std::string& title) {
            FileChoice choice;
            choice.mode = save ? FileChoice::Mode::Save : FileChoice::Mode::Open;
            choice.title = title;
            choice.filter = "Text (*.txt)|*.txt";
            if (save)
                choice.suggestedName =
                    TextOrDefault(s_.session->services().text, 16868, "Temperaturkurvor") + ".txt";
            return s_.session->services().ui.chooseFile(choice);
        };
        return new UserClimate(s_.session->project().climate.tables, std::move(svc), window());
    }, false);
}

void ClimateCommands::openInputMode() {
    showProgramWindow("SelectNumOrGraph", [this]() -> QDialog* {
        return new SelectNumOrGraph(s_.session->project().building.Pl_GraphicInput == 1,
                                    [this](int n) { return text(n); }, window());
    }, false);
}

void ClimateCommands::openSpecialSigns() {
    showProgramWindow("Spcialesign", [this]() -> QDialog* { return new Spcialesign(window()); }, false);
}

// The climate data of the project's climate: a standard-year site has its own window.
void ClimateCommands::openClimateData() {
    KD7module& p = s_.session->project();
    const char sign = s_.settings->DecimalSign.empty() ? '.' : s_.settings->DecimalSign[0];
    if (p.climate.tables.Kl_SvebyNr != 0) {
        showProgramWindow("ClimateData_Sveby", [this, sign]() -> QDialog* {
            KD7module& q = s_.session->project();
            return new ClimateDataSvebyWindow(q.climate.tables, q.climate.standardYear,
                                              q.record.Kv_SvebyClimateSet, sign, s_.texts, window());
        }, true);
        return;
    }
    showProgramWindow("ClimateData", [this, sign]() -> QDialog* {
        ClimateDataPresenter::Services svc;
        svc.text = languageTexts();
        svc.decimalSign = sign;
        std::string language = s_.settings->DefinedLanguage();
        for (char& ch : language) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        svc.estonian = language == "EESTI";
        auto* w = new ClimateDataWindow(s_.session->project().climate.tables, s_.settings->Climate(),
                                        std::move(svc), s_.texts, window());
        w->setSolarCurveEditor([this, w, sign] { openSolarCurveEditor(w, sign); });
        return w;
    }, true);
}

void ClimateCommands::openStandardClimateFiles() {
    showProgramWindow("StandardClimateFiles", [this]() -> QDialog* {
        return new StandardClimateFiles({}, window(), [this](int n) { return text(n); });
    }, true);
}

void ClimateCommands::openAddedSites() {
    showProgramWindow("Sel_ort_Added", [this]() -> QDialog* {
        // The folder and the workbook are chosen in the program's own file
        // window; the folder is the one of the file chosen in it.
        const auto choose = [this](int title, std::string filter, const std::string& start, bool folder) {
            FileChoice c;
            c.title = text(title);
            c.filter = std::move(filter);
            c.folder = folder ? std::filesystem::path(start) : std::filesystem::path(start).parent_path();
            const auto chosen = s_.session->services().ui.chooseFile(c);
            if (!chosen) return std::string();
            return (folder ? chosen->parent_path() : *chosen).string();
        };
        Sel_ort_Added::Services svc{
            *s_.settings, s_.session->project().climate.standardYear.SvebySites,
            [this](const std::string& m) {
                s_.session->services().ui.message(m, "KD7", MessageIcon::Warning);
            },
            [this, choose](const std::string& start) {
                return choose(16925, text(7490) + " (*.*)|*.*", start, true);
            },
            [choose](const std::string& start) {
                return choose(16912, "Excel (*.xlsx)|*.xlsx", start, false);
            },
            [this](int n) { return text(n); }};
        return new Sel_ort_Added(std::move(svc), window());
    }, true);
}

// The hourly radiation of the project's standard year, from a copy of it.
void ClimateCommands::openHourRadiation() {
    const KD7module& p = s_.session->project();
    const SVEBY16_ClimateClass* year =
        p.climate.tables.Kl_SvebyNr > 0
            ? p.climate.standardYear.SvebySites.HourClimate()
            : nullptr;
    if (!year) {
        s_.session->services().ui.message(text(9313), "KD7");
        return;
    }
    const char sign = s_.settings && !s_.settings->DecimalSign.empty()
                          ? s_.settings->DecimalSign[0]
                          : '.';
    showProgramWindow("Hour_Radiation_Form", [this, year, sign]() -> QDialog* {
        return new HourRadiationWindow(*year, sign, window(), s_.session->services().text);
    }, false);
}

void ClimateCommands::openSolarCurveEditor(QWidget* parent, char sign) {
    KD7module& p = s_.session->project();
    editsun::Services svc;
    svc.editor.decimalSign = sign;
    // The curves are the climate's, not the project's input: storing them
    // calculates without marking the project changed.
    svc.editor.hooks.recalculate = [this] {
        calculateBusy("Editsun", 1);
        afterProjectChange(true);
    };
    svc.ui = &s_.session->services().ui;
    svc.text = languageTexts();
    svc.folderChosen = [this](const std::filesystem::path& file) {
        if (file.has_parent_path()) s_.session->services().settings.Adress().Project()->SetDir(file.string());
    };
    svc.tMin = p.run.Kv_AirTempMin(0);
    svc.tMax = p.run.Kv_AirTempMax(0);
    auto* w = new editsun(p.climate.tables, p.climate.Bl_WindowReflection - 1, std::move(svc), parent);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::WindowModal);
    w->show();
}

void ClimateCommands::openSiteWindow(bool standardClimate) {
    ClimateLoadContext* climate = s_.session->services().climate;
    auto text = languageTexts();
    if (!climate) {
        s_.session->services().ui.message(text(9208), "KD7", MessageIcon::Information);
        return;
    }
    auto after = [this] { afterProjectChange(true); };
    if (standardClimate) {
        showProgramWindow("sel_ort_sveby", [this, climate, text, after]() -> QDialog* {
            SiteReadOptions read{s_.settings ? s_.settings->DefinedLanguage() : std::string(), text, climate->readText};
            // The climate-folder locator: a file chosen in the folder, or in
            // one of its year folders, names it; the program uses it from then on.
            auto locate = [this, climate, text]() -> std::optional<std::filesystem::path> {
                FileChoice c;
                c.title = text(15081);
                c.filter = text(15082) + " (*.clm)|*.clm|" + text(15083) + " (*.*)|*.*";
                c.folder = climate->climateDir;
                const auto chosen = s_.session->services().ui.chooseFile(c);
                if (!chosen) return std::nullopt;
                const std::filesystem::path folder = ClimateFolderOfFile(*chosen);
                climate->climateDir = folder;
                if (s_.settings) {
                    s_.settings->Adress().Climate()->Dir = PathToStored(folder);
                    // Kept at once, as the options keep it: the next start reads its projects' sites there.
                    if (s_.settings->DontUseReg == 0) s_.settings->Transfer_FromTo_Reg("Save");
                    s_.settings->SaveIniFile();
                }
                return folder;
            };
            return new sel_ort_sveby({*s_.session, climate->climateDir, text, after, std::move(read), std::move(locate)},
                                     window());
        }, true);
        return;
    }
    // The site menu's window is the one the user switched to last.
    const bool corrected = s_.settings && s_.settings->SiteDialog == 1;
    const std::string name = corrected ? "sel_ort_int" : "sel_ort";
    showProgramWindow(name, [this, climate, text, after, corrected]() -> QDialog* {
        SiteReadOptions read{s_.settings ? s_.settings->DefinedLanguage() : std::string(), text, climate->readText};
        auto other = [this, corrected] {
            if (s_.settings) {
                s_.settings->SiteDialog = corrected ? 0 : 1;
                if (s_.settings->DontUseReg == 0)
                    s_.settings->Reg().Transfer_One_FromTo_Reg("Save", &s_.settings->SiteDialog, "Long", "SiteDialog");
            }
            // After the closing window has left the list of open windows.
            QTimer::singleShot(0, window(), [this] { openSiteWindow(false); });
        };
        sel_ort::Services svc{*s_.session, climate->climateDir, std::move(read), text, after, std::move(other),
                              nullptr, {}};
        if (s_.settings) {
            svc.askZone = &s_.settings->GetBBRZone;
            svc.storeAskZone = [this] { StoreZoneSetting(*s_.settings); };
        }
        if (corrected) return new sel_ort_int(std::move(svc), window());
        return new sel_ort(std::move(svc), window());
    }, true);
}

void ClimateCommands::openHorizon() {
    // A simplified building horizon opens in the simple dialog, any other
    // in the editor; never both at once. Not modal: the user keeps working
    // in the main window beside it.
    const bool simple = OpensInSimpleDialog(s_.session->project().envelope.BuildingHorizon);
    const std::string name = simple ? "HorizontalShadingW1" : "HorizontalShading";
    if (QDialog* other = programWindow(simple ? "HorizontalShading" : "HorizontalShadingW1")) other->close();
    showProgramWindow(name, [this, simple, name]() -> QDialog* {
        // The horizon window writes into the project itself on OK and then
        // reports the change: mark it and calculate.
        auto host = std::make_unique<SessionHorizonHost>(
            *s_.session, numbers(), s_.texts,
            [this](const std::string& changed) {
                const EditorCommitHooks h = commitHooks([] {});
                h.changed(changed);
                h.calculate();
            },
            [this] { setVisible("MNUEdit_sunDelete", true); });
        QDialog* w = simple ? static_cast<QDialog*>(new HorizontalShadingW1(*host, 1, window()))
                            : static_cast<QDialog*>(new HorizontalShading(*host, 1, window()));
        w->setObjectName(QString::fromStdString(name));
        // The host lives as long as its window: a child goes after the window's own parts.
        (new HorizonHostKeeper(w))->host = std::move(host);
        return w;
    }, false);
}

}  // namespace

void RegisterClimateCommands(CommandTable& table, CommandHost& host) {
    auto self = std::make_shared<ClimateCommands>(host);
    table.keep(self);
    self->Register(table);
}

std::vector<CommandListing> ClimateCommandRows() { return ListRows<ClimateCommands>("climate", ClimateCommands::rows()); }

}  // namespace kd7

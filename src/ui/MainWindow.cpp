#include "ui/MainWindow.h"

#include "analysis/gui/AnalysisCommands.h"
#include "climate/gui/ClimateCommands.h"
#include "model/envelope/gui/EnvelopeCommands.h"
#include "model/loads/gui/LoadsCommands.h"
#include "model/regulation/gui/RegulationCommands.h"
#include "model/supply/gui/SupplyCommands.h"
#include "model/ventilation/gui/VentilationCommands.h"
#include "output/gui/OutputCommands.h"
#include "results/gui/ResultCommands.h"
#include "solar/gui/SolarCommands.h"

#include "model/envelope/UValue_Class.h"

#include "analysis/gui/AnalysisResultWindow.h"
#include "analysis/gui/ComparisonWindow.h"
#include "analysis/gui/MeasureEditorWindow.h"
#include "analysis/gui/ProfitabilityWindow.h"
#include "analysis/gui/SetTotalMeasuresWindow.h"
#include "analysis/gui/TotalAnalysWindow.h"
#include "analysis/gui/TotalSimpleWindow.h"
#include "analysis/combined/gui/AutoCalcWindow.h"
#include "analysis/combined/gui/BatchWindow.h"
#include "analysis/combined/CombinedPageHead.h"
#include "analysis/combined/CombinedReportText.h"
#include "analysis/combined/gui/ResultCoOpWindow.h"
#include "analysis/series/gui/SeriesWindow.h"
#include "analysis/series/gui/ScenarioWindow.h"
#include "analysis/series/gui/StudyWindows.h"
#include "analysis/gui/EconomyWindow.h"
#include "model/regulation/gui/BBRText12.h"
#include "model/regulation/gui/PE_Faktor_Form.h"
#include "model/regulation/gui/BBR_Options.h"
#include "model/regulation/gui/BBRText13.h"
#include "model/regulation/gui/BBRZoneWindows.h"
#include "model/regulation/gui/BBR_Krav.h"
#include "model/regulation/gui/FEBY12_Windows.h"
#include "simulation/regulation/RegulationCheckCalc.h"
#include "analysis/gui/PriceDialogs.h"
#include "model/project/EconomyInput.h"
#include "simulation/project/KD7module.h"
#include "base/Version.h"

#include "session/ProjectSession.h"
#include "output/CalculationSummary.h"
#include "platform/gui/PageSurfaces.h"
#include "files/NewProject.h"
#include <QPrintDialog>
#include <QPrinter>
#include "print/BarDiagramPage.h"
#include "print/PageForm.h"
#include "solar/gui/SolarCellDetailWindow.h"
#include "solar/gui/SolarCellWindow.h"
#include "print/DesignPowerPage.h"
#include "print/HeatProductionPage.h"
#include "print/EnergyDistributionPage.h"
#include "print/gui/ChartImages.h"
#include "print/ResultPages.h"
#include "simulation/accumulation/DesignHeatPower.h"
#include "simulation/accumulation/SolarUnitEstimate.h"
#include "print/CollectorPage.h"
#include "print/ResultsPage.h"
#include "print/PlantStatusPage.h"
#include "print/PlantInputPages.h"
#include "print/SystemPage.h"
#include "print/VentilationLossPage.h"
#include "print/Printing.h"
#include "print/gui/PdfPrint.h"
#include "print/PrintChoice.h"
#include "print/PageNumbering.h"
#include "print/ExtraElectricityPage.h"
#include "ui/PrintDialog.h"
#include "ui/PrintPreviewWindow.h"
#include "ui/ProjectIdWindow.h"
#include "settings/PrinterProp.h"
#include "simulation/project/RunContext.h"
#include "session/SystemFileCommands.h"
#include "output/ResultPresenter.h"
#include "output/spreadsheet/ProjectWorkbook.h"
#include "output/spreadsheet/gui/CopyToExcelForm.h"
#include "output/gui/CurveExportWindows.h"
#include "output/ShortSummary.h"
#include "ui/ExportSettingsForm.h"
#include "settings/LanguageTable.h"
#include "results/gui/HeatBalanceTempWindow.h"
#include "results/gui/DurationOfPowerWindow.h"
#include "results/gui/HeatProductionWindow.h"
#include "base/FormatPattern.h"
#include "results/gui/EnergyDistributionWindow.h"
#include "results/gui/HeatBalanceWindow.h"
#include "results/gui/Benamningar.h"
#include "results/gui/ChangeResults.h"
#include "results/gui/DefinitionDialog.h"
#include "results/gui/ExtremShow.h"
#include "results/gui/PlantStatusWindow.h"
#include "results/gui/ShowEnergy.h"
#include "results/gui/ShowHotwaterenergy.h"
#include "results/gui/IndoorTempAverageShow.h"
#include "results/gui/ShowPattern.h"
#include "results/gui/ShowDatac.h"
#include "results/gui/MonthData.h"
#include "results/gui/ResSiff.h"
#include "results/gui/ResultWindow.h"
#include "results/gui/Welcome.h"
#include "platform/Encoding.h"
#include "platform/Folders.h"
#include "platform/gui/DesktopWebBrowser.h"
#include "platform/gui/FormLanguageTexts.h"
#include "settings/Adress.h"
#include "settings/LanguageTexts.h"
#include "settings/Language.h"
#include "settings/ProgramBackup_Class.h"
#include "settings/ProgramSettings.h"
#include "platform/gui/QtUserDialogs.h"
#include "platform/gui/WindowFit.h"
#include "model/regulation/gui/ProjectAverageU.h"
#include "ui/EditMenuAction.h"
#include "ui/FileAdminWindows.h"
#include "ui/OptionForm.h"
#include "model/supply/PrimEnergyData.h"
#include "model/supply/PrimEnergyDataFuel.h"
#include "ui/AboutBox.h"
#include "ui/ProgramWindows.h"
#include "ui/RegistryCleanup.h"
#include "ui/UpdateCheck.h"
#include "ui/ProjectEditors.h"
#include "ui/TestFunctionForm.h"
#include "ui/Formhandler.h"
#include "ui/ImportExcelData.h"
#include "ui/ProjectSearchWindow.h"
#include "files/FileJoin.h"
#include "output/report/gui/ReportDocumentWindow.h"
#include "output/report/gui/ReportGenerate.h"
#include "output/report/gui/Notes.h"
#include "session/ParallelRuns.h"
#include "model/supply/gui/SystemWindow.h"
#include "settings/ShemaGrupp.h"
#include "climate/gui/ClimateData2Window.h"
#include "climate/gui/ClimateDataSvebyWindow.h"
#include "climate/gui/ClimateDataWindow.h"
#include "climate/gui/HorizonHost.h"
#include "climate/gui/HourRadiationWindow.h"
#include "climate/gui/HorizontalShading.h"
#include "climate/gui/SelectNumOrGraph.h"
#include "climate/gui/Sollastfordelning.h"
#include "climate/gui/show_sun.h"
#include "climate/gui/UserClimate.h"
#include "results/gui/Power_show.h"
#include "output/export/gui/ExportfWindow.h"
#include "model/materials/gui/CalcSheildTempWindow.h"
#include "results/gui/CopyGraphForm.h"
#include "output/export/gui/VariableTableWindow.h"
#include "climate/gui/Sel_ort_Added.h"
#include "climate/gui/StandardClimateFiles.h"
#include "climate/gui/Spcialesign.h"
#include "climate/gui/sel_ort.h"
#include "climate/gui/sel_ort_sveby.h"
#include "model/envelope/NewSet.h"
#include "model/envelope/gui/Graph_Menu.h"
#include "model/loads/gui/Byggnad.h"
#include "model/ventilation/gui/ControlledArea.h"
#include "model/ventilation/gui/UnbalancedFlows2Window.h"
#include "model/loads/gui/HotWaterSystemWindow.h"
#include "model/loads/gui/HotWaterBenWindow.h"
#include "model/loads/gui/HotWaterWindow.h"
#include "model/ventilation/gui/FanScheduleDraft.h"
#include "model/ventilation/gui/SystemTypeWindow.h"
#include "model/ventilation/gui/KlimateControlWindow.h"
#include "model/ventilation/gui/SystemValuesWindow.h"
#include "model/ventilation/gui/SystemEditorWindow.h"
#include "model/ventilation/gui/VentilationUnitListWindow.h"
#include "model/loads/gui/MonthCutOffsWindow.h"
#include "model/loads/gui/RoomTypeLoadWindow.h"
#include "model/loads/gui/user_2017.h"
#include "model/supply/gui/DimEffekt.h"
#include "model/loads/gui/ExtraEl.h"
#include "model/ventilation/gui/FonsteroppningarForm.h"
#include "model/ventilation/gui/ExtremWindow.h"
#include "model/supply/gui/BreakPointWindow.h"
#include "model/ventilation/gui/HumInAirWindow.h"
#include "model/ventilation/gui/IndoorTempWindow.h"
#include "model/ventilation/gui/AirFlowChartWindow.h"
#include "climate/gui/SolarGraph.h"
#include "climate/gui/editsun.h"
#include "model/ventilation/gui/IndoorTempCalcWindow.h"
#include "simulation/driver/Driver.h"
#include "model/ventilation/gui/FrequencyWindow.h"
#include "model/ventilation/gui/ClassTempTablesOfRun.h"
#include "model/ventilation/gui/LatentCoolWindow.h"
#include "model/ventilation/gui/LossisWindow.h"
#include "model/ventilation/gui/WindCalculationWindow.h"
#include "model/ventilation/gui/WindPressureWindow.h"
#include "model/supply/gui/DimUtetempForm.h"
#include "model/supply/gui/EnergyCurves.h"
#include "model/supply/gui/ResultCoEnergy.h"
#include "model/ventilation/gui/ReturnAirWindow.h"
#include "model/supply/gui/EnergiTillforsel_2.h"
#include "model/supply/gui/HeatPumpWindow.h"
#include "simulation/accumulation/HeatPumpBuildingDemandOfRun.h"
#include "model/supply/gui/HeatSystemPartForms.h"
#include "settings/Adress.h"
#include "model/envelope/gui/BerInreTyngd.h"
#include "model/envelope/gui/Bygg_kon.h"
#include "model/envelope/gui/EasyInput.h"
#include "model/envelope/gui/Wall.h"
#include "model/envelope/gui/CalculateWall.h"
#include "model/envelope/gui/Element.h"
#include "model/envelope/gui/MaterialTableEditor.h"
#include "model/envelope/gui/Uval_calc.h"
#include "model/envelope/gui/Uvalplatta.h"
#include "model/envelope/gui/WinList.h"
#include "model/envelope/gui/UM.h"
#include "model/envelope/gui/Kon_win.h"
#include "model/materials/Material.h"
#include "platform/AtomicFile.h"
#include "model/envelope/gui/CalcLeakForm.h"
#include "output/ResultPresenter.h"
#include "print/PageForm.h"
#include "results/gui/ResultWindow.h"
#include "simulation/project/KD7module.h"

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

namespace kd7 {

namespace {

constexpr int kTwipsPerPixel = 15;

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::string RecentName(int i) { return "MNUFile_last(" + std::to_string(i) + ")"; }

// The tooltip of an item whose window is not built yet.
constexpr int kNotAvailableText = 6281;
constexpr int kNoSiteInformationText = 6282;
constexpr int kNoHeatPartText = 6283;
constexpr int kNoManualText = 6284;

// An item without its window or routine is left out of the menu, except where
// the design itself has it off: there it stays, saying why.
bool HiddenAsMissing(const MenuItemSpec& m, const std::vector<std::string>& missing) {
    return !m.disabled && std::find(missing.begin(), missing.end(), m.name) != missing.end();
}

// Items whose check mark is the state they show.
bool Checkable(const std::string& name) {
    return name == "MNUShowHelpTable" || name == "MNUShowHelpGraph" || name == "MNUHelp_ShowResInSiff" ||
           name == "MNU_ShowAllMenu" || name == "MNUDispFast" || name == "MNUBuilding_kon_sel_graf";
}

// Big enough for the menu bar and the result window.
constexpr int kMinimumWidth = 1024, kMinimumHeight = 720;

}  // namespace

QRect PlaceOnScreen(const QRect& stored) {
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return QRect(stored.topLeft(), stored.size().expandedTo(QSize(kMinimumWidth, kMinimumHeight)));
    // A stored place whose top left lies on no screen (a screen since
    // removed, a frame above the top) is not used.
    QScreen* screen = nullptr;
    for (QScreen* s : QGuiApplication::screens())
        if (s->availableGeometry().contains(stored.topLeft())) screen = s;
    const QRect avail = (screen ? screen : primary)->availableGeometry();
    const QSize size = stored.size().expandedTo(QSize(kMinimumWidth, kMinimumHeight)).boundedTo(avail.size());
    QPoint at = screen ? stored.topLeft() : avail.center() - QPoint(size.width() / 2, size.height() / 2);
    at.setX(std::clamp(at.x(), avail.left(), avail.left() + avail.width() - size.width()));
    at.setY(std::clamp(at.y(), avail.top(), avail.top() + avail.height() - size.height()));
    return QRect(at, size);
}

MainWindow::MainWindow(MainWindowServices services, QWidget* parent) : QMainWindow(parent), s_(std::move(services)) {
    setObjectName("Grunden");
    setWindowTitle("KD7");
    // The export items of the File menu are shown, none in fast mode, until
    // the export settings say otherwise.
    ui_.Pl_ExportChoice(1) = ui_.Pl_ExportChoice(3) = ui_.Pl_ExportChoice(5) = 1;
    area_ = new QMdiArea(this);
    area_->setObjectName("MDIArea");
    setCentralWidget(area_);
    statusBar()->showMessage(Q(ProgramVersionText()));
    // These views hold the open project itself; another project closes them
    // before the one they read is gone.
    if (s_.session)
        s_.session->beforeProjectReplaced = [this] {
            for (const char* name : {"MonthData", "ResSiff", "SolarCell_Form", "SolarCell_ShowDetail_Form",
                                     "BBRText12", "show_sun"})
                if (QDialog* w = programWindow(name)) w->close();
        };
    // A climate file without the site's regulation zones asks for them.
    if (s_.session && s_.settings) InstallZoneQuestion(*s_.session, *s_.settings, this);

    // The stored geometry, limited to the screen.
    ResizeBusy = true;
    if (s_.settings) {
        ProgramSettings& p = *s_.settings;
        const QRect g = PlaceOnScreen(QRect(p.Grunden_Left / kTwipsPerPixel, p.Grunden_Top / kTwipsPerPixel,
                                            p.Grunden_Width / kTwipsPerPixel, p.Grunden_Height / kTwipsPerPixel));
        resize(g.size());
        // move() places the frame: its title bar lands on the screen too.
        move(g.topLeft());
        if (p.Grunden_WindowState == 2) setWindowState(Qt::WindowMaximized);
    } else {
        resize(1024, 720);
    }
    ResizeBusy = false;

    grunTimer.setSingleShot(true);
    grunTimer.setInterval(100);
    TimerShutdown.setSingleShot(true);
    TimerShutdown.setInterval(20000);
    connect(&TimerShutdown, &QTimer::timeout, this, [this] {
        NoticeDone = 1;
        if (notice_) notice_->close();
        emit noticeDone();
    });

    buildMenus();
    // The help boxes start as their items are ticked.
    if (QAction* a = item("MNUShowHelpTable")) ui_.Pl_ShowHelpBox(1) = a->isChecked();
    if (QAction* a = item("MNUShowHelpGraph")) ui_.Pl_ShowHelpBox(2) = ui_.Pl_ShowHelpBox(3) = a->isChecked();
    connectCommands();
    MDIForm_Activate();
    MainMenuStates();
}

MainWindow::~MainWindow() {
    if (s_.session) {
        s_.session->beforeProjectReplaced = nullptr;
        RemoveZoneQuestion(*s_.session);
    }
    // The result window and the editors use the presenter and the editing
    // records held here: they go first.
    delete results_.data();
    for (auto& [name, w] : windows_) delete w.data();
    windows_.clear();
}

QSize MainWindow::documentAreaSize() const { return area_->size(); }

ResultWindow* MainWindow::resultWindow() const { return results_.data(); }

std::string MainWindow::text(int n) const {
    if (!s_.texts) return {};
    std::string t = s_.texts->Strings(n);
    return t.size() > 1 && t.front() == '<' ? std::string() : t;
}

QAction* MainWindow::item(const std::string& name) const {
    auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second;
}

QMenu* MainWindow::menu(const std::string& name) const {
    auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

void MainWindow::buildMenus() {
    const auto tree = MenuTree();
    std::vector<QMenu*> open;  // the menu of each level
    for (std::size_t i = 0; i < tree.size(); ++i) {
        const MenuItemSpec& m = tree[i];
        const bool isMenu = i + 1 < tree.size() && tree[i + 1].level > m.level;
        open.resize(static_cast<std::size_t>(m.level));
        QMenu* parentMenu = m.level > 0 ? open.back() : nullptr;
        const QString design = m.text > 0 ? QString::number(m.text) : QString();
        auto place = [&](QAction* a) {
            if (parentMenu) parentMenu->addAction(a);
            else menuBar()->addAction(a);
        };
        if (m.count > 0) {
            // The recent files: captions from the list, hidden until filled.
            for (int k = 1; k <= m.count; ++k) {
                auto* a = new QAction(QString("&%1").arg(k), parentMenu ? static_cast<QObject*>(parentMenu) : this);
                a->setObjectName(Q(RecentName(k)));
                a->setVisible(false);
                place(a);
                items_[RecentName(k)] = a;
            }
            continue;
        }
        QAction* action = nullptr;
        if (isMenu) {
            QMenu* sub = parentMenu ? parentMenu->addMenu(design) : menuBar()->addMenu(design);
            sub->setObjectName(m.name);
            sub->menuAction()->setObjectName(QString(m.name) + "_action");
            menus_[m.name] = sub;
            // The reason of a disabled item shows on its tooltip.
            sub->setToolTipsVisible(true);
            DesignMenuCaptions.emplace_back(sub, design);
            open.push_back(sub);
            action = sub->menuAction();
        } else {
            action = new QAction(design, parentMenu ? static_cast<QObject*>(parentMenu) : this);
            action->setObjectName(m.name);
            place(action);
            DesignMenuCaptions.emplace_back(action, design);
            if (*m.key) action->setShortcut(QKeySequence(m.key));
        }
        if (Checkable(m.name)) {
            action->setCheckable(true);
            action->setChecked(m.checked);
        }
        action->setVisible(!m.hidden);
        action->setEnabled(!m.disabled);
        items_[m.name] = action;
    }
    // The built-in Swedish texts for numbers the language file lacks.
    if (s_.texts)
        for (const MenuItemSpec& m : tree)
            if (m.text > 0 && s_.texts->Strings(m.text).rfind('<', 0) == 0) s_.texts->SetStrings(m.text, m.design);
}

void MainWindow::setVisible(const char* name, bool visible) {
    if (QAction* a = item(name)) a->setVisible(visible);
}

void MainWindow::setEnabled(const char* name, bool enabled) {
    if (QAction* a = item(name)) a->setEnabled(enabled);
}

void MainWindow::connectCommands() {
    auto& c = commands_;
    RegisterResultCommands(c, *this);
    RegisterClimateCommands(c, *this);
    RegisterAnalysisCommands(c, *this);
    RegisterRegulationCommands(c, *this);
    RegisterOutputCommands(c, *this);
    RegisterSolarCommands(c, *this);
    RegisterVentilationCommands(c, *this);
    RegisterEnvelopeCommands(c, *this);
    RegisterLoadsCommands(c, *this);
    RegisterSupplyCommands(c, *this);
    c["MNUFile_new1"] = [this] { MNU_File_new_(1); };
    c["MNUFile_new2"] = [this] { MNU_File_new_(2); };
    c["MNUFile_new3"] = [this] { MNU_File_new_(3); };
    c["MNUFile_load"] = [this] { MNUFile_load_Click(); };
    c["MNUFile_save"] = [this] { MNUFile_save_Click(); };
    c["MNUFile_save_as"] = [this] { MNUFile_save_as_Click(); };
    c["MNUEdit_exit"] = [this] { close(); };
    c["MnuBackUp_1"] = [this] { RestoreBackUp(2); };
    c["MNU_recalc"] = [this] { MNU_recalc_Click(); };
    if (s_.session && s_.settings) {
        c["MNUPrint"] = [this] { MNUPrint_Click(); };
        c["mnuStandardPrint"] = [this] { mnuStandardPrint_Click(); };
    }
    c["MNU_emerge"] = [this] {
        if (!s_.session) return;
        // The menus an input window left off come back first.
        EnableMainMenus();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        s_.session->Calculate("Refresh", 2);
        QApplication::restoreOverrideCursor();
        showResults(true);
    };
    c["MNU_ShowAllMenu"] = [this] {
        ui_.Pl_ShowAllMenus = !ui_.Pl_ShowAllMenus;
        item("MNU_ShowAllMenu")->setChecked(ui_.Pl_ShowAllMenus);
        MDIForm_Activate();
    };
    c["MNUShowHelpTable"] = [this] {
        ui_.Pl_ShowHelpBox(1) = item("MNUShowHelpTable")->isChecked();
        syncResultOptions();
        // A help box shown under the old choice goes.
        if (results_) results_->refresh();
        MDIForm_Activate();
    };
    c["MNUShowHelpGraph"] = [this] {
        const bool on = item("MNUShowHelpGraph")->isChecked();
        ui_.Pl_ShowHelpBox(2) = on;
        ui_.Pl_ShowHelpBox(3) = on;
        syncResultOptions();
        if (results_) results_->refresh();
        MDIForm_Activate();
    };
    c["MNUView"] = [this] { OpenWelcome(true); };
    c["Menu_SetLanguageTexts"] = [this] { SetLanguageTexts(); };
    if (s_.settings)
        c["MNUManual"] = [this] {
            const std::string manual = manualFile().string();
            std::error_code ec;
            if (!std::filesystem::is_regular_file(manual, ec)) {
                // The item is hidden without a manual; should the file go
                // while the program runs, say so rather than fail in the
                // desktop's launcher.
                std::string none = text(kNoManualText);
                if (none.empty()) none = "Ingen manual är installerad.";
                if (s_.session) s_.session->services().ui.message(none, "KD7", MessageIcon::Information);
                else QMessageBox::information(this, "KD7", Q(none));
                return;
            }
            if (!s_.openWithDesktop || !s_.openWithDesktop(manual))
                QMessageBox::information(this, "KD7", Q(text(239) + "\n" + text(240) + "\n" + text(241)));
        };
    for (int i = 1; i <= 15; ++i) c[RecentName(i)] = [this, i] { MNUFile_last_Click(i); };
    if (s_.session && s_.settings)
        c["MNUFile_id0"] = [this] {
            showProgramWindow("set_id", [this]() -> QDialog* {
                KD7module& p = s_.session->project();
                return new ProjectIdWindow(
                    *s_.settings, s_.session->services().ui, ProjectIdFormOf(*s_.settings, p.record),
                    [this](const ProjectIdForm& f) {
                        if (StoreProjectIdForm(f, *s_.settings, s_.session->project().record))
                            s_.session->SetChangeTime();
                    },
                    this);
            }, true);
        };
    auto openExportSettings = [this] {
        showProgramWindow("ExportSettingsForm", [this]() -> QDialog* {
            return new ExportSettingsForm(ui_.Pl_ExportChoice, [this] { SetExportMenu(); }, this);
        }, false);
    };
    c["MNUExportSetting"] = openExportSettings;
    c["MNUExportSetting_M"] = openExportSettings;
    if (s_.session && s_.settings) {
        c["MNUFile_tools"] = [this] { openOptions(); };
        c["LineBeforLastdesc"] = [this] { openRecentFilesEditor(); };
        c["MNUBackUp_Free"] = [this] { openRestore(); };
    }
    c["MNUEdit_copy"] = [this] { EditMenuAction(EditCopy); };
    c["MNUEdit_cut"] = [this] { EditMenuAction(EditCut); };
    c["MNUEdit_paste"] = [this] { EditMenuAction(EditPaste); };
    c["MNUEdit_clear"] = [this] { EditMenuAction(EditClear); };

    if (!s_.browser) {
        // The program windows.
        ownBrowser_ = std::make_unique<DesktopWebBrowser>();
        s_.browser = ownBrowser_.get();
    }
    if (s_.dataFolder.empty()) s_.dataFolder = UserDataFolder();
    if (s_.settings) {
        c["mnusc21"] = [this] {
            showProgramWindow("CheckUpdate", [this]() -> QDialog* {
                UpdateCheckServices u;
                u.address = s_.settings->UpdateAddress;
                u.texts = s_.texts;
                u.browser = s_.browser;
                u.dataFolder = s_.dataFolder;
                auto* w = new CheckUpdate(u, this);
                w->start();
                return w;
            }, false);
        };
        c["MNUHelp_aboat"] = [this] {
            showProgramWindow("About", [this]() -> QDialog* {
                return new Present_about_2017(*s_.settings, s_.texts, s_.browser, s_.settings->UpdateAddress, this);
            }, false);
        };
    }
    if (s_.registry && s_.dialogs)
        c["mnu_ClearReg"] = [this] {
            showProgramWindow("CleanReg", [this]() -> QDialog* {
                return new CleanReg(*s_.registry, *s_.dialogs, s_.texts, this);
            }, false);
        };
    if (s_.session) {
        // The system files and the import of envelope parts: a load changes
        // the project and recalculates, so the window shows the new state.
        auto after = [this](bool (*command)(ProjectSession&), bool loads) {
            return [this, command, loads] {
                const bool done = command(*s_.session);
                afterProjectChange(loads && done);
            };
        };
        c["mnu_SaveVent"] = after(&SaveVentSystem, false);
        c["mnuLoad_Vent"] = after(&LoadVentSystem, true);
        c["MNU_HeatSystem_Save"] = after(&SaveHeatSystem, false);
        c["MNU_HeatSystem_Load"] = after(&LoadHeatSystem, true);
        const std::pair<const char*, const char*> imports[] = {{"MNU_CopyConstruction", "All"},
                                                               {"MNU_CopyFacades", "Facades"},
                                                               {"MNU_CopyWindows", "Windows"},
                                                               {"MNU_Solarshadings", "Solarshadings"},
                                                               {"MNU_CopyThermalbridge", "Thermalbridge"}};
        for (auto [name, kind] : imports)
            c[name] = [this, kind] {
                afterProjectChange(ImportFromProject(*s_.session, kind));
            };
    }
    if (s_.session && s_.settings) {
        // The developer launcher: every button of its design, by index.
        c["MNU_TESTNEW"] = [this] {
            showProgramWindow("TestFunctionForm", [this]() -> QDialog* {
                std::vector<TestFunctionForm::Entry> entries;
                entries.push_back({2, "SideBuilding", [this] { run("ControlledArea"); }});
                entries.push_back({3, "StandardClimateFiles", [this] {
                                       showProgramWindow("StandardClimateFiles", [this]() -> QDialog* {
                                           return new StandardClimateFiles({}, this);
                                       }, true);
                                   }});
                entries.push_back({4, "Manuell Lagra / Spara", [this] { openManualLoadSave(); }});
                // The older print dialog is reached from here only.
                entries.push_back({49, "printview2", [this] { openOlderPrintDialog(); }});
                // The report generator: its instructions, variables and equations; its
                // "Generate" fills the instruction into its template in the run window.
                entries.push_back({5, "9012", [this] { run("ReportGenerate"); }});
                entries.push_back({9, "Kommandotolk", [this] { openCommandWindow(); }});
                // The wall U-value tool, whose menu item is hidden.
                entries.push_back({28, "Uvärde för vägg", [this] { run("MNUUVALWALL"); }});
                // The run's air path at one outdoor temperature; no other window opens it.
                entries.push_back({48, "Visa data", [this] {
                                       if (!s_.session->project().results.ResultsCurrent)
                                           s_.session->Calculate("ShowDatac");
                                       showProgramWindow("ShowDatac", [this]() -> QDialog* {
                                           return new ShowDatac(
                                               [this]() -> const RunState& { return s_.session->project().run; },
                                               this);
                                       }, false);
                                   }});
                entries.push_back({20, "Sol och person värme", [this] { run("Persol"); }});
                entries.push_back({21, "3545", [this] { run("HeatProductionSystem"); }});
                entries.push_back({26, "Varmvatten version 2017", [this] { run("HotWater_BEN"); }});
                entries.push_back({29, "Egen klimatfil", [this] {
                                       showProgramWindow("Sel_ort_Added", [this]() -> QDialog* {
                                           Sel_ort_Added::Services svc{
                                               *s_.settings, s_.session->project().climate.standardYear.SvebySites,
                                               [this](const std::string& m) {
                                                   s_.session->services().ui.message(m, "KD7", MessageIcon::Warning);
                                               },
                                               {}, {}};
                                           return new Sel_ort_Added(std::move(svc), this);
                                       }, true);
                                   }});
                entries.push_back({34, "TotalAnalys II", [this] { run("MNUTotalSimple"); }});
                entries.push_back({35, "Balans flöde", [this] { run("UnbalancedFlows2"); }});
                // The profitability calculator over the project's measures analysis;
                // it reads the analysis and changes nothing.
                entries.push_back({50, "Lönsamhetskalkyl", [this] {
                                       showProgramWindow("Lönsamhetskalkyl", [this]() -> QDialog* {
                                           const KD7module& p = s_.session->project();
                                           ProfitabilityServices svc;
                                           svc.ui = &s_.session->services().ui;
                                           svc.texts = [this](int n) { return text(n); };
                                           svc.building = MeasureBuildingOf(p.building);
                                           svc.area = p.building.Bv_Totalyta;
                                           svc.decimalSign = s_.settings && !s_.settings->DecimalSign.empty()
                                                                 ? s_.settings->DecimalSign[0]
                                                                 : '.';
                                           return new ProfitabilityWindow(p.MeasuresAnalysis, std::move(svc), this);
                                       }, false);
                                   }});
                // The 2017 climate-control dialog over its own editing copy; its
                // OK commits and recalculates.
                entries.push_back({38, "Klimatcvontrplversion 2017", [this] {
                                       showProgramWindow("KlimateControl", [this]() -> QDialog* {
                                           KD7module& p = s_.session->project();
                                           auto text = [this](int n) {
                                               return s_.texts ? s_.texts->Strings(n) : std::string();
                                           };
                                           ClimateSystemEditor::Services svc{&s_.session->services().ui, text,
                                                                             commitHooks([] {})};
                                           svc.loads = &p.loads;
                                           svc.decimalSign = s_.settings && !s_.settings->DecimalSign.empty()
                                                                 ? s_.settings->DecimalSign[0]
                                                                 : '.';
                                           svc.neededFlow = [this](int u) {
                                               return static_cast<double>(
                                                   s_.session->project().run.Bv_SupplyAirFlow_DimRun(u));
                                           };
                                           auto* w = new KlimateControlWindow(p.ventilation, p.building, std::move(svc),
                                                                              s_.texts, this);
                                           connect(w, &KlimateControlWindow::airingRequested, this, [this, w, text] {
                                               const KD7module& q = s_.session->project();
                                               WindowAiringDialog::Services as{
                                                   &s_.session->services().ui, text,
                                                   q.ventilation.Lv_MinTillatenTemp(q.run.USERDAY_I, 1)};
                                               auto store = [this](const WindowAiring& a) {
                                                   const EditorCommitHooks h = commitHooks(
                                                       [this, a] { s_.session->project().ventilation.Bv_Fonsteroppning = a; });
                                                   h.changed("Fönstervädring");
                                                   h.calculate();
                                               };
                                               auto* f = new FonsteroppningarForm(q.ventilation.Bv_Fonsteroppning,
                                                                                  std::move(as), store, w);
                                               f->setAttribute(Qt::WA_DeleteOnClose);
                                               f->show();
                                           });
                                           return w;
                                       }, false);
                                   }});
                // The heat-pump data calculator: nothing of the project in or out.
                entries.push_back({41, "HEATPUMP", [this] {
                                       showProgramWindow("HeatPump", [this]() -> QDialog* {
                                           const std::string sign = s_.settings && !s_.settings->DecimalSign.empty()
                                                                        ? s_.settings->DecimalSign
                                                                        : ",";
                                           return new HeatPumpWindow(sign, this);
                                       }, false);
                                   }});
                entries.push_back({42, "SOLARCELLS", [this] { run("SolarCell_Form"); }});
                entries.push_back({43, "SOLARCELLS 2", [this] { run("SolarCell_ShowDetail_Form"); }});
                // The hot-water energy grid in its colours, as the hot-water editor fills it.
                entries.push_back({22, "Varmvatten", [this] {
                                       showProgramWindow("ShowHotwaterenergy", [this]() -> QDialog* {
                                           auto* w = new ShowHotwaterenergy(this);
                                           w->setMessage([this](const std::string& m) {
                                               s_.session->services().ui.message(m);
                                           });
                                           w->grid().Color3D();
                                           w->refresh();
                                           return w;
                                       }, false);
                                   }});
                entries.push_back({10, "Auto Calculation Mode", [this] { run("AutoCalc"); }});
                entries.push_back({0, "Control batch", [this] { run("MNUBatch_New"); }});
                entries.push_back({44, "Ytvärme på fasad", [this] {
                                       showProgramWindow("CalcSheildTemp", [this]() -> QDialog* {
                                           const KD7module& p = s_.session->project();
                                           const SVEBY16_ClimateClass* year =
                                               p.climate.tables.Kl_SvebyNr > 0
                                                   ? p.climate.standardYear.SvebySites.HourClimate()
                                                   : nullptr;
                                           const char sign = s_.settings && !s_.settings->DecimalSign.empty()
                                                                 ? s_.settings->DecimalSign[0]
                                                                 : '.';
                                           auto* w = new CalcSheildTempWindow(FacadeHoursOf(year), sign, this);
                                           w->setObjectName("CalcSheildTemp");
                                           return w;
                                       }, false);
                                   }});
                // The parametric studies: every value a copy of the project on the parallel runner.
                entries.push_back({23, "Parametriska studier", [this] { run("MNU_ParamBuilding"); }});
                entries.push_back({25, "Uppvärmningsenheter", [this] { run("MNU_ParamUnits"); }});
                entries.push_back({15, "Senario mode", [this] { run("Scenario"); }});
                // The same heat-production distribution as the main menu's.
                if (commands_.count("MNU_HeatProdDistrubition"))
                    entries.push_back({39, "Heatdiffracton_17", [this] { run("MNU_HeatProdDistrubition"); }});
                // The FEBY12 checks of the project.
                entries.push_back({17, "Feby Minienergihus", [this] { run("FEBY12_MiniEnergy"); }});
                entries.push_back({18, "Feby Nollenergihus", [this] { run("FEBY12_ZeroEnergy"); }});
                entries.push_back({19, "Feby Passivhus", [this] { run("FEBY12_Passive"); }});
                // Commands still in the making say so, and the launcher stays open.
                const auto notYet = [this] { s_.session->services().ui.message("Not implemented jet"); };
                for (const auto& [index, command] :
                     {std::pair{24, "Byggnaden"}, std::pair{27, "76"}})
                    entries.push_back({index, command, notYet, true});
                // The online translation test is not shipped: the same answer.
                entries.push_back({45, "Test_GoogleTranslate_Form", notYet, true});
                // The result window's print: all result tables, into the file the user chooses.
                entries.push_back({6, "3541", [this] { printResultTables(); }});
                // The hourly radiation of the project's standard year, from a copy of it.
                entries.push_back({40, "Solinst per timma", [this] {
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
                                           return new HourRadiationWindow(*year, sign, this);
                                       }, false);
                                   }});
                // The program's report of the open project: its standard printout.
                entries.push_back({46, "Rapport", [this] { mnuStandardPrint_Click(); }});
                // Commands that only close the launcher.
                for (const auto& [index, command] :
                     {std::pair{7, "NUMERICAL PRESENTATION"}, std::pair{14, "BEN (Under utveckling, internt)"},
                      std::pair{16, "Exit"}, std::pair{30, "Skuggmodell 5"}, std::pair{31, "BBR 5"},
                      std::pair{36, "Sankey"}})
                    entries.push_back({index, command, [] {}});
                entries.push_back({1, "33", [this] { openProjectSearch(); }});
                // The building input as numbers.
                entries.push_back({8, "7101", [this] { s_.session->project().building.Pl_GraphicInput = 0; }});
                entries.push_back({11, "Återställ Bakup 1 (nyaste)", [this] { RestoreBackUp(1); }});
                entries.push_back({12, "Återställ Bakup 2", [this] { RestoreBackUp(2); }});
                entries.push_back({13, "Återställ Bakup 3 (älsta)", [this] { RestoreBackUp(3); }});
                entries.push_back({32, "Benämningar", [this] { run("MNUbename"); }});
                entries.push_back({33, "Latent kylbehov", [this] { run("mnuHumValues"); }});
                entries.push_back({37, "User version 2017", [this] { run("user_2017"); }});
                entries.push_back({47, "Operativtemp", [this] { run("mnutemsurf"); }});
                // Stable: of two entries for one button the first pushed is the one the table holds.
                std::stable_sort(entries.begin(), entries.end(),
                                 [](const auto& x, const auto& y) { return x.index < y.index; });
                TestFunctionForm::Services svc;
                svc.text = [this](int n) { return text(n); };
                svc.say = [this](const std::string& m) { s_.session->services().ui.message(m); };
                svc.makeA = [this] { joinDeveloperFiles(); };
                return new TestFunctionForm(std::move(entries), std::move(svc), this);
            }, false);
        };
        c["MNU_ImportExcel"] = [this] {
            showProgramWindow("ImportExcelData", [this]() -> QDialog* {
                auto* w = new ImportExcelData(*s_.session, this);
                connect(w, &ImportExcelData::imported, this, [this] { afterProjectChange(); });
                return w;
            }, false);
        };
    }
    if (s_.session && s_.dialogs)
        c["MNUHelp_debug"] = [this] {
            showProgramWindow("debugg", [this]() -> QDialog* {
                KD7module& p = s_.session->project();
                DebugTargets t;
                t.Pl_DebugFlags = &ui_.Pl_DebugFlags;
                t.building = &p.building;
                t.lowClass = p.run.Kl_FtempMin(0);
                t.highClass = p.run.Kl_FtempMax(0);
                t.folder = s_.dataFolder;
                auto* d = new debugg(t, s_.texts, *s_.dialogs, this);
                d->SetControlledArea([this] { run("ControlledArea"); });
                d->SetUnbalancedFlows([this] { run("UnbalancedFlows2"); });
                return d;
            }, true);
        };

    if (s_.session)
        for (const MenuItemSpec& m : MenuTree()) {
            int type = 0;
            if (m.count == 0 && DiagramTypeOf(m.name, type)) c[m.name] = [this, type] { ShowDiagramType(type); };
        }


    for (const MenuItemSpec& m : MenuTree()) {
        if (m.count > 0) continue;
        const std::string name = m.name;
        QAction* a = item(name);
        if (menus_.count(name)) continue;
        if (c.count(name)) {
            connect(a, &QAction::triggered, this, [this, name] { run(name); });
        } else {
            // Its window or routine is not built yet: not shown, unless the
            // design has it off anyway, where it says why. An enabled item
            // always does something.
            missing_.push_back(name);
        }
    }
    // A menu with nothing but such items would open empty: it goes too.
    const auto tree = MenuTree();
    for (std::size_t i = 0; i < tree.size(); ++i) {
        if (!menus_.count(tree[i].name)) continue;
        bool anyLeaf = false, anyBuilt = false;
        for (std::size_t k = i + 1; k < tree.size() && tree[k].level > tree[i].level; ++k) {
            if (menus_.count(tree[k].name)) continue;
            anyLeaf = true;
            if (tree[k].count > 0 || !HiddenAsMissing(tree[k], missing_)) anyBuilt = true;
        }
        if (anyLeaf && !anyBuilt) emptyMenus_.push_back(tree[i].name);
    }
    for (int i = 1; i <= 15; ++i) {
        const std::string name = RecentName(i);
        connect(item(name), &QAction::triggered, this, [this, name] { run(name); });
    }
    // The standard print is designed off until the print dialog is there to
    // store its set; an empty set says so when chosen.
    if (c.count("mnuStandardPrint"))
        if (QAction* a = item("mnuStandardPrint")) a->setEnabled(true);
}

namespace {
// The result summary of the run and the energy balance of the year, the
// pages result kind 0 prints before its stored columns.
void PrintResultLead(Printing& engine, const KD7module& p, const std::string& name, const std::string& caption,
                     const ResultPageInput& balance, const PageFormSources& src) {
    const CalculationSummary summary =
        SummarizeCalculation({p.climate.tables, p.building, p.ventilation, p.supply, p.run, p.results}, name);
    PrintResultsPage(engine, summary, src, caption.size() > 1 ? caption.substr(1) : "Resultat");
    engine.Output().newPage();
    PrintResults(engine, p.results.YearResultSet, balance, src);
}
}  // namespace

ResultPageInput MainWindow::resultPageInput() {
    const KD7module& p = s_.session->project();
    ResultPageInput balance;
    balance.designPowerLocked = p.supply.DesignPowerSettings.Locked == 1;
    balance.rows.Bv_Totalyta = p.building.Bv_Totalyta;
    balance.rows.YearWord = text(736);
    if (presenter_) balance.rows.storedValue = StoredValuesOf(presenter_->bars());
    return balance;
}

void MainWindow::MNUPrint_Click() {
    if (!s_.session || !s_.settings || printing_) return;
    KD7module& p = s_.session->project();
    if (!p.results.ResultsCurrent) s_.session->Calculate("Print");
    const PrintDialogSetup setup = printSetup();
    showProgramWindow("printview", [this, setup]() -> QDialog* {
        auto* d = new PrintDialog(*s_.settings, s_.session->services().ui, setup,
                                  [this](const PrintChoice& c, bool oneDocument) { printChoice(c, oneDocument); },
                                  this);
        d->SetPreview([this, setup](const PrintChoice& only, int pageNr) { openPrintPreview(only, pageNr, setup); });
        return d;
    }, true);
}

void MainWindow::openOlderPrintDialog() {
    if (!s_.session || !s_.settings || printing_) return;
    KD7module& p = s_.session->project();
    if (!p.results.ResultsCurrent) s_.session->Calculate("Print");
    const PrintDialogSetup setup = printSetup();
    showProgramWindow("printview2", [this, setup]() -> QDialog* {
        auto* d = new PrintDialog(*s_.settings, s_.session->services().ui, setup,
                                  [this](const PrintChoice& c, bool) { printChoice(c, true); }, this);
        d->AsOlderEdition();
        d->SetPreview([this, setup](const PrintChoice& only, int pageNr) { openPrintPreview(only, pageNr, setup); });
        return d;
    }, true);
}

void MainWindow::mnuStandardPrint_Click() {
    if (!s_.session || !s_.settings || printing_) return;
    KD7module& p = s_.session->project();
    if (!p.results.ResultsCurrent) s_.session->Calculate("Print");
    const PrintDialogSetup setup = printSetup();
    PrintChoice c = PrintChoice::Initial();
    ApplyStandardSet(c, *s_.settings);
    for (int k = 0; k < kPrintKinds; ++k) c.kind[k] = c.kind[k] && setup.kindShown[k];
    for (int i = 0; i < kDiagramBoxes; ++i) c.diagram[i] = c.diagram[i] && setup.diagramShown[i];
    if (TotalPages(c, setup.pages) <= 0) {
        s_.session->services().ui.message("Standardutskriften har inga sidor att skriva ut.", "KD7");
        return;
    }
    printChoice(c, true);
}

PrintDialogSetup MainWindow::printSetup() {
    KD7module& p = s_.session->project();
    PrintDialogSetup d;
    PrintPageSources& pg = d.pages;
    // What this window can print: the results and the plant and system pages.
    for (int k : {2, 3, 4, 6, 8, 9, 10, 13, 16, 20}) d.kindShown[k] = true;
    const bool twoDays = p.run.Pl_SplitAny != 0;
    d.kindShown[18] = twoDays;
    d.diagramShown[12] = d.diagramShown[13] = presenter_ != nullptr;
    pg.extraElPages = ExtraElPageCount(p.loads);
    pg.designPowerFlag = true;
    pg.unitCount = std::max(0, static_cast<int>(p.supply.EnergySupply.UnitNr));
    pg.storedColumns = std::max<int>(1, s_.settings->StaplesPropNrOfCol);
    PageFormSources src = PageFormSourcesOf(p, s_.session->files());
    // The summary and the energy balance of the year come before the stored sets.
    const std::string& current = s_.session->files().Ps_AktuelProjectFile;
    const std::string name = current.empty() ? s_.session->NeverSavedName() : current;
    const ResultPageInput balance = resultPageInput();
    pg.resultLeadPages = CountPrintedPages(*s_.settings, &s_.session->services().ui, [&](Printing& e) {
        PrintResultLead(e, p, name, text(31), balance, src);
    });
    pg.ventLossTwoPages = CountPrintedPages(*s_.settings, &s_.session->services().ui, [&](Printing& e) {
                              PrintVentLossPages(e, p.ventilation, twoDays, src);
                          }) > 1;
    if (presenter_) {
        const ResultViewSettings view = presenter_->View();
        const int mode = view.Precentation_Mode_G;
        pg.selectorsShown = (mode == 1 || mode == 2 || mode == 6) && pg.storedColumns > 1;
        for (int i = 1; i <= pg.storedColumns; ++i) d.columnNames.push_back(presenter_->bars().Staplename(i));
        ResultUnits u;
        u.StaplesPropESort = view.StaplesPropESort;
        u.StaplesPropPSort = view.StaplesPropPSort;
        d.currentEnergyUnit = EnergyUnitText(u);
        d.currentPowerUnit = PowerUnitText(u);
    }
    ResultUnits u;
    for (int i = 1; i <= 7; ++i) d.energyUnits.push_back(EnergyUnitText(u, i));
    for (int i = 1; i <= 5; ++i) d.powerUnits.push_back(PowerUnitText(u, i));
    d.printerName = "PDF";
    return d;
}

void MainWindow::printChoice(const PrintChoice& choice, bool oneDocument) {
    if (!s_.session || !s_.settings || printing_) return;
    UserDialogs& ui = s_.session->services().ui;
    FileChoice fileChoice;
    fileChoice.mode = FileChoice::Mode::Save;
    fileChoice.title = text(6124);
    fileChoice.filter = "PDF (*.pdf)|*.pdf";
    const std::string& current = s_.session->files().Ps_AktuelProjectFile;
    if (!current.empty()) {
        fileChoice.folder = std::filesystem::path(current).parent_path();
        fileChoice.suggestedName = std::filesystem::path(current).stem().string() + ".pdf";
    } else {
        fileChoice.suggestedName = "KD7.pdf";
    }
    const auto file = ui.chooseFile(fileChoice);
    if (!file) return;
    std::filesystem::path target = *file;
    if (target.extension().empty()) target += ".pdf";

    // A second print started from an event while this one runs would
    // corrupt the page counters: every print command is off until it ends.
    printing_ = true;
    const char* commands[] = {"MNUPrint", "mnuStandardPrint"};
    std::vector<bool> enabled;
    for (const char* n : commands) {
        QAction* a = item(n);
        enabled.push_back(a && a->isEnabled());
        if (a) a->setEnabled(false);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool written = false;
    bool aborted = false;
    std::string failure;
    PrinterProp& prints = s_.settings->prints();
    const PrinterProp before = prints;
    QPointer<PrintDialog> dialog = qobject_cast<PrintDialog*>(programWindow("printview"));
    if (!dialog) dialog = qobject_cast<PrintDialog*>(programWindow("printview2"));
    try {
        KD7module& p = s_.session->project();
        const std::string name = current.empty() ? s_.session->NeverSavedName() : current;
        PageFormSources src = PageFormSourcesOf(p, s_.session->files());
        src.now = LocalTimeFields(s_.session->run().clock().now());
        const PrintDialogSetup setup = printSetup();

        // With every printout its own document: "name.pdf", "name-2.pdf" …
        int documents = 1;
        auto documentPath = [&](int n) {
            if (n == 1) return target;
            std::filesystem::path t = target;
            t.replace_filename(target.stem().string() + "-" + std::to_string(n) + target.extension().string());
            return t;
        };
        auto page = std::make_unique<PdfPageSurface>(target, "KD7 " + name);
        Printing engine(*s_.settings, &ui);
        // Every page's foot carries its number in the job and the total.
        const int total = TotalPages(choice, setup.pages);
        engine.PrintPageNumber = 1;
        engine.PrintPageTotal = static_cast<std::int16_t>(std::min(total, 32767));
        PageNumberingSurface numbered(*page, engine.PrintPageNumber);
        engine.SetPrinter(&numbered);
        engine.yieldEvents = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
        auto setUp = [&] {
            SetUpPage(prints, static_cast<float>(page->unitsPerCm()), static_cast<float>(page->unitsPerCm()), false);
        };
        setUp();
        engine.PrintJobActive = 1;

        PrintRunHooks hooks;
        hooks.newPage = [&] { numbered.newPage(); };
        hooks.nextDocument = [&] {
            if (!page->endDocument()) throw std::runtime_error(page->target().string());
            page = std::make_unique<PdfPageSurface>(documentPath(++documents), "KD7 " + name);
            numbered.SetInner(*page);
            ++engine.PrintPageNumber;
            setUp();
        };
        hooks.endDocument = [&] { return page->endDocument(); };
        hooks.discardDocument = [&] { page->discardDocument(); };
        hooks.askFailure = [&](const std::string& what) {
            QApplication::restoreOverrideCursor();
            const int a = ui.ask("Ett fel uppstod vid utskriften:\n" + what, "KD7", Buttons::AbortRetryIgnore,
                                 AnswerRetry, MessageIcon::Warning);
            QApplication::setOverrideCursor(Qt::WaitCursor);
            return a == AnswerAbort ? PrintFailureAnswer::Abort
                   : a == AnswerRetry ? PrintFailureAnswer::Retry
                                      : PrintFailureAnswer::Ignore;
        };
        // The dialog's progress panel follows the run when the dialog started it.
        if (dialog) {
            engine.progress = [dialog](double share) {
                if (dialog) dialog->StepProgress(share);
            };
            hooks.pageDone = [dialog](int pages, int all) {
                if (dialog) dialog->ShowProgress(pages, all);
            };
        }
        PrintRunResult r;
        withPrintSections(engine, choice, name, src, setup, [&](const std::vector<PrintSection>& sections) {
            r = RunPrintSections(sections, oneDocument, total, hooks);
        });
        aborted = r.end == PrintRunEnd::Aborted;
        written = aborted || r.written;
        if (!written) failure = page->target().string();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    prints = before;
    if (dialog) dialog->EndProgress();
    QApplication::restoreOverrideCursor();
    for (std::size_t i = 0; i < std::size(commands); ++i)
        if (QAction* a = item(commands[i])) a->setEnabled(enabled[i]);
    printing_ = false;
    if (!written) {
        const std::string head = text(8606);
        ui.message((head.empty() || head.front() == '<' ? std::string("Utskriften kunde inte skrivas: ") : head) + failure,
                   "KD7", MessageIcon::Warning);
    }
}

// The print run's sections of a choice, drawing on `engine`, handed to
// `run` while what they read is alive: what the dialog's OK prints, and
// what the preview draws for one page kind.
void MainWindow::withPrintSections(Printing& engine, const PrintChoice& choice, const std::string& name,
                                   const PageFormSources& src, const PrintDialogSetup& setup,
                                   const std::function<void(const std::vector<PrintSection>&)>& run) {
    KD7module& p = s_.session->project();
    const ResultPageInput balance = resultPageInput();
    ResultUnits shown;
    if (presenter_) {
        const ResultViewSettings view = presenter_->View();
        shown.StaplesPropESort = view.StaplesPropESort;
        shown.StaplesPropPSort = view.StaplesPropPSort;
    }
    const bool twoDays = p.run.Pl_SplitAny != 0;
    std::vector<PrintSection> sections;
    auto add = [&](int section, int box, int kind, std::function<int()> print) {
        sections.push_back({section, box, kind, {}, std::move(print)});
    };
    // The stored result columns of result kind r, each on its own page.
    auto resultTables = [&](int r, int powerUnit, int energyUnit) {
        std::vector<int> columns;
        if (!setup.pages.selectorsShown) columns.push_back(0);
        else if (choice.selector[r] == 0)
            for (int c = 1; c <= setup.pages.storedColumns; ++c) columns.push_back(c);
        else columns.push_back(choice.selector[r]);
        int pages = 0;
        for (int c : columns) {
            if (pages > 0) engine.Output().newPage();
            PrintStoredResults(engine, p.results.YearResultSet, balance, powerUnit, energyUnit, c, src);
            ++pages;
        }
        return pages;
    };
    if (choice.diagram[12] && presenter_)
        add(1, 12, -1, [&] {
            PrintBarDiagram(engine, presenter_->EnergyChart(), "Stapeldiagram Energi", 4.5f, RenderChartPlan, src);
            return 1;
        });
    if (choice.diagram[13] && presenter_)
        add(1, 13, -1, [&] {
            PrintBarDiagram(engine, presenter_->PowerChart(), "Stapeldiagram Effekt", 4.5f, RenderChartPlan, src);
            return 1;
        });
    for (int day : {1, 2}) {
        if (!choice.kind[day == 1 ? 2 : 18]) continue;
        add(4, -1, day == 1 ? 2 : 18, [&, day] {
            PageFormSources daySrc = PageFormSourcesOf(p, s_.session->files(), day);
            daySrc.now = src.now;
            PrintSystem(engine, p.ventilation, s_.settings->GS(), SystemPageSources{day, twoDays}, daySrc);
            return 1;
        });
    }
    if (choice.kind[3] && KindPageCount(choice, setup.pages, 3) > 0)
        add(5, -1, 3, [&] { return std::max(1, PrintExtraElectrical(engine, p.loads, src)); });
    if (choice.kind[4])
        add(6, -1, 4, [&] {
            // The result summary and the energy balance of the year lead.
            PrintResultLead(engine, p, name, text(31), balance, src);
            engine.Output().newPage();
            return setup.pages.resultLeadPages + resultTables(0, shown.StaplesPropPSort, shown.StaplesPropESort);
        });
    if (choice.kind[6])
        add(7, -1, 6, [&] { return resultTables(1, choice.effVal1 + 1, choice.eneVal1 + 1); });
    if (choice.kind[8])
        add(9, -1, 8, [&] {
            // From a copy of the settings: printing leaves the project as it was.
            DesignPowerData design = SetpointHeatRecord(
                p.supply.DesignPowerSettings,
                {p.ventilation.Lv_MinTillatenTemp(p.run.USERDAY_I, 1), p.run.Bv_UA(6), p.run.Bv_UA(8)});
            DesignPower(design, DesignPowerSources{p.building, p.ventilation, p.run, p.results.YearResultSet});
            PrintSetpointHeat(engine, design, src);
            return 1;
        });
    if (choice.kind[9] && presenter_)
        add(10, -1, 9, [&] {
            const std::string title = text(3610).empty() ? "Värmegenerering resultat" : text(3610);
            Blankett(engine, title, 1, std::string(), 0, src);
            const ChartGrid production =
                presenter_->HeatProductionChart(std::max(1, presenter_->View().Precentation_Mode_PE), false);
            PrintHeatProduction(
                engine,
                HeatProductionInputOf(p.run.SupplyRun, s_.session->services().heatPlants,
                                      presenter_->HeatProductionSufficient()),
                title, src, [&](float x, float y, float w, float h) {
                    const int pw = static_cast<int>(std::lround(w / 2.54 * 150));
                    const int ph = static_cast<int>(std::lround(h / 2.54 * 150));
                    const std::optional<ChartImage> img = RenderChartPlan(BarDiagramPlan(production), pw, ph);
                    if (!img) return;
                    float x1 = x, y1 = y, x2 = x + w, y2 = y + h;
                    engine.Output().image(engine.PageX(x1), engine.PageY(y1), engine.PageX(x2), engine.PageY(y2),
                                          img->width, img->height, img->pixels);
                });
            return 1;
        });
    if (choice.kind[10] && p.supply.EnergySupply.UnitNr > 0)
        add(11, -1, 10, [&] { return PrintUnitInputPages(engine, p, s_.session->services().heatPlants, src); });
    if (choice.kind[13])
        add(14, -1, 13, [&] { return resultTables(2, choice.effVal2 + 1, choice.eneVal2 + 1); });
    if (choice.kind[16])
        add(17, -1, 16, [&] {
            // Where the heat goes, then the same in detail by orientation.
            PrintEnergyDistribution(engine, p.results.YearResultSet, 1, true, true, RenderChartPlan, src);
            engine.Output().newPage();
            PrintEnergyDistributionByOrientation(engine, p.results.YearResultSet, 1, true, true, RenderChartPlan,
                                                 src);
            return 2;
        });
    if (choice.kind[20])
        add(20, -1, 20, [&] { return PrintVentLossPages(engine, p.ventilation, twoDays, src); });
    run(sections);
}

void MainWindow::openPrintPreview(const PrintChoice& only, int pageNr, const PrintDialogSetup& setup) {
    if (!s_.session || !s_.settings || printing_) return;
    // Draws the kind's printout anew, as the print run would, onto pages of
    // `dpi`; the pages are not kept beyond the call.
    auto drawPages = [this, only, setup](int dpi) {
        std::vector<QImage> pages;
        UserDialogs& ui = s_.session->services().ui;
        PrinterProp& prints = s_.settings->prints();
        const PrinterProp before = prints;
        try {
            const std::string& current = s_.session->files().Ps_AktuelProjectFile;
            const std::string name = current.empty() ? s_.session->NeverSavedName() : current;
            PageFormSources src = PageFormSourcesOf(s_.session->project(), s_.session->files());
            src.now = LocalTimeFields(s_.session->run().clock().now());
            PreviewPageSurface surface(dpi);
            Printing engine(*s_.settings, &ui);
            const int total = TotalPages(only, setup.pages);
            engine.PrintPageNumber = 1;
            engine.PrintPageTotal = static_cast<std::int16_t>(std::min(total, 32767));
            PageNumberingSurface numbered(surface, engine.PrintPageNumber);
            engine.SetPreview(&numbered);
            prints.preview = true;
            SetUpPage(prints, static_cast<float>(surface.unitsPerCm()), static_cast<float>(surface.unitsPerCm()),
                      true);
            PrintRunHooks hooks;
            hooks.newPage = [&] { numbered.newPage(); };
            hooks.nextDocument = hooks.newPage;
            hooks.askFailure = [&](const std::string& what) {
                ui.message("Ett fel uppstod vid utskriften:\n" + what, "Förhandsgranska", MessageIcon::Warning);
                return PrintFailureAnswer::Ignore;
            };
            bool any = false;
            withPrintSections(engine, only, name, src, setup, [&](const std::vector<PrintSection>& sections) {
                any = !sections.empty();
                RunPrintSections(sections, true, total, hooks);
            });
            // A kind that prints nothing shows an empty sheet.
            if (any) pages = surface.pages();
        } catch (const std::exception& e) {
            ui.message(std::string("Ett fel uppstod vid utskriften:\n") + e.what(), "Förhandsgranska",
                       MessageIcon::Warning);
        }
        prints = before;
        return pages;
    };
    PreviewPrintout printout;
    printout.draw = [drawPages](int, int sub) {
        const std::vector<QImage> pages = drawPages(96);
        PreviewPrintout::Page page;
        page.pages = static_cast<int>(pages.size());
        if (sub >= 1 && sub <= page.pages) page.image = pages[static_cast<std::size_t>(sub - 1)];
        return page;
    };
    printout.printAll = [this, only](int) { printChoice(only, true); };
    printout.printPage = [this, only, drawPages](int, int sub) {
        const std::vector<QImage> pages = drawPages(200);
        if (pages.size() <= 1) {
            printChoice(only, true);
            return;
        }
        // One page of several: the page as the preview drew it, as a picture.
        if (sub < 1 || sub > static_cast<int>(pages.size())) return;
        const QImage img = pages[static_cast<std::size_t>(sub - 1)].convertToFormat(QImage::Format_ARGB32);
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(img.width()) * img.height());
        for (int y = 0; y < img.height(); ++y) {
            const auto* line = reinterpret_cast<const std::uint32_t*>(img.constScanLine(y));
            std::copy(line, line + img.width(), pixels.begin() + static_cast<std::ptrdiff_t>(y) * img.width());
        }
        ChoosePdfAndPrint(*s_.settings, s_.session->services().ui, "Sida.pdf", "KD7 Förhandsgranska",
                          [&](Printing& e) {
                              DrawingSurface& out = e.Output();
                              const double cm = out.deviceWidth() / 21.0;
                              out.image(0, 0, 21.0 * cm, 29.7 * cm, img.width(), img.height(), pixels);
                          });
    };
    auto* parent = qobject_cast<QWidget*>(programWindow("printview"));
    if (!parent) parent = qobject_cast<QWidget*>(programWindow("printview2"));
    showProgramWindow("PrePrintForm", [&]() -> QDialog* {
        auto* w = new PrePrintForm(std::move(printout), pageNr, parent ? parent : this);
        w->Form_Resize();
        return w;
    }, true);
}

ResultWindow* MainWindow::ShowDiagramType(int type) {
    if (!s_.session) return nullptr;
    Pl_DiagramType = type;
    // The diagrams show in the project's one result window.
    showResults(false);
    results_->showDiagramType(type);
    if (QWidget* sub = results_->parentWidget()) sub->raise();
    return results_.data();
}

QDialog* MainWindow::programWindow(const std::string& name) const {
    auto it = windows_.find(name);
    return it == windows_.end() ? nullptr : it->second.data();
}

void MainWindow::showProgramWindow(const std::string& name, const std::function<QDialog*()>& make, bool modal) {
    QPointer<QDialog>& w = windows_[name];
    if (!w) {
        w = make();
        // Larger than a small laptop screen: its content scrolls.
        FitWindowToScreen(w);
        w->setAttribute(Qt::WA_DeleteOnClose);
        // Modal without a nested event loop: the window blocks the others until it closes.
        w->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
        // A closed window is made anew next time, never shown while it is being deleted.
        connect(w, &QDialog::finished, this, [this, name] { windows_.erase(name); });
        // The translators' language-file tool, on the windows it handles.
        static const char* const handled[] = {"CalculateMaxPower_fromFluid", "DurationOfPower", "EnergyCurves",
                                              "ShowData", "Formhandler"};
        if (developerMode() && std::find(std::begin(handled), std::end(handled), name) != std::end(handled)) {
            InstallFormhandlerOpener(w, [this](const std::string& window) {
                // Opened from its own window, the tool reopens for itself.
                QTimer::singleShot(0, this, [this, window] { openFormhandler(window); });
            });
        }
    }
    w->show();
    w->raise();
    w->activateWindow();
}

void MainWindow::openElTariff() {
    if (!s_.session) return;
    showProgramWindow("energitaxa", [this]() -> QDialog* {
        auto* w = new energitaxa(s_.session->project().economy, decimalChar(), this);
        w->setObjectName("energitaxa");
        // The tariff is not kept in the project file: the results change, the file does not.
        connect(w, &QDialog::accepted, this, [this] {
            ui_.InputChanged = 1;
            QApplication::setOverrideCursor(Qt::WaitCursor);
            s_.session->Calculate("energitaxa", 1);
            QApplication::restoreOverrideCursor();
            afterProjectChange(true);
        });
        return w;
    }, false);
}

void MainWindow::openOptions() {
    showProgramWindow("OptionForm", [this]() -> QDialog* {
        mainOptions_.AdvancedInput = ui_.Pl_AdvanceUser;
        mainOptions_.ShowTextCodes = ui_.Pl_ViewTextCodes;
        ProjectSession& session = *s_.session;
        NumericInputContext numbers{session.services().ui, [this](int n) { return text(n); }, s_.settings->DecimalSign};
        auto form = std::make_unique<OptionsForm>(*s_.settings, mainOptions_, &session.project().record,
                                                  std::move(numbers), [this](int n) { return text(n); });
        OptionFormServices o;
        o.ui = &session.services().ui;
        o.texts = s_.texts;
        if (s_.heatPlants)
            o.readHeatPlantFile = [this](const std::filesystem::path& file) {
                HeatPlantReadOptions r;
                r.fileName = file.filename().string();
                r.decimalSign = s_.settings->DecimalSign.empty() ? "." : s_.settings->DecimalSign;
                QApplication::setOverrideCursor(Qt::WaitCursor);
                s_.heatPlants->ReadFile(file, s_.session->services().ui, r);
                QApplication::restoreOverrideCursor();
            };
        // The settings window closes itself before the price window opens.
        o.openPrices = [this] { QTimer::singleShot(0, this, [this] { openElTariff(); }); };
        auto* w = new OptionForm(std::move(form), std::move(o), this);
        connect(w, &OptionForm::languageStored, this, [this] { MDIForm_Activate(); });
        connect(w, &OptionForm::stored, this, [this] {
            ui_.Pl_AdvanceUser = mainOptions_.AdvancedInput;
            ui_.Pl_ViewTextCodes = mainOptions_.ShowTextCodes;
            // The free heat limits live in the project.
            s_.session->SetChangeTime();
            QApplication::setOverrideCursor(Qt::WaitCursor);
            s_.session->Calculate(mainOptions_.ChangedInputName.empty() ? "Inställningar" : mainOptions_.ChangedInputName);
            QApplication::restoreOverrideCursor();
            afterProjectChange(true);
        });
        return w;
    }, true);
}

void MainWindow::openRecentFilesEditor() {
    showProgramWindow("LastFileEdit", [this]() -> QDialog* {
        auto* w = new LastFileEdit(*s_.settings, this);
        // The File menu shows the edited list.
        connect(w, &LastFileEdit::stored, this, [this] { MDIForm_Activate(); });
        return w;
    }, true);
}

void MainWindow::openRestore() {
    showProgramWindow("Restore_OldRuns_Form", [this]() -> QDialog* {
        RestoreServices r;
        r.ui = &s_.session->services().ui;
        r.folder = s_.session->services().backupDir;
        r.text = [this](int n) { return text(n); };
        r.restore = [this](const std::filesystem::path& copy) {
            const bool ok = s_.session->RestoreRunCopy(copy);
            if (ok) afterProjectChange(true);
            return ok;
        };
        // Queued: this window is closing when the other opens.
        r.changedVersion = [this] { QTimer::singleShot(0, this, [this] { openChangedVersion(); }); };
        return new Restore_OldRuns_Form(std::move(r), this);
    }, true);
}

void MainWindow::openChangedVersion() {
    showProgramWindow("ReadFileWhithDate", [this]() -> QDialog* {
        ReadFileWhithDateServices r;
        r.ui = &s_.session->services().ui;
        r.text = [this](int n) { return text(n); };
        r.chooseFile = [this]() -> std::optional<std::filesystem::path> {
            FileChoice c;
            c.mode = FileChoice::Mode::Open;
            c.title = text(220);
            c.filter = text(215);
            c.folder = s_.settings->Adress().Project()->Dir;
            const auto file = s_.session->services().ui.chooseFile(c);
            if (!file || file->empty()) return std::nullopt;
            s_.settings->Adress().Project()->SetDir(file->string());
            return std::filesystem::path(*file);
        };
        r.load = [this](const std::filesystem::path& file, std::int32_t stamp) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            const bool ok = s_.session->OpenFileWithStamp(file, stamp);
            QApplication::restoreOverrideCursor();
            if (ok) afterProjectChange(true);
            return ok;
        };
        return new ReadFileWhithDate(std::move(r), this);
    }, true);
}

void MainWindow::openCommandWindow() {
    showProgramWindow("CmdCmd", [this]() -> QDialog* {
        CommandTargets t{&DebugFlag, &ui_.ShowPrimHeatTemp, &s_.settings->NumericalPresentation};
        return new CmdCmd(t, s_.texts, [this] {
            s_.session->Calculate("Kommandotolk");
            afterProjectChange();
        }, this);
    }, true);
}

void MainWindow::openManualLoadSave() {
    showProgramWindow("ManualSaveandStore", [this]() -> QDialog* {
        ManualFileSteps steps{s_.session->services().ui,
                              [this](const std::filesystem::path& f) {
                                  const bool ok = s_.session->OpenFile(f);
                                  if (ok) afterProjectChange();
                                  return ok;
                              },
                              [this](const std::filesystem::path& f) { return s_.session->SaveAsFile(f); }};
        return new ManualSaveandStore(manualPlaces_, std::move(steps), this);
    }, true);
}

float MainWindow::resultArea() const {
    return combined_.area ? *combined_.area : s_.session->project().building.Bv_Totalyta;
}

PageFormSources MainWindow::resultPageSources() const {
    PageFormSources src = PageFormSourcesOf(s_.session->project(), s_.session->files());
    src.now = LocalTimeFields(s_.session->run().clock().now());
    return combined_.area && combined_.head ? combined_.head(std::move(src)) : src;
}

void MainWindow::run(const std::string& name) { commands_.run(name); }

void MainWindow::MDIForm_Activate() {
    ShowRestorePos();
    // The older distribution item stays disabled: the heat-production distribution is reached from
    // `MNU_HeatProdDistrubition` and the developer launcher.
    if (QAction* a = item("mnu_DistrubHeatgeneration")) {
        a->setText("Fördelni... kräver minst 2 enheter");
        a->setEnabled(false);
        a->setVisible(true);
    }
    for (const char* n : {"mnutemsurf", "MNU_Construc", "MNU_Construc_Parts"}) setVisible(n, true);
    // The launcher is a tool for the program's developers.
    setVisible("MNU_TESTNEW", developerMode());
    for (const char* n : {"mnuStandardPrint", "MNUFileExportResultat", "MNUOptionB", "MNUEKOHead",
                          "MNU_buildingadministation", "MNUBuilding_m0", "mnusc11", "MNU_INdoortemp_2"})
        setVisible(n, ui_.Pl_ShowAllMenus);
    // Hidden items that are the only road to their windows or views: shown
    // with all menus.
    for (const char* n : {"MNUBuilding_kon_sel_graf", "MNU_Parameter", "MNUView", "MNUData_win", "MNUDispDuration",
                          "MNU_recalc"})
        setVisible(n, ui_.Pl_ShowAllMenus);
    // The first help menu holds only the temperature-frequency check (also
    // the developers'); its other items do nothing and stay hidden.
    setVisible("MNUHelp1", ui_.Pl_ShowAllMenus || developerMode());
    // Hidden when the start locked the menus, so the lock kept it disabled.
    if (!welcomeWindow_ || !welcomeWindow_->isVisible()) setEnabled("MNUHelp1", true);
    setVisible("MNUHelp_koll", ui_.Pl_ShowAllMenus || developerMode());
    for (const char* n : {"MNUHelp_user", "MNUHelp_search"}) setVisible(n, false);
    // What the site's climate holds: the temperature distribution item says
    // the site has one only when its tables were found, and the heat balance
    // by day needs the climate's daily values (a built-in site has neither).
    const ClimateTables* climate = s_.session ? &s_.session->project().climate.tables : nullptr;
    setVisible("Climate_1", ui_.Pl_ShowAllMenus && climate && climate->Kl_StaFileFound == 1);
    setVisible("MNUEnergyBalanceDay", climate && climate->MyClimate.DetaljedTemp);
    if (s_.session) s_.session->files().Pl_StampUnread = 0;
    for (const char* n : {"MNU_IndoorTempAverageShow", "MNUVisaDag", "MNUTypeIndata", "MNU_FlowSun", "MNUDiagramtyp_Flow", "MNU_Total",
                          "MNUEnergyBalance", "Värmebalans", "MNU_FlowProfil"})
        setVisible(n, true);
    setVisible("MNUEdit_tabeller", false);
    setVisible("MNUEkonomiF", true);
    setVisible("MNUchg", ui_.Pl_AdvanceUser != 0);
    setVisible("Mnudetal", ui_.Pl_AdvanceUser != 0);
    for (const char* n : {"MNUFile_load", "MNUFile_save", "MNUFile_tools", "MNUFile_last"}) setEnabled(n, true);

    // Captions: the design captions (text numbers) back, then translated.
    for (auto& [control, design] : DesignMenuCaptions) {
        if (design.isEmpty()) continue;
        if (auto* m = qobject_cast<QMenu*>(control)) m->setTitle(design);
        else if (auto* a = qobject_cast<QAction*>(control)) a->setText(design);
    }
    if (s_.texts) SetFormLanguageTexts(*this, *s_.texts, "en");
    if (QAction* a = item("mnu_DistrubHeatgeneration")) a->setText("Fördelni... kräver minst 2 enheter");

    // The internal items are the developers' (their captions say so).
    for (const char* n : {"MNUData_sun", "MNUData_sens"}) setVisible(n, developerMode());
    // The manual item is there when the manual is installed.
    if (s_.settings) {
        std::error_code ec;
        setVisible("MNUManual", std::filesystem::is_regular_file(manualFile(), ec));
    }
    for (const char* n : {"MNUSolarcells", "mnu_dvut", "MNUbename", "MNU_EnergyLossis", "MNU_HeatSystem_SavePart",
                          "MNU_HeatSystem_LoadPart", "mnu_const", "MNU_OldSpecEn"})
        setVisible(n, true);
    if (QAction* a = item("MNUDispFast")) a->setChecked(!results_ || results_->quickChoiceShown());

    // The recent files.
    if (s_.settings) {
        const std::vector<RecentFileEntry> recent = s_.settings->SetIndivid();
        for (int i = 1; i <= 15; ++i) {
            QAction* a = item(RecentName(i));
            const bool shown = i <= static_cast<int>(recent.size());
            a->setVisible(shown);
            if (shown) a->setText(QString("&%1 %2").arg(i).arg(Q(recent[static_cast<std::size_t>(i - 1)].Caption)));
        }
    }
    grunTimer.start();
    SetExportMenu();
    // The heat-supply editor is built: its item shows (the setting only renames it).
    if (s_.session && s_.settings) setVisible("MNU_HeatGeneration", true);
    if (s_.session) setVisible("MNU_tyngd", true);
    if (s_.session) setVisible("MNUUM", true);
    if (ui_.Pl_HeatProduction2020 != 0)
        if (QAction* a = item("MNU_HeatGeneration")) {
            a->setVisible(true);
            a->setText("2020 Värmeproduktion");
        }
    // What is not built stays unavailable whatever the steps above did.
    std::string notAvailable = text(kNotAvailableText);
    if (notAvailable.empty()) notAvailable = "Inte tillgängligt ännu";
    for (const std::string& n : missing_)
        if (QAction* a = item(n)) {
            a->setEnabled(false);
            a->setToolTip(Q(notAvailable));
            if (const MenuItemSpec* m = FindMenuItem(n); m && HiddenAsMissing(*m, missing_)) a->setVisible(false);
        }
    for (const std::string& n : emptyMenus_) setVisible(n.c_str(), false);
    // The site's extra climate information is not in the climate files yet.
    std::string noInformation = text(kNoSiteInformationText);
    if (noInformation.empty()) noInformation = "Det finns ingen sådan information för denna ort";
    for (const char* n : {"Climate_1", "Climate_2"})
        if (QAction* a = item(n); a && !a->isEnabled()) a->setToolTip(Q(noInformation));
    if (s_.session) setEnabled("MNU_recalc", true);
    if (QAction* a = item("MNU_HeatSystem_SavePart"); a && s_.session) {
        // Without a unit there is nothing to choose: the item says so instead of doing nothing.
        const bool units = s_.session->project().supply.EnergySupply.UnitNr > 0;
        a->setEnabled(units);
        std::string why = text(kNoHeatPartText);
        if (why.empty()) why = "Värmesystemet har inga delar att spara";
        a->setToolTip(units ? QString() : Q(why));
    }
    setEnabled("Menu_SetLanguageTexts", static_cast<bool>(s_.reloadLanguage));
    if (!s_.session) {
        for (const char* n : {"MNUFile_load", "MNUFile_save", "MNUFile_save_as", "MnuBackUp_1", "MNU_recalc"})
            setEnabled(n, false);
    }

    QString title = "KD7";
    if (s_.session) {
        const FileState& f = s_.session->files();
        const std::string name = f.Ps_ProjectFileName.empty() ? f.Ps_ProjectPath : f.Ps_ProjectFileName;
        if (!name.empty()) title += " - " + Q(name);
        if (s_.session->Changed()) title += " *";
    }
    setWindowTitle(title);
}

void MainWindow::SetLanguageTexts() {
    ui_.Pl_ViewTextCodes = 0;
    if (s_.reloadLanguage) s_.reloadLanguage();
    MDIForm_Activate();
}

void MainWindow::LOCKME() {
    lock_.Lock([this](const std::string& n) { QAction* a = item(n); return a && a->isEnabled(); },
               [this](const std::string& n, bool on) {
                   if (QAction* a = item(n)) a->setEnabled(on);
               });
}

void MainWindow::UNLOCKME() {
    lock_.Unlock([this](const std::string& n, bool on) {
        if (QAction* a = item(n)) a->setEnabled(on);
    });
}

void MainWindow::SetExportMenu() {
    const auto& e = ui_.Pl_ExportChoice;
    if (e(0) == 0) {
        if (QMenu* m = menu("MNUFileExport")) {
            m->menuAction()->setVisible(true);
            if (const std::string t = text(39); !t.empty()) m->setTitle(Q(t));
        }
        setVisible("MNUFileExport_M", false);
        setVisible("MNUExportSetting_M", false);
        const std::pair<const char*, int> items[] = {
            {"MNUFileExportIndata", 1}, {"MNUFileExportKurvs", 3}, {"MNUFileExportKurvs6", 3}, {"MNUExportExcel", 5}};
        for (auto [name, k] : items)
            if (QAction* a = item(name)) {
                a->setVisible(e(k) == 1);
                a->setCheckable(true);
                a->setChecked(e(k + 1) == 1);
            }
    } else {
        setVisible("MNUFileExport", false);
        setVisible("MNUFileExport_M", true);
        setVisible("MNUExportSetting_M", true);
        const char* caption = e(0) == 1 ? "Exportera indata" : e(0) == 2 ? "Exportera kurvor"
                                                            : e(0) == 3 ? "Exportera resultat" : nullptr;
        if (caption)
            if (QAction* a = item("MNUFileExport_M")) a->setText(caption);
    }
}

void MainWindow::ShowNotice(const QString& message) {
    NoticeDone = 0;
    if (!notice_) {
        notice_ = new QMessageBox(QMessageBox::Information, "KD7", message, QMessageBox::Ok, this);
        notice_->setAttribute(Qt::WA_DeleteOnClose);
        connect(notice_, &QMessageBox::finished, this, [this] {
            TimerShutdown.stop();
            NoticeDone = 1;
            emit noticeDone();
        });
    } else {
        notice_->setText(message);
    }
    notice_->show();
    TimerShutdown.start();
}

void MainWindow::ActivateProject(bool calculated) {
    afterProjectChange(calculated);
    MainMenuStates(calculated);
}

void MainWindow::afterProjectChange(bool calculated) {
    // A run of the open project ends the combination's time as the result.
    if (calculated) combined_.area.reset();
    MDIForm_Activate();
    // An open air-flow chart shows the run that just ended.
    if (auto it = windows_.find("HVAC_ShowAirFlow"); calculated && it != windows_.end() && it->second)
        if (auto* chart = dynamic_cast<AirFlowChartWindow*>(it->second.data())) chart->redraw();
    if (auto it = windows_.find("SolarGraph"); calculated && it != windows_.end() && it->second)
        if (auto* graph = dynamic_cast<SolarGraph*>(it->second.data())) graph->rita();
    // A project that came with a run (new, opened, restored) stores its
    // results into a bar like any other run.
    showResults(calculated && s_.session && s_.session->project().results.ResultsCurrent);
}

// The result window's print: all result tables, into the file the user
// chooses; calculated first when the results are out of date.
void MainWindow::printResultTables() {
    if (!s_.session || !s_.settings || printing_) return;
    KD7module& p = s_.session->project();
    if (!p.results.ResultsCurrent) s_.session->Calculate("Print");
    const PrintDialogSetup setup = printSetup();
    PrintChoice c = PrintChoice::Initial();
    c.kind.fill(false);
    c.diagram.fill(false);
    c.kind[4] = setup.kindShown[4];
    if (!p.results.ResultsCurrent || TotalPages(c, setup.pages) <= 0) {
        s_.session->services().ui.message(text(9312), "KD7");
        return;
    }
    printChoice(c, true);
}

void MainWindow::showResults(bool calculated) {
    if (!s_.session) return;
    if (!results_) {
        presenter_ = std::make_unique<ResultPresenter>(*s_.session);
        auto* w = new ResultWindow(*presenter_);
        w->setObjectName("Res");
        QMdiSubWindow* sub = area_->addSubWindow(w);
        // Closing the result window hides it; the next project or run shows it again.
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        sub->resize(std::max(640, area_->width() - 20), std::max(480, area_->height() - 20));
        results_ = w;
        // The regulation panel names the check; the menu item follows it.
        connect(w, &ResultWindow::regulationHeadingChanged, this, [this](const QString& heading) {
            if (QAction* a = item("MNUSpecEnergy")) a->setText(heading);
        });
        connect(w, &ResultWindow::regulationOptionsRequested, this, [this] { run("BBR_Options"); });
        connect(w, &ResultWindow::printTablesRequested, this, [this] { printResultTables(); });
    }
    syncResultOptions();
    if (calculated) results_->calculationFinished();
    else results_->refresh();
    if (QWidget* sub = results_->parentWidget()) sub->show();
    results_->show();
}

void MainWindow::syncResultOptions() {
    if (!presenter_) return;
    presenter_->showHelpTable = ui_.Pl_ShowHelpBox(1);
    presenter_->showHelpGraph = ui_.Pl_ShowHelpBox(3);
    presenter_->showInfoOnClick = mainOptions_.ShowGraphInfoMenu != 0;
}

WelcomeChoice& MainWindow::welcomeChoice() {
    if (!welcome_) welcome_ = std::make_unique<WelcomeChoice>(s_.settings ? *s_.settings : s_.session->services().settings);
    return *welcome_;
}

Welcome* MainWindow::welcomeWindow() const { return welcomeWindow_.data(); }

Welcome* MainWindow::OpenWelcome(bool fromMenu) {
    if (!s_.settings && !s_.session) return nullptr;
    if (welcomeWindow_) {
        welcomeWindow_->raise();
        return welcomeWindow_;
    }
    WelcomeChoice& choice = welcomeChoice();
    if (choice.Open(fromMenu)) {
        ResActivate(choice.ChosenPresentation);
        return nullptr;
    }
    LOCKME();
    const TextTable* texts = s_.texts ? s_.texts : presenter_ ? &presenter_->texts() : nullptr;
    static const MapTextTable kNoTexts;
    auto* w = new Welcome(choice, texts ? *texts : kNoTexts, area_);
    w->setAttribute(Qt::WA_DeleteOnClose);
    connect(w, &Welcome::chosen, this, [this](int mode) {
        UNLOCKME();
        ResActivate(mode);
    });
    connect(w, &Welcome::tool, this, [this](int i) {
        static const char* const kTools[] = {"MNUEdit_ucalc", "MNUEkonomiF", "MNUEdit_wincalc", "MNUEdit_UcalcBase",
                                             "MNUQtvv"};
        if (i >= 0 && i < 5 && commands_.count(kTools[i])) run(kTools[i]);
    });
    welcomeWindow_ = w;
    w->show();
    w->raise();
    return w;
}

void MainWindow::ResActivate(int mode) {
    const auto [g, d] = ResultViewOfMode(mode);
    ProgramSettings* settings = s_.settings ? s_.settings : s_.session ? &s_.session->services().settings : nullptr;
    if (settings) {
        settings->Precentation_Mode_G = g;
        settings->Precentation_Mode_D = d;
    }
    if (results_) {
        results_->setView(g, d);
        if (QWidget* sub = results_->parentWidget()) sub->show();
        results_->show();
    }
}

EditorCommitHooks MainWindow::commitHooks(const std::function<void()>& store, int runs) {
    EditorCommitHooks h;
    h.inputChanged = [this, store](const std::string& name) {
        store();
        s_.session->SetChangeTime();
        pendingChange_ = name;
    };
    h.recalculate = [this, runs] {
        // An OK that changed nothing leaves the results as they are.
        if (pendingChange_.empty()) return;
        const std::string name = std::exchange(pendingChange_, {});
        QApplication::setOverrideCursor(Qt::WaitCursor);
        s_.session->Calculate(name, runs);
        QApplication::restoreOverrideCursor();
        afterProjectChange(true);
    };
    return h;
}

// The first character of the program's decimal sign, for editors that read numbers by one character.
char MainWindow::decimalChar() const {
    return s_.settings && !s_.settings->DecimalSign.empty() ? s_.settings->DecimalSign[0] : '.';
}

const NumericInputContext& MainWindow::numbers() {
    if (!numbers_) {
        auto text = [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); };
        numbers_ = std::make_unique<NumericInputContext>(NumericInputContext{
            s_.session->services().ui, text, s_.settings->DecimalSign, s_.settings->ThousandSign,
            s_.settings->LocaleMoneyDecimalSign, s_.settings->LocaleMoneyThousandSign, {}});
    }
    return *numbers_;
}

void MainWindow::MNUFile_new_Clicka() { MNU_File_new_(0); }

void MainWindow::MNU_File_new_(int kind) {
    if (!s_.session) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (kind >= 1 && kind <= 3) s_.session->NewStandardBuilding(kind);
    else s_.session->NewProject(kind);
    QApplication::restoreOverrideCursor();
    afterProjectChange(true);
}

void MainWindow::MNUFile_load_Click() {
    if (!s_.session) return;
    s_.session->Open();
    afterProjectChange(true);
}

void MainWindow::MNUFile_last_Click(int i) {
    if (!s_.session) return;
    if (s_.settings && i > 0) s_.settings->NewStart = -1;
    s_.session->OpenRecent(i);
    afterProjectChange(true);
}

void MainWindow::MNUFile_save_Click() {
    if (!s_.session) return;
    if (s_.session->Save())
        statusBar()->showMessage(QString("Uppdaterad kl:") + QTime::currentTime().toString("hh:mm:ss"));
    afterProjectChange();
}

void MainWindow::MNUFile_save_as_Click() {
    if (!s_.session) return;
    s_.session->SaveAs();
    afterProjectChange();
}

std::filesystem::path MainWindow::manualFile() const {
    // Beside the program's installed data (the language and climate folders).
    return s_.settings ? PathFromStored(s_.settings->ProgramDir) / "kd7_manual.PDF" : std::filesystem::path();
}

bool MainWindow::developerMode() const {
    if (!s_.settings) return false;
    return s_.settings->Reg().GetRegLong(Register::HKEY_CURRENT_USER, Register::ProgramKey, "Developer") != 0;
}

void MainWindow::openProjectSearch() {
    showProgramWindow("SökProjekt", [this]() -> QDialog* {
        return new SokProjekt(*s_.settings, s_.session->services().ui, [this](int n) { return text(n); }, this);
    }, false);
}

void MainWindow::joinDeveloperFiles() {
    UserDialogs& ui = s_.session->services().ui;
    FileChoice c;
    c.filter = "Text (*.txt)|*.txt|All files (*.*)|*.*";
    c.title = text(9280).empty() ? "Lista att komplettera" : text(9280);
    c.suggestedName = "new 2.txt";
    const auto list = ui.chooseFile(c);
    if (!list) return;
    c.title = text(9281).empty() ? "Värdetabell" : text(9281);
    c.suggestedName = "new 1.txt";
    c.folder = list->parent_path();
    const auto values = ui.chooseFile(c);
    if (!values) return;
    c.mode = FileChoice::Mode::Save;
    c.title = text(9282).empty() ? "Spara sammanfogad fil" : text(9282);
    c.suggestedName = "new 3.txt";
    const auto out = ui.chooseFile(c);
    if (!out) return;
    try {
        JoinFiles(*list, *values, *out);
    } catch (const KD7Error& e) {
        ui.message(e.what(), "KD7", MessageIcon::Warning);
    }
}

void MainWindow::openFormhandler(const std::string& windowName) {
    if (QDialog* old = programWindow("Formhandler")) old->close();
    showProgramWindow("Formhandler", [this, windowName]() -> QDialog* {
        return new Formhandler(windowName, *s_.settings, s_.session->services().ui, [this](int n) { return text(n); },
                               this);
    }, true);
}

void MainWindow::RestoreBackUp(int n) {
    if (!s_.session) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    s_.session->RestoreBackUp(n);
    QApplication::restoreOverrideCursor();
    afterProjectChange(true);
}

void MainWindow::ShowRestorePos() { setVisible("MnuBackUp_1", s_.session && s_.session->ShowRestorePos()); }

void MainWindow::MNU_recalc_Click() {
    if (!s_.session) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    s_.session->Calculate("Recalc", 1);
    QApplication::restoreOverrideCursor();
    afterProjectChange(true);
}

bool MainWindow::MNUEXIT_Click() {
    if (!s_.session) return true;
    return s_.session->QueryClose();
}

void MainWindow::storeGeometry() {
    if (!s_.settings || isMinimized()) return;
    ProgramSettings& p = *s_.settings;
    // The frame's place (what move() takes at the next start) and the
    // window's size; a maximized window keeps the place it came from.
    if (!isMaximized()) {
        p.Grunden_Top = pos().y() * kTwipsPerPixel;
        p.Grunden_Left = pos().x() * kTwipsPerPixel;
        p.Grunden_Height = height() * kTwipsPerPixel;
        p.Grunden_Width = width() * kTwipsPerPixel;
    }
    p.Grunden_WindowState = isMaximized() ? 2 : 0;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    ui_.Pl_Quitting = 1;
    // Cancel (or a save that did not happen) keeps the program open.
    if (!MNUEXIT_Click()) {
        ui_.Pl_Quitting = 0;
        event->ignore();
        return;
    }
    storeGeometry();
    if (s_.settings) {
        try {
            s_.settings->SaveIniFile();
        } catch (const std::exception& e) {
            QMessageBox::warning(this, "- * KD7 * -", QString::fromStdString(e.what()));
        }
    }
    // Only a close that goes through ends the run cleanly.
    if (s_.backup) s_.backup->QuitSafe();
    event->accept();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The window's size is a setting, never a change of the project.
    if (ResizeBusy) return;
    ResizeBusy = true;
    if (s_.settings && s_.settings->NewStart != -1) storeGeometry();
    ui_.Pl_MainInsideWidth = area_->width() * kTwipsPerPixel;
    ui_.Pl_MainInsideHeight = area_->height() * kTwipsPerPixel;
    ResizeBusy = false;
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (!ResizeBusy) storeGeometry();
}

void MainWindow::ApplyMenuChanges(const std::vector<MenuChange>& changes) {
    for (const MenuChange& c : changes) {
        QAction* a = item(std::string(c.name));
        if (!a) continue;
        if (c.what == MenuChange::Visible) a->setVisible(c.on);
        else a->setEnabled(c.on);
    }
}

void MainWindow::MainMenuStates(bool projectActive) {
    ApplyMenuChanges(kd7::MainMenuStates(ui_.PrintDiagramMode, projectActive));
    // "Visa energi" is there whenever a project is.
    if (QAction* a = item("MNUHelp_ShowEnergy"); a && projectActive && commands_.count("MNUHelp_ShowEnergy"))
        a->setEnabled(true);
}

void MainWindow::DisableMainMenus() {
    ApplyMenuChanges(kd7::DisableMainMenus());
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void MainWindow::EnableMainMenus() {
    ApplyMenuChanges(kd7::EnableMainMenus(ui_.PrintDiagramMode));
    // With the menus "Visa energi" becomes available again.
    if (QAction* a = item("MNUHelp_ShowEnergy"); a && commands_.count("MNUHelp_ShowEnergy")) a->setEnabled(true);
    // The busy pointer of the opening input window, if it is still set.
    if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    show();
}

void MainWindow::EditMenuAction(int action) {
    QWidget* focus = QApplication::focusWidget();
    QString form;
    if (QMdiSubWindow* sub = area_->activeSubWindow()) form = sub->widget() ? sub->widget()->objectName() : QString();
    else if (focus) form = focus->window()->objectName();
    QtUserDialogs dialogs(this);
    kd7::EditMenuAction(action, focus, form, [this](int n) { return text(n); }, dialogs);
}

}  // namespace kd7

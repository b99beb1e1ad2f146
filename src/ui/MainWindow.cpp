#include "ui/MainWindow.h"

#include "session/ProjectSession.h"
#include "output/CalculationSummary.h"
#include "platform/gui/PageSurfaces.h"
#include "print/ResultsPage.h"
#include "settings/PrinterProp.h"
#include "simulation/project/RunContext.h"
#include "session/SystemFileCommands.h"
#include "platform/Folders.h"
#include "platform/gui/DesktopWebBrowser.h"
#include "platform/gui/FormLanguageTexts.h"
#include "settings/LanguageTexts.h"
#include "settings/ProgramBackup_Class.h"
#include "settings/ProgramSettings.h"
#include "platform/gui/QtUserDialogs.h"
#include "ui/EditMenuAction.h"
#include "ui/AboutBox.h"
#include "ui/ProgramWindows.h"
#include "ui/RegistryCleanup.h"
#include "ui/UpdateCheck.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>
#include <QTime>

#include <algorithm>

namespace kd7 {

namespace {

constexpr int kTwipsPerPixel = 15;

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::string RecentName(int i) { return "MNUFile_last(" + std::to_string(i) + ")"; }

// Items that have no action of their own: a click does nothing.
bool NoAction(const std::string& name) {
    static constexpr const char* kNone[] = {
        "MNU_Construc",  "MNU_Construc_FasaddelarMaterial", "MNU_Construc_FasaddelarsFönster", "MNU_Construc_Fönster",
        "mnu_DistrubHeatgeneration", "MNURes_hava", "MNURes_cou", "MNUData_tabell", "MNUHelp_search",
        "MNUEdit_insert", "MNUEDit_mean", "MNUEdit_calc"};
    return std::find(std::begin(kNone), std::end(kNone), name) != std::end(kNone);
}

// Items whose check mark is the state they show.
bool Checkable(const std::string& name) {
    return name == "MNUShowHelpTable" || name == "MNUShowHelpGraph" || name == "MNUHelp_ShowResInSiff" ||
           name == "MNU_ShowAllMenu" || name == "MNUDispFast" || name == "MNUBuilding_kon_sel_graf";
}

}  // namespace

MainWindow::MainWindow(MainWindowServices services, QWidget* parent) : QMainWindow(parent), s_(std::move(services)) {
    setObjectName("Grunden");
    setWindowTitle("KD7");
    area_ = new QMdiArea(this);
    area_->setObjectName("MDIArea");
    setCentralWidget(area_);
    statusBar()->showMessage("KD7 " KD7_VERSION);

    // The stored geometry, limited to the screen.
    ResizeBusy = true;
    if (s_.settings) {
        ProgramSettings& p = *s_.settings;
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect r = screen->availableGeometry();
            p.Grunden_Width = std::min(p.Grunden_Width, r.width() * kTwipsPerPixel);
            p.Grunden_Height = std::min(p.Grunden_Height, r.height() * kTwipsPerPixel);
        }
        setGeometry(p.Grunden_Left / kTwipsPerPixel, p.Grunden_Top / kTwipsPerPixel,
                    std::max(320, p.Grunden_Width / kTwipsPerPixel), std::max(240, p.Grunden_Height / kTwipsPerPixel));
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
    connectCommands();
    MDIForm_Activate();
    MainMenuStates();
}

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
    c["MNUFile_new1"] = [this] { MNU_File_new_(1); };
    c["MNUFile_new2"] = [this] { MNU_File_new_(2); };
    c["MNUFile_new3"] = [this] { MNU_File_new_(3); };
    c["MNUFile_load"] = [this] { MNUFile_load_Click(); };
    c["MNUFile_save"] = [this] { MNUFile_save_Click(); };
    c["MNUFile_save_as"] = [this] { MNUFile_save_as_Click(); };
    c["MNUEdit_exit"] = [this] { close(); };
    c["MnuBackUp_1"] = [this] { RestoreBackUp(2); };
    c["MNU_recalc"] = [this] { MNU_recalc_Click(); };
    if (s_.session && s_.settings) c["MNUPrint"] = [this] { MNUPrint_Click(); };
    c["MNU_emerge"] = [this] {
        if (!s_.session) return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        s_.session->Calculate("Refresh", 2);
        QApplication::restoreOverrideCursor();
    };
    c["MNU_ShowAllMenu"] = [this] {
        ui_.Pl_ShowAllMenus = !ui_.Pl_ShowAllMenus;
        item("MNU_ShowAllMenu")->setChecked(ui_.Pl_ShowAllMenus);
        MDIForm_Activate();
    };
    c["MNUShowHelpTable"] = [this] {
        ui_.Pl_ShowHelpBox(1) = item("MNUShowHelpTable")->isChecked();
        MDIForm_Activate();
    };
    c["MNUShowHelpGraph"] = [this] {
        const bool on = item("MNUShowHelpGraph")->isChecked();
        ui_.Pl_ShowHelpBox(2) = on;
        ui_.Pl_ShowHelpBox(3) = on;
        MDIForm_Activate();
    };
    c["Menu_SetLanguageTexts"] = [this] { SetLanguageTexts(); };
    c["Climate_1"] = [this] {
        QMessageBox::information(this, "KD7", "Det finns för denna ort detaljerad information om fördelingen över året");
    };
    c["Climate_2"] = [this] {
        QMessageBox::information(this, "KD7", "Det finns för denna ort detaljerad information om fukt");
    };
    c["MNUData_sens"] = [this] { QMessageBox::information(this, "KD7", "Not implemented jet"); };
    if (s_.openWithDesktop && s_.settings)
        c["MNUManual"] = [this] {
            const std::string manual = s_.settings->ProgramDir + "/kd7_manual.PDF";
            if (!s_.openWithDesktop(manual))
                QMessageBox::information(this, "KD7", Q(text(239) + "\n" + text(240) + "\n" + text(241)));
        };
    for (int i = 1; i <= 15; ++i) c[RecentName(i)] = [this, i] { MNUFile_last_Click(i); };
    c["MNUEdit_copy"] = [this] { EditMenuAction(EditCopy); };
    c["MNUEdit_cut"] = [this] { EditMenuAction(EditCut); };
    c["MNUEdit_paste"] = [this] { EditMenuAction(EditPaste); };
    c["MNUEdit_clear"] = [this] { EditMenuAction(EditClear); };

    // The program windows.
    if (!s_.browser) {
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
        auto after = [this](bool (*command)(ProjectSession&)) {
            return [this, command] {
                command(*s_.session);
                afterProjectChange();
            };
        };
        c["mnu_SaveVent"] = after(&SaveVentSystem);
        c["mnuLoad_Vent"] = after(&LoadVentSystem);
        c["MNU_HeatSystem_Save"] = after(&SaveHeatSystem);
        c["MNU_HeatSystem_Load"] = after(&LoadHeatSystem);
        c["MNU_HeatSystem_SavePart"] = after(&SaveHeatSystemPart);
        const std::pair<const char*, const char*> imports[] = {{"MNU_CopyConstruction", "All"},
                                                               {"MNU_CopyFacades", "Facades"},
                                                               {"MNU_CopyWindows", "Windows"},
                                                               {"MNU_Solarshadings", "Solarshadings"},
                                                               {"MNU_CopyThermalbridge", "Thermalbridge"}};
        for (auto [name, kind] : imports)
            c[name] = [this, kind] {
                ImportFromProject(*s_.session, kind);
                afterProjectChange();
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
                return new debugg(t, s_.texts, *s_.dialogs, this);
            }, true);
        };

    for (const MenuItemSpec& m : MenuTree()) {
        if (m.count > 0) continue;
        const std::string name = m.name;
        QAction* a = item(name);
        if (menus_.count(name)) continue;
        if (c.count(name)) {
            connect(a, &QAction::triggered, this, [this, name] { run(name); });
        } else if (!NoAction(name)) {
            // Its window or routine is not built yet: shown, but not available.
            missing_.push_back(name);
        }
    }
    for (int i = 1; i <= 15; ++i) {
        const std::string name = RecentName(i);
        connect(item(name), &QAction::triggered, this, [this, name] { run(name); });
    }
}

void MainWindow::MNUPrint_Click() {
    if (!s_.session || !s_.settings || printing_) return;
    UserDialogs& ui = s_.session->services().ui;
    FileChoice choice;
    choice.mode = FileChoice::Mode::Save;
    choice.title = text(6124);
    choice.filter = "PDF (*.pdf)|*.pdf";
    const std::string& current = s_.session->files().Ps_AktuelProjectFile;
    if (!current.empty()) {
        choice.folder = std::filesystem::path(current).parent_path();
        choice.suggestedName = std::filesystem::path(current).stem().string() + ".pdf";
    } else {
        choice.suggestedName = "KD7.pdf";
    }
    const auto file = ui.chooseFile(choice);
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
    std::string failure;
    try {
        KD7module& p = s_.session->project();
        if (!p.results.ResultsCurrent) s_.session->Calculate("Print");
        const std::string name = current.empty() ? s_.session->NeverSavedName() : current;
        const CalculationSummary summary = SummarizeCalculation(
            {p.climate.tables, p.building, p.ventilation, p.supply, p.run, p.results}, name);
        PageFormSources src = PageFormSourcesOf(p, s_.session->files());
        const std::time_t now = std::chrono::system_clock::to_time_t(s_.session->run().clock().now());
        std::tm local{};
        localtime_r(&now, &local);
        src.now = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};

        PdfPageSurface page(target, "KD7 " + name);
        Printing engine(*s_.settings, &ui);
        engine.SetPrinter(&page);
        engine.yieldEvents = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
        PrinterProp& prints = s_.settings->prints();
        const PrinterProp before = prints;
        SetUpPage(prints, static_cast<float>(page.unitsPerCm()), static_cast<float>(page.unitsPerCm()), false);
        engine.PrintJobActive = 1;
        // The result window's caption, shown without its first character.
        const std::string caption = text(31);
        PrintResultsPage(engine, summary, src, caption.size() > 1 ? caption.substr(1) : "Resultat");
        prints = before;
        written = page.endDocument();
        if (!written) failure = target.string();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    QApplication::restoreOverrideCursor();
    for (std::size_t i = 0; i < std::size(commands); ++i)
        if (QAction* a = item(commands[i])) a->setEnabled(enabled[i]);
    printing_ = false;
    if (!written) ui.message("The printout could not be written: " + failure, "KD7", MessageIcon::Warning);
}

QDialog* MainWindow::programWindow(const std::string& name) const {
    auto it = windows_.find(name);
    return it == windows_.end() ? nullptr : it->second.data();
}

void MainWindow::showProgramWindow(const std::string& name, const std::function<QDialog*()>& make, bool modal) {
    QPointer<QDialog>& w = windows_[name];
    if (!w) {
        w = make();
        w->setAttribute(Qt::WA_DeleteOnClose);
        // Modal without a nested event loop: the window blocks the others until it closes.
        w->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
        // A closed window is made anew next time, never shown while it is being deleted.
        connect(w, &QDialog::finished, this, [this, name] { windows_.erase(name); });
    }
    w->show();
    w->raise();
    w->activateWindow();
}

void MainWindow::run(const std::string& name) {
    auto it = commands_.find(name);
    if (it != commands_.end()) it->second();
}

void MainWindow::MDIForm_Activate() {
    ShowRestorePos();
    // The heat-production distribution needs two heating units; the energy-supply set is not built yet.
    if (QAction* a = item("mnu_DistrubHeatgeneration")) {
        a->setText("Fördelni... kräver minst 2 enheter");
        a->setEnabled(false);
        a->setVisible(true);
    }
    for (const char* n : {"mnutemsurf", "MNU_TESTNEW", "MNU_Construc", "MNU_Construc_Parts"}) setVisible(n, true);
    for (const char* n : {"mnuStandardPrint", "MNUFileExportResultat", "MNUOptionB", "Climate_1", "MNUEKOHead",
                          "MNU_buildingadministation", "MNUBuilding_m0", "mnusc11", "MNU_INdoortemp_2"})
        setVisible(n, ui_.Pl_ShowAllMenus);
    if (s_.session) s_.session->files().Pl_StampUnread = 0;
    for (const char* n : {"MNU_IndoorTempAverageShow", "MNUTypeIndata", "MNU_FlowSun", "MNUDiagramtyp_Flow", "MNU_Total",
                          "MNUEnergyBalance", "Värmebalans", "MNU_FlowProfil"})
        setVisible(n, true);
    setVisible("MNUEdit_tabeller", false);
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

    if (QAction* a = item("MNUData_sun")) {
        a->setVisible(true);
        a->setText("Solinstrålning (INTERN)");
    }
    if (QAction* a = item("MNUData_sens")) {
        a->setVisible(true);
        a->setText("Känslighet (INTERN)");
    }
    for (const char* n : {"MNUSolarcells", "mnu_dvut", "MNUbename", "MNU_EnergyLossis", "MNU_HeatSystem_SavePart",
                          "MNU_HeatSystem_LoadPart", "mnu_const", "MNU_OldSpecEn"})
        setVisible(n, true);
    if (QAction* a = item("MNUDispFast")) a->setChecked(true);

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
    if (ui_.Pl_HeatProduction2020 != 0)
        if (QAction* a = item("MNU_HeatGeneration")) {
            a->setVisible(true);
            a->setText("2020 Värmeproduktion");
        }
    // What is not built stays unavailable whatever the steps above did.
    for (const std::string& n : missing_)
        if (QAction* a = item(n)) a->setEnabled(false);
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
            {"MNUFileExportIndata", 1}, {"MNUFileExportKurvs", 3}, {"MNUExportExcel", 5}};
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

void MainWindow::afterProjectChange() { MDIForm_Activate(); }

void MainWindow::MNUFile_new_Clicka() { MNU_File_new_(0); }

void MainWindow::MNU_File_new_(int kind) {
    if (!s_.session) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (kind >= 1 && kind <= 3) s_.session->NewStandardBuilding(kind);
    else s_.session->NewProject(kind);
    QApplication::restoreOverrideCursor();
    afterProjectChange();
}

void MainWindow::MNUFile_load_Click() {
    if (!s_.session) return;
    s_.session->Open();
    afterProjectChange();
}

void MainWindow::MNUFile_last_Click(int i) {
    if (!s_.session) return;
    if (s_.settings && i > 0) s_.settings->NewStart = -1;
    s_.session->OpenRecent(i);
    afterProjectChange();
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

void MainWindow::RestoreBackUp(int n) {
    if (!s_.session) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    s_.session->RestoreBackUp(n);
    QApplication::restoreOverrideCursor();
    afterProjectChange();
}

void MainWindow::ShowRestorePos() { setVisible("MnuBackUp_1", s_.session && s_.session->ShowRestorePos()); }

void MainWindow::MNU_recalc_Click() {
    if (!s_.session) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    s_.session->Calculate("Recalc", 1);
    QApplication::restoreOverrideCursor();
    afterProjectChange();
}

bool MainWindow::MNUEXIT_Click() {
    if (!s_.session) return true;
    return s_.session->QueryClose();
}

void MainWindow::storeGeometry() {
    if (!s_.settings || isMinimized()) return;
    ProgramSettings& p = *s_.settings;
    const QRect g = normalGeometry().isValid() ? normalGeometry() : geometry();
    p.Grunden_Top = g.top() * kTwipsPerPixel;
    p.Grunden_Left = g.left() * kTwipsPerPixel;
    p.Grunden_Height = g.height() * kTwipsPerPixel;
    p.Grunden_Width = g.width() * kTwipsPerPixel;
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
}

void MainWindow::DisableMainMenus() {
    ApplyMenuChanges(kd7::DisableMainMenus());
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void MainWindow::EnableMainMenus() {
    ApplyMenuChanges(kd7::EnableMainMenus(ui_.PrintDiagramMode));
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

#include "ui/mainwindow/MainWindow.h"
#include "output/report/ReportPageSources.h"

#include "platform/gui/DesignCaptions.h"
#include "ui/mainwindow/WindowCaptions.h"

#include "settings/startup/ProgramBackup_Class.h"

#include "analysis/gui/AnalysisCommands.h"
#include "climate/gui/ClimateCommands.h"
#include "simulation/project/KD7module.h"
#include "model/envelope/gui/EnvelopeCommands.h"
#include "model/loads/gui/LoadsCommands.h"
#include "model/regulation/gui/RegulationCommands.h"
#include "model/supply/gui/SupplyCommands.h"
#include "model/ventilation/gui/VentilationCommands.h"
#include "output/gui/OutputCommands.h"
#include "results/gui/ResultCommands.h"
#include "solar/gui/SolarCommands.h"
#include "ui/mainwindow/ProgramCommands.h"
#include "ui/print/PrintCommands.h"

#include "base/Version.h"

#include "session/ProjectSession.h"
#include "output/CalculationSummary.h"
#include "files/NewProject.h"
#include <QPrintDialog>
#include <QPrinter>
#include "print/PageForm.h"
#include "print/Printing.h"
#include "print/PrintChoice.h"
#include "ui/PrintDialog.h"
#include "ui/files/ProjectIdWindow.h"
#include "settings/PrinterProp.h"
#include "session/SystemFileCommands.h"
#include "output/ResultPresenter.h"
#include "output/ShortSummary.h"
#include "results/gui/ResultWindow.h"
#include "results/gui/Welcome.h"
#include "platform/Folders.h"
#include "platform/gui/DesktopCalculator.h"
#include "platform/gui/DesktopWebBrowser.h"
#include "platform/gui/FormLanguageTexts.h"
#include "settings/folders/Adress.h"
#include "settings/language/LanguageTexts.h"
#include "settings/language/Language.h"
#include "settings/ProgramSettings.h"
#include "platform/gui/QtUserDialogs.h"
#include "platform/gui/WindowFit.h"
#include "ui/mainwindow/EditMenuAction.h"
#include "ui/files/FileAdminWindows.h"
#include "ui/files/OptionForm.h"
#include "ui/program/AboutBox.h"
#include "ui/program/MessageOk.h"
#include "ui/program/MessageWindow.h"
#include "settings/language/LanguageTexts.h"
#include <QEventLoop>
#include <QLabel>
#include "ui/program/ProgramWindows.h"
#include "ui/program/RegistryCleanup.h"
#include "ui/program/UpdateCheck.h"
#include "ui/program/Formhandler.h"
#include "ui/files/ImportExcelData.h"
#include "ui/files/ProjectSearchWindow.h"

#include <QAction>
#include <QSignalBlocker>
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
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QMessageBox>
#include <QLineEdit>
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <QStatusBar>
#include <QTime>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <utility>

namespace kd7 {

namespace {

// A window's key that reaches its shortcut while one of its text boxes has
// the focus: the box would otherwise claim it as one of its own keys.
class KeyBeforeTextBoxes final : public QObject {
public:
    KeyBeforeTextBoxes(const QKeySequence& key, QObject* parent) : QObject(parent), key_(key) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::ShortcutOverride &&
            QKeySequence(static_cast<QKeyEvent*>(e)->keyCombination()) == key_)
            return true;  // left unclaimed, so the shortcut takes it
        return QObject::eventFilter(o, e);
    }

private:
    QKeySequence key_;
};

constexpr int kTwipsPerPixel = 15;
// The property a program window keeps the size it opened with in.
constexpr const char* kOpenedSize = "kd7OpenedSize";
// Set on an open input window that holds the main menus locked.
constexpr const char* kInputWindow = "kd7InputWindow";
// Set on an item an input window locks once its changes are watched.
constexpr const char* kWatchedUnderInput = "kd7WatchedUnderInput";

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::string RecentName(int i) { return "MNUFile_last(" + std::to_string(i) + ")"; }

// The one control of that class and name in `window`; none when the name is
// empty or shared.
template <class W>
W* OnlyChild(QWidget& window, const QString& name) {
    if (name.isEmpty()) return nullptr;
    const QList<W*> found = window.findChildren<W*>(name);
    return found.size() == 1 ? found.front() : nullptr;
}

bool HoldsALetter(const QString& s) {
    return std::any_of(s.begin(), s.end(), [](QChar ch) { return ch.isLetter(); });
}

// The numbers typed into an editable table and the ticks set in it, cell by
// cell into the new build's table of the same shape, each as the user's edit.
void CarryTableCells(const QTableWidget& from, QTableWidget* to) {
    if (!to || !to->isEnabled() || to->rowCount() != from.rowCount() || to->columnCount() != from.columnCount()) return;
    for (int r = 0; r < from.rowCount(); ++r)
        for (int c = 0; c < from.columnCount(); ++c) {
            const QTableWidgetItem* a = from.item(r, c);
            QTableWidgetItem* b = to->item(r, c);
            if (!a || !b) continue;
            if ((b->flags() & Qt::ItemIsUserCheckable) && b->checkState() != a->checkState())
                b->setCheckState(a->checkState());
            const bool editable = (b->flags() & Qt::ItemIsEditable) && to->editTriggers() != QAbstractItemView::NoEditTriggers;
            if (editable && a->text() != b->text() && !HoldsALetter(a->text())) b->setText(a->text());
        }
}

// What the user set in `from` (a tab turned to, a choice in a list, a box
// ticked, a number typed) set alike in `to`, a new build of the same window:
// each control found by its name in both. A text other than a number is not
// carried (it is in the language of the window it came from). Set as a
// user's change, so the window shows what follows from it.
void CarryControlState(QWidget& from, QWidget& to) {
    for (QWidget* w : from.findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (auto* t = qobject_cast<QTabWidget*>(w)) {
            if (auto* n = OnlyChild<QTabWidget>(to, name); n && n->count() == t->count() && n->currentIndex() != t->currentIndex())
                n->setCurrentIndex(t->currentIndex());
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            auto* n = OnlyChild<QComboBox>(to, name);
            if (!n || !n->isEnabled() || n->count() != c->count() || n->currentIndex() == c->currentIndex()) continue;
            const int i = c->currentIndex();
            n->setCurrentIndex(i);
            if (i >= 0) {
                emit n->activated(i);
                emit n->textActivated(n->itemText(i));
            }
        } else if (auto* l = qobject_cast<QListWidget*>(w)) {
            if (auto* n = OnlyChild<QListWidget>(to, name); n && n->count() == l->count() && n->currentRow() != l->currentRow())
                n->setCurrentRow(l->currentRow());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable()) {
            auto* n = OnlyChild<QAbstractButton>(to, name);
            if (!n || !n->isCheckable() || !n->isEnabled() || n->isChecked() == b->isChecked()) continue;
            // One of a group is chosen by ticking it; the others follow.
            if (n->autoExclusive() && !b->isChecked()) continue;
            n->click();
        } else if (auto* s = qobject_cast<QSpinBox*>(w)) {
            if (auto* n = OnlyChild<QSpinBox>(to, name); n && n->value() != s->value()) n->setValue(s->value());
        } else if (auto* d = qobject_cast<QDoubleSpinBox*>(w)) {
            if (auto* n = OnlyChild<QDoubleSpinBox>(to, name); n && n->value() != d->value()) n->setValue(d->value());
        } else if (auto* t = qobject_cast<QTableWidget*>(w)) {
            CarryTableCells(*t, OnlyChild<QTableWidget>(to, name));
        } else if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->isReadOnly()) {
            if (qobject_cast<QAbstractSpinBox*>(e->parentWidget()) || qobject_cast<QComboBox*>(e->parentWidget())) continue;
            const QString typed = e->text();
            if (HoldsALetter(typed)) continue;
            if (auto* n = OnlyChild<QLineEdit>(to, name); n && !n->isReadOnly() && n->isEnabled() && n->text() != typed) {
                n->setText(typed);
                emit n->textEdited(typed);
            }
        }
    }
}

// The tooltip of an item whose window is not built yet.
constexpr int kNotAvailableText = 6281;
constexpr int kShowEnergyOffText = 15217;  // why "Visa energi" is off
constexpr int kCloseInputWindowText = 20862;  // why the program stays while an input window is open
constexpr int kNoSiteInformationText = 6282;
constexpr int kNoManualText = 6284;
constexpr int kNoCalculatorText = 15291;
// The heat-supply item's caption when the 2020 heat production is chosen.
constexpr int kHeatProduction2020Text = 15062;
// The file name of the manual in the chosen language.
constexpr int kManualFileText = 15500;
constexpr const char* kEnglishManual = "kd7_manual.pdf";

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

QRect FirstStartPlace(const QRect& available) {
    // A title bar and borders round the client area.
    constexpr int kFrameWidth = 16, kFrameHeight = 40;
    const QSize size = (available.size() - QSize(kFrameWidth, kFrameHeight))
                           .expandedTo(QSize(kMinimumWidth, kMinimumHeight))
                           .boundedTo(available.size());
    return QRect(available.topLeft(), size);
}

MainWindow::MainWindow(MainWindowServices services, QWidget* parent) : QMainWindow(parent), s_(std::move(services)) {
    setObjectName("Grunden");
    setWindowTitle("KD7");
    // Every window shown while the program runs speaks its language.
    if (s_.texts) QApplication::instance()->installEventFilter(new WindowCaptionTranslator(*s_.texts, this));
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
        s_.session->SetReadNotice([this](const ProjectFileContext::ReadNotice& n) {
            ReadNotice(n.older, Q(n.text));
        });
    if (s_.session)
        s_.session->beforeProjectReplaced = [this] {
            for (const char* name : {"MonthData", "ResSiff", "SolarCell_Form", "SolarCell_ShowDetail_Form",
                                     "BBRText12", "show_sun", "HorizontalShading", "HorizontalShadingW1"})
                if (QDialog* w = programWindow(name)) w->close();
            // The next project's first run asks for its bar again.
            if (presenter_) presenter_->ProjectLoaded();
        };

    // The stored geometry, limited to the screen.
    ResizeBusy = true;
    if (s_.settings) {
        ProgramSettings& p = *s_.settings;
        // A first start takes the screen's room; a later one its stored place.
        QScreen* primary = QGuiApplication::primaryScreen();
        const QRect g = p.MainPlaceUnstored() && primary
                            ? FirstStartPlace(primary->availableGeometry())
                            : PlaceOnScreen(QRect(p.Grunden_Left / kTwipsPerPixel, p.Grunden_Top / kTwipsPerPixel,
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
        s_.session->SetReadNotice(nullptr);
    }
    // The result window and the editors use the presenter and the editing
    // records held here: they go first.
    delete results_.data();
    // Windows that go with the main window give it nothing back.
    for (auto& [name, w] : windows_)
        if (w) w->disconnect(this);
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

std::vector<MainWindow::RegisteredCommand> MainWindow::registeredCommands() const {
    std::vector<RegisteredCommand> out;
    for (CommandListing& c : commands_.listing()) {
        QAction* a = menus_.count(c.name) ? nullptr : item(c.name);
        out.push_back({std::move(c), a});
    }
    return out;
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
    RegisterPrintCommands(c, *this);
    RegisterProgramCommands(c, *this);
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
    registerWindowCommands();
    registerProjectFileCommands();
    wireMenus();
}

namespace {
// Beside the five top menus, what would change the project under an open
// input window, whose OK then writes its own copy back over it: the undo,
// the economy, the analyses, the tools that write the project directly,
// the program-handling submenu (old climates, schedules, "restore menus")
// and a reload of the language texts, which builds the open windows anew.
// The tools that write into the open windows stay on (the return-air window
// hands its efficiency to the open climate-control dialog, never the project).
constexpr const char* kLockedUnderInput[] = {"MnuBackUp_1", "MNUEKOHead", "MNU_Total", "mnuRes",
                                             "MNU_tyngd", "MNU_Parameter", "MNU_Multiruns",
                                             "MNUprov", "PgrAdm", "Menu_SetLanguageTexts"};

// An item that an open input window has switched off, itself or by its menu.
bool LockedUnderInput(const std::string& name) {
    for (const MenuChange& c : kd7::DisableMainMenus())
        if (name == c.name) return true;
    return std::find_if(std::begin(kLockedUnderInput), std::end(kLockedUnderInput),
                        [&name](const char* n) { return name == n; }) != std::end(kLockedUnderInput);
}
}  // namespace

// Every item of the tree with a command runs it; the others are not built yet.
void MainWindow::wireMenus() {
    const CommandTable& c = commands_;
    // An item's key works while its menu is off: under an open input window
    // an item that the window switched off, or one of its menus, does nothing.
    const auto offUnderLock = [this](std::size_t i) {
        if (menuLocks_ == 0) return false;
        if (LockedUnderInput(MenuTree()[i].name)) return true;
        for (std::string n = MenuParentOf(i); !n.empty();) {
            if (LockedUnderInput(n)) return true;
            const MenuItemSpec* m = FindMenuItem(n);
            n = m ? MenuParentOf(static_cast<std::size_t>(m - MenuTree().data())) : std::string();
        }
        return false;
    };
    for (const MenuItemSpec& m : MenuTree()) {
        if (m.count > 0) continue;
        const std::string name = m.name;
        QAction* a = item(name);
        if (menus_.count(name)) continue;
        if (c.count(name)) {
            const auto i = static_cast<std::size_t>(&m - MenuTree().data());
            connect(a, &QAction::triggered, this, [this, name, i, offUnderLock] {
                if (!offUnderLock(i)) run(name);
            });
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
        connect(item(name), &QAction::triggered, this, [this, name] {
            if (menuLocks_ == 0) run(name);
        });
    }
    // The standard print is designed off until the print dialog is there to
    // store its set; an empty set says so when chosen.
    if (c.count("mnuStandardPrint"))
        if (QAction* a = item("mnuStandardPrint")) a->setEnabled(true);
}

ResultWindow* MainWindow::ShowDiagramType(int type) {
    if (!s_.session) return nullptr;
    Pl_DiagramType = type;
    showEnergyHidden_ = type != 0;
    SetShowEnergyEnabled(type == 0);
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
    const bool made = !w;
    if (!w) {
        w = make();
        // Larger than a small laptop screen: its content scrolls.
        FitWindowToScreen(w);
        w->setAttribute(Qt::WA_DeleteOnClose);
        // Modal without a nested event loop: the window blocks the others until it closes.
        w->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
        // A closed window is made anew next time, never shown while it is being deleted.
        connect(w, &QDialog::finished, this, [this, name] { windows_.erase(name); });
        // The Edit menu is hidden, and a main-window key never fires while
        // another window is in front: the row-deleting item's key belongs to
        // the window whose rows it deletes.
        if (name == "ExtraEl")
            if (QAction* remove = item("MNUEdit_delete"); remove && !remove->shortcut().isEmpty()) {
                auto* key = new QShortcut(remove->shortcut(), w);
                connect(key, &QShortcut::activated, this, [this] { commands_.run("MNUEdit_delete"); });
                // The rows' text boxes would keep Ctrl+Y for themselves (redo).
                auto* before = new KeyBeforeTextBoxes(remove->shortcut(), w);
                for (QLineEdit* box : w->findChildren<QLineEdit*>()) box->installEventFilter(before);
            }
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
    if (made) {
        makers_[name] = make;
        // The size it opened with: a window the user has not resized since
        // gets the size of its next build.
        w->setProperty(kOpenedSize, w->size());
    }
}

float MainWindow::resultArea() const {
    return combined_.area ? *combined_.area : s_.session->project().building.Bv_Totalyta;
}

PageFormSources MainWindow::resultPageSources() const {
    PageFormSources src = ReportPageSourcesOf(s_.session->project(), s_.session->files(), s_.session->run().clock());
    return combined_.area && combined_.head ? combined_.head(std::move(src)) : src;
}

void MainWindow::run(const std::string& name) { commands_.run(name); }

void MainWindow::MDIForm_Activate() {
    ShowRestorePos();
    showMenusOfTheMode();
    restoreCaptions();
    showInstalledItems();
    showRecentFilesAndSupply();
    disableWhatIsNotAvailable();
    showTitle();
    holdInputLock();
}

// The main window's own commands: new, open, save, backups, recalculation, the menus' options, the manual, recent files, editing.
void MainWindow::registerWindowCommands() {
    auto& c = commands_;
    c["MNUFile_new1"] = [this] { MNU_File_new_(1); };
    c["MNUFile_new2"] = [this] { MNU_File_new_(2); };
    c["MNUFile_new3"] = [this] { MNU_File_new_(3); };
    c["MNUFile_load"] = [this] { MNUFile_load_Click(); };
    c["MNUFile_save"] = [this] { MNUFile_save_Click(); };
    c["MNUFile_save_as"] = [this] { MNUFile_save_as_Click(); };
    c["MNUEdit_exit"] = [this] { close(); };
    c["MnuBackUp_1"] = [this] { RestoreBackUp(2); };
    // The developer launcher's newest and oldest backups.
    c["RestoreBackUp1"] = [this] { RestoreBackUp(1); };
    c["RestoreBackUp3"] = [this] { RestoreBackUp(3); };
    c["MNU_recalc"] = [this] { MNU_recalc_Click(); };
    // One run with the project's input, told as this item's.
    c["lo"] = [this] {
        if (!s_.session) return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        s_.session->Calculate("LO CLICK", 1);
        QApplication::restoreOverrideCursor();
        afterProjectChange(true);
    };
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
            const std::filesystem::path manual = manualFile();
            std::string said;
            // The item is hidden without a manual; should the file go while
            // the program runs, say so rather than fail in the desktop's
            // viewer.
            if (!IsFile(manual)) {
                said = text(kNoManualText);
                if (said.empty()) said = "Ingen manual är installerad.";
            }
            else if (!s_.openWithDesktop || !s_.openWithDesktop(manual.string()))
                said = text(239) + "\n" + text(240) + "\n" + text(241);
            else return;
            if (s_.session) s_.session->services().ui.message(said, "KD7", MessageIcon::Information);
            else QMessageBox::information(this, "KD7", Q(said));
        };
    // The desktop's calculator beside the program, never waited for.
    c["MNUCalc"] = [this] {
        if (StartDesktopCalculator()) return;
        std::string said = text(kNoCalculatorText);
        if (said.empty()) said = "Ingen miniräknare är installerad.";
        if (s_.session) s_.session->services().ui.message(said, "KD7", MessageIcon::Information);
        else QMessageBox::information(this, "KD7", Q(said));
    };
    for (int i = 1; i <= 15; ++i) c[RecentName(i)] = [this, i] { MNUFile_last_Click(i); };
    c["MNUEdit_copy"] = [this] { EditMenuAction(EditCopy); };
    c["MNUEdit_cut"] = [this] { EditMenuAction(EditCut); };
    c["MNUEdit_paste"] = [this] { EditMenuAction(EditPaste); };
    c["MNUEdit_clear"] = [this] { EditMenuAction(EditClear); };
    // Only the extra-electricity window has rows this item deletes, and only
    // while the user works in it; elsewhere the key does nothing.
    c["MNUEdit_delete"] = [this] {
        QDialog* w = programWindow("ExtraEl");
        if (!w || !w->isVisible() || QApplication::activeWindow() != w) return;
        if (auto* remove = w->findChild<QPushButton*>("remov")) remove->click();
    };
}

// The browser and data folder the windows use; the system files, the import of envelope parts and the diagram types.
void MainWindow::registerProjectFileCommands() {
    auto& c = commands_;
    if (!s_.browser) {
        // The program windows.
        ownBrowser_ = std::make_unique<DesktopWebBrowser>();
        s_.browser = ownBrowser_.get();
    }
    if (s_.dataFolder.empty()) s_.dataFolder = UserDataFolder();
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
    if (s_.session)
        for (const MenuItemSpec& m : MenuTree()) {
            int type = 0;
            if (m.count == 0 && DiagramTypeOf(m.name, type)) c[m.name] = [this, type] { ShowDiagramType(type); };
        }
}

// The older distribution item's caption while it is off, in the language in use.
QString MainWindow::distributionNeedsTwoUnitsText() const {
    return Q(s_.texts ? s_.texts->Strings(20926) : std::string("Fördelni... kräver minst 2 enheter"));
}

// The items each mode shows: all menus, the developers', the advanced user's, the site's climate.
void MainWindow::showMenusOfTheMode() {
    // The older distribution item stays disabled: the heat-production distribution is reached from
    // `MNU_HeatProdDistrubition` and the developer launcher.
    if (QAction* a = item("mnu_DistrubHeatgeneration")) {
        a->setText(distributionNeedsTwoUnitsText());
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
    // The detailed horizon's removal is offered while the project has one.
    if (s_.session) setVisible("MNUEdit_sunDelete", s_.session->project().envelope.BuildingHorizon.HorizonActive == 1);
    if (s_.session) s_.session->files().Pl_StampUnread = 0;
    for (const char* n : {"MNU_IndoorTempAverageShow", "MNUVisaDag", "MNUTypeIndata", "MNU_FlowSun", "MNUDiagramtyp_Flow", "MNU_Total",
                          "MNUEnergyBalance", "Värmebalans", "MNU_FlowProfil"})
        setVisible(n, true);
    setVisible("MNUEdit_tabeller", false);
    setVisible("MNUEkonomiF", true);
    setVisible("MNUchg", ui_.Pl_AdvanceUser != 0);
    setVisible("Mnudetal", ui_.Pl_AdvanceUser != 0);
    for (const char* n : {"MNUFile_load", "MNUFile_save", "MNUFile_tools", "MNUFile_last"}) setEnabled(n, true);
}

void MainWindow::restoreCaptions() {
    // Captions: the design captions (text numbers) back, then translated.
    for (auto& [control, design] : DesignMenuCaptions) {
        if (design.isEmpty()) continue;
        if (auto* m = qobject_cast<QMenu*>(control)) m->setTitle(design);
        else if (auto* a = qobject_cast<QAction*>(control)) a->setText(design);
    }
    if (s_.texts) SetFormLanguageTexts(*this, *s_.texts, "en");
    if (QAction* a = item("mnu_DistrubHeatgeneration")) a->setText(distributionNeedsTwoUnitsText());
}

// The developers' internal items, the manual when installed, the items always shown.
void MainWindow::showInstalledItems() {
    // The internal items are the developers' (their captions say so).
    for (const char* n : {"MNUData_sun", "MNUData_sens", "MNU_ex"}) setVisible(n, developerMode());
    // The manual item is there when the manual is installed.
    if (s_.settings) {
        std::error_code ec;
        setVisible("MNUManual", std::filesystem::is_regular_file(manualFile(), ec));
    }
    for (const char* n : {"MNUSolarcells", "mnu_dvut", "MNUbename", "MNU_EnergyLossis", "MNU_HeatSystem_SavePart",
                          "MNU_HeatSystem_LoadPart", "mnu_const", "MNU_OldSpecEn"})
        setVisible(n, true);
    if (QAction* a = item("MNUDispFast")) a->setChecked(!results_ || results_->quickChoiceShown());
}

// The recent files, the export menu and the heat-supply items.
void MainWindow::showRecentFilesAndSupply() {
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
            const std::string caption = text(kHeatProduction2020Text);
            a->setText(Q(caption.empty() ? "2020 Värmeproduktion" : caption));
        }
}

void MainWindow::disableWhatIsNotAvailable() {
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
    // The items whose state their room's rule decides, with the reason while off.
    for (const std::string& n : commands_.names())
        if (const std::optional<bool> on = commands_.enabledByRule(n))
            if (QAction* a = item(n)) {
                a->setEnabled(*on);
                const Command* command = commands_.find(n);
                a->setToolTip(*on || !command->whyOff ? QString() : Q(command->whyOff()));
            }
    applyShowEnergy(static_cast<bool>(s_.session));
    setEnabled("Menu_SetLanguageTexts", static_cast<bool>(s_.reloadLanguage));
    if (!s_.session) {
        for (const char* n : {"MNUFile_load", "MNUFile_save", "MNUFile_save_as", "MnuBackUp_1", "MNU_recalc"})
            setEnabled(n, false);
    }
}

// The title: the program, the project's file and a mark while it has changes.
void MainWindow::showTitle() {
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
    languageChanged();
    MDIForm_Activate();
}

void MainWindow::LOCKME() {
    // A hidden menu reads as off only for being hidden: what it keeps for the
    // unlock is its own state, as the design has it, or the Economy menu,
    // hidden at the start, came back off for good once all menus showed it.
    lock_.Lock([this](const std::string& n) {
                   QAction* a = item(n);
                   if (!a) return false;
                   if (a->isVisible()) return a->isEnabled();
                   const MenuItemSpec* m = FindMenuItem(n);
                   return m && !m->disabled;
               },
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
        // The single export item is named after the export it stands for.
        const std::pair<int, const char*> caption = e(0) == 1   ? std::pair{6126, "Exportera indata"}
                                                    : e(0) == 2 ? std::pair{6128, "Exportera kurvor"}
                                                    : e(0) == 3 ? std::pair{15504, "Exportera resultat"}
                                                                : std::pair{0, nullptr};
        if (caption.second)
            if (QAction* a = item("MNUFileExport_M")) {
                const std::string t = text(caption.first);
                a->setText(Q(t.empty() ? std::string(caption.second) : t));
            }
    }
}

void MainWindow::ShowNotice(const QString& message) {
    NoticeDone = 0;
    // A notice answered before is closed and on its way out (it is deleted
    // on close): only one still shown takes the new text, else the new
    // notice would go with it and nothing would answer the wait.
    if (auto* shown = qobject_cast<MessageOk*>(notice_.data()); shown && shown->isVisible()) {
        shown->text->setText(message);
    } else {
        const MapTextTable none;
        auto* m = new MessageOk(message, nullptr, s_.texts ? *s_.texts : static_cast<const TextTable&>(none), this);
        m->setObjectName("Message_ok");
        m->setAttribute(Qt::WA_DeleteOnClose);
        connect(m, &QDialog::finished, this, [this] {
            TimerShutdown.stop();
            NoticeDone = 1;
            emit noticeDone();
        });
        notice_ = m;
    }
    notice_->show();
    TimerShutdown.start();
}

void MainWindow::ReadNotice(bool older, const QString& message) {
    if (!older) {
        if (auto* shown = qobject_cast<MessageWindow*>(reading_.data()); shown && shown->isVisible()) {
            shown->findChild<QLabel*>("Text")->setText(message);
            shown->Stopme.start();
            return;
        }
        auto* m = new MessageWindow(message, this);
        m->setObjectName("Message");
        m->setAttribute(Qt::WA_DeleteOnClose);
        // It only tells: the window the user works in keeps the keyboard.
        m->setAttribute(Qt::WA_ShowWithoutActivating);
        m->show();
        m->Stopme.start();
        reading_ = m;
        return;
    }
    ShowNotice(message);
    // The read goes on once the notice is answered or its time is out.
    // Meanwhile nothing else may start: no other file, run or window may
    // come between the notice and the read it holds.
    if (notice_ && notice_->windowModality() != Qt::ApplicationModal) {
        notice_->hide();
        notice_->setWindowModality(Qt::ApplicationModal);
        notice_->show();
    }
    if (NoticeDone == 0) {
        QEventLoop wait;
        connect(this, &MainWindow::noticeDone, &wait, &QEventLoop::quit);
        wait.exec();
    }
}

void MainWindow::ActivateProject(bool calculated) {
    afterProjectChange(calculated);
    MainMenuStates(calculated);
}

void MainWindow::afterProjectChange(bool calculated) {
    // A run of the open project ends the combination's time as the result.
    if (calculated) combined_.area.reset();
    MDIForm_Activate();
    // Open views of the run show the one that just ended.
    commands_.projectChanged(calculated);
    // A project that came with a run (new, opened, restored) stores its
    // results into a bar like any other run.
    showResults(calculated && s_.session && s_.session->project().results.ResultsCurrent);
}

void MainWindow::showResults(bool calculated) {
    if (!s_.session) return;
    if (!results_) {
        // A result window built anew (after a language switch) takes the
        // presenter that holds the view and the run's bars: a new one would
        // show an empty chart until the next run.
        if (!presenter_) presenter_ = std::make_unique<ResultPresenter>(*s_.session);
        auto* w = new ResultWindow(*presenter_);
        w->setObjectName("Res");
        QMdiSubWindow* sub = area_->addSubWindow(w);
        LabelSystemMenu(*sub);
        // Closing the result window hides it; the next project or run shows it again.
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        // Placed at the work area's corner: left to the area's own placing it
        // could land partly to the left of the area, its left edge cut.
        sub->setGeometry(0, 0, std::max(640, area_->width() - 20), std::max(480, area_->height() - 20));
        results_ = w;
        if (menuLocks_ > 0) w->setEnabled(false);
        // The regulation panel names the check; the menu item follows it.
        connect(w, &ResultWindow::regulationHeadingChanged, this, [this](const QString& heading) {
            if (QAction* a = item("MNUSpecEnergy")) a->setText(heading);
        });
        connect(w, &ResultWindow::regulationOptionsRequested, this, [this] { run("BBR_Options"); });
        connect(w, &ResultWindow::printTablesRequested, this, [this] { run("PrintResultTables"); });
        connect(w, &ResultWindow::heatUsagePrintRequested, this, [this] { run("Print_heatusage"); });
        connect(w, &ResultWindow::durationCurveChosen, this, [this](int, int type) {
            Pl_DiagramType = type;
            // The climate curve chosen among the duration curves brings the
            // item back in sight too: on, it is never out of reach.
            if (type == 0) showEnergyHidden_ = false;
            SetShowEnergyEnabled(type == 0);
        });
    }
    syncResultOptions();
    // The list offers the diagram types the menu shows, no other.
    results_->offerDiagramTypes([this](int type) {
        static const std::map<int, const char*> kItems = {
            {-3, "MNUDiagramtyp_Indoor_TempSpec"}, {-2, "MNUDiagramtyp_Indoor_Temp"}, {-1, "MNUDiagramtyp_Temp"},
            {0, "MNUDiagramtyp_Klimat_Temp"},     {1, "MNUDiagramtyp_Effekt"},      {2, "MNUDiagramtyp_Klimat_Eff"},
            {3, "MNUDiagramtyp_Sens"},            {4, "MNUDiagramtyp_Flow"}};
        const auto it = kItems.find(type);
        const QAction* a = it == kItems.end() ? nullptr : item(it->second);
        return a && a->isVisible();
    });
    if (calculated) results_->calculationFinished();
    else results_->refresh();
    if (QWidget* sub = results_->parentWidget()) sub->show();
    results_->show();
}

// The window menu of a document window in the program's language (the
// toolkit's own words need catalogues a machine may not hold).
void MainWindow::LabelSystemMenu(QMdiSubWindow& sub) const {
    QMenu* menu = sub.systemMenu();
    if (!menu) return;
    static const std::pair<const char*, int> kWords[] = {{"Restore", 15229},  {"Move", 15230},     {"Size", 15231},
                                                         {"Minimize", 15232}, {"Maximize", 15233}, {"Stay on Top", 15234},
                                                         {"Close", 15235}};
    for (QAction* a : menu->actions()) {
        const QString plain = a->text().remove('&');
        for (const auto& [english, n] : kWords) {
            const std::string t = text(n);
            if (plain == QLatin1String(english) && !t.empty() && t.front() != '<') a->setText(Q(t));
        }
    }
}

void MainWindow::languageChanged() {
    // The figures windows name the run's parts by the names the run holds.
    if (presenter_) presenter_->NameResultsInLanguage();
    rebuildProgramWindows();
    // The result window sets its texts as it is built: it is built anew, in
    // the place, state and view it had (the view lives in the presenter).
    if (!results_) return;
    auto* sub = qobject_cast<QMdiSubWindow*>(results_->parentWidget());
    if (!sub) return;
    const QRect place = sub->geometry();
    const Qt::WindowStates states = sub->windowState();
    const bool shown = sub->isVisible();
    results_ = nullptr;
    area_->removeSubWindow(sub);
    sub->hide();
    sub->deleteLater();
    showResults(false);
    if (QWidget* now = results_ ? results_->parentWidget() : nullptr) {
        now->setGeometry(place);
        now->setWindowState(states);
        if (!shown) now->hide();
    }
}

// The open program windows set their texts as they are built too: each one
// that leaves the others usable is built anew by what made it, in the place
// and size it had, showing what it showed (the choices its command keeps
// outlive it, and what the user set in its controls is carried over). It is
// not closed: what it does on closing (a menu item's tick taken off) does
// not happen. The settings window that made the switch stays as it is; a
// modal window is left as it is. One that cannot be built anew closes.
void MainWindow::rebuildProgramWindows() {
    QPointer<QWidget> active = QApplication::activeWindow();
    std::vector<std::string> open;
    for (const auto& [name, w] : windows_)
        if (w && name != "OptionForm" && w->windowModality() == Qt::NonModal && !w->property(kInputWindow).toBool())
            open.push_back(name);
    for (const std::string& name : open) {
        QPointer<QDialog> old = windows_[name];
        const auto maker = makers_.find(name);
        if (maker == makers_.end()) {
            old->close();
            continue;
        }
        const std::function<QDialog*()> make = maker->second;
        const QPoint place = old->pos();
        const QSize size = old->size();
        const bool resized = old->property(kOpenedSize).toSize() != size;
        const bool shown = old->isVisible();
        QObject::disconnect(old, &QDialog::finished, nullptr, nullptr);
        windows_.erase(name);
        old->hide();
        showProgramWindow(name, make, false);
        if (QDialog* now = programWindow(name); now && now != old) {
            CarryControlState(*old, *now);
            if (resized) now->resize(size);
            now->move(place);
            if (!shown) now->hide();
            // Built in the other language a window can be larger than the one
            // it replaces: at the old place its frame stays on the screen and
            // off the menu bar, now and once the window manager has framed it.
            KeepFrameOnScreen(now->windowHandle(), MainTitleAndMenuBar(this));
            QTimer::singleShot(200, now, [this, w = QPointer<QDialog>(now)] {
                if (w) KeepFrameOnScreen(w->windowHandle(), MainTitleAndMenuBar(this));
            });
        }
        old->deleteLater();
    }
    if (active && active->isVisible()) {
        active->raise();
        active->activateWindow();
    }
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

// One object for the program's life: windows keep a reference to it. Its
// signs are taken from the settings at every call, so that the windows
// opened after a change of sign show the new one.
const NumericInputContext& MainWindow::numbers() {
    if (!numbers_) {
        auto text = [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); };
        numbers_ = std::make_unique<NumericInputContext>(NumericInputContext{
            s_.session->services().ui, text, s_.settings->DecimalSign, s_.settings->ThousandSign,
            s_.settings->LocaleMoneyDecimalSign, s_.settings->LocaleMoneyThousandSign, {}});
    }
    numbers_->decimalSign = s_.settings->DecimalSign;
    numbers_->thousandSign = s_.settings->ThousandSign;
    numbers_->moneyDecimalSign = s_.settings->LocaleMoneyDecimalSign;
    numbers_->moneyThousandSign = s_.settings->LocaleMoneyThousandSign;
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
    if (s_.session->Save()) {
        // The time of the save in the language in use, 24-hour as in both languages.
        const std::string t = text(13911);
        statusBar()->showMessage(QString::fromStdString(t.empty() ? std::string("Sparad kl. %1") : t)
                                     .arg(QTime::currentTime().toString("hh:mm:ss")));
    }
    afterProjectChange();
}

void MainWindow::MNUFile_save_as_Click() {
    if (!s_.session) return;
    s_.session->SaveAs();
    afterProjectChange();
}

std::filesystem::path MainWindow::manualFile() const {
    // Beside the program's installed data (the language and climate folders),
    // else in the folders the program names; the manual of the chosen
    // language, else the English one. Names ignore case, as an older
    // install wrote "kd7_manual.PDF".
    if (!s_.settings) return {};
    std::vector<std::filesystem::path> folders{PathFromStored(s_.settings->ProgramDir)};
    folders.insert(folders.end(), s_.manualFolders.begin(), s_.manualFolders.end());
    std::vector<std::string> names;
    if (std::string own = text(kManualFileText); !own.empty() && own.find('/') == std::string::npos)
        names.push_back(own);
    names.push_back(kEnglishManual);
    for (const std::string& name : names)
        for (const auto& folder : folders)
            if (auto found = FindFileIgnoreCase(folder, name); found && IsFile(*found)) return *found;
    return folders.front() / names.front();
}

bool MainWindow::developerMode() const {
    if (!s_.settings) return false;
    return s_.settings->Reg().GetRegLong(Register::HKEY_CURRENT_USER, Register::ProgramKey, "Developer") != 0;
}

void MainWindow::openFormhandler(const std::string& windowName) {
    if (QDialog* old = programWindow("Formhandler")) old->close();
    QWidget* client = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName().toStdString() == windowName) client = w;
    showProgramWindow("Formhandler", [this, windowName, client]() -> QDialog* {
        return new Formhandler(windowName, client, *s_.settings, s_.session->services().ui,
                               [this](int n) { return text(n); }, this);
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
    // An open input window holds changes not yet in the project: it is
    // closed by its own OK or Cancel first, and the program stays.
    std::erase_if(inputWindows_, [](const QPointer<QObject>& w) { return w.isNull(); });
    if (!inputWindows_.empty()) {
        event->ignore();
        auto* open = qobject_cast<QWidget*>(inputWindows_.back().data());
        if (const std::string t = text(kCloseInputWindowText); s_.session && !t.empty())
            s_.session->services().ui.message(t);
        if (open) {
            open->show();
            open->raise();
            open->activateWindow();
        }
        return;
    }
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
    if (s_.session) s_.session->EndBackups();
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
    applyShowEnergy(projectActive);
}

void MainWindow::SetShowEnergyEnabled(bool on) {
    showEnergyOn_ = on;
    applyShowEnergy(static_cast<bool>(s_.session));
}

void MainWindow::applyShowEnergy(bool projectActive) {
    QAction* a = item("MNUHelp_ShowEnergy");
    if (!a || !commands_.count("MNUHelp_ShowEnergy")) return;
    const bool on = projectActive && showEnergyOn_;
    a->setEnabled(on);
    a->setToolTip(on ? QString() : Q(text(kShowEnergyOffText)));
    // Another diagram type chosen from the menu hides the item; the climate
    // diagram shows it again, as the print mode lets it be seen.
    a->setVisible(!showEnergyHidden_ && ui_.PrintDiagramMode == 0);
}

void MainWindow::DisableMainMenus() {
    ApplyMenuChanges(kd7::DisableMainMenus());
    // The result window takes no clicks while an input window is open.
    if (results_) results_->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
}


void MainWindow::holdInputLock() {
    if (menuLocks_ == 0) return;
    ApplyMenuChanges(kd7::DisableMainMenus());
    for (const char* n : kLockedUnderInput)
        if (QAction* a = item(n)) {
            // Its own switching off is not what the program wants of it.
            const QSignalBlocker quiet(a);
            a->setEnabled(false);
        }
    if (results_) results_->setEnabled(false);
}

void MainWindow::lockMenusWhileOpen(QDialog& window) {
    if (menuLocks_ == 0) {
        lockedStates_.clear();
        for (const char* n : kLockedUnderInput)
            if (QAction* a = item(n)) {
                // A hidden item is off only for being hidden: shown again it is on.
                lockedStates_.emplace_back(n, a->isEnabled() || !a->isVisible());
                // What the program sets on such an item meanwhile (a run that
                // made a backup to go back to) is kept for the end of the lock.
                if (a->property(kWatchedUnderInput).toBool()) continue;
                a->setProperty(kWatchedUnderInput, true);
                // (Its other changes, a caption or a tooltip, say nothing of it.)
                connect(a, &QAction::changed, this, [this, a, name = std::string(n)] {
                    if (menuLocks_ == 0 || !a->isEnabled()) return;
                    for (auto& [n, on] : lockedStates_)
                        if (n == name) on = true;
                    const QSignalBlocker quiet(a);
                    a->setEnabled(false);
                });
            }
    }
    DisableMainMenus();
    // The window has loaded: the pointer of its opening goes back.
    QApplication::restoreOverrideCursor();
    ++menuLocks_;
    inputWindows_.emplace_back(&window);
    // A language switch leaves it as it is: built anew it would lose what
    // the user has typed into it.
    window.setProperty(kInputWindow, true);
    holdInputLock();
    auto released = std::make_shared<bool>(false);
    const auto release = [this, released, raw = static_cast<QObject*>(&window)] {
        if (std::exchange(*released, true)) return;
        std::erase_if(inputWindows_, [raw](const QPointer<QObject>& w) { return w.isNull() || w.data() == raw; });
        if (--menuLocks_ > 0) return;
        for (const auto& [n, on] : lockedStates_) setEnabled(n.c_str(), on);
        lockedStates_.clear();
        EnableMainMenus();
    };
    connect(&window, &QDialog::finished, this, release);
    connect(&window, &QObject::destroyed, this, release);
}

void MainWindow::EnableMainMenus() {
    ApplyMenuChanges(kd7::EnableMainMenus(ui_.PrintDiagramMode));
    if (results_) results_->setEnabled(true);
    // With the menus "Visa energi" comes back as the chosen diagram has it.
    SetShowEnergyEnabled(showEnergyOn_);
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
    dialogs.setWords([this](int n) { return text(n); });
    kd7::EditMenuAction(action, focus, form, [this](int n) { return text(n); }, dialogs);
}

}  // namespace kd7

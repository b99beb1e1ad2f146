/*
 * Shows the working copy of a heat-production system and lets the user edit it, with a second
 * dialog for a single heat source. The window keeps no model data in its widgets: a click or
 * finished entry goes to `editor_`, and refresh() then writes the editor's state back into the
 * controls. Source edits run from showPanel() through SystemUnitPanel to panelDone(), which hands
 * the panel's value to the editor; the supply curves and the printed page work on the editor's
 * `WorkSet`. A trial calculation runs on a worker thread and reports back through a queued signal.
 * Nothing reaches the caller until Ok passes the editor to `commit_`; Cancel just closes the
 * window.
 */
#include "model/supply/gui/SystemWindow.h"

#include "model/supply/gui/heatpump/HeatPumpWindow.h"
#include "model/supply/gui/SystemCurveWindows.h"
#include "model/supply/gui/UnitLimitsDialog.h"

#include "base/FormatPattern.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QThread>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QVBoxLayout>

#include <memory>

namespace kd7 {

namespace {

// Text in the model is UTF-8 in std::string and text in the widgets is QString. Q and S convert at
// that border, so å, ä and ö survive in both directions.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The grid's rows: block b (1, 2) row r (0..5) sits at layout row.
void PlaceBlock(QGridLayout* g, std::vector<QLabel*>& l, int firstRow, int caption, int values, int unit,
                std::array<int, 4> columns, int heading, int name) {
    // A negative index means that the block has no such label. The name spans the columns of the
    // figures. A block takes eight grid rows: name, column captions, then six rows of values, so
    // with firstRow 8 it ends at row 15.
    if (heading >= 0) g->addWidget(l[static_cast<std::size_t>(heading)], firstRow, 0);
    if (name >= 0) g->addWidget(l[static_cast<std::size_t>(name)], firstRow, 1, 1, 3);
    for (int c = 0; c < 4; ++c) g->addWidget(l[static_cast<std::size_t>(columns[static_cast<std::size_t>(c)])], firstRow + 1, 1 + c);
    for (int r = 0; r < 6; ++r) {
        g->addWidget(l[static_cast<std::size_t>(caption + r)], firstRow + 2 + r, 0);
        for (int c = 0; c < 4; ++c) {
            // The 24 values lie row by row in `l`: with values = 10, row 2 and column 3 give 10 +
            // 8 + 3 = 21. The indices are not checked here, so the caller's vector must be long
            // enough for them.
            QLabel* v = l[static_cast<std::size_t>(values + 4 * r + c)];
            v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->addWidget(v, firstRow + 2 + r, 1 + c);
        }
        // Units go in column 5, right of the four value columns 1 to 4.
        g->addWidget(l[static_cast<std::size_t>(unit + r)], firstRow + 2 + r, 5);
    }
}

}  // namespace

// The order in the body matters. The editor must exist before build(), which asks it how many
// labels each grid needs, and the widgets must exist before refresh() writes to them. Load() comes
// in between so that the first refresh shows the loaded state.
SystemWindow::SystemWindow(const Primärenergi& projectSet, PrepareTrial prepare,
                           std::function<void(const HeatProductionSystem&)> commit, QWidget* parent)
    : QDialog(parent), prepare_(std::move(prepare)), commit_(std::move(commit)) {
    setObjectName("System");
    said(this, 11927, "systems");
    HeatProductionSystem::Services s;
    // The editor asks for a trial through this callback and does not see threads. The lambda holds
    // `this`, which works because the window owns the editor.
    s.startTrial = [this](int generation, Primärenergi set) { startTrial(generation, std::move(set)); };
    editor_ = std::make_unique<HeatProductionSystem>(projectSet, std::move(s));
    build();
    editor_->Load();
    refresh();
}

// A QThread must not be deleted while it runs, hence the wait() first; for a thread that has ended
// it returns at once. Closing during a trial therefore lasts until the job returns. Threads stay
// in `workers_` until here, also the finished ones.
SystemWindow::~SystemWindow() {
    // A trial still running works on its own copies; it only has to end.
    for (QThread* t : workers_) {
        t->wait();
        delete t;
    }
}

// The parts are added to one vertical layout, so the order of these calls is the order on the
// screen.
void SystemWindow::build() {
    auto* top = new QVBoxLayout(this);
    buildHead(top);
    buildChecks(top);
    buildSystemPanels(top);
    buildBottomRow(top);
}

void SystemWindow::buildHead(QVBoxLayout* top) {
    auto* head = new QHBoxLayout;
    systemFrame_ = said(new QGroupBox(this), 3545, "System");
    systemFrame_->setObjectName("SystemFrame");
    auto* sf = new QGridLayout(systemFrame_);
    auto* nrLabel = said(new QLabel(systemFrame_), 11851, "Antal primärvärmesystem");
    nrLabel->setObjectName("Nrofsysl");
    unitNr_ = new QLineEdit(systemFrame_);
    unitNr_->setObjectName("UnitNr");
    sf->addWidget(nrLabel, 0, 0);
    sf->addWidget(unitNr_, 0, 1);
    const std::array<const char*, 3> options{"System med en primär värmekälla", "System med två primära värmekällor",
                                             "System medvalfritt antal primära värmekällor"};
    const std::array<int, 3> optionTexts{11859, 11860, 11879};
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        option_[k] = said(new QRadioButton(systemFrame_), optionTexts[k], options[k]);
        option_[static_cast<std::size_t>(i)]->setObjectName(QString("SystemOption_%1").arg(i));
        sf->addWidget(option_[static_cast<std::size_t>(i)], 1 + i, 0, 1, 2);
        // The handlers use clicked, which comes from the user and not from setChecked(). The
        // choice goes to the editor first, and refresh() then shows the configuration the editor
        // settled on, which also decides which panel is visible.
        connect(option_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            editor_->SystemOption(i);
            refresh();
        });
    }
    connect(unitNr_, &QLineEdit::editingFinished, this, [this] {
        // Losing focus can emit editingFinished, and refresh() may hide the frame with the focus
        // in it. Without this test such a signal would feed half-refreshed text back to the
        // editor.
        if (filling_) return;
        editor_->UnitNrTyped(S(unitNr_->text()));
        refresh();
    });
    building_ = said(new QGroupBox(this), 11889, "Byggnadsegenskaper");
    building_->setObjectName("Building");
    auto* bl = new QVBoxLayout(building_);
    const std::array<const char*, 3> curveCaptions{"Sätt fram/retur temp radiatorer", "Sätt fram/retur temp ventilation",
                                                   "Sätt fram/retur temp varmvatten"};
    const std::array<int, 3> curveTexts{11890, 11896, 11901};
    for (int i = 0; i < 3; ++i) {
        // The button's number is the circuit given to openCurve(): 0 radiators, 1 ventilation, 2
        // hot water. Circuit 2 gets a dialog of its own there.
        auto* b = said(new QPushButton(building_), curveTexts[static_cast<std::size_t>(i)],
                       curveCaptions[static_cast<std::size_t>(i)]);
        b->setObjectName(QString("Framledninsopt_%1").arg(i));
        bl->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { openCurve(i); });
    }
    auto* print = said(new QPushButton(building_), 7730, "Print");
    print->setObjectName("PrintBuild");
    bl->addWidget(print);
    connect(print, &QPushButton::clicked, this, [this] { printSystem(); });
    auto* sun = said(new QPushButton(building_), 11931, "Solhöjd");
    sun->setObjectName("SunHeightButton");
    bl->addWidget(sun);
    connect(sun, &QPushButton::clicked, this, [this] {
        // open() returns at once, so the window must live on the heap; WA_DeleteOnClose frees it
        // when it is closed. It gets the language and decimal sign of this moment and does not
        // follow later changes.
        auto* s = new SunHeightWindow(texts_, sign_, this);
        s->setAttribute(Qt::WA_DeleteOnClose);
        s->open();
    });
    head->addWidget(systemFrame_);
    head->addWidget(building_);
    top->addLayout(head);
}

void SystemWindow::buildChecks(QVBoxLayout* top) {
    auto* checks = new QHBoxLayout;
    advanced_ = said(new QCheckBox(this), 19018, "Advanced");
    advanced_->setObjectName("Advanced");
    samePrim_ = said(new QCheckBox(this), 11902, "Samma primärenergislag för alla system");
    samePrim_->setObjectName("SamePrimEnergi");
    dayAndNight_ = said(new QCheckBox(this), 11903, "Visa energi uppdelat på dag och natt");
    dayAndNight_->setObjectName("DayAndNight");
    checks->addWidget(advanced_);
    checks->addWidget(samePrim_);
    checks->addWidget(dayAndNight_);
    top->addLayout(checks);
    // The box's new state is passed on as a request. refresh() then sets the box from the editor,
    // so the editor's answer is what the user sees. The two boxes below work the same way.
    connect(advanced_, &QCheckBox::clicked, this, [this](bool on) {
        editor_->AdvancedClicked(on);
        refresh();
    });
    connect(samePrim_, &QCheckBox::clicked, this, [this](bool on) {
        editor_->SamePrimClicked(on);
        refresh();
    });
    connect(dayAndNight_, &QCheckBox::clicked, this, [this](bool on) {
        editor_->DayAndNightClicked(on);
        refresh();
    });
}

// Builds one panel per configuration: panel p belongs to configuration p - 1, and refresh() shows
// the one that matches. The panels are kept for the window's whole life and switched by
// visibility.
void SystemWindow::buildSystemPanels(QVBoxLayout* top) {
    for (int p = 1; p <= 3; ++p) {
        auto* panel = new QWidget(this);
        panel->setObjectName(QString("System%1").arg(p));
        panels_[static_cast<std::size_t>(p - 1)] = panel;
        auto* g = new QGridLayout(panel);
        std::vector<QLabel*>& l = labels_[static_cast<std::size_t>(p - 1)];
        // One label is made per grid cell, in the same order, so label k shows cell k in
        // refresh(). The layout below picks labels by fixed index and needs at least 41 cells in
        // grid 1 and 90 in grids 2 and 3.
        const int n = editor_->Grid(p).size();
        for (int k = 0; k < n; ++k) {
            auto* lab = new QLabel(panel);
            lab->setObjectName(QString("System%1text_%2").arg(p).arg(k));
            l.push_back(lab);
        }
        if (p == 1) {
            // The single block uses captions 0–5, column captions 6–9, values 10–33, units 34–39
            // and the name in 40. It has no heading, hence -1.
            PlaceBlock(g, l, 0, 0, 10, 34, {6, 7, 8, 9}, -1, 40);
        } else {
            PlaceBlock(g, l, 0, 0, 10, 34, {6, 7, 8, 9}, 82, 84);
            // The second source's block starts at row 8, right under the first one's eight rows.
            // Its values run from 46 to 69 and its units from 70 to 75. Its column captions are
            // stored right to left, so 89 goes in the first column and 86 in the last.
            PlaceBlock(g, l, 8, 40, 46, 70, {89, 88, 87, 86}, 83, 85);
            g->addWidget(l[81], 16, 0);
            for (int c = 0; c < 4; ++c) {
                // The closing row is also stored right to left: columns 1 to 4 take labels 80, 79,
                // 78 and 77. Its caption is 81 and its unit 76.
                l[static_cast<std::size_t>(80 - c)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                g->addWidget(l[static_cast<std::size_t>(80 - c)], 16, 1 + c);
            }
            g->addWidget(l[76], 16, 5);
        }
        auto* buttons = new QHBoxLayout;
        auto* update = said(new QPushButton(panel), 17622, "Uppdatera");
        update->setObjectName(QString("Update_%1").arg(p));
        connect(update, &QPushButton::clicked, this, [this, p] {
            editor_->Update(p);
            refresh();
        });
        buttons->addWidget(update);
        // Button numbers are unique across the window: 2 on panel 1, 3 and 4 on panel 2, 5 and 6
        // on panel 3. Numbers 0 and 1 belong to the rows made in buildSimples(). They are not
        // source numbers; SourceOfButton() translates them when a button is clicked.
        const std::vector<int> sets = p == 1 ? std::vector<int>{2} : p == 2 ? std::vector<int>{3, 4} : std::vector<int>{5, 6};
        for (int i : sets) {
            auto* b = said(new QPushButton(panel), 5591, "Egenskaper");
            b->setObjectName(QString("UnitOptionSet_%1").arg(i));
            connect(b, &QPushButton::clicked, this, [this, i] { openSource(i); });
            buttons->addWidget(b);
            // The stored units for this source.
            auto* change = said(new QPushButton(panel), 4178, "Ändra");
            change->setObjectName(QString("Change_%1").arg(i));
            connect(change, &QPushButton::clicked, this, [this, i] { showChangeFrame(i); });
            buttons->addWidget(change);
        }
        // This needs `panels_[1]`, which was set at the top of this same round of the loop.
        if (p == 2) buildSimples(g);
        if (p == 2) {
            auto* change = said(new QPushButton(panel), 11908, "växla system");
            change->setObjectName("ChangeSys");
            connect(change, &QPushButton::clicked, this, [this] {
                editor_->ChangeSys();
                refresh();
            });
            buttons->addWidget(change);
        }
        if (p == 3) {
            selSys3_ = new QLineEdit(panel);
            selSys3_->setObjectName("SelSys3");
            selSys3Scroll_ = new QScrollBar(Qt::Horizontal, panel);
            selSys3Scroll_->setObjectName("SelSys3Scroll");
            buttons->addWidget(said(new QLabel(panel), 11909, "Visa system"));
            buttons->addWidget(selSys3_);
            buttons->addWidget(selSys3Scroll_);
            connect(selSys3_, &QLineEdit::editingFinished, this, [this] {
                // refresh() rewrites this box, so a signal that arrives during it must not count
                // as typing.
                if (filling_) return;
                editor_->SelSys3Typed(S(selSys3_->text()));
                refresh();
            });
            // valueChanged also fires when the program moves the bar. The value is sent as text
            // through SelSys3Typed(), so the bar and the box share one path in the editor, and
            // refresh() brings the two into step.
            connect(selSys3Scroll_, &QScrollBar::valueChanged, this, [this](int v) {
                if (filling_) return;
                editor_->SelSys3Typed(std::to_string(v));
                refresh();
            });
        }
        // Row 17 is free in each of the panels, since the blocks and the closing row end at row 16
        // at the latest. The base and peak load box goes below it, in row 18.
        g->addLayout(buttons, 17, 0, 1, 6);
        top->addWidget(panel);
    }
}

void SystemWindow::buildBottomRow(QVBoxLayout* top) {
    auto* bottom = new QHBoxLayout;
    trialState_ = new QLabel(this);
    trialState_->setObjectName("TrialState");
    bottom->addWidget(trialState_, 1);
    fileMessage_ = new QLabel(this);
    fileMessage_->setObjectName("FileMessage");
    bottom->addWidget(fileMessage_, 1);
    auto* saveUnit = said(new QPushButton(this), 11918, "Lagra Enhet");
    saveUnit->setObjectName("SavePrimSource");
    auto* loadUnit = said(new QPushButton(this), 11922, "Hämta Enhet");
    loadUnit->setObjectName("LoadPrimSource");
    bottom->addWidget(saveUnit);
    bottom->addWidget(loadUnit);
    connect(saveUnit, &QPushButton::clicked, this, [this] { saveSource(); });
    connect(loadUnit, &QPushButton::clicked, this, [this] { loadSource(); });
    command1_ = said(new QPushButton(this), 17803, "Provberäkning ...");
    command1_->setObjectName("Command1");
    bottom->addWidget(command1_);
    connect(command1_, &QPushButton::clicked, this, [this] {
        // What is typed in an open unit panel reaches the working copy when the panel is accepted,
        // so a trial started now would run without it. Ok further down is held back for the same
        // reason.
        if (panel_) return;
        editor_->Command1();
        refresh();
    });
    auto* ok = said(new QPushButton(this), 16, "Ok");
    ok->setObjectName("OkGen");
    auto* cancel = said(new QPushButton(this), 5020, "Cancel");
    cancel->setObjectName("Cancelgen");
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    top->addLayout(bottom);
    connect(ok, &QPushButton::clicked, this, [this] {
        if (panel_) return;
        // The caller receives the editor by const reference while the window is still alive, so it
        // has to take what it needs during this call. An empty `commit_` is allowed: the window
        // then just closes.
        if (commit_) commit_(*editor_);
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Writes the editor's state into the widgets, never the other way. Handlers call it after they
// have changed the editor. It needs build() to have run, since the widgets are used without null
// checks.
void SystemWindow::refresh() {
    // Handlers that test `filling_` ignore signals caused by the writes below. The flag is a plain
    // bool and not a counter: a refresh() nested inside this one would clear it too early.
    filling_ = true;
    const HeatProductionSystem& e = *editor_;
    for (int i = 0; i < 3; ++i) {
        QSignalBlocker b(option_[static_cast<std::size_t>(i)]);
        option_[static_cast<std::size_t>(i)]->setChecked(e.Configuration() == i);
    }
    unitNr_->setText(Q(e.UnitNrText()));
    systemFrame_->setVisible(e.FramesVisible());
    building_->setVisible(e.FramesVisible());
    {
        QSignalBlocker b1(advanced_), b2(samePrim_), b3(dayAndNight_);
        advanced_->setChecked(e.AdvancedChecked());
        samePrim_->setChecked(e.SamePrimChecked());
        dayAndNight_->setChecked(e.DayAndNightChecked());
    }
    samePrim_->setVisible(e.SamePrimVisible());
    for (int p = 1; p <= 3; ++p) {
        // Exactly the panel whose number is one above the configuration is shown: configuration 1
        // shows panel 2. The labels of hidden panels are filled as well, so they are current when
        // their panel appears.
        panels_[static_cast<std::size_t>(p - 1)]->setVisible(e.Configuration() == p - 1);
        const ResultGrid& g = e.Grid(p);
        std::vector<QLabel*>& l = labels_[static_cast<std::size_t>(p - 1)];
        for (int k = 0; k < g.size(); ++k) {
            l[static_cast<std::size_t>(k)]->setText(Q(g.at(k).text));
            l[static_cast<std::size_t>(k)]->setVisible(g.at(k).visible);
        }
    }
    {
        QSignalBlocker b(selSys3Scroll_);
        // The range is set before the value because a scroll bar clamps its value to the range it
        // has at that moment. The max() keeps the range valid with no units: with NrOfUnits 0 it
        // becomes 1 to 1.
        selSys3Scroll_->setRange(1, std::max<int>(1, e.WorkSet.NrOfUnits));
        selSys3Scroll_->setValue(e.SelSys3());
    }
    // Text the editor holds for this box is shown as it stands; when there is none, the number of
    // the selected system is shown instead.
    selSys3_->setText(Q(e.SelSys3Text().empty() ? std::to_string(e.SelSys3()) : e.SelSys3Text()));
    // While a trial is pending, this text hides the message of the trial before it.
    trialState_->setText(e.TrialPending() ? word(11930, "Beräknar …") : Q(e.TrialMessage()));
    simples_->setVisible(e.SimplesVisible());
    for (int r = 0; r < 2; ++r) simplesName_[static_cast<std::size_t>(r)]->setText(Q(e.SimplesName(r)));
    // The trial sheet comes after the flag is cleared, when the window is fully up to date, since
    // it opens a window of its own.
    filling_ = false;
    if (auto sheet = editor_->TakeTrialSheet()) showTrialSheet(*sheet);
}

// Looks up a text in the window's language and falls back on the built-in words when there is no
// table, when the entry is empty, or when it starts with '<'. An entry "<11930>" thus gives
// "Beräknar …". The test for empty must come first, as front() needs at least one character.
QString SystemWindow::word(int n, const char* builtIn) const {
    const std::string t = texts_ ? texts_(n) : std::string();
    return t.empty() || t.front() == '<' ? QString::fromUtf8(builtIn) : Q(t);
}

namespace {

// QAbstractButton covers push buttons, radio buttons and check boxes alike. A widget of none of
// the three kinds gets a window title, which is how the window's own caption is set.
void SetCaption(QWidget* w, const QString& text) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(text);
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text);
    else w->setWindowTitle(text);
}

}  // namespace

// Gives a widget its caption and records it, so that setTexts() can write it again in another
// language. Returning the pointer with its own type lets the call wrap a `new`. The built-in text
// is kept as a pointer, so pass a string literal or something else that outlives the window. Texts
// that refresh() writes, and dialogs built on demand, use word() directly.
template <class W>
W* SystemWindow::said(W* w, int n, const char* builtIn) {
    captions_.push_back({w, n, builtIn});
    SetCaption(w, word(n, builtIn));
    return w;
}

// A zero character means the point. The sign is passed on to the curve editor and the system
// editor, and refresh() then rewrites the figures. A unit panel gets the sign when it is opened,
// so one already open keeps the old.
void SystemWindow::setDecimalSign(char sign) {
    sign_ = sign ? sign : '.';
    curves_.decimalSign = sign_;
    editor_->SetDecimalSign(sign_);
    refresh();
}

// `texts_` is replaced first because word() reads it for each caption below. The closing refresh()
// is needed for texts that are not recorded as captions, such as the trial state and the grid
// cells.
void SystemWindow::setTexts(kd7::Texts texts) {
    texts_ = std::move(texts);
    editor_->SetTexts(texts_);
    curves_.texts = texts_;
    // Captions are recorded once, when the widgets are built, so this can run repeatedly. An entry
    // whose widget is null is skipped.
    for (const Caption& c : captions_)
        if (c.widget) SetCaption(c.widget, word(c.text, c.builtIn));
    refresh();
}

void SystemWindow::buildSimples(QGridLayout* g) {
    // The base load is source 1 and the peak load source 2 (see
    // HeatProductionSystem::SimplesSource).
    simples_ = said(new QGroupBox(panels_[1]), 17814, "Bas- och spetslast");
    simples_->setObjectName("Simples");
    auto* sl = new QGridLayout(simples_);
    for (int r = 0; r < 2; ++r) {
        auto* caption = r == 0 ? said(new QLabel(simples_), 17801, "Baslast försörjning")
                               : said(new QLabel(simples_), 17802, "Spets/top last försörjning");
        simplesCaption_[static_cast<std::size_t>(r)] = caption;
        auto* name = new QLabel(simples_);
        name->setObjectName(QString("SimplesName_%1").arg(r));
        simplesName_[static_cast<std::size_t>(r)] = name;
        auto* change = said(new QPushButton(simples_), 4178, "Ändra");
        change->setObjectName(QString("Change_%1").arg(r));
        auto* set = said(new QPushButton(simples_), 5591, "Egenskaper");
        set->setObjectName(QString("UnitOptionSet_%1").arg(r));
        // The two rows know their source directly, so their buttons go by source number and bypass
        // SourceOfButton(). The number is fixed when the row is built and captured by both
        // handlers.
        const int n = HeatProductionSystem::SimplesSource(r);
        connect(change, &QPushButton::clicked, this, [this, n] { showChangeFrameFor(n); });
        connect(set, &QPushButton::clicked, this, [this, n] {
            // The test comes before OpenSystem(), so the editor is not asked to open another
            // source while a panel is still being edited.
            if (!panel_) showPanel(editor_->OpenSystem(n));
        });
        sl->addWidget(caption, r, 0);
        sl->addWidget(name, r, 1);
        sl->addWidget(change, r, 2);
        sl->addWidget(set, r, 3);
    }
    g->addWidget(simples_, 18, 0, 1, 6);
}

void SystemWindow::showTrialSheet(const std::vector<HeatProductionSystem::TrialSheetRow>& rows) {
    // A trial of the working copy: shown on its own, never as the project's
    // results, which stay as the last calculation of the project left them.
    if (trialSheet_) trialSheet_->close();
    // The dialog is shown with show() and not open(), so the user can go on working in the window
    // while reading the figures. An earlier sheet was closed just above, which keeps old and new
    // trials from standing side by side.
    auto* d = new QDialog(this);
    trialSheet_ = d;
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setObjectName("TrialSheet");
    d->setWindowTitle(word(17804, "Provberäkning – inte projektets resultat"));
    auto* l = new QVBoxLayout(d);
    auto* note = new QLabel(word(17805, "Värdena gäller arbetskopian av värmeproduktionssystemet. Projektets resultat "
                                        "ändras inte förrän du trycker Ok och projektet beräknas."),
                            d);
    note->setObjectName("TrialNote");
    note->setWordWrap(true);
    l->addWidget(note);
    auto* table = new QTableWidget(static_cast<int>(rows.size()), 6, d);
    table->setObjectName("TrialTable");
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setHorizontalHeaderLabels({word(17806, "Värmekälla"), word(17807, "Producerad ventilation [kWh]"),
                                      word(17808, "Producerad radiatorer [kWh]"), word(17809, "Producerad varmvatten [kWh]"),
                                      word(17810, "Producerad totalt [kWh]"), word(17811, "Konsumerat bränsle [kWh]")});
    const auto kwh = [](float v) { return Q(FormatPattern(v, "0")); };
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const auto& x = rows[static_cast<std::size_t>(r)];
        // Source 0 marks the row with the sum over the sources; other rows are labelled with their
        // number and name, as in "System 2 Panna" for source 2 named Panna.
        const QString name = x.source == 0 ? word(17812, "Alla värmekällor")
                                           : QString("System %1 %2").arg(x.source).arg(Q(x.name));
        table->setItem(r, 0, new QTableWidgetItem(name));
        // The four produced figures fill columns 1 to 4 in the order of the headers: ventilation,
        // radiators, hot water, total. Fuel takes the last column, 5.
        for (int c = 0; c < 4; ++c) {
            auto* it = new QTableWidgetItem(kwh(x.produced[static_cast<std::size_t>(c)]));
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(r, 1 + c, it);
        }
        auto* fuel = new QTableWidgetItem(kwh(x.fuel));
        fuel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(r, 5, fuel);
    }
    table->resizeColumnsToContents();
    l->addWidget(table);
    auto* close = new QPushButton(word(17813, "Stäng"), d);
    close->setObjectName("TrialClose");
    connect(close, &QPushButton::clicked, d, &QDialog::close);
    l->addWidget(close, 0, Qt::AlignRight);
    d->show();
}

void SystemWindow::startTrial(int generation, Primärenergi set) {
    if (!prepare_) {
        // With nothing to prepare a trial, the request is answered at once with an empty result,
        // so the editor still gets its reply. There is no refresh here.
        editor_->TrialDone(generation, std::nullopt);
        return;
    }
    // The work is split in two. `prepare_` runs here, on the window's thread, and may read shared
    // data; the job it returns runs on the worker and must not touch widgets or the live set.
    auto job = prepare_(set);
    // The result is shared between the worker and the handler. The worker writes it before its
    // thread ends and the handler reads it after finished, so no lock is needed.
    auto result = std::make_shared<std::optional<Primärenergi>>();
    QThread* t = QThread::create([job = std::move(job), result] { *result = job(); });
    workers_.push_back(t);
    QPointer<SystemWindow> self(this);
    // The queued connection runs this on the window's thread, where the editor and widgets may be
    // used. `generation` goes back unchanged, telling the editor which request the result answers.
    // Qt drops the call if the window is gone.
    connect(t, &QThread::finished, this, [self, generation, result] {
        if (!self) return;
        self->editor_->TrialDone(generation, std::move(*result));
        self->refresh();
    }, Qt::QueuedConnection);
    t->start();
}

void SystemWindow::openSource(int button) {
    if (panel_) return;
    const int n = editor_->SourceOfButton(button);
    // Source 0 means that the button has no source at present, and the click is ignored.
    if (n == 0) return;
    showPanel(editor_->OpenSystem(n));
}

// Opens the editing dialog for one source. A set `panel_` means that a source is being edited, and
// a second panel is refused until panelDone() clears it.
void SystemWindow::showPanel(const UnitPanel& p) {
    if (panel_) return;
    // The panel cannot reach the editor itself; its test buttons call back through this lambda.
    // The panel is a child of the window, so `this` is valid for as long as it is open.
    panel_ = new SystemUnitPanel(
        p, this, [this](const std::string& t, bool power) { return editor_->TestUnit(t, power); }, texts_);
    panel_->setDecimalSign(sign_);
    // finished comes for Ok, Cancel and the window's close button alike, so panelDone() is the one
    // place where a panel ends.
    connect(panel_, &QDialog::finished, this, [this](int r) { panelDone(r == QDialog::Accepted); });
    panel_->open();
    refresh();
}

// Ends an edit, or reopens the panel if the editor refuses the values. On Cancel the panel's value
// is never read, so the working copy stays as it was.
void SystemWindow::panelDone(bool accepted) {
    SystemUnitPanel* p = panel_;
    if (!p) return;
    if (accepted) {
        std::string message;
        if (!editor_->Accept(p->value(), message)) {
            // The panel stays open with what was typed.
            p->showMessage(Q(message));
            // The dialog has already hidden itself when finished arrives, so it must be opened
            // again. `panel_` stays set, which keeps the guards elsewhere in force, and the next
            // Ok comes back through the same connection.
            p->open();
            return;
        }
    }
    // Cleared before refresh(), so that the window counts as free again. deleteLater() is used
    // because this runs inside a signal of that same panel, which must survive until the signal
    // returns.
    panel_ = nullptr;
    p->deleteLater();
    refresh();
}

void SystemWindow::openCurve(int circuit) {
    // Both dialogs edit through the one `curves_` object, so opening a second would move it to
    // another circuit under the first. The check finds an open dialog by object name; the names
    // here must match those the dialogs carry.
    if (findChild<QDialog*>("FramledningOptions") || findChild<QDialog*>("FramleldningWaterOptions")) return;
    curves_.Open(editor_->WorkSet, circuit);
    // Remembers that `curves_` holds a heating circuit, for printSystem(). Hot water does not
    // count.
    if (circuit != 2) curveOpened_ = true;
    // The dialogs edit the working copy directly, so their changes are dropped too if this window
    // is cancelled. The casts give both branches one type, which the conditional operator needs.
    QDialog* d = circuit == 2 ? static_cast<QDialog*>(new HotWaterDialog(curves_, editor_->WorkSet, this, texts_))
                              : static_cast<QDialog*>(new SupplyCurveDialog(curves_, editor_->WorkSet, this, texts_));
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->open();
}

void SystemWindow::printSystem() {
    const FileDialogText d = fileDialogText(FileDialog::Print);
    QString f = chooseFile_ ? chooseFile_(true) : QFileDialog::getSaveFileName(this, d.title, unitFolder_, d.filter);
    // A cancelled choice leaves without touching the message line, unlike saving and loading a
    // unit, which report it.
    if (f.isEmpty()) return;
    // The extension test ignores case: "plan" becomes "plan.pdf", while "PLAN.PDF" is kept.
    if (!f.toLower().endsWith(".pdf")) f += ".pdf";
    std::string message;
    // The curve editor is passed along once a radiator or ventilation curve has been opened in
    // this window; before that the page is made without it.
    const SystemPrintout p = MakeSystemPrintout(editor_->WorkSet, curveOpened_ ? &curves_ : nullptr, texts_, sign_);
    // On success the message is replaced by one naming the file. On failure the text that
    // PrintSystemPdf() put in `message` is shown instead.
    if (PrintSystemPdf(f, p, message, texts_)) message = TextWith(texts_, 11140, "The printout was written to %1", {S(f)});
    fileMessage_->setText(Q(message));
}

// Sets where the file dialogs start and has the editor list the units stored in that folder.
void SystemWindow::setUnitFolder(const QString& folder) {
    unitFolder_ = folder;
    editor_->ListStoredUnits(S(folder));
}

QString SystemWindow::chooseFile(bool save) {
    // A supplied chooser takes the place of the file dialogs, so the window can be run without
    // them. An empty name from either means that the user cancelled.
    if (chooseFile_) return chooseFile_(save);
    const FileDialogText d = fileDialogText(save ? FileDialog::SaveUnit : FileDialog::LoadUnit);
    if (!save) return QFileDialog::getOpenFileName(this, d.title, unitFolder_, d.filter);
    return QFileDialog::getSaveFileName(this, d.title, unitFolder_, d.filter);
}

SystemWindow::FileDialogText SystemWindow::fileDialogText(FileDialog dialog) const {
    switch (dialog) {
    case FileDialog::LoadUnit:
        return {word(11137, "Load heat-production unit data"), word(11136, "KD7 heat-plant units (*.kd7heatp);;All files (*)")};
    case FileDialog::SaveUnit:
        return {word(11138, "Store heat-production unit data"), word(11136, "KD7 heat-plant units (*.kd7heatp);;All files (*)")};
    case FileDialog::Print:
        // Print leaves the switch and gets its texts from the return at the end, which also
        // ensures that the function returns a value on each path.
        break;
    }
    return {word(11139, "Print the heat-production system"), word(11141, "PDF files (*.pdf)")};
}

void SystemWindow::saveSource() {
    QString f = chooseFile(true);
    // The list finds unit files by their extension.
    if (!f.isEmpty() && !f.toLower().endsWith(".kd7heatp")) f += ".KD7HeatP";
    // One of three texts ends up here: that nothing was chosen, the confirmation with the file
    // name, or whatever SaveSource() wrote when it failed.
    std::string message;
    if (f.isEmpty()) message = TextOrDefault(texts_, 11017, "No file was saved!");
    else if (editor_->SaveSource(S(f), message, texts_)) message = TextWith(texts_, 11015, "The unit was stored in %1", {S(f)});
    fileMessage_->setText(Q(message));
    // Listed again so that a unit just stored in the folder can be picked in the change frame
    // without reopening the window.
    if (!unitFolder_.isEmpty()) editor_->ListStoredUnits(S(unitFolder_));
}

void SystemWindow::loadSource() {
    const QString f = chooseFile(false);
    std::string message;
    if (f.isEmpty()) message = TextOrDefault(texts_, 11018, "No file was loaded!");
    else if (editor_->LoadSource(S(f), message, texts_)) message = TextWith(texts_, 11016, "The unit was loaded from %1", {S(f)});
    fileMessage_->setText(Q(message));
    // Runs after a cancelled or failed load as well; it then just shows the unchanged state again.
    refresh();
}

void SystemWindow::showChangeFrame(int button) {
    const int n = editor_->SourceOfButton(button);
    if (n != 0) showChangeFrameFor(n);
}

void SystemWindow::showChangeFrameFor(int n) {
    // One frame at a time, and none while a unit panel is open: choosing a unit here may lead to a
    // panel for the source.
    if (panel_ || changeFrame_) return;
    // Tells the editor which source is meant. This must come before the list is read, and before
    // ChangeOk(), which is given a row but no source number.
    editor_->ChangeSource(n);
    changeFrame_ = new QDialog(this);
    changeFrame_->setObjectName("ChangeFrame");
    changeFrame_->setWindowTitle(word(11926, "Lagrade enheter"));
    auto* l = new QVBoxLayout(changeFrame_);
    baseEnergyProd_ = new QListWidget(changeFrame_);
    baseEnergyProd_->setObjectName("BaseEnergyProd");
    // The first entry is the new unit's, in the window's language; the others are the units' own names.
    for (const std::string& s : editor_->BaseEnergyProd())
        baseEnergyProd_->addItem(baseEnergyProd_->count() == 0 ? word(11929, s.c_str()) : Q(s));
    l->addWidget(baseEnergyProd_);
    auto* row = new QHBoxLayout;
    changeOk_ = new QPushButton(word(16, "Ok"), changeFrame_);
    changeOk_->setObjectName("ChangeOk");
    // Ok stays disabled until a row is current. The list reports -1 when there is none, and
    // currentRowChanged then disables the button again.
    changeOk_->setEnabled(false);
    auto* cancel = new QPushButton(word(5020, "Cancel"), changeFrame_);
    cancel->setObjectName("ChangeCancel");
    row->addWidget(changeOk_);
    row->addWidget(cancel);
    l->addLayout(row);
    connect(baseEnergyProd_, &QListWidget::currentRowChanged, this, [this](int r) { changeOk_->setEnabled(r >= 0); });
    connect(baseEnergyProd_, &QListWidget::itemDoubleClicked, this, [this] { changeOk(); });
    connect(changeOk_, &QPushButton::clicked, this, [this] { changeOk(); });
    connect(cancel, &QPushButton::clicked, changeFrame_, &QDialog::reject);
    // Runs however the frame is closed. Clearing the pointer lets the frame be opened again. The
    // list and the Ok button are its children and go with it, so their pointers must not be used
    // after this.
    connect(changeFrame_, &QDialog::finished, this, [this] {
        changeFrame_->deleteLater();
        changeFrame_ = nullptr;
    });
    changeFrame_->open();
}

void SystemWindow::changeOk() {
    // A double click and the Ok button both lead here, so a late second call may find the frame
    // already closed.
    if (!changeFrame_) return;
    std::string message;
    // The row is read while the list still exists. accept() below emits finished at once, which
    // clears `changeFrame_` and schedules the frame and its list for deletion.
    const std::optional<UnitPanel> p = editor_->ChangeOk(baseEnergyProd_->currentRow(), message, texts_);
    fileMessage_->setText(Q(message));
    changeFrame_->accept();
    // The panel opens after the frame has closed, so the two dialogs do not overlap. With no panel
    // returned, the message line is what tells the user the outcome.
    if (p) showPanel(*p);
    refresh();
}

// ---- unit panel ----

QString SystemUnitPanel::word(int n, const char* builtIn) const {
    // The same fallback rule as in SystemWindow::word(), applied to the panel's own table.
    const std::string t = texts_ ? texts_(n) : std::string();
    return t.empty() || t.front() == '<' ? QString::fromUtf8(builtIn) : Q(t);
}

// Builds both the simple and the advanced controls once; show() decides which are visible. `p_` is
// the panel's own copy of the source, so edits stay here until the window asks for value().
SystemUnitPanel::SystemUnitPanel(UnitPanel p, QWidget* parent, Test test, kd7::Texts texts)
    : QDialog(parent), p_(std::move(p)), test_(std::move(test)), texts_(std::move(texts)) {
    auto* top = new QVBoxLayout(this);
    heading_ = new QLabel(this);
    heading_->setObjectName("idtext");
    top->addWidget(heading_);
    buildBasicRows(top);
    buildAdvancedRows(top);
    buildPriorities(top);
    message_ = new QLabel(this);
    message_->setObjectName("PanelMessage");
    message_->setStyleSheet("color: #b00000");
    message_->hide();
    top->addWidget(message_);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(word(13313, "ok"), this);
    ok->setObjectName("UnitOptionOk");
    auto* cancel = new QPushButton(word(5020, "Cancel"), this);
    cancel->setObjectName("UnitOptionCancel");
    switch_ = new QPushButton(this);
    switch_->setObjectName("SwitchPanel");
    buttons->addWidget(switch_);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // `p_.advanced` is read at the click and not when connecting, so the one button goes back and
    // forth between the two forms.
    connect(switch_, &QPushButton::clicked, this, [this] { switchTo(!p_.advanced); });
    // This must come last: it fills the widgets made above, and the switch button and heading get
    // their texts here.
    show(p_);
}

void SystemUnitPanel::buildBasicRows(QVBoxLayout* top) {
    auto* form = new QFormLayout;
    name_ = new QLineEdit(this);
    name_->setObjectName("OptionText_name");
    fuel_ = new QLineEdit(this);
    fuel_->setObjectName("OptionText_fuel");
    sort_ = new QLineEdit(this);
    sort_->setObjectName("FuelSort");
    // Stands in for the sort box when the sort is not entered for this source; show() makes one of
    // the two visible.
    hideSort_ = new QLabel(word(13280, "Sort, se system 1"), this);
    hideSort_->setObjectName("HidesortL");
    auto* sortRow = new QHBoxLayout;
    sortRow->addWidget(sort_);
    sortRow->addWidget(hideSort_);
    efficiency_ = new QLineEdit(this);
    efficiency_->setObjectName("SEffi");
    efficiencyUnit_ = new QLabel(this);
    efficiencyUnit_->setObjectName("SEffisiml");
    auto* effRow = new QHBoxLayout;
    effRow->addWidget(efficiency_);
    effRow->addWidget(efficiencyUnit_);
    form->addRow(word(13281, "Beteckning"), name_);
    form->addRow(word(13282, "Bränsle"), fuel_);
    form->addRow(word(13283, "Bränsle sort"), sortRow);
    form->addRow(word(13284, "Verkningsgrad"), effRow);
    top->addLayout(form);
    // Keeps the efficiency unit in step while the sort is being typed: "m3" gives "kW/m3".
    connect(sort_, &QLineEdit::textChanged, this,
            [this](const QString& t) { efficiencyUnit_->setText("kW/" + t); });
}

void SystemUnitPanel::buildAdvancedRows(QVBoxLayout* top) {
    advancedRows_ = new QWidget(this);
    auto* af = new QFormLayout(advancedRows_);
    powerType_ = new QComboBox(advancedRows_);
    powerType_->setObjectName("PowerType");
    // The position in this list is the number stored as `powerType`, so entries must not be
    // reordered or inserted in between. The same holds for the efficiency list below and
    // `effiType`.
    powerType_->addItems({word(13285, "Obegränsad"), word(13286, "Begränsad"), word(13287, "Varierar med utetemperatur"),
                          word(13288, "Kurva"), word(13289, "Varierar med Solinstrålning")});
    effiType_ = new QComboBox(advancedRows_);
    effiType_->setObjectName("EffiType");
    effiType_->addItems({word(13290, "Konstant"), word(13287, "Varierar med utetemperatur"), word(13288, "Kurva")});
    power_ = new QLineEdit(advancedRows_);
    power_->setObjectName("SPower");
    af->addRow(word(13291, "Effekt"), powerType_);
    af->addRow(word(13292, "Effekt (kW)"), power_);
    af->addRow(word(13284, "Verkningsgrad"), effiType_);
    // The source's efficiency and power at a typed temperature.
    for (int k = 0; k < 2; ++k) {
        // The first round makes the row for efficiency, the second the row for power. The flag
        // picks names and captions and is also passed to the test callback.
        const bool power = k == 1;
        auto* row = new QHBoxLayout;
        auto* box = new QLineEdit(advancedRows_);
        box->setObjectName(power ? "testp" : "teste");
        auto* b = new QPushButton(word(13295, "test"), advancedRows_);
        b->setObjectName(power ? "TestPC" : "TestEC");
        auto* result = new QLabel(advancedRows_);
        result->setObjectName(power ? "ResultP" : "ResultE");
        row->addWidget(box);
        row->addWidget(b);
        row->addWidget(result);
        af->addRow(power ? word(13294, "Effekt vid (°C)") : word(13293, "Verkningsgrad vid (°C)"), row);
        (power ? testP_ : testE_) = box;
        (power ? resultP_ : resultE_) = result;
        // The typed temperature goes on as plain text, and the callback's answer is shown as it
        // comes. Without a callback the button does nothing.
        connect(b, &QPushButton::clicked, this, [this, box, result, power] {
            if (test_) result->setText(Q(test_(S(box->text()), power)));
        });
    }
    // The heat-pump data window: a calculator of its own, one at a time.
    auto* heatPump = new QPushButton(word(13296, "välj värmepump"), advancedRows_);
    heatPump->setObjectName("selectheatpump");
    af->addRow(word(13297, "Värmepump"), heatPump);
    connect(heatPump, &QPushButton::clicked, this, [this] {
        // An open window is found among the panel's children and brought forward, so what was
        // entered in it is kept. As a child it also goes away with the panel.
        if (auto* open = findChild<HeatPumpWindow*>()) {
            open->raise();
            open->activateWindow();
            return;
        }
        auto* w = new HeatPumpWindow(",", this, texts_);
        // The window has a parent, which owns it; this flag makes it a window in its own right and
        // not a part drawn inside the panel.
        w->setWindowFlag(Qt::Window);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    });
    auto* limits = new QPushButton(word(13298, "Effekt och verkningsgrad …"), advancedRows_);
    limits->setObjectName("LimitsButton");
    af->addRow(word(13299, "Begränsningar"), limits);
    connect(limits, &QPushButton::clicked, this, [this] { openLimits(); });
    // The orientation of a solar source: a standard choice or own degrees.
    auto* orientation = new QHBoxLayout;
    // One numbering for two groups: 0 to 4 are directions and 5 to 7 inclinations. The entry for
    // own degrees comes last in each, at 4 and 7. directionClicked() relies on this split.
    const std::array<QString, 8> captions{word(13300, "söder"),       word(13301, "öster"),    word(13302, "väster"),
                                          word(13303, "norr"),        word(13304, "egen"),     word(13305, "Horisontell"),
                                          word(13306, "Vertikal"),    word(13304, "egen")};
    for (int k = 0; k < 2; ++k) {
        auto* frame = new QGroupBox(k == 0 ? word(13307, "Riktning") : word(13308, "Lutning"), advancedRows_);
        auto* fl = new QVBoxLayout(frame);
        auto* group = new QButtonGroup(frame);
        for (int i = k == 0 ? 0 : 5; i <= (k == 0 ? 4 : 7); ++i) {
            auto* b = new QRadioButton(captions[static_cast<std::size_t>(i)], frame);
            b->setObjectName(QString("DirectionOption_%1").arg(i));
            group->addButton(b);
            directionOption_[static_cast<std::size_t>(i)] = b;
            fl->addWidget(b);
            connect(b, &QRadioButton::clicked, this, [this, i] { directionClicked(i); });
        }
        auto* box = new QLineEdit(frame);
        box->setObjectName(k == 0 ? "RiktningDegree" : "InclinationDegree");
        auto* row = new QHBoxLayout;
        row->addWidget(box);
        row->addWidget(new QLabel(word(13309, "grader"), frame));
        fl->addLayout(row);
        (k == 0 ? riktning_ : inclination_) = box;
        connect(box, &QLineEdit::textChanged, this, [this, k](const QString& s) {
            // Typing degrees selects the option they correspond to, so the buttons and the box
            // agree. setChecked() does not emit clicked, so this does not write back into the box.
            // The function must return an index within the group.
            const int option = k == 0 ? DirectionOptionOf(S(s)) : InclinationOptionOf(S(s));
            QSignalBlocker b(directionOption_[static_cast<std::size_t>(option)]);
            directionOption_[static_cast<std::size_t>(option)]->setChecked(true);
        });
        orientation->addWidget(frame);
    }
    af->addRow(orientation);
    top->addWidget(advancedRows_);
}

void SystemUnitPanel::buildPriorities(QVBoxLayout* top) {
    auto* prio = new QGroupBox(word(13310, "Enheten producerar värme till"), this);
    auto* pg = new QGridLayout(prio);
    pg->addWidget(new QLabel(word(13311, "Prioritet"), prio), 0, 0);
    pg->addWidget(new QLabel(word(13312, "Används"), prio), 0, 1);
    for (int r = 0; r < 3; ++r) {
        priorName_[static_cast<std::size_t>(r)] = new QLabel(prio);
        priorName_[static_cast<std::size_t>(r)]->setObjectName(QString("PriorName_%1").arg(r));
        prioUse_[static_cast<std::size_t>(r)] = new QCheckBox(prio);
        prioUse_[static_cast<std::size_t>(r)]->setObjectName(QString("PrioUse_%1").arg(r));
        // Names take rows 1, 3 and 5, which leaves rows 2 and 4 between them for the swap buttons.
        pg->addWidget(priorName_[static_cast<std::size_t>(r)], 1 + 2 * r, 0);
        pg->addWidget(prioUse_[static_cast<std::size_t>(r)], 1 + 2 * r, 1);
        connect(prioUse_[static_cast<std::size_t>(r)], &QCheckBox::clicked, this, [this, r](bool on) {
            // The priorities hold two sets in one array: places 0 to 2 for the advanced form and 3
            // to 5 for the simple one. Row 1 of the simple form is thus place 4. The change goes
            // straight into `p_`, where value() finds it.
            PrioUse(p_.priorities, p_.advanced ? r : r + 3, on);
            showPriorities();
        });
    }
    for (int i = 0; i < 2; ++i) {
        chorc_[static_cast<std::size_t>(i)] = new QPushButton("↕", prio);
        chorc_[static_cast<std::size_t>(i)]->setObjectName(QString("Chorc_%1").arg(i));
        pg->addWidget(chorc_[static_cast<std::size_t>(i)], 2 + 2 * i, 0);
        connect(chorc_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] {
            // Each form has two swaps, so the simple form's start at 2: its lower button is number
            // 3. A swap may leave a message, which showPriorities() displays.
            Chorc(p_.priorities, p_.advanced ? i : i + 2, texts_);
            showPriorities();
        });
    }
    swapMessage_ = new QLabel(prio);
    swapMessage_->setObjectName("ChorcMessage");
    pg->addWidget(swapMessage_, 7, 0, 1, 2);
    workMode_ = new QComboBox(prio);
    workMode_->setObjectName("WorkMode");
    // The order gives the stored work mode, 0 to 3, as the combo box's index is read back as the
    // number.
    for (const auto& [n, c] : {std::pair{17566, "Enheten är avstängd"}, std::pair{17567, "Enheten värmer varje typ separat"},
                               std::pair{17568, "Enheten värmer radiator och ventilation samtidigt"},
                               std::pair{17569, "Enheten värmer alla enheter samtidigt"}})
        workMode_->addItem(word(n, c));
    pg->addWidget(workMode_, 8, 0, 1, 2);
    top->addWidget(prio);
}

// Makes `p` the panel's state and writes it into the controls. The constructor and openLimits()
// pass `p_` itself, so `p` may be the same object: `p_` must not be altered before `p` has been
// read.
void SystemUnitPanel::show(const UnitPanel& p) {
    p_ = p;
    setObjectName(p.advanced ? "UnitOption" : "UnitOptionSim");
    setWindowTitle(Q(p.Heading()));
    heading_->setText(Q(p.Heading()));
    name_->setText(Q(p.name));
    fuel_->setText(Q(p.fuel));
    sort_->setText(Q(p.sort));
    // Must follow the sort text. Setting that text fires the handler that writes "kW/" and the
    // sort; the panel's own unit then replaces it.
    efficiencyUnit_->setText(Q(p.EfficiencyUnit()));
    sort_->setVisible(!p.hideSort);
    hideSort_->setVisible(p.hideSort);
    efficiency_->setText(Q(p.efficiency));
    // Numbers outside the list are pulled to its nearest end, so a stored 7 shows the last mode
    // and -1 the first. An index out of range would leave the box with no choice, and value()
    // would store -1.
    workMode_->setCurrentIndex(std::clamp(p.workMode, 0, 3));
    powerType_->setCurrentIndex(std::clamp(p.powerType, 0, powerType_->count() - 1));
    effiType_->setCurrentIndex(std::clamp(p.effiType, 0, effiType_->count() - 1));
    power_->setText(Q(p.power));
    riktning_->setText(Q(p.direction));
    inclination_->setText(Q(p.inclination));
    advancedRows_->setVisible(p.advanced);
    switch_->setText(p.advanced ? word(13315, "Förenklad indata") : word(13316, "Avancerat"));
    switch_->setObjectName(p.advanced ? "simple" : "Avancerat");
    showPriorities();
}

void SystemUnitPanel::showPriorities() {
    const CircuitPriorities& c = p_.priorities;
    // Start of the set in use: with the simple form, rows 0, 1 and 2 read places 3, 4 and 5.
    const int o = p_.advanced ? 0 : 3;
    for (int r = 0; r < 3; ++r) {
        const auto i = static_cast<std::size_t>(o + r);
        // Text numbers by circuit, 1 to 3; entry 0 is a filler, since the test below lets only 1
        // to 3 through. Other circuit numbers show the stored name untranslated.
        static constexpr std::array<int, 4> kCircuitText{0, 13324, 13323, 13325};
        const int circuit = c.PriorCircuit[i];
        priorName_[static_cast<std::size_t>(r)]->setText(
            circuit >= 1 && circuit <= 3 ? word(kCircuitText[static_cast<std::size_t>(circuit)], c.PriorName[i].c_str())
                                         : Q(c.PriorName[i]));
        QFont f = priorName_[static_cast<std::size_t>(r)]->font();
        // A circuit the unit does not serve keeps its place in the order and is shown struck out.
        f.setStrikeOut(!c.PrioUse[i]);
        priorName_[static_cast<std::size_t>(r)]->setFont(f);
        QSignalBlocker b(prioUse_[static_cast<std::size_t>(r)]);
        prioUse_[static_cast<std::size_t>(r)]->setChecked(c.PrioUse[i]);
        // The first row's box is always disabled, so the circuit with the highest priority cannot
        // be switched off here. For the other rows the priorities decide.
        prioUse_[static_cast<std::size_t>(r)]->setEnabled(r != 0 && c.PrioUseEnabled[i]);
    }
    for (int k = 0; k < 2; ++k)
        chorc_[static_cast<std::size_t>(k)]->setVisible(c.ChorcVisible[static_cast<std::size_t>((p_.advanced ? 0 : 2) + k)]);
    swapMessage_->setText(Q(c.message));
}

// Starts from `p_` and overwrites what the controls hold. Priorities, limits and the form flag
// have no text of their own to read back, and they come along through that copy.
UnitPanel SystemUnitPanel::value() const {
    UnitPanel p = p_;
    p.name = S(name_->text());
    p.fuel = S(fuel_->text());
    p.sort = S(sort_->text());
    p.efficiency = S(efficiency_->text());
    p.powerType = powerType_->currentIndex();
    p.effiType = effiType_->currentIndex();
    p.power = S(power_->text());
    p.direction = S(riktning_->text());
    p.inclination = S(inclination_->text());
    p.workMode = workMode_->currentIndex();
    return p;
}

void SystemUnitPanel::switchTo(bool advanced) {
    // The typed values are collected before converting; starting from `p_` would throw away edits
    // made since the last show().
    UnitPanel p = value();
    show(advanced ? HeatProductionSystem::ToAdvanced(p) : HeatProductionSystem::ToSimple(p));
}

void SystemUnitPanel::directionClicked(int index) {
    // An option without a value of its own leaves the box as it is. Otherwise the degrees are
    // written into the box for its group: index 3 goes to the direction, 6 to the inclination. The
    // box's textChanged handler then marks the matching option.
    if (const std::optional<std::string> v = DirectionOptionValue(index))
        (index <= 4 ? riktning_ : inclination_)->setText(Q(*v));
}

void SystemUnitPanel::openLimits() {
    if (limitsDialog_) return;
    // The limits as the panel holds them, with the kinds and values typed here.
    UnitLimitsPanel l = p_.limits ? *p_.limits : UnitLimitsPanel();
    // Power and efficiency can be edited both here and in the limits dialog. What is typed here is
    // newer than the stored limits, so it is put into the copy before the dialog opens.
    l.SetText(UnitFormText::PPower, S(power_->text()));
    l.SetText(UnitFormText::SEffi, S(efficiency_->text()));
    l.SetTexts(texts_);
    l.PowerTypeClick(powerType_->currentIndex());
    l.EffiTypeClick(effiType_->currentIndex());
    auto* d = new UnitLimitsDialog(l, this, sign_);
    limitsDialog_ = d;
    connect(d, &QDialog::finished, this, [this, d](int r) {
        if (r == QDialog::Accepted) {
            const UnitLimitsPanel& out = d->limits();
            // Collects the other typed fields first; show() below would otherwise put back their
            // old values. The dialog's kinds, power and efficiency are then laid on top, as they
            // are the newer ones.
            p_ = value();
            // The limits are stored as a new const object, so panel copies that share the earlier
            // one are not changed by this edit.
            p_.limits = std::make_shared<const UnitLimitsPanel>(out);
            p_.powerType = out.powerType;
            p_.effiType = out.effiType;
            p_.power = out.Text(UnitFormText::PPower);
            p_.efficiency = out.Text(UnitFormText::SEffi);
            show(p_);
        }
        limitsDialog_ = nullptr;
        // `out` refers into the dialog, so it has to live through the handler. deleteLater() also
        // suits a call made from the dialog's own signal.
        d->deleteLater();
    });
    d->open();
}

// Shows why the values were refused, while the panel stays open with them. Once shown, the line
// remains visible, and a later refusal replaces its text.
void SystemUnitPanel::showMessage(const QString& text) {
    message_->setText(text);
    message_->show();
}

}  // namespace kd7

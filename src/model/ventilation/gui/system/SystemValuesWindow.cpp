/*
 * Lays out the dialog's widgets and keeps them in step with the presenter, which holds the values
 * and the rules. A click or a typed character goes to the presenter first; in most handlers Fill()
 * then copies the presenter's state back into the widgets, so one edit can hide, recolour or
 * refill others. half_[1] is the workday and half_[2] the weekend. Nothing reaches the project
 * before OkClick() commits. The file panel hands the presenter the schedule group from schedules()
 * with each template it saves or loads, and redraws its two lists afterwards.
 */
#include "model/ventilation/gui/system/SystemValuesWindow.h"

#include "model/ventilation/gui/system/FanScheduleDraft.h"
#include "model/ventilation/gui/system/SystemEditorWindow.h"
#include "platform/gui/FormLanguageTexts.h"
#include "platform/gui/WindowFit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kd7 {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Twips as the dialog was laid out, in pixels.
int Px(int twips) { return twips / 15; }

// Indexed by item number: 0 to 2 are the day boxes and 10 to 12 the night boxes. The blanks at 3
// to 9 only keep that spacing, and no box is made for them.
const char* const kItemNames[13] = {"Temp_Lowest_Day", "Temp_Highest_Day", "Temp_CoolSet_Day", "", "", "", "", "",
                                    "", "", "Temp_Lowest_Night", "Temp_Highest_Night", "Temp_CoolSet_Night"};

// Gives the object name of a widget of day type d: Name("Setting", 2) is "Setting_2".
QString Name(const char* base, int d) { return QString("%1_%2").arg(base).arg(d); }

// Changes only the Base role, the background of a line edit, on a copy of the box's own palette,
// so its other colours stay.
void Paint(QLineEdit* e, const QColor& c) {
    QPalette pal = e->palette();
    pal.setColor(QPalette::Base, c);
    e->setPalette(pal);
}

// Indexed by day type, so entry 0 is an unused filler. The same colour fills the half's frame and
// the power boxes whose limit is off.
const QColor kHalfColour[3] = {QColor(), QColor(5, 195, 203), QColor(245, 163, 171)};

}  // namespace

// texts_ is set before the body runs because said() reads it for the captions. Both callbacks may
// be empty; their buttons are then hidden. Fill() comes last, since it dereferences the widgets
// built before it.
SystemValuesWindow::SystemValuesWindow(std::unique_ptr<SystemValuesPresenter> editor, const TextTable* texts,
                                       std::function<void()> openOlder, QWidget* parent,
                                       std::function<void()> openUnits)
    : QDialog(parent), editor_(std::move(editor)), texts_(texts) {
    setWindowTitle(said(8701, "Klimathållningssystem"));
    auto* grid = new QGridLayout(this);
    for (int d = 1; d <= 2; ++d) {
        buildHalf(d);
        // Day type d takes grid row d - 1, with its limits frame in the column beside it. The
        // button bar follows in row 2 and the file panel in row 3.
        grid->addWidget(half_[d].frame, d - 1, 0);
        grid->addWidget(half_[d].limitFrame, d - 1, 1);
    }
    auto* bar = new QWidget(this);
    bar->setObjectName("ButtonBar");
    auto* buttons = new QHBoxLayout(bar);
    split_ = new QCheckBox(said(17169, "Vardag/Helgdag uppdelning"), bar);
    split_->setObjectName("SplitWorkdayAndHoloday");
    solar_ = new QCheckBox(said(17737, "Solbelastning"), bar);
    solar_->setObjectName("Sollast");
    auto* older = new QPushButton("2016", bar);
    older->setObjectName("Command_2018_0");
    // Push buttons in a QDialog are auto-default, so Enter in a text box could press one of them
    // and close the dialog or open another. Each button of this window has it turned off.
    older->setAutoDefault(false);
    // The callback is tested here, before the connect below moves it into its handler. Calling an
    // empty std::function would throw, so the button must stay hidden then.
    older->setVisible(static_cast<bool>(openOlder));
    auto* units = new QPushButton(said(17700, "Specifiera flera aggregat"), bar);
    units->setObjectName("Command_2018_1");
    units->setAutoDefault(false);
    units->setVisible(static_cast<bool>(openUnits));
    ok_ = new QPushButton("&OK", bar);
    ok_->setObjectName("ok");
    ok_->setAutoDefault(false);
    auto* cancel = new QPushButton(said(17738, "Avbryt"), bar);
    cancel->setObjectName("Cancel");
    cancel->setAutoDefault(false);
    for (QWidget* w : {static_cast<QWidget*>(split_), static_cast<QWidget*>(solar_)}) buttons->addWidget(w);
    buttons->addStretch();
    for (QWidget* w : {static_cast<QWidget*>(older), static_cast<QWidget*>(units), static_cast<QWidget*>(ok_),
                       static_cast<QWidget*>(cancel)})
        buttons->addWidget(w);
    grid->addWidget(bar, 2, 0, 1, 2);
    // Must follow the filling of the bar: the panel inserts its own button at a fixed position in
    // that layout.
    buildFilePanel(grid, bar);

    connect(split_, &QCheckBox::clicked, this, [this](bool on) {
        editor_->SetSplit(on);
        // The weekend takes the workday's fan schedule too.
        if (FanScheduleDraft* d = FanScheduleDraft::Of(this)) d->SetEqual();
        Fill();
    });
    connect(solar_, &QCheckBox::clicked, this, [this](bool on) { editor_->SetSolarLoad(on); });
    // The dialog is rejected before `open` runs, so what was typed here is not committed on this
    // path.
    connect(older, &QPushButton::clicked, this, [this, open = std::move(openOlder)] {
        reject();
        open();
    });
    // The list opens over this dialog, which keeps what was typed.
    connect(units, &QPushButton::clicked, this, [open = std::move(openUnits)] { open(); });
    connect(ok_, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    Fill();
}

SystemValuesWindow::~SystemValuesWindow() {
    // A box with the focus reports its editing finished while the window is
    // deleted: its handlers must not run then.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

void SystemValuesWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Activate();
}

// Works in three steps whose order matters: text numbers are put in as tool tips,
// SetFormLanguageTextsVVal() runs over the form, and then the tips that need something other than
// a single text are set by hand.
void SystemValuesWindow::Activate() {
    if (!texts_) return;  // no language: a text number is no tool tip
    for (int d = 1; d <= 2; ++d) {
        Half& h = half_[d];
        // Kind i has its tip at kKindTip + i. Kind 1 is left out because its tip is joined from
        // two texts further down; kind 5 gets none.
        for (int i : {0, 2, 3, 4}) h.system[i]->setToolTip(QString::number(kKindTip + i));
        h.windows->setToolTip(QString::number(kAiringTip));
        h.tempLabel[2]->setToolTip(QString::number(kSetpointTip));
    }
    SetFormLanguageTextsVVal(*this, *texts_);
    // Set after the language pass because it is finished text on two lines, not a text number.
    for (int d = 1; d <= 2; ++d)
        half_[d].system[1]->setToolTip(said(kKindTip + 1, "") + "\n" + said(kDemandSupplyAirTip, ""));
    if (auto* frame = findChild<QWidget*>(Name("SystemFrame", 1))) frame->setToolTip({});
}

// Builds the widgets of day type d (1 or 2) and stores them in half_[d]; the handlers capture d by
// value. Qt's parent links own the widgets, so the pointers in Half must not be deleted. The
// limits frame is a child of the dialog, not of the half's frame, because it sits in its own grid
// column.
void SystemValuesWindow::buildHalf(int d) {
    Half& h = half_[d];
    h.frame = new QGroupBox(d == 1 ? said(17723, "V A R D A G") : "   " + said(17724, "H E L G"), this);
    h.frame->setObjectName(QString("DayType_%1").arg(d - 1));
    // A child widget paints its Window colour only with this on; without it the half's colour set
    // below would not show.
    h.frame->setAutoFillBackground(true);
    QPalette pal = h.frame->palette();
    pal.setColor(QPalette::Window, kHalfColour[d]);
    h.frame->setPalette(pal);
    auto* row = new QHBoxLayout(h.frame);

    auto* sys = new QGroupBox(said(17164, "Typ av system"), h.frame);
    sys->setObjectName(Name("SystemFrame", d));
    auto* sysLayout = new QVBoxLayout(sys);
    // The index i is also the system code given to ChooseSystem() and compared in Fill(), so the
    // order of the buttons must follow the codes. Radio buttons under one parent exclude each
    // other, so the two halves choose independently.
    for (int i = 0; i < 6; ++i) {
        auto* r = new QRadioButton(systemName(i), sys);
        r->setObjectName(QString("SYSTEMVAL_%1_%2").arg(d).arg(i));
        sysLayout->addWidget(r);
        h.system[i] = r;
        connect(r, &QRadioButton::clicked, this, [this, d, i] {
            editor_->ChooseSystem(d, i);
            Fill();
        });
    }
    h.setting = new QPushButton(said(17188, "Ändra Parametrar i systemet"), sys);
    h.setting->setObjectName(Name("Setting", d));
    h.setting->setAutoDefault(false);
    sysLayout->addWidget(h.setting);
    h.windows = new QPushButton(said(17186, "Fönstervädring"), sys);
    h.windows->setObjectName(Name("SettingWindows", d));
    h.windows->setAutoDefault(false);
    sysLayout->addWidget(h.windows);
    connect(h.windows, &QPushButton::clicked, this, &SystemValuesWindow::airingRequested);
    connect(h.setting, &QPushButton::clicked, this, [this, d] { OpenSystemDetails(d); });
    row->addWidget(sys);

    auto* temps = new QGroupBox(said(20909, "Inomhustemperatur"), h.frame);
    temps->setObjectName(Name("TempFrame", d));
    auto* g = new QGridLayout(temps);
    g->addWidget(new QLabel(said(17726, "Dag"), temps), 0, 1);
    g->addWidget(new QLabel(said(17727, "Natt"), temps), 0, 2);
    const QString rowText[3] = {said(17176, "Lägsta tillåtna"), said(17728, "Max temp"),
                                said(17177, "Börvärde för kyla")};
    const char* labelName[3] = {"text", "MaxLabel", "SetLabel"};
    for (int r = 0; r < 3; ++r) {
        auto* l = new QLabel(rowText[r], temps);
        l->setObjectName(Name(labelName[r], d));
        g->addWidget(l, r + 1, 0);
        h.tempLabel[r] = l;
        for (int part = 0; part < 2; ++part) {
            // Row and day part give the item number: the setpoint row (r = 2) at night (part = 1)
            // is item 12, "Temp_CoolSet_Night", in grid column 2.
            const int item = r + part * 10;
            auto* e = new QLineEdit(temps);
            e->setObjectName(Name(kItemNames[item], d));
            e->setAutoFillBackground(true);
            g->addWidget(e, r + 1, part + 1);
            h.temp[item] = e;
            // textEdited comes only from the user's typing, not from setText(), so the Fill()
            // called here cannot set the handler off again.
            connect(e, &QLineEdit::textEdited, this, [this, d, item](const QString& t) {
                editor_->TypeField(d, item, t.toStdString());
                Fill();
            });
        }
        auto* unit = new QLabel("[°C]", temps);
        g->addWidget(unit, r + 1, 3);
        // The unit label is stored three places after its row's caption, so Fill() can hide both:
        // row 1 uses labels 1 and 4.
        h.tempLabel[r + 3] = unit;
    }
    h.coolDay = new QCheckBox(said(17729, "Kylkrav"), temps);
    h.coolDay->setObjectName(Name("CoolDemand_Day", d));
    h.coolNight = new QCheckBox(said(17730, "Kylkrav natt"), temps);
    h.coolNight->setObjectName(Name("CoolDemand_Night", d));
    g->addWidget(h.coolDay, 4, 1);
    g->addWidget(h.coolNight, 4, 2);
    connect(h.coolDay, &QCheckBox::clicked, this, [this, d](bool on) {
        editor_->ClickCoolDay(d, on);
        Fill();
    });
    connect(h.coolNight, &QCheckBox::clicked, this, [this, d](bool on) {
        editor_->ClickCoolNight(d, on);
        Fill();
    });
    h.limits = new QCheckBox(said(17731, "Begränsa dimensionerande effekt på batterier"), temps);
    h.limits->setObjectName(QString("PowerLimit_%1").arg(d - 1));
    g->addWidget(h.limits, 5, 0, 1, 4);
    connect(h.limits, &QCheckBox::clicked, this, [this, d](bool on) {
        editor_->SetLimitsOn(d, on);
        Fill();
    });
    auto* ben = new QLabel(said(17740, "(BEN krav) Lägsta inomhustemperaturen 21°C"), temps);
    ben->setObjectName(QString("BenLabel_%1").arg(d - 1));
    // Decided once while building; Fill() does not touch this label.
    ben->setVisible(editor_->benActive());
    g->addWidget(ben, 6, 0, 1, 4);
    row->addWidget(temps);

    h.limitFrame = new QGroupBox(said(17179, "Begränsningar i Dimensionerande effekter"), this);
    h.limitFrame->setObjectName(Name("PowerLimit", d));
    auto* lg = new QGridLayout(h.limitFrame);
    const QString coil[3] = {said(17732, "Begränsat effekt på uppvärmningsbatteri"),
                             said(17733, "Begränsat effekt på kylbatteri"), said(17734, "Begränsat effekt på kylbafflar")};
    for (int k = 0; k < 3; ++k) {
        auto* c = new QCheckBox(coil[k], h.limitFrame);
        c->setObjectName(QString("PowerLimit_On_%1_%2").arg(d).arg(k));
        auto* info = new QLabel(" " + said(17735, "Dimensionerande värde är"), h.limitFrame);
        // Numbered through both halves from 0 to 5: the weekend's cooling coil (d = 2, k = 1) is
        // "LimitInfo_4".
        info->setObjectName(QString("LimitInfo_%1").arg((d - 1) * 3 + k));
        auto* e = new QLineEdit(h.limitFrame);
        e->setObjectName(QString("PowerLimit_Value_%1_%2").arg(d).arg(k));
        e->setAutoFillBackground(true);
        // Each coil takes two grid rows, k * 2 for the check box and k * 2 + 1 for the value. The
        // last coil ends in row 5, which leaves row 6 for the note.
        lg->addWidget(c, k * 2, 0, 1, 3);
        lg->addWidget(info, k * 2 + 1, 0);
        lg->addWidget(e, k * 2 + 1, 1);
        lg->addWidget(new QLabel("kW", h.limitFrame), k * 2 + 1, 2);
        h.coilOn[k] = c;
        h.coilValue[k] = e;
        connect(c, &QCheckBox::clicked, this, [this, d, k](bool on) {
            editor_->SetCoilLimited(d, k, on);
            Fill();
        });
        // Typing a limit does not call Fill(). The text stays as typed until a later Fill() finds
        // that the presenter's text differs.
        connect(e, &QLineEdit::textEdited, this,
                [this, d, k](const QString& t) { editor_->TypeLimit(d, k, t.toStdString()); });
    }
    // No step of the run reads the limits: they are kept with the project
    // for the user's own record, and said to be so.
    // One line: the half's row leaves no room for a second.
    auto* note = new QLabel(said(17736, "Upplysning: påverkar inte beräkningen"), h.limitFrame);
    note->setObjectName(QString("PowerLimit_Info_%1").arg(d));
    lg->addWidget(note, 6, 0, 1, 3);
}

// Copies state one way, from presenter to widgets, and may be called at any time after
// construction. The blockers keep the programmed changes from sending signals as if the user had
// made them.
void SystemValuesWindow::Fill() {
    SystemValuesPresenter& e = *editor_;
    for (int d = 1; d <= 2; ++d) {
        Half& h = half_[d];
        for (int i = 0; i < 6; ++i) {
            const QSignalBlocker block(h.system[i]);
            h.system[i]->setChecked(e.system(d) == i);
            // Only code 0, no system, can be hidden; the presenter may turn the choice on later,
            // so it is looked up at each call.
            if (i == 0) h.system[i]->setVisible(e.noSystemChoice());
        }
        h.setting->setToolTip(" " + said(17739, "Ändra detaljer i %1").arg(systemName(e.system(d))));
        // The items are listed one by one because h.temp has boxes only at 0 to 2 and 10 to 12. A
        // loop over the whole range would use pointers that buildHalf() never set.
        for (int item : {kLowestDay, kHighestDay, kSetpointDay, kLowestNight, kHighestNight, kSetpointNight}) {
            QLineEdit* box = h.temp[item];
            // Text is written only when it differs: setText() moves the cursor to the end, which
            // would disturb someone typing in the middle of a number.
            if (box->text().toStdString() != e.Field(d, item)) {
                const QSignalBlocker block(box);
                box->setText(Q(e.Field(d, item)));
            }
            box->setVisible(e.FieldVisible(d, item));
            Paint(box, e.FieldRed(d, item) ? QColor(255, 0, 0) : QColor(255, 255, 255));
        }
        // The captions and units of the maximum and setpoint rows go when the day has no cooling.
        // The lowest-temperature row, labels 0 and 3, stays.
        for (int r : {1, 2, 4, 5}) h.tempLabel[r]->setVisible(e.coolDay(d));
        {
            const QSignalBlocker b1(h.coolDay), b2(h.coolNight);
            h.coolDay->setChecked(e.coolDay(d));
            h.coolDay->setEnabled(e.coolDayEnabled(d));
            h.coolNight->setChecked(e.coolNight(d));
            // Night cooling is offered only together with day cooling, so its box is hidden rather
            // than disabled.
            h.coolNight->setVisible(e.coolDay(d));
        }
        h.setting->setEnabled(e.settingsEnabled(d));
        {
            const QSignalBlocker b(h.limits);
            h.limits->setChecked(e.limitsOn(d));
        }
        h.limitFrame->setVisible(e.limitFrameShown(d));
        for (int k = 0; k < 3; ++k) {
            const QSignalBlocker b(h.coilOn[k]);
            h.coilOn[k]->setChecked(e.coilLimited(d, k));
            if (h.coilValue[k]->text().toStdString() != e.LimitText(d, k)) {
                const QSignalBlocker bv(h.coilValue[k]);
                h.coilValue[k]->setText(Q(e.LimitText(d, k)));
            }
            Paint(h.coilValue[k], e.limitWhite(d, k) ? QColor(255, 255, 255) : kHalfColour[d]);
        }
    }
    // Only the weekend half can disappear. Its limits frame needs no extra test here, since
    // limitFrameShown() already takes the split into account.
    half_[2].frame->setVisible(e.split());
    {
        const QSignalBlocker b1(split_), b2(solar_);
        split_->setChecked(e.split());
        solar_->setChecked(e.solarLoad());
    }
    ok_->setEnabled(e.okEnabled());
    // Drops any earlier minimum size so that the resize below can also shrink the window, for
    // example when the split is switched off.
    setMinimumSize(0, 0);
    // The laid-out size, grown as far as the screen allows where the
    // captions or the file panel need more (the rest scrolls).
    const auto* scroll = findChild<QScrollArea*>(objectName() + "_scroll");
    // When the content has been put into a scroll area, the size hint that counts is that of the
    // widget inside it, plus a margin of 20 pixels. With neither scroll area nor layout the QSize
    // is invalid (-1 by -1), and the laid-out size wins below.
    const QSize content = scroll && scroll->widget() ? scroll->widget()->sizeHint() + QSize(20, 20)
                                                     : (layout() ? layout()->sizeHint() : QSize());
    // Without split or limits the laid-out size is 10920 by 4860 twips, or 728 by 324 pixels. If
    // the content wants 900 by 600 and the room is 800 by 560, the window becomes 800 by 560. The
    // room bounds only the content's wish, not the laid-out size.
    resize(QSize(Px(e.widthTwips()), Px(e.heightTwips())).expandedTo(content.boundedTo(WindowRoom(this))));
}

// The presenter moves the fields into the working copy first, and a refusal there, already told to
// the user, stops the opening. systemEditor_ is tested at the next call, so it has to read as null
// once the editor has deleted itself on closing.
void SystemValuesWindow::OpenSystemDetails(int d) {
    if (!editor_->OpenSystemDetails(d)) return;
    if (systemEditor_) {
        systemEditor_->raise();
        return;
    }
    // The editor gets a reference to the presenter's own model, not a copy. Its OK therefore needs
    // only a Fill() here, and this dialog must outlive it, which the parent link ensures.
    auto* w = new SystemEditorWindow(editor_->model(), texts_, this);
    w->setObjectName("V_CAV");
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(Q(editor_->DetailsCaption(d)));
    // Modal without a nested event loop: the dialog waits behind it.
    w->setWindowModality(Qt::ApplicationModal);
    connect(w, &QDialog::accepted, this, [this] { Fill(); });
    systemEditor_ = w;
    w->show();
}

// Commit() also returns true when nothing was changed, so OK then simply closes. After a refusal
// the dialog stays open and is redrawn from the presenter's state.
void SystemValuesWindow::OkClick() {
    if (editor_->Commit())
        accept();
    else
        Fill();
}

// Returns an empty string for a code outside 0 to 5. A 0 in kText means there is no text number,
// so codes 1 and 2 show the built-in name in any language; code 3 looks up text 17166 and falls
// back to its built-in name.
QString SystemValuesWindow::systemName(int code) const {
    // CAV and VAV are the systems' own names.
    constexpr int kText[6] = {17165, 0, 0, 17166, 17167, 17168};
    if (code < 0 || code > 5) return {};
    const std::string name = SystemValuesPresenter::SystemName(code);
    return kText[code] ? said(kText[code], name.c_str()) : Q(name);
}

// Falls back to the built-in caption when there is no language table, or when the text is empty or
// starts with '<', which counts as missing. The built-in captions are read as UTF-8 because of
// their Swedish letters.
QString SystemValuesWindow::said(int n, const char* builtIn) const {
    if (texts_) {
        const std::string t = texts_->Strings(n);
        if (!t.empty() && t.front() != '<') return Q(t);
    }
    return QString::fromUtf8(builtIn);
}

// The window's fan schedule draft is looked up at each call, so templates use its group whenever
// there is one and the window's own group otherwise.
ShemaGrupp& SystemValuesWindow::schedules() {
    if (FanScheduleDraft* d = FanScheduleDraft::Of(this)) return d->group();
    return ownSchedules_;
}

// The template files: the folder's templates and the named units, the
// file and name boxes and their commands. "Systemfiler..." shows it.
void SystemValuesWindow::buildFilePanel(QGridLayout* grid, QWidget* bar) {
    auto* show = new QPushButton(said(17701, "Systemfiler..."), bar);
    show->setObjectName("ShowFileHandeling");
    show->setAutoDefault(false);
    // Position 2 is just after the two check boxes and before the stretch, which keeps this button
    // on the left side of the bar.
    if (auto* row = qobject_cast<QHBoxLayout*>(bar->layout())) row->insertWidget(2, show);
    files_ = new QGroupBox(this);
    files_->setObjectName("FileHandeling");
    auto* g = new QGridLayout(files_);
    const char* heading[2] = {"System från fil", "Aggregat"};
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(said(i == 0 ? 17702 : 17716, heading[i]), files_);
        l->setObjectName(QString("Label1_%1").arg(i));
        g->addWidget(l, 0, i * 2, 1, 2);
        auto* list = new QListWidget(files_);
        list->setObjectName(QString("SystemFromFile_%1").arg(i));
        g->addWidget(list, 1, i * 2, 1, 2);
        fileLists_[static_cast<std::size_t>(i)] = list;
        // The row number is the index into the presenter's list, so what is shown must match that
        // list. FillFiles() runs whether or not the load succeeded; it clears the list, so `item`
        // must not be used after it.
        connect(list, &QListWidget::itemClicked, this, [this, i, list](QListWidgetItem* item) {
            const int row = list->row(item);
            if (i == 0 ? editor_->LoadListedTemplate(row, schedules()) : editor_->LoadNamedUnit(row, schedules()))
                Fill();
            FillFiles();
        });
    }
    auto* fileLabel = new QLabel(said(17703, "Filnamn"), files_);
    fileLabel->setObjectName("Label4");
    fileName_ = new QLineEdit("System.kds", files_);
    fileName_->setObjectName("FileNameT");
    auto* search = new QPushButton(said(17715, "Bläddra..."), files_);
    search->setObjectName("Filesearch");
    auto* nameLabel = new QLabel(said(17704, "Namn"), files_);
    nameLabel->setObjectName("Label3");
    unitName_ = new QLineEdit("System", files_);
    unitName_->setObjectName("FilName");
    g->addWidget(fileLabel, 2, 0);
    g->addWidget(fileName_, 2, 1, 1, 2);
    g->addWidget(search, 2, 3);
    g->addWidget(nameLabel, 3, 0);
    g->addWidget(unitName_, 3, 1, 1, 2);
    // One row for each command button. `run` returns true when the dialog has to be refilled, and
    // false when the command was cancelled or refused.
    struct Command {
        const char* name;
        int text;
        const char* builtIn;
        std::function<bool()> run;
    };
    const Command commands[] = {
        {"Adm_0", 17705, "Spara", [this] { return editor_->SaveTemplateChosen(schedules()); }},
        {"Adm_1", 17706, "Hämta", [this] { return editor_->LoadTemplateChosen(schedules()); }},
        {"Command1", 17709, "Spara aktuella data på fil",
         [this] {
             // Both boxes are read at the click, without the spaces around the text.
             return editor_->SaveUnit(unitName_->text().trimmed().toStdString(),
                                      fileName_->text().trimmed().toStdString(), schedules());
         }},
        {"Command3", 17708, "Hämta ett klimathållningsaggregat",
         [this] { return editor_->LoadUnitChosen(schedules()); }},
    };
    auto* row = new QHBoxLayout;
    for (const Command& c : commands) {
        auto* b = new QPushButton(said(c.text, c.builtIn), files_);
        b->setObjectName(c.name);
        b->setAutoDefault(false);
        row->addWidget(b);
        // The handler takes its own copy of `run`, because the `commands` array is gone when this
        // method returns.
        connect(b, &QPushButton::clicked, this, [this, run = c.run] {
            if (run()) Fill();
            FillFiles();
        });
    }
    auto* close = new QPushButton(said(17707, "Stäng"), files_);
    close->setObjectName("AdmCancel");
    close->setAutoDefault(false);
    row->addWidget(close);
    g->addLayout(row, 4, 0, 1, 4);
    for (QPushButton* b : {show, search}) b->setAutoDefault(false);
    connect(search, &QPushButton::clicked, this, [this] {
        // A cancelled browse gives no value and leaves the file name as it was.
        if (const auto file = editor_->BrowseTemplate()) fileName_->setText(Q(*file));
    });
    connect(show, &QPushButton::clicked, this, [this] {
        // The folder is listed before FillFiles() shows the result. Fill() comes after show()
        // because a layout leaves hidden widgets out of its size hint; the window would otherwise
        // not grow for the panel.
        editor_->ListTemplateFiles();
        FillFiles();
        files_->show();
        Fill();
    });
    connect(close, &QPushButton::clicked, this, [this] {
        // Hidden before Fill(), so that the new window size is worked out without the panel.
        files_->hide();
        Fill();
    });
    files_->hide();
    grid->addWidget(files_, 3, 0, 1, 2);
}

// Rebuilds both lists from what the presenter holds, without reading the folder again;
// ListTemplateFiles() does that. Rows are added in the presenter's order, because a click hands
// back only the row number.
void SystemValuesWindow::FillFiles() {
    const std::vector<std::string> rows[2] = {editor_->templateFiles(), editor_->UnitNames()};
    for (int i = 0; i < 2; ++i) {
        QListWidget* list = fileLists_[static_cast<std::size_t>(i)];
        const QSignalBlocker block(list);
        list->clear();
        for (const std::string& r : rows[i]) list->addItem(Q(r));
    }
}

}  // namespace kd7

/*
 * Builds the dialog for a building's internal loads: lighting, persons and machines, by day and
 * night, summer and winter, workday and weekend. The boxes are a view of one room type and one day
 * type held by the editor object: las fills them from it and skriv stores them back, so a switch
 * of room type or day type stores before it loads. Two flags steer this: filling_ mutes the
 * handlers while code sets widgets, and firstChange_ lets RoomTypeChange show a room type without
 * storing the old boxes. OK stores what is shown and calls Commit on the editor.
 */
#include "model/loads/gui/RoomTypeLoadWindow.h"

#include "base/FormatPattern.h"
#include "platform/gui/FormLanguageTexts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace kd7 {

namespace {

// Names a new widget and hands it back, so creation and placing fit on one line. The tag is stored
// as text in the "Tag" property; a tag of 0 leaves the property unset.
template <typename W>
W* Tagged(W* w, const QString& name, int tag) {
    w->setObjectName(name);
    if (tag > 0) w->setProperty("Tag", QString::number(tag));
    return w;
}

// Name stems of the boxes, indexed [family][kind]. The families are load, energy factor and power
// factor; the kinds follow the rows lighting, persons, machines. Column i is appended in build, so
// family 0, kind 1, column 2 becomes "pvarde_2".
const char* kFamily[3][3] = {{"bvarde", "pvarde", "mvarde"},
                             {"bsvarde", "psvarde", "msvarde"},
                             {"bsevarde", "psevarde", "msevarde"}};

}  // namespace

RoomTypeLoadWindow::RoomTypeLoadWindow(RoomTypeLoadInput& project, ShemaGrupp& schedules, float totalArea,
                                       RoomTypeLoadEditor::Services services, const NumericInputContext& numbers,
                                       const TextTable* texts, QWidget* parent)
    : QDialog(parent),
      editor_(std::make_unique<RoomTypeLoadEditor>(project, schedules, totalArea, std::move(services))),
      numbers_(numbers) {
    // The widgets must exist before Translate and the settings below touch them.
    build();
    if (texts) Translate(*texts);
    RoomTypeLoadEditor& e = *editor_;
    // setText fires textChanged, so the handler from build parses this text and stores it in
    // Lv_PersonHeatVar again.
    personHeat_->setText(text(e.Lv_PersonHeatVar));
    vbel_[4]->setChecked(e.Ll_PersonsAsNumberShown == 1);
    // setChecked does not emit clicked, so the unit caption and the person heat field are brought
    // in line by a direct call.
    vbel_Click(4);
    personVariated_->setChecked(e.PersonVariated == 1);
    twoZone_->setChecked(e.TwoUserDays != 0);
    for (auto* b : dayType_) b->setVisible(e.TwoUserDays != 0);
    solar_->setChecked(project.Ll_SolarLoad != 0);
    eneEff_->setChecked(e.Ene_Eff == 1);
    aSam_->setChecked(e.A_Sam == 1);
    aSam_->setVisible(e.Ene_Eff == 1);
    // The index follows the unit: 0 for percent, 1 for m². meas_Click is tied to clicked and does
    // not run here, so the stored share is left alone.
    meas_[e.AreaInM2 ? 1 : 0]->setChecked(true);
    const int n = e.Get_Llt_Max_rumstyper();
    // A new scroll bar stands at 0. Raising the minimum to 1 moves it and fires valueChanged, so
    // RoomTypeChange can already run from this line; the call further down covers the case where
    // the value did not move.
    scroll_->setRange(1, n);
    scroll_->setValue(1);
    sharePanel_->setVisible(n > 1);
    RoomTypeChange();
    // From here on vbel_Click(4) may store and reload the boxes. While the flag is set it must
    // not, because the boxes may still hold the "0" and "1" they were created with and would
    // overwrite the stored loads.
    loading_ = false;
}

RoomTypeLoadWindow::~RoomTypeLoadWindow() = default;

void RoomTypeLoadWindow::build() {
    setObjectName("user");
    setProperty("Tag", "1176");
    setWindowTitle("Internvärme");
    auto* main = new QVBoxLayout(this);

    // Room type: number, name, selector, share.
    auto* room = new QHBoxLayout;
    main->addLayout(room);
    room->addWidget(Tagged(new QLabel("Rumstyp nr", this), "Label2", 8421));
    roomNr_ = Tagged(new QLineEdit("1", this), "Rumstypsnr", 0);
    roomNr_->setReadOnly(true);
    roomNr_->setFixedWidth(40);
    room->addWidget(roomNr_);
    typnamn_ = Tagged(new QLineEdit(this), "typnamn", 0);
    room->addWidget(typnamn_);
    scroll_ = Tagged(new QScrollBar(Qt::Horizontal, this), "VScroll1", 0);
    scroll_->setFixedWidth(80);
    room->addWidget(scroll_);
    connect(scroll_, &QScrollBar::valueChanged, this, [this] { RoomTypeChange(); });
    for (int i = 0; i < 2; ++i) {
        auto* b = Tagged(new QPushButton(i == 0 ? "&Lägg till" : "&Ta bort", this), QString("New_rt_%1").arg(i),
                         i == 0 ? 8425 : 1079);
        room->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { New_rt_Click(i); });
    }
    // textEdited fires for typing but not for setText, so showing another room type's name does
    // not mark the calculation as pending.
    connect(typnamn_, &QLineEdit::textEdited, this, [this] { editor_->Pl_CalcPending = true; });

    sharePanel_ = Tagged(new QGroupBox("Rumstypens andel av byggnaden", this), "HAndel", 8426);
    auto* share = new QHBoxLayout(sharePanel_);
    label3_ = Tagged(new QLabel("Ytandel av byggnad i %", sharePanel_), "Label3", 3158);
    share->addWidget(label3_);
    aktyta_ = Tagged(new QLineEdit(sharePanel_), "Aktyta", 0);
    share->addWidget(aktyta_);
    const char* measText[2] = {"Procentuell fördel.", "Fördelning efter m²"};
    for (int i = 0; i < 2; ++i) {
        meas_[i] = Tagged(new QRadioButton(QString::fromUtf8(measText[i]), sharePanel_), QString("meas_%1").arg(i),
                          8423 + i);
        share->addWidget(meas_[i]);
        connect(meas_[i], &QRadioButton::clicked, this, [this, i] { meas_Click(i); });
    }
    connect(aktyta_, &QLineEdit::textEdited, this, [this] {
        editor_->SetShareFromField(editor_->Ll_CurrentRoomType, number(aktyta_));
        editor_->Pl_CalcPending = true;
    });
    main->addWidget(sharePanel_);
    auto* split = Tagged(new QPushButton("Olika internlaster i olika delar av byggnaden", this), "Command1", 8427);
    connect(split, &QPushButton::clicked, this, [this] {
        // The boxes are stored first, so the split starts from what is on screen and not from the
        // values last loaded.
        skriv(editor_->Ll_CurrentRoomType);
        editor_->SplitIntoTwoRoomTypes();
        // setRange and setValue can fire valueChanged. With filling_ set, RoomTypeChange returns
        // at once and the one full run happens below, when the range and firstChange_ are both
        // right.
        filling_ = true;
        scroll_->setRange(1, 2);
        scroll_->setValue(1);
        filling_ = false;
        sharePanel_->setVisible(true);
        firstChange_ = true;  // the split set the values of both room types
        RoomTypeChange();
    });
    main->addWidget(split);

    // Day types.
    auto* days = new QHBoxLayout;
    main->addLayout(days);
    twoZone_ = Tagged(new QCheckBox("Olika värden vardag och helg", this), "TWOZONE", 8420);
    days->addWidget(twoZone_);
    const char* dayText[4] = {"Working Day", "Weekend", "<", ">"};
    for (int i = 0; i < 4; ++i) {
        dayType_[i] = Tagged(new QPushButton(dayText[i], this), QString("WorkingDay_Weekend_%1").arg(i),
                             i < 2 ? 8428 + i : 0);
        days->addWidget(dayType_[i]);
        connect(dayType_[i], &QPushButton::clicked, this, [this, i] { WorkingDay_Weekend_Click(i); });
    }
    connect(twoZone_, &QCheckBox::clicked, this, [this](bool on) {
        RoomTypeLoadEditor& e = *editor_;
        for (auto* b : dayType_) b->setVisible(on);
        if (on) {
            // Index 3 stores the boxes and runs TillDela with 1 and 2 before index 0 selects the
            // workday, so both day types are prepared before one is shown.
            WorkingDay_Weekend_Click(3);
            WorkingDay_Weekend_Click(0);
        } else {
            // The order matters: the click stores the boxes under day type 2 and then shows day
            // type 1. Clearing day type 2 first would let that store put the old weekend values
            // back.
            if (e.USERDAY_I == 2) WorkingDay_Weekend_Click(0);
            e.clearall(2);
        }
        e.TwoUserDays = on ? 1 : 0;
        e.Pl_CalcPending = true;
        e.Pl_InputChanged = true;
    });

    // The value grid.
    auto* grid = new QGridLayout;
    main->addLayout(grid);
    grid->addWidget(Tagged(new QLabel("S O M M A R", this), "textvbel_0", 8404), 0, 1, 1, 2);
    winterHeads_[0] = Tagged(new QLabel("V I N T E R", this), "textvbel_6", 8405);
    grid->addWidget(winterHeads_[0], 0, 3, 1, 2);
    grid->addWidget(Tagged(new QLabel("DAG", this), "tex_0", 8406), 1, 1);
    grid->addWidget(Tagged(new QLabel("Natt", this), "tex_1", 8407), 1, 2);
    winterHeads_[1] = Tagged(new QLabel("DAG", this), "tex_2", 8406);
    winterHeads_[2] = Tagged(new QLabel("Natt", this), "tex_3", 8407);
    grid->addWidget(winterHeads_[1], 1, 3);
    grid->addWidget(winterHeads_[2], 1, 4);
    const int kindTag[3] = {8401, 8402, 8403};
    const char* kindText[3] = {"BELYSNING", "PERSONER", "MASKINER"};
    for (int k = 0; k < 3; ++k) {
        // Three rows per kind below two heading rows: persons (k = 1) take row 5 for the load, 6
        // for the energy factor and 7 for the power factor. Columns 1 to 4 are summer day, summer
        // night, winter day and winter night.
        const int row = 2 + 3 * k;
        grid->addWidget(Tagged(new QLabel(kindText[k], this), QString("textvbel_%1").arg(3 + k), kindTag[k]), row, 0);
        grid->addWidget(Tagged(new QLabel("Sammanlagring Energi", this), QString("sam_%1").arg(2 * k), 8408), row + 1,
                        0);
        grid->addWidget(Tagged(new QLabel("Sammanlagring Effekt", this), QString("sam_%1").arg(2 * k + 1), 8409),
                        row + 2, 0);
        for (int f = 0; f < 3; ++f)
            for (int i = 0; i < 4; ++i) {
                // The starting text is given before the signals are connected, so it triggers no
                // handler. A load starts at 0 and a factor at 1.
                auto* e = Tagged(new QLineEdit(f == 0 ? "0" : "1", this), QString("%1_%2").arg(kFamily[f][k]).arg(i), 0);
                e->setFixedWidth(60);
                boxes_[f][k][i] = e;
                grid->addWidget(e, row + f, 1 + i);
                connect(e, &QLineEdit::textChanged, this, [this, f, k, i] { valueChanged(f, k, i); });
                connect(e, &QLineEdit::editingFinished, this, [this, e] {
                    // Leaving a box writes its number plainly.
                    e->setText(text(static_cast<float>(number(e))));
                });
            }
        // The persons' unit gets no tag because its text changes with the "Ange antal personer"
        // box; vbel_Click and Translate set it.
        auto* unit = Tagged(new QLabel("[W/m²]", this), QString("wa_%1").arg(k), k == 1 ? 0 : 8410);
        if (k == 1) unitPersons_ = unit;
        grid->addWidget(unit, row, 5);
        vbel_[k] = Tagged(new QCheckBox("Varierande under året", this), QString("vbel_%1").arg(k), 8411);
        grid->addWidget(vbel_[k], row, 6);
        connect(vbel_[k], &QCheckBox::clicked, this, [this, k] { vbel_Click(k); });
    }

    // Options.
    auto* options = new QGridLayout;
    main->addLayout(options);
    vbel_[3] = Tagged(new QCheckBox("Varierande under året", this), "vbel_3", 8411);
    vbel_[3]->hide();  // in the local-cooling panel
    vbel_[4] = Tagged(new QCheckBox("Ange antal personer", this), "vbel_4", 8412);
    options->addWidget(vbel_[4], 0, 0);
    // vbel_Click switches the captions and stores the boxes with their numbers unchanged;
    // PersonsAsNumberToggled then converts those numbers to the new unit.
    connect(vbel_[4], &QCheckBox::clicked, this, [this] {
        vbel_Click(4);
        PersonsAsNumberToggled();
    });
    personHeatLabel_ = Tagged(new QLabel("Värmeeffekt från person", this), "LPersonVärme", 8413);
    options->addWidget(personHeatLabel_, 0, 1);
    personHeat_ = Tagged(new QLineEdit(this), "LPersonVärmeVal", 0);
    options->addWidget(personHeat_, 0, 2);
    connect(personHeat_, &QLineEdit::textChanged, this,
            [this] { editor_->Lv_PersonHeatVar = static_cast<float>(number(personHeat_)); });
    personVariated_ = Tagged(new QCheckBox("Temperaturvarierande värde", this), "PersonVariated", 8414);
    options->addWidget(personVariated_, 1, 0);
    eneEff_ = Tagged(new QCheckBox("Energi = Effekt", this), "Ene_Eff", 8416);
    options->addWidget(eneEff_, 1, 1);
    aSam_ = Tagged(new QCheckBox("Sammanlagring", this), "A_Sam", 8415);
    options->addWidget(aSam_, 1, 2);
    solar_ = Tagged(new QCheckBox("Solbelastning", this), "Sollast", 8417);
    options->addWidget(solar_, 2, 0);
    coolDisp_ = Tagged(new QCheckBox("Kyldisk", this), "CoolDisp", 8418);
    options->addWidget(coolDisp_, 2, 1);
    connect(eneEff_, &QCheckBox::clicked, this, [this](bool on) {
        RoomTypeLoadEditor& e = *editor_;
        if (on) {
            // Stored first, so that the comparison and the joining below work on the factors as
            // typed.
            skriv(e.Ll_CurrentRoomType);
            if (e.PowerFactorsDiffer() && !e.ui().yes(e.text(3138), "", true)) return;
            e.JoinPowerToEnergy();
            e.Ene_Eff = 1;
        } else {
            e.Ene_Eff = 0;
        }
        aSam_->setVisible(on);
        las(e.Ll_CurrentRoomType);
    });
    connect(aSam_, &QCheckBox::clicked, this, [this](bool on) {
        RoomTypeLoadEditor& e = *editor_;
        skriv(e.Ll_CurrentRoomType);
        if (!on) {
            // The question comes up only when some energy factor differs from 1, since resetting
            // would lose it. On a no the tick is put back, which emits no clicked, and A_Sam and
            // the factors stay as they were.
            if (e.EnergyFactorsNotOne() && !e.ui().yes(e.text(3131), "", true)) {
                aSam_->setChecked(true);
                return;
            }
            e.ResetFactorsToOne();
        }
        e.A_Sam = on ? 1 : 0;
        las(e.Ll_CurrentRoomType);
    });
    connect(personVariated_, &QCheckBox::clicked, this, [this](bool on) { editor_->PersonVariated = on ? 1 : 0; });

    auto* buttons = new QHBoxLayout;
    main->addLayout(buttons);
    auto* ok = Tagged(new QPushButton("&Ok", this), "OK_knapp", 596);
    auto* cancel = Tagged(new QPushButton("&Avbryt", this), "cancel_knapp", 7755);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    connect(ok, &QPushButton::clicked, this, [this] { OK_knapp_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { cancel_knapp_Click(); });
}

void RoomTypeLoadWindow::Translate(const TextTable& texts) {
    SetFormLanguageTexts(*this, texts, "en");
    // The share caption follows the way shares are shown.
    label3_->setText(QString::fromStdString(texts.Strings(editor_->AreaInM2 ? 3157 : 3158)));
    if (editor_->Ll_PersonsAsNumberShown == 1) unitPersons_->setText("[antal personer per zon]");
}

// Reads a box with the number rules the dialog was given. The result is a double; callers narrow
// it to float where they store it.
double RoomTypeLoadWindow::number(QLineEdit* e) const {
    std::string t = e->text().toStdString();
    return Global::NumValue(t, numbers_);
}

// Writes a number with the first character of the configured decimal sign, or a point when none is
// configured. Box texts go through here so that they match the sign number is given.
QString RoomTypeLoadWindow::text(float v) const {
    const char sign = numbers_.decimalSign.empty() ? '.' : numbers_.decimalSign[0];
    return QString::fromStdString(GeneralText(v, sign));
}

// Keeps dependent boxes equal while the user types. Its own setText calls fire it again for the
// box they fill, and the chain ends because columns 2 and 3 copy to no further column and family 2
// copies to no further family.
void RoomTypeLoadWindow::valueChanged(int family, int kind, int i) {
    if (filling_) return;
    // A load the same all year: the summer box also fills the winter box.
    if (!vbel_[kind]->isChecked() && i < 2) box(family, kind, i + 2)->setText(box(family, kind, i)->text());
    // Example with an all-year load and "Energi = Effekt" ticked: typing in energy factor column 0
    // fills energy column 2, whose own signal fills power column 2, and this line then fills power
    // column 0.
    if (family == 1 && eneEff_->isChecked()) box(2, kind, i)->setText(box(1, kind, i)->text());
    editor_->Pl_CalcPending = true;
}

// Shows room type r for the current day type. The tick boxes are set before the numbers because
// they decide whether a winter schedule counts, and layoutWinter runs last because it reads them
// too.
void RoomTypeLoadWindow::las(int r) {
    RoomTypeLoadEditor& e = *editor_;
    const int u = e.USERDAY_I;
    // Without this each setText would run valueChanged, and a summer value would be copied over a
    // winter box and mark the calculation as pending.
    filling_ = true;
    for (int k = 0; k < 3; ++k) vbel_[k]->setChecked(e.LIt_Different_in_Year(u, k + 1, r) != 0);
    for (int j = 1; j <= 3; ++j)
        for (int b = 1; b <= 2; ++b) {
            // Here b = 1 is summer and b = 2 winter. A winter schedule counts only while the load
            // varies over the year.
            const bool schedule = e.HasSchedule(u, j, b, r) && (b == 1 || vbel_[j - 1]->isChecked());
            // Must come before the boxes are filled, as they show the values the editor holds
            // after this call.
            if (schedule) e.TakeScheduleMeans(j, b, r);
            for (int a = 1; a <= 2; ++a) {
                // Maps day or night a and season b to a column: a = 2, b = 1 gives 1, and a = 1, b
                // = 2 gives 2. skriv holds the inverse, and the two must be changed together.
                const int i = (a - 1) + 2 * (b - 1);
                box(0, j - 1, i)->setText(text(e.Lvt_Load(u, j, a, b, r)));
                box(1, j - 1, i)->setText(text(e.Lvt_SamEne(u, j, a, b, r)));
                box(2, j - 1, i)->setText(text(e.Lvt_SamEff(u, j, a, b, r)));
                // A schedule's means are shown but typed in the schedule.
                for (int f = 0; f < 3; ++f) box(f, j - 1, i)->setReadOnly(schedule);
            }
        }
    // Boxes of a room type without floor area are red.
    const bool hasShare = e.Lvt_diff_area(r) != 0;
    const bool asNumber = vbel_[4]->isChecked();
    for (int f = 0; f < 3; ++f)
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 4; ++i) {
                QString style;
                if (!hasShare) style = "background-color: #FF0000;";
                else if (f == 0 && k == 1 && asNumber) style = "background-color: #000080; color: #FFFFFF;";
                box(f, k, i)->setStyleSheet(style);
            }
    aktyta_->setStyleSheet(hasShare ? QString() : "color: #FF0000;");
    coolDisp_->setChecked(e.Llt_CoolCounter(1, r) == 1);
    filling_ = false;
    layoutWinter();
}

// Stores the boxes under room type r and the current USERDAY_I, so call it before either selection
// changes. Hidden boxes are stored as well; a hidden winter value therefore has to be kept in step
// by valueChanged.
void RoomTypeLoadWindow::skriv(int r) {
    RoomTypeLoadEditor& e = *editor_;
    const int u = e.USERDAY_I;
    for (int j = 1; j <= 3; ++j) {
        for (int i = 0; i < 4; ++i) {
            // Column 3 gives a = 2, b = 2, which is winter night; column 1 gives a = 2, b = 1,
            // which is summer night.
            const int a = i % 2 + 1, b = i / 2 + 1;
            e.Lvt_Load(u, j, a, b, r) = static_cast<float>(number(box(0, j - 1, i)));
            e.Lvt_SamEne(u, j, a, b, r) = static_cast<float>(number(box(1, j - 1, i)));
            e.Lvt_SamEff(u, j, a, b, r) = static_cast<float>(number(box(2, j - 1, i)));
        }
        e.LIt_Different_in_Year(u, j, r) = vbel_[j - 1]->isChecked() ? 1 : 0;
    }
}

// Stores the room type shown so far and then shows the one the scroll bar points to. Both may be
// the same: New_rt_Click and OK_knapp_Click use it that way to save the boxes.
void RoomTypeLoadWindow::RoomTypeChange() {
    if (filling_) return;
    RoomTypeLoadEditor& e = *editor_;
    const int old = e.Ll_CurrentRoomType, rt = scroll_->value();
    roomNr_->setText(QString::number(rt));
    // Skipped when the editor has just set the values itself, as after a split, an addition or a
    // removal. Storing then would write old box contents over the new data.
    if (!firstChange_) {
        // A name of "*" is not stored, so the room type keeps the name it had.
        if (typnamn_->text() != "*") e.Pst_Typename(old) = typnamn_->text().toStdString();
        skriv(old);
        e.Llt_CoolCounter(1, old) = coolDisp_->isChecked() ? 1 : 0;
        if (e.Llt_CoolCounter(1, old) != 1) e.CoolingOff(old);
        e.SetShareFromField(old, number(aktyta_));
    }
    firstChange_ = false;
    filling_ = true;
    // The share is held in percent. With a total of 200 m² and a share of 25 the field shows 50 in
    // m² mode and 25 in percent mode.
    if (e.AreaInM2) {
        aktyta_->setText(text(static_cast<float>(e.TotalArea() * e.Lvt_diff_area(rt) / 100.0)));
    } else {
        aktyta_->setText(text(e.Lvt_diff_area(rt)));
    }
    filling_ = false;
    // Changed only after the old room type is stored, and before las, whose successors and
    // handlers store to this index.
    e.Ll_CurrentRoomType = static_cast<std::int16_t>(rt);
    typnamn_->setText(QString::fromStdString(e.Pst_Typename(rt)));
    las(rt);
}

// Index 0 and 1 select workday or weekend; 2 and 3 run TillDela between the two day types and
// leave the selection as it is. In both cases the typed values are stored first and the boxes
// reloaded afterwards.
void RoomTypeLoadWindow::WorkingDay_Weekend_Click(int index) {
    RoomTypeLoadEditor& e = *editor_;
    if (index <= 1) {
        skriv(e.Ll_CurrentRoomType);
        // Moves to day type 1 or 2 between the store and the load, so the boxes are saved under
        // the old one and filled from the new.
        e.USERDAY_I = static_cast<std::int16_t>(index + 1);
        las(e.Ll_CurrentRoomType);
        // Workdays light green, weekends light orange.
        setStyleSheet(index == 0 ? "QCheckBox { background-color: #C0FFC0; }"
                                 : "QCheckBox { background-color: #FFC080; }");
    } else {
        skriv(e.Ll_CurrentRoomType);
        if (index == 2) e.TillDela(e.Ll_CurrentRoomType, 2, 1);
        else e.TillDela(e.Ll_CurrentRoomType, 1, 2);
        las(e.Ll_CurrentRoomType);
    }
}

// Shows and hides boxes without touching their values. It depends on the year-variation ticks,
// A_Sam and Ene_Eff, so run it after a change to one of them; las does so at its end.
void RoomTypeLoadWindow::layoutWinter() {
    RoomTypeLoadEditor& e = *editor_;
    bool any = false;
    for (int k = 0; k < 3; ++k) {
        const bool winter = vbel_[k]->isChecked();
        // The shared winter headings stay as long as at least one of the three loads varies over
        // the year.
        any = any || winter;
        for (int i = 2; i < 4; ++i) {
            box(0, k, i)->setVisible(winter);
            box(1, k, i)->setVisible(winter && e.A_Sam == 1);
            box(2, k, i)->setVisible(winter && e.Ene_Eff != 1);
        }
        for (int i = 0; i < 2; ++i) {
            box(1, k, i)->setVisible(e.A_Sam == 1 || e.Ene_Eff != 1);
            box(2, k, i)->setVisible(e.Ene_Eff != 1);
        }
    }
    for (auto* w : winterHeads_) w->setVisible(any);
}

// Index 0 to 2 are the year-variation ticks of the three loads, stored under kinds 1 to 3. Index 4
// is the choice of persons as a number; index 3 has no action here.
void RoomTypeLoadWindow::vbel_Click(int index) {
    RoomTypeLoadEditor& e = *editor_;
    if (index <= 2) {
        e.LIt_Different_in_Year(e.USERDAY_I, index + 1, e.Ll_CurrentRoomType) = vbel_[index]->isChecked() ? 1 : 0;
        layoutWinter();
        return;
    }
    if (index == 4) {
        const bool on = vbel_[4]->isChecked();
        e.Ll_PersonsAsNumberShown = on ? 1 : 0;
        unitPersons_->setText(on ? "[antal personer per zon]" : "[W/m²]");
        personHeat_->setVisible(on);
        personHeatLabel_->setVisible(on);
        if (!loading_) {
            // Restyle the boxes without losing what was typed.
            skriv(e.Ll_CurrentRoomType);
            las(e.Ll_CurrentRoomType);
        }
    }
}

void RoomTypeLoadWindow::PersonsAsNumberToggled() {
    RoomTypeLoadEditor& e = *editor_;
    const bool toNumber = vbel_[4]->isChecked();
    // A load that is the same all year has its winter boxes filled by valueChanged when the summer
    // boxes are set, so converting columns 0 and 1 is enough.
    const int last = vbel_[1]->isChecked() ? 3 : 1;
    skriv(e.Ll_CurrentRoomType);
    // Runs after skriv, so the stored numbers it works on include what was just typed.
    e.ConvertStoredPersons(toNumber);
    // With several room types the boxes are reloaded from the editor. With one, the loop below
    // converts the box texts themselves.
    if (e.Get_Llt_Max_rumstyper() > 1) {
        las(e.Ll_CurrentRoomType);
        return;
    }
    for (int i = 0; i <= last; ++i) {
        QLineEdit* b = box(0, 1, i);
        b->setText(text(static_cast<float>(e.ConvertPersons(number(b), toNumber))));
    }
}

void RoomTypeLoadWindow::meas_Click(int index) {
    RoomTypeLoadEditor& e = *editor_;
    const int rt = e.Ll_CurrentRoomType;
    // The unit is set first because the shown share and the reading back of the field both follow.
    e.AreaInM2 = index == 1;
    filling_ = true;
    aktyta_->setText(text(e.ShownShare(rt)));
    filling_ = false;
    // The share is passed back as the number parsed from the displayed text, including the
    // rounding of that text.
    e.SetShareFromField(rt, number(aktyta_));
    label3_->setText(QString::fromStdString(e.text(index == 1 ? 3157 : 3158)));
}

void RoomTypeLoadWindow::New_rt_Click(int index) {
    RoomTypeLoadEditor& e = *editor_;
    RoomTypeChange();  // the shown room type is written back first
    const bool done = index == 0 ? e.AddRoomType() : e.RemoveRoomType();
    if (done) {
        const int n = e.Get_Llt_Max_rumstyper();
        // A removal can shrink the range below the current value: going from 3 room types to 2
        // pulls the bar from 3 to 2 and fires valueChanged. Unmuted, that would store the boxes of
        // the removed room type.
        filling_ = true;
        scroll_->setRange(1, n);
        scroll_->setValue(n);
        filling_ = false;
        firstChange_ = true;  // room n is shown from the copies
        RoomTypeChange();
    }
    // Also reached when the editor declined. A share has meaning only between several room types,
    // so the panel is hidden at one.
    sharePanel_->setVisible(e.Get_Llt_Max_rumstyper() > 1);
}

void RoomTypeLoadWindow::OK_knapp_Click() {
    RoomTypeLoadEditor& e = *editor_;
    // The editor holds the last typed values, name and share only after this call, so it has to
    // precede Commit.
    RoomTypeChange();
    firstChange_ = false;
    if (!e.Commit()) return;  // NEJ: the editor stays open, the project as it was
    accept();
}

void RoomTypeLoadWindow::cancel_knapp_Click() { reject(); }

}  // namespace kd7

/*
 * Fills a dialog from one heat-source entry and carries the user's changes back into it. The
 * constructor wires the widgets and picks the entry; the first show runs Form_Activate, which
 * copies the entry into the widgets by way of the click handlers the user also triggers. Those
 * handlers write modes, options and the clock profile to the entry at once, while the typed
 * averages, factors and shares wait for OK_knapp_Click. Whatever selects another source must set
 * edited_ again and rerun Form_Activate, since the handlers reach the entry through
 * EditedSource().
 */
#include "model/loads/gui/user_2017_edit.h"

#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "platform/gui/DesignCaptions.h"
#include "platform/gui/FormControls.h"
#include "platform/gui/QtDrawingSurface.h"
#include "ui_user_2017_edit.h"
#include "ui_user_2017_editInput.h"
#include "base/FormatPattern.h"
#include "base/Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <vector>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr int kWideDiagram = 417;    // over the place of the lists (as user_2017_edit.ui makes it)
constexpr int kNarrowDiagram = 233;  // left of the lists
constexpr int kDiagramHeight = 180;

// The design's captions and their text numbers.
constexpr DesignCaption kCaptions[] = {
    {"ÄNDRA INTERNVÄRMER BELYSNING BRUKAREL", 18307},
    {"Värden uttryckt i kWh/m²", 18308},
    {"Antal internvärmekällor", 18309},
    {"Fler eller färre internvärmekällor för denna zon", 18310},
    {"Ta bort", 4014},
    {"Ange värden som unikt värde", 18311},
    {"Samma som vardagar", 18312},
    {"Samma som sommar", 18313},
    {"Samma som internkälla nr", 18314},
    {"Samma som zon", 18315},
    {"Ange värden som del av belysning brukarel", 18316},
    {"Använd standardtider (dag är 8:00 till 18:00, resten är natt)", 18317},
    {"Ange egna tider", 18318},
    {"DAG", 481},
    {"NATT", 480},
    {"Medeleffekt", 18319},
    {"Sammanlagring Energi", 8408},
    {"Sammanlagring Effekt", 8409},
    {"Klockan", 18320},
    {"Värde", 685},
    {"Lägg till", 4176},
    {"Använd sammanlagringsfaktor energi", 18321},
    {"Använd sammanlagringsfaktor effekt", 18322},
    {"Ange antal personer", 8412},
    {"Varierande värde med innetemperatur", 18323},
    {"Varierande värde med utetemperatur", 18324},
    {"Egen definition av sommarperiod", 18325},
    {"Värmeeffekt från person", 8413},
    {"Andel som värmer zon", 18326},
    {"Ställ in sommar/vinterperiod", 18327},
    {"Ställ in parametrar", 18328},
    {"Använd Sveby-indatamall", 18329},
    {"OK", 16},
    {"Avbryt", 5020},
};

}  // namespace

user_2017_edit::user_2017_edit(InternalHeatHost& host, QWidget* parent)
    : QDialog(parent),
      host_(host),
      ui_(std::make_unique<Ui::user_2017_edit>()),
      input_(std::make_unique<Ui::user_2017_editInput>()) {
    // bind() sets the widget pointers that Form_Load hides widgets through, so it has to come
    // first.
    bind();
    Form_Load();
}

// Defaulted here and not in the header, because the unique_ptr members need the complete Ui
// classes, which the header only declares.
user_2017_edit::~user_2017_edit() = default;

// Numbered widgets are gathered into arrays by their design name, so an index here is the same
// index the click handlers and the entry's options use.
void user_2017_edit::bind() {
    ui_->setupUi(this);
    thisMeny_ = ui_->ThisMeny;
    nrSourcesCombo_ = ui_->NrSourcesCombo;
    remove_ = ui_->Remove;
    optionSimple_ = ControlArray<QRadioButton, 6>(*this, "Option_Simple");
    nrSourcesComboSource_ = ui_->NrSourcesComboSource;
    zonCombo_ = ui_->ZonCombo;
    andelBrukarEl_ = ui_->AndelBrukarEl;
    andelBrukarElSort_ = ui_->AndelBrukarEl_Sort;
    indataFrame_ = ui_->IndataFrame;
    sort_ = ui_->Sort;
    optionType_ = ControlArray<QRadioButton, 2>(*this, "Option_Type");
    powerAverageHead_ = ui_->Power_Average_Head;
    powerAverage_ = ControlArray<QLineEdit, 2>(*this, "Power_Average");
    energyHead_ = ui_->Sammanlagring_Energy_Head;
    energy_ = ControlArray<QLineEdit, 2>(*this, "Sammanlagring_Energy");
    powerHead_ = ui_->Sammanlagring_Power_Head;
    power_ = ControlArray<QLineEdit, 2>(*this, "Sammanlagring_Power");
    klockan_ = ui_->Klockan;
    valueL_ = ui_->ValueL;
    diagram_ = ui_->DIAGRAM;
    klList_ = ControlArray<QListWidget, 2>(*this, "Kl_List");
    valueList_ = ui_->Value_List;
    add_ = ui_->Add;
    del_ = ui_->Del;
    options_ = ControlArray<QCheckBox, 6>(*this, "Options");
    personHeatLabel_ = ui_->LPersonVärme;
    personHeat_ = ui_->LPersonVärmeVal;
    personHeatUnit_ = ui_->LPersonVärmes;
    zoneShare_ = ui_->Andelsomvärmzon_value;
    summerDef_ = ui_->SummerDef;
    parameterIndoor_ = ui_->Parameter_IndoorTemp;
    parameterOutdoor_ = ui_->Parameter_OutdoorTemp;

    // The inline input over a row of the lists.
    schedInput_ = new QFrame(this);
    // The panel is a child of the dialog itself, so it can lie over the lists and stays usable
    // while indataFrame_ is disabled.
    input_->setupUi(schedInput_);
    inputValue_ = input_->InputValue;
    schedInput_->hide();

    // Runs after both setupUi calls, so that the labels of the inline panel are found and
    // translated too.
    translate();

    // clicked comes from the user's press and not from setChecked, so Form_Activate has to call
    // the handler itself after checking a button.
    for (int i = 0; i < 6; ++i)
        connect(optionSimple_[i], &QRadioButton::clicked, this, [this, i] { Option_Simple_Click(i); });
    // This list and the zone list below share RefIndex; ValueMode tells which of them the index
    // refers to (3 a source, 4 a zone). The entry is looked up at the moment of the choice, as
    // edited_ may have moved since bind().
    connect(nrSourcesComboSource_, QOverload<int>::of(&QComboBox::activated), this,
            [this](int i) { EditedSource().RefIndex = static_cast<std::int16_t>(i); });
    connect(zonCombo_, QOverload<int>::of(&QComboBox::activated), this,
            [this](int i) { EditedSource().RefIndex = static_cast<std::int16_t>(i); });
    for (int i = 0; i < 2; ++i)
        connect(optionType_[i], &QRadioButton::clicked, this, [this, i] { Option_Type_Click(i); });
    for (int i = 0; i < 2; ++i)
        connect(klList_[i], &QListWidget::itemPressed, this, [this, i](QListWidgetItem* item) {
            // The selection is brought level in the three lists first; the press handler then
            // decides whether the row may be edited.
            Kl_List_Click(i);
            Kl_List_MouseDown(i, klList_[i]->row(item));
        });
    connect(valueList_, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) {
        Kl_List_Click(2);
        Value_List_MouseDown(valueList_->row(item));
    });
    for (int i = 0; i < 6; ++i) connect(options_[i], &QCheckBox::clicked, this, [this, i] { Options_Click(i); });

    connect(ui_->AddHeats, &QPushButton::clicked, this, [this] { AddHeats_Click(); });
    connect(remove_, &QPushButton::clicked, this, [this] { Remove_Click(); });
    connect(nrSourcesCombo_, QOverload<int>::of(&QComboBox::activated), this, [this] { NrSourcesCombo_Click(); });
    connect(add_, &QPushButton::clicked, this, [this] { Add_Click(); });
    connect(input_->Sceduele_Ok, &QPushButton::clicked, this, [this] { Sceduele_Ok_Click(); });
    connect(input_->Sceduele_Cancel, &QPushButton::clicked, this, [this] { Sceduele_Cancel_Click(); });
    connect(summerDef_, &QPushButton::clicked, this, [this] { host_.showSummerPeriods(); });
    connect(ui_->OK_knapp, &QPushButton::clicked, this, [this] { OK_knapp_Click(); });
    connect(ui_->cancel_knapp, &QPushButton::clicked, this, [this] { cancel_knapp_Click(); });
}

std::string user_2017_edit::text(int n, std::string_view builtIn) const {
    return TextOrDefault(host_.numericInput().languageText, n, builtIn);
}

// Without a language look-up the design's own captions stay as they are.
void user_2017_edit::translate() {
    const Texts& texts = host_.numericInput().languageText;
    if (!texts) return;
    // A caption the design writes in capitals is shown in capitals.
    std::vector<QLabel*> capitals;
    // Must be gathered before the translation replaces the texts. The second test asks for at
    // least one letter: "DAG" counts as capitals, while "8:00" equals both its upper and lower
    // form and is left out.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->text() == l->text().toUpper() && l->text() != l->text().toLower()) capitals.push_back(l);
    TranslateDesignCaptions(*this, [this](int n) { return text(n, {}); }, kCaptions);
    for (QLabel* l : capitals) l->setText(l->text().toUpper());
    // The window title is set apart from the labels; an empty text keeps the title already there.
    const std::string title = text(18307, {});
    if (!title.empty()) setWindowTitle(Q(title).toUpper());
}

// Chooses the entry to work on: the set's current working source, or own_ when the host has no
// set, so edited_ is valid before any handler can run.
void user_2017_edit::Form_Load() {
    if (InternalLoad_All_Class* set = host_.heatSet()) edited_ = &set->TempHeat();
    else edited_ = &own_;
    remove_->hide();
    nrSourcesCombo_->hide();
}

// The widgets are filled at the first show only; a later show of the same dialog keeps what they
// hold.
void user_2017_edit::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!shown_) {
        shown_ = true;
        Form_Activate();
    }
}

void user_2017_edit::changeEvent(QEvent* event) {
    // Coming back to the window (from the period window, say) shows the
    // source anew.
    if (event->type() == QEvent::ActivationChange) {
        // The loss of focus is remembered so that the first activation, which showEvent already
        // serves, does not fill the widgets a second time.
        if (!isActiveWindow()) wasInactive_ = true;
        else if (wasInactive_) {
            wasInactive_ = false;
            Form_Activate();
        }
    }
    QDialog::changeEvent(event);
}

// Writes a number with the user's decimal sign, a point when none is set, so that number() can
// read it back under the same input settings.
std::string user_2017_edit::plain(float v) const {
    const std::string& s = host_.numericInput().decimalSign;
    return GeneralText(v, s.empty() ? '.' : s[0]);
}

double user_2017_edit::number(const QLineEdit* box) const {
    std::string t = box->text().toStdString();
    return Global::NumValue(t, host_.numericInput());
}

// Copies the entry into the widgets. The order matters: the offers that depend on the set come
// first, then the handlers for mode, time type and options, which have the last word on what is
// visible.
void user_2017_edit::Form_Activate() {
    InternalLoad_OneClass& src = EditedSource();
    if (InternalLoad_All_Class* set = host_.heatSet()) {
        // EditKind counts from 1 and headP from 0.
        thisMeny_->setText(Q(host_.headP(EditKind - 1)) + QChar(13) + Q(host_.periodText()));
        optionSimple_[1]->setVisible(set->OfferSameAsWeekdays == 1);
        optionSimple_[2]->setVisible(set->OfferSameAsSummer == 1);
        const bool several = set->NrOfTempHeats > 1;
        optionSimple_[3]->setVisible(several);
        nrSourcesCombo_->setVisible(several);
        // Provisional: Option_Simple_Click below shows this list only in mode 3, and the zone list
        // only in mode 4.
        nrSourcesComboSource_->setVisible(several);
        optionSimple_[4]->setVisible(set->MaxZone > 1);
        zonCombo_->setVisible(set->MaxZone > 1);
    }
    optionSimple_[5]->setVisible(src.LoadKind == 1 || src.LoadKind == 4);
    // The mode indexes the six buttons, so a stored value outside 0 to 5 is pulled in, 7 becoming
    // 5. The handler call then writes the pulled-in value back to the entry.
    const int mode = std::clamp<int>(src.ValueMode, 0, 5);
    optionSimple_[mode]->setChecked(true);
    Option_Simple_Click(mode);
    andelBrukarEl_->setText(Q(plain(src.UserElShare)));
    // An empty list gets -1, which is Qt's "nothing selected".
    zonCombo_->setCurrentIndex(zonCombo_->count() > 0 ? src.RefIndex : -1);
    // Any stored value but 1 counts as 0, and Option_Type_Click stores it so.
    const int time = src.TimeMode == 1 ? 1 : 0;
    optionType_[time]->setChecked(true);
    Option_Type_Click(time);
    // The boxes count from 0, the entry's paired values from 1.
    for (int k = 0; k < 2; ++k) {
        powerAverage_[k]->setText(Q(plain(src.Power_Average(k + 1))));
        energy_[k]->setText(Q(plain(src.Sammanlagring_Energy(k + 1))));
        power_[k]->setText(Q(plain(src.Sammanlagring_Power(k + 1))));
    }
    // Options_Click shows or hides what hangs on each option, so it must run for unchecked ones as
    // well.
    for (int i = 0; i < 6; ++i) {
        options_[i]->setChecked(src.Options(i) == 1);
        Options_Click(i);
    }
    personHeat_->setText(Q(plain(src.PersonHeat)));
    zoneShare_->setText(Q(plain(src.ZoneHeatShare)));
    DrwClock();
    drawDiagram();
}

// The background is set before the entry draws itself; refresh then brings the finished picture to
// the screen.
void user_2017_edit::drawDiagram() {
    DrawingSurface& picture = diagram_->surface();
    picture.setBackColour(RGB(255, 255, 255));
    EditedSource().DrawShema(picture);
    diagram_->refresh();
}

// Takes the mode from the buttons and not from the argument; with none checked it is 0. Only mode
// 0 shows the entry's own input frame. Modes 3, 4 and 5 each show their one extra field, and modes
// 1 and 2 need none.
void user_2017_edit::Option_Simple_Click(int) {
    int mode = 0;
    for (int i = 0; i < 6; ++i)
        if (optionSimple_[i]->isChecked()) {
            mode = i;
            break;
        }
    EditedSource().ValueMode = static_cast<std::int16_t>(mode);
    indataFrame_->setVisible(mode == 0);
    sort_->setVisible(mode == 0);
    nrSourcesComboSource_->setVisible(mode == 3);
    zonCombo_->setVisible(mode == 4);
    andelBrukarEl_->setVisible(mode == 5);
    andelBrukarElSort_->setVisible(mode == 5);
}

// Type 0 shows the two average powers and a diagram 417 wide; type 1 shows the lists and narrows
// the diagram to 233 to make room for them.
void user_2017_edit::Option_Type_Click(int index) {
    EditedSource().TimeMode = static_cast<std::int16_t>(index);
    const bool own = index == 1;
    powerAverageHead_->setVisible(!own);
    powerAverage_[0]->setVisible(!own);
    powerAverage_[1]->setVisible(!own);
    for (QWidget* w : std::initializer_list<QWidget*>{klList_[0], klList_[1], valueList_, add_, del_, klockan_, valueL_})
        w->setVisible(own);
    // The size has to change before the redraw, so that the profile is drawn for the new width.
    diagram_->resizePicture(own ? kNarrowDiagram : kWideDiagram, kDiagramHeight);
    drawDiagram();
}

// Stores the option at once and then shows or hides the widgets that have a meaning only while it
// is on. Option indexes count from 0 in the entry too, unlike its paired values.
void user_2017_edit::Options_Click(int index) {
    const bool on = options_[index]->isChecked();
    EditedSource().Options(index) = on ? 1 : 0;
    switch (index) {
        case 0:
            energyHead_->setVisible(on);
            energy_[0]->setVisible(on);
            energy_[1]->setVisible(on);
            break;
        case 1:
            powerHead_->setVisible(on);
            power_[0]->setVisible(on);
            power_[1]->setVisible(on);
            break;
        case 2:
            // Option 2 changes the unit the values are given in, so the caption changes along with
            // the person fields.
            sort_->setText(Q(on ? text(18330, "Värden uttryckt i antal personer i hela zonen")
                                : text(18331, "Värden uttryckt i W/m²")));
            personHeatLabel_->setVisible(on);
            personHeatUnit_->setVisible(on);
            personHeat_->setVisible(on);
            break;
        case 3: parameterIndoor_->setVisible(on); break;
        case 4: parameterOutdoor_->setVisible(on); break;
        case 5: summerDef_->setVisible(on); break;
        default: break;
    }
}

void user_2017_edit::fillSources() {
    InternalLoad_All_Class* set = host_.heatSet();
    nrSourcesCombo_->clear();
    for (int n = 1; set && n <= set->NrOfTempHeats; ++n) nrSourcesCombo_->addItem(Q(FilledText(text(18332, "Inmatning nr %1"), {std::to_string(n)})));
    nrSourcesCombo_->setCurrentIndex(nrSourcesCombo_->count() - 1);
    NrSourcesCombo_Click();
}

void user_2017_edit::AddHeats_Click() {
    InternalLoad_All_Class* set = host_.heatSet();
    if (!set) return;
    try {
        set->AddTempHeats();
    } catch (const RangeError&) {
        return;  // the cell holds all the sources it can
    }
    remove_->show();
    nrSourcesCombo_->show();
    fillSources();
}

// Makes the chosen source the current one. TempHeatIndex must be set before TempHeat() is asked,
// and edited_ fetched anew, or the handlers would go on changing the former source. The max turns
// "nothing selected" (-1) into the first source.
void user_2017_edit::NrSourcesCombo_Click() {
    InternalLoad_All_Class* set = host_.heatSet();
    if (!set) return;
    set->TempHeatIndex = static_cast<std::int16_t>(std::max(0, nrSourcesCombo_->currentIndex()));
    edited_ = &set->TempHeat();
    Form_Activate();
}

void user_2017_edit::Remove_Click() {
    InternalLoad_All_Class* set = host_.heatSet();
    const int selected = nrSourcesCombo_->currentIndex();
    if (!set || selected < 0) return;
    try {
        set->SubTempHeats(selected);
    } catch (const RangeError&) {
        return;
    }
    // Both branches fetch edited_ again after the removal. With several sources left, fillSources
    // does it through its handler; with a single one there is nothing to choose, so the list goes
    // and index 0 is set here.
    if (set->NrOfTempHeats > 1) {
        fillSources();
    } else {
        nrSourcesCombo_->hide();
        remove_->hide();
        set->TempHeatIndex = 0;
        edited_ = &set->TempHeat();
        Form_Activate();
    }
}

// --- Clock-time profile --------------------------------------------------------------

float user_2017_edit::Cloc(const std::string& text) {
    // Splits at each colon, then adds hours, minutes / 60 and seconds / 3600: "6:45" gives 6 + 45
    // / 60 = 6.75. Empty text and text with more than three parts give 0.
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto colon = text.find(':', start);
        parts.push_back(text.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    if (text.empty()) return 0;
    switch (parts.size()) {
        case 1: return static_cast<float>(Val(parts[0]));
        case 2: return static_cast<float>(Val(parts[0]) + Val(parts[1]) / 60);
        case 3: return static_cast<float>(Val(parts[0]) + Val(parts[1]) / 60 + Val(parts[2]) / 3600);
        default: return 0;
    }
}

std::string user_2017_edit::PCloc(double t) {
    // The whole units are cut, never carried upward.
    auto whole = [](double v) {
        // Negative input becomes 0 and the top is 99, so each part stays within two digits.
        if (v < 0) return 0;
        return static_cast<int>(std::floor(std::min(v, 99.0)));
    };
    const int hh = whole(t);
    // Each remainder is turned into the next smaller unit: 7.5078125 leaves 30.46875 minutes, then
    // 28.125 seconds, and reads "07:30:28". Seconds are left out when they cut to 0.
    const double m = (t - hh) * 60;
    const int mm = whole(m);
    const double s = (m - mm) * 60;
    const int ss = whole(s);
    auto two = [](int v) { return FormatPattern(static_cast<double>(v), "00"); };
    std::string text = two(hh) + ":" + two(mm);
    if (ss >= 1) text += ":" + two(ss);
    return text;
}

// Row i - 1 stands for the span from point i - 1 to point i, with value i. Three points at 0, 8
// and 24 give two rows, 00:00 to 08:00 and 08:00 to 24:00, so n points make n - 1 rows.
void user_2017_edit::DrwClock() {
    const InternalLoad_OneClass& src = EditedSource();
    for (QListWidget* l : {klList_[0], klList_[1], valueList_}) l->clear();
    const int n = static_cast<int>(src.NrOfPoints);
    for (int i = 1; i <= n - 1 && i <= InternalLoad_OneClass::kLastPoint; ++i) {
        klList_[0]->addItem(Q(PCloc(src.Klockslag(i - 1))));
        klList_[1]->addItem(Q(PCloc(src.Klockslag(i))));
        valueList_->addItem(Q(plain(src.MatrisValue(i))));
    }
}

// Keeps the three lists on one row, as together they show one span. Setting the row in code does
// not emit itemPressed, so this does not call itself again.
void user_2017_edit::selectRow(int row) {
    for (QListWidget* l : {klList_[0], klList_[1], valueList_}) l->setCurrentRow(row);
}

void user_2017_edit::Kl_List_Click(int index) {
    QListWidget* l = index == 2 ? valueList_ : klList_[index];
    selectRow(l->currentRow());
}

// Adds an empty span at the end of the day. From two points (one row, 0 to 24) the count goes to
// 3, points 2 and 3 become 24, and the new row 24:00 to 24:00 is selected as row 3 - 2 = 1. It
// gains length once the row before it is given an earlier end.
void user_2017_edit::Add_Click() {
    InternalLoad_OneClass& src = EditedSource();
    if (src.NrOfPoints >= 255) return;
    src.NrOfPoints += 1;
    const int n = static_cast<int>(src.NrOfPoints);
    src.Klockslag(n - 1) = 24;
    src.Klockslag(n) = 24;
    DrwClock();
    SelectedRow = static_cast<std::int16_t>(n - 2);
    selectRow(SelectedRow);
}

void user_2017_edit::openInput(QListWidget* list, int row, const QString& text) {
    const QRect r = list->visualItemRect(list->item(row));
    // The row's place is known in the list's viewport, while the panel is placed in the dialog's
    // coordinates.
    const QPoint at = list->viewport()->mapTo(this, r.topLeft());
    schedInput_->adjustSize();
    schedInput_->move(at);
    inputValue_->setText(text);
    schedInput_->raise();
    schedInput_->show();
    // Input beneath is locked while the panel is open; both its OK and its Cancel must unlock it
    // again.
    indataFrame_->setEnabled(false);
    selectRow(row);
}

// Only end times (index 1) can be edited, as a start is the end of the row before. With three
// points the rows are 0 and 1, and the limit 3 - 2 = 1 leaves just row 0 open.
void user_2017_edit::Kl_List_MouseDown(int index, int row) {
    if (index != 1) return;
    RowInputMode = 0;
    SelectedRow = static_cast<std::int16_t>(row);
    // The last row ends at 24:00 for good.
    if (row < 0 || row >= static_cast<int>(EditedSource().NrOfPoints) - 2) return;
    openInput(klList_[1], row, klList_[1]->item(row)->text());
}

void user_2017_edit::Value_List_MouseDown(int row) {
    RowInputMode = 1;
    SelectedRow = static_cast<std::int16_t>(row);
    if (row < 0 || row >= valueList_->count()) return;
    openInput(valueList_, row, valueList_->item(row)->text());
}

// Stores the panel's entry for SelectedRow, whose end time and value are both kept at point row +
// 1. RowInputMode, set by the press that opened the panel, tells a value (1) from a time (0).
void user_2017_edit::Sceduele_Ok_Click() {
    InternalLoad_OneClass& src = EditedSource();
    const int r = SelectedRow;
    if (RowInputMode == 1) {
        src.MatrisValue(r + 1) = static_cast<float>(number(inputValue_));
    } else {
        const float t = Cloc(inputValue_->text().toStdString());
        if (t > 24 || t < 0) return;  // the panel stays open for a new entry
        src.Klockslag(r + 1) = t;
        // Points 1 .. n-1 in time order; equal times are set one second apart.
        const int last = static_cast<int>(src.NrOfPoints) - 2;
        const float second = 1.0f / 3600;
        // A pass count bound: moves near 24:00 can bring a point back onto
        // its neighbour, and the ordering must end.
        int passes = 0;
        bool changed = true;
        while (changed && passes++ < 4 * (last + 2) * (last + 2) + 16) {
            changed = false;
            for (int i = 1; i <= last; ++i) {
                float& a = src.Klockslag(i);
                float& b = src.Klockslag(i + 1);
                if (a > b) {
                    std::swap(a, b);
                    // A value belongs to the span ending at its point, so it moves with its time.
                    // Ends 8, 18, 24 with the first changed to 20 become 18, 20, 24, and the first
                    // two values change places.
                    std::swap(src.MatrisValue(i), src.MatrisValue(i + 1));
                    changed = true;
                } else if (a == b) {
                    // At 24:00 the earlier point steps back a second, since moving the later one
                    // would pass the end of the day; elsewhere 8:00 twice becomes 8:00 and
                    // 8:00:01.
                    if (b >= 24) a = 24 - second;
                    else b = a + second;
                    changed = true;
                }
                // After a change the scan starts again at the first pair, because the moved point
                // may now clash with the one before it.
                if (changed) break;
            }
        }
    }
    diagram_->show();
    // The lists are filled from the entry again, as the ordering may have moved rows.
    DrwClock();
    drawDiagram();
    schedInput_->hide();
    indataFrame_->setEnabled(true);
}

void user_2017_edit::Sceduele_Cancel_Click() {
    schedInput_->hide();
    indataFrame_->setEnabled(true);
}

// Reads the widgets back into the entry, including the typed boxes that no other handler stores.
void user_2017_edit::OK_knapp_Click() {
    InternalLoad_OneClass& src = EditedSource();
    int mode = 0;
    for (int i = 0; i < 6; ++i)
        if (optionSimple_[i]->isChecked()) {
            mode = i;
            break;
        }
    src.ValueMode = static_cast<std::int16_t>(mode);
    src.UserElShare = static_cast<float>(number(andelBrukarEl_));
    for (int i = 0; i < 6; ++i) src.Options(i) = options_[i]->isChecked() ? 1 : 0;
    src.TimeMode = optionType_[1]->isChecked() ? 1 : 0;
    for (int k = 0; k < 2; ++k) {
        src.Power_Average(k + 1) = static_cast<float>(number(powerAverage_[k]));
        src.Sammanlagring_Energy(k + 1) = static_cast<float>(number(energy_[k]));
        src.Sammanlagring_Power(k + 1) = static_cast<float>(number(power_[k]));
    }
    // The reverse of DrwClock: row r fills point r + 1 and the count is rows + 1. Start times are
    // not read, since each repeats the end before it, and point 0 keeps its value.
    const int n = klList_[1]->count();
    src.NrOfPoints = static_cast<float>(n + 1);
    for (int r = 0; r < n; ++r) {
        src.Klockslag(r + 1) = Cloc(klList_[1]->item(r)->text().toStdString());
        std::string v = valueList_->item(r)->text().toStdString();
        src.MatrisValue(r + 1) = static_cast<float>(Global::NumValue(v, host_.numericInput()));
    }
    src.PersonHeat = static_cast<float>(number(personHeat_));
    src.ZoneHeatShare = static_cast<float>(number(zoneShare_));
    accept();
}

// Gives the caller the rejected result; nothing already written to the working entry is taken back
// here.
void user_2017_edit::cancel_knapp_Click() { reject(); }

}  // namespace kd7

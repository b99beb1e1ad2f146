/*
 * Ties the widgets of a Qt dialog to a HotWaterBenEditor, which holds the values and the rules,
 * while the dialog itself computes nothing but its pictures. The constructor builds the editor,
 * then the widgets, then the connections, and ends with a first Fill. From then on a user action
 * calls an editor method, and Fill copies the editor's state back to the widgets and redraws the
 * pictures. The few handlers that skip Fill store a value, switch a page or close the window. OK
 * writes through the editor's Commit, and Cancel closes without calling it.
 */
#include "model/loads/gui/HotWaterBenWindow.h"

#include "platform/gui/DesignCaptions.h"
#include "platform/gui/FormControls.h"
#include "platform/gui/FormLanguageTexts.h"
#include "ui_HotWaterBenWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <functional>
#include <type_traits>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The design's captions and tool tips without a text number of their own.
constexpr DesignCaption kCaptions[] = {
    {"Antal lägenheter", 3633},
    {"Antal m³/år och lägenhet", 3634},
    {"Procent av vattenförbruk. som är varmvatten", 3636},
    {"Förbrukning av varmvatten per år", 3637},
    {"Energiförbrukning för varmvatten", 3638},
    {"Energiförbrukning för varmvatten per m²", 3639},
    {"kWh/m²,år", 3644},
    {"Välj parameterval enligt ", 17258},
    {"Yta per lägenhet", 17259},
    {"qm (sammanlagrat flöde per lägenhet)", 17271},
    {"faktor (sannolikhet för överskridande av qm)", 17263},
    {"faktor (sannolikhet för överskridande av Qm*n)", 17262},
    {"densitet och spec. värmekapacitet", 17261},
    {"Kontor", 5222},
    {"Arean är samma som byggnaden", 15877},
    {"Val av indata", 1095},
    {"Årlig förbrukning", 17278},
    {"beräkna", 17260},
    {"(Dag=10 tim Natt =14 tim)", 17224},
    {"Jämt fördelat på dygnet", 17243},
    {"Jämn fördelning över året", 17242},
    {"Effekt", 17234},
    {"natt             |              dag             |              natt", 17269},
    {"30 kWh/m²,år", 17225},
    {"Typ av byggnad", 17255},
    {"Småhus", 12192},
    {"Flerbostadshus", 17239},
    {"Övriga", 17279},
    {"Energi", 972},
    {"Använd varmvattenvolym", 18269},
    {"m³/år", 17267},
    {"MWh/år", 3643},
    {"Årlig specifik förbrukning", 18270},
    {"Multiplikator enligt BEN", 18271},
    {"Normaliserade indata. Lås data enligt BEN i BBR24", 18272},
    {"Schablonvärden", 17251},
    {"normalt intervall", 17270},
    {"Fördelning över dagen", 18273},
    {"Dag", 481},
    {"Natt", 480},
    {"Fördelning över veckan", 18274},
    {"Vardagar", 4428},
    {"Helgdagar", 18275},
    {"(Vardag = 5 dagar, helg = 2 dagar)", 18276},
    {"Jämt fördelat över veckan", 18277},
    {"mån    |    tis   |   ons   |   tor   |    fre   |    lör   |    sön", 18296},
    {"Konstant flöde och nedanstående temperaturprofil", 18278},
    {"Typisk flödesprofil och nedanstående temperaturprofil", 18279},
    {"Temperaturprofil", 18294},
    {"Typisk energifördelning", 18295},
    {"Årsfördelning", 18306},
    {"Ackumulatortank", 18280},
    {"Använd alternativ meny", 18281},
    {"Använd", 18282},
    {"Beräkna årsförbrukning av månadsvärde och vald profil", 18283},
    {"Byggnadsarea", 17229},
    {"Data som genereras av programmet bygger på kurvanpassningar mot mätningar av befintliga byggnader. Flertalet av "
     "dessa är bostäder, vilket gör att dimensioneringen av kontorshus samt andra byggnader kan bli osäker.",
     17230},
    {"Del av värmeenergin som värmer byggnaden", 17231},
    {"Detaljerad indata", 17233},
    {"Dimensionerande effekt", 585},
    {"Dimensionerande specifik effekt", 18284},
    {"Fortsätt i detta fönster", 3647},
    {"Förbrukning av varmvatten per år", 3637},
    {"Förluster i varmvattencirkulation (tillkommer till ovan angiven förbrukning)", 18285},
    {"Hjälp att beräkna årsförbrukning från ett månadsvärde", 18286},
    {"Kallvattnets variation över året", 18287},
    {"MWh/månad", 18288},
    {"Med inställda indata fås följande", 18289},
    {"Månad", 17292},
    {"Månadsvärde", 18290},
    {"Normflöde", 17247},
    {"Normflöde/tappställe", 18291},
    {"Qm (summerat maxflöde per lägenhet)", 17250},
    {"Sannolikt flöde", 958},
    {"Spara ändringar och stäng fönster", 3645},
    {"Stäng fönstret ", 3646},
    {"Temperatur kallvatten sommar", 18292},
    {"Temperatur kallvatten vinter", 18293},
    {"Temperatur tappvarmvatten", 17254},
    {"Vattenförbrukning", 3635},
    {"[kWh/m²,år]", 11324},
    {"m²/lägenhet", 2782},
    {"m³/år,lagenh", 3641},
    {"resultat för hela byggnaden", 17272},
    {"resultat per yta", 17273},
    {"st", 962},
    {"Avbryt", 5020},
    {"Specifik effekt", 18297},
    {"Årsenergi", 18298},
    {"Specifik årsenergi", 18299},
    {"SVEBY/BEN-data", 18300},
};

// Fill runs after a keystroke too, and setText would move the cursor to the end and drop the
// selection in the box being typed in. Writing only a differing text leaves that box alone as long
// as the editor keeps the text as typed.
void Show(QLineEdit* e, const std::string& text) {
    const QString t = Q(text);
    if (e->text() != t) e->setText(t);
}

// An input box is white and open, a calculated one light yellow and locked.
void Open(QLineEdit* e, bool open) {
    e->setEnabled(open);
    e->setStyleSheet(open ? QString("background-color: #ffffff;") : QString("background-color: #ffffc0;"));
}

// In the order of HotWaterBenEditor::Box, since bind and Fill cast the index to that enum. The
// index also gives the label names: Flow_Norm is 3, so it is NormBox, and its labels are Cap_6 and
// Cap_7.
constexpr const char* kChainBoxes[8] = {"HotWater_BuildingArea", "NrOfUnits",          "Flow_Norm_Per_Units",
                                        "Flow_Norm",             "Flow_Expected",      "HotWaterAcumulator",
                                        "Power_Building",        "Power_Spec"};
// In the order of HotWaterBenEditor::Param, which is also the order of the editor's params array.
// The strings are the object names in the form, so they must match it letter for letter, "gm"
// included.
constexpr const char* kParamBoxes[6] = {"YtaPerlagenh", "gm", "Qm", "a", "Fi", "racp"};

}  // namespace

// The order of the steps matters. The editor may read numbers while it is built, so numbers_ is
// set before it. bind needs both the widgets and the editor, and Fill uses the control arrays that
// bind looks up.
HotWaterBenWindow::HotWaterBenWindow(LoadState& project, float totalArea, HotWaterBenEditor::Services services,
                                     const NumericInputContext& numbers, const TextTable* texts, QWidget* parent)
    : QDialog(parent), numbers_(numbers), texts_(texts), ui_(std::make_unique<Ui::HotWaterBenWindow>()) {
    // A caller without a number reader gets the window's own, so that the editor reads texts with
    // the same numeric settings as the window. Capturing this is sound because the window owns the
    // editor and outlives it.
    if (!services.number) services.number = [this](const std::string& t) { return number(t); };
    editor_ = std::make_unique<HotWaterBenEditor>(project, totalArea, std::move(services));
    ui_->setupUi(this);
    for (int i = 0; i < 6; ++i) {
        // The item's place is the method number handed to SelectMethod, so the six entries stay in
        // the order 0 to 5. Without a text the number itself is shown, which keeps the places
        // right.
        const std::string t = text(2820 + i);
        ui_->DimMetod->addItem(t.empty() ? QString::number(i) : Q(t));
    }
    // The choices are translated with the window's captions.
    for (const char* t : {"Byggnadsarea", "Antal lägenheter", "Normflöde", "Sannolikt flöde", "Effekt", "Specifik effekt"})
        ui_->Power_DataType->addItem(QString::fromUtf8(t));
    // The place of an item is the number SelectEnergyType receives and energyType() returns, so
    // reordering the list would change what a choice means. As with the power list, the items must
    // be in before the captions are translated below.
    for (const char* t : {"Använd varmvattenvolym", "Årsenergi", "Specifik årsenergi", "SVEBY/BEN-data"})
        ui_->Energy_DataType->addItem(QString::fromUtf8(t));
    // Without a text table the window keeps the captions of its design, and an empty title text
    // leaves the design's title.
    if (texts) {
        SetFormLanguageTexts(*this, *texts, "en");
        TranslateDesignCaptions(*this, *texts, kCaptions);
        const std::string title = texts->Strings(818);
        if (!title.empty()) setWindowTitle(Q(title));
    }
    // Item 0 is January's place, matching the editor's month 0..11. A missing name falls back to
    // the month's number, so month 7 shows text 9216 or else "8".
    for (int m = 0; m < 12; ++m) {
        const std::string t = text(9209 + m);
        ui_->Minput_Combo->addItem(t.empty() ? QString::number(m + 1) : Q(t));
    }
    // Stays hidden until a right click shows it; GoOn hides it again.
    ui_->RithButton->hide();
    bind();
    Fill();
}

// The child widgets are deleted by the base class, after editor_ and ui_ are gone. Cutting their
// connections first keeps a late signal from running a handler that would touch the destroyed
// editor.
HotWaterBenWindow::~HotWaterBenWindow() {
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

// Works on a copy, so the caller's text stays as it was typed whatever the reading does with its
// argument.
double HotWaterBenWindow::number(const std::string& text) const {
    std::string t = text;
    return Global::NumValue(t, numbers_);
}

// Empty when there is no table. The callers take an empty text as a sign to use a fallback or to
// keep what the widget shows.
std::string HotWaterBenWindow::text(int n) const { return texts_ ? texts_->Strings(n) : std::string(); }

// Connects signals that Qt sends for user actions: textEdited, clicked and activated. The setters
// in Fill do not send these, so Fill cannot set off the handlers again. A connection to
// textChanged, toggled or currentIndexChanged would break that.
void HotWaterBenWindow::bind() {
    // The handlers refer to the editor object itself and not to the pointer, so editor_ must not
    // be given another object after bind.
    HotWaterBenEditor& e = *editor_;
    // Every user action goes to the editor, then the window shows the result.
    auto on = [this](auto f) {
        return [this, f](auto&&... args) {
            // Lets a handler leave out the signal's arguments. clicked sends a bool: SetUseBen's
            // handler takes it, while the building-type handler takes nothing and is called
            // without it.
            if constexpr (std::is_invocable_v<decltype(f), decltype(args)...>) f(args...);
            else f();
            Fill();
        };
    };
    for (int b = 0; b < 8; ++b) {
        chain_[b] = Control<QLineEdit>(*this, kChainBoxes[b]);
        connect(chain_[b], &QLineEdit::textEdited, this,
                on([&e, b](const QString& t) { e.SetBox(static_cast<HotWaterBenEditor::Box>(b), t.toStdString()); }));
    }
    // These boxes only store their text: no recalculation and no Fill while the user types. The
    // values go on to the design chain when ok_p calls PanelOk.
    for (int p = 0; p < 6; ++p) {
        params_[p] = Control<QLineEdit>(*this, kParamBoxes[p]);
        connect(params_[p], &QLineEdit::textEdited, this,
                [&e, p](const QString& t) { e.params[static_cast<std::size_t>(p)] = t.toStdString(); });
    }
    ford_ = ControlArray<QLineEdit, 4>(*this, "ford");
    for (int i = 0; i < 4; ++i)
        connect(ford_[i], &QLineEdit::textEdited, this, on([&e, i](const QString& t) { e.SetShare(i, t.toStdString()); }));
    help_ = ControlArray<QLineEdit, 7>(*this, "HelpTT");
    for (int i = 0; i < 7; ++i)
        connect(help_[i], &QLineEdit::textEdited, this, on([&e, i](const QString& t) { e.SetHelp(i, t.toStdString()); }));
    // The number in the control's name is cast to BenBuildingType, so typval_0 to typval_3 must
    // stand for the enum's values 0 to 3.
    type_ = ControlArray<QRadioButton, 4>(*this, "typval");
    for (int i = 0; i < 4; ++i)
        connect(type_[i], &QRadioButton::clicked, this, on([&e, i] { e.SetType(static_cast<BenBuildingType>(i)); }));
    year_ = ControlArray<QRadioButton, 4>(*this, "DistSTAR_Option");
    for (int i = 0; i < 4; ++i)
        connect(year_[i], &QRadioButton::clicked, this, on([&e, i] { e.SelectYearOption(i); }));
    energi_ = ControlArray<QLabel, 9>(*this, "Energi");
    // The flag affects nothing else that Fill shows, and the clicked button already displays it,
    // so this handler goes without Fill.
    for (int i = 0; i < 2; ++i)
        connect(Control<QRadioButton>(*this, QString("sorv_%1").arg(i)), &QRadioButton::clicked, this,
                [&e, i] { e.wholeBuilding = i == 1; });
    auto edits = [&](QLineEdit* box, std::function<void(const std::string&)> f) {
        connect(box, &QLineEdit::textEdited, this, on([f](const QString& t) { f(t.toStdString()); }));
    };
    edits(ui_->TempKallvatten_s, [&e](const std::string& t) { e.SetColdSummer(t); });
    edits(ui_->TempKallvatten_v, [&e](const std::string& t) { e.SetColdWinter(t); });
    edits(ui_->TempVarmvatten, [&e](const std::string& t) { e.SetHotTemp(t); });
    edits(ui_->Volym, [&e](const std::string& t) { e.SetVolume(t); });
    edits(ui_->Energy_Building, [&e](const std::string& t) { e.SetEnergyBuilding(t); });
    edits(ui_->Energy_Spec, [&e](const std::string& t) { e.SetEnergySpec(t); });
    edits(ui_->Minput_textbox, [&e](const std::string& t) { e.SetMonthValue(t); });
    edits(ui_->HeatBalance, [&e](const std::string& t) { e.heatBalance = t; });
    edits(ui_->VVSLossis, [&e](const std::string& t) { e.circulationLoss = t; });
    // activated exists in Qt 5 both with the index and with the text; qOverload picks the index.
    connect(ui_->Minput_Combo, qOverload<int>(&QComboBox::activated), this, on([&e](int m) { e.SetMonth(m); }));
    connect(ui_->Command2, &QPushButton::clicked, this, on([&e] { e.UseYearEstimate(); }));
    connect(ui_->Energy_DataType, qOverload<int>(&QComboBox::activated), this, on([&e](int t) { e.SelectEnergyType(t); }));
    connect(ui_->Power_DataType, qOverload<int>(&QComboBox::activated), this, on([&e](int k) { e.SelectPowerType(k); }));
    connect(ui_->DimMetod, qOverload<int>(&QComboBox::activated), this, on([&e](int m) { e.SelectMethod(m); }));
    connect(ui_->AreaSameAsBuilding, &QCheckBox::clicked, this, on([&e](bool b) { e.SetAreaSameAsBuilding(b); }));
    connect(ui_->Same_DayDistrub, &QCheckBox::clicked, this, on([this, &e](bool b) {
                e.SetSameDay(b);
                fold(true, b);
            }));
    connect(ui_->Same_WeekDistrub, &QCheckBox::clicked, this, on([this, &e](bool b) {
                e.SetSameWeek(b);
                fold(false, b);
            }));
    connect(ui_->UseBen, &QCheckBox::clicked, this, on([&e](bool b) { e.SetUseBen(b); }));
    // Page 1 of Panels holds the design-flow parameters and page 2 the help calculator. Both
    // return to page 0.
    connect(ui_->Command1, &QPushButton::clicked, this, [this] { ui_->Panels->setCurrentIndex(1); });
    // PanelOk runs first, so that the Fill which follows shows the chain as recomputed from the
    // panel's values.
    connect(ui_->ok_p, &QPushButton::clicked, this, on([this, &e] {
                e.PanelOk();
                ui_->Panels->setCurrentIndex(0);
            }));
    connect(ui_->Wizard, &QPushButton::clicked, this, on([this, &e] {
                e.OpenHelp();
                ui_->Panels->setCurrentIndex(2);
            }));
    for (QPushButton* b : {ui_->EHelpOk, ui_->EHelpCancel})
        connect(b, &QPushButton::clicked, this, [this, &e] {
            e.helpOpen = false;
            ui_->Panels->setCurrentIndex(0);
        });
    const auto help = ControlArray<QPushButton, 3>(*this, "hlp");
    for (int i = 0; i < 3; ++i)
        connect(help[i], &QPushButton::clicked, this, [this, i] { numbers_.ui.message(editor_->HelpText(i)); });
    connect(ui_->ok, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(ui_->ok_2, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(ui_->Cancel_2, &QPushButton::clicked, this, [this] { reject(); });
    connect(ui_->GoOn, &QPushButton::clicked, this, [this] { ui_->RithButton->hide(); });
    // False leaves the window open. On true the dialog closes before the signal goes out, so a
    // receiver finds it already closed. The result is Rejected even when the user kept the edits,
    // because SwitchToDetailed has written them by then; a caller must not read it as "nothing
    // changed".
    connect(ui_->Menu, &QPushButton::clicked, this, [this] {
        if (editor_->SwitchToDetailed()) {
            reject();
            emit detailedRequested();
        }
    });
}

// Hides or shows the day part (day true) or the week part. A widget added to either part of the
// form must be listed here too, or it stays visible when the part is folded.
void HotWaterBenWindow::fold(bool day, bool folded) {
    // Energi_6 and Energi_7 stand here although they show weekend energies: they split the weekend
    // into day and night, which has no meaning once the day is even.
    const std::initializer_list<QWidget*> dayParts = {ui_->Label6_0, ui_->Label6_1, ui_->ford_0,   ui_->ford_1,
                                                      ui_->Energi_0, ui_->Energi_1, ui_->Energi_2, ui_->Energi_6,
                                                      ui_->Energi_7, ui_->Energi_8, ui_->Visu,     ui_->Label_DayScale,
                                                      ui_->Label_DayHours};
    const std::initializer_list<QWidget*> weekParts = {ui_->Label6_2, ui_->Label6_3, ui_->ford_2,
                                                       ui_->ford_3,   ui_->Energi_3, ui_->Energi_4,
                                                       ui_->Energi_5, ui_->Visw,     ui_->Label_WeekScale,
                                                       ui_->Label_WeekDays};
    for (QWidget* w : day ? dayParts : weekParts) w->setVisible(!folded);
    // Fits the window to the widgets that are left, so folding leaves no gap and unfolding finds
    // room.
    adjustSize();
}

// Gets the presses that the widget under the cursor did not take itself, so a right click in a
// text box normally opens the box's own menu instead.
void HotWaterBenWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) ui_->RithButton->show();
    QDialog::mousePressEvent(event);
}

// Copies the whole editor state to the widgets instead of tracking what changed, since one edit
// can alter many boxes. It changes nothing in the editor, so it may be called at any time once
// bind has run.
void HotWaterBenWindow::Fill() {
    HotWaterBenEditor& e = *editor_;
    const bool ben = e.useBen();
    type_[static_cast<int>(e.type())]->setChecked(true);
    const auto standard = e.StandardTexts();
    ui_->Allmantext_2->setText(Q(standard[0]));
    ui_->Allmantext_4->setText(Q(standard[1]));
    ui_->Allmantext_6->setText(Q(standard[2]));
    // Cap_2 is the caption of chain box 1, the units box, by the numbering used further down. For
    // the type Other it keeps the caption it has.
    if (e.type() != BenBuildingType::Other) ui_->Cap_2->setText(Q(e.UnitsCaption()));
    ui_->HelpTTL_0->setText(Q(e.UnitsCaption()));
    ui_->Power_DataType->setItemText(1, Q(e.UnitsCaption()));
    const bool dwelling = e.type() == BenBuildingType::SmallHouse || e.type() == BenBuildingType::MultiDwelling;
    // The units depend on the building type, so they are chosen anew at each Fill. An empty text
    // leaves the unit already shown.
    const std::string perFlat = text(dwelling ? 2783 : 2865), perUnit = text(dwelling ? 2782 : 2859);
    if (!perFlat.empty()) ui_->Spec_0->setText(Q(perFlat));
    if (!perUnit.empty()) ui_->Spec_3->setText(Q(perUnit));
    ui_->DimMetod->setCurrentIndex(e.method());
    ui_->DimMetod->setEnabled(e.MethodListEnabled());
    // With method 2 the boxes 1 to 4 are locked and yellow, while the area per flat and the last
    // box stay open; method 5 opens all six. The empty style sheet removes the yellow again.
    for (int p = 0; p < 6; ++p) {
        Show(params_[p], e.params[static_cast<std::size_t>(p)]);
        params_[p]->setEnabled(e.ParamEditable(p));
        params_[p]->setStyleSheet(e.ParamEditable(p) ? QString() : QString("background-color: #ffff00;"));
    }

    Show(ui_->TempKallvatten_s, e.coldSummer);
    Show(ui_->TempKallvatten_v, e.coldWinter);
    Show(ui_->TempVarmvatten, e.hotTemp);
    for (int i = 0; i < 4; ++i) {
        // In an exclusive group Qt ignores unchecking the checked button and unchecks it when
        // another one is checked. Going from option 1 to 2, the step for 1 does nothing and the
        // step for 2 clears it, so the order of the loop does not matter.
        year_[i]->setChecked(e.yearOption() == i);
        year_[i]->setEnabled(e.YearOptionEnabled(i));
    }

    ui_->Energy_DataType->setCurrentIndex(e.energyType());
    // Under the BEN lock the choice stays readable but cannot be changed.
    ui_->Energy_DataType->setEnabled(!ben);
    ui_->Energy_DataType_Label->setVisible(!ben);
    Show(ui_->Volym, e.volume);
    Show(ui_->Energy_Building, e.energyBuilding);
    Show(ui_->Energy_Spec, e.energySpec);
    Show(ui_->BEN_Multiplikator, e.benMultiplier);
    Open(ui_->Volym, e.EnergyOpen(0));
    Open(ui_->Energy_Building, e.EnergyOpen(1));
    Open(ui_->Energy_Spec, e.EnergyOpen(2));
    ui_->BEN_Multiplikator->hide();
    ui_->Cap_16->hide();
    ui_->UseBen->setChecked(ben);

    for (int i = 0; i < 4; ++i) Show(ford_[i], e.ford[static_cast<std::size_t>(i)]);
    ui_->Same_DayDistrub->setChecked(e.sameDay);
    ui_->Same_WeekDistrub->setChecked(e.sameWeek);
    for (int i = 0; i < 9; ++i) energi_[i]->setText(Q(e.energi[static_cast<std::size_t>(i)]));

    Show(ui_->Minput_textbox, e.monthValue);
    // Month −1 clears the selection, so the list shows no month.
    ui_->Minput_Combo->setCurrentIndex(e.month);
    ui_->resultat->setText(Q(e.monthResult));
    ui_->Label19->setText(QString::number(e.monthOptionUsed));

    for (int i = 0; i < 7; ++i) Show(help_[i], e.help[static_cast<std::size_t>(i)]);

    ui_->Power_DataType->setCurrentIndex(e.powerType());
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->Power_DataType, ui_->Power_DataType_Label, ui_->AreaSameAsBuilding})
        w->setVisible(!ben);
    ui_->AreaSameAsBuilding->setChecked(e.areaSameAsBuilding);
    // Same order as kChainBoxes and the Box enum, since one index picks the widget, the text and
    // the editor's answers. The pointers are used within this call only.
    const std::string* values[8] = {&e.area,         &e.nrOfUnits,   &e.flowNormPerUnit, &e.flowNorm,
                                    &e.flowExpected, &e.accumulator, &e.powerBuilding,   &e.powerSpec};
    for (int b = 0; b < 8; ++b) {
        const auto box = static_cast<HotWaterBenEditor::Box>(b);
        Show(chain_[b], *values[b]);
        Open(chain_[b], e.BoxInput(box));
        const bool shown = e.BoxShown(box);
        chain_[b]->setVisible(shown);
        // Each chain box has two labels, numbered 2b and 2b + 1, that come and go with it: box 6
        // has Cap_12 and Cap_13.
        Control<QLabel>(*this, QString("Cap_%1").arg(2 * b))->setVisible(shown);
        Control<QLabel>(*this, QString("Cap_%1").arg(2 * b + 1))->setVisible(shown);
    }
    ui_->sorv_0->setChecked(!e.wholeBuilding);
    ui_->sorv_1->setChecked(e.wholeBuilding);
    Show(ui_->HeatBalance, e.heatBalance);
    Show(ui_->VVSLossis, e.circulationLoss);
    drawPictures();
}

// Paints each picture from scratch out of the editor's current ratios and profiles, so nothing is
// left over from an earlier state.
void HotWaterBenWindow::drawPictures() {
    HotWaterBenEditor& e = *editor_;
    auto canvas = [](QLabel* l, double x0, double x1, double yTop, double yBottom, auto draw) {
        // The minimum size is fixed by the form, whereas the actual size is not settled when the
        // constructor calls Fill. A label without a minimum size would get an empty picture.
        const QSize size = l->minimumSize();
        QPixmap pm(size);
        pm.fill(Qt::white);
        QPainter g(&pm);
        const double sx = size.width() / (x1 - x0), sy = size.height() / (yTop - yBottom);
        // Turns picture units into pixels, with y growing upwards. For the day picture, x −1..25
        // and y −1..12, a label of 260 by 130 pixels has 10 pixels per unit: hour 8 lies at 90 and
        // height 10 at 20 from the top.
        auto at = [=](double x, double y) { return QPointF((x - x0) * sx, (yTop - y) * sy); };
        draw(g, at);
        g.end();
        l->setPixmap(pm);
    };
    using At = std::function<QPointF(double, double)>;
    auto box = [](QPainter& g, const At& at, double x0, double y0, double x1, double y1, QColor c) {
        // The corners come as lower left and upper right, but QRectF wants top left and bottom
        // right, hence y1 in the first point.
        g.fillRect(QRectF(at(x0, y1), at(x1, y0)), c);
    };
    // The day: night hours grey, day hours white, the use in red.
    canvas(ui_->Visu, -1, 25, 12, -1, [&](QPainter& g, const At& at) {
        box(g, at, 0, 0, 24, 11, QColor(0xE0, 0xE0, 0xE0));
        // Hours 8 to 18 are the 10 day hours; the 8 before and the 6 after make the 14 night
        // hours.
        box(g, at, 8, 0, 18, 11, Qt::white);
        const double r = e.DayRatio();
        // A difference of up to 3 % is drawn as an even day, one block without a step.
        if (r >= 0.97 && r <= 1.03) box(g, at, 0, 0, 24, 10, Qt::red);
        else {
            // The more intense part is 10 high and the other is scaled to it: ratio 2 gives day 10
            // and night 5, ratio 0.5 gives day 5 and night 10. Division happens only from 1
            // upwards, so a ratio of 0 just gives an empty day.
            const double night = r >= 1 ? 10 / r : 10, day = r >= 1 ? 10 : r * 10;
            box(g, at, 0, 0, 8, night, Qt::red);
            box(g, at, 18, 0, 24, night, Qt::red);
            box(g, at, 8, 0, 18, day, Qt::red);
        }
        g.setPen(QColor(0x80, 0x80, 0x80));
        for (int h = 0; h <= 24; ++h) g.drawLine(at(h, 0), at(h, h % 6 == 0 ? 11 : (h % 3 == 0 ? 8 : 5)));
        // Midnight, noon and midnight again stand out.
        g.setPen(QPen(QColor(0x80, 0x80, 0x80), 3));
        for (int h : {0, 12, 24}) g.drawLine(at(h, 0), at(h, 11));
    });
    canvas(ui_->Visw, -0.5, 7.5, 12, -1, [&](QPainter& g, const At& at) {
        box(g, at, 0, 0, 7, 11, QColor(0xE0, 0xE0, 0xE0));
        const double r = e.WeekRatio();
        if (r >= 0.97 && r <= 1.03) box(g, at, 0, 0, 7, 10, Qt::red);
        else if (r >= 1) {
            // Ratio 4 gives workdays 10 and weekend 2.5. From 10000 on the weekend bar would be at
            // most 0.001 high, so it is left out.
            if (r < 10000) box(g, at, 5, 0, 7, 10 / r, Qt::red);
            box(g, at, 0, 0, 5, 10, Qt::red);
        } else {
            box(g, at, 5, 0, 7, 10, Qt::red);
            // The mirror case: ratio 0.25 gives workdays 2.5 against a weekend of 10, and a ratio
            // near 0 draws no workday bar.
            if (r > 0.0001) box(g, at, 0, 0, 5, r * 10, Qt::red);
        }
        g.setPen(QColor(0x80, 0x80, 0x80));
        for (int d = 0; d <= 7; ++d) g.drawLine(at(d, 0), at(d, 8));
        // The line between the workdays and the weekend.
        g.setPen(QPen(QColor(0x80, 0x80, 0x80), 3));
        g.drawLine(at(5, 0), at(5, 11));
    });
    const QVV_Class profiles;  // the record's built-in monthly flow and energy profiles
    for (int k = 0; k < 4; ++k) {
        // The chosen option is drawn in colour and black, the other three in greys, so the
        // pictures show the choice as well.
        const bool chosen = e.yearOption() == k;
        auto* pic = Control<QLabel>(*this, QString("DistSTAR_Pic_%1").arg(k));
        canvas(pic, 0, 13, 1.4, -0.1, [&](QPainter& g, const At& at) {
            const QColor grid = chosen ? QColor(0xC0, 0xC0, 0xC0) : QColor(0xE0, 0xE0, 0xE0);
            const QColor grey(0xC0, 0xC0, 0xC0);
            g.setPen(grid);
            for (int m = 1; m <= 12; ++m) g.drawLine(at(m, 0), at(m, 1.3));
            // The reference line at 1, the level at which option 0 draws its constant curve.
            g.drawLine(at(1, 1), at(12, 1));
            g.setPen(chosen ? QColor(Qt::black) : grey);
            g.drawLine(at(1, 0), at(12, 0));
            g.drawLine(at(1, 0), at(1, 1.3));
            auto curve = [&](auto y, QColor c) {
                g.setPen(chosen ? c : grey);
                // Twelve months make eleven segments. Each one reads m and m + 1, so the loop
                // stops at 11 and the profiles are read from 1 to 12.
                for (int m = 1; m <= 11; ++m) g.drawLine(at(m, y(m)), at(m + 1, y(m + 1)));
            };
            // monthProfile follows from the temperatures, so editing the cold-water boxes changes
            // the curves of options 2 and 3.
            auto mp = [&](int m) { return double(e.monthProfile[static_cast<std::size_t>(m)]); };
            if (k == 0) curve([](int) { return 1.0; }, Qt::red);
            if (k == 1) curve([&](int m) { return double(profiles.Profile_Energy_UnCalc(m)); }, Qt::red);
            if (k == 2) curve(mp, Qt::red);
            // Blue is the relative energy of a constant flow, green the flow profile and red their
            // product: a month with flow 1.1 and energy 0.9 gives 0.99. Red is drawn last so that
            // it lies on top.
            if (k == 3) {
                curve(mp, Qt::blue);
                curve([&](int m) { return double(profiles.Profile_Flow(m)); }, Qt::green);
                curve([&](int m) { return profiles.Profile_Flow(m) * mp(m); }, Qt::red);
            }
        });
    }
    // The scale runs from 0 to 20 whatever the user types; the part of the curve above that is cut
    // off at the picture's edge.
    canvas(ui_->DistSTAR_Pic_4, 0, 13, 20.1, -0.1, [&](QPainter& g, const At& at) {
        g.setPen(QColor(0xC0, 0xC0, 0xC0));
        for (int m = 1; m <= 12; ++m) g.drawLine(at(m, 0), at(m, 20));
        for (int y : {1, 6, 11, 16}) g.drawLine(at(1, y), at(12, y));
        g.setPen(Qt::black);
        g.drawLine(at(1, 0), at(1, 20));
        g.setPen(Qt::red);
        for (int m = 1; m <= 11; ++m)
            g.drawLine(at(m, e.tempProfile[static_cast<std::size_t>(m)]), at(m + 1, e.tempProfile[static_cast<std::size_t>(m + 1)]));
    });
}

// Commit comes first, so the records are already written when the caller learns that the dialog
// was accepted.
void HotWaterBenWindow::OkClick() {
    editor_->Commit();
    accept();
}

}  // namespace kd7

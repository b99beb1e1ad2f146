/*
 * Edits a district heating tariff in a modal dialog, with a small second dialog for design values
 * and supply temperature. The widgets and `editor_` are two copies of the same data: `pull` reads
 * the widgets into the editor, `push` writes the editor back to the widgets. An operation that
 * needs the typed values starts with `pull`, and one that replaces the tariff ends with `push`;
 * loading a file or a favourite fills the working tariff and passes it through `DrawForm` in
 * between. The extra-cost panel edits a working list of its own, which its OK button accepts or
 * its Cancel drops. `price_` is handed to `Commit` in `accept` alone.
 */
#include "analysis/gui/Fjarrvarmetaxa_man.h"

#include "base/FormatPattern.h"
#include "base/NumericInput.h"
#include "platform/UserDialogs.h"
#include "platform/gui/DesignCaptions.h"
#include "ui_DistrictHeatingTempForm.h"
#include "ui_Fjarrvarmetaxa_man.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QLineEdit* e) { return e->text().toStdString(); }
QString N(float v) { return Q(GeneralText(v, '.')); }
// Reads a box as a float. An infinite or undefined number becomes 0, and the clamp keeps the rest
// inside what a float can hold (about 3.4e38), so the cast cannot overflow: 1e40 becomes 3.0e38.
float Typed(const QLineEdit* e) {
    const double v = Global::ValDot(S(e));
    return std::isfinite(v) ? static_cast<float>(std::clamp(v, -3.0e38, 3.0e38)) : 0.0f;
}

// Fallback for language text 10828, shared by the load and save dialogs: pairs of a shown name and
// its pattern, divided by bars.
const char* const kTariffFilter = "Taxefil (*.xml)|*.xml|Alla filer (*.*)|*.*";

// The captions of the tariff window and its supply-temperature dialog as
// designed, and their language texts. A caption of two lines is
// translated line by line.
constexpr DesignCaption kTariffCaptions[] = {
    {"Namn", 10278},
    {"Avbryt", 10092},
    {"Ta bort", 10238},
    {"Arkiv", 10247},
    {"Upplösning för energiavgift", 10800},
    {"Upplösning för effektavgift", 10801},
    {"Beräkna effekt som högsta dygnsmedeleffekt på året", 10802},
    {"Beräkna effekt som högsta timmeffekt per månad", 10803},
    {"Framledningstemperatur", 10804},
    {"Extra energikostnader", 10807},
    {"Extra energikostnader/bonus", 10808},
    {"Om", 10809},
    {"Sker", 10810},
    {"Lägg till", 10811},
    {"Samma året runt", 10812},
    {"Sommar/Vinter", 10813},
    {"Sommar/VårochHöst/Vinter", 10814},
    {"Månadsuppdelning", 10815},
    {"Energiavgift kr/kWh", 10816},
    {"Nivå", 10817},
    {"Maxeffekt kW", 10818},
    {"Fast avgift kr/år", 10819},
    {"Effektavgift kr/kW", 10820},
    {"Hämta taxa", 11030},
    {"Spara taxa", 11031},
    {"Spara taxa som...", 10823},
    {"Lägg till som favoriter", 10824},
    {"Ta bort som favoriter", 10825},
    {"Favoriter", 11032},
    {"Energiavgift", 10844},
    {"april-oktober", 10845},
    {"november-mars", 10846},
    {"Inga!", 10847},
    {"vinter", 10848},
    {"(dec-jan)", 10849},
    {"vår och höst", 10850},
    {"(mars-maj,sep-nov)", 10851},
    {"sommar", 10852},
    {"(jun-aug)", 10853},
    {"Inget!", 10854},
    {"Returtemperaturen", 10855},
    {"Är kallare än", 10856},
    {"Är varmare än", 10857},
    {"Minskas kostnaden med", 10858},
    {"Ökar kostnaden med", 10859},
    {"kr/MWh.°C", 10860},
    {"Januari", 9209},
    {"Februari", 3822},
    {"Mars", 3823},
    {"April", 3824},
    {"Maj", 3825},
    {"Juni", 3826},
    {"Juli", 3827},
    {"Augusti", 3828},
    {"September", 3829},
    {"Oktober", 3830},
    {"November", 3831},
    {"December", 3832},
    {"Fjärrvärmecentral-temperaturer", 10834},
    {"Dimensionerande effekt", 10835},
    {"Primärkretsens dimensionerande flöde", 10836},
    {"Returtemperatur vid utag av dimensionerande effekt", 10837},
    {"Tidsuppdelning", 10838},
    {"Framledningstemperatur i primärkrets", 10839},
    {"Samma värde hela året", 10840},
    {"Olika värde sommar och vinter", 10841},
    {"Olika värde sommar, vinter, vår och höst", 10842},
    {"Olika värden varje månad", 10843},
};

}  // namespace

// ---- supply-temperature dialog ----

DistrictHeatingTempForm::DistrictHeatingTempForm(Taxesystem_man_Class& tariff, QWidget* parent)
    : QDialog(parent), tariff_(tariff), ui_(std::make_unique<Ui::DistrictHeatingTempForm>()) {
    ui_->setupUi(this);
    setModal(true);
    ui_->Uppdelning->addItems({"Samma värde hela året", "Olika värde sommar och vinter",
                               "Olika värde sommar, vinter, vår och höst", "Olika värden varje månad"});
    ui_->DimEffekt->setText(N(tariff.DimensioneradEffekt));
    ui_->DimFlode->setText(N(tariff.DimensioneratFlöde));
    ui_->DimReturtemp->setText(N(tariff.DimensioneradReturtemp));
    // The stored number may lie outside the four choices: 7 selects the last one and -1 the first.
    ui_->Uppdelning->setCurrentIndex(std::clamp<int>(tariff.FramledningsUppdelning, 0, 3));
    ui_->Framledningstemp_0->setText(N(tariff.Framledningstemp(0)));
    connect(ui_->ok, &QPushButton::clicked, this, &DistrictHeatingTempForm::accept);
    connect(ui_->Cancel, &QPushButton::clicked, this, &DistrictHeatingTempForm::reject);
}

DistrictHeatingTempForm::~DistrictHeatingTempForm() = default;

// Cancel writes nothing; it is here that the boxes reach the tariff, which is the caller's own
// object and not a copy. All values are written before the dialog closes, so they are in place
// when `exec` returns.
void DistrictHeatingTempForm::accept() {
    tariff_.DimensioneradEffekt = Typed(ui_->DimEffekt);
    tariff_.DimensioneratFlöde = Typed(ui_->DimFlode);
    tariff_.DimensioneradReturtemp = Typed(ui_->DimReturtemp);
    tariff_.FramledningsUppdelning = static_cast<std::int16_t>(std::max(0, ui_->Uppdelning->currentIndex()));
    tariff_.Framledningstemp(0) = Typed(ui_->Framledningstemp_0);
    QDialog::accept();
}

// ---- the editor ----

Fjarrvarmetaxa_man::Fjarrvarmetaxa_man(PriceAdvanced& price, UserDialogs& dialogs, std::filesystem::path favourites,
                                       QWidget* parent)
    : QDialog(parent),
      price_(price),
      dialogs_(dialogs),
      editor_(price),
      favourites_(std::move(favourites)),
      ui_(std::make_unique<Ui::Fjarrvarmetaxa_man>()) {
    ui_->setupUi(this);
    setModal(true);
    ui_->ValAvupplosning_0->addItems({"Samma året runt", "Sommar/Vinter", "Sommar/VårochHöst/Vinter", "Månadsuppdelning"});
    // The entry at index i reads i + 1, so a `powerIndex` of 2 is the choice "3".
    for (int i = 1; i <= 12; ++i) ui_->ValAvupplosning_1->addItem(QString::number(i));
    // Each count is the highest index and not the number of entries, hence `<=`: a count of 2
    // gives the entries 0, 1 and 2. The index of an entry is also the value stored for it in the
    // extra's attribute.
    for (auto [combo, count, text] :
         {std::tuple{ui_->Villkar_Combo_0, Taxesystem_man_Class::VillkårsEnhetAntal(), &Taxesystem_man_Class::VillkårsEnhet},
          std::tuple{ui_->Villkar_Combo_1, Taxesystem_man_Class::VillkårJämförelseAntal(), &Taxesystem_man_Class::VillkårJämförelse},
          std::tuple{ui_->Villkar_sort_Combo, Taxesystem_man_Class::VillkårSortAntal(), &Taxesystem_man_Class::VillkårSort},
          std::tuple{ui_->Inverkan_Combo, Taxesystem_man_Class::ÅtgärdAntal(), &Taxesystem_man_Class::Åtgärd},
          std::tuple{ui_->Inverkan_Sort_Combo, Taxesystem_man_Class::ÅtgärdSortAntal(), &Taxesystem_man_Class::ÅtgärdSort}})
        for (int i = 0; i <= count; ++i) combo->addItem(Q(text(i)));
    // The rows and the menu must exist before `push` and `drawFavourites` at the end of the
    // constructor, which use the row widgets and the menu actions without testing them for null.
    buildRows();
    buildMenu();
    ui_->ExtraView->setVisible(false);

    connect(ui_->ValAvupplosning_0, &QComboBox::activated, this, [this](int i) {
        editor_.energyIndex = i;
        showRows();
    });
    connect(ui_->ValAvupplosning_1, &QComboBox::activated, this, [this](int i) {
        editor_.powerIndex = i;
        showRows();
    });
    connect(ui_->ok, &QPushButton::clicked, this, &Fjarrvarmetaxa_man::accept);
    connect(ui_->Cancel, &QPushButton::clicked, this, &Fjarrvarmetaxa_man::reject);
    connect(ui_->CH_Mode, &QPushButton::clicked, this, &Fjarrvarmetaxa_man::SwitchMode);
    connect(ui_->ExtraCost, &QPushButton::clicked, this, &Fjarrvarmetaxa_man::OpenExtraView);
    connect(ui_->FramledningsTemp_Command, &QPushButton::clicked, this, [this] {
        // Typed values go to the editor first, since `readWorking` builds on the editor and the
        // dialog writes straight into the tariff it returns.
        pull();
        DistrictHeatingTempForm d(editor_.readWorking(), this);
        if (texts_) TranslateDesignCaptions(d, texts_, kTariffCaptions);
        d.exec();
    });

    // The extra-cost panel: edits go to the working copy only when an extra
    // is shown and the change comes from the user, never while filling.
    connect(ui_->List1, &QListWidget::currentRowChanged, this, [this](int row) { showExtra(row + 1); });
    connect(ui_->Namn_TextBox, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (filling_ || shownExtra_ == 0) return;
        editor_.SetWorkingName(shownExtra_, Taxesystem_man_Class::HeldExtraName(t.toStdString(), texts_));
        // The one list entry is changed in place. Going through `fillList` would set the name box
        // again and move the cursor while the user types.
        if (QListWidgetItem* it = ui_->List1->item(shownExtra_ - 1)) it->setText(t);
    });
    // Attribute numbers of the extra: 1, 2, 4, 5 and 7 hold a combo index stored as a float, while
    // 3 and 6 hold numbers typed in the two boxes below. `showExtra` reads with the same pairs, so
    // a change here must be made there too.
    const std::pair<QComboBox*, int> combos[] = {{ui_->Villkar_Combo_0, 1}, {ui_->Villkar_Combo_1, 2},
                                                 {ui_->Villkar_sort_Combo, 4}, {ui_->Inverkan_Combo, 5},
                                                 {ui_->Inverkan_Sort_Combo, 7}};
    for (auto [combo, attribute] : combos)
        connect(combo, &QComboBox::activated, this, [this, a = attribute](int i) {
            if (!filling_ && shownExtra_ > 0) editor_.SetWorkingAttr(a, shownExtra_, static_cast<float>(i));
        });
    for (auto [box, attribute] : {std::pair{ui_->Villkar_Text, 3}, std::pair{ui_->Inverkan_Text, 6}})
        connect(box, &QLineEdit::textEdited, this, [this, box = box, a = attribute] {
            if (!filling_ && shownExtra_ > 0) editor_.SetWorkingAttr(a, shownExtra_, Typed(box));
        });
    connect(ui_->AddButton, &QPushButton::clicked, this, [this] {
        const int j = editor_.AddExtra();
        // A result of 0 or less leaves the list and its selection as they are.
        if (j > 0) fillList(j);
    });
    connect(ui_->SUB_Button, &QPushButton::clicked, this, [this] {
        const int k = ui_->List1->currentRow() + 1;
        if (k < 1) return;
        editor_.RemoveExtra(k);
        // The selection stays on the same position, now taken by whatever extra has that number.
        // If k is beyond the remaining count, nothing is selected.
        fillList(k <= editor_.workingCount() ? k : 0);
    });
    connect(ui_->ExtraView_OK, &QPushButton::clicked, this, [this] {
        // The rows' choices of extra sit in the combos until a `pull`. They must be read before
        // `fillExtraCombos` clears the combos and selects again from the editor's rows.
        pull();
        editor_.AcceptExtras();
        fillExtraCombos();
        ui_->ExtraView->setVisible(false);
    });
    connect(ui_->ExtraView_Cancel, &QPushButton::clicked, this, [this] {
        editor_.CancelExtras();
        ui_->ExtraView->setVisible(false);
    });

    push();
    drawFavourites();
}

Fjarrvarmetaxa_man::~Fjarrvarmetaxa_man() = default;

// Builds the widgets of `rows_`, whose index 0 is unused so that row r is also grid row r, below
// the headings in grid row 0. Object names mix two counts: for r = 3 the energy box is
// "ENERGI_03_AVGIFT_0" but its label "ENERGI_AVGIFT_Label_2". The digit ending a box name is the
// `index` that `DTextBox` takes. All twelve rows are always built; `showRows` hides the ones not
// in use.
void Fjarrvarmetaxa_man::buildRows() {
    // Twelve rows of the same controls (the window's control arrays).
    auto* grid = static_cast<QGridLayout*>(ui_->rowsArea->layout());
    const char* heads[] = {"Period", "Energiavgift kr/kWh", "Extra", "Nivå", "Maxeffekt kW", "", "Fast avgift kr/år",
                           "Effektavgift kr/kW"};
    for (int c = 0; c < 8; ++c) grid->addWidget(new QLabel(heads[c], ui_->rowsArea), 0, c);
    for (int r = 1; r <= 12; ++r) {
        Row& row = rows_[static_cast<std::size_t>(r)];
        const QString n = QString("%1").arg(r, 2, 10, QChar('0'));
        row.label = new QLabel(ui_->rowsArea);
        row.label->setObjectName(QString("ENERGI_AVGIFT_Label_%1").arg(r - 1));
        row.energy = new QLineEdit(ui_->rowsArea);
        row.energy->setObjectName("ENERGI_" + n + "_AVGIFT_0");
        row.extra = new QComboBox(ui_->rowsArea);
        row.extra->setObjectName(QString("Extra_%1").arg(r - 1));
        row.level = new QLabel(ui_->rowsArea);
        row.level->setObjectName(QString("Label_Head_Power_%1").arg(r - 1));
        row.limit = new QLineEdit(ui_->rowsArea);
        row.limit->setObjectName("ENERGI_" + n + "_AVGIFT_2");
        row.unlimited = new QPushButton(kUnlimited, ui_->rowsArea);
        row.unlimited->setObjectName(QString("Obegransad_%1").arg(r - 1));
        row.fixed = new QLineEdit(ui_->rowsArea);
        row.fixed->setObjectName("ENERGI_" + n + "_AVGIFT_3");
        row.power = new QLineEdit(ui_->rowsArea);
        row.power->setObjectName("ENERGI_" + n + "_AVGIFT_4");
        QWidget* w[] = {row.label, row.energy, row.extra, row.level, row.limit, row.unlimited, row.fixed, row.power};
        for (int c = 0; c < 8; ++c) grid->addWidget(w[c], r, c);
        connect(row.unlimited, &QPushButton::clicked, this, [this, r] {
            // The toggle works on the editor's row, so a limit just typed must be there first.
            // Afterwards the limit is the one box written back.
            pull();
            editor_.ToggleUnlimited(r);
            rows_[static_cast<std::size_t>(r)].limit->setText(Q(editor_.rows[static_cast<std::size_t>(r)].limit));
        });
    }
}

void Fjarrvarmetaxa_man::setTexts(kd7::Texts texts) {
    // The name box is read in the language it was shown in and shown again in the new one.
    const std::string held = Taxesystem_man_Class::HeldTariffName(S(ui_->Namn), texts_);
    // `tariffName`, `caption` and the functions called below read `texts_`, so the new language
    // must be in place before them. The argument is moved on to `favourites_` later, once this
    // copy has been taken.
    texts_ = texts;
    ui_->Namn->setText(tariffName(held));
    nameFavourites();
    favourites_.setTexts(std::move(texts));
    if (texts_) TranslateDesignCaptions(*this, texts_, kTariffCaptions);
    // These three set texts that depend on the mode, the extras and the chosen periods, so they
    // run after the general translation of the design captions.
    showModeTexts();
    fillExtraCombos();
    showRows();
}

// Finds a design caption's language text; one not in the table is shown as it stands. A caption of
// several lines is split at the first break and each part looked up: "vinter\n(dec-jan)" uses
// texts 10848 and 10849 and is joined again with the break.
QString Fjarrvarmetaxa_man::caption(const std::string& design) const {
    if (const std::size_t cut = design.find('\n'); cut != std::string::npos)
        return caption(design.substr(0, cut)) + '\n' + caption(design.substr(cut + 1));
    for (const DesignCaption& c : kTariffCaptions)
        if (c.design == design) return Q(TextOrDefault(texts_, c.text, design));
    return Q(design);
}

// Names have a held form, kept in the editor, and a shown form in the present language. This and
// `tariffName` turn held into shown; `pull` and the name boxes' readers use the `Held...`
// functions for the way back.
QString Fjarrvarmetaxa_man::extraName(const std::string& held) const {
    return Q(Taxesystem_man_Class::ShownExtraName(held, texts_));
}

QString Fjarrvarmetaxa_man::tariffName(const std::string& held) const {
    return Q(Taxesystem_man_Class::ShownTariffName(held, texts_));
}

// Sets the texts that vary with the mode, and the numbered level labels ("Nivå 3" in row 3). Both
// `push` and `setTexts` call it, since either the mode or the language may have changed.
void Fjarrvarmetaxa_man::showModeTexts() {
    const bool power = editor_.mode() == 1;
    setWindowTitle(Q(power ? TextOrDefault(texts_, 10827, "Fjärrvärmetaxa – Effekttaxa I")
                           : TextOrDefault(texts_, 10826, "Fjärrvärmetaxa")));
    ui_->CH_Mode->setText(Q(power ? TextOrDefault(texts_, 10806, "Ändra till Effekttaxa II")
                                  : TextOrDefault(texts_, 10805, "Ändra till Årstidstariff")));
    for (int r = 1; r <= 12; ++r) {
        const Row& w = rows_[static_cast<std::size_t>(r)];
        w.level->setText(Q(TextWith(texts_, 10821, "Nivå %1", {std::to_string(r)})));
        w.unlimited->setText(Q(TextOrDefault(texts_, 10822, kUnlimited)));
    }
}

void Fjarrvarmetaxa_man::buildMenu() {
    auto* bar = new QMenuBar(this);
    // The menu bar is attached to the dialog's layout, which `setupUi` creates, so that call must
    // come first.
    layout()->setMenuBar(bar);
    QMenu* arkiv = bar->addMenu("Arkiv");
    arkiv->setObjectName("MNU_Arkiv");
    QAction* load = arkiv->addAction("Hämta taxa", this, &Fjarrvarmetaxa_man::LoadTariff);
    load->setObjectName("mnuLoad");
    save_ = arkiv->addAction("Spara taxa", this, [this] { SaveTariff(false); });
    save_->setObjectName("Mnusave");
    arkiv->addAction("Spara taxa som...", this, [this] { SaveTariff(true); })->setObjectName("MnusaveAs");
    arkiv->addSeparator();
    addFav_ = arkiv->addAction("Lägg till som favoriter", this, &Fjarrvarmetaxa_man::AddToFavourites);
    addFav_->setObjectName("Mnu_AddToFav");
    delFav_ = arkiv->addAction("Ta bort som favoriter", this, &Fjarrvarmetaxa_man::RemoveFavourite);
    delFav_->setObjectName("Mnu_DelFromFav");
    arkiv->addAction("Extra energikostnader", this, &Fjarrvarmetaxa_man::OpenExtraView)->setObjectName("MNU_Extra");
    QMenu* fav = bar->addMenu("Favoriter");
    fav->setObjectName("Mnu_Fav_H");
    // Item 0 is the built-in standard tariff and items 1 to `kMaxFavourites` are fixed places for
    // favourites. They are made once, without a text; `nameFavourites` names those in use and
    // hides the others.
    for (int i = 0; i <= kMaxFavourites; ++i) {
        favItems_[static_cast<std::size_t>(i)] = fav->addAction(i == 0 ? "Standard" : "", this, [this, i] { OpenFavourite(i); });
        favItems_[static_cast<std::size_t>(i)]->setObjectName(QString("Mnu_Fav_%1").arg(i));
    }
}

// Gives the box for a row from 1 to 12 and the number at the end of its object name. The answer is
// null for a row outside that range or another index, such as 1, so callers must test it.
QLineEdit* Fjarrvarmetaxa_man::DTextBox(int row, int index) const {
    if (row < 1 || row > 12) return nullptr;
    const Row& r = rows_[static_cast<std::size_t>(row)];
    switch (index) {
    case 0: return r.energy;
    case 2: return r.limit;
    case 3: return r.fixed;
    case 4: return r.power;
    default: return nullptr;
    }
}

// Copies the name, choices and all twelve rows into the editor, hidden rows included, so values in
// rows out of view are kept. Numbers stay as typed text here. A combo with nothing selected gives
// -1, which is stored as 0.
void Fjarrvarmetaxa_man::pull() {
    TariffEditor& e = editor_;
    e.Namn = Taxesystem_man_Class::HeldTariffName(S(ui_->Namn), texts_);
    e.energyIndex = std::max(0, ui_->ValAvupplosning_0->currentIndex());
    e.powerIndex = std::max(0, ui_->ValAvupplosning_1->currentIndex());
    e.calcType = ui_->Effektavgiftberakning_1->isChecked() ? 1 : 0;
    for (int r = 1; r <= 12; ++r) {
        const Row& w = rows_[static_cast<std::size_t>(r)];
        TariffRow& row = e.rows[static_cast<std::size_t>(r)];
        row.energy = S(w.energy);
        row.limit = S(w.limit);
        row.fixed = S(w.fixed);
        row.power = S(w.power);
        row.extra = std::max(0, w.extra->currentIndex());
    }
}

// The reverse of `pull`: what was typed since the last `pull` is overwritten, so callers that mean
// to keep it must pull first. `filling_` tells the extra panel's handlers that changes meanwhile
// do not come from the user.
void Fjarrvarmetaxa_man::push() {
    filling_ = true;
    const TariffEditor& e = editor_;
    showModeTexts();
    ui_->Namn->setText(tariffName(e.Namn));
    ui_->ValAvupplosning_0->setCurrentIndex(e.energyIndex);
    ui_->ValAvupplosning_1->setCurrentIndex(e.powerIndex);
    (e.calcType == 1 ? ui_->Effektavgiftberakning_1 : ui_->Effektavgiftberakning_0)->setChecked(true);
    for (int r = 1; r <= 12; ++r) {
        const Row& w = rows_[static_cast<std::size_t>(r)];
        const TariffRow& row = e.rows[static_cast<std::size_t>(r)];
        w.energy->setText(Q(row.energy));
        w.limit->setText(Q(row.limit));
        w.fixed->setText(Q(row.fixed));
        w.power->setText(Q(row.power));
    }
    fillExtraCombos();
    // Plain save needs a file to write to, so it stays disabled until the tariff has a file name.
    save_->setEnabled(!e.FileName.empty());
    showRows();
    filling_ = false;
}

void Fjarrvarmetaxa_man::fillExtraCombos() {
    const std::vector<std::string> choices = editor_.extraChoices();
    for (int r = 1; r <= 12; ++r) {
        QComboBox* c = rows_[static_cast<std::size_t>(r)].extra;
        c->clear();
        // The first choice is the window's own "none"; the others are the extras' names.
        for (std::size_t k = 0; k < choices.size(); ++k) c->addItem(k == 0 ? caption(choices[k]) : extraName(choices[k]));
        // The row's number counts from the "none" entry at 0. If it no longer fits, for example 3
        // when just two extras are left (entries 0 to 2), the row falls back to "none".
        const int chosen = editor_.rows[static_cast<std::size_t>(r)].extra;
        c->setCurrentIndex(chosen >= 0 && chosen < c->count() ? chosen : 0);
    }
}

// The period columns and the power level columns share the grid rows but have separate counts.
// With 2 periods and 3 levels, rows 1 and 2 show both halves, row 3 the level half alone, and rows
// 4 to 12 nothing.
void Fjarrvarmetaxa_man::showRows() {
    const int n = editor_.energyRows();
    const int levels = editor_.powerRows();
    for (int r = 1; r <= 12; ++r) {
        const Row& w = rows_[static_cast<std::size_t>(r)];
        const bool energy = r <= n;
        for (QWidget* x : std::initializer_list<QWidget*>{w.label, w.energy, w.extra}) x->setVisible(energy);
        // `PeriodLabel` counts the kinds of division from 1, while the combo index starts at 0. An
        // empty answer leaves the label's text unchanged.
        const std::string label = TariffEditor::PeriodLabel(editor_.energyIndex + 1, r);
        if (energy && !label.empty()) w.label->setText(caption(label));
        const bool level = r <= levels;
        for (QWidget* x : std::initializer_list<QWidget*>{w.level, w.limit, w.unlimited, w.fixed, w.power})
            x->setVisible(level);
    }
}

// The order matters: the boxes are read, the price is committed and the dialog closed before
// `committed` is sent, so a receiver runs with the commit already done.
void Fjarrvarmetaxa_man::accept() {
    pull();
    editor_.Commit(price_);
    QDialog::accept();
    emit committed();
}

void Fjarrvarmetaxa_man::SwitchMode() {
    // The editor converts its own values and not the widgets', so they are read before the switch
    // and shown again after it.
    pull();
    editor_.SwitchMode();
    push();
}

// ---- files and favourites ----

void Fjarrvarmetaxa_man::LoadTariff() {
    FileChoice c;
    c.mode = FileChoice::Mode::Open;
    c.title = TextOrDefault(texts_, 11030, "Hämta taxa");
    c.filter = TextOrDefault(texts_, 10828, kTariffFilter);
    const std::optional<std::filesystem::path> file = dialogs_.chooseFile(c);
    // A cancelled file choice ends here, before anything has been read or changed.
    if (!file) return;
    pull();
    Taxesystem_man_Class& t = editor_.readWorking();
    // On failure the boxes keep what the user typed, as neither `DrawForm` nor `push` has run.
    if (!LoadTariffFile(*file, t, dialogs_, texts_)) return;
    editor_.DrawForm(t);
    push();
}

void Fjarrvarmetaxa_man::SaveTariff(bool askName) {
    pull();
    Taxesystem_man_Class& t = editor_.readWorking();
    std::filesystem::path file = editor_.FileName;
    // A tariff without a file is asked for a name even on plain save. Otherwise `file` is the name
    // kept from the last load or save.
    if (askName || file.empty()) {
        FileChoice c;
        c.mode = FileChoice::Mode::Save;
        c.title = TextOrDefault(texts_, 11031, "Spara taxa");
        c.filter = TextOrDefault(texts_, 10828, kTariffFilter);
        c.suggestedName = "taxa.xml";
        const std::optional<std::filesystem::path> chosen = dialogs_.chooseFile(c);
        if (!chosen) return;
        file = *chosen;
    }
    // The new name is taken over after a successful write, so a failed "save as" leaves the
    // earlier file as the target. Editor and tariff must both get it, since each carries a file
    // name of its own.
    if (!SaveTariffFile(file, t, dialogs_, texts_)) return;
    editor_.FileName = t.Filnamn = file.string();
    save_->setEnabled(true);
}

// Use this after the list itself may have changed; `nameFavourites` alone is enough when just the
// language has.
void Fjarrvarmetaxa_man::drawFavourites() {
    favourites_.DrawFavorits(dialogs_);
    nameFavourites();
}

void Fjarrvarmetaxa_man::nameFavourites() {
    const int n = favourites_.Count();
    for (int i = 1; i <= kMaxFavourites; ++i) {
        QAction* a = favItems_[static_cast<std::size_t>(i)];
        // Menu item i belongs to `Names()[i - 1]`, as item 0 is the standard tariff: item 3 shows
        // the name at index 2. The test on `n` also keeps the index inside the list.
        a->setText(i <= n ? tariffName(favourites_.Names()[static_cast<std::size_t>(i - 1)]) : QString());
        a->setVisible(i <= n);
    }
    // Adding stops when every place in the menu is taken, and removing when there is nothing to
    // remove.
    addFav_->setEnabled(n < kMaxFavourites);
    delFav_->setEnabled(n > 0);
}

void Fjarrvarmetaxa_man::AddToFavourites() {
    pull();
    Taxesystem_man_Class& t = editor_.readWorking();
    favourites_.Favorits_Add(editor_.Namn, t, dialogs_);
    editor_.FileName = t.Filnamn;
    drawFavourites();
}

void Fjarrvarmetaxa_man::RemoveFavourite() {
    favourites_.Favorits_Sub(dialogs_);
    drawFavourites();
}

// Item 0 resets the working tariff to the standard and the others load favourite i. If loading
// fails, the function returns before `push` and the window keeps its contents.
void Fjarrvarmetaxa_man::OpenFavourite(int i) {
    pull();
    Taxesystem_man_Class& t = editor_.readWorking();
    if (i == 0) {
        t.SetStandard();
    } else if (!favourites_.Load(i, t, dialogs_)) {
        return;
    }
    editor_.DrawForm(t);
    push();
}

// ---- the extra-cost panel ----

void Fjarrvarmetaxa_man::OpenExtraView() {
    // The rows are read before the editor opens its working list of extras. The `working...` calls
    // of the panel refer to that list until OK or Cancel.
    pull();
    editor_.OpenExtras();
    fillList(editor_.workingCount() > 0 ? 1 : 0);
    ui_->ExtraView->setVisible(true);
}

void Fjarrvarmetaxa_man::fillList(int select) {
    filling_ = true;
    ui_->List1->clear();
    for (int j = 1; j <= editor_.workingCount(); ++j) ui_->List1->addItem(extraName(editor_.workingName(j)));
    filling_ = false;
    ui_->List1->setCurrentRow(select - 1);
    // `setCurrentRow` sends a signal just when the row changes. With `select` 0 the cleared list
    // is already at -1, so the panel is filled by this direct call.
    showExtra(select);
}

void Fjarrvarmetaxa_man::showExtra(int j) {
    filling_ = true;
    // A number outside the list becomes 0: the text boxes are then emptied, the combos go to their
    // first entry, and the edit handlers store nothing.
    shownExtra_ = j >= 1 && j <= editor_.workingCount() ? j : 0;
    const int k = shownExtra_;
    ui_->Namn_TextBox->setText(k ? extraName(editor_.workingName(k)) : QString());
    const std::pair<QComboBox*, int> combos[] = {{ui_->Villkar_Combo_0, 1}, {ui_->Villkar_Combo_1, 2},
                                                 {ui_->Villkar_sort_Combo, 4}, {ui_->Inverkan_Combo, 5},
                                                 {ui_->Inverkan_Sort_Combo, 7}};
    for (auto [combo, a] : combos) {
        const float v = k ? editor_.workingAttr(a, k) : 0.0f;
        // The attribute is a float, so it is checked against the combo's entries before it is used
        // as an index; with three entries, 0 to 2 are taken.
        if (v >= 0 && v <= combo->count() - 1) combo->setCurrentIndex(static_cast<int>(v));
    }
    ui_->Villkar_Text->setText(k ? N(editor_.workingAttr(3, k)) : QString());
    ui_->Inverkan_Text->setText(k ? N(editor_.workingAttr(6, k)) : QString());
    filling_ = false;
}

}  // namespace kd7

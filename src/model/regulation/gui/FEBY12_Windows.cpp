/*
 * Builds and runs two modal forms for an energy requirement check, with controls placed at fixed
 * design positions. A user's change goes through a signal handler to the presenter, and `render`
 * then writes the presenter's view back to the controls, so the rules and the checked values live
 * in the presenter. The constructors create the controls first, then translate captions and widen
 * controls to fit, and call `render` last, since it touches controls that must already exist. The
 * object names given here matter beyond this code: the printout finds and sorts controls by them.
 */
#include "model/regulation/gui/FEBY12_Windows.h"

#include "base/Texts.h"
#include "platform/gui/DesignCaptions.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace kd7 {

namespace {

// The length is passed along, so the view need not end in a null character.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string S(const QString& s) { return s.toStdString(); }

// Places a control by its design position in twips.
template <class W>
W* at(W* w, const char* name, int left, int top, int width = 0, int height = 285) {
    // The name is the control's identity for the printout, which picks rows, sums and skipped
    // controls by it. The parent given at creation owns the control, so the raw pointer returned
    // here is never deleted by hand.
    w->setObjectName(name);
    // With no width the control takes the size its caption asks for, and `height` is not used.
    if (width == 0) {
        w->adjustSize();
        w->move(left / 15, top / 15);
    } else {
        // One pixel is 15 twips, so the default height 285 becomes 19 pixels and a row pitch of
        // 330 becomes 22. The division is on integers: a position that is not a multiple of 15
        // loses its remainder.
        w->setGeometry(left / 15, top / 15, width / 15, height / 15);
    }
    return w;
}

// Shows a list and its choice without sending signals; an index of -1 shows no choice.
void fillList(QComboBox* box, const std::vector<std::string>& items, int index) {
    const QSignalBlocker block(box);
    // Only the number of items is compared, so a list of unchanged length keeps the entries it has
    // and just moves its choice. That spares a rebuild on each `render`.
    if (box->count() != static_cast<int>(items.size())) {
        box->clear();
        for (const auto& t : items) box->addItem(Q(t));
    }
    box->setCurrentIndex(index);
}

// After the language's captions: a control placed at its own size grows to
// hold its caption.
void FitCaptions(QWidget& window) {
    // The search goes through all levels, so the controls on the shielding panel are fitted too,
    // even while it is hidden.
    for (QWidget* w : window.findChildren<QWidget*>()) {
        auto* label = qobject_cast<QLabel*>(w);
        // Labels that wrap are left alone: they have a fixed column width and would otherwise
        // stretch to one long line.
        const bool own = (label && !label->wordWrap()) || qobject_cast<QAbstractButton*>(w);
        // Only the width changes, and only upwards. The left edge stays, so a long translation
        // grows to the right.
        if (own && w->sizeHint().width() > w->width()) w->resize(w->sizeHint().width(), w->height());
    }
}

void showText(QLineEdit* box, const std::string& t, bool enabled) {
    const QSignalBlocker block(box);
    // `render` also runs while the user types in this very box. Setting the same text again would
    // throw the cursor to the end, so a digit typed in the middle of a number would move the
    // cursor away after each key.
    if (S(box->text()) != t) box->setText(Q(t));
    box->setEnabled(enabled);
}

void showCheck(QAbstractButton* box, bool on, bool enabled = true) {
    const QSignalBlocker block(box);
    box->setChecked(on);
    box->setEnabled(enabled);
}

// The position in this array is the row number used throughout the window: in the units,
// `kHasAuto`, the control arrays and the presenter's view. Row 4 is the sum, and several places
// treat it apart. The names also stand in `kCaptions`, so a changed spelling belongs in both
// places.
constexpr const char* kRowNames[13] = {"El",
                                       "Övrig bränsle",
                                       "Fjärrvärme",
                                       "Fjärrkyla",
                                       "Summa",
                                       "Medel uvärde",
                                       "Omslutningsarea",
                                       "Läckage flöde 50pa",
                                       "Obalanserat flöde flöde",
                                       "Koefficient e",
                                       "Koefficient f",
                                       "Ventilationsflöde",
                                       "Medelverkningsgrad"};
constexpr const char* kRowUnits[13] = {"kWh/m².ATemp", "kWh/m².ATemp", "kWh/m².ATemp", "kWh/m².ATemp",
                                       "kWh/m².ATemp", "kWh/m².C",     "m²",           "l/s",
                                       "l/s",          "-",            "-",            "l/s",
                                       "-"};
// The windows' design captions and their texts in the language.
constexpr DesignCaption kCaptions[] = {
    {"FEBY12_Passivhus", 15870},
    {"FEBY12 Minienergihus", 15871},
    {"FEBY12 Nollenergihuskrav", 15872},
    {"El", 715},
    {"Övrig bränsle", 15876},
    {"Fjärrvärme", 12037},
    {"Fjärrkyla", 7417},
    {"Summa", 7415},
    {"Medel uvärde", 18072},
    {"Omslutningsarea", 15878},
    {"Läckage flöde 50pa", 15879},
    {"Obalanserat flöde flöde", 15880},
    {"Koefficient e", 15881},
    {"Koefficient f", 15882},
    {"Ventilationsflöde", 15883},
    {"Medelverkningsgrad", 15884},
    {"Klimatzon", 10161},
    {"Använd krav byggt på klimatzon", 15885},
    {"Använd krav byggt på DVUT", 15886},
    {"Ortens DVUT", 15887},
    {"Verksamhetstid", 15888},
    {"timmar/vecka", 15889},
    {"Referensvärde för verksamhetstid ", 15890},
    {"Elvärmd byggnad", 15891},
    {"Blande bränslen", 15892},
    {"Levererad årsenergi till byggnaden", 15893},
    {"Auto", 2410},
    {"Välj", 15894},
    {"Ok", 12631},
    {"OK", 16},
    {"Avbryt", 5020},
    {"Skriv ut", 10281},
    {"Flera sidor exponerade", 15895},
    {"En sida exponerad", 15896},
    {"Ingen avskärmning. Öppet landskap eller höga byggnader", 15897},
    {"Måttlig avskärmning. Förortsmiljö, landskap med träd och andra byggnader.", 15898},
    {"Kraftig avskärmning. Byggnad i skog eller med genomsnittshöjd i city", 15899},
    {"Köpt energi", 5285},
    {"Producerad energi", 10477},
    {"Vägning", 15909},
    {"Balans", 15910},
};

// Rows that can switch between an automatic and a typed value. The sum (4), the unbalanced flow
// (8) and the two coefficients (9 and 10) have no such switch.
constexpr bool kHasAuto[13] = {true, true, true, true, false, true, true, true, false, false, false, true, true};

}  // namespace

// ---- passive house and mini-energy house ----

FEBY12_PAMWindow::FEBY12_PAMWindow(const FEBY12_PAM_Class& project, const FEBY12_class& table,
                                   const Feby12Facts* facts, NumericInputContext numbers, Feby12PrintServices print,
                                   QWidget* parent, Texts texts)
    : QDialog(parent),
      p_(std::make_unique<FEBY12_PAMPresenter>(project, table, facts, std::move(numbers), texts)),
      printing_(std::move(print)),
      texts_(std::move(texts)) {
    // The presenter has taken its copy of `texts` by now, and only afterwards was `texts` moved
    // into `texts_`. Members are initialised in the order the header declares them, so `p_` must
    // stay declared before `texts_`, or the presenter would be given an emptied object.
    const bool passive = p_->Passive();
    setObjectName(passive ? "FEBY12_Passivhus" : "FEBY12_MiniEnergihus");
    setWindowTitle(passive ? "FEBY12_Passivhus" : "FEBY12 Minienergihus");
    setFixedSize(9000 / 15, 11400 / 15);

    // The order counts. The panel is created after the rows so that it lies above them, and the
    // connections come last because they use buttons from both steps.
    buildRows();
    buildShieldingPanel();
    connectControls();
    // Without print settings there is nothing to print with, so the button is greyed out.
    print_->setEnabled(printing_.settings != nullptr);
    if (texts_) {
        // Captions are translated before they are measured. Texts that come from the presenter are
        // not design captions; `render` sets those afterwards.
        TranslateDesignCaptions(*this, texts_, kCaptions);
        FitCaptions(*this);
    }
    render();
}

// The requirement's choices, the delivered energy's rows and the window's buttons.
void FEBY12_PAMWindow::buildRows() {
    at(new QLabel("Klimatzon", this), "Label1", 120, 120);
    zone_ = at(new QComboBox(this), "Klimatzon", 120, 360, 3000, 315);
    method_[0] = at(new QRadioButton("Använd krav byggt på klimatzon", this), "CalcMethod_I_0", 3360, 120);
    method_[1] = at(new QRadioButton("Använd krav byggt på DVUT", this), "CalcMethod_I_1", 3360, 420);
    at(new QLabel("Ortens DVUT", this), "Label4", 120, 840);
    dvutList_ = at(new QComboBox(this), "DVUT_12_Lista", 120, 1080, 3000, 315);
    dvut_ = at(new QLineEdit(this), "DVUT_12", 3240, 1080, 900, 315);
    at(new QLabel("C", this), "Label5", 4200, 1110);
    at(new QLabel("Verksamhetstid", this), "Label2", 120, 1560);
    time_ = at(new QLineEdit(this), "Verksamhetstid", 1560, 1530, 900, 315);
    at(new QLabel("timmar/vecka", this), "Label3", 2520, 1560);
    // The list and its Avbryt button share their place with the button made next. The list spans
    // 3960 to 6960 and Avbryt 7020 to 7920, while the button spans 3960 to 7920 and so covers both
    // until the view hides it.
    refList_ = at(new QComboBox(this), "Verksamhetstid_RefLista", 3960, 1530, 3000, 315);
    refCancel_ = at(new QPushButton("Avbryt", this), "Verksamhetstid_Avbryt", 7020, 1530, 900, 315);
    refButton_ = at(new QPushButton("Referensvärde för verksamhetstid ", this), "Verksamhetstid_Referensvärde", 3960,
                    1530, 3960, 315);
    el_ = at(new QCheckBox("Elvärmd byggnad", this), "El_värmd", 120, 2040);
    mixed_ = at(new QCheckBox("Blande bränslen", this), "Blandade", 2520, 2040);
    at(new QLabel("Levererad årsenergi till byggnaden", this), "Label7", 120, 2460);
    for (int i = 0; i < 13; ++i) {
        const auto u = static_cast<std::size_t>(i);
        const int top = 2760 + i * 330;
        // The name labels are numbered without the sum row: rows 0 to 3 are names_0 to names_3,
        // row 4 is Name_x, and row 5 is names_4. The units, fields and Auto boxes keep the row
        // number, so names_4 belongs beside ET_5 and Sort_5. The printout looks up names_3,
        // Sort_3, ET_3, ET_4, Name_x and Sort_x.
        const std::string n = i == 4 ? "Name_x" : "names_" + std::to_string(i < 4 ? i : i - 1);
        const std::string s = i == 4 ? "Sort_x" : "Sort_" + std::to_string(i);
        const std::string e = "ET_" + std::to_string(i), a = "AT_" + std::to_string(i);
        // Labels sit 30 twips, two pixels, lower than the fields so that their texts line up.
        names_[u] = at(new QLabel(kRowNames[i], this), n.c_str(), 120, top + 30);
        et_[u] = at(new QLineEdit("0", this), e.c_str(), 2400, top, 1200, 300);
        sort_[u] = at(new QLabel(kRowUnits[i], this), s.c_str(), 3720, top + 30);
        // A box is made for each row, also where it is never shown, so that `at_` holds no null
        // pointer and `render` can run over all 13 rows.
        at_[u] = at(new QCheckBox("Auto", this), a.c_str(), 4920, top);
        at_[u]->setVisible(kHasAuto[i]);
        if (kHasAuto[i])
            connect(at_[u], &QCheckBox::clicked, this, [this, i](bool on) {
                // `clicked` comes from the user and not from `setChecked`, so `render` cannot
                // start this handler again. The row number is captured by value because the loop
                // variable is gone when the handler runs.
                p_->SetAT(i, on);
                render();
            });
        // The sum is a result, so typing there is not connected to the presenter.
        if (i != 4)
            connect(et_[u], &QLineEdit::textEdited, this, [this, i](const QString& t) {
                p_->SetET(i, S(t));
                render();
            });
    }
    // Placed at the height of row 9, Koefficient e: 2760 + 9 * 330 = 5730 twips, or pixel 382.
    select_ = at(new QPushButton("Välj", this), "Select_E_and_F", 5880, 2760 + 9 * 330, 900, 300);
    for (int k = 0; k < 4; ++k) {
        const std::string n = "Label6_" + std::to_string(k);
        label6_[static_cast<std::size_t>(k)] = at(new QLabel(this), n.c_str(), 120, 7200 + k * 300, 5200, 285);
    }
    diagram_ = at(new Feby12DiagramBox(this), "ResPic", 5400, 7200, 3480, 3300);
    ok_ = at(new QPushButton("Ok", this), "ok", 120, 10800, 1200, 375);
    cancel_ = at(new QPushButton("Avbryt", this), "Cancel", 1440, 10800, 1200, 375);
    print_ = at(new QPushButton("Skriv ut", this), "Print", 2760, 10800, 1200, 375);
}

// The wind-shielding table, brought over the whole window by "Välj".
void FEBY12_PAMWindow::buildShieldingPanel() {
    // As large as the window itself. Its controls are children of the panel, so hiding or raising
    // the panel takes them all along.
    panel_ = at(new QWidget(this), "PCQLÄCK_Picture", 0, 0, 9000, 11400);
    // Without a filled background the rows beneath would show through.
    panel_->setAutoFillBackground(true);
    at(new QLabel("Koefficient e", panel_), "Koeffs29", 4200, 600);
    exposure_[0] = at(new QCheckBox("Flera sidor exponerade", panel_), "CheckKoeff_1_0", 4200, 960);
    exposure_[1] = at(new QCheckBox("En sida exponerad", panel_), "CheckKoeff_1_1", 6600, 960);
    const char* screens[3] = {"Ingen avskärmning. Öppet landskap eller höga byggnader",
                              "Måttlig avskärmning. Förortsmiljö, landskap med träd och andra byggnader.",
                              "Kraftig avskärmning. Byggnad i skog eller med genomsnittshöjd i city"};
    // The cells are read in pairs: an even index is the column for several exposed sides, an odd
    // one the column for one side. Index 5 is column 1, row 2, so "0.01" stands under the single
    // exposed side and beside the strongest shielding. The last pair, "15" and "20", holds
    // Koefficient f.
    const char* cellText[8] = {"0.10", "0.03", "0.07", "0.02", "0.04", "0.01", "15", "20"};
    for (int s = 0; s < 3; ++s) {
        const int top = 1440 + s * 600;
        const std::string c = "CheckKoeff_2_" + std::to_string(s);
        screening_[static_cast<std::size_t>(s)] = at(new QCheckBox(panel_), c.c_str(), 120, top);
        // The name differs for the last text in the passive-house window, but both forms contain
        // "Koeffs", which is what makes the printout leave the label out.
        const std::string l = (s == 2 && p_->Passive() ? "Koeffsl" : "Koeffs") + std::to_string(34 + s);
        auto* label = at(new QLabel(screens[s], panel_), l.c_str(), 480, top, 3600, 540);
        // Wrapping keeps the long text inside its 3600 twips, clear of the cells at 4200, and
        // exempts it from `FitCaptions`.
        label->setWordWrap(true);
        connect(screening_[static_cast<std::size_t>(s)], &QCheckBox::clicked, this, [this, s](bool on) {
            p_->SetScreening(s, on);
            render();
        });
    }
    at(new QLabel("Koefficient f", panel_), "Koeffs37", 120, 3360);
    for (int c = 0; c < 8; ++c) {
        const std::string n = "Koeffs_" + std::to_string(c);
        const int col = c % 2, row = c / 2;
        // The fourth row gets 120 twips extra and lands at 1440 + 1800 + 120 = 3360, level with
        // the caption Koefficient f.
        auto* cell = at(new QLabel(cellText[c], panel_), n.c_str(), 4200 + col * 2400, 1440 + row * 600 + (row == 3 ? 120 : 0),
                        1800, 400);
        // A label paints no background of its own by default; the cells are coloured in `render`.
        cell->setAutoFillBackground(true);
        cells_[static_cast<std::size_t>(c)] = cell;
    }
    for (int x = 0; x < 2; ++x)
        connect(exposure_[static_cast<std::size_t>(x)], &QCheckBox::clicked, this, [this, x](bool on) {
            p_->SetExposure(x, on);
            render();
        });
    ok1_ = at(new QPushButton("&OK", panel_), "Ok_1", 4200, 4200, 1200, 375);
    cancel1_ = at(new QPushButton("&Avbryt", panel_), "Cancel_1", 5520, 4200, 1200, 375);
}

// In the handlers the comma makes the presenter's call finish before `render` starts, so the
// window shows the new state. The whole view is shown again each time, because one choice can
// change other fields, their enabling and the result.
void FEBY12_PAMWindow::connectControls() {
    connect(method_[0], &QRadioButton::clicked, this, [this] { p_->SetCalcMethod(0), render(); });
    connect(method_[1], &QRadioButton::clicked, this, [this] { p_->SetCalcMethod(1), render(); });
    // `activated` is sent for a choice by the user, not for `setCurrentIndex`, so filling the
    // lists in `render` does not come back here.
    connect(zone_, &QComboBox::activated, this, [this](int i) { p_->SelectKlimatzon(i), render(); });
    connect(dvutList_, &QComboBox::activated, this, [this](int i) { p_->SelectDvut(i), render(); });
    connect(dvut_, &QLineEdit::textEdited, this, [this](const QString& t) { p_->SetDVUT_12(S(t)), render(); });
    connect(time_, &QLineEdit::textEdited, this, [this](const QString& t) { p_->SetVerksamhetstid(S(t)), render(); });
    connect(refButton_, &QPushButton::clicked, this, [this] { p_->ShowReferenceList(), render(); });
    connect(refCancel_, &QPushButton::clicked, this, [this] { p_->HideReferenceList(), render(); });
    connect(refList_, &QComboBox::activated, this, [this](int i) { p_->SelectReference(i), render(); });
    connect(el_, &QCheckBox::clicked, this, [this](bool on) { p_->SetElVärmd(on), render(); });
    connect(mixed_, &QCheckBox::clicked, this, [this](bool on) { p_->SetBlandade(on), render(); });
    connect(select_, &QPushButton::clicked, this, [this] { p_->OpenPanel(), render(); });
    connect(ok1_, &QPushButton::clicked, this, [this] { p_->PanelOk(), render(); });
    connect(cancel1_, &QPushButton::clicked, this, [this] { p_->PanelCancel(), render(); });
    // Accepting only closes the dialog with its result. Nothing is copied back here: the owner
    // takes the values from the presenter.
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(print_, &QPushButton::clicked, this, [this] {
        const bool passive = p_->Passive();
        const std::string title = passive ? TextOrDefault(texts_, 15873, "Passivhus FEBY12")
                                          : TextOrDefault(texts_, 15874, "Minienergihus FEBY12");
        const std::string name = passive ? TextOrDefault(texts_, 16858, "Passivhus_FEBY12")
                                         : TextOrDefault(texts_, 16859, "Minienergihus_FEBY12");
        // The divisor sets the horizontal scale of the printout. At 500 the window's 9000 twips
        // span 18 units of the page; the zero-energy window uses 600 for its greater width.
        PrintFeby12Window(printing_, *this, true, title, name + ".pdf",
                          500, texts_);
    });
}

FEBY12_PAMWindow::~FEBY12_PAMWindow() = default;

void FEBY12_PAMWindow::render() {
    const FEBY12_PAMView& v = p_->View();
    // The two radio buttons exclude each other. Clearing the one that is checked has no effect in
    // Qt; checking the other one clears it. So going from method 0 to 1 comes right in the second
    // pass.
    for (int m = 0; m < 2; ++m) showCheck(method_[static_cast<std::size_t>(m)], v.CalcMethod == m);
    fillList(zone_, v.KlimatzonItems, v.KlimatzonIndex);
    fillList(dvutList_, v.DvutItems, v.DvutIndex);
    showText(dvut_, v.DVUT_12, true);
    showText(time_, v.Verksamhetstid, true);
    {
        const QSignalBlocker block(refList_);
        // The reference texts are loaded once, at the first `render`, and stay for the life of the
        // window.
        if (refList_->count() == 0)
            for (const auto& t : v.RefItems) refList_->addItem(Q(t));
        refList_->setPlaceholderText(Q(TextOrDefault(texts_, 15900, "Välj lämplig byggnadstyp")));
        // The list is a way to fetch a value, not a setting: after each choice it goes back to no
        // selection and shows the placeholder again.
        refList_->setCurrentIndex(-1);
    }
    refButton_->setVisible(v.RefButtonVisible);
    // Raising puts the button above all its siblings, the shielding panel included. The panel must
    // therefore be raised later in this method, or the button would show through an open panel.
    refButton_->raise();
    showCheck(el_, v.ElVärmd, v.ElEnabled);
    showCheck(mixed_, v.Blandade, v.BlandadeEnabled);
    for (std::size_t i = 0; i < 13; ++i) {
        showText(et_[i], v.ET[i], v.ETEnabled[i]);
        // Values are written to hidden rows as well, so a row is up to date when it comes back.
        if (kHasAuto[i]) showCheck(at_[i], v.AT[i]);
        const bool shown = v.RowVisible[i];
        names_[i]->setVisible(shown);
        et_[i]->setVisible(shown);
        sort_[i]->setVisible(shown);
        // Both conditions are needed: showing a row must not bring out the box of a row that has
        // no automatic value.
        at_[i]->setVisible(shown && kHasAuto[i]);
    }
    for (std::size_t k = 0; k < 4; ++k) label6_[k]->setText(Q(v.Label6[k]));
    diagram_->SetDiagram(v.Diagram);
    panel_->setVisible(v.PanelVisible);
    if (v.PanelVisible) panel_->raise();
    for (std::size_t x = 0; x < 2; ++x) showCheck(exposure_[x], v.Exposure[x]);
    for (std::size_t s = 0; s < 3; ++s) showCheck(screening_[s], v.Screening[s]);
    // Red marks the cells the view points out. An empty style sheet takes the colours away again,
    // so no mark stays behind after a new choice.
    for (std::size_t c = 0; c < 8; ++c)
        cells_[c]->setStyleSheet(v.CellRed[c] ? "background: rgb(255, 0, 0); color: rgb(255, 255, 255);" : "");
    // The panel's OK button can be missing while the panel is open; its Avbryt button is not
    // hidden here.
    ok1_->setVisible(v.Ok1Visible);
}

// ---- zero-energy house ----

FEBY12_Nollenergihus::FEBY12_Nollenergihus(const FEBY12_Nollenergihus_Class& project, const Feby12Facts* facts,
                                           NumericInputContext numbers, Feby12PrintServices print, QWidget* parent,
                                           Texts texts)
    : QDialog(parent),
      p_(std::make_unique<FEBY12_NollPresenter>(project, facts, std::move(numbers))),
      printing_(std::move(print)),
      texts_(std::move(texts)) {
    // Here too `print_` depends on the settings, and `render` comes after all controls exist.
    setObjectName("FEBY12_Nollenergihus");
    setWindowTitle("FEBY12 Nollenergihuskrav");
    setFixedSize(10200 / 15, 4800 / 15);
    at(new QLabel("Köpt energi", this), "Label3", 1800, 120);
    at(new QLabel("Producerad energi", this), "Label5", 4320, 120);
    at(new QLabel("Vägning", this), "Label6", 6840, 120);
    const char* names[6] = {"El", "Övrig bränsle", "Fjärrvärme", "Fjärrkyla", "Summa", "Balans"};
    const FEBY12_NollView& v = p_->View();
    for (int i = 0; i < 6; ++i) {
        const int top = 480 + i * 400;
        const std::string n = "Name_" + std::to_string(i), s = "Sort_" + std::to_string(i);
        at(new QLabel(names[i], this), n.c_str(), 120, top + 30);
        at(new QLabel("kWh/m².ATemp", this), s.c_str(), 7800, top + 30);
        if (i < 4) {
            const std::string q = "Qvote_" + std::to_string(i);
            // The weights are read once, at construction. `render` does not write them again, so
            // they stand as fixed text while the window is open.
            at(new QLabel(Q(v.Qvote[static_cast<std::size_t>(i)]), this), q.c_str(), 6840, top + 30);
        }
        if (i > 4) break;
        const auto u = static_cast<std::size_t>(i);
        const std::string e = "ET_" + std::to_string(i), f = "EF_" + std::to_string(i);
        et_[u] = at(new QLineEdit("0", this), e.c_str(), 1800, top, 1200, 300);
        ef_[u] = at(new QLineEdit("0", this), f.c_str(), 4320, top, 1200, 300);
        if (i == 4) {
            // The sum fields are results. They get no Auto box and no handler, and `render` keeps
            // them disabled.
            et_[u]->setEnabled(false), ef_[u]->setEnabled(false);
            break;
        }
        const std::string a = "AT_" + std::to_string(i), b = "AF_" + std::to_string(i);
        at_[u] = at(new QCheckBox("Auto", this), a.c_str(), 3120, top);
        af_[u] = at(new QCheckBox("Auto", this), b.c_str(), 5640, top);
        // Bought and produced energy have separate setters, fields and Auto boxes, but share the
        // row number. Energy row 2 is top 480 + 2 * 400 = 1280 twips in both columns.
        connect(et_[u], &QLineEdit::textEdited, this, [this, i](const QString& t) { p_->SetET(i, S(t)), render(); });
        connect(ef_[u], &QLineEdit::textEdited, this, [this, i](const QString& t) { p_->SetEF(i, S(t)), render(); });
        connect(at_[u], &QCheckBox::clicked, this, [this, i](bool on) { p_->SetAT(i, on), render(); });
        connect(af_[u], &QCheckBox::clicked, this, [this, i](bool on) { p_->SetAF(i, on), render(); });
    }
    bal_ = at(new QLineEdit(this), "Bal", 1800, 480 + 5 * 400, 1200, 300);
    bal_->setReadOnly(true);  // a result: readable and copyable, not typed
    ok_ = at(new QPushButton("Ok", this), "ok", 120, 4200, 1200, 375);
    cancel_ = at(new QPushButton("Avbryt", this), "Cancel", 1440, 4200, 1200, 375);
    print_ = at(new QPushButton("Skriv ut", this), "Print", 2760, 4200, 1200, 375);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(print_, &QPushButton::clicked, this, [this] {
        // `false` chooses the simpler printout, which goes by the kind of control and not by its
        // name.
        PrintFeby12Window(printing_, *this, false, TextOrDefault(texts_, 15875, "Nollenergihus FEBY12"),
                          TextOrDefault(texts_, 16860, "Nollenergihus_FEBY12") + ".pdf", 600, texts_);
    });
    print_->setEnabled(printing_.settings != nullptr);
    if (texts_) {
        TranslateDesignCaptions(*this, texts_, kCaptions);
        FitCaptions(*this);
    }
    render();
}

FEBY12_Nollenergihus::~FEBY12_Nollenergihus() = default;

// Shows the four energy rows with their enabling from the view, then the results.
void FEBY12_Nollenergihus::render() {
    const FEBY12_NollView& v = p_->View();
    for (std::size_t i = 0; i < 4; ++i) {
        showText(et_[i], v.ET[i], v.ETEnabled[i]);
        showText(ef_[i], v.EF[i], v.EFEnabled[i]);
        showCheck(at_[i], v.AT[i]);
        showCheck(af_[i], v.AF[i]);
    }
    // Index 4 is the sum in both columns; it has no entry in `at_` or `af_`, which hold four
    // boxes.
    showText(et_[4], v.ET[4], false);
    showText(ef_[4], v.EF[4], false);
    // Enabled, but still read-only from the constructor, so the text can be selected and copied.
    showText(bal_, v.Bal, true);
}

}  // namespace kd7

/*
 * Moves values between the pressure-test form and a PressureTestDialog that does the calculating.
 * The usual round is pull(), which copies the widgets into dialog_, then a calculation there, then
 * push(), which writes inputs and results back. pushing_ is set during push() so that the signals
 * it causes do not start another round. store() has dialog_ write to the building and the
 * ventilation state and reports that through hooks_, while remember() passes on the ventilation
 * state alone. Both objects are held by reference and must outlive the window.
 */
#include "model/ventilation/gui/calculators/WindCalculationWindow.h"

#include "platform/UserDialogs.h"
#include "ui_WindCalculation_II.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kd7 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

WindCalculationWindow::WindCalculationWindow(BuildingInput& b, VentilationState& v, PressureTestDialog::Services s,
                                             EditorCommitHooks hooks, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::WindCalculation_II>()),
      building_(b),
      ventilation_(v),
      services_(s),
      dialog_(b, v, s),
      hooks_(std::move(hooks)) {
    ui_->setupUi(this);
    const auto T = [this](int n) { return Q(dialog_.Caption(n)); };
    ui_->Label1->setText(T(7507) + " " + T(7509));
    ui_->Label2->setText(T(7508) + " " + T(7509) + " [Pa]");
    ui_->Label3->setText(T(7516) + T(7517));
    ui_->Label4->setText(T(17146));
    ui_->Label5->setText(T(7514) + " [m³]");
    ui_->Label6->setText(T(7524));
    ui_->Label7->setText(T(7523));
    ui_->Label8->setText(T(7522));
    ui_->Label10->setText(T(7513) + " [m²]");
    ui_->Result_8->setText(T(7525));
    ui_->AverageWind_0->setText(T(7518) + T(7516) + T(7520) + " 10 Pa");
    ui_->AverageWind_1->setText(T(7519) + T(7516) + T(7520) + " 5 Pa");
    ui_->AverageWind_2->setText(T(7521));
    // Raises the first letter only; an empty caption stays empty.
    auto cap = [](QString t) { return t.left(1).toUpper() + t.mid(1); };
    ui_->Part_4->setText(cap(T(442)));
    ui_->Part_5->setText(cap(T(441)));
    ui_->BBRTEXT->setText(T(7527));
    ui_->BBRTEXT->setVisible(false);

    pushing_ = true;
    for (const auto& i : dialog_.StartvalueItems()) ui_->Startvalue->addItem(Q(i));
    for (const auto& i : dialog_.FlowSortItems()) ui_->MyFlowSort->addItem(Q(i));
    pushing_ = false;
    // Fills the form before the signals below are connected, so opening the window does not run
    // changed().
    push();

    // textEdited fires for the user's typing but not for the setText() calls in push(), so these
    // boxes do not feed back.
    for (QLineEdit* e : {ui_->Flow, ui_->PressureMeasurment, ui_->AverageWindValue, ui_->Surroundingarea,
                         ui_->FloorArea, ui_->BuildinVolume, ui_->Hojd, ui_->Temp})
        connect(e, &QLineEdit::textEdited, this, [this] { changed(); });
    QRadioButton* winds[] = {ui_->AverageWind_0, ui_->AverageWind_1, ui_->AverageWind_2, ui_->AverageWind_3};
    for (int i = 0; i <= 3; ++i)
        connect(winds[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // toggled comes from the button going off as well as the one going on; only the latter
            // counts, and not while push() sets it.
            if (!on || pushing_) return;
            // The old choice may still read as checked while the new one turns on.
            pull();
            // Has to follow pull(): on a move from 0 to 2, pull() may still find 0, and this line
            // replaces it with 2.
            dialog_.AverageWind = i;
            dialog_.Calc();
            push();
        });
    // Unlike activated, this signal also fires when push() sets the index; changed() then returns
    // at once because of pushing_.
    connect(ui_->MyFlowSort, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { changed(); });
    QCheckBox* parts[] = {ui_->Part_0, ui_->Part_1, ui_->Part_2, ui_->Part_3, ui_->Part_4, ui_->Part_5};
    for (QCheckBox* c : parts)
        connect(c, &QCheckBox::clicked, this, [this, c] {
            if (pushing_) return;
            pull();
            dialog_.PartClick();
            push();
            // The base slab as part of the envelope may be kept for the building.
            if (c == ui_->Part_5 && services_.ui &&
                services_.ui->yes(dialog_.Caption(17007, "Vill du lagra detta värde för byggnaden?"),
                                  dialog_.Caption(17008, "Fråga"), false)) {
                // The question comes on ticking and on unticking, so 1 or 0 may be kept; a change
                // is reported only if the building held another value.
                const std::int16_t on = c->isChecked() ? 1 : 0;
                if (building_.Bl_FloorAsSurround != on) {
                    building_.Bl_FloorAsSurround = on;
                    hooks_.changed("Provtryckningsvärden");
                }
            }
        });
    connect(ui_->Startvalue, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        // The boxes are read first, so that push() does not put older texts back over what was
        // typed.
        pull();
        dialog_.StartvalueClick(i);
        dialog_.PartClick();
        push();
    });
    connect(ui_->Command1, &QPushButton::clicked, this, [this] { ui_->BBRTEXT->setVisible(!ui_->BBRTEXT->isVisible()); });
    connect(ui_->Command2, &QPushButton::clicked, this, [this] { store(); });
    connect(ui_->ok, &QPushButton::clicked, this, [this] { remember(); });
}

// Defined here, where the Ui class is complete, because unique_ptr cannot delete a type that is
// only declared in the header.
WindCalculationWindow::~WindCalculationWindow() = default;

void WindCalculationWindow::pull() {
    PressureTestDialog& d = dialog_;
    d.Flow = ui_->Flow->text().toStdString();
    d.PressureMeasurment = ui_->PressureMeasurment->text().toStdString();
    d.AverageWindValue = ui_->AverageWindValue->text().toStdString();
    d.Surroundingarea = ui_->Surroundingarea->text().toStdString();
    d.FloorArea = ui_->FloorArea->text().toStdString();
    d.BuildinVolume = ui_->BuildinVolume->text().toStdString();
    d.Hojd = ui_->Hojd->text().toStdString();
    d.Temp = ui_->Temp->text().toStdString();
    // currentIndex() is -1 when nothing is selected; that becomes 0 here.
    d.MyFlowSort = std::max(0, ui_->MyFlowSort->currentIndex());
    // Cleared first, so that the choice stays empty when no button is checked. If two read as
    // checked, the lower index wins.
    d.AverageWind.reset();
    const QRadioButton* winds[] = {ui_->AverageWind_0, ui_->AverageWind_1, ui_->AverageWind_2, ui_->AverageWind_3};
    for (int i = 0; i <= 3; ++i)
        if (winds[i]->isChecked() && !d.AverageWind) d.AverageWind = i;
    const QCheckBox* parts[] = {ui_->Part_0, ui_->Part_1, ui_->Part_2, ui_->Part_3, ui_->Part_4, ui_->Part_5};
    for (int i = 0; i <= 5; ++i) d.Part[static_cast<std::size_t>(i)] = parts[i]->isChecked();
}

void WindCalculationWindow::push() {
    pushing_ = true;
    const PressureTestDialog& d = dialog_;
    auto set = [](QLineEdit* e, const std::string& t) {
        // Writing only a differing text keeps the cursor in place, as setText() moves it to the
        // end.
        if (e->text().toStdString() != t) e->setText(Q(t));
    };
    set(ui_->Flow, d.Flow), set(ui_->PressureMeasurment, d.PressureMeasurment);
    set(ui_->AverageWindValue, d.AverageWindValue), set(ui_->Surroundingarea, d.Surroundingarea);
    set(ui_->FloorArea, d.FloorArea), set(ui_->BuildinVolume, d.BuildinVolume);
    set(ui_->Hojd, d.Hojd), set(ui_->Temp, d.Temp);
    ui_->MyFlowSort->setCurrentIndex(d.MyFlowSort);
    ui_->Startvalue->setCurrentIndex(d.Startvalue);
    QRadioButton* winds[] = {ui_->AverageWind_0, ui_->AverageWind_1, ui_->AverageWind_2, ui_->AverageWind_3};
    for (int i = 0; i <= 3; ++i) winds[i]->setChecked(d.AverageWind && *d.AverageWind == i);
    QCheckBox* parts[] = {ui_->Part_0, ui_->Part_1, ui_->Part_2, ui_->Part_3, ui_->Part_4, ui_->Part_5};
    QLabel* areas[] = {ui_->Label11_6, ui_->Label11_7, ui_->Label11_8, ui_->Label11_9, ui_->Label11_10, ui_->Label11_11};
    for (int i = 0; i <= 5; ++i) {
        parts[i]->setChecked(d.Part[static_cast<std::size_t>(i)]);
        parts[i]->setEnabled(d.PartsEnabled);
        areas[i]->setText(Q(d.PartAreaText(i)));
    }
    QLineEdit* results[] = {ui_->ResultatText_0, ui_->ResultatText_1, ui_->ResultatText_2, ui_->ResultatText_3,
                            ui_->ResultatText_4, ui_->ResultatText_5, ui_->ResultatText_6, ui_->ResultatText_7};
    for (int i = 0; i <= 7; ++i) results[i]->setText(Q(d.ResultatText[static_cast<std::size_t>(i)]));
    QLabel* rows[] = {ui_->Result_1, ui_->Result_2, ui_->Result_3};
    // Result is used from index 1 but the row labels are held from 0, so Result[1] goes to
    // rows[0].
    for (int i = 1; i <= 3; ++i) rows[i - 1]->setText(Q(d.Result[static_cast<std::size_t>(i)]));
    pushing_ = false;
}

void WindCalculationWindow::changed() {
    if (pushing_) return;
    pull();
    dialog_.Calc();
    push();
}

void WindCalculationWindow::store() {
    pull();
    // Calculates from the current boxes, so that the stored values do not lag behind the form.
    dialog_.Calc();
    push();
    // A false return leaves the window open, with nothing reported and no recalculation.
    if (!dialog_.Store(building_, ventilation_)) return;
    hooks_.changed("Provtryckningsvärden");
    hooks_.calculate();
    accept();
}

void WindCalculationWindow::remember() {
    pull();
    // A box that holds no number is not remembered; the window closes all the same.
    dialog_.Remember(ventilation_);
    // Closes with the rejected result; neither hook is called on this path.
    reject();
}

}  // namespace kd7

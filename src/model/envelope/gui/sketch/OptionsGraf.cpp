/*
 * Carries the sketch settings between the presenter and a dialog, as text in both directions. The
 * constructor wires the controls and then fills them from the presenter; OK gathers them into a
 * fresh options record and hands it back, and the presenter decides whether the figures are
 * accepted. A flag beside the boxes records whether the user touched the mass setting, and travels
 * with the record. The presenter and the number context are held by reference, so both must
 * outlive the dialog.
 */
#include "model/envelope/gui/sketch/OptionsGraf.h"

#include "model/envelope/gui/facades/FormCaptions.h"

#include "platform/gui/FormLanguageTexts.h"
#include "settings/language/LanguageTexts.h"
#include "ui_OptionsGraf.h"

#include <QMouseEvent>

namespace kd7 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

OptionsGraf::OptionsGraf(SketchPresenter& editor, const NumericInputContext& numbers, const TextTable* texts,
                         std::function<void()> redraw, QWidget* parent)
    : QDialog(parent), editor_(editor), numbers_(numbers), texts_(texts), redraw_(std::move(redraw)),
      ui_(std::make_unique<Ui::OptionsGraf>()) {
    ui_->setupUi(this);
    setObjectName("OptionsGraf");
    ui_->LockValues->setEnabled(true);
    QRadioButton* mass[] = {ui_->Tyngd_0, ui_->Tyngd_1, ui_->Tyngd_2};
    for (int k = 0; k < 3; ++k)
        connect(mass[k], &QRadioButton::clicked, this, [this, k] {
            // Setting text from code does not emit textEdited, so the flag has to be raised here
            // as well. A click on the class already selected also counts as a choice and puts its
            // figure back.
            ui_->fleffekt->setText(SketchPresenter::MassFigure(k));
            massChosen_ = true;
        });
    connect(ui_->fleffekt, &QLineEdit::textEdited, this, [this] { massChosen_ = true; });
    // The lock takes effect when the button is released over it.
    connect(ui_->LockValues, &QCheckBox::released, this, [this] { SetRights(); });
    connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    // Filling the form leaves massChosen_ false although the handlers are already connected:
    // setChecked emits no clicked and setText no textEdited, so only the user's own actions raise
    // the flag.
    SetMyForm(editor_.OpenOptions(numbers_));
}

// Defined here, where Ui::OptionsGraf is a complete type, as the unique_ptr needs in order to
// delete it.
OptionsGraf::~OptionsGraf() = default;

void OptionsGraf::SetMyForm(const SketchPresenter::SketchOptions& o) {
    ui_->Grid->setText(Q(o.grid));
    ui_->GridDraw->setText(Q(o.gridDraw));
    ui_->Lot_Length->setText(Q(o.lotLength));
    ui_->Lot_Width->setText(Q(o.lotWidth));
    ui_->Lot_Angle->setText(Q(o.lotAngle));
    ui_->GridDrawThick->setText(Q(o.gridDrawThick));
    ui_->LockValues->setChecked(o.lockValues);
    QRadioButton* mass[] = {ui_->Tyngd_0, ui_->Tyngd_1, ui_->Tyngd_2};
    // The class is used directly as an index, so it must be 0, 1 or 2.
    mass[o.mass]->setChecked(true);
    ui_->fleffekt->setText(Q(o.fleffekt));
    ui_->leaking->setText(Q(o.leaking));
    ui_->leakfakt->setText(Q(o.leakfakt));
}

void OptionsGraf::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (texts_) {
        // The captions first: the window's translation makes them the tool tips.
        const Texts text = [this](int n) { return texts_->Strings(n); };
        ApplyFormCaptions(*this, text,
                          {{"", 6133},           {"TomtF", 3552},        {"lengthLabel", 3553}, {"widthLabel", 3554},
                           {"gridLabel", 3548},  {"gridDrawLabel", 3549}, {"thickLabel", 16490}, {"LockValues", 3561},
                           {"Frame3D3", 16010},  {"Tyngd_0", 371},       {"Tyngd_1", 370},      {"Tyngd_2", 369},
                           {"leakingtext", 366}, {"leakfakttext", 367},  {"ok", 16},            {"Cancel", 5020}});
        ui_->angleLabel->setText(Caption(text, 3558, "vädersträck") + " (" + Caption(text, 3559, "grader") + ")");
        SetFormLanguageTexts(*this, *texts_, "en");
        auto tab = [this](int n, const char* fallback) {
            const std::string s = texts_->Strings(n);
            // An empty text or one that begins with '<' counts as missing, and the built-in
            // caption is used instead.
            return s.empty() || s.front() == '<' ? QString::fromUtf8(fallback) : Q(s);
        };
        ui_->Tabbs->setTabText(0, tab(3546, "&Grafiska parametrar"));
        ui_->Tabbs->setTabText(1, tab(3547, "Byggnads data"));
    }
}

void OptionsGraf::SetRights() {
    const bool locked = ui_->LockValues->isChecked();
    // Mass and air leakage are left out, so they stay editable while the lock is on.
    for (QLineEdit* box : {ui_->Grid, ui_->GridDrawThick, ui_->GridDraw, ui_->Lot_Length, ui_->Lot_Width, ui_->Lot_Angle})
        box->setEnabled(!locked);
}

void OptionsGraf::ok_Click() {
    SketchPresenter::SketchOptions o;
    auto t = [](const QLineEdit* box) { return box->text().toStdString(); };
    o.grid = t(ui_->Grid);
    o.gridDraw = t(ui_->GridDraw);
    o.lotLength = t(ui_->Lot_Length);
    o.lotWidth = t(ui_->Lot_Width);
    o.lotAngle = t(ui_->Lot_Angle);
    o.gridDrawThick = t(ui_->GridDrawThick);
    o.lockValues = ui_->LockValues->isChecked();
    // The middle class is also the result when no button is checked.
    o.mass = ui_->Tyngd_0->isChecked() ? 0 : ui_->Tyngd_2->isChecked() ? 2 : 1;
    o.fleffekt = t(ui_->fleffekt);
    o.massChosen = massChosen_;
    o.leaking = t(ui_->leaking);
    o.leakfakt = t(ui_->leakfakt);
    // A box that is not a number is told and the dialog stays.
    if (!editor_.ApplyOptions(o, numbers_)) return;
    // After a successful store this only redraws and closes; nothing is undone.
    Cancel_Click();
}

void OptionsGraf::Cancel_Click() {
    // Calling an empty std::function would throw, so a dialog made without a redraw callback skips
    // it.
    if (redraw_) redraw_();
    close();
}

}  // namespace kd7

/*
 * Connects the generated form to a WindowAiringDialog and redraws a day and a night sketch as the
 * user types. A text edit copies the boxes into the dialog, which supplies the curve points; OK
 * makes the same copy and then lets Commit write to a copy of the stored airing. The store
 * callback gets that copy only when it was accepted and differs.
 */
#include "model/ventilation/gui/airing/FonsteroppningarForm.h"

#include "model/ventilation/gui/airing/OpeningSketch.h"
#include "ui_FonsteroppningarForm.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kd7 {

FonsteroppningarForm::FonsteroppningarForm(const WindowAiring& stored, WindowAiringDialog::Services s, Store store,
                                           QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::FonsteroppningarForm>()), stored_(stored), dialog_(stored, s),
      store_(std::move(store)) {
    ui_->setupUi(this);
    setObjectName("FonsteroppningarForm");
    if (s.text) {
        const std::string explain = s.text(1156);
        // A text starting with '<' counts as missing, and the form then keeps the wording from its
        // layout.
        if (!explain.empty() && explain.front() != '<') ui_->Explain->setText(QString::fromStdString(explain));
    }
    ui_->Explain->setWordWrap(true);
    ui_->TempHigh->setText(QString::fromStdString(dialog_.TempHigh));
    ui_->TempLow->setText(QString::fromStdString(dialog_.TempLow));
    QLineEdit* boxes[] = {ui_->fod_0, ui_->fod_1, ui_->fod_2, ui_->fod_3};
    for (std::size_t i = 0; i < 4; ++i) boxes[i]->setText(QString::fromStdString(dialog_.Opening[i]));
    (dialog_.Mode == 1 ? ui_->tmode_1 : ui_->tmode_0)->setChecked(true);
    connect(ui_->TempLow, &QLineEdit::textChanged, this, [this] { show_(); });
    auto said = [&s](int n, const char* builtIn) { return QString::fromStdString(TextOrDefault(s.text, n, builtIn)); };
    auto* row = new QHBoxLayout;
    for (int part = 0; part < 2; ++part) {
        OpeningSketch::Captions c{part == 0 ? said(17720, "Dagtid") : said(17721, "Nattid"),
                                  said(20911, "Inomhustemperatur [°C]"), said(17722, "Öppningsgrad"),
                                  said(17444, "Låg temperatur"), said(17443, "Hög temperatur")};
        auto* sk = new OpeningSketch(std::move(c), this);
        sk->setObjectName(QString("Sketch_%1").arg(part));
        row->addWidget(sk);
        sketches_[static_cast<std::size_t>(part)] = sk;
    }
    // Puts the sketches just above the mode buttons. tmode_0 has to sit directly in mainLayout, as
    // indexOf gives -1 otherwise and the row would land at the end.
    ui_->mainLayout->insertLayout(ui_->mainLayout->indexOf(ui_->tmode_0), row);
    // Connected only now because sketch() uses both sketches_ pointers; the setText calls above
    // would have run it while they were still null.
    for (QLineEdit* box : {ui_->TempHigh, ui_->TempLow, ui_->fod_0, ui_->fod_1, ui_->fod_2, ui_->fod_3})
        connect(box, &QLineEdit::textChanged, this, [this] { sketch(); });
    sketch();
    connect(ui_->ok, &QPushButton::clicked, this, [this] {
        read();
        WindowAiring next = stored_;
        bool refused = false;
        const bool changed = dialog_.Commit(next, refused);
        if (refused) return;
        if (changed && store_) store_(next);
        accept();
    });
    connect(ui_->avbryt, &QPushButton::clicked, this, &QDialog::reject);
    // The caption handler was connected after TempLow got its text, so the first caption has to be
    // set here.
    show_();
}

// Defined here because unique_ptr needs the complete Ui type to delete it, and the header only
// forward-declares that type.
FonsteroppningarForm::~FonsteroppningarForm() = default;

void FonsteroppningarForm::read() {
    dialog_.TempHigh = ui_->TempHigh->text().toStdString();
    dialog_.TempLow = ui_->TempLow->text().toStdString();
    QLineEdit* boxes[] = {ui_->fod_0, ui_->fod_1, ui_->fod_2, ui_->fod_3};
    for (std::size_t i = 0; i < 4; ++i) dialog_.Opening[i] = boxes[i]->text().toStdString();
    dialog_.Mode = ui_->tmode_1->isChecked() ? 1 : 0;
}

void FonsteroppningarForm::show_() {
    dialog_.TempLow = ui_->TempLow->text().toStdString();
    ui_->tmode_1->setText(QString::fromStdString(dialog_.ModeCaption()));
}

void FonsteroppningarForm::sketch() {
    read();
    const double low = ui_->TempLow->text().replace(',', '.').toDouble();
    const double high = ui_->TempHigh->text().replace(',', '.').toDouble();
    for (int part = 0; part < 2; ++part)
        sketches_[static_cast<std::size_t>(part)]->SetCurve(dialog_.SketchPoints(part), low, high);
}

}  // namespace kd7

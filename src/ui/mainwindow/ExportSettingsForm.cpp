/*
 * Shows a seven-element settings array in a dialog and holds it by reference, so the array must
 * outlive the form. The constructor copies the elements into one combo box and six check boxes,
 * and edits then stay in those widgets. Ok() writes them back, runs the callback and accepts,
 * while Cancel rejects and leaves the array untouched.
 */
#include "ui/mainwindow/ExportSettingsForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kd7 {

ExportSettingsForm::ExportSettingsForm(Settings& settings, std::function<void()> applied, QWidget* parent)
    : QDialog(parent), settings_(settings), applied_(std::move(applied)) {
    setObjectName("ExportSettingsForm");
    setWindowTitle(QString::fromUtf8("Inställningar för export av data"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QString::fromUtf8("Använd endast en export, gör den snabb och placera den i huvudmeny"), this));
    one_ = new QComboBox(this);
    one_->setObjectName("OneExport_Combo");
    for (const char* s : {"Val av typ", "Indata", "Kurvor", "Resultat"}) one_->addItem(QString::fromUtf8(s));
    // An index outside the four rows would leave nothing selected; clamped, a stored 7 shows
    // Resultat.
    one_->setCurrentIndex(std::clamp<int>(settings_(0), 0, 3));
    layout->addWidget(one_);
    // Whole design captions, each one of the window caption table, so that
    // every caption is shown in the program's language.
    const char* frames[3] = {"Indata", "Kurvor", "Resultat"};
    const char* shows[3] = {"Visa Indata", "Visa Kurvor", "Visa Resultat"};
    const char* frameNames[3] = {"IndataFrame", "CurvesFrame", "ResultFrame"};
    const char* names[6] = {"ShowIndata", "FastIndata", "ShowCurves", "FastCurves", "ShowResult", "FastResult"};
    auto* row = new QHBoxLayout;
    for (int f = 0; f < 3; ++f) {
        auto* g = new QGroupBox(frames[f], this);
        g->setObjectName(frameNames[f]);
        auto* gl = new QVBoxLayout(g);
        for (int k = 0; k < 2; ++k) {
            // Element 0 is the combo box, so boxes use 1 to 6: f = 1, k = 1 gives 4, FastCurves,
            // kept at index 3.
            const int e = 2 * f + k + 1;
            auto* b = new QCheckBox(QString::fromUtf8(k == 0 ? shows[f] : "Snabbläge"), g);
            b->setObjectName(names[e - 1]);
            // Any value but 1 shows unticked, and OK then stores it as 0.
            b->setChecked(settings_(e) == 1);
            gl->addWidget(b);
            boxes_[e - 1] = b;
        }
        row->addWidget(g);
    }
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("ok");
    auto* cancel = new QPushButton("Avbryt", this);
    cancel->setObjectName("Cancel");
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ExportSettingsForm::Ok() {
    settings_(0) = static_cast<int16_t>(one_->currentIndex());
    for (int e = 1; e <= 6; ++e) settings_(e) = boxes_[e - 1]->isChecked() ? 1 : 0;
    // Called after all elements are written, so it reads the new choice; calling an empty
    // std::function would throw.
    if (applied_) applied_();
    accept();
}

}  // namespace kd7

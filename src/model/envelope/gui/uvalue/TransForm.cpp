/*
 * Connects the window's boxes to a `TransmissionLoss`, which does the arithmetic, and puts its
 * texts into the result labels. Each edit is copied into the presenter as text and followed by
 * `calculate`, so the presenter's strings and the boxes stay in step. The constructor fills the
 * boxes from the project once, with `filling_` raised so that the first calculation waits until
 * all five are in place.
 */
#include "model/envelope/gui/uvalue/TransForm.h"

#include "ui_TransForm.h"

#include "model/envelope/gui/facades/FormCaptions.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The result labels of each group's row, by TransmissionLoss::Group.
constexpr const char* kGroupLabels[4] = {"Trans_1", "Trans_2", "Trans_3", "Trans_4"};

}  // namespace

TransForm::TransForm(std::function<const KD7module&()> project, char decimalSign, QWidget* parent,
                     const Texts& text)
    : QDialog(parent), presenter_(std::move(project), decimalSign, text), form_(std::make_unique<Ui::TransForm>()) {
    form_->setupUi(this);
    ApplyFormCaptions(*this, text,
                      {{"", 16928},         {"Head_1", 481},      {"Head_2", 480},      {"Head_0", 479},
                       {"TempLabel", 16929}, {"Label2_0", 16930}, {"Label2_1", 16931}, {"Label2_2", 16932},
                       {"Label2_3", 16933}, {"Label2_4", 16934}, {"Label2_5", 16935}, {"ADV", 16936},
                       {"Calc", 16937}});
    // The order is that of `presenter_.UA`: the index of a box is also the index of its string.
    QLineEdit* fields[5] = {form_->UA_0, form_->UA_1, form_->UA_2, form_->UA_3, form_->UA_4};
    for (int i = 0; i < 5; ++i)
        connect(fields[i], &QLineEdit::textChanged, this, [this, i](const QString& t) {
            presenter_.UA[static_cast<std::size_t>(i)] = t.toStdString();
            // `setText` raises this signal too. Without the check, opening the window would
            // calculate once for each box changed, on a half-filled set.
            if (!filling_) calculate();
        });
    connect(form_->Temp, &QLineEdit::textChanged, this, [this](const QString& t) {
        presenter_.Temp = t.toStdString();
        if (!filling_) calculate();
    });
    // `clicked` comes from the user's own action, not from a `setChecked` in code.
    connect(form_->ADV, &QCheckBox::clicked, this, [this](bool on) {
        presenter_.useProgramData = on;
        showMode();
        calculate();
    });
    connect(form_->Calc, &QPushButton::clicked, this, [this] { calculate(); });

    // Opens in manual mode with the fields filled from the project.
    presenter_.Temp = form_->Temp->text().toStdString();
    // This writes the presenter's strings, not the boxes, which are filled from them below.
    presenter_.fillFromProject();
    filling_ = true;
    for (int i = 0; i < 5; ++i) fields[i]->setText(Q(presenter_.UA[static_cast<std::size_t>(i)]));
    filling_ = false;
    showMode();
    calculate();
}

// Defined here because `form_` needs the complete `Ui::TransForm` to delete it, and the header has
// just a forward declaration.
TransForm::~TransForm() = default;

// Labels are found by object name: group 2 in row 1 is "Trans_3_1", and the sum of that row is
// "Trans_s_1". Renaming a label in the form breaks the link without a compile error.
QLabel* TransForm::resultLabel(int group, int row) const {
    const QString base = group < 0 ? QString("Trans_s") : QString(kGroupLabels[group]);
    return findChild<QLabel*>(base + "_" + QString::number(row));
}

QString TransForm::shown(int group, int row) const {
    const QLabel* l = resultLabel(group, row);
    return l ? l->text() : QString();
}

// Hides the manual boxes but keeps their texts, so switching back to manual mode calculates with
// the same figures as before.
void TransForm::showMode() {
    const bool manual = !presenter_.useProgramData;
    form_->Temp->setVisible(manual);
    for (QLineEdit* e : {form_->UA_0, form_->UA_1, form_->UA_2, form_->UA_3, form_->UA_4}) e->setVisible(manual);
    for (QLabel* l : {form_->Sort_0, form_->Sort_1, form_->Sort_2, form_->Sort_3, form_->Sort_4, form_->Sort_5})
        l->setVisible(manual);
}

void TransForm::calculate() {
    presenter_.calculate();
    // Rows 0 to 2 are total, day and night. The label pointers are used directly, so the form must
    // hold a label for each group and sum in these rows.
    for (int row = 0; row <= 2; ++row) {
        for (int g = 0; g < 4; ++g) resultLabel(g, row)->setText(Q(presenter_.resultText(row, g)));
        resultLabel(-1, row)->setText(Q(presenter_.sumText(row)));
    }
}

}  // namespace kd7

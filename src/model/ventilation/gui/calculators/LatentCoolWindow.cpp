/*
 * Builds a small dialog of three radio buttons and a text box, and on OK writes the chosen share
 * into the caller's float. The LatentCoolDialog member picks the option from the stored value at
 * opening and later turns choice and text back into a number; this class only moves data between
 * it and the widgets.
 */
#include "model/ventilation/gui/calculators/LatentCoolWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kd7 {

// Three options and two buttons: laid out here rather than in a form file.
LatentCoolWindow::LatentCoolWindow(float& condensation, UserDialogs* ui, char decimalSign, QWidget* parent,
                                   Texts text)
    : QDialog(parent), value_(condensation), ui_(ui), text_(std::move(text)), dialog_(condensation, decimalSign) {
    setWindowTitle(QStringLiteral("Latent kylbehov"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Kondenseringstillstånd"), this), 0, 0, 1, 2);
    const char* captions[3] = {"Standard (0.3)", "Fuktigt (0.7)", "Eget värde"};
    for (int i = 0; i < 3; ++i) {
        options_[i] = new QRadioButton(QString::fromUtf8(captions[i]), this);
        options_[i]->setObjectName(QString("OptionD_%1").arg(i));
        grid->addWidget(options_[i], 1 + i, 0);
    }
    own_ = new QLineEdit(QString::fromStdString(dialog_.OptionDvalue), this);
    own_->setObjectName("OptionDvalue");
    grid->addWidget(own_, 3, 1);
    // OptionD is 0, 1 or 2 after construction, so it indexes the buttons directly.
    options_[dialog_.OptionD]->setChecked(true);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName("ok");
    auto* cancel = new QPushButton(QStringLiteral("Avbryt"), this);
    cancel->setObjectName("cancel");
    grid->addWidget(ok, 4, 0);
    grid->addWidget(cancel, 4, 1);
    connect(ok, &QPushButton::clicked, this, [this] { this->ok(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void LatentCoolWindow::ok() {
    for (int i = 0; i < 3; ++i)
        if (options_[i]->isChecked()) dialog_.OptionD = i;
    // Copied whatever option is chosen; Value reads it only for option 2, so a leftover text
    // cannot block the two fixed choices.
    dialog_.OptionDvalue = own_->text().toStdString();
    const auto v = dialog_.Value(ui_, text_);
    if (!v) return;
    // Writes through the reference to the caller's float, which must outlive this window.
    value_ = *v;
    accept();
}

}  // namespace kd7

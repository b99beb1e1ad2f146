/*
 * Shows one block of facade fields and passes the user's actions on as signals, while the row's
 * data stays with the caller. Typing, leaving a box and clicking an option go out as edited, left
 * and modeClicked; show brings a row's texts, panel and option in.
 */
#include "model/envelope/gui/facades/FacadeRowBox.h"

#include "ui_FacadeRowBox.h"

#include "model/envelope/gui/facades/FormCaptions.h"

#include <QSignalBlocker>

namespace kd7 {

FacadeRowBox::FacadeRowBox(QWidget* parent) : QGroupBox(parent), form_(std::make_unique<Ui::FacadeRowBox>()) {
    form_->setupUi(this);
    for (int i = 0; i < 7; ++i) {
        const auto f = static_cast<FacadeField>(i);
        QLineEdit* box = field(f);
        connect(box, &QLineEdit::textEdited, this, [this, f](const QString& t) { emit edited(f, t); });
        connect(box, &QLineEdit::editingFinished, this, [this, f] { emit left(f); });
    }
    // clicked, unlike toggled, is not emitted by setChecked.
    for (int m : {1, 2, 4}) connect(option(m), &QRadioButton::clicked, this, [this, m] { emit modeClicked(m); });
    connect(form_->ask, &QPushButton::clicked, this, &FacadeRowBox::helpClicked);
}

// Defined here, where Ui::FacadeRowBox is a complete type, as the unique_ptr needs to delete it.
FacadeRowBox::~FacadeRowBox() = default;

QLineEdit* FacadeRowBox::field(FacadeField f) const {
    // The order must match FacadeField, because the enum value is the index.
    QLineEdit* boxes[] = {form_->v0, form_->vns0, form_->vov0, form_->vs0, form_->vo0, form_->vv0, form_->vn0};
    return boxes[static_cast<int>(f)];
}

QRadioButton* FacadeRowBox::option(int mode) const {
    return mode == 1 ? form_->a_val_1 : mode == 2 ? form_->a_val_2 : form_->a_val_4;
}

void FacadeRowBox::setLanguage(const Texts& text) {
    ApplyFormCaptions(*this, text,
                      {{"a_val_1", 1932}, {"a_val_2", 1931}, {"a_val_4", 1933}, {"l_v0", 16405}, {"l_vns0", 16484},
                       {"l_vov0", 16485}, {"l_vs0", 16486}, {"l_vo0", 16487}, {"l_vv0", 16488}, {"l_vn0", 16489}});
}

void FacadeRowBox::setOptionCaptions(const std::array<std::string, 3>& captions) {
    for (int i = 0; i < 3; ++i)
        if (!captions[static_cast<std::size_t>(i)].empty())
            option(i == 0 ? 1 : i == 1 ? 2 : 4)->setText(QString::fromStdString(captions[static_cast<std::size_t>(i)]));
}

void FacadeRowBox::show(const FacadeRow& row) {
    for (int i = 0; i < 7; ++i) {
        QLineEdit* box = field(static_cast<FacadeField>(i));
        const QString t = QString::fromStdString(row.text[static_cast<std::size_t>(i)]);
        // An unchanged text is not set again, since setText would move the cursor and clear the
        // undo history.
        if (box->text() != t) {
            const QSignalBlocker quiet(box);
            box->setText(t);
        }
    }
    form_->Panel1->setVisible(row.mode == 1);
    form_->Panel2->setVisible(row.mode == 2);
    form_->Panel4->setVisible(row.mode == 4);
    for (int m : {1, 2, 4}) {
        const QSignalBlocker quiet(option(m));
        // In mode 0 none is set here, so the option checked before stays.
        if (m == row.mode) option(m)->setChecked(true);
    }
    // In class mode the options stand for the class's one value.
    form_->a_val_1->setEnabled(row.mode != 0);
    form_->a_val_2->setEnabled(row.mode != 0);
    form_->a_val_4->setEnabled(row.mode != 0);
}

}  // namespace kd7

/*
 * Builds the dialog around a draft of the factors: typing goes to the draft, and the draft's texts
 * come back to the boxes. The constructor wires the widgets and ends with fill(), which rewrites
 * every box from the draft, while the edit handlers update only the check box. They share busy_
 * with fill(), so that a check state set by code is not taken for the user's choice.
 */
#include "model/regulation/gui/PE_Faktor_Form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kd7 {

namespace {
// The length is passed along because a string_view need not end in a null character.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

PE_Faktor_Form::PE_Faktor_Form(PE_Faktorer_Class& project, int edition, NumericInputContext numbers, QWidget* parent,
                               Texts texts)
    : QDialog(parent), project_(project), draft_(project, edition, std::move(numbers)) {
    auto T = [&texts](int n, const char* builtIn) { return Q(TextOrDefault(texts, n, builtIn)); };
    setWindowTitle(T(11451, "PE faktorer"));
    setObjectName("PE_Faktor_Form");
    setModal(true);
    auto* top = new QVBoxLayout(this);
    std_ = new QCheckBox(Q(draft_.Caption(texts)), this);
    std_->setObjectName("STD_Check");
    top->addWidget(std_);
    note_ = new QLabel(Q(draft_.StandardNote(texts)), this);
    note_->setObjectName("Note");
    note_->setVisible(!draft_.StandardKnown());
    top->addWidget(note_);
    // The carrier rows: one per carrier of the project's table.
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(T(11452, "Bränsle"), this), 0, 0);
    head_[0] = new QLabel(T(11453, "Viktningsfaktor"), this);
    head_[1] = new QLabel(T(10004, "Primärenergital"), this);
    grid->addWidget(head_[0], 0, 1);
    grid->addWidget(head_[1], 0, 2);
    head_[0]->setEnabled(draft_.WeightsAvailable());
    // Carriers count from 1, as grid row 0 holds the headings; the arrays have kRows + 1 elements,
    // and element 0 stays null.
    for (int i = 1; i <= PE_Faktorer_Class::kRows; ++i) {
        const auto k = static_cast<std::size_t>(i);
        grid->addWidget(new QLabel(Q(PE_Faktorer_Class::CarrierName(i)), this), i, 0);
        vikt_[k] = new QLineEdit(this);
        vikt_[k]->setObjectName(QString("PE_Vikt_TB_%1").arg(i));
        vikt_[k]->setEnabled(draft_.WeightsAvailable());
        tal_[k] = new QLineEdit(this);
        tal_[k]->setObjectName(QString("PE_Tal_TB_%1").arg(i));
        grid->addWidget(vikt_[k], i, 1);
        grid->addWidget(tal_[k], i, 2);
        // Only what the user types is an edit; the program's filling is not.
        connect(tal_[k], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            // The draft may change its choice of standard factors here. Without busy_ the toggled
            // handler would call fill(), whose setText moves the cursor while the user types.
            draft_.EditTal(i, t.toStdString());
            busy_ = true;
            std_->setChecked(draft_.UseStandard());
            busy_ = false;
        });
        connect(vikt_[k], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            draft_.EditVikt(i, t.toStdString());
            busy_ = true;
            std_->setChecked(draft_.UseStandard());
            busy_ = false;
        });
    }
    top->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    ok_ = new QPushButton(T(16, "OK"), this);
    ok_->setObjectName("ok");
    cancel_ = new QPushButton(T(5020, "Avbryt"), this);
    cancel_->setObjectName("Cancel");
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    top->addLayout(buttons);
    std_->setEnabled(draft_.StandardKnown());
    // Set before the toggled connection is made, so the initial state does not reach the draft as
    // a choice.
    std_->setChecked(draft_.UseStandard());
    connect(std_, &QCheckBox::toggled, this, [this](bool on) {
        if (busy_) return;
        draft_.SetUseStandard(on);
        fill();
    });
    connect(ok_, &QPushButton::clicked, this, &PE_Faktor_Form::accept);
    connect(cancel_, &QPushButton::clicked, this, &PE_Faktor_Form::reject);
    fill();
}

// setText does not emit textEdited, so filling never writes back to the draft; busy_ is needed for
// the check box alone.
void PE_Faktor_Form::fill() {
    busy_ = true;
    for (int i = 1; i <= PE_Faktorer_Class::kRows; ++i) {
        const auto k = static_cast<std::size_t>(i);
        tal_[k]->setText(Q(draft_.TalText(i)));
        vikt_[k]->setText(Q(draft_.ViktText(i)));
    }
    std_->setChecked(draft_.UseStandard());
    busy_ = false;
}

// The factors must be stored before QDialog::accept(), which emits `accepted`: its listeners
// calculate with the project's object.
void PE_Faktor_Form::accept() {
    project_ = draft_.Ok();
    QDialog::accept();
}

}  // namespace kd7

/*
 * Connects the widgets of the slab form to a `SlabCalculator`, which holds the inputs in `fields`
 * and the results in `shown`. An edit of an input or a click on an option runs `readFields`,
 * `calculate` and `showFields` in that order, so the calculator sees the new input before the form
 * is rewritten from it. `showing_` marks the time when the form is being filled and keeps
 * `readFields` from picking up a half-filled state. Closing goes through `done`, which reads the
 * form once more and writes the inputs back to `base_`.
 */
#include "model/envelope/gui/uvalue/Uvalplatta.h"

#include "ui_Uvalplatta.h"

#include "model/envelope/gui/facades/FormCaptions.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

Uvalplatta::Uvalplatta(UvalBaseType& base, SlabCalculator::Services services, QWidget* parent)
    : QDialog(parent), base_(base), form_(std::make_unique<Ui::Uvalplatta>()) {
    form_->setupUi(this);
    // Copied before `services` is moved into the presenter, because the captions below still need
    // the texts.
    auto text = services.text;
    presenter_ = std::make_unique<SlabCalculator>(base, std::move(services));
    // The captions the language file carries.
    ApplyFormCaptions(*this, text,
                      {{"", 3171},        {"Label1", 3204},   {"Label2", 3203},   {"Label3", 3202},
                       {"Label4", 3201},  {"Label5", 3200},   {"Label6", 3199},   {"Label7", 3198},
                       {"Label8", 3197},  {"Label9", 3196},   {"Label10", 3195},  {"Label13", 3193},
                       {"Label15", 3192}, {"Frame1", 3185},   {"lamda_0", 3188},  {"lamda_1", 3187},
                       {"lamda_2", 3186}, {"Rfinval_0", 3175}, {"Rfinval_1", 3172}, {"Label17", 3179},
                       {"Label19", 3181}, {"FrameRf", 3183},  {"Rfval_0", 3178},  {"Rfval_1", 3177},
                       {"Rfval_2", 3176}, {"Label27", 3174},  {"Label23", 3191},  {"store", 3184},
                       {"Cancel", 246}});
    // Each option set is one choice.
    for (std::initializer_list<QRadioButton*> set :
         {std::initializer_list<QRadioButton*>{form_->lamda_0, form_->lamda_1, form_->lamda_2, form_->lamda_3},
          std::initializer_list<QRadioButton*>{form_->Rfval_0, form_->Rfval_1, form_->Rfval_2, form_->Rfval_3},
          std::initializer_list<QRadioButton*>{form_->Rfinval_0, form_->Rfinval_1}}) {
        // A `QButtonGroup` is exclusive by default. Separate groups let one button be chosen in
        // each set, even where the sets share a parent widget.
        auto* group = new QButtonGroup(this);
        for (QRadioButton* b : set) group->addButton(b);
    }
    for (QLineEdit* e : {form_->golvyta, form_->golvomkrets, form_->ri, form_->ry, form_->rf, form_->lamdaval,
                         form_->u})
        connect(e, &QLineEdit::textEdited, this, [this] {
            // `textEdited` fires for typing but not for `setText`, so `showFields` can rewrite the
            // boxes without starting another calculation.
            readFields();
            presenter_->calculate();
            showFields();
        });
    for (QRadioButton* b : {form_->lamda_0, form_->lamda_1, form_->lamda_2, form_->lamda_3, form_->Rfval_0,
                            form_->Rfval_1, form_->Rfval_2, form_->Rfval_3, form_->Rfinval_0, form_->Rfinval_1})
        connect(b, &QRadioButton::clicked, this, [this] {
            // `clicked` is not emitted by `setChecked`, so `showFields` can set the options
            // without coming back here.
            readFields();
            presenter_->calculate();
            showFields();
        });
    connect(form_->Uval, &QLineEdit::textEdited, this,
            [this](const QString& t) { presenter_->shown.Uval = t.toStdString(); });
    connect(form_->store, &QPushButton::clicked, this, [this] {
        presenter_->shown.Uval = form_->Uval->text().toStdString();
        // When `store` returns false the window stays open with its contents.
        if (presenter_->store()) accept();
    });
    connect(form_->Cancel, &QPushButton::clicked, this, [this] { reject(); });
    showFields();
}

// Defined here because `Ui::Uvalplatta` is only forward declared in the header, and `unique_ptr`
// needs the complete type to delete it.
Uvalplatta::~Uvalplatta() = default;

void Uvalplatta::readFields() {
    if (showing_) return;
    SlabCalculator::Fields& f = presenter_->fields;
    f.golvyta = form_->golvyta->text().toStdString();
    f.golvomkrets = form_->golvomkrets->text().toStdString();
    f.ri = form_->ri->text().toStdString();
    f.ry = form_->ry->text().toStdString();
    f.rf = form_->rf->text().toStdString();
    f.lamdaval = form_->lamdaval->text().toStdString();
    f.u = form_->u->text().toStdString();
    // Gives the position of the checked button in its set, or -1 when none is checked: with
    // `Rfval_2` checked, `f.Rfval` becomes 2. The lists must keep the same order as the arrays in
    // `showFields`.
    auto chosen = [](std::initializer_list<QRadioButton*> bs) {
        int i = 0;
        for (QRadioButton* b : bs) {
            if (b->isChecked()) return i;
            ++i;
        }
        return -1;
    };
    f.lamda = chosen({form_->lamda_0, form_->lamda_1, form_->lamda_2, form_->lamda_3});
    f.Rfval = chosen({form_->Rfval_0, form_->Rfval_1, form_->Rfval_2, form_->Rfval_3});
    f.Rfinval = chosen({form_->Rfinval_0, form_->Rfinval_1});
}

void Uvalplatta::showFields() {
    showing_ = true;
    const SlabCalculator::Fields& f = presenter_->fields;
    const std::pair<QLineEdit*, const std::string*> boxes[] = {
        {form_->golvyta, &f.golvyta}, {form_->golvomkrets, &f.golvomkrets}, {form_->ri, &f.ri},
        {form_->ry, &f.ry},           {form_->rf, &f.rf},                   {form_->lamdaval, &f.lamdaval},
        {form_->u, &f.u}};
    // `setText` moves the cursor to the end, so a box that already has the right text is left
    // alone. Otherwise typing in the middle of a number would lose its place after each key.
    for (const auto& [box, t] : boxes)
        if (box->text() != Q(*t)) box->setText(Q(*t));
    QRadioButton* lamda[] = {form_->lamda_0, form_->lamda_1, form_->lamda_2, form_->lamda_3};
    QRadioButton* rfval[] = {form_->Rfval_0, form_->Rfval_1, form_->Rfval_2, form_->Rfval_3};
    QRadioButton* mode[] = {form_->Rfinval_0, form_->Rfinval_1};
    // -1 means no choice and leaves the set as it is. Other values index the arrays directly, so
    // they must stay within 0 to 3 here and 0 to 1 for `Rfinval`.
    if (f.lamda >= 0) lamda[f.lamda]->setChecked(true);
    if (f.Rfval >= 0) rfval[f.Rfval]->setChecked(true);
    if (f.Rfinval >= 0) mode[f.Rfinval]->setChecked(true);
    form_->Bv->setText(Q(presenter_->shown.Bv));
    form_->dv->setText(Q(presenter_->shown.dv));
    form_->Uval->setText(Q(presenter_->shown.Uval));
    applyMode();
    showing_ = false;
}

// Enables the inputs that belong to the chosen mode and disables those of the other one. When
// neither mode is on, the widgets keep the state they had.
void Uvalplatta::applyMode() {
    const SlabCalculator& p = *presenter_;
    if (!p.resistanceMode() && !p.uValueMode()) return;
    const bool r = p.resistanceMode();
    form_->u->setEnabled(!r);
    for (QWidget* w : {static_cast<QWidget*>(form_->ri), static_cast<QWidget*>(form_->ry),
                       static_cast<QWidget*>(form_->FrameRf), static_cast<QWidget*>(form_->Label17),
                       static_cast<QWidget*>(form_->Label18), static_cast<QWidget*>(form_->Label19),
                       static_cast<QWidget*>(form_->Label20)})
        w->setEnabled(r);
    form_->Label27->setEnabled(!r);
    form_->Label28->setEnabled(!r);
}

void Uvalplatta::done(int result) {
    // Store, Cancel and the close box alike keep the inputs for next time.
    readFields();
    // Comes before `QDialog::done`, which hides the window and emits the closing signals, so an
    // opener that reacts to them finds the base data already updated.
    presenter_->writeBack(base_);
    QDialog::done(result);
}

}  // namespace kd7

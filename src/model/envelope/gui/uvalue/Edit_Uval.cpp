/*
 * Shows a material table for editing while `MaterialTablePresenter` holds the rows, the selection
 * and the write-back. List rows and presenter rows share their numbers, so a command that adds,
 * removes, sorts or restores rows is followed by fillList and then showRow. showRow also locks the
 * fields; the edit button and a newly added row open them again. OK writes the table back and
 * hands the resulting renumbering to the caller's callback.
 */
#include "model/envelope/gui/uvalue/Edit_Uval.h"

#include "base/Texts.h"
#include "ui_Edit_Uval.h"

#include "model/envelope/gui/facades/FormCaptions.h"

#include "platform/UserDialogs.h"
#include "print/gui/PdfPrint.h"
#include "settings/ProgramSettings.h"
#include "ui/program/OkForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The restore question goes to the program's confirmation box over this window.
MaterialTablePresenter::Services WithConfirmBox(MaterialTablePresenter::Services s, QWidget* parent) {
    // A confirmation supplied by the caller is kept. The lambda holds its own copy of the text
    // function, because the services are moved on into the presenter, and a plain pointer to the
    // window that owns that presenter.
    if (!s.confirm)
        s.confirm = [parent, text = s.text](const std::string& question) {
            return OkForm::Ask(Q(question), {}, false, text, parent);
        };
    return s;
}

}  // namespace

// The window passes itself on as parent before its form is built. That works because the pointer
// is only stored here and first used when a question is asked.
Edit_Uval::Edit_Uval(Material& library, MaterialTablePresenter::Services services,
                     std::function<void(const MaterialRenumbering&)> written, QWidget* parent)
    : QDialog(parent), presenter_(std::make_unique<MaterialTablePresenter>(library, WithConfirmBox(std::move(services), this))),
      form_(std::make_unique<Ui::Edit_Uval>()), written_(std::move(written)) {
    form_->setupUi(this);
    ApplyFormCaptions(*this, presenter_->services().text,
                      {{"", 655},               {"komentersrad_0", 673}, {"komentersrad_1", 674},
                       {"komentersrad_2", 672}, {"komentersrad_3", 671}, {"typ_0", 667},
                       {"typ_1", 668},          {"typ_2", 658},          {"komentersrad_4", 670},
                       {"komentersrad_5", 669}, {"Edit", 16470},         {"Addera", 662},
                       {"takeaway", 661},       {"vb", 16471},           {"Sortk", 16472},
                       {"ater", 660},           {"skriv", 16473},        {"ok_k", 286},
                       {"cancel_k", 5020}});
    connect(form_->lmaterial, &QListWidget::currentRowChanged, this, [this](int r) {
        if (showing_ || r < 0) return;
        presenter_->select(r);
        showRow();
    });
    connect(form_->namnet, &QLineEdit::textEdited, this, [this](const QString& t) {
        presenter_->setName(t.toStdString());
        // The list item follows the typing directly, so the list need not be rebuilt and the input
        // keeps its place.
        if (QListWidgetItem* i = form_->lmaterial->item(presenter_->selected)) i->setText(t);
    });
    connect(form_->egenskap, &QLineEdit::textEdited, this,
            [this](const QString& t) { presenter_->setValue(t.toStdString()); });
    connect(form_->Tjocklek, &QLineEdit::textEdited, this,
            [this](const QString& t) { presenter_->setThickness(t.toStdString()); });
    QRadioButton* kinds[] = {form_->typ_0, form_->typ_1, form_->typ_2};
    // The handlers listen to clicked, which setChecked does not emit. Showing a row can therefore
    // check its kind's button without writing the kind back to the presenter.
    for (int k = 0; k < 3; ++k)
        connect(kinds[k], &QRadioButton::clicked, this, [this, k] {
            presenter_->setKind(k);
            layOut(k);
        });
    connect(form_->Edit, &QPushButton::clicked, this, [this] { unlock(true); });
    connect(form_->Addera, &QPushButton::clicked, this, [this] {
        if (!presenter_->add()) return;
        fillList();
        showRow();
        // Must come after showRow, which ends with the fields locked.
        unlock(true);
        form_->namnet->setFocus();
    });
    connect(form_->takeaway, &QPushButton::clicked, this, [this] {
        // The box is read at the moment of deletion, so its latest state decides. When the
        // presenter removes nothing, the list and the fields stay untouched.
        presenter_->verifyDelete = form_->vb->isChecked();
        if (!presenter_->remove()) return;
        fillList();
        showRow();
    });
    connect(form_->Sortk, &QPushButton::clicked, this, [this] {
        presenter_->sort();
        fillList();
        showRow();
    });
    connect(form_->ater, &QPushButton::clicked, this, [this] {
        if (!presenter_->restore()) return;
        fillList();
        showRow();
    });
    print_ = form_->skriv;
    connect(print_, &QPushButton::clicked, this, [this] {
        // Until SetPrintout has supplied the settings, a press does nothing.
        if (!printSettings_) return;
        ChoosePdfAndPrint(*printSettings_, presenter_->services().ui,
                          TextOrDefault(presenter_->services().text, 16852, "Materialtabell") + ".pdf",
                          TextOrDefault(presenter_->services().text, 16152, "KD7 Materialtabell"),
                          [this](Printing& e) { presenter_->PrintTable(e, printForm_); });
    });
    connect(form_->ok_k, &QPushButton::clicked, this, [this] { accept(); });
    connect(form_->cancel_k, &QPushButton::clicked, this, [this] { reject(); });
    fillList();
    showRow();
}

Edit_Uval::~Edit_Uval() = default;

void Edit_Uval::fillList() {
    // Clearing and refilling the list moves its current row. Without the flag each move would run
    // the selection handler and change the presenter's selection before the list is complete.
    showing_ = true;
    form_->lmaterial->clear();
    for (const MaterialTablePresenter::Row& r : presenter_->rows) form_->lmaterial->addItem(Q(r.name));
    form_->lmaterial->setCurrentRow(presenter_->selected);
    showing_ = false;
}

void Edit_Uval::showRow() {
    const MaterialTablePresenter& p = *presenter_;
    const int r = p.selected;
    // False for an empty table or a selection outside it. The fields are then blank, edit and
    // delete are disabled and the layout is that of kind 0.
    const bool any = r >= 0 && r < static_cast<int>(p.rows.size());
    showing_ = true;
    form_->lmaterial->setCurrentRow(r);
    showing_ = false;
    form_->nr->setText(any ? QString::number(r) : QString());
    form_->namnet->setText(any ? Q(p.rows[static_cast<std::size_t>(r)].name) : QString());
    form_->egenskap->setText(any ? Q(p.valueText(r)) : QString());
    form_->Tjocklek->setText(any ? Q(p.thicknessText(r)) : QString());
    unlock(false);
    form_->takeaway->setEnabled(any);
    form_->Edit->setEnabled(any);
    layOut(any ? p.rows[static_cast<std::size_t>(r)].kind : 0);
}

void Edit_Uval::unlock(bool on) {
    for (QWidget* w : {static_cast<QWidget*>(form_->nr), static_cast<QWidget*>(form_->namnet),
                       static_cast<QWidget*>(form_->egenskap), static_cast<QWidget*>(form_->Tjocklek),
                       static_cast<QWidget*>(form_->typ_0), static_cast<QWidget*>(form_->typ_1),
                       static_cast<QWidget*>(form_->typ_2)})
        w->setEnabled(on);
}

void Edit_Uval::layOut(int kind) {
    // The value is a conductivity, nothing for an air gap, a resistance; a resistance has no thickness.
    QRadioButton* kinds[] = {form_->typ_0, form_->typ_1, form_->typ_2};
    // Values other than 0 and 1 share the third button. Kind -1, for example, checks it, gets the
    // resistance caption and hides the thickness.
    kinds[kind == 0 || kind == 1 ? kind : 2]->setChecked(true);
    const Texts& text = presenter_->services().text;
    // Kind 1 gets an empty caption, matching the value field that is hidden for it below.
    form_->komentersrad_4->setText(kind == 0   ? Caption(text, 670, "Lamdavärde [W/m,K]")
                                   : kind == 1 ? QString()
                                               : Caption(text, 676, "Värmemotstånd [m²K/W]"));
    form_->egenskap->setVisible(kind != 1);
    form_->Tjocklek->setVisible(kind != 2 && kind >= 0);
    form_->komentersrad_5->setVisible(kind != 2 && kind >= 0);
}

// The settings are kept as a pointer and must outlive the window; the page form sources are taken
// over.
void Edit_Uval::SetPrintout(ProgramSettings& settings, PageFormSources form) {
    printSettings_ = &settings;
    printForm_ = std::move(form);
    print_->setEnabled(true);
}

// OK writes the table back and stores it but leaves the window open for more
// edits; Avbryt closes it, dropping only what was not written back.
void Edit_Uval::accept() {
    // Runs at every OK, so the callback may be called several times while the window is open, each
    // time with the renumbering of that write-back. The check matters because calling an empty
    // std::function throws.
    const MaterialRenumbering r = presenter_->writeBack();
    if (written_) written_(r);
}

}  // namespace kd7

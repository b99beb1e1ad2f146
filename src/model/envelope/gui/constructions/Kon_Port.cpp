/*
 * Connects the door editor's form to its `DoorPresenter`. Typed text goes into the presenter at
 * once, the buttons call one of its actions, and `refresh()` then copies the presenter's state
 * back to the form. A pending question is part of that state, so the answer panel appears and
 * disappears through `refresh()` as well.
 */
#include "model/envelope/gui/constructions/Kon_Port.h"

#include "ui_Kon_Port.h"

#include "model/envelope/gui/constructions/ConstructionOverview.h"
#include "model/envelope/gui/facades/FormCaptions.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace kd7 {

Kon_Port::Kon_Port(ConstructionOverview& overview, QWidget* parent)
    : QDialog(parent), overview_(overview), form_(std::make_unique<Ui::Kon_Port>()) {
    presenter_ = std::make_unique<DoorPresenter>(overview);
    // The form's widgets exist only after this call, so captions and connections must follow it.
    form_->setupUi(this);
    ApplyFormCaptions(*this, [this](int n) { return overview_.languageText(n); },
                      {{"", 1885},          {"Ytlab", 16402},        {"Uvlab", 16403},        {"Lab_0", 1887},
                       {"Lab_1", 1890},       {"Lab_2", 1891},         {"Lab_3", 1892},         {"EqYta", 1932},
                       {"EqUval", 1932},      {"Valtext", 1886},       {"Ja", 1843},            {"Nej", 1842},
                       {"ok", 16},            {"Cancel", 5020}});
    for (int k = 0; k < 4; ++k) {
        // `textEdited` reports typing only, not `setText`, so what `refresh()` writes never comes
        // back here as an edit.
        connect(area(k), &QLineEdit::textEdited, this,
                [this, k](const QString& t) { presenter_->area[static_cast<std::size_t>(k)] = t.toStdString(); });
        connect(uval(k), &QLineEdit::textEdited, this,
                [this, k](const QString& t) { presenter_->uval[static_cast<std::size_t>(k)] = t.toStdString(); });
    }
    connect(form_->EqYta, &QPushButton::clicked, this, [this] {
        presenter_->equalAreaClicked();
        // The question's text is set only if the click left an area question pending (1). The
        // U-value button below uses 2, and the two share the same panel and answer buttons.
        if (presenter_->pending == 1) form_->Valtext->setText(caption(1886, "Skall ytorna sättas lika?"));
        refresh();
    });
    connect(form_->EqUval, &QPushButton::clicked, this, [this] {
        presenter_->equalUClicked();
        if (presenter_->pending == 2) form_->Valtext->setText(caption(1894, "Skall U-värdena sättas lika?"));
        refresh();
    });
    connect(form_->Ja, &QPushButton::clicked, this, [this] {
        presenter_->answer(true);
        refresh();
    });
    connect(form_->Nej, &QPushButton::clicked, this, [this] {
        presenter_->answer(false);
        refresh();
    });
    QPushButton* help[] = {form_->Help_0, form_->Help_1, form_->Help_2};
    for (int i = 0; i < 3; ++i)
        connect(help[i], &QPushButton::clicked, this, [this, i] {
            // Help buttons 0, 1 and 2 show texts 1899, 1900 and 1901.
            form_->HelpText->setText(QString::fromStdString(overview_.languageText(1899 + i)));
            form_->Helpruta->setVisible(true);
        });
    connect(form_->ok, &QPushButton::clicked, this, [this] { accept(); });
    connect(form_->Cancel, &QPushButton::clicked, this, [this] { reject(); });
    refresh();
}

// Defined here because the header only declares `Ui::Kon_Port`, and deleting it needs the complete
// type.
Kon_Port::~Kon_Port() = default;

QLineEdit* Kon_Port::area(int k) const {
    QLineEdit* f[] = {form_->Area_0, form_->Area_1, form_->Area_2, form_->Area_3};
    return f[k];
}

QLineEdit* Kon_Port::uval(int k) const {
    QLineEdit* f[] = {form_->Uval_0, form_->Uval_1, form_->Uval_2, form_->Uval_3};
    return f[k];
}

QString Kon_Port::caption(int n, const char* fallback) const {
    const std::string t = overview_.languageText(n);
    return QString::fromStdString(t.empty() ? std::string(fallback) : t);
}

// Safe to call after any presenter action, since it derives everything from the current state. Row
// 0 stays visible and stands for all facades when the values are equal; rows 1 to 3 are then
// hidden.
void Kon_Port::refresh() {
    const DoorPresenter& p = *presenter_;
    for (int k = 0; k < 4; ++k) {
        for (auto [box, text] : {std::pair{area(k), &p.area[static_cast<std::size_t>(k)]},
                                 std::pair{uval(k), &p.uval[static_cast<std::size_t>(k)]}}) {
            const QString t = QString::fromStdString(*text);
            // Rewriting an unchanged text would move the cursor, so only differing boxes are set.
            if (box->text() != t) {
                const QSignalBlocker quiet(box);
                box->setText(t);
            }
        }
        if (k > 0) {
            area(k)->setVisible(!p.equalArea);
            uval(k)->setVisible(!p.equalU);
        }
    }
    // The caption names what the next click leads to, not the present state.
    form_->EqYta->setText(p.equalArea ? caption(1896, "Olika för fasaderna") : caption(1855, "Lika för alla fasader"));
    form_->EqUval->setText(p.equalU ? caption(1896, "Olika för fasaderna") : caption(1855, "Lika för alla fasader"));
    form_->ValRuta->setVisible(p.pending != 0);
}

// A refusal from the presenter keeps the window open with the typed values still in it.
void Kon_Port::accept() {
    if (presenter_->ok()) QDialog::accept();
}

}  // namespace kd7

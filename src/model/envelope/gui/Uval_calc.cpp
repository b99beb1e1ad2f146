/*
 * Shows a list of twelve layer rows in a dialog and passes user actions to the presenter, which
 * holds the layers, the texts and the result. Most handlers change the presenter and then call
 * refresh, which redraws the rows, the current layer's fields and the result. The showing_ flag
 * stops that redraw from setting off the row handler. On accept the presenter gives a route, and
 * apply_ receives it together with the layers.
 */
#include "model/envelope/gui/Uval_calc.h"

#include "ui_Uval_calc.h"

#include "base/FormatPattern.h"
#include "model/materials/Material.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

Uval_calc::Uval_calc(const LayerList& stored, const Material& library, ActiveEditor active,
                     UValueCalculatorForm::Services services, std::array<float, 4> walls,
                     std::function<void(const UValueRoute&, const LayerList&)> apply, QWidget* parent)
    : QDialog(parent), presenter_(std::make_unique<UValueCalculatorForm>(stored, library, active, std::move(services))),
      form_(std::make_unique<Ui::Uval_calc>()), walls_(walls), apply_(std::move(apply)) {
    form_->setupUi(this);
    UValueCalculatorForm& p = *presenter_;
    QTableWidget* t = form_->Vagg_Lista;
    t->setColumnCount(2);
    t->setRowCount(12);
    t->setHorizontalHeaderLabels({"Material", "Tjocklek"});
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The library in order: position k is material k − 1.
    for (int m = Material::kFirst; m < library.NrOfMaterials; ++m) {
        // A material without an entry still gets a blank item, since leaving it out would shift
        // every later position. Material 4 has to sit at position 5.
        const MaterialSpec* s = library.Entry(m);
        form_->MaterialLista->addItem(Q(s ? s->Name : std::string()));
    }
    form_->Ry_value->setText(Q(p.ryText));
    form_->Ri_value->setText(Q(p.riText));
    form_->AirCondo->setText(Q(p.airText));
    form_->Ry_chk->setChecked(true);
    form_->Ri_chk->setChecked(true);
    QCheckBox* var[] = {form_->Var_0, form_->Var_1, form_->Var_2, form_->Var_3, form_->Var_4, form_->Var_5};
    for (int i = 0; i < 6; ++i) {
        // Set before toggled is connected, so the starting state is not reported back to targets.
        var[i]->setChecked(p.targets[static_cast<std::size_t>(i)]);
        connect(var[i], &QCheckBox::toggled, this,
                [this, i](bool on) { presenter_->targets[static_cast<std::size_t>(i)] = on; });
    }

    connect(t, &QTableWidget::currentCellChanged, this, [this](int r) {
        // refresh moves the current cell itself, and showing_ filters those calls out. A negative
        // row means that no cell is current.
        if (showing_ || r < 0) return;
        presenter_->selectRow(r);
        refresh();
    });
    connect(form_->MaterialLista, qOverload<int>(&QComboBox::activated), this, [this](int k) {
        // activated is emitted for user choices alone, so refresh can set the index without ending
        // up here.
        presenter_->chooseMaterial(k - 1);
        refresh();
    });
    connect(form_->Aktuell_Tjocklek, &QLineEdit::textEdited, this, [this](const QString& s) {
        // textEdited stays silent on setText, so refresh can rewrite this field without being
        // called again.
        presenter_->thicknessTyped(s.toStdString());
        refresh();
    });
    connect(form_->Editerad, &QCheckBox::clicked, this, [this](bool on) { presenter_->setFixed(on); });
    connect(form_->Ry_chk, &QCheckBox::clicked, this, [this](bool on) {
        // The flag names the field: false for Ry, true for Ri, here and in surfaceTyped.
        presenter_->setSurface(false, on);
        refresh();
    });
    connect(form_->Ri_chk, &QCheckBox::clicked, this, [this](bool on) {
        presenter_->setSurface(true, on);
        refresh();
    });
    connect(form_->Ry_value, &QLineEdit::textEdited, this, [this](const QString& s) {
        presenter_->surfaceTyped(false, s.toStdString());
        refresh();
    });
    connect(form_->Ri_value, &QLineEdit::textEdited, this, [this](const QString& s) {
        presenter_->surfaceTyped(true, s.toStdString());
        refresh();
    });
    connect(form_->AirCondo, &QLineEdit::textEdited, this, [this](const QString& s) {
        presenter_->airText = s.toStdString();
        refresh();
    });
    connect(form_->insert, &QPushButton::clicked, this, [this] {
        presenter_->insertRow(form_->Vagg_Lista->currentRow());
        refresh();
    });
    connect(form_->clearone, &QPushButton::clicked, this, [this] {
        presenter_->removeCurrent();
        refresh();
    });
    connect(form_->clearall, &QPushButton::clicked, this, [this] {
        presenter_->removeAll();
        refresh();
    });
    connect(form_->buidquit, &QPushButton::clicked, this, [this] { accept(); });
    connect(form_->quit, &QPushButton::clicked, this, [this] { reject(); });
    refresh();
}

Uval_calc::~Uval_calc() = default;

QTableWidget* Uval_calc::rows() const { return form_->Vagg_Lista; }

void Uval_calc::refresh() {
    showing_ = true;
    const UValueCalculatorForm& p = *presenter_;
    QTableWidget* t = form_->Vagg_Lista;
    for (int r = 0; r < 12; ++r) {
        t->setItem(r, 0, new QTableWidgetItem(Q(p.rowName(r))));
        t->setItem(r, 1, new QTableWidgetItem(Q(p.rowThickness(r))));
    }
    t->setCurrentCell(p.current, 0);
    // The current row's layer lies one place further on in layers: row 0 is layers[1], row 11 is
    // layers[12].
    const LagerMaterialTyp& l = p.layers[static_cast<std::size_t>(p.current + 1)];
    // Without UserSet the row counts as empty: m is null, lambda and thickness are blank, and the
    // material box keeps its former choice.
    const MaterialSpec* m = l.UserSet != 0 ? p.library().Entry(l.MaterialNr) : nullptr;
    form_->Aktuell_Lambda->setText(m ? Q(GeneralText(m->Lambda)) : QString());
    // Left alone while the user is in the field; rewriting it at each keystroke could replace a
    // half-typed figure and move the cursor.
    if (!form_->Aktuell_Tjocklek->hasFocus())
        form_->Aktuell_Tjocklek->setText(l.UserSet != 0 ? Q(p.rowThickness(p.current)) : QString());
    form_->Editerad->setChecked(l.ThicknessFixed != 0);
    if (m) form_->MaterialLista->setCurrentIndex(l.MaterialNr + 1);
    form_->Ry_value->setVisible(form_->Ry_chk->isChecked());
    form_->Ri_value->setVisible(form_->Ri_chk->isChecked());
    form_->resultat->setText(Q(p.result().shown));
    showing_ = false;
}

void Uval_calc::accept() {
    // The route has to exist before the callback can be given it. The callback, which may be
    // empty, runs before the dialog closes.
    const UValueRoute r = presenter_->ok(false, walls_);
    if (apply_) apply_(r, presenter_->layers);
    QDialog::accept();
}

}  // namespace kd7

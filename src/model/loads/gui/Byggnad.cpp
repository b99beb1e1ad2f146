/*
 * Builds the dialog's widgets in code and carries values between them and the editor. The
 * constructor fills the two lists and shows what editor_.Open() returns, and typeStep() shows or
 * hides the count box for the chosen type. ok_Click() gathers the fields into a Form and closes
 * the window only when editor_.Ok() accepts them.
 */
#include "model/loads/gui/Byggnad.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kd7 {

Byggnad::Byggnad(LoadState& loads, RegulationInput& regulation, BuildingTypeEditor::Services services,
                 QWidget* parent)
    : QDialog(parent), editor_(loads, regulation, std::move(services)) {
    setObjectName("Byggnad");
    setWindowTitle("Byggnad");
    auto* main = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    type_ = new QComboBox(this);
    type_->setObjectName("TypAvByggnad");
    zone_ = new QComboBox(this);
    zone_->setObjectName("BBRKlimatZon");
    count_ = new QLineEdit(this);
    count_->setObjectName("AntLgt");
    countLabel_ = new QLabel(QString::fromUtf8("Antal lägenheter"), this);
    countLabel_->setObjectName("AntLgt_Label");
    form->addRow(new QLabel("Typ av byggnad", this), type_);
    form->addRow(new QLabel("klimatzon enligt BBR 17", this), zone_);
    form->addRow(countLabel_, count_);
    main->addLayout(form);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton("&Ok", this);
    ok->setObjectName("ok");
    auto* cancel = new QPushButton("&Avbryt", this);
    cancel->setObjectName("cancel");
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    main->addLayout(buttons);

    // The lists are filled before the current indexes are set, since an index has no row to point
    // at in an empty list.
    for (const std::string& t : BuildingTypeEditor::TypeNames(editor_.text())) type_->addItem(QString::fromStdString(t));
    for (const std::string& z : BuildingTypeEditor::Zones()) zone_->addItem(QString::fromStdString(z));
    const BuildingTypeEditor::Form f = editor_.Open();
    type_->setCurrentIndex(f.type);
    zone_->setCurrentIndex(f.zone);
    count_->setText(QString::fromStdString(f.count));
    typeStep();
    // The activated signal comes only from the user's own choice, not from setCurrentIndex(),
    // hence the direct typeStep() call above for the opening state.
    connect(type_, &QComboBox::activated, this, [this] { typeStep(); });
    connect(ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

void Byggnad::typeStep() {
    const bool shown = BuildingTypeEditor::CountShown(type_->currentIndex());
    count_->setVisible(shown);
    countLabel_->setVisible(shown);
}

void Byggnad::ok_Click() {
    // The count is read even while its box is hidden, so a text from an earlier type is still
    // handed to Ok().
    BuildingTypeEditor::Form f;
    f.type = type_->currentIndex();
    f.zone = zone_->currentIndex();
    f.count = count_->text().toStdString();
    // A count that is not a whole number in range: told, the window stays.
    if (!editor_.Ok(f)) return;
    accept();
}

}  // namespace kd7

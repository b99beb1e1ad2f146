/*
 * Shows the editor's fuel lines in a list and hands the chosen fuel back to the editor. fill()
 * keeps lines_ and the list widget in the same order, so a row number indexes both; chosen() and
 * accept() rely on that.
 */
#include "model/supply/gui/SelectFuel.h"

#include "ui_SelectFuel.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace kd7 {

SelectFuel::SelectFuel(HeatSupplyEditor& editor, QWidget* parent, const Texts& text)
    : QDialog(parent), editor_(editor), ui_(std::make_unique<Ui::SelectFuel>()) {
    ui_->setupUi(this);
    if (text) {
        const auto say = [&text](int n) { return QString::fromStdString(text(n)); };
        setWindowTitle(say(19501));
        ui_->StdFuelsLabel->setText(say(19502));
        ui_->ShowAll->setText(say(19503));
        ui_->SelectThis->setText(say(19504));
        ui_->Cancelby->setText(say(5020));
    }
    setModal(true);
    connect(ui_->ShowAll, &QCheckBox::clicked, this, [this](bool) { fill(); });
    connect(ui_->StdFuels, &QListWidget::currentRowChanged, this, [this](int row) { chosen(row); });
    connect(ui_->StdFuels, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    connect(ui_->SelectThis, &QPushButton::clicked, this, [this] { accept(); });
    connect(ui_->Cancelby, &QPushButton::clicked, this, [this] { reject(); });
    fill();
}

// Defined here because the unique_ptr needs the complete Ui::SelectFuel to delete it, and the
// header only declares that type.
SelectFuel::~SelectFuel() = default;

void SelectFuel::fill() {
    lines_ = editor_.FuelChooserLines(ui_->ShowAll->isChecked());
    // Signals are held back while the list is rebuilt, so chosen() does not run for passing rows;
    // it is called once at the end instead.
    ui_->StdFuels->blockSignals(true);
    ui_->StdFuels->clear();
    int current = -1;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        ui_->StdFuels->addItem(QString::fromStdString(lines_[i].name));
        if (lines_[i].fuel == editor_.CurrentUnit.FuelNr) current = static_cast<int>(i);
    }
    ui_->StdFuels->setCurrentRow(current);
    ui_->StdFuels->blockSignals(false);
    chosen(current);
}

void SelectFuel::chosen(int row) {
    const bool valid = row >= 0 && row < static_cast<int>(lines_.size());
    ui_->SelectThis->setEnabled(valid);
    ui_->HelpLine->setText(valid ? QString::fromStdString(editor_.FuelChooserHelp(lines_[static_cast<std::size_t>(row)].fuel))
                                 : QString());
}

// The button, a double click and QDialog itself all come through here, so the row is checked
// again. A refused selection leaves the dialog open.
void SelectFuel::accept() {
    const int row = ui_->StdFuels->currentRow();
    if (row < 0 || row >= static_cast<int>(lines_.size())) return;
    if (!editor_.FuelChooserSelect(lines_[static_cast<std::size_t>(row)].fuel)) return;
    QDialog::accept();
}

}  // namespace kd7

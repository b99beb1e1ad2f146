/*
 * Shows one row of the average-flow table at a time as nine figures, for the kind chosen in the
 * list. The table is held by reference, so the caller must keep it alive as long as the window.
 */
#include "model/ventilation/gui/views/AverageFlowWindow.h"

#include "base/FormatPattern.h"
#include "ui_AverageFlow.h"

namespace kd7 {

AverageFlowWindow::AverageFlowWindow(const AverageFlowTable& table, char decimalSign, QWidget* parent, const Texts& text)
    : QDialog(parent), ui_(std::make_unique<Ui::AverageFlow>()), table_(table), decimalSign_(decimalSign) {
    ui_->setupUi(this);
    ui_->TypeOfFlowS->clear();
    for (std::size_t i = 0; i < AverageFlowView::Kinds.size(); ++i) {
        const std::string t = TextOrDefault(text, AverageFlowView::KindTexts[i], AverageFlowView::Kinds[i]);
        ui_->TypeOfFlowS->addItem(QString::fromStdString(t));
    }
    ui_->TypeOfFlowS->setCurrentIndex(0);
    // The list is filled and set before its signal is connected, so the first row has to be filled
    // in here.
    Fill(0);
    connect(ui_->TypeOfFlowS, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int i) { Fill(i); });
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here, where Ui::AverageFlow is a complete type, as unique_ptr needs to delete it.
AverageFlowWindow::~AverageFlowWindow() = default;

void AverageFlowWindow::Fill(int kind) {
    const auto v = AverageFlowView::Values(table_, kind);
    // Labels are found by object name, and a missing one is skipped.
    for (int i = 0; i < 9; ++i)
        if (auto* l = findChild<QLabel*>(QString("Value_%1").arg(i)))
            l->setText(QString::fromStdString(FormatPattern(v[static_cast<std::size_t>(i)], "0.00", decimalSign_)));
}

}  // namespace kd7

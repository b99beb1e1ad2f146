/*
 * Fills a dialog once, in its constructor, with the results of a HeatPumpBuildingTest built from
 * the given unit: two tables of five rows by three columns and one compressor-power text. The test
 * is a member set up before the constructor body reads it, and the texts are not refreshed
 * afterwards.
 */
#include "model/supply/gui/HeatPumpBuildingTestWindow.h"

#include "ui_HeatPumpBuildingTestWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace kd7 {

HeatPumpBuildingTestWindow::HeatPumpBuildingTestWindow(const PrimärEnergiUnits& unit, const std::string& decimalSign,
                                                       QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::HeatPumpBuildingTestWindow>()), test_(unit) {
    ui_->setupUi(this);
    setObjectName("VPTest2Pic");
    const auto put = [](QTableWidget* t, int r, int c, const std::string& s) {
        // The table takes ownership of the item, so the bare new needs no delete here.
        t->setItem(r, c, new QTableWidgetItem(QString::fromStdString(s)));
    };
    for (int r = 0; r < 5; ++r) {
        const auto& row = test_.Rows()[static_cast<std::size_t>(r)];
        for (int k = 0; k < 3; ++k) {
            put(ui_->ResVPt, r, k, HeatPumpBuildingTest::PowerText(row.MaxPower[static_cast<std::size_t>(k)], decimalSign));
            put(ui_->ResCOP, r, k, HeatPumpBuildingTest::COPText(row.COP[static_cast<std::size_t>(k)], decimalSign));
        }
    }
    for (QTableWidget* t : {ui_->ResVPt, ui_->ResCOP}) {
        t->resizeColumnsToContents();
        t->resizeRowsToContents();
    }
    ui_->CompressorPower->setText(QString::fromStdString(HeatPumpBuildingTest::PowerText(test_.CompressorPower(), decimalSign)));
    connect(ui_->VPTest2Cancel, &QPushButton::clicked, this, &QDialog::close);
}

// Defaulted here because unique_ptr needs the complete Ui type to destroy it.
HeatPumpBuildingTestWindow::~HeatPumpBuildingTestWindow() = default;

}  // namespace kd7

/*
 * Lays out a dialog for two flows, their unit and an efficiency, and passes the raw box texts to
 * UnbalancedFlows(). An edit or a new unit leads to recalc(), which keeps nothing between calls:
 * it reads the widgets afresh and writes the two returned texts into labels. The labels must
 * therefore exist before the first recalc() at the end of the constructor.
 */
#include "model/ventilation/gui/calculators/UnbalancedFlowsWindow.h"

#include "model/ventilation/AirFlowUnits.h"
#include "model/ventilation/gui/calculators/UnbalancedFlows.h"
#include "base/Texts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kd7 {

UnbalancedFlowsWindow::UnbalancedFlowsWindow(kd7::Texts text, char decimalSign, QWidget* parent)
    : QDialog(parent), text_(std::move(text)), sign_(decimalSign) {
    setObjectName("UnbalFlows");
    // text_ may be an empty function, so it is tested before it is called.
    const std::string caption = text_ ? text_(7586) : std::string();
    setWindowTitle(QString::fromStdString(caption.empty() ? "Obalanserat flöde" : caption));
    auto* g = new QGridLayout(this);
    // The start value goes in before the signal is connected, so creating a box does not run
    // recalc() while the labels are still unset pointers.
    auto box = [this](const char* name, const char* value) {
        auto* e = new QLineEdit(value, this);
        e->setObjectName(name);
        connect(e, &QLineEdit::textChanged, this, [this] { recalc(); });
        return e;
    };
    sf_ = box("SF", "100");
    ef_ = box("EF", "100");
    eff_ = box("Eff", "75");
    sort_ = new QComboBox(this);
    sort_->setObjectName("SelSortMinFlow");
    const std::string percent = text_ ? text_(3850) : std::string();
    for (int s = 0; s < kAirFlowUnitCount; ++s) sort_->addItem(QString::fromStdString(AirFlowUnitText(s, percent)));
    unit_ = new QLabel(sort_->itemText(0), this);
    unit_->setObjectName("Label2");
    after_ = new QLabel(this);
    after_->setObjectName("Label3");
    result_ = new QLabel(this);
    result_->setObjectName("reslab");
    g->addWidget(new QLabel(QString::fromStdString(TextOrDefault(text_, 19717, "Tilluft")), this), 0, 0);
    g->addWidget(sf_, 0, 1);
    g->addWidget(sort_, 0, 2);
    g->addWidget(new QLabel(QString::fromStdString(TextOrDefault(text_, 19718, "Frånluft")), this), 1, 0);
    g->addWidget(ef_, 1, 1);
    g->addWidget(unit_, 1, 2);
    g->addWidget(new QLabel(QString::fromStdString(TextOrDefault(text_, 19719, "Verkningsgrad")), this), 2, 0);
    g->addWidget(eff_, 2, 1);
    g->addWidget(after_, 2, 2);
    g->addWidget(result_, 3, 0, 1, 3);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("ok");
    ok->setAutoDefault(false);
    g->addWidget(ok, 4, 0);
    connect(ok, &QPushButton::clicked, this, [this] { accept(); });
    connect(sort_, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        // The label has to change first, as recalc() takes the unit text from it and not from the
        // list.
        unit_->setText(sort_->itemText(i));
        recalc();
    });
    // Shows the result for the start values, since nothing has triggered a calculation so far.
    recalc();
}

void UnbalancedFlowsWindow::recalc() {
    const UnbalancedFlowView v = UnbalancedFlows(sf_->text().toStdString(), ef_->text().toStdString(),
                                                 eff_->text().toStdString(), unit_->text().toStdString(), text_, sign_);
    result_->setText(QString::fromStdString(v.result));
    after_->setText(QString::fromStdString(v.after));
}

}  // namespace kd7

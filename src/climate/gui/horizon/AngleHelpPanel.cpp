/*
 * Turns two heights and a distance into three angle texts and shows them anew after each change of
 * a field. The arithmetic lies in HorizonEditorAids; the panel reads, passes on and shows. It
 * starts hidden, and its button hides it again.
 */
#include "climate/gui/horizon/AngleHelpPanel.h"

#include "climate/horizon/HorizonEditorAids.h"
#include "ui_AngleHelpPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kd7 {

// Keeps a reference to numeric, which must therefore outlive the panel.
AngleHelpPanel::AngleHelpPanel(const NumericInputContext& numeric, QWidget* parent)
    : QFrame(parent), numeric_(numeric), ui_(std::make_unique<Ui::AngleHelpPanel>()) {
    ui_->setupUi(this);
    building_ = ui_->Buildingheight;
    obstacle_ = ui_->Shaddowheight;
    distance_ = ui_->Distance;
    angle_ = {ui_->AngleText_0, ui_->AngleText_1, ui_->AngleText_2};
    for (QLineEdit* e : {building_, obstacle_, distance_})
        connect(e, &QLineEdit::textChanged, this, [this] { AngleHelp_Click(); });
    connect(ui_->Command2, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

AngleHelpPanel::~AngleHelpPanel() = default;

void AngleHelpPanel::AngleHelp_Click() {
    auto value = [this](QLineEdit* e) {
        std::string t = e->text().toStdString();
        return Global::NumValue(t, numeric_);
    };
    // A context without a decimal sign gives a point.
    const char sign = numeric_.decimalSign.empty() ? '.' : numeric_.decimalSign[0];
    const auto texts = HorizonEditorAids::AngleHelpTexts(value(building_), value(obstacle_), value(distance_), sign,
                                                         numeric_.languageText);
    for (int i = 0; i < 3; ++i) angle_[i]->setText(QString::fromStdString(texts[static_cast<std::size_t>(i)]));
}

// A click on the panel also recalculates, with the numeric context as it stands then.
void AngleHelpPanel::mousePressEvent(QMouseEvent* event) {
    AngleHelp_Click();
    QFrame::mousePressEvent(event);
}

}  // namespace kd7

#include "climate/gui/AngleHelpPanel.h"

#include "climate/HorizonEditorAids.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kd7 {

AngleHelpPanel::AngleHelpPanel(const NumericInputContext& numeric, QWidget* parent)
    : QFrame(parent), numeric_(numeric) {
    setObjectName("AngleHelp");
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* g = new QGridLayout(this);
    auto field = [&](int row, const char* name, const char* caption, const char* tag) {
        auto* l = new QLabel(QString::fromUtf8(caption), this);
        l->setObjectName(QString(name) + "_Label");
        l->setProperty("Tag", tag);
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        g->addWidget(l, row, 0);
        g->addWidget(e, row, 1);
        connect(e, &QLineEdit::textChanged, this, [this] { AngleHelp_Click(); });
        return e;
    };
    building_ = field(0, "Buildingheight", "Höjd på simulerad byggnad [m]", "7750");
    obstacle_ = field(1, "Shaddowheight", "Höjd på skuggande föremål [m]", "7751");
    distance_ = field(2, "Distance", "Avstånd till skuggande föremål [m]", "7752");
    for (int i = 0; i < 3; ++i) {
        angle_[i] = new QLabel("Vinkel", this);
        angle_[i]->setObjectName(QString("AngleText_%1").arg(i));
        g->addWidget(angle_[i], 3 + i, 1);
    }
    auto* close = new QPushButton("Avbryt", this);
    close->setObjectName("Command2");
    close->setProperty("Tag", "7734");
    g->addWidget(close, 6, 1);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

void AngleHelpPanel::AngleHelp_Click() {
    auto value = [this](QLineEdit* e) {
        std::string t = e->text().toStdString();
        return Global::NumValue(t, numeric_);
    };
    const char sign = numeric_.decimalSign.empty() ? '.' : numeric_.decimalSign[0];
    const auto texts = HorizonEditorAids::AngleHelpTexts(value(building_), value(obstacle_), value(distance_), sign);
    for (int i = 0; i < 3; ++i) angle_[i]->setText(QString::fromStdString(texts[static_cast<std::size_t>(i)]));
}

void AngleHelpPanel::mousePressEvent(QMouseEvent* event) {
    AngleHelp_Click();
    QFrame::mousePressEvent(event);
}

}  // namespace kd7

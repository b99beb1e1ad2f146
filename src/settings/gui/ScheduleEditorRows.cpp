// The schedule editor's row grid and its options' display boxes.
#include "settings/gui/ScheduleEditorWindow.h"
#include "settings/gui/ScheduleRowGrid.h"
#include "ui_ScheduleEditorWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace kd7 {

namespace {
constexpr int kTextSmallestTime = 16700;
constexpr int kTextOnOffGraph = 16701;
constexpr int kTextOffValue = 16702;
}  // namespace

void ScheduleEditorWindow::buildRowGrid() {
    // The grid lies under the list and the fields.
    grid_ = new ScheduleRowGrid(model_, text_, this);
    grid_->move(10, height() + 5);
    resize(width(), height() + grid_->height() + 10);
    grid_->edited = [this] { Fill(); };
    grid_->refused = [this](int why) { error(why); };
}

void ScheduleEditorWindow::buildOptionBoxes() {
    QWidget* op = form_->Op;
    const auto label = [&](const char* name, int n, const char* fallback, int y) {
        auto* l = new QLabel(QString::fromStdString(textOr(n, fallback)), op);
        l->setObjectName(name);
        l->setGeometry(10, y, 170, 22);
    };
    const auto box = [&](const char* name, int y) {
        auto* e = new QLineEdit(op);
        e->setObjectName(name);
        e->setGeometry(190, y, 80, 22);
        return e;
    };
    // The smallest time the user may choose: shown for what it is, typing
    // in it changes nothing.
    label("gridtid_l", kTextSmallestTime, "Minsta valbar tid", 115);
    QLineEdit* gridtid = box("gridtid", 115);
    gridtid->setText(QString::number(model_.Working().UppTVärde, 'g', 6));

    auto* onoff = new QCheckBox(QString::fromStdString(textOr(kTextOnOffGraph, "På/Av graf")), op);
    onoff->setObjectName("onoff");
    onoff->setGeometry(10, 145, 260, 22);
    // A load's graph is drawn in its values: the switch is off and cannot be turned on.
    onoff->setChecked(false);
    onoff->setEnabled(model_.IsFan());
    connect(onoff, &QCheckBox::clicked, this, [this] { Fill(); });

    label("offeff_l", kTextOffValue, "Effekt vid avläge", 175);
    QLineEdit* offeff = box("offeff", 175);
    // The value drawn for the off state; no value of the schedule changes.
    connect(offeff, &QLineEdit::textEdited, this, [this, offeff] {
        float v = 0;
        if (!ScheduleEditModel::ParseValue(offeff->text().toStdString(), v)) v = 0;
        model_.SetShownOffValue(v);
        Fill();
    });
    ShowOptionBoxes();
}

void ScheduleEditorWindow::ShowOptionBoxes() {
    if (auto* offeff = form_->Op->findChild<QLineEdit*>("offeff")) {
        const QSignalBlocker block(offeff);
        offeff->setText(QString::fromStdString(ScheduleEditModel::ShownValue(model_.OffValue())));
    }
}

}  // namespace kd7

// The schedule editor's row grid and its options' display boxes.
#include "settings/gui/ScheduleEditorWindow.h"
#include "settings/gui/ScheduleRowGrid.h"
#include "ui_ScheduleEditorWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {
constexpr int kTextSmallestTime = 16700;
constexpr int kTextOnOffGraph = 16701;
constexpr int kTextOffValue = 16702;
constexpr int kTextView = 16703;
constexpr int kTextViewGraph = 16704;
constexpr int kTextViewList = 16705;
constexpr int kTextStore = 16706;
constexpr int kTextNoSuchRow = 16707;
// The reduced graph beside the list.
constexpr int kSmallGraphWidth = 145;
constexpr int kSmallGraphHeight = 121;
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
    gridtid->setText(figure(QString::number(model_.Working().UppTVärde, 'g', 6).toStdString()));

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
        offeff->setText(QString::fromStdString(model_.Shown(model_.OffValue())));
    }
}

void ScheduleEditorWindow::buildViewMenu() {
    auto* button = new QPushButton(QString::fromStdString(textOr(kTextView, "Visa")), this);
    button->setObjectName("MNU_Show");
    button->setGeometry(300, 300, 160, 26);
    auto* menu = new QMenu(button);
    auto* views = new QActionGroup(menu);
    const auto item = [&](const char* name, int n, const char* fallback, bool list) {
        QAction* a = menu->addAction(QString::fromStdString(textOr(n, fallback)));
        a->setObjectName(name);
        a->setCheckable(true);
        views->addAction(a);
        connect(a, &QAction::triggered, this, [this, list] { ShowList(list); });
        return a;
    };
    item("MNU_Show_graph", kTextViewGraph, "Graf", false)->setChecked(true);
    item("MNU_Show_List", kTextViewList, "Lista", true);
    button->setMenu(menu);
    largeGraph_ = form_->GrafFolder->geometry();
}

void ScheduleEditorWindow::ShowList(bool list) {
    listView_ = list;
    // The normal mode's label is shown beside the list only.
    if (auto* mode = findChild<QLabel*>("Graph_mode")) mode->setVisible(mode_ != 0 || list);
    if (auto* a = findChild<QAction*>(list ? "MNU_Show_List" : "MNU_Show_graph")) a->setChecked(true);
    const QRect r = list ? QRect(largeGraph_.topLeft(), QSize(kSmallGraphWidth, kSmallGraphHeight)) : largeGraph_;
    form_->GrafFolder->setGeometry(r);
    form_->GrafFolder->resizePicture(r.width(), r.height());
    Fill();
}

void ScheduleEditorWindow::buildRowEntry() {
    // One matrix row typed straight in: the count of changes, the row, its
    // time and value, and the template name.
    const int y = height() - 32;
    for (int i = 0; i < 5; ++i) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString("wer5_%1").arg(i));
        e->setGeometry(300 + i * 70, y, 64, 22);
    }
    auto* store = new QPushButton(QString::fromStdString(textOr(kTextStore, "store")), this);
    store->setObjectName("store");
    store->setGeometry(300 + 5 * 70, y, 80, 24);
    connect(store, &QPushButton::clicked, this, [this] { StoreRow(); });
}

void ScheduleEditorWindow::StoreRow() {
    const auto number = [this](int i) {
        float v = 0;
        const auto* e = findChild<QLineEdit*>(QString("wer5_%1").arg(i));
        return e && ScheduleEditModel::ParseValue(e->text().toStdString(), v) ? std::optional<float>(v)
                                                                              : std::optional<float>();
    };
    const auto count = number(0), row = number(1), time = number(2), value = number(3);
    // Only a row of the day it makes can be written: a count of 0 to 99
    // changes, a row from midnight to the end of day, a time of the day.
    if (!count || !row || !time || !value) return error(9257);
    const int n = static_cast<int>(std::trunc(std::clamp(*count, 0.0f, 99.0f)));
    const int k = static_cast<int>(std::trunc(std::clamp(*row, -1.0f, 101.0f)));
    if (k < 0 || k > n + 1) return error(textOr(kTextNoSuchRow, "Det finns ingen sådan rad i schemat."));
    if (*time < 0 || *time > 1440) return error(ScheduleEditModel::TextTimeOutsideDay);
    if (const int refused = model_.SetRow(n, k, *time, *value)) return error(refused);
    if (const auto* name = findChild<QLineEdit*>("wer5_4")) form_->EffekttypText->setText(name->text());
    Fill();
}

}  // namespace kd7

/*
 * Connects the list form to the working copy in list_: a user action changes list_, then
 * FillUnitList redraws lines and fields from it, or period() does so together with the period
 * buttons and caption. A typed name waits in the edit box while typing_ is set, and takeName must
 * store it before the selection or period moves, because SetName writes to whichever unit is
 * current. The caller's set_ is written only by the Ok button.
 */
#include "model/ventilation/gui/overview/VentilationUnitListWindow.h"

#include "platform/gui/FormControls.h"
#include "ui_VentilationUnitListWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

VentilationUnitListWindow::VentilationUnitListWindow(Aggregate_All_Class& set, QWidget* parent, Texts text)
    : QDialog(parent), set_(set), list_(set, std::move(text)), ui_(std::make_unique<Ui::VentilationUnitListWindow>()) {
    ui_->setupUi(this);
    types_ = ControlArray<QRadioButton, VentilationUnitList::kTypes>(*this, "AgregatType_Option");
    MarkNameTyping(ui_->AgregatType_Text, ui_->AgregatType_Info_1, false);

    connect(ui_->AgregatSelection_List, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0) return;
        // The typed name belongs to the row being left, so it is stored before Select moves on.
        takeName();
        list_.Select(row);
        FillUnitList();
    });
    connect(ui_->AgregatType_Text, &QLineEdit::textEdited, this, [this] {
        typing_ = true;
        MarkNameTyping(ui_->AgregatType_Text, ui_->AgregatType_Info_1, true);
    });
    // The name is taken on Enter and when the box is left, so a typed name is never lost.
    connect(ui_->AgregatType_Text, &QLineEdit::editingFinished, this, [this] {
        takeName();
        FillUnitList();
    });
    for (int i = 0; i < VentilationUnitList::kTypes; ++i)
        connect(types_[i], &QRadioButton::clicked, this, [this, i] {
            // clicked comes from user action, not from setChecked, so the redraw in showUnit does
            // not lead back here.
            list_.SetType(i);
            FillUnitList();
        });
    connect(ui_->AgregatType_Check, &QCheckBox::clicked, this, [this](bool on) {
        list_.SetUse(on);
        FillUnitList();
    });
    connect(ui_->AgregatType_Command, &QPushButton::clicked, this, [this] {
        // The unit window copies the unit when it is built, so a name still being typed has to be
        // in list_ first.
        takeName();
        FillUnitList();
        auto* w = new VentilationUnitWindow(list_, this);
        w->setObjectName("VENT_CAV");
        // show() returns at once, so the window deletes itself on closing and the QPointer
        // unitWindow_ then turns null. Being modal, it keeps the user from moving the selection or
        // period before its ok writes to list_.unit().
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setWindowModality(Qt::ApplicationModal);
        connect(w, &QDialog::accepted, this, [this] { FillUnitList(); });
        unitWindow_ = w;
        w->show();
    });
    connect(ui_->Add_Command, &QPushButton::clicked, this, [this] {
        takeName();
        list_.Add();
        FillUnitList();
    });
    auto period = [this] {
        ui_->WorkDay_Command->setVisible(list_.weekSplit());
        ui_->Weekend_Command->setVisible(list_.weekSplit());
        ui_->Summer_Command->setVisible(list_.yearSplit());
        ui_->Winter_Command->setVisible(list_.yearSplit());
        ui_->SummerDef->setVisible(list_.yearSplit());
        ui_->ValAvPeriod_Text->setText(Q(list_.PeriodCaption()));
        FillUnitList();
    };
    connect(ui_->WeekDevided_Check, &QCheckBox::clicked, this, [this, period](bool on) {
        list_.SetWeekSplit(on);
        period();
    });
    connect(ui_->YearDevided_Check, &QCheckBox::clicked, this, [this, period](bool on) {
        list_.SetYearSplit(on);
        period();
    });
    // In each pair the first number picks what the button sets, 0 for day type and 1 for season,
    // and the second is the value: {1, 1} shows season 1, winter.
    const std::pair<QPushButton*, std::pair<int, int>> periods[] = {{ui_->WorkDay_Command, {0, 0}},
                                                                    {ui_->Weekend_Command, {0, 1}},
                                                                    {ui_->Summer_Command, {1, 0}},
                                                                    {ui_->Winter_Command, {1, 1}}};
    for (const auto& [button, choice] : periods)
        connect(button, &QPushButton::clicked, this, [this, period, choice] {
            takeName();
            if (choice.first == 0)
                list_.ShowDayType(choice.second);
            else
                list_.ShowSeason(choice.second);
            period();
        });
    connect(ui_->SummerDef, &QPushButton::clicked, this, [this] {
        if (summerPeriods) summerPeriods();
    });
    connect(ui_->Ok, &QPushButton::clicked, this, [this] {
        takeName();
        list_.Commit(set_);
        accept();
    });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { reject(); });
    period();
}

VentilationUnitListWindow::~VentilationUnitListWindow() {
    // The QWidget base destroys the child widgets after list_ and ui_ are gone. A line edit that
    // loses focus at that point can still emit editingFinished, and its handler would use the dead
    // members, so the connections to this window are cut first.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

void VentilationUnitListWindow::takeName() {
    if (!typing_) return;
    typing_ = false;
    list_.SetName(ui_->AgregatType_Text->text().toStdString());
    MarkNameTyping(ui_->AgregatType_Text, ui_->AgregatType_Info_1, false);
}

void VentilationUnitListWindow::FillUnitList() {
    // Without the blocker, clear and setCurrentRow would emit currentRowChanged, whose handler
    // calls this method again.
    const QSignalBlocker block(ui_->AgregatSelection_List);
    ui_->AgregatSelection_List->clear();
    for (const std::string& line : list_.Items()) ui_->AgregatSelection_List->addItem(Q(line));
    ui_->AgregatSelection_List->setCurrentRow(list_.selected());
    showUnit();
}

void VentilationUnitListWindow::showUnit() {
    const Aggregate_One_Class& a = list_.unit();
    // A click on a type or on the use box redraws while a name may be half typed; the typed text
    // then stays in the box.
    if (!typing_) ui_->AgregatType_Text->setText(Q(a.Name));
    for (int i = 0; i < VentilationUnitList::kTypes; ++i) types_[i]->setChecked(a.AggregatTyp == i);
    ui_->AgregatType_Check->setChecked(a.Enabled != 0);
}

}  // namespace kd7

/*
 * Puts the hot-water editor on screen: typed texts and clicks go to `HotWaterSystemEditor`, which
 * recalculates its working copy, and `Fill` then writes the whole state back into the controls. No
 * model value is kept here, so what shows comes from the editor at each pass. `Fill` ends by
 * redrawing the diagrams, which `DrawHotWaterDiagram` paints from plain data. The constructor must
 * have the editor, the controls and `boxes_` in place before the first `Fill`, and `bind` connects
 * the handlers last. The working copy reaches the project through `Commit` at OK or through
 * `LeaveForClassic`; closing by Cancel calls neither.
 */
#include "model/loads/gui/HotWaterSystemWindow.h"

#include "platform/gui/QtDrawingSurface.h"
#include "results/gui/balance/ShowHotwaterenergy.h"
#include "ui_HotWaterSystemWindow.h"

#include <QCheckBox>
#include <QPalette>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Writes a box only when its text differs, so the cursor of the box being
// typed in stays where it is.
void Show(QLineEdit* e, const std::string& text) {
    const QString t = Q(text);
    if (e->text() != t) e->setText(t);
}

// Limits that contradict each other: the boxes in white on orange.
void MarkLimit(QLineEdit* e, bool wrong) {
    // The empty string takes the style sheet away again, so a corrected limit returns to its
    // normal look.
    e->setStyleSheet(wrong ? "QLineEdit { background: #C04000; color: white; }" : QString());
}

}  // namespace

// The x axis is outdoor temperature from -50 to 50, with room to the left for the captions of the
// levels. The y scale has its larger value at the top: with yBottom 0 and yTop 100 it runs from
// 105 down to -12, and the lower margin takes the temperature figures (at -1) and the x title (at
// -6).
void DrawHotWaterDiagram(DrawingSurface& s, const HotWaterDiagram& d) {
    // Returns before the clear, so the surface keeps the picture it already had.
    if (!d.drawn) return;
    const double height = d.yTop - d.yBottom;
    s.setScale(-75, d.yTop + height * 0.05, 62, d.yBottom - height * 0.12);
    s.setBackColour(kWhite);
    s.clear();
    s.setFont(SurfaceFont{"Arial", 8});
    // A step of zero would loop without end, hence the test. The small tolerance keeps the top
    // line in spite of rounding: three steps of 0.1 add up to slightly more than 0.3 and would
    // otherwise miss a top of 0.3.
    if (d.minorStep > 0)
        for (double y = 0; y <= d.top + 1e-9; y += d.minorStep) {
            s.setForeColour(kLightGrey);
            s.line(-60, y, 60, y);
        }
    for (const HotWaterDiagram::Label& l : d.labels) {
        s.setForeColour(kGrey);
        s.line(-60, l.y, 60, l.y);
        s.printAt(-74, l.y + s.textHeight(l.text) / 2, l.text, 0);
    }
    for (int x = -50; x <= 50; x += 10) {
        s.setForeColour(kLightGrey);
        s.line(x, 0, x, d.top);
        const std::string t = std::to_string(x);
        s.printAt(x - s.textWidth(t) / 2, -0.01 * height, t, 0);
    }
    // The two limits are drawn after the grid and before the curves, so the curves stay visible
    // where they cross.
    s.setLineWidth(3);
    s.setForeColour(kPink);
    s.line(d.summerTemp, 0, d.summerTemp, d.top);
    s.setForeColour(kCyan);
    s.line(d.winterTemp, 0, d.winterTemp, d.top);
    s.setLineWidth(1);
    for (const HotWaterDiagram::Segment& g : d.segments) {
        s.setLineWidth(g.width);
        s.setForeColour(static_cast<Colour>(g.colour));
        s.line(g.x1, g.y1, g.x2, g.y2);
    }
    // Each segment brought its own width; without this the level lines of the legend would inherit
    // the last one.
    s.setLineWidth(1);
    for (const HotWaterDiagram::LegendEntry& e : d.legend) {
        s.circle(e.x - 2, e.y, 0.8, static_cast<Colour>(e.colour));
        s.printAt(e.x, e.y + s.textHeight(e.text) / 2, e.text, static_cast<Colour>(e.colour));
        // A level that differs between the seasons: flat at `a` up to the winter limit, a straight
        // slope between the limits, flat at `b` above the summer limit. With limits 5 and 15, a =
        // 8 and b = 14, the line passes 11 at 10 °C.
        if (e.levelLine) {
            s.setForeColour(static_cast<Colour>(e.colour));
            s.line(-50, e.a, d.winterTemp, e.a);
            s.line(d.winterTemp, e.a, d.summerTemp, e.b);
            s.line(d.summerTemp, e.b, 50, e.b);
        }
    }
    s.printAt(-74, d.yTop + height * 0.04, d.yTitle, 0);
    s.printAt(40, -0.06 * height, d.xTitle, 0);
}

HotWaterSystemWindow::HotWaterSystemWindow(LoadState& project, float totalArea, std::int16_t buildingType,
                                           HotWaterSystemEditor::Services services,
                                           const NumericInputContext& numbers, QWidget* parent)
    : QDialog(parent), numbers_(numbers), ui_(std::make_unique<Ui::HotWaterSystemWindow>()) {
    // A reader given by the caller wins; otherwise the window supplies one that uses its own
    // number settings.
    if (!services.number)
        services.number = [this](const std::string& t) {
            // Reads from a copy, so the text the editor keeps stays as it was typed.
            std::string s = t;
            return Global::NumValue(s, numbers_);
        };
    // The red marking shows before the question that waits on it.
    services.marked = [this] {
        // The editor can call this at any time after it has the services, also before `boxes_` is
        // set; `Fill` would then have no controls to write to.
        if (ui_ && boxes_[0]) Fill();
    };
    // Both callbacks must be in place by now, because the services are moved into the editor here
    // and are not to be used afterwards.
    editor_ = std::make_unique<HotWaterSystemEditor>(project, totalArea, buildingType, std::move(services));
    ui_->setupUi(this);
    // The order must follow `HotWaterSystemInput` exactly, since `Fill` and `bind` turn the index
    // into that enum. Note the names: ColdWatertemp_0 is summer but TempDef_0 is the winter limit,
    // and DistributionOverTime_1 (weekend) comes before DistributionOverTime_0 (season).
    boxes_ = {ui_->Consume,         ui_->ColdWatertemp_0,        ui_->ColdWatertemp_1,   ui_->HotWatertemp,
              ui_->NightShare,      ui_->VolumeOfAcumulator,     ui_->UA_OfAcumulator,   ui_->HeatBalance_0,
              ui_->HeatBalance_1,   ui_->HeatBalance_2,          ui_->DistributionOverTime_1,
              ui_->DistributionOverTime_0, ui_->MaxFlow,         ui_->DurationOfMaxflow, ui_->DimPower,
              ui_->TempDef_0,       ui_->TempDef_1};
    ui_->Help_0->setText("Lika uttag för dag och natt är 42% resp 58%");
    // The 29 % is `kEvenWeekendShare`, 200 / 7 = 28.57, rounded; the 71 % is the rest.
    ui_->Help_1->setText("Lika uttag för vardag och helg är 71% resp 29%");
    ui_->Help_2->setText("Lika uttag för sommar och vinter är 50% resp 50%");
    ui_->ErrorPic->setStyleSheet("QLabel { background: #C04000; color: white; font-weight: bold; }");
    ui_->Flikar->setCurrentIndex(0);
    Fill();
    bind();
}

// The members `ui_` and `editor_` are destroyed before the base class deletes the child widgets,
// so a signal sent by a child at that point would reach a handler working on dead members.
// Disconnecting while everything is still alive prevents it.
HotWaterSystemWindow::~HotWaterSystemWindow() {
    // A box with the focus reports its editing finished while the window
    // is deleted: its handlers must not run then.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

// Can be called at any time after setup, also from within an editor call by way of `marked`. It
// sets controls from code, which does not raise the signals `bind` listens to (`textEdited`,
// `clicked`, `activated`), so it does not start a new round of changes.
void HotWaterSystemWindow::Fill() {
    HotWaterSystemEditor& e = *editor_;
    for (int i = 0; i < kHotWaterSystemInputs; ++i)
        Show(boxes_[static_cast<std::size_t>(i)], e.Input(static_cast<HotWaterSystemInput>(i)));
    ui_->ConsumeSort->setCurrentIndex(e.ConsumeSort());
    ui_->HeatBalance_LossIncl->setChecked(e.LossIncluded());
    ui_->VolumeOfAcumulatorAuto->setChecked(e.AutoVolume());
    ui_->UA_OfAcumulatorToHeatedSpace->setChecked(e.AccumulatorInHeatedSpace());
    ui_->DetaledInputs->setChecked(e.DetailedInputs());
    // The numbers do not run in parallel: the ticks are 0 night, 1 season, 2 weekend, while the
    // boxes DistributionOverTime_0 and _1 are season and weekend, and the frames 0, 1 and 2 are
    // season, weekend and night.
    ui_->DistributionOverTimeAuto_0->setChecked(e.NightEqual());
    ui_->DistributionOverTimeAuto_1->setChecked(e.SeasonEqual());
    ui_->DistributionOverTimeAuto_2->setChecked(e.WeekendEqual());
    ui_->MaxFlowAuto->setChecked(e.MaxFlowAuto());
    ui_->DimPowerAuto->setChecked(e.DimPowerAuto());
    ui_->Dimensioneringstyp_0->setCurrentIndex(e.AccumulatorType());
    (e.DistrubSort() == 0 ? ui_->Distrub_Sort_0 : ui_->Distrub_Sort_1)->setChecked(true);
    ui_->Help1_Result->setText(Q(e.TipsText()));
    ui_->DistributionOverTimeCaption_4->setText(Q(e.DayText()));
    ui_->DistributionOverTimeCaption_0->setText(Q(e.WinterText()));
    ui_->DistributionOverTimeCaption_2->setText(Q(e.WorkdayText()));
    ui_->ShowEnergy->setText(Q(e.EnergyText()));
    ui_->ShowLoss->setText(Q(e.LossText()));
    // The captions below must keep the order of `PartNames`: winter, summer, weekend, workday,
    // night, day.
    const std::array<std::string, 6> names = e.PartNames();
    QLabel* const captions[] = {ui_->SummerWinterCaption_0, ui_->SummerWinterCaption_1, ui_->SummerWinterCaption_2,
                                ui_->SummerWinterCaption_3, ui_->SummerWinterCaption_4, ui_->SummerWinterCaption_5};
    for (std::size_t i = 0; i < names.size(); ++i) captions[i]->setText(Q(names[i]));
    const std::array<std::string, 3> notes = e.YearNotes();
    ui_->TempDefConseq_0->setText(Q(notes[0]));
    ui_->TempDefConseq_1->setText(Q(notes[1]));
    ui_->TempDefConseq_2->setText(Q(notes[2]));
    // Both boxes are marked, as either may be the one to change. Winter 12 with summer 10 is a
    // contradiction; 12 and 12 is not.
    const bool wrong = e.LimitsContradict();
    ui_->ErrorPic->setVisible(wrong);
    MarkLimit(ui_->TempDef_0, wrong);
    MarkLimit(ui_->TempDef_1, wrong);

    // The model's results, as it wrote them into the view.
    const HotWaterEditorMirror& m = e.Shown();
    for (auto [label, control] : std::initializer_list<std::pair<QLabel*, const HotWaterControl*>>{
             {ui_->DescriptionOfConsume, &m.DescriptionOfConsume},
             {ui_->HeatBalanceRes, &m.HeatBalanceRes},
             {ui_->ShowAverageFlow, &m.ShowAverageFlow},
             {ui_->ShowResult, &m.ShowResult},
             {ui_->ShowDimPw, &m.ShowDimPw},
             {ui_->LowestPowerCaption, &m.LowestPowerCaption},
             {ui_->ShowAckTime, &m.ShowAckTime},
             {ui_->DurationOfMaxflowConsequence, &m.DurationOfMaxflowConsequence},
             {ui_->MaxFlowConsequence, &m.MaxFlowConsequence}})
        label->setText(Q(control->text));

    // The detailed inputs are shown only in the detailed mode and stand in
    // red while the question before the standard values is open; the volume
    // box hides while the volume is automatic.
    const bool detailed = e.DetailedInputs();
    // The marking first: the mode's command then sets the mode's colours.
    DoCommandWhithList(e.MarkedRed() ? "RedText" : "BlackText");
    // "View" shows the whole list apart from the heat-share row, including controls with further
    // conditions, such as the duration of the design flow and the tick for included losses. The
    // lines below hide those again where needed and so must come after this call.
    DoCommandWhithList(detailed ? "View" : "Hide");
    ui_->VolumeOfAcumulatorAuto->setVisible(detailed);
    ui_->Lossisgraph->setVisible(detailed);
    ui_->NoLossis->setVisible(!detailed);
    // "Förbrukningen inkluderar även förluster" only for an energy unit.
    ui_->HeatBalance_LossIncl->setVisible(detailed && m.HeatBalance_LossIncl.visible);
    // A share with its "Lika" ticked holds the even split and is not typed;
    // its frame stays while the detailed mode is on.
    ui_->NightShare->setVisible(!e.NightEqual());
    ui_->DistributionOverTime_1->setVisible(!e.WeekendEqual());
    ui_->DistributionOverTime_0->setVisible(!e.SeasonEqual());
    ui_->TypeDay_Frame_2->setVisible(detailed || !e.NightEqual());
    ui_->TypeDay_Frame_1->setVisible(detailed || !e.WeekendEqual());
    ui_->TypeDay_Frame_0->setVisible(detailed || !e.SeasonEqual());
    const bool volumeBox = detailed && !e.AutoVolume();
    ui_->VolumeOfAcumulator->setVisible(volumeBox);
    ui_->VolumeOfAcumulatorLabel->setVisible(volumeBox);
    ui_->VolumeOfAcumulatorSort->setVisible(volumeBox);
    // The design flow box while it is typed, its duration only in the
    // detailed mode; the power box while it is typed.
    ui_->MaxFlow->setVisible(detailed && !e.MaxFlowAuto());
    ui_->MaxFlowDescription->setVisible(detailed);
    ui_->MaxFlowSort->setVisible(detailed);
    ui_->MaxFlowAuto->setVisible(detailed);
    const bool duration = detailed && !e.MaxFlowAuto();
    ui_->DurationOfMaxflow->setVisible(duration);
    ui_->DurationOfMaxflowDescription->setVisible(duration);
    ui_->DurationOfMaxflowSort->setVisible(duration);
    // Not bound to the detailed mode: a typed power can be shown in the simple mode too, if the
    // model has its box visible.
    ui_->DimPower->setVisible(!e.DimPowerAuto() && m.DimPower.visible);
    drawDiagrams();
}

// The controls that the four commands act on together. The volume box and its texts are not among
// them; `Fill` sets those itself because they also depend on the automatic volume.
std::vector<QWidget*> HotWaterSystemWindow::DetailedControls() const {
    return {ui_->ColdWatertemp_0Label, ui_->ColdWatertemp_1Label, ui_->ColdWatertemp_0, ui_->ColdWatertempSort_0,
            ui_->ColdWatertemp_1, ui_->ColdWatertempSort_1, ui_->HeatBalance_0Label, ui_->HeatBalance_1Label,
            ui_->HeatBalance_2Label, ui_->HeatBalance_2, ui_->HeatBalanceSort_2, ui_->HeatBalance_0,
            ui_->HeatBalance_1, ui_->HeatBalanceSort_0, ui_->HeatBalanceSort_1, ui_->UA_OfAcumulatorLabel,
            ui_->UA_OfAcumulator, ui_->UA_OfAcumulatorSort, ui_->UA_OfAcumulatorToHeatedSpace,
            ui_->DurationOfMaxflowDescription, ui_->DurationOfMaxflow, ui_->DurationOfMaxflowSort,
            ui_->HeatBalance_LossIncl, ui_->DimensioneringstypLabel, ui_->Dimensioneringstyp_0};
}

// With `force` the control is hidden before the command is even read, so a colour command hides it
// as well.
void HotWaterSystemWindow::DoCommandWhithOne(const std::string& command, QWidget* control, bool force) {
    if (!control) return;
    if (force) {
        control->setVisible(false);
        return;
    }
    const std::optional<DetailCommand> c = editor_->CommandOf(command);
    if (!c) return;
    switch (*c) {
    case DetailCommand::View: control->setVisible(true); break;
    case DetailCommand::Hide: control->setVisible(false); break;
    case DetailCommand::RedText:
    case DetailCommand::BlackText: {
        QPalette p = control->palette();
        const QColor fore = *c == DetailCommand::RedText ? QColor(255, 0, 0) : QColor(0, 0, 0);
        // Different kinds of control take their text colour from different roles: labels from
        // WindowText, edit boxes from Text, buttons and ticks from ButtonText. Setting all three
        // lets one command serve the mixed list.
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(role, fore);
        control->setPalette(p);
        break;
    }
    }
}

void HotWaterSystemWindow::DoCommandWhithList(const std::string& command) {
    // The row of the heat share returned to the building belongs to the
    // classic editors: it stays hidden here in both modes.
    // An unknown command is reported once and changes nothing.
    const std::optional<DetailCommand> c = editor_->CommandOf(command);
    if (!c) return;
    const std::vector<QWidget*> forced{ui_->HeatBalance_2Label, ui_->HeatBalance_2, ui_->HeatBalanceSort_2};
    for (QWidget* w : DetailedControls())
        DoCommandWhithOne(command, w, std::find(forced.begin(), forced.end(), w) != forced.end());
    // Every valid command also paints the background, so the last one decides. In the detailed
    // mode without marking, "BlackText" first gives light yellow and "View" then light red; in the
    // opposite order the window would stay yellow.
    const bool marked = *c == DetailCommand::View || *c == DetailCommand::RedText;
    SetBackground(marked ? HotWaterSystemEditor::kDetailedBack : HotWaterSystemEditor::kSimpleBack);
}

// The colour has red in its lowest byte: 0xC0C0FF is red 255, green 192, blue 192, a light red.
void HotWaterSystemWindow::SetBackground(std::int32_t colour) {
    const QColor back = ToQColor(colour);
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui_->DetaledInputs, ui_->Tab_Ack, ui_->VolumeOfAcumulatorAuto, ui_->UA_OfAcumulatorToHeatedSpace,
             ui_->Tab_Temp, ui_->Tab_Energy, ui_->Tab_Energy_0, ui_->SetYearParts, ui_->TypeDay_Frame_0,
             ui_->TypeDay_Frame_1, ui_->TypeDay_Frame_2, ui_->HeatBalance_LossIncl, ui_->DistributionOverTimeAuto_0,
             ui_->DistributionOverTimeAuto_1, ui_->DistributionOverTimeAuto_2, ui_->Tab_Lossis, ui_->Distrub_Sort_0,
             ui_->Distrub_Sort_1, ui_->Tab_Dim, ui_->Tab_Dim_1, ui_->Help1_Frame, ui_->DimPowerAuto,
             ui_->MaxFlowAuto, ui_->Tab_First}) {
        QPalette p = w->palette();
        // A child can already have the colour through its parent's palette without painting it, so
        // both conditions are tested. Skipping the finished ones spares repaints, as this runs on
        // every `Fill`.
        if (p.color(QPalette::Window) == back && w->autoFillBackground()) continue;
        p.setColor(QPalette::Window, back);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
}

void HotWaterSystemWindow::drawDiagrams() {
    HotWaterSystemEditor& e = *editor_;
    for (auto [box, diagram] : std::initializer_list<std::pair<PictureBox*, const HotWaterDiagram*>>{
             {ui_->Watertempgraph, &e.WaterTempDiagram()},
             {ui_->Lossisgraph, &e.LossDiagram()},
             {ui_->Distrub_graph, &e.DistributionDiagram()}}) {
        DrawHotWaterDiagram(box->surface(), *diagram);
        box->refresh();
    }
    // Asks whether the panel would show if the window did, so the answer also holds before the
    // window is opened, when `isVisible` would be false.
    if (ui_->SetYearParts->isVisibleTo(this)) {
        e.DrawYearParts(ui_->OutDoorTemp->surface());
        ui_->OutDoorTemp->refresh();
    }
}

// The visibility must change before `Fill`, because `drawDiagrams` draws the duration graph only
// while the panel is visible.
void HotWaterSystemWindow::showYearParts(bool on) {
    ui_->Tab_Energy_0->setVisible(!on);
    ui_->SetYearParts->setVisible(on);
    Fill();
}

// The window closes whatever the answer to the question about keeping the changes. The signal goes
// out last, when the dialog has already ended as rejected.
void HotWaterSystemWindow::leaveForClassic() {
    editor_->LeaveForClassic();
    reject();
    emit classicRequested();
}

void HotWaterSystemWindow::bind() {
    for (int i = 0; i < kHotWaterSystemInputs; ++i) {
        // `textEdited` comes from the user's typing and not from `setText`, unlike `textChanged`.
        // Each keystroke recalculates, so the editor also meets half-typed numbers and empty
        // boxes.
        connect(boxes_[static_cast<std::size_t>(i)], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            editor_->Set(static_cast<HotWaterSystemInput>(i), t.toStdString());
            Fill();
        });
    }
    auto onClick = [this](QAbstractButton* b, void (HotWaterSystemEditor::*set)(bool)) {
        // `clicked` rather than `toggled`: the `setChecked` calls in `Fill` would raise `toggled`
        // and run the setters again.
        connect(b, &QAbstractButton::clicked, this, [this, set](bool on) {
            ((*editor_).*set)(on);
            Fill();
        });
    };
    onClick(ui_->HeatBalance_LossIncl, &HotWaterSystemEditor::SetLossIncluded);
    onClick(ui_->VolumeOfAcumulatorAuto, &HotWaterSystemEditor::SetAutoVolume);
    onClick(ui_->UA_OfAcumulatorToHeatedSpace, &HotWaterSystemEditor::SetAccumulatorInHeatedSpace);
    onClick(ui_->DistributionOverTimeAuto_0, &HotWaterSystemEditor::SetNightEqual);
    onClick(ui_->DistributionOverTimeAuto_1, &HotWaterSystemEditor::SetSeasonEqual);
    onClick(ui_->DistributionOverTimeAuto_2, &HotWaterSystemEditor::SetWeekendEqual);
    onClick(ui_->MaxFlowAuto, &HotWaterSystemEditor::SetMaxFlowAuto);
    onClick(ui_->DimPowerAuto, &HotWaterSystemEditor::SetDimPowerAuto);
    // The click has already unticked the box when the editor asks its question. On No the mode
    // stays on, and `Fill` ticks the box again from the editor's state, so the returned mode is
    // not needed here.
    connect(ui_->DetaledInputs, &QCheckBox::clicked, this, [this](bool on) {
        editor_->SetDetailedInputs(on);
        Fill();
    });
    connect(ui_->ConsumeSort, &QComboBox::activated, this, [this](int i) {
        editor_->SetConsumeSort(i);
        Fill();
    });
    connect(ui_->Dimensioneringstyp_0, &QComboBox::activated, this, [this](int i) {
        // The list index is the type number itself. This type leaves before anything is stored, so
        // the working copy keeps its earlier type.
        if (i == kDistrictHeatingDirect) return leaveForClassic();
        editor_->SetAccumulatorType(i);
        Fill();
    });
    connect(ui_->Distrub_Sort_0, &QRadioButton::clicked, this, [this] {
        editor_->SetDistrubSort(0);
        Fill();
    });
    connect(ui_->Distrub_Sort_1, &QRadioButton::clicked, this, [this] {
        editor_->SetDistrubSort(1);
        Fill();
    });
    // The year-limit panel over the consumption page.
    connect(ui_->Define, &QPushButton::clicked, this, [this] {
        // Must come before the panel can be typed in, as it remembers the limits that Avbryt
        // brings back.
        editor_->OpenYearParts();
        showYearParts(true);
    });
    // Nothing to store at OK: the limits went to the editor as they were typed.
    connect(ui_->SetYearParts_OkCancel_0, &QPushButton::clicked, this, [this] { showYearParts(false); });
    connect(ui_->SetYearParts_OkCancel_1, &QPushButton::clicked, this, [this] {
        // Restored first, so that the `Fill` in `showYearParts` writes the old limits back into
        // the boxes.
        editor_->CancelYearParts();
        showYearParts(false);
    });
    // The design tips start from the building's flats.
    connect(ui_->Help1Command, &QPushButton::clicked, this, [this] {
        const QString flats = QString::number(editor_->Flats());
        ui_->Help1_Flats->setText(flats);
        // Setting the box from code raises no `textEdited`, so the editor must be told the number
        // here, before `Fill` asks for the tips text.
        editor_->SetTipsFlats(flats.toStdString());
        ui_->Tab_Dim_1->hide();
        ui_->Help1_Frame->show();
        Fill();
    });
    connect(ui_->Help1_Klar, &QPushButton::clicked, this, [this] {
        ui_->Help1_Frame->hide();
        ui_->Tab_Dim_1->show();
    });
    connect(ui_->Help1_Flats, &QLineEdit::textEdited, this, [this](const QString& t) {
        editor_->SetTipsFlats(t.toStdString());
        Fill();
    });
    connect(ui_->ShowCop, &QPushButton::clicked, this, [this] {
        // `open` returns at once, so the table must outlive this handler: it is made on the heap
        // and deletes itself when closed, or goes with this window as its parent.
        auto* table = new ShowHotwaterenergy(this);
        table->setAttribute(Qt::WA_DeleteOnClose);
        table->setWindowTitle(Q(editor_->Said(5468, "Varmvatten")));
        editor_->FillDistributionGrid(table->grid());
        table->refresh();
        table->open();
    });
    connect(ui_->ok, &QPushButton::clicked, this, [this] {
        // Before `Commit`, so that the tab goes back to the project together with the model.
        editor_->SetLastTab(ui_->Flikar->currentIndex());
        editor_->Commit();
        accept();
    });
    // Without `Commit` the working copy is simply dropped with the editor.
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->Menu, &QPushButton::clicked, this, [this] { leaveForClassic(); });
}

}  // namespace kd7

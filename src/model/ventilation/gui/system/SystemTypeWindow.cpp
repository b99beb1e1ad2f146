/*
 * Connects the widgets of a modal form to a presenter that holds the editing copy. A typical
 * handler passes the user's action to the presenter and then calls Fill, which redraws the form
 * from the presenter's answers, so the widgets hold no state of their own that counts. A side
 * panel reads and saves templates on the same presenter, and a second window edits the system's
 * details. Only OkClick asks the presenter to commit, and the dialog closes with acceptance only
 * when that succeeds.
 */
#include "model/ventilation/gui/system/SystemTypeWindow.h"

#include "model/ventilation/gui/HvacWindowTexts.h"
#include "model/ventilation/gui/system/FanScheduleDraft.h"
#include "model/ventilation/gui/system/SystemEditorWindow.h"
#include "model/ventilation/gui/system/SystemTypeSidePanel.h"
#include "platform/gui/FormControls.h"
#include "ui_SystemTypeWindow.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kd7 {

namespace {

// The numbers serve both as indexes into temps_ and as the endings of the boxes' object names, so
// the two must stay in step.
constexpr int kTempBoxes[6] = {kLowestDay, kHighestDay, kSetpointDay, kLowestNight, kHighestNight, kSetpointNight};

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

SystemTypeWindow::SystemTypeWindow(VentilationState& project, BuildingInput& building,
                                   ClimateSystemPresenter::Services services, const TextTable* texts,
                                   std::function<void()> openUnitList, QWidget* parent)
    : QDialog(parent),
      editor_(std::make_unique<ClimateSystemPresenter>(project, building, std::move(services))),
      ui_(std::make_unique<Ui::SystemTypeWindow>()),
      texts_(texts) {
    // Must come first: the control lookups and layouts below need the widgets it creates.
    ui_->setupUi(this);
    // No step of the run reads the extra cooling: it is kept with the
    // project for the user's own record, and said to be so.
    auto* auxInfo = new QLabel(QString::fromUtf8("Upplysning: extra kyla sparas med projektet men "
                                                 "påverkar inte beräkningen"),
                               ui_->komframe);
    auxInfo->setObjectName("AuxCool_Info");
    auxInfo->setWordWrap(true);
    ui_->komLayout->addWidget(auxInfo, 5, 0, 1, 4);
    // BEN's floor of the lowest indoor temperature, beside the lowest row.
    auto* ben = new QLabel(Q(TextIn(texts_, 17741, "21°C (BEN)")), this);
    ben->setObjectName("BEN_Picture");
    ben->setVisible(editor_->services().benActive);
    ui_->grid->addWidget(ben, 6, 4);
    // The position in this array is the kind's number, as passed to ChooseKind and compared with
    // kind() in Fill.
    kinds_ = ControlArray<QRadioButton, 6>(*this, "SYSTEMVAL");
    // Needs kinds_ to be filled, since it moves those buttons into new rows.
    buildHelpButtons();
    for (int k : kTempBoxes) temps_[k] = Control<QLineEdit>(*this, QString("tvarde_%1").arg(k));
    const ClimateSystemPresenter::Services& es = editor_->services();
    // The last service value offers the choice of no system. SetSystemFormControls only ever turns
    // that flag on, so it stays offered after each template.
    side_ = new SystemTypeSidePanel(*editor_, project, {es.ui, es.text, es.templateFolder, true},
                                    [this, own = std::make_shared<ShemaGrupp>()]() -> ShemaGrupp& {
                                        // The draft is looked up at every call, since it may not
                                        // exist yet when the panel is built. Without one, the same
                                        // spare group is returned each time, so schedules read
                                        // from a template are still there for a later save. It is
                                        // held by a shared_ptr because std::function needs a
                                        // callable that can be copied.
                                        if (FanScheduleDraft* d = FanScheduleDraft::Of(this)) return d->group();
                                        return *own;
                                    },
                                    texts_, this);
    ui_->grid->addWidget(side_, 0, 5, 11, 1);
    connect(side_, &SystemTypeSidePanel::templateRead, this, [this] { Fill(); });

    // These handlers listen to clicked, which setChecked does not send, so Fill can set the
    // buttons without starting the handlers again.
    for (int i = 0; i < 6; ++i)
        connect(kinds_[i], &QRadioButton::clicked, this, [this, i] {
            editor_->ChooseKind(i);
            side_->KindChosen();
            Fill();
        });
    connect(ui_->workholi, &QCheckBox::clicked, this, [this](bool on) {
        editor_->SetSplit(on);
        // Type 2 takes type 1's fan schedule too.
        if (FanScheduleDraft* d = FanScheduleDraft::Of(this)) d->SetEqual();
        Fill();
    });
    connect(ui_->Week_0, &QRadioButton::clicked, this, [this] {
        editor_->ShowDayType(1);
        Fill();
    });
    connect(ui_->Week_1, &QRadioButton::clicked, this, [this] {
        editor_->ShowDayType(2);
        Fill();
    });
    connect(ui_->coolon, &QCheckBox::clicked, this, [this](bool on) {
        editor_->SetCooling(on);
        Fill();
    });
    connect(ui_->heaton, &QCheckBox::clicked, this, [this](bool on) {
        editor_->SetHeating(on);
        Fill();
    });
    connect(ui_->Setpoint_on_0, &QRadioButton::clicked, this, [this] {
        editor_->SetSetpointOn(true);
        Fill();
    });
    connect(ui_->Setpoint_on_1, &QRadioButton::clicked, this, [this] {
        editor_->SetSetpointOn(false);
        Fill();
    });
    for (int k : kTempBoxes)
        connect(temps_[k], &QLineEdit::textEdited, this,
                [this, k](const QString& t) {
                    // Only the ventilation cooling is refreshed while typing. A full Fill could
                    // replace the half-typed text in the box; textEdited, unlike textChanged, is
                    // not sent by setText.
                    editor_->SetTempText(k, t.toStdString());
                    ui_->ventcool->setText(Q(editor_->VentilationCoolingText()));
                });
    connect(ui_->sort_0, &QRadioButton::clicked, this, [this] {
        editor_->SetPowerUnit(kPowerPerArea);
        Fill();
    });
    connect(ui_->sort_1, &QRadioButton::clicked, this, [this] {
        editor_->SetPowerUnit(kPowerKilowatt);
        Fill();
    });
    connect(ui_->komcool_0, &QLineEdit::textEdited, this,
            [this](const QString& t) { editor_->SetAuxCoolingText(t.toStdString()); });
    connect(ui_->WorkMode_0, &QPushButton::clicked, this, [this] { OpenSystemEditor(); });
    connect(ui_->extrem_knapp, &QPushButton::clicked, this, &SystemTypeWindow::airingRequested);
    connect(ui_->extrem_procent, &QPushButton::clicked, this, &SystemTypeWindow::airingPercentRequested);
    // Must be read before the next statement moves the function away. Hiding the button also keeps
    // an empty function from being called, which would throw.
    ui_->Command_2018_1->setVisible(static_cast<bool>(openUnitList));
    connect(ui_->Command_2018_1, &QPushButton::clicked, this, [open = std::move(openUnitList)] { open(); });
    connect(ui_->ok, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { reject(); });
    if (texts_) {
        const std::string title = texts_->Strings(8701);
        if (!title.empty()) setWindowTitle(Q(title));
        const std::string percent = texts_->Strings(9010);
        // An empty text or one that begins with '<' leaves the wording from the form's design in
        // place.
        if (!percent.empty() && percent.front() != '<') ui_->extrem_procent->setText(Q(percent));
    }
    // Comes last because it reads side_, temps_, kinds_ and help_, which must all be set by then.
    Fill();
}

SystemTypeWindow::~SystemTypeWindow() {
    // A box with the focus reports its editing finished while the window is
    // deleted: its handlers must not run then.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

// Redraws the whole form for the day type shown. It can be called from any handler, because the
// setters used here do not send the clicked and textEdited signals that the handlers listen to.
// The order matters at the end: the help buttons copy the visibility set further up.
void SystemTypeWindow::Fill() {
    const ClimateSystemPresenter& e = *editor_;
    const int u = e.shownDayType();
    for (int i = 0; i < 6; ++i) kinds_[i]->setChecked(e.kind(u) == i);
    // After a template: the kinds its workday offers without cooling.
    if (const auto& bound = side_->templates().bound(); bound && u == 1)
        for (int i = 0; i < 6; ++i) kinds_[i]->setEnabled(bound->optionEnabled[i] || e.coolingOn(1));
    side_->Fill();
    ui_->workholi->setChecked(e.split());
    ui_->Week_0->setVisible(e.split());
    ui_->Week_1->setVisible(e.split());
    ui_->Week_0->setChecked(u == 1);
    ui_->Week_1->setChecked(u == 2);
    ui_->HelgVarL->setText(Q(e.DayTypeName(u)));
    const bool cool = e.coolingOn(u);
    ui_->coolon->setChecked(cool);
    // Variable air volume and water-borne cooling always cool; exhaust air
    // and natural draught never do.
    ui_->coolon->setEnabled(e.kind(u) <= 1);
    ui_->heaton->setChecked(e.heatingOn(u));
    ui_->Setpoint_on_0->setChecked(e.setpointOn());
    ui_->Setpoint_on_1->setChecked(!e.setpointOn());
    ui_->Setpoint_on_0->setVisible(cool);
    ui_->Setpoint_on_1->setVisible(cool);
    for (int k : kTempBoxes) {
        const QString t = Q(e.TempText(u, k));
        // Setting a text moves the cursor to the end and clears the undo history, so a box that
        // already shows the right text is left alone.
        if (temps_[k]->text() != t) temps_[k]->setText(t);
    }
    const bool heat = e.heatingOn(u);
    for (QWidget* w : {static_cast<QWidget*>(temps_[kLowestDay]), static_cast<QWidget*>(temps_[kLowestNight]),
                       static_cast<QWidget*>(ui_->text_6)})
        w->setVisible(heat);
    for (QWidget* w : {static_cast<QWidget*>(temps_[kHighestDay]), static_cast<QWidget*>(temps_[kHighestNight]),
                       static_cast<QWidget*>(ui_->MaxLabel), static_cast<QWidget*>(ui_->so_2)})
        w->setVisible(cool);
    // The set-point needs both cooling and its own switch: with cooling off the row is hidden even
    // when the set-point is on.
    const bool set = cool && e.setpointOn();
    for (QWidget* w : {static_cast<QWidget*>(temps_[kSetpointDay]), static_cast<QWidget*>(temps_[kSetpointNight]),
                       static_cast<QWidget*>(ui_->SetLabel), static_cast<QWidget*>(ui_->so_1)})
        w->setVisible(set);
    // The design-power frame, always from the stored values.
    ui_->sort_0->setChecked(e.powerUnit() == kPowerPerArea);
    ui_->sort_1->setChecked(e.powerUnit() == kPowerKilowatt);
    // The kilowatt choice needs a floor area above zero to be selectable.
    ui_->sort_1->setEnabled(e.areaForFlows() > 0);
    for (QLabel* l : {ui_->sorttext_0, ui_->sorttext_1, ui_->sorttext_2, ui_->sorttext_3})
        l->setText(Q(e.PowerUnitText()));
    ui_->dimcool->setText(Q(e.DesignCoolingText()));
    ui_->ventcool->setText(Q(e.VentilationCoolingText()));
    ui_->dimheat->setText(Q(e.DesignHeatingText()));
    // Written only when different, to keep the cursor in place as for the temperature boxes.
    if (const QString aux = Q(e.AuxCoolingText()); ui_->komcool_0->text() != aux) ui_->komcool_0->setText(aux);
    // Kind 0 has no system whose details could be edited.
    ui_->WorkMode_0->setVisible(e.kind(u) != 0);
    QString info;
    // The summary of both day types appears only when they are split; otherwise the label is
    // emptied.
    if (e.split()) {
        // Removes the marker for the keyboard shortcut from a copy of the button's text, so
        // "&Name" is shown as "Name" and the button keeps its shortcut.
        auto name = [this](int kind) { return kinds_[kind]->text().remove('&'); };
        auto said = [this](int n, const char* builtIn) {
            return Q(TextIn(texts_, n, builtIn));
        };
        info = said(17010, "Systemtyp vardagar:") + " " + name(e.kind(1)) + "    " + said(17011, "Systemtyp helger:") +
               " " + name(e.kind(2));
    }
    ui_->SystemInfo_0->setText(info);
    // Each help button stands and goes with its field; the cooling systems'
    // help waits for a cooling requirement.
    for (auto& [button, field] : help_) button->setVisible(!field->isHidden());
    for (int i : {2, 3}) help_[static_cast<std::size_t>(i)].first->setEnabled(cool);
}

// The "?" beside the kinds, the airing button and the set-point row: each
// shows its text in the information window.
void SystemTypeWindow::buildHelpButtons() {
    // Indexed by help slot: 0 to 4 belong to the kinds and 5 to the airing button. The set-point's
    // text number is given separately below.
    constexpr int kHelpText[6] = {3374, 3375, 3376, 3377, 3378, 3379};
    constexpr int kInformationTitle = 17651;
    // Without a text table the number itself is shown.
    auto text = [this](int n) { return texts_ ? texts_->Strings(n) : std::to_string(n); };
    auto button = [&](int index, QWidget* field, int textNr) {
        auto* b = new QPushButton("?", this);
        b->setObjectName(QString("hlp_%1").arg(index));
        b->setToolTip(Q(text(textNr)));
        // Push buttons in a QDialog are auto-default otherwise, and Enter in a text box could then
        // press a help button.
        b->setAutoDefault(false);
        b->setMaximumWidth(24);
        // The text helper is copied into the handler, since it is a local variable and the click
        // comes long after this method has returned.
        connect(b, &QPushButton::clicked, this, [this, text, textNr] {
            if (UserDialogs* ui = editor_->services().ui) ui->message(text(textNr), text(kInformationTitle));
        });
        return std::pair<QPushButton*, QWidget*>{b, field};
    };
    // Beside each kind in its frame.
    for (int i = 0; i <= 4; ++i) {
        // The position is read before the button is taken out. A kind at position 2 is removed and
        // its new row goes in at 2, so the kinds keep their order.
        const int at = ui_->kindLayout->indexOf(kinds_[i]);
        ui_->kindLayout->removeWidget(kinds_[i]);
        auto* row = new QHBoxLayout;
        row->addWidget(kinds_[i], 1);
        help_[static_cast<std::size_t>(i)] = button(i, kinds_[i], kHelpText[i]);
        row->addWidget(help_[static_cast<std::size_t>(i)].first);
        ui_->kindLayout->insertLayout(at, row);
    }
    // Placed directly after the airing button, so that the two stay together in the button row.
    help_[5] = button(5, ui_->extrem_knapp, kHelpText[5]);
    ui_->buttons->insertWidget(ui_->buttons->indexOf(ui_->extrem_knapp) + 1, help_[5].first);
    // Slot and object name differ here: the button sits in slot 6 but is named hlp_10. It follows
    // the set-point label, which Fill shows or hides.
    help_[6] = button(10, ui_->SetLabel, 3380);
    ui_->grid->addWidget(help_[6].first, 7, 4);
}

void SystemTypeWindow::OpenSystemEditor() {
    // The limits typed so far must agree before the editor works with them.
    if (!editor_->CheckIndoorTemperatures(editor_->shownDayType())) return;
    Fill();
    // Only one editor is kept open; a further request brings the existing one to the front.
    if (systemEditor_) {
        systemEditor_->raise();
        return;
    }
    auto* w = new SystemEditorWindow(*editor_, texts_, this);
    w->setObjectName("V_CAV");
    // The window is created with new and deletes itself when closed, so nothing here has to free
    // it.
    w->setAttribute(Qt::WA_DeleteOnClose);
    // Modal without a nested event loop: the dialog waits behind it.
    w->setWindowModality(Qt::ApplicationModal);
    // Since show returns at once, the result arrives through this signal. The form is redrawn only
    // when the editor is accepted.
    connect(w, &QDialog::accepted, this, [this] { Fill(); });
    connect(w, &SystemEditorWindow::returnAirRequested, this, &SystemTypeWindow::returnAirRequested);
    systemEditor_ = w;
    w->show();
}

void SystemTypeWindow::OkClick() {
    // When the commit is refused the dialog stays open, and Fill shows what the presenter holds
    // after the attempt.
    if (editor_->Commit())
        accept();
    else
        Fill();
}

}  // namespace kd7

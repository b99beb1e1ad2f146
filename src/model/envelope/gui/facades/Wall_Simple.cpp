/*
 * Connects the simple wall window's widgets to a WallSimplePresenter and stores the result in the
 * overview's draft. Choices in the lists and the standard protections follow one path: push()
 * copies the boxes into the presenter, the presenter acts, and pull() writes its state back to the
 * widgets. The solar tables and the bridge model are the window's own copies, whereas the
 * presenter refers to the draft's wall list itself and writes the wall from Ok once the checks
 * pass. accept() then carries the wall and its solar slot into the draft's building.
 */
#include "model/envelope/gui/facades/Wall_Simple.h"

#include "climate/gui/sun/SolSkPar.h"

#include "model/envelope/gui/constructions/ConstructionOverview.h"
#include "model/envelope/gui/bridges/ThermalBridge_Wall_Form.h"
#include "model/envelope/gui/facades/FormCaptions.h"
#include "model/envelope/gui/facades/WallList.h"
#include "ui_Wall_Simple.h"

#include <QButtonGroup>

#include <memory>

namespace kd7 {

namespace {
// These must equal both the object names in the form and the control names the presenter uses.
// push() and pull() look each one up and skip a name the form does not have, without any message.
constexpr const char* kTexts[] = {"Namn_Text",          "Area_Text",          "UVal_Text",
                                  "Intertia_Text",      "WindowArea_Text",    "WindowUVal_Text",
                                  "WindowSolarFactor_Text", "WindowGlasPart_Text", "WindowCurtain_Text",
                                  "PortArea_Text",      "PortUVal_Text"};
// The fields and labels of each group, which a borrowing choice disables.
constexpr const char* kFacade[] = {"Area_Text", "Area_Label", "UVal_Text", "UVal_Label", "Intertia_Text",
                                   "Intertia_Label", "Intertia_Label2"};
// The check box and the three reflection options belong to the window group too, so they are
// locked along with its number boxes while the group is borrowed.
constexpr const char* kWindow[] = {"WindowArea_Text",        "WindowArea_Label",        "WindowUVal_Text",
                                   "WindowUVal_Label",       "WindowSolarFactor_Text",  "WindowSolarFactor_Label",
                                   "WindowGlasPart_Text",    "WindowGlasPart_Label",    "WindowCurtain_Text",
                                   "WindowCurtain_Label",    "WindowSheild_Check",      "WindowRefFak_Option_0",
                                   "WindowRefFak_Option_1",  "WindowRefFak_Option_2"};
constexpr const char* kDoor[] = {"PortArea_Text", "PortArea_Label", "PortUVal_Text", "PortUVal_Label"};
}  // namespace

// The heavy index is read before the presenter exists, because a successful Ok overwrites it in
// the draft's wall and accept() still needs the earlier value for StoreSimpleWall. The tables are
// a member by value, so protections tried out here stay in the window until accept() stores the
// wall's slot.
Wall_Simple::Wall_Simple(ConstructionOverview& overview, int wallIndex, QWidget* parent)
    : QDialog(parent),
      overview_(overview),
      wallIndex_(wallIndex),
      heavyBefore_(overview.draft.walls.Wall(wallIndex).Wall_Simple().WallHeavyIndex),
      tables_(SolarTablesOf(overview.draft.building)),
      form_(std::make_unique<Ui::Wall_Simple>()) {
    form_->setupUi(this);
    ApplyFormCaptions(*this, [this](int n) { return overview_.languageText(n); },
                      {{"", 13041}, {"Namn_Label", 13042}, {"FasadFrame", 13043}, {"Area_Label", 13044},
                       {"UVal_Label", 13045}, {"Intertia_Label", 13046}, {"Intertia_Label2", 13047},
                       {"PortFrame", 13048}, {"PortArea_Label", 13049}, {"PortUVal_Label", 13050},
                       {"WindowFrame", 13051}, {"WindowArea_Label", 13052}, {"WindowUVal_Label", 13053},
                       {"WindowSolarFactor_Label", 13054}, {"WindowGlasPart_Label", 13055},
                       {"WindowCurtain_Label", 13056}, {"WindowSheild_Check", 13057},
                       {"WindowRefFak_Option_0", 13058}, {"WindowRefFak_Option_1", 13059},
                       {"WindowRefFak_Option_2", 13060}, {"SolarFrame", 13061}, {"StdSel1_0", 13062},
                       {"TAL_0", 13063}, {"StdSel1_1", 13064}, {"TAL_1", 13065}, {"StdSel1_2", 13066},
                       {"TAL_2", 13067}, {"StdSel1_3", 13068}, {"TAL_3", 13069}, {"StdSel1_4", 13070},
                       {"TAL_4", 13071}, {"StdSel1_5", 13072}, {"TAL_5", 13073}, {"ThermalBridge", 13074},
                       {"Windowskf_Button", 13075}, {"ComplexWall", 13076}, {"ok", 13077}, {"Cancel", 13078}});
    // The hooks are left at their defaults; accept() marks the draft as changed itself, by
    // comparing the building before and after storing.
    EditorCommitHooks none;
    presenter_ = std::make_unique<WallSimplePresenter>(
        overview_.draft.walls, tables_, wallIndex,
        WallSimplePresenter::Services{overview_.dialogs(), [this](int n) { return overview_.languageText(n); }, none,
                                      overview_.decimalSign()});
    {
        const std::string tip = overview_.languageText(13079);
        form_->Intertia_Text->setToolTip(QString::fromStdString(
            tip.empty() || tip.front() == '<'
                ? "1=Lätt Byggnad(träbyggnad, regelverk) 2=Medeltung byggnad 3=Tung byggnad (betong byggnad)"
                : tip));
    }
    // The four lists get the same entries in the same order, so a combo box index can go to the
    // presenter as a position without translation.
    for (QComboBox* c : {form_->AllData_Combo, form_->FasadData_Combo, form_->WindowData_Combo, form_->PortData_Combo})
        for (const std::string& e : presenter_->Entries()) c->addItem(QString::fromStdString(e));

    // Separate button groups keep the reflection options and the standard protections exclusive
    // each among themselves, so a choice in one does not clear the other.
    auto* reflection = new QButtonGroup(this);
    reflection->addButton(form_->WindowRefFak_Option_0, 0);
    reflection->addButton(form_->WindowRefFak_Option_1, 1);
    reflection->addButton(form_->WindowRefFak_Option_2, 2);
    auto* standard = new QButtonGroup(this);
    QRadioButton* sel[] = {form_->StdSel1_0, form_->StdSel1_1, form_->StdSel1_2,
                           form_->StdSel1_3, form_->StdSel1_4, form_->StdSel1_5};
    for (int k = 0; k < 6; ++k) standard->addButton(sel[k], k);
    // push() has to come first, since pull() rewrites the boxes from the presenter and would
    // otherwise wipe out what was typed since the last exchange. The button id is the protection
    // number given to StdSel. idClicked follows clicks by the user, not changes made in code.
    connect(standard, &QButtonGroup::idClicked, this, [this](int k) {
        push();
        presenter_->StdSel(k);
        pull();
    });
    // activated is sent when the user picks an entry and not by setCurrentIndex, so the calls in
    // pull() do not start these handlers again.
    for (WallSimplePresenter::Group g : {WallSimplePresenter::Facade, WallSimplePresenter::Window, WallSimplePresenter::Door})
        connect(list(g), &QComboBox::activated, this, [this, g](int i) {
            push();
            presenter_->ChooseGroup(g, i);
            pull();
        });
    connect(form_->AllData_Combo, &QComboBox::activated, this, [this](int i) {
        push();
        presenter_->ChooseAll(i);
        pull();
    });
    form_->ThermalBridge->setEnabled(true);
    connect(form_->ThermalBridge, &QPushButton::clicked, this, [this] {
        // Each opening starts an empty list of its own.
        if (bridgeList_) bridgeList_->close();
        bridgeList_ = new ThermalBridge_Wall_Form(
            overview_.dialogs(), [this](const std::string& t) { return overview_.parsed(t); },
            [this](const WallBridgeList& l) { storeBridges(l); }, this,
            [this](int n) { return overview_.languageText(n); }, overview_.decimalSign());
        bridgeList_->setAttribute(Qt::WA_DeleteOnClose);
        // Closing a window that deletes itself on close destroys it later, from the event loop. By
        // then bridgeList_ may already point to a newer list, so the pointer is cleared only when
        // the destroyed object is the current one.
        connect(bridgeList_, &QObject::destroyed, this, [this](QObject* o) {
            if (o == bridgeList_) bridgeList_ = nullptr;
        });
        bridgeList_->show();
    });
    // The shading dialog on this wall's facade, over copies of the
    // solar-protection slots; its OK puts the wall's slot back (the wall's
    // OK stores that slot alone, so the dialog opens with this facade only).
    form_->Windowskf_Button->setEnabled(true);
    connect(form_->Windowskf_Button, &QPushButton::clicked, this, [this] {
        push();
        // The dialog is shown without waiting, so this handler returns while it is still open. The
        // copies are shared with the accepted handler below, which keeps them alive for as long as
        // the dialog can refer to them.
        auto copies = std::make_shared<ShadingDeviceCopies>();
        // The copies count facades from 0 and the tables keep the same facade one slot higher:
        // facade 2 comes from slot 3. The way back on OK uses the same shift.
        for (int f = 0; f <= 4; ++f)
            for (int k = 0; k <= 1; ++k) {
                copies->direct(f, k) = tables_.Direct(f + 1, k);
                copies->diffuse(f, k) = tables_.Diffuse(f + 1, k);
                copies->onTemp(f, k) = tables_.Temp(f + 1, k);
            }
        copies->sameAll = 0;
        ShadingDevicePresenter::Services svc;
        svc.ui = &overview_.dialogs();
        svc.text = [this](int n) { return overview_.languageText(n); };
        svc.decimalSign = overview_.decimalSign();
        auto* w = new SolSkPar(*copies, wallIndex_, overview_.shadeBreakLow, overview_.shadeBreakHigh,
                               std::move(svc), this);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setWindowModality(Qt::WindowModal);
        connect(w, &QDialog::accepted, this, [this, copies] {
            for (int k = 0; k <= 1; ++k) {
                tables_.Direct(wallIndex_ + 1, k) = copies->direct(wallIndex_, k);
                tables_.Diffuse(wallIndex_ + 1, k) = copies->diffuse(wallIndex_, k);
                tables_.Temp(wallIndex_ + 1, k) = copies->onTemp(wallIndex_, k);
            }
            // No push() is needed before this: the texts went into the presenter when the dialog
            // opened, and the window-modal dialog has blocked typing here since.
            pull();
        });
        w->show();
    });
    // The wall's values as they stand go into the draft and the wall
    // becomes one part of a complex wall, which the wall list opens next.
    form_->ComplexWall->setEnabled(true);
    connect(form_->ComplexWall, &QPushButton::clicked, this, [this] {
        // Set before accept(), which reads it to decide on the conversion. If Ok refuses a box,
        // the result is not Accepted and the flag is taken back; otherwise a later plain OK would
        // turn the wall complex as well.
        turnedComplex_ = true;
        accept();
        if (result() != QDialog::Accepted) turnedComplex_ = false;
    });
    connect(form_->ok, &QPushButton::clicked, this, [this] { accept(); });
    connect(form_->Cancel, &QPushButton::clicked, this, [this] { reject(); });
    // First filling of the widgets, after the lists have their entries, since setCurrentIndex
    // needs an entry to select.
    pull();
}

Wall_Simple::~Wall_Simple() {
    // A bridge list still open goes first: its "destroyed" would otherwise
    // reach this window while it is half torn down.
    if (bridgeList_) {
        QObject::disconnect(bridgeList_, nullptr, this, nullptr);
        // Deleting a child also takes it off this window's list of children, so the base class
        // does not delete it a second time.
        delete bridgeList_;
    }
}

QComboBox* Wall_Simple::list(WallSimplePresenter::Group g) const {
    // The callers use the result without a null check, so the form must hold a combo box under
    // each name that ListOf returns.
    return findChild<QComboBox*>(WallSimplePresenter::ListOf(g));
}

void Wall_Simple::push() {
    for (const char* n : kTexts)
        if (auto* b = findChild<QLineEdit*>(n)) presenter_->SetText(n, b->text().toStdString());
    presenter_->SetCheckValue("WindowSheild_Check", form_->WindowSheild_Check->isChecked() ? 1 : 0);
    // Passing on the checked button is enough, because the presenter keeps one index per option
    // group and a new one replaces the old.
    QRadioButton* o[] = {form_->WindowRefFak_Option_0, form_->WindowRefFak_Option_1, form_->WindowRefFak_Option_2};
    for (int i = 0; i < 3; ++i)
        if (o[i]->isChecked()) presenter_->SetOptionValue("WindowRefFak_Option", i, true);
}

void Wall_Simple::pull() {
    for (const char* n : kTexts)
        if (auto* b = findChild<QLineEdit*>(n)) b->setText(QString::fromStdString(presenter_->Text(n)));
    form_->WindowSheild_Check->setChecked(presenter_->CheckValue("WindowSheild_Check") != 0);
    // With no option stored in the presenter the buttons stay as they are; nothing is unchecked
    // here.
    QRadioButton* o[] = {form_->WindowRefFak_Option_0, form_->WindowRefFak_Option_1, form_->WindowRefFak_Option_2};
    for (int i = 0; i < 3; ++i)
        if (presenter_->OptionValue("WindowRefFak_Option", i)) o[i]->setChecked(true);
    form_->AllData_Combo->setCurrentIndex(presenter_->ListIndex("AllData_Combo"));
    for (WallSimplePresenter::Group g : {WallSimplePresenter::Facade, WallSimplePresenter::Window, WallSimplePresenter::Door}) {
        list(g)->setCurrentIndex(presenter_->ListIndex(WallSimplePresenter::ListOf(g)));
        // While the whole wall is borrowed, the group lists are locked and just show the position
        // they were given.
        list(g)->setEnabled(presenter_->ListsEnabled());
    }
    auto enable = [this](const auto& names, bool on) {
        for (const char* n : names)
            if (auto* w = findChild<QWidget*>(n)) w->setEnabled(on);
    };
    enable(kFacade, presenter_->GroupEnabled(WallSimplePresenter::Facade));
    enable(kWindow, presenter_->GroupEnabled(WallSimplePresenter::Window));
    enable(kDoor, presenter_->GroupEnabled(WallSimplePresenter::Door));
    // TA_0 to TA_5 follow the presenter's numbering, not the order of the tables: TA_1 is diffuse
    // winter and TA_4 direct summer. push() does not read these boxes, so each pull() shows the
    // slot's figures again.
    for (int i = 0; i < 6; ++i)
        if (auto* b = findChild<QLineEdit*>(QString("TA_%1").arg(i)))
            b->setText(QString::fromStdString(presenter_->TA(i)));
}

void Wall_Simple::accept() {
    push();
    // A box that is no number is told and keeps the window and the draft.
    if (!presenter_->Ok()) return;
    EnvelopeDraft& d = overview_.draft;
    // Taken after Ok, which writes to the wall list, and before the two store calls, which are
    // given the building. The comparison below thus covers what storing the wall and its solar
    // slot changed.
    const BuildingInput before = d.building;
    StoreSimpleWall(d.walls, wallIndex_, heavyBefore_, d.building);
    StoreSolarSlot(tables_, wallIndex_ + 1, d.building);
    // Comes after StoreSimpleWall, so that the wall is still a simple one when its values are
    // stored.
    if (turnedComplex_) d.walls.Wall(wallIndex_).MakeComplex();
    if (!(d.building == before)) {
        d.facadeChanged = true;
        // The changed parts are gathered in one text: an empty one becomes "Vägg", and "Tak" would
        // become "Tak - Vägg".
        d.changedParts = d.changedParts.empty() ? "Vägg" : d.changedParts + " - Vägg";
    }
    // Reached only when the checks passed. It sets the Accepted result that the complex-wall
    // handler tests after its call.
    QDialog::accept();
}

// The facade part's bridge list stays with this window: the bridge windows
// write nothing into the project (its bridges are the U-value tools').
void Wall_Simple::storeBridges(const WallBridgeList& list) {
    // The draft's model is copied at the first bridge list that is confirmed. Later lists add to
    // the same copy, so their bridges build up, and an empty bridgeModel_ means that none was
    // confirmed.
    if (!bridgeModel_) bridgeModel_ = overview_.draft.MyUm;
    list.AddTo(*bridgeModel_, wallIndex_);
}

}  // namespace kd7

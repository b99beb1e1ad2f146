/*
 * Edits the horizon of the building or of the solar collector in a working copy kept in the host's
 * editing state; OK copies it to the project, while PutToTheProgram_Click and Detalj_Click write
 * to the project directly. The window is also the view that ShadingFactor and HorizonDiagram work
 * through, hence the many calls given *this. EditMode decides what OK and Cancel mean: with a part
 * in the point editor they end that edit, otherwise the window. closing_ tells the close handlers
 * that the working copy has already been dealt with.
 */
#include "climate/gui/horizon/HorizontalShading.h"

#include "climate/horizon/HorizonEditorAids.h"
#include "climate/horizon/ShadingFactor.h"
#include "climate/gui/horizon/AngleHelpPanel.h"
#include "platform/AtomicFile.h"
#include "platform/ErrorReport.h"
#include "platform/gui/QtDrawingSurface.h"
#include "base/FormatPattern.h"
#include "model/envelope/EditingState.h"
#include "simulation/project/KD7module.h"
#include "platform/gui/FormControls.h"
#include "platform/gui/FormLanguageTexts.h"
#include "base/Texts.h"
#include "ui_HorizontalShading.h"
#include "ui_HorizontalShadingCompass.h"
#include "ui_HorizontalShadingQuestion.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace kd7 {

namespace {

// The length is passed along because a string_view need not end in a zero byte.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Gives the control names of the form, such as PunktEditor_Value_10 for index 10.
QString Indexed(const char* name, int i) { return QString("%1_%2").arg(name).arg(i); }

constexpr int kFaultIn = 14058;  // "Fel i %1"

}  // namespace

HorizontalShading::HorizontalShading(HorizonHost& host, int horizonKind, QWidget* parent)
    : QDialog(parent),
      HorizonKind(horizonKind),
      host_(host),
      ui_(std::make_unique<Ui::HorizontalShading>()),
      question_(std::make_unique<Ui::HorizontalShadingQuestion>()),
      compass_(std::make_unique<Ui::HorizontalShadingCompass>()) {
    ui_->setupUi(this);
    bind();
    // bind must have run before this, as it creates the progress panel that the dialogs are given.
    dialogs_ = std::make_unique<PanelDialogs>(host_.dialogs(), *actvate_);

    // Form_Load
    actvate_->move(0, 0);
    angleHelp_->move(0, 0);
    ShadingFactor& edit = editHorizon();
    // The working copy is shared state of the host, so whatever an earlier window left in it is
    // cleared before the project's horizon is copied in.
    edit = ShadingFactor();
    KD7module& p = host_.project();
    if (HorizonKind == 2) {
        edit.CopyOf(p.envelope.CollectorHorizon);
        // The name is set after CopyOf, so that it is not replaced by the stored one. It belongs
        // to the working copy until OK stores it.
        edit.HorizonName = "Horisont för solfångare";
    } else {
        edit.CopyOf(p.envelope.BuildingHorizon);
        edit.HorizonName = "Horisont för byggnad";
    }
    EditMode = 0;
    host_.closeSimpleHorizon();
    // Both buttons act on a part of the list and stay hidden until one is clicked.
    ui_->Del->hide();
    ui_->Change->hide();
    showHorizon();
    // The snapshot ok_Click compares with. It is taken after the name is set and the horizon is
    // shown, so that what the opening itself changes does not count as an edit.
    opened_ = std::make_unique<ShadingFactor>(edit);
    // The language step comes before the tab captions and the tip of Check1, which are the
    // window's own and would otherwise not be the last word.
    if (const TextTable* texts = host_.language()) SetFormLanguageTexts(*this, *texts);
    // The tab captions are the window's own (the language step leaves tabs alone).
    ui_->SSTab1->setTabText(ui_->SSTab1->indexOf(ui_->HorizonPage), QString::fromStdString(said(6187, "Horisont")));
    ui_->SSTab1->setTabText(ui_->SSTab1->indexOf(ui_->FactorPage), QString::fromStdString(said(14057, "Solfaktorer")));
    // The box's own caption says nothing (the language step makes it the
    // tip); the tip says what the box keeps.
    ui_->Check1->setToolTip(QString::fromStdString(
        said(14078, "Använd extern horisontkomponent (sparas med horisonten; programmet beräknar alltid själv)")));
}

HorizontalShading::~HorizontalShading() = default;

// Returns the host's object itself, not a copy: assigning a new ShadingFactor to it also resets
// what references such as edit in the handlers see.
ShadingFactor& HorizontalShading::editHorizon() { return host_.editing().EditHorizon; }

void HorizontalShading::bind() {
    // There is no field 8 or 9, which is why the fields are kept in a map by index rather than in
    // an array.
    for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11}) {
        QLineEdit* e = Control<QLineEdit>(*this, Indexed("PunktEditor_Value", k));
        values_[k] = e;
        // textChanged also follows setText, so the pictures are redrawn when the program fills in
        // a part, not just when the user types.
        connect(e, &QLineEdit::textChanged, this, [this] { PunktEditor_Value_Change(); });
    }
    im_ = ControlArray<PictureBox, 3>(*this, "Im");
    gav_ = ControlArray<QLineEdit, 5>(*this, "GAV");
    result_ = ControlArray<PictureBox, 10>(*this, "Result");
    somV_ = ControlArray<QLabel, 10>(*this, "SomV");
    vinV_ = ControlArray<QLabel, 10>(*this, "VinV");
    questionmark_ = ControlArray<QPushButton, 9>(*this, "Questionmark");
    dirSt_ = ControlArray<QRadioButton, 5>(*this, "DirSt");
    for (int i = 0; i < 9; ++i)
        connect(questionmark_[i], &QPushButton::clicked, this, [this, i] { Questionmark_Click(i); });
    for (int i = 0; i < 5; ++i)
        connect(dirSt_[i], &QRadioButton::clicked, this, [this, i] { DirSt_Click(i); });

    for (int c = 0; c < 4; ++c) {
        // Column c holds the fields ShFak1 to ShFak4, counted from 0 here and from 1 in factorText
        // and setFactorText.
        const auto column = ControlArray<QLineEdit, 5>(*this, ("ShFak" + std::to_string(c + 1)).c_str());
        for (int j = 0; j < 5; ++j) {
            shFak_[c][j] = column[j];
            // Typing a factor switches the manual mode on.
            connect(column[j], &QLineEdit::textEdited, this, [this, c] {
                FocusField = "ShFak" + std::to_string(c + 1);
                // textEdited comes from typing only, so factors filled in by a calculation do not
                // switch the mode. setChecked does not emit clicked, so Manual_Click has to be
                // called here for the window to follow.
                if (!ui_->Manual->isChecked()) {
                    ui_->Manual->setChecked(true);
                    Manual_Click();
                }
            });
        }
    }
    const auto put = ControlArray<QPushButton, 5>(*this, "PutToTheProgram");
    for (int j = 0; j < 5; ++j) connect(put[j], &QPushButton::clicked, this, [this, j] { PutToTheProgram_Click(j); });

    // Panels over the window, hidden until used; made after the window's own
    // controls, they follow them in the tab order.
    actvate_ = new ProgressPanel(RunV, this);
    angleHelp_ = new AngleHelpPanel(host_.numericInput(), this);
    questionFrame_ = new QFrame(this);
    question_->setupUi(questionFrame_);
    pcPic_ = new QFrame(this);
    compass_->setupUi(pcPic_);
    ui_->ManualMode->hide();
    questionFrame_->hide();
    question_->i1->hide();
    question_->I2->hide();
    pcPic_->hide();
    ui_->PunktEditor->hide();
    // eventFilter turns a mouse press on the image into the opening of the compass panel.
    ui_->Image3->installEventFilter(this);

    connect(ui_->Manual, &QCheckBox::clicked, this, [this] { Manual_Click(); });
    connect(ui_->Add, &QPushButton::clicked, this, [this] { Add_Click(); });
    connect(ui_->Change, &QPushButton::clicked, this, [this] { Change_Click(); });
    connect(ui_->Del, &QPushButton::clicked, this, [this] { Del_Click(); });
    connect(ui_->PointList, &QListWidget::itemClicked, this, [this] { PointList_Click(); });
    connect(ui_->PointList, &QListWidget::itemDoubleClicked, this, [this] { PointList_DblClick(); });
    connect(ui_->Simulate, &QPushButton::clicked, this, [this] { Simulate_Click(); });
    connect(ui_->Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(ui_->load, &QPushButton::clicked, this, [this] { load_Click(); });
    connect(ui_->Save, &QPushButton::clicked, this, [this] { Save_Click(); });
    connect(ui_->Detalj, &QPushButton::clicked, this, [this] { Detalj_Click(); });
    // Without printing in the program around the window there is no button.
    ui_->Print->setVisible(host_.canPrint());
    connect(ui_->Print, &QPushButton::clicked, this, [this] { Print_Click(); });
    // The panel is raised first, because it lies over the other controls of the window.
    connect(ui_->Command1, &QPushButton::clicked, this, [this] {
        angleHelp_->raise();
        angleHelp_->show();
    });
    connect(compass_->pc, &QPushButton::clicked, pcPic_, &QWidget::hide);
    connect(question_->QuestionAnserCancel, &QPushButton::clicked, this, [this] { QuestionAnserCancel_Click(); });
    connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
}

// The press is also passed on to the base class, so the image still handles it as usual.
bool HorizontalShading::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->Image3 && event->type() == QEvent::MouseButtonPress) {
        pcPic_->move(0, 0);
        pcPic_->raise();
        pcPic_->show();
    }
    return QDialog::eventFilter(watched, event);
}

// Steps 6 to 9 of the opening, also after a file was read.
void HorizontalShading::showHorizon() {
    // Fills the window from the working copy: the list of parts, the base angles, the manual or
    // calculated layout and last the diagram. The constructor and load_Click both rely on it.
    ShadingFactor& edit = editHorizon();
    const char sign = decimalSign();
    // A small adapter through which WriteParts fills the list widget; w must be set before the
    // call.
    struct List : PartListView {
        QListWidget* w;
        void clear() override { w->clear(); }
        void addItem(std::string_view t) override { w->addItem(Q(t)); }
    } list;
    list.w = ui_->PointList;
    edit.WriteParts(*this, list, sign, [this](int n) { return host_.languageText(n); });
    // Part 0 is the base of the horizon. Without it the angle fields keep their contents.
    if (const ShadingFactorData* base = edit.Part(0)) {
        gav_[0]->setText(Q(GeneralText(base->TopAngleLow, sign)));
        ui_->GLV_0->setText(Q(GeneralText(base->BottomAngleLow, sign)));
        gav_[1]->setText(Q(GeneralText(base->OpacTopAngleLow, sign)));
        gav_[3]->setText(Q(GeneralText(base->OpacBottomAngleLow, sign)));
    }
    // setChecked does not run Manual_Click, so the areas are switched here as well; the two places
    // must agree on what manual mode shows.
    ui_->Manual->setChecked(edit.ManualFactors == 1);
    const bool manual = edit.ManualFactors == 1;
    ui_->Hide2->setVisible(manual);
    ui_->Hide3->setVisible(manual);
    ui_->PartsArea->setVisible(!manual);
    ui_->DiagramArea->setVisible(!manual);
    ui_->Simulate->setVisible(!manual);
    edit.Zero_(*this, coarse(), *dialogs_);
    edit.DRAW_(*this, coarse());
}

std::int16_t HorizontalShading::coarse() const { return ui_->Coarse->isChecked() ? 1 : 0; }
char HorizontalShading::decimalSign() const {
    const std::string& s = host_.numericInput().decimalSign;
    return s.empty() ? '.' : s[0];
}
double HorizontalShading::number(std::string_view text) const { return ShadingFactor::NumValue(text); }

// Looks in the window's language table if the host has one, otherwise in the host's own texts;
// designed is handed on as the default.
std::string HorizontalShading::said(int n, const char* designed) {
    const TextTable* texts = host_.language();
    const Texts lookUp = [this, texts](int k) { return texts ? texts->Strings(k) : host_.languageText(k); };
    return TextOrDefault(lookUp, n, designed);
}

// A fault's lead for the programmer: "Error in" in the language, the place as the program names it.
std::string HorizontalShading::fault(const char* where) {
    return FilledText(said(kFaultIn, "Error in %1"), {where});
}

// --- HorizonWindow ---------------------------------------------------------------

bool HorizontalShading::manualChecked() const { return ui_->Manual->isChecked(); }
void HorizontalShading::setManualModeVisible(bool visible) { ui_->ManualMode->setVisible(visible); }
// Qt stacks override cursors, so each call with true needs one with false, or the wait cursor
// stays.
void HorizontalShading::setBusy(bool busy) {
    if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

// The drawing goes to the surfaces that diagram and result hand out; afterwards the main picture
// and all ten result pictures are refreshed.
void HorizontalShading::drawDiagram(ShadingFactor& horizon, std::int16_t coarseFlag) {
    HorizonDiagram::DRAW_(horizon, *this, coarseFlag, *dialogs_);
    ui_->DRW->refresh();
    for (PictureBox* r : result_) r->refresh();
}

DrawingSurface& HorizontalShading::diagram() { return ui_->DRW->surface(); }
DrawingSurface& HorizontalShading::result(int k) { return result_[k]->surface(); }

// The summer caption goes into vinV_ at the right edge, the other into somV_ at the left, so both
// fit beside one picture.
void HorizontalShading::setResultLabel(int k, bool summer, std::string_view caption, double top) {
    QLabel* l = summer ? vinV_[k] : somV_[k];
    l->setText(Q(caption));
    // The label must have its new size before the move, since the right-hand position is worked
    // out from its width.
    l->adjustSize();
    const PictureBox* r = result_[k];
    // Maps the scale from 110 at the upper edge to -10 at the lower one onto pixels: in a picture
    // 240 high, a top of 50 gives (110 - 50) / 120 * 240 = 120.
    const int y = static_cast<int>((110 - top) / 120 * r->height());
    l->move(summer ? r->width() - l->width() - 2 : 2, y);
}

// --- PointEditorView ---------------------------------------------------------------

std::string HorizontalShading::namesText() const { return ui_->names->text().toStdString(); }
void HorizontalShading::setNamesText(std::string_view text) { ui_->names->setText(Q(text)); }
void HorizontalShading::setNamesEnabled(bool enabled) { ui_->names->setEnabled(enabled); }
void HorizontalShading::setDescriptCaption(std::string_view text) { ui_->PunktEditor_descript->setText(Q(text)); }
void HorizontalShading::setDescriptVisible(bool visible) { ui_->PunktEditor_descript->setVisible(visible); }
// An index without a field reads as empty, and the two setters below ignore it, so callers can run
// through the gap at 8 and 9.
std::string HorizontalShading::valueText(int index) const {
    auto it = values_.find(index);
    return it == values_.end() ? std::string() : it->second->text().toStdString();
}
void HorizontalShading::setValueText(int index, std::string_view text) {
    if (auto it = values_.find(index); it != values_.end()) it->second->setText(Q(text));
}
void HorizontalShading::setValueEnabled(int index, bool enabled) {
    if (auto it = values_.find(index); it != values_.end()) it->second->setEnabled(enabled);
}
void HorizontalShading::setEditorVisible(bool visible) { ui_->PunktEditor->setVisible(visible); }

// --- FactorTableView ---------------------------------------------------------------

std::string HorizontalShading::factorText(int column, int direction) const {
    // Columns count from 1 to 4 and directions from 0 to 4; anything else reads as empty here and
    // is ignored in setFactorText.
    if (column < 1 || column > 4 || direction < 0 || direction > 4) return {};
    return shFak_[column - 1][direction]->text().toStdString();
}
void HorizontalShading::setFactorText(int column, int direction, std::string_view text) {
    if (column < 1 || column > 4 || direction < 0 || direction > 4) return;
    shFak_[column - 1][direction]->setText(Q(text));
}

// --- Handlers ------------------------------------------------------------------------

void HorizontalShading::Add_Click() {
    ui_->SSTab1->setCurrentIndex(0);
    // From here OK means adding the part, and Cancel means leaving the point editor.
    EditMode = 1;
    ui_->names->setText(Q(host_.languageText(7596)));
    ui_->names->setEnabled(true);
    // The heading shows the number of the part being added.
    ui_->PunktEditor_descript->setText(Q(host_.languageText(7595) + " " + std::to_string(editHorizon().NrOfPart() + 1)));
    // The fields are enabled again because a part shown earlier through setValueEnabled can have
    // left some of them disabled.
    for (int i = 0; i <= 3; ++i) {
        values_[i]->setText("0");
        values_[i]->setEnabled(true);
    }
    ui_->PunktEditor->show();
}

void HorizontalShading::Change_Click() {
    ui_->SSTab1->setCurrentIndex(0);
    // currentRow is -1 without a selection; the base part 0 is then shown.
    const int row = std::max(0, ui_->PointList->currentRow());
    editHorizon().WritePart(*this, row, said(13857, "Ändra värden för del nr ") + std::to_string(row), decimalSign());
    EditMode = 3;
}

void HorizontalShading::Del_Click() {
    // The row is stored, so OK removes the part shown here even if the selection has moved since.
    // Nothing is removed before that OK.
    SelectedPart = std::max(0, ui_->PointList->currentRow());
    editHorizon().WritePart(*this, SelectedPart,
                            said(13858, "Ta bort värden för del nr ") + std::to_string(SelectedPart), decimalSign());
    EditMode = 2;
}

void HorizontalShading::PointList_Click() {
    ui_->Change->show();
    // The base part in row 0 gets no delete button on a click.
    ui_->Del->setVisible(ui_->PointList->currentRow() > 0);
}

void HorizontalShading::PointList_DblClick() {
    ui_->Change->show();
    ui_->Del->show();
}

// OK has two jobs. With EditMode 1, 2 or 3 it adds, deletes or changes a part in the working copy
// and the window stays open; with 0 it stores the working copy in the project and closes.
void HorizontalShading::ok_Click() {
    ShadingFactor& edit = editHorizon();
    auto reader = [this](std::string_view t) { return number(t); };
    switch (EditMode) {
        case 1:
        case 2:
        case 3: {
            // An edited part makes the horizon active and its results out of date; Simulate_Click
            // below sets Calculated back to 1 once they are worked out again.
            edit.HorizonActive = 1;
            edit.Calculated = 0;
            if (EditMode == 1) edit.AddPart(*this, reader);
            else if (EditMode == 2) edit.DelPart(SelectedPart);
            else if (ui_->PointList->currentRow() >= 0) edit.ReadPart(*this, ui_->PointList->currentRow(), reader);
            ui_->Del->hide();
            ui_->Change->hide();
            struct List : PartListView {
                QListWidget* w;
                void clear() override { w->clear(); }
                void addItem(std::string_view t) override { w->addItem(Q(t)); }
            } list;
            list.w = ui_->PointList;
            edit.WriteParts(*this, list, decimalSign(), [this](int n) { return host_.languageText(n); });
            ui_->PunktEditor->hide();
            Simulate_Click();
            // EditMode is still not 0 here, so this only leaves the point editor and sets the mode
            // to 0; it neither closes the window nor drops the part just taken in.
            Cancel_Click();
            return;
        }
        case 0: break;
        default:
            // Since an unknown mode is not 0 either, Cancel_Click sets it back to 0 and the window
            // stays usable.
            host_.dialogs().message("Error OkMode=" + std::to_string(EditMode));
            Cancel_Click();
            return;
    }

    // A horizon left as it opened has nothing to calculate and nothing to
    // store (not even the window's name for it); the OK still goes on as
    // usual.
    KD7module& p = host_.project();
    const ShadingFactor& stored = HorizonKind == 2 ? p.envelope.CollectorHorizon : p.envelope.BuildingHorizon;
    // The horizon is compared with the snapshot from the opening, and the manual box with what the
    // project holds. Both must agree for OK to store nothing.
    const bool untouched =
        opened_ && edit == *opened_ && stored.ManualFactors == (ui_->Manual->isChecked() ? 1 : 0);
    if (!untouched && edit.Calculated == 0) {
        const int answer = host_.dialogs().ask(said(13859, "Dina ändringar är inte beräknade. Vill du beräkna?"),
                                               said(13860, "Beräkning"), Buttons::YesNoCancel, AnswerYes);
        // Cancel returns to the window with the edits kept. No goes on and stores the horizon with
        // Calculated still 0, Yes calculates it first.
        if (answer == AnswerCancel) return;
        if (answer == AnswerYes) {
            edit.Draw(*this, coarse(), host_.project().climate.tables.MyClimate.Latitude, *dialogs_);
            edit.Calculated = 1;
        }
    }
    if (HorizonKind == 2) {
        if (!untouched) {
            p.envelope.CollectorHorizon.CopyOf(edit);
            // Set after CopyOf, which would otherwise decide the value; the check box has the last
            // word.
            p.envelope.CollectorHorizon.ManualFactors = ui_->Manual->isChecked() ? 1 : 0;
            // SetFactor is given this window as its view, so it runs before the window closes.
            p.envelope.CollectorHorizon.SetFactor(*this);
            // Without a table of class shares in the project this step is left out. A failure in
            // it is reported through Guarded.
            if (auto shares = host_.yearPartOfClasses()) {
                Guarded(host_.dialogs(), fault("Class:HorizontalShading,Proc:ok_Click"), [&] {
                    p.envelope.CollectorHorizon.TempDistrube_SFT(shares->first, shares->second);
                });
            }
        }
        // The window closes before the host reacts to the new horizon. closeWindow sets closing_,
        // so closeEvent leaves the working copy alone and it is reset here at the end.
        closeWindow();
        host_.collectorHorizonChanged();
        editHorizon() = ShadingFactor();
        return;
    }
    if (!untouched) {
        p.envelope.BuildingHorizon.CopyOf(edit);
        p.envelope.BuildingHorizon.ManualFactors = ui_->Manual->isChecked() ? 1 : 0;
    }
    // This looks at the horizon in the project, so the delete entry also appears when an active
    // horizon was left as it was.
    if (p.envelope.BuildingHorizon.HorizonActive == 1) host_.showHorizonDelete();
    closeWindow();
    // The window is already closed, so the wait cursor is what shows during the recalculation. The
    // last setBusy must match this one.
    setBusy(true);
    host_.inputChanged("Horizontalshading 1");
    editHorizon() = ShadingFactor();
    setBusy(false);
}

// While a part is being edited, the first Cancel just drops the typed values and lists the parts
// again from the working copy; only a Cancel with EditMode 0 drops the copy and closes.
void HorizontalShading::Cancel_Click() {
    if (EditMode != 0) {
        ui_->Del->hide();
        ui_->Change->hide();
        struct List : PartListView {
            QListWidget* w;
            void clear() override { w->clear(); }
            void addItem(std::string_view t) override { w->addItem(Q(t)); }
        } list;
        list.w = ui_->PointList;
        editHorizon().WriteParts(*this, list, decimalSign(), [this](int n) { return host_.languageText(n); });
        ui_->PunktEditor->hide();
        EditMode = 0;
        return;
    }
    editHorizon() = ShadingFactor();
    closeWindow();
}

// Manual mode hides the parts, the diagram and the calculation button and shows Hide2 and Hide3
// instead. showHorizon makes the same choice and must be kept in step.
void HorizontalShading::Manual_Click() {
    ShadingFactor& edit = editHorizon();
    edit.ManualFactors = ui_->Manual->isChecked() ? 1 : 0;
    const bool manual = edit.ManualFactors == 1;
    ui_->Hide2->setVisible(manual);
    ui_->Hide3->setVisible(manual);
    ui_->PartsArea->setVisible(!manual);
    ui_->DiagramArea->setVisible(!manual);
    ui_->Simulate->setVisible(!manual);
}

// Writes one row of the factor table into the project at once, so a later Cancel does not take it
// back.
void HorizontalShading::PutToTheProgram_Click(int i) {
    if (i < 0 || i > 4) return;
    // Row i is direction i: 0 the horizontal surface (the roof windows),
    // 1 to 4 the facades south, east, west and north.
    KD7module& p = host_.project();
    const NumericInputContext& ctx = host_.numericInput();
    auto value = [&](int column) {
        std::string t = shFak_[column - 1][i]->text().toStdString();
        return static_cast<float>(Global::NumValue(t, ctx));
    };
    // Columns 1 and 2 feed index 0 and columns 3 and 4 index 1; in each pair the first is the Diff
    // factor and the second the Dir factor. For row 1, ShFak4 thus ends in Bv_ShadeFaktorDir(1,
    // 1).
    p.building.Bv_ShadeFaktorDir(i, 0) = value(2);
    p.building.Bv_ShadeFaktorDir(i, 1) = value(4);
    p.building.Bv_ShadeFaktorDiff(i, 0) = value(1);
    p.building.Bv_ShadeFaktorDiff(i, 1) = value(3);
    p.building.Bv_ShadeOnTemp(i, 0) = 0;
    p.building.Bv_ShadeOnTemp(i, 1) = 20;
}

void HorizontalShading::Simulate_Click() {
    ShadingFactor& edit = editHorizon();
    // Draw calculates for the latitude of the project's climate and DRAW_ then paints the diagram.
    // Calculated is set last; while it is 1, ok_Click does not ask whether to calculate.
    edit.Draw(*this, coarse(), host_.project().climate.tables.MyClimate.Latitude, *dialogs_);
    edit.DRAW_(*this, coarse());
    edit.Calculated = 1;
}

// The index is not passed on; Update runs Draw again with this window as its view and leaves
// Calculated as it is.
void HorizontalShading::DirSt_Click(int) { Update(); }

void HorizontalShading::Print_Click() {
    // The printout's factors are those of the parts it lists: a working
    // copy changed since its last calculation is calculated first.
    if (editHorizon().Calculated == 0 && editHorizon().ManualFactors == 0) Simulate_Click();
    // Printed as the editor draws it, coarse or fine.
    host_.printHorizon(editHorizon(), HorizonKind, coarse());
}

void HorizontalShading::Update() {
    editHorizon().Draw(*this, coarse(), host_.project().climate.tables.MyClimate.Latitude, *dialogs_);
}

void HorizontalShading::Detalj_Click() {
    // The preset answer is no, and anything but yes leaves the horizon untouched.
    if (!host_.dialogs().yes(said(13853, "De data som är inlagda i den avanserade horisonten kommer att försvinna vid "
                                         "övergång till förenklad horisont. Vill du forsätta?"),
                             said(13854, "Förenklad"), false))
        return;
    KD7module& p = host_.project();
    ShadingFactor& target = HorizonKind == 1 ? p.envelope.BuildingHorizon : p.envelope.CollectorHorizon;
    target.reset(host_.languageText(7594));
    // OpensInSimpleDialog tests for this type, so from now on the horizon belongs to the simple
    // dialog. It is set after reset so that reset cannot replace it.
    target.HorizonType = 1;
    editHorizon() = ShadingFactor();
    // Set before the other window opens: a close that arrives meanwhile then finds closing_ true
    // and does not reset the editing state again.
    closing_ = true;
    hide();
    // The opener is this window's parent, as the window itself is hidden and about to go. In the
    // standard form of the call it returns only when the simple dialog has closed.
    host_.openSimpleHorizon(HorizonKind, parentWidget());
    closeWindow();
}

// The horizon file dialog of both Load and Save; the folder chosen is kept.
std::optional<std::filesystem::path> HorizontalShading::chooseHorizonFile(FileChoice::Mode mode) {
    FileChoice choice;
    choice.mode = mode;
    choice.title = said(13856, "Hämta horisont");
    choice.filter = said(13852, "Textfil (*.txt)|*.txt|Alla filer (*.*)|*.*");
    choice.folder = host_.horizonFolder();
    choice.suggestedName = "*.txt";
    auto file = host_.dialogs().chooseFile(choice);
    // The folder is remembered only for a file that was really chosen; a cancelled dialog leaves
    // it alone.
    if (file) host_.rememberFolder(*file);
    return file;
}

void HorizontalShading::load_Click() {
    if (!host_.dialogs().yes(said(13855, "De data som är inlagda i den avanserade horisonten kommer att försvinna när "
                                         "data läses från fil. Vill du forsätta?"),
                             said(13854, "Förenklad"), false))
        return;
    auto file = chooseHorizonFile(FileChoice::Mode::Open);
    if (!file) return;
    // Guarded reports a failure and gives false, and the window is then not filled anew. A file
    // that does read changes the working copy only; the project gets it with OK.
    const bool read = Guarded(host_.dialogs(), fault("Class:HorizontalShading,Proc:load_Click"), [&] {
        const Bytes bytes = ReadFileBytes(*file);
        BinaryReader reader(bytes);
        editHorizon().load(reader);
    });
    if (!read) return;
    ui_->Del->hide();
    // opened_ is not taken again, so a horizon read from a file that differs from the opened one
    // counts as a change in ok_Click.
    showHorizon();
}

void HorizontalShading::Save_Click() {
    auto file = chooseHorizonFile(FileChoice::Mode::Save);
    if (!file) return;
    // The working copy is first written to memory and then to the file in one step, so a failure
    // while writing it out does not touch the file on disk.
    Guarded(host_.dialogs(), fault("Class:HorizontalShading,Proc:Save_Click"), [&] {
        BinaryWriter writer;
        editHorizon().Save(writer);
        WriteFileAtomic(*file, writer.data());
    });
}

// A ticked box is stored as -1, not 1, so tests of UseComponent must not compare with 1.
void HorizontalShading::Check1_Click() { editHorizon().UseComponent = ui_->Check1->isChecked() ? -1 : 0; }

void HorizontalShading::PunktEditor_Value_Change() {
    std::map<int, double> v;
    // All ten fields are read at each change, whichever was edited, because the three pictures are
    // drawn from the whole set.
    for (const auto& [k, e] : values_) v[k] = number(e->text().toStdString());
    HorizonEditorAids::Draw({&im_[0]->surface(), &im_[1]->surface(), &im_[2]->surface()}, v);
    for (PictureBox* p : im_) p->refresh();
}

void HorizontalShading::Questionmark_Click(int i) {
    if (i < 0 || i > 8) return;
    question_->QuestionAnser->setText(Q(HorizonEditorAids::QuestionText(i, [this](int n) { return said(n, ""); })));
    // The two pictures belong to questions 7 and 8 and are hidden for the others, also when the
    // frame is still open from another question.
    question_->i1->setVisible(i == 7);
    question_->I2->setVisible(i == 8);
    // The frame takes the size of its new text first, because its width is needed for the
    // position.
    questionFrame_->adjustSize();
    // Next to the button, but inside the window.
    const QPoint at = questionmark_[i]->mapTo(this, QPoint(0, 0));
    // With a window 600 wide and a frame of 200, a button at 500 puts the frame at 400, so its
    // right edge meets the window's.
    questionFrame_->move(std::min(at.x(), width() - questionFrame_->width()), at.y());
    questionFrame_->raise();
    questionFrame_->show();
}

void HorizontalShading::QuestionAnserCancel_Click() {
    questionFrame_->hide();
    question_->i1->hide();
    question_->I2->hide();
}

// A modal window has to end through done, which lets exec return. The result is Accepted after
// Cancel too, so a caller cannot tell the two apart by it.
void HorizontalShading::closeWindow() {
    closing_ = true;
    if (isModal()) done(QDialog::Accepted);
    else close();
}

// Escape arrives here and is treated as Cancel, so while a part is edited it only leaves the point
// editor. Once closing_ is set the dialog really closes.
void HorizontalShading::reject() {
    if (closing_) {
        QDialog::reject();
        return;
    }
    Cancel_Click();
}

void HorizontalShading::closeEvent(QCloseEvent* event) {
    if (!closing_) {
        // Closing the window drops the working copy like Cancel.
        EditMode = 0;
        // Set before the base class runs, whose closeEvent calls reject on a visible dialog:
        // without the flag that would go to Cancel_Click and start closing again.
        closing_ = true;
        editHorizon() = ShadingFactor();
    }
    QDialog::closeEvent(event);
}

}  // namespace kd7

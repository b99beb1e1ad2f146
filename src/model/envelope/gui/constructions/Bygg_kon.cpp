/*
 * Runs the construction window as a thin layer over its presenter: boxes write their raw text into
 * the presenter's fields, the presenter recalculates, and refresh carries the fields back to the
 * boxes, the house picture and the leakage graph. Part editors open over the presenter's draft,
 * and the totals are refreshed when such an editor finishes. Editors registered through
 * holdWhileEditing lock the pages and block Cancel until they are gone. The target project is
 * handed over for writing in accept. SetPrintout has to be called before printing, and before
 * opening an editor that takes the print settings.
 */
#include "model/envelope/gui/constructions/Bygg_kon.h"
#include "print/FormatNumber.h"
#include "base/Texts.h"
#include "model/envelope/gui/sketch/Val_ori.h"

#include "ui_Bygg_kon.h"

#include "base/FormatPattern.h"
#include "base/NumericHelpers.h"
#include "platform/UserDialogs.h"
#include "model/envelope/gui/leakage/LeakageGraph.h"
#include "model/envelope/gui/constructions/Kon_Port.h"
#include "model/envelope/gui/constructions/Kon_base.h"
#include "model/envelope/gui/constructions/Kon_floor.h"
#include "model/envelope/gui/constructions/Kon_roof.h"
#include "model/envelope/gui/constructions/Kon_win.h"
#include "model/envelope/gui/constructions/Tyngdmodel.h"
#include "model/envelope/gui/constructions/Kon_wall.h"
#include "model/envelope/gui/facades/FormCaptions.h"
#include "model/envelope/gui/facades/Walls.h"
#include "model/envelope/gui/bridges/UmItegated.h"
#include "model/regulation/gui/BBRZoneWindows.h"
#include "platform/Folders.h"
#include "model/envelope/gui/sketch/HousePicture.h"
#include "platform/gui/QtDrawingSurface.h"
#include "print/EnvelopePages.h"
#include "print/gui/PdfPrint.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"

#include <QEvent>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Leaves a box alone when it already shows the text, because setText moves the cursor to the end
// and clears the selection and the undo history even for equal text.
void SetIfDifferent(QLineEdit* box, const std::string& text) {
    const QString t = Q(text);
    if (box->text() != t) box->setText(t);
}

}  // namespace

// The order of the steps matters: the presenter must exist before connectFields binds boxes to its
// fields, and the form must be set up before anything is connected to or inserted in it.
Bygg_kon::Bygg_kon(const KD7module& project, KD7module& target, ConstructionOverview::Services services,
                   QWidget* parent)
    : QDialog(parent), target_(target), ui(services.ui), form_(std::make_unique<Ui::Bygg_kon>()), text_(services.text) {
    // Made here and not in the initializer list because the services are moved from. text_ is
    // declared after presenter_ and would be initialized after it, and so copy from texts already
    // moved away.
    presenter_ = std::make_unique<ConstructionOverview>(project, std::move(services));
    form_->setupUi(this);
    form_->pages->setCurrentWidget(form_->face);
    ApplyFormCaptions(*this, text_,
                      {{"", 16000},           {"FASADER", 16001},       {"WINDOWS", 16002},      {"ROOF", 16003},
                       {"BFLOOR", 16004},     {"DOORS", 16006},         {"BRIGES", 3604},        {"FLOOR", 16007},
                       {"Command3D3", 16008}, {"RefView", 3628},        {"OrientFrame", 845},    {"LeakageFrame", 365},
                       {"leakingLabel", 366}, {"leakfaktLabel", 367},   {"FlAsSurr", 16009},     {"MassFrame", 16010},
                       {"Tyngd_0", 371},      {"Tyngd_1", 370},         {"Tyngd_2", 369},        {"Tyngd_3", 16011},
                       {"EValIMSort", 16012}, {"ok", 16},               {"Cancel", 5020},        {"AreaPerPlane_0", 16013},
                       {"AreaPerPlane_1", 16014}, {"kant_4", 355},      {"kant_1", 16015},       {"totytaFrame", 16016},
                       {"hppframe", 16017},   {"volframe", 16018},      {"FloorEditor", 16019},  {"OK_AREAS", 16},
                       {"GraphicdataActiveL", 16020}, {"GraphicdataActiveCom", 16021}, {"UMPrint", 16022},
                       {"Return", 16023}});

    // Printing needs the program settings, so the button stays off until SetPrintout supplies
    // them.
    form_->UMPrint->setEnabled(false);
    form_->Command3D3->setEnabled(true);

    connectFields(project);
    connectPartButtons();
    buildSummaryTable();

    // The first fill can come after the connections: setText does not emit textEdited and
    // setChecked does not emit clicked, so filling the window does not run the edit handlers.
    refresh();
}

// The leakage, the building's figures and its internal mass.
void Bygg_kon::connectFields(const KD7module& project) {
    // The leakage into the building is part of the supply air when the
    // climate-control system is natural draught.
    const int u = std::clamp<int>(project.run.USERDAY_I, 1, 2);
    // The clamp above keeps the index at 1 or 2: a USERDAY_I of 0 reads system 1, and 7 reads
    // system 2. The system is read from the project once, when the window is built, so a later
    // change of it does not reach an open window.
    const bool natural = project.ventilation.Bv_Systemval(u) == 5;
    form_->HideLeakageLabel->setText(Caption(text_, 3627,
        "Läckage till byggnad ingår i det luft- flöde som sätts i klimathållnings- system när system självdrag är valt"));
    form_->HideLeakageLabel->setVisible(natural);
    // The explanation and the two boxes are opposites: where the leakage is counted in the supply
    // air the text is shown and the figures cannot be typed.
    for (QWidget* w : {static_cast<QWidget*>(form_->leaking), static_cast<QWidget*>(form_->leakfakt)})
        w->setEnabled(!natural);

    ConstructionOverview& p = *presenter_;
    ConstructionOverview::Fields& f = p.fields;
    // Each connection keeps a reference to a string inside presenter_->fields, so the presenter
    // must not be replaced while the window lives. The last argument is the recalculation that
    // typing starts.
    connectField(form_->totyta, f.totyta, &ConstructionOverview::totalAreaChanged);
    connectField(form_->fvarde_3, f.storeys, &ConstructionOverview::storeysChanged);
    connectField(form_->fvarde_0, f.perStorey, &ConstructionOverview::perStoreyChanged);
    connectField(form_->hpp, f.hpp, &ConstructionOverview::heightChanged);
    // From here no handler is given: typing stores the text and refreshes, and any further
    // reaction to these boxes comes from the event filter or from the separate connections below.
    connectField(form_->voltext, f.voltext, nullptr);
    connectField(form_->leaking, f.leaking, nullptr);
    connectField(form_->leakfakt, f.leakfakt, nullptr);
    connectField(form_->vink, f.vink, nullptr);
    connectField(form_->fleffekt, f.fleffekt, nullptr);
    connectField(form_->EValIM, f.EValIM, nullptr);
    // These four boxes need to react to clicks or to losing the focus, which eventFilter handles.
    // A box left out of this list does not reach its branch there.
    for (QLineEdit* box : {form_->totyta, form_->hpp, form_->voltext, form_->vink}) box->installEventFilter(this);

    connect(form_->fleffekt, &QLineEdit::editingFinished, this, [this] {
        // The class follows the typed figure once it is typed, not at each key.
        presenter_->massFigureChanged();
        showFields();
    });
    connect(form_->fvarde_3, &QLineEdit::editingFinished, this, [this] { showFields(); });
    // The two check boxes are one choice shown twice: ticking the second stores false, and refresh
    // then sets both from the field, so they cannot end up equal. Using clicked and not toggled
    // keeps the setChecked calls in showFields from coming back here.
    connect(form_->AreaPerPlane_0, &QCheckBox::clicked, this, [this](bool on) {
        presenter_->setAreaPerPlane(on);
        refresh();
    });
    connect(form_->AreaPerPlane_1, &QCheckBox::clicked, this, [this](bool on) {
        presenter_->setAreaPerPlane(!on);
        refresh();
    });
    connect(form_->FlAsSurr, &QCheckBox::clicked, this, [this](bool on) {
        presenter_->fields.floorInEnvelope = on;
        refresh();
    });
    // The position in this array is the mass kind given to the presenter, and showFields uses the
    // same order to tick the button. Both arrays must be changed together.
    QRadioButton* mass[] = {form_->Tyngd_0, form_->Tyngd_1, form_->Tyngd_2, form_->Tyngd_3};
    for (int i = 0; i < 4; ++i)
        connect(mass[i], &QRadioButton::clicked, this, [this, i] {
            presenter_->massClicked(i);
            refresh();
        });
}

// The buttons to the parts' editors and pages, and the window's own.
void Bygg_kon::connectPartButtons() {
    connect(form_->BRIGES, &QPushButton::clicked, this, [this] { openBridges(); });
    connect(form_->FASADER, &QPushButton::clicked, this, [this] { openWalls(); });
    connect(form_->Command3D3, &QPushButton::clicked, this, [this] { openOrientation(); });
    {
        // The simple wall list beside the facade editor.
        auto* b = new QPushButton(Caption(text_, 16024, "&VÄGGAR"), form_->face);
        b->setObjectName("WallList");
        // Placed by looking up the position of FASADER, so the button follows it if the layout is
        // rearranged.
        form_->partButtons->insertWidget(form_->partButtons->indexOf(form_->FASADER) + 1, b);
        connect(b, &QPushButton::clicked, this, [this] { openWallList(); });
    }
    connect(form_->DOORS, &QPushButton::clicked, this, [this] { openDoors(); });
    connect(form_->WINDOWS, &QPushButton::clicked, this, [this] { openWindows(); });
    connect(form_->ROOF, &QPushButton::clicked, this, [this] { openRoof(); });
    form_->BFLOOR->setEnabled(true);
    connect(form_->BFLOOR, &QPushButton::clicked, this, [this] { openGround(); });
    connect(form_->FloorEditor, &QPushButton::clicked, this, [this] { openFloors(); });
    connect(form_->FLOOR, &QPushButton::clicked, this, [this] { showAreas(); });
    connect(form_->OK_AREAS, &QPushButton::clicked, this, [this] { showFace(); });
    connect(form_->RefView, &QPushButton::clicked, this, [this] { showSummary(); });
    {
        // The regulation text pages beside the U-value summary.
        auto* b = new QPushButton("BBR 2006:12", form_->face);
        b->setObjectName("BBRText");
        form_->partButtons->insertWidget(form_->partButtons->indexOf(form_->RefView) + 1, b);
        connect(b, &QPushButton::clicked, this, [this] { openRegulationText(); });
    }
    connect(form_->Return, &QPushButton::clicked, this, [this] { showFace(); });
    connect(form_->GraphicdataActiveCom, &QPushButton::clicked, this, [this] { showFace(); });
    // The page is drawn from the draft as it is when printing, so it includes edits that OK has
    // not stored yet.
    connect(form_->UMPrint, &QPushButton::clicked, this, [this] {
        // Guards the dereference below, even though the button is disabled until the settings are
        // there.
        if (!printSettings_) return;
        const std::string name = TextOrDefault(text_, 16853, "Uvarden") + ".pdf";
        ChoosePdfAndPrint(*printSettings_, ui, name, TextOrDefault(text_, 16026, "KD7 Sammanställning av U-värden"), [this](Printing& e) {
            PrintUValueSummaryPage(e, presenter_->draft.building, presenter_->draft.MyUm, printForm_);
        });
    });
    // Goes through the window's own accept, which closes only after a successful commit.
    connect(form_->ok, &QPushButton::clicked, this, [this] { accept(); });
    connect(form_->Cancel, &QPushButton::clicked, this, [this] { reject(); });
}

// The U-value summary's table.
void Bygg_kon::buildSummaryTable() {
    // The 7 columns and 15 rows must agree with the loops and the row array in fillSummary, which
    // match figures to labels by position alone. A label inserted here without its figure there
    // would shift every row below it.
    QTableWidget* t = form_->SummaryTable;
    t->setColumnCount(7);
    t->setRowCount(15);
    t->setHorizontalHeaderLabels(Captions(text_, {{16027, "Tak"},
                                                  {16028, "Söder vägg"},
                                                  {16029, "Öster vägg"},
                                                  {16030, "Väster vägg"},
                                                  {16031, "Norr vägg"},
                                                  {16032, "Bottenplatta"},
                                                  {16033, "Summa"}}));
    t->setVerticalHeaderLabels(Captions(text_, {{16034, "Del exkl. ytor nedan [m²]"},
                                                {16035, "U-värde"},
                                                {16036, "Del som består av fönster [m²]"},
                                                {16037, "U-värde fönster [W/m²·°C]"},
                                                {16038, "Del som består av portar [m²]"},
                                                {16039, "U-värde portar [W/m²·°C]"},
                                                {16040, "Medel-U-värde exkl. köldbryggor [W/m²·°C]"},
                                                {16041, "UA-värde (utan köldbryggor) [W/°C]"},
                                                {16042, "UA för punktformiga köldbryggor [W/°C]"},
                                                {16043, "UA för linjära köldbryggor [W/°C]"},
                                                {16044, "Del som består av köldbryggor med yta [m²]"},
                                                {16045, "UA för köldbryggor med yta [W/°C]"},
                                                {16046, "Summa UA [W/°C]"},
                                                {16047, "Um [W/m²·°C]"},
                                                {16048, "Summa areor [m²]"}}));
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

// Cuts the editors' signals to this window before its members are destroyed. Child windows are
// deleted later, by the QWidget base, and their destroyed signal would otherwise run the release
// step on an editor list and a form that no longer exist.
Bygg_kon::~Bygg_kon() {
    // Part editors that go with the overview give it nothing back.
    for (const QPointer<QObject>& e : editors_)
        if (e) e->disconnect(this);
}

// Keeps the address of the settings, so they must outlive this window. Editors that are already
// open are not told; those opened afterwards get the settings.
void Bygg_kon::SetPrintout(ProgramSettings& settings, PageFormSources form) {
    printSettings_ = &settings;
    printForm_ = std::move(form);
    if (settings.ExtendedGroundLayout != 0) form_->BFLOOR->setText(Caption(text_, 16005, "GRUNDKONSTRUKTION"));
    form_->UMPrint->setEnabled(true);
}

// Returns "no printout" when SetPrintout has not been called, otherwise what PrintToPdf returns.
std::string Bygg_kon::printSummary(const std::filesystem::path& file) {
    if (!printSettings_) return "no printout";
    return PrintToPdf(*printSettings_, ui, file, TextOrDefault(text_, 16026, "KD7 Sammanställning av U-värden"), [this](Printing& e) {
        PrintUValueSummaryPage(e, presenter_->draft.building, presenter_->draft.MyUm, printForm_);
    });
}

// Registers an editor and locks the pages until it is gone. The lock counts by the list: with two
// editors registered, closing the first leaves the pages disabled and closing the second enables
// them. Call it before connecting the editor's finished signal to refresh, since slots run in the
// order they were connected and the release then comes first.
void Bygg_kon::holdWhileEditing(QDialog& editor) {
    editor.setWindowModality(Qt::NonModal);
    editors_.emplace_back(&editor);
    form_->pages->setEnabled(false);
    // Shared by the two connections below, because the lambda is copied into each and both copies
    // must see the same flag.
    auto released = std::make_shared<bool>(false);
    // Only the editor's address is captured and compared. When destroyed arrives the editor is no
    // longer a usable dialog, so it must not be called here.
    const auto release = [this, released, raw = static_cast<QObject*>(&editor)] {
        // An editor that finishes and is then deleted sends both signals; the flag makes the
        // second one do nothing.
        if (std::exchange(*released, true)) return;
        std::erase_if(editors_, [raw](const QPointer<QObject>& e) { return e.isNull() || e.data() == raw; });
        if (editors_.empty()) form_->pages->setEnabled(true);
    };
    connect(&editor, &QDialog::finished, this, release);
    // Covers an editor deleted without finishing, which would otherwise leave the pages locked.
    connect(&editor, &QObject::destroyed, this, release);
}

// Refuses to close while a registered editor is alive, and brings the one opened last to the front
// so the user sees what is being waited for.
void Bygg_kon::reject() {
    // Pointers to editors already deleted have turned null; they are dropped first so that they
    // cannot hold the window open.
    std::erase_if(editors_, [](const QPointer<QObject>& e) { return e.isNull(); });
    if (!editors_.empty()) {
        if (auto* open = qobject_cast<QWidget*>(editors_.back().data())) {
            open->show();
            open->raise();
            open->activateWindow();
        }
        return;
    }
    QDialog::reject();
}

// The object name is what finds an open editor again, so the name searched for and the name set
// below must stay the same. The caller gets the existing window or the new one, and must not keep
// the pointer past its closing, since the window deletes itself then.
UmItegated* Bygg_kon::openBridges() {
    // One bridge editor at a time, over the draft; the overview's totals
    // follow its OK.
    if (auto* open = findChild<UmItegated*>("UmItegated")) {
        open->raise();
        return open;
    }
    ThermalBridgePresenter::Services s{ui, [this](int n) { return presenter_->languageText(n); },
                                    presenter_->decimalSign()};
    auto* w = new UmItegated(*presenter_, std::move(s), this);
    // Without print settings the bridge editor opens all the same, only without being given a
    // printout.
    if (printSettings_) w->SetPrintout(*printSettings_, printForm_);
    w->setObjectName("UmItegated");
    w->setAttribute(Qt::WA_DeleteOnClose);
    // Comes before the refresh connection, so the pages are unlocked before the totals are shown
    // again.
    holdWhileEditing(*w);
    connect(w, &QDialog::finished, this, [this] { refresh(); });
    w->show();
    return w;
}

// This dialog is window modal and therefore blocks the overview by itself. It is not entered in
// the list of held editors, so reject does not look for it.
Val_ori* Bygg_kon::openOrientation() {
    if (auto* open = findChild<Val_ori*>("Val_ori")) {
        open->raise();
        return open;
    }
    ConstructionOverview& p = *presenter_;
    // Takes the angle from the box, so the dialog starts from what is on the screen.
    p.fields.vink = form_->vink->text().toStdString();
    auto* w = new Val_ori(p.fields.vink, p.draft.Omgivning.ByggnadsVinkel, p.draft.building,
                          [this](int n) { return presenter_->languageText(n); },
                          [this](const std::string& t) { return presenter_->number(t); }, this);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::WindowModal);
    connect(w, &QDialog::finished, this, [this] { refresh(); });
    w->show();
    return w;
}

Kon_wall* Bygg_kon::openWalls() {
    // The overview waits while a part editor is open; the editor's OK
    // changes the draft, the totals follow.
    if (auto* open = findChild<Kon_wall*>("Kon_wall")) {
        open->raise();
        return open;
    }
    // Besides the presenter, the wall editor is given the result of checkChange, as the window
    // editor is.
    auto* w = new Kon_wall(*presenter_, presenter_->checkChange(), this);
    w->setObjectName("Kon_wall");
    w->setAttribute(Qt::WA_DeleteOnClose);
    holdWhileEditing(*w);
    connect(w, &QDialog::finished, this, [this] { refresh(); });
    w->show();
    return w;
}

// Follows the same steps as openEditor: find by name, create over the presenter, hold, connect the
// refresh, show.
Kon_Port* Bygg_kon::openDoors() {
    if (auto* open = findChild<Kon_Port*>("Kon_Port")) {
        open->raise();
        return open;
    }
    auto* w = new Kon_Port(*presenter_, this);
    w->setObjectName("Kon_Port");
    w->setAttribute(Qt::WA_DeleteOnClose);
    holdWhileEditing(*w);
    connect(w, &QDialog::finished, this, [this] { refresh(); });
    w->show();
    return w;
}

Walls* Bygg_kon::openWallList() {
    if (auto* open = findChild<Walls*>("Walls")) {
        open->raise();
        return open;
    }
    // The list gets refresh as a callback as well, so it can have the totals updated while it is
    // still open and not only when it finishes.
    auto* w = new Walls(*presenter_, [this] { refresh(); }, this);
    w->setObjectName("Walls");
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::WindowModal);
    connect(w, &QDialog::finished, this, [this] { refresh(); });
    w->show();
    return w;
}

// The common way to open a part editor. The constructor must take the presenter first, then the
// extra arguments in the given order, and the parent window last. The parent is needed for the
// next call to find the editor by its name, and the extra arguments are ignored when one is
// already open.
template <class Editor, class... Args>
Editor* Bygg_kon::openEditor(const char* name, Args&&... args) {
    if (auto* open = findChild<Editor*>(name)) {
        open->raise();
        return open;
    }
    auto* w = new Editor(*presenter_, std::forward<Args>(args)..., this);
    w->setObjectName(name);
    w->setAttribute(Qt::WA_DeleteOnClose);
    holdWhileEditing(*w);
    connect(w, &QDialog::finished, this, [this] { refresh(); });
    w->show();
    return w;
}

Tyngdmodel* Bygg_kon::openMassModel() {
    if (auto* open = findChild<Tyngdmodel*>("Tyngdmodel")) {
        open->raise();
        return open;
    }
    // Receives the texts but not the presenter, so there is no draft change to follow and no
    // refresh is connected.
    auto* w = new Tyngdmodel(this, text_);
    w->setObjectName("Tyngdmodel");
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::WindowModal);
    w->show();
    return w;
}

// Neither modal nor held, so the pages stay usable and the overview can be cancelled while the
// text is open.
BBR* Bygg_kon::openRegulationText() {
    if (auto* open = findChild<BBR*>("BBR")) {
        // Shown before it is raised, since raising alone does not bring back a hidden window.
        open->show();
        open->raise();
        return open;
    }
    auto* w = new BBR(ProgramDataFolder() / "regulation", text_, this);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::NonModal);
    w->show();
    return w;
}

Kon_win* Bygg_kon::openWindows() { return openEditor<Kon_win>("Kon_win", presenter_->checkChange()); }

Kon_roof* Bygg_kon::openRoof() { return openEditor<Kon_roof>("Kon_roof"); }

Kon_floor* Bygg_kon::openFloors() { return openEditor<Kon_floor>("Kon_floor"); }

// Without print settings the ground editor gets the plain layout and a null slab pointer.
Kon_base* Bygg_kon::openGround() {
    const bool extended = printSettings_ && printSettings_->ExtendedGroundLayout != 0;
    UvalBaseType* slab = printSettings_ ? &printSettings_->UvalBase() : nullptr;
    // The diagrams of the settings frames run over the climate's classes.
    std::array<ClassRange, 3> classes{};
    // The three class ranges are read from the target project, not from the draft.
    for (int d = 0; d <= 2; ++d)
        classes[static_cast<std::size_t>(d)] = {target_.run.Kl_FtempMin(d), target_.run.Kl_FtempMax(d)};
    // The layout is part of the name, so an open editor is reused only for the same layout.
    return openEditor<Kon_base>(extended ? "Kon_base_2" : "Kon_base", extended, slab, classes);
}

QTableWidget* Bygg_kon::summaryTable() const { return form_->SummaryTable; }

// Ties one box to one presenter field. The field must live as long as the window, because the
// connections keep a reference to it. textEdited comes from typing and not from setText, so the
// refresh inside the handler cannot start it again.
void Bygg_kon::connectField(QLineEdit* box, std::string& field, void (ConstructionOverview::*changed)()) {
    connect(box, &QLineEdit::textEdited, this, [this, box, &field, changed](const QString& text) {
        // The text is stored exactly as typed, half-finished numbers included, and before the
        // handler runs, because the handler has only the fields to work from.
        field = text.toStdString();
        // The raw pointer is fetched because unique_ptr offers no member-pointer operator of its
        // own.
        if (changed) (presenter_.get()->*changed)();
        refresh();
        // What the handler made of the box being typed in shows when the
        // user leaves it, so typing is never overwritten under the cursor.
        (void)box;
    });
    // Runs on Return or when the box is left, and writes the field even into a box that still has
    // the focus, which showFields would skip.
    connect(box, &QLineEdit::editingFinished, this, [this, box, &field] { SetIfDifferent(box, field); });
}

// Copies the presenter's fields to the boxes and never the other way. A new field box has to be
// added to this list as well as to connectFields, or results calculated for it will not appear.
void Bygg_kon::showFields() {
    showing_ = true;
    const ConstructionOverview::Fields& f = presenter_->fields;
    const std::pair<QLineEdit*, const std::string*> boxes[] = {
        {form_->totyta, &f.totyta},     {form_->fvarde_3, &f.storeys},    {form_->fvarde_0, &f.perStorey},
        {form_->hpp, &f.hpp},           {form_->voltext, &f.voltext},     {form_->leaking, &f.leaking},
        {form_->leakfakt, &f.leakfakt}, {form_->vink, &f.vink},           {form_->fleffekt, &f.fleffekt},
        {form_->EValIM, &f.EValIM}};
    // The box with the focus is passed over, so a total recalculated while the user types 125 does
    // not replace the text after the 1.
    for (const auto& [box, text] : boxes)
        if (!box->hasFocus()) SetIfDifferent(box, *text);
    form_->AreaPerPlane_0->setChecked(f.areaPerPlane);
    form_->AreaPerPlane_1->setChecked(!f.areaPerPlane);
    form_->kant_1->setVisible(f.areaPerPlane);
    form_->kant_4->setVisible(f.areaPerPlane);
    // Whether the total area can be typed is the presenter's decision and is asked again at each
    // showing.
    form_->totyta->setEnabled(presenter_->totalAreaEnabled());
    form_->FlAsSurr->setChecked(f.floorInEnvelope);
    // The field that is the input is black, the one that follows dark red.
    form_->voltext->setStyleSheet(f.volChange ? "color: black;" : "color: #800000;");
    form_->hpp->setStyleSheet(f.volChange ? "color: #800000;" : "color: black;");
    QRadioButton* mass[] = {form_->Tyngd_0, form_->Tyngd_1, form_->Tyngd_2, form_->Tyngd_3};
    // The range check protects the array index; a kind outside 0 to 3 leaves the ticked button as
    // it was.
    if (f.massKind >= 0 && f.massKind <= 3) mass[f.massKind]->setChecked(true);
    form_->EValIM->setVisible(presenter_->ownMassShown());
    form_->EValIMSort->setVisible(presenter_->ownMassShown());
    showing_ = false;
}

// Shows the state after a change: boxes first, then the house picture, labels and leakage graph,
// all from the presenter. The summary table is not part of it and is filled when its page is
// opened.
void Bygg_kon::refresh() {
    showFields();
    drawHouse();
    const auto lines = presenter_->leakageLines();
    form_->leakingexpl->setText(Q(lines[0]));
    form_->leakfaktexpl->setText(Q(lines[1]));
    form_->ua_text_0->setText(Q(presenter_->uaLabel()));
    form_->ua_text_1->setText(Q(presenter_->heavinessLabel()));
    drawLeaking();
}

void Bygg_kon::drawHouse() {
    // The label is created at the first call and reused; creating it each time would add another
    // picture to the layout at every keystroke.
    if (!house_) {
        // The small house picture of the storeys beside the totals.
        house_ = new QLabel(this);
        house_->setObjectName("Husbild");
        house_->setFixedSize(120, 120);
        form_->totalsLayout->addWidget(house_);
    }
    QImage pic(house_->size(), QImage::Format_RGB32);
    {
        // The inner block ends the drawing surface before the image is turned into a pixmap.
        QtDrawingSurface s(pic);
        const auto above = presenter_->parsed(presenter_->fields.storeys);
        // A storeys text that gives no number is drawn as one storey, so the picture survives an
        // empty or half-typed box.
        DrawHousePicture(s, above.value_or(1), presenter_->draft.building.Bv_Floor(2));
    }
    house_->setPixmap(QPixmap::fromImage(pic));
}

void Bygg_kon::drawLeaking() {
    const ConstructionOverview& p = *presenter_;
    const double L = p.number(p.fields.leaking);
    // Drawn at the label's minimum size, which does not depend on the picture shown before, so
    // repeated drawing cannot make the label creep larger.
    form_->LeakingPicture->setPixmap(DrawLeakageGraph(form_->LeakingPicture->minimumSize(), L,
                                                      LeakageGrowth(L, p.number(p.fields.leakfakt)),
                                                      p.languageText(7541), p.decimalSign()));
}

// Sets the fields and not the boxes, because setText sends no textEdited and the fields would keep
// their old figures.
void Bygg_kon::setLeakage(const std::string& leaking, const std::string& leakfakt) {
    presenter_->fields.leaking = leaking;
    presenter_->fields.leakfakt = leakfakt;
    refresh();
}

// Calculates the summary afresh from the draft. Column c is written to table column c, so 0 is the
// roof and 6 the sum, in the order of the headers.
void Bygg_kon::fillSummary() {
    const UValueSummary s = SummarizeUValues(presenter_->draft.building, presenter_->draft.MyUm);
    QTableWidget* t = form_->SummaryTable;
    for (int c = 0; c <= 6; ++c) {
        const UValueColumn& v = s.Column[static_cast<std::size_t>(c)];
        using F = double UValueColumn::*;
        // The order is that of the row labels in buildSummaryTable: the first pointer fills row 0
        // and the fifteenth row 14, "Summa areor [m²]".
        static constexpr F rows[] = {&UValueColumn::P, &UValueColumn::N, &UValueColumn::L, &UValueColumn::O,
                                     &UValueColumn::I, &UValueColumn::C, &UValueColumn::E, &UValueColumn::J,
                                     &UValueColumn::G, &UValueColumn::A, &UValueColumn::H, &UValueColumn::M,
                                     &UValueColumn::K, &UValueColumn::Q, &UValueColumn::B};
        for (int r = 0; r < 15; ++r) {
            // The printout's text of the figure: "–" where the part does not apply.
            auto* item = new QTableWidgetItem(Q(UValueSummaryText(rows[r], v, presenter_->decimalSign())));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one it replaces, so filling it
            // repeatedly does not leak.
            t->setItem(r, c, item);
        }
    }
    // Comes after the filling, so the figures are already in the table when the message appears.
    if (s.AreaError)
        ui.message(TextOrDefault(text_, 16049,
                                 "För en av delytorna är fönster, portar och yta för köldbryggor större än hela delytan!"));
}

void Bygg_kon::showAreas() {
    form_->pages->setCurrentWidget(form_->AREAS);
    // Runs the same recalculation as typing in the total area box, before refresh shows the
    // result.
    presenter_->totalAreaChanged();
    refresh();
}

void Bygg_kon::showSummary() {
    // Both of these lead away from or label the page in another use; here the Return button is the
    // way back.
    form_->GraphicdataActiveL->hide();
    form_->GraphicdataActiveCom->hide();
    form_->pages->setCurrentWidget(form_->GraphicdataActive);
    // Filled at each opening, so changes made in the part editors since the last time are
    // included.
    fillSummary();
}

void Bygg_kon::showFace() {
    form_->pages->setCurrentWidget(form_->face);
    // The presenter is told first, so that refresh shows whatever it changed on the return to the
    // face.
    presenter_->activated();
    refresh();
}

// Handles the event before the box does and then passes it on, so the box still places its cursor
// and reports editingFinished as usual. When the focus moves to another widget, the box has
// already lost it as FocusOut arrives, and refresh may therefore write into it.
bool Bygg_kon::eventFilter(QObject* watched, QEvent* event) {
    ConstructionOverview& p = *presenter_;
    const QEvent::Type type = event->type();
    if (watched == form_->hpp && type == QEvent::MouseButtonPress) {
        p.heightClicked();
        refresh();
    } else if (watched == form_->voltext && type == QEvent::MouseButtonPress) {
        p.volumeClicked();
        refresh();
    } else if (watched == form_->voltext && type == QEvent::MouseButtonDblClick) {
        // A double click is preceded by an ordinary press, so volumeClicked has already run once
        // when this is reached.
        p.volumeDoubleClicked();
        refresh();
    } else if (watched == form_->voltext && type == QEvent::FocusOut) {
        p.volumeLeft();
        refresh();
    } else if (watched == form_->totyta && type == QEvent::FocusOut) {
        // An emptied floor area stays empty: the OK names it.
        refresh();
    } else if (watched == form_->vink && type == QEvent::FocusOut) {
        // The focus is still moving while FocusOut is handled, so taking it back waits for the
        // event loop. The box is the timer's context, which cancels the call if the box is deleted
        // first.
        if (p.orientationLeft() == ConstructionOverview::AngleOutcome::AskAgain)
            QTimer::singleShot(0, form_->vink, [this] { form_->vink->setFocus(); });
        // Written for both outcomes, so the box shows the angle text the presenter now holds.
        SetIfDifferent(form_->vink, p.fields.vink);
    }
    return QDialog::eventFilter(watched, event);
}

void Bygg_kon::accept() {
    // What the boxes hold is what OK stores.
    ConstructionOverview::Fields& f = presenter_->fields;
    // The height, the storeys and the area per storey are not read back here; the commit uses
    // their fields as typing and the presenter's calculations left them.
    f.totyta = form_->totyta->text().toStdString();
    f.voltext = form_->voltext->text().toStdString();
    f.leaking = form_->leaking->text().toStdString();
    f.leakfakt = form_->leakfakt->text().toStdString();
    f.vink = form_->vink->text().toStdString();
    f.fleffekt = form_->fleffekt->text().toStdString();
    f.EValIM = form_->EValIM->text().toStdString();
    // The window closes only when the commit returns true. Otherwise it stays open with the draft,
    // and refresh shows the fields as they stand after the attempt.
    if (presenter_->Commit(target_)) QDialog::accept();
    else refresh();
}

}  // namespace kd7

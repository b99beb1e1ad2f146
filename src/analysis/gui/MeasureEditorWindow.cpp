/*
 * Runs the modal editor for one measure of an analysis. The window keeps no measure data of its
 * own: a user's entry is passed to the form object, `form_`, which works out the consequences, and
 * `afterAction` then redraws the head and the current input page from what the form holds. The
 * constructor creates the form first, then the input pages, then the panels that lie over the
 * window while open (groups, rooms and zones, details, information, summary, text viewer). Signals
 * sent on user entry are used almost throughout, so redrawing does not feed back into the form. OK
 * hands the result to the analysis through `form_->Ok`.
 */
#include "analysis/gui/MeasureEditorWindow.h"

#include "analysis/gui/TotalAnalysAddBrukstid.h"

#include "analysis/AnalysisSteps.h"
#include "base/FormatPattern.h"
#include "model/envelope/BuildingInput.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"
#include "platform/gui/DesignCaptions.h"
#include "platform/gui/QtUserDialogs.h"
#include "ui_Detaljer.h"
#include "ui_GruppAndring.h"
#include "ui_Info_Screen.h"
#include "ui_Info_Screen_TextRR.h"
#include "ui_MeasureInputPage.h"
#include "ui_TextViewer.h"
#include "ui_TotalAnalysAtgardFrame.h"
#include "ui_TotalAnalysAtgard.h"

#include <QClipboard>
#include <QColorDialog>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QEvent>
#include <QGridLayout>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QStackedWidget>

namespace kd7 {

namespace {

// `fromStdString` and `toStdString` convert as UTF-8, so the Swedish letters in names and captions
// survive the way to the form and back.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The pages' design headings and sub-type captions, by type.
// The pages' headings and sub-type captions have language texts from
// these numbers on (by type).
constexpr int kHeadingText = 10551;
// Type 2 reads text 10569 and type 7 reads 10574. The range cannot grow at either end: type 1
// would give 10568, which is the heading of type 17 (10551 + 17), and type 8 would give 10575, the
// caption of the `doit` button.
constexpr int kSubLabelText = 10567;  // from type 2 on
// Indexed by type, which counts from 1, so entry 0 is a filler; the page at index 0 reads entry 1.
// The Swedish words are the default handed to `text` beside the text number.
const char* const kHeading[kMeasureTypes + 1] = {
    "", "Manuell inmatning", "Fasad åtgärder", "Fönster åtgärder", "Tak åtgärder",
    "Bottenplatta och källaråtgärder", "Klimathållningssystem", "Belysningsåtgärder", "Värmeproduktion åtgärder",
    "Apparater", "Inomhusklimats åtgärder", "Varmvatten", "Solskydd", "Solfångare", "Förluster", "Personvärme",
    "Tätning av byggnad", "Dörrar"};
// The list stops at type 7, so the later entries are null pointers. `buildPage` reads the table
// for types 2 to 7 and uses a general caption for the others; a wider test there needs more
// entries here first.
const char* const kSubLabel[kMeasureTypes + 1] = {
    "", "Typ av åtgärd", "Typ av åtgärd på fasad", "Typ av åtgärd på fönster", "Typ av åtgärd på tak",
    "Typ av åtgärd på Bottenplatta och källare", "Typ av åtgärd på Ventilation", "Typ av åtgärd på Belysning"};

// The design captions of the editor and its panels.
constexpr DesignCaption kCaptions[] = {
    {"Åtgärd", 9562}, {"Namn på åtgärd", 10517}, {"Automatiskt namn", 10518}, {"Typ av åtgärd", 10519},
    {"Investeringskostnad", 5398}, {"Driftkostnad", 10540}, {"Ekonomisk livslängd", 10520}, {"Färg", 10147},
    {"Andel av byggnad", 10521}, {"Fix ordningsplats", 10522},
    {"Tillhör en grupp där alltid en åtgärd är nödvändig", 10523},
    {"Tillhör en grupp där åtgärderna kombineras", 10524},
    {"Tillhör en grupp där åtgärderna inte går att kombineras", 10525},
    {"Åtgärden kan endast genomföras om ", 10526}, {"Åtgärd skall bara gälla vardagar", 10527},
    {"Åtgärd skall bara gälla helger", 10528},
    {"Åtgärd skall bara gälla valda rum i internvärmespecifieringen", 10529},
    {"Åtgärd skall bara gälla valda zoner i sammansatt byggnad", 10530}, {"Välj rum", 17381},
    {"Välj zoner", 10531}, {"Använd detaljerad indata", 10532}, {"Detajerade data", 10533},
    {"Information", 17651}, {"Horisonavskärmning", 10534}, {"Ange", 10333}, {"Ändra", 4178},
    {"Visa sammanfattning avåtgärd", 10535}, {"OK", 16}, {"Ok", 16}, {"Avbryt", 5020}, {"Lägg till", 4176},
    {"Beskrivning", 837}, {"Källa", 10536}, {"Välj standardvärden", 10537}, {"Namn", 4141}, {"Sort", 13602},
    {"Ställkostnad för grupp", 10538}, {"Kopiera", 6152}, {"Markera alla", 10539}, {"Avmarkera alla", 10062},
    {"Indata", 10063}, {"Sommar", 797}, {"Vinter", 796}, {"Vardag", 17170}, {"Helg", 7564}, {"Dag", 481},
    {"Natt", 480}, {"Norr", 339}, {"Söder", 336}, {"Öster", 337}, {"Väster", 338}, {"Tak", 340},
    {"Bottenplatta", 4185}};

// Colours hold red in the lowest byte.
QColor ColourOf(int c) { return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff); }
// The inverse of `ColourOf`. Red 255, green 128, blue 0 becomes 255 + 128 * 256 = 33023, and
// `ColourOf(33023)` gives the same three parts back.
int ColourValue(const QColor& q) { return q.red() | (q.green() << 8) | (q.blue() << 16); }

// Replaces a box's entries and selects one. The box's signals are held back until the function
// returns, so no listener sees the moment when the list is empty or has its first entry selected
// by default. An empty list gets position -1, which is Qt's "nothing selected".
void Fill(QComboBox* box, const std::vector<std::string>& entries, int position) {
    const QSignalBlocker b(box);
    box->clear();
    for (const auto& e : entries) box->addItem(Q(e));
    box->setCurrentIndex(entries.empty() ? -1 : position);
}

// Finds a numbered control by its object name, such as "DataText_3". The name is looked up at run
// time and a missing one gives null, which the callers here use without a test. The page design
// must therefore hold the names for 1 to `kPageRows`; a renamed control still compiles.
template <typename W>
W* Child(QWidget* page, const QString& name) {
    // `template` is not needed before `findChild`, as `page` is a plain `QWidget` and does not
    // depend on `W`.
    return page->findChild<W*>(name);
}

}  // namespace

// Returns after the window has closed. True means `accept` ran, so `form_->Ok` has already been
// called with `working` and the caller can go on with it at once; Cancel and closing the window
// give false.
bool OpenMeasureEditor(QWidget* parent, TotalAnalysClass& working, int measure, const MeasureEditorServices& services) {
    TotalAnalysAtgard w(working, measure, services, parent);
    return w.exec() == QDialog::Accepted;
}

// `working_` is a reference and has to outlive the window. The services are moved into
// `services_`, and the code below reads that member rather than the parameter. The order of the
// body matters: the form needs the finished setup, the pages need the form, and the closing
// `afterAction` needs the pages.
TotalAnalysAtgard::TotalAnalysAtgard(TotalAnalysClass& working, int measure, MeasureEditorServices services,
                                     QWidget* parent)
    : QDialog(parent), working_(working), services_(std::move(services)), ui_(std::make_unique<Ui::TotalAnalysÅtgärd>()) {
    // The building is optional. Without it `areas`, `help` and `current` stay as
    // `MeasureEditorSetup` creates them, and the rest of the setup is filled in the same way.
    MeasureEditorSetup setup;
    if (services_.building) {
        setup.areas = MeasureBuildingOf(*services_.building, services_.elTotal, services_.hotWater);
        setup.help = MeasureHelpValuesOf(*services_.building);
    }
    setup.roomTypes = services_.roomTypes;
    setup.batchLoaded = services_.batchLoaded;
    setup.decimalSign = services_.decimalSign;
    setup.roomNames = services_.roomNames;
    setup.texts = services_.texts;
    if (services_.batchTable) {
        const BatchTable& t = *services_.batchTable;
        setup.zoneTimes = t.Bv_ZonAntalTime;
        setup.zoneAreas = AreaZoneCount(t.Bv_ZonAntalArea);
        // Files 1 to 10 are appended in order, so `zoneFiles[0]` is file 1. `openZones` likewise
        // writes heading texts for the first ten columns.
        for (int k = 1; k <= 10; ++k) setup.zoneFiles.push_back(t.Bv_BatchFiler(1, k).Filname);
    }
    if (services_.building) setup.current = MeasureCurrentValuesOf(*services_.building, services_.ventilation,
                                                                   services_.shadeSelector);
    // Has to exist before the lists are filled and the pages are built: `buildPage` ends in
    // `placeRows`, which already reads `form_->page(index)`.
    form_ = std::make_unique<MeasureEditorForm>(working_, measure, setup);

    ui_->setupUi(this);
    auto& u = *ui_;
    // Pages are built in type order, so `pages_[i]` and `pageUi_[i]` belong to type i + 1.
    // `afterAction` relies on this when it picks a page by `form_->SelIndex`.
    for (int i = 0; i < kMeasureTypes; ++i) buildPage(i);
    // An empty page that `afterAction` brings up in place of an input page while
    // `form_->notImplemented` is set. It is kept out of `pages_`, so `inputPage` does not return
    // it.
    notImplemented_ = new QWidget(this);
    notImplemented_->setObjectName("NotImplemented");
    u.Indatascreen->addWidget(notImplemented_);

    // The head's fixed lists.
    Fill(u.TypAvÅtgärdList, form_->shownTypes(), 0);
    Fill(u.KostnadSortVal, form_->costUnits(), 0);
    Fill(u.DKostList, form_->operatingUnits(), 0);
    Fill(u.Brukstid, form_->serviceLives(), 0);
    Fill(u.FixOrdningsplats, form_->fixedPlaces(), 0);
    QComboBox* groups[4] = {u.Grupp_0, u.Grupp_1, u.Grupp_2, u.Grupp_3};
    // The form counts the groups from 1 in `groups` and `ChooseGroup`, while the window's arrays
    // and `head().group` count from 0; hence k + 1.
    for (int k = 0; k < 4; ++k) Fill(groups[k], form_->groups(k + 1), 0);
    Fill(u.Sheild, MeasureEditorForm::shieldEntries(services_.texts), 0);
    {
        // The marks for rooms and zones and the horizon file's name are taken from the measure
        // here, as `showHead` sets whether those controls are enabled or visible but not what they
        // hold. The two day boxes are set again by `showHead`. `setChecked` does not send
        // `clicked`, so nothing is written back.
        const TotalAnalysÅtgärdClass& m = form_->Åtgärd();
        u.WorkDayAction->setChecked(m.WorkDayAction == 1);
        u.WeekEndAction->setChecked(m.WeekEndAction == 1);
        u.ParthOfRoom->setChecked(m.PartOfRoom == 1);
        u.PartOfBatch->setChecked(m.PartOfBatch == 1);
        u.UseHorisontFile->setText(Q(m.UseHorisontFile));
    }

    connectHead();
    buildGroupPanel();
    buildRoomPicker();
    buildDetailPanel();
    buildInfoPanel();
    buildSummary();
    buildTextViewer();

    connect(u.ok, &QPushButton::clicked, this, &TotalAnalysAtgard::accept);
    connect(u.Cancel, &QPushButton::clicked, this, &TotalAnalysAtgard::reject);
    // The first drawing. It comes after the panels are built, and any messages the form has
    // gathered so far are told here, before the window is shown.
    afterAction();

    // Every panel is a child of the window, so one pass covers them all.
    if (services_.texts) {
        // Runs after the build steps so that controls made in code are covered too, such as the
        // "Lägg till" button from `connectHead`, whose caption is in the table with text 4176. The
        // placeholders of the two text boxes are set on their own below.
        TranslateDesignCaptions(*this, services_.texts, kCaptions);
        u.Info_Screen_Text_2->setPlaceholderText(Q(text(837, "Beskrivning")));
        u.Info_Screen_Text_3->setPlaceholderText(Q(text(10536, "Källa")));
    }
}

// Ties the head's controls to the form. Entries that can change other controls end with
// `afterAction`; the name, the automatic-name mark, the service life, the fixed place and the
// horizon file's name are stored without a redraw. A new control whose value shows elsewhere needs
// the call too.
void TotalAnalysAtgard::connectHead() {
    auto& u = *ui_;
    QComboBox* groups[4] = {u.Grupp_0, u.Grupp_1, u.Grupp_2, u.Grupp_3};
    // Only the user's entries reach the form: the signals used here are
    // not sent when the window sets a control.
    connect(u.Namn, &QLineEdit::textEdited, this, [this](const QString& t) { form_->EditName(S(t)); });
    u.Namn->installEventFilter(this);
    connect(u.AutoName, &QCheckBox::clicked, this, [this](bool on) { form_->autoName = on; });
    connect(u.TypAvÅtgärdList, &QComboBox::activated, this, [this](int i) {
        form_->ChooseType(i);
        afterAction();
    });
    connect(u.ÅKostnad, &QLineEdit::textEdited, this, [this](const QString& t) {
        form_->EditCost(S(t));
        afterAction();
    });
    connect(u.DKostnad, &QLineEdit::textEdited, this, [this](const QString& t) {
        form_->EditOperatingCost(S(t));
        afterAction();
    });
    connect(u.Andel, &QLineEdit::textEdited, this, [this](const QString& t) {
        form_->EditShare(S(t));
        afterAction();
    });
    connect(u.KostnadSortVal, &QComboBox::activated, this, [this](int i) {
        form_->ChooseCostUnit(i);
        afterAction();
    });
    connect(u.DKostList, &QComboBox::activated, this, [this](int i) {
        form_->ChooseOperatingUnit(i);
        afterAction();
    });
    connect(u.Brukstid, &QComboBox::activated, this, [this](int i) { form_->ChooseServiceLife(i); });
    connect(u.FixOrdningsplats, &QComboBox::activated, this, [this](int i) { form_->ChooseFixedPlace(i); });
    for (int k = 0; k < 4; ++k)
        connect(groups[k], &QComboBox::activated, this, [this, k](int i) {
            // `k` is captured by value because the handler runs long after the loop has ended.
            form_->ChooseGroup(k + 1, i);
            afterAction();
        });
    connect(u.Sheild, &QComboBox::activated, this, [this](int i) {
        form_->ChooseShield(i);
        afterAction();
    });
    connect(u.UseHorisontFile, &QLineEdit::textEdited, this, [this](const QString& t) { form_->EditHorizonFile(S(t)); });
    // The position in this array is the restriction number given to `SetRestriction`: 0 work days,
    // 1 weekends, 2 rooms, 3 zones. Reordering the array would store a click under another
    // restriction.
    QCheckBox* limits[4] = {u.WorkDayAction, u.WeekEndAction, u.ParthOfRoom, u.PartOfBatch};
    for (int k = 0; k < 4; ++k)
        connect(limits[k], &QCheckBox::clicked, this, [this, k](bool on) {
            form_->SetRestriction(k, on ? 1 : 0);
            afterAction();
        });
    connect(u.Detajed_indata, &QCheckBox::clicked, this, [this](bool on) {
        form_->SetDetailed(on ? 1 : 0);
        afterAction();
    });
    connect(u.Färg, &QPushButton::clicked, this, [this] {
        // An optional tells "no colour chosen" apart from colour value 0, which is black and a
        // proper choice. A cancelled `QColorDialog` answers with an invalid colour, and `c` then
        // stays empty.
        std::optional<int> c;
        if (services_.chooseColour) {
            c = services_.chooseColour(form_->head().colour);
        } else {
            const QColor q = QColorDialog::getColor(ColourOf(form_->head().colour), this);
            if (q.isValid()) c = ColourValue(q);
        }
        if (c) form_->SetColour(*c);  // no choice keeps the colour
        afterAction();
    });
    QPushButton* change[4] = {u.GruppChance_0, u.GruppChance_1, u.GruppChance_2, u.GruppChance_3};
    for (int k = 0; k < 4; ++k)
        connect(change[k], &QPushButton::clicked, this, [this, k] {
            // Here the group counts from 0, unlike in `ChooseGroup`. The form decides whether the
            // panel opens; `showGroupPanel` returns without drawing if it did not.
            form_->OpenGroupPanel(k);
            showGroupPanel();
        });
    // The list can be typed in, but only a class can be chosen.
    u.Brukstid->setEditable(true);
    u.Brukstid->setCurrentIndex(form_->head().serviceLife);
    // An editable box has a line edit, a plain one has none, so this connection must follow
    // `setEditable(true)`. What the user types is replaced by the form's answer. `setText` does
    // not send `textEdited`, so the replacement does not call this handler again.
    connect(u.Brukstid->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
        ui_->Brukstid->lineEdit()->setText(Q(form_->TypeServiceLife(S(t))));
    });
    // "Lägg till": a service-life class for this analysis, chosen at once.
    auto* addLife = new QPushButton(QStringLiteral("Lägg till"), this);
    addLife->setObjectName("AddBruksTid");
    u.EditorGrid->addWidget(addLife, 5, 4);
    // The add window takes a reference to the dialogs service, so without that service the button
    // is off. `addServiceLife` tests the same thing.
    addLife->setEnabled(services_.dialogs != nullptr);
    connect(addLife, &QPushButton::clicked, this, &TotalAnalysAtgard::addServiceLife);
}

// Builds the panel once and keeps it hidden; `showGroupPanel` fills it at each opening. Edits go
// to the form's panel data while the user types, and the form's `GroupPanelOk` or
// `GroupPanelCancel` decides what becomes of them.
void TotalAnalysAtgard::buildGroupPanel() {
    // The group editor panel, over the window while open.
    groupUi_ = std::make_unique<Ui::GruppÄndring>();
    groupPanel_ = new QFrame(this);
    groupUi_->setupUi(groupPanel_);
    groupPanel_->hide();
    {
        auto& g = *groupUi_;
        Fill(g.GruppÄndringKostnadSort, form_->costUnits(), 0);
        connect(g.GruppÄndringNamn, &QLineEdit::textEdited, this, [this](const QString& t) { form_->EditGroupName(S(t)); });
        connect(g.GruppÄndringKostnad, &QLineEdit::textEdited, this,
                [this](const QString& t) { form_->EditGroupCost(S(t)); });
        connect(g.GruppÄndringKostnadSort, &QComboBox::activated, this, [this](int i) {
            form_->ChooseGroupUnit(i);
            groupUi_->KostnadLabel_11->setText(Q(form_->groupPanel().label));
        });
        connect(g.GruppÄndringOk, &QPushButton::clicked, this, [this] {
            // Read before `GroupPanelOk`, so the choice of list below does not depend on what that
            // call leaves in the panel data.
            const int k = form_->groupPanel().kind;
            form_->GroupPanelOk();
            QComboBox* lists[3] = {ui_->Grupp_0, ui_->Grupp_1, ui_->Grupp_2};
            // The group's entries may have changed with the panel, so its list is read anew, with
            // the selection from the head kept. Kinds 0 to 2 are refilled; for another kind the
            // lists stay as they are.
            if (k >= 0 && k < 3) Fill(lists[k], form_->groups(k + 1), form_->head().group[static_cast<std::size_t>(k)]);
            groupPanel_->hide();
            afterAction();
        });
        connect(g.GruppÄndringCancel, &QPushButton::clicked, this, [this] {
            form_->GroupPanelCancel();
            groupPanel_->hide();
        });
    }
}

// Rooms and zones share one frame. `zoneMode_`, set by `openRooms` and `openZones`, tells the
// shared buttons which of the two is open, so both must set it before the frame is shown.
void TotalAnalysAtgard::buildRoomPicker() {
    auto& u = *ui_;
    // The room picker of "Välj rum".
    pickerUi_ = std::make_unique<Ui::TotalAnalysÅtgärdFrame>();
    picker_ = new QFrame(this);
    pickerUi_->setupUi(picker_);
    picker_->hide();
    connect(u.TotalAnalysÅtgärdSetRum, &QPushButton::clicked, this, &TotalAnalysAtgard::openRooms);
    connect(u.TotalAnalysÅtgärdSet, &QPushButton::clicked, this, &TotalAnalysAtgard::openZones);
    buildZoneGrid();
    connect(pickerUi_->PickerOk, &QPushButton::clicked, this, [this] { closePicker(true); });
    // The position is the state that is set: button 0 clears the room boxes, button 1 marks them.
    QPushButton* all[2] = {pickerUi_->TotalAnalysÅtgärdFrame_SelectAll_0, pickerUi_->TotalAnalysÅtgärdFrame_SelectAll_1};
    for (int v = 0; v < 2; ++v)
        connect(all[v], &QPushButton::clicked, this, [this, v] {
            // The zone grid keeps no list: only the room boxes change.
            if (zoneMode_) return;
            // Both limits are needed. `roomBoxes_` keeps the boxes of earlier openings and can be
            // longer than `rooms_`. The marks alone change here; `closePicker` carries them into
            // `rooms_`.
            for (std::size_t p = 0; p < rooms_.size() && p < roomBoxes_.size(); ++p) roomBoxes_[p]->setChecked(v == 1);
        });
    connect(pickerUi_->PickerCancel, &QPushButton::clicked, this, [this] { closePicker(false); });
}

void TotalAnalysAtgard::buildDetailPanel() {
    auto& u = *ui_;
    // The detail panel.
    detailUi_ = std::make_unique<Ui::Detaljer>();
    details_ = new QFrame(this);
    detailUi_->setupUi(details_);
    details_->hide();
    // The design holds rows 0 to 20, and `showDetails` walks the same 21. The row number is passed
    // on as the detail's index in the form, also when the row's caption changes from one opening
    // to the next.
    for (int r = 0; r < 21; ++r)
        connect(details_->findChild<QLineEdit*>(QString("DetaljData_%1").arg(r)), &QLineEdit::textEdited, this,
                [this, r](const QString& t) { form_->EditDetail(r, S(t)); });
    connect(u.Detalj, &QPushButton::clicked, this, [this] {
        form_->OpenDetails();
        showDetails();
    });
    // Lets the form put in its standard values and draws the panel again, which stays open. OK or
    // Cancel still has to follow.
    connect(detailUi_->DetaljSet, &QPushButton::clicked, this, [this] {
        form_->DetailsStandard();
        showDetails();
    });
    connect(detailUi_->DetaljOk, &QPushButton::clicked, this, [this] {
        form_->DetailsOk();
        details_->hide();
    });
    connect(detailUi_->DetaljCancel, &QPushButton::clicked, this, [this] {
        form_->DetailsCancel();
        details_->hide();
    });
}

// Texts 0 and 1 belong to this panel and 2 and 3 to the two boxes in the window itself. The
// panel's boxes are read when OK is pressed, while the window's boxes store at each change.
void TotalAnalysAtgard::buildInfoPanel() {
    auto& u = *ui_;
    // The information panel.
    infoUi_ = std::make_unique<Ui::Info_Screen>();
    info_ = new QFrame(this);
    infoUi_->setupUi(info_);
    info_->hide();
    connect(u.InfoText, &QPushButton::clicked, this, [this] {
        form_->OpenInfo();
        infoUi_->Info_Screen_Text_0->setPlainText(Q(form_->infoPanel().text[0]));
        infoUi_->Info_Screen_Text_1->setPlainText(Q(form_->infoPanel().text[1]));
        overlay(info_);
    });
    connect(infoUi_->Ok_Info_Screen, &QPushButton::clicked, this, [this] {
        form_->EditInfo(0, S(infoUi_->Info_Screen_Text_0->toPlainText()));
        form_->EditInfo(1, S(infoUi_->Info_Screen_Text_1->toPlainText()));
        form_->InfoOk();
        info_->hide();
        // The window's own boxes are read again from the form after OK, in case the stored panel
        // texts alter what they should show.
        showWindowInfo();
    });
    // The window's own description and source boxes store each change.
    showWindowInfo();
    // `textChanged` is also sent when code sets the text, unlike `textEdited`. The boxes are
    // therefore filled before this connection is made, and `showWindowInfo` holds the signal back
    // on later fills.
    connect(u.Info_Screen_Text_2, &QPlainTextEdit::textChanged, this,
            [this] { form_->EditWindowInfo(2, S(ui_->Info_Screen_Text_2->toPlainText())); });
    connect(u.Info_Screen_Text_3, &QPlainTextEdit::textChanged, this,
            [this] { form_->EditWindowInfo(3, S(ui_->Info_Screen_Text_3->toPlainText())); });
    connect(infoUi_->Cancel_Info_Screen, &QPushButton::clicked, this, [this] {
        form_->InfoCancel();
        info_->hide();
    });
}

void TotalAnalysAtgard::buildSummary() {
    auto& u = *ui_;
    // The summary shows while the mouse rests on its label.
    summaryUi_ = std::make_unique<Ui::Info_Screen_TextRR>();
    summary_ = new QFrame(this);
    summaryUi_->setupUi(summary_);
    summary_->hide();
    // Installed after the summary panel exists, because `eventFilter` uses `summary_` and
    // `summaryUi_` as soon as the mouse enters or leaves the label.
    u.Print_Test->installEventFilter(this);

    connect(u.SheildSet, &QPushButton::clicked, this, &TotalAnalysAtgard::fetchHorizon);
}

void TotalAnalysAtgard::buildTextViewer() {
    auto& u = *ui_;
    // The text viewer: the name and the imported description, to copy.
    viewerUi_ = std::make_unique<Ui::TextViewer>();
    viewer_ = new QFrame(this);
    viewerUi_->setupUi(viewer_);
    viewer_->hide();
    QPlainTextEdit* viewerTexts[3] = {viewerUi_->TextViewerText_0, viewerUi_->TextViewerText_1,
                                      viewerUi_->TextViewerText_2};
    QPushButton* copies[3] = {viewerUi_->CopyT_0, viewerUi_->CopyT_1, viewerUi_->CopyT_2};
    // The lambda captures `viewerTexts` by value, which copies the three pointers, so the handler
    // does not refer to the local array after this function has returned.
    for (int i = 0; i < 3; ++i)
        connect(copies[i], &QPushButton::clicked, this, [this, i, viewerTexts] {
            // The box can have been edited, so its text goes to the form first and `CopyViewer`
            // then answers with what the clipboard gets. Copying also closes the viewer.
            form_->EditViewer(i, S(viewerTexts[i]->toPlainText()));
            QClipboard* clip = QGuiApplication::clipboard();
            clip->clear();
            clip->setText(Q(form_->CopyViewer(i)));
            viewer_->hide();
        });
    connect(viewerUi_->OkApop, &QPushButton::clicked, this, [this] {
        form_->CloseTextViewer();
        viewer_->hide();
    });
    connect(u.Imp, &QPushButton::clicked, this, [this, viewerTexts] {
        form_->OpenTextViewer();
        // The step of 2 fills boxes 0 and 2; box 1 is left as it stands.
        for (std::size_t i = 0; i < 3; i += 2) viewerTexts[i]->setPlainText(Q(form_->textViewer().text[i]));
        overlay(viewer_);
    });
}

// Defined in this file, where the `Ui` headers are included, because deleting through
// `std::unique_ptr` needs the complete types.
TotalAnalysAtgard::~TotalAnalysAtgard() = default;

std::string TotalAnalysAtgard::text(int n, const char* swedish) const { return TextOrDefault(services_.texts, n, swedish); }

// The page for a type, counted from 0. An index outside the built pages gives null, so a caller
// has to test the answer.
QWidget* TotalAnalysAtgard::inputPage(int index) const {
    return index >= 0 && index < static_cast<int>(pages_.size()) ? pages_[static_cast<std::size_t>(index)] : nullptr;
}

// Makes one page from the design shared by the types and hides what type index + 1 does not use.
// The handlers pass row or list numbers but no page number, so they count on the page the user can
// reach being the one for `form_->SelIndex`, which `afterAction` sees to.
void TotalAnalysAtgard::buildPage(int index) {
    auto* page = new QWidget(this);
    auto pu = std::make_unique<Ui::MeasureInputPage>();
    pu->setupUi(page);
    page->setObjectName(QString("Indatascreen_%1").arg(index));
    const int t = index + 1;
    pu->IndatascreenLabel->setText(Q(text(kHeadingText + t, kHeading[t])));
    pu->SubTypeLabel->setText(Q(t >= 2 && t <= 7 ? text(kSubLabelText + t, kSubLabel[t]) : text(10519, "Typ av åtgärd")));
    // A page never laid out keeps its button's caption in the language too.
    pu->doit->setText(Q(text(10575, "Sätt in aktuella data")));
    // Which shares the page carries: the facade directions, the roof, the slab.
    const bool facade = t == 2 || t == 3 || t == 17;
    // The casts give the list one element type; a braced list of label and line-edit pointers
    // would not compile in this loop.
    for (QWidget* w : {static_cast<QWidget*>(pu->FacadePart1), static_cast<QWidget*>(pu->FacadePart2),
                       static_cast<QWidget*>(pu->FacadePart3), static_cast<QWidget*>(pu->FacadePart4),
                       static_cast<QWidget*>(pu->ShareLabel_1), static_cast<QWidget*>(pu->ShareLabel_2),
                       static_cast<QWidget*>(pu->ShareLabel_3), static_cast<QWidget*>(pu->ShareLabel_4),
                       static_cast<QWidget*>(pu->Label_Info_1), static_cast<QWidget*>(pu->Label_Info_2),
                       static_cast<QWidget*>(pu->Label_Info_3), static_cast<QWidget*>(pu->Label_Info_4)})
        w->setVisible(facade);
    // Together with `facade` this gives: types 2 and 17 the four facade boxes, type 3 those and
    // the roof, type 11 the roof and the slab, type 12 the roof alone. The remaining types show no
    // shares, and the `Shares` caption goes with them.
    const bool roof = t == 3 || t == 11 || t == 12, ground = t == 11;
    pu->RoofPart->setVisible(roof);
    pu->ShareLabel_5->setVisible(roof);
    pu->GroundPart->setVisible(ground);
    pu->ShareLabel_6->setVisible(ground);
    pu->Shares->setVisible(facade || roof);
    // Shares are numbered 1 to 6 in this order, both in `EditPart` and in `head().shares`.
    // `showPage` lists the same boxes in the same order, so the two lists must be changed
    // together.
    QLineEdit* parts[6] = {pu->FacadePart1, pu->FacadePart2, pu->FacadePart3, pu->FacadePart4, pu->RoofPart,
                           pu->GroundPart};
    for (int k = 1; k <= 6; ++k)
        connect(parts[k - 1], &QLineEdit::textEdited, this, [this, k](const QString& s) {
            form_->EditPart(k, S(s));
            afterAction();
        });
    connect(pu->doit, &QPushButton::clicked, this, [this] {
        form_->InsertCurrentValues();
        afterAction();
    });
    connect(pu->FilFetch, &QPushButton::clicked, this, &TotalAnalysAtgard::fetchFile);
    pu->Hidenotfinish->setVisible(t == 14);
    pu->HjälpText_1->setVisible(t == 2);
    pu->HjälpText_2->setVisible(t == 2);

    connect(pu->SubTypeCombo, &QComboBox::activated, this, [this](int i) {
        form_->ChooseSubType(i);
        afterAction();
    });
    for (int n = 1; n <= kPageRows; ++n) {
        auto* box = Child<QLineEdit>(page, QString("DataText_%1").arg(n));
        // `textEdited` comes at each keystroke, so the form is updated and the page redrawn while
        // the user is still typing in the box.
        connect(box, &QLineEdit::textEdited, this, [this, n](const QString& s) {
            form_->EditText(n, S(s));
            afterAction();
        });
    }
    connect(pu->TextText_1, &QLineEdit::textEdited, this, [this](const QString& s) {
        form_->EditFile(S(s));
        afterAction();
    });
    QComboBox* lists[3] = {pu->DataList_1, pu->DataList_2, pu->DataList_3};
    for (int n = 1; n <= 3; ++n)
        connect(lists[n - 1], &QComboBox::activated, this, [this, n](int i) {
            form_->ChooseList(n, i);
            afterAction();
        });
    connect(pu->DataListSort_2, &QComboBox::activated, this, [this](int i) {
        form_->ChooseSfp(i);
        afterAction();
    });
    connect(pu->DataCheck, &QCheckBox::clicked, this, [this](bool on) {
        form_->ClickCheck(on ? 1 : 0);
        afterAction();
    });
    connect(pu->DataCheck_2, &QCheckBox::clicked, this, [this](bool on) {
        form_->ClickCheck2(on ? 1 : 0);
        afterAction();
    });
    // The column headings stand above the boxes they name.
    for (QWidget* h : {static_cast<QWidget*>(pu->Ava_1), static_cast<QWidget*>(pu->VardagL),
                       static_cast<QWidget*>(pu->Dag)}) {
        // The heading moves from the page's grid to the grid of the boxes. The three in this loop
        // share cell (0, 1), and the three in the next share (0, 2); two visible ones in a cell
        // would lie on top of each other.
        pu->PageGrid->removeWidget(h);
        pu->RowGrid->addWidget(h, 0, 1);
    }
    for (QWidget* h : {static_cast<QWidget*>(pu->Ava_2), static_cast<QWidget*>(pu->HelgL),
                       static_cast<QWidget*>(pu->Natt)}) {
        pu->PageGrid->removeWidget(h);
        pu->RowGrid->addWidget(h, 0, 2);
    }
    ui_->Indatascreen->addWidget(page);
    // The page and its `Ui` object are stored before `placeRows` is called, as that function looks
    // both up by index. After the move `pu` is empty, so nothing below may use it.
    pages_.push_back(page);
    pageUi_.push_back(std::move(pu));
    placeRows(index);
}

// Where a type's boxes stand: the period, climate and loss pages put
// pairs of boxes side by side; units follow the column the form gives.
void TotalAnalysAtgard::placeRows(int index) {
    // Runs when the page is built and again at each `showPage`, because the unit's column depends
    // on a value the form can change between two drawings.
    Ui::MeasureInputPage& pu = *pageUi_[static_cast<std::size_t>(index)];
    QWidget* page = pages_[static_cast<std::size_t>(index)];
    QGridLayout* grid = pu.RowGrid;
    const MeasurePage& model = form_->page(index);
    const int t = index + 1;
    // Takes the widget out of its old cell before placing it, so repeated calls do not leave it
    // standing in two places in the grid.
    auto put = [grid](QWidget* w, int r, int c) {
        grid->removeWidget(w);
        grid->addWidget(w, r, c);
    };
    for (int n = 1; n <= kPageRows; ++n) {
        int row = n, col = 1;
        // Boxes 5 to 8 go beside boxes 1 to 4: box 5 gets row 1, column 2, and box 8 row 4, column
        // 2.
        if ((t == 7 || t == 9 || t == 15) && n >= 5 && n <= 8) row = n - 4, col = 2;
        // Boxes are laid in pairs along the rows: 1 and 2 fill row 1, 3 and 4 fill row 2. Box 3
        // gives (3 + 1) / 2 = 2 and, being odd, column 1.
        if (t == 10 || t == 14) row = (n + 1) / 2, col = n % 2 == 1 ? 1 : 2;
        // Here the pairs run down the columns instead: boxes 1 and 2 stand in rows 1 and 2 of
        // column 1, boxes 3 and 4 in the same rows of column 2.
        if (t == 12 && n <= 4) row = n % 2 == 1 ? 1 : 2, col = n <= 2 ? 1 : 2;
        put(Child<QLineEdit>(page, QString("DataText_%1").arg(n)), row, col);
        const int left = model.unit[static_cast<std::size_t>(n)].left;
        // The unit normally follows in column 2. It moves to column 3 when the form places it at
        // 6000 or further to the right, and for types 12 and 14 regardless of that, since their
        // second column holds boxes.
        int ucol = left >= 6000 || t == 14 || t == 12 ? 3 : 2;
        // The unit's row is its own number, not the row its box was moved to. On type 7 box 5
        // stands in row 1 while unit 5 stays in row 5.
        int urow = n;
        // On type 12 the first two units serve as column headings: unit 1 above column 1 and unit
        // 2 above column 2.
        if (t == 12 && n <= 2) urow = 0, ucol = n;
        put(Child<QLabel>(page, QString("DataLabelSort_%1").arg(n)), urow, ucol);
    }
    put(pu.DataList_1, t == 8 ? 3 : 1, t == 8 ? 1 : 2);
    put(pu.DataList_2, t == 8 ? 4 : 2, t == 8 ? 1 : 2);
    put(pu.DataList_3, 3, 2);
    put(pu.DataListSort_2, 2, 2);
}

// Copies the form's head into the controls, without storing anything in the form. It runs after
// nearly every entry, so each setter used here must be one that does not call the handlers from
// `connectHead`.
void TotalAnalysAtgard::showHead() {
    auto& u = *ui_;
    const auto& h = form_->head();
    const MeasureEditorForm& f = *form_;
    {
        const QSignalBlocker b(u.TypAvÅtgärdList);
        u.TypAvÅtgärdList->setCurrentIndex(f.typePosition());
    }
    u.TypAvÅtgärdList_nr->setText(QString::number(f.typePosition() + 1));
    // The text is set when it differs and otherwise left alone: `setText` moves the cursor to the
    // end, which would disturb a user typing in the middle of the box, as many entries redraw the
    // head at each keystroke.
    if (u.Namn->text() != Q(h.name)) u.Namn->setText(Q(h.name));
    if (u.ÅKostnad->text() != Q(h.cost)) u.ÅKostnad->setText(Q(h.cost));
    if (u.DKostnad->text() != Q(h.operatingCost)) u.DKostnad->setText(Q(h.operatingCost));
    if (u.Andel->text() != Q(h.share)) u.Andel->setText(Q(h.share));
    auto pos = [](QComboBox* c, int i) {
        const QSignalBlocker b(c);
        c->setCurrentIndex(i);
    };
    pos(u.KostnadSortVal, h.costUnit);
    pos(u.DKostList, h.operatingUnit);
    pos(u.Brukstid, h.serviceLife);
    pos(u.FixOrdningsplats, h.fixedPlace);
    pos(u.Grupp_0, h.group[0]);
    pos(u.Grupp_1, h.group[1]);
    pos(u.Grupp_2, h.group[2]);
    pos(u.Grupp_3, h.group[3]);
    pos(u.Sheild, h.shield);
    for (QWidget* w : {static_cast<QWidget*>(u.AndelLabe_13), static_cast<QWidget*>(u.Andel),
                       static_cast<QWidget*>(u.KostnadLabel_12)})
        w->setVisible(h.shareVisible);
    for (QWidget* w : {static_cast<QWidget*>(u.KostnadLabel_8), static_cast<QWidget*>(u.Färg)})
        w->setVisible(h.colourVisible);
    const QColor c = ColourOf(h.colour);
    u.Färg->setStyleSheet(QString("background-color: %1").arg(c.name()));
    // `workDayEnabled` governs both day boxes, while `workDayBox` and `weekEndBox` can lock one of
    // them alone.
    u.WorkDayAction->setEnabled(h.workDayEnabled && h.workDayBox);
    u.WeekEndAction->setEnabled(h.workDayEnabled && h.weekEndBox);
    u.WorkDayAction->setChecked(h.workDay == 1);
    u.WeekEndAction->setChecked(h.weekEnd == 1);
    u.ÅKostnadLabel->setText(Q(h.costLabel));
    u.DKostLabel->setText(Q(h.operatingLabel));
    QPushButton* change[4] = {u.GruppChance_0, u.GruppChance_1, u.GruppChance_2, u.GruppChance_3};
    QLabel* marks[4] = {u.GruppFärg_0, u.GruppFärg_1, u.GruppFärg_2, u.GruppFärg_3};
    QLabel* texts[4] = {u.GruppBeskr_0, u.GruppBeskr_1, u.GruppBeskr_2, u.GruppBeskr_3};
    for (std::size_t k = 0; k < 4; ++k) {
        change[k]->setEnabled(h.groupChange[k]);
        // The system colour marks no group: the frame's own background.
        const int mark = h.groupColour[k];
        marks[k]->setStyleSheet(mark < 0 ? QString() : QString("background-color: %1").arg(ColourOf(mark).name()));
        texts[k]->setText(Q(h.groupText[k]));
    }
    u.ParthOfRoom->setEnabled(h.roomEnabled);
    u.TotalAnalysÅtgärdSetRum->setVisible(h.roomButton);
    u.TotalAnalysÅtgärdSetRum->setEnabled(true);
    u.PartOfBatch->setEnabled(h.batchEnabled);
    u.TotalAnalysÅtgärdSet->setVisible(h.batchEnabled);
    u.TotalAnalysÅtgärdSet->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(u.HorisontLabel), static_cast<QWidget*>(u.Sheild),
                       static_cast<QWidget*>(u.SheildSet)})
        w->setVisible(h.horizonVisible);
    u.SheildSet->setEnabled(true);
    u.Detalj->setVisible(f.detailButton());
    u.UseHorisontFile->setVisible(h.horizonFileVisible);
    u.Detajed_indata->setEnabled(h.detailedEnabled);
    u.Detajed_indata->setChecked(f.Åtgärd().Detajed_indata == 1);
}

// Draws the page at `index` from the form's page data. The index must be that of a built page, as
// both lookups are unchecked.
void TotalAnalysAtgard::showPage(int index) {
    Ui::MeasureInputPage& pu = *pageUi_[static_cast<std::size_t>(index)];
    QWidget* page = pages_[static_cast<std::size_t>(index)];
    const MeasurePage& m = form_->page(index);
    const int t = index + 1;
    // `SubSelIndex` belongs to the type selected now, so the list of a page for another type
    // starts at its first entry.
    Fill(pu.SubTypeCombo, form_->shownSubTypes(t), t == form_->SelTypAvÅtgärd ? form_->SubSelIndex : 0);
    // An empty heading keeps the one `buildPage` gave the page. The button caption below has its
    // default set again instead, as an earlier drawing may have changed it.
    if (!m.heading.empty()) pu.IndatascreenLabel->setText(Q(m.heading));
    auto label = [](QLabel* l, const PageLabel& v) {
        l->setVisible(v.visible);
        l->setText(Q(v.text));
    };
    auto edit = [](QLineEdit* e, const PageLabel& v) {
        e->setVisible(v.visible);
        if (e->text() != Q(v.text)) e->setText(Q(v.text));
    };
    auto list = [](QComboBox* c, const PageList& v) {
        c->setVisible(v.visible);
        // A hidden list keeps its old entries; it is filled the next time the form makes it
        // visible.
        if (v.visible) Fill(c, v.entries, v.position);
    };
    auto check = [](QCheckBox* c, const PageCheck& v) {
        c->setVisible(v.visible);
        if (!v.caption.empty()) c->setText(Q(v.caption));
        const QSignalBlocker b(c);
        c->setChecked(v.value == 1);
    };
    // Comes before the texts are set, as the form's current unit positions decide where the unit
    // labels stand.
    placeRows(index);
    label(pu.DataLabel_0, m.label[0]);
    for (int n = 1; n <= kPageRows; ++n) {
        const auto k = static_cast<std::size_t>(n);
        label(Child<QLabel>(page, QString("DataLabel_%1").arg(n)), m.label[k]);
        edit(Child<QLineEdit>(page, QString("DataText_%1").arg(n)), m.text[k]);
        label(Child<QLabel>(page, QString("DataLabelSort_%1").arg(n)), {m.unit[k].visible, m.unit[k].text});
    }
    edit(pu.TextText_1, m.fileText);
    pu.FilFetch->setVisible(m.fileButton);
    pu.FilFetch->setEnabled(true);
    list(pu.DataList_1, m.list[1]);
    list(pu.DataList_2, m.list[2]);
    list(pu.DataList_3, m.list[3]);
    list(pu.DataListSort_2, m.listSort2);
    check(pu.DataCheck, m.check);
    check(pu.DataCheck_2, m.check2);
    pu.doit->setVisible(m.doit.visible);
    pu.doit->setText(Q(m.doit.text.empty() ? text(10575, "Sätt in aktuella data") : m.doit.text));
    pu.doit->setEnabled(true);
    label(pu.Describe, m.describe);
    pu.Ava_1->setVisible(m.ava1);
    pu.Ava_2->setVisible(m.ava2);
    pu.VardagL->setVisible(m.vardag);
    pu.HelgL->setVisible(m.helg);
    pu.Dag->setVisible(m.dag);
    pu.Natt->setVisible(m.natt);
    pu.Hjälptext->setText(Q(m.help));
    pu.HjälpText_1->setText(Q(m.help1));
    pu.HjälpText_2->setText(Q(m.help2));
    QLabel* info[4] = {pu.Label_Info_1, pu.Label_Info_2, pu.Label_Info_3, pu.Label_Info_4};
    for (int k = 1; k <= 4; ++k) {
        const auto i = static_cast<std::size_t>(k);
        QString s = Q(m.info[i]);
        // The line break is added when there is a first part to separate from. With both parts
        // present the label has two lines; with the second alone it starts directly with that
        // text.
        if (!m.infoU[i].empty()) s += (s.isEmpty() ? "" : "\n") + Q(m.infoU[i]);
        info[k - 1]->setText(s);
    }
    const auto& sh = form_->head().shares;
    const TotalAnalysÅtgärdClass& w = form_->Åtgärd();
    QLineEdit* shares[6] = {pu.FacadePart1, pu.FacadePart2, pu.FacadePart3, pu.FacadePart4, pu.RoofPart, pu.GroundPart};
    for (int k = 1; k <= 6; ++k) {
        std::string v = sh[static_cast<std::size_t>(k)];
        // On type 17 an empty facade share shows the measure's own `fasad(k)`, written with the
        // chosen decimal sign. The value goes into the box alone and the form's share text stays
        // empty. Shares 5 and 6 and the other types keep the empty box.
        if (v.empty() && t == 17 && k <= 4) v = GeneralText(w.fasad(k), services_.decimalSign);
        if (shares[k - 1]->text() != Q(v)) shares[k - 1]->setText(Q(v));
    }
}

// The common end of the handlers: redraws the head and the selected page, then tells the messages
// the form has gathered. The messages come last, after `showing_` is cleared, so a message box
// that waits for the user stands over a window already up to date.
void TotalAnalysAtgard::afterAction() {
    showing_ = true;
    showHead();
    QWidget* current = notImplemented_;
    if (!form_->notImplemented) {
        showPage(form_->SelIndex);
        current = pages_[static_cast<std::size_t>(form_->SelIndex)];
    }
    // The stack is as high as the shown page, not as the highest one.
    QStackedWidget* stack = ui_->Indatascreen;
    // `QStackedWidget` takes its size from its pages. Those not shown are set to `Ignored`, which
    // removes them from the reckoning, and the current one to `Preferred`.
    for (int i = 0; i < stack->count(); ++i) {
        const auto p = stack->widget(i) == current ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        stack->widget(i)->setSizePolicy(p, p);
    }
    stack->setCurrentWidget(current);
    // The window is fitted to its contents until it is shown. After that a change of page leaves
    // the size the user has given it.
    if (!isVisible()) adjustSize();
    showing_ = false;
    for (const std::string& m : form_->takeMessages()) say(m);
}

// Lets the user choose the file the form asks for. A `chooseFile` service replaces Qt's dialog
// when one is given. The path, also an empty one, goes to the form, and the window is redrawn.
void TotalAnalysAtgard::fetchFile() {
    const MeasureFileChoice c = form_->fileChoice();
    std::string path;
    if (services_.chooseFile) {
        path = services_.chooseFile(c);
    } else {
        QFileDialog d(this, Q(c.title), Q(services_.projectFolder), Q(QtUserDialogs::QtFilter(c.filter)));
        d.setFileMode(QFileDialog::ExistingFile);
        d.setOption(QFileDialog::ReadOnly, false);
        d.setDefaultSuffix(Q(c.extension));
        d.selectFile(Q(c.pattern));
        if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty()) path = S(d.selectedFiles().front());
        // The folder is remembered in the window's own copy of the services, so the next choice
        // here or in `fetchHorizon` starts there. A path from `chooseFile` does not change it.
        if (!path.empty()) services_.projectFolder = S(QFileInfo(Q(path)).absolutePath());
    }
    form_->ChooseSystemFile(path);  // none chosen changes nothing
    afterAction();
}

// Works like `fetchFile`, but leaves at once when nothing is chosen, and the form checks the
// file's content before the name is shown.
void TotalAnalysAtgard::fetchHorizon() {
    const MeasureFileChoice c = MeasureEditorForm::horizonChoice(services_.texts);
    std::string path;
    if (services_.chooseFile) {
        path = services_.chooseFile(c);
    } else {
        QFileDialog d(this, Q(c.title), Q(services_.projectFolder), Q(QtUserDialogs::QtFilter(c.filter)));
        d.setFileMode(QFileDialog::ExistingFile);
        d.setDefaultSuffix(Q(c.extension));
        d.selectFile(Q(c.pattern));
        if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty()) path = S(d.selectedFiles().front());
        if (!path.empty()) services_.projectFolder = S(QFileInfo(Q(path)).absolutePath());
    }
    if (path.empty()) return;
    // The file's head is checked; the horizon itself is not taken in.
    Bytes content;
    try {
        // The limit is 64 * 1048576 = 67108864 bytes. A `KD7Error` leaves `content` empty, and the
        // form then judges the file from the path and no content. Other exceptions pass on to the
        // caller.
        content = ReadFileBytes(path, 64u << 20);
    } catch (const KD7Error&) {
    }
    // The answer is the text of the refusal; an empty one means the file was accepted. After a
    // refusal the name box keeps its earlier text.
    const std::string refused = form_->ChooseHorizonFile(path, content);
    if (!refused.empty()) {
        say(refused);
        return;
    }
    // Setting the text does not send `textEdited`, so `EditHorizonFile` is not called here; the
    // form already has the path from `ChooseHorizonFile`.
    ui_->UseHorisontFile->setText(Q(path));
}

// Reuses the 21 fixed rows for the current details. Rows past the end of the form's list are
// hidden and keep their old text, so visibility and not content tells whether a row is in use.
void TotalAnalysAtgard::showDetails() {
    const auto& rows = form_->detailPanel().rows;
    for (int r = 0; r < 21; ++r) {
        const bool on = r < static_cast<int>(rows.size());
        auto* label = details_->findChild<QLabel*>(QString("DetaljLabel_%1").arg(r));
        auto* data = details_->findChild<QLineEdit*>(QString("DetaljData_%1").arg(r));
        auto* unit = details_->findChild<QLabel*>(QString("DetaljSort_%1").arg(r));
        label->setVisible(on);
        data->setVisible(on);
        unit->setVisible(on);
        if (!on) continue;
        const auto& row = rows[static_cast<std::size_t>(r)];
        label->setText(Q(row.name));
        data->setText(Q(row.text));
        unit->setText(Q(row.unit));
    }
    overlay(details_);
}

void TotalAnalysAtgard::showWindowInfo() {
    // Pairs each box with its text number in the form. An unchanged text is skipped, which keeps
    // the cursor in place, and the blocker stops a new text from being stored straight back
    // through `textChanged`.
    for (auto [box, index] : {std::pair{ui_->Info_Screen_Text_2, 2}, std::pair{ui_->Info_Screen_Text_3, 3}}) {
        const QString t = Q(form_->windowInfo(index));
        if (box->toPlainText() == t) continue;
        const QSignalBlocker b(box);
        box->setPlainText(t);
    }
}

// Lays a panel over the whole window. The size is taken at the moment of opening, and `raise` puts
// the panel above siblings created after it.
void TotalAnalysAtgard::overlay(QFrame* panel) {
    panel->setGeometry(rect());
    panel->show();
    panel->raise();
}

// Fills the panel from the form and shows it, or does nothing when the form has not opened it.
void TotalAnalysAtgard::showGroupPanel() {
    const auto& p = form_->groupPanel();
    if (!p.visible) return;
    auto& g = *groupUi_;
    g.GruppÄndringsHead->setText(Q(p.head));
    g.GruppÄndringNamn->setText(Q(p.name));
    g.GruppÄndringKostnad->setText(Q(p.cost));
    {
        const QSignalBlocker b(g.GruppÄndringKostnadSort);
        g.GruppÄndringKostnadSort->setCurrentIndex(p.unit);
    }
    g.KostnadLabel_11->setText(Q(p.label));
    overlay(groupPanel_);
}

// The zone grid: twelve columns of twelve boxes (Check1_0 .. Check12_11)
// under the headings Area_Label_1 .. Area_Label_12, made once.
void TotalAnalysAtgard::buildZoneGrid() {
    zoneArea_ = new QWidget(picker_);
    zoneArea_->setObjectName("ZoneArea");
    auto* grid = new QGridLayout(zoneArea_);
    grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // Columns are the outer loop, so `zoneBoxes_` holds the boxes of column 1 first, then those of
    // column 2. `zoneBox` counts on this order.
    for (int k = 1; k <= MeasureZoneGrid::kColumns; ++k) {
        auto* label = new QLabel(zoneArea_);
        label->setObjectName(QString("Area_Label_%1").arg(k));
        label->hide();
        grid->addWidget(label, 0, k - 1);
        zoneLabels_.push_back(label);
        for (int j = 0; j < MeasureZoneGrid::kRows; ++j) {
            auto* box = new QCheckBox(zoneArea_);
            box->setObjectName(QString("Check%1_%2").arg(k).arg(j));
            box->hide();
            grid->addWidget(box, j + 1, k - 1);
            zoneBoxes_.push_back(box);
            // A click is stored in the form at once, with the row from 0 and the column from 1.
            // This is why closing the picker calls `ZonesOk` or `ZonesCancel` and does not read
            // the boxes.
            connect(box, &QCheckBox::clicked, this, [this, j, k](bool on) { form_->ClickZone(j, k, on ? 1 : 0); });
        }
    }
    // Beneath the head, in place of the room list while the grid is open.
    pickerUi_->PickerLayout->insertWidget(1, zoneArea_, 1);
    zoneArea_->hide();
}

// Takes a row from 0 and a column from 1. With twelve rows, row 5 of column 3 is box 2 * 12 + 5 =
// 29. `at` refuses positions outside the list, but row 12 of column 1 would silently give the
// first box of column 2, so the row must stay below `kRows`.
QCheckBox* TotalAnalysAtgard::zoneBox(int row, int column) const {
    return zoneBoxes_.at(static_cast<std::size_t>((column - 1) * MeasureZoneGrid::kRows + row));
}

// Opens the shared picker with the zone grid. `OpenZones` comes before `zoneGrid`, so the copy
// drawn from is the one the form has prepared for this opening.
void TotalAnalysAtgard::openZones() {
    zoneMode_ = true;
    form_->OpenZones();
    const MeasureZoneGrid g = form_->zoneGrid();
    // Without zone areas the loop is skipped, and headings and boxes stay hidden as
    // `buildZoneGrid` made them; the picker then opens with an empty grid.
    if (form_->setup().zoneAreas > 0) {
        for (int k = 1; k <= MeasureZoneGrid::kColumns; ++k) {
            const auto c = static_cast<std::size_t>(k - 1);
            zoneLabels_[c]->setVisible(g.headingVisible[c]);
            if (k <= 10) zoneLabels_[c]->setText(Q(g.heading[c]));
            for (int j = 0; j < MeasureZoneGrid::kRows; ++j) {
                QCheckBox* box = zoneBox(j, k);
                box->setVisible(g.visible[static_cast<std::size_t>(j)][c]);
                box->setChecked(g.value[static_cast<std::size_t>(j)][c] != 0);
            }
        }
    }
    pickerUi_->PickerScroll->hide();
    zoneArea_->show();
    pickerUi_->PickerHead->setText(Q(text(10531, "Välj zoner")));
    overlay(picker_);
}

void TotalAnalysAtgard::openRooms() {
    zoneMode_ = false;
    zoneArea_->hide();
    pickerUi_->PickerScroll->show();
    rooms_ = form_->roomList();
    QGridLayout* grid = pickerUi_->PickerGrid;
    grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);  // the boxes stand in rows from the top
    // Boxes are kept between openings. Hiding them first matters when the new list is shorter than
    // an earlier one; the loop below shows again those that are in use.
    for (QCheckBox* b : roomBoxes_) b->hide();
    for (std::size_t p = 0; p < rooms_.size(); ++p) {
        const MeasureRoomBox& r = rooms_[p];
        if (p >= roomBoxes_.size()) {
            auto* box = new QCheckBox(pickerUi_->PickerArea);
            // The name is given when the box is made, from the room type that stands there then. A
            // later opening can put another room in the same box without changing its name, so the
            // position and not the name ties a box to its room.
            box->setObjectName(Q("mvarCheckBox" + FormatPattern(static_cast<double>(r.type), "00")));
            roomBoxes_.push_back(box);
        }
        QCheckBox* box = roomBoxes_[p];
        grid->addWidget(box, r.row, r.column);
        box->setText(Q(r.caption));
        box->setChecked(r.value == 1);
        box->show();
    }
    pickerUi_->PickerHead->setText(Q(text(17381, "Välj rum")));
    overlay(picker_);
}

// Closes the picker in either mode, with `store` true for OK. Cancelled room marks need no
// undoing: they sit in the boxes, and the next `openRooms` reads the list from the form again.
void TotalAnalysAtgard::closePicker(bool store) {
    if (zoneMode_) {
        // The boxes stored their zones when clicked.
        if (store) form_->ZonesOk();
        else form_->ZonesCancel();
    } else if (store) {
        // The marks are copied into the list the picker was opened with, and the form gets the
        // whole list in one call.
        for (std::size_t p = 0; p < rooms_.size() && p < roomBoxes_.size(); ++p)
            rooms_[p].value = roomBoxes_[p]->isChecked() ? 1 : 0;
        form_->StoreRooms(rooms_);
    }
    picker_->hide();
}

// Uses the dialogs service when there is one and Qt's own message box otherwise, so messages reach
// the user also in a window opened without services.
void TotalAnalysAtgard::say(const std::string& text) {
    if (services_.dialogs) services_.dialogs->message(text, "KD7", MessageIcon::Information);
    else QMessageBox::information(this, "KD7", Q(text));
}

// Once the user is in the name box, a sub-type choice no longer renames the measure.
bool TotalAnalysAtgard::eventFilter(QObject* o, QEvent* e) {
    // Watches the name box and the summary label. The summary is asked for at each entry of the
    // mouse, so it shows the latest edits. The event is passed on to the base class, so the
    // controls behave as usual.
    if (o == ui_->Namn && e->type() == QEvent::FocusIn) form_->NameFocused();
    if (o == ui_->Print_Test && e->type() == QEvent::Enter) {
        summaryUi_->Info_Screen_TextR->setText(Q(form_->Summary()));
        overlay(summary_);
    }
    if (o == ui_->Print_Test && e->type() == QEvent::Leave) summary_->hide();
    return QDialog::eventFilter(o, e);
}

// The form writes to the analysis before the base class closes the window, because
// `OpenMeasureEditor` returns to its caller as soon as `exec` ends. Cancel goes to `reject` and
// does not make this call.
void TotalAnalysAtgard::accept() {
    form_->Ok(working_);
    QDialog::accept();
}

// The add window works on a scratch analysis holding the editor's service
// lives, so its refusal of a repeated number of years sees the classes added
// here too; the class it adds goes into the editor's copy and reaches the
// analysis with OK.
void TotalAnalysAtgard::addServiceLife() {
    if (!services_.dialogs) return;
    if (addLife_) {
        addLife_->raise();
        return;
    }
    // Shared ownership is needed because `show` returns at once, while the add window goes on
    // using the scratch analysis by reference. The handler below holds a copy of the pointer,
    // which keeps the analysis alive until the connection goes with the add window.
    auto scratch = std::make_shared<TotalAnalysClass>();
    const auto& years = form_->serviceLifeYears();
    const auto& colours = form_->serviceLifeColours();
    scratch->AntalBrukstider = static_cast<std::int16_t>(years.size());
    for (std::size_t k = 0; k < years.size() && k < colours.size(); ++k) {
        // The form's lists count from 0 and the analysis from 1, so `years[0]` becomes
        // `BrukstidsTid(1)`. The loop stops at the shorter of the two lists.
        scratch->BrukstidsTid(static_cast<int>(k) + 1) = years[k];
        scratch->BrukstidsFärg(static_cast<int>(k) + 1) = colours[k];
    }
    auto* d = new TotalAnalysAddBrukstid(*scratch, *services_.dialogs, services_.texts, this, services_.decimalSign);
    d->setAttribute(Qt::WA_DeleteOnClose);
    addLife_ = d;
    connect(d, &TotalAnalysAddBrukstid::added, this, [this, scratch](int k) {
        // The class has to be in the form before `serviceLives` is read, or the new entry would be
        // missing from the list. `k` counts from 1: class 6 is selected at position 5.
        form_->TakeServiceLife(scratch->BrukstidsTid(k), scratch->BrukstidsFärg(k));
        Fill(ui_->Brukstid, form_->serviceLives(), k - 1);
        // `Fill` selects the entry without sending `activated`, so the form has to be told of the
        // choice here.
        form_->ChooseServiceLife(k - 1);
    });
    d->show();
}

}  // namespace kd7

/*
 * Builds a tabbed dialog in code, offers reference values and simple estimates for persons' heat,
 * hot water, indoor temperature and windows, and puts the chosen ones into the building at the
 * press of a button. The constructor creates the widgets, loads the stored choices and runs the
 * first calculations. Calc1() and ActivityResult() keep their latest results in heat_ and
 * activity_, and the buttons write those results without calculating again. Values for persons'
 * heat are offered first to an open internal-loads window through the services, and go to the
 * project only if it doesn't take them. done() stores the choices and reports through written_
 * whether a button has been used.
 */
#include "model/loads/gui/InputHelpWindow.h"
#include "editors/FieldText.h"

#include "base/NumericInput.h"
#include "model/loads/LoadState.h"
#include "settings/schedules/ShemaGrupp.h"
#include "simulation/project/KD7module.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

namespace kd7 {

namespace {

// The texts the boxes open with: persons per flat size (empty when unset)
// and the day share of persons (30 % when unset).
QString FlatText(float v) { return v == 0 ? QString() : QString::fromStdString(FieldText(v)); }
// done() compares the boxes with the output of FlatText and DayShareText to see whether the user
// changed them, so the opening texts must come from these same two functions.
QString DayShareText(float v) { return QString::fromStdString(FieldText(v > 0 ? v : 30.0f)); }

// The literals hold Swedish letters in UTF-8, so they are decoded explicitly.
QString U8(const char* s) { return QString::fromUtf8(s); }

// A row as it is displayed. The handlers pass on the state of the check boxes and not these
// strings, so a change here alters only what the tabs show.
struct ReferenceRow {
    const char *text, *value, *unit;
};
// "SVEBY BRUKARINDATA FÖR HYRESHUS": row 0 indoor temperature, 1..3 hot water.
constexpr ReferenceRow kReference[] = {
    {"Lägsta inomhustemperaturen", "21", "[°C]"},
    {"Tappvarmvatten förbrukning", "25", "[kWh/m²]"},
    {"Induviduell mätning av tappvarmvatten", "20", "[% besparing]"},
    {"Andel av värme av varmvatten som värmer byggnaden", "20", "[%]"},
};

// The position is the part number that Set_Window() hands to the windowValue service, so the order
// is fixed.
const char* const kParts[] = {"Söder fasad", "Öster fasad", "Väster fasad", "Norr fasad", "Tak"};
// Even positions are day and odd ones night; the first pair is summer and the second winter.
// RoomChanged() relies on this when it shortens the captions.
const char* const kButtons[] = {"Dag Sommar", "Natt Sommar", "Dag Vinter", "Natt Vinter"};

}  // namespace

// The widgets must exist before the stored choices are loaded, and the choices must be in the
// boxes before the closing Calc1() and RoomChanged() read them.
InputHelpWindow::InputHelpWindow(KD7module& project, const ShemaGrupp& schedules, std::vector<WindowType> windows,
                                 std::vector<PersonActivity> activities, Services services, QWidget* parent)
    : QDialog(parent),
      p_(project),
      schedules_(schedules),
      windows_(std::move(windows)),
      activities_(std::move(activities)),
      s_(std::move(services)) {
    setObjectName("SetIndata");
    setWindowTitle(U8("Hjälp till indata"));
    build();
    // Opening: the choices kept with the project.
    const LoadState& l = p_.loads;
    {
        // Without the blocker the change of index would run Calc1() while the boxes are still
        // empty.
        const QSignalBlocker b(source_);
        // A stored index outside the list is brought to its nearest end, so some source is always
        // selected.
        source_->setCurrentIndex(std::clamp<int>(l.Ll_PersonSource, 0, kFlatSources - 1));
    }
    for (int i = 0; i < kFlatSizes; ++i) flats_[static_cast<std::size_t>(i)]->setText(FlatText(l.Lv_PersonTable(i)));
    shares_[0]->setText(DayShareText(l.Lv_PersonDayShare));
    // The night share is not stored; it is the rest of 100. A stored 40 gives 60, and an unset
    // share counts as 30 and gives 70.
    shares_[1]->setText(QString::fromStdString(FieldText(100 - (l.Lv_PersonDayShare > 0 ? l.Lv_PersonDayShare : 30))));
    personCount_->setChecked(l.Ll_PersonsAsNumber == 1);
    norm_->setCurrentIndex(0);
    // Needed here because the share boxes report only typed edits, so setting their texts above
    // started no calculation.
    Calc1();
    RoomChanged();
}

InputHelpWindow::~InputHelpWindow() = default;

// Looks up a program text and returns the fallback when there is no text service, when the text is
// empty, or when it begins with '<'.
std::string InputHelpWindow::text(int n, const char* fallback) const {
    std::string t = s_.text ? s_.text(n) : std::string();
    return t.empty() || t.front() == '<' ? std::string(fallback) : t;
}

double InputHelpWindow::number(const QString& t) const {
    return ReferenceValue(t.trimmed().toStdString());
}

// The order matters: buildWindowTab() creates all five lists and both scroll bars, and
// buildActivityTab() places the last two lists and the second bar. connectReferenceTables() needs
// the widgets of both tabs, and fillRoomTypes() needs the room list from the activity tab.
void InputHelpWindow::build() {
    auto* top = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("SSTab1");
    top->addWidget(tabs_);
    buildPersonHeatTab();
    buildReferenceTabs();
    buildBridgesTab();
    buildWindowTab();
    buildActivityTab(top);
    connectReferenceTables();
    fillRoomTypes();
}

void InputHelpWindow::buildPersonHeatTab() {
    // ---- "Personvärme" ----
    auto* t0 = new QWidget;
    auto* g0 = new QGridLayout(t0);
    g0->addWidget(new QLabel(U8("Mata in antal lägenheter som byggnaden innehåller")), 0, 0, 1, 3);
    g0->addWidget(new QLabel(U8("Hämta data från")), 1, 0);
    source_ = new QComboBox;
    source_->setObjectName("Källa_BoendestatestikSelect");
    for (const char* n : FlatSourceNames()) source_->addItem(U8(n));
    g0->addWidget(source_, 1, 1, 1, 2);
    g0->addWidget(new QLabel(U8("Lägenhetsstorlek")), 2, 0);
    g0->addWidget(new QLabel(U8("Antal")), 2, 1);
    g0->addWidget(new QLabel(U8("Antal personer")), 2, 2);
    // Result labels share one array: first one per flat size, then 7 the total number of persons,
    // 8 the hours of presence, 9 the heat per person, 10 the mean heat, and 11 and 12 the day and
    // night values per square metre.
    for (int i = 0; i < 13; ++i) {
        persons_[static_cast<std::size_t>(i)] = new QLabel;
        persons_[static_cast<std::size_t>(i)]->setObjectName(QString("AntalPersoner_%1").arg(i));
    }
    for (int i = 0; i < kFlatSizes; ++i) {
        g0->addWidget(new QLabel(U8(FlatSizeNames()[static_cast<std::size_t>(i)])), 3 + i, 0);
        auto* e = new QLineEdit;
        e->setObjectName(QString("AntalLägenheter_%1").arg(i));
        flats_[static_cast<std::size_t>(i)] = e;
        g0->addWidget(e, 3 + i, 1);
        g0->addWidget(persons_[static_cast<std::size_t>(i)], 3 + i, 2);
        // textChanged also fires on setText(), so filling the boxes in code recalculates too.
        connect(e, &QLineEdit::textChanged, this, [this] { Calc1(); });
    }
    int r = 3 + kFlatSizes;
    // Adds a caption and its value on grid row r and moves r on. It holds r by reference, so the
    // rows added after it carry on from the right place.
    auto row = [&](const char* label, QWidget* w) {
        g0->addWidget(new QLabel(U8(label)), r, 0, 1, 2);
        g0->addWidget(w, r, 2);
        ++r;
    };
    row("Totalt antal personer", persons_[7]);
    // This text and the 80 below are set once; Calc1() doesn't rewrite them.
    persons_[8]->setText("14");
    row("Genomsnittlig närvarotid per dygn [timmar]", persons_[8]);
    persons_[9]->setText("80");
    row("Medelvärmeavgivning per person [W]", persons_[9]);
    row("Personvärme för hus [W]", persons_[10]);
    g0->addWidget(new QLabel(U8("Fördelning av närvaro  [%]")), r, 0);
    for (int i = 0; i < 2; ++i) {
        shares_[static_cast<std::size_t>(i)] = new QLineEdit;
        shares_[static_cast<std::size_t>(i)]->setObjectName(QString("PersonDygnsFördelning_%1").arg(i));
        g0->addWidget(shares_[static_cast<std::size_t>(i)], r, 1 + i);
        // textEdited is needed here: shareTyped() sets the other box in code, and with textChanged
        // the two boxes would keep answering each other.
        connect(shares_[static_cast<std::size_t>(i)], &QLineEdit::textEdited, this,
                [this, i](const QString& t) { shareTyped(i, t); });
    }
    ++r;
    g0->addWidget(new QLabel(U8("Intern värmegenerering från Personvärme  [W/m²]   Dagtid / Nattid")), r, 0);
    g0->addWidget(persons_[11], r, 1);
    g0->addWidget(persons_[12], r, 2);
    ++r;
    personCount_ = new QCheckBox(U8("Använd indata antal personer per zon"));
    personCount_->setObjectName("PersonAntal");
    g0->addWidget(personCount_, r++, 0, 1, 3);
    hint_ = new QLabel;
    hint_->setObjectName("TotAntalPerson_label_5");
    g0->addWidget(hint_, r++, 0, 1, 3);
    g0->addWidget(new QLabel(U8("Välj referensmaterial")), r, 0);
    norm_ = new QComboBox;
    norm_->setObjectName("SelectNorm");
    norm_->addItem(U8("SVEBY BRUKARINDATA FÖR HYRESHUS"));
    g0->addWidget(norm_, r++, 1, 1, 2);
    auto* setPersons = new QPushButton(U8("Lägg in i byggnaden"));
    setPersons->setObjectName("Set_PersonHeat_1");
    g0->addWidget(setPersons, r++, 0, 1, 3);
    connect(source_, &QComboBox::currentIndexChanged, this, [this] { Calc1(); });
    connect(setPersons, &QPushButton::clicked, this, [this] { Set_PersonHeat_1(); });
    tabs_->addTab(t0, U8("Personvärme"));
}

// In the helper, row is the index into kReference and dataSelect_, while at is the grid row.
// Reference rows 1 to 3 stand at grid rows 0 to 2 on the hot-water tab, and reference row 0 at
// grid row 1 under the heading on the temperature tab.
void InputHelpWindow::buildReferenceTabs() {
    // ---- "Varmvatten" and "Innetemperatur": the reference rows ----
    auto referenceRow = [this](QGridLayout* g, int row, int at) {
        auto* c = new QCheckBox(U8(kReference[row].text));
        c->setObjectName(QString("DataSelect_%1").arg(row));
        dataSelect_[static_cast<std::size_t>(row)] = c;
        g->addWidget(c, at, 0);
        g->addWidget(new QLabel(U8(kReference[row].value)), at, 1);
        g->addWidget(new QLabel(U8(kReference[row].unit)), at, 2);
    };
    auto* t1 = new QWidget;
    auto* g1 = new QGridLayout(t1);
    for (int i = 1; i <= 3; ++i) referenceRow(g1, i, i - 1);
    auto* setHot = new QPushButton(U8("Lägg in i byggnaden"));
    setHot->setObjectName("Set_HotWater");
    g1->addWidget(setHot, 3, 0, 1, 3);
    connect(setHot, &QPushButton::clicked, this, [this] { Set_HotWater(); });
    tabs_->addTab(t1, U8("Varmvatten"));
    auto* t2 = new QWidget;
    auto* g2 = new QGridLayout(t2);
    g2->addWidget(new QLabel(U8("Värden")), 0, 0);
    referenceRow(g2, 0, 1);
    auto* setTemp = new QPushButton(U8("Lägg in i byggnaden"));
    setTemp->setObjectName("Set_IndoorTemp");
    g2->addWidget(setTemp, 2, 0, 1, 3);
    connect(setTemp, &QPushButton::clicked, this, [this] { Set_IndoorTemp(); });
    tabs_->addTab(t2, U8("Innetemperatur"));
}

// Plain labels only; no other method reads anything from this tab.
void InputHelpWindow::buildBridgesTab() {
    // ---- "Köldbryggor": descriptions only ----
    auto* t3 = new QWidget;
    auto* v3 = new QVBoxLayout(t3);
    const char* const bridges[] = {
        "Köldbryggor ökar transmissionsförlusterna utöver vad U-värdena av väggar, tak och golv ger.",
        "Linjära köldbryggor anges i W/(m·K) per meter anslutning: bjälklag, fönstersmygar, hörn och grundkant.",
        "Punktformiga köldbryggor anges i W/K per styck, t.ex. infästningar och balkonginfästningar."};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(U8(bridges[i]));
        l->setObjectName(QString("Description2_%1").arg(i));
        l->setWordWrap(true);
        v3->addWidget(l);
    }
    v3->addStretch();
    tabs_->addTab(t3, U8("Köldbryggor"));
}

void InputHelpWindow::buildWindowTab() {
    // ---- "Fönster" ----
    auto* t4 = new QWidget;
    auto* g4 = new QGridLayout(t4);
    auto* about = new QLabel(U8("U-värdet gäller hela fönstret med karm och båge; solfaktorn är den totala "
                                "solenergitransmittansen g. Värdena är typiska för sin fönstertyp."));
    about->setWordWrap(true);
    g4->addWidget(about, 0, 0, 1, 4);
    g4->addWidget(new QLabel(U8("Fönster Typ")), 1, 0);
    g4->addWidget(new QLabel(U8("Uvärde W/(m²·K)")), 1, 1);
    g4->addWidget(new QLabel(U8("Sol Faktor")), 1, 2);
    // Lists 0 to 2 form the window table on this tab. Lists 3 and 4 are created here too but
    // placed by buildActivityTab().
    for (int i = 0; i < 5; ++i) {
        lists_[static_cast<std::size_t>(i)] = new QListWidget;
        lists_[static_cast<std::size_t>(i)]->setObjectName(QString("List_%1").arg(i));
        lists_[static_cast<std::size_t>(i)]->setMinimumHeight(150);
    }
    for (int i = 0; i < 2; ++i) {
        scrolls_[static_cast<std::size_t>(i)] = new QScrollBar(Qt::Vertical);
        scrolls_[static_cast<std::size_t>(i)]->setObjectName(QString("Scroll_%1").arg(i));
        // The bar's value is the position given to ReferencePage::Rows(), so a click beside the
        // handle moves it by one instead of Qt's default of ten.
        scrolls_[static_cast<std::size_t>(i)]->setPageStep(1);
    }
    for (int i = 0; i < 3; ++i) g4->addWidget(lists_[static_cast<std::size_t>(i)], 2, i);
    g4->addWidget(scrolls_[0], 2, 3);
    // One row of buttons for each part of the building. The flag tells Set_Window() which column
    // to use: true for the U-value, false for the solar factor.
    for (int k = 0; k < 5; ++k) {
        g4->addWidget(new QLabel(U8(kParts[k])), 3 + k, 0);
        setU_[static_cast<std::size_t>(k)] = new QPushButton(U8("Sätt UVärde"));
        setU_[static_cast<std::size_t>(k)]->setObjectName(QString("Set_Window_U_%1").arg(k));
        setG_[static_cast<std::size_t>(k)] = new QPushButton(U8("Sätt Solfaktor"));
        setG_[static_cast<std::size_t>(k)]->setObjectName(QString("Set_Window_S_%1").arg(k));
        g4->addWidget(setU_[static_cast<std::size_t>(k)], 3 + k, 1);
        g4->addWidget(setG_[static_cast<std::size_t>(k)], 3 + k, 2);
        connect(setU_[static_cast<std::size_t>(k)], &QPushButton::clicked, this, [this, k] { Set_Window(k, true); });
        connect(setG_[static_cast<std::size_t>(k)], &QPushButton::clicked, this, [this, k] { Set_Window(k, false); });
    }
    tabs_->addTab(t4, U8("Fönster"));
}

// Receives the outer layout as well, because the closing button goes below the tabs and not on
// this page.
void InputHelpWindow::buildActivityTab(QVBoxLayout* top) {
    // ---- "Persons värmeavgivning " ----
    auto* t5 = new QWidget;
    auto* g5 = new QGridLayout(t5);
    auto* latent = new QLabel(U8("Personer avger sensibel värme (konvektion och strålning) och latent värme "
                                 "(avdunstning); bara den sensibla delen värmer byggnaden."));
    latent->setWordWrap(true);
    g5->addWidget(latent, 0, 0, 1, 4);
    g5->addWidget(new QLabel(U8("Aktivitet")), 1, 0);
    g5->addWidget(new QLabel(U8("Ungefärlig vämeavgivning [W]")), 1, 1);
    g5->addWidget(lists_[3], 2, 0);
    g5->addWidget(lists_[4], 2, 1);
    g5->addWidget(scrolls_[1], 2, 2);
    g5->addWidget(new QLabel(U8("Antal kvadratmeter per person")), 3, 0);
    perM2_ = new QLineEdit("10");
    perM2_->setObjectName("PersonPerM2");
    g5->addWidget(perM2_, 3, 1);
    roomsLabel_ = new QLabel(U8("Välj rum"));
    g5->addWidget(roomsLabel_, 4, 0);
    rooms_ = new QComboBox;
    rooms_->setObjectName("RoomSelection");
    g5->addWidget(rooms_, 4, 1);
    result_ = new QLabel;
    result_->setObjectName("ResultToRoom");
    g5->addWidget(result_, 5, 0, 1, 3);
    g5->addWidget(new QLabel(U8("Lägg in dessa värden i byggnaden")), 6, 0, 1, 3);
    for (int w = 0; w < 2; ++w) {
        weekPart_[static_cast<std::size_t>(w)] = new QLabel(w == 0 ? "Vardag" : "Helg");
        weekPart_[static_cast<std::size_t>(w)]->setObjectName(QString("WeekPartLabel_%1").arg(w));
        g5->addWidget(weekPart_[static_cast<std::size_t>(w)], 7 + 2 * w, 0);
        auto* h = new QHBoxLayout;
        for (int b = 0; b < 4; ++b) {
            auto* button = new QPushButton(QString::fromStdString(text(17035 + b, kButtons[b])));
            // Buttons 0 to 3 are for weekdays and 4 to 7 for the weekend; the last weekend button
            // (w = 1, b = 3) gets number 7. Set_PersonHeat_2() and RoomChanged() use the same
            // numbering.
            const int n = 4 * w + b;
            button->setObjectName(QString("Set_PersonHeat_2_%1").arg(n));
            activityButtons_[static_cast<std::size_t>(n)] = button;
            h->addWidget(button);
            connect(button, &QPushButton::clicked, this, [this, n] { Set_PersonHeat_2(n); });
        }
        g5->addLayout(h, 8 + 2 * w, 0, 1, 3);
    }
    g5->addWidget(new QLabel(U8("När schema används måste värdena läggas in manuellt")), 11, 0, 1, 3);
    tabs_->addTab(t5, U8("Persons värmeavgivning "));

    auto* close = new QPushButton(U8("Stäng fönstret"));
    close->setObjectName("Cancel");
    top->addWidget(close);
    // accept() leads to done(), so closing with this button also stores the choices.
    connect(close, &QPushButton::clicked, this, [this] { accept(); });
}

void InputHelpWindow::connectReferenceTables() {
    // The two reference tables, eight rows at a time.
    const int nw = static_cast<int>(windows_.size()), na = static_cast<int>(activities_.size());
    // The ranges are set before the signals are connected, so setting them can't start a refill.
    scrolls_[0]->setRange(0, ReferencePage::ScrollMax(nw));
    scrolls_[0]->setEnabled(ReferencePage::ScrollShown(nw));
    scrolls_[1]->setRange(0, ReferencePage::ScrollMax(na));
    scrolls_[1]->setEnabled(ReferencePage::ScrollShown(na));
    connect(scrolls_[0], &QScrollBar::valueChanged, this, [this](int p) { fillWindows(p); });
    connect(scrolls_[1], &QScrollBar::valueChanged, this, [this](int p) { fillActivities(p); });
    // The three lists act as the columns of one table: selecting a row in one selects it in the
    // others.
    for (int i = 0; i < 3; ++i)
        connect(lists_[static_cast<std::size_t>(i)], &QListWidget::currentRowChanged, this,
                [this](int row) { syncRows(0, 3, row); });
    // The activity lists are paired in the same way, and a new row also gives a new result for the
    // room.
    for (int i = 3; i < 5; ++i)
        connect(lists_[static_cast<std::size_t>(i)], &QListWidget::currentRowChanged, this, [this](int row) {
            syncRows(3, 5, row);
            ActivityResult();
        });
    connect(perM2_, &QLineEdit::textChanged, this, [this] { ActivityResult(); });
    connect(rooms_, &QComboBox::currentIndexChanged, this, [this] { RoomChanged(); });
    // The bars already stand at 0 and send no signal for it, so the first page has to be filled by
    // hand.
    fillWindows(0);
    fillActivities(0);
}

// Fills the room list so that an entry's index plus one is the room type number; the other methods
// depend on that.
void InputHelpWindow::fillRoomTypes() {
    // One room type: the list holds "Rum" and is hidden.
    const int n = static_cast<int>(p_.loads.Ll_Max_rumstyper);
    // The first entry added to a combo box becomes current and would run RoomChanged() too early;
    // the constructor calls it once everything is loaded.
    const QSignalBlocker b(rooms_);
    if (n <= 1) {
        rooms_->addItem("Rum");
        rooms_->setVisible(false);
        roomsLabel_->setVisible(false);
    } else {
        // Room types are numbered from 1, and the list stops at 100 even if the project gives a
        // higher count.
        for (int i = 1; i <= n && i <= 100; ++i) rooms_->addItem(QString::fromStdString(p_.loads.Ps_Typename(i)));
    }
    rooms_->setCurrentIndex(0);
}

// Clearing the lists also drops the selected row, so after scrolling the user must choose a window
// again before Set_Window() has a value.
void InputHelpWindow::fillWindows(int p) {
    for (int i = 0; i < 3; ++i) lists_[static_cast<std::size_t>(i)]->clear();
    // The range is half open: first is included and last is not.
    const auto [first, last] = ReferencePage::Rows(static_cast<int>(windows_.size()), p);
    for (int i = first; i < last; ++i) {
        const WindowType& w = windows_[static_cast<std::size_t>(i)];
        lists_[0]->addItem(QString::fromStdString(w.name));
        lists_[1]->addItem(QString::fromStdString(w.u));
        lists_[2]->addItem(QString::fromStdString(w.g));
    }
}

void InputHelpWindow::fillActivities(int p) {
    for (int i = 3; i < 5; ++i) lists_[static_cast<std::size_t>(i)]->clear();
    const auto [first, last] = ReferencePage::Rows(static_cast<int>(activities_.size()), p);
    for (int i = first; i < last; ++i) {
        lists_[3]->addItem(QString::fromStdString(activities_[static_cast<std::size_t>(i)].activity));
        lists_[4]->addItem(QString::fromStdString(activities_[static_cast<std::size_t>(i)].heat));
    }
    // The refill has removed the selection, so the result text and activityChosen_ must be brought
    // into line with it.
    ActivityResult();
}

// Selects the same row in the lists from first up to, but not including, last.
void InputHelpWindow::syncRows(int first, int last, int row) {
    // Qt reports row -1 when a list is cleared; passing that on would disturb lists that are still
    // being filled.
    if (row < 0) return;
    for (int i = first; i < last; ++i) {
        QListWidget* l = lists_[static_cast<std::size_t>(i)];
        if (l->currentRow() == row) continue;
        // Without the blocker each list set here would call syncRows() again through its own
        // signal.
        const QSignalBlocker b(l);
        l->setCurrentRow(row);
    }
}

std::array<double, kFlatSizes> InputHelpWindow::typedFlats() const {
    std::array<double, kFlatSizes> f{};
    for (int i = 0; i < kFlatSizes; ++i) f[static_cast<std::size_t>(i)] = number(flats_[static_cast<std::size_t>(i)]->text());
    return f;
}

// Recalculates the estimate from the boxes and shows it. The result stays in heat_, which
// Set_PersonHeat_1() later writes, so every change to the inputs has to end up here.
void InputHelpWindow::Calc1() {
    heat_ = EstimateFlatPersonHeat(source_->currentIndex(), typedFlats(), number(shares_[0]->text()),
                                   number(shares_[1]->text()), p_.building.Bv_Totalyta);
    // Formats with a point and then puts in the user's decimal sign: 2.5 with two decimals becomes
    // "2,50" when the sign is a comma.
    auto fmt = [this](double v, int decimals) {
        char buf[48];
        std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
        QString t = buf;
        if (s_.decimalSign != '.') t.replace('.', QChar(s_.decimalSign));
        return t;
    };
    for (int i = 0; i < kFlatSizes; ++i) {
        // The number of persons is optional for each flat size; a size without a value shows "*"
        // instead of a number.
        const auto& v = heat_.persons[static_cast<std::size_t>(i)];
        persons_[static_cast<std::size_t>(i)]->setText(v ? fmt(*v, 2) : QString("*"));
    }
    persons_[7]->setText(fmt(heat_.total, 2));
    persons_[10]->setText(fmt(heat_.meanW, 0));
    persons_[11]->setText(fmt(heat_.dayWm2, 2));
    persons_[12]->setText(fmt(heat_.nightWm2, 2));
    hint_->setText(heat_.noFlats ? QString::fromStdString(text(TextHint, "Ange ovan i tabellen hur många av resp. lägenheter huset innehåller"))
                                 : QString());
}

void InputHelpWindow::shareTyped(int i, const QString& t) {
    // The typed box leads; the other is the rest of 100 %.
    QLineEdit* other = shares_[static_cast<std::size_t>(1 - i)];
    // Typing 35 in one box puts 65 in the other. Setting the text in code doesn't count as typing,
    // so the other box doesn't answer, and Calc1() must be called explicitly below.
    other->setText(QString::number(100 - number(t)));
    Calc1();
}

// Writes the latest estimate, either as a number of persons or as heat, depending on the check
// box.
void InputHelpWindow::Set_PersonHeat_1() {
    written_ = true;
    const bool asPersons = personCount_->isChecked();
    const double day = number(shares_[0]->text()), night = number(shares_[1]->text());
    // A true answer means that the open internal-loads window has taken the values, and the
    // project is then left alone. With no service, or a false answer, the values go into the
    // project below.
    if (s_.personsIntoOpenLoads &&
        s_.personsIntoOpenLoads(asPersons, static_cast<float>(kPersonHeatW),
                                FlatPersonValues(heat_, asPersons, day, night)))
        return;
    PutFlatPersonHeat(p_.loads, heat_, asPersons, day, night);
}

void InputHelpWindow::Set_HotWater() {
    written_ = true;
    PutHotWater(p_.loads, dataSelect_[1]->isChecked(), dataSelect_[2]->isChecked());
}

void InputHelpWindow::Set_IndoorTemp() {
    written_ = true;
    if (dataSelect_[0]->isChecked()) PutIndoorTemperature(p_.ventilation.Lv_MinTillatenTemp);
}

// part is an index into kParts. The value is read back from the text of the selected row, in
// column 1 for the U-value or column 2 for the solar factor.
void InputHelpWindow::Set_Window(int part, bool u) {
    const QListWidgetItem* item = lists_[u ? 1 : 2]->currentItem();
    if (!item || lists_[u ? 1 : 2]->currentRow() < 0) {
        s_.ui.message(text(TextNoWindow, "Inget fönster är valt"));
        // Nothing was written, so closing has nothing to recalculate: for
        // the solar factor as for the U-value.
        return;
    }
    // Set only after the check above, so a click with no window selected doesn't count as a
    // change.
    written_ = true;
    if (s_.windowValue) s_.windowValue(part, u, static_cast<float>(number(item->text())));
}

// Works out what the selected activity means for the selected room and keeps it in activity_ for
// Set_PersonHeat_2(). It runs after each change of row, room or floor area per person, and also
// when the lists are refilled.
void InputHelpWindow::ActivityResult() {
    const QListWidgetItem* item = lists_[4]->currentItem();
    // Remembered so that the buttons can refuse to write when activity_ holds no current choice.
    activityChosen_ = item && lists_[4]->currentRow() >= 0;
    if (!activityChosen_) {
        result_->clear();
        return;
    }
    const int room = rooms_->currentIndex() + 1;
    // Figures from an open internal-loads window take precedence over the project's, since that
    // window may hold edits not yet stored. With no service, or no answer from it, the project's
    // loads are used.
    const auto open = s_.openLoadsPersons ? s_.openLoadsPersons(room) : std::nullopt;
    activity_ = open ? ActivityLoadOf(open->asNumber, open->personHeat, open->zoneShare, p_.building.Bv_Totalyta,
                                      number(item->text()), number(perM2_->text()))
                     : ActivityLoadOf(p_.loads, p_.building.Bv_Totalyta, room, number(item->text()),
                                      number(perM2_->text()));
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.2f", activity_.value);
    QString v = buf;
    if (s_.decimalSign != '.') v.replace('.', QChar(s_.decimalSign));
    // The unit follows activity_.persons: a number of persons per zone, or heat per square metre.
    result_->setText(QString::fromStdString(text(17033, "Personvärme i rummet blir")) + " " + v + " " +
                     (activity_.persons ? QString::fromStdString(text(17034, "[antal personer per zon]"))
                                        : U8("[W/m²]")));
}

// Adapts the eight buttons to the selected room: which are enabled, what they are called, and
// whether the weekday and weekend headings show.
void InputHelpWindow::RoomChanged() {
    const int room = rooms_->currentIndex() + 1;
    // The buttons write into the open internal-loads window, so they follow
    // what it holds, not the project under it.
    const auto open = s_.openLoadsRoom ? s_.openLoadsRoom(room) : std::nullopt;
    const ActivityRoom state = open ? *open : ActivityRoomOf(p_.loads, schedules_, room);
    // The two headings are needed only when the room keeps weekdays and weekends apart.
    for (QLabel* l : weekPart_) l->setVisible(state.split);
    for (int b = 0; b < 8; ++b) {
        QPushButton* button = activityButtons_[static_cast<std::size_t>(b)];
        button->setEnabled(ActivityButtonOpen(state, b));
        // Day type 1 is the weekday row and 2 the weekend row. Button 5 gives day type 2 and
        // position 1: its caption is "Natt" if that day type is the same all year, and "Natt
        // Sommar" if it varies.
        const int userDay = b < 4 ? 1 : 2;
        // Only the first pair of each row changes its caption; the winter pair keeps the one it
        // was built with.
        if (b % 4 < 2)
            button->setText(!state.variesOverYear[static_cast<std::size_t>(userDay - 1)]
                                ? QString::fromStdString(b % 2 == 0 ? text(1154, "Dag") : text(1153, "Natt"))
                                : QString::fromStdString(text(17035 + b % 4, kButtons[b % 4])));
    }
    // The result depends on the room, so it must be worked out again before a button can write it.
    ActivityResult();
}

// Writes the latest activity result for the selected room; button is the number from 0 to 7 given
// in buildActivityTab().
void InputHelpWindow::Set_PersonHeat_2(int button) {
    if (!activityChosen_) {
        s_.ui.message(text(TextNoActivity, "Inget peronvärde är valt"));
        return;
    }
    written_ = true;
    const int room = rooms_->currentIndex() + 1;
    // As with the flats, true means the open window took the value. It receives only the number,
    // whereas the project call below gets the whole result, including whether it is counted in
    // persons.
    if (s_.activityIntoOpenLoads &&
        s_.activityIntoOpenLoads(room, button, static_cast<float>(activity_.value)))
        return;
    PutActivityLoad(p_.loads, room, button, activity_);
}

// QDialog's accept() and reject() both end here, so the choices are stored whichever way the
// window is closed.
void InputHelpWindow::done(int r) {
    // The flag is set before anything else and not cleared here, so if the closed callback leads
    // to done() again, the storing and the callback don't run twice.
    if (!closing_) {
        closing_ = true;
        // The choices are kept with the project whatever the buttons did.
        LoadState& l = p_.loads;
        l.Ll_PersonSource = static_cast<std::int16_t>(source_->currentIndex());
        // A box still showing its opening text keeps the stored value (an
        // unset day share stays unset).
        for (int i = 0; i < kFlatSizes; ++i) {
            const QString t = flats_[static_cast<std::size_t>(i)]->text();
            // Parsing the text back could lose digits that the display rounded away, so only a
            // changed box is written. A box the user has emptied differs from its opening text and
            // is stored as well.
            if (t != FlatText(l.Lv_PersonTable(i))) l.Lv_PersonTable(i) = static_cast<float>(number(t));
        }
        // An unset share opens as 30: left alone it stays unset, while typing 40 stores 40.
        if (shares_[0]->text() != DayShareText(l.Lv_PersonDayShare))
            l.Lv_PersonDayShare = static_cast<float>(number(shares_[0]->text()));
        l.Ll_PersonNorm = static_cast<std::int16_t>(norm_->currentIndex());
        // Called after the choices are stored, so the receiver finds them in the project; the
        // argument tells it whether values were written to the building.
        if (s_.closed) s_.closed(written_);
    }
    QDialog::done(r);
}

}  // namespace kd7

/*
 * Edits a project's measures analysis, runs it on a worker thread and hands the outcome back to
 * the project. The controls work on the analysis in form_, and SetData refills them while filling_
 * holds back guarded handlers. startRun gives the worker copies of the analysis and building, and
 * its outcome returns to runFinished as a queued call. Closing goes through store or
 * closeWithoutStoring; both join the worker and set stored_, so only one of them takes effect.
 * After storing, TotalAnalys_Reset may let the user choose which building the project keeps.
 */
#include "analysis/gui/TotalAnalysWindow.h"

#include "platform/gui/DesignCaptions.h"

#include "analysis/AnalysisSteps.h"
#include "analysis/MeasureApply.h"
#include "analysis/MeasureRanking.h"
#include "analysis/gui/AnalysisResultWindow.h"
#include "analysis/gui/Fjarrvarmetaxa_man.h"
#include "model/analysis/TotalAnalysAtgardClass.h"
#include "platform/UserDialogs.h"
#include "platform/WordedError.h"
#include "session/ProjectSession.h"
#include "settings/folders/Adress.h"
#include "settings/ProgramSettings.h"
#include "ui_TotalAnalys.h"
#include "ui_TotalAnalys_Reset.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <tuple>

namespace kd7 {

namespace {

// Rows of the service-life panel, 12 in the left column and 13 in the right. Row r belongs to
// element r + 1 of the form's years and colours.
constexpr int kLifeRows = 25;
// Widths are given in twips and divided by this: 2040 / 15 makes a column 136 pixels wide.
constexpr int kTwipsPerPixel = 15;
// The values go straight to Panels->setCurrentIndex, so they must follow the order of the pages
// there.
enum Page { EditPage = 0, OptionsPage = 1, PricesPage = 2, LivesPage = 3 };

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// 0x0000FF is pure red here and 0xFF0000 pure blue, the reverse of the usual reading of a hex
// colour.
QColor ColourOf(std::int32_t c) {
    // Colours are stored as the platform stores them: red in the low byte.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
std::int32_t StoredColour(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// Besides showing the colour, this leaves the number in the button's "colour" property, from which
// the colour chooser of the life rows takes its starting colour.
void Paint(QPushButton* b, std::int32_t colour) {
    const QString name = ColourOf(colour).name();
    b->setStyleSheet("background-color: " + name + "; color: " + name + ";");
    b->setProperty("colour", colour);
}

}  // namespace

// What a run hands back to the window's thread.
struct TotalAnalys::RunOutcome {
    // The worker's own copy, on which the steps are run. The window's analysis gets the result
    // only when runFinished passes this one to the form.
    TotalAnalysClass analysis;
    AutoAnalysResult result;
    // Set when an exception ended the run; `why` then holds the text to show.
    bool threw = false;
    std::string why;
    // Wall-clock time of the whole run, which runFinished divides by the number of simulations to
    // improve the next time estimate.
    double seconds = 0;
};

// The window's design captions and their language texts (the measures
// analysis window and its measure-package chooser).
constexpr DesignCaption kTotalCaptions[] = {
    {"Analys på inmatad byggnad", 10197},
    {"Analys på sammansatt byggnad", 10198},
    {"Analysera", 10199},
    {"Analysmetod", 10200},
    {"Antal", 10201},
    {"Antal möjliga livslängder", 10202},
    {"Använd bara taket", 10203},
    {"Använd livslängdsfärger i diagram", 10204},
    {"Använd priser som finns under varje uppvärmningsdel", 10205},
    {"Använd taxemodell", 10206},
    {"Arbetsgång", 10207},
    {"Area för solfångare/Solceller", 10208},
    {"Area för uppställning av solfångare/solceller", 10209},
    {"Avbryt", 10092},
    {"Bedöm körningar igen", 10210},
    {"Beräkna värmeåtgärder sist", 10211},
    {"Bryt vid ränta lägre än", 10212},
    {"Cancel", 10213},
    {"Dölj inställningar", 10214},
    {"FJÄRRKYLA", 10215},
    {"Förutsättningar", 10216},
    {"Hämta samkörningsdata från fil", 10217},
    {"Kombinera alla möjliga kombinationer", 10218},
    {"Livslängder", 10219},
    {"Lägg in denna i KD7", 10220},
    {"Lägg in dessa data i KD7", 10221},
    {"Lägg till", 10222},
    {"Lägg till alla åtgärder", 10223},
    {"Manuellt inmatade värden", 10224},
    {"Ny lista", 10225},
    {"När analys skall stoppas", 10226},
    {"När värmeproduktionsanalyser skall stoppas", 10227},
    {"Prioritera låg driftkostnad", 10228},
    {"Prioritera låg energiförbrukning", 10229},
    {"Pris", 10230},
    {"Priser", 10231},
    {"Prova åtgärder", 10232},
    {"Rita 0%'s linjer för varje livslängd", 10233},
    {"Skapa kopia", 10234},
    {"Sortera", 10235},
    {"Sortera medtagna åtgärder efter lönsamhet", 10236},
    {"Stega från mest lönsamma till minst lönsamma", 10237},
    {"Ta bort", 10238},
    {"Taxemodell", 10239},
    {"Valda åtgärder", 10240},
    {"Visa resultat", 10241},
    {"VÄRME", 10242},
    {"VÄRME- PRODUKTION SAKNAS", 10243},
    {"Ändra", 10245},
    {"Åtgärder", 10246},
    {"Arkiv", 10247},
    {"Hämta Åtgärdspaket", 10248},
    {"Spara Åtgärdspaket", 10249},
    {"Spara Åtgärdspaket som ...", 10250},
    {"Spara Åtgärdspaket som", 10251},
    {"Skriv ut rapport", 10252},
    {"Importera textfil", 15236},
    {"Exit", 10253},
    {"Redigera", 10254},
    {"Kopiera Totalkonceps-diagram", 10255},
    {"Kopiera FöreEfter Energidiagram", 10256},
    {"Kopiera FöreEfter Kostnadsidiagram", 10257},
    {"Egenskaper", 10258},
    {"Avbryt vid fel", 10259},
    {"Avbryt vid fel (inaktiverad)", 10260},
    {"På", 10261},
    {"Av", 10262},
    {"Tid [År]", 10263},
    {"Färg", 10147},
    {"Förhandsgranska export", 10264},
    {"Exportera till excel", 10265},
    {"Skapa indatafil till BELOK program", 10266},
    {"Välj totalmetods åtgärder", 10268},
    {"Välj åtgärdspaket", 10269},
    {"Lägg in åtgärderna", 10270},
};

// The span points at a table with static storage, so it stays valid for as long as the program
// runs.
std::span<const DesignCaption> TotalAnalysCaptions() { return kTotalCaptions; }

// The reset window's design captions (TotalAnalys_Reset.ui).
constexpr DesignCaption kResetCaptions[] = {
    {"Totalanalys", 6265},
    {"Vilken byggnad vill du ha inmatad i programmet?", 12626},
    {"Orginal", 12627},
    {"Åtgärdad byggnad", 12628},
    {"Delåtgärdad byggnad", 12629},
    {"Åtgärd nr", 12630},
    {"Ok", 12631},
    {"Avbryt", 10092},
};


// The session pointer must be set, as it is used without a check. The later initialisers read s_
// after `services` has been moved into it, so s_ has to stay declared ahead of them in the class.
// start_ and startSchedules_ are copied here, before anything can be put into the building,
// because closeWithoutStoring restores from them.
TotalAnalys::TotalAnalys(TotalAnalysServices services, QWidget* parent)
    : QDialog(parent),
      s_(std::move(services)),
      form_(s_.session->project().MeasuresAnalysis, s_.text),
      ui_(std::make_unique<Ui::TotalAnalys>()),
      start_(s_.session->project()),
      startSchedules_(s_.session->services().settings.GS()),
      favourites_(FavouritesOf(s_.session->services().settings, s_.text)),
      templates_{s_.session->services().ui, s_.session->services().settings,
                 s_.session->project().building.Bv_Roof(0), s_.text} {
    ui_->setupUi(this);
    form_.SetDecimalSign(s_.decimalSign);
    setWindowTitle(Q(title()));
    // The pointer is optional. The state is 1 while the window works; closeWithoutStoring and
    // TotalAnalys_Reset::load set it to 0.
    if (s_.ProjectAnalysisState) *s_.ProjectAnalysisState = 1;
    // The three arrays run in parallel: index k is stop rule k in the form, in its box, its limit
    // and its label.
    ruleBoxes_ = {ui_->LowestRentAct_0, ui_->LowestRentAct_1, ui_->LowestRentAct_2, ui_->LowestRentAct_3};
    ruleTexts_ = {ui_->LowestRent_0, ui_->LowestRent_1, ui_->LowestRent_2, ui_->LowestRent_3};
    ruleLabels_ = {ui_->LowestRentLabel_0, ui_->LowestRentLabel_1, ui_->LowestRentLabel_2, ui_->LowestRentLabel_3};
    ui_->Analysmetod_2->hide();
    ui_->SortFrame->hide();
    ui_->RunIndikator->hide();
    ui_->VARMESAKNAS->hide();
    ui_->Panels->setCurrentIndex(EditPage);
    buildMenus();
    buildLifeRows();
    buildResultTables();
    connectControls();

    // From here to the matching reset the controls are only being filled, so handlers that check
    // filling_ don't write back to the analysis.
    filling_ = true;
    fillStopRules();
    ui_->SplitHeat->setChecked(form_.analysis().TaVärmeSist == 1);
    fillStopRules();
    SetData();
    if (!form_.analysis().SparaMall_filnamn.empty())
        setWindowTitle(Q(text(13761, "Totalanalys : %1", form_.analysis().SparaMall_filnamn)));
    // 999999 stands for no limit on the collectors' area.
    const float solarArea = form_.analysis().SolarArea;
    ui_->SolfangarArea->setText(solarArea >= 999999 ? QString("–") : Q(ShortSingleText(solarArea, s_.decimalSign)));
    ui_->SolfangarAreaRoof->setChecked(form_.analysis().SolarAreaRoof != 0);
    // A typed area applies only while the roof's area isn't used, so the box is locked when the
    // roof is ticked.
    ui_->SolfangarArea->setEnabled(form_.analysis().SolarAreaRoof == 0);
    const int v = form_.ValKodOption();
    ui_->ValKod_0->setChecked(v == 0);
    ui_->ValKod_1->setChecked(v == 1);
    filling_ = false;
    // The measure of type 8 has four sub-types here.
    form_.analysis().ÅtgärdsSubTypAntal(8) = 4;
    if (ui_->MeasureList->count() > 0) ui_->MeasureList->setCurrentRow(0);
    selectionChanged();
    // The snapshot closeEvent compares with to decide whether to ask about saving. It is taken
    // after the constructor's own adjustments, such as the sub-type count above, so that they
    // don't count as changes by the user.
    opened_ = form_.analysis();
    // Runs after the menus, life rows and result tables have been built, so that the widgets
    // created in code exist when their captions are translated.
    if (s_.text) TranslateDesignCaptions(*this, s_.text, kTotalCaptions);
    if (s_.showMain) s_.showMain(false);
}

// The worker uses `this` and stop_, and destroying a std::thread that is still joinable ends the
// program, so the run is stopped and joined first.
TotalAnalys::~TotalAnalys() { waitForRun(); }

UserDialogs& TotalAnalys::ui() const { return s_.session->services().ui; }

std::string TotalAnalys::text(int n, const char* swedish) const { return form_.text(n, swedish); }

std::string TotalAnalys::text(int n, const char* swedish, const std::string& value) const {
    return TextWith(s_.text, n, swedish, {value});
}

std::string TotalAnalys::title() const { return text(15228, "Totalanalys"); }

// Finds a menu item by the object name given in buildMenus; null when no action has that name.
QAction* TotalAnalys::action(const char* name) const { return findChild<QAction*>(name); }

// Each item gets an object name, by which action() finds it, and setLocked finds whole menus the
// same way, so renaming one breaks those lookups. Items that need results are also gathered in
// copyItems_, which SetData shows or hides.
void TotalAnalys::buildMenus() {
    auto* bar = new QMenuBar(this);
    layout()->setMenuBar(bar);
    auto add = [this](QMenu* m, const char* name, const char* caption) {
        QAction* a = m->addAction(QString::fromUtf8(caption));
        a->setObjectName(name);
        return a;
    };
    QMenu* file = bar->addMenu("Arkiv");
    file->setObjectName("MNU_File");
    connect(add(file, "mnuLoad", "Hämta Åtgärdspaket"), &QAction::triggered, this, [this] {
        // Loading changes the analysis that runFinished is going to hand its results to, so it has
        // to wait until the run is over.
        if (running()) return;
        showPanel(EditPage);
        if (form_.LoadTemplate(templates_)) SetData();
        // Goes by the name in the analysis and not by the return value, so the title names the
        // template held also when LoadTemplate returned false.
        if (!form_.analysis().SparaMall_filnamn.empty())
            setWindowTitle(Q(text(13761, "Totalanalys : %1", form_.analysis().SparaMall_filnamn)));
    });
    connect(add(file, "Mnusave", "Spara Åtgärdspaket"), &QAction::triggered, this, [this] {
        showPanel(EditPage);
        std::string caption;
        if (SaveTemplate(form_.analysis(), templates_, &caption) && !caption.empty()) setWindowTitle(Q(caption));
    });
    connect(add(file, "MnusaveAs", "Spara Åtgärdspaket som ..."), &QAction::triggered, this, [this] {
        showPanel(EditPage);
        std::string caption;
        if (SaveTemplateAs(form_.analysis(), templates_, &caption)) setWindowTitle(Q(caption));
    });
    connect(add(file, "MNUImportText", "Importera textfil"), &QAction::triggered, this, [this] {
        if (running()) return;
        showPanel(EditPage);
        if (form_.ImportCostText(templates_)) SetData();
    });
    file->addSeparator();
    QAction* report = add(file, "MNU_Print_Report", "Skriv ut rapport");
    connect(report, &QAction::triggered, this, [this] { output(AnalysisOutput::PrintReport); });
    copyItems_.push_back(report);
    connect(add(file, "MNUExit", "Exit"), &QAction::triggered, this, &QWidget::close);
    QMenu* edit = bar->addMenu("Redigera");
    edit->setObjectName("MNUEdit");
    for (auto [n, c, what] : {std::tuple{"MNU_Copy_Total", "Kopiera Totalkonceps-diagram", AnalysisOutput::CopyTotal},
                              std::tuple{"MNU_Copy_BA_Energy", "Kopiera FöreEfter Energidiagram",
                                         AnalysisOutput::CopyEnergy},
                              std::tuple{"MNU_Copy_BA_Costs", "Kopiera FöreEfter Kostnadsidiagram",
                                         AnalysisOutput::CopyCosts}}) {
        QAction* a = add(edit, n, c);
        // The init-capture `what = what` makes a copy, since a structured binding can't be
        // captured directly before C++20.
        connect(a, &QAction::triggered, this, [this, what = what] { output(what); });
        copyItems_.push_back(a);
    }
    favouritesMenu_ = std::make_unique<FavouritesMenu>(this, bar, favourites_, templates_,
                                                      [this](const Favourite& f) { chooseFavourite(f); });
    QMenu* settings = bar->addMenu(Q(text(9309, "Inställningar")));
    settings->setObjectName("MNUSettings");
    connect(add(settings, "MNUOptions", "Egenskaper"), &QAction::triggered, this, [this] { showPanel(OptionsPage); });
    connect(add(settings, "MNUPriser", "Priser"), &QAction::triggered, this, [this] { openPricePanel(false); });
    connect(add(settings, "MNUBrukstioder", "Livslängder"), &QAction::triggered, this, [this] {
        // Clicking the button runs its whole handler, so the menu item opens a freshly loaded
        // panel just as the button does.
        ui_->LifeTime_Command->click();
    });
    exitMenu_ = bar->addMenu("Avbryt vid fel");
    exitMenu_->setObjectName("ExitIfError_AutoChBx");
    exitOn_ = add(exitMenu_, "ExitIfError_AutoChBxOn", "På");
    exitOff_ = add(exitMenu_, "ExitIfError_AutoChBxOff", "Av");
    exitOn_->setCheckable(true);
    exitOff_->setCheckable(true);
    exitOn_->setChecked(true);
    // Triggering a checkable action flips its tick, so choosing "På" when it is already on would
    // clear it. Both handlers therefore set both ticks outright, which makes the two items work as
    // a pair where one is on.
    connect(exitOn_, &QAction::triggered, this, [this] {
        exitMenu_->setTitle(Q(text(10259, "Avbryt vid fel")));
        exitOn_->setChecked(true);
        exitOff_->setChecked(false);
        form_.analysis().ExitIfError_Auto = 1;
    });
    connect(exitOff_, &QAction::triggered, this, [this] {
        exitMenu_->setTitle(Q(text(10260, "Avbryt vid fel (inaktiverad)")));
        exitOn_->setChecked(false);
        exitOff_->setChecked(true);
        form_.analysis().ExitIfError_Auto = 0;
    });
    QMenu* economy = bar->addMenu(Q(text(9310, "Lönsamhet")));
    economy->setObjectName("MNUProfitability");
    QAction* calculator = add(economy, "MNU_Profitability", "");
    calculator->setText(Q(text(9311, "Lönsamhetskalkyl...")));
    connect(calculator, &QAction::triggered, this, [this] {
        // The calculator gets the analysis as edited in the window, not the one stored in the
        // project.
        if (s_.openProfitability) s_.openProfitability(this, form_.analysis());
        else notAvailable();
    });
}

// Creates all 25 rows once; layOutLives later shows as many as the count asks for. Grid columns 0
// to 2 form the left side and 3 to 5 the right, with the heads in row 0.
void TotalAnalys::buildLifeRows() {
    auto* grid = qobject_cast<QGridLayout*>(ui_->LifeRows->layout());
    for (int side = 0; side < 2; ++side) {
        auto* time = new QLabel("Tid [År]", ui_->LifeRows);
        time->setObjectName(QString("DescLabel1_%1").arg(side));
        auto* colour = new QLabel("Färg", ui_->LifeRows);
        colour->setObjectName(QString("DescLabel2_%1").arg(side));
        grid->addWidget(time, 0, side * 3 + 1);
        grid->addWidget(colour, 0, side * 3 + 2);
        // Pushed as left time, left colour, right time, right colour. layOutLives relies on this
        // order when it hides elements 2 and 3.
        lifeHeads_.push_back(time);
        lifeHeads_.push_back(colour);
    }
    for (int r = 0; r < kLifeRows; ++r) {
        // The rows from the thirteenth on form the right column.
        const int side = r < 12 ? 0 : 1, row = 1 + (r < 12 ? r : r - 12);
        // r = 12 lands in row 1 of the right side and is labelled number 13.
        auto* label = new QLabel(Q(text(13768, "Livslängd%1", std::to_string(r + 1))), ui_->LifeRows);
        label->setObjectName(QString("BrukstidLabel_%1").arg(r));
        auto* years = new QLineEdit(ui_->LifeRows);
        years->setObjectName(QString("BrukstiderArText_%1").arg(r));
        auto* colour = new QPushButton(ui_->LifeRows);
        colour->setObjectName(QString("BrukstiderFargText_%1").arg(r));
        colour->setFlat(true);
        colour->setAutoFillBackground(true);
        grid->addWidget(label, row, side * 3);
        grid->addWidget(years, row, side * 3 + 1);
        grid->addWidget(colour, row, side * 3 + 2);
        lifeLabels_.push_back(label);
        lifeYears_.push_back(years);
        lifeColours_.push_back(colour);
        // textEdited fires only for typing, so the texts layOutLives sets in code don't come back
        // as edits.
        connect(years, &QLineEdit::textEdited, this, [this, r](const QString& t) { form_.SetLifeYears(r, S(t)); });
        connect(colour, &QPushButton::clicked, this, [this, r, colour] {
            const QColor start = ColourOf(colour->property("colour").toInt());
            const QColor c = QColorDialog::getColor(start, this);
            if (!c.isValid()) return;  // cancelled: the colour stays
            Paint(colour, StoredColour(c));
            // Only the panel's copy changes here, in element r + 1 because that array counts from
            // 1. StoreLives is left to the panel's OK.
            form_.life().colours[static_cast<std::size_t>(r) + 1] = StoredColour(c);
        });
    }
}

// Both tables get the same columns, because the package rows and the detail rows are of the same
// row type.
void TotalAnalys::buildResultTables() {
    const ResultListRow heads = ResultListCaptions(s_.text);
    for (QTableWidget* t : {ui_->Resultatlista, ui_->Resultatlistap}) {
        t->setColumnCount(kResultColumns);
        QStringList h;
        for (const std::string& c : heads) h << Q(c);
        t->setHorizontalHeaderLabels(h);
        t->verticalHeader()->hide();
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        // In pixels the widths are 495 / 15 = 33 for the first column, 136 for the second and 57
        // for the others.
        for (int c = 0; c < kResultColumns; ++c)
            t->setColumnWidth(c, (c == 0 ? 495 : c == 1 ? 2040 : 855) / kTwipsPerPixel);
    }
}

// Has to run before the constructor's first SetData, which emits toggled by hand and counts on
// these handlers to set what is visible. connectRun also creates the export buttons that SetData
// then shows or hides.
void TotalAnalys::connectControls() {
    connect(ui_->ok, &QPushButton::clicked, this, &TotalAnalys::accept);
    connect(ui_->Cancel, &QPushButton::clicked, this, &TotalAnalys::reject);
    connectMethod();
    connectList();
    connectSortPanel();
    connectRun();
    connectOptionsPanel();
    connectPricePanel();
    connectLifePanel();
}

void TotalAnalys::connectMethod() {
    // Method and composition file.
    QRadioButton* methods[] = {ui_->Analysmetod_0, ui_->Analysmetod_1, ui_->Analysmetod_2};
    for (int k = 0; k < 3; ++k)
        connect(methods[k], &QRadioButton::toggled, this, [this, k](bool on) {
            // A change of method raises toggled on the button going off as well as on the one
            // going on; only the latter counts.
            if (!on) return;
            TotalAnalysClass& a = form_.analysis();
            // Not guarded by filling_: when SetData raises the signal, k is the analysis's own
            // typ, so the same value is written back.
            a.typ = static_cast<std::int16_t>(k);
            a.CombinedBuilding = k == 1;
            ui_->HideStart->setVisible(k == 1 && ui_->BatchRunDescriptionFile->text().isEmpty());
            ui_->BatchFile->setVisible(k == 1);
            const bool file = k == 1 && ui_->BatchFile->isChecked();
            for (QWidget* w : std::initializer_list<QWidget*>{ui_->BatchRunDescriptionFile, ui_->BatchRunDescriptionFileLabel,
                                                              ui_->BatchRunDescriptionFileCommand})
                w->setVisible(file);
        });
    connect(ui_->BatchFile, &QCheckBox::toggled, this, [this](bool on) {
        // Only the write to the analysis is held back while filling. The visibility below must
        // follow in either case, since SetData raises this signal for that purpose.
        if (!filling_) form_.analysis().BATCH_UseFile = on ? 1 : 0;
        const bool file = on && form_.analysis().typ == 1;
        for (QWidget* w : std::initializer_list<QWidget*>{ui_->BatchRunDescriptionFile, ui_->BatchRunDescriptionFileLabel,
                                                          ui_->BatchRunDescriptionFileCommand})
            w->setVisible(file);
    });
    connect(ui_->BatchRunDescriptionFile, &QLineEdit::textChanged, this, [this](const QString& t) {
        ui_->HideStart->setVisible(t.isEmpty() && form_.analysis().typ == 1);
        form_.analysis().BatchRunDescriptionFile = S(t);
    });
    connect(ui_->BatchRunDescriptionFileCommand, &QPushButton::clicked, this, [this] {
        FileChoice c;
        c.title = text(10244, "Välj fil för byggnad som ska analyseras");
        c.filter = text(10267, "Samkörningsfil (*.kds)|*.kds|Alla filer (*.*)|*.*");
        c.folder = s_.session->services().settings.Adress().Project()->Dir;
        const auto f = ui().chooseFile(c);
        if (!f || f->empty()) return;
        s_.session->services().settings.Adress().Project()->SetDir(f->string());
        // Setting the text raises textChanged, whose handler stores the path in the analysis and
        // hides the start hint.
        ui_->BatchRunDescriptionFile->setText(Q(f->string()));
    });
}

void TotalAnalys::connectList() {
    // The list and its buttons.
    connect(ui_->MeasureList, &QListWidget::currentRowChanged, this, &TotalAnalys::selectionChanged);
    connect(ui_->MeasureList, &QListWidget::itemDoubleClicked, this, &TotalAnalys::editMeasure);
    // Bound to typing only, because countEdited and SetData themselves set the text of this box.
    connect(ui_->AntalAtgarder, &QLineEdit::textEdited, this, &TotalAnalys::countEdited);
    connect(ui_->Add, &QPushButton::clicked, this, &TotalAnalys::addMeasure);
    connect(ui_->Edit, &QPushButton::clicked, this, &TotalAnalys::editMeasure);
    connect(ui_->Delete, &QPushButton::clicked, this, &TotalAnalys::deleteMeasure);
    connect(ui_->Clone_Command, &QPushButton::clicked, this, &TotalAnalys::cloneMeasure);
    connect(ui_->PotIn, &QPushButton::clicked, this, &TotalAnalys::putIn);
    connect(ui_->GoTox, &QPushButton::clicked, this, &TotalAnalys::goTox);
    connect(ui_->UseAllMeasures, &QCheckBox::toggled, this, [this](bool on) {
        if (!filling_) form_.analysis().UseAllMeasure = on ? 1 : 0;
    });
    // `clicked` is not raised by setChecked, so the constructor can tick the right button without
    // calling ClickValKod.
    connect(ui_->ValKod_0, &QRadioButton::clicked, this, [this] { form_.ClickValKod(0); });
    connect(ui_->ValKod_1, &QRadioButton::clicked, this, [this] { form_.ClickValKod(1); });
    // toggled fires both when this button goes on and when it goes off, so one connection covers
    // the choice between the two ways to combine.
    connect(ui_->Combine_0, &QRadioButton::toggled, this, [this] { refreshEstimate(); });
}

void TotalAnalys::connectSortPanel() {
    // The sort panel.
    connect(ui_->Sort, &QPushButton::clicked, this, [this] {
        // A second click while sorting must not start over, as that would call SortStart in the
        // middle of an ordering.
        if (form_.sortMode()) return;
        form_.SortStart();
        setLocked(false);
        ui_->AtgarderList_To->clear();
    });
    // The form holds both orders, and the row numbers of the lists are passed to it as indexes.
    // Both lists are therefore rebuilt from the form after each move and must not be sorted or
    // filtered on their own.
    connect(ui_->CommandMove_0, &QPushButton::clicked, this, [this] {
        const int r = ui_->MeasureList->currentRow();
        if (r < 0) return;
        form_.SortMoveRight(r);
        ui_->MeasureList->clear();
        for (const std::string& l : form_.SortFromLines()) ui_->MeasureList->addItem(Q(l));
        ui_->AtgarderList_To->clear();
        for (const std::string& l : form_.SortToLines()) ui_->AtgarderList_To->addItem(Q(l));
    });
    connect(ui_->CommandMove_1, &QPushButton::clicked, this, [this] {
        const int r = ui_->AtgarderList_To->currentRow();
        if (r < 0) return;
        form_.SortMoveLeft(r);
        ui_->MeasureList->clear();
        for (const std::string& l : form_.SortFromLines()) ui_->MeasureList->addItem(Q(l));
        ui_->AtgarderList_To->clear();
        for (const std::string& l : form_.SortToLines()) ui_->AtgarderList_To->addItem(Q(l));
    });
    connect(ui_->SortOk, &QPushButton::clicked, this, [this] {
        form_.SortOk();
        // setLocked(true) shows the Edit button outright. SetData comes after it, because its
        // selectionChanged hides the button again when no row is selected.
        setLocked(true);
        SetData();
    });
    connect(ui_->CommandCancel, &QPushButton::clicked, this, [this] {
        form_.SortCancel();
        setLocked(true);
        SetData();
    });
}

void TotalAnalys::connectRun() {
    // The run.
    connect(ui_->AutoAnalyse_0, &QPushButton::clicked, this, &TotalAnalys::startRun);
    connect(ui_->AutoAnalyse_1, &QPushButton::clicked, this, &TotalAnalys::reevaluate);
    connect(ui_->CancelCalc, &QPushButton::clicked, this, &TotalAnalys::stopRun);
    connect(this, &TotalAnalys::calculationDone, this, [this](int done, int planned) {
        // A queued progress call can arrive after the run has been joined; it is then ignored.
        if (!running()) return;
        // The engine's progress line: done of planned, the time so far and left.
        AnalyticProgress p;
        // The counters are 16 bits wide, so larger numbers are capped: 40000 would otherwise wrap
        // to -25536.
        p.ActualSimulations = static_cast<std::int16_t>(std::min(done, 32767));
        p.SimuleringsRäknare[0] = static_cast<std::int16_t>(std::min(planned, 32767));
        p.CombinedBuilding = form_.analysis().CombinedBuilding;
        // A composed building: its step calculations and the zone cells of each.
        if (zoneRuns_ > 0) {
            // With 4 zone runs, 120 planned jobs are shown as 30 step calculations of 4 zone cells
            // each.
            p.SimuleringsRäknare[1] = static_cast<std::int16_t>(std::min(planned / zoneRuns_, 32767));
            p.SimuleringsRäknare[2] = static_cast<std::int16_t>(std::min(zoneRuns_, 32767));
        }
        // `p` is new at each call, so the total time is carried in progressTotal_: given to
        // InfoOfAnalyticText here and read back afterwards.
        p.AnalysTidTotal = progressTotal_;
        const float share = planned > 0 ? static_cast<float>(done) / static_cast<float>(planned) : 0.0f;
        const auto elapsed = static_cast<std::int32_t>(runClock_.elapsed() / 1000);
        ui_->RunindicSiff->setText(Q(InfoOfAnalyticText(p, share, 0, elapsed, s_.text)));
        progressTotal_ = p.AnalysTidTotal;
        // Kept at 1 or more, because a progress bar with the range 0 to 0 turns into a busy
        // indicator.
        ui_->Runindic->setMaximum(std::max(planned, 1));
        ui_->Runindic->setValue(std::min(done, std::max(planned, 1)));
        ui_->RunindicSiffX->setText(QString("%1 / %2").arg(done).arg(planned));
    });
    connect(ui_->ShowResult, &QPushButton::clicked, this, &TotalAnalys::showResults);
    // The export buttons stand beside "Visa resultat".
    int at = ui_->runButtons->indexOf(ui_->ShowResult) + 1;
    for (auto [n, c, what] : {std::tuple{"ToExcel_0", "Förhandsgranska export", AnalysisOutput::Preview},
                              std::tuple{"ToExcel_1", "Exportera till excel", AnalysisOutput::Workbook},
                              std::tuple{"ToBelok", "Skapa indatafil till BELOK program", AnalysisOutput::Belok}}) {
        auto* b = new QPushButton(QString::fromUtf8(c), ui_->ShowResult->parentWidget());
        b->setObjectName(n);
        connect(b, &QPushButton::clicked, this, [this, what = what] { output(what); });
        // `at` starts just after "Visa resultat" and moves on by one, which keeps the buttons in
        // the order listed above.
        ui_->runButtons->insertWidget(at++, b);
        outputButtons_.push_back(b);
    }
    connect(ui_->Resultatlista, &QTableWidget::cellClicked, this, [this](int row, int) { showDetails(row); });
}

void TotalAnalys::connectOptionsPanel() {
    // The options panel.
    connect(ui_->Option_Command, &QPushButton::clicked, this, [this] { showPanel(OptionsPage); });
    connect(ui_->OptionCancel, &QPushButton::clicked, this, [this] { showPanel(EditPage); });
    for (int k = 0; k < 4; ++k) {
        connect(ruleBoxes_[static_cast<std::size_t>(k)], &QCheckBox::clicked, this, [this, k](bool on) {
            // The form is told first, as the row is then drawn from what the form made of the
            // click.
            form_.ClickStopRule(k, on);
            // Checked with no limit yet: the row waits for one.
            fillRule(k, on && !form_.StopRule(k).checked);
        });
        connect(ruleTexts_[static_cast<std::size_t>(k)], &QLineEdit::textEdited, this, [this, k](const QString& t) {
            form_.SetStopRuleLimit(k, S(t));
        });
    }
    connect(ui_->SplitHeat, &QCheckBox::clicked, this, [this](bool on) {
        form_.ClickSplitHeat(on);
        // The form decides the caption and visibility of each rule, so all four rows are read
        // again after the click.
        fillStopRules();
    });
    connect(ui_->SolfangarArea, &QLineEdit::textEdited, this, [this](const QString& t) { form_.SetSolarArea(S(t)); });
    connect(ui_->SolfangarAreaRoof, &QCheckBox::clicked, this, [this](bool on) {
        const std::string t = form_.ClickSolarRoof(on, s_.session->project().building.Bv_Roof(0));
        ui_->SolfangarArea->setEnabled(!on);
        // The form's text replaces the typed area only when the roof is ticked; unticking leaves
        // the text and just unlocks the box.
        if (on) ui_->SolfangarArea->setText(Q(t));
    });
}

void TotalAnalys::connectPricePanel() {
    // The price panel.
    connect(ui_->Priser_Command, &QPushButton::clicked, this, [this] { openPricePanel(true); });
    QCheckBox* tariffBoxes[] = {ui_->Taxesystem_Check_0, ui_->Taxesystem_Check_1, ui_->Taxesystem_Check_2};
    QLabel* pics[] = {ui_->TaxePic_0, ui_->TaxePic_1, ui_->TaxePic_2};
    QPushButton* edits[] = {ui_->EditTaxesystem_0, ui_->EditTaxesystem_1, ui_->EditTaxesystem_2};
    for (int p = 0; p < 3; ++p) {
        // The widget pointers are copied into the lambda, since the arrays they come from end with
        // this function.
        connect(tariffBoxes[p], &QCheckBox::toggled, this, [pic = pics[p], e = edits[p]](bool on) {
            pic->setVisible(on);
            e->setVisible(on);
        });
        connect(edits[p], &QPushButton::clicked, this, [this, p] { editTariff(p); });
    }
    connect(ui_->UsePrice_OffHeat, &QCheckBox::toggled, this, [this](bool on) {
        for (QWidget* w : std::initializer_list<QWidget*>{ui_->ManuellIndata_0, ui_->ManuellIndataLabel_0,
                                                          ui_->ManuellIndataSort_0, ui_->Taxesystem_Check_0})
            w->setVisible(!on);
        // When the heat carrier uses its own prices, its tariff can't apply too. Clearing a set
        // tick raises toggled, which also hides the tariff's picture and edit button.
        if (on) ui_->Taxesystem_Check_0->setChecked(false);
    });
    // Texts and ticks are gathered only on OK and placed in the form's price copy, which
    // StorePrices then takes over. Cancel just leaves the page.
    connect(ui_->PriceOk, &QPushButton::clicked, this, [this] {
        TotalAnalysForm::PriceCopy& c = form_.prices();
        c.price = {S(ui_->ManuellIndata_0->text()), S(ui_->ManuellIndata_1->text()), S(ui_->ManuellIndata_2->text())};
        c.tariff = {ui_->Taxesystem_Check_0->isChecked(), ui_->Taxesystem_Check_1->isChecked(),
                    ui_->Taxesystem_Check_2->isChecked()};
        c.ownHeatPrices = ui_->UsePrice_OffHeat->isChecked();
        form_.StorePrices();
        showPanel(EditPage);
    });
    connect(ui_->PriceCancel, &QPushButton::clicked, this, [this] { showPanel(EditPage); });
}

void TotalAnalys::connectLifePanel() {
    // The service-life panel.
    connect(ui_->LifeTime_Command, &QPushButton::clicked, this, [this] {
        form_.OpenLifePanel();
        // Holds back the textChanged handler, since layOutLives is called outright below. That
        // call is needed because setting the same count again raises no signal, while the years
        // and colours may still have to be refreshed.
        filling_ = true;
        ui_->AntalBrukstiderLabelText->setText(QString::number(form_.life().count));
        filling_ = false;
        layOutLives();
        ui_->AnvandBrukstidsfarg->setChecked(form_.life().useColours);
        ui_->DrawBruksLines->setChecked(form_.life().drawLines);
        showPanel(LivesPage);
    });
    // textChanged rather than textEdited, so that the plus and minus buttons, which set the text
    // in code, lay out the rows too.
    connect(ui_->AntalBrukstiderLabelText, &QLineEdit::textChanged, this, [this] {
        if (!filling_) layOutLives();
    });
    connect(ui_->AntalBrukstiderAdd, &QPushButton::clicked, this, [this] {
        const int n = static_cast<int>(std::lround(NumValueH(S(ui_->AntalBrukstiderLabelText->text()))));
        // No limit is checked here: the new text leads to layOutLives, where the form can hand
        // back a corrected count.
        ui_->AntalBrukstiderLabelText->setText(QString::number(n + 1));
    });
    connect(ui_->AntalBrukstiderSub, &QPushButton::clicked, this, [this] {
        const int n = static_cast<int>(std::lround(NumValueH(S(ui_->AntalBrukstiderLabelText->text()))));
        ui_->AntalBrukstiderLabelText->setText(QString::number(n - 1));
    });
    // Years and colours were put in the panel's copy as they were edited, so only the two ticks
    // are read before StoreLives takes it over.
    connect(ui_->BrukstidsOk, &QPushButton::clicked, this, [this] {
        form_.life().useColours = ui_->AnvandBrukstidsfarg->isChecked();
        form_.life().drawLines = ui_->DrawBruksLines->isChecked();
        form_.StoreLives();
        showPanel(EditPage);
    });
    connect(ui_->BrukstidsCancel, &QPushButton::clicked, this, [this] { showPanel(EditPage); });
}

void TotalAnalys::showPanel(int page) { ui_->Panels->setCurrentIndex(page); }

// Draws rule k from the form's view of it. With `waiting` the view comes from CheckedStopRule,
// because StopRule reports a rule without a limit as unticked and drawing that would undo the
// user's click.
void TotalAnalys::fillRule(int k, bool waiting) {
    const StopRuleView v = waiting ? form_.CheckedStopRule(k) : form_.StopRule(k);
    QCheckBox* box = ruleBoxes_[static_cast<std::size_t>(k)];
    // The old value is put back rather than false, because this also runs inside the constructor's
    // own filling.
    const bool was = filling_;
    filling_ = true;
    box->setChecked(v.checked);
    box->setText(Q(v.caption));
    box->setMinimumWidth(v.widthTwips / kTwipsPerPixel);
    ruleTexts_[static_cast<std::size_t>(k)]->setText(Q(v.limitText));
    box->setVisible(v.rowVisible);
    ruleTexts_[static_cast<std::size_t>(k)]->setVisible(v.limitVisible);
    ruleLabels_[static_cast<std::size_t>(k)]->setVisible(v.limitVisible);
    filling_ = was;
}

void TotalAnalys::fillStopRules() {
    for (int k = 0; k < 4; ++k) fillRule(k);
}

// Refills the edit page from the analysis, and is called after operations that change form_ so
// that list, count, estimate and buttons agree with it again. filling_ gets its former value back,
// so a call nested in another filling doesn't end that one early.
void TotalAnalys::SetData() {
    const TotalAnalysClass& a = form_.analysis();
    const bool was = filling_;
    filling_ = true;
    QRadioButton* methods[] = {ui_->Analysmetod_0, ui_->Analysmetod_1, ui_->Analysmetod_2};
    // Keeps the index inside the three buttons; with any other method number they stay as they
    // are.
    if (a.typ >= 0 && a.typ <= 2) {
        methods[a.typ]->setChecked(true);
        // setChecked raises toggled only when the state changes. It is raised by hand so that the
        // parts that depend on the method are shown or hidden even when the button was already
        // checked.
        emit methods[a.typ]->toggled(true);
    }
    ui_->BatchFile->setChecked(a.BATCH_UseFile != 0);
    emit ui_->BatchFile->toggled(a.BATCH_UseFile != 0);
    ui_->BatchRunDescriptionFile->setText(Q(a.BatchRunDescriptionFile));
    ui_->AntalAtgarder->setText(QString::number(a.AntalÅtgärder));
    (form_.CombineOption() == 0 ? ui_->Combine_0 : ui_->Combine_1)->setChecked(true);
    ui_->UseAllMeasures->setChecked(a.UseAllMeasure != 0);
    // Clearing the list loses the selection, so the row is remembered and selected again if the
    // new list still reaches that far.
    const int row = ui_->MeasureList->currentRow();
    ui_->MeasureList->clear();
    for (const std::string& l : form_.MeasureLines()) ui_->MeasureList->addItem(Q(l));
    if (row >= 0 && row < ui_->MeasureList->count()) ui_->MeasureList->setCurrentRow(row);
    const bool results = form_.HasResults();
    ui_->ShowResult->setVisible(results);
    ui_->AutoAnalyse_1->setVisible(results);
    for (QAction* c : copyItems_) c->setVisible(results);
    for (QWidget* b : outputButtons_) b->setVisible(results);
    filling_ = was;
    refreshEstimate();
    selectionChanged();
}

void TotalAnalys::refreshEstimate() {
    const double each = measuredSeconds_ > 0 ? measuredSeconds_ : s_.secondsPerCalculation;
    ParallelOptions po;
    po.threads = s_.threads;
    const unsigned threads = measuredSeconds_ > 0 ? 1u : std::max(1u, ParallelThreadCount(po, 1u << 16));
    ui_->CalcTid->setText(Q(form_.CheckAnalyseTime(ui_->Combine_0->isChecked(), each, threads, s_.decimalSign)));
}

void TotalAnalys::selectionChanged() {
    // While sorting, the rows are those of the sort list and not measure numbers, so the buttons
    // that act on a measure stay hidden.
    const bool selected = ui_->MeasureList->currentRow() >= 0 && !form_.sortMode();
    ui_->Edit->setVisible(selected);
    ui_->PotIn->setVisible(selected);
    ui_->Clone_Command->setVisible(selected);
}

void TotalAnalys::countEdited() {
    // A refused count leaves a text to show, and the box goes back to the number the analysis has.
    if (const auto refused = form_.SetCount(S(ui_->AntalAtgarder->text()))) {
        ui().message(*refused, title(), MessageIcon::Warning);
        ui_->AntalAtgarder->setText(QString::number(form_.analysis().AntalÅtgärder));
        return;
    }
    // SetData writes the analysis's count into the box, so the typed text is put back to leave the
    // user's typing undisturbed.
    const QString keep = ui_->AntalAtgarder->text();
    SetData();
    ui_->AntalAtgarder->setText(keep);
}

// `editing` is false when sorting starts and true when it ends. Sorting locks all that could
// change or use the analysis meanwhile: method, count, runs, results, menus, OK and Cancel.
void TotalAnalys::setLocked(bool editing) {
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->AnalysmetodFrame, ui_->BatchFile, ui_->BatchRunDescriptionFileCommand,
                                                      ui_->BatchRunDescriptionFile, ui_->ValKod_0, ui_->ValKod_1,
                                                      ui_->AntalAtgarder, ui_->ShowResult, ui_->AutoAnalyse_0,
                                                      ui_->AutoAnalyse_1, ui_->ok, ui_->Cancel})
        w->setEnabled(editing);
    for (QWidget* b : outputButtons_) b->setEnabled(editing);
    // The menus are found by object name, and one that isn't found is skipped. The menu's action
    // is hidden because that is what takes its title out of the menu bar.
    for (const char* m : {"MNU_File", "MNUEdit", "mnuFav"})
        if (auto* menu = findChild<QMenu*>(m)) menu->menuAction()->setVisible(editing);
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->Add, ui_->Delete, ui_->Sort, ui_->Edit, ui_->GoTox})
        w->setVisible(editing);
    ui_->SortFrame->setVisible(!editing);
    // These two are hidden but not shown again here; selectionChanged does that, since they need a
    // selected row.
    if (!editing) {
        ui_->PotIn->hide();
        ui_->Clone_Command->hide();
    }
}

void TotalAnalys::chooseFavourite(const Favourite& f) {
    if (running()) return;
    showPanel(EditPage);
    const FavouriteOutcome out = form_.ChooseFavourite(f, templates_);
    if (out.caption) setWindowTitle(Q(*out.caption));
    // The count step: the box shows the measures the analysis now has.
    if (out.countStep) SetData();
}

void TotalAnalys::notAvailable() { ui().message(text(9304, "Not available yet"), title()); }

void TotalAnalys::addMeasure() {
    if (!s_.editMeasure) return notAvailable();
    // 0 asks for a new measure, as measures are numbered from 1; editMeasure passes row r as r +
    // 1.
    if (s_.editMeasure(this, form_.analysis(), 0)) {
        // The new count goes through SetCount, the same way as a count typed in the box.
        form_.SetCount(std::to_string(form_.analysis().AntalÅtgärder));
        SetData();
    }
}

void TotalAnalys::editMeasure() {
    const int r = ui_->MeasureList->currentRow();
    if (r < 0 || form_.sortMode()) return;
    if (!s_.editMeasure) return notAvailable();
    if (s_.editMeasure(this, form_.analysis(), r + 1)) SetData();
}

void TotalAnalys::deleteMeasure() {
    const int r = ui_->MeasureList->currentRow();
    if (r < 0) return;
    if (!ui().yes(form_.DeleteQuestion(r), text(13763, "Ta bort!"), false)) return;
    form_.Delete(r);
    SetData();
}

void TotalAnalys::cloneMeasure() {
    const int r = ui_->MeasureList->currentRow();
    if (r < 0) return;
    // Checked before the question, so the user isn't asked to confirm a copy there is no room for.
    if (form_.analysis().AntalÅtgärder >= TotalAnalysClass::kMaxMeasures) {
        ui().message(text(9305, "Analysen rymmer inte fler åtgärder (högst 255)."), text(13764, "Klona!"),
                     MessageIcon::Warning);
        return;
    }
    if (!ui().yes(form_.CloneQuestion(r), text(13764, "Klona!"), false)) return;
    form_.Clone(r);
    SetData();
}

// "Lägg in denna i KD7": the measure goes into the building in memory; the
// next run starts from it. Cancel puts the building back.
void TotalAnalys::putIn() {
    const int r = ui_->MeasureList->currentRow();
    if (r < 0 || running()) return;
    MeasureRunState run;
    ProgramSettings& settings = s_.session->services().settings;
    // The measure is applied to copies, and the project and schedules are replaced only after that
    // has returned. An exception on the way leaves both as they were.
    KD7module copy(s_.session->project());
    ShemaGrupp schedules(settings.GS());
    SetTotalAnalysFaktorer(form_.analysis(), r + 1, {copy, &schedules, s_.session->services().heatPlants,
                           s_.session->services().text}, run);
    // The project keeps its own stored analysis, whatever applying the measure did to the one in
    // the copy. The window's edits reach the project only through store.
    copy.MeasuresAnalysis = s_.session->project().MeasuresAnalysis;
    s_.session->project() = std::move(copy);
    settings.GS() = schedules;
    // From now on closing without storing restores start_, closeEvent counts the window as
    // changed, and startRun says that the run includes the measures put in.
    measuresPutIn_ = true;
    for (const std::string& n : run.notices) ui().message(n, title(), MessageIcon::Warning);
}

// "Lägg in dessa data i KD7": the measure goes into the project's building,
// which is calculated; then the window closes as the close box does.
void TotalAnalys::goTox() {
    const int r = ui_->MeasureList->currentRow();
    if (r < 0 || running()) return;
    putIn();
    // The changed building becomes the one to fall back on and the flag is cleared, so close() no
    // longer takes the measure out again, whichever answer it gets.
    start_ = s_.session->project();
    startSchedules_ = s_.session->services().settings.GS();
    measuresPutIn_ = false;
    s_.session->SetChangeTime();
    // Calculated before projectChanged is called, so that whoever listens finds the project with
    // the measure already calculated.
    s_.session->Calculate("Totalanalys 1", 2);
    if (s_.projectChanged) s_.projectChanged();
    close();
}

void TotalAnalys::output(AnalysisOutput what) {
    if (running()) return;
    if (!s_.output) return notAvailable();
    s_.output(this, form_.analysis(), what);
}

void TotalAnalys::showResults() {
    if (!s_.showResults) return notAvailable();
    s_.showResults(this, form_.analysis());
}

// Takes copies of the analysis, building and schedules on the window's thread and gives them to
// worker_. For a composed building the file must exist and load, or the run ends before any thread
// is started. The worker touches no widget; it reports by queued calls.
void TotalAnalys::startRun() {
    if (running()) return;
    ui_->VARMESAKNAS->hide();
    const bool composed = ui_->Analysmetod_1->isChecked();
    if (composed) {
        const std::filesystem::path f = S(ui_->BatchRunDescriptionFile->text());
        // With an error_code a path that can't be examined counts as no file instead of throwing.
        std::error_code ec;
        if (f.empty() || !std::filesystem::is_regular_file(f, ec)) {
            ui().message(text(19140, "Du måste mata in en korrekt sammansättningsfil som ska analyseras!"), title());
            return;
        }
        form_.analysis().BatchRunDescriptionFile = f.string();
    }
    // On is stored as -1, not 1.
    form_.analysis().KombineraÅtgärder = ui_->Combine_0->isChecked() ? -1 : 0;
    // The form is now in its running state, so each way out without a result must call RunStopped,
    // as the failed load below and runFinished do.
    TotalAnalysClass toRun = form_.RunStart();
    if (s_.ProjectAnalysisState) *s_.ProjectAnalysisState = 1;
    // The run starts from the building in memory (with the measures put in).
    runStart_ = std::make_shared<KD7module>(s_.session->project());
    // These two stay after the run, because store() passes them to the reset window as the
    // building the results apply to.
    runStartSchedules_ = std::make_shared<ShemaGrupp>(s_.session->services().settings.GS());
    ui_->RunStart->setText(Q(composed ? text(9162, "Analysen gäller den sammansatta byggnaden i filen ") +
                                            toRun.BatchRunDescriptionFile
                             : measuresPutIn_ ? text(9306, "Analysen utgår från byggnaden med de inlagda åtgärderna.")
                                              : text(9307, "Analysen utgår från byggnaden som den var när fönstret öppnades.")));
    ui_->RunIndikator->show();
    ui_->Runindic->show();
    ui_->CancelCalc->show();
    ui_->Runindic->setValue(0);
    ui_->RunindicSiff->clear();
    ui_->RunindicSiffX->clear();
    ui_->Resultatlista->setRowCount(0);
    ui_->Resultatlistap->setRowCount(0);
    // Disabling Panels keeps the analysis from being edited during the run. runFinished enables
    // the same four again.
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->AutoAnalyse_0, ui_->AutoAnalyse_1, ui_->ok, ui_->Panels})
        w->setEnabled(false);
    // An earlier stop leaves the flag set, and the new run would end at once if it weren't cleared
    // before the thread starts.
    stop_ = false;
    runClock_.start();
    progressTotal_ = 0;

    ComposedBuilding zones;
    if (composed) {
        zones = LoadComposedBuilding(toRun.BatchRunDescriptionFile, s_.sessions, s_.text);
        if (!zones.ok) {
            ui().message(zones.message, title(), MessageIcon::Warning);
            form_.RunStopped();
            if (s_.ProjectAnalysisState) *s_.ProjectAnalysisState = form_.ProjectAnalysisState;
            ui_->RunIndikator->hide();
            for (QWidget* w : std::initializer_list<QWidget*>{ui_->AutoAnalyse_0, ui_->AutoAnalyse_1, ui_->ok, ui_->Panels})
                w->setEnabled(true);
            return;
        }
    }
    // The progress counts jobs: a composed building's step calculation is a
    // job for each of its zone cells.
    zoneRuns_ = composed ? AutoAnalysOptionsOf(zones).zoneRuns : 0;
    // A building that isn't composed counts one job per calculation; without the minimum of 1 its
    // planned number would be multiplied by 0.
    const int runs = std::max(zoneRuns_, 1);
    auto out = std::make_shared<RunOutcome>();
    // toRun is empty after this; the worker, the calculator and runFinished all use the analysis
    // in `out`.
    out->analysis = std::move(toRun);
    // Local copies let the thread own what it needs and leave the members to the window's thread.
    auto start = runStart_;
    auto schedules = runStartSchedules_;
    SessionFactory sessions = s_.sessions;
    const unsigned threads = s_.threads;
    // Assigning to a std::thread that is still joinable ends the program, so runFinished joins the
    // old one before the buttons allow a new run.
    worker_ = std::thread([this, out, start, schedules, sessions, threads, composed, runs, zones = std::move(zones),
                          text = s_.text] {
        QElapsedTimer clock;
        clock.start();
        try {
            ParallelOptions po;
            po.threads = threads;
            po.stopFlag = &stop_;
            po.stopRequested = [this] { return stop_.load(); };
            auto done = std::make_shared<int>(0);
            // A first guess that ao.progress below replaces when the engine reports its own
            // number. 30 calculations of a building with 4 zone runs count as 120 jobs.
            auto planned = std::make_shared<int>(PlannedSimulations(out->analysis.AntalÅtgärder) * runs);
            po.progress = [this, done, planned](std::size_t, std::size_t) {
                // Plain copies are taken so that the queued call carries the numbers of this
                // moment and not those at its delivery.
                const int d = ++*done, n = *planned;
                QMetaObject::invokeMethod(this, [this, d, n] { emit calculationDone(d, n); }, Qt::QueuedConnection);
            };
            std::unique_ptr<ProjectStepCalculator> calc =
                composed ? std::make_unique<ProjectStepCalculator>(zones, out->analysis, sessions, po)
                         : std::make_unique<ProjectStepCalculator>(start, schedules, out->analysis, sessions, po);
            AutoAnalysOptions ao = composed ? AutoAnalysOptionsOf(zones) : AutoAnalysOptionsOf(*start);
            // The engine's progress only updates the planned number; the finished jobs are counted
            // in po.progress.
            ao.progress = [planned, runs](int, int n) { *planned = std::max(n, 1) * runs; };
            ao.text = text;
            out->result = AutoAnalys(out->analysis, *calc, ao);
        } catch (const std::exception& e) {
            // An exception that leaves a thread function ends the program, so whatever is thrown
            // is turned into a text for runFinished.
            out->threw = true;
            out->why = ReasonIn(e, text);
        } catch (...) {
            out->threw = true;
            out->why = TextOrDefault(text, 13767, "Analysen misslyckades");
        }
        out->seconds = clock.elapsed() / 1000.0;
        // `out` is shared, so the outcome lives until the call is delivered. If the window is
        // destroyed first, Qt drops the call, because `this` is its receiver.
        QMetaObject::invokeMethod(this, [this, out] { runFinished(out); }, Qt::QueuedConnection);
    });
}

// Only raises the flag and hides the progress. The controls stay disabled until the worker has
// noticed the flag and runFinished enables them.
void TotalAnalys::stopRun() {
    stop_ = true;
    ui_->RunIndikator->hide();
}

// Blocks the window's thread until the worker has ended. The worker's calls to the window are
// queued and never wait for an answer, so they can't lock the join.
void TotalAnalys::waitForRun() {
    if (!worker_.joinable()) return;
    stop_ = true;
    worker_.join();
}

void TotalAnalys::runFinished(std::shared_ptr<RunOutcome> out) {
    // Posting this call was the worker's last action, so the join takes hardly any time.
    if (worker_.joinable()) worker_.join();
    if (stored_) return;  // closed meanwhile: nothing of the run is kept
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->AutoAnalyse_0, ui_->AutoAnalyse_1, ui_->ok, ui_->Panels})
        w->setEnabled(true);
    // The flag counts even if the calculation got through before it noticed: after a stop no
    // result is taken over.
    const bool stopped = stop_.load() || out->result.stopped || out->threw || !out->result.ran;
    if (stopped) {
        // The window goes back to what it was before the run.
        form_.RunStopped();
        if (s_.ProjectAnalysisState) *s_.ProjectAnalysisState = form_.ProjectAnalysisState;
        ui_->RunIndikator->hide();
        // An exception's text goes before the engine's message. A plain stop leaves the text empty
        // and shows no message.
        std::string why = out->threw ? out->why : (!out->result.ran ? out->result.message : std::string());
        if (!why.empty()) ui().message(why, title(), MessageIcon::Warning);
        SetData();
        emit runEnded(true);
        return;
    }
    // 40 simulations in 20 seconds are kept as 0.5 seconds each, which refreshEstimate uses from
    // the SetData below on.
    if (out->result.ActualSimulations > 0 && out->seconds > 0)
        measuredSeconds_ = out->seconds / out->result.ActualSimulations;
    // The candidates are listed as the run tried them, on the steps as it
    // took them; the package as stored, sorted or not.
    const bool sort = ui_->Sortafter->isChecked();
    AnalysisResultList asRun;
    if (sort) {
        // Must be made before SortPackage reorders the result. Its candidates and stored rows
        // replace those of the sorted list further down.
        asRun = ResultListOf(out->analysis, out->result, s_.decimalSign, s_.text);
        SortPackage(out->result, out->analysis);
    }
    form_.RunFinished(out->analysis, out->result);
    lastRun_ = std::make_shared<const AutoAnalysResult>(out->result);
    results_ = ResultListOf(form_.analysis(), out->result, s_.decimalSign, s_.text);
    if (sort) {
        results_.candidates = std::move(asRun.candidates);
        results_.stored = std::move(asRun.stored);
    }
    // Element 0 is a filler for the reference row, so that element i belongs to step i and to row
    // i of the package list. reevaluate uses the same index for all of them.
    IntRänta_.assign(1, 0.0f);
    IntRäntaTot_.assign(1, 0.0f);
    for (std::size_t i = 1; i < out->result.steps.size(); ++i) {
        IntRänta_.push_back(out->result.steps[i].IntRänta);
        IntRäntaTot_.push_back(out->result.steps[i].IntRäntaTot);
    }
    ui_->Runindic->hide();
    ui_->CancelCalc->hide();
    ui_->RunindicSiff->setText(Q(out->result.progress));
    ui_->RunindicSiffX->setText(Q(out->result.summary));
    fillResultList();
    std::string notices;
    for (const std::string& n : out->result.notices) notices += (notices.empty() ? "" : "\n") + n;
    // The form has its results now, so this brings out the buttons for results, export and
    // re-evaluation.
    SetData();
    if (!notices.empty()) ui_->RunStart->setText(ui_->RunStart->text() + "\n" + Q(notices));
    emit runEnded(false);
    if (s_.showResults) s_.showResults(this, form_.analysis());
}

// Judges the steps of the last run again without a new calculation. The form returns the numbers
// of the steps it keeps, and the list, the rates and lastRun_ are cut down to match.
void TotalAnalys::reevaluate() {
    if (running() || !form_.HasResults()) return;
    form_.RunStart();
    const std::vector<int> kept = form_.Reevaluate(IntRänta_, IntRäntaTot_);
    // The list keeps the reference and the steps still in the package, in their new order.
    std::vector<ResultListRow> rows;
    // With kept = {1, 3} the old step 3 becomes row 2 and its rates move to element 2, with the
    // filler and the reference still at 0.
    std::vector<float> rate{0.0f}, rateTot{0.0f};
    if (!results_.final.empty()) rows.push_back(results_.final.front());
    for (int i : kept) {
        if (i < static_cast<int>(results_.final.size())) rows.push_back(results_.final[static_cast<std::size_t>(i)]);
        rate.push_back(IntRänta_[static_cast<std::size_t>(i)]);
        rateTot.push_back(IntRäntaTot_[static_cast<std::size_t>(i)]);
    }
    results_.final = std::move(rows);
    IntRänta_ = std::move(rate);
    IntRäntaTot_ = std::move(rateTot);
    if (lastRun_) {
        auto k = std::make_shared<AutoAnalysResult>(KeptSteps(*lastRun_, kept));
        if (ui_->Sortafter->isChecked()) {
            // The kept steps ordered again by their own profitability, the
            // running figures worked out in the new order.
            TotalAnalysClass a = form_.analysis();
            for (int j = 1; j <= a.AntalÅtgärder; ++j) {
                if (!a.ÅtgärdIfAny(j)) continue;
                // The place is renumbered to match the steps left in `k`, before SortPackage uses
                // both. With kept = {1, 3} a measure at place 3 gets 2, one at place 2 gets 0, and
                // one without a place is left alone.
                std::int16_t& x = a.Åtgärd(j).OrdningsPlats;
                const auto at = std::find(kept.begin(), kept.end(), static_cast<int>(x));
                if (x >= 1) x = at == kept.end() ? 0 : static_cast<std::int16_t>(at - kept.begin() + 1);
            }
            SortPackage(*k, a);
            form_.RunFinished(a, *k);
            AnalysisResultList list = ResultListOf(form_.analysis(), *k, s_.decimalSign, s_.text);
            // Only the package rows are replaced; the candidates shown by showDetails are still
            // those of the run.
            results_.final = std::move(list.final);
            IntRänta_.assign(1, 0.0f);
            IntRäntaTot_.assign(1, 0.0f);
            for (std::size_t i = 1; i < k->steps.size(); ++i) {
                IntRänta_.push_back(k->steps[i].IntRänta);
                IntRäntaTot_.push_back(k->steps[i].IntRäntaTot);
            }
        }
        // The reduced run replaces the old one, so a further re-evaluation counts its steps in the
        // same numbering as the rates and rows.
        lastRun_ = std::move(k);
    }
    fillResultList();
    SetData();
    if (s_.showResults) s_.showResults(this, form_.analysis());
}

void TotalAnalys::fillResultList() {
    QTableWidget* t = ui_->Resultatlista;
    t->setRowCount(static_cast<int>(results_.final.size()));
    // setItem gives each item to the table, which deletes it when it is replaced or its row is
    // removed.
    for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < kResultColumns; ++c)
            t->setItem(r, c, new QTableWidgetItem(Q(results_.final[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])));
    // The details belonged to a row of the earlier list, so they are emptied until a row is
    // clicked again.
    ui_->Resultatlistap->setRowCount(0);
}

void TotalAnalys::showDetails(int row) {
    QTableWidget* d = ui_->Resultatlistap;
    d->setRowCount(0);
    if (row < 0 || row >= static_cast<int>(results_.final.size())) return;
    // The row's measure: its candidate rows pass by pass.
    const int m = std::atoi(results_.final[static_cast<std::size_t>(row)][0].c_str());
    // The measure's number is read from the text in the row's first column; a cell that doesn't
    // begin with a number gives 0.
    const std::vector<ResultListRow> rows = results_.stored.Selection(m);
    // At most 100 rows are shown; the rest are left out.
    const int n = std::min<int>(100, static_cast<int>(rows.size()));
    d->setRowCount(n);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < kResultColumns; ++c)
            d->setItem(r, c, new QTableWidgetItem(Q(rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])));
}

void TotalAnalys::layOutLives() {
    std::string corrected;
    const int n = form_.LayOutLives(S(ui_->AntalBrukstiderLabelText->text()), &corrected);
    // An emptied box leaves the rows as they are, so the user can clear it and type a new number.
    if (ui_->AntalBrukstiderLabelText->text().isEmpty()) return;
    if (!corrected.empty()) {
        // Without this, setting the corrected text would raise textChanged and call this method
        // again from within itself.
        filling_ = true;
        ui_->AntalBrukstiderLabelText->setText(Q(corrected));
        filling_ = false;
    }
    // A count of 14 shows 12 rows on the left and 2 on the right, and so the heads of both sides.
    for (int r = 0; r < kLifeRows; ++r) {
        const bool shown = r < n;
        lifeLabels_[static_cast<std::size_t>(r)]->setVisible(shown);
        lifeYears_[static_cast<std::size_t>(r)]->setVisible(shown);
        lifeColours_[static_cast<std::size_t>(r)]->setVisible(shown);
        if (!shown) continue;
        lifeYears_[static_cast<std::size_t>(r)]->setText(
            Q(ShortSingleText(form_.life().years[static_cast<std::size_t>(r) + 1], s_.decimalSign)));
        Paint(lifeColours_[static_cast<std::size_t>(r)], form_.life().colours[static_cast<std::size_t>(r) + 1]);
    }
    lifeHeads_[0]->setVisible(n > 0);
    lifeHeads_[1]->setVisible(n > 0);
    lifeHeads_[2]->setVisible(n > 12);
    lifeHeads_[3]->setVisible(n > 12);
}

// `fromButton` makes the heat price handler run even if its tick doesn't change. Opened from the
// menu, only a change of the tick runs it.
void TotalAnalys::openPricePanel(bool fromButton) {
    form_.OpenPricePanel();
    const TotalAnalysForm::PriceCopy& c = form_.prices();
    QLineEdit* boxes[] = {ui_->ManuellIndata_0, ui_->ManuellIndata_1, ui_->ManuellIndata_2};
    QCheckBox* tariffs[] = {ui_->Taxesystem_Check_0, ui_->Taxesystem_Check_1, ui_->Taxesystem_Check_2};
    for (int p = 0; p < 3; ++p) {
        boxes[p]->setText(Q(c.price[static_cast<std::size_t>(p)]));
        tariffs[p]->setChecked(c.tariff[static_cast<std::size_t>(p)]);
        // Raised by hand because setChecked is silent when nothing changes, and the picture and
        // edit button must follow the tick in any case.
        emit tariffs[p]->toggled(c.tariff[static_cast<std::size_t>(p)]);
    }
    // Comes after the tariffs, because its handler clears the heat tariff's tick when the heat
    // carrier uses its own prices.
    ui_->UsePrice_OffHeat->setChecked(c.ownHeatPrices);
    if (fromButton) emit ui_->UsePrice_OffHeat->toggled(c.ownHeatPrices);
    showPanel(PricesPage);
}

// The tariff editor on the carrier's own tariff, edited in place; no
// calculation follows ("NoCalc").
void TotalAnalys::editTariff(int p) {
    TotalAnalysClass& a = form_.analysis();
    Taxesystem_Class& tariff = p == 0 ? a.PrisVärmeTaxeSystem() : p == 1 ? a.PrisElTaxeSystem() : a.PrisKylaTaxeSystem();
    // The editor works on this price object by reference and is still open when this method
    // returns, so the accepted handler's shared pointer keeps it alive.
    auto price = std::make_shared<PriceAdvanced>();
    price->TaxeSystem = 2;
    price->Taxa_man = tariff;
    auto* w = new Fjarrvarmetaxa_man(*price, ui(), s_.tariffFavourites, this);
    w->setTexts(s_.text);
    w->setObjectName("Fjarrvarmetaxa");
    w->setProperty("callerTag", "NoCalc");
    w->setAttribute(Qt::WA_DeleteOnClose);
    // show() returns at once; the modality is what keeps the rest of the program from changing the
    // analysis while the editor is open.
    w->setWindowModality(Qt::ApplicationModal);
    connect(w, &QDialog::accepted, this, [this, p, price] {
        TotalAnalysClass& an = form_.analysis();
        Taxesystem_Class& t = p == 0 ? an.PrisVärmeTaxeSystem() : p == 1 ? an.PrisElTaxeSystem() : an.PrisKylaTaxeSystem();
        // Assigns only the Taxesystem_man_Class part, so what Taxesystem_Class adds to it keeps
        // its values. The tariff goes straight into the analysis, not through the price copy.
        static_cast<Taxesystem_man_Class&>(t) = price->Taxa_man;
    });
    w->show();
}

// Ends the window with the project as it was found. The worker is joined before the project is
// touched, and stored_ then makes a second call, and a runFinished still in the queue, do nothing.
void TotalAnalys::closeWithoutStoring() {
    if (stored_) return;
    waitForRun();
    stored_ = true;
    // A building with measures put in goes back to the one the window found.
    if (measuresPutIn_) {
        KD7module back(start_);
        // start_ is a whole project from when the window opened, so the project's present analysis
        // is carried over into it before the swap.
        back.MeasuresAnalysis = s_.session->project().MeasuresAnalysis;
        s_.session->project() = std::move(back);
        s_.session->services().settings.GS() = startSchedules_;
        measuresPutIn_ = false;
    }
    if (s_.ProjectAnalysisState) *s_.ProjectAnalysisState = 0;
    if (s_.showMain) s_.showMain(true);
}

// Hands the edited analysis and the favourites to the project and settings. Measures put in stay
// in the building here, unless the reset window then loads another one.
void TotalAnalys::store() {
    if (stored_) return;
    waitForRun();
    stored_ = true;
    s_.session->project().MeasuresAnalysis.CopyOf(form_.analysis());
    StoreFavourites(s_.session->services().settings, favourites_);
    s_.session->SetChangeTime();
    if (form_.NeedsReset == 1) {
        // The building the run started from, or the one the window found.
        TotalAnalys_Reset::Buildings b{start_, runStart_ ? *runStart_ : start_, startSchedules_,
                                       runStartSchedules_ ? *runStartSchedules_ : startSchedules_};
        // The window gets its own copies of the buildings and this window's parent as its own,
        // since this window is about to close and must not take it along.
        auto* r = new TotalAnalys_Reset(*s_.session, std::move(b), form_.LoadedImplementations > 0, s_.projectChanged, s_.ProjectAnalysisState,
                                        parentWidget());
        r->setAttribute(Qt::WA_DeleteOnClose);
        reset_ = r;
        if (s_.showMain) s_.showMain(true);
        r->show();
    } else {
        if (s_.projectChanged) s_.projectChanged();
        if (s_.showMain) s_.showMain(true);
    }
}

void TotalAnalys::accept() {
    // Stored before the base class closes the dialog and tells its listeners, who then find the
    // project up to date.
    store();
    QDialog::accept();
}

void TotalAnalys::reject() {
    closeWithoutStoring();
    QDialog::reject();
}

// The close box and "Exit": asked only while nothing is stored yet.
void TotalAnalys::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // The event comes both when the window becomes active and when it ceases to be; only the
    // former is acted on.
    if (e->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    // No larger than the screen.
    if (const QScreen* screen = this->screen()) {
        const QSize room = screen->availableGeometry().size();
        if (height() > room.height() || width() > room.width())
            resize(std::min(width(), room.width()), std::min(height(), room.height()));
    }
    // A result window left open goes: the analysis may change from here.
    for (TotalAnalysResultat* r : findChildren<TotalAnalysResultat*>(QString(), Qt::FindDirectChildrenOnly))
        if (r->isVisible()) r->close();
    // `this` is the timers' context object, so neither of them fires once the window is gone.
    QTimer::singleShot(300, this, [this] { raise(); });
    QTimer::singleShot(500, this, [this] {
        if (ui_->MeasureList->count() > 0 && !running()) ui_->MeasureList->setCurrentRow(0);
    });
}

void TotalAnalys::closeEvent(QCloseEvent* e) {
    // Nothing changed since the window opened: nothing to ask about.
    const bool changed = !(form_.analysis() == opened_) || form_.NeedsReset == 1 || measuresPutIn_;
    // Still needed when nothing changed, because it joins the worker, resets the analysis state
    // and shows the main window. It also sets stored_, which skips the question below.
    if (!stored_ && !changed) closeWithoutStoring();
    if (!stored_) {
        const int answer = ui().ask(text(13765, "Vill du spara värden?"), text(13766, "Spara värden"), Buttons::YesNoCancel,
                                  AnswerYes);
        if (answer == AnswerCancel) {
            // Ignoring the event keeps the window open with nothing stored or put back.
            e->ignore();
            return;
        }
        if (answer == AnswerYes) store();
        else closeWithoutStoring();
    }
    // QDialog's handler calls reject(), which leads to closeWithoutStoring again. stored_ is set
    // by now, so that call returns at once and undoes nothing.
    QDialog::closeEvent(e);
}

// Lets the user choose which building the project goes on with: the one found, the one with the
// measures, or one with ticked measures. Each choice ends in load(). `measuredShown` hides the
// second button when there is no loaded measure to show.
TotalAnalys_Reset::TotalAnalys_Reset(ProjectSession& session, Buildings buildings, bool measuredShown,
                                     std::function<void()> changed, std::int16_t* analysisState, QWidget* parent)
    : QDialog(parent),
      session_(session),
      b_(std::move(buildings)),
      changed_(std::move(changed)),
      analysisState_(analysisState),
      ui_(std::make_unique<Ui::TotalAnalys_Reset>()) {
    ui_->setupUi(this);
    if (session_.services().text) TranslateDesignCaptions(*this, session_.services().text, kResetCaptions);
    ui_->ValAvByggnadDo_1->setVisible(measuredShown);
    ui_->AllaAtgarder->hide();
    connect(ui_->ValAvByggnadDo_0, &QPushButton::clicked, this, [this] { choose(0); });
    connect(ui_->ValAvByggnadDo_1, &QPushButton::clicked, this, [this] { choose(1); });
    connect(ui_->ValAvByggnadDo_2, &QPushButton::clicked, this, [this] { choose(2); });
    connect(ui_->ok, &QPushButton::clicked, this, &TotalAnalys_Reset::applyTicked);
    // Cancel only folds away the tick list; the window stays open for another choice.
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { ui_->AllaAtgarder->hide(); });
}

TotalAnalys_Reset::~TotalAnalys_Reset() = default;

// The two whole choices load at once. The third fills the tick list from the project's stored
// analysis and waits for applyTicked.
void TotalAnalys_Reset::choose(int which) {
    if (which == 0) return load(ResetChoice::Original, {}, "Totalanalys Reset 2");
    if (which == 1) return load(ResetChoice::Measured, {}, "Totalanalys Reset 3");
    // Every measure of the analysis gets its box.
    const TotalAnalysClass& a = session_.project().MeasuresAnalysis;
    TotalAnalysForm f(a);
    const std::vector<bool> taken = f.TakenMeasures();
    const std::vector<std::string> lines = f.MeasureLines();
    ui_->Atg->clear();
    // Row i stands for measure i + 1. A number without a measure shows the form's line instead of
    // a name.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TotalAnalysÅtgärdClass* m = a.ÅtgärdIfAny(static_cast<int>(i) + 1);
        auto* item = new QListWidgetItem(Q(m ? m->Namn : lines[i]), ui_->Atg);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Measures the analysis took into its package start ticked, so pressing OK right away
        // loads that package.
        item->setCheckState(taken[i] ? Qt::Checked : Qt::Unchecked);
    }
    ui_->AllaAtgarder->show();
}

void TotalAnalys_Reset::applyTicked() {
    std::vector<bool> ticked;
    // Element i is the tick of measure i + 1, in the order choose() filled the list.
    for (int i = 0; i < ui_->Atg->count(); ++i) ticked.push_back(ui_->Atg->item(i)->checkState() == Qt::Checked);
    load(ResetChoice::PartlyMeasured, ticked, "Totalanalys Reset 1");
}

void TotalAnalys_Reset::load(ResetChoice choice, const std::vector<bool>& ticked, const char* changeName) {
    const bool original = choice == ResetChoice::Original;
    // The original choice starts from the building the window found. The others start from the one
    // the run began with, which may already hold measures put in, and BuildingOfChoice adds the
    // measures to it.
    KD7module building(original ? b_.original : b_.start);
    ShemaGrupp schedules(original ? b_.originalSchedules : b_.startSchedules);
    // A copy is handed over, so the project's stored analysis stays as it is whatever
    // BuildingOfChoice does with this one.
    TotalAnalysClass a(session_.project().MeasuresAnalysis);
    const std::vector<std::string> notices =
        BuildingOfChoice(a, choice, ticked, building, schedules, session_.services().heatPlants, session_.services().text);
    // Both buildings were copied before or apart from the stored analysis, so the project's
    // present one must be carried over before the move replaces it.
    building.MeasuresAnalysis = session_.project().MeasuresAnalysis;
    session_.project() = std::move(building);
    session_.services().settings.GS() = schedules;
    if (analysisState_) *analysisState_ = 0;
    session_.SetChangeTime();
    // Comes after the new building and schedules are both in place, and before changed_, so that
    // listeners find a calculated project.
    session_.Calculate(changeName, 2);
    const std::string title = TextOrDefault(session_.services().text, 6265, "Totalanalys");
    for (const std::string& n : notices) session_.services().ui.message(n, title, MessageIcon::Warning);
    if (changed_) changed_();
    accept();
}

}  // namespace kd7

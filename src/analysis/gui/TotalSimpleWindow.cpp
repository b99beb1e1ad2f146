/*
 * Lets the user build a profitability comparison out of building simulations: a stored ground,
 * variants with a measure each, and places that can be edited, moved or deleted. The widgets only
 * pass texts and clicks on to form_, which holds the analysis; after a change, drawTable,
 * fillPlaces and showWorking bring the widgets back in line with it. The flag filling_ is set
 * while code writes to widgets, so that their change signals are not taken for user input. Each
 * variant's building lies as a file in the work folder work_, from which it can replace the
 * session's project or travel along in a stored .tos file.
 */
#include "analysis/gui/TotalSimpleWindow.h"
#include "analysis/InvestmentValues.h"
#include "platform/WordedError.h"

#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"
#include "platform/XlsxWorkbook.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "settings/schedules/ShemaGrupp.h"
#include "simulation/project/KD7module.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

namespace kd7 {

namespace {
// std::string holds UTF-8 throughout this window; fromStdString and toStdString convert from and
// to it, so å, ä and ö survive both ways.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
// A text of the program's language, with its values put in.
std::string Said(const ProjectSession& s, int n, std::string_view builtIn, std::initializer_list<std::string> values = {}) {
    return TextWith(s.services().text, n, builtIn, values);
}
}  // namespace

// Builds all widgets first and connects them afterwards, since the handlers and showWorking find
// many of them by object name. The order of the addWidget and addLayout calls on top is the order
// on screen: buttons, outputs, name, table, measure box, editing box.
Total_Simple_Form::Total_Simple_Form(const TotalAnalyse_Simple_Class& keptAnalysis, ProjectSession& session, UserDialogs& ui,
                                     std::filesystem::path workFolder, std::function<float()> interestRate,
                                     QWidget* parent)
    : QDialog(parent), form_(keptAnalysis), session_(session), ui_(ui), work_(std::move(workFolder)),
      interest_(std::move(interestRate)) {
    setObjectName("Total_Simple_Form");
    setWindowTitle(QString::fromStdString(Said(session_, 9560, "Totalanalys")));
    auto* top = new QVBoxLayout(this);
    // The object name is the key that button() and useTexts look up later, so a changed name here
    // has to be changed there too. The caption is only a starting text until useTexts replaces it.
    auto addButton = [this](QLayout* l, const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(name);
        l->addWidget(b);
        return b;
    };
    auto* buttons = new QHBoxLayout;
    QPushButton* ground = addButton(buttons, "Grund_Command", "Lagra aktuell simulering som grundutförande");
    QPushButton* variant = addButton(buttons, "NewMeasure", "Lägg tiil byggnad med åtgärd som en av flera varianter");
    QPushButton* fresh = addButton(buttons, "New", "Skapa ny totalanalys");
    QPushButton* change = addButton(buttons, "Command1", "Ändra i punkt som tidigare var lagrad");
    QPushButton* storePlace = addButton(buttons, "StoreFile", "Lagra byggnad som punkt i totalanalys");
    top->addLayout(buttons);
    // The table's outputs; their captions come from the language (useTexts).
    auto* outputs = new QHBoxLayout;
    QPushButton* valuesDiagram = addButton(outputs, "Command2", "Visa totalanalys- diagram");
    QPushButton* exportButton = addButton(outputs, "Command3", "Exportera data till BELOK totalverktygsfil");
    QPushButton* beforeAfter = addButton(outputs, "Command4", "Visa före efter diagram");
    outputs->addStretch();
    top->addLayout(outputs);
    auto* nameRow = new QHBoxLayout;
    auto* nameLabel = new QLabel(QString::fromUtf8("Namn på totalanalys"), this);
    nameLabel->setObjectName("NameLabel");
    nameRow->addWidget(nameLabel);
    auto* name = new QLineEdit(this);
    name->setObjectName("Name_Text_0");
    nameRow->addWidget(name);
    top->addLayout(nameRow);

    // Called at this point so that the table lands between the name row and the measure box.
    buildTable(top);

    // The measure box.
    property_ = new QWidget(this);
    // One box serves two uses: typing in a new variant, and editing the fields of a chosen place.
    // Which of them applies is decided by whether editBox_ is visible.
    property_->setObjectName("Property");
    auto* pl = new QVBoxLayout(property_);
    fields_ = new QWidget(property_);
    auto* fl = new QFormLayout(fields_);
    // addRow with a text creates the label itself and ties it to the line edit. useTexts relies on
    // that tie to reach the label through labelForField.
    auto field = [&](const char* objectName, const char* caption) {
        auto* e = new QLineEdit(fields_);
        e->setObjectName(objectName);
        fl->addRow(QString::fromUtf8(caption), e);
        return e;
    };
    QLineEdit* mName = field("Name_Text_1", "Namn på åtgärd");
    QLineEdit* mDesc = field("Description_Text", "Beskrivning");
    QLineEdit* mCost = field("Investeringskostnads_Text", "Investeringskostnad för åtgärd  [kkr]");
    QLineEdit* mUpkeep = field("Maintenance_Text", "Ökad underhålls- kostnad som åtgärden medför [kkr]");
    QLineEdit* mLife = field("LifeTime_Text", "Livslängd [år]");
    pl->addWidget(fields_);
    // The buttons are created as children of the dialog, but adding this row to the box's layout
    // moves them into property_, so they disappear with it. The row eb in the editing box works
    // the same way.
    auto* pb = new QHBoxLayout;
    QPushButton* okVariant = addButton(pb, "ok_1", "Ok");
    QPushButton* cancelVariant = addButton(pb, "Cancel_1", "Avbryt");
    pl->addLayout(pb);
    // Hidden until a variant is begun or a place is chosen.
    property_->hide();
    top->addWidget(property_);

    // The editing box.
    editBox_ = new QWidget(this);
    editBox_->setObjectName("Edit_Picture");
    auto* el = new QGridLayout(editBox_);
    auto* placeLabel =
        new QLabel(QString::fromUtf8("Välj plats i totalanalysen som nuvarane byggnad ska placers som."), editBox_);
    placeLabel->setObjectName("PlaceLabel");
    el->addWidget(placeLabel, 0, 0, 1, 4);
    places_ = new QListWidget(editBox_);
    places_->setObjectName("Nummer_List");
    el->addWidget(places_, 1, 0, 1, 4);
    auto* eb = new QHBoxLayout;
    QPushButton* kd7 = addButton(eb, "KD7", "Spara aktuell byggnad för denna åtgärd");
    QPushButton* del = addButton(eb, "Delete", "Ta bort");
    QPushButton* up = addButton(eb, "Upp_Command", "Flytta upp");
    QPushButton* down = addButton(eb, "Down_Command", "Flytta ned");
    QPushButton* okEdit = addButton(eb, "ok_0", "Ok");
    QPushButton* cancelEditButton = addButton(eb, "Cancel_0", "Avbryt");
    el->addLayout(eb, 2, 0, 1, 4);
    editBox_->hide();
    top->addWidget(editBox_);
    top->addStretch();

    buildMenus(top);
    connectVariant(ground, variant, mName, mDesc, mCost, mUpkeep, mLife, okVariant, cancelVariant);
    connectPlaces(name, fresh, storePlace, change, kd7, del, up, down, okEdit, cancelEditButton);
    connectFilesAndOutputs(valuesDiagram, beforeAfter, exportButton);
    showWorking();
    resize(900, 600);
}

void Total_Simple_Form::buildTable(QVBoxLayout* top) {
    // The alternatives table.
    // Column 0 carries the row box (which variants the diagrams and the
    // export take), the last column "Välj denna.".
    table_ = new QTableWidget(0, 6, this);
    table_->setObjectName("AlternitivList");
    // The sixth heading is empty because column 5 holds a button per row instead of a value.
    table_->setHorizontalHeaderLabels({"Namn", "Besparing [kkr]", "Investering [kkr]", QString::fromUtf8("Nuvärde"),
                                       QString::fromUtf8("Internränta"), QString()});
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // itemChanged also fires when drawTable writes the cells, which is why filling_ is tested.
    // Rows count from 0 but variants from 1, so ticking row 0 marks variant 1.
    connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!filling_ && item->column() == 0) form_.SetPicked(item->row() + 1, item->checkState() == Qt::Checked);
    });
    table_->hide();
    top->addWidget(table_);
}

void Total_Simple_Form::buildMenus(QVBoxLayout* top) {
    auto* bar = new QMenuBar(this);
    // A QDialog has no menu bar of its own; handing it to the layout places it above the other
    // content.
    top->setMenuBar(bar);
    QMenu* file = bar->addMenu("Arkiv");
    file->setObjectName("MNUFile");
    // Both actions are kept as members because they are switched off while the editing box is
    // open, and because "New" triggers the store action from code.
    store_ = file->addAction("Lagra Totalanalys som fil");
    store_->setObjectName("MNUStore");
    load_ = file->addAction(QString::fromUtf8("Hämta Totalanalys från fil"));
    load_->setObjectName("MNU_Load");
}

// The ground, a new variant and the measure box.
void Total_Simple_Form::connectVariant(QPushButton* ground, QPushButton* variant, QLineEdit* mName, QLineEdit* mDesc, QLineEdit* mCost, QLineEdit* mUpkeep, QLineEdit* mLife, QPushButton* okVariant, QPushButton* cancelVariant) {
    // A variant is compared with the ground, so the button for adding one is brought forward once
    // a ground has been stored.
    connect(ground, &QPushButton::clicked, this, [this] {
        form_.StoreGround(SimpleCalculationOf(session_.project()));
        button("NewMeasure")->show();
    });
    connect(variant, &QPushButton::clicked, this, [this] {
        form_.NewVariant();
        // With filling_ set the textChanged handlers return at once, so these starting texts reach
        // the boxes only and form_ keeps what NewVariant gave it.
        filling_ = true;
        box("Name_Text_1")->setText({});
        box("Description_Text")->setText({});
        box("Investeringskostnads_Text")->setText("0");
        box("Maintenance_Text")->setText("0");
        box("LifeTime_Text")->setText("50");
        filling_ = false;
        // openEdit hides the fields and these two buttons, so they have to be shown again here and
        // not just the box around them.
        fields_->show();
        for (const char* n : {"ok_1", "Cancel_1"}) button(n)->show();
        property_->show();
    });
    // The same line edit feeds two targets. With the editing box open the text goes to field 0 of
    // the chosen place, otherwise to the variant being typed in.
    connect(mName, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (filling_) return;
        if (editBox_->isVisible()) form_.SetPlaceField(0, S(t));
        else form_.variantName = S(t);
    });
    connect(mDesc, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (filling_) return;
        if (editBox_->isVisible()) form_.SetPlaceField(1, S(t));
        else form_.variantDescription = S(t);
    });
    // Ties a box to both of its targets: a member of the form for a new variant, and a field
    // number for SetPlaceField. Fields 0 and 1 are name and description, so the numbers go on with
    // 2, 3 and 4.
    struct NumberBox {
        QLineEdit* box;
        std::string SimpleAnalysisForm::*text;
        int field;
    };
    for (NumberBox nb : {NumberBox{mCost, &SimpleAnalysisForm::variantInvestment, 2},
                         NumberBox{mUpkeep, &SimpleAnalysisForm::variantMaintenance, 3},
                         NumberBox{mLife, &SimpleAnalysisForm::variantLifeTime, 4}}) {
        // nb is captured by value because the loop variable is gone by the time the signal fires.
        // The text is passed on as typed; whether it is a number is settled when the variant is
        // confirmed.
        connect(nb.box, &QLineEdit::textChanged, this, [this, nb](const QString& t) {
            if (filling_) return;
            if (editBox_->isVisible()) form_.SetPlaceField(nb.field, S(t));
            else form_.*nb.text = S(t);
        });
    }
    // Adds the variant in an order that leaves nothing behind on failure: pick a file name, write
    // the building, then let form_ confirm. When a box holds no number, ConfirmVariant returns
    // that box's name, the file just written is removed, and the measure box stays open for
    // correction.
    connect(okVariant, &QPushButton::clicked, this, [this] {
        if (editBox_->isVisible()) return;
        if (!form_.CanAddVariant()) return;
        // The variant's building goes to the work folder, so "Välj denna."
        // can take it back and the .tos file carries it.
        std::string workFile = form_.NextWorkFileName(work_);
        std::error_code ec;
        std::filesystem::create_directories(work_, ec);
        // If the folder or the copy fails, the variant is still added, but with an empty file name
        // to show that no building was stored for it.
        if (ec || !session_.WriteCopyTo(work_ / workFile)) workFile.clear();
        // Without an interest callback the rate is taken as 5. The optional result is empty on
        // success, so entering the branch means that nothing was added.
        if (const auto bad = form_.ConfirmVariant(SimpleCalculationOf(session_.project()), interest_ ? interest_() : 5,
                                                  workFile)) {
            if (!workFile.empty()) std::filesystem::remove(work_ / workFile, ec);
            ui_.message(TextWith(session_.services().text, 19142,
                                 "Rutan \"%1\" innehåller inget tal; ingen variant har lagts till.", {*bad}),
                        Said(session_, 9560, "Totalanalys"), MessageIcon::Warning);
            return;
        }
        store_->setEnabled(true);
        load_->setEnabled(true);
        property_->hide();
        drawTable();
    });
    // With the editing box open, cancelling has to go through cancelEdit, which may ask about
    // changes and turns the file actions on again.
    connect(cancelVariant, &QPushButton::clicked, this, [this] {
        if (editBox_->isVisible()) cancelEdit();
        else property_->hide();
    });
}

// The analysis's name, a new analysis and the editing box of its places.
void Total_Simple_Form::connectPlaces(QLineEdit* name, QPushButton* fresh, QPushButton* storePlace, QPushButton* change, QPushButton* kd7, QPushButton* del, QPushButton* up, QPushButton* down, QPushButton* okEdit, QPushButton* cancelEditButton) {
    connect(name, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!filling_) form_.SetName(S(t));
    });
    // Cancel stops everything, No goes on without storing, and Yes stores first. trigger() runs
    // the connected handler before it returns, so the file dialog is finished before NewAnalysis
    // resets the form.
    connect(fresh, &QPushButton::clicked, this, [this] {
        const int a = ui_.ask(tx(13781, "Vill du spara aktuell totalanalys före skapandet av ny!"), tx(10271, "Spara"),
                              Buttons::YesNoCancel, AnswerYes);
        if (a == AnswerCancel) return;
        if (a == AnswerYes) store_->trigger();
        form_.NewAnalysis();
        showWorking();
        drawTable();
    });
    // Opens the editing box with no place chosen. The buttons and fields that act on a place stay
    // hidden until choosePlace knows which of them apply. Storing and loading are off meanwhile;
    // ok_0 and cancelEdit turn them on again.
    auto openEdit = [this](bool withNewPlace) {
        form_.OpenEdit(withNewPlace);
        fillPlaces();
        for (const char* n : {"Delete", "Upp_Command", "Down_Command", "KD7"}) button(n)->hide();
        fields_->hide();
        for (const char* n : {"ok_1", "Cancel_1"}) button(n)->hide();
        editBox_->show();
        store_->setEnabled(false);
        load_->setEnabled(false);
    };
    // The lambda openEdit is copied into the connection, since the local one ends with this
    // method. It captures nothing but this, so the copy stays valid as long as the window.
    connect(storePlace, &QPushButton::clicked, this, [openEdit] { openEdit(true); });
    connect(change, &QPushButton::clicked, this, [openEdit] { openEdit(false); });
    // The list reports row -1 when no entry is current, for example after being cleared; that is
    // not a choice and is skipped.
    connect(places_, &QListWidget::currentRowChanged, this, [this](int i) {
        if (!filling_ && i >= 0) choosePlace(i);
    });
    connect(kd7, &QPushButton::clicked, this, [this] { saveBuildingForPlace(); });
    connect(del, &QPushButton::clicked, this, [this] {
        const int i = form_.chosen();
        // Place 0 cannot be deleted, and neither can a negative index, so only places from 1 on
        // pass.
        if (i <= 0) return;
        if (!ui_.yes(form_.DeleteQuestion(i, lang_), tx(10499, "Ta bort"), false)) return;
        const int next = form_.Delete(i);
        // fillPlaces leaves no row current and is silent. Setting the row afterwards, with
        // filling_ off, fires currentRowChanged, and choosePlace then fills the fields for the
        // place that Delete returned.
        fillPlaces();
        places_->setCurrentRow(next);
    });
    // form_ decides whether the move is possible; a refused move changes nothing on screen. After
    // a successful one the refilled list has no current row, so the buttons and fields that
    // belonged to the old choice are hidden until a place is chosen again.
    auto move = [this](bool upwards) {
        const int i = form_.chosen();
        if (!(upwards ? form_.MoveUp(i) : form_.MoveDown(i))) return;
        for (const char* n : {"Delete", "Upp_Command", "Down_Command"}) button(n)->hide();
        fields_->hide();
        fillPlaces();
    };
    connect(up, &QPushButton::clicked, this, [move] { move(true); });
    connect(down, &QPushButton::clicked, this, [move] { move(false); });
    // OkEdit has to come first: both the redrawn table and the analysis sent with kept are read
    // from form_ afterwards. The signal is last, so receivers meet a window that is already back
    // in its normal state.
    connect(okEdit, &QPushButton::clicked, this, [this] {
        form_.OkEdit();
        editBox_->hide();
        property_->hide();
        store_->setEnabled(true);
        load_->setEnabled(true);
        drawTable();
        emit kept(form_.analysis());
    });
    connect(cancelEditButton, &QPushButton::clicked, this, [this] { cancelEdit(); });
}

// The file menu and the table's outputs.
void Total_Simple_Form::connectFilesAndOutputs(QPushButton* valuesDiagram, QPushButton* beforeAfter, QPushButton* exportButton) {
    connect(store_, &QAction::triggered, this, [this] {
        FileChoice c;
        c.mode = FileChoice::Mode::Save;
        c.title = tx(13782, "Spara totalanalys");
        c.filter = tx(13783, "Totalfil (*.tos)|*.tos|Alla filer (*.*)|*.*");
        c.suggestedName = "*.tos";
        // chooseFile gives an empty result when no file was chosen, and then nothing happens.
        if (const auto f = ui_.chooseFile(c)) storeToFile(*f);
    });
    connect(load_, &QAction::triggered, this, [this] {
        FileChoice c;
        c.title = tx(13784, "Hämta Totalanalys");
        c.filter = tx(13783, "Totalfil (*.tos)|*.tos|Alla filer (*.*)|*.*");
        c.suggestedName = "*.tos";
        if (const auto f = ui_.chooseFile(c)) loadFromFile(*f);
    });
    connect(valuesDiagram, &QPushButton::clicked, this, [this] {
        if (anyPicked()) showDiagram(form_.ValuesDiagram(lang_));
    });
    connect(beforeAfter, &QPushButton::clicked, this, [this] {
        if (anyPicked()) showDiagram(form_.BeforeAfterDiagram(lang_));
    });
    connect(exportButton, &QPushButton::clicked, this, [this] {
        if (!anyPicked()) return;
        FileChoice c;
        c.mode = FileChoice::Mode::Save;
        c.title = tx(19315, "Exportera totalanalys");
        c.filter = tx(19322, "Excel-arbetsbok (*.xlsx)|*.xlsx|Alla filer (*.*)|*.*");
        // An analysis named "Skola" suggests "Skola.xlsx"; one without a name falls back on the
        // language's word for it.
        c.suggestedName = (form_.analysis().Name.empty() ? tx(16863, "Totalanalys") : form_.analysis().Name) + ".xlsx";
        if (const auto f = ui_.chooseFile(c)) exportTable(*f);
    });
}

// Sets the language after construction. lang_ takes over the texts by move, so form_ has to be
// given its copy from lang_ and not from the emptied parameter.
void Total_Simple_Form::useTexts(Texts texts) {
    lang_ = std::move(texts);
    form_.texts = lang_;
    // Every caption the window was built with, in the chosen language.
    const struct {
        const char* name;
        int text;
        const char* swedish;
    } buttons[] = {
        {"Grund_Command", 10447, "Lagra aktuell simulering som grundutförande"},
        {"NewMeasure", 14493, "Lägg tiil byggnad med åtgärd som en av flera varianter"},
        {"New", 10448, "Skapa ny totalanalys"},
        {"Command1", 10449, "Ändra i punkt som tidigare var lagrad"},
        {"StoreFile", 10450, "Lagra byggnad som punkt i totalanalys"},
        {"ok_1", 12631, "Ok"},
        {"Cancel_1", 5020, "Avbryt"},
        {"KD7", 14494, "Spara aktuell byggnad för denna åtgärd"},
        {"Delete", 4014, "Ta bort"},
        {"Upp_Command", 17505, "Flytta upp"},
        {"Down_Command", 17506, "Flytta ned"},
        {"ok_0", 12631, "Ok"},
        {"Cancel_0", 5020, "Avbryt"},
    };
    // Each name must match one given in the constructor; button() returns null for an unknown
    // name, and the result is used without a test.
    for (const auto& b : buttons) button(b.name)->setText(Q(tx(b.text, b.swedish)));
    const struct {
        const char* box;
        int text;
        const char* swedish;
    } fields[] = {
        {"Name_Text_1", 10517, "Namn på åtgärd"},
        {"Description_Text", 19319, "Beskrivning"},
        {"Investeringskostnads_Text", 14495, "Investeringskostnad för åtgärd  [kkr]"},
        {"Maintenance_Text", 14496, "Ökad underhålls- kostnad som åtgärden medför [kkr]"},
        {"LifeTime_Text", 19318, "Livslängd [år]"},
    };
    // The form layout made these labels itself and they have no object names, so each is found
    // through the line edit it belongs to.
    if (auto* fl = qobject_cast<QFormLayout*>(fields_->layout()))
        for (const auto& f : fields)
            if (auto* l = qobject_cast<QLabel*>(fl->labelForField(box(f.box)))) l->setText(Q(tx(f.text, f.swedish)));
    if (auto* l = findChild<QLabel*>("NameLabel")) l->setText(Q(tx(10451, "Namn på totalanalys")));
    if (auto* l = findChild<QLabel*>("PlaceLabel"))
        l->setText(Q(tx(14497, "Välj plats i totalanalysen som nuvarane byggnad ska placers som.")));
    if (auto* m = findChild<QMenu*>("MNUFile")) m->setTitle(Q(tx(10247, "Arkiv")));
    store_->setText(Q(tx(10445, "Lagra Totalanalys som fil")));
    load_->setText(Q(tx(10446, "Hämta Totalanalys från fil")));
    button("Command2")->setText(Q(tx(19301, "Visa totalanalys- diagram")));
    button("Command3")->setText(Q(tx(19302, "Exportera data till BELOK totalverktygsfil")));
    button("Command4")->setText(Q(tx(19303, "Visa före efter diagram")));
    table_->setHorizontalHeaderLabels({Q(tx(19323, "Namn")), Q(tx(19324, "Besparing [kkr]")),
                                       Q(tx(19306, "Investering [kkr]")), Q(tx(19325, "Nuvärde")),
                                       Q(tx(19326, "Internränta")), QString()});
    // The "Välj denna." buttons get their caption when the rows are drawn, so the rows are made
    // anew in the new language.
    drawTable();
}

// Guards the diagrams and the export, which work on the ticked variants only. It tells the user
// itself, so callers just stop on false.
bool Total_Simple_Form::anyPicked() {
    if (!form_.PickedVariants().empty()) return true;
    ui_.message(tx(19311, "Kryssa för minst en variant i tabellen."), Said(session_, 9560, "Totalanalys"), MessageIcon::Information);
    return false;
}

// The dialog and its view are made on first use and then reused, so a second diagram replaces the
// first in the same window. Only the chart is built anew each time.
void Total_Simple_Form::showDiagram(const SimpleDiagram& d) {
    if (!diagram_) {
        diagram_ = new QDialog(this);
        diagram_->setObjectName("TotalSimpleDiagram");
        auto* l = new QVBoxLayout(diagram_);
        auto* view = new QChartView(new QChart, diagram_);
        view->setObjectName("DiagramView");
        view->setRenderHint(QPainter::Antialiasing);
        l->addWidget(view);
        diagram_->resize(800, 500);
    }
    auto* view = diagram_->findChild<QChartView*>("DiagramView");
    auto* chart = new QChart;
    chart->setTitle(Q(d.title));
    auto* series = new QBarSeries;
    // Bounded by the shorter of the two lists: with three names and two value rows, two bar sets
    // are drawn.
    for (std::size_t s = 0; s < d.series.size() && s < d.values.size(); ++s) {
        auto* set = new QBarSet(Q(d.series[s]));
        for (double v : d.values[s]) *set << v;
        series->append(set);
    }
    chart->addSeries(series);
    auto* x = new QBarCategoryAxis;
    for (const std::string& c : d.categories) x->append(Q(c));
    // Series and axis must both belong to the chart before attachAxis can link them, hence
    // addSeries and addAxis come first.
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto* y = new QValueAxis;
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    // setChart takes ownership of the new chart and hands the old one back to the caller, which
    // must delete it. Deleting it before the exchange would leave the view holding a dead chart.
    QChart* old = view->chart();
    view->setChart(chart);
    delete old;
    diagram_->setWindowTitle(Q(d.title));
    diagram_->show();
    diagram_->raise();
}

// Writes the ticked variants to a workbook: the analysis's name in row 1, headings in row 3, data
// from row 4. Returns false, after a message, when saving fails.
bool Total_Simple_Form::exportTable(const std::filesystem::path& file) {
    XlsxWorkbook wb;
    wb.SheetName(tx(9560, "Totalanalys"));
    wb.Text(1, 1, form_.analysis().Name, XlsxWorkbook::Style::Bold);
    // The table's own column heads, then the variant's further inputs.
    for (int c = 0; c < 5; ++c)
        if (const QTableWidgetItem* h = table_->horizontalHeaderItem(c))
            wb.Text(3, c + 1, S(h->text()), XlsxWorkbook::Style::Bold);
    // Columns 6 to 8 have no counterpart in the table on screen, so their headings come from the
    // texts and not from the table's header.
    wb.Text(3, 6, tx(19317, "Underhåll [kkr/år]"), XlsxWorkbook::Style::Bold);
    wb.Text(3, 7, tx(19318, "Livslängd [år]"), XlsxWorkbook::Style::Bold);
    wb.Text(3, 8, tx(19319, "Beskrivning"), XlsxWorkbook::Style::Bold);
    wb.ColumnWidth(1, 30);
    wb.ColumnWidth(8, 40);
    int row = 4;
    // Rows are filled without gaps: with variants 1 and 3 ticked, they land in rows 4 and 5.
    // MeasureAt is dereferenced at once, so every number from PickedVariants must belong to an
    // existing measure.
    for (int i : form_.PickedVariants()) {
        const TotalAnalyse_Simple_Measure_Class& m = *form_.analysis().MeasureAt(i);
        wb.Text(row, 1, m.Name);
        wb.Number(row, 2, m.YearSaving(), XlsxWorkbook::Style::ThreeDecimals);
        wb.Number(row, 3, m.Cost);
        wb.Number(row, 4, m.NUValue, XlsxWorkbook::Style::OneDecimal);
        // A measure without a rate shows "–" as the list does, not a 0.00.
        if (economy::HasRate(m.InternalRent)) wb.Number(row, 5, m.InternalRent, XlsxWorkbook::Style::TwoDecimals);
        else wb.Text(row, 5, "–");
        wb.Number(row, 6, m.Maintenance);
        wb.Number(row, 7, m.LifeTime);
        wb.Text(row, 8, m.Description, XlsxWorkbook::Style::Wrapped);
        ++row;
    }
    try {
        wb.Save(file);
    } catch (const KD7Error& e) {
        ui_.message(TextWith(lang_, 19316, "Exporten kunde inte skrivas: %1", {ReasonIn(e, lang_)}), Said(session_, 9560, "Totalanalys"), MessageIcon::Warning);
        return false;
    }
    return true;
}

// Replaces the project's building with the one stored for a variant, after checking that the file
// exists and asking the user. Each early return leaves the project untouched.
void Total_Simple_Form::chooseVariant(int row) {
    const std::vector<SimpleAnalysisRow> rows = form_.Rows();
    if (row < 0 || row >= static_cast<int>(rows.size())) return;
    // Table row 0 is variant 1, the same shift as for the tick boxes.
    const int variant = row + 1;
    const auto file = form_.VariantFile(variant, work_);
    if (!file || !std::filesystem::is_regular_file(*file)) {
        ui_.message(TextWith(lang_, 19313, "Varianten \"%1\" har ingen byggnad i arbetsmappen %2.",
                             {rows[static_cast<std::size_t>(row)].name, work_.string()}),
                    Said(session_, 9560, "Totalanalys"), MessageIcon::Warning);
        return;
    }
    if (!ui_.yes(TextWith(lang_, 19312,
                          "Projektets byggnad ersätts av varianten \"%1\" och räknas om. Vill du fortsätta?",
                          {rows[static_cast<std::size_t>(row)].name}),
                 Said(session_, 9560, "Totalanalys"), false))
        return;
    // Read into a copy first: a file that cannot be read leaves the project as it is.
    KD7module read = session_.project();
    ProgramSettings& settings = session_.services().settings;
    // The schedules are read into a copy as well. Project and schedules belong together, so both
    // are put in place only after the read has succeeded.
    ShemaGrupp schedules(settings.GS());
    if (!session_.ReadOtherProject(*file, read, &schedules)) return;
    session_.project() = std::move(read);
    settings.GS() = schedules;
    // The new building has no fresh results until Calculate has run, so variantChosen is emitted
    // after it.
    session_.SetChangeTime();
    session_.Calculate("Totalanalys");
    emit variantChosen();
}

// Searches all descendants by object name, so it also finds buttons inside the hidden boxes.
// Returns null when no name matches.
QPushButton* Total_Simple_Form::button(const char* name) const { return findChild<QPushButton*>(name); }
QLineEdit* Total_Simple_Form::box(const char* name) const { return findChild<QLineEdit*>(name); }

// Shows the analysis's name and whether a variant can be added. filling_ is a plain flag, not a
// counter: this method ends by clearing it, so calling it while another fill is under way would
// let the remaining writes through as user input. The same holds for drawTable, fillPlaces and
// choosePlace.
void Total_Simple_Form::showWorking() {
    filling_ = true;
    box("Name_Text_0")->setText(Q(form_.analysis().Name));
    filling_ = false;
    button("NewMeasure")->setVisible(form_.CanAddVariant());
}

// Rebuilds every row from form_. setItem and setCellWidget take ownership and dispose of what was
// in the cell before, so repeated calls do not pile up items or buttons.
void Total_Simple_Form::drawTable() {
    const auto rows = form_.Rows();
    filling_ = true;
    table_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const SimpleAnalysisRow& row = rows[static_cast<std::size_t>(r)];
        int c = 0;
        for (const std::string* t : {&row.name, &row.saving, &row.investment, &row.presentValue, &row.internalRate})
            table_->setItem(r, c++, new QTableWidgetItem(Q(*t)));
        // Only the name cell gets a tick box. Its state comes from form_ and not from the old
        // cell, so ticks survive a redraw.
        QTableWidgetItem* name = table_->item(r, 0);
        name->setFlags(name->flags() | Qt::ItemIsUserCheckable);
        name->setCheckState(form_.Picked(r + 1) ? Qt::Checked : Qt::Unchecked);
        auto* choose = new QPushButton(Q(tx(19300, "Välj denna.")), table_);
        choose->setObjectName("Select_Alternative_" + QString::number(r));
        // r is captured by value, so each button keeps its own row number.
        connect(choose, &QPushButton::clicked, this, [this, r] { chooseVariant(r); });
        table_->setCellWidget(r, 5, choose);
    }
    filling_ = false;
    table_->setVisible(!rows.empty());
}

// Clearing and adding can move the current row, so the signals are muted. Ending on -1 means that
// a click on any entry, the first included, counts as a change and reaches choosePlace.
void Total_Simple_Form::fillPlaces() {
    filling_ = true;
    places_->clear();
    for (const std::string& e : form_.EditEntries()) places_->addItem(Q(e));
    places_->setCurrentRow(-1);
    filling_ = false;
}

// Asks form_ for a view of place i and shows what it allows. The texts are written with filling_
// set; otherwise they would go straight back through SetPlaceField as if the user had edited them.
void Total_Simple_Form::choosePlace(int i) {
    const SimplePlaceView v = form_.Choose(i);
    button("Delete")->setVisible(v.deleteShown);
    button("Upp_Command")->setVisible(v.upShown);
    button("Down_Command")->setVisible(v.downShown);
    button("KD7")->setVisible(v.kd7Shown);
    filling_ = true;
    box("Name_Text_1")->setText(Q(v.name));
    box("Description_Text")->setText(Q(v.description));
    box("Investeringskostnads_Text")->setText(Q(v.investment));
    box("Maintenance_Text")->setText(Q(v.maintenance));
    box("LifeTime_Text")->setText(Q(v.lifeTime));
    filling_ = false;
    // Name and description stay open for every place; the three number boxes only where the view
    // allows all fields.
    for (const char* n : {"Investeringskostnads_Text", "Maintenance_Text", "LifeTime_Text"})
        box(n)->setEnabled(v.allFieldsShown);
    fields_->show();
    property_->show();
}

// Writes the current building as the file of the chosen place. The path contains a folder named
// after the analysis, so a name that cannot be a folder name gives no path, and the user is asked
// for another.
void Total_Simple_Form::saveBuildingForPlace() {
    const auto file = form_.PlaceFile(work_);
    if (!file) {
        ui_.message(TextOrDefault(session_.services().text, 19143,
                                  "Totalanalysens namn kan inte bli ett mappnamn: skriv ett namn utan \"/\", \"\\\" och \":\"."),
                    Said(session_, 9560, "Totalanalys"), MessageIcon::Warning);
        return;
    }
    std::error_code ec;
    // With the error code passed in, a failure is reported in ec instead of thrown. A folder that
    // already exists is not an error.
    std::filesystem::create_directories(file->parent_path(), ec);
    if (ec) {
        ui_.message(TextWith(session_.services().text, 19144, "Mappen %1 kan inte skapas.", {file->parent_path().string()}),
                    Said(session_, 9560, "Totalanalys"), MessageIcon::Warning);
        return;
    }
    session_.WriteCopyTo(*file);
}

// Closes the editing box from either cancel button. The user is asked only when something was
// changed; keep stays false otherwise, and CancelEdit is told whether to hold on to the changes.
void Total_Simple_Form::cancelEdit() {
    bool keep = false;
    if (form_.editChanged())
        keep = ui_.yes(tx(13785, "Ändringarna kommer att försvinna. Vill du spara dessa?"), tx(13786, "Ändringar"), true);
    form_.CancelEdit(keep);
    if (keep) showWorking();
    editBox_->hide();
    property_->hide();
    store_->setEnabled(true);
    load_->setEnabled(true);
    drawTable();
}

// Gathers the analysis and the work folder's files into one .tos file. Reading the work files lies
// inside the try as well, so a KD7Error from any of the steps ends in the same message. The atomic
// write means that a failed save does not leave a half-written file in place of the old one.
void Total_Simple_Form::storeToFile(const std::filesystem::path& file) {
    try {
        WriteFileAtomic(file, WriteSimpleList(form_.analysis(), ReadWorkFiles(work_)));
    } catch (const KD7Error& e) {
        ui_.message(Said(session_, 19145, "Totalanalysen kunde inte sparas: %1", {ReasonIn(e, session_.services().text)}),
                    Said(session_, 9560, "Totalanalys"),
                    MessageIcon::Warning);
    }
}

// Reads the whole file before anything is asked or replaced, so an unreadable file costs the user
// nothing.
void Total_Simple_Form::loadFromFile(const std::filesystem::path& file) {
    SimpleListFile read;
    try {
        read = ReadSimpleList(ReadFileBytes(file));
    } catch (const KD7Error& e) {
        ui_.message(Said(session_, 19146, "Filen %1 kan inte läsas som totalanalys: %2",
                         {file.string(), ReasonIn(e, session_.services().text)}),
                    Said(session_, 9560, "Totalanalys"), MessageIcon::Warning);
        return;
    }
    // An analysis without measures is replaced without a question.
    if (form_.analysis().Measures_NrOf() > 0 &&
        !ui_.yes(Said(session_, 19147, "Den öppna totalanalysen och arbetsfilerna i %1 ersätts av filens. Vill du fortsätta?",
                      {work_.string()}),
                 Said(session_, 9560, "Totalanalys"), false))
        return;
    try {
        // The work files go first: if they cannot be written, the method returns with form_ still
        // holding the open analysis. Only then does TakeRead switch to the list that refers to the
        // new files.
        ReplaceWorkFiles(work_, read.files);
    } catch (const KD7Error& e) {
        ui_.message(Said(session_, 19148, "Arbetsfilerna kunde inte skrivas: %1", {ReasonIn(e, session_.services().text)}),
                    Said(session_, 9560, "Totalanalys"),
                    MessageIcon::Warning);
        return;
    }
    form_.TakeRead(read.list);
    showWorking();
    drawTable();
}

}  // namespace kd7

/*
 * Compares up to five calculation alternatives side by side in a modal dialog, with a table of
 * input boxes and results, a stacked bar chart, and text, picture and PDF output of the same
 * figures. The figures live in form_: a widget handler passes the user's input to it and then
 * calls refresh(), which writes form_.view() back into the widgets. While refresh() does so,
 * filling_ is set, so that the option handler does not take the program's own changes for the
 * user's. A box with a non-empty style sheet holds typed text that is not yet accepted, and
 * refresh() leaves that text alone. Project files are read and calculated in a separate headless
 * session, and their values are then taken over into a column.
 */
#include "analysis/gui/ComparisonWindow.h"

#include "platform/DrawingSurface.h"
#include "platform/UserDialogs.h"
#include "print/Printing.h"
#include "print/gui/PdfPrint.h"
#include "analysis/gui/PriceDialogs.h"
#include "session/HeadlessSession.h"
#include "session/ParallelRuns.h"
#include "settings/language/Language.h"
#include "settings/ProgramSettings.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QFrame>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>

#include <vector>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Rows of the table: the input field, or -1 for a result label (its index in
// the column's results).
struct Row {
    const char* caption;
    int text;          // the caption's language text
    const char* unit;  // after the caption, in every language
    // Besides these, -2 marks the reference row, which has neither an input field nor a result and
    // is laid out by its own branch in buildTable() and drawPage().
    int field;         // AltField index, or -1
    int result;        // 0 summakostnad, 1 nuvärde, 2 NuvärdeTotalt, 3 RefkostnadDrift, 4 RefkostnadNuDrift,
                       // 5 RefkostnadInvest, 6 Refkostnad, 7 PayOff
};
// The order here is the order on screen and on paper, since buildTable() and drawPage() both walk
// this array. The field numbers are cast to AltField and also index boxes_ and the view's box
// texts, so they have to follow the order of that enum.
const Row kRows[] = {
    {"Värme MWh", 10427, "", 0, -1},          {"Energipris", 717, "", 1, -1},
    {"Real Förändring", 786, " %", 2, -1},    {"Kostnad", 716, "", 3, -1},
    {"El MWh", 13810, "", 4, -1},             {"Energipris", 717, "", 5, -1},
    {"Real Förändring", 786, " %", 6, -1},    {"Kostnad", 716, "", 7, -1},
    {"Kyla MWh", 10428, "", 8, -1},           {"Energipris", 717, "", 9, -1},
    {"Real Förändring", 786, " %", 10, -1},   {"Kostnad", 716, "", 11, -1},
    {"Real Förändring", 786, " %", 12, -1},   {"Underhåll", 13812, "", 13, -1},
    {"Summa driftskostnad", 709, "", -1, 0},  {"Kalkylränta", 720, " %", 14, -1},
    {"Kalkylperiod år", 10339, "", 15, -1},   {"Nuvärde driftskostnad", 710, "", -1, 1},
    {"Investering", 721, "", 16, -1},         {"Nuvärde totalt", 707, "", -1, 2},
    {"", 0, "", -2, -1},                      {"Driftskostnad", 734, "", -1, 3},
    {"Nuvärde driftskost.", 733, "", -1, 4},  {"Investering", 721, "", -1, 5},
    {"Nuvärde totalt", 707, "", -1, 6},       {"Återbetalningstid (PayOff) år", 10429, "", -1, 7},
};
// Object name stems of the result labels, indexed by Row::result; number 7 in the third column
// becomes "PayOff_2". The arrays named res in refresh() and drawPage() use the same order, so a
// new result has to go into all three places.
const char* const kResultNames[8] = {"summakostnad",      "nuvärde",          "NuvärdeTotalt", "RefkostnadDrift",
                                     "RefkostnadNuDrift", "RefkostnadInvest", "Refkostnad",    "PayOff"};

// The series fills: light red, light green, light cyan, light grey, light yellow.
const QColor kSeries[5] = {QColor(255, 128, 128), QColor(128, 255, 128), QColor(128, 255, 255),
                           QColor(224, 224, 224), QColor(255, 255, 192)};

// Rebuilds the chart from nothing on each call, so no series or axis of an earlier table stays
// behind. Each series becomes one layer of the stacked bars and each table row one category on the
// x axis.
void Fill(QChart* chart, const ChartTable& t) {
    chart->removeAllSeries();
    // removeAxis hands the axis back to us.
    for (QAbstractAxis* a : chart->axes()) {
        // axes() returns its list by value, so taking axes off the chart inside the loop does not
        // disturb the iteration.
        chart->removeAxis(a);
        delete a;
    }
    auto* series = new QStackedBarSeries;
    for (std::size_t s = 0; s < t.series.size(); ++s) {
        auto* set = new QBarSet(Q(t.series[s]));
        // The five colours repeat: a sixth series (s = 5) would get the light red of the first
        // again.
        set->setColor(kSeries[s % 5]);
        set->setBorderColor(Qt::black);
        // The values are stored row by row, so one series is a column through them. Each row needs
        // at least as many values as there are series, because the index is not checked.
        for (const auto& row : t.values) *set << row[s];
        series->append(set);
    }
    // The series and each axis must belong to the chart before attachAxis() can join them, hence
    // add first and attach afterwards.
    chart->addSeries(series);
    auto* x = new QBarCategoryAxis;
    QStringList names;
    for (const auto& r : t.rows) names << Q(r);
    x->append(names);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto* y = new QValueAxis;
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    chart->legend()->setVisible(true);
}

}  // namespace

// refresh() comes last because it uses the option boxes, the table, the chart and the buttons
// without testing for null. The build calls before it also set the layout order from top to
// bottom.
MultiCalcyl::MultiCalcyl(ComparisonForm form, TakeOverSource source, ProgramSettings& settings, UserDialogs& ui,
                         std::string currency, std::string yearWord, kd7::Texts texts,
                         QWidget* parent)
    : QDialog(parent), form_(std::move(form)), source_(std::move(source)), settings_(settings), ui_(ui),
      currency_(std::move(currency)), year_(std::move(yearWord)), texts_(std::move(texts)) {
    setObjectName("MultiCalcyl");
    setWindowTitle(Q(tx(6162, "Lönsamhetsberäkning")));
    setModal(true);
    auto* top = new QVBoxLayout(this);
    buildMenus(top);
    // The reading worker takes the open program's texts instead of reading the language file.
    readProject = [this](const std::filesystem::path& f) {
        // The options are made anew at each call, so a file is read with the settings in force at
        // that moment, not those from when the window opened.
        return CalculatedProjectSource(f, WorkerOptionsIn(settings_));
    };
    // Returns true only when the price dialog was accepted; the menu action then fetches the new
    // prices from settings_ itself.
    changePrices = [this] {
        CostsKonstants prices(settings_, this, texts_);
        return prices.exec() == QDialog::Accepted;
    };

    buildOptions(top);
    buildTable(top);
    buildButtons(top);
    buildFilePanel();
    top->addWidget(filePanel_);
    refresh();
}

void MultiCalcyl::buildMenus(QVBoxLayout* top) {
    auto* bar = new QMenuBar(this);
    QMenu* edit = bar->addMenu(Q(tx(13787, "&Redigera")));
    edit->addAction(Q(tx(5587, "Kopiera &tabell")), this, [this] { copyTable(); })->setObjectName("MNUEditCopyTable");
    edit->addAction(Q(tx(5588, "Kopiera &diagram")), this, [this] { copyChart(); })->setObjectName("MNUEditCopyChart");
    QMenu* file = bar->addMenu(Q(tx(13790, "&Arkiv")));
    file->addAction(Q(tx(5580, "&Läs in en kalkyl")), this, [this] { openFilePanel(); })->setObjectName("MNULoadCalc");
    file->addAction(Q(tx(13791, "Skriv &ut")), this, [this] { print(); })->setObjectName("MNUFilePrint");
    // The window is modal, so the main window's price item cannot reach it
    // while it is open: the prices are changed from here.
    QMenu* tools = bar->addMenu(Q(tx(5589, "&Verktyg")));
    tools->setObjectName("MnuTools");
    tools->addAction(Q(tx(5590, "Ändra energi och pris")), this, [this] {
        // With no function set, or with the dialog cancelled, the form keeps its prices and no
        // signal is sent.
        if (!changePrices || !changePrices()) return;
        form_.TakeCentralPrices({settings_.EnergyCostHeat, settings_.EnergyCostElectr, settings_.EnergyCostCool,
                                 settings_.CostSame});
        refresh();
        // Sent after refresh(), so the window already shows the new prices when a receiver runs.
        emit centralPricesChanged();
    })->setObjectName("MNUToolsEnergyPrice");
    top->setMenuBar(bar);
}

void MultiCalcyl::buildOptions(QVBoxLayout* top) {
    // The options, always at hand.
    auto* options = new QHBoxLayout;
    nrOfSim_ = new QComboBox(this);
    nrOfSim_->setObjectName("NrOfSim");
    // Index 0 stands for one alternative: applyOptions adds 1 to the index and refresh() takes it
    // off again.
    for (int i = 1; i <= 5; ++i) nrOfSim_->addItem(QString::number(i));
    graphView_ = new QComboBox(this);
    graphView_->setObjectName("DiagraphOption");
    // The position in this list is the graph view number that form_ gets. 0 hides the chart, and
    // refresh() shows it for anything above 0, so the order of the items matters.
    graphView_->addItems({Q(tx(5601, "Visa ej diagram")), Q(tx(5598, "Visa diagram med totala nuvärden [kr]")),
                          Q(tx(5599, "Visa diagram med nuvärde driftskostnader [kr]")),
                          Q(tx(5600, "Visa diagram med summa driftskostnader [kr/år]"))});
    fetch_ = new QComboBox(this);
    fetch_->setObjectName("FetchShoice");
    fetch_->addItems({Q(tx(10424, "Hämta energidata från nettoanvändningen")),
                      Q(tx(5604, "Hämta värden från värmeproduktion"))});
    options->addWidget(new QLabel(Q(tx(5608, "Jämförelser")), this));
    options->addWidget(helpButton(16, this));
    options->addWidget(nrOfSim_);
    options->addWidget(graphView_);
    for (int i = 12; i <= 15; ++i) options->addWidget(helpButton(i, this));
    options->addWidget(fetch_);
    for (int i = 10; i <= 11; ++i) options->addWidget(helpButton(i, this));
    // The order price, real change, period, rate is shared by these arrays, the arguments of
    // SetOptions() and the flags array in refresh(). Moving one entry here alone would tie a box
    // to another option.
    const char* eqNames[4] = {"EqualEnergyprice", "EqualRealPriceAlternation", "EqualPeriod", "EqualRent"};
    const char* eqTexts[4] = {"Lika energipris", "Lika Real Förändring", "Lika Kalkylperiod", "Lika Kalkylränta"};
    const int eqText[4] = {5596, 5595, 5594, 5593};
    for (int k = 0; k < 4; ++k) {
        equal_[k] = new QCheckBox(Q(tx(eqText[k], eqTexts[k])), this);
        equal_[k]->setObjectName(eqNames[k]);
        options->addWidget(equal_[k]);
    }
    options->addWidget(helpButton(9, this));
    options->addStretch();
    top->addLayout(options);
    // One handler serves all the option controls and sends their whole state each time. The
    // filling_ test is needed because refresh() sets the controls one by one: without it, a
    // changed alternative count would at once send the check boxes' old states back to the form.
    auto applyOptions = [this] {
        if (filling_) return;
        form_.SetOptions(nrOfSim_->currentIndex() + 1, graphView_->currentIndex(), fetch_->currentIndex(),
                         equal_[0]->isChecked(), equal_[1]->isChecked(), equal_[2]->isChecked(),
                         equal_[3]->isChecked());
        refresh();
    };
    // Connected after the lists are filled. The first item added to an empty combo box changes its
    // current index, which would otherwise run refresh() before the table exists.
    for (QComboBox* c : {nrOfSim_, graphView_, fetch_})
        connect(c, &QComboBox::currentIndexChanged, this, applyOptions);
    for (QCheckBox* c : equal_) connect(c, &QCheckBox::toggled, this, applyOptions);
}

// The alternatives' table beside the chart.
void MultiCalcyl::buildTable(QVBoxLayout* top) {
    auto* body = new QHBoxLayout;
    auto* table = new QWidget(this);
    table->setObjectName("Tables");
    auto* g = new QGridLayout(table);
    g->setVerticalSpacing(1);
    for (int i = 0; i < 5; ++i) {
        setData_[i] = new QPushButton(Q(tx(7546, "Ange data")), table);
        setData_[i]->setObjectName(QString("SetData_%1").arg(i));
        // Takes the figures of the source handed over when the window was opened; loadFiles()
        // fills the same columns from project files instead.
        connect(setData_[i], &QPushButton::clicked, this, [this, i] {
            form_.TakeOver(i, source_);
            refresh();
        });
        g->addWidget(setData_[i], 0, 1 + i * 2, 1, 2);
        descript_[i] = new QLineEdit(table);
        descript_[i]->setObjectName(QString("Descript_%1").arg(i));
        // textEdited is sent for the user's typing but not for setText(), so refresh() can write
        // the description without starting this handler again.
        connect(descript_[i], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            form_.SetDescript(i, t.toStdString());
            refresh();
        });
        g->addWidget(descript_[i], 1, 1 + i * 2, 1, 2);
    }
    // The help buttons beside the rows they explain, in a last column.
    constexpr int kHelpColumn = 11;
    g->addWidget(helpButton(0, table), 0, kHelpColumn);
    int r = 2;
    for (const Row& row : kRows) {
        // This entry uses two grid rows, the reference buttons and the headings under them, hence
        // r += 2. It is entry 20 of kRows and the rows start at 2, so the buttons stand in row 22,
        // the headings in 23 and the next entry in 24.
        if (row.field == -2) {
            for (int i = 0; i < 5; ++i) {
                setRef_[i] = new QPushButton(table);
                setRef_[i]->setObjectName(QString("SetReference_%1").arg(i));
                connect(setRef_[i], &QPushButton::clicked, this, [this, i] {
                    form_.SetReference(i);
                    refresh();
                });
                g->addWidget(setRef_[i], r, 1 + i * 2, 1, 2);
                destcsk_[i] = new QLabel(table);
                destcsk_[i]->setObjectName(QString("Destcsk_%1").arg(i));
                destcsk_[i]->setAlignment(Qt::AlignCenter);
                g->addWidget(destcsk_[i], r + 1, 1 + i * 2, 1, 2);
            }
            g->addWidget(helpButton(3, table), r, kHelpColumn);
            auto* head = new QLabel(Q(tx(731, "Skillnad i ...")), table);
            compareCaptions_.push_back(head);
            g->addWidget(head, r + 1, 0);
            r += 2;
            continue;
        }
        auto* caption = new QLabel(Q(tx(row.text, row.caption) + row.unit), table);
        if (row.result >= 3) compareCaptions_.push_back(caption);  // covered with one alternative
        g->addWidget(caption, r, 0);
        // The unit rows of the heat block, and the maintenance row.
        const int helpOfField[] = {5, 7, 6, 4};
        if (row.field >= 0 && row.field <= 3) g->addWidget(helpButton(helpOfField[row.field], table), r, kHelpColumn);
        if (row.field == 13) g->addWidget(helpButton(8, table), r, kHelpColumn);
        for (int i = 0; i < 5; ++i) {
            if (row.field >= 0) {
                auto* e = new QLineEdit(table);
                e->setObjectName(QString("%1_%2").arg(AltFieldName(static_cast<AltField>(row.field))).arg(i));
                e->setMaximumWidth(90);
                const int field = row.field;
                // The style sheet is also the mark of pending input: refresh() rewrites a box only
                // while it is empty, and "Verkställ" reads it to decide whether a box was edited.
                // A style sheet set on these boxes for another reason would stop them from being
                // updated.
                connect(e, &QLineEdit::textEdited, this,
                        [e] { e->setStyleSheet("background-color: #C0FFC0;"); });  // not yet accepted
                connect(e, &QLineEdit::returnPressed, this, [this, e, field, i] {
                    // Cleared before refresh(), which then replaces the typed text with the form's
                    // own text for the box. Left set, the box would keep what was typed.
                    e->setStyleSheet({});
                    form_.Enter(static_cast<AltField>(field), i, e->text().toStdString());
                    refresh();
                });
                boxes_[i][field] = e;
                g->addWidget(e, r, 1 + i * 2);
                if (field == 3 || field == 7 || field == 11) {
                    auto* b = new QPushButton("<", table);
                    // Whole-number division turns the cost fields 3, 7 and 11 into 0, 1 and 2 for
                    // heat, electricity and cooling. back_ is indexed by the same number in
                    // refresh().
                    const int kind = field / 4;
                    b->setObjectName(QString("%1_%2").arg(kind == 0 ? "BackH" : kind == 1 ? "BackE" : "BackC").arg(i));
                    b->setMaximumWidth(24);
                    connect(b, &QPushButton::clicked, this, [this, kind, i] {
                        form_.Back(kind, i);
                        refresh();
                    });
                    back_[i][kind] = b;
                    g->addWidget(b, r, 2 + i * 2);
                }
            } else {
                auto* l = new QLabel(table);
                l->setObjectName(QString("%1_%2").arg(kResultNames[row.result]).arg(i));
                l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                results_[i][row.result] = l;
                g->addWidget(l, r, 1 + i * 2);
            }
        }
        ++r;
    }
    body->addWidget(table);
    chart_ = new QChartView(new QChart, this);
    chart_->setObjectName("mschart");
    chart_->setMinimumSize(380, 300);
    chart_->setRenderHint(QPainter::Antialiasing);
    body->addWidget(chart_, 1);
    top->addLayout(body);
}

void MultiCalcyl::buildButtons(QVBoxLayout* top) {
    auto* buttons = new QHBoxLayout;
    auto* doit = new QPushButton(Q(tx(13805, "Verkställ")), this);
    doit->setObjectName("doit");
    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("ok");
    auto* cancel = new QPushButton(Q(tx(13822, "&Avbryt")), this);
    cancel->setObjectName("Cancel");
    buttons->addStretch();
    buttons->addWidget(doit);
    buttons->addWidget(ok);
    buttons->addWidget(helpButton(1, this));
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    // Apply: every shown box's text goes in as it stands. Only an edited cost
    // or real-change box takes its Enter step too (a cost typed, a change
    // shared); the others would otherwise hand one column's prices to all and
    // turn computed costs into typed ones. Hidden boxes are not read, so a
    // typed cost keeps its energy unset.
    connect(doit, &QPushButton::clicked, this, [this] {
        using F = AltField;
        // Which boxes are visible and enabled is as the last refresh() left it, because the
        // widgets are not updated until the loop is done. A change that Enter() makes in the form
        // therefore does not alter which boxes are read in this round.
        for (int i = 0; i < 5; ++i)
            for (int k = 0; k < kAltFields; ++k) {
                QLineEdit* e = boxes_[i][k];
                if (!e->isVisible() || !e->isEnabled()) continue;
                const auto f = static_cast<F>(k);
                const bool ownStep = f == F::kostnadh || f == F::kostnadE || f == F::kostnadC ||
                                     f == F::EnergiprisökningH || f == F::EnergiprisökningE ||
                                     f == F::EnergiprisökningC;
                const std::string text = e->text().toStdString();
                // The style sheet has to be tested before the next line clears it; afterwards an
                // edited box can no longer be told from an untouched one.
                if (ownStep && !e->styleSheet().isEmpty()) form_.Enter(f, i, text);
                e->setStyleSheet({});
                form_.Store(f, i, text);
            }
        refresh();
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void MultiCalcyl::buildFilePanel() {
    filePanel_ = new QFrame(this);
    filePanel_->setObjectName("LoadSaveFileBase");
    static_cast<QFrame*>(filePanel_)->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(filePanel_);
    auto* caption = new QLabel(Q(tx(3657, "Läs in en kalkyl")), filePanel_);
    caption->setObjectName("SaveAndLoadDescr");
    g->addWidget(caption, 0, 0, 1, 3);
    g->addWidget(new QLabel(Q(tx(19340, "Mapp")), filePanel_), 1, 0);
    fileDir_ = new QLineEdit(filePanel_);
    fileDir_->setObjectName("LoadSaveDir");
    g->addWidget(fileDir_, 1, 1, 1, 2);
    for (int i = 0; i < 5; ++i) {
        // The rows are lettered to match the columns: i = 0 gives A and i = 4 gives E.
        const std::string letter(1, static_cast<char>('A' + i));
        auto* label = new QLabel(Q(TextWith(texts_, 19341, "Projektfil för %1", {letter})), filePanel_);
        fileName_[i] = new QLineEdit(filePanel_);
        fileName_[i]->setObjectName(QString("LoadSaveFileName_%1").arg(i));
        auto* browse = new QPushButton("...", filePanel_);
        browse->setObjectName(QString("LoadSaveFileBrouse_%1").arg(i));
        // Cancelling the chooser leaves folder and name as they were. A chosen file is split in
        // two, its folder into the box shared by the rows and its name into this row.
        connect(browse, &QPushButton::clicked, this, [this, i] {
            FileChoice c;
            c.title = tx(19343, "Välj projektfil");
            c.filter = tx(19344, "KD7-projekt (*.kd7)|*.kd7|Alla filer (*.*)|*.*");
            c.folder = fileDir_->text().toStdString();
            const auto f = ui_.chooseFile(c);
            if (!f) return;
            fileDir_->setText(Q(f->parent_path().string()));
            fileName_[i]->setText(Q(f->filename().string()));
        });
        auto* row = new QWidget(filePanel_);
        auto* rl = new QHBoxLayout(row);
        rl->setContentsMargins(0, 0, 0, 0);
        rl->addWidget(label);
        rl->addWidget(fileName_[i], 1);
        rl->addWidget(browse);
        fileRow_[i] = row;
        g->addWidget(row, 2 + i, 0, 1, 3);
    }
    auto* ok = new QPushButton(Q(tx(286, "&OK")), filePanel_);
    ok->setObjectName("LoadSaveFileOk");
    auto* cancel = new QPushButton(Q(tx(287, "&Avbryt")), filePanel_);
    cancel->setObjectName("LoadSaveFileCancel");
    g->addWidget(ok, 7, 1);
    g->addWidget(cancel, 7, 2);
    // The panel stays open when a file could not be read, so the names can be corrected and tried
    // again.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (loadFiles()) closeFilePanel();
    });
    connect(cancel, &QPushButton::clicked, this, [this] { closeFilePanel(); });
    filePanel_->hide();
}

void MultiCalcyl::openFilePanel() {
    // The rows of alternatives that are not shown are hidden, and loadFiles() passes them over by
    // the same count. The clamp keeps at least one row: a stored 0 counts as 1.
    const int shown = std::clamp<int>(form_.calk.NrOfSim, 1, 5);
    for (int i = 0; i < 5; ++i) fileRow_[i]->setVisible(i < shown);
    // The references and OK/Cancel wait until the panel is closed.
    for (QPushButton* b : setRef_) b->setEnabled(false);
    // Found by the object names given in buildButtons(), where the buttons are local variables.
    // Renaming them there would silently leave them enabled here, since a failed search is just
    // skipped.
    for (const char* n : {"ok", "Cancel"})
        if (auto* b = findChild<QPushButton*>(n)) b->setEnabled(false);
    filePanel_->show();
}

void MultiCalcyl::closeFilePanel() {
    filePanel_->hide();
    for (QPushButton* b : setRef_) b->setEnabled(true);
    for (const char* n : {"ok", "Cancel", "doit"})
        if (auto* b = findChild<QPushButton*>(n)) b->setEnabled(true);
}

// Reads the named files into their columns, one by one. A failure is noted and the loop goes on,
// so one unreadable file does not hold back the others, and columns already taken over stay so.
// The failures are told together in one message at the end, after refresh() has shown what was
// read. Returns true when nothing failed, which includes the case where no name was given.
bool MultiCalcyl::loadFiles() {
    const int shown = std::clamp<int>(form_.calk.NrOfSim, 1, 5);
    const std::filesystem::path dir = fileDir_->text().trimmed().toStdString();
    std::string told;
    for (int i = 0; i < shown; ++i) {
        const std::string name = fileName_[i]->text().trimmed().toStdString();
        if (name.empty()) continue;
        // The folder box applies to each plain name: "C:/kalkyl" and "a.kd7" give
        // "C:/kalkyl/a.kd7". A name that is itself an absolute path replaces the folder, as
        // operator/ does for paths.
        const std::filesystem::path file = dir.empty() ? std::filesystem::path(name) : dir / name;
        // A string in the variant means failure and holds the reason. With no reader set it is an
        // empty string, which the message shows as "?".
        auto read = readProject ? readProject(file) : std::variant<TakeOverSource, std::string>(std::string());
        if (auto* why = std::get_if<std::string>(&read)) {
            told += (told.empty() ? "" : "\n") +
                    TextWith(texts_, 19342, "Filen %1 kan inte läsas: %2", {file.string(), why->empty() ? "?" : *why});
            continue;
        }
        form_.TakeOver(i, std::get<TakeOverSource>(read));
        // The column is named after the file without folder and last extension, so "hus.kd7"
        // becomes "hus".
        form_.SetDescript(i, file.stem().string());
    }
    refresh();
    if (told.empty()) return true;
    ui_.message(told, windowTitle().toStdString(), MessageIcon::Warning);
    return false;
}

// Opens the project in a session of its own, runs the "Ekonomi" calculation and extracts the
// values a column takes over. A failure at any of the three steps returns a string instead: the
// session's last message where there is one, otherwise an empty string.
std::variant<TakeOverSource, std::string> CalculatedProjectSource(const std::filesystem::path& file,
                                                                  HeadlessOptions o) {
    // These three settings replace whatever the caller passed. The options are a copy, so the
    // caller's own stay unchanged.
    o.messages = nullptr;
    o.quiet = true;
    o.workDirOnFirstUse = true;
    JobSession js = HeadlessJobSessions(o)();
    if (!js.session) return std::string();
    if (!js.session->OpenFile(file, false)) return js.dialogs ? js.dialogs->lastMessage() : std::string();
    if (!js.session->Calculate("Ekonomi").ok) return js.dialogs ? js.dialogs->lastMessage() : std::string();
    return TakeOverSourceOf(js.session->project());
}

// Writes the form's whole state into the widgets and is called after each change to form_ made
// here. It must not be cut short: filling_ is cleared on the last line, and a return before that
// would leave the option controls without effect.
void MultiCalcyl::refresh() {
    filling_ = true;
    const ComparisonView& v = form_.view();
    const MultiCalkyl& c = form_.calk;
    nrOfSim_->setCurrentIndex(std::clamp<int>(c.NrOfSim, 1, 5) - 1);
    graphView_->setCurrentIndex(v.graphView);
    fetch_->setCurrentIndex(std::clamp<int>(c.FetchShoice, 0, 1));
    const float flags[4] = {c.EqualEnergyprice, c.EqualRealPriceAlternation, c.EqualPeriod, c.EqualRent};
    for (int k = 0; k < 4; ++k) equal_[k]->setChecked(flags[k] != 0);
    equal_[0]->setEnabled(v.equalPriceBoxEnabled);
    for (int i = 0; i < 5; ++i) {
        const ComparisonColumn& col = v.col[i];
        setData_[i]->setVisible(col.visible);
        descript_[i]->setVisible(col.visible);
        // Written only when it differs, because this runs at each key typed in the description and
        // setText() moves the cursor to the end. Typing in the middle of the text would otherwise
        // jump.
        if (descript_[i]->text().toStdString() != col.Descript) descript_[i]->setText(Q(col.Descript));
        for (int k = 0; k < kAltFields; ++k) {
            QLineEdit* e = boxes_[i][k];
            if (e->styleSheet().isEmpty()) e->setText(Q(col.box[k]));
            e->setVisible(col.boxVisible[k]);
            // Fields 1, 5 and 9 are the energy prices of heat, electricity and cooling. A price
            // box disabled here is also passed over by "Verkställ".
            const bool price = k == 1 || k == 5 || k == 9;
            if (price) e->setEnabled(col.pricesEnabled);
        }
        back_[i][0]->setVisible(col.visible && col.BackH);
        back_[i][1]->setVisible(col.visible && col.BackE);
        back_[i][2]->setVisible(col.visible && col.BackC);
        const std::string res[8] = {col.summakostnad,     col.nuvärde,          col.NuvärdeTotalt, col.RefkostnadDrift,
                                    col.RefkostnadNuDrift, col.RefkostnadInvest, col.Refkostnad,    col.PayOff};
        for (int k = 0; k < 8; ++k) {
            results_[i][k]->setText(Q(res[k]));
            const bool diff = k >= 3 && k <= 6;
            // Results 0 to 2 show in each visible column. Results 3 to 6 also need the comparison
            // rows and the column's own diffVisible, while 7, the payback time, needs the
            // comparison rows but not diffVisible.
            results_[i][k]->setVisible(col.visible && (!diff || col.diffVisible) && (k < 3 || v.compareRows));
        }
        setRef_[i]->setText(Q(col.SetReference));
        setRef_[i]->setVisible(col.visible && v.compareRows);
        destcsk_[i]->setText(Q(col.Destcsk));
        destcsk_[i]->setVisible(col.visible && v.compareRows);
    }
    for (QWidget* c : compareCaptions_) c->setVisible(v.compareRows);
    chart_->setVisible(v.graphView > 0);
    // The chart is filled only while it is shown, so after a change made with it hidden it holds
    // the earlier figures until a graph view is chosen and refresh() runs again.
    if (v.graphView > 0) Fill(chart_->chart(), form_.DrawChart(texts_ ? texts_(721) : "Investering"));
    filling_ = false;
}

QImage MultiCalcyl::chartImage(QSize size) const {
    QImage img(size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, and the view is scaled into it with its proportions kept,
    // so the strips beside the chart would otherwise hold random colours.
    img.fill(Qt::white);
    QPainter p(&img);
    chart_->render(&p);
    return img;
}

void MultiCalcyl::copyTable() {
    QGuiApplication::clipboard()->setText(Q(form_.StringOfCalc()));
}

void MultiCalcyl::copyChart() {
    QGuiApplication::clipboard()->setImage(chartImage(chart_->size()));
}

QPushButton* MultiCalcyl::helpButton(int index, QWidget* parent) {
    auto* b = new QPushButton("?", parent);
    b->setObjectName(QString("Help_%1").arg(index));
    b->setFixedWidth(22);
    // Push buttons in a QDialog are auto-default, so Enter pressed in an input box could otherwise
    // press a help button.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, index] { showHelp(index); });
    return b;
}

// Puts the help together from the language texts, with the units added where a text ends in one.
// With currency "kr" and year word "år", help 8 and 9 have "kr/år" between texts 7120 and 7121.
// Without a language the texts are empty, as no built-in wording is used here.
std::string MultiCalcyl::helpText(int index) const {
    auto t = [this](int n) { return texts_ ? texts_(n) : std::string(); };
    const std::string energyUnit = "MWh", priceUnit = currency_ + "/kWh", costUnit = currency_ + "/" + year_;
    switch (index) {
        case 0: return t(431);
        case 1: return t(7115);
        case 3: {
            std::string s = t(7116);
            const int n = std::clamp<int>(form_.calk.NrOfSim, 1, 5);
            // Lists the current captions of the reference buttons in parentheses, one for each
            // alternative in use, so the help names the same buttons as the window.
            for (int i = 0; i < n; ++i) s += " (" + (setRef_[i] ? setRef_[i]->text().toStdString() : std::string()) + ")";
            return s + " " + t(7123);
        }
        case 4: return t(749);
        case 5: return t(7117) + energyUnit;
        case 6: return t(7118);
        case 7: return t(7119) + priceUnit;
        case 8:
        case 9: return t(7120) + costUnit + t(7121);
        case 10: return t(3648);
        case 11: return t(3649);
        // Four consecutive texts: help 12 gives 3650 and help 15 gives 3653.
        case 12: case 13: case 14: case 15: return t(3650 + index - 12);
        case 16: return t(3654);
        default: return {};
    }
}

void MultiCalcyl::showHelp(int index) {
    // The help box is made at the first request and then reused for each help button, with its
    // text and place changed.
    if (!helpView_) {
        auto* view = new QFrame(this);
        view->setObjectName("HelpView");
        view->setFrameShape(QFrame::Box);
        view->setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(view);
        helpViewText_ = new QPlainTextEdit(view);
        helpViewText_->setObjectName("HelpViewText");
        helpViewText_->setMinimumSize(280, 90);
        auto* cancel = new QPushButton(Q(texts_ ? texts_(287) : std::string("Avbryt")), view);
        cancel->setObjectName("HelpViewCancel");
        layout->addWidget(helpViewText_);
        layout->addWidget(cancel, 0, Qt::AlignRight);
        connect(cancel, &QPushButton::clicked, view, &QWidget::hide);
        // Typing in the text hides it, as a click on it does.
        connect(helpViewText_, &QPlainTextEdit::textChanged, view, [view, this] {
            if (!filling_) view->hide();
        });
        helpView_ = view;
    }
    // Setting the text also sends textChanged, whose handler hides the box; the flag keeps it from
    // taking this for typing.
    filling_ = true;
    helpViewText_->setPlainText(Q(helpText(index)));
    filling_ = false;
    // The size must be settled before the placing below, which uses the box's width and height.
    helpView_->adjustSize();
    // At the button, kept inside the window.
    if (const QWidget* b = findChild<QWidget*>(QString("Help_%1").arg(index))) {
        QPoint at = b->mapTo(this, QPoint(0, 0));
        // Taking the minimum first and then the maximum with 0 keeps the left edge visible even if
        // the box is wider than the window. With a window 900 wide and a box 300 wide, a button at
        // 850 puts the box at 600; if the difference were -50, it would be put at 0.
        at.setX(std::max(0, std::min(at.x(), width() - helpView_->width())));
        at.setY(std::max(0, std::min(at.y(), height() - helpView_->height())));
        helpView_->move(at);
    }
    helpView_->show();
    helpView_->raise();
}

void MultiCalcyl::print() {
    const std::string name = tx(16866, "Lonsamhet") + ".pdf";
    ChoosePdfAndPrint(settings_, ui_, name, tx(6162, "Lönsamhetsberäkning"), [this](Printing& e) {
        if (pageForm) {
            // An empty text, or one that begins with "<", counts as missing and gives way to the
            // Swedish title.
            const std::string t = settings_.Language().Strings(740);
            pageForm(e, t.empty() || t.front() == '<' ? "Ekonomisk kalkyl" : t);
        }
        drawPage(e.Output());
    });
}

// Draws the table and, if a graph view is chosen, the chart below it on an A4 page measured in
// centimetres. It reads the form's view and not the boxes, so typed text that is not yet accepted
// is not printed.
void MultiCalcyl::drawPage(DrawingSurface& page) const {
    const QImage chart = form_.view().graphView > 0
                             ? chartImage(QSize(800, 500)).convertToFormat(QImage::Format_ARGB32)
                             : QImage();
    {
        page.setScale(0, 0, 21, 29.7);
        const ComparisonView& v = form_.view();
        const int n = std::clamp<int>(form_.calk.NrOfSim, 1, 5);
        const Colour black = 0;
        if (!pageForm) page.printAt(1.6, 1.5, tx(6162, "Lönsamhetsberäkning"), black);
        // Under the page form the table starts below its last row of header
        // fields (1.2 + 0.5 × 9 + 0.5 cm), as the other printouts do, so no
        // header field is printed over.
        double y = pageForm ? 6.3 : 3;
        // Columns lie 2.6 cm apart from 7 cm, so the fifth begins at 17.4 on the 21 cm wide page.
        for (int i = 0; i < n; ++i) page.printAt(7 + i * 2.6, y, v.col[i].Descript, black);
        y += 0.5;
        for (const Row& row : kRows) {
            if (row.field == -2) {
                if (n > 1)
                    for (int i = 0; i < n; ++i) page.printAt(7 + i * 2.6, y, v.col[i].Destcsk, black);
                page.printAt(1.6, y, n > 1 ? tx(731, "Skillnad i ...") : "", black);
                y += 0.42;
                continue;
            }
            // With one alternative the comparison rows are left out without a gap, and the chart
            // moves up accordingly.
            if (row.result >= 3 && n == 1) continue;
            page.printAt(1.6, y, tx(row.text, row.caption) + row.unit, black);
            for (int i = 0; i < n; ++i) {
                const ComparisonColumn& col = v.col[i];
                std::string t;
                // A box hidden on screen prints as an empty cell, while its row and caption stay.
                if (row.field >= 0) t = col.boxVisible[row.field] ? col.box[row.field] : "";
                else {
                    const std::string res[8] = {col.summakostnad,     col.nuvärde,          col.NuvärdeTotalt,
                                                col.RefkostnadDrift,   col.RefkostnadNuDrift, col.RefkostnadInvest,
                                                col.Refkostnad,        col.PayOff};
                    const bool diff = row.result >= 3 && row.result <= 6;
                    t = diff && !col.diffVisible ? "" : res[row.result];
                }
                page.printAt(7 + i * 2.6, y, t, black);
            }
            y += 0.42;
        }
        if (!chart.isNull()) {
            std::vector<std::uint32_t> px(static_cast<std::size_t>(chart.width()) * chart.height());
            for (int yy = 0; yy < chart.height(); ++yy) {
                // The cast relies on the ARGB32 format, where a pixel is one 32-bit value. Row yy
                // is copied to offset yy * width, so with the 800 pixel wide image row 2 starts at
                // 1600.
                const auto* line = reinterpret_cast<const std::uint32_t*>(chart.constScanLine(yy));
                std::copy(line, line + chart.width(), px.begin() + static_cast<std::ptrdiff_t>(yy) * chart.width());
            }
            // 16 by 10 cm has the proportions of the 800 by 500 image, so the bars are not
            // distorted. Under the page form with several alternatives the 26 rows end at 6.3 +
            // 0.5 + 26 * 0.42 = 17.72 cm, and the chart runs from 18.22 to 28.22 on the 29.7 cm
            // page. There is little room left for more table rows.
            page.image(1.6, y + 0.5, 1.6 + 16, y + 0.5 + 10, chart.width(), chart.height(), px);
        }
    }
}

}  // namespace kd7

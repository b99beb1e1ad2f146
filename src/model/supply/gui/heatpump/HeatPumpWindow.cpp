/*
 * Builds the heat-pump dialog and keeps its controls and one HeatPumpDataSheet in step. Input goes
 * from a control's handler into sheet_, and showPoints, showPoint, showTable and draw bring the
 * sheet's state back to the screen. The show methods set filling_ while they write, since setText
 * and list changes raise the same signals as typing. The builders run in a fixed order: the
 * table's arrays must be filled before showTable reads them, and the chart view must exist before
 * loaded_ lets draw work.
 */
#include "model/supply/gui/heatpump/HeatPumpWindow.h"

#include "ui_HeatPumpWindow.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QValueAxis>

#include <initializer_list>
#include <tuple>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

}  // namespace

QString HeatPumpWindow::word(int n, const char* builtIn) const { return Q(TextOrDefault(texts_, n, builtIn)); }

// setupUi comes first because the builders work on the widgets it creates. buildModelList comes
// last, as it also does the first fill of points and table and the first drawing.
HeatPumpWindow::HeatPumpWindow(const std::string& decimalSign, QWidget* parent, kd7::Texts texts)
    : QDialog(parent), ui_(std::make_unique<Ui::HeatPumpWindow>()), sheet_(decimalSign), texts_(std::move(texts)) {
    ui_->setupUi(this);
    setObjectName("HeatPump");
    auto& u = *ui_;
    translateCaptions(u);
    buildCopTable(u);
    fillDataSets(u);
    connectPointEditors(u);
    buildModelList(u);
}

void HeatPumpWindow::translateCaptions(Ui::HeatPumpWindow& u) {
    // The layout's captions in the window's language (the standards' names stay).
    setWindowTitle(word(13404, "VÄRMEPUMP"));
    for (const auto& [label, n, builtIn] : std::initializer_list<std::tuple<QLabel*, int, const char*>>{
             {u.IndataPoints_Label, 13405, "Driftpunkter för värmepump"},
             {u.IndataPoints_Nr_Label, 13406, "Antal punkter"},
             {u.Name_Label, 10278, "Namn"},
             {u.HC_Label, 13407, "Värmebärartemperatur"},
             {u.B_Label, 13408, "Köldbärartemperatur"},
             {u.powerout_Label, 13409, "Nominell Avgiven värmeeffekt"},
             {u.PowerIn_Label, 13410, "Inmatad eleffekt"},
             {u.COP_Label, 7345, "COP"},
             {u.Control_Label, 13411, "Effektläge"},
             {u.NrOfUnits_Label, 13412, "Antal Enheter"},
             {u.Caption_0, 13413, "COP (BO/35) Enligt EN 255 inkl. cirkulationspumpar."},
             {u.Caption_1, 13414, "COP (BO/35) Enligt EN 14511."},
             {u.Caption_2, 13415, "Avgiven värmeeffekt (BO/W35) Enligt EN 255 inkl. cirkulationspumpar."},
             {u.Caption_3, 13416, "Nominell Avgiven värmeeffekt (BO/35) Enligt EN 14511."},
             {u.Caption_4, 13417, "Total effekt är ca 15KW"},
             {u.SelectPump_Label, 13418, "Tabellmodell"}})
        label->setText(word(n, builtIn));
    u.Standard_Frame->setTitle(word(13419, "Data enligt standard"));
    u.PowerControl->setText(word(13420, "Effektstyrd"));
    u.SelectFromList->setText(word(13421, "Välj från lista"));
    u.ShowCurves->setText(word(13422, "visa data för kurvor"));
    for (QPushButton* ok : {u.OKSetCurve, u.SelectFromList_OK}) ok->setText(word(16, "OK"));
    u.SelectFromList_Cancel->setText(word(5020, "Avbryt"));
    u.SelectFromList_PB->hide();
    u.IndataPoints_Nr_TB->setReadOnly(true);
}

// Grid rows 0 and 1 hold the column use boxes and brine temperatures, and table row r sits in grid
// row 2 + r. Grid columns 0 and 1 hold the row use boxes and heat-carrier temperatures, and table
// column c sits in grid column 2 + c. The pointers are kept in member arrays so that showTable can
// refill the same widgets.
void HeatPumpWindow::buildCopTable(Ui::HeatPumpWindow& u) {
    // The COP table: header row, header column, cells, use boxes and swatches.
    auto* grid = u.SetCurveGrid;
    grid->addWidget(new QLabel(word(13423, "Köldbärartemperaturer -->"), u.SetCurve), 0, 0, 1, 2);
    grid->addWidget(new QLabel(word(13424, "Värmebärartemperaturer"), u.SetCurve), 1, 0);
    constexpr int C = HeatPumpDataSheet::kCols, R = HeatPumpDataSheet::kRows;
    for (int c = 0; c < C; ++c) {
        auto* e = new QLineEdit(u.SetCurve);
        e->setObjectName(QString("brain_%1").arg(c));
        grid->addWidget(e, 1, 2 + c);
        brine_[static_cast<std::size_t>(c)] = e;
        // The first three columns have no use box, so box k belongs to column k + 3: column 3 has
        // box 0. brainUse_ has four places, which limits kCols to 7; varmUse_ with six limits
        // kRows to 9 in the same way.
        if (c >= 3) {
            auto* b = new QCheckBox(word(13425, "använd"), u.SetCurve);
            b->setObjectName(QString("BrainUse_%1").arg(c - 3));
            grid->addWidget(b, 0, 2 + c);
            brainUse_[static_cast<std::size_t>(c - 3)] = b;
            // clicked is raised by the user and not by setChecked, so this handler needs no
            // filling_ test. The table is shown again because a use box can change which fields
            // are enabled.
            connect(b, &QCheckBox::clicked, this, [this, k = c - 3](bool on) {
                sheet_.ClickBrineUse(k, on);
                showTable();
                draw();
            });
        }
        // textChanged is also raised by the setText calls in showTable; without the filling_ test
        // each refill would write back into the sheet and redraw the chart per field. c is
        // captured by value because the handler outlives the loop.
        connect(e, &QLineEdit::textChanged, this, [this, c](const QString& t) {
            if (filling_) return;
            sheet_.Brine(c) = S(t);
            draw();
        });
    }
    for (int r = 0; r < R; ++r) {
        auto* e = new QLineEdit(u.SetCurve);
        e->setObjectName(QString("varm_%1").arg(r));
        grid->addWidget(e, 2 + r, 1);
        varm_[static_cast<std::size_t>(r)] = e;
        auto* swatch = new QLabel(u.SetCurve);
        swatch->setObjectName(QString("Colo_%1").arg(r));
        swatch->setFixedSize(18, 14);
        // The cells end at grid column 1 + C, so this leaves one empty column between them and the
        // swatch.
        grid->addWidget(swatch, 2 + r, 2 + C + 1);
        colo_[static_cast<std::size_t>(r)] = swatch;
        if (r >= 3) {
            auto* b = new QCheckBox(word(13425, "använd"), u.SetCurve);
            b->setObjectName(QString("varmUse_%1").arg(r - 3));
            grid->addWidget(b, 2 + r, 0);
            varmUse_[static_cast<std::size_t>(r - 3)] = b;
            connect(b, &QCheckBox::clicked, this, [this, k = r - 3](bool on) {
                sheet_.ClickHeatCarrierUse(k, on);
                showTable();
                draw();
            });
        }
        connect(e, &QLineEdit::textChanged, this, [this, r](const QString& t) {
            if (filling_) return;
            sheet_.HeatCarrier(r) = S(t);
            draw();
        });
        for (int c = 0; c < C; ++c) {
            auto* d = new QLineEdit(u.SetCurve);
            d->setObjectName(QString("Data_%1").arg(c + C * r));
            d->setMaximumWidth(60);
            grid->addWidget(d, 2 + r, 2 + c);
            // Cells are stored row by row: column 2 of row 1 is at C + 2. showTable uses the same
            // formula, so both must change together.
            data_[static_cast<std::size_t>(c + C * r)] = d;
            connect(d, &QLineEdit::textChanged, this, [this, c, r](const QString& t) {
                if (filling_) return;
                sheet_.Cell(c, r) = S(t);
                draw();
            });
        }
    }
    u.SetCurve->hide();
    connect(u.ShowCurves, &QPushButton::clicked, this, [this] { showTable(); });
    // OK only closes the panel; the text handlers have stored each edit already.
    connect(u.OKSetCurve, &QPushButton::clicked, this, [this] { ui_->SetCurve->hide(); });
}

void HeatPumpWindow::fillDataSets(Ui::HeatPumpWindow& u) {
    // The built-in data sets, each in the window's language.
    const std::array<int, 2> tableModels{13426, 13427};
    for (std::size_t i = 0; i < HeatPumpDataSheet::TableModels().size(); ++i) {
        const std::string& m = HeatPumpDataSheet::TableModels()[i];
        u.SelectPump->addItem(i < tableModels.size() ? word(tableModels[i], m.c_str()) : Q(m));
    }
    // activated comes from a user's choice only, so filling the box applies no model. It also
    // comes when the current entry is chosen again, which then reloads that model. showTable opens
    // the table panel as well.
    connect(u.SelectPump, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        sheet_.ApplyTableModel(i);
        showTable();
        showPoint();
        draw();
    });
}

void HeatPumpWindow::connectPointEditors(Ui::HeatPumpWindow& u) {
    // The point editors store at once into the selected point.
    const std::array<std::pair<QLineEdit*, HeatPumpDataSheet::Field>, 6> editors{{
        {u.HC_TB, HeatPumpDataSheet::Field::HeatCarrierTemp},
        {u.B_TB, HeatPumpDataSheet::Field::BrineTemp},
        {u.powerout, HeatPumpDataSheet::Field::HeatPower},
        {u.PowerIn, HeatPumpDataSheet::Field::ElectricalPower},
        {u.COP, HeatPumpDataSheet::Field::COP},
        {u.Control, HeatPumpDataSheet::Field::PowerControlLevel},
    }};
    // The field is copied into f because a structured binding can't be captured directly in C++17.
    // Only a change of COP redraws the chart; the other fields are just stored.
    for (const auto& [box, field] : editors)
        connect(box, &QLineEdit::textChanged, this, [this, f = field](const QString& t) {
            if (filling_) return;
            sheet_.SetField(f, S(t));
            if (f == HeatPumpDataSheet::Field::COP) draw();
        });
    connect(u.Name_TB, &QLineEdit::textChanged, this, [this](const QString& t) {
        // With no selected point there is neither a point to name nor a list row to rename.
        // Otherwise the list entry follows the name as it is typed.
        if (filling_ || sheet_.Selected() < 0) return;
        sheet_.SetName(S(t));
        if (QListWidgetItem* item = ui_->IndataPoints_List->item(sheet_.Selected())) item->setText(t);
    });
    for (int k = 0; k < 2; ++k) {
        QRadioButton* b = k == 0 ? u.Standard_Option_0 : u.Standard_Option_1;
        connect(b, &QRadioButton::clicked, this, [this, k] { sheet_.SetStandardOption(k); });
    }
    connect(u.PowerControl, &QCheckBox::clicked, this, [this](bool on) { sheet_.SetPowerControlled(on); });
    // Clearing and refilling the list in showPoints moves the current row too; the filling_ test
    // keeps those moves from changing the sheet's selection.
    connect(u.IndataPoints_List, &QListWidget::currentRowChanged, this, [this](int row) {
        if (filling_) return;
        sheet_.Select(row);
        showPoint();
    });
}

void HeatPumpWindow::buildModelList(Ui::HeatPumpWindow& u) {
    // The model list over the whole window; OK needs a chosen entry.
    connect(u.SelectFromList, &QPushButton::clicked, this, [this] {
        auto& v = *ui_;
        // The panel takes the window's size at the moment it opens, so it covers the other
        // controls even after a resize.
        v.SelectFromList_PB->setGeometry(0, 0, width(), height());
        v.SelectFromList_L->clear();
        for (std::size_t i = 0; i < HeatPumpDataSheet::PointModels().size(); ++i) {
            const std::string& m = HeatPumpDataSheet::PointModels()[i];
            v.SelectFromList_L->addItem(i == 0 ? word(13428, m.c_str()) : Q(m));
        }
        // The list was just refilled, so an earlier choice no longer counts and OK waits for a new
        // click.
        v.SelectFromList_OK->setEnabled(false);
        v.SelectFromList_PB->show();
        v.SelectFromList_PB->raise();
    });
    connect(u.SelectFromList_L, &QListWidget::itemClicked, this, [this] { ui_->SelectFromList_OK->setEnabled(true); });
    connect(u.SelectFromList_OK, &QPushButton::clicked, this, [this] {
        // The list is filled in the order of PointModels, so its row number is the model's index.
        // Sorting the list would break this.
        const int i = ui_->SelectFromList_L->currentRow();
        if (i < 0) return;
        sheet_.LoadPointModel(i);
        ui_->SelectFromList_PB->hide();
        showPoints();
    });
    connect(u.SelectFromList_Cancel, &QPushButton::clicked, this, [this] { ui_->SelectFromList_PB->hide(); });

    chart_ = new QChartView(u.mychartFrame);
    chart_->setObjectName("mychart");
    u.chartLayout->addWidget(chart_);

    showPoints();
    showTable();
    // showTable has just opened the table panel as a side effect; it is hidden again so that the
    // window starts without it.
    u.SetCurve->hide();
    // From here on draw works; before this it returns at once, since chart_ did not exist during
    // most of the building.
    loaded_ = true;
    draw();
}

// Defined here, where ui_HeatPumpWindow.h makes the type complete: unique_ptr can't delete the
// forward-declared Ui class of the header.
HeatPumpWindow::~HeatPumpWindow() = default;

void HeatPumpWindow::showPoints() {
    filling_ = true;
    auto& u = *ui_;
    u.IndataPoints_Nr_TB->setText(Q(sheet_.PointCountText()));
    u.IndataPoints_List->clear();
    for (const std::string& n : sheet_.PointNames()) u.IndataPoints_List->addItem(Q(n));
    // No row is left current, so a click on any row, the first included, counts as a change and
    // selects that point.
    u.IndataPoints_List->setCurrentRow(-1);
    u.PowerControl->setChecked(sheet_.Points().PowerControl == 1);
    // filling_ is a plain flag, not a counter. showPoint clears it on return, so it is called
    // after this block and not inside it, where it would end the protection early.
    filling_ = false;
    showPoint();
}

void HeatPumpWindow::showPoint() {
    filling_ = true;
    auto& u = *ui_;
    using F = HeatPumpDataSheet::Field;
    // Without a selected point the boxes keep their last text; only the COP box below is refreshed
    // in both cases.
    if (sheet_.Selected() >= 0) {
        u.Name_TB->setText(Q(sheet_.NameText()));
        u.HC_TB->setText(Q(sheet_.FieldText(F::HeatCarrierTemp)));
        u.B_TB->setText(Q(sheet_.FieldText(F::BrineTemp)));
        u.powerout->setText(Q(sheet_.FieldText(F::HeatPower)));
        u.PowerIn->setText(Q(sheet_.FieldText(F::ElectricalPower)));
        u.Control->setText(Q(sheet_.FieldText(F::PowerControlLevel)));
        // Neither caption: the option buttons keep their state.
        if (sheet_.StandardOption() == 0) u.Standard_Option_0->setChecked(true);
        if (sheet_.StandardOption() == 1) u.Standard_Option_1->setChecked(true);
    }
    u.COP->setText(Q(sheet_.CopBox()));
    filling_ = false;
}

// Refills the whole table from the sheet and opens its panel, so callers that want the panel
// closed must hide it afterwards. The enabled state of each field comes from the sheet, and a
// row's swatch is visible only while the row is enabled.
void HeatPumpWindow::showTable() {
    filling_ = true;
    constexpr int C = HeatPumpDataSheet::kCols, R = HeatPumpDataSheet::kRows;
    for (int c = 0; c < C; ++c) {
        brine_[static_cast<std::size_t>(c)]->setText(Q(sheet_.Brine(c)));
        brine_[static_cast<std::size_t>(c)]->setEnabled(sheet_.BrineEnabled(c));
        if (c >= 3) brainUse_[static_cast<std::size_t>(c - 3)]->setChecked(sheet_.BrineUse(c - 3));
    }
    for (int r = 0; r < R; ++r) {
        varm_[static_cast<std::size_t>(r)]->setText(Q(sheet_.HeatCarrier(r)));
        varm_[static_cast<std::size_t>(r)]->setEnabled(sheet_.HeatCarrierEnabled(r));
        if (r >= 3) varmUse_[static_cast<std::size_t>(r - 3)]->setChecked(sheet_.HeatCarrierUse(r - 3));
        colo_[static_cast<std::size_t>(r)]->setVisible(sheet_.HeatCarrierEnabled(r));
        for (int c = 0; c < C; ++c) {
            QLineEdit* d = data_[static_cast<std::size_t>(c + C * r)];
            d->setText(Q(sheet_.Cell(c, r)));
            d->setEnabled(sheet_.CellEnabled(c, r));
        }
    }
    ui_->SetCurve->show();
    filling_ = false;
}

// Builds a new chart from the sheet's curves on each call instead of updating the old one, and
// keeps the data in drawn_ for drawn().
void HeatPumpWindow::draw() {
    if (!loaded_) return;
    drawn_ = sheet_.Curves();
    auto* chart = new QChart;
    chart->legend()->hide();
    auto* ax = new QValueAxis;
    ax->setTitleText(word(13429, "Köldbärartemperatur [°C]"));
    ax->setRange(drawn_.xMin, drawn_.xMax);
    // Three ticks mark the two ends and the middle, and four minor ticks cut each half in five: a
    // range of -10 to 10 gets labels at -10, 0 and 10 and minor lines every 2 degrees.
    ax->setTickCount(3);
    ax->setMinorTickCount(4);
    auto* ay = new QValueAxis;
    ay->setTitleText(word(7345, "COP"));
    chart->addAxis(ax, Qt::AlignBottom);
    chart->addAxis(ay, Qt::AlignLeft);
    // The range 0 to 1 remains when no curve has a point. The first COP replaces both limits, so
    // the axis isn't forced to include 0: values 3.1, 2.4 and 4.0 give 2.4 to 4.0.
    double lo = 0, hi = 1;
    bool first = true;
    for (std::size_t i = 0; i < drawn_.curves.size(); ++i) {
        const auto& c = drawn_.curves[i];
        auto* s = new QLineSeries;
        for (std::size_t k = 0; k < c.brine.size(); ++k) {
            s->append(c.brine[k], c.cop[k]);
            lo = first ? c.cop[k] : std::min(lo, c.cop[k]);
            hi = first ? c.cop[k] : std::max(hi, c.cop[k]);
            first = false;
        }
        chart->addSeries(s);
        // A series can be attached to an axis only once both belong to the chart, so addAxis and
        // addSeries have to come first.
        s->attachAxis(ax);
        s->attachAxis(ay);
        if (c.ownColour) s->setColor(QColor::fromRgb(c.rgb));
        // Curve i colours swatch i, which requires at most kRows curves. The colour is padded to
        // six hex digits, so 0xff00 becomes #00ff00; an empty style removes the colour of an
        // earlier drawing.
        colo_[i]->setStyleSheet(c.ownColour ? QString("background-color: #%1").arg(c.rgb, 6, 16, QChar('0')) : QString());
    }
    // Equal values would give an axis without height: a flat curve at 3 gets the range 3 to 4.
    if (hi <= lo) hi = lo + 1;
    ay->setRange(lo, hi);
    ay->applyNiceNumbers();
    // setChart takes over the new chart and gives up the old one, which must then be deleted here
    // or each redraw would leak a chart with its axes and series.
    QChart* old = chart_->chart();
    chart_->setChart(chart);
    delete old;
    chart_->setVisible(true);
}

}  // namespace kd7

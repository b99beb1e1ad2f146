/*
 * Builds a dialog with fixed tables and a chart that can be redrawn. The constructor fills tables_
 * once, lays out three blocks of labels from it in one grid, then adds the chart buttons and the
 * chart view. A button click writes its number through chartSetting_, a reference to the caller's
 * int, and calls DrawPrimEnergy, which works from the window's own set_ and replaces the chart in
 * view_. The caller's int therefore has to outlive the window.
 */
#include "model/supply/gui/ResultCoEnergy.h"

#include "base/Texts.h"
#include "model/supply/Primarenergi.h"
#include "print/BarDiagramPage.h"
#include "print/gui/ChartImages.h"
#include "settings/language/LanguageTexts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include <utility>

namespace kd7 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

ResultCoEnergy::ResultCoEnergy(const Primärenergi& set, double floorArea, std::string baseSort, bool sufficient,
                               const TextTable* texts, char sign, int& chartSetting, QWidget* parent)
    : QDialog(parent), set_(set), texts_(texts ? *texts : builtIn_), chartSetting_(chartSetting), floorArea_(floorArea) {
    // A local copy of the start-up choice, which may still be replaced below before the first
    // chart is drawn.
    int chartKind = chartSetting;
    setObjectName("ResultCoEnergy");
    const auto word = [this](int n, const char* builtIn) {
        return Q(TextOrDefault([this](int k) { return texts_.Strings(k); }, n, builtIn));
    };
    setWindowTitle(word(4331, "Värmeproduktion"));
    tables_ = FillHeatProductionTables(set_, floorArea, baseSort, sufficient, texts_, sign);

    auto* outer = new QVBoxLayout(this);
    auto* message = new QLabel(Q(tables_.message), this);
    message->setObjectName("PrimEnergyMessage");
    if (!sufficient) message->setStyleSheet("color: rgb(192, 0, 0); background: white;");
    outer->addWidget(message);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    auto* body = new QWidget(scroll);
    auto* grid = new QGridLayout(body);
    grid->setHorizontalSpacing(12);
    const HeatProductionCaptions captions = HeatProductionCaptionsOf(texts_);
    static constexpr const char* cellNames[4] = {"ValueR", "ValueV", "ValueT", "ValueSum"};
    // r runs on through the three tables. With n units a table takes n + 3 rows (heading, part
    // captions, units, sums), so for two units the headings land on rows 0, 5 and 10.
    int r = 0;
    for (int t = 0; t < 3; ++t) {
        auto* head = new QLabel(Q(captions.heads[static_cast<std::size_t>(t)]), body);
        head->setObjectName(QString("HeadLable_%1").arg(t));
        QFont f = head->font();
        f.setBold(true);
        head->setFont(f);
        grid->addWidget(head, r, 0, 1, 3);
        if (!sufficient) {
            auto* under = new QLabel(word(4350, "OBS Underskott i värmeproduktion!"), body);
            under->setObjectName(QString("Underprod_%1").arg(t));
            under->setStyleSheet("color: rgb(192, 0, 0);");
            grid->addWidget(under, r, 3, 1, 2);
        }
        ++r;
        for (int c = 0; c < 4; ++c)
            grid->addWidget(new QLabel(Q(captions.parts[static_cast<std::size_t>(c)]), body), r, c + 1);
        ++r;
        for (std::size_t i = 0; i < tables_.rows.size(); ++i) {
            const HeatProductionRow& row = tables_.rows[i];
            auto* name = new QLabel(Q(row.name), body);
            name->setObjectName(QString("DescriptLab%1_%2").arg(t + 1).arg(i));
            grid->addWidget(name, r, 0);
            for (int c = 0; c < 4; ++c) {
                auto* cell = new QLabel(Q(row.cells[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)]), body);
                // Cell names count tables from 1 and units from 0, while HeadLable_ and Underprod_
                // count tables from 0. The third cell of the first unit in the second table is
                // ValueT2_0, and the sum below it is ValueT2s.
                cell->setObjectName(QString("%1%2_%3").arg(cellNames[c]).arg(t + 1).arg(i));
                grid->addWidget(cell, r, c + 1);
            }
            ++r;
        }
        // The bought-fuel sums mean nothing over different fuel units.
        const bool shown = t != 1 || tables_.sameFuelUnit;
        // The sum labels are created even when they are hidden, so their object names exist and
        // the row count stays the same either way.
        auto* sumHead = new QLabel(Q(tables_.sumHeadings[static_cast<std::size_t>(t)]), body);
        sumHead->setObjectName(QString("DescriptLab%1Sum").arg(t + 1));
        sumHead->setVisible(shown);
        grid->addWidget(sumHead, r, 0);
        for (int c = 0; c < 4; ++c) {
            auto* cell = new QLabel(Q(tables_.sums[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)]), body);
            cell->setObjectName(QString("%1%2s").arg(cellNames[c]).arg(t + 1));
            cell->setVisible(shown);
            grid->addWidget(cell, r, c + 1);
        }
        ++r;
    }
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);

    auto* frame = new QGroupBox(word(4339, "Stapeldiagram"), this);
    frame->setObjectName("Frame1");
    auto* fl = new QHBoxLayout(frame);
    static constexpr const char* choices[3] = {"Producerad värme [Wh/m²]", "Köpt bränsle för värmeproduktion [Wh/m²]",
                                               "Bränslekostnad för värmeproduktion [kr/m²]"};
    for (int k = 0; k < 3; ++k) {
        auto* b = new QRadioButton(word(13746 + k, choices[k]), frame);
        b->setObjectName(QString("Graf_%1").arg(k + 1));
        graf_[static_cast<std::size_t>(k)] = b;
        fl->addWidget(b);
        // setChecked does not emit clicked, so preselecting a button in the constructor neither
        // writes the setting nor draws; the constructor draws by its own call.
        connect(b, &QRadioButton::clicked, this, [this, k] {
            chartSetting_ = k + 1;
            DrawPrimEnergy(k + 1);
        });
    }
    outer->addWidget(frame);
    view_ = new QChartView(this);
    view_->setObjectName("ChartEP");
    view_->setMinimumHeight(260);
    outer->addWidget(view_, 1);

    auto* cancel = new QPushButton(word(13700, "Avbryt"), this);
    cancel->setObjectName("Cancel");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    outer->addWidget(cancel, 0, Qt::AlignRight);

    // Without a common fuel unit the fuel chart is not offered; a chosen one
    // gives way to the cost chart.
    graf_[1]->setEnabled(tables_.sameFuelUnit);
    // Both values move together: a stored 2 becomes 3 in the caller's setting and in the chart
    // drawn now.
    if (!tables_.sameFuelUnit && chartKind == 2) chartSetting_ = chartKind = 3;
    // Kinds count from 1 and graf_ from 0. Any other kind, such as 0, leaves the three buttons
    // unchecked.
    if (chartKind >= 1 && chartKind <= 3) graf_[static_cast<std::size_t>(chartKind - 1)]->setChecked(true);
    DrawPrimEnergy(chartKind);
    resize(820, 760);
}

ResultCoEnergy::~ResultCoEnergy() = default;

void ResultCoEnergy::DrawPrimEnergy(int kind) {
    chartKind_ = kind;
    chart_ = HeatProductionChartData(set_, kind, texts_, floorArea_);
    auto* chart = new QChart();
    // Without bar names the view still gets the new, empty chart, which clears the picture drawn
    // before.
    if (!chart_.barNames.empty()) {
        FillChartFromPlan(*chart, BarDiagramPlan(chart_));
        chart->setTitle(Q(chart_.heading));
    }
    // QChartView takes ownership of the new chart and releases the previous one to the caller, so
    // the old chart is deleted here, after it has been replaced. On the first call that is the
    // empty chart the view was created with.
    QChart* old = view_->chart();
    view_->setChart(chart);
    delete old;
}

}  // namespace kd7

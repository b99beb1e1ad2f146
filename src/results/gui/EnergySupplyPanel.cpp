/*
 * Shows computed heat-supply figures as three grids of labels in a scroll area. The constructor
 * builds the headings and sums rows; `SetPrimenergySiff()` has the figures computed, stores them
 * and passes them to `showFigures()`, which writes them out. Unit rows are made by `makeRow()`
 * when first needed and afterwards hidden rather than deleted, so the sums row is moved on each
 * fill to stand below the last shown unit. Toggling the CO2 box runs the same fill again.
 */
#include "results/gui/EnergySupplyPanel.h"

#include "output/ResultPresenter.h"
#include "session/ProjectSession.h"
#include "settings/language/LanguageTexts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The cells' names: radiators, ventilation, tap water, total.
constexpr const char* kCellNames[4] = {"ValueR", "ValueV", "ValueT", "ValueSum"};

// Upper limit, in pixels, for the minimum width the panel asks for.
constexpr int kWidest = 660;

}  // namespace

EnergySupplyPanel::EnergySupplyPanel(ResultPresenter& presenter, QWidget* parent)
    : QScrollArea(parent), presenter_(presenter) {
    setObjectName(QStringLiteral("EnergySupplyInSiff"));
    setWidgetResizable(true);
    auto* inner = new QWidget(this);
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(4, 4, 4, 4);
    // Created before any row, because `makeRow()` takes the parent of its labels from this one.
    message_ = new QLabel(inner);
    message_->setObjectName(QStringLiteral("PrimEnergyMessage"));
    message_->setAutoFillBackground(true);
    column->addWidget(message_);
    co2_ = new QCheckBox(Q(presenter_.texts().Strings(15623)), inner);
    co2_->setObjectName(QStringLiteral("CO2show"));
    column->addWidget(co2_);
    for (int t = 0; t < 3; ++t) {
        Table& table = tables_[static_cast<std::size_t>(t)];
        table.heading = new QLabel(inner);
        table.heading->setObjectName(QStringLiteral("HeadLable_%1").arg(t));
        table.heading->setStyleSheet(QStringLiteral("font-weight: bold;"));
        column->addSpacing(6);
        column->addWidget(table.heading);
        table.deficit = new QLabel(inner);
        table.deficit->setObjectName(QStringLiteral("Underprod_%1").arg(t));
        table.deficit->setStyleSheet(QStringLiteral("color: #c00000;"));
        column->addWidget(table.deficit);
        table.grid = new QGridLayout;
        table.grid->setHorizontalSpacing(8);
        table.grid->setVerticalSpacing(1);
        column->addLayout(table.grid);
        // Grid row 0 holds the column heads. Grid column 0 belongs to the row names, hence k + 1.
        for (int k = 0; k < 4; ++k) {
            auto* head = new QLabel(inner);
            head->setObjectName(QStringLiteral("PartLab_%1_%2").arg(t).arg(k));
            head->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table.grid->addWidget(head, 0, k + 1);
            table.columns[static_cast<std::size_t>(k)] = head;
        }
        // Grid row 1 is only a starting place, as there are no unit rows yet; `showFigures()`
        // moves the sums down.
        table.sums = makeRow(t, 1, QStringLiteral("DescriptLab%1Sum").arg(t + 1), QStringLiteral("s"));
        for (QLabel* l : table.sums.cells) l->setStyleSheet(QStringLiteral("font-weight: bold;"));
        table.sums.name->setStyleSheet(QStringLiteral("font-weight: bold;"));
    }
    column->addStretch(1);
    setWidget(inner);
    // The choice is shown at once; the diagram beside it does not depend on it.
    connect(co2_, &QCheckBox::toggled, this, [this] { SetPrimenergySiff(); });
    hide();
}

// Adds one name label and four cells to table `t`. The cell names count tables from 1: t = 1, k =
// 2 and suffix "_0" give `ValueT2_0`, while the sums cell of the same column is `ValueT2s`. The
// labels belong to the inner widget, so `Row` holds plain pointers and deletes nothing.
EnergySupplyPanel::Row EnergySupplyPanel::makeRow(int t, int gridRow, const QString& nameId, const QString& suffix) {
    QWidget* inner = message_->parentWidget();
    Table& table = tables_[static_cast<std::size_t>(t)];
    Row r{};
    r.name = new QLabel(inner);
    r.name->setObjectName(nameId);
    table.grid->addWidget(r.name, gridRow, 0);
    for (int k = 0; k < 4; ++k) {
        auto* cell = new QLabel(inner);
        cell->setObjectName(QStringLiteral("%1%2%3").arg(kCellNames[k]).arg(t + 1).arg(suffix));
        cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table.grid->addWidget(cell, gridRow, k + 1);
        r.cells[static_cast<std::size_t>(k)] = cell;
    }
    return r;
}

void EnergySupplyPanel::SetPrimenergySiff() {
    // If the computation throws, `figures_` is not assigned and the cells keep the previous fill.
    figures_ = EnergySupplyFiguresOf(presenter_.session(), presenter_.heatProductionPerM2, co2_->isChecked(),
                                     presenter_.texts());
    showFigures(figures_);
}

void EnergySupplyPanel::showFigures(const EnergySupplyFigures& f) {
    // May be 0: all unit rows are then hidden and the sums stand directly under the heads.
    const std::size_t n = f.rows.size();
    message_->setText(Q(f.message));
    message_->setStyleSheet(f.sufficient ? QString()
                                         : QStringLiteral("color: #c00000; background-color: #ffffff;"));
    co2_->setText(Q(f.co2Box));
    for (std::size_t t = 0; t < 3; ++t) {
        Table& table = tables_[t];
        table.heading->setText(Q(f.headings[t]));
        table.deficit->setText(Q(f.deficit));
        table.deficit->setVisible(!f.sufficient);
        for (std::size_t k = 0; k < 4; ++k) table.columns[k]->setText(Q(f.columns[k]));
        // A row per unit; the sums row below the last.
        while (table.rows.size() < n) {
            // The new row's index is the number of rows so far, and it goes one grid row lower
            // because of the heads.
            const int i = static_cast<int>(table.rows.size());
            table.rows.push_back(makeRow(static_cast<int>(t), i + 1, QStringLiteral("DescriptLab%1_%2").arg(t + 1).arg(i),
                                         QStringLiteral("_%1").arg(i)));
        }
        // Runs over all rows ever made, not just the n in use, so that rows left from a run with
        // more units are hidden. After a fill with three units, one with a single unit hides rows
        // 1 and 2.
        for (std::size_t i = 0; i < table.rows.size(); ++i) {
            const Row& r = table.rows[i];
            const bool shown = i < n;
            r.name->setVisible(shown);
            for (QLabel* c : r.cells) c->setVisible(shown);
            // `f.rows` has only n entries; a hidden row has none to read.
            if (!shown) continue;
            r.name->setText(Q(f.rows[i].name));
            // The figures are indexed by unit first, then by table and column.
            for (std::size_t k = 0; k < 4; ++k) r.cells[k]->setText(Q(f.rows[i].cells[t][k]));
        }
        // Three units fill grid rows 1 to 3 and put the sums in row 4. If the next fill has one
        // unit, the sums move to row 2, which they share with a hidden unit row that takes no
        // room.
        const int sumRow = static_cast<int>(n) + 1;
        QWidget* sumWidgets[5] = {table.sums.name, table.sums.cells[0], table.sums.cells[1], table.sums.cells[2],
                                  table.sums.cells[3]};
        for (int c = 0; c < 5; ++c) {
            // Only the layout's hold on the label is dropped; the label itself lives on and is
            // placed again at once.
            table.grid->removeWidget(sumWidgets[c]);
            table.grid->addWidget(sumWidgets[c], sumRow, c);
        }
        table.sums.name->setText(Q(f.sumHeads[t]));
        for (std::size_t k = 0; k < 4; ++k) table.sums.cells[k]->setText(Q(f.sums[t][k]));
        // Bought fuel adds up only in one quantity unit.
        const bool sumsShown = t != 1 || f.commonUnit;
        for (QWidget* w : sumWidgets) w->setVisible(sumsShown);
    }
    // As wide as the tables, up to a width that leaves the diagram its room; wider tables scroll.
    const int needed = widget()->sizeHint().width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    // Measured after the texts are set, since they decide the width. A need of 500 gives 500; a
    // need of 800 gives 660 and a horizontal scroll.
    setMinimumWidth(std::min(needed, kWidest));
}

}  // namespace kd7

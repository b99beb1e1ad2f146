/*
 * Turns a unit's monthly usage shares and its two split flags into finished strings and shows them
 * in a read-only dialog. TimeControlOf does the wording and rounding without widgets, and the
 * constructor calls it once and copies the strings into a label and a twelve-row table. Nothing is
 * refreshed afterwards, so another unit or language needs a new dialog.
 */
#include "model/supply/gui/TidstyrninsForm.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Rounds before printing because "%.0f" alone takes exact halves to the even number: a share of
// 0.125 is 12.5 and gives "13" here, where printf would give "12".
std::string Percent(float share) {
    char b[32];
    std::snprintf(b, sizeof b, "%.0f", std::round(static_cast<double>(share) * 100.0));
    return b;
}

}  // namespace

TimeControlView TimeControlOf(const PrimärEnergiUnits& unit, bool daySplit, bool weekSplit, const Texts& texts) {
    static const char* const kMonths[12] = {"Januari", "Februari", "Mars",      "April",   "Maj",      "Juni",
                                            "Juli",    "Augusti",  "September", "Oktober", "November", "December"};
    TimeControlView v;
    v.title = TextWith(texts, 15025, "Tidstyrning av %1", {unit.Name});
    // Months count from 1 for MontUsage and the text numbers (January is 9209, December 9220), but
    // from 0 in the arrays.
    for (int m = 1; m <= 12; ++m) {
        // The month names follow each other in the language.
        v.months[static_cast<std::size_t>(m - 1)] = TextOrDefault(texts, 9208 + m, kMonths[m - 1]);
        v.percent[static_cast<std::size_t>(m - 1)] = Percent(unit.MontUsage(m));
    }
    const std::string day = TextOrDefault(texts, 17625, "Dygnsuppdelning"),
                      week = TextOrDefault(texts, 17626, "Vardag/Helg uppdelning");
    // Both flags must be tested first; either single test would otherwise win and drop the other
    // half of the text.
    if (daySplit && weekSplit) v.split = day + ", " + week;
    else if (daySplit) v.split = day;
    else if (weekSplit) v.split = week;
    else v.split = TextOrDefault(texts, 13499, "Ingen uppdelning");
    return v;
}

TidstyrninsForm::TidstyrninsForm(const PrimärEnergiUnits& unit, bool daySplit, bool weekSplit, QWidget* parent,
                                 const Texts& texts)
    : QDialog(parent), unit_(unit) {
    setObjectName("TidstyrninsForm");
    // Reads the member copy, so the strings and what unit() returns come from the same data.
    const TimeControlView v = TimeControlOf(unit_, daySplit, weekSplit, texts);
    setWindowTitle(Q(v.title));
    auto* root = new QVBoxLayout(this);
    auto* split = new QLabel(Q(v.split), this);
    split->setObjectName("SplitText");
    root->addWidget(split);
    auto* table = new QTableWidget(12, 2, this);
    table->setObjectName("MonthTable");
    table->setHorizontalHeaderLabels({Q(TextOrDefault(texts, 17292, "Månad")),
                                      Q(TextOrDefault(texts, 15026, "Drift under månaden [%]"))});
    table->verticalHeader()->setVisible(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < 12; ++r) {
        table->setItem(r, 0, new QTableWidgetItem(Q(v.months[static_cast<std::size_t>(r)])));
        table->setItem(r, 1, new QTableWidgetItem(Q(v.percent[static_cast<std::size_t>(r)])));
    }
    table->horizontalHeader()->setStretchLastSection(true);
    root->addWidget(table, 1);
    auto* close = new QPushButton(Q(TextOrDefault(texts, 287, "Stäng")), this);
    close->setObjectName("CloseCommand");
    root->addWidget(close);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    resize(320, 420);
}

}  // namespace kd7

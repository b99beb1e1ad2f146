/*
 * Shows nine mean temperatures in a grid of three columns (workdays, weekends, whole year) by
 * three rows (day, night, 24 hours). The constructor builds the labels once, and refresh() fills
 * them again whenever the period or the number of decimals changes. Each refresh asks run_ for the
 * run tables anew and leaves the computing and formatting to MeanIndoorTempOf.
 */
#include "results/gui/balance/IndoorTempAverageShow.h"

#include "base/NumericHelpers.h"
#include "output/MeanIndoorTempView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kd7 {

IndoorTempAverageShow::IndoorTempAverageShow(Run run, QWidget* parent, const kd7::Texts& text, char decimalSign)
    : QDialog(parent), run_(std::move(run)), text_(text), decimalSign_(decimalSign) {
    const auto T = [&text](int n, const char* fallback) {
        // The built-in text is used when there is no language, when the text is empty and when it
        // starts with '<'.
        const std::string t = text ? text(n) : std::string();
        return t.empty() || t.front() == '<' ? QString::fromUtf8(fallback) : QString::fromStdString(t);
    };
    setObjectName("IndoorTempAverageShow");
    setWindowTitle(T(13645, "Medeltemperatur inomhus"));
    auto* top = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(T(13646, "Visa tidsperiod"), this));
    period_ = new QComboBox(this);
    period_->setObjectName("PeriodInd");
    // The position in the list is the period number that refresh() passes on, so the entries must
    // stay in the order of L.
    for (int L = 0; L < kMeanIndoorPeriods; ++L) period_->addItem(QString::fromStdString(MeanIndoorPeriodName(L, text_)));
    row->addWidget(period_);
    dec_ = new QCheckBox(T(13647, "2 decimaler"), this);
    dec_->setObjectName("dec");
    row->addWidget(dec_);
    top->addLayout(row);

    auto* grid = new QGridLayout;
    const QString heads[3] = {T(13648, "Vardagar"), T(13649, "Helger"), T(13650, "Medel över året")};
    const QString captions[3] = {T(13620, "Dagtid"), T(13621, "Nattid"), T(13651, "Dygn")};
    QLabel* head[3];
    for (int c = 0; c < 3; ++c) {
        head[c] = new QLabel(heads[c], this);
        head[c]->setObjectName(QString("MedelinomhustemperaturHead_%1").arg(c));
        // Grid row 0 holds the headings and column 0 the captions, so the values start at row 1,
        // column 1, and the units take column 4.
        grid->addWidget(head[c], 0, c + 1);
        auto* cap = new QLabel(captions[c], this);
        cap->setObjectName(QString("MedelinomhustemperaturCaption_%1").arg(c));
        grid->addWidget(cap, c + 1, 0);
        auto* unit = new QLabel("[ °C ]", this);
        unit->setObjectName(QString("MedelinomhustemperaturSort_%1").arg(c));
        grid->addWidget(unit, c + 1, 4);
    }
    yearHead_ = head[2];
    splitHeads_[0] = head[0];
    splitHeads_[1] = head[1];
    // (column, row) of each value label, in the order of `MeanIndoorTempTexts::values`.
    static constexpr int kAt[9][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};
    for (int i = 0; i < 9; ++i) {
        // The figure is a placeholder; refresh() overwrites it before the constructor ends.
        values_[i] = new QLabel("20.6", this);
        values_[i]->setObjectName(QString("MedelinomhustemperaturValue_%1").arg(i));
        values_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The + 1 steps past headings and captions. Value 6 has kAt {2, 0} and lands in grid row
        // 1, column 3: the year's daytime figure.
        grid->addWidget(values_[i], kAt[i][1] + 1, kAt[i][0] + 1);
    }
    top->addLayout(grid);
    auto* cancel = new QPushButton(T(13510, "Avbryt"), this);
    cancel->setObjectName("Cancel");
    top->addWidget(cancel, 0, Qt::AlignRight);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Connected only after the box is filled, because the first addItem() changes the current
    // index and would call refresh() before the labels exist.
    connect(period_, &QComboBox::currentIndexChanged, this, &IndoorTempAverageShow::refresh);
    connect(dec_, &QCheckBox::toggled, this, &IndoorTempAverageShow::refresh);
    refresh();
}

void IndoorTempAverageShow::refresh() {
    // run_ must hold a function, since calling an empty one throws. Its result is used within this
    // statement and not kept.
    const MeanIndoorTempTexts t = MeanIndoorTempOf(run_(), period_->currentIndex(), dec_->isChecked(), text_, decimalSign_);
    yearHead_->setText(QString::fromStdString(t.yearHeading));
    for (int i = 0; i < 9; ++i) values_[i]->setText(QString::fromStdString(t.values[static_cast<std::size_t>(i)]));
    // Without separate workdays and weekends the two left columns stay, greyed.
    const QString grey = t.weekSplit ? QString() : QString("color: rgb(192, 192, 192);");
    // Values 0 to 5 are the workday and weekend columns of kAt; 6 to 8, the year's, keep their
    // colour. An empty style sheet brings the normal colour back when the split returns.
    for (int i = 0; i < 6; ++i) values_[i]->setStyleSheet(grey);
    for (QLabel* h : splitHeads_) h->setStyleSheet(grey);
}

}  // namespace kd7

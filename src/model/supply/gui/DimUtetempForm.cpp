/*
 * Collects the design outdoor temperatures of a run into a plain record and shows them as a small
 * table of two rows and three columns. Of reads the run, Text formats one figure, and the window's
 * constructor places the labels once, so later changes in the run do not reach an open window.
 */
#include "model/supply/gui/DimUtetempForm.h"

#include "base/FormatPattern.h"
#include "simulation/project/RunState.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace kd7 {

DesignOutdoorTemps DesignOutdoorTemps::Of(const RunState& run, const std::string& site, bool calculated) {
    DesignOutdoorTemps t;
    t.site = site;
    t.calculated = calculated;
    // The index d goes unchanged to the run and into the arrays, so both sides must number the
    // parts alike.
    for (int d = 0; d <= 2; ++d) {
        t.oneHour[static_cast<std::size_t>(d)] = run.Kv_AirTempMin(d);
        t.damped[static_cast<std::size_t>(d)] = run.Kv_SmoothTempMin(d);
    }
    return t;
}

std::string DesignOutdoorTemps::Text(float v) const {
    // Without a calculation the arrays may hold plain zeros, which would read as real
    // temperatures, so the dash comes first.
    if (!calculated) return "–";
    return FormatPattern(v, "0.0", decimalSign) + " °C";
}

DimUtetempForm::DimUtetempForm(const DesignOutdoorTemps& t, QWidget* parent) : QDialog(parent) {
    setObjectName("DimUtetemp_Form");
    setWindowTitle(QString::fromUtf8("Dimensionerande utetemperatur"));
    auto* g = new QGridLayout(this);
    auto* site = new QLabel(QString::fromStdString(t.site), this);
    site->setObjectName("Site");
    g->addWidget(site, 0, 0, 1, 4);
    const char* heads[] = {"Dag", "Natt", "Dygn"};
    for (int c = 0; c < 3; ++c) g->addWidget(new QLabel(QString::fromUtf8(heads[c]), this), 1, c + 1);
    auto row = [&](int r, const char* caption, const char* name, const std::array<float, 3>& v) {
        g->addWidget(new QLabel(QString::fromUtf8(caption), this), r, 0);
        // Day, night, then both parts.
        const int order[] = {1, 2, 0};
        // Columns run day, night, both, while the data start with both: column 0 reads index 1 and
        // column 2 reads index 0.
        for (int c = 0; c < 3; ++c) {
            auto* l = new QLabel(QString::fromStdString(t.Text(v[static_cast<std::size_t>(order[c])])), this);
            // The name carries the data index and not the column, so the day's one-hour label is
            // OneHour_1 and the label for both parts is OneHour_0.
            l->setObjectName(QString("%1_%2").arg(name).arg(order[c]));
            g->addWidget(l, r, c + 1);
        }
    };
    row(2, "Lägsta 1 timmes temperatur", "OneHour", t.oneHour);
    row(3, "Lägsta dämpade temperatur", "Damped", t.damped);
    auto* close = new QPushButton(QString::fromUtf8("Stäng"), this);
    close->setObjectName("Close");
    close->setAutoDefault(false);
    g->addWidget(close, 4, 3);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace kd7

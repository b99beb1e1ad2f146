#include "results/gui/balance/Power_show.h"

#include "base/FormatPattern.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Columns shown in the narrow layout: the row text, "Totalt", "Dag", "Natt", "kW".
bool Narrow(int column) { return column <= 3 || column == 11; }

}  // namespace

Power_show::Power_show(HeaterPowerTable table, QWidget* parent, Texts text)
    : QDialog(parent), table_(std::move(table)), text_(std::move(text)) {
    setObjectName("Power_show");
    setWindowTitle(QString::fromUtf8("Effekter i värmare"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    layout->addLayout(grid);
    const bool wide = table_.split;

    // Group headings over the day-part columns, then the column headings.
    const char* groups[3] = {"Totalt", "Veckodagar", "Helger"};
    for (int g = 0; g < 3; ++g) {
        auto* head = new QLabel(QString::fromUtf8(groups[g]), this);
        head->setObjectName(QString("Head_%1").arg(g));
        head->setAlignment(Qt::AlignCenter);
        head->setVisible(wide);
        grid->addWidget(head, 0, 2 + 3 * g, 1, 3);
    }
    const char* columns[12] = {"Enheter", "Totalt", "Dag", "Natt", "Totalt", "Dag",
                               "Natt",    "Totalt", "Dag", "Natt", "Totalt", "kW"};
    for (int c = 0; c < 12; ++c) {
        auto* head = new QLabel(QString::fromUtf8(columns[c]), this);
        head->setObjectName(QString("Mall_%1").arg(c));
        head->setAlignment(c == 0 ? Qt::AlignLeft : Qt::AlignRight);
        QFont bold = head->font();
        bold.setBold(true);
        head->setFont(bold);
        head->setVisible(wide || Narrow(c));
        // In the narrow layout "kW" takes the place of the fifth heading.
        grid->addWidget(head, 1, !wide && c == 11 ? 4 : c);
    }

    int gridRow = 2;
    for (int u = 1; u <= table_.units; ++u) {
        for (int c : {1, 2, 3, 0}) SetCaptionRow(4 * u + c, gridRow++);
        // Half an empty line between the units.
        grid->addItem(new QSpacerItem(0, 6), gridRow++, 0);
    }
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    grid->addWidget(line, gridRow++, 0, 1, 12);
    SetCaptionRow(0, gridRow++);
}

void Power_show::SetCaptionRow(int row, int gridRow) {
    auto* grid = static_cast<QGridLayout*>(static_cast<QVBoxLayout*>(layout())->itemAt(0)->layout());
    const bool wide = table_.split;
    const int u = row / 4, c = row % 4;
    // A unit's rows are its name and the use, joined here in the language.
    // Hot water is the unit's largest mean power over a temperature class,
    // not the design hot-water power of the results in figures.
    static const std::pair<int, const char*> uses[4] = {
        {17021, "Totalt"}, {17018, "Radiatorer"}, {17019, "Ventilation"}, {15101, "Varmvatten, medeleffekt"}};
    const std::string name = row == 0 ? std::string("Summa effekter")
                                      : table_.names[static_cast<std::size_t>(u - 1)] + " " +
                                            TextOrDefault(text_, uses[c].first, uses[c].second);
    const std::vector<double> values = HeaterPowerColumns(table_, c, row == 0 ? 0 : u);
    for (int column = 0; column < 12; ++column) {
        auto* l = new QLabel(this);
        l->setObjectName(QString("MyTexts_%1_%2").arg(row).arg(column));
        if (column == 0) l->setText(Q(name));
        else if (column == 11) l->setText("kW");
        else l->setText(Q(FormatPattern(values[static_cast<std::size_t>(column - 1)], "0.0")));
        l->setAlignment(column == 0 ? Qt::AlignLeft : column == 11 ? Qt::AlignCenter : Qt::AlignRight);
        l->setVisible(wide || Narrow(column));
        grid->addWidget(l, gridRow, !wide && column == 11 ? 4 : column);
    }
}

QLabel* Power_show::cell(int row, int column) const {
    return findChild<QLabel*>(QString("MyTexts_%1_%2").arg(row).arg(column));
}

}  // namespace kd7

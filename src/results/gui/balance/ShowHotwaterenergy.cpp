/*
 * Lays out labels for the whole hot-water grid once in the constructor and afterwards only updates
 * them. refresh() copies text, visibility and colours from the grid into the labels, so it has to
 * be called after the caller has changed the grid or set a message.
 */
#include "results/gui/balance/ShowHotwaterenergy.h"

#include <QGridLayout>
#include <QLabel>

namespace kd7 {

namespace {

// A negative colour means none, and the label keeps its inherited look. Others become six hex
// digits padded with zeros: 255 gives #0000ff.
void Show(QLabel* l, const GridCell& c) {
    l->setText(QString::fromStdString(c.text));
    l->setVisible(c.visible);
    QString style;
    if (c.background >= 0) style += QString("background-color: #%1;").arg(c.background, 6, 16, QChar('0'));
    if (c.foreground >= 0) style += QString("color: #%1;").arg(c.foreground, 6, 16, QChar('0'));
    l->setStyleSheet(style);
    l->setAutoFillBackground(c.background >= 0);
}

QLabel* Cell(QWidget* parent, const QString& name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(38);
    return l;
}

}  // namespace

ShowHotwaterenergy::ShowHotwaterenergy(QWidget* parent) : QDialog(parent) {
    setObjectName("ShowHotwaterenergy");
    setWindowTitle("Varmvatten");
    // Nine columns a season, three a day type; the grid of cells is regular,
    // so it is laid out here rather than control by control.
    auto* g = new QGridLayout(this);
    g->setSpacing(1);
    // Column 0 holds the descriptions, so the seasons start at 1, 10 and 19 and cover nine columns
    // each.
    for (int i = 0; i < 3; ++i) {
        superHead_[i] = Cell(this, QString("SuperHead_%1").arg(i));
        g->addWidget(superHead_[i], 0, 1 + 9 * i, 1, 9);
        head_[i] = Cell(this, QString("Head_%1").arg(i));
        g->addWidget(head_[i], 1, 1 + 9 * i, 1, 9);
    }
    // Heads 3 to 11 cover three columns each: head 4 starts at column 4.
    for (int i = 3; i < 12; ++i) {
        head_[i] = Cell(this, QString("Head_%1").arg(i));
        g->addWidget(head_[i], 2, 1 + 3 * (i - 3), 1, 3);
    }
    for (int i = 12; i < HotWaterGrid::kHeads; ++i) {
        head_[i] = Cell(this, QString("Head_%1").arg(i));
        g->addWidget(head_[i], 3, 1 + (i - 12));
    }
    for (int r = 0; r < HotWaterGrid::kRows; ++r) {
        descrp_[r] = Cell(this, QString("Descrp_%1").arg(r));
        descrp_[r]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        g->addWidget(descrp_[r], 4 + r, 0);
        // Data columns count from 1 in the grid and in the object names but from 0 in cells_,
        // hence c - 1.
        for (int c = 1; c <= HotWaterGrid::kColumns; ++c) {
            cells_[r][c - 1] = Cell(this, QString("Data_%1_%2").arg(c).arg(r));
            g->addWidget(cells_[r][c - 1], 4 + r, c);
        }
        sort_[r] = Cell(this, QString("Sort_%1").arg(r));
        g->addWidget(sort_[r], 4 + r, HotWaterGrid::kColumns + 1);
    }
    refresh();
}

void ShowHotwaterenergy::refresh() {
    for (int i = 0; i < 3; ++i) Show(superHead_[i], grid_.superHeading(i));
    for (int i = 0; i < HotWaterGrid::kHeads; ++i) Show(head_[i], grid_.heading(i));
    for (int r = 0; r < HotWaterGrid::kRows; ++r) {
        Show(descrp_[r], grid_.description(r));
        Show(sort_[r], grid_.unit(r));
        for (int c = 1; c <= HotWaterGrid::kColumns; ++c) Show(cells_[r][c - 1], grid_.cell(r, c));
    }
}

}  // namespace kd7

/*
 * Creates all the frames and labels once, hidden, and on each ShowBoxes() fills and places those
 * the header shows, then lays itself over the parent window. The OK button just hides the panel,
 * so the same widgets serve the next preview.
 */
#include "ui/PageHeaderPreviewPanel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kd7 {

PageHeaderPreviewPanel::PageHeaderPreviewPanel(const QString& okText, QWidget* parent) : QWidget(parent) {
    setObjectName("Prew");
    setAutoFillBackground(true);
    auto* top = new QVBoxLayout(this);
    grid_ = new QGridLayout;
    grid_->setSpacing(2);
    for (int c = 0; c < 3; ++c) grid_->setColumnStretch(c, 1);
    top->addLayout(grid_);
    for (int i = 0; i < kHeaderBoxes; ++i) {
        frame_[i] = new QGroupBox(this);
        frame_[i]->setObjectName(QString("PrewFrB%1").arg(i));
        auto* row = new QHBoxLayout(frame_[i]);
        row->setContentsMargins(4, 2, 4, 2);
        value_[i] = new QLabel;
        value_[i]->setObjectName(QString("PreFrBC%1").arg(i));
        row->addWidget(value_[i]);
        frame_[i]->hide();
    }
    top->addStretch();
    auto* ok = new QPushButton(okText);
    ok->setObjectName("PrewOk");
    auto* foot = new QHBoxLayout;
    foot->addStretch();
    foot->addWidget(ok);
    top->addLayout(foot);
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

void PageHeaderPreviewPanel::ShowBoxes(const std::array<HeaderPreviewBox, kHeaderBoxes>& boxes) {
    for (int i = 0; i < kHeaderBoxes; ++i) {
        const HeaderPreviewBox& b = boxes[static_cast<std::size_t>(i)];
        // Every frame leaves the grid first, because a box may now be hidden or have another
        // width, and its old cell and span must not linger.
        grid_->removeWidget(frame_[i]);
        frame_[i]->setVisible(b.shown);
        if (!b.shown) continue;
        frame_[i]->setTitle(QString::fromStdString(b.caption));
        value_[i]->setText(QString::fromStdString(b.value));
        // Boxes run down the columns, ten rows each: box 13 goes to row 3, column 1, and spans
        // b.columns columns from there.
        grid_->addWidget(frame_[i], i % 10, i / 10, 1, b.columns);
    }
    if (parentWidget()) setGeometry(parentWidget()->rect());
    raise();
    show();
}

}  // namespace kd7

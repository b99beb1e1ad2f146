#pragma once
// The header editor's preview "Prew": the shown boxes of a header in their
// grid places and widths, each with its caption and the text the page form
// prints in it, over the whole editor until its OK closes it.
#include "printouts/PageHeaderPreview.h"

#include <QWidget>

#include <array>

class QGridLayout;
class QGroupBox;
class QLabel;

namespace kd7 {

class PageHeaderPreviewPanel : public QWidget {
    Q_OBJECT
public:
    PageHeaderPreviewPanel(const QString& okText, QWidget* parent);
    // Shows `boxes` over the parent window.
    void ShowBoxes(const std::array<HeaderPreviewBox, kHeaderBoxes>& boxes);

private:
    QGridLayout* grid_ = nullptr;
    std::array<QGroupBox*, kHeaderBoxes> frame_{};
    std::array<QLabel*, kHeaderBoxes> value_{};
};

}  // namespace kd7

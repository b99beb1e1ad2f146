#pragma once
// The window editor's key figures ("Ledtal för fönster"): the building's
// window and facade areas and the window shares, read-only.
#include "base/Texts.h"
#include "model/envelope/gui/constructions/WindowPresenter.h"

#include <QDialog>

#include <array>

class QLineEdit;

namespace kd7 {

class InfoWin : public QDialog {
    Q_OBJECT
public:
    InfoWin(const WindowKeyFigures& figures, QWidget* parent = nullptr, const kd7::Texts& text = {});
    QLineEdit *TotWinArea, *TotWallArea, *TotWinPart;
    std::array<QLineEdit*, 5> Text1{};
};

}  // namespace kd7

#pragma once
// The window editor window ("Fönster"), thin over `WindowPresenter`; its
// key figures open in `InfoWin`. OK stores into the
// construction overview's draft and closes; Cancel drops what was typed.
#include "model/envelope/gui/constructions/InfoWin.h"
#include "model/envelope/gui/constructions/WindowPresenter.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <utility>

namespace Ui {
class Kon_win;
}

class QCheckBox;
class QLineEdit;

namespace kd7 {

class FacadeRowBox;
class SolSkPar;

class Kon_win : public QDialog {
    Q_OBJECT
public:
    Kon_win(ConstructionOverview& overview, bool checkChange, QWidget* parent = nullptr);
    ~Kon_win() override;

    WindowPresenter& presenter() { return *presenter_; }
    FacadeRowBox* row(int i) const;
    QCheckBox* skugg(int d) const;
    // "VISA LEDTAL": the key figures of the fields as they stand.
    InfoWin* showKeyFigures();
    // "Detaljerade parametrar för solskyddens användande": the shading-device
    // dialog, window-modal, on this editor's copies (the south facade).
    SolSkPar* openShading();
    void accept() override;
    // The window list's picked values into the ticked facades' fields.
    void takeWindowValues(const std::string& u, const std::string& g, const std::array<bool, 4>& ticked);
    // One facade's U-value (`u`) or solar factor alone.
    void takeWindowValue(int facade, bool u, const std::string& value);

private:
    void refresh();
    void leaveTyping();
    void help(int text, int second = 0);

    ConstructionOverview& overview_;
    std::unique_ptr<WindowPresenter> presenter_;
    // The field typed in and not yet left, if any.
    std::optional<std::pair<int, FacadeField>> typing_;
    std::unique_ptr<Ui::Kon_win> form_;
};

}  // namespace kd7

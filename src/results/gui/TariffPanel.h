#pragma once
// The tariff panel of the system view (`DescribeTaxa`): with the pointer on
// the cost of a unit priced by a district-heating tariff it tells the
// tariff's power and fees of the last run for five seconds, and offers to
// edit the unit's tariff ("EditTaxa": the project's tariff changes and the
// project is calculated again) or to copy the tariff's calculation as text
// ("COPY").
#include "base/Texts.h"

#include <QFrame>

#include <filesystem>

class QLabel;
class QPushButton;
class QTimer;

namespace kd7 {

class ProjectSession;

class TariffPanel : public QFrame {
    Q_OBJECT
public:
    TariffPanel(ProjectSession& session, Texts text, QWidget* parent);

    // The cost cells `ValueSum3_<i>` under `root` (unit i + 1) show the
    // panel under the pointer; cells made since the last call are taken too.
    void watchCostCells(QWidget* root);
    // The pointer on the cost cell of unit `unit`: that unit is remembered,
    // and the panel shows when it is priced by a tariff.
    void pointerOnCost(int unit, QWidget* cell);
    int tariffUnit() const { return unit_; }
    QTimer* hideTimer() const { return hideTimer_; }
    // The folder of the tariff window's favourites.
    std::filesystem::path tariffFavourites;

    void editTariff();
    void copyTariff();

signals:
    // The project's tariff was changed and the project calculated again.
    void recalculated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    ProjectSession& session_;
    Texts text_;
    int unit_ = 0;
    QLabel* label_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* copy_ = nullptr;
    QTimer* hideTimer_ = nullptr;
};

}  // namespace kd7

#pragma once
// The plant status window: the air-handling values of the last run at one
// outdoor temperature, day part and user-day type. The values come from
// `AirHandlingAt`; the window only shows them. "Demo" sweeps the temperature
// from the warmest to the coldest class on a timer, so the calculation is
// never run and the event loop never blocks. The lower half shows the heat
// pump (`HeatPumpAt`); "Show all", "Show vent" and "Show Heat" choose the
// halves.
#include "output/DuctPartView.h"
#include "output/PlantStatus.h"
#include "printouts/PlantStatusPage.h"

#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

namespace Ui {
class PlantStatusWindow;
}

class QLabel;
class QScrollBar;

namespace kd7 {

class PlantStatusWindow : public QDialog {
    Q_OBJECT
public:
    // print: puts the printout on paper or into a file (the caller's choice).
    using Print = std::function<void(const PlantStatusPrintout&)>;
    // project: the session's current project, asked at every refresh (a
    // project opened while the window stays open replaces the old one).
    using Project = std::function<const KD7module&()>;
    // decimalSign: the program's, in which the window shows its figures.
    PlantStatusWindow(Project project, PlantStatusWords words, Print print, char decimalSign = '.',
                      QWidget* parent = nullptr);
    ~PlantStatusWindow() override;

    const PlantStatusPoint& point() const { return point_; }
    const AirHandlingStatus& status() const { return status_; }
    const HeatPumpStatus& heatPump() const { return heatPump_; }
    const std::array<double, 3>& maxHeat() const { return maxHeat_; }
    PlantStatusView view() const { return view_; }
    // The printout of the current operating point.
    PlantStatusPrintout printout() const;
    bool demoRunning() const { return demo_.isActive(); }
    // Ctrl+B: the translators' language-file tool for this window; none: the key does nothing.
    void setLanguageTool(std::function<void()> open) { languageTool_ = std::move(open); }
    // The duct part view closes this long after the pointer last moved over a part.
    static constexpr int kDuctPartShownMs = 2000;
    // Fills and shows the view of duct part 0..3 at the current operating point.
    void showDuctPart(int part);

public slots:
    void refresh();
    // Shows the halves of the view and updates.
    void setView(PlantStatusView v);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void demoStep();
    DuctPartTexts ductPart(int part) const;
    // A text of the calculation with its figures in the program's decimal sign.
    QString figure(std::string text) const;

    Project project_;
    PlantStatusWords words_;
    Print print_;
    std::function<void()> languageTool_;
    std::unique_ptr<Ui::PlantStatusWindow> ui_;
    PlantStatusPoint point_;
    AirHandlingStatus status_;
    HeatPumpStatus heatPump_;
    std::array<double, 3> maxHeat_{};
    PlantStatusView view_ = PlantStatusView::Vent;
    QTimer demo_;
    QTimer ductPartOff_;
    // `Week_Info`, `DayType_Info`: the chosen user-day type and day part in words.
    QLabel* weekInfo_ = nullptr;
    QLabel* dayTypeInfo_ = nullptr;
    bool weekShown_ = false;  // the project splits workdays and weekends
    QScrollBar* scroll_ = nullptr;  // `VScrollTemp`: whole °C over the day part's range
    int demoDirection_ = 1;
    char decimalSign_ = '.';
};

}  // namespace kd7

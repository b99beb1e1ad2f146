#pragma once
// "inomhustemperaturer" (`Indoortempcalc`): the cooling-limited indoor
// temperature. "bestäm" searches in a worker thread on a copy of the
// project, with progress and a stop button, while the window stays live and
// its other buttons wait; OK hands the found temperatures to the project
// (which recalculates), "Avbryt" leaves the project as it was.
#include "base/Texts.h"
#include "model/ventilation/gui/calculators/CoolingLimitSearch.h"

#include <QDialog>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace kd7 {

class UserDialogs;

class IndoorTempCalcWindow : public QDialog {
public:
    struct Setup {
        // The project as it is, with its last results; the searches work on copies of it.
        std::unique_ptr<KD7module> project;
        int u = 1;  // the current user-day type
        // One calculation of a copy; called in the worker thread, so it
        // must touch nothing else.
        std::function<bool(KD7module&, const std::string& change, std::string& why)> calculate;
        kd7::Texts text;
        UserDialogs* ui = nullptr;
        // OK after a search that found its temperature: the copy to take from.
        std::function<void(const KD7module& found)> ok;
        char decimalSign = '.';  // the program's, for the figures the window shows
    };
    explicit IndoorTempCalcWindow(Setup setup, QWidget* parent = nullptr);
    ~IndoorTempCalcWindow() override;

    bool searching() const { return worker_.joinable(); }
    const CoolingSearchResult& lastResult() const { return last_; }
    // The machine's cooling power the last search was given, kW.
    double availablePower() const { return available_; }

    void reject() override;

private:
    void start();
    void progress(double temp, double need);
    void finished(CoolingSearchResult r, std::shared_ptr<KD7module> work);
    void stopAndWait();
    std::string text(int n, const char* fallback) const;
    // A figure in the program's decimal sign: `decimals` fixed, or below 0 the shortest form.
    QString shown(double v, int decimals) const;
    // A highest allowed indoor temperature; "–" for none (100 °C or more).
    QString highestShown(double v, int decimals) const;

    Setup s_;
    // The state the next search starts from: the project at opening, or the
    // copy of the last search that found its temperature (OK takes that).
    std::shared_ptr<KD7module> base_;
    bool found_ = false;
    CoolingSearchResult last_;
    std::thread worker_;
    std::atomic<bool> stop_{false};
    double available_ = 0;
    // The machine box's opening text stands for the need itself, not its rounded text.
    double openingNeed_ = 0;
    QString openingText_;
    QLineEdit* kylmask_ = nullptr;
    QLabel* indoortemp_ = nullptr;
    QLabel* current_ = nullptr;
    QProgressBar* step_ = nullptr;
    QPushButton *opt1_ = nullptr, *ok_ = nullptr, *cancel_ = nullptr, *stop_button_ = nullptr;
};

}  // namespace kd7

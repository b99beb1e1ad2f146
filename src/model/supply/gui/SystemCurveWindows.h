#pragma once
// The windows of the system editor's "Byggnadsegenskaper" frame: the
// supply and return temperature curve panel (`FramledningOptions`, thin over
// SupplyCurveEditor) with its chart, the hot-water panel
// (`FramleldningWaterOptions`), the printed page of the system
// (`Systemprint`, painted with Qt onto a PDF page) and the sun-height window
// (`SunHeight`).
#include "model/supply/gui/SupplyCurveEditor.h"

#include "base/Texts.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QChartView;
class QLabel;
class QLineEdit;
class QPainter;
class QScrollBar;

namespace kd7 {

class SupplyCurveDialog : public QDialog {
    Q_OBJECT
public:
    // Edits `editor` (opened on a circuit); OK stores into `set` through it.
    SupplyCurveDialog(SupplyCurveEditor& editor, Primärenergi& set, QWidget* parent = nullptr, kd7::Texts texts = {});

private:
    void show();
    void drawChart();
    QString word(int n, const char* builtIn) const;
    kd7::Texts texts_;
    SupplyCurveEditor& e_;
    Primärenergi& set_;
    QLineEdit* nr_ = nullptr;
    std::array<QLineEdit*, 3> out_{}, supply_{}, ret_{};
    std::array<QLabel*, 3> rowLabel_{};
    QLabel* snnr_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    QCheckBox* returShow_ = nullptr;
    QCheckBox* low_ = nullptr;
    QCheckBox* high_ = nullptr;
    QLabel* message_ = nullptr;
    QChartView* chart_ = nullptr;
    bool filling_ = false;
};

class HotWaterDialog : public QDialog {
    Q_OBJECT
public:
    HotWaterDialog(SupplyCurveEditor& editor, Primärenergi& set, QWidget* parent = nullptr, const kd7::Texts& texts = {});
};

// The page of the printout into `page` (device coordinates).
void PaintSystemPrintout(QPainter& painter, const QRect& page, const SystemPrintout& p, const kd7::Texts& texts = {});
// Writes the printout as a one-page PDF; false with `message` when the
// file cannot be written.
bool PrintSystemPdf(const QString& file, const SystemPrintout& p, std::string& message, const kd7::Texts& texts = {});

// The sun's altitude in degrees at a day and month, a solar hour and a
// latitude (°), through the project's solar geometry; the longitude does
// not change it at solar time. Empty when an input is no number or out of
// range.
std::optional<double> SunHeightDegrees(const std::string& day, const std::string& month, const std::string& hour,
                                       const std::string& latitude);

// The sun-height window: five inputs and the altitude they give. Its OK
// closes it as Cancel does; nothing is stored.
class SunHeightWindow : public QDialog {
    Q_OBJECT
public:
    // `texts`: the language of its captions (empty: the built-in words);
    // the figures carry the program's `decimalSign`, boxes read either.
    explicit SunHeightWindow(kd7::Texts texts = {}, char decimalSign = '.', QWidget* parent = nullptr);

private:
    QString word(int n, const char* builtIn) const;
    void update();
    kd7::Texts texts_;
    char sign_ = '.';
    QLineEdit* day_ = nullptr;
    QLineEdit* month_ = nullptr;
    QLineEdit* hour_ = nullptr;
    QLineEdit* latitude_ = nullptr;
    QLineEdit* longitude_ = nullptr;
    QLabel* result_ = nullptr;
};

}  // namespace kd7

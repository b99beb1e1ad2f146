#pragma once
// The two curve-export windows and the preview chart, thin over
// output/CurveExport: `ExportFK12` (eight columns by temperature class,
// month and day, to the clipboard, a text file, a workbook or the
// preview), `ExportFK` (six columns, day and night blocks, to the
// clipboard or a text file, with its test panel) and `ShowDetailedDay`
// (the preview as a bar chart). Both export windows read and, after an
// export, write the remembered choices they share.
#include "output/CurveExport.h"

#include <QDialog>
#include <QGroupBox>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QLabel;
class QTableWidget;
class QButtonGroup;
class QChartView;

namespace kd7 {

class UserDialogs;

struct CurveExportServices {
    const TextTable* texts = nullptr;
    UserDialogs* ui = nullptr;
    CurveExportChoices* remembered = nullptr;
    char decimalSign = '.';
    std::filesystem::path folder;  // where the file dialogs start
    // The clipboard (the desktop: QClipboard) and opening a written workbook.
    std::function<void(const std::string&)> toClipboard;
    std::function<void(const std::filesystem::path&)> openDocument;
};

// The remembered choices for the program run, kept by the main window
// (a child object of it) and handed to each curve window it opens.
class CurveExportMemory : public QObject {
    Q_OBJECT
public:
    explicit CurveExportMemory(QObject* parent) : QObject(parent) { setObjectName("CurveExportMemory"); }
    CurveExportChoices choices;
};

// The separator frame of both windows ("Agränsningstecken"): tab, blank,
// ",", ";", ":", ".", "-", "/" or an own character; tab when it opens.
class SeparatorFrame : public QGroupBox {
    Q_OBJECT
public:
    // Its captions in the language of `texts` (the design's own without one).
    explicit SeparatorFrame(QWidget* parent, const TextTable* texts = nullptr);
    // `AvgTecSett`: the first set option decides; the own box may be empty.
    std::string Separator() const;
    QRadioButton* button(int i) const { return buttons_[i]; }
    QLineEdit* own() const { return own_; }

private:
    std::array<QRadioButton*, 9> buttons_{};
    QButtonGroup* group_ = nullptr;
    QLineEdit* own_ = nullptr;
};

class ExportFK12 : public QDialog {
    Q_OBJECT
public:
    ExportFK12(std::unique_ptr<CurveTables> tables, CurveExportServices s, QWidget* parent = nullptr);
    ~ExportFK12() override;

    QComboBox* column(int i) const { return col_[i]; }
    QComboBox* week(int i) const { return week_[i]; }  // 0 the reference
    QComboBox* reference() const { return ref_; }
    QCheckBox* dayPart(int i) const { return dayPart_[i]; }
    QCheckBox* scope(int i) const { return scope_[i]; }
    QCheckBox* energy() const { return energy_; }
    QPushButton* exportButton(int i) const { return export_[i]; }  // 0 clipboard, 1 file, 2 workbook
    QPushButton* preview(int i) const { return preview_[i]; }
    SeparatorFrame* separator() const { return sep_; }
    // The last preview window (owned by this window while it lives).
    QDialog* lastPreview() const { return lastPreview_; }

    void Export(int target);
    void PreShow(int scope);
    void SetButtons();

private:
    EightColumnRun Run() const;
    void Remember();
    std::unique_ptr<CurveTables> t_;
    CurveExportServices s_;
    QComboBox* ref_ = nullptr;
    std::array<QComboBox*, 8> col_{};
    std::array<QComboBox*, 9> week_{};
    std::array<QCheckBox*, 4> dayPart_{};
    std::array<QCheckBox*, 14> scope_{};
    std::array<QPushButton*, 14> preview_{};
    std::array<QPushButton*, 3> export_{};
    QPushButton* setAll_ = nullptr;
    QCheckBox* energy_ = nullptr;
    SeparatorFrame* sep_ = nullptr;
    // Emptied as the preview goes, also while this window is being taken
    // down with it (a handler of its own would then run on a half-gone window).
    QPointer<QDialog> lastPreview_;
};

class ExportFK : public QDialog {
    Q_OBJECT
public:
    ExportFK(std::unique_ptr<CurveTables> tables, CurveExportServices s, QWidget* parent = nullptr);
    ~ExportFK() override;

    QComboBox* column(int i) const { return col_[i]; }
    QComboBox* week(int i) const { return week_[i]; }
    QComboBox* reference() const { return ref_; }
    SeparatorFrame* separator() const { return sep_; }
    QPushButton* toClipboard() const { return memory_; }
    QPushButton* toFile() const { return toFile_; }
    // The test panel.
    QWidget* testPanel() const { return testPanel_; }
    QLineEdit* testTemperature() const { return testTemp_; }
    QLineEdit* testValue(int part, int i) const { return testValue_[part][i]; }  // part 0 day, 1 night, 2 whole day
    void ShowTest();
    void AdjustTest(int i);

    void Export(bool file);

private:
    SixColumnRun Run() const;
    void Remember();
    void UpdateTest();
    std::unique_ptr<CurveTables> t_;
    CurveExportServices s_;
    QComboBox* ref_ = nullptr;
    std::array<QComboBox*, 6> col_{};
    std::array<QComboBox*, 7> week_{};
    SeparatorFrame* sep_ = nullptr;
    QPushButton* memory_ = nullptr;
    QPushButton* toFile_ = nullptr;
    QWidget* testPanel_ = nullptr;
    QLineEdit* testTemp_ = nullptr;
    std::array<std::array<QLineEdit*, 6>, 3> testValue_{};
};

// The preview: the table as bars, day, night, both or their sum, and
// beside it ("Tabell") the heat balance by day part.
class ShowDetailedDay : public QDialog {
    Q_OBJECT
public:
    // Its captions in the language of `texts` (the design's own without one).
    explicit ShowDetailedDay(CurvePreview preview, QWidget* parent = nullptr, const TextTable* texts = nullptr,
                             char decimalSign = '.');
    const CurvePreview& preview() const { return p_; }
    QRadioButton* dayPeriod(int i) const { return period_[i]; }
    // The chart as drawn: series names and bar counts.
    const PreviewChart& chart() const { return chart_; }
    QChartView* chartView() const { return view_; }
    // "Tabell": the heat balance by day part beside the chart.
    QCheckBox* viewTable() const { return viewTable_; }
    QLineEdit* dayNumber() const { return dayNumber_; }
    QTableWidget* table() const { return table_; }
    void Draw();
    // The table for the chosen point: the chart's bar `index` (from 0) of any series.
    void PointChosen(int index);

private:
    void RefreshTable();

    CurvePreview p_;
    const TextTable* texts_ = nullptr;
    char decimalSign_ = '.';
    QCheckBox* viewTable_ = nullptr;
    QLineEdit* dayNumber_ = nullptr;
    QLabel* headLine_ = nullptr;
    QTableWidget* table_ = nullptr;
    PreviewChart chart_;
    std::array<QRadioButton*, 4> period_{};
    QChartView* view_ = nullptr;
    QLabel* where_ = nullptr;
};

}  // namespace kd7

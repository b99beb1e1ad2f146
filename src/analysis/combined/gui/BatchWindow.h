#pragma once
// The combined-run window: how many time zones and area zones, each time
// zone's share, each area zone's area, the total area and the project file
// of every zone pair. It works on a copy of the zone table; OK checks it
// and hands it over for the run (`runRequested`), Cancel leaves the table
// as it was. The newer form (`Batch_New`) calculates each file when it is
// chosen, keeps the pair's result and combines the kept results on RUN
// (`combined`); it has no OK and no batch description commands. The right
// mouse button on a calculated pair opens the pair's kept result in the
// result-naming window, and RUN ends with the combination there.
// Both forms draw the zone map (one rectangle per area zone, as wide as its
// share of the area), offer the overview panel ("Status"), the help buttons
// and, after the time check, the correction panel whose buttons give a time
// zone the value that makes the shares whole.
#include "analysis/combined/CombinedFileRun.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QLabel;
class QListWidget;

namespace Ui {
class Batch;
}

namespace kd7 {

class UserDialogs;

class Batch : public QDialog {
    Q_OBJECT
public:
    // `sessions` read a chosen file's floor area.
    Batch(const BatchTable& table, SessionFactory sessions, UserDialogs& dialogs, TextOf text,
          QWidget* parent = nullptr, bool newer = false);
    ~Batch() override;

    // The result-naming window over a result set and its floor area, both
    // edited in place while it is open. Given by the owner; without it the
    // newer form shows no result.
    using ResultWindow = std::function<QDialog*(ResultatClass& set, float& area, QWidget* parent)>;
    ResultWindow resultWindow;

    const BatchTable& table() const { return table_; }
    // The checks of OK; true when the run may start (the table is then read
    // from the window).
    bool check();
    // The time check: true when the shares sum to 1 (within 0.005).
    bool checkTimes();
    // A file chosen for pair (t, a), as the file choice does.
    void chooseFile(int t, int a, const std::filesystem::path& file);

    QSpinBox* timeZones() const;
    QSpinBox* areaZones() const;
    QLineEdit* totalArea() const;
    QPushButton* pairButton(int index) const;  // (t - 1) * 10 + (a - 1)
    QLineEdit* timeValue(int t) const;
    QComboBox* timeKind(int t) const;
    QLineEdit* areaValue(int a) const;
    QPushButton* simplef(int a) const;
    QRadioButton* areaKind(int k) const;  // 0 %, 1 m², 2 the file's own area
    QPushButton* okButton() const;
    QPushButton* cancelButton() const;
    QPushButton* timeCheckButton() const;
    QPushButton* runButton() const;
    // The time check's correction panel: button t (1..7) gives time zone t
    // the value that makes the shares whole, button `times + 2` keeps the
    // values; the others stay hidden.
    QWidget* correctionPanel() const;
    QPushButton* correctionButton(int i) const;  // 0..11
    // The overview: its labels (i 0 the heading, else zone i) and the pairs' files.
    QPushButton* overviewButton() const;
    QWidget* overviewPanel() const;
    QLabel* overviewLabel(bool area, int i) const;
    QListWidget* overviewFiles() const;
    // The label under area zone a (1..10) of the zone map.
    QLabel* zoneMapLabel(int a) const;
    // The share of the total area area zone a (1..10) is drawn with.
    double zoneShare(int a) const;
    QPushButton* helpButton(int i) const;  // 0..6
    // The newer form's kept result of a pair, or null.
    const PairResult* pairResult(int t, int a) const;
    // The newer form's RUN: the kept results combined, or why not.
    CombinedOutcome combineKept();
    // The newer form's combination of the last RUN, or null.
    const ResultatClass* combinedResult() const { return combined_ ? &*combined_ : nullptr; }
    float combinedArea() const { return combinedArea_; }
    // The result-naming window open over a kept or combined set, or null.
    QDialog* resultShown() const { return resultShown_.data(); }

signals:
    void runRequested(const BatchTable& table);
    void combined(const CombinedOutcome& outcome);

private:
    // The constructor's steps, in order.
    void buildZoneGrid();
    void buildPanels();
    void connectFiles();
    void readFields();
    void refresh();
    void setAreaKind(int k);
    void choosePairFile(int t, int a);
    void openCorrections();
    void setData();
    void layOutMap();
    void paintMap(QWidget& w) const;
    void showResult(ResultatClass& set, float& area, const QString& caption);
    void closeResult();
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::unique_ptr<Ui::Batch> ui_;
    BatchTable table_;
    SessionFactory sessions_;
    UserDialogs& dialogs_;
    TextOf text_;
    QPushButton* pairs_[70] = {};
    QLineEdit* times_[7] = {};
    QComboBox* timeKinds_[7] = {};
    QLineEdit* areas_[10] = {};
    QPushButton* simplefs_[10] = {};
    QPushButton* corrections_[12] = {};
    QLabel* timeDefs_[7] = {};
    QLabel* areaDefs_[10] = {};
    QLabel* mapLabels_[10] = {};
    std::vector<double> proposed_;
    bool refreshing_ = false;
    bool newer_ = false;
    std::optional<PairResult> kept_[7][10];
    std::optional<ResultatClass> combined_;
    float combinedArea_ = 0;
    QPointer<QDialog> resultShown_;
};

}  // namespace kd7

#pragma once
// The combined-run window: how many time zones and area zones, each time
// zone's share, each area zone's area, the total area and the project file
// of every zone pair. It works on a copy of the zone table; OK checks it
// and hands it over for the run (`runRequested`), Cancel leaves the table
// as it was. The newer form (`Batch_New`) calculates each file when it is
// chosen, keeps the pair's result and combines the kept results on RUN
// (`combined`); it has no OK and no batch description commands.
#include "analysis/combined/CombinedFileRun.h"

#include <QDialog>

#include <memory>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QLabel;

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
    // The newer form's kept result of a pair, or null.
    const PairResult* pairResult(int t, int a) const;
    // The newer form's RUN: the kept results combined, or why not.
    CombinedOutcome combineKept();

signals:
    void runRequested(const BatchTable& table);
    void combined(const CombinedOutcome& outcome);

private:
    void readFields();
    void refresh();
    void setAreaKind(int k);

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
    bool refreshing_ = false;
    bool newer_ = false;
    std::optional<PairResult> kept_[7][10];
};

}  // namespace kd7

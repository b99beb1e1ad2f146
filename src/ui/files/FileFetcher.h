#pragma once
// The directory and file browser "Hämta fil" (`FileFetcher`): the drives,
// the directories of the current directory, its files that match a
// pattern, and the current directory. OK hands the current directory to the
// field its opener named (`Inputs`) through `chosen` and closes; Cancel
// closes and hands back nothing. A directory that cannot be read is told
// in the path line and the lists keep what they showed.
#include "base/Texts.h"

#include <QDialog>

#include <filesystem>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kd7 {

class FileFetcher : public QDialog {
    Q_OBJECT
public:
    // `target` is the name of the field the directory is for.
    FileFetcher(const std::filesystem::path& start, const QString& target, kd7::Texts text, QWidget* parent = nullptr);

    std::filesystem::path directory() const { return current_; }
    // Makes `dir` the current directory (the directory list's change).
    bool setDirectory(const std::filesystem::path& dir);

signals:
    void chosen(const QString& target, const QString& directory);

private:
    void fillFiles();
    QString text(int n, const char* fallback) const;

    kd7::Texts text_;
    std::filesystem::path current_;
    QComboBox* drive_ = nullptr;
    QListWidget* dirs_ = nullptr;
    QListWidget* files_ = nullptr;
    QLineEdit* mask_ = nullptr;
    QLineEdit* inputs_ = nullptr;
    QLineEdit* outputs_ = nullptr;
};

}  // namespace kd7

#pragma once
// The project notes window ("Anteckningar"): plain notes in a text box, or
// formatted notes (fonts, sizes, bold, italic, underline, strike-through,
// colours, alignment, bullets, pictures) kept as an RTF file. OK stores
// them in the project and marks it changed; Cancel keeps them as they were.
#include "base/Texts.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <string>

class QAction;
class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QVBoxLayout;
class QWidget;

namespace kd7 {

enum class RtfFault;

class QtDrawingSurface;
struct FileState;
struct ProjectRecord;
class UserDialogs;

struct NotesServices {
    UserDialogs* ui = nullptr;
    // The project's notes values and its file state, as the session holds them.
    std::function<ProjectRecord&()> record;
    std::function<FileState&()> files;
    std::filesystem::path tempDir;          // where a working copy is named afresh
    std::function<std::string()> timeStamp; // "YYYYMMDDHHmmss"
    std::function<void()> markChanged;      // `SetChangeTime`
    kd7::Texts text;   // the language texts of the captions
    // The print engine's printer page, after the printer dialog; none when cancelled.
    std::function<bool(const std::function<void(QtDrawingSurface&)>& draw)> print;
};

class Notes : public QDialog {
    Q_OBJECT
public:
    explicit Notes(NotesServices services, QWidget* parent = nullptr);
    ~Notes() override;

    // OK and Cancel.
    void accept() override;

    bool formatted() const;
    // The notes as printed, on a page of the print engine.
    void printOn(QtDrawingSurface& page);

private:
    QString caption(int n, const char* fallback) const;
    QPushButton* buildFormatPanel(QVBoxLayout* layout);
    void loadNotes();
    void setFormat(bool formatted);
    void importFile();
    void saveAs();
    void insertPicture();
    void showFormatPanel();
    void applyFormatPanel();
    // Text n in the program's language; `builtIn` where the language has none.
    std::string said(int n, const char* builtIn) const;
    // Why the notes file cannot be read, in the program's language.
    std::string unreadable(RtfFault fault) const;

    NotesServices s_;
    QPlainTextEdit* TextBlock = nullptr;
    QTextEdit* TextBox = nullptr;
    QPushButton *ok = nullptr, *Cancel = nullptr;
    QAction *AdvancedNotes_ = nullptr, *SimpleNotes_ = nullptr;
    QWidget* FormPic = nullptr;
    QComboBox *cmbFontName = nullptr, *cmbFontSize = nullptr, *cmbFontColor = nullptr, *AlignmentBox = nullptr;
    QCheckBox *Bold = nullptr, *Italic = nullptr, *Underline = nullptr, *Strikethrue = nullptr, *Bullet = nullptr;
};

}  // namespace kd7

#pragma once
// "Projekt id" (`set_id`): the project identification fields the page
// header prints, their names, and the page-header files. The window edits
// its own controls; OK hands the form to the caller, Cancel drops it.
#include "print/ProjectIdentification.h"
#include "ui/PageHeaderEditor.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class QVBoxLayout;

namespace kd7 {

class ProgramSettings;
class UserDialogs;

class ProjectIdWindow : public QDialog {
    Q_OBJECT
public:
    ProjectIdWindow(ProgramSettings& settings, UserDialogs& ui, ProjectIdForm form,
                    std::function<void(const ProjectIdForm&)> ok, QWidget* parent = nullptr);
    // The form as the controls show it.
    ProjectIdForm Form() const;
    // What the header editor behind "Change blanket" previews.
    void SetHeaderSources(HeaderEditorSources sources) { headerSources_ = std::move(sources); }

private:
    // A text of the program's language.
    std::string T(int n) const;
    void buildRenamePanel(QVBoxLayout* top);
    void buildHelpPanel(QVBoxLayout* top);
    std::function<void()> buildFilePanel(QVBoxLayout* top);
    void fill(const ProjectIdForm& f);
    void setKnapps(bool enable);
    void openRename();
    void store();
    void load();

    ProgramSettings& settings_;
    UserDialogs& ui_;
    std::function<void(const ProjectIdForm&)> ok_;
    HeaderEditorSources headerSources_;
    std::array<QLabel*, 11> beskr_{};
    std::array<QLineEdit*, 11> texter_{};
    std::array<QCheckBox*, 11> dontChange_{};
    QCheckBox *advanced_ = nullptr, *complete_ = nullptr;
    QWidget *renamePanel_ = nullptr, *filePanel_ = nullptr, *helpPanel_ = nullptr;
    std::array<QPushButton*, 3> help_{};  // about the fields, their names, header files
    QLabel* helpText_ = nullptr;
    QComboBox* fieldList_ = nullptr;
    QLineEdit *fieldText_ = nullptr, *fileName_ = nullptr;
    QPushButton *rename_ = nullptr, *files_ = nullptr, *blanket_ = nullptr, *okButton_ = nullptr, *cancel_ = nullptr, *loadButton_ = nullptr;
    int currentField_ = 0;
};

}  // namespace kd7

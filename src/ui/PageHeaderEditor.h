#pragma once
// "Blankett" (`OptionalBlankett`): the page header's 30 boxes in three
// columns of ten rows, each with its caption, content and multi-line flag;
// the caption editor (right mouse button on a box), the report-variable
// chooser of the "INDATA" content, the visibility panel and the default
// header. The window edits a draft; OK writes it into the settings.
#include "output/report/ReportCatalogue.h"
#include "print/PageForm.h"
#include "print/PageHeaderDraft.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace kd7 {

class PageHeaderPreviewPanel;
class ProgramSettings;
class UserDialogs;

// Where the preview and the chooser's value read the open project; without
// them, a project with nothing filed.
struct HeaderEditorSources {
    std::function<PageFormSources()> page;
    std::function<ReportSources()> report;
};

class OptionalBlankett : public QDialog {
    Q_OBJECT
public:
    OptionalBlankett(ProgramSettings& settings, UserDialogs& ui, QWidget* parent = nullptr);

    // The draft as the controls show it.
    PageHeaderDraft Draft() const;
    // The caption editor opened on box i (what the right mouse button does).
    void EditCaption(int i);
    int CurrentBox() const { return currentBox_; }
    void SetSources(HeaderEditorSources sources) { sources_ = std::move(sources); }
    // The preview of the editor's unsaved header (`unsaved`) or of the stored one.
    void ShowPreview(bool unsaved);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The constructor's panels under the boxes, in order.
    void buildCaptionEditor(QVBoxLayout* top);
    void buildChooser(QVBoxLayout* top);
    void buildVisibilityPanel(QVBoxLayout* top);
    void load();
    void layoutBoxes();
    void openVisibility(bool open);
    void openChooser(int i);
    // The chooser's value and directions for the variable number typed or chosen.
    void refreshChooser();

    ProgramSettings& settings_;
    UserDialogs& ui_;
    PageHeaderDraft draft_;
    int currentBox_ = 0;
    bool visibilityOpen_ = false;
    QGridLayout* grid_ = nullptr;
    std::array<QGroupBox*, kHeaderBoxes> frame_{};
    std::array<QCheckBox*, kHeaderBoxes> visible_{}, multi_{};
    std::array<QComboBox*, kHeaderBoxes> content_{};
    QWidget *captionPanel_ = nullptr, *chooser_ = nullptr, *visibilityPanel_ = nullptr;
    QLabel* captionLabel_ = nullptr;
    QLineEdit* captionText_ = nullptr;
    QComboBox* standard_ = nullptr;
    QListWidget* variables_ = nullptr;
    std::array<QRadioButton*, 4> direction_{};
    QLineEdit* variableIndex_ = nullptr;
    QLabel* variableValue_ = nullptr;
    QWidget* directions_ = nullptr;
    QPushButton* previewButton_ = nullptr;
    PageHeaderPreviewPanel* preview_ = nullptr;
    DataContainer catalogue_;
    HeaderEditorSources sources_;
};

}  // namespace kd7

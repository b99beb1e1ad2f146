#pragma once
// The building body editor ("Byggnadsdel"), opened from the sketch editor's
// property panel for the picked body. Thin over `BuildPartPresenter`: the
// boxes edit its working copy; "Spara" checks and writes, "Ok" also
// rebuilds and redraws the sketch and closes, "Avbryt" drops the copy.
#include "model/envelope/gui/constructions/BuildPartPresenter.h"

#include <QDialog>

#include <array>

class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace kd7 {

class BuildPart : public QDialog {
    Q_OBJECT
public:
    BuildPart(KD7ArchFile& arch, BuildPartPresenter::Services services, QWidget* parent = nullptr);
    ~BuildPart() override;

    BuildPartPresenter& editor() { return editor_; }
    // Fills the window for body `body` (the opener's refresh).
    void Form_Load(int body);
    void Apply_Click();
    void ok_Click();
    void cancel_Click();
    // "Ändra" of surface i: the facade editor, modal.
    void Change_Click(int i);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The window's groups, built in tab order.
    void buildTop(QVBoxLayout* main);
    void buildFields(QHBoxLayout* columns);
    void buildSurfaces(QHBoxLayout* columns);
    void buildMultiMenu(QVBoxLayout* main);
    void buildButtons(QVBoxLayout* main);
    void SetLists();
    void SetData();
    void showMarks();

    // The window's captions in the chosen language (kept before `editor_` takes the services).
    kd7::Texts text_;
    BuildPartPresenter editor_;
    bool loading_ = false;
    QComboBox* partSelection_ = nullptr;
    QLabel* myNr_ = nullptr;
    QLineEdit* name_ = nullptr;
    std::array<QLineEdit*, BuildPartPresenter::FieldCount> boxes_{};
    std::array<QRadioButton*, 3> tyngd_{};
    std::array<QComboBox*, 6> surfaces_{};
    std::array<QPushButton*, 6> change_{};
    QLabel* changeObs_ = nullptr;
    QFrame* multiMenu_ = nullptr;
    QLabel* multiText_ = nullptr;
    QListWidget* multiList_ = nullptr;
    QPushButton* multiDo_ = nullptr;
};

}  // namespace kd7

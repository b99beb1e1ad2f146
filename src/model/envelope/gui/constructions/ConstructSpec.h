#pragma once
// The construction specification editor ("Konstruktions Spec"), opened
// modally from the facade editor and the sketch editor. Thin over
// `ConstructSpecEditor`; the fields its kind does not use are hidden.
#include "model/envelope/gui/constructions/ConstructSpecEditor.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kd7 {

class ConstructSpec : public QDialog {
    Q_OBJECT
public:
    ConstructSpec(KD7ArchFile& arch, ConstructSpecEditor::Services services, int indexToEdit,
                  QWidget* parent = nullptr);

    ConstructSpecEditor& editor() { return editor_; }

signals:
    // The leakage window is about to run modally (tests drive it from here).
    void leakageWindowOpened(QDialog* window);

private:
    void showAll();
    void showKind();

    ConstructSpecEditor editor_;
    bool loading_ = false;
    QComboBox* list_ = nullptr;
    QLineEdit* name_ = nullptr;
    std::array<QRadioButton*, 6> kind_{};
    std::array<QLineEdit*, ConstructSpecEditor::FieldCount> boxes_{};
    std::array<QWidget*, ConstructSpecEditor::FieldCount> boxRows_{};
    std::array<QRadioButton*, 3> heavy_{};
    QWidget* heavyFrame_ = nullptr;
    QComboBox* leakage_ = nullptr;
    QWidget* leakageRow_ = nullptr;
    QCheckBox* intshade_ = nullptr;
    QCheckBox* skugg_ = nullptr;
    QWidget* windowRow_ = nullptr;
    QLabel* nosel_ = nullptr;
    QWidget* panel_ = nullptr;
};

}  // namespace kd7

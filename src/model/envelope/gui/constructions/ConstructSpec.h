#pragma once
// The construction specification editor ("Konstruktions Spec"), opened
// modally from the facade editor and the sketch editor. Thin over
// `ConstructSpecPresenter`; the fields its kind does not use are hidden.
#include "model/envelope/gui/constructions/ConstructSpecPresenter.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace kd7 {

class ConstructSpec : public QDialog {
    Q_OBJECT
public:
    ConstructSpec(KD7ArchFile& arch, ConstructSpecPresenter::Services services, int indexToEdit,
                  QWidget* parent = nullptr);

    ConstructSpecPresenter& editor() { return editor_; }

signals:
    // The leakage window is about to run modally (tests drive it from here).
    void leakageWindowOpened(QDialog* window);

private:
    // The constructor's builders, in the order they create and wire the controls.
    void buildKinds(const kd7::Texts& text, QVBoxLayout* pl);
    void buildFields(const kd7::Texts& text, QVBoxLayout* pl, QWidget* parent);
    void buildHeavyFrame(const kd7::Texts& text, QVBoxLayout* pl);
    void buildLeakageRow(const kd7::Texts& text, QVBoxLayout* pl);
    void buildWindowRow(const kd7::Texts& text, QVBoxLayout* pl);
    void buildButtons(const kd7::Texts& text, QVBoxLayout* main, QWidget* parent, QPushButton* add, QPushButton* del);
    // A tool's value into box `f`, as if typed.
    void takeValue(ConstructSpecPresenter::Field f, const std::string& text);
    void showAll();
    void showKind();

    ConstructSpecPresenter editor_;
    bool loading_ = false;
    QComboBox* list_ = nullptr;
    QLineEdit* name_ = nullptr;
    std::array<QRadioButton*, 6> kind_{};
    std::array<QLineEdit*, ConstructSpecPresenter::FieldCount> boxes_{};
    std::array<QWidget*, ConstructSpecPresenter::FieldCount> boxRows_{};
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

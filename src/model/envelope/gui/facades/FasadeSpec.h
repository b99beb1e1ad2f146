#pragma once
// The facade specification editor ("Ytbeskrivning"), opened modally by the
// body editor for one surface. Thin over `FasadeSpecPresenter`.
#include "model/envelope/gui/facades/FasadeSpecPresenter.h"

#include <QDialog>

#include <array>
#include <functional>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kd7 {

class FasadeSpec : public QDialog {
    Q_OBJECT
public:
    // `back(surface, record)` is the body editor's hand back.
    FasadeSpec(KD7ArchFile& arch, FasadeSpecPresenter::Services services, int types, int indexToEdit, int fasadNr,
               std::function<void(int, int)> back, QWidget* parent = nullptr);

    FasadeSpecPresenter& editor() { return editor_; }

private:
    // The right-hand column and the wiring of the constructor's controls.
    void buildRightColumn(const kd7::Texts& text, QHBoxLayout* bodyLayout);
    void connectControls(QPushButton* addFasade, QPushButton* delFasade, QPushButton* addPart, QPushButton* delPart,
                         QPushButton* selCancel, QPushButton* storIt, QPushButton* store, QPushButton* cancel);
    void showAll();
    void showParts();

    FasadeSpecPresenter editor_;
    std::function<void(int, int)> back_;
    bool loading_ = false;
    bool adding_ = false;
    QComboBox* list_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* count_ = nullptr;
    QListWidget* parts_ = nullptr;
    QLabel* sum_ = nullptr;
    QComboBox* constructions_ = nullptr;
    std::array<QRadioButton*, 4> measure_{}, menuType_{}, tempType_{}, formType_{};
    QLineEdit* amount_ = nullptr;
    QPushButton* selOk_ = nullptr;
    QLineEdit* formFactor_ = nullptr;
    QLineEdit* temp_ = nullptr;
    QLineEdit* zone_ = nullptr;
    QLabel* noData_ = nullptr;
    QWidget* body_ = nullptr;
};

}  // namespace kd7

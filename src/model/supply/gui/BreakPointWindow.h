#pragma once
// The break-point window `CalculateMaxPower_fromFluid` ("Beräkna effekt från
// vätskor och gaser", in the program's language): the project's break-point
// set edited on a private copy,
// one point the year round, winter and summer, or break points by outdoor
// temperature, with the points' powers and the diagram. OK hands the copy to
// `accept`; Cancel and the frame's close keep the project's set.
#include "model/supply/gui/BreakPointEditor.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace kd7 {

class PictureBox;
class TextTable;
class UserDialogs;

class BreakPointWindow : public QDialog {
    Q_OBJECT
public:
    BreakPointWindow(const CalculateMaxPFF_Class& project, float floorArea, const TextTable* texts,
                     UserDialogs& ui, std::function<void(const BreakPointEditor&)> accept, QWidget* parent = nullptr);
    ~BreakPointWindow() override;

    BreakPointEditor& editor() { return editor_; }
    // The diagram's largest values of the last drawing (result, temperature, flow).
    const std::array<double, 3>& drawnLargest() const { return largest_; }

private:
    QString word(int n, const char* builtIn) const;
    // The constructor's builders, in the order they create and wire the controls.
    void buildDistribution(QVBoxLayout* left);
    void buildLists(QVBoxLayout* left, const TextTable* texts);
    void buildInputs(QVBoxLayout* left);
    void buildPoints(QVBoxLayout* left);
    void connectControls(QPushButton* cancel);
    void fill();
    void hidePair();
    void listFromSet();
    void selectionChanged();
    void typed(BreakPointField f, int column, const QString& text);
    void ReDraw();

    BreakPointEditor editor_;
    UserDialogs& ui_;
    std::function<void(const BreakPointEditor&)> accept_;
    bool ready_ = false;
    std::array<double, 3> largest_{};

    std::array<QRadioButton*, 3> mode_{};
    QComboBox *media_ = nullptr, *flowsort_ = nullptr, *defrostingSort_ = nullptr, *resultSort_ = nullptr;
    // [field][column]
    std::array<std::array<QLineEdit*, 2>, 8> boxes_{};
    std::array<QLabel*, 8> rowLabels_{};
    std::array<QLabel*, 2> result_{};
    std::array<QCheckBox*, 2> humidity_{};
    std::array<QLabel*, 2> columnHead_{};
    std::array<QWidget*, 6> frames_{};
    QLineEdit* count_ = nullptr;
    QListWidget* list_ = nullptr;
    QLineEdit* outdoor_ = nullptr;
    QLabel *label5_ = nullptr, *info_ = nullptr;
    QString infoText_;  // the out-of-order note, in the window's language
    QPushButton *sort_ = nullptr, *ok_ = nullptr;
    std::array<QCheckBox*, 3> curves_{};
    PictureBox* picture_ = nullptr;
};

}  // namespace kd7

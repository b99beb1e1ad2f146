#pragma once
// The result window's bar panels: the bar choice after a run (`witchsaple`),
// the name panel that a right click on the bar list opens (`EditNameBase`)
// and the copy panel that a click on a bar opens (`Flyttaruta`). They work
// on the presenter's bars; the window redraws on `barsChanged`.
#include "output/ResultPresenter.h"

#include <QObject>

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;
class QWidget;

namespace kd7 {

class BarPanels : public QObject {
    Q_OBJECT
public:
    // The copy panel has twelve buttons: bars 1..12 can take a copy.
    static constexpr int kCopyButtons = 12;
    BarPanels(ResultPresenter& presenter, QWidget* window, QComboBox* barList);

    // The bar choice, modal: a name button picks its bar; with the box
    // ticked a name button marks the bar and OK stores there from now on.
    ResultPresenter::BarChoice ChooseBar(const std::vector<std::string>& names);
    // The name panel over the window, the bar list's selection chosen.
    void OpenNamePanel();
    // The copy panel for bar `bar` (`CurrentBar`); it hides itself after 5 s.
    void OpenCopyPanel(int bar);

    QFrame* namePanel() const { return namePanel_; }
    QFrame* copyPanel() const { return copyPanel_; }

signals:
    void barsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildNamePanel();
    void buildCopyPanel();
    void selectName(int row);
    void copyTo(int bar);

    ResultPresenter& presenter_;
    QWidget* window_;
    QComboBox* barList_;
    QFrame* namePanel_ = nullptr;
    QListWidget* nameList_ = nullptr;
    QLineEdit* nameText_ = nullptr;
    QLabel* nameDesc_ = nullptr;
    QFrame* copyPanel_ = nullptr;
    QPushButton* copyButtons_[kCopyButtons] = {};
    QTimer* copyTimer_ = nullptr;
};

}  // namespace kd7

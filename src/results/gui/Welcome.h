#pragma once
// The presentation-mode choice window `Welcome` (Welcome.ui), thin over
// results/WelcomeChoice: it covers the main window's inner area, marks the
// stored choice, and a click on a presentation mode stores it and closes the
// window. The five tool buttons open their windows through `tool`.
#include "results/WelcomeChoice.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class Welcome;
}

namespace kd7 {

class TextTable;

class Welcome : public QWidget {
    Q_OBJECT
public:
    Welcome(WelcomeChoice& choice, const TextTable& texts, QWidget* parent);
    ~Welcome() override;

    Ui::Welcome& form() { return *ui_; }
    WelcomeChoice& choice() { return choice_; }
    // Placed at the parent's inner origin with its size; the panel by `WelcomePanelEdge`.
    void Layout();
    void PresentationClick(int index);
    void InputModeClick(int index);

signals:
    // A presentation mode was chosen; the window closes itself after.
    void chosen(int mode);
    // One of the tool buttons (0 U-value, 1 economy, 2 window, 3 ground, 4 hot water).
    void tool(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mark();

    WelcomeChoice& choice_;
    std::unique_ptr<Ui::Welcome> ui_;
};

}  // namespace kd7

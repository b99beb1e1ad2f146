#pragma once
// "CALCSHOW": the notice that a calculation is running, with its bar. The
// desktop's run context shows it as the run's progress: the label is
// language text 5298 (built in "BERÄKNING PÅGÅR"), the bar runs from 0 to
// 3735. Closing it asks the run to stop.
#include "base/Texts.h"
#include "platform/gui/QtUserDialogs.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

namespace Ui {
class CalcShow;
}

namespace kd7 {

class CalcShow : public QDialog {
    Q_OBJECT
public:
    static constexpr int kFull = 3735;
    explicit CalcShow(const std::string& text, QWidget* parent = nullptr);
    ~CalcShow() override;
    void setShare(double done, double total);
    int bar() const;
    std::string label() const;
    void setLabel(const std::string& text);
    bool closedByUser() const { return closed_; }
    void reject() override;

private:
    std::unique_ptr<Ui::CalcShow> ui_;
    bool closed_ = false;
};

// The desktop's dialogs with CALCSHOW as the progress window.
class CalcShowDialogs final : public QtUserDialogs {
public:
    using TextLookup = kd7::Texts;
    CalcShowDialogs(QWidget* parent, TextLookup texts) : QtUserDialogs(parent), parent_(parent), texts_(std::move(texts)) {}
    void setParent(QWidget* parent) {
        parent_ = parent;
        QtUserDialogs::setParent(parent);
    }
    std::unique_ptr<Progress> progress(std::string_view title) override;
    // Text 5298, or the built-in text when the language table has none.
    std::string calculatingText() const;
    // The window of the progress now shown; null when none.
    static CalcShow* shown();
    // What the windows showed: how many were opened, the last one's label
    // and the fullest bar.
    struct Seen {
        int windows = 0;
        std::string label;
        int fullest = -1;
    };
    const Seen& seen() const { return seen_; }
    Seen& seen() { return seen_; }

private:
    QWidget* parent_;
    TextLookup texts_;
    Seen seen_;
};

}  // namespace kd7

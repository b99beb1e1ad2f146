#pragma once
// The extra electricity users window "Extra elförbrukare": a thin window
// over ExtraElEditor (layout ExtraEl.ui). Five rows over the working list
// with a scroll bar, and below them the empty row that adds a user when
// typed in; "Ta bort" removes the selected row. OK hands the editor to
// `commit`; Cancel keeps nothing. "Utskrift" prints the list as it stands in
// the window through `setPrint`'s function.
#include "base/Texts.h"
#include "model/loads/gui/ExtraElEditor.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class ExtraEl;
}

namespace kd7 {

class ExtraEl : public QDialog {
    Q_OBJECT
public:
    using Commit = std::function<void(const ExtraElEditor&)>;
    using Print = std::function<void(const ExtraElEditor&)>;
    ExtraEl(const LoadState& loads, ExtraElEditor::Services s, Commit commit, QWidget* parent = nullptr);
    ~ExtraEl() override;

    ExtraElEditor& editor() { return editor_; }
    // Without a print function (a window built alone) the button is disabled.
    void setPrint(Print print);
    int current() const { return current_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int recordOf(int line) const;
    void fill();
    void typed(int line, ExtraElEditor::Field f, const QString& text);

    std::unique_ptr<Ui::ExtraEl> ui_;
    ExtraElEditor editor_;
    Commit commit_;
    Print print_;
    kd7::Texts text_;
    int current_ = -1;  // the selected record; -1 none
};

}  // namespace kd7

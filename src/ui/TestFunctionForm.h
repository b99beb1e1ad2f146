#pragma once
// The developer launcher ("Test av nya menyer", window TestFunctionForm):
// buttons that open windows under development. Each button's command is its
// design caption; a caption that begins with a number shows that language
// text instead. Only the commands whose windows exist are listed; the main
// window hands each its action. A click runs the action and closes the
// launcher.
#include <QDialog>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kd7 {

class TestFunctionForm : public QDialog {
    Q_OBJECT
public:
    struct Entry {
        int index = 0;        // the button's index (Meny_<index>)
        std::string command;  // its design caption
        std::function<void()> action;
        bool staysOpen = false;  // a command still in the making: it says so and the launcher stays
    };
    TestFunctionForm(std::vector<Entry> entries, const std::function<std::string(int)>& text, QWidget* parent = nullptr);

private:
    std::vector<Entry> entries_;
};

}  // namespace kd7

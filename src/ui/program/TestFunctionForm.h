#pragma once
// The developer launcher ("Test av nya menyer", window TestFunctionForm):
// buttons that open windows under development, and "Make a", the join of
// two developer text files. Each button's command is its design caption,
// kept in the command table at the button's index; a caption that begins
// with a number above 0 shows that language text instead. A click looks the
// command up in the table: its action runs and the launcher closes (a
// command still in the making says so and the launcher stays); a command
// without an action says "Can't find " and the command.
#include "base/Texts.h"

#include <QDialog>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kd7 {

class TestFunctionForm : public QDialog {
    Q_OBJECT
public:
    struct Entry {
        int index = 0;        // the button's index (Meny_<index>), 0..99
        std::string command;  // its design caption
        std::function<void()> action{};  // none: the table does not hold the command
        bool staysOpen = false;  // a command still in the making: it says so and the launcher stays
    };
    struct Services {
        kd7::Texts text;
        std::function<void(const std::string&)> say;
        // "Make a"; the launcher stays open after it.
        std::function<void()> makeA;
    };
    TestFunctionForm(std::vector<Entry> entries, Services services, QWidget* parent = nullptr);
    // The command of button i, from the table filled at load.
    const std::string& command(int index) const;

private:
    std::string word(int n, const char* builtIn) const;
    void click(int index);
    std::vector<Entry> entries_;
    Services s_;
    std::array<std::string, 100> commands_{};
};

}  // namespace kd7

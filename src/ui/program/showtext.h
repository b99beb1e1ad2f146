#pragma once
// The text list window `showtext`: one of three program-wide text lists
// (rows 0..100, a list ends at its first "§") with a link to an outside
// site. Its layout is showtext.ui.
#include "base/BoundedArray.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace Ui {
class showtext;
}

namespace kd7 {

class TextTable;
class WebBrowser;

using TextLists = FixedArray<std::string, Dim<1, 3>, Dim<0, 100>>;

// The entries of list `which` (1..3) up to its "§" entry (rows 0..100 at most).
std::vector<std::string> TextListEntries(const TextLists& lists, int which);

class showtext : public QDialog {
    Q_OBJECT
public:
    showtext(const TextLists& lists, int which, const TextTable* texts, WebBrowser* browser, std::string agencyAddress,
             QWidget* parent = nullptr);
    ~showtext() override;
    void www_Click();

    QListWidget* List;
    QPushButton* www;
    QPushButton* OK_knapp;

private:
    std::unique_ptr<Ui::showtext> ui_;
    WebBrowser* browser_;
    std::string agency_;
};

}  // namespace kd7

/*
 * Fills a list window from one of three text lists and, when the given address passes as a web
 * page, offers a button that opens it in the browser.
 */
#include "ui/program/showtext.h"

#include "platform/WebBrowser.h"
#include "platform/gui/FormLanguageTexts.h"
#include "settings/startup/UpdateCheck.h"
#include "ui_showtext.h"

#include <QListWidget>
#include <QPushButton>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

std::vector<std::string> TextListEntries(const TextLists& lists, int which) {
    std::vector<std::string> out;
    if (which < 1 || which > 3) return out;
    for (int row = 0; row <= 100; ++row) {
        // Blank entries are kept as rows; only "§" ends the list. Rows "A", "", "B", "§" give
        // three entries, and "§" in row 0 gives none. The check of `which` above comes first
        // because an index outside 1..3 has no list to read.
        const std::string& e = lists(which, row);
        if (e == "§") break;
        out.push_back(e);
    }
    return out;
}

showtext::showtext(const TextLists& lists, int which, const TextTable* texts, WebBrowser* browser,
                   std::string agencyAddress, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::showtext>()), browser_(browser), agency_(std::move(agencyAddress)) {
    ui_->setupUi(this);
    List = ui_->List;
    www = ui_->www;
    OK_knapp = ui_->OK_knapp;
    if (texts) SetFormLanguageTexts(*this, *texts, "en");
    for (const std::string& e : TextListEntries(lists, which)) List->addItem(Q(e));
    www->setVisible(IsWebPageAddress(agency_));
    connect(www, &QPushButton::clicked, this, [this] { www_Click(); });
    connect(OK_knapp, &QPushButton::clicked, this, &QDialog::accept);
}

showtext::~showtext() = default;

// Repeats the address test made for the button's visibility, since this public method can be
// called without the button; a null browser makes it do nothing.
void showtext::www_Click() {
    if (browser_ && IsWebPageAddress(agency_)) browser_->OpenPage(agency_);
}

}  // namespace kd7

/*
 * Builds a button for each table entry with a valid index and runs the matching action on a click.
 * The constructor stores the command in `commands_` at the entry's index; a click goes from index
 * to command, then by the command's text through `entries_` to the action. Captions are worked out
 * once, at construction, and play no part in that lookup. Messages and the "Make a" join are
 * callbacks, and an empty one is skipped.
 */
#include "ui/program/TestFunctionForm.h"

#include "base/NumericInput.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace kd7 {

namespace {

// The launcher's own words for the commands that are words: the command
// stays as it is in the table, the button shows the language's caption.
struct CommandCaption {
    // Compared byte for byte with the entry's command, so case, spaces and odd spellings must stay
    // equal in both tables.
    const char* command;
    int text;
};
constexpr CommandCaption kCaptions[] = {
    {"Control batch", 11884},
    {"SideBuilding", 11885},
    {"StandardClimateFiles", 11886},
    {"Manuell Lagra / Spara", 11887},
    {"NUMERICAL PRESENTATION", 11888},
    {"Kommandotolk", 5733},
    {"Auto Calculation Mode", 11937},
    {"Återställ Bakup 1 (nyaste)", 11891},
    {"Återställ Bakup 2", 11892},
    {"Återställ Bakup 3 (älsta)", 11893},
    {"BEN (Under utveckling, internt)", 11894},
    {"Senario mode", 11895},
    {"Exit", 6148},
    {"Feby Minienergihus", 11897},
    {"Feby Nollenergihus", 11898},
    {"Feby Passivhus", 11899},
    {"Sol och person värme", 11900},
    {"Parametriska studier", 5245},
    {"Byggnaden", 577},
    {"Uppvärmningsenheter", 5247},
    {"Varmvatten version 2017", 11904},
    {"Egen klimatfil", 11905},
    {"Skuggmodell 5", 11906},
    {"BBR 5", 11907},
    {"Benämningar", 6145},
    {"Latent kylbehov", 6191},
    {"TotalAnalys II", 11910},
    {"Balans flöde", 11911},
    {"Sankey", 11912},
    {"User version 2017", 11913},
    {"Klimatcvontrplversion 2017", 11914},
    {"Heatdiffracton_17", 11915},
    {"Solinst per timma", 11916},
    {"HEATPUMP", 11917},
    {"SOLARCELLS", 11938},
    {"SOLARCELLS 2", 11919},
    {"Ytvärme på fasad", 11920},
    {"Test_GoogleTranslate_Form", 11921},
    {"Rapport", 9168},
    {"Operativtemp", 11923},
    {"Visa data", 11924},
    {"printview2", 11925},
    {"Lönsamhetskalkyl", 9561},
    {"Varmvatten", 2882},
    {"Uvärde för vägg", 11928},
};

// Gives 0 for a command without a row here; no row may therefore use text number 0.
int CaptionText(const std::string& command) {
    for (const CommandCaption& c : kCaptions)
        if (command == c.command) return c.text;
    return 0;
}

}  // namespace

std::string TestFunctionForm::word(int n, const char* builtIn) const { return TextOrDefault(s_.text, n, builtIn); }

TestFunctionForm::TestFunctionForm(std::vector<Entry> entries, Services services, QWidget* parent)
    : QDialog(parent), entries_(std::move(entries)), s_(std::move(services)) {
    setObjectName("TestFunctionForm");
    setWindowTitle(QString::fromStdString(word(11880, "Test av nya menyer")));
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    top->addLayout(grid);
    int placed = 0;
    for (const Entry& e : entries_) {
        // An entry outside 0..99 gets no button but stays in `entries_`, so a button with the same
        // command can still reach its action. Indexes should be unique: a second entry with the
        // same index overwrites the slot, and both buttons then run the later command.
        if (e.index < 0 || e.index >= static_cast<int>(commands_.size())) continue;
        commands_[static_cast<std::size_t>(e.index)] = e.command;
        // A caption that begins with a number above 0 shows that language text.
        std::string caption = e.command;
        // Truncated to a whole text number: 577.9 gives 577, and 0.5 gives 0, which counts as no
        // number.
        const double n = std::trunc(Global::ValDot(e.command));
        // The upper limit keeps the cast to int in range. If the language has no text for the
        // number, the command itself remains the caption.
        if (n > 0 && n < 100000 && s_.text) {
            const std::string t = s_.text(static_cast<int>(n));
            if (!t.empty()) caption = t;
        } else if (const int own = CaptionText(e.command)) {
            caption = word(own, e.command.c_str());
        }
        auto* b = new QPushButton(QString::fromStdString(caption), this);
        b->setObjectName(QString("Meny_%1").arg(e.index));
        // Fills columns of 16 from the top: the button with `placed` 17 goes to row 1, column 1.
        // Counting placed buttons rather than indexes leaves no gaps for skipped entries.
        grid->addWidget(b, placed % 16, placed / 16);
        ++placed;
        const int index = e.index;
        connect(b, &QPushButton::clicked, this, [this, index] { click(index); });
    }
    auto* makea = new QPushButton(QString::fromStdString(word(11881, "Make a")), this);
    makea->setObjectName("makea");
    connect(makea, &QPushButton::clicked, this, [this] {
        if (s_.makeA) s_.makeA();
    });
    top->addWidget(makea);
}

// Returns a reference, so an index out of range needs the static empty string to refer to.
const std::string& TestFunctionForm::command(int index) const {
    static const std::string none;
    if (index < 0 || index >= static_cast<int>(commands_.size())) return none;
    return commands_[static_cast<std::size_t>(index)];
}

void TestFunctionForm::click(int index) {
    // The command comes from the table, never from the caption shown.
    const std::string& cmd = command(index);
    // The first entry with this command and an action wins; entries without an action are passed
    // over, so a later duplicate can supply it.
    const Entry* found = nullptr;
    for (const Entry& e : entries_)
        if (e.command == cmd && e.action) {
            found = &e;
            break;
        }
    if (!found) {
        if (s_.say) s_.say(TextWith(s_.text, 11882, "Can't find %1", {cmd}));
        close();
        return;
    }
    // Copied out before `close()`, so the call below does not depend on the launcher or its
    // entries still existing.
    const std::function<void()> action = found->action;
    // The launcher closes first; the window it opens belongs to the main window.
    if (!found->staysOpen) close();
    action();
}

}  // namespace kd7

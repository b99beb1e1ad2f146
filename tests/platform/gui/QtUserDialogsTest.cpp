// A question's buttons speak the program's language from its own texts,
// whatever toolkit catalogues the machine holds; the button pressed is the
// answer. Without texts the toolkit's words stay.
#include "platform/gui/QtUserDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace kd7;

namespace {

std::string Swedish(int n) {
    static const std::map<int, std::string> t = {{15221, "OK"},  {15222, "Avbryt"}, {15226, "&Ja"},
                                                 {15227, "&Nej"}, {15224, "&Försök igen"}};
    const auto f = t.find(n);
    return f == t.end() ? "<" + std::to_string(n) + ">" : f->second;
}

// Once the box is up: its buttons' words (without mnemonics), then a click
// on the button with the word `press`.
struct Pressing {
    QStringList seen;
    void at(const QString& press) {
        QTimer::singleShot(0, [this, press] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            QAbstractButton* chosen = nullptr;
            for (QAbstractButton* b : box->buttons()) {
                seen << b->text().remove('&');
                if (b->text().remove('&') == press) chosen = b;
            }
            if (chosen) QTest::mouseClick(chosen, Qt::LeftButton);
            else box->reject();
        });
    }
};

}  // namespace

TEST(QtUserDialogs, AQuestionsButtonsSpeakTheProgramsLanguage) {
    QtUserDialogs d;
    d.setWords(Swedish);
    Pressing p;
    p.at("Nej");
    EXPECT_EQ(d.ask("Spara?", "KD7", Buttons::YesNoCancel, AnswerYes), AnswerNo);
    p.seen.sort();
    EXPECT_EQ(p.seen, (QStringList{"Avbryt", "Ja", "Nej"}));

    Pressing q;
    q.at("Ja");
    EXPECT_EQ(d.ask("Ta bort?", "KD7", Buttons::YesNo, AnswerNo), AnswerYes);
    // A word the language lacks keeps the toolkit's.
    Pressing r;
    r.at("Abort");
    EXPECT_EQ(d.ask("Igen?", "KD7", Buttons::AbortRetryIgnore, AnswerRetry), AnswerAbort);
    EXPECT_TRUE(r.seen.contains(QString::fromUtf8("Försök igen")));

    Pressing m;
    m.at("OK");
    d.message("Klart", "KD7");
    EXPECT_EQ(m.seen, (QStringList{"OK"}));
}

TEST(QtUserDialogs, WithoutTextsTheToolkitsWordsStay) {
    QtUserDialogs d;
    Pressing p;
    p.at("Yes");
    EXPECT_EQ(d.ask("Save?", "KD7", Buttons::YesNo, AnswerNo), AnswerYes);
    EXPECT_TRUE(p.seen.contains("No"));
}

// A choice lists its answers as a user reads them, without the mnemonic mark
// and padding their button captions carry; the one chosen is the answer.
TEST(QtUserDialogs, AChoiceListsItsAnswersWithoutTheirButtonMarks) {
    QtUserDialogs d;
    QStringList listed;
    QTimer::singleShot(0, [&listed] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        auto* list = dialog->findChild<QComboBox*>();
        if (!list) return dialog->reject();
        for (int i = 0; i < list->count(); ++i) listed << list->itemText(i);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    EXPECT_EQ(d.choose("Vill du behålla värdet?", "KD7", {"&JA ", "&NEJ (Återgå)", "&Ingen mer kontroll !"}, 0),
              std::optional<int>(1));
    EXPECT_EQ(listed, (QStringList{"JA", QString::fromUtf8("NEJ (Återgå)"), "Ingen mer kontroll !"}));
}

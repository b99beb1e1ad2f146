// Qt's own dialogs follow the program's language.
#include "ui/start/QtTranslations.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QLibraryInfo>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace kd7::test {
namespace {

// A text of Qt's own file dialog (the program's open and save dialogs).
QString FilesOfType() { return QCoreApplication::translate("QFileDialog", "Files of type:").remove(QLatin1Char('&')); }

// The box is built anew on each call, so its button takes its text under whatever translation is
// in force at that moment. The mnemonic sign is stripped, so "&Yes" compares as "Yes".
QString ButtonText(QDialogButtonBox::StandardButton b) {
    QDialogButtonBox box(b);
    return box.button(b)->text().remove(QLatin1Char('&'));
}

TEST(QtTranslations, TheStandardButtonsSpeakSwedishInSwedishAndEnglishInEnglish) {
    QtTranslations t;
    // The return value tells the languages apart: true for Swedish, false for the switch back to
    // English below.
    EXPECT_TRUE(t.use("svenska.cod"));
    EXPECT_EQ(ButtonText(QDialogButtonBox::Cancel), QStringLiteral("Avbryt"));
    EXPECT_EQ(ButtonText(QDialogButtonBox::Yes), QStringLiteral("Ja"));
    EXPECT_EQ(ButtonText(QDialogButtonBox::No), QStringLiteral("Nej"));
    EXPECT_EQ(ButtonText(QDialogButtonBox::Ok), QStringLiteral("OK"));
    // The file dialog's label the older catalogue lacks.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Leta i:"));
    // The same object switches back, so nothing of the Swedish may linger: with no translation in
    // force, translate() returns its source text unchanged.
    EXPECT_FALSE(t.use("english.cod"));
    EXPECT_EQ(ButtonText(QDialogButtonBox::Cancel), QStringLiteral("Cancel"));
    EXPECT_EQ(ButtonText(QDialogButtonBox::Yes), QStringLiteral("Yes"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
}

TEST(QtTranslations, TheWordsComeFromTheProgramsLanguageTable) {
    // A table with its own words for two of them; the rest built in.
    const Texts table = [](int n) -> std::string {
        // The number is the word's key in the table. For every other key the table answers "<n>",
        // which has to count as having no word: No and SaveAll below must fall back to the
        // built-in "Nej" and "Spara alla".
        if (n == 15222) return "Avbryt!";
        if (n == 20923) return "Sök i:";
        return "<" + std::to_string(n) + ">";
    };
    QtTranslations t;
    EXPECT_TRUE(t.use("Svenska", table));
    EXPECT_EQ(ButtonText(QDialogButtonBox::Cancel), QStringLiteral("Avbryt!"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Sök i:"));
    EXPECT_EQ(ButtonText(QDialogButtonBox::No), QStringLiteral("Nej"));
    EXPECT_EQ(ButtonText(QDialogButtonBox::SaveAll), QStringLiteral("Spara alla"));
    // The table would still answer "Avbryt!" for this key, so English must leave it out of use for
    // the button.
    t.use("English", table);
    EXPECT_EQ(ButtonText(QDialogButtonBox::Cancel), QStringLiteral("Cancel"));
}

TEST(QtTranslations, SwedishWhereTheCatalogueIsInstalledAndEnglishOtherwise) {
    const std::filesystem::path dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();
    // Either file name counts as an installed catalogue.
    const bool installed = std::filesystem::exists(dir / "qtbase_sv.qm") || std::filesystem::exists(dir / "qt_sv.qm");
    QtTranslations t;
    EXPECT_FALSE(t.use("english.cod"));
    EXPECT_EQ(FilesOfType(), QStringLiteral("Files of type:"));
    if (!installed) {
        // Without the catalogue: the buttons in Swedish, the file dialog in English.
        EXPECT_TRUE(t.use("svenska.cod"));
        // use() returned true all the same, so its result says nothing about whether a catalogue
        // was loaded; catalogue() does.
        EXPECT_FALSE(t.catalogue());
        EXPECT_EQ(ButtonText(QDialogButtonBox::Cancel), QStringLiteral("Avbryt"));
        EXPECT_EQ(FilesOfType(), QStringLiteral("Files of type:"));
        t.use("english.cod");
        // GTEST_SKIP leaves the test body at once, so everything that can be checked without the
        // catalogue has to come before it.
        GTEST_SKIP() << "Qt's Swedish catalogue is not installed in " << dir.string()
                     << " (qt6-translations-l10n): its file dialog's Swedish is not checked";
    }
    EXPECT_TRUE(t.use("svenska.cod"));
    EXPECT_TRUE(t.active());
    EXPECT_TRUE(t.catalogue());
    // Only a difference from the English is required, since the exact wording belongs to the
    // installed catalogue.
    EXPECT_NE(FilesOfType(), QStringLiteral("Files of type:"));
    // Back to English: the catalogue goes.
    EXPECT_FALSE(t.use("english.cod"));
    EXPECT_FALSE(t.active());
    EXPECT_EQ(FilesOfType(), QStringLiteral("Files of type:"));
}

}  // namespace
}  // namespace kd7::test

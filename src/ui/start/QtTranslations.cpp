#include "ui/start/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include <cstring>
#include <utility>

namespace kd7 {

namespace {

// The words of Qt's own buttons and file dialog that Qt's Swedish catalogue
// lacks (written for older Qt, it does not hold the buttons in the context
// Qt 6 asks, nor the file dialog's "Look in:"), from the program's language
// table; the built-in Swedish stands in where the table has none.
class ProgramWords : public QTranslator {
public:
    explicit ProgramWords(Texts texts) : texts_(std::move(texts)) {}
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override {
        if (!context || !source) return {};
        static const struct {
            const char* context;
            const char* en;
            int number;
            const char* sv;
        } words[] = {{"QPlatformTheme", "OK", 15221, "OK"},
                     {"QPlatformTheme", "Save", 6107, "Spara"},
                     {"QPlatformTheme", "Save All", 20918, "Spara alla"},
                     {"QPlatformTheme", "Open", 16084, "Öppna"},
                     {"QPlatformTheme", "&Yes", 15226, "&Ja"},
                     {"QPlatformTheme", "Yes to &All", 20919, "Ja till &alla"},
                     {"QPlatformTheme", "&No", 15227, "&Nej"},
                     {"QPlatformTheme", "N&o to All", 20920, "N&ej till alla"},
                     {"QPlatformTheme", "Abort", 15223, "Av&bryt"},
                     {"QPlatformTheme", "Retry", 15224, "&Försök igen"},
                     {"QPlatformTheme", "Ignore", 15225, "&Ignorera"},
                     {"QPlatformTheme", "Close", 287, "Stäng"},
                     {"QPlatformTheme", "Cancel", 15222, "Avbryt"},
                     {"QPlatformTheme", "Discard", 20921, "Spara inte"},
                     {"QPlatformTheme", "Help", 7046, "Hjälp"},
                     {"QPlatformTheme", "Apply", 12856, "Verkställ"},
                     {"QPlatformTheme", "Reset", 14136, "Återställ"},
                     {"QPlatformTheme", "Restore Defaults", 20922, "Återställ standardvärden"},
                     {"QFileDialog", "Look in:", 20923, "Leta i:"},
                     {"QFileDialog", "&New Folder", 20924, "&Ny mapp"},
                     {"QFileDialog", "&Choose", 20925, "&Välj"}};
        for (const auto& w : words)
            if (std::strcmp(context, w.context) == 0 && std::strcmp(source, w.en) == 0)
                return QString::fromStdString(TextOrDefault(texts_, w.number, w.sv));
        return {};
    }
    bool isEmpty() const override { return false; }

private:
    Texts texts_;
};

}  // namespace

bool QtTranslations::use(const std::string& language, const Texts& texts) {
    for (auto* t : {&installed_, &buttons_})
        if (*t) {
            QCoreApplication::removeTranslator(t->get());
            t->reset();
        }
    QString lower = QString::fromStdString(language).toLower();
    if (!lower.startsWith(QStringLiteral("svensk")) && !lower.startsWith(QStringLiteral("swedish"))) return false;
    auto t = std::make_unique<QTranslator>();
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // qtbase_sv where it is shipped, else the older whole catalogue qt_sv.
    if (t->load(QLocale(QLocale::Swedish, QLocale::Sweden), QStringLiteral("qtbase"), QStringLiteral("_"), dir) ||
        t->load(QLocale(QLocale::Swedish, QLocale::Sweden), QStringLiteral("qt"), QStringLiteral("_"), dir)) {
        QCoreApplication::installTranslator(t.get());
        installed_ = std::move(t);
    }
    // The program's words last, so they are asked first: an older catalogue
    // may hold a button's English word as its "translation".
    buttons_ = std::make_unique<ProgramWords>(texts);
    QCoreApplication::installTranslator(buttons_.get());
    return true;
}

}  // namespace kd7

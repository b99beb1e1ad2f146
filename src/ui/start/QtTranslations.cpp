#include "ui/start/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include <cstring>

namespace kd7 {

namespace {

// The standard buttons of message boxes and button boxes in Swedish.
class SwedishButtons : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override {
        if (!context || !source || std::strcmp(context, "QPlatformTheme") != 0) return {};
        static const struct {
            const char* en;
            const char* sv;
        } words[] = {{"OK", "OK"},
                     {"Save", "Spara"},
                     {"Save All", "Spara alla"},
                     {"Open", "Öppna"},
                     {"&Yes", "&Ja"},
                     {"Yes to &All", "Ja till &alla"},
                     {"&No", "&Nej"},
                     {"N&o to All", "N&ej till alla"},
                     {"Abort", "Avbryt"},
                     {"Retry", "Försök igen"},
                     {"Ignore", "Ignorera"},
                     {"Close", "Stäng"},
                     {"Cancel", "Avbryt"},
                     {"Discard", "Spara inte"},
                     {"Help", "Hjälp"},
                     {"Apply", "Verkställ"},
                     {"Reset", "Återställ"},
                     {"Restore Defaults", "Återställ standardvärden"}};
        for (const auto& w : words)
            if (std::strcmp(source, w.en) == 0) return QString::fromUtf8(w.sv);
        return {};
    }
    bool isEmpty() const override { return false; }
};

}  // namespace

bool QtTranslations::use(const std::string& language) {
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
    // The buttons' words last, so they are asked first: an older catalogue
    // may hold a button's English word as its "translation".
    buttons_ = std::make_unique<SwedishButtons>();
    QCoreApplication::installTranslator(buttons_.get());
    return true;
}

}  // namespace kd7

#include "platform/gui/ProgramFont.h"

#include "platform/Folders.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cctype>
#include <mutex>

namespace kd7 {
namespace {

constexpr const char* kSans = "DejaVu Sans";
constexpr const char* kSerif = "DejaVu Serif";
constexpr const char* kMono = "DejaVu Sans Mono";

struct Loaded {
    bool sans = false, serif = false, mono = false;
};

// The program ships its font in its data folder; the machine's copy of the
// same files (fonts-dejavu) serves where the program's folder lacks one.
Loaded LoadFiles() {
    Loaded l;
    if (!QGuiApplication::instance()) return l;
    const QStringList folders = {QString::fromStdString((ProgramDataFolder() / "fonts").string()),
                                 QStringLiteral("/usr/share/fonts/truetype/dejavu"),
                                 QStringLiteral("/usr/local/share/fonts/truetype/dejavu")};
    auto load = [&](std::initializer_list<const char*> files) {
        bool any = false;
        for (const char* file : files)
            for (const QString& folder : folders) {
                const QString path = folder + '/' + QLatin1String(file);
                if (QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0) {
                    any = true;
                    break;
                }
            }
        return any;
    };
    l.sans = load({"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"});
    l.serif = load({"DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf", "DejaVuSerif-Italic.ttf", "DejaVuSerif-BoldItalic.ttf"});
    l.mono = load({"DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf", "DejaVuSansMono-Oblique.ttf",
                   "DejaVuSansMono-BoldOblique.ttf"});
    return l;
}

const Loaded& Fonts() {
    // Loaded once, the first time a page needs a font (a GUI application
    // exists by then); later calls only read.
    static std::once_flag once;
    static Loaded loaded;
    std::call_once(once, [] { loaded = LoadFiles(); });
    return loaded;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

enum class Kind { Sans, Serif, Mono };

// Faces that name a style rather than a font the user picked on this machine.
bool StandIn(const std::string& lower, Kind& kind) {
    static const std::array<const char*, 12> sans = {"",          "arial",     "helvetica",  "ms sans serif",
                                                     "microsoft sans serif", "tahoma", "verdana", "segoe ui",
                                                     "calibri",   "sans",      "sans serif", "sans-serif"};
    static const std::array<const char*, 7> serif = {"times new roman", "times",         "ms serif", "georgia",
                                                     "cambria",         "serif",         "roman"};
    static const std::array<const char*, 8> mono = {"courier new", "courier",   "consolas", "lucida console",
                                                    "fixedsys",    "monospace", "mono",     "terminal"};
    for (const char* n : sans)
        if (lower == n) return kind = Kind::Sans, true;
    for (const char* n : serif)
        if (lower == n) return kind = Kind::Serif, true;
    for (const char* n : mono)
        if (lower == n) return kind = Kind::Mono, true;
    return false;
}

}  // namespace

bool ProgramFontLoaded() { return Fonts().sans; }

QString PageFontFamily(const std::string& requested) {
    const Loaded& l = Fonts();
    std::string name = requested;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    Kind kind = Kind::Sans;
    if (!StandIn(Lower(name), kind)) {
        const QString q = QString::fromStdString(name);
        if (QFontDatabase::hasFamily(q) || !l.sans) return q;
        kind = Kind::Sans;  // not on this machine: the program's own
    }
    switch (kind) {
        case Kind::Serif:
            if (l.serif) return QString::fromLatin1(kSerif);
            break;
        case Kind::Mono:
            if (l.mono) return QString::fromLatin1(kMono);
            break;
        case Kind::Sans:
            break;
    }
    if (l.sans) return QString::fromLatin1(kSans);
    return QString::fromStdString(name.empty() ? std::string("Sans Serif") : name);
}

QFont PageFont(const std::string& requested, double points, bool bold, bool italic) {
    QFont f(PageFontFamily(requested));
    f.setPointSizeF(points > 0 ? points : 8);
    f.setBold(bold);
    f.setItalic(italic);
    // No substitution behind our back: the family is one the database has.
    f.setStyleStrategy(QFont::PreferDefault);
    return f;
}

QFont ReadableNamesFont(const QFont& base) {
    QFont f = base;
    if (Fonts().sans) {
        f.setFamilies(QStringList{QString::fromLatin1(kSans)});
        f.setStyleStrategy(QFont::PreferDefault);
    }
    // The size the base comes to on this screen, in pixels.
    const int pixels = QFontInfo(base).pixelSize();
    if (pixels < kReadableMarksPixels) f.setPixelSize(kReadableMarksPixels);
    return f;
}

}  // namespace kd7

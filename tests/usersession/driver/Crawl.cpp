#include <algorithm>
#include "Crawl.h"

#include "Road.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>
#include <unistd.h>

namespace drive {

namespace {

struct Leaf {
    QStringList path;  // menu object names down to the item
    QString text;
};

QString env(const char* name, const QString& fallback = {}) {
    const char* v = std::getenv(name);
    return v ? QString::fromUtf8(v) : fallback;
}

void collect(QMenu* menu, QStringList path, std::vector<Leaf>& out) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible() || a->objectName().isEmpty()) continue;
        if (a->menu()) {
            collect(a->menu(), path + QStringList{a->menu()->objectName()}, out);
            continue;
        }
        // Showing all menus changes the menus themselves: the crawl chooses it once, first.
        if (a->objectName() == "MNU_ShowAllMenu") continue;
        out.push_back({path + QStringList{a->objectName()}, a->text().remove('&')});
    }
}

std::vector<Leaf> leaves() {
    std::vector<Leaf> out;
    OnGui([&] {
        if (QMenuBar* bar = TheMenuBar())
            for (QAction* a : bar->actions())
                if (a->menu() && a->isVisible()) collect(a->menu(), {a->menu()->objectName()}, out);
    });
    return out;
}

std::optional<QStringList> findLeaf(const QString& name) {
    OnGui([] {});
    std::optional<QStringList> out;
    std::function<void(QMenu*, QStringList)> walk = [&](QMenu* menu, QStringList path) {
        for (QAction* a : menu->actions()) {
            if (a->menu()) walk(a->menu(), path + QStringList{a->menu()->objectName()});
            else if (a->objectName() == name) out = path + QStringList{name};
        }
    };
    OnGui([&] {
        if (QMenuBar* bar = TheMenuBar())
            for (QAction* a : bar->actions())
                if (a->menu()) walk(a->menu(), {a->menu()->objectName()});
    });
    return out;
}

// Standard dialogs of the toolkit: cancelled, not crawled (a file dialog
// would only walk the disk).
bool standardDialog(const Window& w) {
    static const QStringList names{"QFileDialog", "QPrintDialog", "QPageSetupDialog", "QColorDialog",
                                   "QFontDialog", "QPrintPreviewDialog", "QProgressDialog", "QInputDialog"};
    return names.contains(w.cls);
}

QString label(const Window& w) { return w.name.isEmpty() ? w.cls : w.name; }

// Texts no user should read: a text the language file lacks ("<1234>"), a
// sentinel standing for no value.
QStringList suspectTexts(const QStringList& texts) {
    static const QRegularExpression missing(R"(^<\d+>$|<\d{2,5}>)");
    static const QRegularExpression sentinel(R"(^\s*(-?9999(\.0+)?|999999999999|-99)\s*$)");
    QStringList out;
    for (const QString& t : texts) {
        if (missing.match(t).hasMatch()) out << "text missing from the language file: " + t.left(80);
        else if (sentinel.match(t).hasMatch()) out << "sentinel shown: " + t;
    }
    out.removeDuplicates();
    return out;
}

struct Crawl {
    explicit Crawl(Hands& h) : hands(h) {}
    Hands& hands;
    QSize screen{1366, 768};
    QString language;  // English or Swedish: what every window must speak (empty: not checked)
    QStringList names;  // the project's own names, in the language it was made in
    int failures = 0;
    QString leafName;
    std::chrono::steady_clock::time_point leafStart;
    int leafBudgetMs = 45000;
    QSet<QString> shapeSeen;

    void row(const QString& window, const QString& control, const QString& outcome) {
        Log(QString("ROW %1 | %2 | %3 | %4").arg(leafName, window, control, outcome));
    }
    void failure(const QString& what) {
        ++failures;
        Log("CRAWL-FAIL " + leafName + ": " + what);
    }
    // Texts of a known fault not yet mended (KD7_DRIVE_CRAWL_KNOWN: a file,
    // "window | text" a line, each a part of what the window and the text
    // read): a row of the table, not a failure. Every other text fails.
    QList<QPair<QString, QString>> known;
    void textFault(const QString& window, const QString& what) {
        for (const auto& [w, t] : known)
            if (window.contains(w) && what.contains(t)) {
                row(window, "texts", "KNOWN " + what);
                return;
            }
        failure(window + ": " + what);
    }
    bool overBudget() const {
        return std::chrono::steady_clock::now() - leafStart > std::chrono::milliseconds(leafBudgetMs);
    }

    QSet<quintptr> ids() {
        QSet<quintptr> s;
        for (const Window& w : Windows()) s.insert(w.id);
        return s;
    }

    std::vector<Window> newSince(const QSet<quintptr>& before) {
        std::vector<Window> out;
        for (const Window& w : Windows())
            if (!before.contains(w.id)) out.push_back(w);
        return out;
    }

    // The button of a question that says yes (to "do you really want to close?").
    bool answerYes() {
        QPoint at;
        bool found = false;
        OnGui([&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* m = qobject_cast<QMessageBox*>(top);
                if (!m || !m->isVisible()) continue;
                QAbstractButton* yes = nullptr;
                for (QAbstractButton* b : m->buttons()) {
                    const auto role = m->buttonRole(b);
                    if (!yes && (role == QMessageBox::YesRole || role == QMessageBox::AcceptRole)) yes = b;
                }
                if (!yes && !m->buttons().isEmpty()) yes = m->buttons().first();
                if (yes) {
                    at = ScreenPoint(yes, yes->rect().center());
                    found = true;
                }
            }
        });
        if (!found) return false;
        hands.click(at);
        hands.settle();
        return true;
    }

    bool gone(const Window& w) {
        for (int i = 0; i < 10 && WindowById(w.id); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return !WindowById(w.id);
    }

    // Closes a window the way a user gives up on it: Escape, then the close
    // box; a question whether to close is answered yes. A window without a
    // frame (a panel, a note with its own close button) closes by its own buttons.
    bool dismiss(const Window& w) {
        if (!WindowById(w.id)) return true;
        if (!w.subwindow && !w.panel) {
            activate(w);
            hands.key("Escape");
            hands.settle();
            if (gone(w)) return true;
        }
        if (auto now = WindowById(w.id); now && CloseWithBox(hands, *now)) return true;
        for (const Window& m : Windows())
            if (m.message) {
                row(label(w), "close", "asked: " + m.messageText.simplified().left(100));
                answerYes();
            }
        if (gone(w)) return true;
        const bool framed = !w.panel && (w.subwindow || w.inner.top() - w.frame.top() >= 8);
        if (framed) return false;
        for (const Control& c : Controls(w.id)) {
            if (!c.enabled || (c.kind != "push" && c.kind != "check")) continue;
            hands.click(c.global.center());
            hands.settle();
            for (const Window& m : newSince(QSet<quintptr>{}))
                if (m.message) answerYes();
            if (gone(w)) {
                row(label(w), c.kind + " " + c.name, "closed the window (it has no frame of its own)");
                return true;
            }
        }
        return !WindowById(w.id);
    }

    void activate(const Window& w) {
        // A click on the title bar (or the window's own top edge) gives it the keyboard.
        const int bar = w.inner.top() - w.frame.top();
        if (bar >= 8) hands.click(QPoint(w.frame.left() + w.frame.width() / 3, w.frame.top() + bar / 2));
        else hands.click(QPoint(w.inner.left() + 4, w.inner.top() + 4));
        hands.settle();
    }

    // What no window may show: larger than the screen, a button out of
    // sight, a marker or internal name, a text of the other language.
    void checkWindow(const Window& w) {
        const QString key = label(w);
        if (shapeSeen.contains(key)) return;
        shapeSeen.insert(key);
        for (const QString& p : WindowShape(w.id, screen)) {
            // A button below the fold of a window that scrolls is reachable (OK, Cancel and
            // Close are checked apart: those must be in sight); a window larger than the screen is not.
            if (p.startsWith("window ")) failure(key + ": " + p);
            else row(key, "shape", "NOTE " + p);
        }
        const QStringList texts = WindowTexts(w.id);
        for (const QString& p : suspectTexts(texts)) textFault(key, p);
        // A figure with five decimals or more is a raw float of the calculation, not a
        // figure in the program's number formats: noted, for the one who mends it.
        static const QRegularExpression raw(R"((?<![0-9.,])-?[0-9]+[.,][0-9]{5,}(?![0-9]))");
        for (const QString& t : texts)
            if (raw.match(t).hasMatch()) row(key, "texts", "NOTE raw figure: " + t.simplified().left(80));
        for (const QString& p : ShownTextProblems(w.id, screen)) textFault(key, p);
        // The toolkit's own dialogs (file, colour) speak the language of the Qt translations the
        // machine has installed, which the program does not ship.
        if (!language.isEmpty() && !standardDialog(w))
            for (const QString& p : ForeignLanguageTexts(w.id, language == "Swedish", names))
                textFault(key, "not in " + language + ": " + p);
    }

    // What an action left open: messages are answered, windows crawled one
    // level deeper (or closed at the depth limit).
    QString aftermath(const QSet<quintptr>& before, int depth, const std::function<std::optional<Window>()>& again) {
        QStringList what;
        for (int round = 0; round < 6; ++round) {
            auto fresh = newSince(before);
            if (fresh.empty()) break;
            const Window& nw = fresh.back();  // the newest: a message over its window first
            if (nw.message) {
                what << "message \"" + nw.messageText.simplified().left(90) + "\"";
                checkWindow(nw);
                if (!dismiss(nw)) {
                    failure("a message cannot be closed: " + nw.messageText.left(80));
                    return what.join("; ");
                }
                continue;
            }
            what << "opened " + label(nw);
            checkWindow(nw);
            if (standardDialog(nw) || depth >= 2 || overBudget()) {
                if (!dismiss(nw)) row(label(nw), "close", "NOTE Escape, the close box and its own buttons leave it open");
            } else {
                crawlWindow(nw, depth + 1, again);
            }
            if (WindowById(nw.id) && !dismiss(nw)) {
                row(label(nw), "close", "NOTE Escape, the close box and its own buttons leave it open");
                return what.join("; ");
            }
        }
        return what.isEmpty() ? QString("nothing") : what.join("; ");
    }

    // The entries of a combo box that the crawl chooses: a spread, not every site of a long list.
    static std::vector<int> spread(int count, int current) {
        std::vector<int> out;
        const int want = 5;
        for (int k = 0; k < want && k < count; ++k) {
            const int i = count <= want ? k : k * (count - 1) / (want - 1);
            if (i != current && (out.empty() || out.back() != i)) out.push_back(i);
        }
        return out;
    }

    bool chooseEntry(const Control& c, int index) {
        hands.click(c.global.center());
        hands.settle();
        QPoint at;
        bool found = false;
        OnGui([&] {
            auto* box = qobject_cast<QComboBox*>(QApplication::widgetAt(c.global.center()));
            for (QWidget* p = QApplication::widgetAt(c.global.center()); p && !box; p = p->parentWidget())
                box = qobject_cast<QComboBox*>(p);
            if (!box || !box->view() || !box->view()->isVisible() || index >= box->count()) return;
            QAbstractItemView* view = box->view();
            const QModelIndex mi = view->model()->index(index, box->modelColumn(), view->rootIndex());
            view->scrollTo(mi);
            at = ScreenPoint(view->viewport(), view->visualRect(mi).center());
            found = view->viewport()->rect().contains(view->visualRect(mi).center());
        });
        hands.settle();
        if (!found) {
            hands.key("Escape");
            hands.settle();
            return false;
        }
        hands.click(at);
        hands.settle();
        return true;
    }

    std::optional<Control> findControl(quintptr window, const QString& path) {
        for (const Control& c : Controls(window))
            if (c.path == path) return c;
        return std::nullopt;
    }

    void crawlWindow(Window w, int depth, const std::function<std::optional<Window>()>& reopen) {
        const QString name = label(w);
        auto list = Controls(w.id);
        int pressed = 0;
        for (const Control& first : list) {
            if (overBudget()) {
                row(name, "-", "crawl time of the leaf used up");
                break;
            }
            if (pressed >= 40) break;
            if (first.kind == "edit") continue;
            if (!first.enabled) {
                row(name, first.kind + " " + first.name + " \"" + first.text + "\"", "disabled");
                continue;
            }
            if (!WindowById(w.id)) {
                auto again = reopen ? reopen() : std::nullopt;
                if (!again) {
                    row(name, "-", "closed; not opened again");
                    break;
                }
                w = *again;
            }
            auto c = findControl(w.id, first.path);
            if (!c || !c->enabled) continue;
            const QString what = c->kind + " " + c->name + " \"" + c->text.left(40) + "\"";
            // The window again, with this control pressed: for the window it opens.
            auto deeper = [this, reopen, w, path = c->path]() -> std::optional<Window> {
                auto top = WindowById(w.id) ? WindowById(w.id) : (reopen ? reopen() : std::nullopt);
                if (!top) return std::nullopt;
                auto ctl = findControl(top->id, path);
                if (!ctl) return std::nullopt;
                const auto before = ids();
                hands.click(ctl->global.center());
                hands.settle();
                auto fresh = newSince(before);
                if (fresh.empty() || fresh.back().message) return std::nullopt;
                return fresh.back();
            };
            if (c->kind == "combo") {
                for (int index : spread(c->entries, c->current)) {
                    if (!WindowById(w.id) || overBudget()) break;
                    auto now = findControl(w.id, c->path);
                    if (!now || !now->enabled) break;
                    const auto before = ids();
                    if (!chooseEntry(*now, index)) {
                        row(name, what + " #" + QString::number(index), "entry not reachable");
                        continue;
                    }
                    row(name, what + " #" + QString::number(index), aftermath(before, depth, nullptr));
                    ++pressed;
                }
                continue;
            }
            const auto before = ids();
            hands.click(c->global.center());
            hands.settle();
            QString outcome = aftermath(before, depth, deeper);
            if (!WindowById(w.id)) outcome += outcome == "nothing" ? "" : "; ", outcome += "closed its window";
            row(name, what, outcome);
            ++pressed;
        }
        if (WindowById(w.id)) {
            if (!dismiss(w)) row(name, "Escape/close box", "NOTE Escape, the close box and its own buttons leave it open");
            else row(name, "Escape/close box", "closed");
        }
    }

    void crawlLeaf(const Leaf& leaf) {
        leafName = leaf.path.join('/');
        leafStart = std::chrono::steady_clock::now();
        Log("LEAF " + leafName + " \"" + leaf.text + "\"");
        const auto before = ids();
        QString why;
        if (!ClickMenuPath(hands, leaf.path, &why)) {
            row("menu", leaf.text, why);
            return;
        }
        auto reopen = [this, leaf]() -> std::optional<Window> {
            const auto b = ids();
            QString ignored;
            if (!ClickMenuPath(hands, leaf.path, &ignored)) return std::nullopt;
            auto fresh = newSince(b);
            if (fresh.empty() || fresh.back().message) {
                for (const Window& f : fresh) dismiss(f);
                return std::nullopt;
            }
            return fresh.back();
        };
        row("menu", leaf.text, aftermath(before, 0, reopen));
        // Whatever is still open from the leaf goes before the next.
        bool allClosed = true;
        for (const Window& left : newSince(before))
            if (!dismiss(left)) {
                row(label(left), "close", "NOTE still open when the next leaf began");
                allClosed = false;
            }
        bool main = false;
        OnGui([&main] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<QMainWindow*>(w) && w->isVisible()) main = true;
        });
        if (!main) {
            // The leaf closed the project: the next start of the program goes on.
            Log("NO-MAIN-WINDOW");
            std::fflush(nullptr);
            _exit(5);
        }
        // A window left open may lie over the menu bar: the bar is tried once they have all gone.
        if (allClosed && !MenuBarAnswers(hands)) failure("the menu bar no longer opens its menus on a click");
    }
};

unsigned stableHash(const QString& s) {
    unsigned h = 2166136261u;
    for (const QChar c : s) h = (h ^ c.unicode()) * 16777619u;
    return h;
}

}  // namespace

int RunCrawl(Hands& hands) {
    if (const QString prefix = env("KD7_DRIVE_CRAWL_PREFIX"); !prefix.isEmpty()) RunRoad(hands, prefix.toStdString());
    Crawl crawl(hands);
    if (const QString s = env("KD7_DRIVE_SCREEN"); s.contains('x'))
        crawl.screen = QSize(s.section('x', 0, 0).toInt(), s.section('x', 1, 1).toInt());
    crawl.language = env("KD7_DRIVE_CRAWL_LANGUAGE");
    crawl.names = env("KD7_DRIVE_CRAWL_NAMES").split(';', Qt::SkipEmptyParts);
    if (QFile f(env("KD7_DRIVE_CRAWL_KNOWN")); f.open(QIODevice::ReadOnly | QIODevice::Text))
        while (!f.atEnd()) {
            const QString line = QString::fromUtf8(f.readLine());
            if (line.trimmed().startsWith('#') || !line.contains(" | ")) continue;
            crawl.known.append({line.section(" | ", 0, 0).trimmed(), line.section(" | ", 1).trimmed()});
        }
    if (env("KD7_DRIVE_CRAWL_ALL") == "1") {
        if (auto all = findLeaf("MNU_ShowAllMenu")) {
            QString why;
            if (!ClickMenuPath(hands, *all, &why)) Log("NOTE all menus could not be shown: " + why);
        }
    }
    // Leaves already tried in an earlier start of this crawl (one that ended the program).
    const QString donePath = env("KD7_DRIVE_CRAWL_DONE");
    QSet<QString> done;
    if (QFile f(donePath); !donePath.isEmpty() && f.open(QIODevice::ReadOnly | QIODevice::Text))
        while (!f.atEnd()) done.insert(QString::fromUtf8(f.readLine()).trimmed());
    int shard = 0, shards = 1;
    if (const QString s = env("KD7_DRIVE_CRAWL_SHARD"); s.contains('/')) {
        shard = s.section('/', 0, 0).toInt();
        shards = std::max(1, s.section('/', 1, 1).toInt());
    }
    // One leaf (or menu) alone, to look at a fault the crawl found.
    const QString only = env("KD7_DRIVE_CRAWL_ONLY");
    // Leaves of a known fault not yet mended (KD7_DRIVE_CRAWL_SKIP: a file, one path a line, # comments).
    QSet<QString> skipped;
    if (QFile f(env("KD7_DRIVE_CRAWL_SKIP")); f.open(QIODevice::ReadOnly | QIODevice::Text))
        while (!f.atEnd()) {
            const QString line = QString::fromUtf8(f.readLine()).section('#', 0, 0).trimmed();
            if (!line.isEmpty()) skipped.insert(line);
        }
    auto all = leaves();
    // The other way round once, so that a fault only an earlier leaf leaves
    // behind shows whichever order the leaves fall in.
    if (env("KD7_DRIVE_CRAWL_REVERSE") == "1") std::reverse(all.begin(), all.end());
    Log(QString("LEAVES %1").arg(all.size()));
    // The windows the start left open (the main window, the result window)
    // are checked too, once a crawl: after a switch of language they must
    // speak the new one as well as every window opened later.
    if (shard == 0 && done.isEmpty() && only.isEmpty()) {
        crawl.leafName = "(the windows open at the start)";
        for (const Window& w : Windows())
            if (!w.message) crawl.checkWindow(w);
    }
    for (const Leaf& leaf : all) {
        const QString key = leaf.path.join('/');
        if (done.contains(key) || static_cast<int>(stableHash(key) % static_cast<unsigned>(shards)) != shard) continue;
        if (!only.isEmpty() && !key.startsWith(only)) continue;
        if (skipped.contains(key)) {
            Log("ROW " + key + " | - | - | SKIPPED: a known fault, see the skip list");
            continue;
        }
        if (QFile f(donePath); !donePath.isEmpty() && f.open(QIODevice::Append | QIODevice::Text)) {
            f.write((key + "\n").toUtf8());
        }
        crawl.crawlLeaf(leaf);
    }
    Log(QString("CRAWL-END failures=%1").arg(crawl.failures));
    return crawl.failures ? 1 : 0;
}

}  // namespace drive

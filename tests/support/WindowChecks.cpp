/*
 * Gathers the readable texts of one window as pairs of place and text, then judges them for
 * markers and internal names. CheckWindow drives it: InternalNames builds the set of forbidden
 * words, ShownWindowTexts walks the widgets, and each text is tested against both. The place
 * strings are more than labels for a failure message, since FigureAmongFigures parses them to find
 * the neighbours of a table cell. Menu titles, window size and closing buttons are checked on the
 * widgets themselves. Nothing is kept between calls but compiled patterns and a fixed word list.
 */
#include "WindowChecks.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeView>
#include <QWidget>

#include <algorithm>

namespace kd7::test {
namespace {

QString NameOf(const QObject* o) {
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
}

// Unnamed containers between the two ends are left out, while the ends fall back to their class
// names: a button "ok" in an unnamed panel of "BBR_Options" gives "BBR_Options/ok".
QString PathOf(const QWidget* w, const QWidget* top) {
    QStringList parts;
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (!p->objectName().isEmpty() || p == w || p == top) parts.prepend(NameOf(p));
        if (p == top) break;
    }
    return parts.join(QLatin1Char('/'));
}

// Blank texts are dropped here, so callers pass whatever a control returns without testing it.
// What is kept is not trimmed.
void Add(std::vector<WindowText>& out, const QString& where, const QString& text) {
    const QString t = PlainText(text);
    if (!t.trimmed().isEmpty()) out.push_back({where, t});
}

// `seen` is shared by the whole walk of a window: a menu hung on several actions is read once,
// where it is first met, and a menu that leads back to itself ends the recursion.
void AddActions(std::vector<WindowText>& out, const QString& where, const QList<QAction*>& actions,
                QSet<const QMenu*>& seen) {
    for (QAction* a : actions) {
        if (!a->isVisible() || a->isSeparator()) continue;
        const QString at = where + QLatin1Char('/') + NameOf(a);
        Add(out, at, a->text());
        // QAction hands out its own text as tool tip when none was set. Comparing the plain forms
        // drops that copy even where the accelerator mark differs ("&Open" against "Open").
        if (PlainText(a->toolTip()) != PlainText(a->text())) Add(out, at + QStringLiteral(" tooltip"), a->toolTip());
        if (QMenu* m = a->menu(); m && !seen.contains(m)) {
            seen.insert(m);
            Add(out, at, m->title());
            AddActions(out, at, m->actions(), seen);
        }
    }
}

// Only trees and tables can hide columns here; any other view counts as showing them all.
bool ColumnHidden(const QAbstractItemView* v, int c) {
    if (auto* t = qobject_cast<const QTreeView*>(v)) return t->isColumnHidden(c);
    if (auto* t = qobject_cast<const QTableView*>(v)) return t->isColumnHidden(c);
    return false;
}

// A tree's row number means something only under its parent, so `parent` matters there; a table is
// flat and ignores it.
bool RowHidden(const QAbstractItemView* v, int r, const QModelIndex& parent) {
    if (auto* t = qobject_cast<const QTreeView*>(v)) return t->isRowHidden(r, parent);
    if (auto* t = qobject_cast<const QTableView*>(v)) return t->isRowHidden(r);
    return false;
}

// Reads the cells depth first. The limits of 400 rows and 60 columns per parent and four levels
// (depth 0 to 3) keep a huge or endlessly nested model from stalling the check; what lies beyond
// them is not read.
void AddModel(std::vector<WindowText>& out, const QString& where, const QAbstractItemView* v,
              const QModelIndex& parent = {}, int depth = 0) {
    const QAbstractItemModel* m = v->model();
    if (!m || depth > 3) return;
    const int rows = std::min(m->rowCount(parent), 400);
    const int cols = std::min(m->columnCount(parent), 60);
    for (int r = 0; r < rows; ++r) {
        if (RowHidden(v, r, parent)) continue;
        for (int c = 0; c < cols; ++c) {
            if (ColumnHidden(v, c)) continue;
            const QModelIndex i = m->index(r, c, parent);
            // FigureAmongFigures takes this " item row,column" form apart again, so the two must
            // change together. The added " tooltip" below keeps tool tips from being taken for
            // cells.
            const QString at = where + QStringLiteral(" item %1,%2").arg(r).arg(c);
            Add(out, at, m->data(i, Qt::DisplayRole).toString());
            Add(out, at + QStringLiteral(" tooltip"), m->data(i, Qt::ToolTipRole).toString());
            // By Qt's convention children hang on the first column, so they are looked for once
            // per row and not once per cell.
            if (c == 0 && m->hasChildren(i)) AddModel(out, where, v, i, depth + 1);
        }
    }
    // Headers belong to the view as a whole; without this return each nested level would add them
    // again.
    if (depth > 0) return;
    for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        if (!HeaderShown(v, o)) continue;
        const int n = std::min(o == Qt::Horizontal ? m->columnCount() : m->rowCount(), 400);
        for (int i = 0; i < n; ++i)
            if (o == Qt::Horizontal ? !ColumnHidden(v, i) : !RowHidden(v, i, {}))
                Add(out, where + QStringLiteral(" header %1").arg(i), m->headerData(i, o, Qt::DisplayRole).toString());
    }
}

// A name a program gives its windows and controls, never one written for
// a reader: an underscore, a capital inside a word, an acronym run into a
// word, or digits after a lower-case letter ("BBR_Options",
// "EnergyProduce", "BBRText12", "Label1").
bool LooksInternal(const QString& name) {
    // Only the underscore form is anchored to the whole name; the other three may match anywhere
    // within it.
    static const QRegularExpression internal(
        QStringLiteral("^[A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+$|[a-z][A-Z]|[A-Z]{2}[a-z]|[a-z][0-9]"));
    // The least length spares short words that mix capitals properly: "kWh" has a capital after a
    // small letter but only three characters.
    return name.size() >= 5 && internal.match(name).hasMatch();
}

// The fixed names and those in the options go in unfiltered, so a caller can forbid a short or
// ordinary-looking word. Names found on widgets and actions must pass LooksInternal first, or a
// control named "name" would forbid that word in any text.
QSet<QString> InternalNames(const QWidget* window, const WindowCheckOptions& options) {
    QSet<QString> names;
    for (const char* n : {"BBR_Options", "BBRText12", "BBRText13", "EnergyProduce"}) names.insert(QString::fromLatin1(n));
    for (const QString& n : options.internalNames) names.insert(n);
    auto take = [&names](const QObject* o) {
        for (const QString& n : {o->objectName(), QString::fromLatin1(o->metaObject()->className())})
            if (LooksInternal(n)) names.insert(n);
    };
    // The names of every window of the program, not only of this one: a
    // list of runs or windows shows the others' names.
    QList<QWidget*> all = QApplication::allWidgets();
    // The list holds non-const pointers, hence the cast; the widgets are only read.
    if (!all.contains(const_cast<QWidget*>(window))) all.append(const_cast<QWidget*>(window));
    for (const QWidget* w : all) {
        take(w);
        for (const QAction* a : w->actions()) take(a);
    }
    return names;
}

// The role in a button box is asked first because it holds whatever the caption or language. The
// captions serve buttons placed outside such a box, compared without accelerator mark, outer
// blanks or case: "&OK" becomes "ok".
bool IsCloseButton(const QAbstractButton* b) {
    if (auto* box = qobject_cast<const QDialogButtonBox*>(b->parentWidget())) {
        const auto role = box->buttonRole(const_cast<QAbstractButton*>(b));
        if (role == QDialogButtonBox::AcceptRole || role == QDialogButtonBox::RejectRole) return true;
    }
    static const QSet<QString> words = {QStringLiteral("ok"),     QStringLiteral("cancel"), QStringLiteral("close"),
                                        QStringLiteral("avbryt"), QStringLiteral("stäng"),  QStringLiteral("klar"),
                                        QStringLiteral("done")};
    return words.contains(PlainText(b->text()).trimmed().toLower());
}

// Whether `b` is wholly in sight: inside every ancestor up to the window,
// inside the window and inside the screen, the window at its top left.
bool InSight(const QAbstractButton* b, const QWidget* window, const QSize& screen) {
    // In a window not yet shown no child is visible, so that test would condemn every button;
    // there only the geometry decides.
    if (window->isVisible() && !b->isVisible()) return false;
    // Each ancestor clips its children, so a button may lie within the window's bounds and still
    // be cut off by a smaller panel between them.
    for (const QWidget* p = b->parentWidget(); p; p = p->parentWidget()) {
        const QRect r(b->mapTo(p, QPoint(0, 0)), b->size());
        if (!p->rect().contains(r)) return false;
        if (p == window) break;
    }
    // The window is taken to stand at the screen's corner wherever it really is. A button at
    // 10,900 sized 60x24 fails a 768 high screen even if the window is tall enough to hold it.
    const QRect inWindow(b->mapTo(window, QPoint(0, 0)), b->size());
    return QRect(QPoint(0, 0), screen).contains(inWindow);
}

}  // namespace

// Markup goes first, since an entity such as "&amp;" needs its ampersand to be decoded.
QString PlainText(const QString& s) {
    QString t = s;
    if (Qt::mightBeRichText(t)) {
        QTextDocument d;
        d.setHtml(t);
        t = d.toPlainText();
    }
    // The doubled mark is parked under a control character while single marks are removed: "Save
    // && E&xit" becomes "Save & Exit". Removing single marks first would lose both.
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return t;
}

// isHidden tells of a widget's own hiding, not of its parents', so this works before the window is
// shown. `top` itself is not tested. A tab widget keeps its pages in a stack, which is why tabs
// not in front pass too.
bool ShownInWindow(const QWidget* w, const QWidget* top) {
    for (const QWidget* p = w; p && p != top; p = p->parentWidget()) {
        if (!p->isHidden()) continue;
        if (qobject_cast<const QStackedWidget*>(p->parentWidget())) continue;
        return false;
    }
    return true;
}

// Asking the direct children for header views avoids a case for each kind of view; a list, which
// has none, gives false.
bool HeaderShown(const QAbstractItemView* view, Qt::Orientation o) {
    const auto headers = view->findChildren<QHeaderView*>(Qt::FindDirectChildrenOnly);
    return std::any_of(headers.begin(), headers.end(),
                       [o](const QHeaderView* h) { return h->orientation() == o && !h->isHidden(); });
}

namespace {
// Accepts a hyphen, a minus sign or an en dash, and only zero decimals: "-1", "- 99" and "-1,00"
// match, "-1.5" and "-10" do not.
const QRegularExpression& LoneMarker() {
    static const QRegularExpression lone(QStringLiteral("^\\s*[-\u2212\u2013]\\s?(1|99)([.,]0+)?\\s*$"));
    return lone;
}

// A lone -1.00 among the figures of its table row, each a number written
// with as many decimals and not all of them -1, is a figure that happens to
// round so (a month's facade losses), not a value standing for none: three
// such figures beside it, or every other cell of a short row (a day, a night
// and the whole day) such a figure with no "–" among them.
bool FigureAmongFigures(const std::vector<WindowText>& texts, const WindowText& cell) {
    // Being anchored at the end, this matches model cells only. Headers, tool tips and combo items
    // ("item 4", with no column) have no table row and are never excused.
    static const QRegularExpression at(QStringLiteral("^(.*) item (\\d+),(\\d+)$"));
    static const QRegularExpression number(QStringLiteral("^\\s*[-\u2212]?\\d+(?:[.,](\\d+))?\\s*$"));
    const auto where = at.match(cell.where);
    const auto self = number.match(cell.text);
    // A whole "-1" has no decimals to compare, so it is never taken for a rounded figure.
    if (!where.hasMatch() || !self.hasMatch() || self.captured(1).isEmpty()) return false;
    const QString view = where.captured(1), row = where.captured(2), column = where.captured(3);
    static const QRegularExpression digit(QStringLiteral("\\d"));
    int alike = 0, other = 0, unlike = 0;
    for (const WindowText& t : texts) {
        const auto m = at.match(t.where);
        // Only the other cells of the same row in the same view may vouch for this one.
        if (!m.hasMatch() || m.captured(1) != view || m.captured(2) != row || m.captured(3) == column) continue;
        const auto n = number.match(t.text);
        if (!n.hasMatch() || n.captured(1).size() != self.captured(1).size()) {
            // A row's caption has no digit; a dash or a figure of another
            // format does not vouch for the cell.
            if (digit.match(t.text).hasMatch() || LoneMarker().match(t.text).hasMatch() ||
                t.text.trimmed() == QStringLiteral("\u2013") || t.text.trimmed() == QStringLiteral("-"))
                ++unlike;
            continue;
        }
        ++alike;
        if (!LoneMarker().match(t.text).hasMatch()) ++other;
    }
    // For "-1.00" beside "2.35" and "1.35", alike and other are both 2 and unlike is 0, so it
    // passes. A "–" added to that row makes unlike 1 and it fails, as it does if one of the two
    // figures is itself "-1.00".
    return (alike >= 3 && other > 0) || (alike >= 2 && other == alike && unlike == 0);
}
}  // namespace

bool IsMarkerText(const QString& text) {
    if (LoneMarker().match(text).hasMatch()) return true;
    // Within a text: a run of four or more nines (9999, 999999999999, with
    // zero decimals or none), or a twelve-digit code (a run backup's
    // yymmddhhnnss), as numbers of their own.
    static const QRegularExpression inside(
        QStringLiteral("(?<![0-9.,])(9{4,}([.,]0+)?|[0-9]{12})(?![0-9]|[.,][0-9])"));
    // The bounds on both sides keep parts of longer numbers out: "9999.00" and "9999." at the end
    // of a sentence match, while "12.9999", "9999,5" and a thirteen-digit number do not.
    return inside.match(text).hasMatch();
}

std::vector<WindowText> ShownWindowTexts(QWidget* window) {
    std::vector<WindowText> out;
    if (!window) return out;
    QSet<const QMenu*> seen;
    const QString name = NameOf(window);
    Add(out, name + QStringLiteral(" title"), window->windowTitle());
    QList<QWidget*> all = window->findChildren<QWidget*>();
    // The window joins its own list so that its tool tip and actions are read as well.
    all.prepend(window);
    for (QWidget* w : all) {
        if (!ShownInWindow(w, window)) continue;
        if (w != window && (qobject_cast<QMenu*>(w) || w->isWindow())) continue;  // menus through their actions
        const QString at = PathOf(w, window);
        Add(out, at + QStringLiteral(" tooltip"), w->toolTip());
        // The first matching class decides, so order counts: QHeaderView is itself a
        // QAbstractItemView and must be caught before it, or headers would be read as cells.
        if (auto* l = qobject_cast<QLabel*>(w)) Add(out, at, l->text());
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) Add(out, at, b->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w)) Add(out, at, g->title());
        else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // Spin boxes and editable combos hold a line edit of their own; its text is read
            // through the owner, and here it would appear twice.
            if (!qobject_cast<QAbstractSpinBox*>(e->parentWidget()) && !qobject_cast<QComboBox*>(e->parentWidget()))
                Add(out, at, e->text());
        } else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) Add(out, at, s->text());
        else if (auto* c = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i) Add(out, at + QStringLiteral(" item %1").arg(i), c->itemText(i));
            // What was typed into an editable combo need not be among its items.
            if (c->isEditable()) Add(out, at, c->currentText());
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i)) {
                    Add(out, at + QStringLiteral(" tab %1").arg(i), t->tabText(i));
                    Add(out, at + QStringLiteral(" tab %1 tooltip").arg(i), t->tabToolTip(i));
                }
        } else if (auto* te = qobject_cast<QTextEdit*>(w)) Add(out, at, te->toPlainText());
        else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) Add(out, at, pe->toPlainText());
        else if (qobject_cast<QHeaderView*>(w)) {
            // read with its view
        } else if (auto* v = qobject_cast<QAbstractItemView*>(w)) AddModel(out, at, v);
        // This is how menus are reached: the entries of a menu bar are its actions, and AddActions
        // follows them down.
        AddActions(out, at, w->actions(), seen);
    }
    return out;
}

// A null window gives no problems, so a caller that must have a window has to test for it.
std::vector<WindowProblem> CheckWindow(QWidget* window, const WindowCheckOptions& options) {
    std::vector<WindowProblem> problems;
    if (!window) return problems;
    const QSet<QString> internal = InternalNames(window, options);
    // Underscores count as part of a word, so "BBR_Options" is looked up whole. The lookup is
    // exact: "EnergyProduced" does not hit "EnergyProduce".
    static const QRegularExpression word(QStringLiteral("[A-Za-z0-9_]+"));
    const std::vector<WindowText> texts = ShownWindowTexts(window);
    for (const WindowText& t : texts) {
        // An allowed text must equal the whole text in its plain form, and is then excused from
        // both the marker and the name check.
        if (options.allowedTexts.contains(t.text)) continue;
        if (IsMarkerText(t.text) && !FigureAmongFigures(texts, t))
            problems.push_back({WindowProblemKind::MarkerText, t.where, t.text});
        for (auto m = word.globalMatch(t.text); m.hasNext();) {
            const QString w = m.next().captured();
            if (internal.contains(w)) {
                problems.push_back({WindowProblemKind::InternalName, t.where, t.text});
                // One report per text is enough however many internal names it holds; a marker in
                // the same text is reported separately.
                break;
            }
        }
    }

    // Two menus of one bar under the same title (a second "Help").
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        // A fresh set for each bar: the same title in two different bars is no duplicate. Three
        // menus of one title in a bar give two problems.
        QSet<QString> titles;
        for (const QAction* a : bar->actions()) {
            if (!a->isVisible() || !a->menu()) continue;
            const QString title = PlainText(a->text()).trimmed();
            if (titles.contains(title))
                problems.push_back({WindowProblemKind::DuplicateMenu, PathOf(bar, window), title});
            titles.insert(title);
        }
    }

    // The text and menu checks above have run by now, whatever this option says.
    if (!options.checkSize) return problems;
    // The frame is known only once the window is shown; before that the bare size is compared.
    const QSize size = window->isVisible() ? window->frameGeometry().size() : window->size();
    // A window exactly as large as the screen fits: 1366 x 768 passes, 1367 x 768 does not.
    if (size.width() > options.screen.width() || size.height() > options.screen.height())
        problems.push_back({WindowProblemKind::TooLarge, NameOf(window),
                            QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())});
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!ShownInWindow(b, window) || !IsCloseButton(b)) continue;
        // A page not in front is checked when it is turned to.
        bool behind = false;
        // Looks at each stack on the way up, since a page in front may itself sit in a stack whose
        // page is behind.
        for (const QWidget* p = b; p && p != window; p = p->parentWidget())
            if (auto* s = qobject_cast<const QStackedWidget*>(p->parentWidget()); s && s->currentWidget() != p) behind = true;
        if (behind || InSight(b, window, options.screen)) continue;
        const QPoint at = b->mapTo(window, QPoint(0, 0));
        problems.push_back({WindowProblemKind::ButtonOutOfSight, PathOf(b, window),
                            QStringLiteral("%1 at %2,%3 %4x%5")
                                .arg(PlainText(b->text()))
                                .arg(at.x())
                                .arg(at.y())
                                .arg(b->width())
                                .arg(b->height())});
    }
    return problems;
}

QString Describe(const std::vector<WindowProblem>& problems) {
    // Indexed by the value of WindowProblemKind, so the names must keep the order of the enum, and
    // a new kind needs its name at the same place.
    static const char* const kinds[] = {"MarkerText", "InternalName", "TooLarge", "ButtonOutOfSight", "DuplicateMenu"};
    QStringList lines;
    // The three parts are filled in by a single call, so a "%1" within a reported text is left as
    // it stands.
    for (const WindowProblem& p : problems)
        lines << QStringLiteral("%1 %2: '%3'")
                     .arg(QString::fromLatin1(kinds[static_cast<int>(p.kind)]), p.where, p.text);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace kd7::test

#include "platform/gui/DesignCaptions.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QMenu>
#include <QTabWidget>
#include <QWidget>

#include <optional>
#include <string>

namespace kd7 {

namespace {

struct Translator {
    const std::function<std::string(int)>& texts;
    std::span<const DesignCaption> table;

    // The text for a caption of the design, or nothing when it is none.
    std::optional<QString> of(const QString& design) const {
        const std::string d = design.toStdString();
        for (const DesignCaption& c : table)
            if (c.design == d) return QString::fromStdString(texts(c.text));
        // A design with an accelerator mark the table holds without one.
        if (design.contains(QLatin1Char('&'))) {
            const std::string plain = QString(design).remove(QLatin1Char('&')).toStdString();
            for (const DesignCaption& c : table)
                if (c.design == plain) return QString::fromStdString(texts(c.text));
        }
        return std::nullopt;
    }
    // The design caption of a caption as it stands: a design caption is its
    // own; a text the window wrote from the language in hand is known by its
    // number, so that the language may spell it otherwise than the design.
    QString designOf(const QString& now) const {
        if (now.isEmpty() || of(now)) return now;
        const std::string s = now.toStdString();
        for (const DesignCaption& c : table)
            if (texts(c.text) == s) return QString::fromUtf8(c.design.data(), static_cast<qsizetype>(c.design.size()));
        return now;
    }
    // `key` holds the design caption once it is known; a text the window
    // set since (a value, a list filled anew) becomes the design. The text
    // last shown for it is kept beside it: after a switch of language the
    // caption in the language before is no new text of the window.
    QString apply(QObject& o, const char* key, const QString& now) const {
        const QVariant stored = o.property(key);
        const std::string lastKey = std::string(key) + "Shown";
        const QVariant last = o.property(lastKey.c_str());
        QString design;
        if (stored.isValid() && (now == stored.toString() || of(stored.toString()) == now ||
                                 (last.isValid() && now == last.toString()))) {
            design = stored.toString();
        } else {
            design = designOf(now);
            o.setProperty(key, design);
        }
        const QString text = shown(design, now);
        o.setProperty(lastKey.c_str(), text);
        return text;
    }
    // A caption already in the program's words (the window's own text,
    // perhaps with its accelerator mark) stays as it is.
    QString shown(const QString& design, const QString& now) const {
        const std::optional<QString> text = of(design);
        if (!text) return now;
        auto plain = [](QString s) { return s.remove(QLatin1Char('&')); };
        if (plain(*text).compare(plain(now), Qt::CaseInsensitive) == 0) return now;
        return *text;
    }
};

}  // namespace

void TranslateDesignCaptions(QWidget& window, const TextTable& texts, std::span<const DesignCaption> table) {
    TranslateDesignCaptions(window, [&texts](int n) { return texts.Strings(n); }, table);
}

void TranslateDesignCaptions(QWidget& window, const std::function<std::string(int)>& texts,
                             std::span<const DesignCaption> table) {
    const Translator t{texts, table};
    window.setWindowTitle(t.apply(window, "design", window.windowTitle()));
    QList<QObject*> all = window.findChildren<QObject*>();
    for (QObject* o : all) {
        if (auto* b = qobject_cast<QAbstractButton*>(o)) {
            b->setText(t.apply(*b, "design", b->text()));
        } else if (auto* l = qobject_cast<QLabel*>(o)) {
            l->setText(t.apply(*l, "design", l->text()));
        } else if (auto* g = qobject_cast<QGroupBox*>(o)) {
            g->setTitle(t.apply(*g, "design", g->title()));
        } else if (auto* m = qobject_cast<QMenu*>(o)) {
            m->setTitle(t.apply(*m, "design", m->title()));
        } else if (auto* a = qobject_cast<QAction*>(o)) {
            a->setText(t.apply(*a, "design", a->text()));
        } else if (auto* c = qobject_cast<QComboBox*>(o)) {
            const QSignalBlocker quiet(c);  // a text of the choice is no new choice
            for (int i = 0; i < c->count(); ++i)
                c->setItemText(i, t.apply(*c, ("design" + std::to_string(i)).c_str(), c->itemText(i)));
        } else if (auto* list = qobject_cast<QListWidget*>(o)) {
            // An item keeps its design caption in a role of its own.
            constexpr int kDesignRole = Qt::UserRole + 100, kShownRole = Qt::UserRole + 101;
            // The window's own handlers of item changes never see these.
            const QSignalBlocker quiet(list);
            for (int i = 0; i < list->count(); ++i) {
                QListWidgetItem* item = list->item(i);
                const QVariant stored = item->data(kDesignRole);
                const QVariant last = item->data(kShownRole);
                const QString now = item->text();
                QString design = t.designOf(now);
                if (stored.isValid() && (now == stored.toString() || t.of(stored.toString()) == now ||
                                         (last.isValid() && now == last.toString())))
                    design = stored.toString();
                if (stored != QVariant(design)) item->setData(kDesignRole, design);
                const QString shown = t.shown(design, now);
                if (last != QVariant(shown)) item->setData(kShownRole, shown);
                if (shown != now) item->setText(shown);
            }
        } else if (auto* tabs = qobject_cast<QTabWidget*>(o)) {
            for (int i = 0; i < tabs->count(); ++i)
                tabs->setTabText(i, t.apply(*tabs, ("design" + std::to_string(i)).c_str(), tabs->tabText(i)));
        }
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->toolTip().isEmpty())
            w->setToolTip(t.apply(*w, "designTip", w->toolTip()));
    }
}

}  // namespace kd7

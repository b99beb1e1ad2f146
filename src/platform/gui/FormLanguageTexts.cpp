#include "platform/gui/FormLanguageTexts.h"

#include "platform/gui/QtDrawingSurface.h"
#include "settings/language/LanguageTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::optional<std::int16_t> NumberOf(const QVariant& v) {
    if (!v.isValid()) return std::nullopt;
    return TextNumberOf(v.toString().toStdString());
}

std::string TextOf(const TextTable& texts, std::int16_t n) { return texts.Strings(n); }

// The caption of a control, or nothing for a kind without one.
std::optional<QString> CaptionOf(const QObject& o) {
    if (auto* l = qobject_cast<const QLabel*>(&o)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(&o)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(&o)) return g->title();
    if (auto* a = qobject_cast<const QAction*>(&o)) return a->text();
    if (auto* m = qobject_cast<const QMenu*>(&o)) return m->title();
    return std::nullopt;
}

void SetCaption(QObject& o, const QString& text) {
    if (auto* l = qobject_cast<QLabel*>(&o)) l->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(&o)) b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(&o)) g->setTitle(text);
    else if (auto* a = qobject_cast<QAction*>(&o)) a->setText(text);
    else if (auto* m = qobject_cast<QMenu*>(&o)) m->setTitle(text);
}

void SetToolTip(QObject& o, const QString& text) {
    if (auto* w = qobject_cast<QWidget*>(&o)) w->setToolTip(text);
    else if (auto* a = qobject_cast<QAction*>(&o)) a->setToolTip(text);
}

QString ToolTipOf(const QObject& o) {
    if (auto* w = qobject_cast<const QWidget*>(&o)) return w->toolTip();
    if (auto* a = qobject_cast<const QAction*>(&o)) return a->toolTip();
    return {};
}

// The window's controls in their order, and the menu entries.
QList<QObject*> Controls(QWidget& form) {
    QList<QObject*> out;
    for (QObject* o : form.findChildren<QObject*>()) {
        if (qobject_cast<QWidget*>(o) || qobject_cast<QTimer*>(o)) out << o;
        else if (auto* a = qobject_cast<QAction*>(o); a && !a->isSeparator() && !a->menu()) out << o;
    }
    return out;
}

}  // namespace

std::string ControlTypeName(const QObject& o) {
    if (qobject_cast<const QMenu*>(&o) || qobject_cast<const QAction*>(&o)) return "Menu";
    if (qobject_cast<const QTabWidget*>(&o)) return "SSTab";
    if (auto* bar = qobject_cast<const QTabBar*>(&o))
        return qobject_cast<const QTabWidget*>(bar->parent()) ? "TabCaption" : "TabStrip";
    if (qobject_cast<const QToolBar*>(&o)) return "Toolbar";
    if (qobject_cast<const QTreeWidget*>(&o) || qobject_cast<const QTableWidget*>(&o)) return "ListView";
    if (qobject_cast<const QLineEdit*>(&o) || qobject_cast<const QTextEdit*>(&o) ||
        qobject_cast<const QPlainTextEdit*>(&o))
        return "TextBox";
    if (qobject_cast<const QCheckBox*>(&o)) return "CheckBox";
    if (qobject_cast<const QRadioButton*>(&o)) return "OptionButton";
    if (qobject_cast<const QAbstractButton*>(&o)) return "CommandButton";
    if (qobject_cast<const QLabel*>(&o)) return "Label";
    if (qobject_cast<const PictureBox*>(&o)) return "PictureBox";
    if (qobject_cast<const QFileDialog*>(&o)) return "CommonDialog";
    if (qobject_cast<const QTimer*>(&o)) return "Timer";
    if (qobject_cast<const QComboBox*>(&o)) return "Combobox";
    if (qobject_cast<const QListWidget*>(&o)) return "Listbox";
    if (auto* s = qobject_cast<const QScrollBar*>(&o))
        return s->orientation() == Qt::Horizontal ? "HScrollBar" : "VScrollBar";
    if (qobject_cast<const QGroupBox*>(&o)) return "Frame";
    if (o.metaObject()->className() == QByteArray("QFrame")) return "Frame";
    return o.metaObject()->className();
}

void SetFormLanguageTexts(QWidget& form, const TextTable& texts, std::string_view) {
    // The window's caption.
    if (form.objectName() == "Res") {
        if (form.windowTitle() == "-----") form.setWindowTitle(Q(texts.Strings(31)).mid(1));
    } else if (auto n = NumberOf(form.property("Tag"))) {
        form.setWindowTitle(Q(TextOf(texts, *n)));
    }

    for (QObject* c : Controls(form)) {
        const std::string kind = ControlTypeName(*c);
        if (kind == "TabCaption" || kind == "SSTab") {
        } else if (kind == "Menu") {
            if (auto caption = CaptionOf(*c))
                if (auto n = TextNumberOf(caption->toStdString())) SetCaption(*c, Q(TextOf(texts, *n)));
        } else if (kind == "TabStrip") {
            auto* bar = static_cast<QTabBar*>(c);
            for (int i = 0; i < bar->count(); ++i) {
                if (auto n = NumberOf(bar->tabData(i))) bar->setTabText(i, Q(TextOf(texts, *n)));
                if (auto n = TextNumberOf(bar->tabToolTip(i).toStdString()))
                    bar->setTabToolTip(i, Q(TextOf(texts, *n)));
            }
        } else if (kind == "Toolbar") {
            for (QAction* a : static_cast<QToolBar*>(c)->actions())
                if (auto n = NumberOf(a->property("Tag"))) a->setToolTip(Q(TextOf(texts, *n)));
        } else if (kind == "ListView") {
            if (auto* tree = qobject_cast<QTreeWidget*>(c)) {
                if (QTreeWidgetItem* h = tree->headerItem())
                    for (int col = 0; col < tree->columnCount(); ++col)
                        if (auto n = NumberOf(h->data(col, Qt::UserRole))) h->setText(col, Q(TextOf(texts, *n)));
            } else if (auto* table = qobject_cast<QTableWidget*>(c)) {
                for (int col = 0; col < table->columnCount(); ++col)
                    if (QTableWidgetItem* h = table->horizontalHeaderItem(col))
                        if (auto n = NumberOf(h->data(Qt::UserRole))) h->setText(Q(TextOf(texts, *n)));
            }
        } else if (kind == "PictureBox" || kind == "CommonDialog" || kind == "Timer" || kind == "Line" ||
                   kind == "Combobox" || kind == "Listbox" || kind == "Shape" || kind == "HScrollBar" ||
                   kind == "VScrollBar") {
        } else if (kind == "TextBox") {
            if (auto n = NumberOf(c->property("Tag"))) {
                if (auto* e = qobject_cast<QLineEdit*>(c)) e->setText(Q(TextOf(texts, *n)));
                else if (auto* t = qobject_cast<QTextEdit*>(c)) t->setPlainText(Q(TextOf(texts, *n)));
                else if (auto* p = qobject_cast<QPlainTextEdit*>(c)) p->setPlainText(Q(TextOf(texts, *n)));
            }
        } else {
            if (auto n = NumberOf(c->property("Tag"))) SetCaption(*c, Q(TextOf(texts, *n)));
            const QString tip = ToolTipOf(*c);
            if (!tip.isEmpty() && !tip.contains(' '))
                if (auto n = TextNumberOf(tip.toStdString())) SetToolTip(*c, Q(TextOf(texts, *n)));
        }

        // Captions that are words become the tool tips, without the access key marks.
        if (kind == "CommandButton" || kind == "Label" || kind == "CheckBox" || kind == "OptionButton" ||
            kind == "Frame") {
            const QString caption = CaptionOf(*c).value_or(QString());
            if (!IsNumberText(caption.toStdString())) SetToolTip(*c, QString(caption).remove('&'));
            else SetToolTip(*c, QString());
        }
    }
}

void SetFormLanguageTextsVVal(QWidget& form, const TextTable& texts) {
    for (QObject* c : Controls(form)) {
        if (auto n = TextNumberOf(ToolTipOf(*c).toStdString())) SetToolTip(*c, Q(TextOf(texts, *n)));
    }
}

std::string GetControlText(const QObject& control, UserDialogs& ui) {
    const std::string kind = ControlTypeName(control);
    if (kind == "TextBox") {
        if (auto* e = qobject_cast<const QLineEdit*>(&control)) return e->text().toStdString();
        if (auto* t = qobject_cast<const QTextEdit*>(&control)) return t->toPlainText().toStdString();
        if (auto* p = qobject_cast<const QPlainTextEdit*>(&control)) return p->toPlainText().toStdString();
    }
    if (kind == "Label" || kind == "CommandButton" || kind == "Frame" || kind == "OptionButton")
        return CaptionOf(control).value_or(QString()).toStdString();
    if (kind == "PictureBox" || kind == "CommonDialog" || kind == "Timer" || kind == "Line" || kind == "Combobox" ||
        kind == "Listbox" || kind == "Shape" || kind == "HScrollBar" || kind == "VScrollBar")
        return {};
    ui.message("Typename " + kind + " is not implemented yet!");
    return {};
}

}  // namespace kd7

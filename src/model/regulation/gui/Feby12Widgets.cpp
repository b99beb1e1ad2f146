/*
 * Draws the requirement diagram with two columns and turns a window into a printed page. Setting a
 * diagram stores a copy and asks for a repaint, and the painting itself works only from that
 * stored state. For a printout, the window's controls are first read into a list of texts with
 * positions in twips, which is then scaled and written on top of the page form. The reading relies
 * on the controls' object names and design positions, so renaming or moving a control changes what
 * is printed and where.
 */
#include "model/regulation/gui/Feby12Widgets.h"

#include "print/Printing.h"
#include "print/gui/PdfPrint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

#include <utility>

namespace kd7 {

namespace {
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

Feby12DiagramBox::Feby12DiagramBox(QWidget* parent) : QWidget(parent) {
    // The fill uses the palette's Window colour, so both settings are needed for a white diagram.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void Feby12DiagramBox::SetDiagram(const Feby12Diagram& d) {
    d_ = d;
    // `update` only schedules the painting, so several changes in a row can end in one repaint.
    update();
}

void Feby12DiagramBox::SetWords(Feby12DiagramWords words) {
    words_ = std::move(words);
    update();
}

void Feby12DiagramBox::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    // x −1..4 left to right, y 110 at the top to −10 at the bottom.
    const double w = width(), h = height();
    // Both functions turn diagram values into pixels. In a box 220 pixels high, y 100 lies at 10 /
    // 120 * 220, about 18 pixels from the top, and y 0 at about 202, which leaves room for the
    // title beneath.
    auto X = [w](double x) { return (x + 1) / 5.0 * w; };
    auto Y = [h](double y) { return (110 - y) / 120.0 * h; };
    // The lower bound of 1 avoids a division by zero when the box has no height.
    const double th = 120.0 * g.fontMetrics().height() / std::max(1.0, h);  // text height in the scale
    // `drawText` takes the baseline. Adding the ascent makes the given y the upper edge of the
    // text instead.
    auto text = [&](double x, double y, const QString& t) { g.drawText(QPointF(X(x), Y(y) + g.fontMetrics().ascent()), t); };
    auto column = [&](const Feby12DiagramColumn& c, double x0, double tickLen, const std::string& title) {
        g.setPen(Qt::black);
        g.drawLine(QPointF(X(x0), Y(0)), QPointF(X(x0 + 1), Y(0)));
        g.drawLine(QPointF(X(x0), Y(0)), QPointF(X(x0), Y(100)));
        for (double y : c.ticks) g.drawLine(QPointF(X(x0), Y(y)), QPointF(X(x0 - tickLen), Y(y)));
        text(x0, 0, Q(title));
        // With no requirement there is nothing to compare with, so the axes and the title stay and
        // the words replace both bar and limit line.
        if (!c.requirementKnown) {
            text(x0 + 0.1, 60, Q(words_.noRequirement));
            return;
        }
        if (c.barDrawn) {
            const QRectF bar(QPointF(X(x0 + 0.1), Y(c.barHeight)), QPointF(X(x0 + 0.9), Y(0)));
            g.fillRect(bar, c.red ? QColor(255, 0, 0) : QColor(0, 255, 0));
            g.drawRect(bar);
            // y grows upwards, so subtracting `th` starts the text one line below the bar's top
            // edge.
            text(x0 + 0.2, c.barHeight - th, Q(c.valueText));
        }
        // Drawn after the bar, so the limit stays visible across a bar that passes it.
        g.drawLine(QPointF(X(x0 + 1), Y(c.requirementY)), QPointF(X(x0 - 0.1), Y(c.requirementY)));
        text(x0 + 1.2, c.requirementY - th, Q(words_.max));
        text(x0 + 1.2, c.requirementY, Q(c.requirementText));
    };
    // The columns start at 0 and 2 and are one unit wide. The unit to the right of each holds the
    // limit's texts.
    column(d_.heatLoss, 0, 0.05, words_.heatLoss);
    column(d_.energy, 2, 0.05, words_.energy);
}

std::vector<Feby12PrintItem> Feby12PrintItems(const QWidget& window, bool pam, const Texts& texts) {
    std::vector<Feby12PrintItem> out;
    const QString automatic = QString::fromStdString(TextOrDefault(texts, 2410, "Auto"));
    const QString manual = QString::fromStdString(TextOrDefault(texts, 11537, "Manuell"));
    const QString electric = QString::fromStdString(TextOrDefault(texts, 15891, "Elvärmd byggnad"));
    const QString mixed = QString::fromStdString(TextOrDefault(texts, 15892, "Blandade bränslen"));
    auto at = [&window](const QWidget* c) {
        const QPoint p = c->mapTo(&window, QPoint(0, 0));
        // Turns pixels back into design units: a field placed at 2400 twips stands at pixel 160
        // and gives 2400 again.
        return QPoint(p.x() * 15, p.y() * 15);  // twips
    };
    // Asks whether the control would show if the window did, so the result does not depend on the
    // window being on screen.
    auto shown = [&window](const QWidget* c) { return c->isVisibleTo(&window); };
    auto add = [&out](QPoint p, const QString& t) { out.push_back({p.x(), p.y(), t.toStdString()}); };
    const QWidget* row3 = window.findChild<QWidget*>("ET_3");
    const QWidget* name3 = window.findChild<QWidget*>("names_3");
    const QWidget* sort3 = window.findChild<QWidget*>("Sort_3");
    for (const QWidget* c : window.findChildren<QWidget*>()) {
        const QString name = c->objectName();
        // The zero-energy window needs no special cases: boxes print as words, and fields and
        // labels as their text. Buttons match no branch and are left out.
        if (!pam) {
            if (auto* b = qobject_cast<const QCheckBox*>(c)) {
                if (shown(b)) add(at(b), b->isChecked() ? automatic : manual);
            } else if (auto* t = qobject_cast<const QLineEdit*>(c)) {
                if (shown(t)) add(at(t), t->text());
            } else if (auto* l = qobject_cast<const QLabel*>(c)) {
                if (shown(l) && !l->text().isEmpty()) add(at(l), l->text());
            }
            continue;
        }
        // Leaves out the shielding panel's table. The test comes before the tests on kind, since
        // its controls are also check boxes and labels.
        if (name.contains("Koeffs") || name.contains("CheckKoeff")) continue;
        if (auto* r = qobject_cast<const QRadioButton*>(c)) {
            if (r->isChecked()) add(at(r), r->text());
        } else if (auto* b = qobject_cast<const QCheckBox*>(c)) {
            if (name.contains("El_värmd")) {
                // Printed only when ticked; an unticked box leaves no trace on the page.
                if (b->isChecked()) add(at(b), electric);
            } else if (name.contains("Blandade")) {
                if (b->isChecked()) add(at(b), mixed);
            } else if (name.contains("AT") && shown(b)) {
                add(at(b), b->isChecked() ? automatic : manual);
            }
        } else if (auto* cb = qobject_cast<const QComboBox*>(c)) {
            // The list of reference values is left out, as it holds no lasting choice.
            if (name == "DVUT_12_Lista" || name == "Klimatzon") add(at(cb), cb->currentText());
        } else if (auto* t = qobject_cast<const QLineEdit*>(c)) {
            if (name == "ET_4" && row3) {
                // The sum one line under the last energy row, shown or not.
                const QPoint p = at(row3);
                // Row 3 lies at 3750 twips, so the sum prints at 4110. A hidden control keeps its
                // position, so this also works when row 3 is not shown.
                add({p.x(), p.y() + 360}, t->text());
            } else if (shown(t)) {
                add(at(t), t->text());
            }
        } else if (auto* l = qobject_cast<const QLabel*>(c)) {
            if ((name == "Name_x" && name3) || (name == "Sort_x" && sort3)) {
                const QPoint p = at(name == "Name_x" ? name3 : sort3);
                add({p.x(), p.y() + 360}, l->text());
            } else if (shown(l) && !l->text().isEmpty()) {
                add(at(l), l->text());
            }
        }
    }
    return out;
}

void DrawFeby12Printout(Printing& e, const std::string& title, const std::vector<Feby12PrintItem>& items, int divisor,
                        const PageFormSources& form) {
    // The form comes first, and the texts are then placed on it.
    Blankett(e, title, 1, std::string(), 0, form);
    for (const Feby12PrintItem& it : items) {
        PrintCell c;
        c.Label = it.text;
        // The horizontal scale follows the window, the vertical one is fixed. With divisor 500, a
        // field at 2400, 2760 lands at X 2400 / 500 + 2 = 6.8 and Y 2760 / 600 + 5 = 9.6.
        c.X = static_cast<float>(it.x) / static_cast<float>(divisor) + 2;
        c.Y = static_cast<float>(it.y) / 600.0f + 5;
        c.Width = 8;
        c.Height = 0.45f;
        c.FontSize = 7;
        e.PrintTextAt(c);
    }
}

void PrintFeby12Window(const Feby12PrintServices& s, const QWidget& window, bool pam, const std::string& title,
                       const std::string& file, int divisor, const Texts& texts) {
    // Both the settings and the dialogs are required; the page form is optional and falls back to
    // an empty one.
    if (!s.settings || !s.ui) return;
    // The texts are collected before the file is asked for, so the page shows the window as it was
    // when printing began.
    const std::vector<Feby12PrintItem> items = Feby12PrintItems(window, pam, texts);
    const PageFormSources form = s.form ? s.form() : PageFormSources{};
    ChoosePdfAndPrint(*s.settings, *s.ui, file, "KD7 " + title,
                      [&](Printing& e) { DrawFeby12Printout(e, title, items, divisor, form); });
}

}  // namespace kd7

/*
 * Connects the widgets of the form to an ExtraElEditor, which holds the working list. An edit goes
 * from a widget's signal to the editor, may move the selection in current_, and ends in fill(),
 * which redraws the lines, captions and totals from the editor. recordOf() translates between a
 * screen line and a record, and both the edits and the redraw rely on it. Widgets are found by
 * name, so the names in the form must keep their pattern.
 */
#include "model/loads/gui/ExtraEl.h"
#include "editors/FieldText.h"

#include "ui_ExtraEl.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <charconv>

namespace kd7 {

namespace {

constexpr int kLines = ExtraElEditor::kVisible + 1;  // five rows and the empty row

QString Q(const std::string& s) { return QString::fromStdString(s); }

template <typename T>
T* Child(QWidget* w, const char* base, int i) {
    return w->findChild<T*>(QString("%1_%2").arg(base).arg(i));
}

// Without a count of decimals the number takes FieldText's form; with one it is written with
// exactly that many, so 1.5 with 3 gives "1.500".
QString Num(double v, int decimals = -1) {
    char buf[64];
    if (decimals < 0) return QString::fromStdString(FieldText(v));
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    return QString::fromLatin1(buf, static_cast<int>(r.ptr - buf));
}

}  // namespace

ExtraEl::ExtraEl(const LoadState& loads, ExtraElEditor::Services s, Commit commit, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::ExtraEl>()), editor_(loads, s), commit_(std::move(commit)),
      text_(s.text) {
    ui_->setupUi(this);
    setObjectName("ExtraEl");
    // A caption falls back to the Swedish text when there is no text function, when the text is
    // empty, or when it starts with '<'.
    auto T = [this](int n, const char* fallback) {
        const std::string t = text_ ? text_(n) : std::string();
        return t.empty() || t.front() == '<' ? QString::fromUtf8(fallback) : Q(t);
    };
    // Captions in the program's language.
    setWindowTitle(T(209, "Extra elförbrukare"));
    ui_->Label1->setText(T(983, "Beskrivning"));
    ui_->Label2->setText(T(984, "Antal"));
    ui_->Label3->setText(T(1094, "Drifttid [tim/år]"));
    ui_->Label4->setText(T(1095, "Typ av indata"));
    ui_->Label8->setText(T(1091, "Effekt[kW]"));
    ui_->Label9->setText(T(1090, "Energi [MWh]"));
    ui_->ok->setText(T(286, "&OK"));
    ui_->Cancel->setText(T(287, "&Avbryt"));
    ui_->remov->setText(T(1079, "&Ta bort"));
    ui_->EEF_Print->setText(T(1080, "&Utskrift"));
    ui_->EEF_Print->setEnabled(false);  // until a print function is given
    connect(ui_->EEF_Print, &QPushButton::clicked, this, [this] {
        if (print_) print_(editor_);
    });
    const QStringList kinds{T(1108, "Effekt per enhet"), T(1109, "Effekt per enhet och faktor"),
                            T(1110, "Fläkt: flöde, tryck och verkningsgrad")};
    for (int line = 0; line < kLines; ++line) {
        Child<QComboBox>(this, "Combo1", line)->addItems(kinds);
        const std::pair<const char*, ExtraElEditor::Field> boxes[] = {
            {"Text1", ExtraElEditor::Field::Beskriv}, {"Text2", ExtraElEditor::Field::Antal},
            {"Text3", ExtraElEditor::Field::Drifttid}, {"Text4", ExtraElEditor::Field::Data_1},
            {"Text5", ExtraElEditor::Field::Data_2}, {"Text6", ExtraElEditor::Field::Data_3}};
        for (const auto& [name, field] : boxes) {
            QLineEdit* e = Child<QLineEdit>(this, name, line);
            e->installEventFilter(this);
            // textEdited is sent for the user's typing but not for setText(), so the redraw in
            // fill() does not come back here as an edit.
            connect(e, &QLineEdit::textEdited, this, [this, line, f = field](const QString& t) { typed(line, f, t); });
        }
        QComboBox* c = Child<QComboBox>(this, "Combo1", line);
        c->installEventFilter(this);
        connect(c, qOverload<int>(&QComboBox::activated), this, [this, line](int k) {
            const int i = recordOf(line);
            // Choosing a kind in the empty row must first create the record, because SetKind()
            // refuses an index equal to the count. Typing an empty description does that without
            // setting any figure.
            if (i == editor_.count()) editor_.Type(i, ExtraElEditor::Field::Beskriv, "");
            editor_.SetKind(i, k);
            current_ = i;
            fill();
        });
    }
    connect(ui_->Scroll, &QScrollBar::valueChanged, this, [this](int v) {
        editor_.Scroll(v);
        fill();
    });
    connect(ui_->remov, &QPushButton::clicked, this, [this] {
        // The buttons and rows can be used in any order, so the selection may be -1 here.
        if (current_ < 0 || current_ >= editor_.count()) return;  // nothing selected
        editor_.Remove(current_);
        // The records after the removed one move up a step, so the old index would now select
        // another record.
        current_ = -1;
        fill();
    });
    connect(ui_->ok, &QPushButton::clicked, this, [this] {
        if (commit_) commit_(editor_);
        accept();
    });
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);
    fill();
}

// Defined here, where Ui::ExtraEl is a complete type; the unique_ptr in the header could not
// delete a type that is only declared.
ExtraEl::~ExtraEl() = default;

void ExtraEl::setPrint(Print print) {
    print_ = std::move(print);
    // An empty function disables the button again, so the button follows whatever was set last.
    ui_->EEF_Print->setEnabled(static_cast<bool>(print_));
}

int ExtraEl::recordOf(int line) const {
    return line < ExtraElEditor::kVisible ? editor_.top() + line : editor_.count();
}

// Selects a record when one of its boxes gets focus or a mouse press. The empty row leaves the
// selection as it was, and the test against current_ saves a redraw when the record is already
// selected. The event is passed on to the base class, so the box still handles it.
bool ExtraEl::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::MouseButtonPress) {
        for (int line = 0; line < kLines; ++line) {
            QWidget* row[] = {Child<QLineEdit>(this, "Text1", line), Child<QLineEdit>(this, "Text2", line),
                              Child<QLineEdit>(this, "Text3", line), Child<QLineEdit>(this, "Text4", line),
                              Child<QLineEdit>(this, "Text5", line), Child<QLineEdit>(this, "Text6", line),
                              Child<QComboBox>(this, "Combo1", line)};
            for (QWidget* w : row)
                if (w == o) {
                    const int i = recordOf(line);
                    if (i < editor_.count() && current_ != i) {
                        current_ = i;
                        fill();
                    }
                }
        }
    }
    return QDialog::eventFilter(o, e);
}

void ExtraEl::typed(int line, ExtraElEditor::Field f, const QString& t) {
    const int i = recordOf(line);
    // A refused text leaves the selection alone.
    if (editor_.Type(i, f, t.toStdString())) current_ = i;
    fill();
}

void ExtraEl::fill() {
    auto T = [this](int n, const char* fallback) {
        const std::string t = text_ ? text_(n) : std::string();
        return t.empty() || t.front() == '<' ? QString::fromUtf8(fallback) : Q(t);
    };
    const int n = editor_.count();
    QScrollBar* bar = ui_->Scroll;
    {
        // setRange() and setValue() can both send valueChanged, whose handler scrolls the editor
        // and calls fill() again; the blocker stops that loop.
        const QSignalBlocker b(bar);
        // The range comes before the value, since the bar cuts a value to the range it has at that
        // moment.
        bar->setRange(0, editor_.ScrollMax());
        bar->setValue(editor_.top());
        bar->setEnabled(editor_.ScrollMax() > 0);
    }
    for (int line = 0; line < kLines; ++line) {
        const int i = recordOf(line);
        // Slots past the empty row hold nothing; the empty row's own line
        // shows only once the five rows are full.
        const bool shown = line < ExtraElEditor::kVisible ? i <= n : n >= ExtraElEditor::kVisible;
        const bool filled = i < n;
        const ExtraElRecord r = filled ? editor_.rows()[static_cast<std::size_t>(i)] : ExtraElRecord{"", 1, 8760, 0, 0, 0, 0, 0};
        auto setText = [](QLineEdit* e, const QString& t) {
            // The box being typed in is skipped, because fill() runs after each keystroke and
            // would otherwise rewrite half-typed text and move the cursor.
            if (!e->hasFocus() && e->text() != t) e->setText(t);
        };
        QLineEdit* boxes[] = {Child<QLineEdit>(this, "Text1", line), Child<QLineEdit>(this, "Text2", line),
                              Child<QLineEdit>(this, "Text3", line), Child<QLineEdit>(this, "Text4", line),
                              Child<QLineEdit>(this, "Text5", line), Child<QLineEdit>(this, "Text6", line)};
        for (QLineEdit* e : boxes) e->setVisible(shown);
        Child<QComboBox>(this, "Combo1", line)->setVisible(shown);
        Child<QLabel>(this, "Label0", line)->setText(shown ? QString::number(i) : QString());
        if (!filled) {
            for (QLineEdit* e : boxes) setText(e, QString());
            Child<QLabel>(this, "Text7", line)->clear();
            Child<QLabel>(this, "Text8", line)->clear();
            boxes[4]->setVisible(false);
            boxes[5]->setVisible(false);
            continue;
        }
        setText(boxes[0], Q(r.Beskriv));
        setText(boxes[1], Num(r.Antal));
        setText(boxes[2], Num(r.Drifttid));
        Child<QComboBox>(this, "Combo1", line)->setCurrentIndex(r.typ);
        setText(boxes[3], Num(r.Data_1));
        setText(boxes[4], Num(r.Data_2));
        setText(boxes[5], Num(r.Data_3));
        // The first kind uses one figure, the second two and the fan kind three, so the boxes
        // without a use are hidden.
        boxes[4]->setVisible(r.typ >= 1);
        boxes[5]->setVisible(r.typ == 2);
        Child<QLabel>(this, "Text7", line)->setText(Num(r.Effekt, 3));
        Child<QLabel>(this, "Text8", line)->setText(Num(ExtraElEditor::Energy(r), 3));
        const bool cur = i == current_;
        const QString style = cur ? "background-color: rgb(255,255,0)" : "background-color: rgb(192,192,192)";
        Child<QLabel>(this, "Text7", line)->setStyleSheet(style);
        Child<QLabel>(this, "Text8", line)->setStyleSheet(style);
    }
    // The data captions follow the kind of the selected row.
    const int kind = current_ >= 0 && current_ < n ? editor_.rows()[static_cast<std::size_t>(current_)].typ : 0;
    ui_->Label5->setText(kind == 2 ? T(1102, "Luftflöde [m³/s]") : T(1100, "Effekt per enhet [kW]"));
    ui_->Label6->setText(kind == 2 ? T(1103, "Tryck [Pa]") : T(1101, "Faktor"));
    ui_->Label7->setText(T(1104, "Verkningsgrad [%]"));
    ui_->Antnamn->setText(T(1099, "Antal förbrukare: ") + QString::number(n));
    ui_->totstr->setText(T(1105, "Total elförbrukning ") + Num(editor_.TotalEnergy(), 3) + T(1106, " MWh, total effekt ") +
                         Num(editor_.TotalPower(), 3) + " kW");
}

}  // namespace kd7

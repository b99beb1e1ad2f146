/*
 * Builds the window's controls, loads them from the editor's copy of the break-point set and
 * passes user input on to that editor. A change normally travels one way: a slot parses the input,
 * calls `editor_`, lets `fill` write the editor's state back into the controls, and ends in
 * `ReDraw`. `ready_` is the flag the slots share: while it is false, changes the code makes to the
 * controls are not taken for user input and the diagram is not drawn. `hidePair` then decides
 * which rows and columns show for the current mode and medium. The controls must exist and be
 * loaded before `connectControls` runs.
 */
#include "model/supply/gui/BreakPointWindow.h"

#include "platform/UserDialogs.h"
#include "platform/gui/QtDrawingSurface.h"
#include "settings/language/LanguageTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::optional<double> Numeric(const QString& text) {
    QString t = text.trimmed();
    t.replace(',', '.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

// Index f ties together this table, `kFields`, the row labels and the rows of `boxes_`. The names
// become object names such as "Flow_0" and "Flow_1", the suffix being the column.
constexpr const char* kFieldNames[8] = {"Flow",     "High_temp", "High_temp_moister", "Low_temp", "Low_temp_moister",
                                        "Defrosting", "Effichency", "ResultIn"};
// Must stay in the enum's own order: `typed` turns the enum value straight into a row of `boxes_`,
// while `fill` and `hidePair` go through this table.
constexpr BreakPointField kFields[8] = {BreakPointField::Flow,       BreakPointField::High_temp,
                                        BreakPointField::High_temp_moister, BreakPointField::Low_temp,
                                        BreakPointField::Low_temp_moister,  BreakPointField::Defrosting,
                                        BreakPointField::Effichency, BreakPointField::Result};

}  // namespace

// A text of the catalogue, or the built-in one where the catalogue has none.
QString BreakPointWindow::word(int n, const char* builtIn) const {
    // A text starting with '<' counts as missing, just like an empty one or no catalogue at all.
    const TextTable* texts = editor_.texts;
    const std::string t = texts ? texts->Strings(n) : std::string();
    return QString::fromStdString(t.empty() || t.front() == '<' ? std::string(builtIn) : t);
}

// Runs in three stages: build the controls, load them from the set, then connect the remaining
// signals. `ready_` stays false until the values are in place.
BreakPointWindow::BreakPointWindow(const CalculateMaxPFF_Class& project, float area, const TextTable* texts,
                                   UserDialogs& ui, std::function<void(const BreakPointEditor&)> accept,
                                   QWidget* parent)
    : QDialog(parent), editor_(project, area), ui_(ui), accept_(std::move(accept)) {
    // Has to come before the first `word` call, which looks its texts up through the editor.
    editor_.texts = texts;
    infoText_ = word(13452, "punkterna ligger ej i ordning! Tryck på sortera!");
    setObjectName("CalculateMaxPower_fromFluid");
    setWindowTitle(word(13430, "Beräkna effekt från vätskor och gaser"));
    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    outer->addLayout(left);
    // The builders append to the same vertical layout, so their order is the order from top to
    // bottom in the window.
    buildDistribution(left);
    buildLists(left, texts);
    buildInputs(left);
    buildPoints(left);

    auto* right = new QVBoxLayout;
    outer->addLayout(right, 1);
    auto* checks = new QHBoxLayout;
    const QString curveNames[3] = {word(13446, "Resultat"), word(13451, "Temperatur"), word(13438, "Flöde")};
    for (int k = 0; k < 3; ++k) {
        auto* c = new QCheckBox(curveNames[k], this);
        c->setObjectName(QString("KurvVal_Check_%1").arg(k));
        // Ticked before the connection below, so building the boxes starts no drawing.
        c->setChecked(true);
        curves_[static_cast<std::size_t>(k)] = c;
        checks->addWidget(c);
        connect(c, &QCheckBox::toggled, this, [this] { ReDraw(); });
    }
    right->addLayout(checks);
    picture_ = new PictureBox(520, 400, this);
    picture_->setObjectName("TempCurv");
    right->addWidget(picture_);
    auto* buttons = new QHBoxLayout;
    ok_ = new QPushButton(word(16, "OK"), this);
    ok_->setObjectName("ok");
    auto* cancel = new QPushButton(word(5020, "Avbryt"), this);
    cancel->setObjectName("Cancel");
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    right->addLayout(buttons);

    // Load.
    const CalculateMaxPFF_Class& c = editor_.Calc;
    // The stored values are used directly as list indices, so the lists must already be filled.
    // Their change signals are not connected yet.
    media_->setCurrentIndex(c.Media);
    flowsort_->setCurrentIndex(c.Flowsort);
    defrostingSort_->setCurrentIndex(c.DefrostingSort);
    resultSort_->setCurrentIndex(c.ResultSort);
    // `Mode` picks one of three buttons and must be 0, 1 or 2 here.
    mode_[static_cast<std::size_t>(c.Mode)]->setChecked(true);
    // The two humidity boxes show one shared flag; at loading it comes from point 0.
    for (QCheckBox* h : humidity_) h->setChecked(c.Point(0).Use_Temp_moister() != 0);
    if (c.Mode == 2) count_->setText(QString::number(c.NrOfPoint()));
    listFromSet();
    // `ReDraw` returns at once while this is false, so it must be set before the first drawing.
    ready_ = true;
    fill();
    ReDraw();

    connectControls(cancel);
}

// Button k stands for `Mode` k. Having the group box as common parent makes the buttons exclude
// one another; their slots come later, in `connectControls`.
void BreakPointWindow::buildDistribution(QVBoxLayout* left) {
    auto* dist = new QGroupBox(word(13431, "Fördelning"), this);
    auto* dl = new QVBoxLayout(dist);
    const QString modes[3] = {word(13432, "Samma året om"), word(13433, "olika för sommar och vinter"),
                              word(13434, "olika för olika utetemperaturer")};
    for (int k = 0; k < 3; ++k) {
        mode_[static_cast<std::size_t>(k)] = new QRadioButton(modes[k], dist);
        mode_[static_cast<std::size_t>(k)]->setObjectName(QString("Option1_%1").arg(k));
        dl->addWidget(mode_[static_cast<std::size_t>(k)]);
    }
    left->addWidget(dist);
}

void BreakPointWindow::buildLists(QVBoxLayout* left, const TextTable* texts) {
    auto* lists = new QGridLayout;
    // The position of an item is the value kept in the set (`Media`, `Flowsort` and so on), so the
    // order of the texts carries meaning.
    auto combo = [this](const char* name, const std::vector<std::string>& items) {
        auto* c = new QComboBox(this);
        c->setObjectName(name);
        for (const std::string& i : items) c->addItem(Q(i));
        return c;
    };
    media_ = combo("Media", BreakPointMediaList(texts));
    flowsort_ = combo("Flowsort", BreakPointFlowUnits());
    defrostingSort_ = combo("DefrostingSort", BreakPointDefrostingList(texts));
    resultSort_ = combo("ResultSort", BreakPointResultUnits());
    lists->addWidget(new QLabel(word(13435, "Typ av medium"), this), 0, 0);
    lists->addWidget(media_, 0, 1);
    lists->addWidget(flowsort_, 1, 1);
    lists->addWidget(defrostingSort_, 2, 1);
    lists->addWidget(resultSort_, 3, 1);
    left->addLayout(lists);
}

void BreakPointWindow::buildInputs(QVBoxLayout* left) {
    auto* inputs = new QGridLayout;
    columnHead_[0] = new QLabel(word(13436, "Vinter"), this);
    columnHead_[1] = new QLabel(word(13437, "Sommar"), this);
    columnHead_[0]->setObjectName("WinterHead");
    columnHead_[1]->setObjectName("SummerHead");
    inputs->addWidget(columnHead_[0], 0, 1);
    inputs->addWidget(columnHead_[1], 0, 2);
    const QString rowLabels[8] = {word(13438, "Flöde"),          word(13439, "Hög temp [°C]"),
                                  word(13440, "Hög temp fukt [%]"), word(13441, "Låg temp [°C]"),
                                  word(13442, "Låg temp fukt [%]"), word(13443, "Tid per timme för avfrostning"),
                                  word(13284, "Verkningsgrad"),     word(13291, "Effekt")};
    // Grid row 0 holds the column heads, so field f sits in row f + 1: `Flow` in row 1, `Result`
    // in row 8. The calculated result and the humidity boxes follow in rows 9 and 10.
    for (int f = 0; f < 8; ++f) {
        auto* l = new QLabel(rowLabels[f], this);
        rowLabels_[static_cast<std::size_t>(f)] = l;
        inputs->addWidget(l, f + 1, 0);
        for (int c = 0; c < 2; ++c) {
            auto* b = new QLineEdit(this);
            b->setObjectName(QString("%1_%2").arg(kFieldNames[f]).arg(c));
            boxes_[static_cast<std::size_t>(f)][static_cast<std::size_t>(c)] = b;
            inputs->addWidget(b, f + 1, c + 1);
            // `textEdited` fires on user typing but not on `setText`, so the texts `fill` writes
            // do not come back as input.
            connect(b, &QLineEdit::textEdited, this, [this, f, c](const QString& t) { typed(kFields[f], c, t); });
        }
    }
    for (int c = 0; c < 2; ++c) {
        result_[static_cast<std::size_t>(c)] = new QLabel("-", this);
        result_[static_cast<std::size_t>(c)]->setObjectName(QString("Result_%1").arg(c));
        inputs->addWidget(result_[static_cast<std::size_t>(c)], 9, c + 1);
        humidity_[static_cast<std::size_t>(c)] =
            new QCheckBox(c == 0 ? word(13444, "Hög temp fukt") : word(13445, "Låg temp fukt"), this);
        humidity_[static_cast<std::size_t>(c)]->setObjectName(c == 0 ? "High_temp_moister_Check"
                                                                     : "Low_temp_moister_Check");
        inputs->addWidget(humidity_[static_cast<std::size_t>(c)], 10, c + 1);
        // `clicked` is used rather than `toggled`, so setting the partner box below does not call
        // this slot again.
        connect(humidity_[static_cast<std::size_t>(c)], &QCheckBox::clicked, this, [this](bool on) {
            if (!ready_) return;
            for (QCheckBox* h : humidity_) h->setChecked(on);
            // Column 1 is the one in use in every mode. With winter and summer, column 0 is a
            // point of its own and needs the flag too, since both boxes show the same state.
            editor_.SetHumidity(1, on);
            if (editor_.Calc.Mode == 1) editor_.SetHumidity(0, on);
            fill();
            ReDraw();
        });
    }
    inputs->addWidget(new QLabel(word(13446, "Resultat"), this), 9, 0);
    left->addLayout(inputs);
}

void BreakPointWindow::buildPoints(QVBoxLayout* left) {
    auto* points = new QGridLayout;
    points->addWidget(new QLabel(word(13447, "Antal brytpunkter"), this), 0, 0);
    count_ = new QLineEdit("-", this);
    count_->setObjectName("AntalBrytPunkt_Text");
    points->addWidget(count_, 0, 1);
    list_ = new QListWidget(this);
    list_->setObjectName("Brytpunktlista");
    // Several rows can be marked at once; a value typed in a box then goes to all the marked
    // points.
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    points->addWidget(list_, 1, 0, 1, 2);
    points->addWidget(new QLabel(word(13448, "Utetemperatur för brytpunkt"), this), 2, 0);
    outdoor_ = new QLineEdit(this);
    outdoor_->setObjectName("DefUteTEmpText");
    points->addWidget(outdoor_, 2, 1);
    label5_ = new QLabel("------", this);
    label5_->setObjectName("Label5");
    points->addWidget(label5_, 3, 0, 1, 2);
    info_ = new QLabel(this);
    info_->setObjectName("InfoLabel");
    points->addWidget(info_, 4, 0, 1, 2);
    sort_ = new QPushButton(word(13449, "Sortera"), this);
    sort_->setObjectName("Sort_Command");
    sort_->setEnabled(false);
    points->addWidget(sort_, 5, 0);
    // The set is this window's calculator: no step of the run reads it.
    auto* note = new QLabel(word(13450, "Upplysning: brytpunkterna sparas med projektet men påverkar inte beräkningen"),
                            this);
    note->setObjectName("BreakPoints_Info");
    note->setWordWrap(true);
    points->addWidget(note, 6, 0, 1, 2);
    left->addLayout(points);
}

// Connects the controls whose slots work on the whole set. It runs last in the constructor, after
// loading, so the loaded values trigger none of these slots.
void BreakPointWindow::connectControls(QPushButton* cancel) {
    for (int k = 0; k < 3; ++k)
        connect(mode_[static_cast<std::size_t>(k)], &QRadioButton::clicked, this, [this, k] {
            // A click on the button already chosen is signalled as well; leaving here keeps the
            // points as they are.
            if (editor_.Calc.Mode == k) return;
            // Held off while the set is reshaped and the list rebuilt, then released before
            // `ReDraw`, which would otherwise do nothing.
            ready_ = false;
            editor_.SetMode(k);
            count_->setText(k == 2 ? QString::number(editor_.Calc.NrOfPoint()) : QString("-"));
            listFromSet();
            ready_ = true;
            fill();
            ReDraw();
        });
    connect(media_, &QComboBox::currentIndexChanged, this, [this](int m) {
        if (!ready_) return;
        // True means that the temperature and flow curves no longer apply. Their boxes are
        // unticked here because hiding them in `hidePair` would leave the ticks for `ReDraw` to
        // read. Going back to another medium shows the boxes again but does not tick them.
        if (editor_.SetMedia(m)) {
            curves_[1]->setChecked(false);
            curves_[2]->setChecked(false);
        }
        fill();
        ReDraw();
    });
    // One slot serves the three unit lists and passes all three indices each time, so it need not
    // know which list changed.
    auto units = [this] {
        if (!ready_) return;
        editor_.SetUnits(flowsort_->currentIndex(), defrostingSort_->currentIndex(), resultSort_->currentIndex());
        fill();
        ReDraw();
    };
    for (QComboBox* b : {flowsort_, defrostingSort_, resultSort_})
        connect(b, &QComboBox::currentIndexChanged, this, units);
    // Runs at each keystroke: typing "12" first sets 1 point, then 12. The box itself is not
    // rewritten, and a refused count leaves list and points unchanged.
    connect(count_, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!ready_ || editor_.Calc.Mode != 2) return;
        if (!editor_.SetCount(t.toStdString())) return;
        listFromSet();
        fill();
        ReDraw();
    });
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] { selectionChanged(); });
    connect(outdoor_, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!ready_) return;
        const auto v = Numeric(t);
        if (!v) return;
        // A returned message means that no point is selected and nothing was stored, so list and
        // boxes need no refresh.
        if (const auto message = editor_.SetOutdoorTemp(*v)) {
            ui_.message(*message, "KD7", MessageIcon::Information);
            return;
        }
        // With several points selected the editor has sorted the set, so the rows may have moved;
        // the marks are taken anew from the points' flags.
        listFromSet();
        fill();
        ReDraw();
    });
    connect(sort_, &QPushButton::clicked, this, [this] {
        editor_.SortPoints();
        // Selects the first point after sorting and before the list is rebuilt, because
        // `listFromSet` reads the rows to mark from the editor.
        editor_.Select({0});
        listFromSet();
        fill();
        ReDraw();
    });
    connect(ok_, &QPushButton::clicked, this, [this] {
        // The callback gets the editor while the dialog is still open, and it may be empty. `fill`
        // enables this button only when the points are in order.
        if (accept_) accept_(editor_);
        this->accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

BreakPointWindow::~BreakPointWindow() = default;

// Rebuilds the list rows and their marks from the editor; outside mode 2 the list stays empty.
// Marking a row signals a selection change, so `ready_` is off meanwhile. Otherwise, with points 0
// and 2 selected, marking row 0 would make `selectionChanged` store {0} alone. The old value is
// put back at the end because some callers have already cleared the flag.
void BreakPointWindow::listFromSet() {
    const bool was = ready_;
    ready_ = false;
    list_->clear();
    if (editor_.Calc.Mode == 2) {
        for (const std::string& s : editor_.ListItems()) list_->addItem(Q(s));
        for (int i : editor_.Selected())
            if (QListWidgetItem* it = list_->item(i)) it->setSelected(true);
    }
    ready_ = was;
}

// Row i is point i, so the marked rows are the selection itself. The list is the source here and
// is not rebuilt; the boxes are refilled, since they show the values common to the selection.
void BreakPointWindow::selectionChanged() {
    if (!ready_) return;
    std::vector<int> chosen;
    for (int i = 0; i < list_->count(); ++i)
        if (list_->item(i)->isSelected()) chosen.push_back(i);
    editor_.Select(chosen);
    fill();
    ReDraw();
}

// Stores one typed field. It does not call `fill`, which would replace the text under the user's
// cursor: "12,50" is stored as 12.5 and stays "12,50" in the box. Just the result label of that
// column is refreshed.
void BreakPointWindow::typed(BreakPointField f, int column, const QString& text) {
    if (!ready_) return;
    const auto v = Numeric(text);
    if (!v) return;  // the box keeps its text; nothing is stored
    if (!editor_.SetField(f, column, *v)) return;
    result_[static_cast<std::size_t>(column)]->setText(Q(editor_.ResultText(column)));
    // Outside mode 1 column 0 is hidden and mirrors column 1, so it gets the same text here as
    // `fill` would give it.
    if (editor_.Calc.Mode != 1) boxes_[static_cast<std::size_t>(static_cast<int>(f))][0]->setText(text);
    ReDraw();
}

// Writes the editor's state into the controls, except the list, the count box, the mode buttons
// and the drop-down lists. Call it after a change to the points, the selection or the medium. It
// restores `ready_` to what it was, so it can also run during loading.
void BreakPointWindow::fill() {
    const bool was = ready_;
    ready_ = false;
    for (int c = 0; c < 2; ++c) {
        // Column 0 follows column 1 outside the winter/summer mode.
        const int shown = editor_.Calc.Mode == 1 ? c : 1;
        for (int f = 0; f < 8; ++f)
            boxes_[static_cast<std::size_t>(f)][static_cast<std::size_t>(c)]->setText(
                Q(editor_.FieldText(kFields[f], shown)));
        result_[static_cast<std::size_t>(c)]->setText(Q(editor_.ResultText(shown)));
    }
    // With no selected point in mode 2 there is nothing to read, and the boxes keep their last
    // state.
    if (const auto p = editor_.PointOfColumn(1))
        for (QCheckBox* h : humidity_) h->setChecked(editor_.Calc.Point(*p).Use_Temp_moister() != 0);
    outdoor_->setText(editor_.Calc.Mode == 2 ? Q(editor_.OutdoorTempText()) : QString());
    label5_->setText(Q(editor_.SelectionText()));
    // Exactly one of OK and Sort is enabled: points out of order can be sorted but not handed
    // over.
    const bool inOrder = editor_.InOrder();
    ok_->setEnabled(inOrder);
    sort_->setEnabled(!inOrder);
    info_->setText(inOrder ? QString() : infoText_);
    ready_ = was;
    // Must follow the humidity boxes above, because it reads their state to choose rows.
    hidePair();
}

// Chooses what is visible from mode, medium and humidity flag. Medium 0 without the flag shows
// flow, both temperatures, defrosting and efficiency; with the flag also the two humidity rows.
// Medium 1 drops humidity and defrosting, and medium 2 leaves the typed `Result` row alone.
void BreakPointWindow::hidePair() {
    const bool pair = editor_.Calc.Mode == 1;
    const int medium = editor_.Calc.Media;
    columnHead_[0]->setVisible(pair);
    columnHead_[1]->setVisible(pair);
    for (int f = 0; f < 8; ++f) {
        bool row = true;
        switch (kFields[f]) {
            case BreakPointField::Flow:
            case BreakPointField::High_temp:
            case BreakPointField::Low_temp:
            case BreakPointField::Effichency: row = medium < 2; break;
            case BreakPointField::High_temp_moister:
            case BreakPointField::Low_temp_moister: row = medium == 0 && humidity_[0]->isChecked(); break;
            case BreakPointField::Defrosting: row = medium == 0; break;
            case BreakPointField::Result: row = medium == 2; break;
        }
        boxes_[static_cast<std::size_t>(f)][1]->setVisible(row);
        rowLabels_[static_cast<std::size_t>(f)]->setVisible(row);
        // Column 0 needs both conditions: the row applies and winter and summer are told apart.
        boxes_[static_cast<std::size_t>(f)][0]->setVisible(row && pair);
    }
    // For medium 2 the result is typed in its own row, so the calculated labels go.
    result_[1]->setVisible(medium < 2);
    result_[0]->setVisible(pair && medium < 2);
    for (QCheckBox* h : humidity_) h->setVisible(medium == 0);
    const bool points = editor_.Calc.Mode == 2;
    count_->setVisible(points);
    list_->setVisible(points);
    outdoor_->setVisible(points);
    label5_->setVisible(points);
    curves_[1]->setVisible(medium < 2);
    curves_[2]->setVisible(medium < 2);
}

// Draws with the curves now ticked and keeps their largest values in `largest_` for
// `drawnLargest`. Calls that arrive before the picture exists or while controls are being filled
// are dropped, so callers draw again when they have finished.
void BreakPointWindow::ReDraw() {
    if (!ready_ || !picture_) return;
    std::array<bool, 3> ticked{};
    for (int k = 0; k < 3; ++k) ticked[static_cast<std::size_t>(k)] = curves_[static_cast<std::size_t>(k)]->isChecked();
    editor_.Draw(picture_->surface(), ticked, &largest_);
    picture_->refresh();
}

}  // namespace kd7

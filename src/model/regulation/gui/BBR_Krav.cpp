/*
 * Draws the requirement table and its calculator as a thin window over a presenter that holds all
 * state. Each selection or typed character goes to the presenter, and render then copies its whole
 * view back into the widgets. Since render writes to the same widgets that report changes, it does
 * so with their signals blocked, or one change would set off the next.
 */
#include "model/regulation/gui/BBR_Krav.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace kd7 {

namespace {

QString Q(std::string_view s) {
    // A carriage return starts a new line on screen.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).replace(QChar('\r'), QChar('\n'));
}

// Measures are given in units of 15 to the pixel: a width of 3135 becomes 209. The division is
// whole, so 800 becomes 53. The widget is returned so that calls can be chained.
template <class W>
W* place(W* w, const char* name, int left, int top, int width, int height) {
    w->setObjectName(name);
    w->setGeometry(left / 15, top / 15, width / 15, height / 15);
    return w;
}

void fill(QListWidget* list, const std::vector<std::string>& items, int index) {
    const QSignalBlocker block(list);
    // Items are rebuilt only when their number differs; otherwise just the selection moves. An
    // index of -1 leaves no row selected.
    if (list->count() != static_cast<int>(items.size())) {
        list->clear();
        for (const auto& t : items) list->addItem(Q(t));
    }
    list->setCurrentRow(index);
}

}  // namespace

// The presenter is built first because the labels below already read its view. Unlike numbers,
// texts is not moved, since the captions still need it.
BBR_Krav::BBR_Krav(bool hasTable, BBR_KravInputs in, NumericInputContext numbers, Texts texts, QWidget* parent)
    : QDialog(parent), p_(std::make_unique<BBR_KravPresenter>(hasTable, in, std::move(numbers), texts)) {
    auto T = [&texts](int n, const char* builtIn) { return Q(TextOrDefault(texts, n, builtIn)); };
    setObjectName("BBR_Krav");
    setWindowTitle(T(15800, "BBR krav för BBR25"));
    setFixedSize(13500 / 15, 8100 / 15);
    place(new QLabel(T(10160, "Byggnadstyp"), this), "Label1", 360, 480, 3135, 240);
    types_ = place(new QListWidget(this), "Byggnadstyp_List", 360, 720, 3135, 2010);
    place(new QLabel(T(10035, "Krav"), this), "Label2", 480, 3120, 3000, 240);
    krav_ = place(new QListWidget(this), "Krav_List", 360, 3480, 3135, 1035);
    const BBR_KravView& v = p_->View();
    // These two labels are filled only here; render leaves them alone.
    place(new QLabel(Q(v.Label6[0]), this), "Label6_0", 480, 4800, 1680, 2175)->setAlignment(Qt::AlignTop);
    place(new QLabel(Q(v.Label6[1]), this), "Label6_1", 2160, 4800, 1200, 2175)->setAlignment(Qt::AlignTop);
    title_ = place(new QLabel(this), "Label5", 4320, 120, 8655, 300);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    text_ = place(new QLabel(this), "Label3", 4320, 480, 8775, 4455);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    unit_ = place(new QLabel(this), "Label4", 4200, 5040, 9015, 285);
    const char* captions[4] = {"Atemp", "Fgeo", "qmedel", "q"};
    for (int j = 0; j < 4; ++j) {
        // Each pair starts 2280 further right: 4200, 6480, 8760 and 11040, with the box 840 after
        // its label.
        const int left = 4200 + j * 2280;
        const std::string l = "Label7_" + std::to_string(j), t = "Text1_" + std::to_string(j);
        place(new QLabel(captions[j], this), l.c_str(), left, 5640, 800, 285);
        auto* box = place(new QLineEdit(this), t.c_str(), left + 840, 5640, 1335, 285);
        inputs_[static_cast<std::size_t>(j)] = box;
        // textEdited comes only from the user's typing, not from setText, so render cannot call
        // this handler.
        connect(box, &QLineEdit::textEdited, this, [this, j](const QString& s) {
            p_->SetInput(j, s.toStdString());
            render();
        });
    }
    result_ = place(new QLabel(this), "Label8", 4320, 6360, 8775, 1455);
    result_->setWordWrap(true);
    result_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    connect(krav_, &QListWidget::currentRowChanged, this, [this](int k) {
        p_->SelectKrav(k);
        render();
    });
    connect(types_, &QListWidget::currentRowChanged, this, [this](int i) {
        p_->SelectType(i);
        render();
    });
    render();
}

BBR_Krav::~BBR_Krav() = default;

void BBR_Krav::render() {
    const BBR_KravView& v = p_->View();
    fill(krav_, v.Krav_List, v.KravIndex);
    fill(types_, v.Byggnadstyp_List, v.TypeIndex);
    title_->setText(Q(v.Label5));
    text_->setText(Q(v.Label3));
    unit_->setText(Q(v.Label4));
    result_->setText(Q(v.Label8));
    for (std::size_t j = 0; j < 4; ++j) {
        const QSignalBlocker block(inputs_[j]);
        // Writing the text moves the cursor to the end, so a box that already shows the right text
        // is left alone; otherwise typing in the middle of a number would be disturbed.
        if (inputs_[j]->text().toStdString() != v.Text1[j]) inputs_[j]->setText(Q(v.Text1[j]));
    }
}

}  // namespace kd7

/*
 * Builds the return-air form in code and passes each user edit to the presenter dialog_, then
 * copies the results back to the screen. The path is the same for every input: a signal calls a
 * presenter method, which recalculates, and show_ then renews the dependent boxes, the result line
 * and the diagram. The diagram holds no figures of its own but reads the presenter each time it
 * paints. The constructor creates the widgets, fills them, connects the signals and finishes with
 * show_.
 */
#include "model/ventilation/gui/airing/ReturnAirWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The schematic: the building on the left, the unit on the right, one
// horizontal band per flow, as wide as the presenter says; hidden flows
// are not drawn.
class ReturnAirDiagram : public QWidget {
public:
    // Keeps a reference to the presenter, so that object must live as long as the diagram is
    // painted; the texts are a copy of its own.
    ReturnAirDiagram(const ReturnAirDialog& d, Texts text, QWidget* parent)
        : QWidget(parent), d_(d), text_(std::move(text)) {
        setObjectName("Diagram");
        setMinimumSize(420, 330);
    }

protected:
    // Reads the line views and the leakage afresh, so an update() after a recalculation is enough
    // to bring the drawing up to date.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(Qt::black);
        p.drawRect(10, 20, 90, height() - 40);
        p.drawText(20, 40, said(17074, "Byggnad"));
        p.drawText(width() - 60, 40, said(17075, "Ute"));
        struct Band {
            ReturnAirDialog::Line line;
            int text;
            const char* caption;
            int y;
            QColor colour;
        };
        // 55 px apart: room for the widest band (40) and its caption.
        const Band bands[] = {{ReturnAirDialog::kSup, 17076, "Tilluft", 75, QColor(40, 120, 220)},
                              {ReturnAirDialog::kExt, 17077, "Frånluft", 130, QColor(220, 80, 40)},
                              {ReturnAirDialog::kRe, 17078, "Återluft", 185, QColor(200, 140, 40)},
                              {ReturnAirDialog::kInlet, 17079, "Uteluft", 240, QColor(40, 170, 90)},
                              {ReturnAirDialog::kExtRest, 17080, "Avluft", 295, QColor(150, 60, 150)}};
        for (const Band& b : bands) {
            const ReturnAirDialog::LineView& v = d_.line(b.line);
            if (!v.visible) continue;
            // The band starts at the building's right edge (10 + 90 = 100), ends 70 px before the
            // right side and is centred on y: width 40 at y 130 covers 110 to 150.
            p.fillRect(QRect(100, b.y - v.width / 2, width() - 170, v.width), b.colour);
            // The caption sits 2 px above the band's top edge, so it moves with the width. The
            // arrow turns left for a negative flow.
            p.drawText(110, b.y - v.width / 2 - 2, said(b.text, b.caption) + (v.negative ? " ←" : " →"));
        }
        if (d_.leakVisible())
            p.drawText(14, height() - 26, said(17081, "Via läckage") + " " + Q(d_.leakText()));
    }

private:
    // Looks up text n in the handed texts, with the built-in Swedish caption as the fallback.
    QString said(int n, const char* builtIn) const { return Q(TextOrDefault(text_, n, builtIn)); }

    const ReturnAirDialog& d_;
    Texts text_;
};

}  // namespace

ReturnAirWindow::ReturnAirWindow(const RetAir_Class& stored, Deliver deliver, QWidget* parent, Texts text,
                                 char decimalSign)
    : QDialog(parent), dialog_(stored, decimalSign), deliver_(std::move(deliver)), text_(std::move(text)) {
    setObjectName("Calc_ReturnAir");
    setWindowTitle(QString::fromUtf8("Återluft"));
    auto* top = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    // Places a caption at the given column and its edit field one column to the right, so two
    // pairs fit in a row at columns 0 and 2. The object name lets the field be found with
    // findChild.
    auto box = [&](const char* name, const char* caption, int row, int column) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        g->addWidget(new QLabel(QString::fromUtf8(caption), this), row, column);
        g->addWidget(e, row, column + 1);
        return e;
    };
    ext_ = box("ExtFlow_Text", "Frånluftsflöde", 0, 0);
    extTemp_ = box("ExtTemp_Text", "Frånluftstemperatur [°C]", 0, 2);
    re_ = box("ReFlow_Text", "Återluftsflöde", 1, 0);
    sup_ = box("SupFlow_Text", "Tilluftsflöde", 2, 0);
    supTemp_ = box("SupTemp_Text", "Tilluftstemperatur [°C]", 2, 2);
    inlet_ = box("InletFlow_Text", "Uteluftsflöde", 3, 0);
    inletTemp_ = box("InletTemp_Text", "Utetemperatur [°C]", 3, 2);
    // The supply temperature and outdoor flow are results of Refresh, not inputs, so the user
    // cannot type in them.
    supTemp_->setReadOnly(true);
    inlet_->setReadOnly(true);
    use2_ = new QCheckBox(QString::fromUtf8("Mellan återluft och rum sitter VVX"), this);
    use2_->setObjectName("BeforeVXX_use");
    use3_ = new QCheckBox(QString::fromUtf8("Mellan återluft och ute sitter VVX"), this);
    use3_->setObjectName("AfterVXX_use");
    eff2_ = new QLineEdit(this);
    eff2_->setObjectName("Effency2");
    eff3_ = new QLineEdit(this);
    eff3_->setObjectName("Effency3");
    g->addWidget(use2_, 4, 0);
    g->addWidget(new QLabel(QString::fromUtf8("Temperaturverkningsgrad  [%]"), this), 4, 2);
    g->addWidget(eff2_, 4, 3);
    g->addWidget(use3_, 5, 0);
    g->addWidget(new QLabel(QString::fromUtf8("Temperaturverkningsgrad  [%]"), this), 5, 2);
    g->addWidget(eff3_, 5, 3);
    sort_ = new QComboBox(this);
    sort_->setObjectName("FlowSort_Combo");
    // The position in this list is the value stored as Flowsort, 0 to 3; reordering the entries
    // would change the meaning of stored objects.
    sort_->addItems({"%", QString::fromUtf8("l/s.m²"), QString::fromUtf8("m³/h"), "l/s"});
    g->addWidget(new QLabel(QString::fromUtf8("Val av flödessort"), this), 6, 0);
    g->addWidget(sort_, 6, 1);
    top->addLayout(g);
    // Takes text_, because the parameter text was already moved from in the initializer list.
    diagram_ = new ReturnAirDiagram(dialog_, text_, this);
    top->addWidget(diagram_);
    result_ = new QLabel(this);
    result_->setObjectName("ResLabel");
    top->addWidget(result_);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("ok");
    auto* cancel = new QPushButton("Avbryt", this);
    cancel->setObjectName("Cancel");
    // Without this, Enter in an edit field would press one of the buttons, as a QDialog makes its
    // push buttons auto-default.
    for (QPushButton* b : {ok, cancel}) b->setAutoDefault(false), buttons->addWidget(b);
    top->addLayout(buttons);

    // The input boxes are filled once here; the two calculated boxes get their texts from show_ at
    // the end.
    const ReturnAirDialog& d = dialog_;
    ext_->setText(Q(d.ExtFlow));
    extTemp_->setText(Q(d.ExtTemp));
    re_->setText(Q(d.ReFlow));
    sup_->setText(Q(d.SupFlow));
    inletTemp_->setText(Q(d.InletTemp));
    eff2_->setText(Q(d.Eff2));
    eff3_->setText(Q(d.Eff3));
    use2_->setChecked(d.Use2);
    use3_->setChecked(d.Use3);
    sort_->setCurrentIndex(d.model().Flowsort);

    // Ties a field to one presenter method. The signal is textEdited, which setText does not emit,
    // so the texts written by show_ do not come back as input.
    auto typed = [this](QLineEdit* e, void (ReturnAirDialog::*f)(const std::string&)) {
        connect(e, &QLineEdit::textEdited, this, [this, f](const QString& t) {
            (dialog_.*f)(t.toStdString());
            show_();
        });
    };
    typed(re_, &ReturnAirDialog::TypedReturnFlow);
    typed(ext_, &ReturnAirDialog::TypedExhaustFlow);
    typed(sup_, &ReturnAirDialog::TypedSupplyFlow);
    typed(extTemp_, &ReturnAirDialog::TypedExhaustTemp);
    typed(inletTemp_, &ReturnAirDialog::TypedOutdoorTemp);
    // Sends tick and efficiency together, whichever of the two changed, so ticking the box again
    // stores the efficiency still standing in the field.
    auto hx2 = [this] {
        dialog_.SetExchanger2(use2_->isChecked(), eff2_->text().toStdString());
        show_();
    };
    auto hx3 = [this] {
        dialog_.SetExchanger3(use3_->isChecked(), eff3_->text().toStdString());
        show_();
    };
    connect(use2_, &QCheckBox::clicked, this, hx2);
    connect(eff2_, &QLineEdit::textEdited, this, hx2);
    connect(use3_, &QCheckBox::clicked, this, hx3);
    connect(eff3_, &QLineEdit::textEdited, this, hx3);
    connect(sort_, &QComboBox::activated, this, [this](int i) {
        dialog_.SetFlowSort(i);
        show_();
    });
    connect(ok, &QPushButton::clicked, this, [this] {
        // Without a deliver function OK simply closes. Otherwise the window closes after deliver
        // has returned true; on false it stays open with the edits intact.
        if (!deliver_ || deliver_(dialog_.model(), dialog_.efficiency())) accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    show_();
}

// Writes back the boxes that can change without being typed in: exhaust and return flow can move
// each other, and the other two are calculated.
void ReturnAirWindow::show_() {
    const ReturnAirDialog& d = dialog_;
    auto set = [](QLineEdit* e, const std::string& t) {
        // An equal text is left alone, because setText would move the cursor to the end while the
        // user is typing in the middle.
        if (e->text().toStdString() != t) e->setText(Q(t));
    };
    set(ext_, d.ExtFlow);
    set(re_, d.ReFlow);
    set(inlet_, d.InletFlow);
    set(supTemp_, d.SupTemp);
    result_->setText(Q(d.ResultText(text_)));
    diagram_->update();
}

}  // namespace kd7

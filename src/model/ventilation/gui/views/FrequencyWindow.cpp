/*
 * Lets the user scroll through the temperature classes and see the hours of each, day and night
 * side by side. The scroll bar's value is the class itself; a change goes to showClass, which
 * fetches the climate, has FrequencyRowOf make the texts and puts them in the boxes. Each hour box
 * then colours itself from its own new text, so showClass sets no colours.
 */
#include "model/ventilation/gui/views/FrequencyWindow.h"

#include "model/ventilation/gui/views/FrequencyView.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace kd7 {

// The climate function is called during construction already, so it must be set and ready to give
// its tables by then.
FrequencyWindow::FrequencyWindow(std::function<const ClimateTables&()> climate, char decimalSign, QWidget* parent)
    : QDialog(parent), climate_(std::move(climate)), sign_(decimalSign ? decimalSign : '.') {
    setObjectName("koll");
    setWindowTitle("Visa Frekvens");
    auto* g = new QGridLayout(this);
    scroll_ = new QScrollBar(Qt::Horizontal, this);
    scroll_->setObjectName("HScroll1");
    scroll_->setRange(-100, 100);
    g->addWidget(scroll_, 0, 0, 1, 4);
    auto box = [this](const QString& name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setReadOnly(true);
        return e;
    };
    for (int i = 0; i < 2; ++i) {
        text1_[i] = box(QString("Text1_%1").arg(i));
        g->addWidget(text1_[i], 1, 1 + 2 * i);
    }
    g->addWidget(new QLabel("Klass", this), 1, 0);
    g->addWidget(new QLabel("[°C]", this), 1, 2);
    auto* dag = new QRadioButton("DAG", this);
    dag->setObjectName("Option1_0");
    dag->setChecked(true);
    auto* natt = new QRadioButton("NATT", this);
    natt->setObjectName("Option1_1");
    g->addWidget(dag, 2, 1);
    g->addWidget(natt, 2, 2);
    for (int j = 0; j < 5; ++j) {
        // The caption counts from 0 while the climate's periods count from 1: Frekvens(0) shows
        // period 1.
        g->addWidget(new QLabel(QString("Frekvens(%1)=").arg(j), this), 3 + j, 0);
        // Day boxes are 0..4 and night boxes 5..9, the same order as FrequencyRow::hours, so an
        // index means the same in both.
        text2_[j] = box(QString("Text2_%1").arg(j));
        text2_[5 + j] = box(QString("Text2_%1").arg(5 + j));
        g->addWidget(text2_[j], 3 + j, 1);
        g->addWidget(text2_[5 + j], 3 + j, 2);
    }
    // Each number's background follows its size whenever it changes.
    for (QLineEdit* e : text2_)
        connect(e, &QLineEdit::textChanged, e, [e](const QString& t) {
            // textChanged also fires for text set by the program, which is the only way these
            // read-only boxes change. A text that is no number reads as 0 and gives white.
            const Colour c = FrequencyColour(t.toDouble());
            e->setStyleSheet(QString("background-color: rgb(%1, %2, %3);").arg(RedOf(c)).arg(GreenOf(c)).arg(BlueOf(c)));
        });
    // The first element of the climate's two highest-temperature rows (day, night).
    for (int i = 0; i < 2; ++i) {
        text3_[i] = box(QString("Text3_%1").arg(i));
        // Read once here; showClass leaves these two boxes alone, so they keep the figures from
        // when the window was built.
        text3_[i]->setText(QString::number(climate_().Kv_RowTable(i, 0)).replace('.', QChar(sign_)));
        g->addWidget(text3_[i], 8, 1 + i);
    }
    auto* close = new QPushButton("AVBRYT", this);
    close->setObjectName("Command1");
    g->addWidget(close, 9, 3);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int t) { showClass(t); });
    scroll_->setValue(0);
    // The bar stands at 0 already, so setValue(0) sends no valueChanged, and the first class has
    // to be shown by this call.
    showClass(0);
}

void FrequencyWindow::showClass(int t) {
    // The tables are fetched anew for each class, so a climate loaded meanwhile shows at the next
    // move of the bar.
    const FrequencyRow r = FrequencyRowOf(climate_().Kl_ClassHours, t, sign_);
    text1_[0]->setText(QString::fromStdString(r.value));
    text1_[1]->setText(QString::fromStdString(r.half));
    for (int j = 0; j < 5; ++j) {
        text2_[j]->setText(QString::fromStdString(r.hours[j]));
        text2_[5 + j]->setText(QString::fromStdString(r.hours[5 + j]));
    }
}

}  // namespace kd7

/*
 * Shows and edits how the SFP varies with the air flow, leaving the calculation to e_. A user's
 * edit runs read(), which copies the widgets into e_, and then redraw(), which fetches texts and a
 * new diagram from e_ and asks the plot to repaint. showMode() adapts the visible controls when
 * the mode changes. The painting works from the diagram kept in d_, so it shows the state of the
 * last redraw(). The three storing buttons hand a result to the caller's callback and close the
 * dialog, while the fourth closes it without storing.
 */
#include "model/ventilation/gui/system/SfpVariationWindow.h"

#include "model/ventilation/gui/views/PaintedPlot.h"

#include "model/ventilation/AirFlowUnits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The callback is moved into store_, and its parameter hides the method of the same name for the
// whole constructor body. That is why the button handler further down has to write this->store(i).
SfpVariationWindow::SfpVariationWindow(SfpDesignPresenter::Inputs in, UserDialogs& ui, std::string percentWord,
                                       std::function<void(const SfpDesignPresenter::Result&)> store, QWidget* parent)
    : QDialog(parent), e_(std::move(in), ui), store_(std::move(store)) {
    setObjectName("V_CAV_SFP");
    setWindowTitle("SFP");
    const auto said = [t = e_.text()](int n, const char* builtIn) { return Q(TextOrDefault(t, n, builtIn)); };
    auto* g = new QGridLayout(this);
    auto line = [this](const char* name, const std::string& text) {
        auto* b = new QLineEdit(Q(text), this);
        b->setObjectName(name);
        // textEdited is sent for the user's typing but not for setText, so filling a box from code
        // does not start read(). That matters during construction, when read() would meet widgets
        // that do not exist yet.
        connect(b, &QLineEdit::textEdited, this, [this] {
            read();
            redraw();
        });
        return b;
    };
    auto units = [this, &percentWord](const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(name);
        // Items are added in order of unit number, so the index that read() takes from the box is
        // the unit number itself.
        for (int s = 0; s < kAirFlowUnitCount; ++s) c->addItem(Q(AirFlowUnitText(s, percentWord)));
        connect(c, qOverload<int>(&QComboBox::activated), this, [this] {
            read();
            redraw();
        });
        return c;
    };
    limit_ = line("SFPV0", e_.limitSfp);
    low_ = line("SFPV1", e_.lowFlow);
    lowSort_ = units("LowFlowSort");
    test_ = line("TestFlöde", "");
    testSort_ = units("TestSort");
    mode_ = new QComboBox(this);
    mode_->setObjectName("SelectSFPMode");
    for (const std::string& t : e_.ModeTexts()) mode_->addItem(Q(t));
    mode_->setCurrentIndex(e_.mode());
    // The order matters. read() first saves what was typed, then SetMode may change values in e_,
    // and the limit box is refilled from them. Without the refill, the next read() would put the
    // old text back over the new value.
    connect(mode_, qOverload<int>(&QComboBox::activated), this, [this](int m) {
        read();
        e_.SetMode(m);
        limit_->setText(Q(e_.limitSfp));
        showMode();
        redraw();
    });
    freq_ = new QCheckBox(said(19903, "Varvtalsstyrning fläkt"), this);
    freq_->setObjectName("FreqContr");
    freq_->setChecked(e_.freqContr);
    connect(freq_, &QCheckBox::clicked, this, [this] {
        read();
        redraw();
    });
    limitLabel_ = new QLabel(this);
    lowLabel_ = new QLabel(said(19904, "Vid flöde"), this);
    lowInfo_ = new QLabel(this);
    lowInfo_->setObjectName("Flowinfo_0");
    testInfo_ = new QLabel(this);
    testInfo_->setObjectName("Flowinfo_1");
    result_ = new QLabel(this);
    result_->setObjectName("TestResultat");
    desc0_ = new QLabel(this);
    desc0_->setObjectName("Desc_0");
    desc1_ = new QLabel(this);
    desc1_->setObjectName("Desc_1");
    // `row` advances with the last widget of each row, so a widget inserted into a row has to go
    // before the one that carries row++.
    int row = 0;
    g->addWidget(new QLabel(said(19902, "SFP's variation med avseende på luftflödet"), this), row, 0);
    g->addWidget(mode_, row++, 1, 1, 3);
    g->addWidget(freq_, row++, 0);
    g->addWidget(limitLabel_, row, 0);
    g->addWidget(limit_, row, 1);
    g->addWidget(new QLabel("[kW/(m³/s)]", this), row++, 2);
    g->addWidget(lowLabel_, row, 0);
    g->addWidget(low_, row, 1);
    g->addWidget(lowSort_, row, 2);
    g->addWidget(lowInfo_, row++, 3);
    g->addWidget(desc0_, row++, 0, 1, 4);
    g->addWidget(desc1_, row++, 0, 1, 4);
    plot_ = new PaintedPlot([this](QWidget& w) { paintDiagram(w); }, QSize(300, 220), this);
    plot_->setObjectName("SFPGraph");
    g->addWidget(plot_, row++, 0, 1, 4);
    g->addWidget(new QLabel(said(19905, "Prova SFP för ett visst flöde: Flöde"), this), row, 0);
    g->addWidget(test_, row, 1);
    g->addWidget(testSort_, row, 2);
    g->addWidget(testInfo_, row++, 3);
    g->addWidget(result_, row++, 0, 1, 4);
    const char* names[4] = {"ok", "SaveTest_0", "SaveTest_1", "Cancel"};
    const QString captions[4] = {said(16, "OK"), said(19906, "Lägg in SFP"), said(19907, "Lägg in flöde och SFP"),
                                 said(10092, "Avbryt")};
    // The index is also the kind passed to store(): 0 for OK, 1 for the tested SFP and 2 for
    // tested flow and SFP. Index 3 only rejects the dialog.
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(captions[i], this);
        b->setObjectName(names[i]);
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a text box
        // would then press one of them and close the dialog.
        b->setAutoDefault(false);
        g->addWidget(b, row, i);
        if (i < 3) connect(b, &QPushButton::clicked, this, [this, i] { this->store(i); });
        else connect(b, &QPushButton::clicked, this, [this] { reject(); });
    }
    // Both calls use nearly all the widgets created above, so they have to stay at the end of the
    // constructor.
    showMode();
    redraw();
}

// Texts are copied as typed and left for e_ to interpret. The mode is not copied here; it reaches
// e_ only through SetMode.
void SfpVariationWindow::read() {
    e_.limitSfp = limit_->text().toStdString();
    e_.lowFlow = low_->text().toStdString();
    e_.lowSort = lowSort_->currentIndex();
    e_.testFlow = test_->text().toStdString();
    e_.testSort = testSort_->currentIndex();
    e_.freqContr = freq_->isChecked();
}

void SfpVariationWindow::showMode() {
    freq_->setVisible(e_.freqShown());
    // read() takes the flag from the check box even while the box is hidden, so the box must
    // follow e_ after a mode change or an old tick would be copied back.
    freq_->setChecked(e_.freqContr);
    limitLabel_->setText(Q(e_.limitCaption()));
    // The casts give the braced list one element type; a mix of QLabel and QLineEdit pointers
    // could not be deduced.
    for (QWidget* w : {static_cast<QWidget*>(limitLabel_), static_cast<QWidget*>(limit_)}) w->setVisible(e_.limitShown());
    for (QWidget* w : {static_cast<QWidget*>(lowLabel_), static_cast<QWidget*>(low_), static_cast<QWidget*>(lowSort_),
                       static_cast<QWidget*>(lowInfo_)})
        w->setVisible(e_.lowFlowShown());
}

void SfpVariationWindow::redraw() {
    lowInfo_->setText(Q(e_.FlowText(e_.lowFlowValue())));
    testInfo_->setText(Q(e_.FlowText(e_.testFlowValue())));
    // The diagram is stored before update(), which only schedules a repaint; paintDiagram runs
    // later and reads d_ then.
    d_ = e_.Diagram();
    result_->setText(Q(e_.TestText()));
    desc0_->setText(Q(d_.desc0));
    desc1_->setText(Q(d_.desc1));
    plot_->update();
}

void SfpVariationWindow::paintDiagram(QWidget& w) const {
    QPainter p(&w);
    p.fillRect(w.rect(), Qt::white);
    // Per cent of the design flow and SFP, −10..110 both ways.
    auto px = [&](double x) { return (x + 10) / 120 * w.width(); };
    // Widget coordinates grow downwards, so y is mirrored. In a plot 300 by 220 pixels, x = 0 and
    // 100 land at 25 and 275, and y = 100 lies at about 18 with y = 0 at about 202.
    auto py = [&](double y) { return (110 - y) / 120 * w.height(); };
    p.setPen(QColor(0xE0, 0xE0, 0xE0));
    for (int i = 0; i <= 100; i += 10) {
        p.drawLine(QPointF(px(i), py(100)), QPointF(px(i), py(0)));
        p.drawLine(QPointF(px(100), py(i)), QPointF(px(0), py(i)));
    }
    p.setPen(QColor(0xC0, 0xC0, 0xC0));
    p.drawLine(QPointF(px(0), py(0)), QPointF(px(0), py(100)));
    p.drawLine(QPointF(px(0), py(0)), QPointF(px(100), py(0)));
    // The grid and axes are already drawn by now, so without a valid diagram the plot stays empty
    // but framed.
    if (!d_.shown) return;
    p.setPen(Qt::black);
    p.drawText(QPointF(px(25), py(105)), Q(e_.DesignSfpText()) + " [kW/(m³/s)]");
    // The index of a level is its flow in per cent of the design flow. Starting at 1 joins each
    // level to the one before and draws nothing for an empty or one-element list.
    for (std::size_t i = 1; i < d_.levels.size(); ++i)
        p.drawLine(QPointF(px(double(i - 1)), py(d_.levels[i - 1])), QPointF(px(double(i)), py(d_.levels[i])));
    // The test point is marked by a vertical and a horizontal line across the whole grid, meeting
    // at the point.
    if (d_.test) {
        p.setPen(Qt::red);
        p.drawLine(QPointF(px(d_.testX), py(0)), QPointF(px(d_.testX), py(100)));
        p.drawLine(QPointF(px(0), py(d_.testY)), QPointF(px(100), py(d_.testY)));
    }
}

// The widgets are read once more so the result matches what is on screen, and the callback gets it
// before accept() ends the dialog. An empty callback is skipped and the dialog still closes.
void SfpVariationWindow::store(int kind) {
    read();
    if (store_) store_(e_.Store(kind));
    accept();
}

}  // namespace kd7

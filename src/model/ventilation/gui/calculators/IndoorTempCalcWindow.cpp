/*
 * Lets the user enter an available cooling power and searches in the background for the indoor
 * temperature limit that fits it. `start` checks the entry, copies `base_` and runs the search on
 * the copy in `worker_`; `progress` and `finished` come back to the window's thread as queued
 * calls. A found copy replaces `base_`, which is what OK hands out and what the next search starts
 * from. The widgets belong to the window's thread, and apart from posting those calls the worker
 * shares just the atomic `stop_` with it.
 */
#include "model/ventilation/gui/calculators/IndoorTempCalcWindow.h"
#include "model/ventilation/ShownIndoorLimits.h"

#include "platform/UserDialogs.h"
#include "simulation/project/KD7module.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The fallback is used both when there is no look-up and when the look-up gives an empty text.
std::string IndoorTempCalcWindow::text(int n, const char* fallback) const {
    std::string t = s_.text ? s_.text(n) : std::string();
    return t.empty() ? fallback : t;
}

QString IndoorTempCalcWindow::shown(double v, int decimals) const {
    QString t = decimals < 0 ? QString::number(v) : QString::number(v, 'f', decimals);
    // Qt writes the number with a point, which is then replaced: 21.5 becomes "21,5" with a comma
    // as sign. A zero sign leaves the point.
    if (s_.decimalSign && s_.decimalSign != '.') t.replace('.', QChar(s_.decimalSign));
    return t;
}

QString IndoorTempCalcWindow::highestShown(double v, int decimals) const {
    return !ShowsMaxIndoorTemp(v) || !std::isfinite(v) ? QString::fromUtf8("–") : shown(v, decimals);
}

// The project is taken from `s_`, as `setup` has already been moved from. This depends on `s_`
// being declared before `base_`, because members are initialised in that order.
IndoorTempCalcWindow::IndoorTempCalcWindow(Setup setup, QWidget* parent)
    : QDialog(parent), s_(std::move(setup)), base_(std::move(s_.project)) {
    setObjectName("Indoortempcalc");
    setWindowTitle("inomhustemperaturer");
    if (!base_) base_ = std::make_shared<KD7module>();
    auto* g = new QGridLayout(this);
    auto* beskr = new QLabel(
        "Vid en begränsad storlek på kyleffekt kan genom att ändra max tillåten innetemperatur ett system erhållas "
        "som har en bestämd kyleffekt. Välj storlek på kylmaskin och tryck på 'bestäm'",
        this);
    beskr->setObjectName("Beskr");
    beskr->setWordWrap(true);
    g->addWidget(beskr, 0, 0, 1, 3);
    const char* caption[3] = {"tillgänglig kyleffekt", "inomhustemp=", "aktuell kyleffekt="};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(caption[i], this);
        l->setObjectName(QString("Label%1").arg(3 + i));
        g->addWidget(l, 1 + i, 0);
    }
    const double need = MaxKylaskin(*base_);
    // Both the exact need and its rounded text are kept. A need of 12.3456 is shown as 12.35, and
    // an untouched box must still search with 12.3456.
    openingNeed_ = need;
    openingText_ = shown(need, 2);
    kylmask_ = new QLineEdit(openingText_, this);
    kylmask_->setObjectName("kylmask");
    g->addWidget(kylmask_, 1, 1);
    g->addWidget(new QLabel("kW", this), 1, 2);
    indoortemp_ = new QLabel(highestShown(base_->ventilation.Lv_MaxTillatenTemp(std::clamp(s_.u, 1, 2), 1), 2), this);
    indoortemp_->setObjectName("indoortemp");
    g->addWidget(indoortemp_, 2, 1);
    g->addWidget(new QLabel("°C", this), 2, 2);
    current_ = new QLabel(shown(need, 2), this);
    current_->setObjectName("aktuell_coolm");
    g->addWidget(current_, 3, 1);
    g->addWidget(new QLabel("kW", this), 3, 2);
    step_ = new QProgressBar(this);
    step_->setObjectName("Step");
    step_->setRange(0, 1000);
    step_->setTextVisible(false);
    step_->hide();
    g->addWidget(step_, 4, 0, 1, 3);
    opt1_ = new QPushButton("bestäm", this);
    opt1_->setObjectName("opt1");
    stop_button_ = new QPushButton(Q(text(9176, "Stoppa")), this);
    stop_button_->setObjectName("stop");
    stop_button_->setEnabled(false);
    ok_ = new QPushButton("&Ok", this);
    ok_->setObjectName("ok");
    ok_->setEnabled(false);
    cancel_ = new QPushButton("&Avbryt", this);
    cancel_->setObjectName("cancel");
    auto* row = new QHBoxLayout;
    for (QPushButton* b : {opt1_, stop_button_, ok_, cancel_}) {
        // Otherwise Enter in the power box would press one of these buttons, as push buttons in a
        // `QDialog` are auto-default.
        b->setAutoDefault(false);
        row->addWidget(b);
    }
    g->addLayout(row, 5, 0, 1, 3);
    connect(opt1_, &QPushButton::clicked, this, [this] { start(); });
    // Sets the flag without waiting, so the window stays live. The buttons change back when
    // `finished` arrives.
    connect(stop_button_, &QPushButton::clicked, this, [this] { stop_ = true; });
    connect(ok_, &QPushButton::clicked, this, [this] {
        if (searching() || !found_) return;
        if (s_.ok) s_.ok(*base_);
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
}

// The worker must have ended before the members go: it uses `this`, and destroying a joinable
// `std::thread` terminates the program.
IndoorTempCalcWindow::~IndoorTempCalcWindow() { stopAndWait(); }

// Blocks the window's thread until the search returns. This cannot deadlock on the worker's
// messages, since they are queued and the worker does not wait for them to be handled.
void IndoorTempCalcWindow::stopAndWait() {
    stop_ = true;
    if (worker_.joinable()) worker_.join();
}

void IndoorTempCalcWindow::reject() {
    // Closed while searching: the search ends after its calculation and
    // nothing of it is kept.
    stopAndWait();
    QDialog::reject();
}

void IndoorTempCalcWindow::start() {
    // Assigning to a `std::thread` that is still joinable terminates the program, so a second
    // search has to wait until `finished` has joined the first.
    if (searching()) return;
    QString t = kylmask_->text().trimmed();
    const bool untouched = t == openingText_;
    t.replace(',', '.');
    bool number = false;
    const double available = untouched ? openingNeed_ : t.toDouble(&number);
    if (untouched) number = true;
    if (!number || !std::isfinite(available)) {
        const std::string m = "\"" + kylmask_->text().toStdString() + "\" " + text(17005, "är inget tal.");
        if (s_.ui) s_.ui->message(m, text(15030, "inomhustemperaturer"), MessageIcon::Warning);
        return;
    }
    available_ = available;
    // Cleared before the thread starts; a flag left from an earlier stop would otherwise be seen
    // by the new search.
    stop_ = false;
    for (QPushButton* b : {opt1_, ok_, cancel_}) b->setEnabled(false);
    kylmask_->setEnabled(false);
    stop_button_->setEnabled(true);
    step_->setValue(0);
    step_->show();
    // The worker changes this copy while the window goes on reading `base_`. The shared pointer
    // keeps it alive until `finished` has it.
    auto work = std::make_shared<KD7module>(*base_);
    const int u = s_.u;
    auto calculate = s_.calculate;
    worker_ = std::thread([this, work, u, available, calculate] {
        CoolingSearchServices sv;
        sv.calculate = calculate;
        sv.stopRequested = [this] { return stop_.load(); };
        sv.progress = [this](double temp, double need) {
            // Runs in the worker thread, where widgets must not be touched. The two values are
            // captured by copy, as the call is handled later.
            QMetaObject::invokeMethod(this, [this, temp, need] { progress(temp, need); }, Qt::QueuedConnection);
        };
        CoolingSearchResult r = SearchCoolingLimit(*work, u, available, sv);
        QMetaObject::invokeMethod(this, [this, r, work] { finished(r, work); }, Qt::QueuedConnection);
    });
}

void IndoorTempCalcWindow::progress(double temp, double need) {
    indoortemp_->setText(shown(temp, -1));
    // With 8 kW available and a need of 10 kW the share is 0.8 and the bar stands at 800 of 1000.
    // A need below the available power is capped at a full bar, and a need of zero or less also
    // counts as full, which avoids dividing by zero.
    current_->setText(shown(need, -1));
    // The bar shows how near the need is to the machine.
    const double share = need > 0 ? std::min(1.0, std::abs(available_ / need)) : 1.0;
    step_->setValue(static_cast<int>(std::lround(1000 * share)));
}

void IndoorTempCalcWindow::finished(CoolingSearchResult r, std::shared_ptr<KD7module> work) {
    // Posting this call was the worker's last step, so the join is short. It also makes
    // `searching()` false, which lets OK and a new search through.
    if (worker_.joinable()) worker_.join();
    last_ = r;
    stop_button_->setEnabled(false);
    kylmask_->setEnabled(true);
    cancel_->setEnabled(true);
    // Above 50 °C, below 0 °C and the supply-air guard end the searching.
    const bool again = r.end != CoolingSearchEnd::AboveFifty && r.end != CoolingSearchEnd::BelowZero &&
                       r.end != CoolingSearchEnd::SupplyAirGuard;
    opt1_->setEnabled(again);
    // These ends also withdraw a temperature found earlier, so OK is disabled. After a stop or a
    // failure `found_` keeps its value, and OK still offers the earlier find in `base_`.
    if (!again) found_ = false;
    if (r.end == CoolingSearchEnd::Found) {
        // The next search starts from this found state and not from the project at opening.
        base_ = std::move(work);
        found_ = true;
        indoortemp_->setText(shown(r.maxTemp, -1));
        current_->setText(shown(r.need, 1));
        step_->hide();
    } else {
        // Nothing of a search that did not find its temperature is kept:
        // the values shown go back to those the next search starts from.
        const int u = std::clamp(s_.u, 1, 2);
        indoortemp_->setText(highestShown(base_->ventilation.Lv_MaxTillatenTemp(u, 1), -1));
        current_->setText(shown(MaxKylaskin(*base_), 2));
        // Stays empty after a stop by the user, and then no message box appears. A failure shows
        // its own reason if it has one, otherwise the general text.
        std::string m;
        if (r.end == CoolingSearchEnd::Failed) m = r.failure.empty() ? text(1798, "") : r.failure;
        else if (r.end != CoolingSearchEnd::Stopped) m = CoolingSearchMessage(r.end, text(1798, ""));
        if (!m.empty() && s_.ui) s_.ui->message(m, "inomhustemperaturer", MessageIcon::Warning);
    }
    ok_->setEnabled(found_);
}

}  // namespace kd7

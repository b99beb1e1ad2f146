#include "analysis/series/gui/ScenarioWindow.h"

#include "ui_Scenario.h"

#include "analysis/series/ParametricStudy.h"
#include "results/FysikalClass.h"
#include "results/ResultatClass.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"

#include <QApplication>
#include <QCoreApplication>
#include <QListWidget>

#include <chrono>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

const char* const kPanelHeads[] = {"Primär förändring 5 olika val", "Primär förändring 1 val",
                                   "Primär förändring 2 olika val", "Primär förändring 3 olika val",
                                   "Primär förändring 4 olika val", "Primär förändring 5 olika val"};
constexpr const char* kWait = "You have to wait for the software";

}  // namespace

Scenario::Scenario(ProjectSession& session, SessionFactory sessions, ScenarioTrims& trims,
                   const std::filesystem::path& folder, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::Scenario>()),
      session_(session),
      sessions_(std::move(sessions)),
      trims_(trims),
      folder_(folder) {
    ui_->setupUi(this);
    setObjectName("Scenario");
    ui_->ResultView->hide();
    ui_->PrimTrimPanel->hide();
    for (int i = 0; i <= 11; ++i) connect(count(i), &QLineEdit::textChanged, this, &Scenario::recount);
    for (int j = 0; j <= 7; ++j)
        connect(variationButton(j), &QPushButton::clicked, this, [this, j] { openPanel(j + 2); });
    connect(ui_->StandardValue, &QPushButton::clicked, this, [this] {
        const double c = LeadingNumber(count(parameter_)->text().toStdString());
        const int n = c >= 0 && c <= 5 ? static_cast<int>(c) : 6;
        if (n == 0 || n == 1) return;
        const auto v = StandardVariations(n);
        if (v.empty()) {
            session_.services().ui.message(kWait);
            return;
        }
        for (int k = 1; k <= n; ++k) {
            share(k)->setText(v[static_cast<std::size_t>(k - 1)].first);
            factor(k)->setText(v[static_cast<std::size_t>(k - 1)].second);
        }
    });
    connect(ui_->PrimTrim_Ok, &QPushButton::clicked, this, &Scenario::storePanel);
    connect(ui_->PrimTrim_Cancel, &QPushButton::clicked, ui_->PrimTrimPanel, &QWidget::hide);
    connect(ui_->one, &QPushButton::clicked, this, [this] {
        for (int i = 2; i <= 10; ++i) count(i)->setText("1");
    });
    connect(ui_->Calc, &QPushButton::clicked, this, &Scenario::run);
    connect(ui_->CancelCalc, &QPushButton::clicked, this, [this] {
        stop_ = true;
        ui_->ResultView->hide();
    });
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);
    recount();
}

Scenario::~Scenario() = default;

QLineEdit* Scenario::count(int i) const {
    return findChild<QLineEdit*>(QString("Paramv_%1").arg(i));
}
QPushButton* Scenario::variationButton(int j) const {
    return findChild<QPushButton*>(QString("PrimRoul_%1").arg(j));
}
QRadioButton* Scenario::quality(int i) const {
    return i == 0 ? ui_->RealSimulation_0 : i == 2 ? ui_->RealSimulation_2 : ui_->RealSimulation_1;
}
QLabel* Scenario::resText(int i) const { return i == 0 ? ui_->ResText_0 : i == 1 ? ui_->ResText_1 : ui_->ResText_2; }
QListWidget* Scenario::list() const { return ui_->ResList; }
QWidget* Scenario::resultView() const { return ui_->ResultView; }
QWidget* Scenario::variationPanel() const { return ui_->PrimTrimPanel; }
QLineEdit* Scenario::share(int k) const { return findChild<QLineEdit*>(QString("Part_%1").arg(k)); }
QLineEdit* Scenario::factor(int k) const { return findChild<QLineEdit*>(QString("Trim_%1").arg(k)); }
QPushButton* Scenario::standardButton() const { return ui_->StandardValue; }
QPushButton* Scenario::panelOk() const { return ui_->PrimTrim_Ok; }
QPushButton* Scenario::panelCancel() const { return ui_->PrimTrim_Cancel; }
QPushButton* Scenario::calcButton() const { return ui_->Calc; }
QPushButton* Scenario::oneButton() const { return ui_->one; }
QPushButton* Scenario::cancelCalcButton() const { return ui_->CancelCalc; }

ScenarioCounts Scenario::counts() const {
    ScenarioCounts c{};
    for (int i = 0; i <= 11; ++i) c[static_cast<std::size_t>(i)] = LeadingNumber(count(i)->text().toStdString());
    return c;
}

void Scenario::recount() {
    const ScenarioCounts c = counts();
    // A count of 0 in the variations keeps the per-type estimate as it was.
    if (PerTypeCalculations(c) > 0) ui_->ResText_1->setText(Q(PerTypeText(c)));
    ui_->ResText_2->setText(Q(ScenarioText(c)));
    for (int i = 2; i <= 9; ++i) variationButton(i - 2)->setVisible(c[static_cast<std::size_t>(i)] > 1);
}

void Scenario::openPanel(int p) {
    parameter_ = p;
    const double v = LeadingNumber(count(p)->text().toStdString());
    const int n = v >= 0 && v <= 5 ? static_cast<int>(v) : -1;
    if (v != n) {
        session_.services().ui.message(kWait);
        return;
    }
    if (n == 0) return;
    ui_->PrimTrimHead->setText(kPanelHeads[n]);
    if (auto* d = findChild<QLabel*>(QString("ParamvDesc_%1").arg(p))) ui_->PrimTrimId->setText(d->text());
    for (int k = 1; k <= 5; ++k) {
        share(k)->setVisible(k <= n && n >= 2);
        factor(k)->setVisible(k <= n && n >= 2);
        if (k <= n && n >= 2) {
            share(k)->setText(QString::number(static_cast<double>(trims_.at(p, k - 1, 0))));
            factor(k)->setText(QString::number(static_cast<double>(trims_.at(p, k - 1, 1))));
        }
    }
    ui_->PrimTrimPanel->show();
}

void Scenario::storePanel() {
    const double v = LeadingNumber(count(parameter_)->text().toStdString());
    const int n = v >= 0 && v <= 5 ? static_cast<int>(v) : -1;
    if (v != n) {
        session_.services().ui.message(kWait);
        return;
    }
    auto number = [](QLineEdit* e) {
        std::string t = e->text().trimmed().toStdString();
        std::replace(t.begin(), t.end(), ',', '.');
        return StudySingle(LeadingNumber(t));
    };
    for (int k = 1; n >= 2 && k <= n; ++k) {
        trims_.at(parameter_, k - 1, 0) = number(share(k));
        trims_.at(parameter_, k - 1, 1) = number(factor(k));
    }
    ui_->PrimTrimPanel->hide();
}

void Scenario::run() {
    ui_->ResultView->show();
    ui_->ResList->clear();
    ui_->MYl_0->setValue(0);
    ui_->MYl_1->setValue(0);
    recount();
    ScenarioRequest r;
    r.counts = counts();
    r.trims = trims_;
    r.quality = ui_->RealSimulation_0->isChecked() ? 0 : ui_->RealSimulation_2->isChecked() ? 2 : 1;
    r.folder = folder_;
    const KD7module& p = session_.project();
    r.loadedHeat = p.results.YearResultSet.TotalHeat()->Ene(0);
    r.loadedClimate = p.climate.tables.MyClimate.Name;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);

    const auto start = std::chrono::steady_clock::now();
    auto seconds = [start] {
        return static_cast<float>(
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count());
    };
    stop_ = false;
    ParallelOptions o;
    o.threads = threads_;
    o.stopFlag = &stop_;
    o.progress = [this, seconds](std::size_t done, std::size_t total) {
        ui_->MYl_1->setMaximum(static_cast<int>(std::min<std::size_t>(total, 1u << 30)));
        ui_->MYl_1->setValue(static_cast<int>(std::min<std::size_t>(done, 1u << 30)));
        const float each = done > 0 ? seconds() / static_cast<float>(done) : 0.15f;
        ui_->ResText_0->setText(Q("Nar är det " + std::to_string(done) + "(" + std::to_string(total) +
                                  ") beräkningar gjorda. beräknad återstående tid är " +
                                  TimSTr(each * static_cast<float>(total - done)) + "\r\ntotal åtgången tid är " +
                                  TimSTr(seconds())));
    };
    // Asked between calculations on this thread: the window answers meanwhile.
    o.stopRequested = [this] {
        QCoreApplication::processEvents();
        return stop_.load();
    };
    ui_->Calc->setEnabled(false);
    ui_->Cancel->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    outcome_ = RunScenario(r, SessionScenarioEngine(p, r, sessions_), o);
    QApplication::restoreOverrideCursor();
    ui_->Calc->setEnabled(true);
    ui_->Cancel->setEnabled(true);
    for (const std::string& line : outcome_.lines) ui_->ResList->addItem(Q(line));
    ui_->MYl_0->setMaximum(1);
    ui_->MYl_0->setValue(outcome_.stopped ? 0 : 1);
    if (!outcome_.stopped && !outcome_.refused) {
        ui_->ResText_0->setText(Q("Totalt antal beräkningar " + std::to_string(outcome_.done) +
                                  " Total åtgången tid är " + TimSTr(seconds())));
        QApplication::beep();
    }
    for (const std::string& m : outcome_.messages) session_.services().ui.message(m, "Körning av ett scenario");
}

}  // namespace kd7

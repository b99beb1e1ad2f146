/*
 * Drives a dialog that calculates a series of variants from a workbook. One button writes an input
 * template from the open project; the other gathers the boxes into a request and hands it to
 * RunSeries together with the session factory. That call is made on the window's own thread and
 * calls back between calculations to handle pending events, so clicks are served inside run(). The
 * stop button just sets the shared stop_ flag, which the run receives by pointer. When the run
 * returns, its counts go to the status line.
 */
#include "analysis/series/gui/SeriesWindow.h"

#include "ui_Multiruns.h"

#include "analysis/series/SeriesRun.h"
#include "base/Texts.h"
#include "results/ResultViewSettings.h"
#include "session/ProjectSession.h"
#include "settings/language/LanguageTexts.h"

#include <QCoreApplication>

namespace kd7 {

// noTexts_ is declared before texts_ in the class, so it already exists when texts_ binds to it
// for a null table. A table that is given is held by reference and must outlive the window.
Multiruns::Multiruns(ProjectSession& session, const TextTable* texts, SessionFactory sessions,
                     const std::filesystem::path& workbook, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::Multiruns>()),
      session_(session),
      texts_(texts ? *texts : noTexts_),
      sessions_(std::move(sessions)),
      folder_(workbook.parent_path()) {
    ui_->setupUi(this);
    // The window's own captions in the program's language; the designed caption table holds the others.
    setWindowTitle(say(12849, "Multi runs"));
    ui_->Label2->setText(say(12850, "Start Column"));
    ui_->Command2->setText(say(12851, "run"));
    ui_->Check1_0->setText(say(10272, "Total"));
    ui_->Stop->setText(say(12812, "Stopp"));
    // The box names the workbook within its folder, as the program's other
    // messages do; a name typed there is taken in that folder.
    ui_->Text1->setText(QString::fromStdString(workbook.filename().string()));
    connect(ui_->Command1, &QPushButton::clicked, this, &Multiruns::create);
    connect(ui_->Command2, &QPushButton::clicked, this, &Multiruns::run);
    connect(ui_->Stop, &QPushButton::clicked, this, [this] { stop_ = true; });
}

Multiruns::~Multiruns() = default;

// The returned function keeps a pointer to this window, so it may be called only while the window
// lives.
Texts Multiruns::texts() const {
    return [this](int n) { return texts_.Strings(n); };
}
QString Multiruns::say(int n, const char* builtIn) const {
    return QString::fromStdString(TextOrDefault(texts(), n, builtIn));
}

QLineEdit* Multiruns::path() const { return ui_->Text1; }
QLineEdit* Multiruns::firstColumn() const { return ui_->Text2; }
QLineEdit* Multiruns::lastColumn() const { return ui_->Text3; }
QCheckBox* Multiruns::output(int index) const {
    return index == 1 ? ui_->Check1_1 : index == 2 ? ui_->Check1_2 : ui_->Check1_0;
}
QPushButton* Multiruns::createButton() const { return ui_->Command1; }
QPushButton* Multiruns::runButton() const { return ui_->Command2; }
QPushButton* Multiruns::stopButton() const { return ui_->Stop; }
QLabel* Multiruns::status() const { return ui_->Status; }

// With the folder "data" and "runs.xlsx" typed, the result is "data/runs.xlsx". An empty box gives
// an empty path, which create() takes as nothing to do; an absolute name is used as typed.
std::filesystem::path Multiruns::workbook() const {
    const std::filesystem::path typed = ui_->Text1->text().trimmed().toStdString();
    if (typed.empty() || typed.is_absolute() || folder_.empty()) return typed;
    return folder_ / typed;
}

void Multiruns::create() {
    const std::filesystem::path file = workbook();
    if (file.empty()) return;
    const KD7module& p = session_.project();
    const TemplateOutcome t = WriteSeriesTemplate(p, file, texts_, SeriesUserDay(p));
    if (!t.ok)
        session_.services().ui.message(TextWith(texts(), 12854, "The template was not written: %1", {t.message}),
                                       TextOrDefault(texts(), 12849, "Multi runs"), MessageIcon::Warning);
    // After a failure the line is cleared, so an earlier "Template written" does not stay beside
    // the warning.
    ui_->Status->setText(t.ok ? say(12852, "Template written") : QString());
}

void Multiruns::run() {
    SeriesRequest r;
    r.workbook = workbook();
    r.firstColumn = ui_->Text2->text().trimmed().toStdString();
    r.lastColumn = ui_->Text3->text().trimmed().toStdString();
    r.total = ui_->Check1_0->isChecked();
    r.day = ui_->Check1_1->isChecked();
    r.night = ui_->Check1_2->isChecked();
    const KD7module& p = session_.project();
    // Read once before the run, so every variant of the series is given in the same units.
    const ResultUnits units = ViewSettingsOf(session_.services().settings, p.building.Bv_Totalyta, texts_).Units();
    stop_ = false;
    ParallelOptions o;
    o.stopFlag = &stop_;
    o.progress = [this](std::size_t done, std::size_t total) {
        ui_->Status->setText(QString("%1 / %2").arg(done).arg(total));
    };
    // Asked between calculations on this thread: the window answers meanwhile.
    o.stopRequested = [] {
        QCoreApplication::processEvents();
        // The stop request travels through stopFlag, so this hook just serves events and answers
        // no.
        return false;
    };
    // Since events are handled during the run, a click on either button would start its work
    // inside this call; both stay disabled until RunSeries returns.
    ui_->Command1->setEnabled(false);
    ui_->Command2->setEnabled(false);
    // "Stopp" stays enabled; pressed while idle it does nothing, as the run
    // above starts with the stop request cleared.
    const SeriesOutcome out = RunSeries(p, r, texts_, units, SeriesUserDay(p), session_.services().ui, sessions_, o);
    ui_->Command1->setEnabled(true);
    ui_->Command2->setEnabled(true);
    ui_->Status->setText(QString::fromStdString(TextWith(texts(), 12853, "%1 calculated, %2 written",
                                                         {std::to_string(out.calculated), std::to_string(out.written)})));
}

}  // namespace kd7

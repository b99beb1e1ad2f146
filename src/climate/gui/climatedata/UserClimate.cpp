/*
 * Builds the dialog's window, turns its clicks and edits into calls on editor_ and redraws the
 * diagram after a change. The edits go into the presenter's copy of the climate, so leaving by
 * Cancel needs no undo; Aktivate is what commits the copy. Redrawing goes through Rita_kurva,
 * which reads the scale fields anew. The curve panel is built in code and keeps the direction of
 * its transfer in importing_ until its OK hands the ticked curves to fileAction.
 */
#include "climate/gui/climatedata/UserClimate.h"

#include "climate/gui/climatedata/OwnClimatePresenter.h"
#include "platform/gui/QtDrawingSurface.h"
#include "ui_UserClimate.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

namespace kd7 {

// editor_ takes over the services, so the rest of the class reaches them through
// editor_.services().
UserClimate::UserClimate(ClimateTables& project, UserClimatePresenter::Services services, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::UserClimate>()), editor_(project, std::move(services)) {
    ui_->setupUi(this);
    setObjectName("UserClimate");
    // The captions the designed caption table does not hold, in the program's language.
    const std::pair<QAbstractButton*, std::pair<int, const char*>> buttons[] = {
        {ui_->Command1, {12811, "Rita"}},
        {ui_->Cancel, {12827, "&Lämna menyn"}},
        {ui_->ok, {286, "&OK"}},
        {ui_->Aktivate, {12855, "&Verkställ"}},
        {ui_->DoOneLevel, {12855, "&Verkställ"}},
        {ui_->DoOneLevelCold, {12856, "Verkställ"}},
        {ui_->Autoscale_0, {12829, "Automatisk skala"}},
        {ui_->Autoscale_1, {12830, "Manuell skala"}},
        {ui_->Period_1, {12831, "Dagperiod"}},
        {ui_->Period_2, {12832, "Nattperiod"}},
        {ui_->DIAGRAM_1, {12833, "Fiktivtemperatur"}},
        {ui_->ImpK, {12834, "importera tempkurvor"}},
        {ui_->ExpK, {12835, "exportera tempkurvor"}}};
    // This has to come after setupUi, which writes the designed captions.
    for (const auto& [b, t] : buttons) b->setText(text(t.first, t.second));
    ui_->Label_2->setText(text(12828, "Antal temperaturnivå (ange ett värde mellan 2 och uppåt)"));
    QRadioButton* modes[4] = {ui_->Mode_0, ui_->Mode_1, ui_->Mode_2, ui_->Mode_3};
    // clicked is emitted for the user's clicks, not for setChecked, so checking a button in code
    // does not switch the panel.
    for (int i = 0; i < 4; ++i) connect(modes[i], &QRadioButton::clicked, this, [this, i] { showMode(i); });
    QRadioButton* periods[3] = {ui_->Period_0, ui_->Period_1, ui_->Period_2};
    QRadioButton* diagrams[3] = {ui_->DIAGRAM_0, ui_->DIAGRAM_1, ui_->DIAGRAM_2};
    for (int i = 0; i < 3; ++i) {
        // The option is set before the redraw because Draw selects its curves by it.
        connect(periods[i], &QRadioButton::clicked, this, [this, i] {
            editor_.SetPeriod(i);
            Rita_kurva();
        });
        connect(diagrams[i], &QRadioButton::clicked, this, [this, i] {
            editor_.SetDiagram(i);
            Rita_kurva();
        });
    }
    for (QRadioButton* b : {ui_->Autoscale_0, ui_->Autoscale_1})
        connect(b, &QRadioButton::clicked, this, [this] { Rita_kurva(); });
    for (QLineEdit* e : {ui_->maxv, ui_->minv}) connect(e, &QLineEdit::textEdited, this, [this] { Rita_kurva(); });
    connect(ui_->Command1, &QPushButton::clicked, this, [this] { Rita_kurva(); });
    connect(ui_->DoOneLevel, &QPushButton::clicked, this, [this] {
        // For a refused text the presenter returns false before it touches the copy, so there is
        // nothing to redraw.
        if (editor_.DoOneLevel(ui_->OneLevelTemp->text().toStdString())) Rita_kurva();
    });
    connect(ui_->DoOneLevelCold, &QPushButton::clicked, this, [this] {
        if (editor_.DoOneLevelCold(ui_->OneLevelColdTemp->text().toStdString())) Rita_kurva();
    });
    connect(ui_->Text3, &QLineEdit::textEdited, this, [this](const QString& t) {
        // The list is rebuilt at each keystroke: typing 12 gives no entry after the 1 and twelve
        // after the 2. While it is empty the box is disabled.
        const std::vector<std::string> list = editor_.LevelList(t.toStdString());
        ui_->nivanr->clear();
        for (const std::string& s : list) ui_->nivanr->addItem(QString::fromStdString(s));
        if (!list.empty()) ui_->nivanr->setCurrentIndex(0);
        ui_->nivanr->setEnabled(!list.empty());
    });
    connect(ui_->Aktivate, &QPushButton::clicked, this, [this] {
        // Commit runs the calculation before the dialog closes; without an edit it does nothing
        // and the dialog just closes.
        editor_.Commit();
        accept();
    });
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);
    // setText does not emit textEdited, so filling in the limits draws nothing yet; the first
    // drawing is the last step of the constructor.
    ui_->maxv->setText("30");
    ui_->minv->setText("-30");
    ui_->nivanr->setEnabled(false);
    // The panel must exist before the import and export buttons can open it, as showCurvePanel
    // uses its pointers untested.
    buildCurvePanel();
    const bool files = static_cast<bool>(editor_.services().chooseFile);
    for (QPushButton* b : {ui_->load, ui_->store, ui_->ImpK, ui_->ExpK}) b->setEnabled(files);
    // The button's caption serves as the title of the file dialog, and all four curves are taken.
    connect(ui_->load, &QPushButton::clicked, this,
            [this] { fileAction(true, {true, true, true, true}, ui_->load->text().toStdString()); });
    connect(ui_->store, &QPushButton::clicked, this,
            [this] { fileAction(false, {true, true, true, true}, ui_->store->text().toStdString()); });
    connect(ui_->ImpK, &QPushButton::clicked, this, [this] { showCurvePanel(true); });
    connect(ui_->ExpK, &QPushButton::clicked, this, [this] { showCurvePanel(false); });
    showMode(0);
    Rita_kurva();
}

UserClimate::~UserClimate() = default;

// An empty text or one beginning with '<' counts as not found; the fallback, held as UTF-8, is
// used instead.
QString UserClimate::text(int n, const char* fallback) const {
    const std::string t = editor_.services().text ? editor_.services().text(n) : std::string();
    return t.empty() || t.front() == '<' ? QString::fromUtf8(fallback) : QString::fromStdString(t);
}

void UserClimate::buildCurvePanel() {
    curvePanel_ = new QFrame(this);
    curvePanel_->setObjectName("ImpExpPic");
    curvePanel_->setFrameShape(QFrame::Box);
    auto* l = new QVBoxLayout(curvePanel_);
    curveTitle_ = new QLabel(curvePanel_);
    l->addWidget(curveTitle_);
    const char* captions[4] = {"Dag Fiktiv Utetemp", "Dag Verklig Utetemp", "Natt Fiktiv Utetemp", "Natt Verklig Utetemp"};
    // The index is the curve's place in PatternCurves and also picks its text, from 13528 for 0 to
    // 13531 for 3, so the captions must keep this order.
    for (int i = 0; i < 4; ++i) {
        curveChoice_[i] = new QCheckBox(text(13528 + i, captions[i]), curvePanel_);
        curveChoice_[i]->setObjectName(QString("ImpExportChois_%1").arg(i));
        l->addWidget(curveChoice_[i]);
    }
    auto* row = new QHBoxLayout;
    auto* ok = new QPushButton(text(286, "&OK"), curvePanel_);
    ok->setObjectName("ImpExportOk");
    auto* cancel = new QPushButton(text(287, "&Avbryt"), curvePanel_);
    cancel->setObjectName("ImpExportCancel");
    row->addWidget(ok);
    row->addWidget(cancel);
    l->addLayout(row);
    ui_->right->addWidget(curvePanel_);
    curvePanel_->hide();
    connect(cancel, &QPushButton::clicked, this, [this] { closeCurvePanel(); });
    connect(ok, &QPushButton::clicked, this, [this] {
        PatternCurves chosen{};
        bool any = false;
        // The assignment stands to the left of ||, so it runs for each box even when an earlier
        // one was ticked.
        for (std::size_t i = 0; i < 4; ++i) any = (chosen[i] = curveChoice_[i]->isChecked()) || any;
        const bool import = importing_;
        const std::string title = curveTitle_->text().toStdString();
        // Closing only hides the panel, so the ticks are still there at its next opening. With
        // none ticked no file is asked for.
        closeCurvePanel();
        if (any) fileAction(import, chosen, title);
    });
}

// importing_ holds the direction until the panel's OK reads it; pressing the other button while
// the panel is open switches direction and title.
void UserClimate::showCurvePanel(bool import) {
    importing_ = import;
    curveTitle_->setText(import ? text(13526, "Importera tempkurvor för ...") : text(13527, "Exportera tempkurvor för ..."));
    // The curves are chosen here, not by the frames beside.
    for (QWidget* w : {static_cast<QWidget*>(ui_->PeriodF), static_cast<QWidget*>(ui_->LockTemp),
                       static_cast<QWidget*>(ui_->seldiagram)})
        w->setEnabled(false);
    curvePanel_->show();
}

void UserClimate::closeCurvePanel() {
    curvePanel_->hide();
    ui_->PeriodF->setEnabled(true);
    ui_->seldiagram->setEnabled(true);
    // The lock frame has no use of its own: it stays as the layout has it.
}

// The chooser is told whether to save, the opposite of import, and no choice ends the action.
// Saving adds .txt to a name without an extension: dag becomes dag.txt, dag.dat stays. Loading
// redraws only if the presenter took the curves.
void UserClimate::fileAction(bool import, const PatternCurves& curves, const std::string& title) {
    const auto& choose = editor_.services().chooseFile;
    if (!choose) return;
    const std::optional<std::filesystem::path> file = choose(!import, title);
    if (!file) return;
    if (!import) {
        std::filesystem::path target = *file;
        if (target.extension().empty()) target += ".txt";
        editor_.SavePattern(target, curves);
    } else if (editor_.LoadPattern(*file, curves)) {
        Rita_kurva();
    }
}

void UserClimate::showMode(int mode) {
    QWidget* panels[4] = {ui_->Modescreen_0, ui_->Modescreen_1, ui_->Modescreen_2, ui_->Modescreen_3};
    for (int i = 0; i < 4; ++i) panels[i]->setVisible(i == mode);
}

// The limits are read in degrees and passed on in automatic scale too, where Draw ignores them. A
// field that holds no number counts as 0.
void UserClimate::Rita_kurva() {
    const bool manual = ui_->Autoscale_1->isChecked();
    editor_.Draw(ui_->Kurva->surface(), manual, OwnClimatePresenter::Number(ui_->minv->text().toStdString()).value_or(0),
                 OwnClimatePresenter::Number(ui_->maxv->text().toStdString()).value_or(0));
    ui_->Kurva->refresh();
}

}  // namespace kd7

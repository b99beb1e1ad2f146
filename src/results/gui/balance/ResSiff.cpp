/*
 * Shows the run's figures in two tables and passes the user's choices to the presenter. A change
 * of mode or prefix goes to the presenter first and then to show_(), which reads the figures
 * afresh and rebuilds both tables with their help buttons. The copy buttons take their content
 * from the presenter rather than from the tables, while the printout is assembled from the
 * project's results. The caption and colour follow the kind of run and are checked again when the
 * window becomes active.
 */
#include "results/gui/balance/ResSiff.h"

#include "base/Texts.h"
#include "platform/UserDialogs.h"
#include "print/PageForm.h"
#include "print/ResultPages.h"
#include "output/CalculationSummary.h"
#include "output/RunFigures.h"
#include "print/gui/PdfPrint.h"
#include "settings/language/Language.h"
#include "settings/language/LanguageTable.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/program/NciBox.h"

#include "ui_ResSiff.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QPushButton>
#include <QHeaderView>
#include <QMimeData>
#include <QTableWidget>

#include <filesystem>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Row i of the table stays rows[i] even for a row that is not visible, since it is hidden rather
// than left out; addHelpButtons counts on the same numbering.
void Fill(QTableWidget* t, const std::vector<const FigureRow*>& rows, const ResultFigures& f,
          const kd7::Texts& text) {
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setColumnCount(7);  // the figures and the row's "?"
    t->setRowCount(static_cast<int>(rows.size()));
    // The third power column is the run's highest power of the day and the
    // night, not the design power the design-power window and the check
    // use: its head says which.
    t->setHorizontalHeaderLabels({Q(text(481) + " " + f.powerHead), Q(text(480)), Q(text(20965)),
                                  Q(text(481) + " " + f.energyHead), Q(text(480)), Q(text(2872)), QString()});
    // The header item exists only once the labels have been set, so the tooltip has to follow
    // them.
    t->horizontalHeaderItem(2)->setToolTip(Q(text(20842)));
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    QStringList labels;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const FigureRow& r = *rows[i];
        labels << Q(r.label);
        const int at = static_cast<int>(i);
        for (int k = 0; k < 3; ++k) {
            t->setItem(at, k, new QTableWidgetItem(Q(r.power[static_cast<std::size_t>(k)])));
            t->setItem(at, 3 + k, new QTableWidgetItem(Q(r.energy[static_cast<std::size_t>(k)])));
            t->item(at, k)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            t->item(at, 3 + k)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        t->setRowHidden(at, !r.visible);
    }
    t->setVerticalHeaderLabels(labels);
}

}  // namespace

// presenter_ is declared before s_ and so is built first, from services before it is moved;
// services.settings is dereferenced here and must not be null. The project is held by reference
// and has to outlive the window.
ResSiff::ResSiff(const KD7module& project, const FileState& files, ResSiffServices services, QWidget* parent)
    : QDialog(parent), project_(project), presenter_(project, files, *services.settings), s_(std::move(services)),
      ui_(std::make_unique<Ui::ResSiff>()) {
    ui_->setupUi(this);
    const auto& text = presenter_.inputs().text;
    // An empty text leaves the designed one in place.
    auto own = [&](int n, QWidget* w, const char* property) {
        const std::string t = text(n);
        if (!t.empty()) w->setProperty(property, Q(t));
    };
    own(2868, this, "windowTitle");
    own(2881, ui_->dataval_0, "text");
    own(2884, ui_->dataval_1, "text");
    own(3457, ui_->prefix, "text");
    own(2877, ui_->Command3, "text");
    own(1053, ui_->Command2, "text");
    own(48, ui_->Command1, "text");
    own(8542, ui_->copyknapp, "text");
    own(287, ui_->OK_butt, "text");
    own(2870, ui_->Label6, "text");
    (presenter_.wholeBuilding() ? ui_->dataval_1 : ui_->dataval_0)->setChecked(true);
    // setChecked does not emit clicked, so setting the mode from code starts no refresh.
    connect(ui_->dataval_0, &QRadioButton::clicked, this, [this] {
        presenter_.SetWholeBuilding(false);
        show_();
    });
    connect(ui_->dataval_1, &QRadioButton::clicked, this, [this] {
        presenter_.SetWholeBuilding(true);
        show_();
    });
    connect(ui_->prefix, &QCheckBox::toggled, this, [this](bool on) {
        presenter_.SetAutoPrefix(on);
        show_();
    });
    // Command3 opens and closes the net-demand panel. While it is open Command1 and Command2 are
    // hidden, and the button carries text 2919 instead of 2877.
    connect(ui_->Command3, &QPushButton::clicked, this, [this] {
        const bool open = !ui_->b_netto->isVisible();
        ui_->b_netto->setVisible(open);
        ui_->Command1->setVisible(!open);
        ui_->Command2->setVisible(!open);
        const std::string t = presenter_.inputs().text(open ? 2919 : 2877);
        if (!t.empty()) ui_->Command3->setText(Q(t));
    });
    connect(ui_->Command1, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(Q(presenter_.ClipboardText())); });
    connect(ui_->copyknapp, &QPushButton::clicked, this, [this] {
        const auto cells = presenter_.Sheet();
        // The clipboard takes ownership of mime. It offers both forms, and the program pasted into
        // picks the one it can use.
        auto* mime = new QMimeData;
        mime->setText(Q(SheetAsTabText(cells)));
        mime->setHtml(Q(SheetAsHtml(cells)));
        QApplication::clipboard()->setMimeData(mime);
    });
    connect(ui_->Command2, &QPushButton::clicked, this, [this] {
        const KD7module& p = project_;
        ResultPageInput in;
        in.designPowerLocked = p.supply.DesignPowerSettings.Locked == 1;
        in.rows.Bv_Totalyta = p.building.Bv_Totalyta;
        in.rows.YearWord = presenter_.inputs().text(736);
        // The calculation's summary is added only while the results are current; otherwise in.text
        // stays as default-constructed.
        if (p.results.ResultsCurrent)
            in.text = RunFiguresOf(
                SummarizeCalculation({p.climate.tables, p.building, p.ventilation, p.supply, p.run, p.results}, {}));
        const PageFormSources src = s_.pageSources ? s_.pageSources() : PageFormSources{};
        const std::string name =
            TextOrDefault([this](int k) { return s_.settings->Language().Strings(k); }, 16835, "Resultat");
        // The lambda holds in and src by reference, so it can be used only until this handler
        // returns.
        ChoosePdfAndPrint(*s_.settings, *s_.ui, name + ".pdf", "KD7 " + name,
                          [&](Printing& e) { PrintResults(e, p.results.YearResultSet, in, src); });
    });
    connect(ui_->OK_butt, &QPushButton::clicked, this, [this] { reject(); });
    show_();
    showKindOfRun();
}

// Defined here because unique_ptr needs the complete Ui::ResSiff to delete it, and the header only
// declares it.
ResSiff::~ResSiff() = default;

QTableWidget* ResSiff::table() const { return ui_->Figures; }
QTableWidget* ResSiff::netTable() const { return ui_->NetFigures; }

void ResSiff::done(int r) {
    // The mode is kept for the next opening.
    presenter_.SetWholeBuilding(ui_->dataval_1->isChecked());
    QDialog::done(r);
}

// Has to run after a change to the presenter for the window to follow. The row pointers gathered
// here point into f and are used only during this call.
void ResSiff::show_() {
    const ResultFigures& f = presenter_.figures();
    // The project by its file's name, as the main window's title names it:
    // where it lies on disk is no figure of the run.
    const std::string& file = presenter_.inputs().projectFile;
    // Only the last part of the path is shown, extension included: "jobs/house.dat" becomes
    // "house.dat". Without a file the presenter's label is used.
    ui_->Text1->setText(file.empty() ? Q(f.projectLabel)
                                     : QString::fromStdString(std::filesystem::path(file).filename().string()));
    ui_->Text2->setText(Q(f.changeLabel));
    std::vector<const FigureRow*> rows, net;
    for (const FigureRow& r : f.rows) rows.push_back(&r);
    for (const FigureRow& r : f.net) net.push_back(&r);
    Fill(ui_->Figures, rows, f, presenter_.inputs().text);
    Fill(ui_->NetFigures, net, f, presenter_.inputs().text);
    addHelpButtons(ui_->Figures, rows, "ask_");
    addHelpButtons(ui_->NetFigures, net, "ask_net_");
}

// setCellWidget hands the button to the table and replaces the one set there before, so repeated
// refreshes do not pile up buttons.
void ResSiff::addHelpButtons(QTableWidget* t, const std::vector<const FigureRow*>& rows, const char* prefix) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* ask = new QPushButton("?", t);
        ask->setObjectName(QString("%1%2").arg(prefix).arg(i));
        ask->setAutoDefault(false);
        // Copied by value, as the row behind the pointer may be gone by the time of the click.
        const int help = rows[i]->helpText;
        connect(ask, &QPushButton::clicked, this, [this, help] {
            const LanguageTable texts(s_.settings->Language());
            NciBox box(Q(presenter_.inputs().text(help)), windowTitle(), texts, this);
            box.exec();
        });
        t->setCellWidget(static_cast<int>(i), 6, ask);
    }
}

void ResSiff::showKindOfRun() {
    const bool batch = s_.batchResultShown && s_.batchResultShown();
    const std::string t = presenter_.inputs().text(batch ? 2925 : 2868);
    if (!t.empty()) setWindowTitle(Q(t));
    // Light grey for a single run, yellow for a combined one: on the window,
    // the net-demand panel, the mode options and the prefix box.
    const QString colour = batch ? "#FFFF00" : "#C0C0C0";
    for (QWidget* w : {static_cast<QWidget*>(this), ui_->b_netto, static_cast<QWidget*>(ui_->dataval_0),
                       static_cast<QWidget*>(ui_->dataval_1), static_cast<QWidget*>(ui_->prefix)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, QColor(colour));
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
}

// The kind of run can change while another window is in use, so it is asked for again on each
// activation. The event still goes on to QDialog.
bool ResSiff::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) showKindOfRun();
    return QDialog::event(e);
}

}  // namespace kd7

/*
 * A dialog that lists the entries of a measures package with a check box each and applies the
 * ticked ones. The form holds the analysis and its context; the menu, the template button and the
 * favourites act on these and call fillList() when the entries may have changed. apply() turns the
 * ticks into flags by position, so the list must stay in the order of form_.Entries().
 */
#include "analysis/gui/SetTotalMeasuresWindow.h"

#include "analysis/gui/TotalAnalysWindow.h"

#include "session/ProjectSession.h"
#include "ui_Set_totalmeasures.h"

#include <QMenuBar>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

Set_totalmeasures::Set_totalmeasures(ProjectSession& session, kd7::Texts text, QWidget* parent)
    : QDialog(parent),
      form_(session, text),
      ui_(std::make_unique<Ui::Set_totalmeasures>()) {
    ui_->setupUi(this);
    auto* bar = new QMenuBar(this);
    // Keeps the menu inside the dialog on platforms that would move it to the system's menu bar.
    bar->setNativeMenuBar(false);
    // Needs the layout that setupUi() creates, so it cannot come earlier.
    layout()->setMenuBar(bar);
    QMenu* file = bar->addMenu("Arkiv");
    file->setObjectName("mnuArkiv");
    auto add = [this](QMenu* m, const char* name, const char* caption, auto slot) {
        QAction* a = m->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    add(file, "mnuLoad", "Hämta Åtgärdspaket", [this] {
        if (LoadTemplate(form_.analysis(), form_.context())) fillList();
    });
    add(file, "Mnusave", "Spara Åtgärdspaket", [this] {
        std::string caption;
        // The title changes only after a successful save that also gave a caption.
        if (SaveTemplate(form_.analysis(), form_.context(), &caption) && !caption.empty()) setWindowTitle(Q(caption));
    });
    add(file, "MnusaveAs", "Spara Åtgärdspaket som ...", [this] {
        std::string caption;
        if (SaveTemplateAs(form_.analysis(), form_.context(), &caption)) setWindowTitle(Q(caption));
    });
    favourites_ = std::make_unique<FavouritesMenu>(this, bar, form_.favourites(), form_.context(),
                                                  [this](const Favourite& f) {
                                                      const FavouriteOutcome out =
                                                          ApplyFavourite(form_.analysis(), f, form_.context());
                                                      if (out.caption) setWindowTitle(Q(*out.caption));
                                                      // The caption and the list are updated
                                                      // independently, as a favourite's outcome may call
                                                      // for either.
                                                      if (out.countStep) fillList();
                                                  });

    connect(ui_->Command1, &QPushButton::clicked, this, [this] {
        if (form_.LoadTemplate()) fillList();
    });
    connect(ui_->Implement, &QPushButton::clicked, this, [this] { apply(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);
    fillList();
    // Comes after the menus are built, so their Swedish captions are there to be translated;
    // without a language they stay.
    if (text) TranslateDesignCaptions(*this, text, TotalAnalysCaptions());
}

Set_totalmeasures::~Set_totalmeasures() = default;

// Rebuilds the list from the form, which clears earlier ticks.
void Set_totalmeasures::fillList() {
    ui_->Check1->clear();
    for (const std::string& e : form_.Entries()) {
        auto* item = new QListWidgetItem(Q(e), ui_->Check1);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // Qt draws the check box only once a check state is set, so the flag alone is not enough.
        item->setCheckState(Qt::Unchecked);
    }
}

void Set_totalmeasures::apply() {
    // One flag per row: with the first and third of three entries ticked, this becomes true,
    // false, true.
    std::vector<bool> ticked;
    for (int i = 0; i < ui_->Check1->count(); ++i) {
        QListWidgetItem* item = ui_->Check1->item(i);
        const bool on = item->checkState() == Qt::Checked;
        ticked.push_back(on);
        if (on) item->setBackground(QColor(0, 255, 0));
    }
    // The outcome is stored before accept() closes the dialog, so it is ready when the caller
    // continues.
    outcome_ = form_.Apply(ticked);
    accept();
}

}  // namespace kd7

/*
 * Acts as a hub between the draft and two wall editors: fill() rebuilds the rows from
 * overview_.draft.walls, and editSelected() picks the editor by the wall's SimpleData. The
 * accepted signal of an editor leads back through fill() and stored_, and may open the other
 * editor for the same wall. Apart from the copy in opened_, the window works on the live draft, so
 * cancelling means writing that copy back.
 */
#include "model/envelope/gui/facades/Walls.h"

#include "model/envelope/gui/constructions/ConstructionOverview.h"
#include "model/envelope/gui/facades/FormCaptions.h"
#include "model/envelope/gui/facades/WallList.h"
#include "model/envelope/gui/facades/WallParts.h"
#include "model/envelope/gui/facades/Wall_Simple.h"
#include "platform/UserDialogs.h"
#include "ui_Walls.h"

namespace kd7 {

Walls::Walls(ConstructionOverview& overview, std::function<void()> stored, QWidget* parent)
    : QDialog(parent), overview_(overview), stored_(std::move(stored)), form_(std::make_unique<Ui::Walls>()) {
    form_->setupUi(this);
    ApplyFormCaptions(*this, [this](int n) { return overview_.languageText(n); },
                      {{"", 13020}, {"NrOfFacadesLabel", 13021}, {"Facade_Edit", 13022}, {"ok", 13023}, {"Cancel", 13024}});
    // Cancel puts the draft back as the list found it.
    opened_ = std::make_unique<EnvelopeDraft>(overview_.draft);
    // The copy in opened_ is taken before this call, so Cancel also undoes what the synchronising
    // changes in the walls.
    SyncWallsWithInput(overview_.draft.walls, overview_.draft.building);
    // The list holds the building's four facades, no more and no fewer, so
    // it offers neither adding nor removing a wall.
    form_->Facade_Add->hide();
    form_->Facade_Remove->hide();
    // Connected before fill() and the first selection, so that the edit button follows the row
    // from the start; row -1 means nothing is chosen.
    connect(form_->Facade_List, &QListWidget::currentRowChanged, this,
            [this](int row) { form_->Facade_Edit->setVisible(row >= 0); });
    connect(form_->Facade_Edit, &QPushButton::clicked, this, [this] { editSelected(); });
    connect(form_->ok, &QPushButton::clicked, this, [this] { accept(); });
    connect(form_->Cancel, &QPushButton::clicked, this, [this] { reject(); });
    fill();
    form_->Facade_List->setCurrentRow(form_->Facade_List->count() - 1);
}

Walls::~Walls() = default;

void Walls::reject() {
    // An editor still open goes first, so it cannot write after the restore.
    if (auto* open = findChild<Wall_Simple*>("Wall_Simple")) open->close();
    if (auto* open = findChild<WallParts*>("WallParts")) open->close();
    if (opened_) overview_.draft = *opened_;
    QDialog::reject();
}

void Walls::fill() {
    // Clearing the list loses the current row, so it is read first and set again if the rebuilt
    // list still has it.
    const int row = form_->Facade_List->currentRow();
    form_->NrOfFacades->setText(QString::number(overview_.draft.walls.NrOfWall()));
    form_->Facade_List->clear();
    for (const std::string& e : WallListEntries(overview_.draft.walls, [this](int n) { return overview_.languageText(n); }))
        form_->Facade_List->addItem(QString::fromStdString(e));
    if (row >= 0 && row < form_->Facade_List->count()) form_->Facade_List->setCurrentRow(row);
}

Wall_Simple* Walls::editSelected() {
    const int row = form_->Facade_List->currentRow();
    if (row < 0) return nullptr;
    // Rows count from 0 and walls from 1: row 2 is wall 3.
    selected_ = row + 1;
    if (!overview_.draft.walls.Wall(selected_).SimpleData) {
        editParts(selected_);
        return nullptr;
    }
    return editSimple(selected_);
}

Wall_Simple* Walls::editSimple(int index) {
    if (auto* open = findChild<Wall_Simple*>("Wall_Simple")) {
        open->raise();
        return open;
    }
    auto* w = new Wall_Simple(overview_, index, this);
    w->setObjectName("Wall_Simple");
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::WindowModal);
    // The editor is deleted by a deferred delete after closing, so w can still be asked for
    // turnedComplex() here. fill() comes before stored_, so the callback meets a list that already
    // shows the change.
    connect(w, &QDialog::accepted, this, [this, w, index] {
        fill();
        if (stored_) stored_();
        // "Ändra till komplex vägg" goes on in the wall-parts window.
        if (w->turnedComplex()) editParts(index);
    });
    w->show();
    return w;
}

WallParts* Walls::editParts(int index) {
    if (auto* open = findChild<WallParts*>("WallParts")) {
        open->raise();
        return open;
    }
    auto* w = new WallParts(overview_, index, this);
    w->setObjectName("WallParts");
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::WindowModal);
    connect(w, &QDialog::accepted, this, [this, w, index] {
        fill();
        if (stored_) stored_();
        if (w->turnedSimple()) editSimple(index);
    });
    w->show();
    return w;
}

}  // namespace kd7

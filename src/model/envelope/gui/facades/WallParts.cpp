/*
 * Builds the wall-parts window in code and keeps it in step with a presenter that edits a copy of
 * one wall. Text typed in the part boxes reaches that copy through applyBoxes, which runs before
 * another part is chosen, a part is added, or the window closes with OK or as a simple wall. fill,
 * showTotals and showPart then read everything back from the presenter. accept alone writes to the
 * overview's draft, and it marks the facade as changed only if the building input really differs.
 */
#include "model/envelope/gui/facades/WallParts.h"

#include "model/envelope/gui/constructions/ConstructionOverview.h"
#include "model/envelope/gui/facades/WallList.h"
#include "platform/UserDialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kd7 {

// The presenter's two callbacks hold a reference to the overview, as the window itself does, so
// the overview must outlive the window.
WallParts::WallParts(ConstructionOverview& overview, int wallIndex, QWidget* parent)
    : QDialog(parent),
      overview_(overview),
      wallIndex_(wallIndex),
      presenter_(
          overview.draft.walls.Wall(wallIndex), [&overview](int n) { return overview.languageText(n); },
          [&overview](const std::string& t) { return overview.parsed(t); }, overview.decimalSign()) {
    // Takes the place of QObject::tr within the constructor: it looks a text up by number and uses
    // the Swedish fallback when the text is empty or starts with '<'.
    auto tr = [this](int n, const char* fallback) {
        const std::string t = overview_.languageText(n);
        return QString::fromStdString(t.empty() || t.front() == '<' ? std::string(fallback) : t);
    };
    auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        return b;
    };
    auto field = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setMinimumWidth(90);
        return e;
    };
    setWindowTitle(tr(13000, "Väggdelar"));
    auto* main = new QVBoxLayout(this);
    auto* head = new QGridLayout;
    head->addWidget(new QLabel(tr(13001, "Namn"), this), 0, 0);
    name_ = field("Namn_Text");
    head->addWidget(name_, 0, 1);
    head->addWidget(new QLabel(tr(13002, "Antal delar"), this), 1, 0);
    count_ = new QLabel(this);
    count_->setObjectName("NrOfParts");
    head->addWidget(count_, 1, 1);
    main->addLayout(head);

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    list_ = new QListWidget(this);
    list_->setObjectName("Part_List");
    left->addWidget(list_);
    auto* listButtons = new QHBoxLayout;
    auto* add = button("Part_Add", tr(13006, "Lägg till del"));
    auto* remove = button("Part_Remove", tr(13007, "Ta bort del"));
    listButtons->addWidget(add);
    listButtons->addWidget(remove);
    left->addLayout(listButtons);
    columns->addLayout(left);

    auto* part = new QGridLayout;
    part->addWidget(new QLabel(tr(13003, "Namn på delen"), this), 0, 0);
    partName_ = field("PartName_Text");
    part->addWidget(partName_, 0, 1);
    part->addWidget(new QLabel(tr(13004, "Area [m²]"), this), 1, 0);
    partArea_ = field("PartArea_Text");
    part->addWidget(partArea_, 1, 1);
    part->addWidget(new QLabel(tr(13005, "U-värde [W/m²·°C]"), this), 2, 0);
    partU_ = field("PartUVal_Text");
    part->addWidget(partU_, 2, 1);
    auto* change = button("Part_Change", tr(13008, "Ändra del"));
    part->addWidget(change, 3, 1);
    part->addWidget(new QLabel(tr(13010, "Väggens area"), this), 4, 0);
    sumArea_ = new QLabel(this);
    sumArea_->setObjectName("SumArea");
    part->addWidget(sumArea_, 4, 1);
    part->addWidget(new QLabel(tr(13011, "Väggens U-värde (medel)"), this), 5, 0);
    meanU_ = new QLabel(this);
    meanU_->setObjectName("MeanU");
    part->addWidget(meanU_, 5, 1);
    part->setRowStretch(6, 1);
    columns->addLayout(part);
    main->addLayout(columns);

    auto* buttons = new QHBoxLayout;
    auto* simple = button("ToSimple", tr(13009, "Ändra till enkel vägg"));
    buttons->addWidget(simple);
    buttons->addStretch();
    auto* ok = button("ok", tr(13012, "OK"));
    auto* cancel = button("Cancel", tr(13013, "Avbryt"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    main->addLayout(buttons);

    name_->setText(QString::fromStdString(presenter_.wall().Name));
    connect(name_, &QLineEdit::editingFinished, this, [this] { presenter_.SetName(name_->text().toStdString()); });
    // What is typed in the part's boxes goes with it when another part is
    // chosen or a new one added, as with OK.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int i) {
        // Nothing is to be done when no row is current or when the row is already the presenter's
        // part.
        if (i < 0 || i == presenter_.Current()) return;
        const int old = presenter_.Current();
        // The list has moved on when this signal arrives, but the presenter is still at the old
        // part, so the boxes are stored there. Calling Select first would write them into the
        // newly chosen part.
        if (!applyBoxes()) {
            // A refused value takes the list back to the old row, silently, so that this handler
            // does not run again.
            const QSignalBlocker block(list_);
            list_->setCurrentRow(old);
            return;
        }
        // Only the row just left gets a new text. A full fill() would clear the list in the middle
        // of its own row change.
        if (old >= 0 && old < list_->count())
            list_->item(old)->setText(QString::fromStdString(presenter_.Entries()[static_cast<std::size_t>(old)]));
        presenter_.Select(i);
        showTotals();
        showPart();
    });
    connect(add, &QPushButton::clicked, this, [this] {
        // The boxes are stored first because Add makes the new part current, and fill would then
        // replace what was typed. At the presenter's limit Add returns false and no part is added.
        if (!applyBoxes() || !presenter_.Add()) return;
        fill();
        partName_->setFocus();
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        // The boxes are not applied here, so a part can be removed even while one of them holds no
        // valid number.
        if (presenter_.Remove()) fill();
    });
    connect(change, &QPushButton::clicked, this, [this] { changePart(); });
    for (QLineEdit* e : {partName_, partArea_, partU_})
        connect(e, &QLineEdit::returnPressed, this, [this] { changePart(); });
    connect(simple, &QPushButton::clicked, this, [this] {
        // What is typed must be in the copy before ToSimple turns the parts into one wall. A
        // refused value leaves the wall complex and the window open.
        if (!changePart()) return;
        presenter_.ToSimple();
        // Set before accept, which otherwise would apply the boxes again and ask for parts with an
        // area.
        turnedSimple_ = true;
        accept();
    });
    connect(ok, &QPushButton::clicked, this, [this] { accept(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    fill();
}

WallParts::~WallParts() = default;

void WallParts::fill() {
    {
        // Keeps the row handler from running while the list is only half filled; totals and boxes
        // are refreshed explicitly afterwards.
        const QSignalBlocker block(list_);
        list_->clear();
        for (const std::string& e : presenter_.Entries()) list_->addItem(QString::fromStdString(e));
        if (presenter_.Current() >= 0) list_->setCurrentRow(presenter_.Current());
    }
    showTotals();
    showPart();
}

void WallParts::showTotals() {
    // The totals come from the stored parts, so a number being typed counts only once applyBoxes
    // has taken it.
    count_->setText(QString::number(presenter_.Count()));
    sumArea_->setText(QString::fromStdString(presenter_.AreaText()));
    meanU_->setText(QString::fromStdString(presenter_.UValueText()));
}

void WallParts::showPart() {
    // With no part left the boxes are hidden and emptied, and applyBoxes then has nothing to read.
    const bool any = presenter_.Current() >= 0;
    for (QLineEdit* e : {partName_, partArea_, partU_}) e->setVisible(any);
    partName_->setText(QString::fromStdString(presenter_.PartName()));
    partArea_->setText(QString::fromStdString(presenter_.PartArea()));
    partU_->setText(QString::fromStdString(presenter_.PartUValue()));
}

// The part's boxes go into the copy first, so a change not yet confirmed
// is not lost by OK; a box that is no number is told and keeps the window.
bool WallParts::applyBoxes() {
    // No part means nothing to store, which is no failure. For a complex wall accept goes on to
    // Refusal, which tells the user that an area is missing.
    if (presenter_.Current() < 0) return true;
    if (const auto refused = presenter_.Change(partName_->text().toStdString(), partArea_->text().toStdString(),
                                               partU_->text().toStdString())) {
        overview_.dialogs().message(*refused, "KD7", MessageIcon::Warning);
        return false;
    }
    return true;
}

bool WallParts::changePart() {
    if (!applyBoxes()) return false;
    fill();
    return true;
}

void WallParts::accept() {
    // Reads the name box once more, so the name does not depend on the box having lost focus
    // first.
    presenter_.SetName(name_->text().toStdString());
    if (!turnedSimple_) {
        if (!changePart()) return;
        // Returning without QDialog::accept keeps the window open and the draft untouched.
        if (const auto refused = presenter_.Refusal()) {
            overview_.dialogs().message(*refused, "KD7", MessageIcon::Warning);
            return;
        }
    }
    EnvelopeDraft& d = overview_.draft;
    // A reference into the draft: the assignment below replaces the draft's own wall, and
    // StoreComplexWall, which looks the wall up in d.walls, then sums the new parts.
    XX_Wall_Class& w = d.walls.Wall(wallIndex_);
    const BuildingInput before = d.building;
    // The sum and mean go into the facade either way; a wall turned simple
    // keeps them as its own values.
    w = presenter_.wall();
    if (w.SimpleData) {
        // Walls count from 1 and facade rows from 0, so wall 3 writes row 2. Column 1, the mass,
        // is not written here.
        const int j = wallIndex_ - 1;
        d.building.Bv_Wall(j, 0) = w.Wall_Simple().WallArea;
        d.building.Bv_Wall(j, 2) = w.Wall_Simple().WallUval;
    } else {
        StoreComplexWall(d.walls, wallIndex_, d.building);
    }
    // Changing only a name alters the wall record but not the building input, so the facade is not
    // marked as changed.
    if (!(d.building == before)) {
        d.facadeChanged = true;
        // The names are joined with " - ", so an earlier "A" becomes "A - Väggdelar".
        d.changedParts = d.changedParts.empty() ? "Väggdelar" : d.changedParts + " - Väggdelar";
    }
    QDialog::accept();
}

}  // namespace kd7

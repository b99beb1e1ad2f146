/*
 * Shows a small panel beside a cost cell under the pointer and lets the user copy or edit the
 * tariff behind that cost. The event filter set on the cells turns a cell's name into a unit
 * number; pointerOnCost remembers it, fills and places the panel and starts the hide timer. Both
 * buttons act on the remembered unit. The shown line and the copied text come from the supply of
 * the last run, while editing changes the project's own supply and then calculates again.
 */
#include "results/gui/TariffPanel.h"

#include "analysis/PriceForms.h"
#include "analysis/gui/Fjarrvarmetaxa_man.h"
#include "output/SupplyTariffInfo.h"
#include "platform/Folders.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>

namespace kd7 {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The pattern is compiled once and shared by the child search and the event filter. The captured
// digits are the cell's zero-based index, so ValueSum3_2 belongs to unit 3.
const QRegularExpression& CostCellName() {
    static const QRegularExpression name(QStringLiteral("^ValueSum3_(\\d+)$"));
    return name;
}

}  // namespace

TariffPanel::TariffPanel(ProjectSession& session, Texts text, QWidget* parent)
    : QFrame(parent), session_(session), text_(std::move(text)) {
    setObjectName(QStringLiteral("DescribeTaxa"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    tariffFavourites = UserDataFolder();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("DescribeTaxa_Label"));
    layout->addWidget(label_);
    auto* buttons = new QHBoxLayout;
    // The constructor's text argument has been moved from by now, so the captions are read from
    // the member.
    edit_ = new QPushButton(Q(TextOrDefault(text_, 15652, "Ändra taxa")), this);
    edit_->setObjectName(QStringLiteral("EditTaxa"));
    copy_ = new QPushButton(Q(TextOrDefault(text_, 15653, "Kopiera taxeberäkningen")), this);
    copy_->setObjectName(QStringLiteral("COPY"));
    buttons->addWidget(edit_);
    buttons->addWidget(copy_);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(edit_, &QPushButton::clicked, this, &TariffPanel::editTariff);
    connect(copy_, &QPushButton::clicked, this, &TariffPanel::copyTariff);
    hideTimer_ = new QTimer(this);
    hideTimer_->setObjectName(QStringLiteral("TimerhideTaxa"));
    // Single shot: each start() begins the five seconds anew, so pointer events that keep coming
    // keep the panel up.
    hideTimer_->setSingleShot(true);
    hideTimer_->setInterval(5000);
    connect(hideTimer_, &QTimer::timeout, this, &QWidget::hide);
    // A child widget that is not hidden explicitly would appear together with its parent.
    hide();
}

void TariffPanel::watchCostCells(QWidget* root) {
    // Qt does not call the same filter twice for one object, so a repeated call over old and new
    // cells does no harm.
    for (QWidget* cell : root->findChildren<QWidget*>(CostCellName())) cell->installEventFilter(this);
}

bool TariffPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        const QRegularExpressionMatch m = CostCellName().match(watched->objectName());
        // The widget check is what makes the static_cast below valid. The event is only observed
        // and still reaches the cell.
        if (m.hasMatch() && watched->isWidgetType())
            pointerOnCost(m.captured(1).toInt() + 1, static_cast<QWidget*>(watched));
    }
    return QFrame::eventFilter(watched, event);
}

void TariffPanel::pointerOnCost(int unit, QWidget* cell) {
    unit_ = unit;
    const std::string& sign = session_.services().settings.DecimalSign;
    // Only the first character of the setting is used; an empty setting gives a comma.
    const auto line = TariffDescription(session_.project().run.SupplyRun.EnergySupply, unit, text_,
                                        sign.empty() ? ',' : sign.front());
    if (!line) return;
    label_->setText(Q(*line));
    // The panel must have its new size before the clamping below, which reads width() and
    // height().
    adjustSize();
    // Below the cost cell (1500 twips), at the left of the unit's tap-water cost.
    QWidget* left = cell->parentWidget()
                        ? cell->parentWidget()->findChild<QWidget*>(QStringLiteral("ValueT3_%1").arg(unit - 1))
                        : nullptr;
    QWidget* host = parentWidget();
    // The cells and the panel can have different parents, so positions are taken in window
    // coordinates and then mapped back to the panel's parent.
    const int x = (left ? left : cell)->mapTo(host->window(), QPoint(0, 0)).x();
    const int y = cell->mapTo(host->window(), QPoint(0, 0)).y() + 100;
    QPoint at = host->mapFrom(host->window(), QPoint(x, y));
    // Keeps the panel inside its parent: with a parent 800 wide and a panel 300 wide, x 650
    // becomes 500. The inner max keeps the upper bound from going below 0 when the panel is the
    // larger one, since std::clamp needs ordered bounds.
    at.setX(std::clamp(at.x(), 0, std::max(0, host->width() - width())));
    at.setY(std::clamp(at.y(), 0, std::max(0, host->height() - height())));
    move(at);
    raise();
    show();
    hideTimer_->start();
}

// The panel stays while the pointer is on it, so that its buttons can be reached.
void TariffPanel::enterEvent(QEnterEvent* event) {
    hideTimer_->stop();
    QFrame::enterEvent(event);
}

void TariffPanel::leaveEvent(QEvent* event) {
    // Hiding the panel under the pointer can also bring a leave event; a hidden panel needs no
    // timer.
    if (isVisible()) hideTimer_->start();
    QFrame::leaveEvent(event);
}

void TariffPanel::copyTariff() {
    // The last run's tariff holds its calculation.
    if (const Taxesystem_man_Class* t = UnitTariff(session_.project().run.SupplyRun.EnergySupply, unit_))
        QApplication::clipboard()->setText(Q(t->CopyData()));
}

void TariffPanel::editTariff() {
    Primärenergi& set = session_.project().supply.EnergySupply;
    if (!UnitTariff(set, unit_)) return;
    // The dialog below runs its own event loop, so the panel and its timer are put away first.
    hideTimer_->stop();
    hide();
    // The window edits a copy; the project takes it only on OK with a change.
    PrimärEnergiUnits& unit = *set.Unit(unit_);
    PriceAdvanced edited = unit.Price;
    Fjarrvarmetaxa_man w(edited, session_.services().ui, tariffFavourites, window());
    w.setObjectName(QStringLiteral("Fjarrvarmetaxa"));
    w.setTexts(text_);
    // An OK that changes nothing leaves the project as it is: the window's
    // boxes give back the tariff as they show it, so compare with that.
    PriceAdvanced shown = unit.Price;
    TariffEditor(shown).Commit(shown);
    if (w.exec() != QDialog::Accepted || edited == shown) return;
    unit.Price = edited;
    // The new price is in place before the calculation, and the signal comes last, so that its
    // receivers find the new results.
    session_.SetChangeTime();
    session_.Calculate("Taxeändring");
    emit recalculated();
}

}  // namespace kd7

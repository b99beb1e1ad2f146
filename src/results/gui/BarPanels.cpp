/*
 * Lets the user choose, rename and copy result bars from the result window. The name and copy
 * panels are built once, hidden, and refilled at each opening, while the bar choice is a modal
 * dialog made anew for each call. Bars are numbered from 1 but list rows and button indexes from
 * 0, so the code shifts by one between them. A copy takes its source from `CurrentBar`, which
 * OpenCopyPanel sets before copyTo can run. Renaming and copying both end with `barsChanged`.
 */
#include "results/gui/BarPanels.h"

#include "base/Texts.h"
#include "results/StoredResultSets.h"
#include "session/ProjectSession.h"
#include "settings/language/LanguageTexts.h"
#include "settings/ProgramSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace kd7 {

namespace {
// Reads the string as UTF-8; toStdString in the rename step writes UTF-8 back, so names with
// accents survive the round trip.
QString Q(const std::string& s) { return QString::fromStdString(s); }
// The name panel starts 460 twips down the window, below the view buttons.
constexpr int kNamePanelTop = 460 / 15;
}  // namespace

BarPanels::BarPanels(ResultPresenter& presenter, QWidget* window, QComboBox* barList)
    : QObject(window), presenter_(presenter), window_(window), barList_(barList) {
    // Both panels must exist before the event filter and the presenter's hook are set, because
    // their handlers use the widgets without a check.
    buildNamePanel();
    buildCopyPanel();
    // A right click on the list renames; the left button keeps choosing the bar shown.
    barList_->installEventFilter(this);
    const TextTable& t = presenter_.texts();
    barList_->setToolTip(Q(TextOrDefault([&t](int n) { return t.Strings(n); }, 15160, "Bar names (right-click: rename)")));
    // The presenter may outlive the window: a panel that is gone picks nothing.
    presenter_.chooseBar = [self = QPointer<BarPanels>(this)](const std::vector<std::string>& names) {
        return self ? self->ChooseBar(names) : ResultPresenter::BarChoice{};
    };
}

// With the box unticked, a click on a name sets the result and closes the panel. With it ticked, a
// click only records `marked`: the third button and then OK gives {3, true}, and OK with no button
// clicked gives {0, false}. Leaving the panel by its close button or Esc returns the default
// choice.
ResultPresenter::BarChoice BarPanels::ChooseBar(const std::vector<std::string>& names) {
    const TextTable& t = presenter_.texts();
    QDialog panel(window_);
    panel.setObjectName(QStringLiteral("witchsaple"));
    panel.setWindowTitle(Q(t.Strings(4368)));
    auto* layout = new QVBoxLayout(&panel);
    layout->addWidget(new QLabel(Q(TextOrDefault([&t](int n) { return t.Strings(n); }, 15158,
                                                 "Choose the bar for the results")),
                                 &panel));
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    auto* box = new QCheckBox(Q(TextOrDefault([&t](int n) { return t.Strings(n); }, 15156,
                                              "Always store new results in the chosen bar")),
                              &panel);
    box->setObjectName(QStringLiteral("AutoGraphSelect"));
    ResultPresenter::BarChoice choice;
    int marked = 0;
    // Eighteen name buttons at most, three columns.
    const int count = std::min<int>(static_cast<int>(names.size()), 18);
    std::vector<QPushButton*> buttons;
    for (int i = 0; i < count; ++i) {
        auto* b = new QPushButton(Q(names[static_cast<std::size_t>(i)]), &panel);
        b->setObjectName(QStringLiteral("StapleName_%1").arg(i));
        b->setCheckable(true);
        // Auto-exclusive buttons under one parent act as a group, so the button shown pressed is
        // the one `marked` holds.
        b->setAutoExclusive(true);
        grid->addWidget(b, i / 3, i % 3);
        buttons.push_back(b);
        // `i` is copied because it changes with the loop. The locals taken by reference stay
        // valid, since exec returns only when the panel has closed.
        connect(b, &QPushButton::clicked, &panel, [&, i] {
            marked = i + 1;
            if (box->isChecked()) return;  // OK makes the marked bar the automatic one
            choice = {i + 1, false};
            panel.accept();
        });
    }
    layout->addWidget(box);
    auto* ok = new QPushButton(Q(t.Strings(16)), &panel);
    ok->setObjectName(QStringLiteral("witchsaple_ok"));
    layout->addWidget(ok);
    connect(ok, &QPushButton::clicked, &panel, [&] {
        // The box is read when OK is clicked: if it was unticked after a bar was marked, the
        // choice stays at its default.
        if (box->isChecked()) choice = {marked, marked > 0};
        panel.accept();
    });
    panel.exec();
    return choice;
}

void BarPanels::buildNamePanel() {
    const TextTable& t = presenter_.texts();
    namePanel_ = new QFrame(window_);
    namePanel_->setObjectName(QStringLiteral("EditNameBase"));
    namePanel_->setFrameShape(QFrame::Box);
    namePanel_->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(namePanel_);
    auto* heading = new QLabel(Q(t.Strings(4368)), namePanel_);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    nameList_ = new QListWidget(namePanel_);
    nameList_->setObjectName(QStringLiteral("EditName_List"));
    layout->addWidget(nameList_, 1);
    nameDesc_ = new QLabel(namePanel_);
    nameDesc_->setObjectName(QStringLiteral("EditName_Desc"));
    layout->addWidget(nameDesc_);
    nameText_ = new QLineEdit(namePanel_);
    nameText_->setObjectName(QStringLiteral("EditName_Text"));
    layout->addWidget(nameText_);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(Q(t.Strings(16)), namePanel_);
    ok->setObjectName(QStringLiteral("EditName_Ok"));
    auto* cancel = new QPushButton(Q(t.Strings(5020)), namePanel_);
    cancel->setObjectName(QStringLiteral("EditName_Cancel"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    namePanel_->hide();

    // Moving to another row refills the label and the edit field, so several bars can be renamed
    // before OK.
    connect(nameList_, &QListWidget::currentRowChanged, this, &BarPanels::selectName);
    // What is typed goes at once into the entry being renamed.
    connect(nameText_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // textEdited comes only from typing, not from setText, so filling the field in selectName
        // does not write back into the list.
        if (QListWidgetItem* item = nameList_->currentItem()) item->setText(text);
    });
    connect(ok, &QPushButton::clicked, this, [this] {
        std::vector<std::string> names;
        // Row order is bar order: names[0] belongs to bar 1. Every row is sent, changed or not.
        for (int i = 0; i < nameList_->count(); ++i) names.push_back(nameList_->item(i)->text().toStdString());
        presenter_.RenameBars(names);
        namePanel_->hide();
        emit barsChanged();
    });
    // Cancel needs no undo, because the edits live only in the list and OpenNamePanel rebuilds
    // that from the stored names.
    connect(cancel, &QPushButton::clicked, namePanel_, &QWidget::hide);
}

void BarPanels::OpenNamePanel() {
    // At least one row is always listed, so the clamp of the row below has a valid range: a
    // setting of 0 gives 1 row, 40 gives 25.
    const int n = std::clamp<int>(presenter_.session().services().settings.StaplesPropNrOfCol, 1, 25);
    // Signals are held back so that selectName does not run on a half-filled list.
    nameList_->blockSignals(true);
    nameList_->clear();
    for (int i = 1; i <= n; ++i) nameList_->addItem(Q(presenter_.bars().Staplename(i)));
    nameList_->blockSignals(false);
    // A list with no selection reports -1, which becomes row 0.
    nameList_->setCurrentRow(std::clamp(barList_->currentIndex(), 0, n - 1));
    // Called directly as well, so the label and field are filled even if setCurrentRow emits no
    // change.
    selectName(nameList_->currentRow());
    // The top offset is 30 pixels by integer division, so a window 600 high leaves the panel 570.
    // The lower bound keeps the height from going negative in a very low window.
    namePanel_->setGeometry(0, kNamePanelTop, window_->width(), std::max(0, window_->height() - kNamePanelTop));
    namePanel_->raise();
    namePanel_->show();
    nameText_->setFocus();
}

void BarPanels::selectName(int row) {
    // The row is -1 when the list has no current item.
    if (row < 0 || row >= nameList_->count()) return;
    const TextTable& t = presenter_.texts();
    nameDesc_->setText(Q(TextWith([&t](int n) { return t.Strings(n); }, 15157, "Rename bar no. %1",
                                  {std::to_string(row + 1)})));
    nameText_->setText(nameList_->item(row)->text());
}

void BarPanels::buildCopyPanel() {
    copyPanel_ = new QFrame(window_);
    copyPanel_->setObjectName(QStringLiteral("Flyttaruta"));
    copyPanel_->setFrameShape(QFrame::Box);
    copyPanel_->setAutoFillBackground(true);
    auto* layout = new QGridLayout(copyPanel_);
    const TextTable& t = presenter_.texts();
    layout->addWidget(new QLabel(Q(TextOrDefault([&t](int n) { return t.Strings(n); }, 15159, "Copy the bar onto:")),
                                 copyPanel_),
                      0, 0, 1, 4);
    for (int i = 0; i < kCopyButtons; ++i) {
        auto* b = new QPushButton(copyPanel_);
        b->setObjectName(QStringLiteral("Flytta_%1").arg(i));
        // Row 0 holds the heading across all four columns; button 5 lands in row 2, column 1.
        layout->addWidget(b, 1 + i / 4, i % 4);
        copyButtons_[i] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { copyTo(i + 1); });
    }
    copyTimer_ = new QTimer(this);
    copyTimer_->setObjectName(QStringLiteral("Flyttarutatimer"));
    copyTimer_->setSingleShot(true);
    copyTimer_->setInterval(5000);
    connect(copyTimer_, &QTimer::timeout, copyPanel_, &QWidget::hide);
    copyPanel_->hide();
}

void BarPanels::OpenCopyPanel(int bar) {
    const int n = presenter_.session().services().settings.StaplesPropNrOfCol;
    // With a single bar there is nothing to copy onto. A source may lie beyond the twelve buttons:
    // bar 15 of 20 is accepted, and then no button is disabled.
    if (n <= 1 || bar < 1 || bar > std::min(n, 25)) return;
    // Kept as the source that copyTo reads when a button is clicked.
    presenter_.bars().CurrentBar = bar;
    for (int i = 0; i < kCopyButtons; ++i) {
        QPushButton* b = copyButtons_[i];
        const bool shown = i < n;
        b->setText(shown ? Q(presenter_.bars().Staplename(i + 1)) : QString());
        b->setVisible(shown);
        // A bar cannot be copied onto itself.
        b->setEnabled(shown && i + 1 != bar);
    }
    copyPanel_->adjustSize();
    copyPanel_->move(0, 0);
    copyPanel_->raise();
    copyPanel_->show();
    // Starting a running timer begins the 5 seconds again, so reopening the panel gives it the
    // full time.
    copyTimer_->start();
}

void BarPanels::copyTo(int bar) {
    // Stopped first, so that an old timeout cannot hide a panel opened later.
    copyTimer_->stop();
    copyPanel_->hide();
    CopyBarFigures(presenter_.bars(), presenter_.bars().CurrentBar, bar);
    emit barsChanged();
}

bool BarPanels::eventFilter(QObject* watched, QEvent* event) {
    if (watched == barList_ && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        const auto* m = static_cast<QMouseEvent*>(event);
        if (m->button() == Qt::RightButton) {
            // The press is swallowed too, but the panel opens on release, when the click is
            // complete.
            if (event->type() == QEvent::MouseButtonRelease) OpenNamePanel();
            return true;  // not the list's own popup
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kd7

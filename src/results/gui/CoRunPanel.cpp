/*
 * Builds a fixed-width panel of buttons over its parent window and switches the main window's
 * menus with it. `enter()` records and turns off the locked menus, fills in the texts, places the
 * panel and shows it; `leave()` puts the menus back from that record and hides it. Clicks only
 * emit `action` or `returnRequested`, so the receiver must call `leave()` itself. The menu lookup
 * given to `enter()` is kept, because `leave()` needs it again.
 */
#include "results/gui/CoRunPanel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace kd7 {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

CoRunPanel::CoRunPanel(Texts text, QWidget* parent) : QFrame(parent), text_(std::move(text)) {
    setObjectName(QStringLiteral("BatchVeiw"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(Q(TextOrDefault(text_, 3227, "ÅTERGÅ TILL NORMAL LÄGE")), this);
    heading->setObjectName(QStringLiteral("Label8"));
    layout->addWidget(heading);
    return_ = new QPushButton(this);
    return_->setObjectName(QStringLiteral("Cancel_0"));
    return_->setMinimumHeight(33);
    layout->addWidget(return_);
    files_ = new QLabel(this);
    files_->setObjectName(QStringLiteral("Filnamnl"));
    files_->setWordWrap(true);
    files_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(files_, 1);
    // Top to bottom as the run's user needs them: the printouts, a new run,
    // then settings, about and the end in one row.
    struct Button {
        int index, text;
        const char* builtIn;
    };
    // The order here is the order on screen. The index is separate: it is what `action` carries
    // and the place in `buttons_`, so a button can be moved without changing what it asks for.
    const Button column[] = {{PrintPerM2, 3226, "Skriv ut resultat per m²"},
                             {PrintWhole, 3224, "Skriv ut resultat för hela byggnaden"},
                             {PrintFiles, 3223, "Skriv ut lista på filer"},
                             {NewRun, 3225, "Ny samkörning"}};
    const Button row[] = {{Settings, 314, "Inställningar"}, {About, 312, "Om KD7"}, {End, 5745, "Avsluta programmet"}};
    auto make = [this](const Button& b) {
        auto* p = new QPushButton(Q(TextOrDefault(text_, b.text, b.builtIn)), this);
        p->setObjectName(QStringLiteral("Knappar_%1").arg(b.index));
        // The index is copied into the handler, since `b` refers to an array that is gone once the
        // constructor returns.
        connect(p, &QPushButton::clicked, this, [this, i = b.index] { emit action(i); });
        buttons_[b.index] = p;
        return p;
    };
    for (const Button& b : column) layout->addWidget(make(b));
    auto* last = new QHBoxLayout;
    for (const Button& b : row) last->addWidget(make(b));
    layout->addLayout(last);
    connect(return_, &QPushButton::clicked, this, &CoRunPanel::returnRequested);
    setFixedWidth(330);
    hide();
}

// Null for an index outside 0 to 6.
QPushButton* CoRunPanel::button(int index) const { return index >= 0 && index < 7 ? buttons_[index] : nullptr; }

void CoRunPanel::enter(const std::string& files, const std::string& returnFile, const MenuItem& menus,
                       bool batchMemory) {
    menus_ = menus;
    // The lookup may itself be empty, and it may find no such item; both leave `figures` null and
    // the check mark is then taken as off.
    QAction* figures = menus_ ? menus_("MNUHelp_ShowResInSiff") : nullptr;
    // Asked before `Enter()`, so that it tells whether the view was already shown when this call
    // began.
    const bool again = state_.Shown();
    const bool mark = state_.Enter(batchMemory, figures && figures->isChecked());
    if (figures) figures->setChecked(mark);
    if (menus_)
        for (std::size_t i = 0; i < CoRunView::kLockedMenus.size(); ++i)
            if (QAction* a = menus_(std::string(CoRunView::kLockedMenus[i]))) {
                // On a repeated `enter()` the menus are already off. Recording them again would
                // store false for each, and `leave()` could no longer turn them on.
                if (!again) wasEnabled_[i] = a->isEnabled();
                a->setEnabled(false);
            }
    files_->setText(Q(files));
    // The return opens the first zone pair's file.
    return_->setText(Q(returnFile.empty() ? TextOrDefault(text_, 15655, "Tillbaka")
                                          : TextWith(text_, 15654, "Öppna %1",
                                                     {std::filesystem::path(returnFile).filename().string()})));
    if (QWidget* host = parentWidget()) {
        host->setWindowTitle(Q(TextOrDefault(text_, 3232, "Resultat")));
        // At least 380 high or the size hint, but no more than the parent's height less 80, a
        // limit that itself never drops below 200. With a hint of 450, a parent of 600 gives 450,
        // a parent of 400 gives 320 and a parent of 250 gives 200.
        resize(width(), std::min(std::max(sizeHint().height(), 380), std::max(200, host->height() - 80)));
        // Uses the height just set, so it must follow the resize. A parent of 250 with a panel of
        // 200 gives y = 50; with more room y stops at 75.
        move(40, std::min(75, std::max(0, host->height() - height())));
    }
    raise();
    show();
}

// Without an earlier `enter()` the lookup is empty, and only the state and the panel's visibility
// are touched.
void CoRunPanel::leave() {
    const bool mark = state_.Leave();
    if (menus_) {
        if (QAction* figures = menus_("MNUHelp_ShowResInSiff")) figures->setChecked(mark);
        // Every menu the view turned off comes back as it was, the Edit menu too.
        for (std::size_t i = 0; i < CoRunView::kLockedMenus.size(); ++i)
            if (QAction* a = menus_(std::string(CoRunView::kLockedMenus[i]))) a->setEnabled(wasEnabled_[i]);
    }
    hide();
}

}  // namespace kd7

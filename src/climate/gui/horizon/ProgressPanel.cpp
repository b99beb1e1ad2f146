/*
 * Shows how far a calculation has come in a panel over its window and lets Stop interrupt it.
 * PanelDialogs::progress starts the panel and returns a Progress object whose values go on to
 * show(), which moves the bar and lets Qt handle waiting events. A click on Stop is handled there
 * and writes 1 into the window's own flag, which cancelRequested reads back. Destroying the
 * Progress object lifts the input filter and hides the panel.
 */
#include "climate/gui/horizon/ProgressPanel.h"

#include "ui_ProgressPanel.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QPointer>

namespace kd7 {

ProgressPanel::ProgressPanel(int& runV, QWidget* parent)
    : QFrame(parent), runV_(runV), ui_(std::make_unique<Ui::ProgressPanel>()) {
    ui_->setupUi(this);
    caption_ = ui_->ActV;
    bar_ = ui_->ActvBase;
    stop_ = ui_->Stop;
    connect(stop_, &QPushButton::clicked, this, [this] { runV_ = 1; });
    hide();
}

ProgressPanel::~ProgressPanel() = default;

void ProgressPanel::start(std::string_view title) {
    caption_->setText(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
    bar_->setRange(0, 1000);
    bar_->setValue(0);
    move(0, 0);
    raise();
    // The two-argument show() hides the inherited one, hence the qualified call.
    QFrame::show();
}

void ProgressPanel::show(double done, double total) {
    // The bar has 1000 steps: 3 of 4 gives 750, and done beyond total stays at 1000.
    bar_->setValue(total > 0 ? static_cast<int>(1000 * std::min(1.0, done / total)) : 0);
    // The calculation runs on this thread: the window repaints and Stop
    // answers, and no other input is taken while it runs: a click elsewhere
    // (another horizon window, a menu) would change the horizon being drawn.
    if (!running_) {
        running_ = true;
        qApp->installEventFilter(this);
    }
    QApplication::processEvents();
}

bool ProgressPanel::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::Close:
            // True swallows the event. Objects that are not widgets must pass, since the native
            // window gets a click before the button does and Stop would otherwise never answer.
            return watched != stop_ && watched->isWidgetType();
        default:
            return false;
    }
}

void ProgressPanel::setCaption(std::string_view text) {
    caption_->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void ProgressPanel::finish() {
    if (running_) {
        qApp->removeEventFilter(this);
        running_ = false;
    }
    hide();
}

namespace {

class PanelProgress final : public Progress {
public:
    explicit PanelProgress(ProgressPanel& panel) : panel_(&panel) {}
    ~PanelProgress() override {
        if (panel_) panel_->finish();
    }
    void setValue(double done, double total) override {
        if (panel_) panel_->show(done, total);
    }
    void setText(std::string_view text) override {
        if (panel_) panel_->setCaption(text);
    }
    bool cancelRequested() const override { return panel_ && panel_->stopRequested(); }

private:
    // Turns null if the panel is destroyed first, and the calls above then do nothing.
    QPointer<ProgressPanel> panel_;
};

}  // namespace

std::unique_ptr<Progress> PanelDialogs::progress(std::string_view title) {
    panel_.start(title);
    return std::make_unique<PanelProgress>(panel_);
}

}  // namespace kd7

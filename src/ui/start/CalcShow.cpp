#include "ui/start/CalcShow.h"

#include "ui_CalcShow.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

QPointer<CalcShow> current;

class CalcShowProgress final : public Progress {
public:
    CalcShowProgress(QWidget* parent, const std::string& text, CalcShowDialogs::Seen& seen)
        : w_(new CalcShow(text, parent)), seen_(seen) {
        ++seen_.windows;
        seen_.label = text;
        w_->setAttribute(Qt::WA_DeleteOnClose);
        w_->show();
        current = w_;
    }
    ~CalcShowProgress() override {
        if (w_) w_->close();
    }
    void setValue(double done, double total) override {
        if (!w_) return;
        w_->setShare(done, total);
        seen_.fullest = std::max(seen_.fullest, w_->bar());
        // Painted at once, without running the event loop: a run never
        // handles events, so nothing it was called from (a dialog's OK, a
        // window being deleted) can change under it.
        w_->repaint();
    }
    void setText(std::string_view text) override {
        if (w_ && !text.empty()) w_->setLabel(std::string(text));
    }
    bool cancelRequested() const override { return !w_ || w_->closedByUser(); }

private:
    QPointer<CalcShow> w_;
    CalcShowDialogs::Seen& seen_;
};

}  // namespace

CalcShow::CalcShow(const std::string& text, QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::CalcShow>()) {
    ui_->setupUi(this);
    setObjectName("CALCSHOW");
    ui_->descr->setText(QString::fromStdString(text));
}

CalcShow::~CalcShow() = default;

void CalcShow::setShare(double done, double total) {
    // A climate of one class has nothing to walk: its one class fills the bar.
    const double share = total > 0 ? std::clamp(done / total, 0.0, 1.0) : 1.0;
    ui_->FV->setValue(static_cast<int>(std::lround(share * kFull)));
}

int CalcShow::bar() const { return ui_->FV->value(); }

void CalcShow::setLabel(const std::string& text) { ui_->descr->setText(QString::fromStdString(text)); }

std::string CalcShow::label() const { return ui_->descr->text().toStdString(); }

void CalcShow::reject() {
    closed_ = true;
    QDialog::reject();
}

std::string CalcShowDialogs::calculatingText() const {
    const std::string t = texts_ ? texts_(5298) : std::string();
    return t.empty() || t.front() == '<' ? std::string("BERÄKNING PÅGÅR") : t;
}

std::unique_ptr<Progress> CalcShowDialogs::progress(std::string_view title) {
    return std::make_unique<CalcShowProgress>(parent_, title.empty() ? calculatingText() : std::string(title), seen_);
}

CalcShow* CalcShowDialogs::shown() { return current.data(); }

}  // namespace kd7

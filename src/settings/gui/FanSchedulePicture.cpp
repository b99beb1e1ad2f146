/*
 * Draws a fan schedule and writes its mean day and night flows below it. The widget starts hidden,
 * and Show decides at each call whether it is seen. Show builds a new ScheduleEditModel every time
 * and works on that model's schedule, so nothing is carried over between calls.
 */
#include "settings/gui/FanSchedulePicture.h"

#include "base/UnitTexts.h"
#include "platform/gui/QtDrawingSurface.h"
#include "settings/schedules/ScheduleEdit.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cstdio>

namespace kd7 {

namespace {
constexpr int kTextMeanDay = 17905;
constexpr int kTextMeanNight = 17906;
constexpr int kPictureWidth = 326;
constexpr int kPictureHeight = 110;
}  // namespace

// The picture and labels get this widget as parent, so Qt deletes them with it.
FanSchedulePicture::FanSchedulePicture(kd7::Texts text, char decimalSign, QWidget* parent)
    : QWidget(parent), text_(std::move(text)), decimalSign_(decimalSign) {
    setObjectName("FanSchedulePicture");
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    picture_ = new PictureBox(kPictureWidth, kPictureHeight, this);
    picture_->setObjectName("Shedule");
    col->addWidget(picture_);
    day_ = new QLabel(this);
    day_->setObjectName("mflow_0");
    night_ = new QLabel(this);
    night_->setObjectName("mflow_1");
    col->addWidget(day_);
    col->addWidget(night_);
    hide();
}

void FanSchedulePicture::Show(const Shema* schedule) {
    setVisible(schedule != nullptr);
    if (!schedule) return;
    // The model lives only for this call, so a schedule changed later needs another Show.
    ScheduleEditModel shown(*schedule, ScheduleEditModel::FanKey(1));
    shown.Working().Vag = true;
    if (shown.Draw(picture_->surface(), text_)) picture_->refresh();
    // The means as the run takes them: the fan states at their flows.
    shown.Working().CalcAverFan();
    // The fallback serves both when no text source was given and when the source has no text for
    // the number.
    const auto line = [this](int n, const char* fallback, float flow) {
        std::string t = text_ ? text_(n) : std::string();
        if (t.empty()) t = fallback;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(flow));
        std::string number = buf;
        // With ',' as decimal sign a flow of 1.5 becomes "1,50".
        for (char& c : number)
            if (c == '.') c = decimalSign_;
        return QString::fromStdString(t + " " + number + " " + kAirFlowPerAreaUnit);
    };
    // Avg is read only after CalcAverFan has run; 1 is the day part, 2 the night part.
    day_->setText(line(kTextMeanDay, "Medelflöde dag", shown.Working().Avg(1)));
    night_->setText(line(kTextMeanNight, "Medelflöde natt", shown.Working().Avg(2)));
}

}  // namespace kd7

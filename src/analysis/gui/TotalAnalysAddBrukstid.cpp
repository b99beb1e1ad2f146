/*
 * Adds one service-life class to an analysis from a number of years and a colour. The colour
 * picked waits in colour_ until OK, when accept() hands it with the parsed years to
 * AddServiceLife. A returned text means refusal and keeps the window open; otherwise added() is
 * emitted and the window closes. The analysis is held by reference, so it must outlive the window.
 */
#include "analysis/gui/TotalAnalysAddBrukstid.h"

#include "analysis/TotalAnalysForm.h"
#include "platform/gui/DesignCaptions.h"
#include "model/analysis/TotalAnalysAtgardClass.h"
#include "platform/UserDialogs.h"
#include "ui_TotalAnalysAddBrukstid.h"

#include <QColorDialog>

namespace kd7 {

namespace {

// Colours are stored as the platform stores them: red in the low byte.
QColor ColourOf(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
// Reverses ColourOf and drops alpha: red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023.
std::int32_t StoredColour(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

constexpr int kTitleText = 13777;
constexpr DesignCaption kCaptions[] = {
    {"Addera en brukstid", kTitleText},
    {"Lägg till en ny brukstid", 13778},
    {"Ok", 12631},
    {"Cancel", 10092},
};

}  // namespace

TotalAnalysAddBrukstid::TotalAnalysAddBrukstid(TotalAnalysClass& analysis, UserDialogs& ui,
                                               kd7::Texts text, QWidget* parent, char decimalSign)
    : QDialog(parent), analysis_(analysis), ui_dialogs_(ui), text_(std::move(text)), decimalSign_(decimalSign),
      ui_(std::make_unique<Ui::TotalAnalysAddBrukstid>()) {
    ui_->setupUi(this);
    if (text_) TranslateDesignCaptions(*this, text_, kCaptions);
    auto paint = [this] {
        // Text and background get the same colour, so the button shows as a plain swatch.
        const QString name = ColourOf(colour_).name();
        ui_->BrukstiderFargText->setStyleSheet("background-color: " + name + "; color: " + name + ";");
    };
    paint();
    // `paint` is captured by copy because the local lambda ends with the constructor.
    connect(ui_->BrukstiderFargText, &QPushButton::clicked, this, [this, paint] {
        const QColor c = QColorDialog::getColor(ColourOf(colour_), this);
        if (!c.isValid()) return;  // cancelled: the colour stays
        colour_ = StoredColour(c);
        paint();
    });
    connect(ui_->ok, &QPushButton::clicked, this, &TotalAnalysAddBrukstid::accept);
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

TotalAnalysAddBrukstid::~TotalAnalysAddBrukstid() = default;

void TotalAnalysAddBrukstid::accept() {
    const float years = static_cast<float>(NumValueH(ui_->BrukstiderArText->text().toStdString()));
    if (const auto refused = AddServiceLife(analysis_, years, colour_, text_, decimalSign_)) {
        ui_dialogs_.message(*refused, TextOrDefault(text_, kTitleText, "Addera en brukstid"), MessageIcon::Warning);
        return;  // the window stays open
    }
    // The listener hears of the class before the window closes, while the count still names the
    // class just added.
    emit added(analysis_.AntalBrukstider);
    QDialog::accept();
}

}  // namespace kd7

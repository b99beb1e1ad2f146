/*
 * Fills the font controls from a legend style and writes the edits back into the designer's
 * present style. The swatch's palette holds the shown colour and is where the colour choice starts
 * from. Name, size and style bits wait for OK, while a chosen colour goes into the style at once;
 * both paths end in a redraw.
 */
#include "results/gui/charts/OptionFonts.h"

#include "base/FormatPattern.h"
#include "base/NumericInput.h"
#include "results/gui/charts/ChartDrawing.h"
#include "results/gui/charts/GraphOption.h"
#include "ui_OptionFonts.h"

#include <QFocusEvent>
#include <QFontDatabase>

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

// Without auto-fill a plain child widget would not paint its Window colour.
void Paint(QWidget* swatch, const QColor& c) {
    swatch->setAutoFillBackground(true);
    QPalette pal = swatch->palette();
    pal.setColor(QPalette::Window, c);
    swatch->setPalette(pal);
}

}  // namespace

OptionFonts::OptionFonts(GraphOption& designer)
    : QDialog(&designer), designer_(designer), ui_(std::make_unique<Ui::OptionFonts>()) {
    ui_->setupUi(this);
    ui_->FontName->addItems(QFontDatabase::families());
    // Editable, so that setCurrentText can also show a font that is not in the list.
    ui_->FontName->setEditable(true);
    connect(ui_->ok, &QPushButton::clicked, this, &OptionFonts::okClicked);
    connect(ui_->Cancel, &QPushButton::clicked, this, &OptionFonts::cancelClicked);
    connect(ui_->ColorF, &QPushButton::clicked, this, &OptionFonts::chooseColour);
}

// Defined here because unique_ptr needs the complete Ui::OptionFonts to delete it.
OptionFonts::~OptionFonts() = default;

void OptionFonts::showFor(const LegendStyle& s) {
    ui_->FontName->setCurrentText(QString::fromStdString(s.FontName));
    ui_->Fontsize->setText(QString::fromStdString(GeneralText(s.Fontsize, '.')));
    ui_->FontBold->setChecked((s.FontStyle & 1) != 0);
    ui_->FontItalic->setChecked((s.FontStyle & 2) != 0);
    ui_->Strikethrue->setChecked((s.FontEffekt & 256) != 0);
    ui_->FontUnderline->setChecked((s.FontEffekt & 512) != 0);
    Paint(ui_->FontSwatch, ColourToQt(Colorit(s.FontColor)));
    show();
    raise();
}

void OptionFonts::okClicked() {
    DialogResult = 2;
    // The opener's part: the chosen font becomes the present legend style's.
    Legends& l = designer_.legends();
    LegendStyle& s = l.Style(l.PresentLegend);
    if (!ui_->FontName->currentText().isEmpty()) s.FontName = ui_->FontName->currentText().toStdString();
    const double size = Global::ValDot(ui_->Fontsize->text().toStdString());
    // Zero, negative or non-finite sizes keep the old one; 2500 is stored as 1000.
    if (std::isfinite(size) && size > 0) s.Fontsize = static_cast<float>(std::min(size, 1000.0));
    s.FontStyle = (ui_->FontBold->isChecked() ? 1 : 0) + (ui_->FontItalic->isChecked() ? 2 : 0);
    // Both fields are built anew from the boxes: bold with italic gives 3, strikethrough with
    // underline 768.
    s.FontEffekt = (ui_->Strikethrue->isChecked() ? 256 : 0) + (ui_->FontUnderline->isChecked() ? 512 : 0);
    designer_.redraw();
    hide();
}

void OptionFonts::cancelClicked() {
    DialogResult = 1;
    hide();
}

void OptionFonts::chooseColour() {
    const std::optional<QColor> c = designer_.chooseColour(ui_->FontSwatch->palette().color(QPalette::Window));
    // A cancelled choice leaves swatch and style as they were.
    if (!c) return;
    Paint(ui_->FontSwatch, *c);
    Legends& l = designer_.legends();
    l.Style(l.PresentLegend).FontColor = GetColor(*c);
    designer_.binding().ViewSerie(designer_.graph(), designer_.graph().SeriePresent);
    designer_.redraw();
}

}  // namespace kd7

#include "print/gui/HorizonPage.h"

#include "climate/horizon/HorizonDiagram.h"
#include "climate/horizon/ShadingFactor.h"
#include "platform/gui/QtDrawingSurface.h"

#include <QImage>

#include <array>
#include <memory>
#include <vector>

namespace kd7 {

namespace {

// The horizon drawn onto pictures that are never shown.
class HorizonPrintView final : public HorizonDiagramView {
public:
    explicit HorizonPrintView(char sign) : diagram_(1140, 360), sign_(sign) {
        for (auto& r : results_) r = std::make_unique<PictureBox>(192, 192);
    }
    std::string name() const override { return "HorizontalShadingPrint"; }
    DrawingSurface& diagram() override { return diagram_.surface(); }
    DrawingSurface& result(int k) override { return results_[static_cast<std::size_t>(k)]->surface(); }
    void setResultLabel(int k, bool summer, std::string_view caption, double top) override {
        labels_[static_cast<std::size_t>(k)][summer ? 1 : 0] = {std::string(caption), top};
    }
    FactorTableView* factorTable() override { return nullptr; }
    char decimalSign() const override { return sign_; }

    struct Label {
        std::string text;
        double top = 0;
    };
    PictureBox diagram_;
    std::array<std::unique_ptr<PictureBox>, 10> results_;
    std::array<std::array<Label, 2>, 10> labels_;
    char sign_;
};

void PlaceImage(Printing& e, PictureBox& picture, float x1, float y1, float x2, float y2) {
    const QImage img = picture.image().convertToFormat(QImage::Format_ARGB32);
    if (img.isNull()) return;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(img.width()) * static_cast<std::size_t>(img.height()));
    for (int row = 0; row < img.height(); ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(row));
        std::copy(line, line + img.width(), pixels.begin() + static_cast<std::ptrdiff_t>(row) * img.width());
    }
    const float a = e.PageX(x1), b = e.PageY(y1), c = e.PageX(x2), d = e.PageY(y2);
    e.Output().image(a, b, c, d, img.width(), img.height(), pixels);
}

}  // namespace

int PrintHorizonPage(Printing& e, const ShadingFactor& horizon, const std::string& title, const PageFormSources& src,
                     UserDialogs& ui, std::int16_t coarse) {
    Blankett(e, title, 1, std::string(), 0, src);
    ShadingFactor copy = horizon;  // drawing reports its progress on the horizon
    HorizonPrintView view(e.DecimalSign());
    HorizonDiagram::DRAW_(copy, view, coarse, ui);
    // The sky diagram across the page, at the editor's proportions.
    constexpr float kLeft = 1.6f, kWidth = 17.6f, kTop = 6.0f;
    const float height = kWidth * 180 / 570;
    PlaceImage(e, view.diagram_, kLeft, kTop, kLeft + kWidth, kTop + height);
    // The small diagrams, five a row, each with its winter and summer captions.
    constexpr float kSize = 3.2f, kGap = 0.4f;
    for (int k = 0; k < 10; ++k) {
        const float x = kLeft + static_cast<float>(k % 5) * (kSize + kGap);
        const float y = kTop + height + 1.0f + static_cast<float>(k / 5) * (kSize + 1.0f);
        PlaceImage(e, *view.results_[static_cast<std::size_t>(k)], x, y, x + kSize, y + kSize);
        for (int side = 0; side < 2; ++side) {
            const auto& l = view.labels_[static_cast<std::size_t>(k)][static_cast<std::size_t>(side)];
            if (l.text.empty()) continue;
            // On a white plate of its own at the diagram's side, on the half
            // the factor's line leaves free: the grid's lines are closer than
            // a line of text, so no place between them keeps a figure clear.
            constexpr float kPlate = 0.9f, kPlateHeight = 0.36f;
            const float middle = y + static_cast<float>((110 - (l.top + 5)) / 120) * kSize;
            PrintCell c{l.text, "", side == 0 ? x + 0.1f : x + kSize - 0.1f - kPlate, middle - kPlateHeight / 2,
                        kPlate, kPlateHeight, 6, false, false, 1, 1};
            e.PrintTextAt(c);
        }
    }
    return 1;
}

}  // namespace kd7

#include "platform/gui/PageSurfaces.h"

#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>

#include <system_error>

namespace kd7 {

namespace {

std::filesystem::path TemporaryBeside(const std::filesystem::path& target) {
    std::filesystem::path t = target;
    t += ".part";
    return t;
}

std::unique_ptr<QPdfWriter> MakeWriter(const std::filesystem::path& file, const std::string& title, int dpi,
                                       PageOrientation orientation) {
    auto w = std::make_unique<QPdfWriter>(QString::fromStdString(file.string()));
    w->setResolution(dpi);
    const auto o = orientation == PageOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    w->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), o, QMarginsF(0, 0, 0, 0)));
    w->setTitle(QString::fromStdString(title));
    w->setCreator("KD7");
    return w;
}

}  // namespace

PdfPageSurface::PdfPageSurface(std::filesystem::path target, const std::string& title, int dpi,
                               PageOrientation orientation)
    : detail::DeviceHolder<QPdfWriter>{MakeWriter(TemporaryBeside(target), title, dpi, orientation)},
      QtDrawingSurface(*device),
      target_(std::move(target)),
      temporary_(TemporaryBeside(target_)) {}

PdfPageSurface::~PdfPageSurface() {
    if (open_) discardDocument();
}

double PdfPageSurface::unitsPerCm() const { return device->resolution() / 2.54; }

bool PdfPageSurface::newPage() {
    painter();  // a page begun, even if nothing was drawn on it yet
    return device->newPage();
}

bool PdfPageSurface::endDocument() {
    if (!open_) return written_;
    painter();
    flush();
    open_ = false;
    std::error_code e;
    if (!std::filesystem::exists(temporary_, e)) return false;
    std::filesystem::rename(temporary_, target_, e);
    if (e) {
        std::filesystem::remove(temporary_, e);
        return false;
    }
    written_ = true;
    return true;
}

void PdfPageSurface::discardDocument() {
    flush();
    open_ = false;
    std::error_code e;
    std::filesystem::remove(temporary_, e);
}

PrinterPageSurface::PrinterPageSurface(QPrinter& printer) : QtDrawingSurface(printer), printer_(printer) {}

PrinterPageSurface::~PrinterPageSurface() {
    if (open_) discardDocument();
}

double PrinterPageSurface::unitsPerCm() const { return printer_.resolution() / 2.54; }

bool PrinterPageSurface::newPage() {
    painter();
    return printer_.newPage();
}

bool PrinterPageSurface::endDocument() {
    if (!open_) return false;
    painter();
    flush();
    open_ = false;
    return printer_.printerState() != QPrinter::Error && printer_.printerState() != QPrinter::Aborted;
}

void PrinterPageSurface::discardDocument() {
    if (open_) printer_.abort();
    flush();
    open_ = false;
}

namespace {

QImage BlankA4(int dpi) {
    const QSize px = QPageSize(QPageSize::A4).sizePixels(dpi);
    QImage page(px, QImage::Format_RGB32);
    page.fill(Qt::white);
    page.setDotsPerMeterX(static_cast<int>(dpi / 0.0254));
    page.setDotsPerMeterY(static_cast<int>(dpi / 0.0254));
    return page;
}

}  // namespace

PreviewPageSurface::PreviewPageSurface(int dpi)
    : detail::DeviceHolder<QImage>{std::make_unique<QImage>(BlankA4(dpi))}, QtDrawingSurface(*device), dpi_(dpi) {}

bool PreviewPageSurface::newPage() {
    flush();
    done_.push_back(device->copy());
    device->fill(Qt::white);
    return true;
}

bool PreviewPageSurface::endDocument() {
    flush();
    return true;
}

void PreviewPageSurface::discardDocument() {
    flush();
    done_.clear();
    device->fill(Qt::white);
}

std::vector<QImage> PreviewPageSurface::pages() {
    flush();
    std::vector<QImage> out = done_;
    out.push_back(device->copy());
    return out;
}

}  // namespace kd7

#pragma once
// The print engine's page surfaces on Qt devices: the system's printer
// (QPrinter), a PDF file (QPdfWriter, written to a temporary file beside the
// target and renamed over it when the document ends) and the preview's pages
// (one image per page). They draw without a user scale: their units are the
// device's, `unitsPerCm` of them to a centimetre of paper.
#include "platform/gui/QtDrawingSurface.h"

#include <QImage>
#include <QPageLayout>

#include <filesystem>
#include <memory>
#include <vector>

class QPdfWriter;
class QPrinter;

namespace kd7 {

namespace detail {
// Holds the device so that it is made before the surface drawing on it.
template <class Device>
struct DeviceHolder {
    std::unique_ptr<Device> device;
};
}  // namespace detail

enum class PageOrientation { Portrait, Landscape };

class PdfPageSurface : private detail::DeviceHolder<QPdfWriter>, public QtDrawingSurface {
public:
    // An A4 document at `dpi` dots per inch, upright unless asked across.
    explicit PdfPageSurface(std::filesystem::path target, const std::string& title = {}, int dpi = 600,
                            PageOrientation orientation = PageOrientation::Portrait);
    // A document not ended is discarded.
    ~PdfPageSurface() override;
    double unitsPerCm() const;
    bool newPage() override;
    // The file is in place when this returns true. A printout that ends
    // its own document is ended once: a second end says how the first went.
    bool endDocument() override;
    void discardDocument() override;
    const std::filesystem::path& target() const { return target_; }

private:
    std::filesystem::path target_, temporary_;
    bool open_ = true;
    bool written_ = false;
};

class PrinterPageSurface : public QtDrawingSurface {
public:
    // The printer the print dialog set up; it must outlive the surface.
    explicit PrinterPageSurface(QPrinter& printer);
    ~PrinterPageSurface() override;
    double unitsPerCm() const;
    bool newPage() override;
    bool endDocument() override;
    void discardDocument() override;

private:
    QPrinter& printer_;
    bool open_ = true;
};

// The preview: each page an image of A4 at `dpi`.
class PreviewPageSurface : private detail::DeviceHolder<QImage>, public QtDrawingSurface {
public:
    explicit PreviewPageSurface(int dpi = 96);
    double unitsPerCm() const { return dpi_ / 2.54; }
    bool newPage() override;
    bool endDocument() override;
    void discardDocument() override;
    // The finished pages and the one being drawn.
    std::vector<QImage> pages();

private:
    int dpi_;
    std::vector<QImage> done_;
};

}  // namespace kd7

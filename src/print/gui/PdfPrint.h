#pragma once
// A printout put into a PDF file through the print engine, as the print
// commands of the windows do until the print dialog comes: the user picks
// the file, the engine draws on a PDF page surface set up as an A4 page, and
// the file is in place (written beside and renamed) only when the document
// ends. The print properties are as they were afterwards.
#include "platform/gui/PageSurfaces.h"

#include <QRectF>

class QPainter;

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace kd7 {

class Printing;
class ProgramSettings;
class UserDialogs;

// Draws into `target`; empty when the file was written, else what failed.
// A page laid across (`Landscape`) draws on the paper's long side; the
// engine's printable range stays the upright page's.
std::string PrintToPdf(ProgramSettings& settings, UserDialogs& ui, const std::filesystem::path& target,
                       const std::string& documentTitle, const std::function<void(Printing&)>& draw,
                       PageOrientation orientation = PageOrientation::Portrait);

// One page: the engine draws the page form (`form`), then `paint` draws a
// picture Qt draws best itself (a chart, as lines and texts) into `areaCm`,
// the page's area in centimetres from its top left, given to it in the
// painter's coordinates. Empty when the file was written, else what failed.
std::string PrintFormPageToPdf(ProgramSettings& settings, UserDialogs& ui, const std::filesystem::path& target,
                               const std::string& documentTitle, const std::function<void(Printing&)>& form,
                               const std::function<void(QPainter&, const QRectF&)>& paint, const QRectF& areaCm);

// Asks for the file (title text 6124, "PDF (*.pdf)", `.pdf` added to a name
// without extension) and prints into it; a failure is shown as a message.
// The file written, or nothing when the user cancelled or it failed.
std::optional<std::filesystem::path> ChoosePdfAndPrint(ProgramSettings& settings, UserDialogs& ui,
                                                       const std::string& suggestedName,
                                                       const std::string& documentTitle,
                                                       const std::function<void(Printing&)>& draw,
                                                       PageOrientation orientation = PageOrientation::Portrait);

}  // namespace kd7

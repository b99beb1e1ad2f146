/*
 * Runs a caller's drawing function against a PDF page surface through a printing engine set up for
 * that one document. Ordinary printouts are drawn twice, first to count the pages and then for
 * real, while a form page with a painted area is drawn once. Both report through a string that is
 * empty on success, and the dialog function at the end turns it into a message or the chosen path.
 */
#include "print/gui/PdfPrint.h"

#include "base/Texts.h"
#include "platform/UserDialogs.h"
#include "platform/WordedError.h"
#include "platform/gui/PageSurfaces.h"
#include "print/PageNumbering.h"
#include "print/PrintChoice.h"
#include "print/Printing.h"
#include "settings/language/Language.h"
#include "settings/PrinterProp.h"
#include "settings/ProgramSettings.h"

#include <QApplication>
#include <QCoreApplication>

#include <algorithm>
#include <exception>

namespace kd7 {

namespace {

// Puts the print properties back however the printout ends.
struct KeepPrintProperties {
    PrinterProp& prints;
    PrinterProp before;
    explicit KeepPrintProperties(PrinterProp& p) : prints(p), before(p) {}
    ~KeepPrintProperties() { prints = before; }
};

}  // namespace

// `draw` runs twice, so it must produce the same pages both times and not depend on being called
// once. An exception in the counting run returns its reason before the surface for `target` is
// built.
std::string PrintToPdf(ProgramSettings& settings, UserDialogs& ui, const std::filesystem::path& target,
                       const std::string& documentTitle, const std::function<void(Printing&)>& draw,
                       PageOrientation orientation) {
    try {
        // Every page's foot and "page" field carry its number of all: the
        // printout drawn once on a surface that only counts its pages.
        const int total = CountPrintedPages(settings, nullptr, draw);
        PdfPageSurface page(target, documentTitle, 600, orientation);
        Printing engine(settings, &ui);
        engine.PrintPageNumber = 1;
        // The total is held in 16 bits: a count of 0 becomes 1 and 40000 becomes 32767 instead of
        // wrapping to a negative number.
        engine.PrintPageTotal = static_cast<std::int16_t>(std::clamp(total, 1, 32767));
        PageNumberingSurface numbered(page, engine.PrintPageNumber);
        engine.SetPrinter(&numbered);
        // Windows can repaint during a long printout, but clicks and keys wait, so the user cannot
        // start another action in the middle of it.
        engine.yieldEvents = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
        // Must stand before `SetUpPage`, which is handed the live properties; the copy is put back
        // on return and on an exception alike.
        KeepPrintProperties keep(settings.prints());
        SetUpPage(settings.prints(), static_cast<float>(page.unitsPerCm()), static_cast<float>(page.unitsPerCm()),
                  false);
        engine.PrintJobActive = 1;
        draw(engine);
        engine.PrintJobActive = 0;
        // The path itself serves as the failure text here, as there is no exception to take a
        // reason from.
        if (!page.endDocument()) return target.string();
        return {};
    } catch (const std::exception& e) {
        const Texts texts = [&settings](int n) { return settings.Language().Strings(n); };
        return TextWith(texts, 14022, "The page could not be drawn: %1", {ReasonIn(e, texts)});
    }
}

// `form` draws through the engine, then `paint` draws on top with the page's own painter. `areaCm`
// is scaled to page units: at 200 units per cm, an area starting at 2 cm and 17 cm wide starts at
// 400 and is 3400 wide.
std::string PrintFormPageToPdf(ProgramSettings& settings, UserDialogs& ui, const std::filesystem::path& target,
                               const std::string& documentTitle, const std::function<void(Printing&)>& form,
                               const std::function<void(QPainter&, const QRectF&)>& paint, const QRectF& areaCm) {
    try {
        PdfPageSurface page(target, documentTitle, 600);
        Printing engine(settings, &ui);
        // One page of one.
        engine.PrintPageNumber = 1;
        engine.PrintPageTotal = 1;
        PageNumberingSurface numbered(page, engine.PrintPageNumber);
        engine.SetPrinter(&numbered);
        KeepPrintProperties keep(settings.prints());
        const double perCm = page.unitsPerCm();
        SetUpPage(settings.prints(), static_cast<float>(perCm), static_cast<float>(perCm), false);
        engine.PrintJobActive = 1;
        form(engine);
        engine.PrintJobActive = 0;
        // The engine's units are the page's centimetres times its units per centimetre.
        paint(page.painter(), QRectF(areaCm.left() * perCm, areaCm.top() * perCm, areaCm.width() * perCm,
                                     areaCm.height() * perCm));
        // Ends the document only after `paint`, which still needs the open page.
        if (!page.endDocument()) return target.string();
        return {};
    } catch (const std::exception& e) {
        const Texts texts = [&settings](int n) { return settings.Language().Strings(n); };
        return TextWith(texts, 14022, "The page could not be drawn: %1", {ReasonIn(e, texts)});
    }
}

// An empty result means either that the user cancelled, which passes silently, or that writing
// failed, which has already been shown to the user.
std::optional<std::filesystem::path> ChoosePdfAndPrint(ProgramSettings& settings, UserDialogs& ui,
                                                       const std::string& suggestedName,
                                                       const std::string& documentTitle,
                                                       const std::function<void(Printing&)>& draw,
                                                       PageOrientation orientation) {
    FileChoice choice;
    choice.mode = FileChoice::Mode::Save;
    choice.title = settings.Language().Strings(6124);
    choice.filter = "PDF (*.pdf)|*.pdf";
    choice.suggestedName = suggestedName;
    const auto file = ui.chooseFile(choice);
    if (!file) return std::nullopt;
    std::filesystem::path target = *file;
    // "plan" becomes "plan.pdf"; a name that already has an extension stays as chosen.
    if (target.extension().empty()) target += ".pdf";
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::string failure = PrintToPdf(settings, ui, target, documentTitle, draw, orientation);
    // Override cursors stack, so this pairs with the call above, and it comes before the message
    // so that the box does not show the wait cursor.
    QApplication::restoreOverrideCursor();
    if (!failure.empty()) {
        const Texts texts = [&settings](int n) { return settings.Language().Strings(n); };
        ui.message(TextOrDefault(texts, 8606, "The printout could not be written: ") + failure, "KD7", MessageIcon::Warning);
        return std::nullopt;
    }
    return target;
}

}  // namespace kd7

#include "climate/gui/horizon/SessionHorizonHost.h"
#include "output/report/ReportPageSources.h"

#include "base/Texts.h"
#include "climate/horizon/ShadingFactor.h"
#include "print/PageForm.h"
#include "print/gui/HorizonPrintout.h"
#include "print/gui/PdfPrint.h"

namespace kd7 {

void SessionHorizonHost::printHorizon(const ShadingFactor& horizon, int horizonKind, std::int16_t coarse) {
    // The page's title names the horizon in the language in use; the name
    // the windows give their working copy is Swedish whatever the language.
    const int titleText = horizonKind == 2 ? 12402 : 12401;
    std::string title = languageText(titleText);
    if (title.empty() || title.front() == '<') title = horizonKind == 2 ? "Horisont för solfångare" : "Horisont för byggnad";
    PageFormSources src = ReportPageSourcesOf(session_.project(), session_.files(), session_.run().clock());
    UserDialogs& ui = session_.services().ui;
    const std::string name = TextOrDefault(session_.services().text, 16845, "Horisont") + ".pdf";
    ChoosePdfAndPrint(session_.services().settings, ui, name, "KD7 " + title,
                      [&](Printing& e) { PrintHorizonPrintout(e, horizon, title, src, ui, coarse); });
}

}  // namespace kd7

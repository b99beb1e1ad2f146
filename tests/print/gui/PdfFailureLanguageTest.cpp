// A PDF printout whose drawing fails tells why in the program's language.
#include "print/gui/PdfPrint.h"

#include "QuietSession.h"
#include "TempDir.h"
#include "WordedFaults.h"
#include "base/SubscriptError.h"
#include "settings/ProgramSettings.h"
#include "settings/language/Language.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kd7 {
namespace {

// Makes PrintToPdf fail by handing it a drawing callback that raises a subscript error, once for
// each language file under the source tree. The callback ignores its engine, so nothing is drawn
// before the failure, and the reason comes back as the returned string.
TEST(PdfFailure, TheReasonOfAFailedPageIsToldInTheLanguage) {
    auto session = test::QuietSession();
    test::TempDir dir;
    const std::filesystem::path shipped = std::filesystem::path(KD7_SOURCE_DIR) / "data" / "language";
    const struct {
        const char* file;
        const char* said;
        test::ShownLanguage shown;
    } cases[] = {
        {"english.cod", "The page could not be drawn: Subscript out of range", test::ShownLanguage::English},
        {"svenska.cod", "Sidan kunde inte ritas: Index utanför sitt område", test::ShownLanguage::Swedish},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::string name = c.file;
        // This must succeed before printing, because the expected sentence is worded in the
        // language loaded here. ASSERT stops the test rather than comparing text in whatever
        // language was set before.
        ASSERT_EQ(session->services().settings.Language().SetLanguage(name, shipped), 2);
        const std::string failure = PrintToPdf(session->services().settings, session->services().ui,
                                               dir / "page.pdf", "KD7", [](Printing&) { SubscriptOutOfRange(); });
        EXPECT_EQ(failure, c.said);
        EXPECT_EQ(test::ForeignWords(failure, c.shown), std::vector<std::string>{});
        // A failed page leaves no file behind.
        EXPECT_FALSE(std::filesystem::exists(dir / "page.pdf"));
    }
}

}  // namespace
}  // namespace kd7

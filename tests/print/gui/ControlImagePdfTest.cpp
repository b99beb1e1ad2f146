// A window control printed as its picture: the size it takes on the page
// (its own, a given width with its proportions kept, both given), the
// picture in the PDF at the control's pixels, and a control without a size
// printing nothing and saying so once.
#include "TestOutput.h"
#include "platform/UserDialogs.h"
#include "print/gui/ControlImage.h"
#include "print/gui/PdfPrint.h"

#include "QuietSession.h"
#include "settings/ProgramSettings.h"
#include "settings/language/Language.h"

#include <QLabel>
#include <QWidget>

#include <ShellCommand.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

using namespace kd7;
namespace fs = std::filesystem;

namespace {

TEST(ControlImagePdf, SizeOnThePageAndThePictureInTheFile) {
    QWidget box;
    box.resize(400, 200);
    auto* label = new QLabel("Kontroll", &box);
    label->move(10, 10);
    // The control's own size: its pixels at its resolution, 2.54 cm an inch.
    const double cmW = 400.0 / box.logicalDpiX() * 2.54, cmH = 200.0 / box.logicalDpiY() * 2.54;

    std::unique_ptr<ProjectSession> session = test::QuietSession();
    const fs::path out = test::TestOutputDir() / "print";
    fs::create_directories(out);
    const fs::path pdf = out / "control-image.pdf";
    fs::remove(pdf);
    struct Size {
        float w, h;
    } own{0, 0}, given{8, 0}, both{6, 9}, none{0, 0};
    QWidget empty;
    empty.resize(0, 0);
    ScriptedUserDialogs ui;
    const std::string failure =
        PrintToPdf(session->services().settings, ui, pdf, "KD7 control", [&](Printing& engine) {
            PrintControlImage(engine, box, 1.6f, 5.0f, own.w, own.h);
            PrintControlImage(engine, box, 1.6f, 12.0f, given.w, given.h);
            PrintControlImage(engine, box, 11.0f, 12.0f, both.w, both.h);
            PrintControlImage(engine, empty, 1.6f, 20.0f, none.w, none.h);
        });
    ASSERT_EQ(failure, "");
    EXPECT_NEAR(own.w, cmW, 1e-3);
    EXPECT_NEAR(own.h, cmH, 1e-3);
    EXPECT_FLOAT_EQ(given.w, 8);
    EXPECT_NEAR(given.h, 4, 1e-4);  // 8 × 200 / 400
    EXPECT_FLOAT_EQ(both.w, 6);
    EXPECT_FLOAT_EQ(both.h, 9);
    EXPECT_FLOAT_EQ(none.w, 0);
    EXPECT_FLOAT_EQ(none.h, 0);
    // The sizeless control is told once, under the printing-error title; the
    // printout itself went on.
    const auto& lang = session->services().settings.Language();
    std::vector<ScriptedUserDialogs::Said> told;
    for (const auto& m : ui.said())
        if (m.kind == "message") told.push_back(m);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].text, lang.Strings(15192));
    EXPECT_EQ(told[0].title, lang.Strings(739));
    EXPECT_FALSE(lang.Strings(739).empty());

    if (!test::Have("pdfimages")) GTEST_SKIP() << "poppler-utils is not installed";
    // Three pictures of the control's pixels (at its device pixel ratio).
    const std::string list = test::Shell("pdfimages -list '" + pdf.string() + "'");
    const std::regex row(R"(\n\s*1\s+\d+\s+image\s+(\d+)\s+(\d+))");
    int images = 0;
    for (auto it = std::sregex_iterator(list.begin(), list.end(), row); it != std::sregex_iterator(); ++it) {
        ++images;
        const int w = std::stoi((*it)[1]), h = std::stoi((*it)[2]);
        EXPECT_EQ(w, 2 * h) << list;
    }
    EXPECT_EQ(images, 3) << list;
}

}  // namespace

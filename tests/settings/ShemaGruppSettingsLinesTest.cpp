#include "platform/UserDialogs.h"
#include "base/FieldFile.h"
#include "settings/folders/IniFile.h"
#include "settings/schedules/ShemaGrupp.h"

#include <gtest/gtest.h>

using namespace kd7;

namespace {

std::string Write(ShemaGrupp& g, UserDialogs& ui) {
    FieldFile out(TextEncoding::Utf8);
    Global::FieldContext ctx{ui, {}};
    std::string h = "LGS";
    EXPECT_EQ(g.filing(out, 1, h, ctx), 1);
    return out.bytes();
}

int Read(ShemaGrupp& g, const std::string& text, UserDialogs& ui) {
    FieldFile in = FieldFile::FromBytes(text, TextEncoding::Utf8);
    Global::FieldContext ctx{ui, {}};
    std::string h;
    return g.filing(in, 2, h, ctx);
}

}  // namespace

TEST(ShemaGruppSettingsLines, SettingsLinesCarryTheGlobalSchedules) {
    ScriptedUserDialogs ui;
    ShemaGrupp g;
    g.Initialize();
    g.GShema(2).Mat(3, 1) = 0.75f;
    std::string text = Write(g, ui);
    // Keys of user-day type 1 up to room G_Antal, no local schedules.
    EXPECT_NE(text.find("mvarLShemaI(USERDAY_I,3,2,2)\t0\r\nmvarGShemaS(1)\t1\r\nShema:\tmvarGShema(1)\r\nNtal\t2\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("mvarMat(-2,0)\t"), std::string::npos);
    EXPECT_EQ(text.find("mvarMat(4,0)"), std::string::npos);  // rows -2 to Ntal + 1

    ShemaGrupp back;
    EXPECT_EQ(Read(back, text, ui), 1);
    EXPECT_EQ(back.G_Antal, 2);
    EXPECT_EQ(back.GShema(1).Namn, "Day");
    EXPECT_FLOAT_EQ(back.GShema(2).Mat(3, 1), 0.75f);
    EXPECT_FLOAT_EQ(back.GShema(1).Mat(1, 0), 480);
    EXPECT_EQ(Write(back, ui), text);
    EXPECT_TRUE(ui.said().empty());
}

TEST(ShemaGruppSettingsLines, DamagedCountsAreReadPastNotStored) {
    ScriptedUserDialogs ui;
    ShemaGrupp g;
    g.Initialize();
    std::string text = Write(g, ui);
    // A schedule count of 150 in a damaged file: the file ends first.
    auto pos = text.find("G_Antal\t2");
    text.replace(pos, 9, "G_Antal\t150");
    ShemaGrupp back;
    ui.scriptAnswer(AnswerNo);
    EXPECT_EQ(Read(back, text, ui), AnswerNo);
    EXPECT_EQ(ui.said().size(), 1u);
}



// The settings-side files cut at a spread of lengths: the settings file,
// the language file, typed field lines and the stored file records. Each cut
// is reported in the reader's own way and never reads past the data.
#include "CutFile.h"
#include "SettingsFixture.h"

#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/Folders.h"
#include "base/FieldFile.h"
#include "settings/language/BenamningarClass.h"
#include "settings/folders/FileLink_Class.h"
#include "platform/Registry.h"
#include "base/IniField.h"
#include "settings/language/Language.h"
#include "settings/ProgramSettings.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

using test::Cut;
using test::CutLengths;

// A cut settings file asks once whether to recreate it; answered no, the
// file stays and the values after the cut keep what they held.
TEST(CutSettingsFile, EveryCutAsksOnceAndKeepsTheFile) {
    test::SettingsMachine m;
    auto s = m.settings();
    s->Name = "Konsult Åsa";
    s->SKALA = 3;
    s->SaveIniFile(PathToStored(m.config));
    const std::filesystem::path ini = m.config / "KD7.INI";
    const std::string full = ReadFileText(ini);
    const std::size_t firstLine = full.find("\r\n") + 2;
    // A cut inside the last five lines leaves a line without its TAB: used
    // up, its field kept, and the last four fields (added later: the run
    // backups kept, the ground layout, the presentation choice and the offer
    // of no climate-control system) are ones an older file does not have
    // either: nothing to ask.
    const std::size_t lastLine =
        full.rfind("\r\n",
                   full.rfind("\r\n",
                              full.rfind("\r\n", full.rfind("\r\n", full.rfind("\r\n", full.size() - 3) - 1) - 1) -
                                  1) -
                       1) +
        2;
    for (std::size_t n : CutLengths(full.size(), 150, 40)) {
        if (n < firstLine) continue;  // no version line: an older image or none
        WriteFileAtomic(ini, Cut(full, n));
        auto again = m.settings();
        again->StaplesPropEMin = 9;
        m.ui.clear();
        m.ui.scriptAnswer(AnswerNo);
        EXPECT_EQ(again->Load_ProgramImage_ADM(ini), 1) << n;
        const bool asks = n <= lastLine;
        ASSERT_EQ(m.ui.said().size(), asks ? 1u : 0u) << n;
        if (asks) { EXPECT_EQ(m.ui.said()[0].text, "Corrupt inifile. Do you whant to recreate it?") << n; }
        if (n < full.rfind("StaplesPropEMin\t")) { EXPECT_EQ(again->StaplesPropEMin, 9) << n; }  // the last field
        EXPECT_TRUE(std::filesystem::exists(ini)) << n;
    }
}

TEST(CutLanguageFile, EveryCutIsTakenOrRefused) {
    test::TempDir tmp;
    Language lang;
    lang.SetInitLanguage("SVENSKA");
    lang.SetStrings(0, "Svenska");
    for (int n : {1, 2, 76, 735, 1252, 1476, 5000}) lang.SetStrings(n, "Text " + std::to_string(n) + " åäö");
    lang.SaveLanguage(tmp.path() / "small.cod");
    const std::string full = ReadFileText(tmp.path() / "small.cod");
    for (std::size_t n : CutLengths(full.size())) {
        Language target;
        const std::int32_t result = target.LoadText(Cut(full, n));
        EXPECT_TRUE(result == 0 || result == 2) << n;
        for (int t : {1, 735, 5000, 9999}) (void)target.Strings(t);
    }
    Language whole;
    EXPECT_EQ(whole.LoadText(full), 2);
    EXPECT_EQ(whole.Strings(5000), "Text 5000 åäö");
}

// Typed field lines: a filer stops at the end of the data; the fields after
// it keep their values.
TEST(CutFieldLines, FieldsAfterTheCutKeepTheirValues) {
    ScriptedUserDialogs ui;
    Global::FieldContext ctx{ui, {}};
    struct Values {
        std::int16_t i = -17;
        std::int32_t l = 123456;
        float f = 1.5e-10f;
        std::string s = "Kontor";
        bool b = true;
    };
    auto walk = [&](FieldFile& file, std::int16_t dir, Values& v) {
        Global::FieldWalk w(file, dir, ctx);
        w(&v.s, "String", "Name")(&v.i, "Integer", "I")(&v.l, "Long", "L")(&v.f, "Single", "F")(&v.b, "Boolean", "B");
        return w.status();
    };
    Values written;
    FieldFile out(TextEncoding::Cp1252);
    ASSERT_EQ(walk(out, Global::kWriteField, written), 1);
    const std::string full = out.bytes();
    for (std::size_t n : CutLengths(full.size())) {
        Values target;
        target.b = false;
        FieldFile in = FieldFile::FromBytes(Cut(full, n));
        walk(in, Global::kReadField, target);
        // The last field is the Boolean: only a file that holds all of its value gives it back.
        EXPECT_EQ(target.b, n >= full.find("B\tTrue") + 6) << n;
    }
}

TEST(CutFileRecords, StoredFileRecordIsAFormatError) {
    FileLink_Class r;
    r.Text1 = "BBR 29";
    r.Text2 = "Malmö";
    r.Number16 = 2000000000;
    BinaryWriter w;
    r.StoreFile(w, 3);
    const Bytes full = w.take();
    for (std::size_t n : CutLengths(full.size())) {
        const Bytes part = Cut(full, n);
        BinaryReader in(part);
        FileLink_Class target;
        try {
            EXPECT_NE(target.LoadFile(in), 3) << n;
        } catch (const FormatError&) {
        }
    }
}


// The custom-names file: an item whose line the cut left whole takes its own
// name, one whose line lies past the cut keeps the standard name.
TEST(CutCustomNamesFile, ItemsPastTheCutKeepTheirStandardNames) {
    test::SettingsMachine m;
    auto s = m.settings();
    std::string f = "svenska.cod";
    ASSERT_EQ(s->Language().SetLanguage(f, m.program / "language"), 2);
    BenämningarClass& names = s->Benämningar();
    names.SetBenämning_Mitt_Nr(15, "Ventilation");
    names.SetBenämning_ChangeAll(15, 0);
    names.UseThis = true;
    const std::string full = names.TextFileContent();
    const std::size_t lineStart = full.find("<Fläktar>");
    ASSERT_NE(lineStart, std::string::npos);
    const std::size_t lineEnd = full.find("\r\n", lineStart);
    for (std::size_t n : CutLengths(full.size())) {
        names.SetData(s->Language());
        names.UseThis = false;
        names.LoadTextFile(Cut(full, n));
        if (n >= lineEnd) {
            EXPECT_EQ(names.Benämning_Mitt_Nr(15), "Ventilation") << n;
            EXPECT_EQ(names.Benämning_ChangeAll(15), 0) << n;
        } else if (n <= lineStart) {
            EXPECT_EQ(names.Benämning_Mitt_Nr(15), "Fläktar") << n;
            EXPECT_EQ(names.Benämning_ChangeAll(15), 1) << n;
        }
        EXPECT_EQ(names.AntalBenämningar(), 27) << n;
        (void)names.Benämning(1476, "Fläktar");
    }
}

// The registry hive: a cut is refused, or gives keys and values that were
// all in the whole hive.
TEST(CutRegistryHive, EveryCutIsRefusedOrASubsetOfTheHive) {
    test::TempDir dir;
    {
        Registry reg{dir.path()};
        reg.setString(Hive::CurrentUser, "Software\\KD7\\Settings", "Language", "Svenska åäö");
        reg.setDword(Hive::CurrentUser, "Software\\KD7\\Settings", "Decimals", 2);
        reg.setString(Hive::CurrentUser, "Software\\KD7\\Recent", "File1", "C:\\Projekt\\Hus \"A\".kd7");
        reg.setDword(Hive::CurrentUser, "Software\\KD7\\Recent", "Count", -1);
        reg.createKey(Hive::CurrentUser, "Software\\KD7\\Empty");
    }
    const std::string full = ReadFileText(Registry{dir.path()}.hiveFile(Hive::CurrentUser));
    const Registry::HiveData whole = Registry::Parse(full);
    ASSERT_GE(whole.size(), 3u);  // with the parent keys
    for (std::size_t n : CutLengths(full.size())) {
        Registry::HiveData part;
        try {
            part = Registry::Parse(Cut(full, n));
        } catch (const FormatError&) {
            continue;
        }
        for (const auto& [path, key] : part) {
            auto w = whole.find(path);
            ASSERT_NE(w, whole.end()) << n << " " << path;
            for (const auto& [folded, value] : key.values) {
                auto v = w->second.values.find(folded);
                ASSERT_NE(v, w->second.values.end()) << n << " " << folded;
                // A cut text may end early; a number or a whole text is as written.
                if (std::holds_alternative<std::int32_t>(value.second)) {
                    EXPECT_EQ(std::get<std::int32_t>(value.second), std::get<std::int32_t>(v->second.second)) << n;
                }
            }
        }
    }
}

}  // namespace
}  // namespace kd7

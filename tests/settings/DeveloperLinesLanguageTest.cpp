// The program's own faults that a user may still read (a message box,
// kd7calc's stderr): each in the chosen language, what() unchanged for the
// callers that test it.
#include "base/TypedValueIO.h"
#include "base/ValueIO.h"
#include "model/supply/EnergySupplySection.h"
#include "model/supply/Primarenergi.h"
#include "platform/BinaryIO.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"
#include "settings/language/GoogleTranslate_Class.h"
#include "settings/language/StdLang_Class.h"

#include "TempDir.h"
#include "WordedFaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kd7::test {
namespace {

struct RefusedLine {
    const char* what;
    std::function<void()> run;
    const char* english;
    const char* swedish;
};

TEST(DeveloperLines, RefusalsAreWordedInBothLanguagesAndKeepTheirWhat) {
    Bytes bytes = {1, 2, 3, 4};
    BinaryReader reader(bytes);
    BinaryWriter writer;
    ScriptedUserDialogs ui;
    Primärenergi supply;
    std::int32_t stamp = 0;
    const RefusedLine cases[] = {
        {"Bad file mode", [&] { ValueFile(reader).writer(); }, "Bad file mode", "Fel filläge"},
        {"Bad file mode", [&] { ValueFile(writer).reader(); }, "Bad file mode", "Fel filläge"},
        {"Bad file mode", [&] { TypedValueStream(writer, ui).reader(); }, "Bad file mode", "Fel filläge"},
        {"Bad file mode", [&] { TypedValueStream(reader, ui).writer(); }, "Bad file mode", "Fel filläge"},
        {"Bad file mode", [&] { FileIt(supply, nullptr, &writer, "Read", 1.0f, stamp, ui); }, "Bad file mode",
         "Fel filläge"},
        {"Bad file mode", [&] { FileIt(supply, &reader, nullptr, "Save", 1.0f, stamp, ui); }, "Bad file mode",
         "Fel filläge"},
        {"Overflow", [] { GoogleTranslate_Class::FLOOR(1e12); }, "Overflow", "för stort"},
        {"Overflow", [] { GoogleTranslate_Class::FLOOR(-1e12); }, "Overflow", "för stort"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        try {
            c.run();
            ADD_FAILURE() << "not refused";
        } catch (const KD7Error& e) {
            EXPECT_STREQ(e.what(), c.what);
        }
        ExpectRefusedInBothLanguages(c.run, c.english, c.swedish);
    }
    // Nothing was written by a refused call.
    EXPECT_EQ(writer.size(), 0u);
}

// A value of a type the heat-supply units or the measures analysis do not
// file is told of, in the file's language; the type's name stands as it is.
TEST(DeveloperLines, UnfiledValueTypesAreToldInTheFilesLanguage) {
    struct Case {
        std::function<void(ValueFile&, UserDialogs&)> file;
        bool reading;
        const char* english;
        const char* swedish;
    };
    const Case cases[] = {
        {[](ValueFile& f, UserDialogs& u) { double d = 1; Global::ValueIO(f, "Read", &d, u); }, true,
         "Read value type Double", "Värdetypen Double kan inte läsas"},
        {[](ValueFile& f, UserDialogs& u) { double d = 1; Global::ValueIO(f, "Save", &d, u); }, false,
         "Save value type Double", "Värdetypen Double kan inte sparas"},
        {[](ValueFile& f, UserDialogs& u) { double d = 1; Global::AnalysisValueIO(1, f, &d, u); }, true,
         "When loading, can't at the moment handle type Double", "Vid inläsning kan typen Double inte hanteras"},
        {[](ValueFile& f, UserDialogs& u) { double d = 1; Global::AnalysisValueIO(0, f, &d, u); }, false,
         "When saving, can't at the moment handle type Double", "Vid sparande kan typen Double inte hanteras"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        ExpectSaidInBothLanguages(
            [&](const Texts& texts) {
                Bytes none;
                BinaryReader r(none);
                BinaryWriter w;
                ScriptedUserDialogs ui;
                if (c.reading) {
                    ValueFile f(r, texts);
                    c.file(f, ui);
                } else {
                    ValueFile f(w, texts);
                    c.file(f, ui);
                }
                EXPECT_EQ(w.size(), 0u);
                return ui.messages().size() == 1 ? ui.messages()[0] : std::string();
            },
            c.english, c.swedish, {"Double"});
    }
}

// A translation asked for with the fallback "CASE" is a slip of the
// program's own; the user reads it in the program's language.
TEST(DeveloperLines, TheTranslationsCaseSlipIsToldInTheLanguage) {
    TempDir dir;
    ExpectSaidInBothLanguages(
        [&](const Texts& texts) {
            ScriptedUserDialogs ui;
            StdLang_Class::Settings s;
            s.languageFolder = dir.path();
            s.definedLanguage = "ENGLISH";
            s.languageText = texts;
            StdLang_Class lang(s, ui);
            lang.S("byggnad", "", "CASE", "");
            return ui.messages().empty() ? std::string() : ui.messages()[0];
        },
        "Error in the language look-up", "Fel i språkuppslagningen");
}

}  // namespace
}  // namespace kd7::test

// The settings readers' reasons in the user's language: the reference
// descriptions, a schedule filed in a project, the older settings image and
// a coded text, each damaged, told in English and in Swedish with no word of
// the other.
#include "base/TextFields.h"
#include "platform/BinaryIO.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "platform/Registry.h"
#include "platform/UserDialogs.h"
#include "settings/IndexChecks.h"
#include "settings/ProgramImage.h"
#include "settings/language/GoogleTranslate_Class.h"
#include "settings/schedules/Shema.h"
#include "settings/startup/KD7_Enviroment.h"
#include "settings/startup/ReferenceDescriptions.h"

#include "LanguageFiles.h"
#include "LanguageWords.h"
#include "TempDir.h"
#include "WordedFaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace kd7 {
namespace {

// A schedule record whose count of break points is beyond the matrix.
Bytes ScheduleOfBreakPoints(std::int16_t n) {
    Shema s;
    s.Namn.clear();
    BinaryWriter w;
    s.ShemaPut(w);
    Bytes b = w.take();
    // The count stands after the empty coded name (its 0 code), two averages,
    // the highest value and its switch: 2 + 3 * 4 + 2 bytes in.
    b[16] = static_cast<std::uint8_t>(n & 0xFF);
    b[17] = static_cast<std::uint8_t>(n >> 8);
    return b;
}

TEST(WordedSettingsFault, SettingsReadersTellTheirReasonsInTheChosenLanguage) {
    const struct {
        const char* what;
        std::function<void()> read;
        const char* english;
        const char* swedish;
    } cases[] = {
        {"a people description without its tab",
         [] {
             ReferenceDescriptions d;
             ParsePeopleDescriptions("Kontor\t100\nno tab here\n", d);
         },
         "people description line 2 has no tab", "rad 2 i personbeskrivningen saknar tabb"},
        {"an authority column 7",
         [] {
             ReferenceDescriptions d;
             ParseAuthorityTexts("§7,a", d);
         },
         "authority column §7 is not 1, 2 or 3", "myndighetskolumn §7 är inte 1, 2 eller 3"},
        {"a schedule of 150 break points",
         [] {
             const Bytes b = ScheduleOfBreakPoints(150);
             BinaryReader in(b);
             Shema s;
             s.ShemaGet(in);
         },
         "Schedule with 150 break points", "Schema med 150 brytpunkter"},
        {"a value of type 99 in the settings image",
         [] {
             BinaryWriter w;
             w.i16(99);
             const Bytes b = w.take();
             BinaryReader in(b);
             (void)ProgramImage::ReadVariant(in);
         },
         "Unknown value type 99 in the settings image", "Okänd värdetyp 99 i inställningsbilden"},
        {"a coded text with a code beyond 16 bits",
         [] {
             BinaryWriter w;
             w.i32(70000);
             const Bytes b = w.take();
             BinaryReader in(b);
             (void)ReadCodedStringLong(in);
         },
         "Overflow", "Talet är för stort för sin plats"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::ExpectRefusedInBothLanguages(c.read, c.english, c.swedish);
    }
}

// A place outside one of the settings' tables is said in the chosen
// language, while callers that read what() still read the English wording.
TEST(WordedSettingsFault, APlaceOutsideATableIsToldInTheChosenLanguage) {
    test::TempDir dir;
    Registry reg{dir.path()};
    ScriptedUserDialogs ui;
    KD7_Enviroment env{reg, ui};
    const GoogleTranslate_Class translate;
    const struct {
        const char* what;
        std::function<void()> reach;
    } cases[] = {
        {"a program year beyond the five", [&] { (void)env.YearText(6); }},
        {"a registry place before the first", [&] { (void)env.RegPosition(0); }},
        {"a registry place beyond the last", [&] { env.RegPosition(env.RegPosition_Nr() + 1, {}); }},
        {"a translation language before the first", [&] { (void)translate.record(0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::ExpectRefusedInBothLanguages(c.reach, "Subscript out of range", "Index utanför sitt område");
        try {
            c.reach();
        } catch (const RangeError& e) {
            EXPECT_STREQ(e.what(), "Subscript out of range");
        }
    }
}

}  // namespace
}  // namespace kd7

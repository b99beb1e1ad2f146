// The heat-plant data file: the reader's grammar, damaged files, the shipped
// files and the lookups the heat-supply units and the regulation check use.
#include "model/supply/PrimEnergyData.h"
#include "model/supply/PrimEnergyDataFuel.h"
#include "platform/Encoding.h"
#include "platform/UserDialogs.h"
#include "base/ValueIO.h"

#include <LanguageFiles.h>
#include <WordedFaults.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace kd7;

namespace {

// Built from a path given at compile time, so the tests find the shipped files from any working
// directory.
const std::filesystem::path kDataDir = std::filesystem::path(KD7_SOURCE_DIR) / "data" / "HeatPlants";

// Binary mode keeps line ends and non-ASCII bytes as they are on disk. A file that cannot be
// opened gives an empty string instead of an error, so the caller has to check for that.
std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The lines of a file, each once: the file's own words, which a message
// quotes as they stand.
std::vector<std::string> FileLines(const std::string& body) {
    // The list begins with the file name that Reading::read passes in, since a message may quote
    // it as well as the lines.
    std::vector<std::string> lines{"Data Test.KD7HPData"};
    std::istringstream in(body);
    // Dropping repeated lines also keeps the search short: the damaged file with 32768 comment
    // lines shrinks to the name, the title and one "**".
    for (std::string l; std::getline(in, l);)
        if (std::find(lines.begin(), lines.end(), l) == lines.end()) lines.push_back(l);
    return lines;
}

// One reader with its dialogs and last result. Data and messages stay between calls of read, so a
// test can load good data first and then see what a second file does to them; ui.clear() is needed
// in between if only the second file's messages are to count.
struct Reading {
    PrimEnergyData data;
    ScriptedUserDialogs ui;
    HeatPlantReadResult result;
    void read(std::string_view text, std::string sign = ".", Texts texts = {}) {
        HeatPlantReadOptions o;
        o.fileName = "Data Test.KD7HPData";
        o.decimalSign = std::move(sign);
        o.texts = std::move(texts);
        result = data.ReadData(text, ui, o);
    }
};

// The start of each message about a refused file. Tests match it with rfind(text, 0) == 0, which
// is true only when the message begins with it.
constexpr const char* kLoadError = "Error when loading data about prim energy";

}  // namespace

// One table of the grammar's cases: a file after the title, and what it gives.
TEST(PrimEnergyDataReader, GrammarCases) {
    // The body follows a title line, and check runs on a reader used for that case alone. The loop
    // below also demands result.ok for each case, so only files that are read to the end belong
    // here, with or without messages on the way; refused files go into DamagedFilesChangeNothing.
    struct Case {
        const char* name;
        const char* body;
        const char* sign;
        std::function<void(const Reading&)> check;
    };
    const std::vector<Case> cases = {
        {"comment and blank lines", "** c\n   \nSORT-, 1, 2\nSORT*, 1, kWh\n", ".",
         [](const Reading& r) {
             EXPECT_TRUE(r.ui.said().empty());
             EXPECT_EQ(r.data.Sorts.Unit(1).Name, "kWh");
             // The count comes from the header, 2 − 1 + 1 = 2, although only one item line
             // follows.
             EXPECT_EQ(r.data.Sorts.NrOf, 2);
         }},
        {"indented ** is a keyword", "  ** not a comment\n", ".",
         [](const Reading& r) {
             // Only ** at the very start makes a comment. With blanks in front the line is taken
             // as a keyword: blanks are removed and letters raised, which gives **NOTACOMMENT, and
             // the unknown entry is told without stopping the reading.
             ASSERT_EQ(r.ui.messages().size(), 1u);
             EXPECT_EQ(r.ui.messages()[0], "An unknown entry in the heat-plant data: **NOTACOMMENT");
         }},
        {"keyword in small letters with blanks", "fuel -, 1, 1\nfu el*, 1, Olja, O\n", ".",
         [](const Reading& r) {
             EXPECT_TRUE(r.ui.said().empty());
             EXPECT_EQ(r.data.Fuels.Unit(1).FuelsShortName(), "O");
         }},
        {"quoted comma kept, tail after the quote lost, trailing blanks kept",
         "FUEL-, 1, 1\nFUEL*, 1, \"Pellets, torr\"xyz, short  , 3\n", ".",
         [](const Reading& r) {
             // Inside the quotes the comma belongs to the name; what stands between the closing
             // quote and the next comma (xyz) is dropped. An unquoted field keeps the blanks
             // before its comma, hence "short  ".
             EXPECT_EQ(r.data.Fuels.Unit(1).FuelsName(), "Pellets, torr");
             EXPECT_EQ(r.data.Fuels.Unit(1).Name, "Pellets, torr");
             EXPECT_EQ(r.data.Fuels.Unit(1).FuelsShortName(), "short  ");
             EXPECT_EQ(r.data.Fuels.Unit(1).FuelsMenyNr(), 3);
         }},
        {"decimal comma computer: points in names become commas, numbers read",
         "FUEL-, 1, 1\nFUEL*, 1, A.B, s, 1, 1, 1, 9.95, 2.5, 0.267\nCOPS-, 1, 1\nCOPS*, 0, 1, 1, 1, T, 2.0, v\n"
         "COPS*, 2, 1, 1, 1, 4.5\n",
         ",",
         [](const Reading& r) {
             // With a decimal comma the reader turns points into commas inside the fields, also in
             // names, but only after the fields are split: A.B becomes the single name A,B and
             // 9.95 still reads as one number.
             EXPECT_TRUE(r.ui.said().empty());
             EXPECT_EQ(r.data.Fuels.Unit(1).FuelsName(), "A,B");
             EXPECT_FLOAT_EQ(r.data.Fuels.Unit(1).FuelsPrice(), 2.5f);
             EXPECT_FLOAT_EQ(r.data.Fuels.Unit(1).FuelsEnergy(), 9.95f);
             EXPECT_FLOAT_EQ(r.data.COPs.Unit(1).DataValue(1), 4.5f);
             EXPECT_EQ(r.data.COPs.Unit(1).Data(1, ','), "4,5");
         }},
        {"NOFUEL=4 is carried into the COP header", "FUEL-, 1, 1, NOFUEL=4\nCOPS-, 1, 2\n", ".",
         [](const Reading& r) {
             // The COP header carries no flag of its own; it takes the 4 left by the fuel header
             // before it.
             EXPECT_EQ(r.data.Fuels.NoNr, 4);
             EXPECT_EQ(r.data.COPs.NoNr, 4);
         }},
        {"flags carried between headers, last one wins, blanks and case ignored",
         "TYPE-, 0, 1, custom = 2, DEFAULT=1, DEFAULT=3\nSORT-, 0, 1\nCOPS-, 1, 1, NO=7\nFUEL-, 1, 1\n", ".",
         [](const Reading& r) {
             // Flag values stay in the reader for the headers that follow. Sorts has no flags and
             // gets custom 2 and default 3 from the type header, while NO=7 on the COP header
             // passes on to the fuels. The order of the headers in a file therefore matters.
             EXPECT_EQ(r.data.Types.NrOwn, 2);
             EXPECT_EQ(r.data.Types.StandardNr, 3);
             EXPECT_EQ(r.data.Sorts.NrOwn, 2);
             EXPECT_EQ(r.data.Sorts.StandardNr, 3);
             EXPECT_EQ(r.data.COPs.NoNr, 7);
             EXPECT_EQ(r.data.Fuels.NoNr, 7);
         }},
        {"every table-line kind",
         "SYSTEMP-, 1, 1\nSYSTEMP*, 0, 1, 1, 3, Rad, 2, v1\nSYSTEMP*, 1, 1, 1, 3, a, b, c\n"
         "SYSTEMP*, 2, 1, 1, 3, 1.5, , -20\nSYSTEMP*, 3, 1, 1, 3, C, C, C\nSYSTEMP*, 4, 1, 1, 3, x, y, z\n"
         "SYSTEMP*, 9, 1, 2, 3, Avaktivera\n",
         ".",
         [](const Reading& r) {
             // A table line gives kind, item, first and last position, then the entries. Kind 0
             // holds name, type number and version, 1 the texts, 2 the values, 3 the sorts, 4 the
             // short texts and 9 a command. An empty value reads as 0, and the one Avaktivera on
             // positions 2 to 3 disables both.
             EXPECT_TRUE(r.ui.said().empty());
             const auto& u = r.data.SysTemps.Unit(1);
             EXPECT_EQ(u.Name, "Rad");
             EXPECT_EQ(u.VTypeNr, 2);
             EXPECT_EQ(u.Version, "v1");
             EXPECT_EQ(u.NrOf(), "3");
             EXPECT_EQ(u.PreText(2), "b");
             EXPECT_FLOAT_EQ(u.DataValue(1), 1.5f);
             EXPECT_FLOAT_EQ(u.DataValue(2), 0.0f);
             EXPECT_FLOAT_EQ(u.DataValue(3), -20.0f);
             EXPECT_EQ(u.Sort(3), "C");
             EXPECT_EQ(u.ShortPreText(3), "z");
             EXPECT_EQ(u.Disabled(1), 0);
             EXPECT_EQ(u.Disabled(2), 1);
             EXPECT_EQ(u.Disabled(3), 1);
             EXPECT_EQ(u.IndexStart, 1);
             EXPECT_EQ(u.IndexStop, 3);
         }},
        {"Avaktivera in small letters: one message per position",
         "COPS-, 1, 1\nCOPS*, 9, 1, 3, 5, avaktivera\n", ".",
         [](const Reading& r) {
             // The command words are matched with their capitals. Positions 3, 4 and 5 each give a
             // message, so one wrong word over a range is told three times.
             ASSERT_EQ(r.ui.messages().size(), 3u);
             EXPECT_EQ(r.ui.messages()[0],
                       "An unknown command: the commands are Visa_ej, Avaktivera and Första_prioritet.");
             EXPECT_EQ(r.data.COPs.Unit(1).Disabled(3), 0);
             EXPECT_EQ(r.data.COPs.Unit(1).IndexStart, 3);  // widened all the same
         }},
        {"unknown table kind", "COPS-, 1, 1\nCOPS*, 5, 1, 0, 2, q\n", ".",
         [](const Reading& r) {
             // Unlike a wrong command, an unknown kind is told once for the whole line and not per
             // position; the line's last position still moves IndexStop to 2.
             ASSERT_EQ(r.ui.messages().size(), 1u);
             EXPECT_EQ(r.ui.messages()[0], "An unknown kind of table line: 5");
             EXPECT_EQ(r.data.COPs.Unit(1).IndexStop, 2);
         }},
        {"index above the section: told, skipped, reading goes on",
         "SORT-, 1, 2\nSORT*, 3, X\nSORT*, 2, Y\n", ".",
         [](const Reading& r) {
             EXPECT_TRUE(r.result.ok);
             ASSERT_EQ(r.ui.said().size(), 1u);
             // The message must name the section's upper limit and must not speak of ending the
             // program, since this mistake costs only the one line: item 1 keeps its unset name
             // and item 2 is read as usual.
             EXPECT_NE(r.ui.said()[0].text.find("cannot be greater than 2"), std::string::npos);
             EXPECT_EQ(r.ui.said()[0].text.find("end the program"), std::string::npos);
             EXPECT_EQ(r.data.Sorts.Unit(1).Name, "UNSET UnitBlockUnit NAME");
             EXPECT_EQ(r.data.Sorts.Unit(2).Name, "Y");
         }},
        {"heater record: part flags from raw fields 10 to 13, choice and menu number one field",
         "HEATER-, 1, 1\nHEATER*, 1, Panna, 4, 4, 3, 2, 0, 0.85, 1, 20, 1, 0, 1, 0,\n", ".",
         [](const Reading& r) {
             // Raw fields are counted from 0 after the keyword, so field 0 is the item number, 1
             // the name, 7 the efficiency 0.85 and 10 to 13 the flags 1, 0, 1, 0. The comma at the
             // end adds an empty field 14.
             EXPECT_TRUE(r.result.ok);
             const auto& h = r.data.Heaters.Unit(1);
             EXPECT_EQ(h.HeatersName(), "Panna");
             EXPECT_EQ(h.HeatersChoise(), 4);
             EXPECT_EQ(h.HeatersMenyNr(), 4);
             EXPECT_FLOAT_EQ(h.HeatersEfficiency(), 0.85f);
             EXPECT_EQ(h.DoRad, 1);
             EXPECT_EQ(h.DoVent, 0);
             EXPECT_EQ(h.DoWater, 1);
             EXPECT_EQ(h.DoEl, 0);
             EXPECT_EQ(h.HeatersId(), 0);
         }},
        {"fuel record: empty price 0, id never set", "FUEL-, 1, 1\nFUEL*, 1, El, El, 3, 1, 1, 1, , 0.04\n", ".",
         [](const Reading& r) {
             // An empty field holds its place: the price becomes 0 and the 0.04 behind it still
             // lands in CO2. Count is 15 although the line gives only nine fields.
             EXPECT_FLOAT_EQ(r.data.Fuels.Unit(1).FuelsPrice(), 0.0f);
             EXPECT_FLOAT_EQ(r.data.Fuels.Unit(1).FuelsCO2(), 0.04f);
             EXPECT_EQ(r.data.Fuels.Unit(1).FuelsId(), 0);
             EXPECT_EQ(r.data.Fuels.Unit(1).Count(), 15);
         }},
        {"version and heater+ lines are accepted", "VERSION-, 9\nHEATER+, x\n", ".",
         [](const Reading& r) {
             EXPECT_TRUE(r.result.ok);
             EXPECT_TRUE(r.ui.said().empty());
         }},
        {"header rounds halves to even", "FUEL-, 4.5, 6.5\n", ".",
         [](const Reading& r) {
             // 4.5 goes to 4 and 6.5 to 6. Rounding halves upwards would give 5 to 7, which is
             // also three items, so the two index checks decide this case and the count alone
             // would not.
             EXPECT_EQ(r.data.Fuels.IndexStart, 4);
             EXPECT_EQ(r.data.Fuels.IndexStop, 6);
             EXPECT_EQ(r.data.Fuels.NrOf, 3);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reading r;
        r.read(std::string("title\n") + c.body, c.sign);
        // A message to the user does not make a reading fail; several cases above expect messages
        // and must still end with ok.
        EXPECT_TRUE(r.result.ok) << r.result.error;
        c.check(r);
    }
}

TEST(PrimEnergyDataReader, TitleWithCommaLeavesItsRestAsALine) {
    Reading r;
    // The title ends at the first comma or line end, whichever comes first. The title is row 0,
    // the rest of its line becomes row 1 and the item line row 2, which is the row reported at the
    // end.
    r.read("My title, SORT-, 1, 1\nSORT*, 1, kg\n");
    EXPECT_TRUE(r.result.ok);
    EXPECT_EQ(r.data.Sorts.Unit(1).Name, "kg");
    EXPECT_EQ(r.result.row, 2);
}

TEST(PrimEnergyDataReader, OnlyTitleChangesNothingAndSaysNothing) {
    Reading r;
    r.read("t\nFUEL-, 1, 3\n");  // first the data
    ASSERT_TRUE(r.result.ok);
    // The copy is taken after a successful read, so the comparison shows that loaded items survive
    // a file that brings no sections.
    const PrimEnergyData before = r.data;
    r.ui.clear();
    r.read("just a title\n");
    EXPECT_TRUE(r.result.ok);
    EXPECT_TRUE(r.ui.said().empty());
    EXPECT_EQ(r.data, before);
}

// Blank items (a header with no item lines) are written so that they read
// back: a heater's use switches are numbers even when nothing set them.
TEST(PrimEnergyDataReader, BlankItemsWriteBackReadably) {
    Reading r;
    r.read("title only\n");
    ASSERT_TRUE(r.result.ok);
    // Nothing has been loaded here, so this writes the blank items of a new data object. Writing
    // them after a second read must give the same text.
    const std::string first = r.data.WriteData();
    Reading again;
    again.read(first);
    EXPECT_TRUE(again.result.ok) << (again.ui.messages().empty() ? "" : again.ui.messages().back());
    EXPECT_EQ(again.data.WriteData(), first);
}

TEST(PrimEnergyDataReader, NewHeaderReplacesTheItems) {
    Reading r;
    r.read("t\nFUEL-, 1, 2\nFUEL*, 1, Olja\n");
    r.read("t\nFUEL-, 5, 7\n");
    // The second header discards items 1 and 2 instead of widening the range. Has answers for any
    // number, while Unit throws RangeError outside the range, so code that holds an old item
    // number must ask Has first.
    EXPECT_FALSE(r.data.Fuels.Has(1));
    EXPECT_TRUE(r.data.Fuels.Has(5));
    EXPECT_TRUE(r.data.Fuels.Has(7));
    EXPECT_THROW(r.data.Fuels.Unit(1), RangeError);
}

// Damaged files: each is reported with its line, and the data stay exactly as before.
TEST(PrimEnergyDataReader, DamagedFilesChangeNothing) {
    // The row counts from the title as 0, so the second line of a file is row 1. It must be the
    // line where reading stopped, not the line of the section's header.
    struct Case {
        const char* name;
        std::string body;
        int row;
    };
    // The item number and 60 more fields lie well above the limit of 52.
    std::string manyFields = "t\nFUEL-, 1, 1\nFUEL*, 1";
    for (int i = 0; i < 60; ++i) manyFields += ", x";
    // Comment lines count as rows too. Rows run up to 32767, the largest 16-bit number, and this
    // file has the title plus 32768 lines.
    std::string manyLines = "t\n";
    for (int i = 0; i < 32768; ++i) manyLines += "**\n";
    // The limits are independent of each other. Positions 49 to 51 break the limit of 50 directly,
    // while positions 0 to 47 are allowed but need 48 values after four leading fields, so the
    // last would fall on raw field 51. The heater line stops at raw field 12, one short of the
    // last flag.
    const std::vector<Case> cases = {
        {"empty file", "", 0},
        {"header index not a number", "t\nSORT-, 1, 2\nFUEL-, one, 3\n", 2},
        {"header overflows 16 bits", "t\nFUEL-, 1, 70000\n", 1},
        {"last index before first", "t\nFUEL-, 3, 1\n", 1},
        {"more than 52 fields", manyFields, 2},
        {"heater without raw field 13", "t\nHEATER-, 1, 1\nHEATER*, 1, P, 1, 0, 1, 1, 0, 1, 0, 1, 1, 1, 1\n", 2},
        {"table position above 50", "t\nCOPS-, 1, 1\nCOPS*, 2, 1, 49, 51, 1, 2, 3\n", 2},
        {"value beyond field 50", "t\nCOPS-, 1, 1\nCOPS*, 2, 1, 0, 47, 1\n", 2},
        {"table kind not a number", "t\nCOPS-, 1, 1\nCOPS*, , 1, 0, 1\n", 2},
        {"fuel menu number overflows", "t\nFUEL-, 1, 1\nFUEL*, 1, El, El, 99999\n", 2},
        {"more than 32767 lines", manyLines, 32767},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reading r;
        // Known data go in first, so that a refused file that had already replaced a section, such
        // as SORT- in the second case, would fail the comparison with the copy below.
        r.read("t\nFUEL-, 1, 2\nFUEL*, 1, Olja\nSORT-, 0, 0\n");
        ASSERT_TRUE(r.result.ok);
        const PrimEnergyData before = r.data;
        r.ui.clear();
        r.read(c.body);
        EXPECT_FALSE(r.result.ok);
        EXPECT_EQ(r.result.row, c.row);
        EXPECT_EQ(r.data, before);
        // One message and no more: the failure is told once, without further messages about the
        // lines before it.
        ASSERT_EQ(r.ui.messages().size(), 1u);
        EXPECT_EQ(r.ui.messages()[0].rfind(kLoadError, 0), 0u);
        // Row 0 stands for a file without any line to point at, so no row is looked for in the
        // message of the empty file.
        if (c.row > 0) {
            EXPECT_NE(r.ui.messages()[0].find("on row " + std::to_string(c.row)), std::string::npos);
        }
        // The same message in the chosen language, the file's own words left out.
        test::ExpectSaidInBothLanguages(
            [&](const Texts& texts) {
                Reading again;
                again.read(c.body, ".", texts);
                return again.ui.messages().empty() ? std::string() : again.ui.messages()[0];
            },
            "Error when loading data about prim energy", "Fel när data om primärenergi lästes in",
            FileLines(c.body));
    }
}

TEST(PrimEnergyDataReader, HeaterLineWithEmptyField14IsRead) {
    Reading r;
    // The counterpart of the damaged heater line: here raw field 13 is present with a 0, and field
    // 14 is blank. A blank last field is no error, whereas a missing field 13 is.
    r.read("t\nHEATER-, 1, 1\nHEATER*, 1, P, 1, 0, 1, 1, 0, 1, 0, 1, 1, 1, 1, 0, \n");
    EXPECT_TRUE(r.result.ok) << r.result.error;
}

TEST(PrimEnergyDataReader, Windows1252FileReads) {
    Reading r;
    // In Windows-1252 the ³ is the single byte 0xB3 and the ä is 0xE4, neither of which forms
    // valid UTF-8 here. The reader has to convert them, because names are compared as UTF-8; other
    // tests in this file pass UTF-8 text straight in.
    r.read(Utf8ToCp1252("t\nSORT-, 1, 1\nSORT*, 1, m³ stjälpt\n"));
    EXPECT_TRUE(r.result.ok);
    EXPECT_EQ(r.data.Sorts.Unit(1).Name, "m³ stjälpt");
}

// A new base data object before any file.
TEST(PrimEnergyDataBase, BeforeAnyFile) {
    PrimEnergyData d;
    // Before a header is read the count is 0 although items 0 and 1 exist. The rule "last − first
    // + 1", which would give 1 here, holds only after a header, and Has(1) is true beyond
    // IndexStop.
    for (const auto* b : {&d.Sorts, &d.Fuels, &d.Heaters, &d.Types, &d.COPs, &d.SysTemps}) {
        EXPECT_EQ(b->IndexStart, 0);
        EXPECT_EQ(b->IndexStop, 0);
        EXPECT_EQ(b->NrOf, 0);
        EXPECT_TRUE(b->Has(0));
        EXPECT_TRUE(b->Has(1));
        EXPECT_FALSE(b->Has(2));
    }
}

TEST(PrimEnergyDataRecords, ReadParamNotFoundListsNamesFiveToALine) {
    Reading r;
    // Parameters are found by the short texts of kind 4, and the value is taken from the same
    // position in the kind 2 line: n7 stands at position 7 and gives 7.
    std::string line = "t\nCOPS-, 1, 1\nCOPS*, 0, 1, 1, 12, T, 1, v\nCOPS*, 4, 1, 1, 12";
    for (int i = 1; i <= 12; ++i) line += ", n" + std::to_string(i);
    r.read(line + "\nCOPS*, 2, 1, 1, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12\n");
    ASSERT_TRUE(r.result.ok);
    float v = -1;
    ScriptedUserDialogs ui;
    EXPECT_TRUE(r.data.COPs.Unit(1).ReadParam("n7", v, ui));
    EXPECT_FLOAT_EQ(v, 7.0f);
    EXPECT_FALSE(r.data.COPs.Unit(1).ReadParam("BrineLow", v, ui));
    // A failed search leaves the caller's variable alone, so it still holds the value of the
    // search before it. Callers have to look at the returned bool.
    EXPECT_FLOAT_EQ(v, 7.0f);
    ASSERT_EQ(ui.messages().size(), 1u);
    // The message lists the short texts of the table with a bare \r after each fifth name. The
    // separator also follows the last name, so the text ends in ", ".
    EXPECT_EQ(ui.messages()[0],
              "Can't find Parameter BrineLow in PrimEnergyDataUnitBlockUnit:T\rYou can slelect by following words."
              "\rn1, n2, n3, n4, n5, \rn6, n7, n8, n9, n10, \rn11, n12, ");
    ui.clear();
    // A table without any short texts gives the same message with no names and no line break at
    // the end.
    PrimEnergyDataUnitBlockUnit blank;
    EXPECT_FALSE(blank.ReadParam("x", v, ui));
    EXPECT_EQ(ui.messages()[0], "Can't find Parameter x in PrimEnergyDataUnitBlockUnit:UNSET UnitBlockUnit NAME\r"
                                "You can slelect by following words.");
}

TEST(PrimEnergyDataRecords, CarrierOfTheRegulation) {
    struct Row {
        std::int16_t nr;
        int carrier;  // -1: none
    };
    // Fuel 1 is district heating and 2 district cooling in the shipped data.
    const Row rows[] = {{-1, 0}, {0, 0}, {1, 2}, {2, 3},  {3, 1},  {12, 1}, {4, 5},  {13, 5}, {17, 5}, {5, 6},
                        {7, 6},  {8, 6}, {6, 4}, {9, 4},  {11, 4}, {18, 4}, {19, -1}, {-2, -1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nr);
        // Carrier 0 is a valid answer, given for fuel numbers −1 and 0, and differs from an empty
        // result, which 19 and −2 give. A caller must test has_value() and not compare with 0.
        const auto c = PrimEnergyDataFuel::CarrierOf(row.nr);
        if (row.carrier < 0) {
            EXPECT_FALSE(c.has_value());
        } else {
            EXPECT_EQ(c, row.carrier);
        }
    }
    PrimEnergyDataFuel f;
    f.Name = "Kol";
    f.nr = 19;
    ScriptedUserDialogs ui;
    // For a number without a carrier BBR_I returns 0 and tells the user. CarrierOf also gives 0
    // for −1 and 0, so the number returned does not by itself show that the fuel was refused; the
    // message does. Without language texts the message is in Swedish.
    EXPECT_EQ(f.BBR_I(ui), 0);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0], "Bränsle Kol är ej giltigt!");
    // In the chosen language, the fuel's name as it stands.
    EXPECT_EQ(f.BBR_I(ui, test::LanguageFile("english.cod")), 0);
    EXPECT_EQ(f.BBR_I(ui, test::LanguageFile("svenska.cod")), 0);
    ASSERT_EQ(ui.messages().size(), 3u);
    EXPECT_EQ(ui.messages()[1], "Fuel Kol is not valid!");
    EXPECT_EQ(ui.messages()[2], "Bränsle Kol är ej giltigt!");
    ui.clear();
    f.nr = 3;
    // For a valid fuel BBR_I gives the same number as CarrierOf, 3 to 1 and 18 to 4, and says
    // nothing.
    EXPECT_EQ(f.BBR_I(ui), 1);
    f.nr = 18;
    EXPECT_EQ(f.BBR_I(ui), 4);
    EXPECT_TRUE(ui.messages().empty());
}

namespace {
// Sets each field that ExpectSameFuel compares. A field added to the fuel record has to be added
// in both places, or the round-trip tests will not notice when it is lost. TypeName is a number
// here, in spite of its name.
PrimEnergyDataFuel SampleFuel() {
    PrimEnergyDataFuel f;
    f.nr = 4;
    f.Name = "Olja";
    f.NameShort = "EO1";
    f.MenyNr = 4;
    f.SortNr = 3;
    f.UseEnergy = 1;
    f.Energi = 9950;
    f.Co2 = 0.267f;
    f.CO2index = 2;
    f.CO2name = "Naturvårdsverket";
    f.TypeName = 1.5f;
    f.SetPrice(17000);
    f.PriceA().TaxeSystem = 1;
    return f;
}
// Numbers are compared exactly, since filing copies them without rounding. The co2 switch is false
// for the short section, which does not carry the three CO2 fields.
void ExpectSameFuel(const PrimEnergyDataFuel& a, const PrimEnergyDataFuel& b, bool co2) {
    EXPECT_EQ(a.nr, b.nr);
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.NameShort, b.NameShort);
    EXPECT_EQ(a.MenyNr, b.MenyNr);
    EXPECT_EQ(a.SortNr, b.SortNr);
    EXPECT_EQ(a.UseEnergy, b.UseEnergy);
    EXPECT_EQ(a.Energi, b.Energi);
    EXPECT_EQ(a.TypeName, b.TypeName);
    EXPECT_EQ(a.Price(), b.Price());
    EXPECT_EQ(a.PriceA().TaxeSystem, b.PriceA().TaxeSystem);
    if (co2) {
        EXPECT_EQ(a.Co2, b.Co2);
        EXPECT_EQ(a.CO2index, b.CO2index);
        EXPECT_EQ(a.CO2name, b.CO2name);
    }
}
}  // namespace

TEST(PrimEnergyDataRecords, FuelSectionRoundTripsAndACutOneChangesNothing) {
    const PrimEnergyDataFuel f = SampleFuel();
    BinaryWriter w;
    ValueFile out(w);
    // FileIt serves both directions, chosen by the word passed in, so it is called on a copy and f
    // remains the untouched reference for the comparisons.
    PrimEnergyDataFuel copy = f;
    copy.FileIt(out, "Save", 201801);
    const Bytes bytes = w.take();
    {
        BinaryReader r(bytes);
        ValueFile in(r);
        PrimEnergyDataFuel back;
        back.FileIt(in, "Read", 201801);
        ExpectSameFuel(back, f, true);
        // Reading must use up exactly the bytes that were written; a leftover would shift whatever
        // is filed after the fuel.
        EXPECT_TRUE(r.atEnd());
    }
    // Each shorter length is tried, from 0 to one byte less than the whole, so the cut falls
    // inside every field in turn. Each must throw FormatError and leave the target equal to a new
    // fuel, which means that nothing is stored until the whole section has been read.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        BinaryReader r(bytes.data(), cut);
        ValueFile in(r);
        PrimEnergyDataFuel back;
        EXPECT_THROW(back.FileIt(in, "Read", 201801), FormatError);
        ExpectSameFuel(back, PrimEnergyDataFuel{}, true);
    }
}

TEST(PrimEnergyDataRecords, ShortFuelSectionHasNoCO2) {
    const PrimEnergyDataFuel f = SampleFuel();
    BinaryWriter w;
    // Save writes the short section and LoadShort is its reader. FileIt writes the full one, so
    // the two forms cannot be swapped.
    f.Save(w);
    BinaryWriter full;
    ValueFile out(full);
    PrimEnergyDataFuel copy = f;
    copy.FileIt(out, "Save", 201801);
    // Co2 (4 bytes), CO2index (2) and the coded CO2name are the difference.
    EXPECT_LT(w.size() + 6, full.size());
    BinaryReader r(w.data());
    PrimEnergyDataFuel back;
    back.LoadShort(r, 201801);
    EXPECT_TRUE(r.atEnd());
    // The other fields must match although the CO2 fields are left out; with the switch set to
    // true this would fail, as the sample has a Co2 of 0.267.
    ExpectSameFuel(back, f, false);
    EXPECT_EQ(back.Co2, 0.0f);
}

TEST(PrimEnergyDataRecords, CopyOfGivesAnIndependentFuel) {
    const PrimEnergyDataFuel f = SampleFuel();
    PrimEnergyDataFuel c;
    c.CopyOf(f);
    ExpectSameFuel(c, f, true);
    // The price lives in an object of its own. Changing it in the copy shows that the copy did not
    // end up sharing that object with the original.
    c.SetPrice(1);
    EXPECT_EQ(f.Price(), 17000.0f);
}

// The shipped files: read whole without a message, and hold the keys the
// heat-supply units look up.
TEST(PrimEnergyDataShipped, EachFileReadsWholeWithTheUnitsKeys) {
    for (const char* language : kHeatPlantLanguages) {
        SCOPED_TRACE(language);
        const auto path = kDataDir / HeatPlantDataFileName(language);
        ScriptedUserDialogs ui;
        PrimEnergyData d;
        const auto res = d.ReadFile(path, ui, {});
        ASSERT_TRUE(res.ok) << res.error;
        EXPECT_TRUE(ui.said().empty());
        EXPECT_EQ(d.Fuels.IndexStart, 1);
        EXPECT_EQ(d.Heaters.StandardNr, 1);
        // The sorts start below zero, so item numbers have to stay signed all the way through.
        EXPECT_EQ(d.Sorts.IndexStart, -1);

        // Every heater's tables exist, and its COP and system-temperature
        // tables carry every key its kind is given defaults by.
        const std::vector<std::string> hp = {"BrineLowLimit", "BrineHighLimit", "HeatCircLowLimit",
                                             "HeatCircHighLimit", "BrineLow", "BrineHigh", "HeatCircLow",
                                             "HeatCircHigh", "COPBrineHighHeatCircHigh", "COPBrineLowHeatCircHigh",
                                             "COPBrineHighHeatCircLow", "COPBrineLowHeatCircLow", "UMinDt", "NoLoEff"};
        // Keys for the solar tables. A name changed here or in the data file must be changed in
        // both, as ReadParam finds values by these words.
        const std::vector<std::string> solar = {"SolarCirkPumpCap", "SolarCirkPumpEff", "SolarEfficiencyDiffuse",
                                                "SolarEfficiencyDirect", "SolarMediaTemp", "SolarUValue",
                                                "SolarMediaMass", "SolarOptimation"};
        std::vector<std::string> supply = {"OutdoorTempMax", "OutdoorTempHigh", "OutdoorTempLow", "OutdoorTempMin"};
        for (const char* k : {"SysTempHeatCircLow_1", "SysTempHeatCircLow_2", "SysTempHeatCircLow_3",
                              "SysTempHeatCircHigh_1", "SysTempHeatCircHigh_2", "SysTempHeatCircHigh_3"})
            supply.push_back(k);
        // The brine list is the supply list with two more keys, so a table for heat pumps is also
        // held to the supply keys.
        std::vector<std::string> brine = supply;
        brine.push_back("SysTempBrineLow");
        brine.push_back("SysTempBrineHigh");
        for (int i = d.Heaters.IndexStart; i <= d.Heaters.IndexStop; ++i) {
            const auto& h = d.Heaters.Unit(static_cast<std::int16_t>(i));
            SCOPED_TRACE(h.HeatersName());
            ASSERT_TRUE(d.Fuels.Has(h.HeatersFuelNr()));
            // The heater record gives its table numbers as floating-point values, so they are
            // rounded before they are used as item numbers.
            const int cop = static_cast<int>(std::lround(h.HeatersCOP()));
            const int st = static_cast<int>(std::lround(h.HeatersSysTemp()));
            ASSERT_TRUE(d.COPs.Has(static_cast<std::int16_t>(cop)));
            ASSERT_TRUE(d.SysTemps.Has(static_cast<std::int16_t>(st)));
            // The COP table number decides the kind: 3, 4 and 6 need the heat-pump keys, 5 and 7
            // the solar keys, and other tables are only checked for being there. A new COP table
            // in the data files needs its number added here to have its keys checked.
            const std::vector<std::string>* copKeys = (cop == 3 || cop == 4 || cop == 6) ? &hp
                                                      : (cop == 5 || cop == 7)           ? &solar
                                                                                         : nullptr;
            // A heater of choice 2 must point at one of the heat-pump tables; with another COP
            // table this fails before any key is looked up.
            if (h.HeatersChoise() == 2) {
                EXPECT_EQ(copKeys, &hp);
            }
            // System-temperature table 2 needs the supply keys, those from 3 upwards the brine
            // keys as well, and lower numbers none.
            const std::vector<std::string>* stKeys = st == 2 ? &supply : st >= 3 ? &brine : nullptr;
            float v = 0;
            for (const auto* keys : {copKeys, stKeys}) {
                // The null test has to come before the comparison below: with copKeys null and
                // stKeys null, the two would look the same and the COP table would be searched
                // with no list.
                if (!keys) continue;
                const auto& table = keys == copKeys ? d.COPs.Unit(static_cast<std::int16_t>(cop))
                                                    : d.SysTemps.Unit(static_cast<std::int16_t>(st));
                // The value itself is not judged, only that the key is there. The name of a
                // missing key is added to the test's output.
                for (const auto& k : *keys) EXPECT_TRUE(table.ReadParam(k, v, ui)) << k;
            }
        }
        EXPECT_TRUE(ui.said().empty());
    }
}

// Published figures the shipped files must hold (see data/HeatPlants/README.md).
TEST(PrimEnergyDataShipped, FuelFiguresAndCarriers) {
    // Energy is in kWh per unit sold and CO2 in kg per kWh. For oil, 35800 MJ / 3.6 gives about
    // 9944 kWh per m³, and 74.3 g/MJ x 3.6 / 1000 gives about 0.267 kg per kWh.
    struct Fuel {
        std::int16_t nr;
        const char* shortSv;
        float kWhPerUnit, co2, weight;
        int carrier;
    };
    // Heating values: oil 35.8 GJ/m³, LPG 46.0 MJ/kg, natural gas 39.6 MJ/m³;
    // CO2: oil 74.3 g/MJ, LPG 63.1 g/MJ, natural gas 56.1 g/MJ, times 3.6 MJ/kWh.
    // Weighting factors of BBR 29: electricity 1.8, district heating 0.7,
    // district cooling 0.6, biofuel 0.6, oil and gas 1.8.
    const Fuel fuels[] = {
        {1, "FJV", 1, 0.05f, 0.7f, 2},     {2, "FJK", 1, 0.01f, 0.6f, 3},
        {3, "El", 1, 0.04f, 1.8f, 1},      {4, "Olja", 35800 / 3.6f, 74.3f * 3.6f / 1000, 1.8f, 5},
        {6, "Bio", 1, 0, 0.6f, 4},         {7, "Gasol", 46.0f / 3.6f, 63.1f * 3.6f / 1000, 1.8f, 6},
        {8, "NG", 39.6f / 3.6f, 56.1f * 3.6f / 1000, 1.8f, 6}, {9, "Pellets", 4800, 0, 0.6f, 4},
    };
    ScriptedUserDialogs ui;
    PrimEnergyData sv, en;
    ASSERT_TRUE(sv.ReadFile(kDataDir / "Data Svenska.KD7HPData", ui, {}).ok);
    ASSERT_TRUE(en.ReadFile(kDataDir / "Data English.KD7HPData", ui, {}).ok);
    for (const auto& f : fuels) {
        SCOPED_TRACE(f.nr);
        // Looking the fuel up by its short name checks that the names lead to the numbers
        // CarrierOf is written for; renumbering the fuels in a data file would break that link.
        const auto at = sv.Fuels.FindByShortName(f.shortSv);
        ASSERT_TRUE(at.has_value());
        EXPECT_EQ(*at, f.nr);
        const auto& u = sv.Fuels.Unit(f.nr);
        // One per cent of room lets the file hold rounded figures: for oil about 99 kWh either
        // way, so 9950 passes against 9944.
        EXPECT_NEAR(u.FuelsEnergy(), f.kWhPerUnit, 0.01 * f.kWhPerUnit);
        EXPECT_NEAR(u.FuelsCO2(), f.co2, 0.002);
        // The weighting factor is kept as text in sort position 9 of the fuel, so it is turned
        // into a number before the comparison.
        EXPECT_FLOAT_EQ(static_cast<float>(heatplant::NumValueOf(u.Sort(9))), f.weight);
        EXPECT_EQ(PrimEnergyDataFuel::CarrierOf(f.nr), f.carrier);
        // The two languages differ only in their texts.
        const auto& e = en.Fuels.Unit(f.nr);
        EXPECT_EQ(e.FuelsEnergy(), u.FuelsEnergy());
        EXPECT_EQ(e.FuelsPrice(), u.FuelsPrice());
        EXPECT_EQ(e.FuelsSortNr(), u.FuelsSortNr());
    }
    // Fixed numbers that other code relies on; they must stay in place when fuels or heaters are
    // added to the data.
    EXPECT_EQ(sv.Fuels.Unit(3).FuelsName(), "El");  // electric heating is fuel 3
    EXPECT_EQ(sv.Heaters.Unit(10).HeatersChoise(), 3);  // the solar collector
    EXPECT_EQ(sv.Heaters.Unit(14).HeatersName(), "Solceller");
    EXPECT_TRUE(ui.said().empty());
}

TEST(PrimEnergyDataShipped, WriterRoundTripsTheShippedData) {
    for (const char* language : kHeatPlantLanguages) {
        SCOPED_TRACE(language);
        ScriptedUserDialogs ui;
        PrimEnergyData d;
        ASSERT_TRUE(d.ReadFile(kDataDir / HeatPlantDataFileName(language), ui, {}).ok);
        const std::string written = d.WriteData();
        PrimEnergyData again;
        ASSERT_TRUE(again.ReadData(written, ui, {}).ok);
        // The same text twice shows that the writer is stable, but not that it is complete:
        // something it left out would be missing both times. The comparisons with d below cover
        // that.
        EXPECT_EQ(again.WriteData(), written);
        EXPECT_EQ(again.Fuels, d.Fuels);
        EXPECT_EQ(again.Heaters, d.Heaters);
        EXPECT_EQ(again.Sorts, d.Sorts);
        EXPECT_EQ(again.COPs, d.COPs);
        EXPECT_EQ(again.SysTemps, d.SysTemps);
        // Read on a computer with a decimal comma, the numbers are the same.
        PrimEnergyData comma;
        HeatPlantReadOptions o;
        o.decimalSign = ",";
        ASSERT_TRUE(comma.ReadData(written, ui, o).ok);
        // Positions with decimals are the ones at risk, since the file writes points and this
        // reader expects commas. The values must be equal to the last bit, not merely close.
        EXPECT_EQ(comma.COPs.Unit(3).DataValue(9), d.COPs.Unit(3).DataValue(9));
        EXPECT_EQ(comma.Fuels.Unit(4).FuelsEnergy(), d.Fuels.Unit(4).FuelsEnergy());
        EXPECT_TRUE(ui.said().empty());
    }
}

// Cut at a spread of lengths: each cut either reads (a shorter file) or is
// reported and changes nothing; never a crash.
TEST(PrimEnergyDataShipped, CutFilesAreReportedCleanly) {
    const std::string text = Slurp(kDataDir / "Data Svenska.KD7HPData");
    ASSERT_FALSE(text.empty());
    ScriptedUserDialogs ui;
    PrimEnergyData base;
    ASSERT_TRUE(base.ReadData("t\nFUEL-, 1, 1\nFUEL*, 1, Kept\n", ui, {}).ok);
    int failed = 0;
    // A step of 53 bytes keeps the test quick while the cuts fall at varying places in the lines.
    // The first cut, 0, is the empty file, which is refused.
    for (std::size_t cut = 0; cut < text.size(); cut += 53) {
        SCOPED_TRACE(cut);
        // Each cut starts from a new copy of the small base data, so one that reads well does not
        // change what the next is compared with.
        PrimEnergyData d = base;
        ScriptedUserDialogs said;
        const auto res = d.ReadData(std::string_view(text).substr(0, cut), said, {});
        if (!res.ok) {
            ++failed;
            EXPECT_EQ(d, base);
            ASSERT_FALSE(said.messages().empty());
            // The last message is the one tested, because a line with an unknown entry may have
            // been told before the reading failed.
            EXPECT_EQ(said.messages().back().rfind(kLoadError, 0), 0u);
        }
    }
    EXPECT_GT(failed, 0);
}

TEST(PrimEnergyDataFileName, OnlyAShippedLanguageGoesIntoTheName) {
    // The language is matched without regard to case, and the name uses the shipped spelling. Text
    // that matches no shipped language, including one with path parts, gives the English file.
    EXPECT_EQ(HeatPlantDataFileName("Svenska"), "Data Svenska.KD7HPData");
    EXPECT_EQ(HeatPlantDataFileName("SVENSKA"), "Data Svenska.KD7HPData");
    EXPECT_EQ(HeatPlantDataFileName("english"), "Data English.KD7HPData");
    EXPECT_EQ(HeatPlantDataFileName("../../etc/passwd"), "Data English.KD7HPData");
    EXPECT_EQ(HeatPlantDataFileName("Deutsch"), "Data English.KD7HPData");
}

TEST(PrimEnergyDataFileName, ShippedFilesAreCurrent) {
    // The check needs a python3 that can be started from the shell. Without one the test is
    // skipped, so a run on such a machine tells nothing about whether the files are current.
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
    // The path stands in quotes so that a source directory with blanks in its name works. The
    // script's exit status is the whole answer, 0 for files that are current.
    const std::string cmd = "python3 \"" + std::string(KD7_SOURCE_DIR) + "/tools/hpdata/build_hpdata.py\" --check";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
}

// A sort of the data file is named by its name, and a table position the
// file gave no text shows nothing: the marks of unset fields never reach
// the user, while the written file keeps them as before.
TEST(PrimEnergyDataRecords, UnsetFieldsShowNothingAndTheFileKeepsItsForm) {
    Reading r;
    // The text and sort lines cover position 2 only, while the table runs from 1 to 2, so position
    // 1 is the one left unset.
    r.read("t\nSORT-, 1, 1\nSORT*, 1, kg\nCOPS-, 1, 1\nCOPS*, 0, 1, 1, 2, T, 2, v\nCOPS*, 1, 1, 2, 2, Flöde\n"
           "COPS*, 3, 1, 2, 2, [l/s]\n");
    ASSERT_TRUE(r.result.ok) << (r.ui.messages().empty() ? "" : r.ui.messages().back());
    EXPECT_EQ(r.data.Sorts.Unit(1).SortsName(), "kg");
    // A blank item has a placeholder in Name, so text meant for the user should come from
    // SortsName and the Shown methods, which give an empty string instead.
    EXPECT_EQ(PrimEnergyDataUnitBlockUnit().SortsName(), "");
    const PrimEnergyDataUnitBlockUnit& table = r.data.COPs.Unit(1);
    EXPECT_EQ(table.ShownSort(1), "");
    EXPECT_EQ(table.ShownPreText(1), "");
    EXPECT_EQ(table.ShownSort(2), "[l/s]");
    EXPECT_EQ(table.ShownPreText(2), "Flöde");
    const std::string written = r.data.WriteData();
    // The file does keep the placeholder, quoted, at the unset position. Leaving it out would move
    // the later entries of the line one position forward.
    EXPECT_NE(written.find("\"unset sort\""), std::string::npos) << written;
    Reading again;
    again.read(written);
    ASSERT_TRUE(again.result.ok);
    EXPECT_EQ(again.data.WriteData(), written);
    // Once read back, the placeholder from the file must still count as unset and not turn into a
    // sort that is shown to the user.
    EXPECT_EQ(again.data.COPs.Unit(1).ShownSort(1), "");
}

/*
 * Exercises the stored folder and file entries from their defaults through lookup to storage. An
 * entry holds a folder, a file name, an information field and an update number, and is reached by
 * a named accessor, by a numeric code or by a text name given to DirName and FileName. Lookups
 * turn the stored text into a folder or a file name for the chosen language, and depend on which
 * folders exist on disk at that moment. The round-trip tests save by settings file, registry or
 * text lines and read into a second ProgramSettings from the same SettingsMachine, so matching
 * values have passed through the store.
 */
#include "platform/Errors.h"
#include "platform/Folders.h"
#include "settings/folders/Adress.h"
#include "base/FieldFile.h"
#include "settings/folders/IniFile.h"
#include "settings/Register.h"
#include "settings/ProgramSettings.h"
#include "settings/CopySizeClass.h"
#include "settings/language/Language.h"
#include "settings/PrinterProp.h"

#include "SettingsFixture.h"

#include <gtest/gtest.h>

using namespace kd7;
using kd7::test::SettingsMachine;

namespace {

// The member order matters, since members are initialised as declared: the settings are made from
// m, a refers into the object s owns, and P needs m.program. A test that replaced s would leave a
// dangling.
struct AdressTest : ::testing::Test {
    SettingsMachine m;
    std::unique_ptr<ProgramSettings> s = m.settings();
    Adress& a = s->Adress();
    std::string P = PathToStored(m.program);
};

}  // namespace

TEST_F(AdressTest, ResetGivesTheDefaults) {
    EXPECT_EQ(a.reset(P), 1);
    EXPECT_EQ(a.Program()->Dir, P);
    EXPECT_EQ(a.Program()->FileName, "kd7");
    EXPECT_EQ(a.Climate()->Dir, P + "/Climate");
    // A dash is the stored form of "no file", distinct from an empty string.
    EXPECT_EQ(a.Climate()->FileName, "-");
    EXPECT_EQ(a.Climate()->InfoFileName, "ClimateFiles.kdi");
    // The climate statistics lie beside the climate files.
    for (const char* name : {"Ashrae", "Energy", "AverageYear"}) EXPECT_EQ(a.DirName(name), P + "/Climate") << name;
    EXPECT_EQ(a.TypeStart1()->Dir, P + "/TypicalBuildings/Kontor");
    EXPECT_EQ(a.TypeStart2()->Dir, P + "/TypicalBuildings/Flerbostadshus");
    EXPECT_EQ(a.TypeStart3()->Dir, P + "/TypicalBuildings/Skola");
    EXPECT_EQ(a.TypeStart3()->FileName, "Standard.kd7");
    // For the type buildings this field holds a label, not the name of a file.
    EXPECT_EQ(a.TypeStart3()->InfoFileName, "Skoltyp");
    EXPECT_EQ(a.Climate()->Update, 1);
}

// A fresh settings hive over the data folder as it is installed names only
// folders and files that are there, or "-" for none.
TEST_F(AdressTest, EveryDefaultOverTheInstalledDataIsThere) {
    namespace fs = std::filesystem;
    const fs::path data = fs::path(KD7_SOURCE_DIR) / "data";
    a.reset(PathToStored(data));
    // Saving and reading back through a second settings object checks the entries as a later start
    // would get them, not just as reset left them in memory.
    a.Transfer_One_FromTo_Reg(s->Reg(), "Save");
    auto fresh = m.settings();
    Adress& read = fresh->Adress();
    read.Transfer_One_FromTo_Reg(fresh->Reg(), "Read");
    // How each entry's information field reads: a file beside its own, or
    // a label shown in the options window.
    enum Info { NoInfo, InfoFile, Label };
    // An empty dir stands for the data folder itself.
    struct Row {
        Adress::Code code;
        const char* dir;  // below the data folder, as the disk names it
        Info info;
    };
    const Row rows[] = {
        {Adress::LanguageCode, "language", NoInfo},
        {Adress::ClimateCode, "climate", InfoFile},
        {Adress::ClimateKLMCode, "climate/klm", NoInfo},
        {Adress::ProjectCode, "", NoInfo},
        {Adress::MaterialCode, "", NoInfo},
        {Adress::WindowCode, "Window_Descript", NoInfo},
        {Adress::PeopleCode, "People_Descript", NoInfo},
        {Adress::AuthorityCode, "", NoInfo},
        {Adress::AshraeCode, "climate", NoInfo},
        {Adress::EnergyCode, "climate", NoInfo},
        {Adress::TypeBuildCode, "TypicalBuildings", NoInfo},
        {Adress::ReportsCode, "", NoInfo},
        {Adress::HeatPlantCode, "HeatPlants", InfoFile},
        {Adress::TypeStart1Code, "TypicalBuildings/Kontor", Label},
        {Adress::TypeStart2Code, "TypicalBuildings/Flerbostadshus", Label},
        {Adress::TypeStart3Code, "TypicalBuildings/Skola", Label},
        {Adress::ClimateControlCode, "", Label},
        {Adress::AverageYearCode, "climate", NoInfo},
    };
    // A name in the language form stands for the shipped file of a language,
    // as "Window [English].KDI" or "Data English.KD7HPData".
    auto there = [](const fs::path& dir, std::string name) {
        // The error_code overloads return false for a path that cannot be examined, where the
        // plain ones could throw and end the test.
        std::error_code ec;
        const std::string marker = "[Selected language]";
        // Both spellings are built from the same position, so the copy is taken before name
        // changes. "Window [Selected language].KDI" becomes "Window [English].KDI" in name and
        // "Window English.KDI" in other, and either file on disk is enough.
        if (const auto at = name.find(marker); at != std::string::npos) {
            std::string other = name;
            other.replace(at, marker.size(), "English");
            name.replace(at, marker.size(), "[English]");
            return fs::is_regular_file(dir / name, ec) || fs::is_regular_file(dir / other, ec);
        }
        return fs::is_regular_file(dir / name, ec);
    };
    for (const Row& r : rows) {
        const AdressSpec& e = *read.AressReg(r.code);
        SCOPED_TRACE(r.code);
        const fs::path dir = PathFromStored(e.Dir);
        // The empty case is kept apart because appending an empty path adds a trailing separator,
        // and the result would no longer compare equal to data.
        EXPECT_EQ(dir, r.dir[0] ? data / r.dir : data);
        std::error_code ec;
        EXPECT_TRUE(fs::is_directory(dir, ec)) << e.Dir;
        EXPECT_TRUE(e.FileName == "-" || there(dir, e.FileName)) << e.FileName;
        // Label rows pass through both branches unchecked, since their text names no file.
        if (r.info == InfoFile) {
            EXPECT_TRUE(e.InfoFileName == "-" || there(dir, e.InfoFileName)) << e.InfoFileName;
        } else if (r.info == NoInfo) {
            EXPECT_TRUE(e.InfoFileName.empty() || e.InfoFileName == "-") << e.InfoFileName;
        }
    }
    // No file is composed from an entry that names none.
    for (const char* name : {"Project", "Material", "Authority", "Reports", "ClimateControl"})
        EXPECT_EQ(read.FileName(name), "-") << name;
}

// A settings file written with the older defaults (folders and files that
// are not shipped) still reads: the names are kept, and a folder that is not
// there is read from the data folder.
TEST_F(AdressTest, AnOldSettingsFileWithItsOldNamesStillReads) {
    a.reset(P);
    a.Project()->Dir = P + "/Project";
    a.Project()->FileName = "PROJECT.KD7";
    a.Material()->Dir = P + "/Material_Descript";
    a.Material()->FileName = "Material [Selected language].KDI";
    a.Authority()->Dir = P + "/Authority_Descript";
    a.Authority()->FileName = "Authority [Selected language].KDI";
    a.Reports()->Dir = P + "/Reports";
    a.Reports()->FileName = "MyReport.KD7Report";
    a.HeatPlant()->InfoFileName = "ClimateFiles.kdi";
    a.ClimateControl()->FileName = "System.kds";
    FieldFile out(TextEncoding::Utf8);
    // The context carries the user interface through which filing reports problems. In the calls
    // here, mode 1 writes and mode 2 reads.
    Global::FieldContext ctx{m.ui, {}};
    IniFile w(out, ctx);
    std::string label = "LAdress";
    ASSERT_EQ(a.filing(w, 1, label), 1);

    auto other = m.settings();
    Adress& old = other->Adress();
    FieldFile in = FieldFile::FromBytes(out.bytes(), TextEncoding::Utf8);
    IniFile r(in, ctx);
    std::string read;
    ASSERT_EQ(old.filing(r, 2, read), 1);
    // This must run before the lookups below. Without it a missing folder resolves to the program
    // folder plus its last part, such as P + "/Project", and not to P itself. The four folders
    // that are not there give a single "." in the returned list.
    const auto replaced = old.replaceMissingFolders();
    EXPECT_EQ(replaced, std::vector<std::string>{"."});
    for (const char* name : {"Project", "Material", "Authority", "Reports"}) EXPECT_EQ(old.DirName(name), P) << name;
    EXPECT_EQ(old.Project()->FileName, "PROJECT.KD7");
    // No language has been set on this second settings object, so the marker is filled in with
    // English.
    EXPECT_EQ(old.FileName("Material"), "Material [English].KDI");
    EXPECT_EQ(old.FileName("Authority"), "Authority [English].KDI");
    EXPECT_EQ(old.FileName("Reports"), "MyReport.KD7Report");
    EXPECT_EQ(old.FileName("ClimateControl"), "System.kds");
    EXPECT_EQ(old.HeatPlant()->InfoFileName, "ClimateFiles.kdi");
}

// The settings file keeps the folders as the disk names them, so a reader of
// the stored folder that does not look again ignoring case finds them too.
TEST_F(AdressTest, ResetStoresTheFoldersAsTheyAreNamedOnDisk) {
    // The folders must exist before reset, which takes their letter case from the disk.
    std::filesystem::create_directories(m.program / "climate");
    std::filesystem::create_directories(m.program / "language");
    a.reset(P);
    EXPECT_EQ(a.Language()->Dir, P + "/language");
    EXPECT_EQ(a.Climate()->Dir, P + "/climate");
    EXPECT_EQ(a.AverageYear()->Dir, P + "/climate");
    // Below a folder that is there, a part not yet made keeps its name.
    EXPECT_EQ(a.ClimateKLM()->Dir, P + "/climate/klm");
    // A folder that is not there keeps the name it has always had.
    EXPECT_EQ(a.Window()->Dir, P + "/Window_Descript");
}

TEST_F(AdressTest, DirectoriesResolveAndReBaseOnTheProgramFolder) {
    a.reset(P);
    EXPECT_EQ(a.DirName("Program"), P);
    // Missing "Climate" folder: the program folder and the last part.
    EXPECT_EQ(a.DirName("Climate"), P + "/Climate");
    // A stored folder of an installation elsewhere keeps "\Climate\InfoFiles".
    a.Energy()->Dir = "X:\\Old\\Climate\\InfoFiles";
    // The part from "Climate" onwards is kept and hung below the program folder, so the subfolder
    // survives a move from another installation.
    EXPECT_EQ(a.DirName("Energy"), P + "/Climate/InfoFiles");
    a.Project()->Dir = "/nowhere/else/Project/";
    // The trailing slash is ignored: the last part is "Project", and it is joined to P although
    // that folder does not exist either.
    EXPECT_EQ(a.DirName("Project"), P + "/Project");
    a.Reports()->Dir = "*";
    EXPECT_EQ(a.DirName("Reports"), "");
    a.Window()->Dir = "nobackslash";
    // Neither "*" nor a bare word contains a folder separator, and both resolve to an empty
    // string.
    EXPECT_EQ(a.DirName("Window"), "");
    // A stored name of another letter case finds the folder that is there.
    EXPECT_EQ(a.DirName("Language"), P + "/language");
    // "PrimEnergy" is the heat-plant folder.
    a.HeatPlant()->Dir = P;
    // DirName takes this name to the HeatPlant entry, whereas FileName("PrimEnergy") reads the
    // separate Primenergy entry. Changing one lookup does not change the other.
    EXPECT_EQ(a.DirName("PrimEnergy"), P);
    // Rebasing a folder or returning an empty one is silent; a message is raised for an unknown
    // name, as a later test shows.
    EXPECT_TRUE(m.ui.said().empty());
}

TEST_F(AdressTest, EveryEntryResolvesByNameAndByCode) {
    a.reset(P);
    // With the folder present, DirName returns the stored path as it stands, so the check below
    // compares entries and not the rebasing rules.
    std::filesystem::create_directories(m.program / "Climate" / "InfoFiles");
    // The codes are not consecutive: 3, 6 and 17 do not occur, so a position in this list is not a
    // code.
    const std::pair<const char*, int> names[] = {
        {"Program", 0}, {"Ini", 1}, {"Language", 2}, {"Climate", 4}, {"ClimateKLM", 5}, {"Project", 7},
        {"Material", 8}, {"Window", 9}, {"People", 10}, {"Authority", 11}, {"Ashrae", 12}, {"Energy", 13},
        {"TypeBuild", 14}, {"Reports", 15}, {"HeatPlant", 16}, {"TypeStart1", 18}, {"TypeStart2", 19},
        {"ClimateControl", 20}, {"TypeStart3", 21}, {"AverageYear", 22}};
    for (auto [name, code] : names) {
        SCOPED_TRACE(name);
        a.AressReg(code)->Dir = P + "/Climate/InfoFiles";
        EXPECT_EQ(a.DirName(name), P + "/Climate/InfoFiles");
        // Putting P back keeps a later name that wrongly reads this entry from finding the
        // expected folder there.
        a.AressReg(code)->Dir = P;
    }
    EXPECT_TRUE(m.ui.said().empty());
}

TEST_F(AdressTest, UnknownNamesAreReported) {
    EXPECT_EQ(a.DirName("Schedule"), "");
    // "Ini" has a folder that DirName finds, but FileName does not accept it, so the two functions
    // know different sets of names.
    EXPECT_EQ(a.FileName("Ini"), "");
    EXPECT_EQ(m.ui.messages(), (std::vector<std::string>{
                                   "Not defined name in Class:Adress,Function:DirName,Name:Schedule",
                                   "Not defined name in Class:Adress,Function:FileName,Name:Ini"}));
}

TEST_F(AdressTest, FileNamesInTheirLanguageForm) {
    a.reset(P);
    // The blanks around the name must be trimmed, or they would show up inside the brackets of the
    // file names below.
    s->Language().SetDefinedLanguage(" Svenska ");
    EXPECT_EQ(a.FileName("ProgramIni"), "KD7.INI");
    EXPECT_EQ(a.FileName("People"), "People [Svenska].KDI");
    EXPECT_EQ(a.FileName("HeatPlant"), "Data [Svenska].KD7HPData");
    s->Language().SetDefinedLanguage("English");
    EXPECT_EQ(a.FileName("Window"), "Window [English].KDI");
    a.Material()->FileName = "Material.kdi";
    // A stored name without the marker still gets the language: the stem is kept, "[English]" is
    // added and the extension is written as .KDI.
    EXPECT_EQ(a.FileName("Material"), "Material [English].KDI");
    a.Primenergy()->FileName = "Prim";
    // A name with no extension is completed as well, here with .KD7.
    EXPECT_EQ(a.FileName("PrimEnergy"), "Prim [English].KD7");
    EXPECT_EQ(a.FileName("TypeStart1"), "Standard [English].KD7");
}

TEST_F(AdressTest, ChangeReplacesBothViews) {
    a.reset(P);
    // The copy keeps the fields that are not changed here, which the check of InfoFileName below
    // relies on.
    auto e = a.Climate()->CopyOf();
    e->Dir = "/elsewhere";
    a.Change(4, e);
    EXPECT_EQ(a.Climate(), e);
    // The same object must be reached by name and by code; if Change updated one view alone, later
    // edits through the other would go to the old entry.
    EXPECT_EQ(a.AressReg(4), e);
    EXPECT_EQ(e->InfoFileName, "ClimateFiles.kdi");
    // Code 22 is the highest one in use, so 23 and -1 lie just outside the range at either end.
    EXPECT_THROW(a.Change(23, e), RangeError);
    EXPECT_THROW(a.AressReg(-1), RangeError);
}

TEST_F(AdressTest, SetDirTakesTheFolderOfAPath) {
    AdressSpec e;
    e.SetDir("C:\\Proj\\a.kd7");
    EXPECT_EQ(e.Dir, "C:/Proj");
    e.SetDir("C:\\a.kd7");
    EXPECT_EQ(e.Dir, "C:");
    e.SetDir("a.kd7");
    // A bare file name has no folder to take, so Dir keeps its value, here "C:" from the call
    // before. The order of these calls therefore matters.
    EXPECT_EQ(e.Dir, "C:");
    e.SetDir("/home/user/p.kd7");
    EXPECT_EQ(e.Dir, "/home/user");
}

TEST_F(AdressTest, SettingsFileBlocksRoundTrip) {
    a.reset(P);
    // This is a running number, not an entry code. It gives each filed entry its own values, and
    // the reading loop must count through FileOrder in the same way to expect them.
    int code = 0;
    for (const auto& f : Adress::FileOrder()) {
        auto& e = *a.AressReg(f.code);
        e.Dir = "C:\\Dir" + std::to_string(code);
        e.FileName = "File" + std::to_string(code);
        e.InfoFileName = "Info" + std::to_string(code);
        e.Update = static_cast<std::int16_t>(code);
        ++code;
    }
    // TypeStart3 is not part of FileOrder, so this name must not reach the file or the second
    // settings object.
    a.TypeStart3()->FileName = "not filed";
    FieldFile out(TextEncoding::Utf8);
    Global::FieldContext ctx{m.ui, {}};
    IniFile w(out, ctx);
    std::string label = "LAdress";
    ASSERT_EQ(a.filing(w, 1, label), 1);
    EXPECT_NE(out.bytes().find("TySt1_AdrSpec \tAdressSpecClass:\r\n"), std::string::npos);
    // The folder was set with a backslash and is written with a forward slash.
    EXPECT_NE(out.bytes().find("Dir\tC:/Dir0\r\n"), std::string::npos);

    auto other = m.settings();
    FieldFile in = FieldFile::FromBytes(out.bytes(), TextEncoding::Utf8);
    IniFile r(in, ctx);
    std::string read;
    ASSERT_EQ(other->Adress().filing(r, 2, read), 1);
    // Reading hands back the block's label through the same argument that supplied it when
    // writing.
    EXPECT_EQ(read, "LAdress");
    code = 0;
    for (const auto& f : Adress::FileOrder()) {
        const auto& e = *other->Adress().AressReg(f.code);
        EXPECT_EQ(e.Dir, "C:/Dir" + std::to_string(code));
        EXPECT_EQ(e.FileName, "File" + std::to_string(code));
        EXPECT_EQ(e.InfoFileName, "Info" + std::to_string(code));
        EXPECT_EQ(e.Update, code);
        ++code;
    }
    // Counting starts at 0, so this is the twenty-first block. As two blocks carry the same name,
    // their place in the file tells them apart, and reordering FileOrder would change what older
    // files mean.
    EXPECT_EQ(other->Adress().AverageYear()->FileName, "File20");  // from the second "AshraeAdressSpec"
    EXPECT_NE(other->Adress().TypeStart3()->FileName, "not filed");
}

TEST_F(AdressTest, AShortFileStopsAtTheFirstMissingField) {
    FieldFile out(TextEncoding::Utf8);
    Global::FieldContext ctx{m.ui, {}};
    IniFile w(out, ctx);
    std::string label = "LAdress";
    a.filing(w, 1, label);
    // The cut falls just before the first occurrence of this block name. Were the name absent,
    // find would give npos and the whole text would be kept, so renaming the block affects this
    // test.
    std::string cut = out.bytes().substr(0, out.bytes().find("IniAdressSpec"));
    FieldFile in = FieldFile::FromBytes(cut, TextEncoding::Utf8);
    IniFile r(in, ctx);
    // The answer has to be queued before reading, because the missing field makes filing ask the
    // user.
    m.ui.scriptAnswer(AnswerNo);
    // The user's answer is returned in place of 1, and the single message below shows that reading
    // stops there and does not ask again for every later field.
    EXPECT_EQ(a.filing(r, 2, label), AnswerNo);
    EXPECT_EQ(m.ui.said().size(), 1u);
}

TEST_F(AdressTest, RegistryKeepsHeatPlantAndPrimenergyApart) {
    a.reset(P);
    a.HeatPlant()->FileName = "hp.dat";
    a.HeatPlant()->InfoFileName = "hp.info";
    a.Primenergy()->FileName = "prim.kd7";
    a.Primenergy()->Dir = "/prim";
    a.Primenergy()->Update = 0;
    a.Transfer_One_FromTo_Reg(s->Reg(), "Save");
    // The file name is stored under "_InfoFilename", the information file under "_Filename".
    EXPECT_EQ(m.registry.getString(Hive::CurrentUser, Register::ProgramKey, "HeatPlant_InfoFilename"), "hp.dat");
    // Reading crosses the two names in the same way, so the values come back in their own fields
    // below. Saving and reading have to change together, or stored settings would have the two
    // exchanged.
    EXPECT_EQ(m.registry.getString(Hive::CurrentUser, Register::ProgramKey, "HeatPlant_Filename"), "hp.info");
    auto other = m.settings();
    other->Adress().Transfer_One_FromTo_Reg(other->Reg(), "Read");
    EXPECT_EQ(other->Adress().HeatPlant()->FileName, "hp.dat");
    EXPECT_EQ(other->Adress().HeatPlant()->InfoFileName, "hp.info");
    EXPECT_EQ(other->Adress().Primenergy()->FileName, "prim.kd7");
    EXPECT_EQ(other->Adress().Primenergy()->Dir, "/prim");
    EXPECT_EQ(other->Adress().Primenergy()->Update, 0);
}

TEST_F(AdressTest, EntryLinesRoundTrip) {
    a.reset(P);
    a.Window()->Dir = "/w";
    a.Window()->Update = 0;
    std::string lines = a.Save();
    auto other = m.settings();
    other->Adress().load(lines);
    EXPECT_EQ(other->Adress().Window()->Dir, "/w");
    EXPECT_EQ(other->Adress().Window()->Update, 0);
    EXPECT_EQ(other->Adress().Climate()->FileName, "-");
    AdressSpec e;
    // The fields of a line are parted by tabs: name, folder, file and update number. Two fields
    // are too few and give "UnSpec"; the full line below returns its own name and fills the entry.
    EXPECT_EQ(e.load("name\tonly"), "UnSpec");
    EXPECT_EQ(e.load("name\t/d\tf.txt\t1"), "name");
    EXPECT_EQ(e.FileName, "f.txt");
}

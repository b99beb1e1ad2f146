// Templates, favourites and packages of a measures analysis as the
// commands use them: "5 Bergvärmepumpar" and the standard packages from
// the favourites, the template commands with their file dialogs scripted,
// the favourites panel, and the apply-packages window's presenter over a
// calculated project.
#include "analysis/AnalysisTemplates.h"
#include "analysis/SetTotalMeasuresForm.h"
#include "QuietSession.h"
#include "TempDir.h"
#include "settings/folders/Adress.h"
#include "settings/ProgramSettings.h"

#include <LanguageFiles.h>
#include <LanguageWords.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool SaidFile(const ScriptedUserDialogs& ui) {
    for (const auto& s : ui.said())
        if (s.kind == "file") return true;
    return false;
}

struct Templates : ::testing::Test {
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    std::unique_ptr<ProjectSession> session = Session(ui, tmp);
    ProgramSettings& settings = session->services().settings;
    TemplateContext c{ui, settings, 150, {}};

    static std::unique_ptr<ProjectSession> Session(ScriptedUserDialogs& ui, test::TempDir& tmp) {
        HeadlessOptions o = test::QuietOptions();
        o.dialogs = &ui;
        o.workDir = tmp.path() / "work";
        return MakeHeadlessSession(o);
    }

    static TotalAnalysClass WithMeasures(int n) {
        TotalAnalysClass a;
        a.SetAntalÅtgärder(n);
        for (int i = 1; i <= n; ++i) {
            a.Åtgärd(i).Namn = "Åtgärd " + std::to_string(i);
            a.Åtgärd(i).kostnad = static_cast<float>(i);
        }
        return a;
    }
};

TEST_F(Templates, HeatPumpPackageReplacesTwelveMeasuresWithFivePumps) {
    TotalAnalysClass a = WithMeasures(12);
    const FavouriteList standard = StandardFavourites();
    ASSERT_EQ(standard.size(), 7u);
    ASSERT_EQ(standard[6].name, "5 Bergvärmepumpar");
    const FavouriteOutcome out = ApplyFavourite(a, standard[6], c);
    EXPECT_TRUE(out.changed);
    EXPECT_TRUE(out.countStep);
    ASSERT_EQ(a.AntalÅtgärder, 5);
    EXPECT_EQ(a.ÅtgärdIfAny(6), nullptr);
    EXPECT_EQ(a.Gruppnamn(3, 1), "Värmepump");
    EXPECT_FLOAT_EQ(a.MedelBrukstid, 30);
    const float cost[] = {34, 94, 114, 154, 224};
    const char* data4[] = {"4", "9", "14", "22", "34"};
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        TotalAnalysÅtgärdClass& m = a.Åtgärd(i);
        EXPECT_EQ(m.nr, i);
        EXPECT_EQ(m.Parent, &a);
        EXPECT_EQ(m.typ, 8);
        EXPECT_EQ(m.UnderTyp, 2);
        EXPECT_FLOAT_EQ(m.kostnad, cost[i - 1]);
        EXPECT_EQ(m.Data(4), data4[i - 1]);
        EXPECT_EQ(m.Data(1), "0,1");
        EXPECT_EQ(m.Data(3), "1");
        EXPECT_EQ(m.Brukstid, 1);
        EXPECT_EQ(m.EjKombinationsIndex, 1);
        // Not the one text all five shared: the type and sub-type texts.
        EXPECT_EQ(m.Namn, "Åtgärder på uppvärmningssystem Byte av uppvärmningssystemsdel");
    }
}

// A package's names, sources and descriptions are its own fixed words: made
// in English they are English, in Swedish Swedish, and they stay as made.
TEST_F(Templates, PackagesAreMadeInTheChosenLanguage) {
    struct Case {
        const char* file;
        test::ShownLanguage shown;
        const char* pumpGroup;
        const char* pumpName;
        const char* recovery;
        const char* facade;  // the first measure of the flats' packages
    };
    const Case cases[] = {
        {"english.cod", test::ShownLanguage::English, "Heat pump",
         "Measures on the heating system Replacement of a heating system part", "Heat recovery",
         "Better facade insulation"},
        {"svenska.cod", test::ShownLanguage::Swedish, "Värmepump",
         "Åtgärder på uppvärmningssystem Byte av uppvärmningssystemsdel", "Värmeåtervinning", "Bättre fasadisolering"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.file);
        c.text = test::LanguageFile(k.file);
        for (const char* key : {"¤SBN", "¤SBA", "¤SKN", "¤SKA", "¤SSN", "¤SSA", "¤Värmepumpar"}) {
            SCOPED_TRACE(key);
            TotalAnalysClass a = WithMeasures(3);
            ASSERT_TRUE(ApplyFavourite(a, {"x", key}, c).changed);
            const bool pumps = std::string(key) == "¤Värmepumpar";
            EXPECT_EQ(a.Gruppnamn(3, 1), pumps ? k.pumpGroup : k.recovery);
            if (pumps) { EXPECT_EQ(a.Åtgärd(1).Namn, k.pumpName); }
            if (key == std::string("¤SBN")) { EXPECT_EQ(a.Åtgärd(1).Namn, k.facade); }
            // The packages of older buildings and of flats name group 2 of the combinable measures too.
            std::vector<std::string> shown = {a.Gruppnamn(3, 1)};
            if (key == std::string("¤SBN") || key == std::string("¤SBA") || key == std::string("¤SSA"))
                shown.push_back(a.Gruppnamn(2, 1));
            for (int i = 1; i <= a.AntalÅtgärder; ++i)
                for (const std::string& t : {a.Åtgärd(i).Namn, a.Åtgärd(i).Help(1), a.Åtgärd(i).Help(2), a.Åtgärd(i).Help(3)})
                    shown.push_back(t);
            for (const std::string& t : shown) EXPECT_EQ(test::ForeignWords(t, k.shown), std::vector<std::string>{}) << t;
        }
    }
}

TEST_F(Templates, StandardKeysGiveTheirPackagesAndOtherKeysAreTold) {
    struct Case {
        const char* key;
        int measures;  // -1: unchanged
    };
    const Case cases[] = {{"¤SBN", 15}, {"¤SBA", 15}, {"¤SKN", 11}, {"¤SKA", 11}, {"¤SSN", 11},
                          {"¤SSA", 10}, {"¤Okänd", -1}, {"", -1}, {"*", -1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.key);
        TotalAnalysClass a = WithMeasures(3);
        const TotalAnalysClass before(a);
        ui.clear();
        const FavouriteOutcome out = ApplyFavourite(a, {"x", k.key}, c);
        EXPECT_EQ(out.countStep, std::string(k.key) != "*");
        if (k.measures < 0) {
            EXPECT_FALSE(out.changed);
            EXPECT_TRUE(a == before);
        } else {
            EXPECT_TRUE(out.changed);
            EXPECT_EQ(a.AntalÅtgärder, k.measures);
            EXPECT_FLOAT_EQ(a.SolarArea, 150);  // the project's roof
        }
        EXPECT_EQ(ui.saidContaining("har inte lagts in ännu"), std::string(k.key) == "¤Okänd");
    }
}

TEST_F(Templates, ALoadedTemplateIsSavedBackWithoutADialog) {
    // A new analysis has no template name: "Spara" asks for one, and a
    // cancelled dialog writes nothing.
    TotalAnalysClass a = WithMeasures(3);
    ui.scriptCancel();
    EXPECT_FALSE(SaveTemplate(a, c));
    EXPECT_TRUE(SaidFile(ui));
    EXPECT_FALSE(fs::exists(tmp.path() / "mall.tot"));

    const fs::path file = tmp.path() / "mall";
    ui.scriptText(file.string());
    std::string caption;
    ASSERT_TRUE(SaveTemplate(a, c, &caption));
    const fs::path written = tmp.path() / "mall.tot";  // the default extension
    EXPECT_EQ(caption, "Totalanalys : " + written.string());
    ASSERT_TRUE(fs::exists(written));
    EXPECT_EQ(settings.Adress().Project()->Dir, tmp.path().string());

    // Moved elsewhere, loaded from there, changed and saved: the file it was
    // loaded from gets it, without a dialog.
    fs::create_directory(tmp.path() / "moved");
    const fs::path moved = tmp.path() / "moved" / "mall.tot";
    fs::rename(written, moved);
    TotalAnalysClass b = WithMeasures(9);
    ui.clear();
    ui.scriptText(moved.string());
    ASSERT_TRUE(LoadTemplate(b, c));
    EXPECT_EQ(b.AntalÅtgärder, 3);
    EXPECT_EQ(b.SparaMall_filnamn, moved.string());
    EXPECT_EQ(b.Memory(1, 0, 0), "");  // ResetMemory
    b.Add().Namn = "Fyra";
    ui.clear();
    ASSERT_TRUE(SaveTemplate(b, c));
    EXPECT_FALSE(SaidFile(ui));
    EXPECT_FALSE(fs::exists(written));
    TotalAnalysClass again;
    again.load(moved);
    EXPECT_EQ(again.AntalÅtgärder, 4);
    EXPECT_EQ(again.Åtgärd(4).Namn, "Fyra");
}

TEST_F(Templates, AFavouriteTemplateKeepsTheTemplateNameAndABadFileChangesNothing) {
    const fs::path file = tmp.path() / "fav.tot";
    WithMeasures(4).Save(file);
    TotalAnalysClass a = WithMeasures(2);
    a.SparaMall_filnamn = "/egen/mall.tot";
    FavouriteOutcome out = ApplyFavourite(a, {"Min mall", file.string()}, c);
    EXPECT_TRUE(out.changed);
    ASSERT_TRUE(out.caption);
    EXPECT_EQ(*out.caption, "TotalAnalys - Min mall");
    EXPECT_EQ(a.AntalÅtgärder, 4);
    EXPECT_EQ(a.SparaMall_filnamn, "/egen/mall.tot");

    // A missing and a damaged file: told, nothing changed.
    std::ofstream(tmp.path() / "bad.tot", std::ios::binary) << "abc";
    for (const fs::path& bad : {tmp.path() / "none.tot", tmp.path() / "bad.tot"}) {
        SCOPED_TRACE(bad.string());
        const TotalAnalysClass before(a);
        ui.clear();
        out = ApplyFavourite(a, {"Trasig", bad.string()}, c);
        EXPECT_FALSE(out.changed);
        EXPECT_TRUE(a == before);
        EXPECT_TRUE(ui.saidContaining("Totalmallen kunde inte läsas: " + bad.string()));
        ui.clear();
        ui.scriptText(bad.string());
        EXPECT_FALSE(LoadTemplate(a, c));
        EXPECT_TRUE(a == before);
        EXPECT_EQ(a.SparaMall_filnamn, "/egen/mall.tot");
    }
}

FavouriteList Five() {
    return {{"A", "/m/a.tot"}, {"B", "/m/b.tot"}, {"C", "/m/c.tot"}, {"D", "¤SKN"}, {"E", "/m/e.tot"}};
}

// The standard analyses are the program's names: listed, chosen for a
// favourite and reset in the chosen language, their keys kept; a stored
// favourite's name stays as it is.
TEST_F(Templates, TheStandardAnalysesAreNamedInTheChosenLanguage) {
    const struct {
        const char* file;
        test::ShownLanguage shown;
        const char* first;
        const char* pumps;
    } cases[] = {{"english.cod", test::ShownLanguage::English, "Standard analysis, new dwellings",
                  "5 ground-source heat pumps"},
                 {"svenska.cod", test::ShownLanguage::Swedish, "Standardanalys nybyggda bostäder", "5 Bergvärmepumpar"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        FavouriteList fav = Five();
        FavouritesPanel p(fav, ui, test::LanguageFile(c.file));
        p.Open();
        ASSERT_EQ(p.view().standards.size(), 7u);
        EXPECT_EQ(p.view().standards[0], c.first);
        EXPECT_EQ(p.view().standards[6], c.pumps);
        for (const std::string& name : p.view().standards)
            EXPECT_EQ(test::ForeignWords(name, c.shown), std::vector<std::string>{}) << name;
        EXPECT_EQ(fav[0].name, "A") << "a stored name stays";
        // Choosing a standard analysis for favourite 2 names it in the language; its key is the standard's.
        p.ClickList(1);
        p.ClickOption(0);
        p.Focus("StdÅtgärdslist");
        p.StandardClicked(6);
        EXPECT_EQ(fav[1], (Favourite{c.pumps, "¤Värmepumpar"}));
        ui.scriptAnswer(AnswerYes);
        p.Reset();
        ASSERT_EQ(fav.size(), 7u);
        EXPECT_EQ(fav[0], (Favourite{c.first, "¤SBN"}));
        EXPECT_EQ(fav, StandardFavourites(test::LanguageFile(c.file)));
    }
    EXPECT_EQ(StandardFavourites()[0].name, "Standardanalys nybyggda bostäder") << "the settings' first-start names";
}

// Settings that hold the standard analyses under their built-in names (made
// before a language was read) give the analysis windows their names in the
// chosen language; a name of the user's own, on a standard key too, stays.
TEST_F(Templates, TheSettingsStandardFavouritesReachTheWindowsInTheChosenLanguage) {
    const struct {
        const char* file;
        test::ShownLanguage shown;
        const char* olderSchools;
    } cases[] = {{"english.cod", test::ShownLanguage::English, "Standard analysis, older schools"},
                 {"svenska.cod", test::ShownLanguage::Swedish, "Standardanalys äldre skolor"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        FavouriteList stored = StandardFavourites();
        stored.push_back({"Våra skolor", "¤SSA"});
        stored.push_back({"Min mall", "/m/a.tot"});
        StoreFavourites(settings, stored);
        const FavouriteList shown = FavouritesOf(settings, test::LanguageFile(c.file));
        ASSERT_EQ(shown.size(), 9u);
        EXPECT_EQ(shown[5], (Favourite{c.olderSchools, "¤SSA"}));
        EXPECT_EQ(shown, [&] {
            FavouriteList want = StandardFavourites(test::LanguageFile(c.file));
            want.push_back({"Våra skolor", "¤SSA"});
            want.push_back({"Min mall", "/m/a.tot"});
            return want;
        }());
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(test::ForeignWords(shown[static_cast<std::size_t>(i)].name, c.shown), std::vector<std::string>{})
                << shown[static_cast<std::size_t>(i)].name;
        // The panel and the menu the windows build from them.
        FavouriteList copy = shown;
        FavouritesPanel p(copy, ui, test::LanguageFile(c.file));
        p.Open();
        EXPECT_EQ(p.view().list[5], c.olderSchools);
        EXPECT_EQ(p.view().standards[5], c.olderSchools);
        EXPECT_EQ(p.Close()[5], c.olderSchools);
    }
    // Without a language the settings' names are kept as they are.
    EXPECT_EQ(FavouritesOf(settings)[5].name, "Standardanalys äldre skolor");
}

TEST_F(Templates, PanelDeletesAddsAndResets) {
    FavouriteList fav = Five();
    FavouritesPanel p(fav, ui);
    p.Open();
    EXPECT_TRUE(p.view().shown);
    EXPECT_EQ(p.view().listIndex, 4);  // the last one is selected
    EXPECT_TRUE(p.view().deleteVisible);

    // Deleting favourite 2 of 5: the former third is second, with its file.
    p.ClickList(1);
    ui.scriptAnswer(AnswerYes);
    p.Delete();
    EXPECT_TRUE(ui.saidContaining("Vill du ta bort favorit B"));
    ASSERT_EQ(fav.size(), 4u);
    EXPECT_EQ(fav[1], (Favourite{"C", "/m/c.tot"}));
    EXPECT_EQ(p.view().list, (std::vector<std::string>{"A", "C", "D", "E"}));
    // No: nothing goes.
    p.ClickList(0);
    ui.scriptAnswer(AnswerNo);
    p.Delete();
    EXPECT_EQ(fav.size(), 4u);

    // "Lägg till ny" appends and selects it.
    p.Add();
    ASSERT_EQ(fav.size(), 5u);
    EXPECT_EQ(fav[4].name, "Ny favorit");
    // A new one names no file, not the file a deleted favourite left at its place.
    EXPECT_TRUE(fav[4].file.empty());
    EXPECT_EQ(p.SelectedFavourite(), 4);
    EXPECT_EQ(p.view().name, "Ny favorit");

    // "Återställ standard": the seven standard analyses, and the menu shows them.
    ui.scriptAnswer(AnswerYes);
    p.Reset();
    EXPECT_EQ(fav, StandardFavourites());
    const auto menu = p.Close();
    ASSERT_EQ(menu.size(), 7u);
    EXPECT_EQ(menu[6], "5 Bergvärmepumpar");
    EXPECT_FALSE(p.view().shown);

    // One favourite: "Ta bort" is hidden and does nothing.
    FavouriteList one = {{"Ensam", "/m/x.tot"}};
    FavouritesPanel q(one, ui);
    q.Open();
    EXPECT_FALSE(q.view().deleteVisible);
    ui.scriptAnswer(AnswerYes);
    q.Delete();
    EXPECT_EQ(one.size(), 1u);

    // The settings hold 256 (written elsewhere): they are all kept, and
    // none is added.
    FavouriteList full(kMaxAnalysisFavourites, Favourite{"F", "/f.tot"});
    FavouritesPanel r(full, ui);
    ui.clear();
    r.Add();
    EXPECT_EQ(full.size(), static_cast<std::size_t>(kMaxAnalysisFavourites));
    EXPECT_TRUE(ui.saidContaining("51"));
    // Up to 51 are added; the 52nd is told and refused.
    struct Case {
        int held;
        std::size_t after;
        bool told;
    };
    for (const Case c : {Case{49, 50, false}, Case{50, 51, false}, Case{51, 51, true}, Case{60, 60, true}}) {
        SCOPED_TRACE(c.held);
        FavouriteList some(static_cast<std::size_t>(c.held), Favourite{"F", "/f.tot"});
        FavouritesPanel s(some, ui);
        ui.clear();
        s.Add();
        EXPECT_EQ(some.size(), c.after);
        EXPECT_EQ(ui.saidContaining("Fler favoriter får inte plats (högst 51)."), c.told);
        if (!c.told) { EXPECT_EQ(some.back().name, "Ny favorit"); }
    }
}

TEST_F(Templates, PanelShowsStandardOrFileAndOnlyTheFocusedControlEdits) {
    FavouriteList fav = Five();
    FavouritesPanel p(fav, ui);
    p.Open();
    p.ClickList(3);  // "¤SKN"
    EXPECT_EQ(p.view().option, 0);
    EXPECT_EQ(p.view().standardIndex, 2);
    EXPECT_EQ(p.view().standards[2], "Standardanalys nybyggda kontor");
    p.ClickList(0);
    EXPECT_EQ(p.view().option, 1);
    EXPECT_EQ(p.view().file, "/m/a.tot");

    // The program filling the boxes changes no favourite.
    p.NameChanged("ändrat av programmet");
    p.FileChanged("/annan.tot");
    p.StandardClicked(1);
    EXPECT_EQ(fav, Five());

    // Typed by the user, with Enter: the list shows the new name.
    p.Focus(FavouritesPanel::kName);
    p.NameChanged("Kontor A");
    p.Enter();
    EXPECT_EQ(fav[0].name, "Kontor A");
    EXPECT_EQ(p.view().list.back(), "E");
    EXPECT_EQ(p.view().list[0], "Kontor A");
    p.ClickList(0);
    p.Focus(FavouritesPanel::kFile);
    p.FileChanged("/m/ny.tot");
    EXPECT_EQ(fav[0].file, "/m/ny.tot");

    // The standard list, when it had the focus.
    p.Focus(FavouritesPanel::kStandard);
    p.StandardClicked(5);
    EXPECT_EQ(fav[0].file, "¤SSA");
    EXPECT_EQ(fav[0].name, "Standardanalys äldre skolor");
    EXPECT_EQ(p.view().name, "Standardanalys äldre skolor");
    EXPECT_EQ(p.view().list[0], "Standardanalys äldre skolor");

    // "...": an existing file becomes the favourite's; a missing one does not.
    const fs::path file = tmp.path() / "vald.tot";
    std::ofstream(file) << "x";
    p.ClickList(1);
    ui.scriptText((tmp.path() / "saknas.tot").string());
    p.PickFile(c);
    EXPECT_EQ(fav[1].file, "/m/b.tot");
    ui.scriptText(file.string());
    p.PickFile(c);
    EXPECT_EQ(fav[1].file, file.string());
    EXPECT_EQ(p.view().file, file.string());
}

TEST_F(Templates, FavouritesGoThroughTheSettings) {
    FavouriteList f = Five();
    f.push_back({"Sjätte", "*"});
    StoreFavourites(settings, f);
    EXPECT_EQ(settings.TotalAnalys_Fav_ant, 6);
    EXPECT_EQ(FavouritesOf(settings), f);
    settings.TotalAnalys_Fav_ant = 2000;  // never beyond what the settings hold
    EXPECT_EQ(FavouritesOf(settings).size(), static_cast<std::size_t>(kMaxAnalysisFavourites));
}

// A template of 30 roof measures, each a factor on the roof's U-value.
TotalAnalysClass RoofFactors() {
    TotalAnalysClass a;
    a.SetAntalÅtgärder(30);
    for (int i = 1; i <= 30; ++i) {
        TotalAnalysÅtgärdClass& m = a.Åtgärd(i);
        m.Namn = "Tak " + std::to_string(i);
        m.typ = 4;
        m.UnderTyp = 1;
        m.Data(1) = i == 3 ? "0.5" : i == 7 ? "0.8" : "0.9";
    }
    return a;
}

TEST(SetTotalMeasures, TickedMeasuresOfAThirtyMeasureTemplateReachTheProject) {
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    HeadlessOptions o = test::QuietOptions();
    o.dialogs = &ui;
    o.workDir = tmp.path() / "work";
    const auto s = MakeHeadlessSession(o);
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    const fs::path file = tmp.path() / "tak.tot";
    RoofFactors().Save(file);
    const float U = s->project().building.Bv_Roof(2);
    ASSERT_GT(U, 0);

    // Nothing ticked: no input changes, the project is calculated.
    const fs::path saved = tmp.path() / "p.kd7";
    ASSERT_TRUE(s->SaveAsFile(saved));
    const std::string before = Bytes(saved);
    {
        SetTotalMeasuresForm f(*s);
        s->project().results.ResultsCurrent = false;
        const auto out = f.Apply({});
        EXPECT_FALSE(out.changed);
        EXPECT_TRUE(s->project().results.ResultsCurrent);
        EXPECT_FALSE(s->Changed());
        ASSERT_TRUE(s->SaveAsFile(saved));
        EXPECT_TRUE(Bytes(saved) == before);
    }

    SetTotalMeasuresForm f(*s);
    ui.scriptText(file.string());
    ASSERT_TRUE(f.LoadTemplate());
    const auto entries = f.Entries();
    ASSERT_EQ(entries.size(), 30u);
    EXPECT_EQ(entries[0], "1 - Tak 1");
    EXPECT_EQ(entries[29], "30 - Tak 30");
    // The window's template is its own: the project's analysis stays.
    EXPECT_NE(s->project().MeasuresAnalysis.AntalÅtgärder, 30);

    std::vector<bool> ticked(30, false);
    ticked[2] = ticked[6] = true;
    const double heatBefore = s->project().results.YearResultSet.HeatRad()->Ene(0);
    const auto out = f.Apply(ticked);
    EXPECT_EQ(out.applied, 2);
    EXPECT_TRUE(out.changed);
    EXPECT_TRUE(s->Changed());
    EXPECT_FLOAT_EQ(s->project().building.Bv_Roof(2), U * 0.5f * 0.8f);
    EXPECT_TRUE(s->project().results.ResultsCurrent);
    // A better roof loses less heat.
    EXPECT_LT(s->project().results.YearResultSet.HeatRad()->Ene(0), heatBefore);
}

}  // namespace
}  // namespace kd7

// The year-2000 site list: the built-in rows, file names and numbers, the
// binary form and the typed field lines.
#include "climate/sites/Sites.h"

#include "TempDir.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

// Row 6 is empty and Visby stands at row 7, so NrOfSites, which is 6, does not tell which rows are
// filled.
TEST(Sites, BuiltInRows) {
    Sites s;
    EXPECT_EQ(s.MySitesNameOldv(0), "Malmö");
    EXPECT_FLOAT_EQ(s.MySitesLatOldv(5), 63.2f);
    EXPECT_EQ(s.MySitesNameOldv(7), "Visby");
    EXPECT_FLOAT_EQ(s.MySitesLongOldv(7), 18.35f);
    EXPECT_FLOAT_EQ(s.MySitesMTempOldv(3), 18.07f);  // the fourth column holds the longitude
    EXPECT_EQ(s.MySitesNameOldv(6), "");
    EXPECT_EQ(s.MySitesNameOldv(10), "");
    EXPECT_FLOAT_EQ(s.NrOfSites, 6);
    EXPECT_FLOAT_EQ(s.SiteNr, 2);
}

TEST(Sites, FileNamesAndNumbers) {
    test::TempDir dir;
    WriteFileAtomic(dir / "Vaxjo.KLM", std::string("x"));
    struct Case {
        std::string name;
        int nr;
    };
    // No file is made for the bare names, yet they get their numbers in either letter case, and
    // two of them share 3. The full path gives 1 with its file written above. The path into a
    // folder that is not there gives 6, as the unknown kiruna.klm does.
    const Case cases[] = {{"stokholm.klm", 3}, {"SODERTLJ.KLM", 3}, {"malmo.klm", 0}, {"ostersnd.klm", 5},
                          {"kiruna.klm", 6},   {(dir / "Vaxjo.KLM").string(), 1},
                          {"C:\\klimat\\saknas\\goteborg.klm", 6}};
    for (const Case& c : cases) EXPECT_EQ(Sites::klimatfilsnr(c.name), c.nr) << c.name;

    Sites s;
    ScriptedUserDialogs ui;
    EXPECT_EQ(s.klimatfilsnamn(1, ui), "vaxjo.klm");
    EXPECT_EQ(s.SiteName, "VÄXJÖ");
    EXPECT_EQ(s.FilenameId, "(version 2000) Växjö");
    // Number 6 has no file: the name comes back empty, the dialog tells of it, and SiteName keeps
    // what the call for number 1 set.
    EXPECT_EQ(s.klimatfilsnamn(6, ui), "");
    EXPECT_TRUE(ui.saidContaining("Not defined nnr in Class:Sites,Function:klimatfilsnamn,Name:6"));
    EXPECT_EQ(s.SiteName, "VÄXJÖ");
}

TEST(Sites, SaveAndLoadRestoreTheList) {
    Sites a;
    ScriptedUserDialogs ui;
    // This call sets SiteName and FilenameId, which are compared after the load; Filename has to
    // be set by hand.
    a.klimatfilsnamn(5, ui);
    a.Filename = "ostersnd.klm";
    a.SiteNameOld = "gammal";
    a.SiteNrOpt = 4;
    a.SiteNr = 5;
    // Row 9 lies past the six that NrOfSites counts, so it returns only if the saved rows go
    // beyond that count.
    a.SetMySitesNameOldv(9, "Åre");
    a.SetMySitesLatOldv(9, 63.4f);
    a.FilenameFull = "not in the binary form";
    BinaryWriter w;
    // A value ahead of the list shows that Save appends to the writer and load goes on from where
    // the reader stands.
    w.i16(77);
    a.Save(w);
    Bytes bytes = w.take();

    Sites b;
    BinaryReader in(bytes);
    EXPECT_EQ(in.i16(), 77);
    b.load(in);
    EXPECT_EQ(b.SiteName, "ÖSTERSUND");
    EXPECT_EQ(b.FilenameId, "(version 2000) Östersund");
    EXPECT_EQ(b.Filename, "ostersnd.klm");
    EXPECT_EQ(b.SiteNameOld, "gammal");
    EXPECT_EQ(b.SiteNrOpt, 4);
    EXPECT_FLOAT_EQ(b.SiteNr, 5);
    EXPECT_EQ(b.MySitesNameOldv(9), "Åre");
    EXPECT_FLOAT_EQ(b.MySitesLatOldv(9), 63.4f);
    EXPECT_EQ(b.FilenameFull, "");

    Bytes cut(bytes.begin(), bytes.begin() + 40);
    BinaryReader short_(cut);
    Sites c;
    EXPECT_THROW(c.load(short_), FormatError);
    // The load that threw has left the built-in name in row 0.
    EXPECT_EQ(c.MySitesNameOldv(0), "Malmö");
}

TEST(Sites, TypedFieldLines) {
    ScriptedUserDialogs ui;
    Global::FieldContext ctx{ui, {}};
    FieldFile out;
    IniFile w(out, ctx);
    Sites a;
    a.SiteName = "LUND";
    a.SiteNr = 3.5f;
    a.FilenameFull = "/x/y.klm";
    std::string label = "LSites";
    // Mode 1 writes the label given; mode 2 below reads it back into the string passed.
    EXPECT_EQ(a.filing(w, 1, label), 1);
    const std::string text = out.bytes();
    EXPECT_NE(text.find("SITESClass:\tLSites"), std::string::npos) << text;
    // An empty field still gets its line, with nothing after the tab.
    EXPECT_NE(text.find("SiteNrOld\t\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("NyClimateClass:\tLRefClimate"), std::string::npos) << text;

    FieldFile in = FieldFile::FromBytes(text);
    IniFile r(in, ctx);
    Sites b;
    std::string got;
    EXPECT_EQ(b.filing(r, 2, got), 1);
    EXPECT_EQ(got, "LSites");
    EXPECT_EQ(b.SiteName, "LUND");
    EXPECT_FLOAT_EQ(b.SiteNr, 3.5f);
    // Unlike the binary form, the field lines carry FilenameFull.
    EXPECT_EQ(b.FilenameFull, "/x/y.klm");
}

}  // namespace
}  // namespace kd7

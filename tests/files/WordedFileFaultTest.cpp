// The file faults of the project, system and batch files in the user's
// language: each file damaged the ways a user meets, the message read in
// English and in Swedish, with its figures in place and no word of the
// other language.
#include "files/BatchDescription.h"
#include "files/FileMessages.h"
#include "files/ProjectFile.h"
#include "files/SystemFile.h"
#include "files/SystemTemplate.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"
#include "platform/WordedError.h"
#include "settings/schedules/ShemaGrupp.h"
#include "simulation/project/KD7module.h"

#include "LanguageFiles.h"
#include "LanguageWords.h"
#include "ProjectFileFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

namespace kd7 {
namespace {

// One language of the run: `texts` is what the code under test is handed, `shown` tells the
// foreign-word check which language the message should be in, and `name` only labels a failure.
struct Language {
    const char* name;
    Texts texts;
    test::ShownLanguage shown;
};

// Returns the list by value and reads both language files on each call. The loops below range over
// the returned list, so it lives as long as the loop that uses it.
std::vector<Language> BothLanguages() {
    return {{"English", test::LanguageFile("english.cod"), test::ShownLanguage::English},
            {"Swedish", test::LanguageFile("svenska.cod"), test::ShownLanguage::Swedish}};
}

// `expected` only has to occur somewhere in the message, so a case can quote just the telling
// part. The second check covers the whole message, including what `expected` leaves out.
void ExpectSaid(const std::string& said, const char* expected, const Language& l) {
    EXPECT_NE(said.find(expected), std::string::npos) << l.name << ": " << said;
    EXPECT_TRUE(test::ForeignWords(said, l.shown).empty()) << l.name << ": " << said;
}

// Two bytes more in front of record 3 shift every field behind them; the
// next mark the reader checks is the room types' (record 60).
Bytes ShiftedProject(const Bytes& whole) {
    // Reads past the leading Single and the coded string, so the reader's position is where record
    // 3 begins. The string has no fixed width, which is why the place is read and not given as a
    // constant.
    BinaryReader r(whole);
    r.f32();
    ReadCodedString(r);
    Bytes file = whole;
    // Inserting, unlike overwriting, keeps every original byte but moves all that follow by two.
    // The file is then two bytes longer and each later field is read from the wrong place.
    file.insert(file.begin() + static_cast<std::ptrdiff_t>(r.position()), {0, 0});
    return file;
}

TEST(WordedFileFault, AProjectFileOutOfStepIsToldInTheChosenLanguage) {
    Machine m;
    auto ctx0 = m.ctx();
    const auto a = std::make_unique<KD7module>();
    const Bytes whole = WriteProjectBody(*a, ctx0);
    const auto bridged = std::make_unique<KD7module>();
    bridged->envelope.MyUm.SetArea_Bridge_Nr(1);
    // The damage is made in the model and not in the bytes: the writer files the NaN as it stands,
    // and the refusal comes when the file is read back.
    bridged->envelope.MyUm.SetArea_Bridge_Uvalue(1, std::numeric_limits<float>::quiet_NaN());
    const struct {
        const char* what;
        Bytes file;
        const char* english;
        const char* swedish;
    } cases[] = {
        {"a shifted field", ShiftedProject(whole), "Record 60: Expected the room-type mark",
         "Post 60: Väntade rumstypsmärket"},
        {"a thermal-bridge value that is no number", WriteProjectBody(*bridged, ctx0),
         "Record 125: A thermal-bridge value of the U-value model is no number",
         "Post 125: Ett köldbryggsvärde i U-värdesmodellen är inget tal"},
    };
    for (const auto& c : cases)
        for (const Language& l : BothLanguages()) {
            SCOPED_TRACE(c.what);
            auto ctx = m.ctx();
            ctx.languageText = l.texts;
            auto b = std::make_unique<KD7module>();
            // Caught by hand, since the wording has to be taken from the exception. ADD_FAILURE
            // only records the failure and throws nothing, so a file that is read does not end up
            // in the handler below.
            try {
                ReadProjectBody(c.file, *b, ctx);
                ADD_FAILURE() << "was read";
            } catch (const FormatError& e) {
                // The exception is turned into text only here, with the texts of the chosen
                // language. `ReasonIn` must get the same texts as the context had, or the
                // foreign-word check would judge the wrong language.
                ExpectSaid(ReasonIn(e, l.texts), l.shown == test::ShownLanguage::English ? c.english : c.swedish, l);
            }
        }
}

// A project naming a regulation edition the program does not know opens; the
// note says so in the program's language.
TEST(WordedFileFault, AnUnknownRegulationEditionIsToldInTheChosenLanguage) {
    const auto a = std::make_unique<KD7module>();
    a->RegulationCheck.Version = 34;
    // The file is written with a machine of its own, so anything said while writing stays out of
    // the messages looked at below.
    Machine writer;
    auto wctx = writer.ctx();
    const Bytes file = WriteProjectBody(*a, wctx);
    for (const Language& l : BothLanguages()) {
        // A new machine for each language: its dialogs then hold only what this one read said, and
        // the English note cannot turn up in the Swedish round.
        Machine m;
        auto ctx = m.ctx();
        ctx.languageText = l.texts;
        auto b = std::make_unique<KD7module>();
        ReadProjectBody(file, *b, ctx);
        // An unknown edition does not stop the read, so the note is looked for among the messages,
        // not in an exception. Joining them also puts every other message of the read through the
        // foreign-word check.
        std::string said;
        for (const std::string& s : m.ui.messages()) said += s + "\n";
        ExpectSaid(said, l.shown == test::ShownLanguage::English ? "The regulation edition 34 cannot be used"
                                                                  : "Regelverkets version 34 kan inte användas",
                   l);
    }
}

TEST(WordedFileFault, ABatchDescriptionRefusedIsToldInTheChosenLanguage) {
    BatchTable t;
    t.Bv_ZonAntalTime = 0;
    t.Bv_ZonAntalArea = 0;
    const std::string whole = WriteBatchDescription(t);
    // Keeps everything before the first `Bv_BatchFiler`, so the text ends on a line boundary and
    // not inside a line. The line number the message gives follows from how many lines the writer
    // puts before that key.
    const std::string cut = whole.substr(0, whole.find("Bv_BatchFiler"));
    std::string noValue = whole;
    // The key and its tab are 15 characters, and so is the replacement with a space. Only the
    // separator between key and value is lost, so the line keeps its length and its number, 3.
    noValue.replace(noValue.find("ProgramVersion\t"), 15, "ProgramVersion ");
    const struct {
        const char* what;
        std::string text;
        const char* english;
        const char* swedish;
    } cases[] = {
        {"no batch description", "Files\t1\r\n", "the file is not a batch description",
         "filen är inte en beskrivning av en samkörning"},
        {"cut after the counts", cut, "the file ends at line 9", "filen slutar vid rad 9"},
        {"a line without its value", noValue, "line 3 has no value", "rad 3 saknar sitt värde"},
    };
    for (const auto& c : cases)
        for (const Language& l : BothLanguages()) {
            SCOPED_TRACE(c.what);
            // A new table for each read, so a refused read cannot leave anything behind for the
            // next case or language.
            BatchTable into;
            const BatchReadResult r = ReadBatchDescription(c.text, into, l.texts);
            EXPECT_FALSE(r.ok);
            ExpectSaid(r.message, l.shown == test::ShownLanguage::English ? c.english : c.swedish, l);
        }
}

TEST(WordedFileFault, ASystemFileRefusedIsToldInTheChosenLanguage) {
    const auto written = std::make_unique<KD7module>();
    const Bytes whole = WriteSystemFile(*written, ShemaGrupp());
    const struct {
        const char* what;
        Bytes bytes;
        // Chooses the reader: true sends the bytes to `ReadTemplateFile`, false to
        // `ReadSystemFile`. The same uncut system file can thus be offered as a template and has
        // to be refused there.
        bool template_;
        const char* english;
        const char* swedish;
    } cases[] = {
        {"four bytes of nothing", Bytes{1, 0, 0, 0}, false, "Not a readable file!", "Ej tolkbar fil!"},
        {"a system file cut inside a value", Bytes(whole.begin(), whole.begin() + 61), false,
         "The file is out of step!", "Filen är i otakt!"},
        {"a system file taken for a template", whole, true, "Not a readable file!", "Ej tolkbar fil!"},
    };
    for (const auto& c : cases)
        for (const Language& l : BothLanguages()) {
            SCOPED_TRACE(c.what);
            auto project = std::make_unique<KD7module>();
            // A copy taken before the read. Both readers are given the project's ventilation,
            // directly or within the project, and a refusal must leave it equal to this copy.
            const VentilationState before = project->ventilation;
            ShemaGrupp schedules;
            ScriptedUserDialogs ui;
            if (c.template_) {
                SystemTemplateCopy copy;
                EXPECT_FALSE(ReadTemplateFile(c.bytes, copy, project->ventilation, false, ui, l.texts));
            } else {
                EXPECT_FALSE(ReadSystemFile(c.bytes, *project, schedules, ui, {}, l.texts));
            }
            // Exactly one message, asserted and not just expected, because the next line takes
            // element 0, which an empty list does not have.
            ASSERT_EQ(ui.messages().size(), 1u);
            ExpectSaid(ui.messages()[0], l.shown == test::ShownLanguage::English ? c.english : c.swedish, l);
            EXPECT_TRUE(project->ventilation == before);
        }
}

// Why the writer could not write a file, as the user reads it: each cause
// the program knows in the chosen language's own words (the size limit with
// its 16 MB), a cause it does not know in the system's words, which are
// neither language's.
TEST(WordedFileFault, TheWritersCausesAreToldInTheChosenLanguage) {
    const struct {
        FileFault fault;
        const char *english, *swedish;
    } cases[] = {
        {FileFault::NotRegular, "not a regular file", "ingen vanlig fil"},
        {FileFault::NoPermission, "permissions", "behörigheter"},
        {FileFault::NameTooLong, "name is too long", "för långt"},
        {FileFault::TooManyLinks, "symbolic links", "symboliska länkar"},
        {FileFault::TooLarge, "over 16 MB.", "över 16 MB."},
        {FileFault::ReadOnly, "read-only", "skrivskyddad"},
        {FileFault::NoSpace, "disk is full", "Disken är full"},
        {FileFault::Missing, "does not exist", "finns inte"},
    };
    for (const Language& l : BothLanguages())
        for (const auto& c : cases) {
            // Shown as the number of the enumerator, since the case has no description of its own.
            SCOPED_TRACE(static_cast<int>(c.fault));
            // The same text for every cause, so only the fault code can decide the wording. The
            // system's words "Input/output error" fit none of the causes in the table.
            const FileError e("Cannot write file /p/a.kd7: Input/output error", c.fault);
            ExpectSaid(FileFaultText(e, l.texts), l.shown == test::ShownLanguage::English ? c.english : c.swedish, l);
        }
    for (const Language& l : BothLanguages()) {
        const FileError e("Cannot write file /p/a.kd7: Input/output error", FileFault::Other);
        // Compared as a whole and without `ExpectSaid`: for a cause it does not know, the function
        // has to hand back the exception's text unchanged, whichever language is chosen.
        EXPECT_EQ(FileFaultText(e, l.texts), e.what()) << l.name;
    }
}

}  // namespace
}  // namespace kd7

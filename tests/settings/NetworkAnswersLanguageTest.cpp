// Why the update check or the translation service got no usable answer, as
// the user reads it: in English and in Swedish, with the figure or address
// that matters and no word of the other language. The network library's
// own reason and the addresses are names.
#include "settings/language/GoogleTranslate_Class.h"
#include "settings/language/StdLang_Class.h"
#include "settings/startup/UpdateCheck.h"

#include <RoutedHttpServer.h>
#include <TempDir.h>
#include <WordedFaults.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kd7 {
namespace {

using test::RoutedHttpServer;

// Where the update check asks for its file below the base address. The 2017 does not follow the
// version handed to CheckForUpdate: the https test passes version 1 and still expects the folder
// /Program/2017.
const std::string kInfoPath = "/Program/2017/Infofile.txt";

// Short limits, two seconds to connect and four in all, so that a connection that hangs fails the
// test soon instead of holding up the run.
HttpClient::Options Quick() {
    HttpClient::Options o;
    o.connectTimeout = std::chrono::milliseconds(2000);
    o.totalTimeout = std::chrono::milliseconds(4000);
    return o;
}

std::string Info(const std::string& version) {
    return "[KD7]\r\nVersion=" + version + "\r\nUpplaga=5\r\nRevision=1\r\nDatum=2017-06-01\r\n";
}

TEST(NetworkAnswersLanguage, TheUpdateCheckSaysWhyInTheChosenLanguage) {
    // The answers fail at different steps. The short file has two lines, its final line break not
    // counting as a third. The one without a value has all five lines, so it passes the line count
    // and fails on the missing equals sign. The oversized one starts with a valid file and adds
    // kInfoFileMaxBytes characters, which puts it over the limit whatever that limit is.
    struct Case {
        const char* what;
        std::string answer;
        UpdateOutcome::State state;
        const char* english;
        const char* swedish;
    } cases[] = {
        {"server error", "HTTP/1.1 500 Oops\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
         UpdateOutcome::State::NoContact, "the server answered 500", "servern svarade 500"},
        {"short file", RoutedHttpServer::Ok("Version=2017\nx\n"), UpdateOutcome::State::Malformed,
         "the information file has 2 lines, not 5", "informationsfilen har 2 rader, inte 5"},
        {"no version", RoutedHttpServer::Ok(Info("x")), UpdateOutcome::State::Malformed,
         "line 2 of the information file is not a version number",
         "rad 2 i informationsfilen är inget versionsnummer"},
        {"no value", RoutedHttpServer::Ok("[KD7]\r\nVersion\r\nU=1\r\nR=1\r\nD=1\r\n"),
         UpdateOutcome::State::Malformed, "line 2 of the information file has no \"=\"",
         "rad 2 i informationsfilen saknar \"=\""},
        {"oversized", RoutedHttpServer::Ok(Info("2017") + std::string(kInfoFileMaxBytes, 'x')),
         UpdateOutcome::State::Malformed, "is too large", "är för stort"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new server for the case, with the information file as its one known path.
        RoutedHttpServer site(test::Routes{{kInfoPath, c.answer}});
        const UpdateOutcome out = CheckForUpdate(site.baseUrl() + "/", 2017005000, Quick());
        EXPECT_EQ(out.state, c.state) << out.message;
        // Must stop the test here, since reason is dereferenced below.
        ASSERT_TRUE(out.reason) << out.message;
        // What callers without a language read stays the built-in wording.
        EXPECT_EQ(out.message, out.reason->In(Texts{}));
        // One outcome is worded twice: reason keeps what happened, and In gives it in the language
        // of the texts passed. The last list holds names the word check leaves out, as a message
        // may quote the server's address.
        test::ExpectSaidInBothLanguages([&](const Texts& t) { return out.reason->In(t); }, c.english, c.swedish,
                                        {"127.0.0.1", "localhost"});
    }
}

TEST(NetworkAnswersLanguage, AnAddressThatIsNotHttpsIsRefusedInTheChosenLanguage) {
    const UpdateOutcome out = CheckForUpdate("http://example.com", 1, Quick());
    // NotSetUp sets a refused address apart from NoContact, which the server error above gives.
    EXPECT_EQ(out.state, UpdateOutcome::State::NotSetUp);
    ASSERT_TRUE(out.reason);
    // The message quotes the folder without the file name. It is also passed as a name, so that
    // its words are not taken for words of a language.
    const std::string folder = "http://example.com/Program/2017";
    test::ExpectSaidInBothLanguages([&](const Texts& t) { return out.reason->In(t); },
                                    "Not an https address: " + folder, "Inte en https-adress: " + folder, {folder});
    // The client itself refuses it before anything is sent.
    test::ExpectRefusedInBothLanguages([&] { HttpClient(Quick()).get(folder, {}); }, "Not an https address",
                                       "Inte en https-adress", {folder});
}

TEST(NetworkAnswersLanguage, TheTranslationServiceSaysWhyInTheChosenLanguage) {
    // An empty body, valid JSON without the expected arrays, arrays cut short, an escape JSON does
    // not know and a string that never closes all lead to the same message.
    for (const char* body : {"", "{}", "[[[1", "[[[\"a\\q\"]]]", "[[[\"open"}) {
        SCOPED_TRACE(body);
        test::ExpectRefusedInBothLanguages([&] { GoogleTranslate_Class::ParseAnswer(body); },
                                           "Unreadable answer from the translation service",
                                           "Översättningstjänstens svar kan inte läsas");
    }
    RoutedHttpServer site(test::Routes{});  // every path unknown: 404
    GoogleTranslate_Class service(site.baseUrl(), Quick());
    std::string source = "sv", target = "en";
    test::ExpectRefusedInBothLanguages([&] { service.Translate_Google("hej", source, target); },
                                       "The translation service answered with status 404",
                                       "Översättningstjänsten svarade med status 404");
}

TEST(NetworkAnswersLanguage, TheLanguageFileToolAsksInTheChosenLanguage) {
    test::TempDir tmp;
    FormTexts form;
    form.name = "Probe";
    form.caption = "Prov";
    struct Case {
        const char* what;
        // What CreateFile is to do: 0 creates the file, 1 fills an existing one, 3 makes an
        // English one from the Swedish.
        int mode;
        bool fileThere;
        const char* english;
        const char* swedish;
    } cases[] = {
        {"the file to create is there", 0, true, "The file exists. Do you want to overwrite it?",
         "Filen finns redan. Vill du skriva över den?"},
        {"no file to fill", 1, false, "The file does not exist.", "Filen finns inte."},
        {"no Swedish file to make English", 3, false, "The file does not exist.", "Filen finns inte."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a fresh folder the Probe_english.txt of the first case would still be there for
        // the second, which needs it missing.
        std::filesystem::remove_all(tmp.path() / "lang");
        std::filesystem::create_directories(tmp.path() / "lang");
        if (c.fileThere) {
            // The stream is a temporary, so the file is written and closed at the end of this
            // statement, before the tool looks for it.
            std::ofstream(tmp.path() / "lang" / "Probe_english.txt") << "<probe>Prov</>\r\n";
        }
        // Runs the tool anew with the given texts and its own dialogs, so the first message
        // belongs to this run alone. The scripted No is for the overwrite question.
        const auto said = [&](const Texts& texts) {
            ScriptedUserDialogs ui;
            ui.scriptAnswer(AnswerNo);
            StdLang_Class lang({tmp.path() / "lang", "ENGLISH", "kr", false, texts}, ui);
            lang.CreateFile(form, c.mode);
            // With nothing said there is no first entry to read; the empty string then fails the
            // comparison below.
            if (ui.said().empty()) return std::string();
            return ui.said()[0].text + " / " + ui.said()[0].title;
        };
        test::ExpectSaidInBothLanguages(said, c.english, c.swedish);
        // The English title is Overwrite in all three cases, also where the message is about a
        // missing file.
        EXPECT_NE(said(test::EnglishTexts()).find("/ Overwrite"), std::string::npos);
    }
}

}  // namespace
}  // namespace kd7

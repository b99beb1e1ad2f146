#include "settings/language/GoogleTranslate_Class.h"

#include "LoopbackHttpServer.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

using test::LoopbackHttpServer;

TEST(GoogleTranslate, TranslatesThroughALoopbackServer) {
    LoopbackHttpServer server(
        LoopbackHttpServer::Ok(R"([[["Radiators","Radiatorer",null,null,10]],null,"sv"])"));
    GoogleTranslate_Class g(server.baseUrl());
    std::string sl = "sv", tl = "en";
    EXPECT_EQ(g.Translate_Google("ab", sl, tl), "Radiators");
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].rfind("GET /translate_a/single?client=gtx&sl=sv&tl=en&dt=t&q=%61%62 HTTP/1.1", 0), 0u)
        << requests[0];
    EXPECT_NE(requests[0].find("User-Agent: KD7/" KD7_VERSION "\r\n"), std::string::npos) << requests[0];
    EXPECT_EQ(requests[0].find("Mozilla"), std::string::npos);
}

TEST(GoogleTranslate, ABrokenAnswerIsAnErrorAndNothingIsCached) {
    const char* broken[] = {"", "<html>busy</html>", "[[[\"no end", "[[[42]]]", "[[[\"bad \\q escape\"]]]",
                            "[[[\"\\u12\"]]]"};
    for (const char* body : broken) {
        LoopbackHttpServer server(LoopbackHttpServer::Ok(body));
        GoogleTranslate_Class g(server.baseUrl());
        g.setCacheLanguages({"sv", "en"});
        g.defaultSourceLanguage = "sv";
        g.defaultTargetLanguage = "en";
        std::string sl, tl;
        EXPECT_THROW(g.Translate_Google("Radiatorer", sl, tl), FormatError) << body;
        std::string t = "Radiatorer";
        EXPECT_FALSE(g.TryCash(t, "sv", "en"));
    }
    LoopbackHttpServer server("HTTP/1.1 503 Busy\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    GoogleTranslate_Class g(server.baseUrl());
    std::string sl = "sv", tl = "en";
    EXPECT_THROW(g.Translate_Google("x", sl, tl), NetworkError);
}

TEST(GoogleTranslate, ParsesTheFirstSegmentAsAJsonString) {
    EXPECT_EQ(GoogleTranslate_Class::ParseAnswer(R"([[["Radiators","Radiatorer"]]])"), "Radiators");
    EXPECT_EQ(GoogleTranslate_Class::ParseAnswer(" [ [ [\"a \\\"b\\\" c\",\"x\"]]]"), "a \"b\" c");
    EXPECT_EQ(GoogleTranslate_Class::ParseAnswer(R"([[["f\u00e5r \ud83d\ude00",""]]])"), "får \xF0\x9F\x98\x80");
    EXPECT_EQ(GoogleTranslate_Class::ParseAnswer(R"([[["",""]]])"), "");
}

TEST(GoogleTranslate, CacheAnswersWithoutAsking) {
    // No server: a cached phrase must not need the network.
    GoogleTranslate_Class g("https://127.0.0.1:1");
    g.setCacheLanguages({"sv", "en"});
    g.defaultSourceLanguage = "sv";
    g.defaultTargetLanguage = "en";
    g.AddCash("Radiatorer", "sv", "Radiators", "en");
    std::string sl = "xx", tl = "yy";
    EXPECT_EQ(g.Translate_Google("Radiatorer", sl, tl), "Radiators");
    EXPECT_EQ(sl, "sv");
    EXPECT_EQ(tl, "en");

    std::string t = "Radiatorer";
    EXPECT_FALSE(g.TryCash(t, "sv", "de"));
    EXPECT_EQ(t, "Radiatorer");
    g.AddCash("Fönster", "sv", "Fenster", "de");  // no column for de: nothing added
    t = "Fönster";
    EXPECT_FALSE(g.TryCash(t, "sv", "en"));
    EXPECT_EQ(t, "Fönster");
}

TEST(GoogleTranslate, RequestEncoding) {
    EXPECT_EQ(GoogleTranslate_Class::HEX(0), "0");
    EXPECT_EQ(GoogleTranslate_Class::HEX(255), "FF");
    EXPECT_EQ(GoogleTranslate_Class::HEX(4096), "1000");
    EXPECT_EQ(GoogleTranslate_Class::HEX(4660), "1234");
    EXPECT_EQ(GoogleTranslate_Class::HEX(256), "100");
    EXPECT_EQ(GoogleTranslate_Class::AHEX(11), "B");
    EXPECT_EQ(GoogleTranslate_Class::encodeURI("ab"), "%61%62");
    EXPECT_EQ(GoogleTranslate_Class::encodeURI("é\t"), "%C3%A9%09");
    GoogleTranslate_Class g;
    EXPECT_EQ(g.RequestUrl("a", "sv", "zh-CN&x=1"),
              "https://translate.googleapis.com/translate_a/single?client=gtx&sl=sv&tl=zh-CN%26x%3D1&dt=t&q=%61");
    EXPECT_EQ(GoogleTranslate_Class::FLOOR(-1.5), -2);
    EXPECT_EQ(GoogleTranslate_Class::Ceil(1.2), 2);
    EXPECT_EQ(GoogleTranslate_Class::Ceil(2.0), 2);
    EXPECT_EQ(GoogleTranslate_Class::Ceil(-1.5), -2);
}

TEST(GoogleTranslate, LanguageTables) {
    GoogleTranslate_Class g;
    g.SetAllLanguage();
    EXPECT_EQ(g.count(), 149);
    EXPECT_EQ(g.record(1).code, "af");
    EXPECT_EQ(g.record(21).name, "Chinese  Simplified ");
    EXPECT_EQ(g.record(149).code, "zu");
    g.SetAllCharSet();
    EXPECT_EQ(g.count(), 47);
    EXPECT_EQ(g.record(1).charSet2, "windows-1252");
    EXPECT_EQ(g.record(3).charSet2, "iso-8859-6");  // an empty second set takes the first
    EXPECT_EQ(g.record(47).charSet, "iso-8859-5  ");
    EXPECT_EQ(g.record(48).code, "haw");  // beyond the count, the old record stays
    EXPECT_EQ(g.record(149).code, "zu");

    for (int i = 48; i <= 200; ++i) g.SetOneLanguage("x", "y");
    EXPECT_EQ(g.count(), 200);
    EXPECT_THROW(g.SetOneLanguage("x", "y"), RangeError);
}

}  // namespace
}  // namespace kd7

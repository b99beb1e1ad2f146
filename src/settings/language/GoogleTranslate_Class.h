#pragma once
// Translation of a short text by a public web translation service, with a
// table of the languages the service knows and a small phrase cache. Nothing
// is sent until a caller asks for a translation: the user's text leaves the
// machine only on the user's own request.
#include "platform/HttpClient.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kd7 {

class GoogleTranslate_Class {
public:
    struct LanguageRecord {
        std::string code;
        std::string name;
        std::string charSet;
        std::string charSet2;
    };
    static constexpr int kMaxLanguages = 200;
    static constexpr const char* kDefaultEndpoint = "https://translate.googleapis.com";

    // `endpoint` is the service's base address: https, or http to the
    // loopback address for tests.
    explicit GoogleTranslate_Class(std::string endpoint = kDefaultEndpoint,
                                   HttpClient::Options http = HttpClient::Options{});

    // Language table, records 1..count. A record beyond 200 throws RangeError.
    void SetOneLanguage(const std::string& code, const std::string& name);
    void SetAllLanguage();
    void SetOneCharSet(const std::string& name, const std::string& code, const std::string& charSet,
                       const std::string& charSet2);
    void SetAllCharSet();
    int16_t count() const { return count_; }
    // Record 1..200 (beyond the count it keeps what it held).
    const LanguageRecord& record(int index) const;

    std::string defaultSourceLanguage;
    std::string defaultTargetLanguage;

    // Cache: row 0 holds a language code per column.
    void setCacheLanguages(const std::vector<std::string>& codes);
    void AddCash(const std::string& text, const std::string& language, const std::string& translation,
                 const std::string& translationLanguage);
    bool TryCash(std::string& text, const std::string& language, const std::string& wanted) const;

    static std::string encodeURI(const std::string& text);
    static std::string HEX(int32_t n);
    static std::string AHEX(int32_t n);
    static int32_t FLOOR(double x);
    static int32_t Ceil(double x);

    // The request URL for a text (exposed so callers can show what is sent).
    std::string RequestUrl(const std::string& text, const std::string& source,
                           const std::string& target) const;
    // The first translated segment of the service's answer; throws FormatError
    // when the answer is not of the expected form.
    static std::string ParseAnswer(const std::string& body);

    // Throws NetworkError or FormatError; nothing is cached then.
    std::string Translate_Google(const std::string& text, std::string& source, std::string& target);

private:
    int column(const std::string& code) const;

    std::string endpoint_;
    HttpClient http_;
    std::array<LanguageRecord, kMaxLanguages + 1> table_{};
    int16_t count_ = 0;
    std::vector<std::vector<std::string>> cache_;  // cache_[row][column]
    int16_t cacheColumns_ = 0;
    int16_t cacheRows_ = 0;
};

}  // namespace kd7

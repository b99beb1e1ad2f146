#include "settings/language/GoogleTranslate_Class.h"

#include "base/SubscriptError.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"

#include <cmath>
#include <utility>

#ifndef KD7_VERSION
#define KD7_VERSION "0"
#endif

namespace kd7 {

namespace {

struct NameCode {
    const char* name;
    const char* code;
};

// The languages of the service, in the order the table is filled.
constexpr NameCode kLanguages[] = {
    {"Afrikaans", "af"}, {"Akan", "ak"}, {"Albanian", "sq"}, {"Amharic", "am"}, {"Arabic", "ar"},
    {"Armenian", "hy"}, {"Azerbaijani", "az"}, {"Basque", "eu"}, {"Belarusian", "be"}, {"Bemba", "bem"},
    {"Bengali", "bn"}, {"Bihari", "bh"}, {"Bork, bork, bork!", "xx-bork"}, {"Bosnian", "bs"},
    {"Breton", "br"}, {"Bulgarian", "bg"}, {"Cambodian", "km"}, {"Catalan", "ca"}, {"Cherokee", "chr"},
    {"Chichewa", "ny"}, {"Chinese  Simplified ", "zh-CN"}, {"Chinese  Traditional ", "zh-TW"},
    {"Corsican", "co"}, {"Croatian", "hr"}, {"Czech", "cs"}, {"Danish", "da"}, {"Dutch", "nl"},
    {"Elmer Fudd", "xx-elmer"}, {"English", "en"}, {"Esperanto", "eo"}, {"Estonian", "et"}, {"Ewe", "ee"},
    {"Faroese", "fo"}, {"Filipino", "tl"}, {"Finnish", "fi"}, {"French", "fr"}, {"Frisian", "fy"},
    {"Ga", "gaa"}, {"Galician", "gl"}, {"Georgian", "ka"}, {"German", "de"}, {"Greek", "el"},
    {"Guarani", "gn"}, {"Gujarati", "gu"}, {"Hacker", "xx-hacker"}, {"Haitian Creole", "ht"},
    {"Hausa", "ha"}, {"Hawaiian", "haw"}, {"Hebrew", "iw"}, {"Hindi", "hi"}, {"Hungarian", "hu"},
    {"Icelandic", "is"}, {"Igbo", "ig"}, {"Indonesian", "id"}, {"Interlingua", "ia"}, {"Irish", "ga"},
    {"Italian", "it"}, {"Japanese", "ja"}, {"Javanese", "jw"}, {"Kannada", "kn"}, {"Kazakh", "kk"},
    {"Kinyarwanda", "rw"}, {"Kirundi", "rn"}, {"Klingon", "xx-klingon"}, {"Kongo", "kg"},
    {"Korean", "ko"}, {"Krio  Sierra Leone ", "kri"}, {"Kurdish", "ku"}, {"Kurdish  Soranî ", "ckb"},
    {"Kyrgyz", "ky"}, {"Laothian", "lo"}, {"Latin", "la"}, {"Latvian", "lv"}, {"Lingala", "ln"},
    {"Lithuanian", "lt"}, {"Lozi", "loz"}, {"Luganda", "lg"}, {"Luo", "ach"}, {"Macedonian", "mk"},
    {"Malagasy", "mg"}, {"Malay", "ms"}, {"Malayalam", "ml"}, {"Maltese", "mt"}, {"Maori", "mi"},
    {"Marathi", "mr"}, {"Mauritian Creole", "mfe"}, {"Moldavian", "mo"}, {"Mongolian", "mn"},
    {"Montenegrin", "sr-ME"}, {"Nepali", "ne"}, {"Nigerian Pidgin", "pcm"}, {"Northern Sotho", "nso"},
    {"Norwegian", "no"}, {"Norwegian  Nynorsk ", "nn"}, {"Occitan", "oc"}, {"Oriya", "or"},
    {"Oromo", "om"}, {"Pashto", "ps"}, {"Persian", "fa"}, {"Pirate", "xx-pirate"}, {"Polish", "pl"},
    {"Portuguese  Brazil ", "pt-BR"}, {"Portuguese  Portugal ", "pt-PT"}, {"Punjabi", "pa"},
    {"Quechua", "qu"}, {"Romanian", "ro"}, {"Romansh", "rm"}, {"Runyakitara", "nyn"}, {"Russian", "ru"},
    {"Scots Gaelic", "gd"}, {"Serbian", "sr"}, {"Serbo-Croatian", "sh"}, {"Sesotho", "st"},
    {"Setswana", "tn"}, {"Seychellois Creole", "crs"}, {"Shona", "sn"}, {"Sindhi", "sd"},
    {"Sinhalese", "si"}, {"Slovak", "sk"}, {"Slovenian", "sl"}, {"Somali", "so"}, {"Spanish", "es"},
    {"Spanish  Latin American ", "es-419"}, {"Sundanese", "su"}, {"Swahili", "sw"}, {"Swedish", "sv"},
    {"Tajik", "tg"}, {"Tamil", "ta"}, {"Tatar", "tt"}, {"Telugu", "te"}, {"Thai", "th"},
    {"Tigrinya", "ti"}, {"Tonga", "to"}, {"Tshiluba", "lua"}, {"Tumbuka", "tum"}, {"Turkish", "tr"},
    {"Turkmen", "tk"}, {"Twi", "tw"}, {"Uighur", "ug"}, {"Ukrainian", "uk"}, {"Urdu", "ur"},
    {"Uzbek", "uz"}, {"Vietnamese", "vi"}, {"Welsh", "cy"}, {"Wolof", "wo"}, {"Xhosa", "xh"},
    {"Yiddish", "yi"}, {"Yoruba", "yo"}, {"Zulu", "zu"},
};

struct CharSetRow {
    const char* name;
    const char* code;
    const char* charSet;
    const char* charSet2;  // empty: the same as charSet
};

constexpr CharSetRow kCharSets[] = {
    {"Afrikaans", "af", "iso-8859-1", "windows-1252"},
    {"Albanian", "sq", "iso-8859-1", "windows-1252"},
    {"Arabic", "ar", "iso-8859-6", ""},
    {"Basque", "eu", "iso-8859-1", "windows-1252"},
    {"Bulgarian", "bg", "iso-8859-5", ""},
    {"Byelorussian", "be", "iso-8859-5", ""},
    {"Catalan", "ca", "iso-8859-1", "windows-1252"},
    {"Croatian", "hr", "iso-8859-2", "windows-1250"},
    {"Czech", "cs", "iso-8859-2", ""},
    {"Danish", "da", "iso-8859-1", "windows-1252"},
    {"Dutch", "nl", "iso-8859-1", "windows-1252"},
    {"English", "en", "iso-8859-1", "windows-1252"},
    {"Esperanto", "eo", "iso-8859-3*", ""},
    {"Estonian", "et", "iso-8859-15", ""},
    {"Faroese", "fo", "iso-8859-1", "windows-1252"},
    {"Finnish", "fi", "iso-8859-1", "windows-1252"},
    {"French", "fr", "iso-8859-1", "windows-1252"},
    {"Galician", "gl", "iso-8859-1", "windows-1252"},
    {"German", "de", "iso-8859-1", "windows-1252"},
    {"Greek", "el", "iso-8859-7", ""},
    {"Hebrew", "iw", "iso-8859-8", ""},
    {"Hungarian", "hu", "iso-8859-2", ""},
    {"Icelandic", "is", "iso-8859-1", "windows-1252"},
    {"Inuit", "Eskimo languages", "iso-8859-10*", ""},
    {"Irish", "ga", "iso-8859-1", "windows-1252"},
    {"Italian", "it", "iso-8859-1", "windows-1252"},
    {"Japanese", "ja", "shift_jis, iso-2022-jp, euc-jp", ""},
    {"Korean", "ko", "euc-kr", ""},
    {"Lapp", "Lapp", "iso-8859-10", ""},
    {"Latvian", "lv", "iso-8859-13, windows-1257", ""},
    {"Lithuanian", "lt", "iso-8859-13, windows-1257", ""},
    {"Macedonian", "mk", "iso-8859-5", "windows-1251"},
    {"Maltese", "mt", "iso-8859-3*", ""},
    {"Norwegian", "no", "iso-8859-1", "windows-1252"},
    {"Polish", "pl", "iso-8859-2", ""},
    {"Portuguese", "pt", "iso-8859-1", "windows-1252"},
    {"Romanian", "ro", "iso-8859-2", ""},
    {"Russian", "ru", "koi8-r, iso-8859-5", ""},
    {"Scottish", "gd", "iso-8859-1", "windows-1252"},
    {"Serbian", "sr cyrillic", "windows-1251", "iso-8859-5***"},
    {"Serbian", "sr latin", "iso-8859-2", "windows-1250"},
    {"Slovak", "sk", "iso-8859-2", ""},
    {"Slovenian", "sl", "iso-8859-2", "windows-1250"},
    {"Spanish", "es", "iso-8859-1", "windows-1252"},
    {"Swedish", "sv", "iso-8859-1", "windows-1252"},
    {"Turkish", "tr", "iso-8859-9, windows-1254", ""},
    {"Ukrainian", "uk", "iso-8859-5  ", ""},
};

// Appends the UTF-8 form of one code point; lone surrogates become U+FFFD.
void appendCodePoint(std::string& out, std::uint32_t cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;
    AppendUtf8(out, static_cast<char32_t>(cp));
}

WordedFormatError Unreadable() {
    return WordedFormatError(11865, "Unreadable answer from the translation service");
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Language codes go into the query as they stand ("zh-CN"); anything else
// in them is escaped so that a code cannot add query keys.
std::string languageParameter(const std::string& code) {
    std::string out;
    for (unsigned char c : code) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += GoogleTranslate_Class::encodeURI(std::string(1, static_cast<char>(c)));
        }
    }
    return out;
}

}  // namespace

GoogleTranslate_Class::GoogleTranslate_Class(std::string endpoint, HttpClient::Options http)
    : endpoint_(std::move(endpoint)), http_(http) {
    while (!endpoint_.empty() && endpoint_.back() == '/') endpoint_.pop_back();
    cache_.assign(1, std::vector<std::string>(1));
}

void GoogleTranslate_Class::SetOneLanguage(const std::string& code, const std::string& name) {
    if (count_ + 1 > kMaxLanguages) SubscriptOutOfRange();
    ++count_;
    table_[static_cast<std::size_t>(count_)].code = code;
    table_[static_cast<std::size_t>(count_)].name = name;
}

void GoogleTranslate_Class::SetAllLanguage() {
    count_ = 0;
    for (const auto& l : kLanguages) SetOneLanguage(l.code, l.name);
}

void GoogleTranslate_Class::SetOneCharSet(const std::string& name, const std::string& code,
                                          const std::string& charSet, const std::string& charSet2) {
    if (count_ + 1 > kMaxLanguages) SubscriptOutOfRange();
    ++count_;
    auto& r = table_[static_cast<std::size_t>(count_)];
    r.name = name;
    r.code = code;
    r.charSet = charSet;
    r.charSet2 = charSet2.empty() ? charSet : charSet2;
}

void GoogleTranslate_Class::SetAllCharSet() {
    count_ = 0;
    for (const auto& c : kCharSets) SetOneCharSet(c.name, c.code, c.charSet, c.charSet2);
}

const GoogleTranslate_Class::LanguageRecord& GoogleTranslate_Class::record(int index) const {
    if (index < 1 || index > kMaxLanguages) SubscriptOutOfRange();
    return table_[static_cast<std::size_t>(index)];
}

void GoogleTranslate_Class::setCacheLanguages(const std::vector<std::string>& codes) {
    std::size_t columns = codes.empty() ? 1 : codes.size();
    cacheColumns_ = static_cast<int16_t>(columns - 1);
    for (auto& row : cache_) row.resize(columns);
    for (std::size_t c = 0; c < codes.size(); ++c) cache_[0][c] = codes[c];
}

int GoogleTranslate_Class::column(const std::string& code) const {
    // An empty language has no column: with no languages set, nothing is cached.
    if (code.empty()) return -1;
    for (int c = 0; c <= cacheColumns_; ++c)
        if (cache_[0][static_cast<std::size_t>(c)] == code) return c;
    return -1;
}

void GoogleTranslate_Class::AddCash(const std::string& text, const std::string& language,
                                    const std::string& translation, const std::string& translationLanguage) {
    int c1 = column(language);
    int c2 = column(translationLanguage);
    if (c1 < 0 || c2 < 0) return;
    for (int r = 1; r <= cacheRows_; ++r)
        if (cache_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c1)] == text) return;
    ++cacheRows_;
    cache_.emplace_back(static_cast<std::size_t>(cacheColumns_) + 1);
    cache_.back()[static_cast<std::size_t>(c1)] = text;
    cache_.back()[static_cast<std::size_t>(c2)] = translation;
}

bool GoogleTranslate_Class::TryCash(std::string& text, const std::string& language,
                                    const std::string& wanted) const {
    int c1 = column(language);
    int c2 = column(wanted);
    if (c1 < 0 || c2 < 0) return false;
    for (int r = 1; r <= cacheRows_; ++r) {
        const auto& row = cache_[static_cast<std::size_t>(r)];
        if (row[static_cast<std::size_t>(c1)] == text) {
            text = row[static_cast<std::size_t>(c2)];
            return true;
        }
    }
    return false;
}

std::string GoogleTranslate_Class::AHEX(int32_t n) {
    if (n >= 10 && n <= 15) return std::string(1, static_cast<char>('A' + (n - 10)));
    return std::to_string(n);
}

std::string GoogleTranslate_Class::HEX(int32_t n) {
    std::string out;
    if (n > 0xFFF) {
        out += AHEX(n / 4096);
        n %= 4096;
    }
    if (n > 0xFF || !out.empty()) {
        out += AHEX(n / 256);
        n %= 256;
    }
    if (n > 0xF || !out.empty()) {
        out += AHEX(n / 16);
        n %= 16;
    }
    out += AHEX(n);
    return out;
}

std::string GoogleTranslate_Class::encodeURI(const std::string& text) {
    // Every byte of the UTF-8 form as two hexadecimal digits: the service
    // reads its query as UTF-8, and a one-digit escape would not be valid.
    std::string out;
    out.reserve(text.size() * 3);
    for (unsigned char b : text) {
        std::string h = HEX(b);
        out += '%';
        if (h.size() < 2) out += '0';
        out += h;
    }
    return out;
}

int32_t GoogleTranslate_Class::FLOOR(double x) {
    double f = std::floor(x);
    if (!(f >= -2147483648.0 && f <= 2147483647.0)) throw WordedRangeError(11151, "Overflow");
    return static_cast<int32_t>(f);
}

int32_t GoogleTranslate_Class::Ceil(double x) {
    if (x < 0) return FLOOR(x);
    return FLOOR(x) == x ? FLOOR(x) : FLOOR(x) + 1;
}

std::string GoogleTranslate_Class::RequestUrl(const std::string& text, const std::string& source,
                                              const std::string& target) const {
    return endpoint_ + "/translate_a/single?client=gtx&sl=" + languageParameter(source) + "&tl=" +
           languageParameter(target) + "&dt=t&q=" + encodeURI(text);
}

std::string GoogleTranslate_Class::ParseAnswer(const std::string& body) {
    // The answer begins [[["<first translated segment>", ...; only that
    // segment is used. It is read as a JSON string, escapes included.
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < body.size() && (body[i] == ' ' || body[i] == '\t' || body[i] == '\r' || body[i] == '\n'))
            ++i;
    };
    for (int k = 0; k < 3; ++k) {
        skipBlanks();
        if (i >= body.size() || body[i] != '[') throw Unreadable();
        ++i;
    }
    skipBlanks();
    if (i >= body.size() || body[i] != '"') throw Unreadable();
    ++i;
    std::string out;
    while (i < body.size()) {
        char c = body[i++];
        if (c == '"') return Utf32ToUtf8(Utf8ToUtf32(out));  // drops malformed UTF-8
        if (c != '\\') {
            out += c;
            continue;
        }
        if (i >= body.size()) break;
        char e = body[i++];
        switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                auto hex4 = [&](std::uint32_t& v) {
                    if (body.size() - i < 4) return false;
                    v = 0;
                    for (int k = 0; k < 4; ++k) {
                        int d = hexDigit(body[i + static_cast<std::size_t>(k)]);
                        if (d < 0) return false;
                        v = v * 16 + static_cast<std::uint32_t>(d);
                    }
                    i += 4;
                    return true;
                };
                std::uint32_t cp = 0;
                if (!hex4(cp)) throw Unreadable();
                if (cp >= 0xD800 && cp <= 0xDBFF && body.compare(i, 2, "\\u") == 0) {
                    std::size_t keep = i;
                    i += 2;
                    std::uint32_t low = 0;
                    if (hex4(low) && low >= 0xDC00 && low <= 0xDFFF)
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    else
                        i = keep;
                }
                appendCodePoint(out, cp);
                break;
            }
            default: throw Unreadable();
        }
    }
    throw Unreadable();
}

std::string GoogleTranslate_Class::Translate_Google(const std::string& text, std::string& source,
                                                    std::string& target) {
    if (!defaultTargetLanguage.empty()) target = defaultTargetLanguage;
    if (!defaultSourceLanguage.empty()) source = defaultSourceLanguage;

    std::string cached = text;
    if (TryCash(cached, defaultSourceLanguage, defaultTargetLanguage)) return cached;

    HttpResponse response =
        http_.get(RequestUrl(text, source, target), {{"User-Agent", std::string("KD7/") + KD7_VERSION}});
    if (response.status != 200)
        throw NetworkError(NetworkError::Kind::Other, 11866, "The translation service answered with status %1",
                           {std::to_string(response.status)});
    std::string translation = ParseAnswer(response.body);
    AddCash(text, defaultSourceLanguage, translation, defaultTargetLanguage);
    return translation;
}

}  // namespace kd7

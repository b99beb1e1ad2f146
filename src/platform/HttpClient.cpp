#include "platform/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace kd7 {

namespace {

struct Sink {
    std::string body;
    std::size_t limit = 0;
    bool overflow = false;
};

std::size_t onData(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    std::size_t n = size * count;
    if (sink->body.size() + n > sink->limit) {
        sink->overflow = true;
        return 0;  // makes curl stop with a write error
    }
    sink->body.append(data, n);
    return n;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Host part of "scheme://host[:port]/...", without user info or port.
std::string hostOf(const std::string& url, std::size_t afterScheme) {
    std::size_t end = url.find_first_of("/?#", afterScheme);
    std::string authority = url.substr(afterScheme, end == std::string::npos ? std::string::npos
                                                                             : end - afterScheme);
    if (authority.find('@') != std::string::npos) return {};  // no credentials in URLs
    if (!authority.empty() && authority.front() == '[') {
        std::size_t close = authority.find(']');
        return close == std::string::npos ? std::string() : authority.substr(0, close + 1);
    }
    return authority.substr(0, authority.find(':'));
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct SlistDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

}  // namespace

HttpClient::HttpClient(Options options) : options_(options) {}

bool HttpClient::AllowedUrl(const std::string& url) {
    std::string l = lower(url);
    if (l.rfind("https://", 0) == 0) return !hostOf(l, 8).empty();
    if (l.rfind("http://", 0) == 0) {
        std::string host = hostOf(l, 7);
        return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
    }
    return false;
}

HttpResponse HttpClient::get(const std::string& url, const Headers& headers) const {
    if (!AllowedUrl(url)) throw NetworkError(NetworkError::Kind::Refused, 11861, "Not an https address: %1", {url});

    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) throw NetworkError(NetworkError::Kind::NoClient, 11862, "The HTTP client could not be created");
    CURL* c = curl.get();

    std::unique_ptr<curl_slist, SlistDeleter> list;
    for (const auto& [name, value] : headers) {
        std::string line = name + ": " + value;
        curl_slist* next = curl_slist_append(list.get(), line.c_str());
        if (!next) throw NetworkError(NetworkError::Kind::NoClient, 11862, "The HTTP client could not be created");
        list.release();
        list.reset(next);
    }

    Sink sink;
    sink.limit = options_.maxBodyBytes;
    char error[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // time-outs without signals: safe in threads
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.connectTimeout.count()));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.totalTimeout.count()));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");  // whatever curl can decode
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, list.get());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &onData);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);

    CURLcode rc = curl_easy_perform(c);
    if (sink.overflow)
        throw NetworkError(NetworkError::Kind::TooLarge, 11863, "The answer from %1 is too large",
                           {hostOf(url, url.find("://") + 3)});
    if (rc != CURLE_OK) {
        std::string why = error[0] ? std::string(error) : std::string(curl_easy_strerror(rc));
        // The library's reason stays in its own words.
        throw NetworkError(NetworkError::Kind::NoAnswer, 11864, "No answer from the server: %1", {why});
    }
    HttpResponse response;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(sink.body);
    return response;
}

}  // namespace kd7

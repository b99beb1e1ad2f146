#pragma once
// A small synchronous HTTP GET over libcurl. Only https is accepted, except
// plain http to the loopback address (local test servers). Every request has
// a time-out and a cap on the size of the answer; redirects are not followed.
#include "platform/Errors.h"
#include "platform/WordedError.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace kd7 {

// The server could not be reached, did not answer in time, or answered too
// much; worded so the user reads why in the chosen language.
class NetworkError : public KD7Error, public WordedReason {
public:
    enum class Kind { Refused, NoClient, TooLarge, NoAnswer, Other };
    // `text`: the language text of `builtIn`, %1 … %4 from `values`.
    NetworkError(Kind kind, int text, const std::string& builtIn, Values values = {})
        : KD7Error(Shown(builtIn, values)), WordedReason(text, builtIn, std::move(values)), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

struct HttpResponse {
    long status = 0;
    std::string body;
};

class HttpClient {
public:
    struct Options {
        std::chrono::milliseconds connectTimeout{10000};
        std::chrono::milliseconds totalTimeout{20000};
        std::size_t maxBodyBytes = 1 << 20;
    };
    using Headers = std::vector<std::pair<std::string, std::string>>;

    HttpClient() : HttpClient(Options{}) {}
    explicit HttpClient(Options options);

    // Throws NetworkError when the URL's scheme is not allowed, on a transport
    // failure or time-out, and when the answer exceeds the size cap.
    HttpResponse get(const std::string& url, const Headers& headers) const;

    // https://..., or http:// to 127.0.0.1 / localhost / [::1].
    static bool AllowedUrl(const std::string& url);

private:
    Options options_;
};

}  // namespace kd7

#pragma once
// A small synchronous HTTP GET over libcurl. Only https is accepted, except
// plain http to the loopback address (local test servers). Every request has
// a time-out and a cap on the size of the answer; redirects are not followed.
#include "platform/Errors.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace kd7 {

// The server could not be reached, did not answer in time, or answered too much.
class NetworkError : public KD7Error {
public:
    using KD7Error::KD7Error;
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

#pragma once
// A plain-HTTP server on 127.0.0.1 that answers each path with its own canned
// bytes (404 for any other path), for tests that ask several files of one
// site (over the loopback server).
#include "LoopbackHttpServer.h"

#include <map>
#include <string>
#include <vector>

namespace kd7::test {

// path ("/Program/2017/Infofile.txt") -> whole answer (status line, headers, body).
using Routes = std::map<std::string, std::string>;

class RoutedHttpServer {
public:
    explicit RoutedHttpServer(Routes answers)
        : server_([a = std::move(answers)](const std::string& head) {
              auto it = a.find(PathOf(head));
              return it != a.end() ? it->second
                                   : std::string("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
          }) {}

    std::string baseUrl() const { return server_.baseUrl(); }
    // The paths asked, in order.
    std::vector<std::string> paths() const {
        std::vector<std::string> out;
        for (const std::string& head : server_.requests()) out.push_back(PathOf(head));
        return out;
    }

    static std::string Ok(const std::string& body) { return LoopbackHttpServer::Ok(body, "text/plain"); }

private:
    static std::string PathOf(const std::string& head) {
        return head.rfind("GET ", 0) == 0 ? head.substr(4, head.find(' ', 4) - 4) : std::string();
    }
    LoopbackHttpServer server_;
};

}  // namespace kd7::test

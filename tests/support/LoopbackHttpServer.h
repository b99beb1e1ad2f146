/*
 * Listens on a kernel-chosen loopback port and serves clients from a background thread that starts
 * in the constructor and is joined in the destructor. For each connection the thread reads until
 * the blank line that ends the head, stores what it read, waits out the delay, then sends what the
 * answer function returns. The test's thread shares the stored requests with it under a mutex and
 * ends it through an atomic flag.
 */
#pragma once
// A one-shot plain-HTTP server on 127.0.0.1 and an ephemeral port, for
// tests of the HTTP client. It accepts connections one at a time, records
// each request's head and answers with the canned bytes; every wait is
// bounded so a failing client cannot hang the test.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace kd7::test {

class LoopbackHttpServer {
public:
    // `answer` is sent as it stands (status line, headers, body);
    // `delay` holds the answer back, to test time-outs.
    explicit LoopbackHttpServer(std::string answer,
                                std::chrono::milliseconds delay = std::chrono::milliseconds(0))
        : LoopbackHttpServer([a = std::move(answer)](const std::string&) { return a; }, delay) {}
    // The answer made from each request's head.
    explicit LoopbackHttpServer(std::function<std::string(const std::string& head)> answer,
                                std::chrono::milliseconds delay = std::chrono::milliseconds(0))
        : answer_(std::move(answer)), delay_(delay) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd_ < 0) throw std::runtime_error("socket");
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port, so servers in parallel tests do not collide;
        // getsockname reads the choice back below.
        addr.sin_port = 0;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 4) != 0) {
            ::close(fd_);
            throw std::runtime_error("bind");
        }
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last, when the socket already listens and the port is known: a client may
        // connect as soon as the constructor returns and waits in the backlog until accepted.
        thread_ = std::thread([this] { run(); });
    }
    ~LoopbackHttpServer() {
        // The flag comes before the join, or the join would wait for the loop's own time limit;
        // the socket is closed only once the thread no longer polls it.
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int port() const { return port_; }
    std::vector<std::string> requests() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

    // The length counts bytes, not characters: the body "{}" gives Content-Length: 2.
    static std::string Ok(const std::string& body, const std::string& type = "application/json") {
        return "HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\nContent-Length: " +
               std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }

private:
    void run() {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!stop_ && std::chrono::steady_clock::now() < until) {
            pollfd p{fd_, POLLIN, 0};
            // The 50 ms poll keeps accept from blocking while idle, so the loop soon sees the stop
            // flag.
            if (::poll(&p, 1, 50) <= 0) continue;
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            serve(c);
            ::close(c);
        }
    }
    void serve(int c) {
        std::string head;
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        char buf[4096];
        while (head.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < until) {
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            // One read may also bring the start of a body, which then stays in the stored text.
            head.append(buf, static_cast<std::size_t>(n));
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Stored before the delay and the answer, so a request whose client timed out is still
            // listed.
            requests_.push_back(head);
        }
        auto sendAt = std::chrono::steady_clock::now() + delay_;
        // Short sleeps let the destructor cut a long delay short.
        while (!stop_ && std::chrono::steady_clock::now() < sendAt)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const std::string answer = answer_(head);
        std::size_t sent = 0;
        while (sent < answer.size()) {
            // A client that has given up would otherwise raise SIGPIPE and end the test process;
            // here send just fails and the loop stops.
            ssize_t n = ::send(c, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        ::shutdown(c, SHUT_WR);
    }

    std::function<std::string(const std::string&)> answer_;
    std::chrono::milliseconds delay_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace kd7::test

#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib
{
class Server;
}

namespace lumar::testing
{
// A scripted HTTP server on loopback, in the test process, for the faults a real server seldom
// shows: slow answers, 5xx, bodies that are not the protocol. Each POST takes the next scripted reply
// (in the order pushed, whatever its path); without one it answers 404 with a bare result 9999.
class FaultServer
{
public:
    struct Reply
    {
        int status = 200;
        std::string body;
        std::chrono::milliseconds delay{0}; // wall time before answering
    };
    struct Received
    {
        std::string path;
        std::string body;
        std::map<std::string, std::string> headers; // names lower-cased
    };

    // Plain HTTP on 127.0.0.1, a free port.
    FaultServer();
    // HTTPS with the given PEM files.
    FaultServer(const std::filesystem::path& certFile, const std::filesystem::path& keyFile);
    ~FaultServer();
    FaultServer(const FaultServer&) = delete;
    FaultServer& operator=(const FaultServer&) = delete;

    // "http://127.0.0.1:<port>/" (or https).
    std::string Url() const;
    int port() const { return port_; }

    void Push(Reply reply);
    // Requests received so far, in arrival order.
    std::vector<Received> received() const;
    // The most requests that were being answered at the same time.
    int maxConcurrent() const;

private:
    void Serve(bool tls);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    bool tls_ = false;
    mutable std::mutex mutex_;
    std::deque<Reply> replies_;
    std::vector<Received> received_;
    int active_ = 0;
    int maxActive_ = 0;
};

// A fresh self-signed EC certificate and its key, both PEM.
struct SelfSignedCert
{
    std::string certPem;
    std::string keyPem;
    static SelfSignedCert Make(const std::string& commonName = "127.0.0.1");
};
} // namespace lumar::testing

#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "server/api/ApiService.h"
#include "server/http/RefusalLog.h"

namespace lumar::server
{
// The number of cores, at least 1.
int DefaultThreadCount();

struct HttpServerOptions
{
    std::string host = "127.0.0.1";
    int port = 0;                       // 0: any free port
    int threads = DefaultThreadCount(); // event loops, one thread each; connections are spread over them
    std::size_t maxBodyBytes = 1 << 20; // larger bodies are answered 413 unread
    std::size_t maxHeaderBytes = 16384; // start line and header fields; larger: 431
    int maxConnections = 10000;         // connections above this are closed at once
    // From the first byte of a request to its last; a slower request is dropped.
    std::chrono::milliseconds readTimeout = std::chrono::seconds(10);
    // How long a keep-alive connection may wait for its next request.
    std::chrono::milliseconds idleTimeout = std::chrono::seconds(30);
    // After a refusal that closes the connection, what the client still sends is read and dropped,
    // up to this many bytes and this long, so it can read the answer; then the connection closes.
    std::size_t discardBytes = 64u << 20;
    std::chrono::milliseconds discardTimeout = std::chrono::seconds(5);
    // Where refusals are counted; the server makes its own when null.
    std::shared_ptr<RefusalLog> refusals;
};

// An event-driven HTTP/1.1 server: connections, keep-alive ones included, hold no thread while they
// wait. Every POST goes to one handler as an ApiCall, on the thread of the connection's event loop
// (the loops call it side by side), and its ApiAnswer is written as application/json. Other methods get 405;
// bodies above the limit get 413 with a bare InvalidParam result, judged from Content-Length before the body
// is read (and while reading, for chunked bodies), and malformed framing gets 400, each closing the
// connection after what the client still sends is dropped. Refusals are counted in the RefusalLog, which is
// written once a second.
class HttpServer
{
public:
    using Handler = std::function<ApiAnswer(const ApiCall&)>;

    // Binds and starts serving on its own threads. Null with the reason in `error` when the
    // address cannot be bound or an option is out of range.
    static std::unique_ptr<HttpServer> Start(const HttpServerOptions& options, Handler handler,
                                             std::string* error = nullptr);
    ~HttpServer(); // stops

    int Port() const;
    // Open connections.
    int Connections() const;
    // Stops accepting, closes idle connections, waits for the calls in progress to be answered.
    // Idempotent.
    void Stop();

    struct Impl;

private:
    HttpServer() = default;
    std::unique_ptr<Impl> impl;
};
} // namespace lumar::server

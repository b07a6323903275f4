#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "server/api/ApiService.h"

namespace lumar::server
{
struct HttpServerOptions
{
    std::string host = "127.0.0.1";
    int port = 0;                       // 0: any free port
    int threads = 8;                    // worker threads
    std::size_t maxBodyBytes = 1 << 20; // larger bodies are answered 413 unread
};

// A plain HTTP/1.1 server that hands every POST to one handler as an ApiCall and writes the
// handler's ApiAnswer as application/json. Other methods get 405; bodies above the limit get 413
// with a bare InvalidParam result, judged by Content-Length before the body is read (and while
// reading, for chunked bodies). The handler runs on the worker threads, several at once.
class HttpServer
{
public:
    using Handler = std::function<ApiAnswer(const ApiCall&)>;

    // Binds and starts serving on its own threads. Null with the reason in `error` when the
    // address cannot be bound.
    static std::unique_ptr<HttpServer> Start(const HttpServerOptions& options, Handler handler,
                                             std::string* error = nullptr);
    ~HttpServer(); // stops

    int Port() const;
    // Stops accepting, waits for the calls in progress to be answered. Idempotent.
    void Stop();

private:
    HttpServer() = default;
    struct Impl;
    std::unique_ptr<Impl> impl;
};
} // namespace lumar::server

#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include "server/http/HttpServer.h"

namespace lumar::server
{
namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
using tcp = boost::asio::ip::tcp;

class HttpSession;

struct HttpServer::Impl
{
    HttpServerOptions options;
    Handler handler;
    std::shared_ptr<RefusalLog> refusals;

    // One event loop per thread: a connection lives on one loop, and no loop shares a queue.
    std::vector<std::unique_ptr<net::io_context>> loops;
    std::vector<net::executor_work_guard<net::io_context::executor_type>> work;
    std::size_t nextLoop = 0;
    net::io_context acceptLoop{1};
    std::optional<net::executor_work_guard<net::io_context::executor_type>> acceptWork;
    tcp::acceptor acceptor{acceptLoop};
    net::steady_timer flushTimer{acceptLoop};
    net::steady_timer acceptRetry{acceptLoop};
    // Failed accepts since the last warning about them; on the accepting loop.
    int acceptFailures = 0;
    std::chrono::steady_clock::time_point acceptFailingSince;
    beast::error_code acceptError;
    std::vector<std::thread> threads;
    int port = 0;

    std::atomic<bool> stopping{false};
    std::mutex stopMutex;
    bool stopped = false;

    // Every open connection, so Stop can close the idle ones and wait for the rest.
    std::mutex sessionsMutex;
    std::condition_variable sessionsGone;
    std::unordered_map<HttpSession*, std::weak_ptr<HttpSession>> sessions;
    std::atomic<int> open{0};

    void Accept();
    void Accepted(beast::error_code ec, tcp::socket socket);
    void LogAcceptFailures();
    void FlushEverySecond();
    void Added(HttpSession* session, const std::shared_ptr<HttpSession>& shared);
    void Removed(HttpSession* session);
};

// One connection: reads requests one after another, calls the handler with each POST, writes its
// answer. Every step runs on the connection's loop (one thread); only the handler may block.
class HttpSession : public std::enable_shared_from_this<HttpSession>
{
public:
    HttpSession(tcp::socket socket, HttpServer::Impl& server);

    void Begin();
    // Closes the connection unless a call is in progress, which closes after its answer.
    void Shutdown();

private:
    enum class Step
    {
        Waiting, // for the next request, or reading it
        Calling, // the handler has the request
        Writing,
        Closing
    };

    void WaitForRequest();
    void ReadHeader();
    void OnHeader(beast::error_code ec);
    void ReadBody();
    void OnBody(beast::error_code ec);
    void Call();
    void Answer(int status, std::string body, bool keepAlive);
    void OnWritten(beast::error_code ec, bool keepAlive);
    // Answers with `status` and closes, after dropping what the client still sends.
    void Refuse(Refusal why, int status);
    // A read that failed: a timeout, a closed connection, or a malformed request.
    void ReadFailed(beast::error_code ec);
    void Discard();
    void Close();

    // Tells the server the connection is gone. Declared first, so destroyed last: until the socket,
    // its timer and the buffers are released, the connection still counts as open.
    struct Registration
    {
        Registration(HttpServer::Impl& owner, HttpSession* self) : server(owner), session(self) {}
        ~Registration() { server.Removed(session); }
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;

        HttpServer::Impl& server;
        HttpSession* session;
    };

    Registration registration;
    beast::tcp_stream stream;
    HttpServer::Impl& server;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    http::response<http::string_body> response;
    std::unique_ptr<char[]> discardBuffer;
    std::size_t discarded = 0;
    Step step = Step::Waiting;
    bool stopRequested = false;
};
} // namespace lumar::server

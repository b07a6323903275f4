#include "server/http/HttpServer.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <httplib.h>

#include "engine/core/Log.h"

namespace lumar::server
{
namespace
{
constexpr const char* kJson = "application/json";
constexpr const char* kInvalidParam = R"({"errorCode":9008,"errorMsg":"InvalidParam"})";
constexpr const char* kHandlerFailed = R"({"errorCode":9999,"errorMsg":"Unknown"})";

// Idle keep-alive connections hold a worker; this bounds how long, and how long Stop waits.
constexpr time_t kKeepAliveSeconds = 2;
// Calls one connection may carry before it is closed; httplib's default of 5 makes a busy
// client reconnect every few calls.
constexpr std::size_t kKeepAliveCalls = 10000;

// The declared Content-Length; nullopt when absent or not a number.
std::optional<std::size_t> DeclaredLength(const httplib::Request& request)
{
    if (!request.has_header("Content-Length"))
        return std::nullopt;
    const std::string text = request.get_header_value("Content-Length");
    std::size_t value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

void AnswerTooLarge(httplib::Response& response)
{
    response.status = 413;
    // The rest of the body stays unread, so this connection cannot carry another request.
    response.set_header("Connection", "close");
    response.set_content(kInvalidParam, kJson);
}
} // namespace

struct HttpServer::Impl
{
    httplib::Server http;
    std::thread listener;
    std::atomic<bool> listenerEnded{false};
    std::mutex stopMutex;
    bool stopped = false;
    int port = 0;
};

std::unique_ptr<HttpServer> HttpServer::Start(const HttpServerOptions& options, Handler handler,
                                              std::string* error)
{
    auto fail = [&](std::string reason) -> std::unique_ptr<HttpServer>
    {
        if (error)
            *error = std::move(reason);
        return nullptr;
    };
    if (options.threads < 1)
        return fail("needs at least one worker thread");
    if (options.port < 0 || options.port > 65535)
        return fail("port " + std::to_string(options.port) + " is out of range");

    std::unique_ptr<HttpServer> server(new HttpServer());
    server->impl = std::make_unique<Impl>();
    httplib::Server& http = server->impl->http;
    const std::size_t limit = options.maxBodyBytes;
    const int threads = options.threads;

    http.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    http.set_tcp_nodelay(true);
    // httplib's default also sets SO_REUSEPORT, which would let a second server share a port in use.
    http.set_socket_options(
        [](socket_t sock)
        {
            int yes = 1;
            setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const void*>(&yes), sizeof yes);
        });
    http.set_keep_alive_timeout(kKeepAliveSeconds);
    http.set_keep_alive_max_count(kKeepAliveCalls);
    // A second line of defence: httplib itself never buffers more than this.
    http.set_payload_max_length(limit);

    // A client that waits for "100 Continue" is told 413 before it sends the body.
    http.set_expect_100_continue_handler(
        [limit](const httplib::Request& request, httplib::Response& response)
        {
            const auto length = DeclaredLength(request);
            if (request.method == "POST" && length && *length > limit)
            {
                AnswerTooLarge(response);
                // This answer is written without httplib's content framing.
                response.set_header("Content-Length", std::to_string(response.body.size()));
                return 413;
            }
            return 100;
        });
    http.set_pre_routing_handler(
        [limit](const httplib::Request& request, httplib::Response& response)
        {
            if (request.method != "POST")
            {
                response.status = 405;
                response.set_header("Allow", "POST");
                response.set_content(kInvalidParam, kJson);
                return httplib::Server::HandlerResponse::Handled;
            }
            const auto length = DeclaredLength(request);
            if (length && *length > limit)
            {
                AnswerTooLarge(response);
                return httplib::Server::HandlerResponse::Handled;
            }
            return httplib::Server::HandlerResponse::Unhandled;
        });
    http.Post(R"(/.*)",
              [limit, handler = std::move(handler)](const httplib::Request& request,
                                                    httplib::Response& response,
                                                    const httplib::ContentReader& reader)
              {
                  std::string body;
                  bool tooLarge = false;
                  reader(
                      [&](const char* data, std::size_t size)
                      {
                          if (body.size() + size > limit)
                          {
                              tooLarge = true;
                              return false;
                          }
                          body.append(data, size);
                          return true;
                      });
                  if (tooLarge)
                  {
                      AnswerTooLarge(response);
                      return;
                  }
                  const std::string apikey = request.get_header_value("apikey");
                  const std::string token = request.get_header_value("qx_token");
                  const std::string requestId = request.get_header_value("qx_request_id");
                  const std::string idProof = request.get_header_value("qx_id_proof");
                  ApiCall call;
                  call.path = request.path;
                  call.apikey = apikey;
                  call.token = token;
                  call.body = body;
                  call.requestId = requestId;
                  call.idProof = idProof;
                  ApiAnswer answer;
                  try
                  {
                      answer = handler(call);
                  }
                  catch (...)
                  {
                      Log::CurrentException("http handler of " + request.path);
                      answer = ApiAnswer{500, kHandlerFailed};
                  }
                  response.status = answer.status;
                  response.set_content(std::move(answer.body), kJson);
              });

    int port = options.port;
    if (port == 0)
        port = http.bind_to_any_port(options.host);
    else if (!http.bind_to_port(options.host, port))
        port = -1;
    if (port <= 0)
        return fail("cannot listen on " + options.host + ":" + std::to_string(options.port));
    server->impl->port = port;
    Impl& impl = *server->impl;
    impl.listener = std::thread(
        [&impl]
        {
            impl.http.listen_after_bind();
            impl.listenerEnded = true;
        });
    while (!http.is_running() && !impl.listenerEnded)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!http.is_running())
        return fail("cannot listen on " + options.host + ":" + std::to_string(port));
    return server;
}

HttpServer::~HttpServer()
{
    Stop();
}

int HttpServer::Port() const
{
    return impl->port;
}

void HttpServer::Stop()
{
    std::lock_guard lock(impl->stopMutex);
    if (impl->stopped)
        return;
    impl->stopped = true;
    impl->http.stop();
    // listen_after_bind returns once the workers have answered what they hold.
    if (impl->listener.joinable())
        impl->listener.join();
}
} // namespace lumar::server

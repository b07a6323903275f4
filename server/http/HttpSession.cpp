#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include "engine/core/Log.h"
#include "server/http/HttpServer_local.h"

namespace lumar::server
{
namespace
{
constexpr const char* kJson = "application/json";
constexpr const char* kInvalidParam = R"({"errorCode":9008,"errorMsg":"InvalidParam"})";
constexpr const char* kHandlerFailed = R"({"errorCode":9999,"errorMsg":"Unknown"})";
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
// What a wait for the next request reads at once; the parser takes more as it needs it.
constexpr std::size_t kFirstRead = 1024;
constexpr std::size_t kDiscardChunk = 65536;

std::string_view Header(const http::request<http::string_body>& request, std::string_view name)
{
    const auto found = request.find(beast::string_view(name.data(), name.size()));
    if (found == request.end())
        return {};
    const beast::string_view value = found->value();
    return {value.data(), value.size()};
}

bool IsParseError(const beast::error_code& ec)
{
    return ec.category() == http::make_error_code(http::error::bad_method).category() &&
           ec != http::error::end_of_stream && ec != http::error::partial_message;
}
} // namespace

HttpSession::HttpSession(tcp::socket socket, HttpServer::Impl& owner)
    : registration{owner, this}, stream(std::move(socket)), server(owner)
{
}

void HttpSession::Begin()
{
    net::dispatch(stream.get_executor(), [self = shared_from_this()] { self->WaitForRequest(); });
}

void HttpSession::Shutdown()
{
    net::dispatch(stream.get_executor(),
                  [self = shared_from_this()]
                  {
                      self->stopRequested = true;
                      if (self->step == Step::Waiting || self->step == Step::Closing)
                          self->Close();
                  });
}

void HttpSession::WaitForRequest()
{
    step = Step::Waiting;
    if (stopRequested || server.stopping)
        return Close();
    if (buffer.size() > 0)
        return ReadHeader(); // the next request came with the last one
    // Idle until the first byte: no request has started, so the idle timeout applies.
    stream.expires_after(server.options.idleTimeout);
    stream.async_read_some(buffer.prepare(kFirstRead),
                           [self = shared_from_this()](beast::error_code ec, std::size_t n)
                           {
                               if (ec)
                                   return self->Close(); // idle too long, or the client left
                               self->buffer.commit(n);
                               self->ReadHeader();
                           });
}

void HttpSession::ReadHeader()
{
    parser.emplace();
    parser->header_limit(static_cast<std::uint32_t>(
        std::min<std::size_t>(server.options.maxHeaderBytes, std::numeric_limits<std::uint32_t>::max())));
    parser->body_limit(server.options.maxBodyBytes);
    // The whole request, header and body, must arrive within the read timeout.
    stream.expires_after(server.options.readTimeout);
    http::async_read_header(stream, buffer, *parser,
                            [self = shared_from_this()](beast::error_code ec, std::size_t)
                            { self->OnHeader(ec); });
}

void HttpSession::OnHeader(beast::error_code ec)
{
    if (ec)
        return ReadFailed(ec);
    const auto& request = parser->get();
    if (request.method() != http::verb::post)
        return Refuse(Refusal::BadMethod, 405);
    const auto length = parser->content_length();
    if (length && *length > server.options.maxBodyBytes)
        return Refuse(Refusal::TooLarge, 413);
    const bool expectsContinue = beast::iequals(request[http::field::expect], "100-continue");
    if (expectsContinue && !parser->is_done())
    {
        net::async_write(stream, net::buffer(kContinue.data(), kContinue.size()),
                         [self = shared_from_this()](beast::error_code writeError, std::size_t)
                         {
                             if (writeError)
                                 return self->Close();
                             self->ReadBody();
                         });
        return;
    }
    ReadBody();
}

void HttpSession::ReadBody()
{
    if (parser->is_done())
        return Call();
    http::async_read(stream, buffer, *parser,
                     [self = shared_from_this()](beast::error_code ec, std::size_t)
                     {
                         if (ec)
                             return self->ReadFailed(ec);
                         self->Call();
                     });
}

void HttpSession::ReadFailed(beast::error_code ec)
{
    if (ec == beast::error::timeout)
    {
        server.refusals->Note(Refusal::TimedOut);
        return Close();
    }
    if (ec == http::error::body_limit)
    {
        // A declared length over the limit fails the header; its method is known by then.
        if (parser->get().method() != http::verb::post)
            return Refuse(Refusal::BadMethod, 405);
        return Refuse(Refusal::TooLarge, 413);
    }
    if (ec == http::error::header_limit)
        return Refuse(Refusal::HeaderTooLarge, 431);
    if (IsParseError(ec))
        return Refuse(Refusal::BadFraming, 400);
    Close(); // the client left, or the server stops
}

void HttpSession::Call()
{
    step = Step::Calling;
    stream.expires_never();
    const auto& request = parser->get();
    const std::string_view target(request.target().data(), request.target().size());
    ApiCall call;
    call.path = target.substr(0, target.find('?'));
    call.apikey = Header(request, "apikey");
    call.token = Header(request, "qx_token");
    call.requestId = Header(request, "qx_request_id");
    call.idProof = Header(request, "qx_id_proof");
    call.body = request.body();
    call.contentType = Header(request, "content-type");
    const bool keepAlive = request.keep_alive();
    // The handler runs here, on the connection's own loop: while it waits on storage, that loop's
    // other connections wait, and the other loops go on. Handing calls to a separate pool, or
    // sharing one queue among all threads, cost thread wake-ups and lock handovers on every call
    // (a fifth of the saves/s for one client in bench/server).
    ApiAnswer answer;
    try
    {
        answer = server.handler(call);
    }
    catch (...)
    {
        Log::CurrentException("http handler of " + std::string(call.path));
        answer = ApiAnswer{500, kHandlerFailed};
    }
    Answer(answer.status, std::move(answer.body), keepAlive);
}

void HttpSession::Answer(int status, std::string body, bool keepAlive)
{
    step = Step::Writing;
    keepAlive = keepAlive && !stopRequested && !server.stopping;
    response = {};
    response.version(parser ? parser->get().version() : 11);
    response.result(static_cast<unsigned>(status));
    response.set(http::field::content_type, kJson);
    response.keep_alive(keepAlive);
    response.body() = std::move(body);
    response.prepare_payload();
    // A client that does not read its answer cannot hold the connection for ever.
    stream.expires_after(server.options.readTimeout);
    http::async_write(stream, response,
                      [self = shared_from_this(), keepAlive](beast::error_code ec, std::size_t)
                      { self->OnWritten(ec, keepAlive); });
}

void HttpSession::OnWritten(beast::error_code ec, bool keepAlive)
{
    if (ec)
        return Close();
    if (step == Step::Closing)
        return Discard();
    if (!keepAlive)
        return Close();
    parser.reset();
    response = {};
    WaitForRequest();
}

void HttpSession::Refuse(Refusal why, int status)
{
    server.refusals->Note(why);
    const bool knownRequest = parser && parser->is_header_done();
    step = Step::Writing;
    response = {};
    response.version(knownRequest ? parser->get().version() : 11);
    response.result(static_cast<unsigned>(status));
    response.set(http::field::content_type, kJson);
    if (status == 405)
        response.set(http::field::allow, "POST");
    response.keep_alive(false);
    response.body() = kInvalidParam;
    response.prepare_payload();
    buffer.clear();
    parser.reset();
    stream.expires_after(server.options.discardTimeout);
    http::async_write(stream, response,
                      [self = shared_from_this()](beast::error_code ec, std::size_t)
                      {
                          self->step = Step::Closing;
                          self->OnWritten(ec, false);
                      });
}

void HttpSession::Discard()
{
    // The answer is out: tell the client no more comes, and drop what it still sends, so that its
    // writes do not fail before it reads the answer. Closing with unread bytes would reset it.
    if (!discardBuffer)
    {
        beast::error_code ignored;
        stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        discardBuffer = std::make_unique<char[]>(kDiscardChunk);
    }
    if (discarded >= server.options.discardBytes)
        return Close();
    stream.async_read_some(net::buffer(discardBuffer.get(), kDiscardChunk),
                           [self = shared_from_this()](beast::error_code ec, std::size_t n)
                           {
                               if (ec)
                                   return self->Close();
                               self->discarded += n;
                               self->Discard();
                           });
}

void HttpSession::Close()
{
    step = Step::Closing;
    beast::error_code ignored;
    stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
    stream.close();
}
} // namespace lumar::server

/*
 * Accepts connections on one event loop and hands each socket to one of several worker loops,
 * where its HttpSession runs. Start binds the address and creates the loops before their threads;
 * Accepted then arranges the next Accept until the acceptor closes. The acceptor, its timers and
 * the failure counters are used on the accepting loop alone and need no lock, while the session
 * table is shared with the workers under sessionsMutex. Stop ends accepting first, then lets the
 * sessions finish, and stops the loops last.
 */
#include "server/http/HttpServer.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <utility>

#include <boost/asio/dispatch.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>

#include "engine/core/Log.h"
#include "server/http/HttpServer_local.h"

namespace lumar::server
{
// hardware_concurrency may return 0 when the count is unknown, which Start would refuse as a
// thread count.
int DefaultThreadCount()
{
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// Starts a single accept. The new socket belongs to the next worker loop in turn (with three
// loops: 0, 1, 2, 0), but the callback runs on the accepting loop.
void HttpServer::Impl::Accept()
{
    net::io_context& loop = *loops[nextLoop++ % loops.size()];
    acceptor.async_accept(loop, [this](beast::error_code ec, tcp::socket socket)
                          { Accepted(ec, std::move(socket)); });
}

void HttpServer::Impl::Accepted(beast::error_code ec, tcp::socket socket)
{
    // Stop may close the acceptor when a successful accept is already queued. That one carries no
    // error, so is_open catches it, and the socket closes as it goes out of scope.
    if (ec == net::error::operation_aborted || !acceptor.is_open())
        return;
    if (ec)
    {
        // Out of descriptors and the like: the next accept would fail at once too. Wait a little
        // (the backlog holds the clients meanwhile) instead of spinning. The warning waits for the
        // descriptors to come back (or 10 s): logging may need one.
        const auto now = std::chrono::steady_clock::now();
        // Only the first failure of a run sets the start time. At one try per 100 ms, a lasting
        // failure gives one warning for about 100 failures.
        if (acceptFailures++ == 0)
            acceptFailingSince = now;
        acceptError = ec;
        if (now - acceptFailingSince >= std::chrono::seconds(10))
            LogAcceptFailures();
        acceptRetry.expires_after(std::chrono::milliseconds(100));
        acceptRetry.async_wait(
            [this](beast::error_code waitError)
            {
                if (!waitError)
                    Accept();
            });
        return;
    }
    if (acceptFailures > 0)
        LogAcceptFailures();
    // Only this loop adds connections, so the count cannot rise between this test and Added;
    // sessions ending on other threads can only lower it.
    if (open.load() >= options.maxConnections)
    {
        refusals->Note(Refusal::OverCapacity);
        beast::error_code ignored;
        socket.close(ignored);
    }
    else
    {
        beast::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        auto session = std::make_shared<HttpSession>(std::move(socket), *this);
        // Must come before Begin, so that the session is counted before its destruction can call
        // Removed and count it out.
        Added(session.get(), session);
        session->Begin();
    }
    Accept();
}

void HttpServer::Impl::LogAcceptFailures()
{
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - acceptFailingSince).count();
    Log::Warning("http: {} accepts failed in {:.1f} s ({}); retried every 100 ms", acceptFailures, seconds,
                 acceptError.message());
    acceptFailures = 0;
}

// The timer fires once, so each round arms the next. The cancel in Stop arrives as an error and
// ends the chain.
void HttpServer::Impl::FlushEverySecond()
{
    flushTimer.expires_after(std::chrono::seconds(1));
    flushTimer.async_wait(
        [this](beast::error_code ec)
        {
            if (ec)
                return;
            refusals->Flush();
            FlushEverySecond();
        });
}

// The table holds weak pointers, so it never keeps a session alive; the session's own pending
// callbacks do that.
void HttpServer::Impl::Added(HttpSession* session, const std::shared_ptr<HttpSession>& shared)
{
    std::lock_guard lock(sessionsMutex);
    sessions.emplace(session, shared);
    ++open;
}

// Called from the session's destructor, on whichever thread drops the last owner. It takes
// sessionsMutex, so no thread may release a session while holding that lock.
void HttpServer::Impl::Removed(HttpSession* session)
{
    std::lock_guard lock(sessionsMutex);
    sessions.erase(session);
    --open;
    if (sessions.empty())
        sessionsGone.notify_all();
}

// Each null return comes before any thread is started, with `stopped` still true or no server
// made, so dropping the half-built server has nothing to wait for.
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
        return fail("needs at least one thread");
    if (options.maxConnections < 1)
        return fail("needs room for at least one connection");
    if (options.port < 0 || options.port > 65535)
        return fail("port " + std::to_string(options.port) + " is out of range");
    const std::string where = options.host + ":" + std::to_string(options.port);

    std::unique_ptr<HttpServer> server(new HttpServer());
    server->impl = std::make_unique<Impl>();
    Impl& impl = *server->impl;
    impl.options = options;
    impl.handler = std::move(handler);
    impl.refusals = options.refusals ? options.refusals : std::make_shared<RefusalLog>();

    impl.stopped = true; // until it runs: nothing to stop
    beast::error_code ec;
    tcp::resolver resolver(impl.acceptLoop);
    const auto found = resolver.resolve(options.host, std::to_string(options.port),
                                        tcp::resolver::passive | tcp::resolver::numeric_service, ec);
    if (ec || found.empty())
        return fail("cannot listen on " + where + ": unknown host");
    const tcp::endpoint endpoint = found.begin()->endpoint();
    impl.acceptor.open(endpoint.protocol(), ec);
    // Has to be set before bind to have an effect there.
    if (!ec)
        impl.acceptor.set_option(net::socket_base::reuse_address(true), ec);
    if (!ec)
        impl.acceptor.bind(endpoint, ec);
    if (!ec)
        impl.acceptor.listen(net::socket_base::max_listen_connections, ec);
    if (ec)
        return fail("cannot listen on " + where);
    // Read back from the socket, because with port 0 the system picks the number.
    impl.port = impl.acceptor.local_endpoint().port();

    impl.stopped = false;
    // The loops must all exist before any thread starts: Accept indexes this vector, and the
    // threads keep references to its elements, which growth would invalidate. The work guards stop
    // run() from returning while a loop has no connection.
    for (int i = 0; i < options.threads; ++i)
    {
        impl.loops.push_back(std::make_unique<net::io_context>(1));
        impl.work.push_back(net::make_work_guard(*impl.loops.back()));
    }
    impl.acceptWork.emplace(impl.acceptLoop.get_executor());
    net::dispatch(impl.acceptLoop,
                  [&impl]
                  {
                      impl.Accept();
                      impl.FlushEverySecond();
                  });
    impl.threads.emplace_back([&impl] { impl.acceptLoop.run(); });
    for (auto& loop : impl.loops)
        impl.threads.emplace_back([&loop] { loop->run(); });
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

int HttpServer::Connections() const
{
    return impl->open.load();
}

// Must not be called from the handler: it would wait for the very session that is calling it. A
// second caller blocks on stopMutex until the first has finished, then returns.
void HttpServer::Stop()
{
    std::lock_guard stopLock(impl->stopMutex);
    if (impl->stopped)
        return;
    impl->stopped = true;
    Impl& state = *impl;
    // Set before the sessions are asked to close, so an answer started from now on no longer
    // offers keep-alive.
    state.stopping = true;

    std::promise<void> closed;
    // The acceptor and timers are not thread-safe, so they are closed on their own loop. Waiting
    // for that also means no session is added after the table is copied below.
    net::dispatch(state.acceptLoop,
                  [&state, &closed]
                  {
                      beast::error_code ignored;
                      state.acceptor.close(ignored);
                      state.flushTimer.cancel();
                      state.acceptRetry.cancel();
                      closed.set_value();
                  });
    closed.get_future().wait();

    // Idle connections close now; the others after their answer is written.
    std::vector<std::shared_ptr<HttpSession>> open;
    {
        std::lock_guard lock(state.sessionsMutex);
        // lock() fails for a session already being destroyed; it is still in the table until
        // Removed runs, so the wait below covers it.
        for (auto& [raw, weak] : state.sessions)
            if (auto session = weak.lock())
                open.push_back(std::move(session));
    }
    for (const auto& session : open)
        session->Shutdown();
    // Done without sessionsMutex, which Removed takes, and before the wait, which could not end
    // while this list still owned a session.
    open.clear(); // a session's last owner may be this thread: it removes itself
    {
        std::unique_lock lock(state.sessionsMutex);
        state.sessionsGone.wait(lock, [&state] { return state.sessions.empty(); });
    }
    state.acceptWork.reset();
    state.work.clear();
    // stop() abandons queued callbacks, so it comes only after the table is empty and the last
    // answers are out.
    state.acceptLoop.stop();
    for (auto& loop : state.loops)
        loop->stop();
    for (std::thread& thread : state.threads)
        thread.join();
    // With the threads joined, this writes the refusals noted since the last one-second flush.
    state.refusals->Flush();
}
} // namespace lumar::server

/*
 * Starts an HttpServer on loopback with a handler made for the test, calls it through the client
 * helpers, and checks both what reached the handler and what came back. Handlers run on the
 * server's threads, so whatever they record sits in atomics or behind a mutex shared with the
 * test. Refusals are checked from both sides where it matters: by the status the client sees and
 * by a count showing that the handler was not entered. The shutdown test depends on a strict
 * order: calls enter, Stop begins, the handlers are released, the replies arrive, Stop returns.
 */
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "server/http/HttpServer.h"
#include "tests/server/http/TestHttpClient.h"

namespace lumar::server
{
namespace
{
using test::HttpReply;
using test::Post;
using test::Request;

constexpr const char* kInvalidParam = R"({"errorCode":9008,"errorMsg":"InvalidParam"})";

// Owned copies of a call's fields, because the test reads them after the handler has returned.
struct Seen
{
    std::string path, apikey, token, requestId, body;
};

// The port option keeps its default, so callers must ask the running server for its port, as Url
// does.
std::unique_ptr<HttpServer> StartServer(HttpServer::Handler handler, std::size_t maxBody = 1 << 20,
                                        int threads = 4)
{
    HttpServerOptions options;
    options.maxBodyBytes = maxBody;
    options.threads = threads;
    std::string error;
    auto server = HttpServer::Start(options, std::move(handler), &error);
    EXPECT_TRUE(server) << error;
    return server;
}

// The path is given without its leading slash, which is added here.
std::string Url(const HttpServer& server, const std::string& path = "account/ping/")
{
    return "http://127.0.0.1:" + std::to_string(server.Port()) + "/" + path;
}

TEST(HttpServer, HandsPathHeadersAndBodyToTheHandlerAndWritesItsAnswer)
{
    std::mutex mutex;
    std::vector<Seen> seen;
    auto server = StartServer(
        [&](const ApiCall& call)
        {
            std::lock_guard lock(mutex);
            seen.push_back({std::string(call.path), std::string(call.apikey), std::string(call.token),
                            std::string(call.requestId), std::string(call.body)});
            // A status other than 200 and a body of its own show that the handler's answer is
            // passed on unchanged.
            return ApiAnswer{401, R"({"errorCode":9002,"errorMsg":"TokenExpired"})"};
        });

    // The handler is expected to see "/account/login/", with the query string removed.
    const HttpReply full = Post(
        Url(*server, "account/login/?debug=1"), R"({"user_idx":7})",
        {"Content-Type: application/json", "apikey: Key123", "qx_token: tok-456", "qx_request_id: req-789"});
    // Sends no headers of its own and no body; the handler must then get empty strings for them.
    const HttpReply bare = Post(Url(*server, "gameplay/clientlog/"), "");

    EXPECT_EQ(full.status, 401);
    EXPECT_EQ(full.body, R"({"errorCode":9002,"errorMsg":"TokenExpired"})");
    EXPECT_EQ(full.contentType, "application/json");
    // Both replies are in by now, so the handler has finished adding to the vector.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].path, "/account/login/");
    EXPECT_EQ(seen[0].apikey, "Key123");
    EXPECT_EQ(seen[0].token, "tok-456");
    EXPECT_EQ(seen[0].requestId, "req-789");
    EXPECT_EQ(seen[0].body, R"({"user_idx":7})");
    EXPECT_EQ(seen[1].path, "/gameplay/clientlog/");
    EXPECT_EQ(seen[1].apikey, "");
    EXPECT_EQ(seen[1].token, "");
    EXPECT_EQ(seen[1].requestId, "");
    EXPECT_EQ(seen[1].body, "");
}

TEST(HttpServer, AnswersEveryOtherMethodWith405WithoutCallingTheHandler)
{
    std::atomic<int> calls{0};
    auto server = StartServer(
        [&](const ApiCall&)
        {
            ++calls;
            return ApiAnswer{200, "{}"};
        });
    for (const char* method : {"GET", "PUT", "DELETE", "PATCH", "OPTIONS", "HEAD"})
    {
        // HEAD goes without a body, and HTTP gives its reply none either, so only the status is
        // compared for it. Building a std::string makes == compare the text rather than two
        // pointers.
        const HttpReply reply = Request(method, Url(*server), method == std::string("HEAD") ? "" : "{}");
        EXPECT_EQ(reply.status, 405) << method << " " << reply.error;
        if (method != std::string("HEAD"))
        {
            EXPECT_EQ(reply.body, kInvalidParam) << method;
        }
    }
    EXPECT_EQ(calls, 0);
}

TEST(HttpServer, RefusesBodiesAboveTheLimitWith413AndPassesOnesAtTheLimit)
{
    constexpr std::size_t kLimit = 1000;
    std::atomic<int> calls{0};
    auto server = StartServer(
        [&](const ApiCall& call)
        {
            ++calls;
            return ApiAnswer{200, std::to_string(call.body.size())};
        },
        kLimit);
    struct Case
    {
        const char* name;
        std::size_t size;
        std::vector<std::string> headers;
        long status;
    };
    // The limit is inclusive: 1000 bytes pass and 1001 do not. The chunked cases declare no
    // length, so the same limit has to be applied to the bytes as they arrive.
    const Case cases[] = {
        {"at the limit", kLimit, {}, 200},
        {"one byte over", kLimit + 1, {}, 413},
        {"far over, client waits for 100-continue", 200000, {"Expect: 100-continue"}, 413},
        {"over, chunked without a length", 5000, {"Transfer-Encoding: chunked", "Expect:"}, 413},
        {"at the limit, chunked", kLimit, {"Transfer-Encoding: chunked", "Expect:"}, 200},
    };
    int passed = 0;
    for (const Case& c : cases)
    {
        const HttpReply reply = Post(Url(*server), std::string(c.size, 'x'), c.headers);
        EXPECT_EQ(reply.status, c.status) << c.name << " " << reply.error;
        if (c.status == 413)
        {
            EXPECT_EQ(reply.body, kInvalidParam) << c.name;
        }
        else
        {
            EXPECT_EQ(reply.body, std::to_string(c.size)) << c.name;
            ++passed;
        }
    }
    // The handler ran only for the two bodies at the limit; the refused ones never reached it.
    EXPECT_EQ(calls, passed);
}

TEST(HttpServer, Answers413BeforeAHugeDeclaredBodyArrives)
{
    auto server = StartServer([](const ApiCall&) { return ApiAnswer{200, "{}"}; }, 1000);
    // A gigabyte is declared and ten bytes sent: the answer cannot wait for the rest.
    const std::string got = test::RawExchange(server->Port(),
                                              "POST /account/login/ HTTP/1.1\r\nHost: x\r\n"
                                              "Content-Length: 1000000000\r\n\r\n0123456789",
                                              kInvalidParam, std::chrono::seconds(5));
    // rfind with position 0 can match only at the very start, so this tests for a prefix.
    EXPECT_EQ(got.rfind("HTTP/1.1 413", 0), 0u) << got;
    EXPECT_NE(got.find(kInvalidParam), std::string::npos) << got;
}

TEST(HttpServer, ConcurrentClientsEachGetTheirOwnAnswer)
{
    std::atomic<int> inside{0};
    std::atomic<int> mostInside{0};
    auto server = StartServer(
        [&](const ApiCall& call)
        {
            const int now = ++inside;
            // Keeps the highest number of handlers running at once. When the exchange fails, seen
            // is reloaded with the current value: with now at 3 and another thread storing 4, seen
            // becomes 4 and the loop ends without lowering the maximum.
            int seen = mostInside;
            while (now > seen && !mostInside.compare_exchange_weak(seen, now))
            {
            }
            // A pause of 0 to 2 ms, depending on the body's length, makes calls overlap and finish
            // in a different order from the one they began in.
            std::this_thread::sleep_for(std::chrono::milliseconds(call.body.size() % 3));
            --inside;
            return ApiAnswer{200, std::string(call.path) + "|" + std::string(call.token) + "|" +
                                      std::string(call.body)};
        },
        1 << 20, 4);
    constexpr int kClients = 12;
    constexpr int kCalls = 20;
    std::vector<std::thread> clients;
    std::atomic<int> wrong{0};
    for (int c = 0; c < kClients; ++c)
        clients.emplace_back(
            [&, c]
            {
                for (int i = 0; i < kCalls; ++i)
                {
#ifndef __clang__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict" // GCC 12: a false -Wrestrict inside std::string (its bug 105329)
#endif
                    const std::string path = "p" + std::to_string(c) + "/";
                    const std::string token = "t" + std::to_string(c) + "-" + std::to_string(i);
#ifndef __clang__
#pragma GCC diagnostic pop
#endif
                    // Path, token and body all name the client, and the last two the call as well.
                    // Client 3 in call 2 sends "bb3002" and must get "/p3/|t3-2|bb3002", so any
                    // mixing of two calls shows.
                    const std::string body =
                        std::string(static_cast<std::size_t>(i), 'b') + std::to_string(c * 1000 + i);
                    const HttpReply reply = Post(Url(*server, path), body, {"qx_token: " + token});
                    if (reply.status != 200 || reply.body != "/" + path + "|" + token + "|" + body)
                        ++wrong;
                }
            });
    for (std::thread& client : clients)
        client.join();
    EXPECT_EQ(wrong, 0);
    // Asks for two, not four, since how many threads really overlap is up to the scheduler.
    EXPECT_GE(mostInside, 2) << "the calls were never handled side by side";
}

TEST(HttpServer, StopWaitsForTheCallsInProgressAndThenRefusesNewOnes)
{
    // Must not exceed the four threads StartServer sets by default: each blocked handler holds
    // one, and the test goes on only when all three are inside.
    constexpr int kCalls = 3;
    std::mutex mutex;
    std::condition_variable changed;
    int entered = 0;
    bool release = false;
    auto server = StartServer(
        [&](const ApiCall& call)
        {
            std::unique_lock lock(mutex);
            ++entered;
            changed.notify_all();
            // Waiting gives up the mutex, which lets the other handlers enter and the test set
            // release.
            changed.wait(lock, [&] { return release; });
            return ApiAnswer{200, std::string(call.body)};
        });
    const std::string url = Url(*server);
    std::vector<std::future<HttpReply>> calls;
    for (int i = 0; i < kCalls; ++i)
        calls.push_back(
            std::async(std::launch::async, [url, i] { return Post(url, "call " + std::to_string(i)); }));
    {
        std::unique_lock lock(mutex);
        // Stop may begin only when all three calls are inside the handler, or one of them could
        // arrive late and be refused.
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return entered == kCalls; }));
    }

    std::atomic<bool> stopped{false};
    // Stop blocks until the handlers return, and it is this test that releases them, so it needs a
    // thread of its own.
    std::thread stopper(
        [&]
        {
            server->Stop();
            stopped = true;
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(stopped) << "Stop returned while calls were still being answered";
    {
        std::lock_guard lock(mutex);
        // Set under the mutex, so a handler that has just checked release and is about to sleep
        // can't miss the notification.
        release = true;
    }
    changed.notify_all();
    for (int i = 0; i < kCalls; ++i)
    {
        // The replies must arrive in full although Stop is already under way.
        const HttpReply reply = calls[static_cast<std::size_t>(i)].get();
        EXPECT_EQ(reply.status, 200) << reply.error;
        EXPECT_EQ(reply.body, "call " + std::to_string(i));
    }
    stopper.join();
    EXPECT_TRUE(stopped);

    const HttpReply late = Post(url, "late");
    // Status 0 with an error text means that no HTTP answer came at all, as opposed to a refusal
    // with a status.
    EXPECT_EQ(late.status, 0);
    EXPECT_FALSE(late.error.empty());
    server->Stop(); // again: nothing happens
}

TEST(HttpServer, AHandlerThatThrowsIsAnswered500)
{
    // The return type is spelled out because a lambda that only throws would be deduced to return
    // void.
    auto server = StartServer([](const ApiCall&) -> ApiAnswer { throw std::runtime_error("boom"); });
    const HttpReply reply = Post(Url(*server), "{}");
    EXPECT_EQ(reply.status, 500);
    // The client gets a fixed body, without the exception's own text "boom".
    EXPECT_EQ(reply.body, R"({"errorCode":9999,"errorMsg":"Unknown"})");
}

TEST(HttpServer, APortInUseIsAnErrorNamingTheAddress)
{
    auto first = StartServer([](const ApiCall&) { return ApiAnswer{200, "{}"}; });
    // A port of 0 would ask the system for any free one, and the second start would then succeed.
    // The first server stays alive to the end of the test, which keeps its port taken.
    ASSERT_GT(first->Port(), 0);
    HttpServerOptions options;
    options.port = first->Port();
    std::string error;
    EXPECT_FALSE(HttpServer::Start(
        options, [](const ApiCall&) { return ApiAnswer{}; }, &error));
    EXPECT_EQ(error, "cannot listen on 127.0.0.1:" + std::to_string(first->Port()));
}
} // namespace
} // namespace lumar::server

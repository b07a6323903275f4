// The HTTP layer under slow, idle, oversized and malformed clients, on loopback only. Every loop
// is bounded in count and time.
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "server/http/HttpServer.h"
#include "tests/server/http/TestHttpClient.h"
#include "tests/support/LogCapture.h"

namespace lumar::server
{
namespace
{
using namespace std::chrono_literals;
using test::RawConnection;
using Clock = std::chrono::steady_clock;

// The refusal tests compare their answers with this text byte for byte, whatever the status: 400,
// 405, 413 or 431.
constexpr const char* kInvalidParam = R"({"errorCode":9008,"errorMsg":"InvalidParam"})";

// The handler sends the body back behind "echo:", so a test that gives its requests different
// bodies can tell which one an answer belongs to, and an echo can't be mistaken for a refusal.
std::unique_ptr<HttpServer> StartServer(HttpServerOptions options)
{
    std::string error;
    auto server = HttpServer::Start(
        options,
        [](const ApiCall& call) {
            return ApiAnswer{200, "echo:" + std::string(call.body)};
        },
        &error);
    EXPECT_TRUE(server) << error;
    return server;
}

// Two threads, as the game's embedded server has.
HttpServerOptions SmallServer()
{
    HttpServerOptions options;
    // Fewer threads than the eight slow clients of the first test, so a server that tied up a
    // thread for each connection would have none left for the next caller.
    options.threads = 2;
    options.maxBodyBytes = 1024;
    return options;
}

// Builds a whole request whose Content-Length is counted from the body, so Post("{}") declares 2.
// The blank line follows extraHeaders directly, so each extra header must bring its own "\r\n", as
// in "Connection: close\r\n".
std::string Post(std::string_view body, std::string_view extraHeaders = "")
{
    return "POST /account/ping/ HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n" + std::string(extraHeaders) + "\r\n" + std::string(body);
}

double Ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// The resident memory of this process, in bytes.
std::size_t ResidentBytes()
{
    // The kernel reports this figure in kB. Cutting six characters drops "VmRSS:", and stoul skips
    // the blanks before the number and stops at the unit, so "VmRSS:  2048 kB" becomes 2048 * 1024
    // = 2097152.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stoul(line.substr(6)) * 1024;
    // Zero means that the file or the line could not be read.
    return 0;
}

// Seconds of CPU this process has used.
double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // User and system time are added over all threads of the process, so the server's threads
    // count along with the test's own. Whole seconds and microseconds are summed apart: 1 s and
    // 250000 us give 1.25.
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Sets this process's soft limit of open files for the life of the guard.
class FileLimit
{
public:
    // The old limits are read first, since the destructor puts them back. Only the soft limit
    // changes, capped at the hard one because setrlimit rejects a soft limit above it: asking for
    // 100000 under a hard limit of 4096 sets 4096. Lowering the limit closes nothing that is
    // already open; it only makes new descriptors fail.
    explicit FileLimit(rlim_t soft)
    {
        getrlimit(RLIMIT_NOFILE, &saved);
        rlimit changed = saved;
        changed.rlim_cur = std::min(soft, saved.rlim_max);
        setrlimit(RLIMIT_NOFILE, &changed);
    }
    ~FileLimit() { setrlimit(RLIMIT_NOFILE, &saved); }
    // A copy would restore the limit a second time, at the end of its own life.
    FileLimit(const FileLimit&) = delete;
    FileLimit& operator=(const FileLimit&) = delete;

private:
    rlimit saved{};
};

rlim_t HardFileLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_max;
}

TEST(HttpServerLimits, SlowAndIdleConnectionsDoNotDelayAnotherClient)
{
    // Declared before the servers and connections, so the limit drops back only after they have
    // closed.
    const FileLimit room(HardFileLimit()); // 2,000 connections take 4,000 descriptors here

    struct Case
    {
        const char* name;
        int connections;
        bool trickle; // sends its request a byte a second
    };
    const Case cases[] = {{"8 sending a byte a second", 8, true}, {"2000 idle", 2000, false}};
    for (const Case& c : cases)
    {
        auto server = StartServer(SmallServer());
        std::vector<std::unique_ptr<RawConnection>> crowd;
        for (int i = 0; i < c.connections; ++i)
        {
            crowd.push_back(std::make_unique<RawConnection>(server->Port()));
            ASSERT_TRUE(crowd.back()->connected()) << c.name << " " << i;
        }
        const std::string slowRequest = Post("{}");
        std::atomic<bool> done{false};
        // The request is 62 bytes long, so at a byte a second it stays unfinished for over a
        // minute, while the five measured calls need little more than one second. In the idle case
        // the loop ends at its first check and nothing is sent. The one-second pause is cut into
        // ten steps so that the thread notices done within about 100 ms.
        std::thread trickler(
            [&]
            {
                for (std::size_t at = 0; c.trickle && !done && at < slowRequest.size(); ++at)
                {
                    for (auto& connection : crowd)
                        connection->Send(slowRequest.substr(at, 1));
                    for (int wait = 0; wait < 10 && !done; ++wait)
                        std::this_thread::sleep_for(100ms);
                }
            });
        // A client's connect succeeds once the kernel has queued it, which may be before the
        // server has accepted it. The count is therefore polled, for about 5 s at most, so that
        // the calls below are measured with the whole crowd in place.
        for (int wait = 0; wait < 500 && server->Connections() < c.connections; ++wait)
            std::this_thread::sleep_for(10ms);
        EXPECT_EQ(server->Connections(), c.connections) << c.name;

        // Another client, on a connection of its own each time, is answered at once, again and again.
        for (int call = 0; call < 5; ++call)
        {
            RawConnection other(server->Port());
            // The clock starts after the connect, but a delay in accepting the connection still
            // shows, because no answer can come before that.
            const auto start = Clock::now();
            ASSERT_TRUE(other.Send(Post("{\"n\":" + std::to_string(call) + "}")));
            const auto answer = other.Read(5s);
            const double ms = Ms(Clock::now() - start);
            EXPECT_EQ(answer.status, 200) << c.name;
            EXPECT_EQ(answer.body, "echo:{\"n\":" + std::to_string(call) + "}") << c.name;
            EXPECT_LT(ms, 1000) << c.name << ": call " << call << " waited " << ms << " ms";
            std::this_thread::sleep_for(200ms);
        }
        // Must be set before the join, or the join would wait for the rest of the slow request.
        // The thread uses crowd by reference, so it has to end before the vector goes away.
        done = true;
        trickler.join();
    }
}

TEST(HttpServerLimits, SlowRequestsAndIdleConnectionsAreClosedAtTheirTimeouts)
{
    HttpServerOptions options = SmallServer();
    // The two timeouts differ so that the time of a close tells which one fired: the trickled
    // request must survive past 550 ms, well beyond the idle timeout of 300 ms.
    options.readTimeout = 600ms;
    options.idleTimeout = 300ms;
    auto server = StartServer(options);

    struct Case
    {
        const char* name;
        std::string first; // sent at once
        bool trickle;      // then a byte every 100 ms, for up to 3 s
        std::chrono::milliseconds least, most;
    };
    // The lower bounds lie 50 ms under the timeouts because the clock below starts after the
    // connect and the first send, when the server may already be counting.
    const Case cases[] = {
        {"idle from the start", "", false, 250ms, 1500ms},
        {"a request sent a byte at a time", "P", true, 550ms, 2000ms},
    };
    for (const Case& c : cases)
    {
        RawConnection connection(server->Port());
        ASSERT_TRUE(connection.Send(c.first));
        const auto start = Clock::now();
        bool closed = false;
        // The first letter went out with c.first, so the rest starts at the second. The full
        // request is 162 bytes and at most 31 are sent, so it can't end by being complete.
        const std::string rest = Post(std::string(100, 'x')).substr(1);
        for (std::size_t at = 0; !closed && at < 30; ++at)
        {
            if (c.trickle && !connection.Send(rest.substr(at, 1)))
                break;
            closed = connection.ClosedWithin(100ms);
        }
        const auto took = Clock::now() - start;
        EXPECT_TRUE(closed || !c.trickle) << c.name;
        EXPECT_GE(took, c.least) << c.name;
        EXPECT_LE(took, c.most) << c.name;
    }

    // Between two calls of a keep-alive client the idle timeout applies, not the read timeout.
    RawConnection keptAlive(server->Port());
    ASSERT_TRUE(keptAlive.Send(Post("1")));
    EXPECT_EQ(keptAlive.Read(5s).status, 200);
    // Shorter than the idle timeout of 300 ms, so the second call must still find the connection
    // open. After its answer the client stays silent, and the server has to close.
    std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(keptAlive.Send(Post("2")));
    EXPECT_EQ(keptAlive.Read(5s).body, "echo:2");
    EXPECT_TRUE(keptAlive.ClosedWithin(1500ms));
}

TEST(HttpServerLimits, TheRefusalIsReadableByAClientThatWritesItsWholeBodyFirst)
{
    auto server = StartServer(SmallServer());
    // The client reads nothing until all 4 MiB are written. If the server closed right after
    // refusing, with input still unread, TCP would reset the connection: the client's writes would
    // fail and the answer could be lost.
    const std::string body(4 << 20, 'x'); // far over the limit, far over the socket buffers
    struct Case
    {
        const char* name;
        std::string request;
        int status;
    };
    std::string chunked = "POST /account/ping/ HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n";
    // Chunk sizes are hexadecimal: "10000" is 65536 bytes, and 64 such chunks make 4 MiB. With no
    // length declared, the server can find the excess only by counting what arrives.
    for (int i = 0; i < 64; ++i)
        chunked += "10000\r\n" + std::string(0x10000, 'y') + "\r\n";
    chunked += "0\r\n\r\n";
    // In the last case substr(4) removes "POST" but keeps the space after it, which leaves "PUT
    // /account/ping/" with the same headers and body.
    const Case cases[] = {
        {"declared length over the limit", Post(body), 413},
        {"chunked body over the limit", chunked, 413},
        {"not a POST, with a body", "PUT" + Post(body).substr(4), 405},
    };
    for (const Case& c : cases)
    {
        RawConnection client(server->Port());
        EXPECT_TRUE(client.Send(c.request)) << c.name << ": the server closed before the body was written";
        const auto answer = client.Read(5s);
        EXPECT_EQ(answer.status, c.status) << c.name;
        EXPECT_EQ(answer.body, kInvalidParam) << c.name;
        // The header tells the client not to send another call here, and the check after it makes
        // sure that the server does end the connection.
        EXPECT_NE(answer.head.find("Connection: close"), std::string::npos) << answer.head;
        EXPECT_TRUE(client.ClosedWithin(5s)) << c.name;
    }
}

TEST(HttpServerLimits, ARefused512MiBBodyDoesNotRaiseTheServersMemory)
{
    HttpServerOptions options = SmallServer();
    options.discardBytes = std::size_t{1} << 30; // so the whole body passes through the server
    auto server = StartServer(options);
    constexpr std::size_t kBody = std::size_t{512} << 20;
    // Client and server share one process, so a 512 MiB string on the client's side would spoil
    // the measurement. Sending the same 64 KiB again and again, 8192 times, adds up to exactly
    // kBody.
    const std::string chunk(1 << 16, 'z');

    const std::size_t before = ResidentBytes();
    RawConnection client(server->Port());
    ASSERT_TRUE(client.Send(
        "POST /account/login/ HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(kBody) + "\r\n\r\n"));
    std::size_t sent = 0;
    while (sent < kBody && client.Send(chunk))
        sent += chunk.size();
    const std::size_t after = ResidentBytes();
    EXPECT_EQ(sent, kBody) << "the server closed before the body ended";
    EXPECT_EQ(client.Read(5s).status, 413);
    // Written as a sum because the sizes are unsigned: after - before would wrap to a huge number
    // if memory had shrunk.
    EXPECT_LT(after, before + (32u << 20))
        << "resident " << before / 1048576 << " MiB before, " << after / 1048576 << " MiB after";
}

TEST(HttpServerLimits, MalformedFramingIsAnswered400AtOnce)
{
    auto server = StartServer(SmallServer());
    struct Case
    {
        const char* name;
        std::string request;
        int status;
    };
    // Ends without the blank line that closes the headers, so that a case can add its own header
    // lines first.
    const std::string head = "POST /account/ping/ HTTP/1.1\r\nHost: x\r\n";
    const Case cases[] = {
        {"negative length", head + "Content-Length: -1\r\n\r\n{}", 400},
        {"length not a number", head + "Content-Length: 12ab\r\n\r\n{}", 400},
        {"two different lengths", head + "Content-Length: 2\r\nContent-Length: 3\r\n\r\n{}", 400},
        {"bad chunk size", head + "Transfer-Encoding: chunked\r\n\r\nzz\r\n{}\r\n0\r\n\r\n", 400},
        {"not HTTP", "HELLO THERE\r\n\r\n", 400},
        {"header over the limit", head + "X-Big: " + std::string(20000, 'h') + "\r\n\r\n", 431},
    };
    for (const Case& c : cases)
    {
        RawConnection client(server->Port());
        const auto start = Clock::now();
        ASSERT_TRUE(client.Send(c.request)) << c.name;
        const auto answer = client.Read(5s);
        EXPECT_EQ(answer.status, c.status) << c.name << ": " << answer.head;
        EXPECT_EQ(answer.body, kInvalidParam) << c.name;
        // The answer must come from parsing alone. A server that waited for more input until a
        // timeout would take longer than this.
        EXPECT_LT(Ms(Clock::now() - start), 500) << c.name;
    }
}

TEST(HttpServerLimits, KeepAliveConnectionsOf128ClientsAreEachAnsweredOnEveryCall)
{
    auto server = StartServer(SmallServer());
    constexpr int kClients = 128;
    constexpr int kRounds = 3;
    std::vector<std::unique_ptr<RawConnection>> clients;
    for (int i = 0; i < kClients; ++i)
        clients.push_back(std::make_unique<RawConnection>(server->Port()));
    int wrong = 0;
    // All 128 requests of a round are sent before the first answer is read, so they are
    // outstanding together on two threads. The number in the body is unique over all rounds, as
    // 128 is below 1000: client 5 in round 2 sends 2005, and an answer from another client or an
    // earlier round counts as wrong.
    for (int round = 0; round < kRounds; ++round)
    {
        for (int i = 0; i < kClients; ++i)
            clients[static_cast<std::size_t>(i)]->Send(Post(std::to_string(round * 1000 + i)));
        for (int i = 0; i < kClients; ++i)
        {
            const auto answer = clients[static_cast<std::size_t>(i)]->Read(5s);
            if (answer.status != 200 || answer.body != "echo:" + std::to_string(round * 1000 + i))
                ++wrong;
        }
        // The count still equals the number of clients, so the server kept the connections open
        // between rounds.
        EXPECT_EQ(server->Connections(), kClients) << "round " << round;
    }
    EXPECT_EQ(wrong, 0);

    // Pipelined: three calls in one write come back in order.
    RawConnection pipelined(server->Port());
    // HTTP/1.1 answers carry no mark of the request they belong to, so their order is all a
    // pipelining client has to match them.
    ASSERT_TRUE(pipelined.Send(Post("a") + Post("b") + Post("c")));
    for (const char* body : {"echo:a", "echo:b", "echo:c"})
        EXPECT_EQ(pipelined.Read(5s).body, body);
}

TEST(HttpServerLimits, ConnectionsAboveTheCapAreClosedAtOnce)
{
    HttpServerOptions options = SmallServer();
    options.maxConnections = 4;
    auto server = StartServer(options);
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 4; ++i)
        held.push_back(std::make_unique<RawConnection>(server->Port()));
    // All four must have been accepted before the fifth client connects, or that one could take a
    // free place and be served.
    for (int wait = 0; wait < 200 && server->Connections() < 4; ++wait)
        std::this_thread::sleep_for(10ms);
    ASSERT_EQ(server->Connections(), 4);

    RawConnection over(server->Port());
    // The kernel may complete the connect and take the bytes before the server closes, so the
    // result of Send proves nothing. Status 0, no answer read, is the sign of a refusal.
    over.Send(Post("{}"));
    EXPECT_EQ(over.Read(2s).status, 0);

    // Closing one client frees a place only once the server has noticed, so the count must fall to
    // 3 before the next client tries.
    held.pop_back();
    for (int wait = 0; wait < 200 && server->Connections() > 3; ++wait)
        std::this_thread::sleep_for(10ms);
    RawConnection next(server->Port());
    ASSERT_TRUE(next.Send(Post("{}")));
    EXPECT_EQ(next.Read(5s).status, 200);
}

TEST(HttpServerLimits, RunningOutOfDescriptorsDoesNotSpinTheAcceptorAndServesOnceTheyAreBack)
{
    auto server = StartServer(SmallServer());
    {
        // The server serves, then goes idle: while no descriptor is free, nothing but its failing
        // accept may run, for whatever else runs may need one (the sanitizers' checks open a pipe).
        RawConnection first(server->Port());
        // The comma expression sends, then reads, and yields the status. "Connection: close" makes
        // the server end the connection instead of keeping it, and its descriptor, for another
        // call.
        ASSERT_EQ((first.Send(Post("1", "Connection: close\r\n")), first.Read(5s).status), 200);
        ASSERT_TRUE(first.ClosedWithin(5s));
    }
    for (int wait = 0; wait < 500 && server->Connections() > 0; ++wait)
        std::this_thread::sleep_for(10ms);
    ASSERT_EQ(server->Connections(), 0);

    // Declared outside the block so that the connection outlives the lowered limit and can be
    // answered afterwards.
    std::unique_ptr<RawConnection> waiting;
    bool sent = false;
    double spent = 0;
    {
        // The listing includes the descriptor that reads the directory, which is closed again
        // afterwards. With 0 to 19 in use it counts 21; a limit of 21 allows numbers up to 20, so
        // the client's socket gets 20 and accept finds none.
        const auto open = static_cast<rlim_t>(std::distance(
            std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator()));
        const FileLimit full(
            open); // the client's socket takes the last descriptor; the server's accept fails
        waiting = std::make_unique<RawConnection>(server->Port());
        // This works without an accept: the kernel completes the handshake for the listening
        // socket and holds the request until the server reads it.
        sent = waiting->connected() && waiting->Send(Post("2"));
        const double before = CpuSeconds();
        std::this_thread::sleep_for(600ms);
        spent = CpuSeconds() - before;
    } // asserted once descriptors are back: a failure's message needs them too
    ASSERT_TRUE(sent) << "the client could not connect and send with the last descriptor";
    // A thread retrying without a pause would burn close to the whole 600 ms, twice this bound.
    EXPECT_LT(spent, 0.3) << "the acceptor spun on its failing accepts";
    // No further client connects, so the server has to try its accept again by itself.
    const auto answer = waiting->Read(5s);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, "echo:2");
}

TEST(HttpServerLimits, AThousandRefusalsAreLoggedAsAFewLinesWithTheirCounts)
{
    testing::LogCapture log;
    {
        auto server = StartServer(SmallServer());
        for (int i = 0; i < 1000; ++i)
        {
            RawConnection client(server->Port());
            // Odd turns send a GET and even ones a body of 2000 bytes against a limit of 1024, so
            // there are 500 refusals of each kind. Reading the answer makes the client wait for
            // one refusal before it causes the next.
            client.Send(i % 2 ? "GET / HTTP/1.1\r\nHost: x\r\n\r\n" : Post(std::string(2000, 'x')));
            client.Read(5s);
        }
    } // Stop writes what is left
    int lines = 0;
    long counted = 0;
    for (const auto& entry : log.entries())
    {
        if (entry.text.find("http: refused") == std::string::npos)
            continue;
        EXPECT_EQ(entry.level, LogLevel::Warning);
        ++lines;
        // "refused" has seven letters and a space follows, so the number starts eight characters
        // on; stol stops at the first character that isn't a digit. A line with "refused 37" adds
        // 37.
        counted += std::stol(entry.text.substr(entry.text.find("refused") + 8));
    }
    // Gathering refusals into a few lines must neither lose one nor count one twice.
    EXPECT_EQ(counted, 1000);
    EXPECT_GE(lines, 1);
    EXPECT_LE(lines, 12) << "one line a second at most";
    // Leaves room for a few other messages, but not for one per connection.
    EXPECT_LE(log.entries().size(), 15u);
}
} // namespace
} // namespace lumar::server

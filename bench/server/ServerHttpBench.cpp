// The game server's HTTP layer under load, in this process on loopback: keep-alive clients (an Asio
// load generator on threads of its own) send play-data saves one after another, at 1, 8, 32, 128
// and 1,024 clients, on SQLite and on a throw-away PostgreSQL cluster. Prints saves/s and
// p50/p99/max latency per level; then pings, which touch no storage; then 32 clients beside 2,000
// idle and 50 slow connections. First, on the fresh server, the peak resident memory of the process
// while 16 refused 512 MiB bodies are in flight.
//
//   lumar_bench_server_http [--seconds N] [--save-bytes B] [--threads T] [--storage S]
//                           [--pg-storage S] [--client-threads C] [--levels 1,8,...] [--no-postgres]

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>

#include "engine/core/Log.h"
#include "game/protocol/Messages.h"
#include "game/protocol/ProtocolJson.h"
#include "server/http/GameServer.h"
#include "tests/server/storage/TestDatabase.h"

namespace
{
namespace P = ExpansionMap::Protocol;
namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
using tcp = net::ip::tcp;
using Clock = std::chrono::steady_clock;
using lumar::server::GameServer;
using lumar::server::GameServerOptions;
using lumar::server::StorageEngine;

// Run gives this key to the server and the clients send it in their apikey header, so both sides
// agree by sharing one constant. HugeBodyClient writes its own request head and has to include the
// key as well.
constexpr const char* kApiKey = "BenchKey0123456789abcdefghijklmn";

// levels holds client counts, one Drive run for each, while clientThreads is how many threads
// carry those clients: 1,024 clients on the default 4 threads are 1,024 coroutines. storage
// applies to SQLite and pgStorage to PostgreSQL. warmup has no command-line option.
struct BenchOptions
{
    double seconds = 4;
    double warmup = 1;
    std::size_t saveBytes = 1024;
    int threads = lumar::server::DefaultThreadCount();
    int storage = 4;
    int pgStorage = 16;
    int clientThreads = 4;
    std::vector<int> levels = {1, 8, 32, 128, 1024};
    bool postgres = true;
};

// Puts the whole request into one string up front, so that the timed loop only has to write bytes.
// HTTP/1.1 without a Connection header keeps the connection open, which SaveClient relies on. An
// empty token leaves out the qx_token line, as logins and pings do.
std::string Request(std::string_view path, std::string_view body, std::string_view token)
{
    std::string text = "POST /" + std::string(path) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                       "Content-Type: application/json\r\napikey: " + kApiKey + "\r\n";
    if (!token.empty())
        text += "qx_token: " + std::string(token) + "\r\n";
    // The length must be the body's exact byte count: it is what tells the receiver where this
    // request ends and the next one on the same connection begins.
    text += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
    return text;
}

std::string SaveBody(std::size_t bytes, std::mt19937& rng)
{
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string data(bytes, 'A');
    // The array also holds its terminating zero, 65 chars in all. The remainder by 64 stays within
    // 0 to 63, so no zero byte gets into the play data.
    for (char& c : data)
        c = kAlphabet[rng() % 64];
    P::SavePlayDataReq save;
    save.playdataList = {{1, data, 0}}; // the main map
    return P::Write(save);
}

// What one client saw: latencies of the timed calls, in microseconds.
struct Tally
{
    std::vector<double> latencyUs;
    // Counts failures during the warm-up too, and one more when the connection itself breaks.
    int failed = 0;
};

struct Window
{
    // A call is timed when it starts at timedFrom or later. end only stops new calls; one that is
    // under way still finishes and counts.
    Clock::time_point timedFrom, end;
};

// One keep-alive client: one save after another until the window ends.
net::awaitable<void> SaveClient(tcp::endpoint server, const std::string& request, Window window, Tally& tally)
{
    // An exception from the connect, a write or a read ends this client for good with one failure.
    // The coroutine still completes normally, so Drive's count of finished clients reaches its
    // total.
    try
    {
        tcp::socket socket(co_await net::this_coro::executor);
        co_await socket.async_connect(server, net::use_awaitable);
        // Turns off Nagle's algorithm, which could hold back a small write until earlier data is
        // acknowledged and so add to the measured latency.
        socket.set_option(tcp::no_delay(true));
        // Kept outside the loop because a read may take in bytes beyond the answer it parses, and
        // those belong to the next read.
        beast::flat_buffer buffer;
        while (Clock::now() < window.end)
        {
            // Latency runs from just before the write until the whole answer is read. Connecting
            // and the check of the body fall outside it.
            const auto start = Clock::now();
            co_await net::async_write(socket, net::buffer(request), net::use_awaitable);
            http::response<http::string_body> answer;
            co_await http::async_read(socket, buffer, answer, net::use_awaitable);
            const auto took = Clock::now() - start;
            // Both the HTTP status and the errorCode in the body must show success. The plain text
            // search saves parsing the JSON, but needs the field written without a space after the
            // colon.
            if (answer.result_int() != 200 || answer.body().find("\"errorCode\":0") == std::string::npos)
                ++tally.failed;
            else if (start >= window.timedFrom)
                tally.latencyUs.push_back(std::chrono::duration<double, std::micro>(took).count());
        }
    }
    catch (const std::exception&)
    {
        ++tally.failed;
    }
}

// Connects and then sends a request a byte a second; reconnects when the server drops it.
net::awaitable<void> SlowClient(tcp::endpoint server, Clock::time_point end)
{
    // This request is 144 bytes long, so at a byte a second it would take over two minutes. With
    // the default options the clients have about 6 seconds, so the server sees only the beginning
    // of the headers.
    const std::string request = Request("account/ping/", "{}", {});
    net::steady_timer timer(co_await net::this_coro::executor);
    while (Clock::now() < end)
    {
        try
        {
            tcp::socket socket(co_await net::this_coro::executor);
            co_await socket.async_connect(server, net::use_awaitable);
            // Once all bytes are out, the socket leaves scope without its answer being read, and
            // the outer loop opens a new connection.
            for (std::size_t at = 0; at < request.size() && Clock::now() < end; ++at)
            {
                co_await net::async_write(socket, net::buffer(request.data() + at, 1), net::use_awaitable);
                timer.expires_after(std::chrono::seconds(1));
                co_await timer.async_wait(net::use_awaitable);
            }
        }
        catch (const std::exception&)
        {
        }
    }
}

// Declares a body of `bytes` over the limit and streams it; the server answers 413 and drops it.
net::awaitable<void> HugeBodyClient(tcp::endpoint server, std::size_t bytes, std::atomic<int>& refused)
{
    try
    {
        tcp::socket socket(co_await net::this_coro::executor);
        co_await socket.async_connect(server, net::use_awaitable);
        const std::string head =
            "POST /account/login/ HTTP/1.1\r\nHost: x\r\napikey: " + std::string(kApiKey) +
            "\r\nContent-Length: " + std::to_string(bytes) + "\r\n\r\n";
        co_await net::async_write(socket, net::buffer(head), net::use_awaitable);
        // One 64 KiB chunk is sent again and again, so the client side holds little of its own in
        // the process whose memory is being measured. A 512 MiB body would take 8,192 such writes.
        const std::string chunk(1 << 16, 'z');
        for (std::size_t sent = 0; sent < bytes; sent += chunk.size())
            co_await net::async_write(socket, net::buffer(chunk), net::use_awaitable);
    }
    catch (const std::exception&)
    {
        // the server stops reading after its bound and closes
    }
    // Reached after an exception as well as after a complete send, because Run waits for this
    // count to get to 16.
    ++refused;
}

// Runs the client coroutines on its own threads. io is declared before work and pool because the
// guard and the threads use it: it has to be built first and destroyed last.
class LoadGenerator
{
public:
    explicit LoadGenerator(int threads) : work(net::make_work_guard(io))
    {
        // The threads start before anything is spawned. Without the work guard, io.run() would
        // find nothing to do and return at once, and later coroutines would have no thread.
        for (int i = 0; i < threads; ++i)
            pool.emplace_back([this] { io.run(); });
    }
    ~LoadGenerator()
    {
        work.reset();
        // Stopping makes run() return even with coroutines still waiting on a socket or timer, so
        // the joins do not wait for them. A std::thread destroyed without its join would terminate
        // the program.
        io.stop();
        for (std::thread& thread : pool)
            thread.join();
    }
    net::io_context io;

private:
    net::executor_work_guard<net::io_context::executor_type> work;
    std::vector<std::thread> pool;
};

// Logs in `count` accounts and answers their tokens; empty when one fails.
std::vector<std::string> LogIn(net::io_context& io, tcp::endpoint server, int count)
{
    std::vector<std::string> tokens;
    // Uses blocking calls on the caller's thread and one connection for all the logins, so the
    // accounts are made one after another, before any load.
    tcp::socket socket(io);
    socket.connect(server);
    beast::flat_buffer buffer;
    // The clock value sets this run's nicknames apart from those of earlier runs.
    const std::string run = std::to_string(std::chrono::system_clock::now().time_since_epoch().count());
    for (int i = 0; i < count; ++i)
    {
        P::LoginReq login;
        login.nickname = "bench-" + run + "-" + std::to_string(i); // no platform id: a new guest account
        net::write(socket, net::buffer(Request("account/login/", P::Write(login), {})));
        http::response<http::string_body> answer;
        http::read(socket, buffer, answer);
        // value is read only after ok(). One failed login discards the tokens already gathered, so
        // Run gets either all of them or none.
        auto ack = P::Parse<P::LoginAck>(answer.body());
        if (!ack.ok() || !ack.value->result.IsSuccess())
            return {};
        tokens.push_back(ack.value->token);
    }
    return tokens;
}

double Percentile(const std::vector<double>& sorted, double p)
{
    if (sorted.empty())
        return 0;
    return sorted[std::min(sorted.size() - 1,
                           static_cast<std::size_t>(p * static_cast<double>(sorted.size())))];
}

// Latencies here are in milliseconds, whereas Tally holds microseconds.
struct Level
{
    double savesPerSecond = 0, p50 = 0, p99 = 0, max = 0;
    int failed = 0;
};

// Starts the clients together, waits for all of them, then merges their tallies. Client i sends
// requests[i % size], so with at least as many requests as clients each has its own account, while
// the single ping request is shared by all.
Level Drive(LoadGenerator& load, tcp::endpoint server, const std::vector<std::string>& requests, int clients,
            const BenchOptions& options)
{
    // Sized once and not resized, because each client keeps a reference to its own element. Having
    // one writer per element, the tallies need no lock.
    std::vector<Tally> tallies(static_cast<std::size_t>(clients));
    const auto now = Clock::now();
    const auto at = [&](double s)
    { return now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s)); };
    const Window window{at(options.warmup), at(options.warmup + options.seconds)};
    // The completion handler adds one when a coroutine ends, whatever the reason. The tallies are
    // read only after the count is full, and until then this function must not return: the clients
    // refer to tallies and requests.
    std::atomic<int> finished{0};
    for (int i = 0; i < clients; ++i)
        net::co_spawn(load.io,
                      SaveClient(server, requests[static_cast<std::size_t>(i) % requests.size()], window,
                                 tallies[static_cast<std::size_t>(i)]),
                      [&finished](std::exception_ptr) { ++finished; });
    while (finished < clients)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::vector<double> all;
    Level level;
    for (const Tally& tally : tallies)
    {
        all.insert(all.end(), tally.latencyUs.begin(), tally.latencyUs.end());
        level.failed += tally.failed;
    }
    std::sort(all.begin(), all.end());
    // Only successful calls from the timed part are counted: 20,000 of them over 4 seconds give
    // 5,000 saves/s.
    level.savesPerSecond = static_cast<double>(all.size()) / options.seconds;
    level.p50 = Percentile(all, 0.50) / 1000;
    level.p99 = Percentile(all, 0.99) / 1000;
    level.max = all.empty() ? 0 : all.back() / 1000;
    return level;
}

// The column widths have to match the heading that main prints. The flush shows each result as
// soon as it is measured, even when the output goes to a pipe.
void Print(const char* store, const std::string& what, const Level& level)
{
    std::printf("  %-10s %-34s %10.0f %9.2f %9.2f %9.2f %7d\n", store, what.c_str(), level.savesPerSecond,
                level.p50, level.p99, level.max, level.failed);
    std::fflush(stdout);
}

// Finds the line that begins with field, which must include the colon. stoul skips the blanks
// before the number and stops at the unit after it. A missing field gives 0.
std::size_t StatusKiB(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stoul(line.substr(std::string_view(field).size()));
    return 0;
}

bool Run(const BenchOptions& options, StorageEngine engine, const std::string& target, const char* store,
         bool extras)
{
    GameServerOptions server;
    server.engine = engine;
    server.target = target;
    server.api.apiKey = kApiKey;
    server.api.contentDir = LUMAR_CONTENT_DIR;
    server.threads = options.threads;
    server.connections = engine == StorageEngine::Postgres ? options.pgStorage : options.storage;
    std::string error;
    auto game = GameServer::Start(server, &error);
    if (!game)
    {
        std::printf("%s: the server did not start: %s\n", store, error.c_str());
        return false;
    }
    const tcp::endpoint endpoint(net::ip::make_address("127.0.0.1"),
                                 static_cast<unsigned short>(game->Port()));
    // Declared after game and so destroyed first: the client threads are joined before the server
    // goes away.
    LoadGenerator load(options.clientThreads);

    if (extras)
    {
        // Peak resident memory of the whole process, on a fresh server, while 16 refused 512 MiB bodies
        // are in flight.
        std::ofstream("/proc/self/clear_refs") << "5"; // resets VmHWM
        // Read after the reset above, whose temporary stream is flushed and closed at the end of
        // its statement. The figures cover clients and server together, as they share the process.
        const std::size_t before = StatusKiB("VmRSS:");
        std::atomic<int> refused{0};
        const auto start = Clock::now();
        for (int i = 0; i < 16; ++i)
            net::co_spawn(load.io, HugeBodyClient(endpoint, std::size_t{512} << 20, refused), net::detached);
        // Gives up after 60 seconds, so a body that is neither refused nor finished cannot hang
        // the benchmark.
        while (refused < 16 && Clock::now() - start < std::chrono::seconds(60))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::printf("  %-10s 16 refused 512 MiB bodies: resident %.1f MB before, peak %.1f MB (%.1f s)\n",
                    store, static_cast<double>(before) / 1024,
                    static_cast<double>(StatusKiB("VmHWM:")) / 1024,
                    std::chrono::duration<double>(Clock::now() - start).count());
    }

    // ReadOptions has made sure that levels is not empty, which the dereference needs. At least 32
    // accounts are logged in even for small levels, because the crowded run below uses 32 clients.
    const int most = *std::max_element(options.levels.begin(), options.levels.end());
    const auto tokens = LogIn(load.io, endpoint, std::max(most, 32));
    if (tokens.empty())
    {
        std::printf("%s: the logins failed\n", store);
        return false;
    }
    // The fixed seed gives both stores the same play data, so their results can be compared.
    std::mt19937 rng(7);
    std::vector<std::string> requests;
    for (const std::string& token : tokens)
        requests.push_back(Request("gameplay/saveplaydata/", SaveBody(options.saveBytes, rng), token));

    bool ok = true;
    for (int clients : options.levels)
    {
        const Level level = Drive(load, endpoint, requests, clients, options);
        Print(store, std::to_string(clients) + " keep-alive clients", level);
        ok = ok && level.failed == 0;
    }
    if (!extras)
        return ok;

    // The HTTP layer's own ceiling: pings touch no storage.
    const std::vector<std::string> pings = {Request("account/ping/", P::Write(P::PingReq{}), {})};
    for (int clients : {128, 1024})
        Print(store, "pings, " + std::to_string(clients) + " clients (no storage)",
              Drive(load, endpoint, pings, clients, options));

    // 32 clients while 2,000 idle and 50 slow connections are open.
    std::vector<std::unique_ptr<tcp::socket>> idle;
    for (int i = 0; i < 2000; ++i)
    {
        idle.push_back(std::make_unique<tcp::socket>(load.io));
        idle.back()->connect(endpoint);
    }
    // Lasts a second longer than warm-up and timed part together. By default that is 6 seconds
    // from here, while Drive starts about 0.2 seconds later and stops new calls at about 5.2, so
    // the slow clients stay through the whole measurement.
    const auto slowEnd =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double>(options.warmup + options.seconds + 1));
    for (int i = 0; i < 50; ++i)
        net::co_spawn(load.io, SlowClient(endpoint, slowEnd), net::detached);
    // Gives the slow clients time to connect and the server time to accept, so that the count
    // below is taken with the crowd in place.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const int open = game->Connections();
    const Level crowded = Drive(load, endpoint, requests, 32, options);
    Print(store, "32 clients, 2000 idle, 50 slow", crowded);
    std::printf("  (%d connections open when the clients began)\n", open);
    idle.clear();
    // Lets the slow clients reach their end time. If Drive ran past it, the duration is negative
    // and the sleep returns at once.
    std::this_thread::sleep_for(slowEnd - Clock::now() + std::chrono::milliseconds(100));

    return ok;
}

// atoi stops at the comma, then the inner loop skips to it: "1,8" gives 1 and 8, and a trailing
// comma adds nothing. An empty item as in "1,,8" gives 0, which ReadOptions then rejects.
std::vector<int> ParseLevels(const char* text)
{
    std::vector<int> levels;
    for (const char* p = text; *p;)
    {
        levels.push_back(std::atoi(p));
        while (*p && *p != ',')
            ++p;
        if (*p == ',')
            ++p;
    }
    return levels;
}

bool ReadOptions(int argc, char** argv, BenchOptions& options)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view arg = argv[i];
        if (arg == "--no-postgres")
        {
            options.postgres = false;
            continue;
        }
        // All options from here on take a value, so a name at the end of the line without one is
        // an error.
        if (i + 1 >= argc)
            return false;
        const char* value = argv[++i];
        if (arg == "--seconds")
            options.seconds = std::atof(value);
        else if (arg == "--save-bytes")
            options.saveBytes = static_cast<std::size_t>(std::atoll(value));
        else if (arg == "--threads")
            options.threads = std::atoi(value);
        else if (arg == "--storage")
            options.storage = std::atoi(value);
        else if (arg == "--pg-storage")
            options.pgStorage = std::atoi(value);
        else if (arg == "--client-threads")
            options.clientThreads = std::atoi(value);
        else if (arg == "--levels")
            options.levels = ParseLevels(value);
        else
            return false;
    }
    // atoi and atof give 0 for text that is not a number, so these checks also catch mistyped
    // values.
    return options.seconds > 0 && options.threads > 0 && options.storage > 0 && options.pgStorage > 0 &&
           options.clientThreads > 0 && !options.levels.empty() &&
           std::all_of(options.levels.begin(), options.levels.end(), [](int n) { return n > 0; });
}
} // namespace

int main(int argc, char** argv)
{
    BenchOptions options;
    if (!ReadOptions(argc, argv, options))
    {
        std::fputs(
            "usage: lumar_bench_server_http [--seconds N] [--save-bytes B] [--threads T] [--storage S]\n"
            "                               [--pg-storage S] [--client-threads C] [--levels 1,8,...]\n"
            "                               [--no-postgres]\n",
            stderr);
        return 2;
    }
    lumar::Log::SetLevel(lumar::LogLevel::Error); // the refusals above are expected
    // Clients and server share this process: 1,024 clients beside 2,050 others take 6,000 descriptors.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    // Raises the soft limit to the hard one, which needs no privileges. It has to happen before
    // the sockets are opened.
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    std::printf("saves of %zu bytes of play data; %d server threads; %d client threads; %.1f s timed after "
                "%.1f s warm-up; %u cores\n",
                options.saveBytes, options.threads, options.clientThreads, options.seconds, options.warmup,
                std::thread::hardware_concurrency());
    std::printf("  %-10s %-34s %10s %9s %9s %9s %7s\n", "store", "load", "saves/s", "p50 ms", "p99 ms",
                "max ms", "failed");
    bool ok = true;
    {
        lumar::server::test::TestDatabase sqlite(StorageEngine::Sqlite);
        ok = Run(options, StorageEngine::Sqlite, sqlite.target(), "SQLite", true) && ok;
    }
    if (options.postgres)
    {
        // An exception, such as one from setting up the cluster, is printed and leaves ok as
        // SQLite set it, so a machine without PostgreSQL can still exit with 0.
        try
        {
            lumar::server::test::TestDatabase postgres(StorageEngine::Postgres);
            ok = Run(options, StorageEngine::Postgres, postgres.target(), "PostgreSQL", false) && ok;
        }
        catch (const std::exception& e)
        {
            std::printf("PostgreSQL: no throw-away cluster: %s\n", e.what());
        }
    }
    return ok ? 0 : 1;
}

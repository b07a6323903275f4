// Load on the game server: a GameServer in this process on SQLite (and on PostgreSQL when
// LUMAR_BENCH_PG holds a connection string), K accounts logged in, then many concurrent connections
// (libcurl multi) send play-data saves of two maps, pearl payments and logins for N seconds. Prints
// calls/s and p50/p99 latency per call type, then checks the pearl ledger: for every account the sum
// of its ledger changes equals its balance and the changes the clients were told of. Calls that
// start in the first W seconds (warm-up) are answered and counted in the ledger but not timed.
//
//   lumar_bench_server_load [--seconds N] [--warmup W] [--users K] [--connections C] [--threads T]
//                           [--storage S] [--map-bytes B] [--second-map-bytes B]

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include "game/protocol/IdentityProof.h"
#include "game/protocol/Messages.h"
#include "game/protocol/ProtocolJson.h"
#include "server/http/GameServer.h"
#include "server/storage/ServerStorage.h"

namespace
{
namespace P = ExpansionMap::Protocol;
using lumar::server::GameServer;
using lumar::server::GameServerOptions;
using lumar::server::ServerStorage;
using lumar::server::StorageEngine;
using Clock = std::chrono::steady_clock;

// Used both for the server's options in Run and for the header that Prepare adds, so the two
// cannot differ.
constexpr const char* kApiKey = "BenchKey0123456789abcdefghijklmn";

// connections is the number of calls kept in flight by the client, and storage the number of
// storage connections the server gets. users only sets how many accounts the calls are spread
// over.
struct BenchOptions
{
    double seconds = 10;
    double warmup = 2;
    int users = 200;
    int connections = 8;
    int threads = 8;
    int storage = 4;
    // The main map's saved data as sent (compressed, Base64): a late game's export is about 56 KB
    // (bench/game/userdata's BM_ExportLateGameRecord); a second, younger map is smaller.
    std::size_t mapBytes = 56 * 1024;
    std::size_t secondMapBytes = 8 * 1024;
};

// The values index kTypeNames and the arrays in Tally, and kCallTypes is their size. A new type
// goes before it, needs its name at the same position and a case in both Prepare and Finish.
enum CallType
{
    kSave,
    kPayment,
    kLogin,
    kCallTypes
};
constexpr std::array<const char*, kCallTypes> kTypeNames = {"saveplaydata", "cashpayment", "login"};

// idx stays 0 and token empty until the first login is answered; Prepare looks at both to tell a
// first login from a later one.
struct User
{
    std::int32_t idx = 0;
    std::string id;
    std::string platformId;
    std::string token;
    // Summed from the content table's amounts for the payments answered with success, for
    // CheckLedger to compare with the stored ledger.
    std::int64_t toldDelta = 0; // the pearl changes acknowledged to the client
    int toldChanges = 0;
};

// A priced row of the content tables that a payment names.
struct PricedRow
{
    std::uint8_t type = 0;
    std::int32_t idx = 0;
    std::int32_t level = 0;
    std::int32_t price = 0;
    std::string secret;
    std::int64_t delta = 0; // what the payment does to the balance
};

// Reads from the same content directory that Run gives the server, so the prices sent are the ones
// the server can look up. A missing file reads as empty input, on which parse throws.
nlohmann::json ReadTable(const std::string& name)
{
    std::ifstream in(std::filesystem::path(LUMAR_CONTENT_DIR) / "Table" / (name + ".json"));
    return nlohmann::json::parse(in);
}

// An attendance day that pays pearls, and a booster that costs them.
std::pair<PricedRow, PricedRow> PaymentRows()
{
    // Takes the first matching row of each table. A row without the tested key compares as an
    // empty string and is passed over.
    PricedRow income, spend;
    for (const auto& row : ReadTable("main/main_attendance_continuity"))
        if (row.value("type", "") == "PEARL")
        {
            income = {P::CashPaymentContent::TAKE_ATTENDANCE_REWARD,
                      row["idx"],
                      row["day"],
                      row["value"],
                      row["_secret"],
                      row["value"].get<std::int64_t>()};
            break;
        }
    for (const auto& row : ReadTable("main/main_booster"))
        if (row.value("currency_type", "") == "PEARL")
        {
            spend = {P::CashPaymentContent::PURCHASE_BOOSTER, row["idx"], 0, row["cost"], row["_secret"],
                     -row["cost"].get<std::int64_t>()};
            break;
        }
    // A row that was not found still has the default empty secret. The load cannot run without
    // both rows, so the program ends here.
    if (income.secret.empty() || spend.secret.empty())
    {
        std::fputs("bench: no pearl-paying attendance row or pearl booster in the content tables\n", stderr);
        std::exit(1);
    }
    return {income, spend};
}

std::string RandomBase64(std::size_t bytes, std::mt19937& rng)
{
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text(bytes, 'A');
    // The remainder by 64 leaves out the array's terminating zero at index 64.
    for (char& c : text)
        c = kAlphabet[rng() % 64];
    return text;
}

// libcurl may call this several times for one reply, so it appends. Returning any number other
// than the bytes received would make libcurl abort the transfer.
std::size_t Append(char* data, std::size_t size, std::size_t count, void* out)
{
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// One connection of the load: an easy handle that carries one call after another.
struct Connection
{
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::string reply;
    CallType type = kSave;
    User* user = nullptr;
    const PricedRow* row = nullptr;
    Clock::time_point started;
};

// latencyMs holds only successful calls from the timed part, whereas the failure and refusal
// counts include the warm-up.
struct Tally
{
    std::array<std::vector<double>, kCallTypes> latencyMs;
    std::array<int, kCallTypes> failed{};
    int notEnoughCash = 0;
    int alreadyGranted = 0; // an account's attendance is granted once a day
    double seconds = 0;     // the timed part, warm-up excluded
};

// One thread drives all the connections through libcurl's multi interface. It keeps references to
// the options and the accounts, which must outlive it, and the accounts must not be resized while
// connections point at them.
class Load
{
public:
    Load(const BenchOptions& benchOptions, std::string serverUrl, std::vector<User>& accounts)
        : options(benchOptions), baseUrl(std::move(serverUrl)), users(accounts), rng(7)
    {
        std::tie(income, spend) = PaymentRows();
        // Eight bodies are built in advance, so the load only copies one of them instead of
        // generating text between calls. With the default sizes each holds 64 KiB of map data.
        for (int i = 0; i < 8; ++i)
        {
            P::SavePlayDataReq save;
            save.playdataList = {{1, RandomBase64(options.mapBytes, rng), 0},
                                 {2, RandomBase64(options.secondMapBytes, rng), 0}};
            saves.push_back(P::Write(save));
        }
    }

    // Logs every account in, one after another; false when one fails.
    bool LogInAll()
    {
        // One handle serves all the logins, which lets libcurl reuse its connection. Prepare sets
        // the options that point into the current Connection anew for each account.
        CURL* easy = curl_easy_init();
        for (User& user : users)
        {
            Connection c;
            c.easy = easy;
            c.user = &user;
            c.type = kLogin;
            Prepare(c);
            // There is no tally yet, hence the null pointer. A good answer makes Finish store the
            // idx, id and token that the later calls need.
            if (curl_easy_perform(easy) != CURLE_OK || !Finish(c, nullptr))
            {
                std::fprintf(stderr, "bench: login of %s failed: %s\n", user.platformId.c_str(),
                             c.reply.c_str());
                curl_easy_cleanup(easy);
                return false;
            }
            curl_slist_free_all(c.headers);
        }
        curl_easy_cleanup(easy);
        return true;
    }

    // Keeps one call in flight per connection until the end time, then starts no more and waits
    // for those under way. That wait matters for the ledger check, since a payment the server has
    // booked must also reach the user's told sums.
    Tally Drive()
    {
        Tally tally;
        CURLM* multi = curl_multi_init();
        std::vector<Connection> connections(static_cast<std::size_t>(options.connections));
        for (Connection& c : connections)
        {
            c.easy = curl_easy_init();
            // Stores the Connection's address in the handle, so a finished transfer can be traced
            // back to it.
            curl_easy_setopt(c.easy, CURLOPT_PRIVATE, &c);
            Next(c);
            curl_multi_add_handle(multi, c.easy);
        }
        const auto after = [](double seconds)
        {
            return Clock::now() +
                   std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        };
        // Next has already started the first call of each connection, so those calls come before
        // this point and are not timed, even with --warmup 0.
        const Clock::time_point timed = after(options.warmup);
        const Clock::time_point end = after(options.warmup + options.seconds);
        int running = static_cast<int>(connections.size());
        while (running > 0)
        {
            // Overwrites running with the number of transfers still active. It can drop to 0 while
            // answers wait to be handled, so each call started below adds one to keep the loop
            // going.
            curl_multi_perform(multi, &running);
            int queued = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &queued))
            {
                if (message->msg != CURLMSG_DONE)
                    continue;
                Connection* c = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &c);
                // Taken before Finish parses the reply. It includes any time the finished call
                // waited for this loop to get to it.
                const double ms =
                    std::chrono::duration<double, std::milli>(Clock::now() - c->started).count();
                // A refusal for lack of pearls or a reward already granted counts as a good answer
                // and is timed like one; Finish counts it separately.
                const bool ok = message->data.result == CURLE_OK && Finish(*c, &tally);
                if (!ok)
                    ++tally.failed[c->type];
                else if (c->started >= timed)
                    tally.latencyMs[c->type].push_back(ms);
                // message may no longer be used after this, so its result was read above. The
                // handle has to leave the multi handle before it is added again for its next call.
                curl_multi_remove_handle(multi, c->easy);
                curl_slist_free_all(c->headers);
                c->headers = nullptr;
                // Past the end time a finished connection is not added again, so running falls to
                // 0 as the last answers come in.
                if (Clock::now() < end)
                {
                    Next(*c);
                    curl_multi_add_handle(multi, c->easy);
                    ++running;
                }
            }
            // Sleeps until a socket is ready or 100 ms have gone by, instead of spinning.
            if (running > 0)
                curl_multi_poll(multi, nullptr, 0, 100, nullptr);
        }
        // Runs to the last answer, not to end, because calls finishing after end are counted too.
        // With --seconds 10 and a last answer 50 ms late this is 10.05, and the rates are divided
        // by that.
        tally.seconds = std::chrono::duration<double>(Clock::now() - timed).count();
        for (Connection& c : connections)
            curl_easy_cleanup(c.easy);
        curl_multi_cleanup(multi);
        return tally;
    }

private:
    void Next(Connection& c)
    {
        const unsigned pick = rng() % 100;
        // pick runs from 0 to 99: below 70 is a save, 70 to 89 a payment and 90 to 99 a login, so
        // 70, 20 and 10 percent.
        c.type = pick < 70 ? kSave : pick < 90 ? kPayment : kLogin;
        // Accounts are drawn at random, so two connections can work on the same one at the same
        // time.
        c.user = &users[rng() % users.size()];
        // Incomes a little more often than spending, so most spending finds the pearls it needs.
        c.row = rng() % 5 < 3 ? &income : &spend;
        Prepare(c);
    }

    // Fills in the request and sets it on the handle, for the first login and the load alike.
    // Options stay on an easy handle from call to call, so whatever differs between calls is set
    // again here. A payment needs c.row, which Next has chosen.
    void Prepare(Connection& c)
    {
        std::string path;
        switch (c.type)
        {
        case kSave:
            path = "gameplay/saveplaydata/";
            c.body = saves[rng() % saves.size()];
            break;
        case kPayment:
        {
            path = "account/cashpayment/";
            P::CashPaymentReq req(c.row->type, c.row->idx, c.row->price, c.row->secret, c.row->level);
            c.body = P::Write(req);
            break;
        }
        case kLogin:
        {
            path = "account/login/";
            P::LoginReq req;
            req.platform_id = P::IdentityDigest(c.user->platformId); // its secret goes as the proof
            req.nickname = "bench";
            // On the first login idx is 0 and no dbid is sent. Later logins name the account that
            // the first one returned.
            req.user_idx = c.user->idx;
            req.dbid = c.user->idx ? std::optional<std::string>(c.user->id) : std::nullopt;
            c.body = P::Write(req);
            break;
        }
        default:
            break;
        }
        c.reply.clear();
        c.headers = curl_slist_append(nullptr, "Content-Type: application/json");
        c.headers = curl_slist_append(c.headers, (std::string("apikey: ") + kApiKey).c_str());
        // Only an account's first login goes without a token, as none is known yet.
        if (!c.user->token.empty())
            c.headers = curl_slist_append(c.headers, ("qx_token: " + c.user->token).c_str());
        if (c.type == kLogin)
            c.headers = curl_slist_append(
                c.headers, (std::string(P::kIdentityProofHeader) + ": " + c.user->platformId).c_str());
        // An empty value removes the Expect header that libcurl adds to larger POST bodies.
        // Otherwise it could wait for the server's go-ahead before sending a save, and that wait
        // would count as latency.
        c.headers = curl_slist_append(c.headers, "Expect:");
        const std::string url = baseUrl + path;
        // libcurl copies the URL, so this local string may go out of scope.
        curl_easy_setopt(c.easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(c.easy, CURLOPT_HTTPHEADER, c.headers);
        // This also makes the request a POST. The body is not copied, which is why it lives in the
        // Connection.
        curl_easy_setopt(c.easy, CURLOPT_POSTFIELDS, c.body.data());
        curl_easy_setopt(c.easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(c.body.size()));
        curl_easy_setopt(c.easy, CURLOPT_WRITEFUNCTION, Append);
        curl_easy_setopt(c.easy, CURLOPT_WRITEDATA, &c.reply);
        // Keeps libcurl from using signals for its timeouts, since the server's threads run in the
        // same process.
        curl_easy_setopt(c.easy, CURLOPT_NOSIGNAL, 1L);
        // A call without an answer after 10 seconds ends with an error and counts as failed. This
        // also limits how long Drive waits for its last calls.
        curl_easy_setopt(c.easy, CURLOPT_TIMEOUT_MS, 10000L);
        // Set last, so that building the request is not part of the latency.
        c.started = Clock::now();
    }

    // Reads a finished call's answer; false when it failed.
    bool Finish(Connection& c, Tally* tally)
    {
        long status = 0;
        curl_easy_getinfo(c.easy, CURLINFO_RESPONSE_CODE, &status);
        if (status != 200)
            return false;
        switch (c.type)
        {
        case kSave:
        {
            auto ack = P::Parse<P::ResponseBase>(c.reply);
            return ack.ok() && ack.value->result.IsSuccess();
        }
        case kPayment:
        {
            auto ack = P::Parse<P::CashPaymentAck>(c.reply);
            if (!ack.ok())
                return false;
            // The load is expected to run into this refusal now and then. It moves no pearls, so
            // the told sums stay as they are.
            if (ack.value->result.errorCode == P::ErrorCode::NotEnoughCash)
            {
                if (tally)
                    ++tally->notEnoughCash;
                return true;
            }
            if (ack.value->result.errorCode == P::ErrorCode::AlreadyExists)
            {
                if (tally)
                    ++tally->alreadyGranted;
                return true;
            }
            if (!ack.value->result.IsSuccess())
                return false;
            // Only a payment answered with success gets here. The amount is the one from the
            // content table, so the ledger check also shows whether the server booked that amount.
            c.user->toldDelta += c.row->delta;
            ++c.user->toldChanges;
            return true;
        }
        case kLogin:
        {
            auto ack = P::Parse<P::LoginAck>(c.reply);
            if (!ack.ok() || !ack.value->result.IsSuccess())
                return false;
            c.user->idx = ack.value->user.idx;
            c.user->id = ack.value->user.id;
            // Keeps the first token and ignores those of later logins, so the load needs the first
            // one to stay valid after further logins.
            if (c.user->token.empty())
                c.user->token = ack.value->token;
            return true;
        }
        default:
            return false;
        }
    }

    const BenchOptions& options;
    std::string baseUrl;
    std::vector<User>& users;
    std::mt19937 rng;
    PricedRow income, spend;
    std::vector<std::string> saves;
};

// Sorts the caller's values in place, so asking for a second percentile finds them in order. For
// 100 values and p = 0.50 it takes index 50; the min keeps the index inside the vector, and no
// values give 0.
double Percentile(std::vector<double>& values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t at =
        std::min(values.size() - 1, static_cast<std::size_t>(p * static_cast<double>(values.size())));
    return values[at];
}

// Every account's ledger adds up to its balance and to what its client was told. Prints the result.
bool CheckLedger(StorageEngine engine, const std::string& target, const std::vector<User>& users)
{
    auto storage = ServerStorage::Open(engine, target);
    if (!storage)
    {
        std::puts("ledger: cannot open the storage");
        return false;
    }
    int wrong = 0;
    std::int64_t entries = 0;
    for (const User& user : users)
    {
        const auto ledger = storage->ListLedger(user.idx);
        const auto account = storage->GetAccount(user.idx);
        // An account that cannot be read counts as wrong, without a line of its own.
        if (!ledger.ok() || !account.ok())
        {
            ++wrong;
            continue;
        }
        std::int64_t sum = 0;
        for (const auto& entry : ledger.value)
            sum += entry.delta;
        entries += static_cast<std::int64_t>(ledger.value.size());
        // All four must hold. If an account got 100 and spent 30, the sum, the balance and the
        // told amount are all 70, there are two ledger lines for two told changes, and the last
        // line records a balance of 70. New accounts must therefore start with no pearls.
        const bool exact = sum == account.value.cash && sum == user.toldDelta &&
                           static_cast<int>(ledger.value.size()) == user.toldChanges &&
                           (ledger.value.empty() || ledger.value.back().balance == account.value.cash);
        // wrong goes up only for an inexact account, and details stop once it is past five, so a
        // broad failure does not flood the output.
        if (!exact && ++wrong <= 5)
            std::printf(
                "ledger: account %d: ledger sum %lld, balance %lld, told %lld over %d changes (%zu lines)\n",
                user.idx, static_cast<long long>(sum), static_cast<long long>(account.value.cash),
                static_cast<long long>(user.toldDelta), user.toldChanges, ledger.value.size());
    }
    std::printf("ledger: %s for %zu accounts (%lld ledger lines)\n", wrong == 0 ? "exact" : "WRONG",
                users.size(), static_cast<long long>(entries));
    return wrong == 0;
}

bool Run(const BenchOptions& options, StorageEngine engine, const std::string& target, const char* name)
{
    GameServerOptions server;
    server.engine = engine;
    server.target = target;
    server.api.apiKey = kApiKey;
    server.api.contentDir = LUMAR_CONTENT_DIR;
    server.threads = options.threads;
    server.connections = options.storage;
    std::string error;
    auto game = GameServer::Start(server, &error);
    if (!game)
    {
        std::printf("%s: the server did not start: %s\n", name, error.c_str());
        return false;
    }

    // Given its full size before Load takes a reference, as connections hold pointers to the
    // elements.
    std::vector<User> users(static_cast<std::size_t>(options.users));
    // The clock value makes the platform ids new for each run. A PostgreSQL database may still
    // hold accounts from earlier runs, whose old ledger lines would not match what this run was
    // told.
    const std::string run = std::to_string(std::chrono::system_clock::now().time_since_epoch().count());
    for (std::size_t i = 0; i < users.size(); ++i)
        users[i].platformId = "bench-" + run + "-" + std::to_string(i);
    Load load(options, game->BaseUrl(), users);
    if (!load.LogInAll())
        return false;

    // Read before the load begins, so the report shows how busy the machine already was.
    double load1 = 0;
    getloadavg(&load1, 1);
    Tally tally = load.Drive();
    const double seconds = tally.seconds;
    // The log's size while the server still has the file open: checkpoints keep it bounded.
    double logMiB = -1;
    // SQLite normally removes its -wal file when the last connection closes, so the size is taken
    // before Stop. If the file cannot be read, logMiB stays at -1 and the line is left out of the
    // report.
    if (std::error_code ec; engine == StorageEngine::Sqlite)
        if (const auto size = std::filesystem::file_size(target + "-wal", ec); !ec)
            logMiB = static_cast<double>(size) / (1024.0 * 1024.0);
    // The server is stopped before CheckLedger opens the same storage for itself.
    game->Stop();

    std::printf("%s: %d accounts, %d connections, %d server threads, %d storage connections, %.1f s timed "
                "after %.1f s warm-up; maps of %zu and %zu bytes; load average %.2f before\n",
                name, options.users, options.connections, options.threads, options.storage, seconds,
                options.warmup, options.mapBytes, options.secondMapBytes, load1);
    std::printf("  %-14s %10s %10s %10s %8s\n", "call", "calls/s", "p50 ms", "p99 ms", "failed");
    bool ok = true;
    for (int t = 0; t < kCallTypes; ++t)
    {
        auto& values = tally.latencyMs[static_cast<std::size_t>(t)];
        // Counts the good answers of the timed part, which for payments includes the refusals that
        // Finish accepts.
        const double rate = static_cast<double>(values.size()) / seconds;
        const double p50 = Percentile(values, 0.50);
        const double p99 = Percentile(values, 0.99);
        std::printf("  %-14s %10.0f %10.2f %10.2f %8d\n", kTypeNames[static_cast<std::size_t>(t)], rate, p50,
                    p99, tally.failed[static_cast<std::size_t>(t)]);
        ok = ok && tally.failed[static_cast<std::size_t>(t)] == 0;
    }
    std::printf("  payments refused for lack of pearls: %d, incomes already granted today: %d\n",
                tally.notEnoughCash, tally.alreadyGranted);
    if (logMiB >= 0)
        std::printf("  SQLite log at the end of the load: %.1f MiB\n", logMiB);
    // CheckLedger stands first so that it runs, and prints its result, even when calls have
    // failed.
    return CheckLedger(engine, target, users) && ok;
}

bool ReadOptions(int argc, char** argv, BenchOptions& options)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc)
            return false;
        const char* value = argv[++i];
        if (arg == "--seconds")
            options.seconds = std::atof(value);
        else if (arg == "--warmup")
            options.warmup = std::atof(value);
        else if (arg == "--users")
            options.users = std::atoi(value);
        else if (arg == "--connections")
            options.connections = std::atoi(value);
        else if (arg == "--threads")
            options.threads = std::atoi(value);
        else if (arg == "--storage")
            options.storage = std::atoi(value);
        else if (arg == "--map-bytes")
            options.mapBytes = static_cast<std::size_t>(std::atoll(value));
        else if (arg == "--second-map-bytes")
            options.secondMapBytes = static_cast<std::size_t>(std::atoll(value));
        else
            return false;
    }
    // Text that is not a number becomes 0 and is refused here, except for warmup, where 0 is a
    // valid choice.
    return options.seconds > 0 && options.warmup >= 0 && options.users > 0 && options.connections > 0 &&
           options.threads > 0 && options.storage > 0;
}
} // namespace

int main(int argc, char** argv)
{
    BenchOptions options;
    if (!ReadOptions(argc, argv, options))
    {
        std::fputs("usage: lumar_bench_server_load [--seconds N] [--warmup W] [--users K] [--connections C]\n"
                   "                               [--threads T] [--storage S] [--map-bytes B] "
                   "[--second-map-bytes B]\n",
                   stderr);
        return 2;
    }
    // Done before any server starts its threads, because in older libcurl versions this call must
    // not run beside other threads.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // The process id keeps benchmarks that run at the same time in separate folders.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lumar-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    bool ok = Run(options, StorageEngine::Sqlite, (folder / "server.sqlite").string(), "SQLite");
    // By now Run has returned, so its server and the storage opened for the ledger check are
    // closed.
    std::filesystem::remove_all(folder);
    // An unset or empty variable skips PostgreSQL. Run stands before ok, so it is measured even
    // after a failure on SQLite.
    if (const char* pg = std::getenv("LUMAR_BENCH_PG"); pg && *pg)
        ok = Run(options, StorageEngine::Postgres, pg, "PostgreSQL") && ok;
    curl_global_cleanup();
    return ok ? 0 : 1;
}

// The game server as a program of its own: serves the game's calls on HTTP over SQLite or PostgreSQL,
// and runs the admin commands on the same database.
//
//   lumar-server [--listen HOST:PORT] [--data DIR | --database URL] [--set key=value] [--version] [--help]
//   lumar-server send-mail --user IDX --reward-type T --reward-idx N --quantity Q [...]
//   lumar-server grant-role --user IDX --role R

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "game/protocol/Envelope.h"
#include "server/http/GameServer.h"
#include "server/http/GameServerSettings.h"
#include "server/storage/ServerStorage.h"

namespace
{
using lumar::server::StorageEngine;

// Exit statuses for a command that failed while running and for a command line that could not be
// accepted. Fail and Usage are the two places that return them, and the help text repeats the
// numbers, so the three must change together.
constexpr int kFailure = 1;
constexpr int kUsageError = 2;
// The default goes through ParseListen like a given address, so it has to stay in HOST:PORT form,
// or each start without --listen would end as a usage error.
constexpr const char* kDefaultListen = "127.0.0.1:8080";
constexpr const char* kSqliteFile = "server.sqlite";
// 86,400,000 ms. The 64-bit type matters more than the value: it widens the multiplication in
// RunSendMail, where 36500 days come to 3,153,600,000,000 ms, far past 32 bits.
constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;

// The stream is the caller's choice: PrintHelp writes to stdout because help was asked for, Usage
// to stderr because it explains an error. The text is not tied to the parser, so a new option has
// to be added both here and in ValueOptions.
void PrintUsage(std::FILE* out)
{
    std::fputs("Usage: lumar-server [options]                  serve the game's calls\n"
               "       lumar-server send-mail [options]        put a mail into an account's mailbox\n"
               "       lumar-server grant-role [options]       grant or take away a tester role\n"
               "       lumar-server --version | --help\n"
               "Options of every command:\n"
               "  --data DIR           keep the data in DIR/server.sqlite (SQLite)\n"
               "  --database URL       keep the data in PostgreSQL (postgresql://...)\n"
               "  --set key=value      override a setting\n"
               "Serving:\n"
               "  --listen HOST:PORT   address to serve on (default 127.0.0.1:8080; [::1]:PORT for IPv6);\n"
               "                       a host other than loopback is served only when named here\n"
               "send-mail:\n"
               "  --user IDX  --reward-type T  --reward-idx N  --quantity Q   (all required)\n"
               "  --quantity-string S  the quantity as text (vitality-sized amounts)\n"
               "  --text-en TEXT, --text-ko, --text-jp, --text-zh-hans, --text-zh-hant   the mail's text\n"
               "  --days D             the mail can be taken for D days (default: no end)\n"
               "grant-role:\n"
               "  --user IDX  --role R  R is 1 (tester), 99 (god) or 0 (take the role away)\n",
               out);
}

std::filesystem::path DefaultDataDir()
{
    // A variable that is set but empty counts as unset, which would otherwise give a path relative
    // to the working directory. XDG_DATA_HOME=/srv gives /srv/lumar-server; without it,
    // HOME=/home/u gives /home/u/.local/share/lumar-server.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "lumar-server";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/lumar-server";
    // An empty path means there is no default folder. ChooseStorage turns it into a failure, but
    // only when neither --data nor --database was given.
    return {};
}

// main calls this before the settings are loaded, so help works on a machine where the required
// settings are still absent.
void PrintHelp()
{
    PrintUsage(stdout);
    // Both paths are kept in locals because printf below gets pointers into them through c_str().
    const std::filesystem::path data = DefaultDataDir();
    const std::string user = lumar::Settings::UserFile().string();
    std::printf("\nFiles:\n"
                "  database           %s/%s, unless --data or --database say otherwise\n"
                "  settings           %s (over the content folder's settings.json)\n",
                data.empty() ? "(none: HOME is not set)" : data.c_str(), kSqliteFile,
                user.empty() ? "(none: HOME is not set)" : user.c_str());
    std::puts(
        "\nSettings:\n"
        "  server.api_key              the key every call carries: 32 letters and digits (required)\n"
        "  server.max_body_bytes       larger request bodies are refused (default 1048576)\n"
        "  server.max_playdata_bytes   play data one account may keep, all maps (default 4194304)\n"
        "  server.sandbox_receipt_key  the key the local sandbox store signs its receipts with\n"
        "  server.testers              \"user_idx:role,...\" tester roles granted at start\n"
        "  server.status               0 running (default), 1 not yet open\n"
        "  server.open_date            the opening date the version check tells (ms since 1970 UTC)\n"
        "  server.threads              HTTP threads, which run the calls too (default: cores)\n"
        "  server.max_connections      open connections; more are closed at once (default 10000)\n"
        "\nEnvironment:\n"
        "  LUMAR_<KEY>        a setting, the key upper-cased with '.' and '-' as '_'\n"
        "                     (LUMAR_SERVER_API_KEY for server.api_key; keeps it off the command line)\n"
        "  XDG_DATA_HOME      folder of lumar-server/server.sqlite (default ~/.local/share)\n"
        "  XDG_CONFIG_HOME    folder of lumar/settings.json (default ~/.config)\n"
        "  LUMAR_CONTENT_DIR  the content folder (prices, shop rows and client versions)\n"
        "  LUMAR_LOG_LEVEL    debug, info (default), warning or error; the log goes to stderr\n"
        "\n"
        "Settings apply in this order, later wins: the content folder's settings.json, yours,\n"
        "LUMAR_<KEY>, --set. SIGINT (Ctrl+C) or SIGTERM stops the server after the calls in progress.\n"
        "Exit status: 0 done, 1 failure, 2 bad usage.");
}

enum class Command
{
    Serve,
    SendMail,
    GrantRole
};

// The result of ReadArguments. When `error` is set, reading stopped there and the other fields may
// be incomplete, so main looks at it first. `values` holds just options the chosen command
// accepts, each given once, as raw text; the Run functions check what is in them.
struct Arguments
{
    Command command = Command::Serve;
    bool help = false;
    bool version = false;
    std::map<std::string, std::string> values; // option name without "--" -> value
    std::string error;                         // the first unknown or malformed option
};

// Options that take a value, per command; --set is read by the settings.
const std::vector<std::string_view>& ValueOptions(Command command)
{
    // The lists are static because a reference to one of them is returned; the views point at
    // literals, so they stay valid as well. --help, --version and --set are missing here since
    // ReadArguments handles them itself for each command.
    static const std::vector<std::string_view> serve = {"listen", "data", "database"};
    static const std::vector<std::string_view> mail = {
        "data",        "database",        "user",    "reward-type", "reward-idx", "quantity",
        "days",        "quantity-string", "text-en", "text-ko",     "text-jp",    "text-zh-hans",
        "text-zh-hant"};
    static const std::vector<std::string_view> role = {"data", "database", "user", "role"};
    return command == Command::Serve ? serve : command == Command::SendMail ? mail : role;
}

// Checks the shape alone: the key must not be empty, the value may be. "a=" passes, "=a" and "a"
// do not, and in "a=b=c" the first '=' decides.
bool IsSetting(std::string_view text)
{
    const auto eq = text.find('=');
    return eq != std::string_view::npos && eq > 0;
}

// Reads the command word first, then the options that command knows. It reports the first fault
// through `error` and prints nothing, leaving that to main.
Arguments ReadArguments(int argc, char** argv)
{
    Arguments out;
    int i = 1;
    // A command is recognised as the first argument only; a bare word later on is reported as an
    // unknown option. An empty first argument also lands here and becomes an unknown command.
    if (argc > 1 && argv[1][0] != '-')
    {
        const std::string_view name = argv[1];
        if (name == "send-mail")
            out.command = Command::SendMail;
        else if (name == "grant-role")
            out.command = Command::GrantRole;
        else
        {
            out.error = "unknown command '" + std::string(name) + "'";
            return out;
        }
        i = 2;
    }
    // The list depends on the command, so it is fetched after the command word is settled. That is
    // why --user is unknown when serving although send-mail takes it.
    const auto& known = ValueOptions(out.command);
    // The loop ends at the first error, so a later one cannot overwrite it. --help does not end
    // it: "--help --bogus" is still a usage error.
    for (; i < argc && out.error.empty(); ++i)
    {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h")
            out.help = true;
        else if (arg == "--version")
            out.version = true;
        else if (arg == "--set" || arg.rfind("--set=", 0) == 0)
        {
            // Both "--set key=value" and "--set=key=value" are accepted. For
            // "--set=server.status=1", substr(6) drops "--set=" and leaves "server.status=1". In
            // the separate form ++i steps over the value so that it is not read as an option.
            // Nothing is stored, so --set may be repeated.
            const bool joined = arg != "--set";
            if (!joined && i + 1 >= argc)
                out.error = "--set needs key=value";
            else if (!IsSetting(joined ? arg.substr(6) : std::string_view(argv[++i])))
                out.error = "--set needs key=value";
        }
        else if (arg.rfind("--", 0) == 0 &&
                 std::find(known.begin(), known.end(), arg.substr(2)) != known.end())
        {
            // The next argument is taken as the value whatever it looks like, so "--text-en --hi"
            // sends the text "--hi". Only the separate form exists for these options: "--data=DIR"
            // matches no known name and is reported as unknown.
            const std::string name(arg.substr(2));
            if (i + 1 >= argc)
                out.error = std::string(arg) + " needs a value";
            else if (out.values.count(name))
                out.error = std::string(arg) + " is given twice";
            else
                out.values[name] = argv[++i];
        }
        else
            out.error = "unknown option '" + std::string(arg) + "'";
    }
    // Tested after the loop because the two options can come in either order.
    if (out.error.empty() && out.values.count("data") && out.values.count("database"))
        out.error = "--data and --database exclude each other";
    return out;
}

// Accepts the text only when the whole of it is a number within min and max. "12x" fails because
// parsing stops before the end, "" and "+5" because no number is found, and 99999999999 as an
// int32 because from_chars reports it out of range. Leading spaces are refused too.
template <class T> std::optional<T> Number(std::string_view text, T min, T max)
{
    T value{};
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

// The host is kept without brackets, "::1" rather than "[::1]", and the port is already within 0
// to 65535.
struct ListenAddress
{
    std::string host;
    int port = 0;
};

// "HOST:PORT" or "[IPv6]:PORT"; port 0 takes a free one.
std::optional<ListenAddress> ParseListen(std::string_view text)
{
    ListenAddress out;
    std::string_view portText;
    if (!text.empty() && text.front() == '[')
    {
        const std::size_t close = text.find(']');
        // For "[::1]:8080" the bracket closes at index 4, the host is "::1" and the port text
        // starts at index 6. The size is tested before text[close + 1] is read, so "[::1]" without
        // a port is refused rather than read past its end.
        if (close == std::string_view::npos || close + 1 >= text.size() || text[close + 1] != ':')
            return std::nullopt;
        out.host = std::string(text.substr(1, close - 1));
        portText = text.substr(close + 2);
    }
    else
    {
        const std::size_t colon = text.rfind(':');
        // A second colon before the last one means an IPv6 address without brackets. In "::1:8080"
        // the end of the host cannot be told from the port, so it is refused instead of guessed.
        if (colon == std::string_view::npos || text.substr(0, colon).find(':') != std::string_view::npos)
            return std::nullopt;
        out.host = std::string(text.substr(0, colon));
        portText = text.substr(colon + 1);
    }
    // A missing port fails here, as Number refuses empty text. An empty host is refused as well,
    // so ":8080" does not stand for all addresses.
    const auto port = Number<int>(portText, 0, 65535);
    if (out.host.empty() || !port)
        return std::nullopt;
    out.port = *port;
    return out;
}

struct StorageTarget
{
    StorageEngine engine = StorageEngine::Sqlite;
    std::string target;      // SQLite file or connection string
    std::string description; // for the log: the file, never the connection string
};

// The database the options name; a usage error in `usage`, a failure in `failure`.
std::optional<StorageTarget> ChooseStorage(const Arguments& arguments, std::string& usage,
                                           std::string& failure)
{
    // Each return without a target fills exactly one of the two strings. Callers tell the cases
    // apart by whether `usage` is empty, and that picks the exit status, so a new failure path
    // must keep to this.
    StorageTarget out;
    if (const auto it = arguments.values.find("database"); it != arguments.values.end())
    {
        const std::string& url = it->second;
        // Just the scheme is checked here; a mistake in the rest of the address shows up when the
        // storage is opened.
        if (url.rfind("postgresql://", 0) != 0 && url.rfind("postgres://", 0) != 0)
        {
            usage = "--database needs a postgresql:// address";
            return std::nullopt;
        }
        out.engine = StorageEngine::Postgres;
        out.target = url;
        // A connection string can carry a password, so the log and the error messages get this
        // fixed text instead.
        out.description = "PostgreSQL (from --database)";
        return out;
    }
    std::filesystem::path dir;
    if (const auto it = arguments.values.find("data"); it != arguments.values.end())
        dir = it->second;
    else
        dir = DefaultDataDir();
    // An empty --data value ends up here too, the same as having no default folder.
    if (dir.empty())
    {
        failure = "no data folder: give --data DIR, or set HOME or XDG_DATA_HOME";
        return std::nullopt;
    }
    std::error_code ec;
    // create_directories also returns false when the folder was there before, so its result is
    // ignored and success is judged by the error code and by the folder being there afterwards.
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir))
    {
        failure = "cannot make the data folder " + dir.string() + (ec ? ": " + ec.message() : "");
        return std::nullopt;
    }
    out.target = (dir / kSqliteFile).string();
    out.description = out.target;
    return out;
}

// Wall-clock time in milliseconds, the unit that kDayMs adds to for a mail's end date.
std::int64_t NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Prints the reason and returns the status, so a caller can end with "return Fail(...)". The usage
// text is left out because the command line was not at fault.
int Fail(const std::string& reason)
{
    std::fprintf(stderr, "lumar-server: %s\n", reason.c_str());
    return kFailure;
}

// The reason comes before the usage text, and both go to stderr, which keeps stdout free for
// results.
int Usage(const std::string& reason)
{
    std::fprintf(stderr, "lumar-server: %s\n", reason.c_str());
    PrintUsage(stderr);
    return kUsageError;
}

// On failure returns null and puts a full message in `error`, which names the database by its
// description and not by its target.
std::unique_ptr<lumar::server::ServerStorage> OpenStorage(const StorageTarget& where, std::string& error)
{
    std::string reason;
    auto storage = lumar::server::ServerStorage::Open(where.engine, where.target, &reason);
    if (!storage)
        error = "cannot open the database " + where.description + ": " + reason;
    return storage;
}

// The storage an admin command works on; null with `status` set to the exit status when the
// command line names none or it cannot be opened.
std::unique_ptr<lumar::server::ServerStorage> OpenAdminStorage(const Arguments& arguments, int& status)
{
    // `status` is written only when null is returned, and by then the message has been printed, so
    // the caller just returns the status.
    std::string usage;
    std::string error;
    const auto where = ChooseStorage(arguments, usage, error);
    if (!where)
    {
        status = usage.empty() ? Fail(error) : Usage(usage);
        return nullptr;
    }
    auto storage = OpenStorage(*where, error);
    if (!storage)
        status = Fail(error);
    return storage;
}

// Checks the whole mail before it opens the storage, so a mistyped number creates no data folder
// and touches no database.
int RunSendMail(const Arguments& arguments)
{
    using lumar::server::MailRecord;
    const auto& v = arguments.values;
    // Must come before the v.at calls below, which throw when a name is absent.
    for (const char* required : {"user", "reward-type", "reward-idx", "quantity"})
        if (!v.count(required))
            return Usage(std::string("send-mail needs --") + required);
    MailRecord mail;
    const auto user = Number<std::int32_t>(v.at("user"), 1, INT32_MAX);
    const auto rewardType = Number<int>(v.at("reward-type"), 0, 255);
    const auto rewardIdx = Number<std::int32_t>(v.at("reward-idx"), 0, INT32_MAX);
    const auto quantity = Number<std::int32_t>(v.at("quantity"), 0, INT32_MAX);
    if (!user)
        return Usage("--user needs an account number (1 or more)");
    if (!rewardType)
        return Usage("--reward-type needs a reward type number (0 to 255)");
    if (!rewardIdx)
        return Usage("--reward-idx needs a whole number (0 or more)");
    if (!quantity)
        return Usage("--quantity needs a whole number (0 or more)");
    mail.user_idx = *user;
    mail.reward_type = *rewardType;
    mail.reward_idx = *rewardIdx;
    mail.quantity = *quantity;
    // One reading of the clock serves both the end date and SendMail, so the days count from the
    // same moment that is passed on as the current time.
    const std::int64_t now = NowMs();
    if (const auto it = v.find("days"); it != v.end())
    {
        const auto days = Number<int>(it->second, 1, 36500);
        if (!days)
            return Usage("--days needs a number of days (1 to 36500)");
        // --days 2 adds 172,800,000 ms to now. Without the option, end_date keeps the default of
        // MailRecord.
        mail.end_date = now + *days * kDayMs;
    }
    // An option that was not given leaves the field as MailRecord set it; one given with empty
    // text overwrites it.
    auto text = [&](const char* name, std::string& field)
    {
        if (const auto it = v.find(name); it != v.end())
            field = it->second;
    };
    text("quantity-string", mail.quantity_string);
    text("text-en", mail.text_en);
    text("text-ko", mail.text_ko);
    text("text-jp", mail.text_jp);
    text("text-zh-hans", mail.text_zh_hans);
    text("text-zh-hant", mail.text_zh_hant);

    int status = 0;
    auto storage = OpenAdminStorage(arguments, status);
    if (!storage)
        return status;
    const auto sent = storage->SendMail(mail, now);
    // A wrong account number is something the operator can correct, so it gets its own message;
    // other errors show just their status number.
    if (sent.status == lumar::server::StorageStatus::NotFoundAccount)
        return Fail("there is no account " + std::to_string(mail.user_idx));
    if (!sent.ok())
        return Fail("the mail could not be stored (error " + std::to_string(static_cast<int>(sent.status)) +
                    ")");
    std::printf("mail %lld sent to account %d\n", static_cast<long long>(sent.value), mail.user_idx);
    return 0;
}

int RunGrantRole(const Arguments& arguments)
{
    using ExpansionMap::Protocol::USER_ROLE_TYPE;
    const auto& v = arguments.values;
    for (const char* required : {"user", "role"})
        if (!v.count(required))
            return Usage(std::string("grant-role needs --") + required);
    const auto user = Number<std::int32_t>(v.at("user"), 1, INT32_MAX);
    const auto role = Number<int>(v.at("role"), 0, 255);
    if (!user)
        return Usage("--user needs an account number (1 or more)");
    // !role is tested first so that *role is not read from an empty optional. Numbers such as 50
    // pass the range check above but match no role and are refused here.
    if (!role ||
        (*role != static_cast<int>(USER_ROLE_TYPE::PLAYER) &&
         *role != static_cast<int>(USER_ROLE_TYPE::TESTER) && *role != static_cast<int>(USER_ROLE_TYPE::GOD)))
        return Usage("--role needs 0, 1 or 99");

    int status = 0;
    auto storage = OpenAdminStorage(arguments, status);
    if (!storage)
        return status;
    // Taking a role away is the same call with role 0. GrantTesters makes this call at each server
    // start, so an account still listed in server.testers gets its configured role back then.
    const auto granted = storage->SetMasterPermission(*user, *role);
    if (granted.status == lumar::server::StorageStatus::NotFoundAccount)
        return Fail("there is no account " + std::to_string(*user));
    if (!granted.ok())
        return Fail("the role could not be stored (error " +
                    std::to_string(static_cast<int>(granted.status)) + ")");
    std::printf("account %d: role %d granted\n", *user, *role);
    return 0;
}

// Everything that can be refused is settled before a thread starts; then the main thread only
// waits for a signal and stops the server.
int RunServer(const Arguments& arguments)
{
    const auto& v = arguments.values;
    // Records that the option was given, not what it says: it also decides allowRemote below. The
    // default address needs no such permission, being loopback.
    const bool listenGiven = v.count("listen") > 0;
    const auto address = ParseListen(listenGiven ? v.at("listen") : kDefaultListen);
    if (!address)
        return Usage("--listen needs HOST:PORT (port 0 to 65535), for example 127.0.0.1:8080");

    std::string error;
    // Read before ChooseStorage, so a start refused over its settings does not leave a new data
    // folder behind.
    auto options = lumar::server::GameServerOptionsFromSettings(&error);
    if (!options)
        return Fail("not started: " + error);
    std::string usage;
    const auto where = ChooseStorage(arguments, usage, error);
    if (!where)
        return usage.empty() ? Fail(error) : Usage(usage);
    options->host = address->host;
    options->port = address->port;
    options->allowRemote = listenGiven;
    options->engine = where->engine;
    options->target = where->target;

    // Every thread the server starts inherits this mask, so the signals wait for sigwait below.
    sigset_t quit;
    sigemptyset(&quit);
    sigaddset(&quit, SIGINT);
    sigaddset(&quit, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &quit, nullptr);

    // `options` is moved from here on; the log line below takes the description from `where`,
    // which still has its own copy.
    auto server = lumar::server::GameServer::Start(std::move(*options), &error);
    if (!server)
        return Fail("not started: " + error);
    lumar::Log::Milestone("lumar-server {}: serving on {}, database {}", lumar::Application::version(),
                          server->BaseUrl(), where->description);
    int signal = 0;
    // A signal that came during the start is still pending and is taken here at once, so it is not
    // lost. The mask stays in place afterwards, so a second Ctrl+C does not cut the stopping
    // short.
    sigwait(&quit, &signal);
    lumar::Log::Milestone("lumar-server: {} received, stopping after the calls in progress",
                          signal == SIGINT ? "SIGINT" : "SIGTERM");
    server->Stop();
    lumar::Log::Milestone("lumar-server: stopped");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The order of the checks matters: a faulty command line wins over --help, and --help over
    // --version. Both answer before the settings are loaded, so they need neither settings nor a
    // database.
    const Arguments arguments = ReadArguments(argc, argv);
    if (!arguments.error.empty())
        return Usage(arguments.error);
    if (arguments.help)
    {
        PrintHelp();
        return 0;
    }
    if (arguments.version)
    {
        std::printf("lumar-server %s\n", lumar::Application::version().c_str());
        return 0;
    }
    lumar::Settings::Load(argc, argv);
    switch (arguments.command)
    {
    case Command::SendMail:
        return RunSendMail(arguments);
    case Command::GrantRole:
        return RunGrantRole(arguments);
    // Leaves the switch so that serving is the final return, which gives main a result on each
    // path.
    case Command::Serve:
        break;
    }
    return RunServer(arguments);
}

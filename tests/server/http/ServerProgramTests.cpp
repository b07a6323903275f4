/*
 * Runs the lumar-server executable as a child process and checks what its user sees: the exit
 * status, the output text, the HTTP answers and what its commands leave in the database. Run
 * starts the program with a private environment and output folder; a test then waits for it to end
 * or to log its listening address, and reads the captured output. The serving tests listen on port
 * 0, so they must take the real port from the log before they can send a request. The mail and
 * role tests make an account directly through ServerStorage, let the program change the same
 * SQLite file and reopen it afterwards to see the result.
 */
#include <signal.h>

#include <chrono>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/protocol/IdentityProof.h"
#include "server/storage/ServerStorage.h"
#include "tests/server/http/Subprocess.h"
#include "tests/server/http/TestHttpClient.h"
#include "tests/server/storage/TestDatabase.h"
#include "tests/support/TempDir.h"

namespace lumar::server
{
namespace
{
// Exactly 32 letters and digits, the form the program demands of server.api_key; a key of another
// length would stop each serving test at startup.
constexpr const char* kKey = "Ab3dEfGh1jKlMn0pQrStUvWxYz012345";

// lumar-server run with its data, settings and key under a temp folder of its own.
class ServerProgramTest : public ::testing::Test
{
protected:
    // These entries are laid over the inherited environment. A nullopt removes the variable, so a
    // key or tester list set in the shell that runs the tests does not reach the program.
    std::map<std::string, std::optional<std::string>> Env(std::optional<std::string> key = kKey) const
    {
        return {{"XDG_DATA_HOME", (home.path() / "data").string()},
                {"XDG_CONFIG_HOME", (home.path() / "config").string()},
                {"HOME", home.path().string()},
                {"LUMAR_SERVER_API_KEY", key},
                {"LUMAR_SERVER_TESTERS", std::nullopt}};
    }

    // Each call takes a new numbered folder, because Subprocess truncates stdout.txt and
    // stderr.txt when it starts; a second program in one test would otherwise wipe the first one's
    // output. Passing nullopt as the key runs the program with LUMAR_SERVER_API_KEY unset.
    std::unique_ptr<test::Subprocess> Run(const std::vector<std::string>& args,
                                          std::optional<std::string> key = kKey)
    {
        const std::filesystem::path dir = home.path() / ("run" + std::to_string(++runs));
        std::filesystem::create_directories(dir);
        return std::make_unique<test::Subprocess>(LUMAR_SERVER_EXE, args, Env(std::move(key)), dir);
    }

    // Differs from the folder XDG_DATA_HOME points to, so a database found here shows that --data
    // was followed and not the default place.
    std::string DataDir() const { return (home.path() / "mine").string(); }

    // An account made the way a device's first login makes one.
    std::int32_t MakeAccount()
    {
        // SQLite creates a missing database file but not a missing folder, so the folder has to
        // exist before the storage is opened.
        std::filesystem::create_directories(DataDir());
        auto storage = ServerStorage::Open(StorageEngine::Sqlite, DataDir() + "/server.sqlite");
        LoginRequest request;
        // Shares the counter with Run, which keeps device ids distinct within a test. After one
        // MakeAccount has used device-1, the next program runs in the folder run2.
        request.platform_id = "device-" + std::to_string(++runs);
        // The storage is closed when this returns, before the program under test opens the same
        // file.
        return storage->Login(request, 1).value.user.idx;
    }

    testing::TempDir home;
    int runs = 0;
};

TEST_F(ServerProgramTest, CommandLineCasesExitWithTheirStatusAndMessage)
{
    struct Case
    {
        std::vector<std::string> args;
        // False removes the key from the environment, which is what leads to the "is not set" row.
        bool withKey;
        int status;
        const char* output; // in stdout for status 0, else in stderr
    };
    const std::string data = DataDir();
    const Case cases[] = {
        {{"--help"}, true, 0, "server.api_key"},
        {{"--help"}, true, 0, "LUMAR_SERVER_API_KEY"},
        {{"--help"}, true, 0, "data/lumar-server/server.sqlite"},
        {{"--version"}, true, 0, "lumar-server 0.1.0"},
        {{"--bogus"}, true, 2, "unknown option '--bogus'"},
        {{"frobnicate"}, true, 2, "unknown command 'frobnicate'"},
        {{"--data"}, true, 2, "--data needs a value"},
        {{"--data", data, "--database", "postgresql:///x"}, true, 2, "exclude each other"},
        {{"--database", "mysql://db/x"}, true, 2, "--database needs a postgresql:// address"},
        {{"--set", "novalue"}, true, 2, "--set needs key=value"},
        {{"--data", data}, false, 1, "server.api_key is not set"},
        {{"--listen", "nocolon", "--data", data}, true, 2, "--listen needs HOST:PORT"},
        {{"--listen", "127.0.0.1:99999", "--data", data}, true, 2, "--listen needs HOST:PORT"},
        {{"--listen", "127.0.0.1:http", "--data", data}, true, 2, "--listen needs HOST:PORT"},
        {{"--listen", ":8080", "--data", data}, true, 2, "--listen needs HOST:PORT"},
        {{"--listen", "192.0.2.1:0", "--data", data}, true, 1, "cannot listen on 192.0.2.1:0"},
        {{"send-mail", "--user", "1", "--reward-type", "2", "--reward-idx", "0", "--data", data},
         true,
         2,
         "send-mail needs --quantity"},
        {{"send-mail", "--user", "0", "--reward-type", "2", "--reward-idx", "0", "--quantity", "5"},
         true,
         2,
         "--user needs an account number"},
        {{"send-mail", "--user", "999", "--reward-type", "2", "--reward-idx", "0", "--quantity", "5",
          "--data", data},
         true,
         1,
         "there is no account 999"},
        {{"grant-role", "--user", "1", "--role", "5", "--data", data}, true, 2, "--role needs 0, 1 or 99"},
        {{"grant-role", "--user", "1", "--listen", "127.0.0.1:1"}, true, 2, "unknown option '--listen'"},
    };
    for (const Case& c : cases)
    {
        std::string line;
        for (const std::string& arg : c.args)
            line += arg + " ";
        // The explicit optional gives both branches of the conditional one type; a character
        // pointer and nullopt have none in common.
        auto program = Run(c.args, c.withKey ? std::optional<std::string>(kKey) : std::nullopt);
        EXPECT_EQ(program->Wait(), c.status) << line << "\n" << program->Stderr();
        // Each message is looked for in one stream only, so an error printed to stdout, or help
        // printed to stderr, fails its row.
        const std::string text = c.status == 0 ? program->Stdout() : program->Stderr();
        EXPECT_NE(text.find(c.output), std::string::npos) << line << "\n" << text;
    }
}

TEST_F(ServerProgramTest, RefusesAKeyThatIsNot32LettersAndDigitsWithoutShowingIt)
{
    // The key is 23 characters long and all letters, so its length alone makes it unacceptable. It
    // is also an unusual word, which makes the search for it in the log below meaningful.
    auto program = Run({"--data", DataDir(), "--listen", "127.0.0.1:0"}, "NotTheRightLengthSecret");
    EXPECT_EQ(program->Wait(), 1);
    EXPECT_NE(program->Stderr().find("server.api_key must be 32 letters and digits"), std::string::npos)
        << program->Stderr();
    EXPECT_EQ(program->Stderr().find("NotTheRightLengthSecret"), std::string::npos) << program->Stderr();
}

TEST_F(ServerProgramTest, ServesUntilSigtermAndLogsItsAddressButNeverTheKey)
{
    // Both signals must lead to the same orderly stop. The second pass opens the database the
    // first one left behind, so it also covers a restart on existing data.
    for (int signal : {SIGTERM, SIGINT})
    {
        // Nothing has created DataDir at this point, so on the first pass the program has to make
        // the folder itself. Port 0 lets the system pick a free port.
        auto program = Run({"--listen", "127.0.0.1:0", "--data", DataDir()});
        // The request further down needs a listening socket, and this log line is the sign that
        // there is one.
        ASSERT_TRUE(program->WaitForStderr("serving on http://127.0.0.1:", std::chrono::seconds(30)))
            << program->Stderr();
        std::smatch port;
        // The match results point into the searched string, so the text is kept in a variable that
        // outlives them.
        const std::string log = program->Stderr();
        ASSERT_TRUE(std::regex_search(log, port, std::regex("serving on http://127\\.0\\.0\\.1:([0-9]+)/")));
        EXPECT_NE(log.find(DataDir() + "/server.sqlite"), std::string::npos) << log;

        const test::HttpReply ping = test::Post("http://127.0.0.1:" + port[1].str() + "/account/ping/", "{}",
                                                {std::string("apikey: ") + kKey});
        EXPECT_EQ(ping.status, 200) << ping.error;

        program->Signal(signal);
        // A process that dies of the signal itself has no exit status and Wait gives nullopt, so 0
        // proves that the program handled the signal.
        EXPECT_EQ(program->Wait(std::chrono::seconds(30)), 0) << program->Stderr();
        EXPECT_NE(program->Stderr().find("lumar-server: stopped"), std::string::npos) << program->Stderr();
        // Searched after the exit, so the lines written for the request and the shutdown are
        // covered as well as those of the startup.
        EXPECT_EQ(program->Stderr().find(kKey), std::string::npos) << program->Stderr();
    }
}

TEST_F(ServerProgramTest, ServesOnPostgresqlWithoutLoggingTheAddressOrItsPassword)
{
    test::TestDatabase database(StorageEngine::Postgres);
    // "host=DIR port=N user=U dbname=D" as a URI; the socket trusts the user, so the password is unused.
    std::map<std::string, std::string> parts;
    std::smatch m;
    const std::string conninfo = database.target();
    // Splits the text at blanks into name and value pairs: "host=/tmp/pg port=5433" gives host the
    // value /tmp/pg and port the value 5433.
    const std::regex pair("(\\w+)=(\\S+)");
    for (auto it = std::sregex_iterator(conninfo.begin(), conninfo.end(), pair); it != std::sregex_iterator();
         ++it)
        parts[(*it)[1]] = (*it)[2];
    // The socket folder goes into the host parameter because its slashes cannot stand unescaped in
    // the host part of a URI, which is left empty here. The password is a marker that the log is
    // searched for at the end.
    const std::string url = "postgresql://" + parts["user"] + ":PasswordNeverLogged@/" + parts["dbname"] +
                            "?host=" + parts["host"] + "&port=" + parts["port"];

    auto program = Run({"--listen", "127.0.0.1:0", "--database", url});
    ASSERT_TRUE(program->WaitForStderr("serving on http://127.0.0.1:", std::chrono::seconds(30)))
        << program->Stderr();
    const std::string log = program->Stderr();
    ASSERT_TRUE(std::regex_search(log, m, std::regex("serving on http://127\\.0\\.0\\.1:([0-9]+)/")));
    EXPECT_NE(log.find("database PostgreSQL"), std::string::npos) << log;
    // The body carries the digest of the device id and the qx_id_proof header the id itself, so
    // both have to name the same device. A user_idx of 0 with a null dbid means that no account
    // ids were kept, as on a first login.
    const test::HttpReply login = test::Post("http://127.0.0.1:" + m[1].str() + "/account/login/",
                                             R"({"user_idx":0,"platform_type":0,"platform_id":")" +
                                                 ExpansionMap::Protocol::IdentityDigest("pg-device") +
                                                 R"(","nickname":"diver","is_nickname_error":0,"dbid":null})",
                                             {std::string("apikey: ") + kKey, "qx_id_proof: pg-device"});
    EXPECT_EQ(login.status, 200) << login.error;
    // The body is checked as well as the HTTP status, because the result of the login itself is
    // reported in errorCode.
    EXPECT_NE(login.body.find(R"("errorCode":0)"), std::string::npos) << login.body;

    program->Signal(SIGTERM);
    EXPECT_EQ(program->Wait(std::chrono::seconds(30)), 0) << program->Stderr();
    EXPECT_EQ(program->Stderr().find("PasswordNeverLogged"), std::string::npos) << program->Stderr();
    // The host is the socket folder taken from the connection text. Had the parsing left it empty,
    // find would return 0 and this check would fail, so it cannot pass by accident.
    EXPECT_EQ(program->Stderr().find(parts["host"]), std::string::npos) << program->Stderr();
}

TEST_F(ServerProgramTest, SendMailPutsTheMailInTheAccountsMailbox)
{
    const std::int32_t idx = MakeAccount();
    // Runs without an API key, which send-mail does not need; it works on the database directly
    // and no server is running.
    auto program =
        Run({"send-mail", "--user", std::to_string(idx), "--reward-type", "2", "--reward-idx", "0",
             "--quantity", "300", "--text-en", "Sorry for the outage", "--days", "7", "--data", DataDir()},
            std::nullopt);
    ASSERT_EQ(program->Wait(), 0) << program->Stderr();
    EXPECT_NE(program->Stdout().find("sent to account " + std::to_string(idx)), std::string::npos);

    auto storage = ServerStorage::Open(StorageEngine::Sqlite, DataDir() + "/server.sqlite");
    // The program stamps the mail by the real clock, so the test has to ask with real milliseconds
    // since the epoch as well.
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    const auto mails = storage->ListMail(idx, now);
    ASSERT_TRUE(mails.ok());
    ASSERT_EQ(mails.value.size(), 1u);
    EXPECT_EQ(mails.value[0].reward_type, 2);
    EXPECT_EQ(mails.value[0].quantity, 300);
    EXPECT_EQ(mails.value[0].text_en, "Sorry for the outage");
    // `now` is taken after the program ran, so an end seven days after sending lies slightly under
    // now + 7 days. Checking against six days and then eight leaves a day of slack on either side.
    EXPECT_GT(mails.value[0].end_date, now + 6LL * 24 * 3600 * 1000);
    EXPECT_TRUE(storage->ListMail(idx, now + 8LL * 24 * 3600 * 1000).value.empty());
}

TEST_F(ServerProgramTest, GrantRoleGivesTheAccountItsTesterRole)
{
    const std::int32_t idx = MakeAccount();
    // Like send-mail, this command runs without an API key.
    auto program =
        Run({"grant-role", "--user", std::to_string(idx), "--role", "1", "--data", DataDir()}, std::nullopt);
    ASSERT_EQ(program->Wait(), 0) << program->Stderr();

    auto storage = ServerStorage::Open(StorageEngine::Sqlite, DataDir() + "/server.sqlite");
    // The command records a grant; applying it here is what turns the grant into the account's
    // role, and it would be refused if no grant had been stored.
    const auto applied = storage->ApplyMasterPermission(idx);
    ASSERT_TRUE(applied.ok());
    EXPECT_EQ(applied.value.player_role, 1);
}
} // namespace
} // namespace lumar::server

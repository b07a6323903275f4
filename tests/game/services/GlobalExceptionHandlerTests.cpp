// The exception handler against a scripted server: what it collects, when it sends and what it masks.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/services/GlobalExceptionHandler.h"
#include "game/ui/CExceptionAlertPopup.h"
#include "tests/game/net/ApiClientFixture.h"
#include "tests/support/FaultServer.h"

namespace ExpansionMap
{
namespace
{

using Json = nlohmann::json;
// Logs exceptions through the engine's log, lets time pass in single long frames and reads what
// the handler sent from the requests the scripted server received. The handler gathers the texts
// in a buffer and sends them as one client log once its interval is over. Its switches and its
// interval are static and outlive each handler, so they are set before one is created and put back
// after it is destroyed.
constexpr const char* kOk = R"({"result":{"errorCode":0}})";

// Gives each test its own server, client and handler, with sending on, an interval of 60 seconds
// and no alert popup.
class GlobalExceptionHandlerTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Preferences in memory keep the tests apart from each other and from those stored on the
        // machine.
        lumar::prefs::PlayerPrefs::SetBackend(std::make_unique<lumar::prefs::MemoryPrefsBackend>());
        GlobalExceptionHandler::ignore = true;
        GlobalExceptionHandler::is_send_error = true;
        GlobalExceptionHandler::send_error_interval = 60;
        client.Connect(server.Url());
        // Created last, because the interval counts from the handler's creation and the settings
        // should be in place by then.
        handler = &lumar::GameObject::Create("ExceptionHandler")->AddComponent<GlobalExceptionHandler>();
    }
    void TearDown() override
    {
        lumar::GameObject::Destroy(&handler->gameObject());
        // A very short frame lets the destruction take place before the static settings are put
        // back.
        client.driver.Step(1, 0.001f);
        GlobalExceptionHandler::ignore = false;
        GlobalExceptionHandler::is_send_error = false;
        GlobalExceptionHandler::send_error_interval = std::numeric_limits<int>::max();
        lumar::prefs::PlayerPrefs::SetBackend(nullptr);
    }

    // Nothing is really thrown: the exception object goes straight to the log, with a context that
    // comes first in the collected text, as in "Update of CFish: first".
    static void Throw(const std::string& what)
    {
        lumar::Log::Exception("Update of CFish", std::runtime_error(what));
    }

    // Lets `seconds` of real time pass in one frame, then lets the client finish.
    void Pass(float seconds)
    {
        client.driver.Step(1, seconds);
        client.PumpUntilIdle();
    }

    // Picks out the handler's own requests by their path, in the order they arrived, so other
    // traffic does not change the counts.
    std::vector<Json> ClientLogs() const
    {
        std::vector<Json> logs;
        for (const auto& got : server.received())
            if (got.path == "/gameplay/clientlog/")
                logs.push_back(Json::parse(got.body));
        return logs;
    }

    // Declared before the client, and so destroyed after it: the client never outlives the server
    // it is connected to.
    lumar::testing::FaultServer server;
    testing::ApiClient client;
    GlobalExceptionHandler* handler = nullptr;
};

// Only exceptions are collected. The plain error and the warning logged between them must not be
// in the message.
TEST_F(GlobalExceptionHandlerTests, ThreeExceptionsOfOneIntervalGoAsOneFatalLogInOrder)
{
    server.Push({200, kOk, {}});
    Throw("first");
    Throw("second");
    lumar::Log::Error("an error that is no exception");
    lumar::Log::Warning("a warning");
    Throw("third");
    Pass(60.0f);
    const auto logs = ClientLogs();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]["log_level"], 4);
    const std::string message = logs[0]["message"];
    const auto first = message.find("Update of CFish: first\r\n\r\n");
    const auto second = message.find("Update of CFish: second\r\n\r\n");
    const auto third = message.find("Update of CFish: third\r\n\r\n");
    ASSERT_NE(first, std::string::npos) << message;
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    EXPECT_EQ(message.find("no exception"), std::string::npos);
    EXPECT_EQ(message.find("warning"), std::string::npos);
    // Sending empties the buffer, so the next log starts without these texts.
    EXPECT_TRUE(handler->logBuilder().empty());
}

TEST_F(GlobalExceptionHandlerTests, NothingGoesBeforeTheIntervalSinceCreationOrTheLastSend)
{
    struct Case
    {
        bool sendOn;
        float before; // seconds from the creation to the exception
        float after;  // seconds from the exception on
        std::size_t sends;
    };
    const Case cases[] = {
        {true, 0.0f, 59.0f, 0},
        {true, 0.0f, 60.0f, 1},
        {true, 59.0f, 1.0f, 1}, // the interval counts from the creation, not from the exception
        {false, 0.0f, 120.0f, 0},
    };
    for (const Case& c : cases)
    {
        // Each case needs a new handler, because the interval runs from the creation and an old
        // one would bring along the time already passed.
        lumar::GameObject::Destroy(&handler->gameObject());
        client.driver.Step(1, 0.001f);
        handler = &lumar::GameObject::Create("ExceptionHandler")->AddComponent<GlobalExceptionHandler>();
        // The server keeps the logs of earlier cases, so only the difference counts.
        const std::size_t sentBefore = ClientLogs().size();
        GlobalExceptionHandler::is_send_error = c.sendOn;
        // All cases queue the same reply, so one that a case without a send leaves behind serves a
        // later case just as well.
        server.Push({200, kOk, {}});
        if (c.before > 0.0f)
            Pass(c.before);
        Throw("late");
        Pass(c.after);
        EXPECT_EQ(ClientLogs().size() - sentBefore, c.sends) << c.before << " + " << c.after;
        // The buffer is emptied by a send and by nothing else here. After 59 seconds, or with
        // sending off, the text is still waiting.
        EXPECT_EQ(handler->logBuilder().empty(), c.sends == 1);
    }
}

TEST_F(GlobalExceptionHandlerTests, ATextIsSentOnceAndAFailedSendIsNeitherRetriedNorCollected)
{
    server.Push({500, "", {}});
    server.Push({200, kOk, {}});
    Throw("lost to a failed send");
    Pass(60.0f);
    // The server counts the request although it answered it with a 500, so this one log is the
    // failed send.
    EXPECT_EQ(ClientLogs().size(), 1u);
    EXPECT_FALSE(client.failures.empty()) << "the server client reports the failure";
    // The buffer is emptied when the log goes out, whatever the answer. That the send failed is
    // not collected as a new exception either, which would otherwise start a send in each
    // interval.
    EXPECT_TRUE(handler->logBuilder().empty()) << handler->logBuilder();
    // Three more full intervals with an empty buffer must not cause a single request.
    for (int i = 0; i < 3; ++i)
        Pass(60.0f);
    EXPECT_EQ(ClientLogs().size(), 1u) << "nothing new to send";

    client.manager->EnableConnectionChecking(); // the failure put the client offline
    Throw("next");
    Pass(60.0f);
    const auto logs = ClientLogs();
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(std::string(logs[1]["message"]).find("lost to a failed send"), std::string::npos);
}

TEST_F(GlobalExceptionHandlerTests, SecretValuesInAnExceptionAreMaskedBeforeTheySit)
{
    server.Push({200, kOk, {}});
    Throw(R"(bad reply {"token": "tok-live-123", "secret": "s3cr3t", "idx": 4})");
    // Looked at before any time passes: the value is masked as the text is collected, not only
    // when it is sent.
    EXPECT_EQ(handler->logBuilder().find("tok-live-123"), std::string::npos);
    Pass(60.0f);
    const auto logs = ClientLogs();
    ASSERT_EQ(logs.size(), 1u);
    const std::string message = logs[0]["message"];
    EXPECT_EQ(message.find("tok-live-123"), std::string::npos) << message;
    EXPECT_EQ(message.find("s3cr3t"), std::string::npos) << message;
    // Only the values of the secret fields are masked. The rest of the text stays readable in the
    // log.
    EXPECT_NE(message.find(R"("idx": 4)"), std::string::npos) << message;
}

TEST_F(GlobalExceptionHandlerTests, AFullBufferCountsWhatItDropsAndSendsTheCount)
{
    server.Push({200, kOk, {}});
    // Six texts of 64 KiB make 384 KiB. Three of them fit into the buffer and the other three are
    // only counted.
    const std::string big(64 * 1024, 'x');
    for (int i = 0; i < 6; ++i)
        Throw(big);
    // Checked before the send, which would empty the buffer.
    EXPECT_LE(handler->logBuilder().size(), GlobalExceptionHandler::kMaxBufferBytes);
    Pass(60.0f);
    const auto logs = ClientLogs();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(std::string(logs[0]["message"]).find("(3 more exceptions not collected: the log was full)"),
              std::string::npos);
}

TEST_F(GlobalExceptionHandlerTests, AnExceptionOfAnotherThreadIsHandledAtTheNextFrameOnTheMainThread)
{
    // With sending off, the collected text stays in the buffer, where the test can look at it.
    GlobalExceptionHandler::is_send_error = false;
    std::thread worker([] { Throw("in a server worker"); });
    // After the join the exception has certainly been logged, so an empty buffer means that it
    // waits for the main thread's next frame.
    worker.join();
    EXPECT_TRUE(handler->logBuilder().empty()) << "nothing is touched off the main thread";
    client.driver.Step(1, 0.001f);
    EXPECT_NE(handler->logBuilder().find("Update of CFish: in a server worker"), std::string::npos);
}

// The ignore switch holds back the popup only. No frame is stepped between the log call and the
// checks, so on the main thread both the popup and the buffer are handled at once.
TEST_F(GlobalExceptionHandlerTests, TheAlertShowsEachExceptionUnlessIgnored)
{
    GlobalExceptionHandler::ignore = true;
    Throw("quiet");
    EXPECT_EQ(lumar::GameObject::FindObjectOfType<CExceptionAlertPopup>(), nullptr);
    GlobalExceptionHandler::ignore = false;
    Throw("loud");
    CExceptionAlertPopup* alert = lumar::GameObject::FindObjectOfType<CExceptionAlertPopup>();
    ASSERT_NE(alert, nullptr);
    EXPECT_NE(alert->totalText().find("Update of CFish: loud"), std::string::npos);
    EXPECT_EQ(alert->totalText().find("quiet"), std::string::npos);
    EXPECT_NE(handler->logBuilder().find("quiet"), std::string::npos)
        << "an ignored exception is still collected";
    // TearDown destroys only the handler, so the popup has to be removed here.
    lumar::GameObject::Destroy(&alert->gameObject());
}

} // namespace
} // namespace ExpansionMap

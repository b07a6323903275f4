/*
 * Drives a CApiManager frame by frame against a local HTTP server that answers with replies queued
 * beforehand. The tests compare what the server received with what reached the success and error
 * callbacks, and with the connection state left behind. Connect has to run first, since the
 * manager pointer is null until then, and replies are pushed before the frames that need them.
 * Nothing moves on unless frames are stepped, so the tests decide how much client time passes,
 * while the server's delays run in wall time.
 */
#include "game/net/CApiManager.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/protocol/ErrorCode.h"
#include "tests/game/net/ApiClientFixture.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap::testing
{
namespace
{

using Owner = CApiRequest::REQUEST_OWNER;
using State = CApiManager::CONNECTION_STATE;
using Reply = lumar::testing::FaultServer::Reply;

class CApiManagerTests : public ApiClientFixture
{
};

// The header's value; "" when absent (the fault server drops headers with empty values).
std::string HeaderOf(const lumar::testing::FaultServer::Received& got, const std::string& name)
{
    // Searching instead of calling at() keeps a dropped header from throwing, so a test can treat
    // a missing header and an empty one alike.
    auto found = got.headers.find(name);
    return found == got.headers.end() ? std::string() : found->second;
}

TEST_F(CApiManagerTests, PostsTheBodyWithItsHeadersAndHandsTheWholeReplyToTheSuccessCallback)
{
    Connect(server.Url());
    manager->SetUserToken("tok-1");
    const std::string reply = Envelope(0, R"(,"cash":5)");
    // A reply is a status, a body and a delay before it is sent; empty braces mean no delay.
    server.Push({200, reply, {}});

    manager->send(Request("account/login/", Owner::SYSTEM, R"({"dbid":"id-7"})"));
    ASSERT_TRUE(PumpUntilIdle());

    ASSERT_EQ(server.received().size(), 1u);
    // The list is held in a local so that the reference taken from it on the next line stays
    // valid, however received() returns it.
    const auto received = server.received();
    const auto& got = received[0];
    EXPECT_EQ(got.path, "/account/login/");
    EXPECT_EQ(got.body, R"({"dbid":"id-7"})");
    EXPECT_EQ(got.headers.at("content-type"), "application/json");
    EXPECT_EQ(got.headers.at("apikey"), kApiKey);
    EXPECT_EQ(got.headers.at("qx_token"), "tok-1");
    EXPECT_EQ(successes, std::vector<std::string>{"account/login/ " + reply});
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(manager->ConnectionState(), State::ONLINE);
}

TEST_F(CApiManagerTests, BeforeTheFirstLoginTheTokenHeaderIsSentEmpty)
{
    Connect(server.Url());
    server.Push({200, Envelope(0), {}});
    manager->send(Request("account/versioncheck/"));
    ASSERT_TRUE(PumpUntilIdle());
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(HeaderOf(server.received()[0], "qx_token"), "");
}

// One faulty reply and its expected outcome. The code and message are what the error callback
// gets, and the state is read after the client has gone idle. The name becomes the test's suffix,
// so it must be unique and alphanumeric.
struct ReplyCase
{
    const char* name;
    int status;
    const char* body;
    bool callsBack;
    int code;
    const char* message; // nullptr: the body
    State state;
};

// ApiClientFixture already derives from testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class CApiManagerReplies : public ApiClientFixture, public ::testing::WithParamInterface<ReplyCase>
{
};

TEST_P(CApiManagerReplies, EndInTheErrorCallbacksWithTheirResultAndConnectionState)
{
    const ReplyCase& c = GetParam();
    Connect(server.Url());
    server.Push({c.status, c.body, {}});

    manager->send(Request("account/cashpayment/"));
    ASSERT_TRUE(PumpUntilIdle());

    EXPECT_TRUE(successes.empty());
    EXPECT_EQ(manager->ConnectionState(), c.state);
    if (!c.callsBack)
    {
        EXPECT_TRUE(failures.empty());
        return;
    }
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].code(), c.code);
    // A null message in the table stands for the raw body, which the client passes on when it
    // could not read a result from it.
    EXPECT_EQ(failures[0].result.errorMsg, c.message != nullptr ? c.message : c.body);
    EXPECT_EQ(failures[0].uri, "account/cashpayment/");
}

// The state depends on where the error was found. A 200 reply with a proper "result" object leaves
// the client online even when its code is an error; an HTTP error, or a 200 reply without that
// object, takes it offline. A body that is not a JSON object gives 9011, while an object with an
// unusable errorCode gives 9010: 99999999999 is above the int limit of 2147483647. An HTTP error
// with {} still counts as a failure, with code 0 and no message.
INSTANTIATE_TEST_SUITE_P(
    Faults, CApiManagerReplies,
    ::testing::Values(
        ReplyCase{"ServerErrorWithResult", 500, R"({"errorCode":9001,"errorMsg":"db down"})", true, 9001,
                  "db down", State::OFFLINE},
        ReplyCase{"ServerErrorWithEmptyObject", 503, "{}", true, 0, "", State::OFFLINE},
        ReplyCase{"ServerErrorWithEmptyBody", 502, "", true, 9010, "NetworkError", State::OFFLINE},
        ReplyCase{"ServerErrorWithHtml", 500, "<html>bad gateway</html>", true, 9011, nullptr,
                  State::OFFLINE},
        ReplyCase{"ServerErrorWithJsonList", 500, "[1,2]", true, 9011, nullptr, State::OFFLINE},
        ReplyCase{"ServerErrorWithWrongMemberType", 500, R"({"errorCode":"many"})", true, 9010, nullptr,
                  State::OFFLINE},
        ReplyCase{"ServerErrorWithCodeBeyondInt", 500, R"({"errorCode":99999999999})", true, 9010, nullptr,
                  State::OFFLINE},
        ReplyCase{"ServerErrorWithTokenExpired", 401, R"({"errorCode":9002,"errorMsg":"TokenExpired"})", true,
                  9002, "TokenExpired", State::OFFLINE},
        ReplyCase{"OkWithGarbage", 200, "garbage \x01\x02", true, 9011, nullptr, State::OFFLINE},
        ReplyCase{"OkWithoutEnvelope", 200, R"({"cash":5})", true, 9011, nullptr, State::OFFLINE},
        ReplyCase{"OkWithBareResult", 200, R"({"errorCode":0})", true, 9011, nullptr, State::OFFLINE},
        ReplyCase{"OkWithNullResult", 200, R"({"result":null})", true, 9011, nullptr, State::OFFLINE},
        ReplyCase{"OkWithLogicError", 200, R"({"result":{"errorCode":9004,"errorMsg":"cash"}})", true, 9004,
                  "cash", State::ONLINE},
        ReplyCase{"OkWithTokenExpiredInEnvelope", 200, R"({"result":{"errorCode":9002}})", true, 9002, "",
                  State::ONLINE}),
    [](const auto& param) { return std::string(param.param.name); });

// Every code of the table, once inside a reply's envelope (a logic error: the state stays) and once as
// the bare body of an HTTP error (a connection error: offline).
TEST_F(CApiManagerTests, EveryErrorCodeReachesTheCallbacksFromTheEnvelopeAndFromAnHttpErrorBody)
{
    using Protocol::ErrorCode;
    // The list is written out by hand, so a new enumerator has to be added here to be covered.
    // Codes such as SandboxSuccess and Pong are expected in the error callbacks too.
    const ErrorCode codes[] = {
        ErrorCode::DBError,        ErrorCode::TokenExpired,    ErrorCode::InvalidIdx,
        ErrorCode::NotEnoughCash,  ErrorCode::SnsTokenExpired, ErrorCode::AlreadyUsedReceipt,
        ErrorCode::InvalidReceipt, ErrorCode::InvalidParam,    ErrorCode::Ban,
        ErrorCode::NetworkError,   ErrorCode::SystemError,     ErrorCode::NotFoundAccount,
        ErrorCode::AlreadyExists,  ErrorCode::NotExists,       ErrorCode::NotExistsAccount,
        ErrorCode::SandboxSuccess, ErrorCode::AccountFull,     ErrorCode::KeepOfflinePlay,
        ErrorCode::ServerError,    ErrorCode::Overflow,        ErrorCode::Pong,
        ErrorCode::Unknown,
    };
    Connect(server.Url());
    for (const ErrorCode code : codes)
    {
        const int number = static_cast<int>(code);
        const std::string name = Protocol::ErrorCodeName(code);
        // The same result text serves both halves of the round: wrapped in "result" for the 200
        // reply and bare for the 500 one. The name goes in without escaping, so it must not
        // contain quotes or backslashes.
        const std::string result =
            R"({"errorCode":)" + std::to_string(number) + R"(,"errorMsg":")" + name + R"("})";

        failures.clear();
        // The previous round ended offline, and an offline client refuses send with 9018, so the
        // state has to be restored before this round's first request.
        manager->RestoreConnectionState();
        server.Push({200, R"({"result":)" + result + "}", {}});
        manager->send(Request("account/cashpayment/"));
        ASSERT_TRUE(PumpUntilIdle()) << name;
        ASSERT_EQ(failures.size(), 1u) << name;
        EXPECT_EQ(failures[0].code(), number);
        EXPECT_EQ(failures[0].result.errorMsg, name);
        EXPECT_EQ(manager->ConnectionState(), State::ONLINE) << name;

        // The state needs no restoring here, because the envelope error above left the client
        // online. Only the recorded failures are cleared, so that the count of one belongs to the
        // second request.
        failures.clear();
        server.Push({500, result, {}});
        manager->send(Request("account/cashpayment/"));
        ASSERT_TRUE(PumpUntilIdle()) << name;
        EXPECT_EQ(manager->ConnectionState(), State::OFFLINE) << name;
        ASSERT_EQ(failures.size(), 1u) << name;
        EXPECT_EQ(failures[0].code(), number);
        EXPECT_EQ(failures[0].result.errorMsg, name);
    }
    // The successes are not cleared between rounds, so this one check covers the whole loop.
    EXPECT_TRUE(successes.empty());
}

TEST_F(CApiManagerTests, AnUnreachableServerIsANetworkError)
{
    int closedPort = 0;
    {
        // The port comes from a server that is destroyed at the end of this scope, so by the time
        // the client connects nothing should be listening there. The fixture's own server keeps
        // running and is not used.
        lumar::testing::FaultServer gone;
        closedPort = gone.port();
    }
    Connect("http://127.0.0.1:" + std::to_string(closedPort) + "/");
    manager->send(Request("account/ping/"));
    ASSERT_TRUE(PumpUntilIdle());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].code(), 9010);
    EXPECT_EQ(failures[0].result.errorMsg, "NetworkError");
    EXPECT_TRUE(manager->IsOffline());
}

TEST_F(CApiManagerTests, FakeNetworkErrorSendsNothingToTheServer)
{
    Connect(server.Url());
    manager->fake_network_error = true;
    manager->send(Request("account/ping/"));
    // No reply is pushed, as no request should arrive. 20000 frames of 1 ms allow 20 seconds of
    // client time, more than the ten-second request limit; the default of 5000 frames would allow
    // only 5.
    ASSERT_TRUE(PumpUntilIdle(20000));
    EXPECT_TRUE(server.received().empty());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].code(), 9010);
}

TEST_F(CApiManagerTests, TheLimitIsTenSecondsOfRealTimeWhateverTheTimeScaleAndTheLateReplyIsDropped)
{
    Connect(server.Url());
    // The delay is wall time, while the ten seconds below are stepped in a few frames. The client
    // therefore times out long before these 400 ms are over, and the reply arrives when nobody
    // should be waiting for it.
    server.Push({200, Envelope(0, R"(,"late":1)"), std::chrono::milliseconds(400)});
    server.Push({200, Envelope(0, R"(,"next":1)"), {}});
    // With a scale of 0 scaled time stands still, so a limit counted in scaled time would never
    // run out and the test would fail.
    lumar::Time::SetTimeScale(0.0f);

    manager->send(Request("account/login/"));
    driver.Step(1, 0.0f); // sent: the ten seconds start here
    driver.Step(1, 9.5f);
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(manager->IsBusy());
    // 9.5 + 0.5 is exactly 10 in floating point, so the request must fail on the frame that
    // reaches the limit, not on the one after it.
    driver.Step(1, 0.5f);

    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].code(), 9011);
    EXPECT_EQ(failures[0].result.errorMsg, "timeout");
    EXPECT_TRUE(manager->IsOffline());
    EXPECT_FALSE(manager->IsBusy());

    // The timeout took the client offline; without this call the next send would be refused and
    // the second reply never fetched.
    manager->EnableConnectionChecking();
    manager->send(Request("account/ping/"));
    ASSERT_TRUE(PumpUntilIdle());
    // 500 ms outlast the first reply's 400 ms delay, and the frames after it give the client the
    // chance to handle that reply wrongly. The checks below then show one success, from the second
    // request, and no further failure.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    driver.Step(5, 0.001f);
    // The time scale is set through a static call and not through the fixture, so it is put back
    // for the tests that follow.
    lumar::Time::SetTimeScale(1.0f);

    EXPECT_EQ(successes, std::vector<std::string>{"account/ping/ " + Envelope(0, R"(,"next":1)")});
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(manager->ConnectionState(), State::ONLINE);
}

TEST_F(CApiManagerTests, FakeNetworkLatencyHoldsAFinishedReplyForThatManyRealSeconds)
{
    Connect(server.Url());
    manager->fake_network_latency = 3.0f;
    server.Push({200, Envelope(0), {}});
    manager->send(Request("a/"));
    // Pumping stops as soon as the server has the request. PumpUntilIdle would step on through the
    // latency itself and leave nothing to measure.
    ASSERT_TRUE(PumpUntil([&] { return server.received().size() == 1; }));
    // The sleep gives the reply wall time to arrive, and the frame of zero length lets the client
    // notice it without using up any latency. From there 2.5 seconds are too few, and 2.5 + 0.5
    // reaches the 3 seconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    driver.Step(1, 0.0f);
    driver.Step(1, 2.5f);
    EXPECT_TRUE(successes.empty());
    driver.Step(1, 0.5f);
    EXPECT_EQ(successes.size(), 1u);
}

TEST_F(CApiManagerTests, RequestsGoOneAtATimeEachAfterThePreviousCallbacksHaveRun)
{
    Connect(server.Url());
    for (int i = 0; i < 3; ++i)
        server.Push({200, Envelope(0), std::chrono::milliseconds(30)});
    std::vector<std::size_t> receivedAtCallback;
    for (const char* uri : {"a/", "b/", "c/"})
    {
        // The request is built by hand because its callback also notes how many requests the
        // server has seen. If b/ were sent before a/'s callback had run, the first count could be
        // 2 instead of 1. The 30 ms delays give overlapping requests time to show up in
        // maxConcurrent.
        CApiRequest request(uri, Owner::SYSTEM);
        request.SetCallback(
            [&, uri](const std::string&)
            {
                successes.push_back(uri);
                receivedAtCallback.push_back(server.received().size());
            });
        manager->send(std::move(request));
    }
    ASSERT_TRUE(PumpUntilIdle());

    EXPECT_EQ(successes, (std::vector<std::string>{"a/", "b/", "c/"}));
    EXPECT_EQ(receivedAtCallback, (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_EQ(server.maxConcurrent(), 1);
}

TEST_F(CApiManagerTests, UrgentRequestsGoFirstButDoNotBreakARunOfNormalOnes)
{
    Connect(server.Url());
    for (int i = 0; i < 5; ++i)
        server.Push({200, Envelope(0), std::chrono::milliseconds(20)});

    // All three are queued before a frame runs, so u1/ overtakes n1/ although it was sent later.
    // Once the server has u1/ and n1/, the run of normal requests has begun: u2/ then waits for
    // n2/ and even for n3/, which is queued after it. The 20 ms delay keeps n1/ in flight while
    // the last two are added.
    manager->send(Request("n1/"));
    manager->send(Request("u1/"), true);
    manager->send(Request("n2/"));
    ASSERT_TRUE(PumpUntil([&] { return server.received().size() == 2; }));
    manager->send(Request("u2/"), true);
    manager->send(Request("n3/"));
    ASSERT_TRUE(PumpUntilIdle());

    std::vector<std::string> order;
    for (const auto& got : server.received())
        order.push_back(got.path);
    EXPECT_EQ(order, (std::vector<std::string>{"/u1/", "/n1/", "/n2/", "/n3/", "/u2/"}));
}

TEST_F(CApiManagerTests, ErrorCallbacksRunInRegistrationOrderOverTheHandlersRegisteredWhenTheErrorCame)
{
    Connect(server.Url());
    // Connect registered the recorder that fills failures; it is removed so that only the handlers
    // below take part.
    manager->clear_error_callback();
    std::vector<std::string> calls;
    manager->add_error_callback(
        [&](const Protocol::Result&, const CApiRequest&)
        {
            calls.push_back("first");
            // The handler empties the list while it is being called and then goes on using its
            // captures. That works only if the manager keeps the handlers of the current error
            // alive until they have run, which is also why "second" and "third" still follow. The
            // replacement is first called for the next error.
            manager->clear_error_callback();
            manager->add_error_callback([&](const Protocol::Result&, const CApiRequest&)
                                        { calls.push_back("replacement"); });
        });
    manager->add_error_callback([&](const Protocol::Result&, const CApiRequest&)
                                { calls.push_back("second"); });
    manager->add_error_callback([&](const Protocol::Result&, const CApiRequest&)
                                { calls.push_back("third"); });
    // An error inside an envelope leaves the client online, so the failure of a/ does not put it
    // offline before b/ has had its turn.
    server.Push({200, Envelope(9004), {}});
    server.Push({200, Envelope(9004), {}});

    manager->send(Request("a/"));
    manager->send(Request("b/"));
    ASSERT_TRUE(PumpUntilIdle());

    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third", "replacement"}));
}

TEST_F(CApiManagerTests, WithoutErrorCallbacksAFailureIsDroppedAfterTheStateChanged)
{
    Connect(server.Url());
    manager->clear_error_callback();
    server.Push({500, "{}", {}});
    manager->send(Request("a/"));
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_TRUE(manager->IsOffline());
    EXPECT_TRUE(successes.empty());
}

TEST_F(CApiManagerTests, WhileOfflineSendIsRefusedWith9018BeforeItReturnsUntilConnectionCheckingStarts)
{
    Connect(server.Url());
    int shown = 0;
    // The hide hook does nothing here; only the number of times the popup is shown matters.
    manager->SetNetworkWaitHooks([&] { ++shown; }, [] {});
    server.Push({500, "", {}});
    manager->send(Request("a/"));
    ASSERT_TRUE(PumpUntilIdle());
    ASSERT_TRUE(manager->IsOffline());
    // The failure that took the client offline and any popup it caused are wiped, so the checks
    // below count only the refused request.
    failures.clear();
    shown = 0;

    // The owner is USER because such a request would normally show the wait popup. The checks
    // follow without a frame in between: the error callback must have run inside send, with no
    // popup and nothing queued.
    manager->send(Request("b/", Owner::USER));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].code(), 9018);
    EXPECT_EQ(failures[0].result.errorMsg, "KeepOfflinePlay");
    EXPECT_EQ(failures[0].uri, "b/");
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(manager->IsBusy());
    PumpUntilIdle(20);
    EXPECT_EQ(server.received().size(), 1u);

    manager->EnableConnectionChecking();
    EXPECT_FALSE(manager->IsOffline());
    server.Push({200, Envelope(0), {}});
    manager->send(Request("c/"));
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_EQ(server.received().size(), 2u);
    EXPECT_EQ(manager->ConnectionState(), State::ONLINE);
}

TEST_F(CApiManagerTests, TheNetworkWaitPopupStaysWhileUserRequestsAreQueuedAndHidesWhenTheQueueEmpties)
{
    Connect(server.Url());
    std::vector<std::string> popup;
    manager->SetNetworkWaitHooks([&] { popup.push_back("show"); }, [&] { popup.push_back("hide"); });
    server.Push({200, Envelope(0), std::chrono::milliseconds(20)});
    server.Push({200, Envelope(0), std::chrono::milliseconds(20)});
    server.Push({200, Envelope(0), std::chrono::milliseconds(20)});

    manager->send(Request("system/"));
    EXPECT_TRUE(popup.empty());
    manager->send(Request("user1/", Owner::USER));
    manager->send(Request("user2/", Owner::USER));
    // The popup is already up before the first frame, so it is shown from send itself and not when
    // the request goes out.
    EXPECT_TRUE(manager->IsVisibleLoadingIcon());
    ASSERT_TRUE(PumpUntilIdle());

    EXPECT_FALSE(manager->IsVisibleLoadingIcon());
    ASSERT_FALSE(popup.empty());
    // The number of "show" calls is left open, but "hide" must come once and last. Hiding after
    // user1/ and showing again for user2/ would make the popup flicker, and would give two.
    EXPECT_EQ(std::count(popup.begin(), popup.end(), "hide"), 1);
    EXPECT_EQ(popup.back(), "hide");
    EXPECT_EQ(successes.size(), 3u);
}

TEST_F(CApiManagerTests, ClearRequestsEmptiesTheQueuesAndLetsTheRequestInFlightFinish)
{
    Connect(server.Url());
    server.Push({200, Envelope(0), std::chrono::milliseconds(30)});
    manager->send(Request("a/"));
    manager->send(Request("b/"));
    // One frame sends a/, and its 30 ms delay keeps it in flight while b/ is still queued.
    // Clearing then drops b/ alone, so the single reply pushed is enough.
    driver.Step(1, 0.001f);
    manager->clear_requests();
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_EQ(successes, std::vector<std::string>{"a/ " + Envelope(0)});
    EXPECT_EQ(server.received().size(), 1u);
}

// One pair of settings with the server type and address the client should derive from them. The
// name becomes the test's suffix.
struct AddressCase
{
    const char* name;
    const char* type;
    const char* url;
    CApiManager::SERVER_TYPE expectedType;
    const char* expectedAddress; // "" when refused
};

class CApiManagerAddresses : public ApiClientFixture, public ::testing::WithParamInterface<AddressCase>
{
};

TEST_P(CApiManagerAddresses, FollowTheServerTypeAndKeepKeysOffPlainNetworks)
{
    const AddressCase& c = GetParam();
    // Connect stores both settings and runs Initialize, which settles the type and address, so no
    // request is needed.
    Connect(c.url, c.type);
    EXPECT_EQ(manager->CurrentServerType(), c.expectedType);
    EXPECT_EQ(manager->ServerAddress(), c.expectedAddress);
}

using Type = CApiManager::SERVER_TYPE;
// Plain http passes only for a LOCAL server on a loopback host; DEV and LIVE need https. The host
// has to be judged as a whole: one row merely starts with a loopback address, and in another that
// address stands before an @, where it is user info and the real host follows. A missing final
// slash is added, since request paths are appended directly, and an unknown type counts as LOCAL.
INSTANTIATE_TEST_SUITE_P(
    Settings, CApiManagerAddresses,
    ::testing::Values(
        AddressCase{"LocalLoopback", "LOCAL", "http://127.0.0.1:8080/", Type::LOCAL,
                    "http://127.0.0.1:8080/"},
        AddressCase{"LocalGetsTrailingSlash", "LOCAL", "http://localhost:9", Type::LOCAL,
                    "http://localhost:9/"},
        AddressCase{"LocalIpv6Loopback", "local", "http://[::1]:80/", Type::LOCAL, "http://[::1]:80/"},
        AddressCase{"LocalElsewhereRefused", "LOCAL", "http://192.168.0.10:8080/", Type::LOCAL, ""},
        AddressCase{"LocalLookalikeRefused", "LOCAL", "http://127.0.0.1.example.com/", Type::LOCAL, ""},
        AddressCase{"LocalUserinfoTrickRefused", "LOCAL", "http://127.0.0.1@example.com/", Type::LOCAL, ""},
        AddressCase{"LocalOtherLoopbackAddress", "LOCAL", "http://127.0.0.2:5/", Type::LOCAL,
                    "http://127.0.0.2:5/"},
        AddressCase{"DevHttps", "DEV", "https://dev.example/", Type::DEV, "https://dev.example/"},
        AddressCase{"DevPlainRefused", "DEV", "http://dev.example/", Type::DEV, ""},
        AddressCase{"LiveHttps", "LIVE", "https://api.example/v1/", Type::LIVE, "https://api.example/v1/"},
        AddressCase{"LiveByNumber", "2", "https://api.example/", Type::LIVE, "https://api.example/"},
        AddressCase{"UnknownTypeIsLocal", "STAGING", "http://127.0.0.1:1/", Type::LOCAL,
                    "http://127.0.0.1:1/"},
        AddressCase{"NoAddress", "LIVE", "", Type::LIVE, ""}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(CApiManagerTests, TheGameRootsLocalAddressWinsOverTheSetting)
{
    Connect("http://127.0.0.1:1/");
    manager->SetServerAddress(CApiManager::SERVER_TYPE::LOCAL, server.Url());
    // Initialize runs again with the setting still holding the other address, so the test would
    // catch it overwriting the one set by code.
    manager->Initialize();
    EXPECT_EQ(manager->ServerAddress(), server.Url());
}

TEST_F(CApiManagerTests, ARefusedAddressSendsNothingAndFailsAsANetworkError)
{
    Connect("http://10.1.2.3:" + std::to_string(server.port()) + "/");
    // Send itself does not refuse here. The request is accepted and fails through the usual error
    // callback once frames run, unlike the immediate 9018 while offline.
    manager->send(Request("a/"));
    ASSERT_TRUE(PumpUntilIdle());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].code(), 9010);
    EXPECT_TRUE(server.received().empty());
}

TEST_F(CApiManagerTests, AnApiKeyOfTheWrongFormIsNotSentAndItsValueNeverLogged)
{
    // The capture starts before Connect so that it also sees what is logged during initialisation,
    // where the key is read.
    lumar::testing::LogCapture log;
    lumar::Settings::Set("server.api_key", "short-key-value");
    Connect(server.Url());
    // Connect has just stored the well-formed kApiKey, so the short one must be set again and
    // Initialize repeated for it to be read.
    lumar::Settings::Set("server.api_key", "short-key-value");
    manager->Initialize();
    server.Push({200, Envelope(0), {}});
    manager->send(Request("a/"));
    ASSERT_TRUE(PumpUntilIdle());
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(HeaderOf(server.received()[0], "apikey"), "");
    EXPECT_TRUE(log.Contains("server.api_key"));
    EXPECT_FALSE(log.Contains("short-key-value"));
}

TEST_F(CApiManagerTests, ALoginTokenWithLineBreaksIsRefused)
{
    Connect(server.Url());
    manager->SetUserToken("good");
    // A line break would end the header and turn the rest into a header of its own. The valid
    // token is set first to show that a refused one leaves the earlier value in place.
    manager->SetUserToken("bad\r\nX-Injected: 1");
    server.Push({200, Envelope(0), {}});
    manager->send(Request("a/"));
    ASSERT_TRUE(PumpUntilIdle());
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].headers.at("qx_token"), "good");
    EXPECT_EQ(server.received()[0].headers.count("x-injected"), 0u);
}

TEST_F(CApiManagerTests, LogLinesMaskSecretsOfRequestsRepliesAndFailureBodiesAndNeverShowTheKeyOrToken)
{
    lumar::testing::LogCapture log;
    Connect(server.Url());
    manager->SetUserToken("header-token-value");
    server.Push({200, Envelope(0, R"(,"token":"reply-token-value","secret":"reply-secret-value")"), {}});
    // This body is not JSON, so it tests masking in the failure's log line for text that cannot be
    // parsed.
    server.Push({500, R"(<html>"receipt": "failure-receipt-value"</html>)", {}});

    manager->send(Request("account/verifyiap/", Owner::SYSTEM,
                          R"({"receipt":"request-receipt-value","purchaseToken":"request-purchase-value"})"));
    manager->send(Request("account/login/"));
    ASSERT_TRUE(PumpUntilIdle());

    ASSERT_EQ(failures.size(), 1u);
    // These lines must be present first; with an empty log the checks for absent secrets would
    // pass without proving anything.
    EXPECT_TRUE(log.Contains("----> " + server.Url() + "account/verifyiap/"));
    EXPECT_TRUE(log.Contains("#response -> "));
    EXPECT_TRUE(log.Contains("[api] network or server error!! please retry."));
    EXPECT_TRUE(log.Contains("Exception : "));
    for (const char* secret :
         {"header-token-value", "reply-token-value", "reply-secret-value", "failure-receipt-value",
          "request-receipt-value", "request-purchase-value", kApiKey})
    {
        EXPECT_FALSE(log.Contains(secret)) << secret;
    }
}

TEST_F(CApiManagerTests, TheDevelopmentCertificateOfTheContentGivesAPinnedKey)
{
    Connect(server.Url());
    const std::string& key = manager->PinnedPublicKey();
    // Searching backwards from position 0 can match only at the start, so this tests the prefix. A
    // SHA-256 digest has 32 bytes, which base64 writes as 44 characters, after the 8 of
    // "sha256//".
    EXPECT_EQ(key.rfind("sha256//", 0), 0u);
    EXPECT_EQ(key.size(), 8u + 44u);
}

} // namespace
} // namespace ExpansionMap::testing

#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/core/TestDriver.h"
#include "game/net/CApiManager.h"
#include "tests/support/FaultServer.h"

namespace ExpansionMap::testing
{

inline constexpr const char* kApiKey = "Abcdefgh12345678Abcdefgh12345678";

// A server client with its error callbacks and successes recorded, on a test driver.
class ApiClient
{
public:
    ~ApiClient() { lumar::Settings::Reset(); }

    struct Failure
    {
        Protocol::Result result;
        std::string uri;
        int code() const { return static_cast<int>(result.errorCode); }
    };

    // Creates the client (its Start runs on the first frame) and initialises it for `url`.
    void Connect(const std::string& url, const char* type = "LOCAL")
    {
        lumar::Settings::Set("server.type", type);
        lumar::Settings::Set("server.url", url);
        lumar::Settings::Set("server.api_key", kApiKey);
        manager = &lumar::GameObject::Create("CApiManager")->AddComponent<CApiManager>();
        driver.Step(1, 0.001f);
        manager->Initialize();
        manager->add_error_callback(
            [this](const Protocol::Result& result, const CApiRequest& request) {
                failures.push_back({result, request.uri});
            });
    }

    // A request whose success callback records its uri and the response text.
    CApiRequest Request(const std::string& uri,
                        CApiRequest::REQUEST_OWNER owner = CApiRequest::REQUEST_OWNER::SYSTEM,
                        std::string body = R"({"dbid":"rhfsrnzu"})")
    {
        CApiRequest request(uri, owner);
        request.SetPostData(std::move(body));
        request.SetCallback([this, uri](const std::string& response)
                            { successes.push_back(uri + " " + response); });
        return request;
    }

    // Steps frames of 1 ms (sleeping as long in wall time) until the client has nothing left to do.
    bool PumpUntilIdle(int maxFrames = 5000)
    {
        return PumpUntil([this] { return !manager->IsBusy(); }, maxFrames);
    }

    bool PumpUntil(const std::function<bool()>& done, int maxFrames = 5000)
    {
        for (int i = 0; i < maxFrames; ++i)
        {
            if (done())
                return true;
            driver.Step(1, 0.001f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    lumar::TestDriver driver{0.001f};
    CApiManager* manager = nullptr;
    std::vector<Failure> failures;
    std::vector<std::string> successes;
};

// The client and a plain HTTP fault server.
class ApiClientFixture : public ::testing::Test, public ApiClient
{
protected:
    lumar::testing::FaultServer server;
};

inline std::string Envelope(int code, const std::string& more = {})
{
    return R"({"result":{"errorCode":)" + std::to_string(code) + "}" + more + "}";
}

} // namespace ExpansionMap::testing

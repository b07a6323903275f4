#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/frame/CStateManager.h"
#include "game/frame/ClientVersion.h"
#include "game/net/CApiManager.h"
#include "game/net/UserContainer.h"
#include "game/protocol/ProtocolJson.h"
#include "game/screens/CPopupNetworkLoading.h"
#include "game/screens/CPopupServer.h"
#include "game/screens/ScreenControllers.h"
#include "game/services/CGatewayPage.h"
#include "game/services/GameServerUtil.h"
#include "game/services/ServiceControllers.h"
#include "game/userdata/ServerTime.h"
#include "tests/game/screens/ScreenFakes.h"
#include "tests/game/services/ServiceFakes.h"
#include "tests/game/ui/UiFrameworkFixture.h"
#include "tests/support/FaultServer.h"

namespace ExpansionMap::testing
{

inline constexpr const char* kGatewayApiKey = "GatewayTestsKey0123456789abcdefg";

// The screen registry with the real gateway page, server popups and dialogs, a server client on a
// scripted server, an in-memory preferences store and a stand-in gameplay scene at build index 2
// that counts its loads. The page's reports (attribution, analytics) are recorded.
class GatewayTest : public UiFrameworkTest
{
public:
    void SetUp() override
    {
        lumar::prefs::PlayerPrefs::SetBackend(std::make_unique<lumar::prefs::MemoryPrefsBackend>());
        GameServerUtil::SetIdentity(nullptr);
        GameServerUtil::isGamecenterLoginFailed = false;
        ClientVersion::ClearLatestVersion();
        ServerTime::Reset();
        UserContainer::Instance().account = {};
        UiFrameworkTest::SetUp();
        lumar::SceneManager::Register("gateway_test_gameplay", CGatewayPage::kGameplaySceneIndex,
                                      [this](lumar::Scene&) { ++gameplayLoads; });
    }

    void TearDown() override
    {
        UiFrameworkTest::TearDown();
        GameServerUtil::SetIdentity(nullptr);
        GameServerUtil::isGamecenterLoginFailed = false;
        ClientVersion::ClearLatestVersion();
        ServerTime::Reset();
        UserContainer::Instance().account = {};
        lumar::Settings::Reset();
        lumar::prefs::PlayerPrefs::SetBackend(nullptr);
    }

    void BeforeCreate() override
    {
        popupActions.openStore = [this] { ++storeOpened; };
        reports.setUserIdx = [this](const Protocol::Account& account) { userIdxSet.push_back(account.idx); };
        reports.sendTrackEvent = [this](CGatewayPage::TRACK_EVENT e) { events.push_back(e); };
        reports.sendDailyFirstLogin = [this] { ++dailyLogins; };
        RegisterScreenControllers();
        RegisterServiceControllers();
    }

    // The server client on `url`, with the network-wait popup as its wait hooks.
    void Connect(const std::string& url)
    {
        lumar::Settings::Set("server.type", "LOCAL");
        lumar::Settings::Set("server.url", url);
        lumar::Settings::Set("server.api_key", kGatewayApiKey);
        api = &lumar::GameObject::Create("CApiManager")->AddComponent<CApiManager>();
        driver.Step(1);
        api->Initialize();
        api->SetNetworkWaitHooks(&CPopupNetworkLoading::Show, &CPopupNetworkLoading::Hide);
    }

    // Shows the gateway screen; its page starts on the next frame.
    CGatewayPage& OpenGateway()
    {
        ui->show(UI_STATE::DATA_UI);
        driver.Step(1);
        CGatewayPage* page = ui->get_component<CGatewayPage>();
        EXPECT_NE(page, nullptr);
        return *page;
    }

    bool InState(CGatewayPage::STATE state) const
    {
        CGatewayPage* page = ui->get_component<CGatewayPage>();
        return page != nullptr && page->progressManager()->is_current_state(state);
    }

    // Steps 1/60 s frames, sleeping 1 ms each, until `done` (false after about 10 s of wall time).
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 5000)
    {
        for (int i = 0; i < maxFrames && !done(); ++i)
        {
            driver.Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Steps until the client has nothing in flight or queued, then a few frames more.
    bool Idle()
    {
        const bool idle = StepUntil([this] { return !api->IsBusy(); });
        driver.Step(3);
        return idle;
    }

    // The requests the scripted server received, by path ("account/login/").
    std::vector<std::string> Paths() const
    {
        std::vector<std::string> paths;
        for (const auto& r : faults.received())
            paths.push_back(r.path.substr(r.path.find_first_not_of('/')));
        return paths;
    }
    nlohmann::json Body(std::size_t index) const
    {
        const auto received = faults.received();
        return index < received.size() ? nlohmann::json::parse(received[index].body) : nlohmann::json();
    }

    CPopupServer::POPUP ServerPopupShown() const
    {
        CPopupServer* popup = ui->get_component<CPopupServer>();
        return popup != nullptr && ui->IsShowing(UI_STATE::POPUP_SERVER) ? popup->currentPopup
                                                                         : CPopupServer::POPUP::NONE;
    }
    static std::string L(const char* key) { return lumar::ui::Localization::Shared().Get(key); }

    // Acknowledgements as the server writes them.
    static std::string VersionAck(std::uint8_t status, std::vector<Protocol::RefClientVersion> rows)
    {
        Protocol::VersionCheckAck ack;
        ack.serverStatus = status;
        ack.versionList = std::move(rows);
        return Protocol::Write(ack);
    }
    static std::string LoginAck(int idx, const std::string& id,
                                std::vector<Protocol::UserPlayData> playdata = {},
                                std::int64_t timestamp = 1767225600000)
    {
        Protocol::LoginAck ack;
        ack.user.idx = idx;
        ack.user.id = id;
        ack.user.UpdateCash(500);
        ack.token = "token-" + id;
        ack.timestamp = timestamp;
        ack.playdata = std::move(playdata);
        return Protocol::Write(ack);
    }
    static std::string Envelope(int code)
    {
        return R"({"result":{"errorCode":)" + std::to_string(code) + "}}";
    }
    static Protocol::RefClientVersion Row(const char* buildType, int code, int idx = 1)
    {
        Protocol::RefClientVersion row;
        row.idx = idx;
        row.build_type = buildType;
        row.android = row.ios = "1.0." + std::to_string(code);
        row.enable_flag = 1;
        row.version_code = code;
        return row;
    }

    lumar::testing::FaultServer faults;
    CApiManager* api = nullptr;
    int gameplayLoads = 0;
    int storeOpened = 0;
    int dailyLogins = 0;
    std::vector<int> userIdxSet;
    std::vector<CGatewayPage::TRACK_EVENT> events;
    FakeServerPopupActions popupActions;
    FakeGatewayReports reports;
    ScopedServices<IServerPopupActions, IGatewayReports> servicesGuard{popupActions, reports};
};

} // namespace ExpansionMap::testing

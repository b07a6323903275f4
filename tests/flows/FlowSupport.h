#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/ContentFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/net/CApiManager.h"
#include "game/userdata/TermsAgreement.h"
#include "server/http/GameServer.h"

namespace ExpansionMap::flows
{
// The game server of a flow: a SQLite file, the API key, the build's content, two threads and two
// storage connections.
inline lumar::server::GameServerOptions FlowServerOptions(const std::filesystem::path& file,
                                                          const char* apiKey)
{
    lumar::server::GameServerOptions options;
    options.target = file.string();
    options.api.apiKey = apiKey;
    options.api.contentDir = lumar::ContentFolder::Find().found.string();
    options.threads = 2;
    options.connections = 2;
    return options;
}

// Points the game's client at `server` with the API key, empty queues and no error handlers.
inline void UseGameServer(const lumar::server::GameServer& server, const char* apiKey)
{
    lumar::Settings::Set("server.api_key", apiKey);
    CApiManager& api = CApiManager::Instance();
    api.clear_requests();
    api.clear_error_callback();
    api.SetServerAddress(CApiManager::SERVER_TYPE::LOCAL, server.BaseUrl());
}

// Stores an agreement to every terms variant, so that the boot goes on to the gateway without the
// terms screen (for flows that are not about the terms).
inline void AgreeToTermsBeforehand()
{
    using Type = TermsAgreement::Type;
    TermsAgreement agreed;
    agreed.AddAgree(
        {Type::RECIEVE_AD, Type::USE_PRIVACY_ESSENTIAL, Type::TERMS_GDPR, Type::TERMS_PRIVACY_GDPR});
    agreed.Store();
}

// The platform input and the UI event system (without drawing) on the driver's engine, so that
// flows can click; returns the input's frame hook for RemoveClicks.
inline int InstallClicks(lumar::TestDriver& driver)
{
    lumar::platform::Input::Reset();
    const int hook = lumar::platform::Input::AttachToEngine(driver.engine());
    lumar::ui::UiSystem::Options options;
    options.drawWithRenderer = false;
    lumar::ui::UiSystem::Install(driver.engine(), options);
    return hook;
}

inline void RemoveClicks(lumar::TestDriver& driver, int hook)
{
    lumar::ui::UiSystem::Uninstall();
    driver.engine().RemoveFrameHook(hook);
    lumar::platform::Input::Reset();
}

// A mouse click on the centre of a shown UI object, through the platform input and the event system.
inline void ClickObject(lumar::TestDriver& driver, lumar::GameObject& object)
{
    auto* canvas = object.GetComponentInParent<lumar::ui::Canvas>();
    if (canvas == nullptr)
        return;
    const glm::vec2 p = canvas->CanvasToScreen(lumar::ui::EnsureRect(object).CanvasRect().center());
    lumar::platform::Input::QueueMouseButton(0, true, p);
    driver.Step(1);
    lumar::platform::Input::QueueMouseButton(0, false, p);
    driver.Step(1);
}

// A mouse click at a screen point (pixels, bottom-left origin), through the platform input.
inline void ClickAt(lumar::TestDriver& driver, glm::vec2 screen)
{
    lumar::platform::Input::QueueMouseButton(0, true, screen);
    driver.Step(1);
    lumar::platform::Input::QueueMouseButton(0, false, screen);
    driver.Step(1);
}

// Steps frames until `done`, giving answers from servers on loopback real time to arrive; false after
// `seconds` of wall time.
template <class Done> bool StepUntil(lumar::TestDriver& driver, Done done, int seconds = 10)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        driver.Step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
} // namespace ExpansionMap::flows

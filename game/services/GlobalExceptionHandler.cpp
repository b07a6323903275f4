#include "game/services/GlobalExceptionHandler.h"

#include <chrono>
#include <ctime>
#include <thread>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/net/ApiLogText.h"
#include "game/net/CApiSender.h"
#include "game/protocol/Messages.h"
#include "game/ui/CExceptionAlertPopup.h"

namespace ExpansionMap
{
namespace
{

constexpr int kFatal = 4; // ServerLogLevel FATAL

std::string LocalDateTime()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    const std::size_t length = std::strftime(text, sizeof text, "%x %X", &local);
    return std::string(text, length);
}

} // namespace

void GlobalExceptionHandler::Awake()
{
    lumar::GameObject::DontDestroyOnLoad(&gameObject());
    logBuilder_.clear();
    droppedTexts_ = 0;
    stopwatchStart_ = lumar::Time::realtimeSinceStartupAsDouble();
    inbox_->mainThread = std::this_thread::get_id();
    // `this` is used on the main thread only, where the handler is also destroyed.
    listener_ = lumar::Log::AddListener(
        [this, inbox = inbox_](lumar::LogLevel level, std::string_view text)
        {
            if (level != lumar::LogLevel::Exception)
                return;
            if (std::this_thread::get_id() == inbox->mainThread)
            {
                HandleException(std::string(text), std::string(), level);
                return;
            }
            std::lock_guard lock(inbox->lock);
            if (inbox->waiting.size() < kMaxWaitingTexts)
                inbox->waiting.emplace_back(text);
            else
                ++inbox->dropped;
        });
    listening_ = true;
}

void GlobalExceptionHandler::Update()
{
    std::vector<std::string> texts;
    {
        std::lock_guard lock(inbox_->lock);
        texts.swap(inbox_->waiting);
        droppedTexts_ += inbox_->dropped;
        inbox_->dropped = 0;
    }
    for (const std::string& text : texts)
        HandleException(text, std::string(), lumar::LogLevel::Exception);
    SendErrorLog();
}

void GlobalExceptionHandler::OnDestroy()
{
    if (listening_)
        lumar::Log::RemoveListener(listener_);
    listening_ = false;
}

double GlobalExceptionHandler::stopwatchSeconds() const
{
    return lumar::Time::realtimeSinceStartupAsDouble() - stopwatchStart_;
}

void GlobalExceptionHandler::HandleException(const std::string& condition, const std::string& stackTrace,
                                             lumar::LogLevel type)
{
    if (type != lumar::LogLevel::Exception)
        return;
    const std::string text =
        LocalDateTime() + "\r\n" + ApiLogText(condition) + "\r\n" + ApiLogText(stackTrace);
    if (logBuilder_.size() + text.size() + 2 <= kMaxBufferBytes)
        logBuilder_ += text + "\r\n";
    else
        ++droppedTexts_;
    if (!ignore)
        CExceptionAlertPopup::Show(text);
}

void GlobalExceptionHandler::SendErrorLog()
{
    if (!is_send_error || (logBuilder_.empty() && droppedTexts_ == 0))
        return;
    if (stopwatchSeconds() < static_cast<double>(send_error_interval))
        return;
    std::string message = std::move(logBuilder_);
    if (droppedTexts_ > 0)
        message += fmt::format("({} more exceptions not collected: the log was full)\r\n", droppedTexts_);
    logBuilder_.clear();
    droppedTexts_ = 0;
    stopwatchStart_ = lumar::Time::realtimeSinceStartupAsDouble();
    CApiSender::SendClientLog(Protocol::ClientLogReq(kFatal, std::move(message)));
}

} // namespace ExpansionMap

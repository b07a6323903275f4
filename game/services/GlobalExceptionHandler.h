#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace ExpansionMap
{

// Watches the log for exception lines: collects each one (dated) in a buffer, shows it in the
// exception alert unless `ignore`, and once per frame sends the buffer to the game server as one
// FATAL client log when `is_send_error` is on and `send_error_interval` seconds of real time have
// passed since the handler's creation or its last send. The game root sets the three switches from
// the account's run-time options. Collected texts have their secret values masked. The buffer holds
// at most kMaxBufferBytes; texts beyond that are counted and the count sent in their place.
// Exception lines logged on other threads (the embedded game server's workers) wait for the next
// frame and are handled then, on the main thread.
class GlobalExceptionHandler : public lumar::Component
{
public:
    static inline bool ignore = false;
    static inline bool is_send_error = false;
    static inline int send_error_interval = std::numeric_limits<int>::max(); // seconds
    static constexpr std::size_t kMaxBufferBytes = 256 * 1024;

    // Keeps its object across scene loads and starts listening to the log.
    void Awake() override;
    void OnDestroy() override;
    // Handles the lines of other threads, then SendErrorLog.
    void Update() override;

    // Only `type` Exception is collected; other types are ignored.
    void HandleException(const std::string& condition, const std::string& stackTrace, lumar::LogLevel type);
    // Sends and empties the buffer when sending is on, it is not empty and the interval has passed.
    void SendErrorLog();

    const std::string& logBuilder() const { return logBuilder_; }
    // Seconds since the creation or the last send.
    double stopwatchSeconds() const;

private:
    static constexpr std::size_t kMaxWaitingTexts = 256;

    // Exception lines of other threads; shared with the log listener, which may still run on another
    // thread after the handler is gone.
    struct Inbox
    {
        std::thread::id mainThread;
        std::mutex lock;
        std::vector<std::string> waiting;
        std::size_t dropped = 0;
    };

    std::string logBuilder_;
    std::size_t droppedTexts_ = 0;
    double stopwatchStart_ = 0.0;
    int listener_ = 0;
    bool listening_ = false;
    std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
};

} // namespace ExpansionMap

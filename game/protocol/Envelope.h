#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/protocol/ErrorCode.h"

namespace ExpansionMap::Protocol
{
// Constant sets carried in messages.
enum class PLATFORMTYPE : uint8_t
{
    NONE = 0,
    GOOGLE = 1,
    APPLE = 2,
    ENGINEEDITOR = 3,
    SOCIAL = 4,
    GALAXYSTORE = 5,
};

enum class USER_ROLE_TYPE : uint8_t
{
    PLAYER = 0,
    TESTER = 1,
    GOD = 99,
};

// What a purchased item or a mail grants.
enum class REWARD_TYPE : uint8_t
{
    INSTANT_PRODUCT = 0,
    CHARACTER = 1,
    PEARL = 2,
    PACKAGE = 3,
    GEM = 4,
    BOOSTER = 5,
    VITALITY = 6,
    MIDAS_TAP = 7,
    UNKNOWN = 127,
};

struct ServerStatus
{
    static constexpr uint8_t RUNNING = 0;
    static constexpr uint8_t READY_TO_GLOBAL_OPEN = 1;
};

struct ServerLogLevel
{
    static constexpr int32_t DEBUG = 0;
    static constexpr int32_t INFO = 1;
    static constexpr int32_t WARN = 2;
    static constexpr int32_t ERROR = 3;
    static constexpr int32_t FATAL = 4;
};

// What a pearl payment buys.
struct CashPaymentContent
{
    static constexpr uint8_t PURCHASE_INSTANT_PRODUCT = 1;
    static constexpr uint8_t PURCHASE_BOOSTER = 2;
    static constexpr uint8_t PURCHASE_CHARACTER = 3;
    static constexpr uint8_t PURCHASE_ARTIFACT = 4;
    static constexpr uint8_t LEVELUP_ARTIFACT = 5;
    static constexpr uint8_t LEVELUP_SKILL = 6;
    static constexpr uint8_t PURCHASE_FISH_TANK = 7;
    static constexpr uint8_t TAKE_ATTENDANCE_REWARD = 101;
    static constexpr uint8_t TAKE_ACHIEVEMENT_REWARD = 102;
    static constexpr uint8_t TAKE_VIDEO_REWARD = 103;
};

// The outcome of a call: inside every acknowledgement, and the bare body of an HTTP error reply.
struct Result
{
    ErrorCode errorCode = ErrorCode::Success;
    std::string errorMsg;

    Result() = default;
    // The message is the code's name.
    explicit Result(ErrorCode code) : errorCode(code), errorMsg(ErrorCodeName(code)) {}
    Result(ErrorCode code, std::string message) : errorCode(code), errorMsg(std::move(message)) {}
    // Code Unknown (9999).
    explicit Result(std::string message) : errorCode(ErrorCode::Unknown), errorMsg(std::move(message)) {}

    bool IsSuccess() const { return errorCode == ErrorCode::Success; }

    template <class S, class V> static void Members(S& s, V& v)
    {
        v("errorCode", s.errorCode);
        v("errorMsg", s.errorMsg);
    }
};

// The same two members as Result under its own name; no call uses it.
struct ErrorCodeAck
{
    ErrorCode errorCode = ErrorCode::Success;
    std::string errorMsg;

    ErrorCodeAck() = default;
    explicit ErrorCodeAck(ErrorCode code) : errorCode(code), errorMsg(ErrorCodeName(code)) {}
    ErrorCodeAck(ErrorCode code, std::string message) : errorCode(code), errorMsg(std::move(message)) {}
    explicit ErrorCodeAck(std::string message) : errorCode(ErrorCode::Unknown), errorMsg(std::move(message))
    {
    }

    template <class S, class V> static void Members(S& s, V& v)
    {
        v("errorCode", s.errorCode);
        v("errorMsg", s.errorMsg);
    }
};

// Base of every request. Only the login request overwrites dbid (with the id kept on the device, or
// null when there is none).
struct RequestBase
{
    static constexpr const char* kDefaultDbid = "rhfsrnzu";

    std::optional<std::string> dbid = std::string(kDefaultDbid);

    template <class S, class V> static void Members(S& s, V& v) { v("dbid", s.dbid); }
};

// Base of every acknowledgement but SavePlayDataAck.
struct ResponseBase
{
    Result result;

    template <class S, class V> static void Members(S& s, V& v) { v("result", s.result); }
};

} // namespace ExpansionMap::Protocol

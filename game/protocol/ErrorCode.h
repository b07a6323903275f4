#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "game/base/EnumNames.h"

namespace ExpansionMap::Protocol
{
// Outcome codes of a server call; the names are the texts shown in error dialogs. 9010, 9011 and 9018
// are made by the client (network failure, unreadable failure or time-out, sending while offline).
enum class ErrorCode : int32_t
{
    Success = 0,
    DBError = 9001,
    TokenExpired = 9002,
    InvalidIdx = 9003,
    NotEnoughCash = 9004,
    SnsTokenExpired = 9005,
    AlreadyUsedReceipt = 9006,
    InvalidReceipt = 9007,
    InvalidParam = 9008,
    Ban = 9009,
    NetworkError = 9010,
    SystemError = 9011,
    NotFoundAccount = 9012,
    AlreadyExists = 9013,
    NotExists = 9014,
    NotExistsAccount = 9015,
    SandboxSuccess = 9016,
    AccountFull = 9017,
    KeepOfflinePlay = 9018,
    ServerError = 9996,
    Overflow = 9997,
    Pong = 9998,
    Unknown = 9999,
};

// The code's name ("KeepOfflinePlay"); a number outside the table as its decimal text.
std::string ErrorCodeName(ErrorCode code);

} // namespace ExpansionMap::Protocol

namespace ExpansionMap
{
template <> struct EnumNames<Protocol::ErrorCode>
{
    using E = Protocol::ErrorCode;
    static constexpr std::array<std::pair<E, std::string_view>, 23> kNames{{
        {E::Success, "Success"},
        {E::DBError, "DBError"},
        {E::TokenExpired, "TokenExpired"},
        {E::InvalidIdx, "InvalidIdx"},
        {E::NotEnoughCash, "NotEnoughCash"},
        {E::SnsTokenExpired, "SnsTokenExpired"},
        {E::AlreadyUsedReceipt, "AlreadyUsedReceipt"},
        {E::InvalidReceipt, "InvalidReceipt"},
        {E::InvalidParam, "InvalidParam"},
        {E::Ban, "Ban"},
        {E::NetworkError, "NetworkError"},
        {E::SystemError, "SystemError"},
        {E::NotFoundAccount, "NotFoundAccount"},
        {E::AlreadyExists, "AlreadyExists"},
        {E::NotExists, "NotExists"},
        {E::NotExistsAccount, "NotExistsAccount"},
        {E::SandboxSuccess, "SandboxSuccess"},
        {E::AccountFull, "AccountFull"},
        {E::KeepOfflinePlay, "KeepOfflinePlay"},
        {E::ServerError, "ServerError"},
        {E::Overflow, "Overflow"},
        {E::Pong, "Pong"},
        {E::Unknown, "Unknown"},
    }};
};
} // namespace ExpansionMap

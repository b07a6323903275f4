/*
 * Pins the number and name of each listed error code, and how a result built from a code, a
 * message or both fills in the rest. ErrorCodeName supplies the names, and they also become the
 * default message of a result or acknowledgement built from a code alone.
 */
#include <gtest/gtest.h>

#include "game/protocol/Envelope.h"

using namespace ExpansionMap::Protocol;

TEST(ErrorCodeTests, EveryCodeHasItsName)
{
    const std::pair<int, const char*> table[] = {
        {0, "Success"},
        {9001, "DBError"},
        {9002, "TokenExpired"},
        {9003, "InvalidIdx"},
        {9004, "NotEnoughCash"},
        {9005, "SnsTokenExpired"},
        {9006, "AlreadyUsedReceipt"},
        {9007, "InvalidReceipt"},
        {9008, "InvalidParam"},
        {9009, "Ban"},
        {9010, "NetworkError"},
        {9011, "SystemError"},
        {9012, "NotFoundAccount"},
        {9013, "AlreadyExists"},
        {9014, "NotExists"},
        {9015, "NotExistsAccount"},
        {9016, "SandboxSuccess"},
        {9017, "AccountFull"},
        {9018, "KeepOfflinePlay"},
        {9996, "ServerError"},
        {9997, "Overflow"},
        {9998, "Pong"},
        {9999, "Unknown"},
    };
    for (const auto& [code, name] : table)
        EXPECT_EQ(ErrorCodeName(static_cast<ErrorCode>(code)), name) << code;
}

TEST(ErrorCodeTests, ACodeOutsideTheTableIsNamedByItsNumber)
{
    // 9019 is the first number after the run 9001 to 9018, so it has no name and comes back as its
    // own decimal digits, sign included for -1.
    EXPECT_EQ(ErrorCodeName(static_cast<ErrorCode>(9019)), "9019");
    EXPECT_EQ(ErrorCodeName(static_cast<ErrorCode>(-1)), "-1");
}

TEST(ErrorCodeTests, ResultConstructors)
{
    EXPECT_EQ(Result().errorCode, ErrorCode::Success);
    EXPECT_EQ(Result().errorMsg, "");
    EXPECT_TRUE(Result().IsSuccess());

    const Result offline(ErrorCode::KeepOfflinePlay);
    EXPECT_EQ(static_cast<int>(offline.errorCode), 9018);
    EXPECT_EQ(offline.errorMsg, "KeepOfflinePlay");
    EXPECT_FALSE(offline.IsSuccess());

    // An explicit message wins over the name: "timeout" stays, and "SystemError" is not put in its
    // place.
    const Result both(ErrorCode::SystemError, "timeout");
    EXPECT_EQ(both.errorCode, ErrorCode::SystemError);
    EXPECT_EQ(both.errorMsg, "timeout");

    // A message without a code counts as a failure of unknown kind, 9999, not as success.
    const Result message(std::string("boom"));
    EXPECT_EQ(static_cast<int>(message.errorCode), 9999);
    EXPECT_EQ(message.errorMsg, "boom");

    EXPECT_EQ(ErrorCodeAck(ErrorCode::Ban).errorMsg, "Ban");
    EXPECT_EQ(ErrorCodeAck(std::string("x")).errorCode, ErrorCode::Unknown);
}

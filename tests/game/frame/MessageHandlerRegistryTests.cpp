/*
 * Pins down how game messages travel: handlers are registered under a GAME_MESSAGE, and
 * HandleMessage calls them in registration order with the sender's own argument object before it
 * returns. The dispatch tests let a handler send, register, remove or throw while a dispatch is
 * running; the handlers listed when a send begins are the ones it goes through. The argument tests
 * read values back by position, under the exact type they were packed with. The last tests tie
 * message values to their numbers and names in both directions. Each registry test builds its own
 * registry, so nothing carries over between them.
 */
#include "game/frame/MessageHandlerRegistry.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace ExpansionMap
{
namespace
{

TEST(MessageHandlerRegistryTests, HandlersRunInRegistrationOrderWithTheSameArguments)
{
    MessageHandlerRegistry registry;
    std::vector<std::string> calls;
    // Holds the address each handler received. Comparing it with the sender's object shows that
    // the arguments are passed by reference and not copied per handler; a handler that did not run
    // would leave a null here.
    const GameMessageArgs* seen[3] = {};
    for (int i = 0; i < 3; ++i)
    {
        // The index is captured by value because the handlers run after the loop has ended, when
        // its variable no longer exists. The two records are captured by reference and outlive the
        // dispatch.
        registry.RegisterMessageHandler(GAME_MESSAGE::POST_CREATE_USER,
                                        [&, i](const GameMessageArgs& args)
                                        {
                                            calls.push_back("h" + std::to_string(i));
                                            seen[i] = &args;
                                        });
    }
    const GameMessageArgs args = MakeGameMessageArgs(7);
    registry.HandleMessage(GAME_MESSAGE::POST_CREATE_USER, args);
    EXPECT_EQ(calls, (std::vector<std::string>{"h0", "h1", "h2"}));
    EXPECT_EQ(seen[0], &args);
    EXPECT_EQ(seen[2], &args);
}

TEST(MessageHandlerRegistryTests, MessageSentByAHandlerIsDispatchedCompletelyBeforeTheNextHandler)
{
    MessageHandlerRegistry registry;
    std::vector<std::string> calls;
    registry.RegisterMessageHandler(GAME_MESSAGE::POST_CREATE_USER,
                                    [&](const GameMessageArgs&) { calls.push_back("post:1"); });
    // This handler sends messages whose own handlers are registered further down. That works
    // because the lookup happens when a message is sent, not when the sender is registered.
    registry.RegisterMessageHandler(
        GAME_MESSAGE::POST_CREATE_USER,
        [&](const GameMessageArgs&)
        {
            calls.push_back("post:2");
            // The call returns only after "timing" and the "next" nested in it have run, so the
            // mailbox message goes out third. A queue that ran nested messages after the current
            // one would put "post:3" ahead of all of them.
            registry.HandleMessage(GAME_MESSAGE::CHECK_TIMING_CONTROL, EmptyGameMessageArgs());
            registry.HandleMessage(GAME_MESSAGE::MAILBOX_GETLIST, EmptyGameMessageArgs());
        });
    registry.RegisterMessageHandler(GAME_MESSAGE::POST_CREATE_USER,
                                    [&](const GameMessageArgs&) { calls.push_back("post:3"); });
    registry.RegisterMessageHandler(GAME_MESSAGE::CHECK_TIMING_CONTROL,
                                    [&](const GameMessageArgs&)
                                    {
                                        calls.push_back("timing");
                                        // A nested send from inside a nested send runs first as well.
                                        registry.HandleMessage(GAME_MESSAGE::NEXT_TIMING_CONTROL,
                                                               EmptyGameMessageArgs());
                                    });
    registry.RegisterMessageHandler(GAME_MESSAGE::NEXT_TIMING_CONTROL,
                                    [&](const GameMessageArgs&) { calls.push_back("next"); });
    registry.RegisterMessageHandler(GAME_MESSAGE::MAILBOX_GETLIST,
                                    [&](const GameMessageArgs&) { calls.push_back("mail"); });

    registry.HandleMessage(GAME_MESSAGE::POST_CREATE_USER, EmptyGameMessageArgs());
    EXPECT_EQ(calls, (std::vector<std::string>{"post:1", "post:2", "timing", "next", "mail", "post:3"}));
}

TEST(MessageHandlerRegistryTests, HandlerRegisteredDuringADispatchRunsFromTheNextSend)
{
    MessageHandlerRegistry registry;
    int late = 0;
    // Limits the outer handler to a single registration across both sends.
    bool registered = false;
    registry.RegisterMessageHandler(GAME_MESSAGE::SCREEN_TAP,
                                    [&](const GameMessageArgs&)
                                    {
                                        if (!registered)
                                        {
                                            registered = true;
                                            // Registers for the very message being dispatched, so
                                            // the list grows while it is in use. The running send
                                            // must not pick up the new entry: late is 0 after the
                                            // first send and 1 after the second.
                                            registry.RegisterMessageHandler(GAME_MESSAGE::SCREEN_TAP,
                                                                            [&](const GameMessageArgs&)
                                                                            { ++late; });
                                        }
                                    });
    registry.HandleMessage(GAME_MESSAGE::SCREEN_TAP, EmptyGameMessageArgs());
    EXPECT_EQ(late, 0);
    registry.HandleMessage(GAME_MESSAGE::SCREEN_TAP, EmptyGameMessageArgs());
    EXPECT_EQ(late, 1);
}

TEST(MessageHandlerRegistryTests, HandlerRemovedDuringADispatchStillRunsInThatDispatch)
{
    MessageHandlerRegistry registry;
    int second = 0;
    // Declared ahead of the first handler, which captures it by reference. The real id is filled
    // in after the second registration, and the handler reads it only when the dispatch runs.
    MessageHandlerRegistry::HandlerId secondId = 0;
    registry.RegisterMessageHandler(GAME_MESSAGE::SCREEN_TAP,
                                    [&](const GameMessageArgs&) {
                                        registry.UnregisterMessageHandler(GAME_MESSAGE::SCREEN_TAP, secondId);
                                    });
    secondId =
        registry.RegisterMessageHandler(GAME_MESSAGE::SCREEN_TAP, [&](const GameMessageArgs&) { ++second; });
    // The first handler removes the second before its turn, yet the second still runs and the
    // count becomes 1. The next send no longer finds it, and the count stays there. A handler's
    // captured objects must therefore outlive the dispatch in which it is removed.
    registry.HandleMessage(GAME_MESSAGE::SCREEN_TAP, EmptyGameMessageArgs());
    EXPECT_EQ(second, 1);
    registry.HandleMessage(GAME_MESSAGE::SCREEN_TAP, EmptyGameMessageArgs());
    EXPECT_EQ(second, 1);
}

TEST(MessageHandlerRegistryTests, CallbackRegisteredTwiceRunsTwiceUntilOneRegistrationIsRemoved)
{
    MessageHandlerRegistry registry;
    int count = 0;
    const GameMessageHandler handler = [&](const GameMessageArgs&) { ++count; };
    registry.RegisterMessageHandler(GAME_MESSAGE::CHANGE_COOLTIME, handler);
    // Registering the same callback again makes a separate entry with its own id, so each
    // registration is removed on its own.
    const auto second = registry.RegisterMessageHandler(GAME_MESSAGE::CHANGE_COOLTIME, handler);
    registry.HandleMessage(GAME_MESSAGE::CHANGE_COOLTIME, EmptyGameMessageArgs());
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(registry.UnregisterMessageHandler(GAME_MESSAGE::CHANGE_COOLTIME, second));
    // The id is already used up, so the repeated removal reports false and must not touch the
    // remaining registration. Two calls from the first send and one from the next make 3.
    EXPECT_FALSE(registry.UnregisterMessageHandler(GAME_MESSAGE::CHANGE_COOLTIME, second));
    registry.HandleMessage(GAME_MESSAGE::CHANGE_COOLTIME, EmptyGameMessageArgs());
    EXPECT_EQ(count, 3);
    // The entry stays once made, even when its list is empty again.
    EXPECT_TRUE(registry.HasEntry(GAME_MESSAGE::CHANGE_COOLTIME));
    EXPECT_FALSE(registry.HasEntry(GAME_MESSAGE::SCREEN_TAP));
}

TEST(MessageHandlerRegistryTests, ExceptionInAHandlerEndsTheDispatchAndReachesTheSender)
{
    MessageHandlerRegistry registry;
    int after = 0;
    registry.RegisterMessageHandler(GAME_MESSAGE::ARTIFACT_TAP,
                                    [](const GameMessageArgs& args)
                                    {
                                        // Reading the float as an int is a type error.
                                        (void)GetGameMessageArg<int>(args, 0);
                                    });
    registry.RegisterMessageHandler(GAME_MESSAGE::ARTIFACT_TAP, [&](const GameMessageArgs&) { ++after; });
    // The only argument is a float, so the first handler throws. HandleMessage does not swallow
    // the exception, and the handler after the failing one is not reached.
    EXPECT_THROW(registry.HandleMessage(GAME_MESSAGE::ARTIFACT_TAP, MakeGameMessageArgs(1.5f)),
                 std::bad_any_cast);
    EXPECT_EQ(after, 0);
}

TEST(MessageHandlerRegistryTests, ArgumentsKeepTheirTypesAndEnumerationsAreNotBareIntegers)
{
    // The underlying type is int on purpose: it shows that sharing a representation is not enough
    // to read the value as an int.
    enum class MISSION_TYPE_LIKE : int
    {
        OWN_VITALITY = 2,
    };
    // The values 5 and 2L would fit either integer type, but they are stored as int and long, and
    // a read must name that same type. The text is wrapped in std::string to match the read at
    // index 4.
    const GameMessageArgs args =
        MakeGameMessageArgs(MISSION_TYPE_LIKE::OWN_VITALITY, 5, 2L, true, std::string("key"));
    EXPECT_EQ(GetGameMessageArg<MISSION_TYPE_LIKE>(args, 0), MISSION_TYPE_LIKE::OWN_VITALITY);
    EXPECT_THROW((void)GetGameMessageArg<int>(args, 0), std::bad_any_cast);
    EXPECT_EQ(GetGameMessageArg<int>(args, 1), 5);
    EXPECT_THROW((void)GetGameMessageArg<long>(args, 1), std::bad_any_cast);
    EXPECT_EQ(GetGameMessageArg<long>(args, 2), 2L);
    EXPECT_TRUE(GetGameMessageArg<bool>(args, 3));
    EXPECT_EQ(GetGameMessageArg<std::string>(args, 4), "key");
    // Five arguments have the indexes 0 to 4, so 5 is the first one past the end. This is reported
    // as a range error, distinct from the type error above.
    EXPECT_THROW((void)GetGameMessageArg<int>(args, 5), std::out_of_range);
}

TEST(GameMessageTests, MembersKeepTheirNumbersAndNames)
{
    struct Case
    {
        GAME_MESSAGE message;
        int value;
        const char* name;
    };
    // A sample of the enumeration, with gaps in the numbers between rows. The text must match the
    // enumerator letter for letter, so renaming a member or inserting one ahead of these rows
    // makes a check fail.
    const Case cases[] = {
        {GAME_MESSAGE::NONE, 0, "NONE"},
        {GAME_MESSAGE::ON_ENTER_GAME, 1, "ON_ENTER_GAME"},
        {GAME_MESSAGE::POST_CREATE_USER, 3, "POST_CREATE_USER"},
        {GAME_MESSAGE::USER_LOAD_FINISHED, 4, "USER_LOAD_FINISHED"},
        {GAME_MESSAGE::START_INTRO, 5, "START_INTRO"},
        {GAME_MESSAGE::SCREEN_TAP, 7, "SCREEN_TAP"},
        {GAME_MESSAGE::SHOW_UNLOCKED_FISH_POPUP, 11, "SHOW_UNLOCKED_FISH_POPUP"},
        {GAME_MESSAGE::CHANGE_COOLTIME, 41, "CHANGE_COOLTIME"},
        {GAME_MESSAGE::LEVELUP_CORAL, 48, "LEVELUP_CORAL"},
        {GAME_MESSAGE::CORAL_BUNUSUP_EFFECT, 52, "CORAL_BUNUSUP_EFFECT"},
        {GAME_MESSAGE::RECEIVE_DEAILY_MISSION_FINAL_REWARD, 90, "RECEIVE_DEAILY_MISSION_FINAL_REWARD"},
        {GAME_MESSAGE::CLEAR_WAITING_INAPP_LIST, 101, "CLEAR_WAITING_INAPP_LIST"},
        {GAME_MESSAGE::MAKE_EFFECT_POOL, 103, "MAKE_EFFECT_POOL"},
        {GAME_MESSAGE::GIFTBOX_OPEN, 153, "GIFTBOX_OPEN"},
        {GAME_MESSAGE::MIDASTAP_BUY, 161, "MIDASTAP_BUY"},
        {GAME_MESSAGE::HIDE_UI, 169, "HIDE_UI"},
        {GAME_MESSAGE::HIDE_POPUP_GIFTBOX, 173, "HIDE_POPUP_GIFTBOX"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(static_cast<int>(c.message), c.value) << c.name;
        EXPECT_EQ(GameMessageName(c.message), c.name);
        EXPECT_EQ(GameMessageFromName(c.name), c.message);
    }
    EXPECT_EQ(GameMessageName(static_cast<GAME_MESSAGE>(174)), "");
    // An unknown name gives no value at all instead of falling back to NONE, which is a real
    // member with the number 0.
    EXPECT_FALSE(GameMessageFromName("NOT_A_MESSAGE").has_value());
}

TEST(GameMessageTests, EveryValueHasADistinctNameThatReadsBack)
{
    // Counting up relies on the values running from 0 to kGameMessageCount - 1 without a hole; a
    // number with no name stops the test at the assertion.
    for (int value = 0; value < kGameMessageCount; ++value)
    {
        const auto message = static_cast<GAME_MESSAGE>(value);
        const auto name = GameMessageName(message);
        ASSERT_FALSE(name.empty()) << value;
        // Reading the name back also proves that names are distinct: if two values shared one, the
        // lookup could return only one of them and the other would fail here.
        EXPECT_EQ(GameMessageFromName(name), message) << name;
    }
}

} // namespace
} // namespace ExpansionMap

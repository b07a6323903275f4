// The artifact manager: models of the saved entries, the three ability sums, the one automatic-tap
// loop on the test clock, and the unlocks and level-ups paid in pearls.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/base/Service.h"
#include "game/progression/CArtifactManager.h"
#include "game/progression/CArtifactObject.h"
#include "game/progression/IArtifactViews.h"
#include "game/protocol/Envelope.h"
#include "game/tables/RefArtifact.h"
#include "game/tables/RefArtifactLevel.h"
#include "game/userdata/ArtifactManagement.h"
#include "tests/game/progression/ProgressionFixture.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap
{
namespace
{
using Artifact::ArtifactManager;
using Artifact::CModel;
using Kind = Artifact::Define::SKILL_KIND;
using State = Artifact::Define::ACTIVATE_STATE;

// Records what the manager asks of the screens; payments wait until the test answers them.
class FakeViews final : public Artifact::IArtifactViews
{
public:
    // A payment the manager has asked for and the test has not yet answered. onPaid is kept after
    // it is called, so a test can deliver the same answer twice.
    struct Payment
    {
        Protocol::CashPaymentReq request;
        int cost = 0;
        std::function<void(const Protocol::CashPaymentAck&)> onPaid;
    };

    // Returns without calling onPaid, which leaves the manager in the state between request and
    // answer. Tests check there that nothing has changed yet, then call Answer, or never do.
    void ShowCashPayment(const Protocol::CashPaymentReq& request, int cost,
                         std::function<void(const Protocol::CashPaymentAck&)> onPaid) override
    {
        payments.push_back({request, cost, std::move(onPaid)});
    }
    void ShowPearlGuide() override { events.push_back("pearl guide"); }
    void HideLevelUpPopup() override { events.push_back("hide level-up popup"); }
    void RefreshIncomes() override { events.push_back("incomes"); }
    // Joins the text key and the artifact's idx into one event, for example
    // "textlog_purchase_artifact 1", so that one Count checks both the kind of toast and its row.
    void ShowPurchaseToast(std::string_view key, const RefArtifact& row) override
    {
        events.push_back(std::string(key) + " " + std::to_string(row.idx));
    }
    void PlayEffectSound(std::string_view clip) override { events.push_back("sound " + std::string(clip)); }
    void SavePlayDataToServer() override { events.push_back("server save"); }
    void BeginLevelUpScene(int view) override { events.push_back("scene begin " + std::to_string(view)); }
    void EndLevelUpScene() override { events.push_back("scene end"); }

    // Matches whole strings, so the argument has to be spelled exactly as recorded, number
    // included: "scene begin 5", not "scene begin". An event that never came gives 0.
    int Count(const std::string& event) const
    {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    // The server's success answer to payment i.
    void Answer(size_t i)
    {
        // The answer echoes the type and idx of the stored request and leaves the other fields at
        // their defaults. The payment stays in the list, and an index without a payment makes at()
        // throw, which fails the test.
        Protocol::CashPaymentAck ack;
        ack.contents_type = payments.at(i).request.contents_type;
        ack.contents_idx = payments.at(i).request.contents_idx;
        payments.at(i).onPaid(ack);
    }

    std::vector<Payment> payments;
    // Calls of different kinds share this one list in the order they came, written as text.
    // Payments are kept apart because they carry a callback.
    std::vector<std::string> events;
};

// One artifact as a test describes it. ArtifactTable and LevelTable both read the same rows, so
// the two tables agree on idx and kind.
struct ArtifactRow
{
    int idx;
    Kind kind;
    // The stone level an unlock needs: with 100 here, a request at stone level 99 is refused.
    int unlock_level;
    std::vector<double> values; // the ability value of levels 0, 1, ...
    // Rows of type "ACTIVE" get no model from the manager, so a test that wants an ability counted
    // keeps the default.
    std::string type = "PASSIVE";
    std::string currency = "PEARL";
};

// Builds the JSON text of the artifact table. The obj_name it writes, "artifact_1" for idx 1, is
// also the name the scene test gives its GameObject, and the two have to stay equal for the
// manager to find the object.
std::string ArtifactTable(const std::vector<ArtifactRow>& rows)
{
    nlohmann::json table = nlohmann::json::array();
    for (const ArtifactRow& r : rows)
        table.push_back({{"idx", r.idx},
                         {"skill_type", r.type},
                         {"skill_kind", std::string(EnumName(r.kind))},
                         {"unlock_level", r.unlock_level},
                         {"currency_type", r.currency},
                         {"obj_name", "artifact_" + std::to_string(r.idx)},
                         {"icon", "IC_" + std::to_string(r.idx)},
                         {"textcode_name", "name"},
                         {"textcode_desc", "desc"}});
    return table.dump();
}

// Builds one row per artifact and level, the level being the position in values. The value goes
// into the column that belongs to the artifact's kind and the other two ability columns stay 0, so
// an artifact can add to one sum only.
std::string LevelTable(const std::vector<ArtifactRow>& rows)
{
    nlohmann::json table = nlohmann::json::array();
    for (const ArtifactRow& r : rows)
        for (size_t level = 0; level < r.values.size(); ++level)
        {
#ifndef __clang__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict" // GCC 12: a false -Wrestrict inside std::string (its bug 105329)
#endif
            // Differs for each artifact and level: idx 1 gives "s100" at level 0 and "s101" at
            // level 1. Tests use this to tell which level's row a payment was built from. It stays
            // unique while an artifact has at most 100 levels.
            const std::string secret = "s" + std::to_string(r.idx * 100 + static_cast<int>(level));
#ifndef __clang__
#pragma GCC diagnostic pop
#endif
            // The cost also tells the levels apart: 100 for the step out of level 0, 110 out of
            // level 1, 120 out of level 2. Tap amounts are whole numbers here, so a fraction in
            // values would be cut off.
            table.push_back(
                {{"idx", r.idx},
                 {"level", level},
                 {"tap_amount", r.kind == Kind::AUTO_SCREEN_TAP ? static_cast<int>(r.values[level]) : 0},
                 {"increase_amount", r.kind == Kind::LIFE_GAIN_INCREASE ? r.values[level] : 0.0},
                 {"cooltime_decrease", r.kind == Kind::SKILL_COOLTIME_DECREASE ? r.values[level] : 0.0},
                 {"anim_idle", "idle"},
                 {"anim_levelup", "levelup"},
                 {"cost", 100 + 10 * static_cast<int>(level)},
                 {"_secret", secret}});
        }
    return table.dump();
}

// Base of the suites in this file. A test first sets tables, saved levels, stone level and pearls,
// then calls Manager(), then sends messages and answers the recorded payments.
class ArtifactManagerTests : public ProgressionTest::ProgressionFixture
{
protected:
    // The base fixture comes first, then the fake views are registered as the service. Both are in
    // place before a test can create the manager.
    void SetUp() override
    {
        ProgressionFixture::SetUp();
        guard.emplace(views);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the views are withdrawn while the base fixture's objects still
        // exist.
        guard.reset();
        ProgressionFixture::TearDown();
    }

    // Tables of these artifacts; the saved levels given per idx (others at 0).
    void UseArtifacts(const std::vector<ArtifactRow>& rows, const std::vector<ArtifactData>& saved)
    {
        // Replaces both tables and the whole saved artifact data. Call it before Manager(), which
        // builds its models once and does not rebuild them on later calls.
        UseTables({{"Table/main/main_artifact", ArtifactTable(rows)},
                   {"Table/main/main_artifact_level", LevelTable(rows)}});
        ArtifactManagement management;
        management.datas = saved;
        user->userData().artifactManagement = management;
    }
    // The manager as the composition root makes it.
    ArtifactManager& Manager()
    {
        // Only the first call attaches and fills the manager; later calls return the same one.
        // Scene objects the artifacts should use must exist before that first call, and the sums
        // are calculated last, once the models are there.
        if (manager == nullptr)
        {
            manager = &Attach<CArtifactManager>();
            manager->CreateModel();
            manager->CreateArtifactObject();
            manager->CalculateArtifactAbilityOfAll();
        }
        return *manager;
    }
    // Hands the message straight to the user, as the popup's confirm would. The arguments are read
    // by position, so currency, idx and cost must keep this order.
    void Send(GAME_MESSAGE message, SHOP_PURCHASE_CURRENCY currency, int idx, int cost)
    {
        user->HandleMessage(message, MakeGameMessageArgs(currency, idx, cost));
    }
    // Reads the saved data, not the manager's model, so a test can check that both were changed.
    // The entry must exist, because the result of Find is used without a null check.
    int SavedLevel(int idx) { return user->userData().artifactManagement.Find(idx)->level; }
    void Pearls(int64_t amount) { user->account().UpdateCash(amount); }

    FakeViews views;
    // Declared after views, so it is destroyed first and the service is gone before the fake it
    // refers to. It is optional because SetUp and TearDown decide when the registration starts and
    // ends.
    std::optional<ScopedServices<Artifact::IArtifactViews>> guard;
    // Not owned here, and null until the first Manager() call.
    ArtifactManager* manager = nullptr;
};

// One set of artifacts with their saved levels, and the three results expected from them. Each
// case fills in all three, so a kind that leaked into another sum would show.
struct SumCase
{
    const char* name;
    std::vector<ArtifactRow> rows;
    std::vector<ArtifactData> saved;
    // Taps per second, while the table holds taps per minute: 30 in the table is 0.5 here.
    float tapAmount;
    // A multiplier made from percentages: 250 in the table is 2.5 here. A total below 100 percent
    // gives 1, so an artifact never reduces income.
    float increaseFactor;
    // What remains of a cool-down. The table holds fractions, so 0.2 leaves 0.8.
    float cooltimeFactor;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name in a
// failure, where it would otherwise dump the bytes of the struct.
void PrintTo(const SumCase& c, std::ostream* os)
{
    *os << c.name;
}

class ArtifactSumTests : public ArtifactManagerTests, public ::testing::WithParamInterface<SumCase>
{
};

// Builds the manager from tables and saved levels alone, with no message sent, so the sums must
// already be right after creation. The last check holds for each case, whatever its decrease.
TEST_P(ArtifactSumTests, SumsFollowTheLevelsOfEveryArtifactOfAKind)
{
    const SumCase& c = GetParam();
    UseArtifacts(c.rows, c.saved);
    ArtifactManager& m = Manager();
    EXPECT_FLOAT_EQ(m.Arfiact_TapAmount, c.tapAmount);
    EXPECT_FLOAT_EQ(ArtifactManager::IncreaseFactor(), c.increaseFactor);
    EXPECT_FLOAT_EQ(ArtifactManager::CooltimeFactor(), c.cooltimeFactor);
    EXPECT_GT(ArtifactManager::CooltimeFactor(), 0.0f) << "no cool-down becomes zero";
}

// Sums are taken over a kind before they are converted: 150 and 200 make 350 percent, so 3.5, and
// not 1.5 times 2. Decreases of 0.6 and 0.7 make 1.3, which is cut to kMaxCooltimeDecrease, since
// 1 - 1.3 would be negative. A decrease of -0.5 counts as 0, so the factor stays 1 and does not
// become 1.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArtifactSumTests,
    ::testing::Values(
        SumCase{"NothingOwned", {{1, Kind::LIFE_GAIN_INCREASE, 0, {0, 150}}}, {{1, 0}}, 0.0f, 1.0f, 1.0f},
        SumCase{"Taps30AMinute", {{1, Kind::AUTO_SCREEN_TAP, 0, {0, 30}}}, {{1, 1}}, 0.5f, 1.0f, 1.0f},
        SumCase{"TwoTapArtifactsAddUp",
                {{1, Kind::AUTO_SCREEN_TAP, 0, {0, 30}}, {2, Kind::AUTO_SCREEN_TAP, 0, {0, 30}}},
                {{1, 1}, {2, 1}},
                1.0f,
                1.0f,
                1.0f},
        SumCase{"Income40PercentDoesNotLowerIncome",
                {{1, Kind::LIFE_GAIN_INCREASE, 0, {0, 40}}},
                {{1, 1}},
                0.0f,
                1.0f,
                1.0f},
        SumCase{"Income150PercentIsExact",
                {{1, Kind::LIFE_GAIN_INCREASE, 0, {0, 150}}},
                {{1, 1}},
                0.0f,
                1.5f,
                1.0f},
        SumCase{"Income250Percent", {{1, Kind::LIFE_GAIN_INCREASE, 0, {0, 250}}}, {{1, 1}}, 0.0f, 2.5f, 1.0f},
        SumCase{"Income150And200AddUp",
                {{1, Kind::LIFE_GAIN_INCREASE, 0, {0, 150}}, {2, Kind::LIFE_GAIN_INCREASE, 0, {0, 200}}},
                {{1, 1}, {2, 1}},
                0.0f,
                3.5f,
                1.0f},
        SumCase{"CoolDowns20PercentShorter",
                {{1, Kind::SKILL_COOLTIME_DECREASE, 0, {0, 0.2}}},
                {{1, 1}},
                0.0f,
                1.0f,
                0.8f},
        SumCase{"DecreasePastTheWholeKeepsCoolDownsAboveZero",
                {{1, Kind::SKILL_COOLTIME_DECREASE, 0, {0, 0.6}},
                 {2, Kind::SKILL_COOLTIME_DECREASE, 0, {0, 0.7}}},
                {{1, 1}, {2, 1}},
                0.0f,
                1.0f,
                1.0f - ArtifactManager::kMaxCooltimeDecrease},
        SumCase{"NegativeDecreaseNeverLengthens",
                {{1, Kind::SKILL_COOLTIME_DECREASE, 0, {0, -0.5}}},
                {{1, 1}},
                0.0f,
                1.0f,
                1.0f}),
    [](const ::testing::TestParamInfo<SumCase>& param) { return std::string(param.param.name); });

// A run of equal frames and the number of tap messages it must produce. The time played is delta,
// in seconds, times frames.
struct TapCase
{
    const char* name;
    int level; // of both tap artifacts
    float delta;
    int frames;
    int taps;
};
void PrintTo(const TapCase& c, std::ostream* os)
{
    *os << c.name;
}

class ArtifactTapLoopTests : public ArtifactManagerTests, public ::testing::WithParamInterface<TapCase>
{
};

// Two artifacts of 30 taps a minute make 60 a minute, so each message must carry 1.0. A loop per
// artifact would send twice as many messages with 0.5 in each, and fail both checks.
TEST_P(ArtifactTapLoopTests, OneLoopPaysTheCommonSumOncePerSecondWhateverTheFrameRate)
{
    const TapCase& c = GetParam();
    UseArtifacts({{1, Kind::AUTO_SCREEN_TAP, 0, {0, 30}}, {2, Kind::AUTO_SCREEN_TAP, 0, {0, 30}}},
                 {{1, c.level}, {2, c.level}});
    Manager();
    // Watching starts before the first frame, so a tap sent in the first step is counted too.
    Watch({GAME_MESSAGE::ARTIFACT_TAP});
    driver.Step(c.frames, c.delta);
    const auto taps = ArgsOf(GAME_MESSAGE::ARTIFACT_TAP);
    EXPECT_EQ(static_cast<int>(taps.size()), c.taps);
    for (const auto& args : taps)
        EXPECT_FLOAT_EQ(GetGameMessageArg<float>(args, 0), 1.0f) << "the sum of both, in one message";
}

// The second case depends on the remainder being kept. Frames of 0.3 s pass a whole second at
// frame 4 (1.2 s), frame 7 (2.1 s) and frame 10 (3.0 s), so three taps. A timer set back to 0 at
// each tap would fire at frames 4 and 8 only. In the third case one frame of 2.5 s pays two taps
// and leaves 0.5 s over.
INSTANTIATE_TEST_SUITE_P(Cases, ArtifactTapLoopTests,
                         ::testing::Values(TapCase{"TenSecondsAt60FramesASecond", 1, 1.0f / 60.0f, 600, 10},
                                           TapCase{"FramesOf300MsCarryTheRemainder", 1, 0.3f, 10, 3},
                                           TapCase{"OneFrameOf2500MsPaysTwice", 1, 2.5f, 1, 2},
                                           TapCase{"LockedArtifactsNeverTap", 0, 0.05f, 100, 0}),
                         [](const ::testing::TestParamInfo<TapCase>& param)
                         { return std::string(param.param.name); });

// ---- payments ----

const std::vector<ArtifactRow> kShell = {{1, Kind::AUTO_SCREEN_TAP, 100, {0, 30, 60}}};

// Follows one unlock from message to saved level. The request carries the cost, secret and level
// of the row being left, level 0, and the level moves to 1 only when the answer comes.
TEST_F(ArtifactManagerTests, AnUnlockPaysTheLockedStepAndItsAnswerSetsLevelOneSavedAtOnce)
{
    UseArtifacts(kShell, {{1, 0}});
    // Exactly the unlock level of kShell, the lowest stone level at which the request goes
    // through.
    user->userData().stone.ForceUpdateLevel(100);
    Pearls(1000);
    ArtifactManager& m = Manager();
    Send(GAME_MESSAGE::BUY_ARTIFACT, SHOP_PURCHASE_CURRENCY::PEARL, 1, 100);
    ASSERT_EQ(views.payments.size(), 1u);
    const Protocol::CashPaymentReq& req = views.payments[0].request;
    EXPECT_EQ(req.contents_type, Protocol::CashPaymentContent::PURCHASE_ARTIFACT);
    EXPECT_EQ(req.contents_idx, 1);
    EXPECT_EQ(req.level, 0);
    EXPECT_EQ(req.cash_unsafe, 100);
    EXPECT_EQ(req.secret, "s100") << "the string of the level being left";
    EXPECT_EQ(views.payments[0].cost, 100);
    EXPECT_EQ(m.GetModel(1)->level, 0) << "nothing changes before the server's answer";

    // Counted just before the answer, so the increase checked below cannot come from the setup or
    // the request.
    const int writes = user->writeCount();
    views.Answer(0);
    EXPECT_EQ(m.GetModel(1)->level, 1);
    EXPECT_EQ(SavedLevel(1), 1);
    EXPECT_GT(user->writeCount(), writes) << "a paid level is written at once";
    EXPECT_EQ(views.Count("server save"), 1);
    EXPECT_EQ(views.Count("textlog_purchase_artifact 1"), 1);
    EXPECT_EQ(views.Count("sound appear"), 1);
    EXPECT_FLOAT_EQ(m.Arfiact_TapAmount, 0.5f);

    // Replays the stored callback. By now the model is at level 1, which the first answer already
    // reached, so the second must neither raise the level nor save again.
    views.Answer(0);
    EXPECT_EQ(m.GetModel(1)->level, 1) << "an answer that comes twice applies once";
    EXPECT_EQ(views.Count("server save"), 1);
}

// Both messages go out before either is answered, so both requests are made from level 1 and cost
// 110. Level 2 is also the highest in kShell, which means the level alone could hide a second
// step; the toast and sound counts of 1 show that the second answer did nothing.
TEST_F(ArtifactManagerTests, ALevelUpPaysTheStepOutOfTheCurrentLevelAndTwoConfirmsOfItApplyOnce)
{
    UseArtifacts(kShell, {{1, 1}});
    user->userData().stone.ForceUpdateLevel(100);
    Pearls(1000);
    ArtifactManager& m = Manager();
    Send(GAME_MESSAGE::LEVELUP_ARTIFACT, SHOP_PURCHASE_CURRENCY::PEARL, 1, 110);
    Send(GAME_MESSAGE::LEVELUP_ARTIFACT, SHOP_PURCHASE_CURRENCY::PEARL, 1, 110);
    EXPECT_EQ(views.Count("hide level-up popup"), 2);
    ASSERT_EQ(views.payments.size(), 2u);
    for (const auto& payment : views.payments)
    {
        EXPECT_EQ(payment.request.contents_type, Protocol::CashPaymentContent::LEVELUP_ARTIFACT);
        EXPECT_EQ(payment.request.level, 1);
        EXPECT_EQ(payment.request.cash_unsafe, 110);
        EXPECT_EQ(payment.request.secret, "s101");
    }
    views.Answer(0);
    views.Answer(1);
    EXPECT_EQ(m.GetModel(1)->level, 2) << "both asked for level 2";
    EXPECT_EQ(SavedLevel(1), 2);
    EXPECT_EQ(views.Count("textlog_purchase_levelup 1"), 1);
    EXPECT_EQ(views.Count("sound notification"), 1);
    EXPECT_FLOAT_EQ(m.Arfiact_TapAmount, 1.0f);
}

// Runs ten frames with the payment still open. The model, the saved level, the write count and the
// server saves must all stay as they were, so a payment the player abandons leaves no trace.
TEST_F(ArtifactManagerTests, APaymentThatIsNeverAnsweredChangesNothing)
{
    UseArtifacts(kShell, {{1, 0}});
    user->userData().stone.ForceUpdateLevel(100);
    Pearls(1000);
    ArtifactManager& m = Manager();
    const int writes = user->writeCount();
    Send(GAME_MESSAGE::BUY_ARTIFACT, SHOP_PURCHASE_CURRENCY::PEARL, 1, 100);
    driver.Step(10);
    EXPECT_EQ(m.GetModel(1)->level, 0);
    EXPECT_EQ(SavedLevel(1), 0);
    EXPECT_EQ(user->writeCount(), writes);
    EXPECT_EQ(views.Count("server save"), 0);
}

// A request that must end without a payment. The fields describe the state before it, then the
// message itself, then whether the player is sent to the pearl guide.
struct RefusalCase
{
    const char* name;
    // The currency in the artifact's row, separate from the one the message asks for. Either of
    // them being something other than pearls is enough to refuse.
    std::string rowCurrency;
    int level;
    int stoneLevel;
    int64_t pearls;
    GAME_MESSAGE message;
    SHOP_PURCHASE_CURRENCY currency;
    int idx;
    // True where a lack of pearls is the only obstacle. The other refusals show no guide.
    bool pearlGuide;
};
void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class ArtifactRefusalTests : public ArtifactManagerTests, public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(ArtifactRefusalTests, ARefusedRequestAsksForNoPayment)
{
    const RefusalCase& c = GetParam();
    // A copy, because kShell is const and shared by the tests; this case's currency goes into the
    // copy alone.
    std::vector<ArtifactRow> rows = kShell;
    rows[0].currency = c.rowCurrency;
    UseArtifacts(rows, {{1, c.level}});
    user->userData().stone.ForceUpdateLevel(c.stoneLevel);
    Pearls(c.pearls);
    ArtifactManager& m = Manager();
    // The message names a cost of 100 in each case, even for a level-up priced 110. The case with
    // 109 pearls is still refused, so the price checked is the one in the level row and not the
    // one in the message.
    Send(c.message, c.currency, c.idx, 100);
    EXPECT_TRUE(views.payments.empty());
    EXPECT_EQ(views.Count("pearl guide"), c.pearlGuide ? 1 : 0);
    // Looks at artifact 1 even when the request named idx 9, so an unknown idx must not touch the
    // artifact that exists.
    EXPECT_EQ(m.GetModel(1)->level, c.level);
}

constexpr auto kBuy = GAME_MESSAGE::BUY_ARTIFACT;
constexpr auto kLevelUp = GAME_MESSAGE::LEVELUP_ARTIFACT;
constexpr auto kPearl = SHOP_PURCHASE_CURRENCY::PEARL;

// Each case breaks one condition and meets the others. The limits are tested one below: stone
// level 99 of 100, 99 pearls for a cost of 100, 109 pearls for a cost of 110.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArtifactRefusalTests,
    ::testing::Values(
        RefusalCase{"UnlockBeforeTheStoneLevel", "PEARL", 0, 99, 1000, kBuy, kPearl, 1, false},
        RefusalCase{"UnlockOfAnOwnedArtifact", "PEARL", 1, 100, 1000, kBuy, kPearl, 1, false},
        RefusalCase{"LevelUpAtTheHighestLevel", "PEARL", 2, 100, 1000, kLevelUp, kPearl, 1, false},
        RefusalCase{"LevelUpOfALockedArtifact", "PEARL", 0, 100, 1000, kLevelUp, kPearl, 1, false},
        RefusalCase{"AskedInGems", "PEARL", 0, 100, 1000, kBuy, SHOP_PURCHASE_CURRENCY::GEM, 1, false},
        RefusalCase{"RowPricedInGems", "GEM", 1, 100, 1000, kLevelUp, kPearl, 1, false},
        RefusalCase{"UnknownArtifact", "PEARL", 0, 100, 1000, kBuy, kPearl, 9, false},
        RefusalCase{"TooFewPearlsToUnlock", "PEARL", 0, 100, 99, kBuy, kPearl, 1, true},
        RefusalCase{"TooFewPearlsToLevelUp", "PEARL", 1, 100, 109, kLevelUp, kPearl, 1, true}),
    [](const ::testing::TestParamInfo<RefusalCase>& param) { return std::string(param.param.name); });

// ---- models, objects and the level-up scene ----

TEST_F(ArtifactManagerTests, SavedEntriesWithoutAModelAreSkippedAndLevelsPastTheTableAreClamped)
{
    // Has to exist before Manager(), because the warning about a level past the table is written
    // while the models are built.
    lumar::testing::LogCapture logs;
    // Saved level 7 is cut to 2, the last row of artifact 1, which gives 60 taps a minute or 1.0 a
    // second. Artifact 2 would add 0.5 if its type did not exclude it, so the tap sum also proves
    // that it was skipped.
    UseArtifacts(
        {{1, Kind::AUTO_SCREEN_TAP, 0, {0, 30, 60}}, {2, Kind::AUTO_SCREEN_TAP, 0, {0, 30}, "ACTIVE"}},
        {{1, 7}, {2, 1}, {5, 1}});
    ArtifactManager& m = Manager();
    ASSERT_EQ(m.Models().size(), 1u);
    CModel* model = nullptr;
    ASSERT_TRUE(m.TryGetData(1, model));
    EXPECT_EQ(model->level, 2);
    EXPECT_EQ(model->refArtifactLevel->level, 2);
    EXPECT_FALSE(m.TryGetData(2, model)) << "an active artifact has no model";
    EXPECT_FALSE(m.TryGetData(5, model)) << "an entry without a row";
    EXPECT_FLOAT_EQ(m.Arfiact_TapAmount, 1.0f);
    EXPECT_TRUE(logs.Contains("past its levels"));
}

// The order inside the level-up matters: the sum has to be renewed before CHANGE_COOLTIME is sent.
// A message sent too early would reach its handlers while the factor was still 0.9.
TEST_F(ArtifactManagerTests, ACoolTimeLevelUpSendsChangeCooltimeWithTheNewFactor)
{
    UseArtifacts({{3, Kind::SKILL_COOLTIME_DECREASE, 0, {0, 0.1, 0.2}}}, {{3, 1}});
    Pearls(1000);
    Manager();
    EXPECT_FLOAT_EQ(ArtifactManager::CooltimeFactor(), 0.9f);
    std::vector<float> factorsSeen;
    // Reads the factor while the message is being handled. Reading it after the answer would give
    // 0.8 whichever of the two came first.
    user->RegisterMessageHandler(GAME_MESSAGE::CHANGE_COOLTIME, [&](const GameMessageArgs&)
                                 { factorsSeen.push_back(ArtifactManager::CooltimeFactor()); });
    Send(kLevelUp, kPearl, 3, 110);
    ASSERT_EQ(views.payments.size(), 1u);
    views.Answer(0);
    ASSERT_EQ(factorsSeen.size(), 1u);
    EXPECT_FLOAT_EQ(factorsSeen[0], 0.8f) << "running cool-downs see the new factor";
}

TEST_F(ArtifactManagerTests, AnUnlockShowsTheObjectAndPlaysTheLevelUpSceneOnTheTestClock)
{
    UseArtifacts(kShell, {{1, 0}});
    user->userData().stone.ForceUpdateLevel(100);
    Pearls(1000);
    // Builds the path user / MainEnv(Clone) / artifact / artifact_1 / model. It must be complete
    // before Manager() is called, since that is when the artifact looks for its object.
    lumar::GameObject* env = lumar::GameObject::Create("MainEnv(Clone)");
    env->transform().SetParent(&user->transform());
    lumar::GameObject* group = lumar::GameObject::Create("artifact");
    group->transform().SetParent(&env->transform());
    lumar::GameObject* object = lumar::GameObject::Create("artifact_1");
    object->transform().SetParent(&group->transform());
    lumar::GameObject::Create("model")->transform().SetParent(&object->transform());

    ArtifactManager& m = Manager();
    ASSERT_NE(m.GetModel(1)->GetObject(), nullptr);
    driver.Step(1);
    EXPECT_FALSE(object->activeSelf()) << "a locked artifact's object is hidden";

    // Watched from here on, so messages sent while the manager was created are not in the counts.
    Watch({GAME_MESSAGE::BTN_VIEW_ACTIVE, GAME_MESSAGE::CHANGE_STONE_LOOKING});
    Send(kBuy, kPearl, 1, 100);
    ASSERT_EQ(views.payments.size(), 1u);
    views.Answer(0);
    // Checked before the next frame: the object is shown within the answer itself, while the scene
    // starts in the step that follows.
    EXPECT_TRUE(object->activeSelf());
    driver.Step(1);
    EXPECT_EQ(views.Count("scene begin 5"), 1);
    ASSERT_EQ(CountSent(GAME_MESSAGE::BTN_VIEW_ACTIVE), 1);
    // The first BTN_VIEW_ACTIVE carries false and the second, at the end of the scene, true. The
    // buttons must come back, or the player would be left without them.
    EXPECT_FALSE(GetGameMessageArg<bool>(ArgsOf(GAME_MESSAGE::BTN_VIEW_ACTIVE)[0], 0));
    // Two advances bracket the end of the scene: after about 3 s it is still running, and 0.5 s
    // later the 3.25 s have passed. A change to one of the scene's waits will move these limits.
    driver.AdvanceTime(3.0f, 0.05f);
    EXPECT_EQ(views.Count("scene end"), 0) << "the camera, the wait and the idle pause take 3.25 s";
    driver.AdvanceTime(0.5f, 0.05f);
    EXPECT_EQ(views.Count("scene end"), 1);
    ASSERT_EQ(CountSent(GAME_MESSAGE::BTN_VIEW_ACTIVE), 2);
    EXPECT_TRUE(GetGameMessageArg<bool>(ArgsOf(GAME_MESSAGE::BTN_VIEW_ACTIVE)[1], 0));
    EXPECT_EQ(CountSent(GAME_MESSAGE::CHANGE_STONE_LOOKING), 1);
}

} // namespace
} // namespace ExpansionMap

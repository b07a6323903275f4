// Runs and cool-downs of skills, the recharge, boosters and the Midas tap; artifact levels after load.
#include <gtest/gtest.h>

#include "game/tables/RefBooster.h"
#include "game/tables/RefMidasTap.h"
#include "game/tables/RefSkill.h"
#include "game/tables/RefSkillLevel.h"
#include "game/userdata/ArtifactManagement.h"
#include "game/userdata/Booster.h"
#include "game/userdata/MidasTap.h"
#include "game/userdata/Skill.h"
#include "game/userdata/SkillRecharge.h"
#include "game/frame/SaveJson.h"
#include "tests/game/userdata/UserDataFixture.h"

namespace ExpansionMap::UserDataTest
{
namespace
{
// Exercises timed boosts (skills, recharge, boosters, Midas tap) and the loading of artifact
// levels. The time tests pin the clock with PinNow, start a run and compare the stored end times
// in ticks or ask the record whether it is still running or cooling down. The artifact tests fill
// the records directly or through FromJson and then call PostLoad, which matches them with the
// table. SetUp installs one skill with five levels; tests that need other rows fill them in
// locally or call UseTables again.
class BoostRecordTests : public RecordTest
{
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        UseTables({{"Table/main/main_skill", R"([{"idx": 1, "type": "AUTO_TAP"}])"},
                   {"Table/main/main_skill_level", R"([
                       {"idx": 1, "level": 1, "duration": 30.9, "cooltime": 100},
                       {"idx": 1, "level": 2, "duration": 30.9, "cooltime": 100},
                       {"idx": 1, "level": 3, "duration": 30.9, "cooltime": 100},
                       {"idx": 1, "level": 4, "duration": 30.9, "cooltime": 100},
                       {"idx": 1, "level": 5, "duration": 30.9, "cooltime": 100}])"}});
        // Looked up after UseTables, since the rows have to come from the tables just installed.
        skillRow = RefSkill::Find(1);
        ASSERT_NE(skillRow, nullptr);
        levelRow = RefSkill::FindLevel(1, 1);
        ASSERT_NE(levelRow, nullptr);
    }
    const RefSkill* skillRow = nullptr;
    const RefSkillLevel* levelRow = nullptr;
};

TEST_F(BoostRecordTests, SkillRunThenCooldownShortenedByTheFactor)
{
    Skill skill(1, SKILL_TYPE::NONE, 1);
    // The duration 30.9 is cut to 30 whole seconds. The cool-down starts when the run ends and
    // lasts 100 * 0.9 = 90 s, so it is over 120 s from now. The type NONE is replaced by the one
    // in the skill row.
    skill.ActivateSkill(*skillRow, *levelRow, 0.9f);
    EXPECT_EQ(skill.type, SKILL_TYPE::AUTO_TAP);
    EXPECT_EQ(skill.endDurationTime, NowTicks() + 30 * kSecond);
    EXPECT_EQ(skill.startCooldownTime, skill.endDurationTime);
    EXPECT_EQ(skill.endCooldownTime, NowTicks() + 120 * kSecond);

    // The new factor applies to the full 100 s, not to the 90 s already shortened: 30 + 80 = 110
    // s.
    skill.ChangeCoolTime(0.8f);
    EXPECT_EQ(skill.endCooldownTime, NowTicks() + 110 * kSecond);

    Skill idle(1, SKILL_TYPE::AUTO_TAP, 1);
    // A skill that was never activated has no cool-down to change, so its end must stay 0 instead
    // of becoming a time.
    idle.ChangeCoolTime(0.8f);
    EXPECT_EQ(idle.endCooldownTime, 0);
}

TEST_F(BoostRecordTests, SkillLevelStopsAtItsHighest)
{
    const int top = RefSkill::MaxLevel(1);
    // Keeps the starting level top - 2 below at 1 or more.
    ASSERT_GE(top, 3);
    Skill atTop(1, SKILL_TYPE::AUTO_TAP, top);
    atTop.IncreaseLevel(1);
    EXPECT_EQ(atTop.level, top);
    Skill below(1, SKILL_TYPE::AUTO_TAP, top - 2);
    // The table ends at level 5, so 3 + 5 = 8 is held at 5.
    below.IncreaseLevel(5);
    EXPECT_EQ(below.level, top);
}

TEST_F(BoostRecordTests, FixEndTimeCutsSkillRunsMoreThanTheLimitAheadAndKeepsGrantedBoosterRuns)
{
    struct Case
    {
        int64_t aheadSeconds;
        int64_t limit;
        int64_t expected;
    };
    // A skill end 181 s ahead is cut to 180, and one 179 s ahead stays. For a booster, 21601 s
    // stays although it is over the 21600 s in the limit column, because its start time shows that
    // the whole run was granted.
    const Case cases[] = {{181, 180, 180}, {179, 180, 179}, {21601, 21600, 21601}, {21599, 21600, 21599}};
    for (const Case& c : cases)
    {
        // The limit also picks the record under test: 180 stands for a skill, the other value for
        // a booster.
        if (c.limit == 180)
        {
            Skill skill(1, SKILL_TYPE::AUTO_TAP, 1);
            skill.endDurationTime = NowTicks() + c.aheadSeconds * kSecond;
            skill.FixEndTime();
            EXPECT_EQ(skill.endDurationTime, NowTicks() + c.expected * kSecond) << c.aheadSeconds;
        }
        else
        {
            // Started now: all of it was granted (stacked rewards may pass six hours).
            Booster booster(1, BOOSTER_TYPE::SWIPE);
            booster.startDurationTime = NowTicks();
            booster.endDurationTime = NowTicks() + c.aheadSeconds * kSecond;
            booster.FixEndTime();
            EXPECT_EQ(booster.endDurationTime, NowTicks() + c.expected * kSecond) << c.aheadSeconds;
        }
    }
}

TEST_F(BoostRecordTests, UnsynchronisedClockStopsSkillsButNotBoosters)
{
    Skill skill(1, SKILL_TYPE::AUTO_TAP, 1);
    skill.ActivateSkill(*skillRow, *levelRow, 1.0f);
    RefBooster row;
    row.duration = 600;
    Booster booster(1, BOOSTER_TYPE::SWIPE);
    booster.ActivateBooster(row, 1.0f);
    SkillRecharge recharge;
    recharge.endCooldownTime = NowTicks() + 50 * kSecond;
    // The time stays the same and just the synchronised flag changes, so the answers below depend
    // on the flag and not on elapsed time. Skill and recharge report nothing running, while the
    // booster goes on.
    PinNow(Now(), false);
    EXPECT_FALSE(skill.IsDuration());
    EXPECT_FALSE(skill.IsCooldown());
    EXPECT_FALSE(recharge.IsCooldown());
    EXPECT_EQ(recharge.GetRemainCooldownTime(), 0.0f);
    EXPECT_TRUE(booster.IsDuration());
}

TEST_F(BoostRecordTests, BoughtBoosterCooldownCountsFromActivation)
{
    RefBooster row;
    row.booster_type = BOOSTER_TYPE::PRODUCT_INCREASE;
    row.duration = 3600;
    row.cooltime = 1800;
    Booster booster(1, BOOSTER_TYPE::SWIPE);
    booster.ActivateBooster(row, 1.0f);
    EXPECT_EQ(booster.type, BOOSTER_TYPE::PRODUCT_INCREASE);
    // The run lasts 3600 s and the cool-down 1800 s, both counted from activation. Halfway through
    // the run the cool-down is already over and 1800 s of the run remain.
    PinNow(Now().AddSeconds(1800));
    EXPECT_FALSE(booster.IsCooldown());
    EXPECT_TRUE(booster.IsDuration());
    EXPECT_FLOAT_EQ(booster.GetRemainDurationTime(), 1800.0f);

    // The second run is appended to the end of the first, 3600 + 3600 = 7200 s, although half of
    // the first has passed.
    booster.AddDurationBooster(row);
    EXPECT_EQ(booster.endDurationTime, Now().Ticks() + 7200 * kSecond);
}

TEST_F(BoostRecordTests, TrialCooldownEndsAfterTheTrialRunPlusItsCooltime)
{
    RefBooster row;
    row.duration_trial = 600;
    row.cooltime_trial = 3600;
    Booster booster(1, BOOSTER_TYPE::SWIPE);
    booster.ActivateBoosterTrial(row, 1.0f);
    // The trial has its own cool-down; the fields of the bought booster must stay untouched.
    EXPECT_EQ(booster.startCooldownTime, 0);
    EXPECT_EQ(booster.endCooldownTime, 0);
    // The trial run of 600 s plus 3600 s of cool-down gives 4200 s. At 4199 the cool-down still
    // holds, and at exactly 4200 it is over.
    PinNow(Now().AddSeconds(4199));
    EXPECT_TRUE(booster.IsCooldown_Trial());
    PinNow(Now().AddSeconds(4200));
    EXPECT_FALSE(booster.IsCooldown_Trial());
}

TEST_F(BoostRecordTests, PercentsOfANeverRunSkillOrRechargeAreZero)
{
    Skill skill(1, SKILL_TYPE::AUTO_TAP, 1);
    // Nothing has run, so there is no time span to divide by; the result must be a plain 0, as 0 /
    // 0 in floats would be NaN.
    EXPECT_EQ(skill.GetRemainDurationPercent(), 0.0f);
    EXPECT_EQ(skill.GetElapseCooldownPercent(), 0.0f);
    SkillRecharge recharge;
    EXPECT_EQ(recharge.GetElapseCooldownPercent(), 0.0f);
}

TEST_F(BoostRecordTests, MidasTrialIgnoresTheFactorAndNeedsASynchronisedClock)
{
    RefMidasTap row;
    row.duration_trial = 60.7f;
    row.cooltime_trial = 300;
    MidasTap midas;
    // 60.7 is cut to 60 s. The 300 s of cool-down count from now, not from the end of the run as
    // in the booster trial.
    midas.ActivateTrial(row);
    EXPECT_EQ(midas.endDurationTime_Trial, NowTicks() + 60 * kSecond);
    EXPECT_EQ(midas.endCooldownTime_Trial, NowTicks() + 300 * kSecond);
    EXPECT_TRUE(midas.IsDuration_Tiral());
    PinNow(Now(), false);
    EXPECT_FALSE(midas.IsDuration_Tiral());
    EXPECT_FALSE(midas.IsCooldown_Trial());
}

TEST_F(BoostRecordTests, ArtifactsGetOneEntryPerRowAndTooHighLevelsAreClampedOnce)
{
    std::string levels = "[";
    // Gives artifact 20 the levels 0 to 5, which makes 5 the highest level a saved value can keep.
    for (int level = 0; level <= 5; ++level)
        levels += std::string(level ? "," : "") + R"({"idx": 20, "level": )" + std::to_string(level) + "}";
    levels += "]";
    UseTables(
        {{"Table/main/main_artifact", R"([{"idx": 30, "unlock_level": 30}, {"idx": 10, "unlock_level": 0},
                                                {"idx": 20, "unlock_level": 80}])"},
         {"Table/main/main_artifact_level", levels}});
    ArtifactManagement fresh;
    fresh.PostLoad();
    ASSERT_EQ(fresh.datas.size(), 3u);
    // The table lists 30, 10, 20, but the entries come out sorted by idx. Artifact 10 has
    // unlock_level 0 and starts at level 1; the others start at 0.
    EXPECT_EQ(fresh.datas[0].idx, 10);
    EXPECT_EQ(fresh.datas[0].level, 1);
    EXPECT_EQ(fresh.datas[1].level, 0);
    EXPECT_EQ(fresh.datas[2].level, 0);

    ArtifactManagement saved;
    // Level 7 is above the highest row of artifact 20, and 99 has no row at all.
    saved.datas = {ArtifactData(20, 7), ArtifactData(99, 4)};
    lumar::testing::LogCapture log;
    saved.PostLoad();
    ASSERT_NE(saved.Find(20), nullptr);
    EXPECT_EQ(saved.Find(20)->level, 5);
    EXPECT_EQ(log.Count(lumar::LogLevel::Error, "artifact level is wrong. idx:20, level:7. changed level:5"),
              1);
    ASSERT_NE(saved.Find(99), nullptr); // rows no longer in the table stay
    // The two saved entries plus new ones for rows 10 and 30.
    EXPECT_EQ(saved.datas.size(), 4u);
}

TEST_F(BoostRecordTests, ArtifactsWithManyEntriesWithoutARowSaveWhatReadsBackWhole)
{
    UseTables(
        {{"Table/main/main_artifact", R"([{"idx": 30, "unlock_level": 30}, {"idx": 10, "unlock_level": 0},
                                                {"idx": 20, "unlock_level": 80}])"},
         {"Table/main/main_artifact_level", R"([{"idx": 20, "level": 0}, {"idx": 20, "level": 1},
                                                      {"idx": 20, "level": 2}, {"idx": 20, "level": 3},
                                                      {"idx": 10, "level": 0}, {"idx": 10, "level": 1}])"}});
    // Entries without a row sort before the real ones, and there are more of them than the spare room.
    nlohmann::ordered_json datas = nlohmann::ordered_json::array();
    // The one entry with real progress; it must survive when the list is cut to its cap.
    datas.push_back({{"idx", 20}, {"level", 3}});
    for (int i = 1; i <= static_cast<int>(SaveJson::kSpareEntries) + 10; ++i)
        datas.push_back({{"idx", -i}, {"level", 0}});
    const nlohmann::ordered_json record = {{"datas", datas}};

    ArtifactManagement first;
    ArtifactManagement::FromJson(record, first);
    // PostLoad has to run before ToJson, so that the saved text is the list already matched with
    // the table.
    first.PostLoad();
    const auto saved = first.ToJson();
    EXPECT_LE(first.datas.size(), SaveJson::TableCap(3));
    // Both passes start from the same saved text and must reproduce it exactly, so loading and
    // saving again changes nothing.
    for (int load = 0; load < 2; ++load)
    {
        ArtifactManagement again;
        ArtifactManagement::FromJson(saved, again);
        again.PostLoad();
        ASSERT_NE(again.Find(20), nullptr) << "load " << load;
        EXPECT_EQ(again.Find(20)->level, 3) << "load " << load;
        EXPECT_EQ(again.ToJson(), saved) << "load " << load;
    }
}

} // namespace
} // namespace ExpansionMap::UserDataTest

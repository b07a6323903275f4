// A late-game save: every fish owned and placed over many tanks, every coral at a high level, a long
// unlock history and full achievement records. Measures the player object's save (serialise both
// records, write them to the SQLite store, flush) and the server export (JSON -> LZF -> Base64) beside
// raw liblzf on the same text.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include <lzf.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePrefsBackend.h"
#include "game/economy/GameFormula.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefBooster.h"
#include "game/tables/RefCoral.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefItem.h"
#include "game/tables/RefSkill.h"
#include "game/userdata/CUser.h"
#include "game/userdata/CUserDataQueryManager.h"
#include "game/userdata/LzfCodec.h"

namespace
{
using namespace ExpansionMap;

// Distinct unlock counters of a long game: every fish, class, family and movement target of the photo,
// bubble and count kinds, the object photos and the booster kinds.
constexpr int kUnlockHistory = 1000;

// The player, tables and save file that all the benchmarks below share. Members are destroyed in
// reverse order after the destructor's body, so the tables go before the driver.
struct LateGame
{
    std::filesystem::path file;
    lumar::TestDriver driver;
    std::unique_ptr<CTableManager> tables;
    CUser* user = nullptr;

    // The order matters: the store is in place before the user exists, and the tables are current
    // and loaded before Fill reads them.
    LateGame()
    {
        // The process id keeps two benchmark runs at the same time from sharing a file.
        file = std::filesystem::temp_directory_path() /
               ("lumar_save_bench_" + std::to_string(getpid()) + ".sqlite");
        // A leftover file under the same process id would otherwise bring its old contents into
        // this run.
        std::filesystem::remove(file);
        lumar::prefs::PlayerPrefs::SetBackend(std::make_unique<lumar::prefs::SqlitePrefsBackend>(file));
        tables = std::make_unique<CTableManager>();
        tables->SetTextLoader(CTableManager::DefaultTextLoader());
        tables->MakeCurrent();
        tables->LoadCommon();
        tables->Initialize(MAP_CODE::main);
        GameFormula::Initialize();
        user = &lumar::GameObject::Create("user")->AddComponent<CUser>();
        user->Initialize(CUser::Account{});
        user->CreateUser(MAP_CODE::main);
        Fill(user->userData());
    }
    ~LateGame()
    {
        // Drops the backend before its files are deleted.
        lumar::prefs::PlayerPrefs::SetBackend(nullptr);
        std::filesystem::remove(file);
        // SQLite keeps these two side files next to a database in write-ahead mode. Removing a
        // file that is not there is no error.
        std::filesystem::remove(file.string() + "-wal");
        std::filesystem::remove(file.string() + "-shm");
    }

    // Writes straight into the record instead of playing through the game's actions. Sizes follow
    // the loaded tables, so the record grows when fish, corals, skills or boosters are added.
    static void Fill(UserData& u)
    {
        const auto& t = CTableManager::Tables();
        u.vitality.UpdateVitality(BigInteger(4.2e9, 3100));
        u.stone.level = 2800;
        u.stone.evolutionLevel = 2;
        u.stone.growth.vitality = BigInteger(1.7e9, 2900);
        u.stone.growth.upgradeCost = BigInteger(9.1e9, 3050);
        for (const auto& row : t.corals)
        {
            Coral coral(row.idx, 2500, 250);
            coral.growth->vitality = BigInteger(3.3e9, 2700);
            coral.growth->upgradeCost = BigInteger(6.6e9, 2750);
            u.corals.push_back(coral);
        }
        // The tanks must be added before the fish loop, which takes a remainder by their number
        // and would divide by zero with none.
        for (const RefItem* tank : RefItem::FindAll(ITEM_TYPE::TANK_PRESET))
            u.fishManagement.tankInventory.AddTank(*tank);
        for (size_t i = 0; i < t.fishes.size(); ++i)
        {
            const RefFish& fish = t.fishes[i];
            u.fishManagement.fishInventory.Add(fish, 6);
            auto& tanks = u.fishManagement.tankInventory.tanks;
            // Fish are dealt out to the tanks in turn: with 5 tanks, fish 7 goes to tank 2.
            tanks[i % tanks.size()].Add(fish, 3);
            u.unlockManagement.unlockedFishInventory.Add(fish.idx);
            u.achievementInventory.IncreaseCollectFish(fish.idx);
        }
        for (int i = 0; i < kUnlockHistory; ++i)
        {
            // The type runs from 1 to 38 and starts again: i = 37 gives 38, i = 38 gives 1. The
            // object id is i itself, so no two actions are alike.
            UnlockAction action(static_cast<FISH_UNLOCK_CONDITION_TYPE>(1 + i % 38), i);
            action.object_id = i;
            action.duoFish = DuoFish(i % 50, i % 31);
            u.unlockManagement.unlockProgress.actions.push_back(action);
        }
        for (const auto& row : t.skills)
            u.skills.emplace_back(row.idx, row.type, 10);
        for (const auto& row : t.boosters)
            u.boosters.emplace_back(row.idx, row.booster_type);
        for (auto& skill : u.skills)
            skill.endCooldownTime = 639'000'000'000'000'000;
        // Changes only the records already present and adds none.
        for (auto& record : u.achievementInventory.tierAchievements)
            record.progressBigInt = BigInteger(5.5e9, 400);
        for (int seq = 0; seq < 40; ++seq)
            u.tutorialManagement.SetProgress(seq, 9);
    }
};

// Built on the first call, outside the timed loops, and destroyed at normal exit, which removes
// the files. Every benchmark works on this one user, so a change made by one is seen by those that
// run after it.
LateGame& Game()
{
    static LateGame game;
    return game;
}

void BM_SaveLateGameRecord(benchmark::State& state)
{
    LateGame& game = Game();
    for (auto _ : state)
        game.user->SaveToFile();
    // Serialised once more after the loop, only to report the size.
    state.counters["record_bytes"] = static_cast<double>(CUser::Serialize(game.user->userData()).size());
}
BENCHMARK(BM_SaveLateGameRecord)->Unit(benchmark::kMillisecond);

// The same record without SaveToFile, to set the cost of serialising against the whole save.
void BM_SerializeLateGameRecord(benchmark::State& state)
{
    LateGame& game = Game();
    for (auto _ : state)
        benchmark::DoNotOptimize(CUser::Serialize(game.user->userData()));
}
BENCHMARK(BM_SerializeLateGameRecord)->Unit(benchmark::kMillisecond);

void BM_ToJsonLateGameRecord(benchmark::State& state)
{
    LateGame& game = Game();
    for (auto _ : state)
        benchmark::DoNotOptimize(game.user->userData().ToJson());
}
BENCHMARK(BM_ToJsonLateGameRecord)->Unit(benchmark::kMillisecond);

void BM_ExportLateGameRecord(benchmark::State& state)
{
    LateGame& game = Game();
    // The text is made once, so the loop times Encode alone.
    const std::string text = CUser::Serialize(game.user->userData());
    std::string encoded;
    for (auto _ : state)
    {
        encoded = CUserDataQueryManager::Encode(text);
        benchmark::DoNotOptimize(encoded.data());
    }
    // Throughput counts the bytes of input text, not of the encoded output, so it compares
    // directly with the raw LZF benchmark.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["text_bytes"] = static_cast<double>(text.size());
    // Compressed separately here because the loop keeps only the final encoded string.
    state.counters["lzf_bytes"] = static_cast<double>(LzfCodec::Compress(text).bytes.size());
    state.counters["base64_bytes"] = static_cast<double>(encoded.size());
}
BENCHMARK(BM_ExportLateGameRecord)->Unit(benchmark::kMillisecond);

void BM_RawLzfLateGameRecord(benchmark::State& state)
{
    LateGame& game = Game();
    const std::string text = CUser::Serialize(game.user->userData());
    // lzf_compress returns 0 when the output does not fit. Twice the input is ample, as LZF adds
    // only about one byte in 32 to text it cannot shrink.
    std::string out(text.size() * 2, '\0');
    for (auto _ : state)
    {
        const unsigned n = lzf_compress(text.data(), static_cast<unsigned>(text.size()), out.data(),
                                        static_cast<unsigned>(out.size()));
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_RawLzfLateGameRecord)->Unit(benchmark::kMillisecond);

void BM_ImportLateGameRecord(benchmark::State& state)
{
    LateGame& game = Game();
    // Saves first, so that the store holds the full record before the rows are read from it.
    game.user->SaveToFile();
    std::vector<UserPlayData> rows;
    for (const auto& [idx, data] : CUserDataQueryManager::GetCompressedUserData())
        rows.push_back(UserPlayData{idx, data, 0});
    // The same rows are imported each time, so every pass does the work of replacing the local
    // data with an equal record.
    for (auto _ : state)
        benchmark::DoNotOptimize(CUserDataQueryManager::OverwriteToLocalData(rows).ok);
}
BENCHMARK(BM_ImportLateGameRecord)->Unit(benchmark::kMillisecond);

} // namespace

/*
 * Queues table and level-cache files to be read and parsed on worker threads, so the loading
 * thread can find them ready when it gets to them. Names become paths, and each path gets one
 * entry in prefetched, whose work function is set before the entry is posted to the pool.
 * Whichever thread reaches an entry first runs it, and the results stay in the entry.
 * DropPrefetched later cancels and removes entries by path prefix. With a load thread count of 1,
 * or without defaultLoader, nothing is queued.
 */
#include "game/tables/CTableManager.h"
#include "game/tables/CTableManager_local.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/tables/TableJson.h"
#include "game/tables/TableLoadPool.h"

// Reading tables and level caches ahead of their turn on the load pool's threads.

namespace ExpansionMap
{
using namespace TableManagerDetail;

namespace
{
// The tables LoadCommon and LoadAll read, for reading them ahead; one left out here is only read
// later, in its turn.
const char* const kCommonTables[] = {"map_define",
                                     "language_list",
                                     "dailymission",
                                     "dailymission_config",
                                     "shop",
                                     "shop_effect",
                                     "shop_package_reward",
                                     "fish_family_type",
                                     "fish_class_type",
                                     "fish_movement_type",
                                     "fish_type_relation",
                                     "fish_grade_type",
                                     "tutorial",
                                     "midas_tap"};
const char* const kMapTables[] = {"item",
                                  "fish_animation",
                                  "fish_ai_property",
                                  "stone",
                                  "stone_upgradecost",
                                  "skill",
                                  "skill_level",
                                  "skill_recharge",
                                  "artifact",
                                  "artifact_level",
                                  "coral",
                                  "coral_unlock_condition",
                                  "coral_dye",
                                  "fish",
                                  "fish_unlock_condition",
                                  "school_child",
                                  "school_controller",
                                  "achievement",
                                  "effect",
                                  "formula",
                                  "stone_bonus",
                                  "coral_lps",
                                  "attendance_initial",
                                  "attendance_continuity",
                                  "quest",
                                  "task",
                                  "statistic",
                                  "statistic_data",
                                  "giftbox",
                                  "giftbox_random_reward",
                                  "giftbox_reward",
                                  "map",
                                  "building",
                                  "building_bonus",
                                  "extradata",
                                  "hermitcrab",
                                  "hermitcrab_level",
                                  "booster",
                                  "booster_level",
                                  "bubble",
                                  "ad_free",
                                  "camera_filter",
                                  "postcard",
                                  "photo_object",
                                  "stone_vitality_balance",
                                  "coral_vitality_balance",
                                  "vitality_balance",
                                  "instant_product"};
} // namespace

// Zero and negative counts become 1, which turns reading ahead off. An existing pool is left as it
// is until LoadPool next runs and sees the new count.
void CTableManager::SetLoadThreads(int threads)
{
    loadThreads = std::max(threads, 1);
}

// Builds the pool on first use and again when the asked count has changed since; a reference from
// an earlier call dangles once the pool is replaced.
TableLoadPool& CTableManager::LoadPool()
{
    if (!loadPool || loadPoolAsked != loadThreads)
    {
        // The loading thread counts as one of the threads, as Wait() lets it do untaken work
        // itself: a setting of 4 gives 3 workers.
        loadPool = std::make_unique<TableLoadPool>(loadThreads - 1);
        loadPoolAsked = loadThreads;
    }
    return *loadPool;
}

// Puts a fresh entry under the path and returns it with work still unset; the caller must set work
// before anything calls Run() or Wait() on it.
std::shared_ptr<CTableManager::Prefetched> CTableManager::StartPrefetch(const std::string& path)
{
    auto& slot = prefetched[path];
    if (slot)
        slot->Cancel(); // a worker that still holds the one it replaces keeps it alive
    slot = std::make_shared<Prefetched>();
    return slot;
}

void CTableManager::PrefetchTables(const std::vector<std::string>& paths)
{
    // The work below reads through ReadResource, which a custom text loader would not go through,
    // so it is only queued for the default one.
    if (loadThreads <= 1 || !defaultLoader)
        return;
    lumar::Resources::ContentRoot(); // settled here, before the workers read it
    TableLoadPool& pool = LoadPool();
    for (const std::string& path : paths)
    {
        if (prefetched.count(path))
            continue; // asked twice, or already on its way for this load
        const std::shared_ptr<Prefetched> ahead = StartPrefetch(path);
        // work is stored inside the entry, so it holds a plain pointer; a shared one would make
        // the entry own itself and never be freed. The posted job below holds the shared pointer
        // that keeps it alive.
        Prefetched* out = ahead.get();
        out->work = [path, out]
        {
            // Run() counts the latch down only after work returns, so an exception escaping from
            // here would leave Wait() blocked.
            try
            {
                std::optional<std::string> text = ReadResource(path, out->loadError);
                // A missing file leaves found false with no error; a failed read sets loadError as
                // well; a bad parse leaves found true and fills parseError.
                out->found = text.has_value();
                if (text)
                {
                    // Kept in a local until the row-array check has passed, so document is never
                    // set to something of the wrong shape.
                    auto document = TableJson::Json::parse(*text);
                    TableJson::RequireRowArray(document);
                    out->document = std::move(document);
                }
            }
            catch (const std::exception& e)
            {
                out->parseError = e.what();
            }
        };
        pool.Post([ahead] { ahead->Run(); });
    }
}

std::vector<std::string> CTableManager::CommonPaths()
{
    std::vector<std::string> paths;
    for (const char* name : kCommonTables)
        paths.push_back(CommonPath(name));
    return paths;
}

void CTableManager::PrefetchCommonTables()
{
    PrefetchTables(CommonPaths());
}

void CTableManager::PrefetchMapTables(MAP_CODE mapCode)
{
    std::vector<std::string> paths;
    for (const char* name : kMapTables)
        paths.push_back(MapPath(mapCode, name));
    PrefetchTables(paths);
}

void CTableManager::PrefetchCaches(const std::vector<std::pair<std::string, std::string>>& pathsAndFiles,
                                   const std::string& codeName)
{
    if (loadThreads <= 1 || !defaultLoader)
        return;
    lumar::Resources::ContentRoot();
    TableLoadPool& pool = LoadPool();
    for (const auto& [path, file] : pathsAndFiles)
    {
        if (auto it = prefetched.find(path); it != prefetched.end())
            continue; // a coral idx met twice reads its cache once
        const std::shared_ptr<Prefetched> ahead = StartPrefetch(path);
        Prefetched* out = ahead.get();
        // Named copies of the path and file, since the job can run after pathsAndFiles and the
        // loop variables are gone.
        out->work = [path = path, file = file, codeName, out]
        {
            try
            {
                std::optional<std::string> text = ReadResource(path, out->loadError);
                out->found = text.has_value();
                if (text)
                    out->cacheRows = ParseCacheText(*text, codeName, file, out->cacheErrors);
            }
            catch (const std::exception&)
            {
                // read again in its turn, where the failure surfaces as it would unread
                out->found = false;
                out->loadError.reset();
                out->cacheRows.clear();
                out->cacheErrors.clear();
                // A missing file also has found false and no loadError; the non-empty parseError
                // is what tells this case apart.
                out->parseError = "unread";
            }
        };
        pool.Post([ahead] { ahead->Run(); });
    }
}

// Removes entries whose path starts with the prefix; an empty prefix matches them all. Work that a
// worker has begun runs on, kept alive by its posted job.
void CTableManager::DropPrefetched(std::string_view prefix)
{
    auto doomed = std::make_shared<std::vector<std::shared_ptr<Prefetched>>>();
    for (auto it = prefetched.begin(); it != prefetched.end();)
    {
        if (it->first.compare(0, prefix.size(), prefix) != 0)
        {
            ++it;
            continue;
        }
        // Must come before the move on the next line, which leaves the map's pointer null.
        it->second->Cancel();
        doomed->push_back(std::move(it->second));
        it = prefetched.erase(it);
    }
    // freeing the parsed documents takes a while; the loading goes on meanwhile
    if (loadPool && !doomed->empty())
        loadPool->Post([doomed]() mutable { doomed.reset(); });
}

} // namespace ExpansionMap

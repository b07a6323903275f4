/*
 * Holds timed jobs in order of adding and runs each when its time comes or when it is forced. Both
 * paths take a job off the list before its callback runs, so a callback can change the list and no
 * entry fires twice.
 */
#include "game/frame/CAsyncJobManager.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace ExpansionMap
{

CAsyncJobManager::CAsyncJobManager() : time(lumar::Time::time()) {}

void CAsyncJobManager::Add(std::shared_ptr<CAsyncJobBase> job)
{
    if (job)
    {
        list.push_back(std::move(job));
    }
}

bool CAsyncJobManager::Remove(const CAsyncJobBase* job)
{
    const auto it =
        std::find_if(list.begin(), list.end(), [job](const auto& entry) { return entry.get() == job; });
    if (it == list.end())
    {
        return false;
    }
    list.erase(it);
    return true;
}

void CAsyncJobManager::RemovePastJob()
{
    // Walk a copy, so callbacks may add jobs or finish others without disturbing the walk.
    const std::vector<std::shared_ptr<CAsyncJobBase>> snapshot = list;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
    {
        const std::shared_ptr<CAsyncJobBase>& job = *it;
        // An earlier callback may already have finished this job through ForceFinish; Remove then
        // returns false and the callback is skipped.
        if (job->IsPast(time) && Remove(job.get()))
        {
            job->Callback();
        }
    }
}

void CAsyncJobManager::ForceFinish(const lumar::GameObject* obj)
{
    for (auto it = list.rbegin(); it != list.rend(); ++it)
    {
        if ((*it)->Compare(obj))
        {
            const std::shared_ptr<CAsyncJobBase> job = *it;
            // A reverse iterator's base lies one element further on, so the next one's base is the
            // very element `it` refers to. The local copy keeps the job alive after the erase.
            list.erase(std::next(it).base());
            job->Callback();
            return;
        }
    }
}

void CAsyncJobManager::Update()
{
    // Jobs are checked before the clock advances, so this frame's delta counts from the next check
    // on.
    RemovePastJob();
    time += lumar::Time::deltaTime();
}

} // namespace ExpansionMap

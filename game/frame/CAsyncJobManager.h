#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/frame/CAsyncJobBase.h"

namespace ExpansionMap
{

// Fires timed jobs: once per frame every due job runs its Callback() and is dropped, walking from
// the newest job to the oldest (jobs due in the same frame fire newest first). Jobs added by a
// callback are looked at from the next frame on.
class CAsyncJobManager : public lumar::Component
{
public:
    CAsyncJobManager();

    void Add(std::shared_ptr<CAsyncJobBase> job);
    // Runs and drops every job whose end time is at or before the manager's game time.
    void RemovePastJob();
    // Runs and drops the newest job that belongs to obj; at most one per call.
    void ForceFinish(const lumar::GameObject* obj);

    // The manager's game time: game time at creation, advanced by each frame's delta.
    float get_time() const { return time; }
    std::size_t JobCount() const { return list.size(); }

    void Update() override;

private:
    bool Remove(const CAsyncJobBase* job);

    float time = 0.0f;
    std::vector<std::shared_ptr<CAsyncJobBase>> list;
};

} // namespace ExpansionMap

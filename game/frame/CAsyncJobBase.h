#pragma once

#include "engine/core/Fwd.h"

namespace ExpansionMap
{

// A timed job of CAsyncJobManager, due at `endTime` (seconds of game time).
class CAsyncJobBase
{
public:
    virtual ~CAsyncJobBase() = default;

    float get_endTime() const { return endTime; }
    void set_endTime(float value) { endTime = value; }
    void SetEndTime(float time) { endTime = time; }
    bool IsPast(float currentTime) const { return currentTime >= endTime; }

    // Whether the job belongs to that object (ForceFinish looks for it).
    virtual bool Compare(const lumar::GameObject* obj) const { return false; }
    // Runs when the job is due or forced to finish.
    virtual void Callback() {}

protected:
    float endTime = 0.0f;
};

} // namespace ExpansionMap

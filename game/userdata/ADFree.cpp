/*
 * Keeps the start and end of an offer's cool-down as clock ticks and answers whether it still
 * runs. Activate writes both times from one clock reading, the two queries look only at the end
 * time, and Reset zeroes both. The records live in the current user's data, so lookups give
 * nullptr without a user.
 */
#include "game/userdata/ADFree.h"

#include "engine/core/Log.h"
#include "game/tables/RefADFree.h"
#include "game/userdata/CUser.h"
#include "game/userdata/RecordTime.h"
#include "game/frame/SaveJson.h"

namespace ExpansionMap
{

// Scans the list in order. The pointer leads into the vector's storage, so adding or removing
// records can invalidate it.
ADFree* ADFree::Find(int idx)
{
    std::vector<ADFree>* all = FindAll();
    if (all == nullptr)
        return nullptr;
    for (auto& record : *all)
    {
        if (record.idx == idx)
            return &record;
    }
    return nullptr;
}

std::vector<ADFree>* ADFree::FindAll()
{
    CUser* user = CUser::Current();
    return user ? &user->userData().ad_frees : nullptr;
}

void ADFree::Activate(const RefADFree& row, float factor)
{
    const int64_t now = RecordTime::Now();
    startCoolTime = now;
    // With a cool-time of 600 seconds and a factor of 0.5 the end lies 300 seconds after now.
    endCoolTime = now + RecordTime::Seconds(row.cooltime * factor);
    lumar::Log::Debug("cooltime_decrease : {}", factor);
}

void ADFree::Reset()
{
    startCoolTime = 0;
    endCoolTime = 0;
}

bool ADFree::IsCooldown() const
{
    return RecordTime::HasServerTime() && RecordTime::Now() < endCoolTime;
}

float ADFree::GetRemainCooldownTime() const
{
    return RecordTime::HasServerTime() ? RecordTime::Remaining(endCoolTime) : 0.0f;
}

nlohmann::ordered_json ADFree::ToJson() const
{
    auto json = SaveJson::Object(3);
    SaveJson::Put(json, "idx", idx);
    SaveJson::Put(json, "startCoolTime", SaveJson::Int64Json(startCoolTime));
    SaveJson::Put(json, "endCoolTime", SaveJson::Int64Json(endCoolTime));
    return json;
}

void ADFree::FromJson(const nlohmann::ordered_json& json, ADFree& out)
{
    SaveJson::Read(json, "idx", out.idx);
    SaveJson::Read(json, "startCoolTime", out.startCoolTime);
    SaveJson::Read(json, "endCoolTime", out.endCoolTime);
}

} // namespace ExpansionMap

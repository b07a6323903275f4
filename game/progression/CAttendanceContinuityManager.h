#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "game/tables/RefBooster.h"

namespace ExpansionMap
{

class CUser;
class RefAttendanceContinuity;
class RefInstantProduct;

// The daily continuity attendance of the player object: a five-day streak of small rewards that
// restarts when a day is missed, offered at the entry sequence's second step
// (GET_ATTENDANCE_CONTINUITY names the row the popup's cell took).
class CAttendanceContinuityManager : public lumar::Component
{
public:
    // Stores the user and registers GET_ATTENDANCE_CONTINUITY.
    void Initialize(CUser& owner);

    // Opens the popup when a reward can be taken, else moves the sequence on. Nothing offline.
    void OnCheck();
    // Moves the streak's days and deadlines; whether a row can be taken now.
    bool OnEnableShowPopup();
    // Grants the row, records it and shows the item-get popup. Nothing offline.
    void OnGetReward(int idx);
    // After the item-get popup: checks again, and notifies for rows other than products and boosters.
    void ShowMessage(const RefAttendanceContinuity& row);
    void OnCallbackPopup() {}

    static std::string GetDesc(const RefAttendanceContinuity& row);
    static std::string GetName_Cell(const RefAttendanceContinuity& row);
    // The booster named by sub_type with the row's value as duration and no cool-time; false when
    // sub_type names none.
    static bool GetDataBooster(const RefAttendanceContinuity& row, RefBooster& out);
    // The instant product named by sub_type; nullptr when none.
    static const RefInstantProduct* GetInstantProduct(const RefAttendanceContinuity& row);

    lumar::Weak<CUser> user;

private:
    void SendNext();
    void Record(const RefAttendanceContinuity& row);
    void ShowItemGet(const RefAttendanceContinuity& row);

    // The copy handed to BOOSTER_GET.
    RefBooster grantedBooster_;
};

} // namespace ExpansionMap

#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/ui/Fwd.h"
#include "game/base/CSingletonMonobehaviour.h"
#include "game/ui/hud/MessageSubscriptions.h"

namespace ExpansionMap
{

class CGameObjectPool;
class CNotificationPool;

// Base of the three toast kinds, attached to a cell object while its toast lives.
class CNotificationCell : public lumar::Component
{
public:
    enum class ORDER
    {
        UPDATE = 0,
        TIMER = 1,
        COMMON = 2,
    };
    ORDER order = ORDER::COMMON;
    lumar::GameObject* obj = nullptr;

    // Toasts show only while no popup is on top and no fish-creation scene plays.
    static bool EnableActive();
};

// Icon and text, fading out over `duration` seconds of visible time.
class CNotificationCommonCell : public CNotificationCell
{
public:
    using Callback = std::function<void(lumar::GameObject&, CNotificationCommonCell&)>;

    lumar::ui::CanvasGroup* canvas_group = nullptr;
    lumar::ui::Image* image_icon = nullptr;
    Callback callback;
    float duration = 0.0f;
    float timer = 0.0f;

    void Set(Callback end, const std::string& icon, const std::string& text, float size_x, float size_y,
             float seconds);
    void Update() override;

private:
    bool ended = false;
};

// Icon, description and time left, until an end time in date-time ticks (100 ns).
class CNotificationTimerCell : public CNotificationCell
{
public:
    using Callback = std::function<void(lumar::GameObject&, CNotificationTimerCell&)>;
    static constexpr float TIME = 4.0f;

    lumar::ui::CanvasGroup* canvas_group = nullptr;
    lumar::ui::Image* image_icon = nullptr;
    std::string key;
    Callback callback;
    std::string key_desc;
    std::string string_desc;
    std::int64_t end_time = 0;
    std::int64_t remain_time = 0;

    void Set(const std::string& mapKey, Callback end, const std::string& icon, const std::string& descKey,
             std::int64_t endTicks);
    void Update() override;
    void OnDestroy() override;
    void OnLocalize();

    // "1:02:03" with at least a whole hour left, else "02:03"; below zero reads as zero.
    static std::string FormatRemain(std::int64_t ticks);

private:
    int languageListener = 0;
    bool ended = false;
};

// The new-version toast: one button leading to the update popup.
class CNotificationUpdateCell : public CNotificationCell
{
public:
    using Callback = std::function<void(lumar::GameObject&, CNotificationUpdateCell&)>;

    lumar::ui::Text* textTitle = nullptr;
    Callback callback;
    bool is_active = false;

    void Set(Callback clicked);
    void OnEnable() override;
    void OnDestroy() override;
    void OnClick();
    void RefreshTitle();

private:
    int languageListener = 0;
};

// The toast column (NOTIFICATION): common, countdown and update toasts over the game, hidden while
// a popup is on top or the fish-creation scene plays.
class CNotificationPool : public CSingletonMonobehaviour<CNotificationPool>
{
public:
    using ORDER = CNotificationCell::ORDER;
    static constexpr float DURATION = 4.0f;
    static constexpr const char* kCommonCell = "UI/prefabs/scrollcell/Cell_Notification";
    static constexpr const char* kTimerCell = "UI/prefabs/scrollcell/Cell_Notification_Timer";
    static constexpr const char* kUpdateCell = "UI/prefabs/scrollcell/Cell_Notification_Update";

    // The pool on the registry's NOTIFICATION screen, else the kept one, else null.
    static CNotificationPool* Current();

    lumar::GameObject* root = nullptr;
    std::list<lumar::Weak<CNotificationCommonCell>> notice_common;
    std::map<std::string, lumar::Weak<CNotificationTimerCell>> notice_timer;
    lumar::Weak<CNotificationUpdateCell> notice_update;

    CNotificationPool();
    ~CNotificationPool() override;

    void Awake() override;
    void OnDestroy() override;

    void Initialize();
    void Refresh(const std::string& name_icon, const std::string& text, float size_x, float size_y);
    void Refresh_Timer(const std::string& key, const std::string& name_icon, const std::string& text,
                       std::int64_t end_time);
    void Remove_Timer(const std::string& key);
    void Refresh_Update();

    void HideAll();
    void ShowAll();
    // Orders every object under root: the update toast, countdown toasts, common toasts newest first.
    void SortColumn();
    // Below zero when a comes first, above when b does, zero when equal.
    static int Compare(const lumar::GameObject& a, const lumar::GameObject& b);

private:
    void EndCommon(lumar::GameObject& object, CNotificationCommonCell& cell);
    void EndTimer(lumar::GameObject& object, CNotificationTimerCell& cell);
    void EndUpdate(lumar::GameObject& object, CNotificationUpdateCell& cell);
    void EnsurePools();

    std::unique_ptr<CGameObjectPool> pool;
    std::unique_ptr<CGameObjectPool> pool_timer;
    lumar::Weak<lumar::GameObject> updateObject;
    MessageSubscriptions handlers;
};

} // namespace ExpansionMap

/*
 * Runs a column of toasts in which each toast is a cell component added to an object under root. A
 * Refresh call finds or takes an object, adds the cell, hands it a callback through Set and sorts
 * the column. The cell then runs by itself until its time is up or it is clicked, and the callback
 * leads back to the pool's matching End method, which forgets the cell, destroys the component and
 * keeps the object for reuse. Visibility is separate from lifetime: EnableActive decides whether
 * toasts may show, and HideAll and ShowAll switch the inner "obj" child while the cells stay
 * registered. Awake has to run before the Refresh methods, since they put their objects under
 * root.
 */
#include "game/ui/hud/CNotificationPool.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/Service.h"
#include "game/frame/CGameObjectPool.h"
#include "game/frame/ClientVersion.h"
#include "game/ui/CAtlasManager.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/IHudFish.h"
#include "game/ui/hud/IHudScreens.h"
#include "game/userdata/ServerTime.h"

namespace ExpansionMap
{
namespace
{

// End times and server time are counted in ticks of 100 ns, so ten million make a second.
constexpr std::int64_t kTicksPerSecond = 10'000'000;

// Gives null when the path leads nowhere, so callers can treat parts of a prefab as optional.
lumar::GameObject* Child(const lumar::GameObject& object, std::string_view path)
{
    lumar::Transform* t = object.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

void SetText(const lumar::GameObject& object, std::string_view path, const std::string& text)
{
    if (lumar::GameObject* child = Child(object, path))
    {
        if (auto* t = child->GetComponent<lumar::ui::Text>())
            t->text = text;
    }
}

// With no atlas, or no sprite from it, the image is switched off. A later call that finds a sprite
// switches it on again, which matters because toast objects are reused.
void SetIcon(lumar::ui::Image* image, const std::string& name)
{
    if (image == nullptr)
        return;
    const lumar::ui::Sprite* sprite = nullptr;
    if (CAtlasManager* atlas = CAtlasManager::KeptInstance())
        sprite = atlas->GetSprite(name);
    image->SetSprite(sprite);
    // Without its sprite the image would draw a plain white box.
    image->SetEnabled(sprite != nullptr);
}

// Null means the object carries no running toast, as with a pooled spare or a nested part of a
// cell. Compare puts such objects last.
const CNotificationCell* LiveCell(const lumar::GameObject& object)
{
    // A cell removed from a recycled object may still be there until the end of the frame.
    for (const CNotificationCell* cell : object.GetComponents<CNotificationCell>())
    {
        if (!cell->isDestroyed())
            return cell;
    }
    return nullptr;
}

} // namespace

// Without a UI manager no popup can be on top, so only the creation effect decides.
bool CNotificationCell::EnableActive()
{
    CUIManager* ui = CUIManager::Get();
    if (ui != nullptr && ui->IsPopup())
        return false;
    return !Service<IHudFish>::Get().IsPlayCreationEffect();
}

// ---- common toast ----

void CNotificationCommonCell::Set(Callback end, const std::string& icon, const std::string& text,
                                  float size_x, float size_y, float seconds)
{
    order = ORDER::COMMON;
    obj = Child(gameObject(), "obj");
    canvas_group = GetComponent<lumar::ui::CanvasGroup>();
    // The fade needs a canvas group, so one is added when the prefab has none. From here on
    // canvas_group is not null in Set.
    if (canvas_group == nullptr)
        canvas_group = &gameObject().AddComponent<lumar::ui::CanvasGroup>();
    if (lumar::GameObject* image = Child(gameObject(), "obj/Icon/Image"))
    {
        image_icon = image->GetComponent<lumar::ui::Image>();
        if (auto* rect = image->GetComponent<lumar::ui::RectTransform>())
            rect->SetSizeDelta({size_x, size_y});
    }
    callback = std::move(end);
    // timer counts down from duration, while duration stays fixed as the divisor for the fade.
    duration = timer = seconds;
    SetIcon(image_icon, icon);
    SetText(gameObject(), "obj/Text", text);
    // A reused object comes back with the alpha its last toast faded to, so it has to be made
    // opaque again.
    canvas_group->alpha = 1.0f;
    // Shown without asking EnableActive. If toasts are blocked, the next Update hides this one and
    // its remaining time waits for ShowAll.
    CUIManager::set_active_obj(obj, true);
}

void CNotificationCommonCell::Update()
{
    // A hidden toast returns here before any time is taken off, so it resumes with the time and
    // alpha it had when it was hidden.
    if (ended || obj == nullptr || !obj->activeSelf())
        return;
    const float dt = lumar::Time::deltaTime();
    timer -= dt;
    // Fades linearly over the whole duration: with 4 seconds and a frame of 0.02 s, alpha drops by
    // 0.005 per frame. The duration test avoids dividing by zero.
    if (canvas_group != nullptr && duration > 0.0f)
        canvas_group->alpha = std::max(0.0f, canvas_group->alpha - dt / duration);
    if (timer < 0.0f)
    {
        // Set before the callback, so that a further Update on this cell, which is being
        // destroyed, can't end the toast twice.
        ended = true;
        if (callback)
            callback(gameObject(), *this);
        // The callback may have given the object back to the pool, so the visibility check below
        // must not touch it any more.
        return;
    }
    if (!EnableActive())
        obj->SetActive(false);
}

// ---- countdown toast ----

void CNotificationTimerCell::Set(const std::string& mapKey, Callback end, const std::string& icon,
                                 const std::string& descKey, std::int64_t endTicks)
{
    // Also called on a running cell when its key is refreshed, so it overwrites the old values and
    // must not register a second language listener.
    order = ORDER::TIMER;
    obj = Child(gameObject(), "obj");
    canvas_group = GetComponent<lumar::ui::CanvasGroup>();
    if (lumar::GameObject* image = Child(gameObject(), "obj/Icon/Image"))
        image_icon = image->GetComponent<lumar::ui::Image>();
    key = mapKey;
    callback = std::move(end);
    SetIcon(image_icon, icon);
    end_time = endTicks;
    key_desc = descKey;
    string_desc = lumar::ui::Localization::Shared().Get(key_desc);
    // Worked out here as well as in Update, because Update tests the stored value first. A cell
    // whose time had just run out would otherwise end despite its new end time.
    remain_time = end_time - ServerTime::CurrentTicks();
    CUIManager::set_active_obj(obj, EnableActive());
    // Zero means no listener is registered. The listener holds a weak reference, so it does
    // nothing once the cell is gone.
    if (languageListener == 0)
    {
        lumar::Weak<CNotificationTimerCell> self(this);
        languageListener = lumar::ui::Localization::Shared().AddListener(
            [self]
            {
                if (CNotificationTimerCell* cell = self.get())
                    cell->OnLocalize();
            });
    }
}

void CNotificationTimerCell::OnLocalize()
{
    // The key is kept beside the text so that the description can be looked up again in the new
    // language. The next Update puts it on screen.
    string_desc = lumar::ui::Localization::Shared().Get(key_desc);
}

void CNotificationTimerCell::OnDestroy()
{
    if (languageListener != 0)
        lumar::ui::Localization::Shared().RemoveListener(languageListener);
    languageListener = 0;
}

void CNotificationTimerCell::Update()
{
    if (ended)
        return;
    // Tests the value stored by the previous Update or by Set, so the toast shows 00:00 once
    // before it ends. Visibility is not asked here, so a hidden toast can run out too.
    if (remain_time < 0)
    {
        ended = true;
        if (callback)
            callback(gameObject(), *this);
        return;
    }
    remain_time = end_time - ServerTime::CurrentTicks();
    SetText(gameObject(), "obj/Text", string_desc + " - " + FormatRemain(remain_time));
}

std::string CNotificationTimerCell::FormatRemain(std::int64_t ticks)
{
    // Part seconds are cut off and negative times become zero. For example 37,230,000,000 ticks
    // are 3723 s, giving 1 hour, 62 % 60 = 2 minutes and 3 seconds: "1:02:03". 1,239,999,999 ticks
    // are 123 s: "02:03".
    const std::int64_t seconds = std::max<std::int64_t>(0, ticks / kTicksPerSecond);
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = (seconds / 60) % 60;
    const std::int64_t secs = seconds % 60;
    char buffer[48];
    if (hours >= 1)
        std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", static_cast<long long>(hours),
                      static_cast<long long>(minutes), static_cast<long long>(secs));
    else
        std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", static_cast<long long>(minutes),
                      static_cast<long long>(secs));
    return buffer;
}

// ---- update toast ----

void CNotificationUpdateCell::Set(Callback clicked)
{
    order = ORDER::UPDATE;
    obj = Child(gameObject(), "obj");
    if (lumar::GameObject* title = Child(gameObject(), "obj/BG/Text"))
        textTitle = title->GetComponent<lumar::ui::Text>();
    callback = std::move(clicked);
    // Marks the toast as waiting for its click. Refresh_Update leaves such a toast alone, and
    // ShowAll brings back only an update toast in this state.
    is_active = true;
    CUIManager::set_active_obj(obj, EnableActive());
    RefreshTitle();
    if (languageListener == 0)
    {
        lumar::Weak<CNotificationUpdateCell> self(this);
        languageListener = lumar::ui::Localization::Shared().AddListener(
            [self]
            {
                if (CNotificationUpdateCell* cell = self.get())
                    cell->RefreshTitle();
            });
    }
}

void CNotificationUpdateCell::OnEnable()
{
    // Can run before Set has found the title, in which case RefreshTitle does nothing and Set
    // calls it again.
    RefreshTitle();
}

void CNotificationUpdateCell::OnDestroy()
{
    if (languageListener != 0)
        lumar::ui::Localization::Shared().RemoveListener(languageListener);
    languageListener = 0;
}

void CNotificationUpdateCell::RefreshTitle()
{
    if (textTitle != nullptr)
        textTitle->text = lumar::ui::Localization::Shared().Get("notification_cell_title_update");
}

void CNotificationUpdateCell::OnClick()
{
    if (!is_active)
        return;
    // Cleared before the callback, so a second click can't open the update popup again.
    is_active = false;
    if (callback)
        callback(gameObject(), *this);
}

// ---- the pool ----

CNotificationPool* CNotificationPool::Current()
{
    CUIManager* ui = CUIManager::Get();
    if (CNotificationPool* pool = ui ? ui->get_component<CNotificationPool>() : nullptr)
        return pool;
    return KeptInstance();
}

// Defined here, where CGameObjectPool is a complete type, because the unique_ptr members can't
// delete a type that is only forward declared in the header.
CNotificationPool::CNotificationPool() = default;
CNotificationPool::~CNotificationPool() = default;

void CNotificationPool::Awake()
{
    root = Child(gameObject(), "root");
    if (root == nullptr)
    {
        root = lumar::GameObject::Create("root", &transform());
        lumar::ui::EnsureRect(*root);
    }
}

// Pools are made on first use. A missing prefab leaves its pool null, so the toasts of that kind
// are skipped and the next call looks again.
void CNotificationPool::EnsurePools()
{
    if (pool == nullptr && lumar::Resources::Exists(kCommonCell))
        pool = std::make_unique<CGameObjectPool>(5, kCommonCell, &root->transform());
    if (pool_timer == nullptr && lumar::Resources::Exists(kTimerCell))
        pool_timer = std::make_unique<CGameObjectPool>(2, kTimerCell, &root->transform());
}

void CNotificationPool::OnDestroy()
{
    handlers.Clear();
}

void CNotificationPool::Initialize()
{
    // Drops earlier subscriptions first, so that calling Initialize again doesn't leave two sets
    // of handlers.
    handlers.Clear();
    lumar::Weak<CNotificationPool> self(this);
    auto on = [&](GAME_MESSAGE message, void (CNotificationPool::*call)())
    {
        // The handler outlives this call, so it copies the weak pointer and the method pointer
        // instead of referring to locals.
        handlers.Add(message,
                     [self, call](const GameMessageArgs&)
                     {
                         if (CNotificationPool* p = self.get())
                             (p->*call)();
                     });
    };
    on(GAME_MESSAGE::START_CREATE_FISH, &CNotificationPool::HideAll);
    on(GAME_MESSAGE::SHOW_UI, &CNotificationPool::HideAll);
    on(GAME_MESSAGE::FINISH_CREATE_FISH, &CNotificationPool::ShowAll);
    on(GAME_MESSAGE::HIDE_UI, &CNotificationPool::ShowAll);
}

void CNotificationPool::Refresh(const std::string& name_icon, const std::string& text, float size_x,
                                float size_y)
{
    EnsurePools();
    if (pool == nullptr)
        return;
    lumar::GameObject* object = pool->pop();
    if (object == nullptr)
        return;
    // Each toast gets a new component, since EndCommon destroys the old one. State such as the
    // ended flag therefore starts fresh on a reused object.
    auto& cell = object->AddComponent<CNotificationCommonCell>();
    object->SetActive(true);
    lumar::Weak<CNotificationPool> self(this);
    cell.Set(
        [self](lumar::GameObject& o, CNotificationCommonCell& c)
        {
            if (CNotificationPool* p = self.get())
                p->EndCommon(o, c);
        },
        name_icon, text, size_x, size_y, DURATION);
    notice_common.emplace_back(&cell);
    SortColumn();
}

void CNotificationPool::EndCommon(lumar::GameObject& object, CNotificationCommonCell& cell)
{
    // Drops this cell and, in passing, entries whose cell no longer exists.
    notice_common.remove_if([&](const lumar::Weak<CNotificationCommonCell>& w)
                            { return w.get() == nullptr || w.get() == &cell; });
    // Only the component is destroyed. The object goes back to the pool and may be popped again
    // while the old cell is still attached, which is why LiveCell skips destroyed cells.
    lumar::GameObject::Destroy(&cell);
    object.SetActive(false);
    if (pool != nullptr)
        pool->push(&object);
}

void CNotificationPool::Refresh_Timer(const std::string& key, const std::string& name_icon,
                                      const std::string& text, std::int64_t end_time)
{
    lumar::Weak<CNotificationPool> self(this);
    auto end = [self](lumar::GameObject& o, CNotificationTimerCell& c)
    {
        if (CNotificationPool* p = self.get())
            p->EndTimer(o, c);
    };
    // A key has at most one countdown. If its cell still exists it is updated in place, keeping
    // its position in the column; a dead entry is erased and a new cell is made.
    if (auto it = notice_timer.find(key); it != notice_timer.end())
    {
        if (CNotificationTimerCell* cell = it->second.get())
        {
            cell->Set(key, end, name_icon, text, end_time);
            return;
        }
        notice_timer.erase(it);
    }
    EnsurePools();
    if (pool_timer == nullptr)
        return;
    lumar::GameObject* object = pool_timer->pop();
    if (object == nullptr)
        return;
    auto& cell = object->AddComponent<CNotificationTimerCell>();
    object->SetActive(true);
    cell.Set(key, end, name_icon, text, end_time);
    notice_timer[key] = &cell;
    SortColumn();
}

void CNotificationPool::EndTimer(lumar::GameObject& object, CNotificationTimerCell& cell)
{
    // The identity check keeps a cell from erasing an entry that by now belongs to another cell
    // with the same key.
    if (auto it = notice_timer.find(cell.key); it != notice_timer.end() && it->second.get() == &cell)
        notice_timer.erase(it);
    lumar::GameObject::Destroy(&cell);
    object.SetActive(false);
    if (pool_timer != nullptr)
        pool_timer->push(&object);
}

void CNotificationPool::Remove_Timer(const std::string& key)
{
    auto it = notice_timer.find(key);
    if (it == notice_timer.end())
        return;
    // EndTimer erases the map entry itself through the cell's key, so the iterator must not be
    // used after it.
    if (CNotificationTimerCell* cell = it->second.get())
        EndTimer(cell->gameObject(), *cell);
    else
        notice_timer.erase(it);
}

void CNotificationPool::Refresh_Update()
{
    if (!ClientVersion::HasNewUpdate())
        return;
    CNotificationUpdateCell* cell = notice_update.get();
    // The weak pointer can still yield a cell that is marked destroyed, and such a cell must not
    // be reused.
    if (cell != nullptr && cell->isDestroyed())
        cell = nullptr;
    if (cell == nullptr)
    {
        // The object is instantiated once and kept after the toast ends; only its cell is
        // replaced. Its button handler is therefore added just once.
        lumar::GameObject* object = updateObject.get();
        if (object == nullptr)
        {
            if (!lumar::Resources::Exists(kUpdateCell))
            {
                lumar::Log::Warning("notifications: no update cell at {}", kUpdateCell);
                return;
            }
            object = lumar::Resources::Instantiate(kUpdateCell, &root->transform());
            if (object == nullptr)
                return;
            object->transform().SetLocalPosition(glm::vec3(0.0f));
            object->transform().SetLocalScale(glm::vec3(1.0f));
            updateObject = object;
            lumar::Weak<lumar::GameObject> weak(object);
            CUIManager::add_button_event(Child(*object, "obj/BG"),
                                         [weak]
                                         {
                                             // Looks up the cell at click time, because the one
                                             // present when the handler was added may have been
                                             // replaced since.
                                             lumar::GameObject* o = weak.get();
                                             auto* c =
                                                 o ? o->GetComponent<CNotificationUpdateCell>() : nullptr;
                                             if (c != nullptr && !c->isDestroyed())
                                                 c->OnClick();
                                         });
        }
        cell = &object->AddComponent<CNotificationUpdateCell>();
        notice_update = cell;
    }
    if (cell->is_active)
        return;
    // EndUpdate switched the object off, so a reused one has to be switched on again.
    cell->gameObject().SetActive(true);
    lumar::Weak<CNotificationPool> self(this);
    cell->Set(
        [self](lumar::GameObject& o, CNotificationUpdateCell& c)
        {
            if (CNotificationPool* p = self.get())
                p->EndUpdate(o, c);
        });
    SortColumn();
}

void CNotificationPool::EndUpdate(lumar::GameObject& object, CNotificationUpdateCell& cell)
{
    if (notice_update.get() == &cell)
        notice_update = {};
    lumar::GameObject::Destroy(&cell);
    object.SetActive(false);
    Service<IHudScreens>::Get().ShowUpdatePopup();
}

void CNotificationPool::HideAll()
{
    // The message alone doesn't hide anything: the toasts stay if neither a popup nor the creation
    // effect blocks them at this moment.
    if (CNotificationCell::EnableActive())
        return;
    if (CNotificationUpdateCell* u = notice_update.get())
        CUIManager::set_active_obj(u->obj, false);
    for (const auto& w : notice_common)
        if (CNotificationCommonCell* c = w.get())
            CUIManager::set_active_obj(c->obj, false);
    for (const auto& [key, w] : notice_timer)
        if (CNotificationTimerCell* c = w.get())
            CUIManager::set_active_obj(c->obj, false);
}

void CNotificationPool::ShowAll()
{
    // One blocker may end while another remains, for example a popup closing during the creation
    // effect. The toasts then stay hidden until a later message.
    if (!CNotificationCell::EnableActive())
        return;
    if (CNotificationUpdateCell* u = notice_update.get(); u != nullptr && u->is_active)
        CUIManager::set_active_obj(u->obj, true);
    for (const auto& w : notice_common)
        if (CNotificationCommonCell* c = w.get())
            CUIManager::set_active_obj(c->obj, true);
    for (const auto& [key, w] : notice_timer)
        if (CNotificationTimerCell* c = w.get())
            CUIManager::set_active_obj(c->obj, true);
}

int CNotificationPool::Compare(const lumar::GameObject& a, const lumar::GameObject& b)
{
    if (&a == &b)
        return 0;
    const CNotificationCell* ca = LiveCell(a);
    const CNotificationCell* cb = LiveCell(b);
    if (ca == nullptr && cb == nullptr)
        return 0;
    if (ca == nullptr)
        return 1;
    if (cb == nullptr)
        return -1;
    const auto* commonA = dynamic_cast<const CNotificationCommonCell*>(ca);
    const auto* commonB = dynamic_cast<const CNotificationCommonCell*>(cb);
    // More time left means a newer toast, so 3.5 s comes before 1.0 s and gives -1.
    if (commonA != nullptr && commonB != nullptr)
        return commonA->timer > commonB->timer ? -1 : (commonA->timer < commonB->timer ? 1 : 0);
    // Other pairs go by kind: an update toast against a common one gives 0 - 2 = -2 and comes
    // first. Two countdowns give 0.
    return static_cast<int>(ca->order) - static_cast<int>(cb->order);
}

void CNotificationPool::SortColumn()
{
    if (root == nullptr)
        return;
    std::vector<lumar::GameObject*> objects;
    for (lumar::Transform* t : root->GetComponentsInChildren<lumar::Transform>(true))
    {
        if (&t->gameObject() != root)
            objects.push_back(&t->gameObject());
    }
    // A stable sort keeps objects that compare equal, such as two countdowns, in their present
    // order.
    std::stable_sort(objects.begin(), objects.end(),
                     [](const lumar::GameObject* a, const lumar::GameObject* b)
                     { return Compare(*a, *b) < 0; });
    for (std::size_t i = 0; i < objects.size(); ++i)
        objects[i]->transform().SetSiblingIndex(static_cast<int>(i));
}

} // namespace ExpansionMap

/*
 * Simulates rewarded video ads: a load is a timed coroutine, a showing is an overlay with a
 * countdown. LocalRewardedVideo keeps its data in a shared State, to which the coroutine and the
 * overlay's end callback hold only weak pointers, so either may outlive the slot. A caller sets
 * the events, calls LoadAd and, once the video is loaded, Show; each showing uses up its load.
 */
#include "game/services/LocalVideoService.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{

struct LocalRewardedVideo::State
{
    LocalRewardedVideo::Events events;
    bool loading = false;
    bool loaded = false;
    bool showing = false;
    bool disposed = false;
    // Raised by LoadAd and Destroy; an AnswerLoad that carries an older number gives up.
    int loadSerial = 0;
};

namespace
{

constexpr float kLoadSeconds = 0.3f;
constexpr float kDefaultPlaySeconds = 5.0f;

// Hosts the routines of the loads; lives on a persistent object of its own.
class CLocalVideoHost : public lumar::Component
{
public:
    static CLocalVideoHost& Get()
    {
        if (CLocalVideoHost* host = lumar::GameObject::FindObjectOfType<CLocalVideoHost>())
            return *host;
        lumar::GameObject* object = lumar::GameObject::Create("LocalVideoService");
        lumar::GameObject::DontDestroyOnLoad(object);
        return object->AddComponent<CLocalVideoHost>();
    }
};

// The arguments are taken by value because the coroutine goes on after LoadAd has returned, when
// references would dangle.
lumar::Routine AnswerLoad(std::weak_ptr<LocalRewardedVideo::State> weak, int serial, std::string fill)
{
    co_await lumar::WaitForSecondsRealtime{kLoadSeconds};
    std::shared_ptr<LocalRewardedVideo::State> state = weak.lock();
    if (!state || state->disposed || state->loadSerial != serial)
        co_return;
    // Cleared before the handlers run, so failedToLoad may call LoadAd again at once.
    state->loading = false;
    // A handler may dispose of the slot: call copies.
    const LocalRewardedVideo::Events events = state->events;
    // Any other text counts as a video found; "silent" never gets this far, as LoadAd returns
    // before starting the routine.
    if (fill == "none")
    {
        if (events.failedToLoad)
            events.failedToLoad("No fill");
        co_return;
    }
    state->loaded = true;
    if (events.loaded)
        events.loaded();
}

lumar::GameObject* Child(const lumar::Component& owner, const char* path)
{
    lumar::Transform* t = owner.transform().Find(path);
    return t != nullptr ? &t->gameObject() : nullptr;
}

lumar::Weak<CVideoAdOverlay> playingOverlay;

} // namespace

LocalRewardedVideo::LocalRewardedVideo(std::string unitId)
    : unitId_(std::move(unitId)), state_(std::make_shared<State>())
{
}

LocalRewardedVideo::~LocalRewardedVideo()
{
    Destroy();
}

void LocalRewardedVideo::SetEvents(Events events)
{
    state_->events = std::move(events);
}

// Ignored while a load is running or after Destroy. A new load gives up a video already loaded, so
// IsLoaded is false until the answer comes.
void LocalRewardedVideo::LoadAd()
{
    if (state_->disposed || state_->loading)
        return;
    state_->loading = true;
    state_->loaded = false;
    const int serial = ++state_->loadSerial;
    std::string fill = lumar::Settings::GetString("video_ads.fill", "ok");
    // loading stays true, so this slot ignores further LoadAd calls too.
    if (fill == "silent")
        return;
    CLocalVideoHost::Get().StartCoroutine(AnswerLoad(state_, serial, std::move(fill)));
}

bool LocalRewardedVideo::IsLoaded() const
{
    return !state_->disposed && state_->loaded;
}

void LocalRewardedVideo::Show()
{
    // Held strongly for the whole call, since a handler may delete the slot.
    std::shared_ptr<State> state = state_;
    if (state->disposed)
        return;
    // A new load may finish while a video is still playing; it is then refused as "Already
    // showing" but stays loaded for later.
    if (!state->loaded || state->showing)
    {
        const Events events = state->events;
        if (events.failedToShow)
            events.failedToShow(state->showing ? "Already showing" : "Not loaded");
        return;
    }
    lumar::ui::RegisterUiComponents();
    lumar::GameObject* object = lumar::Resources::Instantiate(CVideoAdOverlay::kResource);
    if (object == nullptr)
    {
        lumar::Log::Error("video service: the overlay {} is missing", CVideoAdOverlay::kResource);
        const Events events = state->events;
        if (events.failedToShow)
            events.failedToShow("No overlay");
        return;
    }
    object->SetName("UI_VideoAd");
    lumar::GameObject::DontDestroyOnLoad(object);
    CVideoAdOverlay& overlay = object->AddComponent<CVideoAdOverlay>();
    // A video plays once.
    state->loaded = false;
    state->showing = true;
    if (state->events.opening)
        state->events.opening();
    // A setting of zero or less is raised to 0.1 seconds below, so even then the overlay ends
    // through Update.
    const double seconds = lumar::Settings::GetDouble("video_ads.play_seconds", kDefaultPlaySeconds);
    std::weak_ptr<State> weak = state;
    overlay.Play(static_cast<float>(std::max(0.1, seconds)),
                 [weak](bool completed)
                 {
                     std::shared_ptr<State> s = weak.lock();
                     if (!s || s->disposed)
                         return;
                     // Cleared before the handlers, so they may show a video that is already
                     // loaded.
                     s->showing = false;
                     const Events events = s->events;
                     if (completed && events.earnedReward)
                         events.earnedReward(1.0, "Reward");
                     // Tested again because earnedReward may have destroyed the slot, while the
                     // copied events still hold closed.
                     if (events.closed && !s->disposed)
                         events.closed();
                 });
}

// A second call does nothing, so the destructor may follow an explicit Destroy. An overlay already
// on screen plays to its end, but its callback then finds the state disposed or gone and reports
// nothing.
void LocalRewardedVideo::Destroy()
{
    if (!state_ || state_->disposed)
        return;
    state_->disposed = true;
    state_->events = {};
    ++state_->loadSerial;
}

CVideoAdOverlay* CVideoAdOverlay::Playing()
{
    return playingOverlay.get();
}

void CVideoAdOverlay::Awake()
{
    textTime = Child(*this, "Panel/Text_Time");
    if (lumar::GameObject* title = Child(*this, "Panel/Text_Title"))
    {
        if (auto* text = title->GetComponent<lumar::ui::Text>())
            text->SetText(lumar::ui::Localization::Shared().Get("ad_video_title"));
    }
    if (lumar::GameObject* skip = Child(*this, "Panel/Btn_Skip/Text"))
    {
        if (auto* text = skip->GetComponent<lumar::ui::Text>())
            text->SetText(lumar::ui::Localization::Shared().Get("ad_video_skip"));
    }
    // The button's handler may outlive the overlay, so it holds a weak reference.
    lumar::Weak<CVideoAdOverlay> self(this);
    CUIManager::add_button_event(Child(*this, "Panel/Btn_Skip"),
                                 [self]
                                 {
                                     if (CVideoAdOverlay* overlay = self.get())
                                         overlay->Skip();
                                 });
}

// A set onEnd_ is what marks the overlay as playing: without it Update and Skip do nothing, so an
// empty callback would never count down.
void CVideoAdOverlay::Play(float seconds, std::function<void(bool completed)> onEnd)
{
    playingOverlay = lumar::Weak<CVideoAdOverlay>(this);
    remaining_ = seconds;
    onEnd_ = std::move(onEnd);
    RefreshTime();
}

void CVideoAdOverlay::Update()
{
    if (!onEnd_)
        return;
    remaining_ -= lumar::Time::unscaledDeltaTime();
    if (remaining_ <= 0.0f)
        End(true);
    else
        RefreshTime();
}

void CVideoAdOverlay::Skip()
{
    if (onEnd_)
        End(false);
}

void CVideoAdOverlay::End(bool completed)
{
    // Taken out first, so a second End through Skip or Update finds nothing and the callback runs
    // at most once per Play. The explicit null is needed because a moved-from std::function has an
    // unspecified value.
    std::function<void(bool)> onEnd = std::move(onEnd_);
    onEnd_ = nullptr;
    if (playingOverlay.get() == this)
        playingOverlay = {};
    gameObject().SetActive(false);
    lumar::GameObject::Destroy(&gameObject());
    // Comes last, from a local, when the overlay no longer counts as playing, so the callback may
    // open another one.
    if (onEnd)
        onEnd(completed);
}

void CVideoAdOverlay::RefreshTime()
{
    // Rounded up: 4.2 seconds left reads 5, and 0 appears only when the time is out.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0f, remaining_)));
    // The text is set only when the whole second changes; shownSeconds_ starts at -1, so the first
    // call writes it.
    if (seconds == shownSeconds_ || textTime == nullptr)
        return;
    shownSeconds_ = seconds;
    if (auto* text = textTime->GetComponent<lumar::ui::Text>())
        text->SetText(
            lumar::ui::Localization::Shared().GetFormat("ad_video_remaining", {std::to_string(seconds)}));
}

} // namespace ExpansionMap

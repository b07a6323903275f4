/*
 * Backs the in-game test panel: its handlers take a selection or slider value and either send a
 * game message to the user or change shared settings and scene objects directly. Create binds the
 * single panel to a player and fills the fish, language and resolution lists; opening the panel
 * refills them and adds the corals. Each selection is an index into lists that run in parallel, so
 * those lists must be filled together. TearDown drops the player, the table pointers and the scene
 * references and resets three global settings, and Create must run again before messages reach a
 * player.
 */
#include "game/devtools/GameTestPanel.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Localization.h"
#include "engine/render/LowPolyWater.h"
#include "engine/ui/EventSystem.h"
#include "game/base/BigInteger.h"
#include "game/base/Service.h"
#include "game/fish/CHiddenFishManager.h"
#include "game/fish/IRewardedVideos.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/GameMessageArgs.h"
#include "game/frame/TimeUtil.h"
#include "game/net/CApiSender.h"
#include "game/frame/ClientVersion.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefCoral.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishUnlockCondition.h"
#include "game/tables/RefLanguage.h"
#include "game/tables/RefSkill.h"
#include "game/ui/CDragChecker.h"
#include "game/ui/menus/MenuButtonSet.h"
#include "game/userdata/CUser.h"
#include "game/userdata/GlobalDataContainer.h"
#include "game/userdata/UnlockAction.h"

namespace ExpansionMap::TestPanel
{
namespace
{
GameTestPanel* g_panel = nullptr;

constexpr const char* kEnvRoot = "ROOT/MainEnv(Clone)";
constexpr const char* kGlowTop = "ROOT/MainEnv(Clone)/bg_theme/effect/ef_under_glow_top";
constexpr const char* kGlowBottom = "ROOT/MainEnv(Clone)/bg_theme/effect/ef_under_glow_bottom";

// The scene paths behind each switch (the glow switch has two).
std::vector<const char*> PathsOf(GameTestPanel::SceneSwitch which)
{
    using S = GameTestPanel::SceneSwitch;
    switch (which)
    {
    case S::MainEnv:
        return {kEnvRoot};
    case S::Stone:
        return {"ROOT/MainEnv(Clone)/bg_stone"};
    case S::Theme:
        return {"ROOT/MainEnv(Clone)/bg_theme"};
    case S::Coral:
        return {"ROOT/MainEnv(Clone)/Coral"};
    case S::EnvEffect:
        return {"ROOT/MainEnv(Clone)/bg_theme/effect"};
    case S::EnvEffectGlow:
        return {kGlowTop, kGlowBottom};
    case S::Water:
        // Water has no fixed path; SetSceneSwitch finds its surfaces by component type instead.
        return {};
    }
    return {};
}

// These two size the slot table in SceneObject, 7 x 2 = 14 entries. A new switch, or a switch with
// a third path, needs them raised.
constexpr int kSwitchCount = 7;
constexpr int kPartsPerSwitch = 2;

float Lerp(float a, float b, float t)
{
    // Slider values outside 0 to 1 are held at the ends, so the result stays between a and b.
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
}

void Send(CUser* user, GAME_MESSAGE message, const GameMessageArgs& args = EmptyGameMessageArgs())
{
    // Without a player, before Create or after TearDown, the message is dropped, so the handlers
    // can call this without a check of their own.
    if (user != nullptr)
        user->HandleMessage(message, args);
}

const std::string& EnvEffectKey()
{
    // The function returns a reference, so the fallback for a missing skill row must outlive the
    // call.
    static const std::string none;
    const RefSkill* skill = RefSkill::Find(SKILL_TYPE::PRODUCT_INCREASE);
    return skill != nullptr ? skill->env_effect_key : none;
}
} // namespace

GameTestPanel& GameTestPanel::Instance()
{
    if (g_panel == nullptr)
        g_panel = new GameTestPanel(); // one per process; lives until the program ends
    return *g_panel;
}

GameTestPanel* GameTestPanel::Existing()
{
    return g_panel;
}

void GameTestPanel::Create(CUser& player)
{
    GameTestPanel& panel = Instance();
    panel.user = &player;
    // Lifts the mark that OnHideTestPanel or an earlier TearDown left on the panel, which outlives
    // both.
    panel.hiddenForGood = false;
    // The native size is taken only once. A later Create may run after OnChangedResolution has
    // lowered the render resolution, and the percentages must still refer to the full size.
    if (panel.nativeWidth == 0)
    {
        panel.nativeWidth = lumar::platform::Screen::drawableWidth() > 0
                                ? lumar::platform::Screen::drawableWidth()
                                : lumar::platform::Screen::width();
        panel.nativeHeight = lumar::platform::Screen::drawableHeight() > 0
                                 ? lumar::platform::Screen::drawableHeight()
                                 : lumar::platform::Screen::height();
    }
    panel.resolutionOptions = MakeResolutionList(panel.nativeWidth, panel.nativeHeight);
    panel.InitList();
    panel.InitLanguageList();
    panel.InitResolutionList();
    panel.RegisterButtonEventHandlers();
    lumar::Log::Info("tester panel: ready for user {}", player.account().idx);
}

void GameTestPanel::TearDown()
{
    // These globals are reset before the panel is looked up, so they return to their normal values
    // even when no panel was ever made.
    MenuCellSettings::alwaysVisibleUpgradePanel = false;
    CHiddenFishManager::COOLTIME = TimeUtil::DAY_1;
    GlobalDataContainer::isWalkingWithRotation = true;
    if (g_panel == nullptr)
        return;
    GameTestPanel& panel = *g_panel;
    // From here on User() gives null, which turns the handlers that need a player into no-ops.
    panel.user = nullptr;
    panel.isPanelOpen = false;
    panel.flagHiddenFast = false;
    panel.useEffect = false;
    panel.showFps = false;
    panel.resetHeartPending = false;
    panel.selectedFishIdx = 0;
    panel.selectedCoralIdx = 0;
    // Emptying the table makes SceneObject size it afresh and look the objects up again in the
    // next scene.
    panel.sceneObjects.clear();
    // The lists hold plain pointers to table rows, so they are dropped here and filled again from
    // the tables by the next Create or opening.
    panel.curFishDataList.clear();
    panel.curCoralDataList.clear();
    panel.hiddenForGood = true;
}

std::vector<GameTestPanel::Resolution> GameTestPanel::MakeResolutionList(int width, int height)
{
    std::vector<Resolution> list;
    for (int i = 0; i <= 5; ++i)
    {
        // Six entries from 100% down to 50% in steps of ten. For 1920 x 1080, i = 5 gives x = 0.5
        // and the text "960 x 540 (50%)"; fractions of a pixel are cut off.
        const double x = 1.0 - i * 10 / 100.0;
        Resolution r;
        r.width = static_cast<int>(x * width);
        r.height = static_cast<int>(x * height);
        r.text = fmt::format("{} x {} ({:.0f}%)", r.width, r.height, x * 100.0);
        list.push_back(std::move(r));
    }
    return list;
}

void GameTestPanel::RegisterButtonEventHandlers()
{
    // The overlay's buttons call the handlers directly; a second Create after a restart binds nothing
    // again.
    if (handlersRegistered)
        return;
    handlersRegistered = true;
    ++registrations;
}

CUser* GameTestPanel::User() const
{
    return user.get();
}

// A toggle: a click on an open panel only closes it. Opening refills the lists, so names follow
// the current language and the selections are brought back into range.
void GameTestPanel::OnClickShowTestPanel()
{
    if (isPanelOpen)
    {
        HidePanel();
        return;
    }
    ShowPanel();
    InitList();
    InitLanguageList();
    InitCoralList();
    InitResolutionList();
}

void GameTestPanel::ShowPanel()
{
    isPanelOpen = true;
}

void GameTestPanel::HidePanel()
{
    isPanelOpen = false;
    // An unconfirmed heart reset does not survive closing, so a confirmation after reopening
    // cannot act on an old request.
    resetHeartPending = false;
}

void GameTestPanel::OnHideTestPanel()
{
    HidePanel();
    hiddenForGood = true;
}

void GameTestPanel::InitList()
{
    curFishDataList.clear();
    curFishIdList.clear();
    fishOptionTexts.clear();
    std::vector<const RefFish*> rows;
    for (const RefFish& fish : RefFish::FindAll())
        rows.push_back(&fish);
    // The stable sort keeps rows with equal idx in table order, so the duplicate check below keeps
    // the first of them.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const RefFish* a, const RefFish* b) { return a->idx < b->idx; });
    lumar::ui::Localization& texts = lumar::ui::Localization::Shared();
    for (const RefFish* fish : rows)
    {
        if (std::find(curFishIdList.begin(), curFishIdList.end(), fish->idx) != curFishIdList.end())
            continue;
        // The row, its id and its text are added together, so one index fits all three lists.
        curFishDataList.push_back(fish);
        curFishIdList.push_back(fish->idx);
        fishOptionTexts.push_back(fmt::format("[{}] {} {}", fish->idx, texts.Get(fish->textcode_name),
                                              fish->is_hidden ? "(hidden)" : ""));
    }
    // With 3 fish left, a selection of 7 becomes 2. The inner max keeps the upper bound at 0 for
    // an empty list, since std::clamp needs bounds in order; index 0 is then not valid, which is
    // why the handlers check the range again.
    selectedFishIdx =
        std::clamp(selectedFishIdx, 0, std::max(0, static_cast<int>(curFishDataList.size()) - 1));
}

void GameTestPanel::InitCoralList()
{
    curCoralDataList.clear();
    curCoralIdList.clear();
    coralOptionTexts.clear();
    lumar::ui::Localization& texts = lumar::ui::Localization::Shared();
    // Unlike the fish, the corals stay in table order; a repeated idx is skipped in the same way.
    for (const RefCoral& coral : RefCoral::FindAll())
    {
        if (std::find(curCoralIdList.begin(), curCoralIdList.end(), coral.idx) != curCoralIdList.end())
            continue;
        curCoralDataList.push_back(&coral);
        curCoralIdList.push_back(coral.idx);
        coralOptionTexts.push_back(fmt::format("[{}] {}", coral.idx, texts.Get(coral.textcode_name)));
    }
    selectedCoralIdx =
        std::clamp(selectedCoralIdx, 0, std::max(0, static_cast<int>(curCoralDataList.size()) - 1));
}

void GameTestPanel::InitLanguageList()
{
    // Cleared before the table check, so without tables the lists are empty and
    // OnChangedLanguageItem rejects every index.
    languageOptionTexts.clear();
    languageKeys.clear();
    const std::string& current = lumar::ui::Localization::Shared().CurrentLanguage();
    bool matched = false;
    const CTableManager* tables = CTableManager::Instance();
    if (tables == nullptr)
        return;
    for (const RefLanguage& row : tables->languageList)
    {
        if (!matched && row.language_key == current)
        {
            // The size before this row is added is the index the row will get. If no row has the
            // current language, the earlier selection stays.
            selectedLanguageIdx = static_cast<int>(languageKeys.size());
            matched = true;
        }
        languageOptionTexts.push_back(row.text);
        languageKeys.push_back(row.language_key);
    }
}

void GameTestPanel::InitResolutionList()
{
    // Before the first Create the native size is unknown, and the list is left alone.
    if (nativeWidth > 0)
        resolutionOptions = MakeResolutionList(nativeWidth, nativeHeight);
}

std::string GameTestPanel::RefreshAccountInfo() const
{
    CUser* player = User();
    if (player == nullptr)
        return {};
    const CUser::Account& account = player->account();
    std::string text = fmt::format("idx {}", account.idx);
    if (!account.cs_code.empty())
        text += fmt::format(",  cs code {}", account.cs_code);
    text += "\n";
    for (const Protocol::UserSocialAccount& social : account.socialAccounts)
        text += fmt::format("[{}], [{}], [{}]\n", static_cast<int>(social.platform_type), social.id,
                            social.nickname);
    if (const auto& latest = ClientVersion::GetLatestVersion())
        text += fmt::format("\n{} (new update : {})", latest->android,
                            ClientVersion::HasNewUpdate() ? "True" : "False");
    return text;
}

void GameTestPanel::OnChangedFishListItem(int index)
{
    // An index outside the list is ignored and the earlier selection stays.
    if (index >= 0 && index < static_cast<int>(curFishDataList.size()))
        selectedFishIdx = index;
}

void GameTestPanel::OnChangedCoralListItem(int index)
{
    if (index >= 0 && index < static_cast<int>(curCoralDataList.size()))
        selectedCoralIdx = index;
}

void GameTestPanel::OnChangedLanguageItem(int index)
{
    if (index < 0 || index >= static_cast<int>(languageKeys.size()))
        return;
    // The index is stored before the language is set, so the selection already agrees with it for
    // anything that reads the panel during the change.
    selectedLanguageIdx = index;
    lumar::ui::Localization::Shared().SetLanguage(languageKeys[static_cast<std::size_t>(index)]);
}

void GameTestPanel::OnChangedResolution(int index)
{
    if (index < 0 || index >= static_cast<int>(resolutionOptions.size()))
        return;
    // The entries are shares of the native size, so choosing 50% twice gives the same size both
    // times, not a quarter.
    const Resolution& r = resolutionOptions[static_cast<std::size_t>(index)];
    // The window stays as the player has it; only the render resolution changes.
    lumar::platform::Screen::SetResolution(r.width, r.height);
}

void GameTestPanel::OnClickAddStoneLevel()
{
    Send(User(), GAME_MESSAGE::STONE_LEVELUP_TEST, MakeGameMessageArgs(500, std::any{}));
}

void GameTestPanel::OnButtonHeart()
{
    if (CUser* player = User())
        player->userData().vitality.UpdateVitality(BigInteger(std::string_view("123.456ZZZ")));
}

void GameTestPanel::OnButtonHeartSmall()
{
    if (CUser* player = User())
        player->userData().vitality.IncreaseVitiality(BigInteger(std::string_view("100.000A")));
}

void GameTestPanel::OnButtonResetHeart()
{
    // Only notes the request, and only when there is a player; ConfirmResetHeart does the reset.
    resetHeartPending = User() != nullptr;
}

void GameTestPanel::ConfirmResetHeart()
{
    if (!resetHeartPending)
        return;
    // Cleared before the reset, so one request resets the vitality at most once, and a player who
    // has gone in the meantime leaves nothing pending.
    resetHeartPending = false;
    if (CUser* player = User())
        player->userData().vitality.UpdateVitality(BigInteger());
}

void GameTestPanel::OnKeyX()
{
    // The key does the same as the button, but only while the panel is open and not hidden for
    // good.
    if (isPanelOpen && !hiddenForGood)
        OnButtonResetHeart();
}

void GameTestPanel::OnHiddenFast()
{
    flagHiddenFast = !flagHiddenFast;
    // The cooldown is a global shared with the hidden fish code, so it holds after the panel
    // closes, until the next toggle or TearDown.
    CHiddenFishManager::COOLTIME = flagHiddenFast ? 1 : TimeUtil::DAY_1;
}

void GameTestPanel::OnResetHiddenFishTarget()
{
    Send(User(), GAME_MESSAGE::FORCE_CHANGE_HIDDEN_FISH_TARGET);
}

void GameTestPanel::OnSkillRecharge()
{
    Send(User(), GAME_MESSAGE::RECHARGE_SKILL_TEST);
}

void GameTestPanel::OnResetADFree()
{
    Send(User(), GAME_MESSAGE::ADFREE_RESET);
}

void GameTestPanel::OnClickFishUnlock()
{
    if (selectedFishIdx < 0 || selectedFishIdx >= static_cast<int>(curFishDataList.size()))
        return;
    const RefFish* fish = curFishDataList[static_cast<std::size_t>(selectedFishIdx)];
    // A fish can have several conditions. Each is sent as an action of its own, given the row's
    // whole amount as progress; a fish without condition rows sends nothing.
    for (const RefFishUnlockCondition* row : RefFishUnlockCondition::FindAll(fish->idx))
    {
        UnlockAction action(*row);
        action.UpdateProgress(row->amount);
        Send(User(), GAME_MESSAGE::FISH_UNLOCK_ACTION, MakeGameMessageArgs(action));
    }
}

void GameTestPanel::OnClickWalkingRotation()
{
    GlobalDataContainer::isWalkingWithRotation = !GlobalDataContainer::isWalkingWithRotation;
    walkingRotationLabel =
        std::string("W : ") + (GlobalDataContainer::isWalkingWithRotation ? "True" : "False");
}

void GameTestPanel::OnButtonEnvEffectOn()
{
    Send(User(), GAME_MESSAGE::PLAY_ENV_EFFECT, MakeGameMessageArgs(EnvEffectKey()));
    HidePanel();
}

void GameTestPanel::OnButtonEnvEffectOff()
{
    // Uses the same key as OnButtonEnvEffectOn, so the message names the effect that was started
    // there.
    Send(User(), GAME_MESSAGE::RESTORE_ENV_EFFECT, MakeGameMessageArgs(EnvEffectKey()));
    HidePanel();
}

void GameTestPanel::ChangeMaxParticle(int max)
{
    // The limit goes to the top and bottom glow alike; one that is absent or has no particle
    // system is skipped.
    for (int part = 0; part < kPartsPerSwitch; ++part)
        if (lumar::GameObject* glow = SceneObject(SceneSwitch::EnvEffectGlow, part))
            if (auto* particles = glow->GetComponent<lumar::particles::ParticleSystem>())
                particles->settings().maxParticles = max;
}

void GameTestPanel::OnButtonGod()
{
    CApiSender::ApplyMasterPermission(Protocol::ApplyMasterPermissionReq{});
}

void GameTestPanel::OnShowAd()
{
    Service<IRewardedVideos>::Get().ShowRewardedVideo([](bool) {});
}

void GameTestPanel::OnClickFishCreate()
{
    if (selectedFishIdx < 0 || selectedFishIdx >= static_cast<int>(curFishDataList.size()))
        return;
    const RefFish* fish = curFishDataList[static_cast<std::size_t>(selectedFishIdx)];
    Send(User(), GAME_MESSAGE::TEST_BUY_FISH, MakeGameMessageArgs(fish, useEffect));
}

void GameTestPanel::OnClickCoralLevelUp()
{
    // Create does not load the corals, so a level-up before the panel was first opened fills the
    // list here.
    if (curCoralDataList.empty())
        InitCoralList();
    if (selectedCoralIdx < 0 || selectedCoralIdx >= static_cast<int>(curCoralDataList.size()))
        return;
    const RefCoral* coral = curCoralDataList[static_cast<std::size_t>(selectedCoralIdx)];
    Send(User(), GAME_MESSAGE::LEVELUP_CORAL_TEST, MakeGameMessageArgs(coral, 500, false));
}

lumar::GameObject* GameTestPanel::SceneObject(SceneSwitch which, int part)
{
    if (sceneObjects.empty())
        sceneObjects.resize(kSwitchCount * kPartsPerSwitch);
    const std::vector<const char*> paths = PathsOf(which);
    // Switches with a single path end here for part 1, which lets callers loop over both parts for
    // any switch.
    if (part >= static_cast<int>(paths.size()))
        return nullptr;
    // Each switch owns two neighbouring slots: the switch with value 5 uses 10 and 11. The enum
    // values must therefore stay below kSwitchCount.
    lumar::Weak<lumar::GameObject>& slot =
        sceneObjects[static_cast<std::size_t>(which) * kPartsPerSwitch + part];
    // Searches by path only while the weak reference is empty, either because nothing was found
    // yet or because the object is gone, so a reloaded scene is picked up by itself.
    if (!slot)
        slot = lumar::GameObject::Find(paths[static_cast<std::size_t>(part)]);
    return slot.get();
}

void GameTestPanel::SetSceneSwitch(SceneSwitch which, bool visible)
{
    if (which == SceneSwitch::Water)
    {
        for (lumar::render::LowPolyWater* water :
             lumar::GameObject::FindObjectsOfType<lumar::render::LowPolyWater>(true))
            water->gameObject().SetActive(visible);
        return;
    }
    for (int part = 0; part < kPartsPerSwitch; ++part)
        if (lumar::GameObject* object = SceneObject(which, part))
            object->SetActive(visible);
}

int GameTestPanel::OnWaterSizeChanged(float slider)
{
    // The position maps to 10 to 200 and is cut to a whole number: 0.5 gives 10 + 190 x 0.5 = 105.
    const int size = static_cast<int>(Lerp(10.0f, 200.0f, slider));
    for (lumar::render::LowPolyWater* water :
         lumar::GameObject::FindObjectsOfType<lumar::render::LowPolyWater>())
    {
        // Both sides take the same size, so the grid stays square. They must be set before the
        // switch off and on below, which is when the surface reads them.
        water->gridSizeX = size;
        water->gridSizeZ = size;
        // Disabled and enabled again, the surface rebuilds its grid.
        water->SetEnabled(false);
        water->SetEnabled(true);
    }
    waterSizeLabel = fmt::format("Water {}", size);
    return size;
}

void GameTestPanel::OnClickToggleUpgradePanel(bool on)
{
    MenuCellSettings::alwaysVisibleUpgradePanel = on;
}

float GameTestPanel::OnDragThresholdChanged(float slider)
{
    // A quarter of the way along gives 10 + 40 x 0.25 = 20. The value is returned so that the
    // caller can show it.
    const float d = Lerp(10.0f, 50.0f, slider);
    // The scroll lists take their drag threshold from the event system.
    lumar::ui::EventSystem::Current().dragThreshold = d;
    return d;
}

float GameTestPanel::OnDragDelayChanged(float slider)
{
    // The middle of the slider gives 0.1 + 0.5 x 0.5 = 0.35. Only the checkers found now are
    // changed; one created later keeps its own delay until the slider moves again.
    const float t = Lerp(0.1f, 0.6f, slider);
    for (CDragChecker* checker : lumar::GameObject::FindObjectsOfType<CDragChecker>())
        checker->ChangeDragDelay(t);
    return t;
}

} // namespace ExpansionMap::TestPanel

/*
 * Draws one package page and opens the package popup from its two buttons. Initialize stores the
 * row, finds the widgets, adds the optional decoration, binds the buttons and ends with Refresh.
 * Refresh also runs on enable and on a language change, so it rewrites everything that depends on
 * the row, including the parts to be hidden. Update only keeps the particle effect out of the way
 * of popups.
 */
#include "game/screens/shop/CMainMenuShopPackageCell.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/frame/EngineUtil.h"
#include "game/frame/Utility.h"
#include "game/screens/shop/CPackageRewardIcon.h"
#include "game/screens/shop/CPopupPackageView.h"
#include "game/screens/shop/ShopProducts.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishGradeType.h"
#include "game/tables/RefShop.h"
#include "game/tables/RefShopPackageReward.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{
namespace
{

constexpr float kPageModelScale = 0.5f;

void SetText(lumar::ui::Text* text, const std::string& value)
{
    if (text != nullptr)
        text->text = value;
}

} // namespace

void CMainMenuShopPackageCell::Initialize(const RefShop* row)
{
    // A null row is accepted: the widgets and buttons are still set up, but Refresh returns at
    // once and OnBuy does nothing.
    refShop = row;
    textTitle = Get<lumar::ui::Text>("Main_Text_Set/Main_Text");
    imageIcon = Get<lumar::ui::Image>("Img");
    textRariry = Get<lumar::ui::Text>("Main_Text_Set/Rarity_Set/Text");
    buttonBuy = Get<lumar::ui::Button>("Btn_Set/Btn");
    buttonInfo = Get<lumar::ui::Button>("Img_Set/Btn_Info");
    textCost = Get<lumar::ui::Text>("Btn_Set/Text_Cost/Text_00");
    textDetail_00 = Get<lumar::ui::Text>("Text_Set/Text (1)");
    textDetail_01 = Get<lumar::ui::Text>("Text_Set/Text (2)");
    objParticle = Get("Img_Set/Particle System");
    // The icon objects are numbered from 1 and the array from 0, so rewardIcons[0] belongs to
    // "Icon_ (1)". An icon that is not found stays null and its slot is skipped in Refresh.
    for (std::size_t i = 0; i < rewardIcons.size(); ++i)
        if (lumar::GameObject* icon = Get("Img_Set/Icon/Icon_ (" + std::to_string(i + 1) + ")"))
            rewardIcons[i] = &EngineUtil::AddComponentOnce<CPackageRewardIcon>(*icon);
    // The preview is set up before the Refresh at the end, which calls Show or Clear on it.
    preview.Setup(gameObject(), "Img");

    // The test on objSubPrefab keeps a repeated Initialize from adding a second decoration.
    if (refShop != nullptr && !refShop->sub_prefab.empty() && objSubPrefab == nullptr)
    {
        lumar::Transform* content = transform().Find("Content");
        if (content != nullptr && lumar::Resources::Exists(refShop->sub_prefab))
        {
            objSubPrefab = lumar::Resources::Instantiate(refShop->sub_prefab, content);
            if (objSubPrefab != nullptr)
                objSubPrefab->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        }
        else
            lumar::Log::Warning("package shop: no decoration {} for package {}", refShop->sub_prefab,
                                refShop->idx);
    }
    lumar::Weak<CMainMenuShopPackageCell> self(this);
    auto bind = [&](const char* path, void (CMainMenuShopPackageCell::*action)())
    {
        // The handler copies both the weak handle and the member pointer, because it runs long
        // after the locals of this function are gone.
        CUIManager::add_button_event(Get(path),
                                     [self, action]
                                     {
                                         if (CMainMenuShopPackageCell* cell = self.get())
                                             (cell->*action)();
                                     });
    };
    bind("Btn_Set/Btn", &CMainMenuShopPackageCell::OnBuy);
    bind("Img_Set/Btn_Info", &CMainMenuShopPackageCell::OnClick_BtDetail);
    Refresh();
}

void CMainMenuShopPackageCell::Refresh()
{
    // Enabling or a language change can reach this before Initialize has supplied a row.
    if (refShop == nullptr)
        return;
    if (imageIcon != nullptr)
        imageIcon->SetSpriteName(refShop->icon_name);
    SetText(textTitle, ShopProducts::Localised(refShop->name));
    SetText(textCost, refShop->localized_price);

    // The order here is the order of the icons, and the last argument counts rewards of one type
    // from 0. With a pearl reward and a single booster, icons 0 and 1 are on while icons 2 and 3
    // are switched off.
    const std::array<const RefShopPackageReward*, 4> slots{
        ShopProducts::NthReward(*refShop, REWARD_TYPE::PEARL, 0),
        ShopProducts::NthReward(*refShop, REWARD_TYPE::BOOSTER, 0),
        ShopProducts::NthReward(*refShop, REWARD_TYPE::BOOSTER, 1),
        ShopProducts::NthReward(*refShop, REWARD_TYPE::INSTANT_PRODUCT, 0)};
    for (std::size_t i = 0; i < slots.size(); ++i)
    {
        if (rewardIcons[i] == nullptr)
            continue;
        CUIManager::set_active_obj(&rewardIcons[i]->gameObject(), slots[i] != nullptr);
        if (slots[i] != nullptr)
            rewardIcons[i]->Refresh(*slots[i]);
    }

    // A package without a character shows neither benefits nor a model.
    const RefShopPackageReward* character = ShopProducts::NthReward(*refShop, REWARD_TYPE::CHARACTER);
    // The two results are used separately: the benefit texts need only the character reward, while
    // model and rarity also need its RefFish row. A reward whose fish is not found still shows its
    // benefits.
    const RefFish* fish = character != nullptr ? RefFish::Find(character->reward_idx) : nullptr;
    SetText(textDetail_00, character != nullptr
                               ? ShopProducts::Format(ShopProducts::Localised("iap_package_desc2"),
                                                      {Utility::Comma(character->vitality_increase)})
                               : std::string());
    SetText(textDetail_01, character != nullptr
                               ? ShopProducts::Format(ShopProducts::Localised("iap_package_desc3"),
                                                      {Utility::Comma(character->discount_fish)})
                               : std::string());
    if (fish != nullptr)
    {
        preview.Show(*fish, kPageModelScale, nullptr);
        SetText(textRariry, ShopProducts::Localised(RefFishGradeType::FindTextcode(fish->hidden_grade)));
    }
    else
    {
        // Clearing model and text removes what an earlier Refresh may have left there.
        preview.Clear();
        SetText(textRariry, std::string());
    }
    CUIManager::set_active_obj(Get("Main_Text_Set/Rarity_Set"), fish != nullptr);
}

void CMainMenuShopPackageCell::Update()
{
    if (objParticle == nullptr)
        return;
    const CUIManager* ui = CUIManager::Get();
    // Particles run only while no popup is open; without a UI manager they count as visible.
    const bool shown = ui == nullptr || !ui->IsPopup();
    // This runs every frame, so the state is compared first and SetActive is called only on a
    // change.
    if (objParticle->activeSelf() != shown)
        objParticle->SetActive(shown);
}

void CMainMenuShopPackageCell::OnBuy()
{
    // The button leads to the popup with this row; no purchase starts from the page itself.
    if (refShop != nullptr)
        CPopupPackageView::Show(*refShop);
}

void CMainMenuShopPackageCell::OnClick_BtDetail()
{
    OnBuy();
}

} // namespace ExpansionMap

/*
 * Holds the object paths as compile-time text with no logic; TutorialTargets::ChildOf hands such a
 * path to Transform::Find, starting at the parent it is given. Most entries are full paths from
 * their root, while the CellButton ones are tails that start inside a single list cell. The text
 * must match the object names step by step, so renaming or moving an object means changing each
 * entry that passes through it.
 */
#pragma once

#include <string_view>

// The objects the sequences point at: paths under the UI canvas, or under the photo popup where
// marked. Each tab of the main menu sits in its slot of the same name ("Main_Menu/Content_Stone/
// Content_Stone"); the popups keep their authored names under "UI_Popup", their content under "Panel".
namespace ExpansionMap::TutorialPaths
{

// first-play tutorial
inline constexpr std::string_view kVitalityCounter =
    "UI_Main/Main_Container/Container_Cost/Menu_Cost/Cost_Heart";
inline constexpr std::string_view kMenuButton = "Main_Default/Bottom_Menu/Bottom_Menu/Btn_Menu";
inline constexpr std::string_view kStoneList =
    "UI_Main/Main_Container/Container/Main_Menu/Content_Stone/Content_Stone";
// The adjacent literals are joined with nothing between them, so each piece but the last has to
// end in its own slash.
inline constexpr std::string_view kStoneLevelUpButton =
    "UI_Main/Main_Container/Container/Main_Menu/Content_Stone/Content_Stone/Viewport/Content_Stone/"
    "Cell_Stone(Clone)/Cell/"
    "Btn_Set/Btn";
inline constexpr std::string_view kSkillCells = "UI_Main/Main_Container/Container/Main_Menu/Content_Stone/"
                                                "Content_Stone/Viewport/Content_Stone/Cell_SkillButtons";
inline constexpr std::string_view kCoralTabButton =
    "UI_Main/Main_Container/Container/Bottom_Menu/Bottom_Main/Btn_Coral";
// Stops at the viewport; kCoralListContent goes one step deeper, to the object inside it.
inline constexpr std::string_view kCoralList =
    "UI_Main/Main_Container/Container/Main_Menu/Content_Coral/Content_Coral/Viewport";
inline constexpr std::string_view kCoralListContent =
    "UI_Main/Main_Container/Container/Main_Menu/Content_Coral/Content_Coral/Viewport/Content_Coral";
// Relative to one cell of the list, so it is looked up from that cell and not from the canvas.
inline constexpr std::string_view kCoralCellButton = "Cell/Btn_Set/Btn";
inline constexpr std::string_view kFishTabButton =
    "UI_Main/Main_Container/Container/Bottom_Menu/Bottom_Main/Btn_Animal";
inline constexpr std::string_view kFishList =
    "UI_Main/Main_Container/Container/Main_Menu/Content_Fish/Content_Fish/Content_General";
inline constexpr std::string_view kFishListContent =
    "UI_Main/Main_Container/Container/Main_Menu/Content_Fish/Content_Fish/Content_General/Content";
// Relative to a fish cell, and without the "Cell" step that the coral and achievement tails have,
// so the tails are not interchangeable.
inline constexpr std::string_view kFishCellButton = "Btn_Set/Btn";
// under the photo popup
inline constexpr std::string_view kPhotoShutter =
    "Panel/Main_Container/Menu_Take/Bottom_Menu/Btn_Shutter/Icon_Shutter_00";
inline constexpr std::string_view kPhotoBack =
    "Panel/Main_Container/Menu_Capture/Bottom_Menu/Bottom_btn/Btn_Back";

// achievement tutorial
inline constexpr std::string_view kAchievementButton = "UI_Top_Menu/Top_Menu/Menu/Btn_Achievement";
inline constexpr std::string_view kAchievementScrollView =
    "UI_Popup/Popup_Achievement/Panel/Scroll View/Viewport";
// The same path as kAchievementScrollView; when the popup's tree changes, both have to follow.
inline constexpr std::string_view kAchievementList = "UI_Popup/Popup_Achievement/Panel/Scroll View/Viewport";
inline constexpr std::string_view kAchievementListContent =
    "UI_Popup/Popup_Achievement/Panel/Scroll View/Viewport/Content";
inline constexpr std::string_view kAchievementCellButton = "Cell/Btn_Set/Btn";

// hidden-fish tutorial
inline constexpr std::string_view kRevealedButton = "UI_Popup/Popup_Revealed/Btn_Set/Btn_OneBtn";
inline constexpr std::string_view kHiddenFishTab =
    "UI_Main/Main_Container/Container/Main_Menu/Content_Fish/Content_Fish/Fish_Menu/Btn_Hidden";

// camera-view tutorial
inline constexpr std::string_view kViewButton = "UI_Top_Menu/Top_Menu/Menu/Btn_View";
// Lies below kViewButton. If this object has no button of its own, TutorialTargets::ButtonHolder
// climbs from here and can settle on Btn_View.
inline constexpr std::string_view kViewResetButton = "UI_Top_Menu/Top_Menu/Menu/Btn_View/Btn_View_Reset";

// shop sub-menu tutorial
inline constexpr std::string_view kShopPackageTab =
    "UI_Main/Main_Container/Container/Main_Menu/Content_Shop/Content_Shop/Shop_Menu/Btn_Package/Content";
inline constexpr std::string_view kShopPearlList =
    "UI_Main/Main_Container/Container/Main_Menu/Content_Shop/Content_Shop/Content_Pearl/Viewport";
// Ends at the tab's "Content" child and not at Btn_Character; ButtonHolder climbs to the nearest
// parent with a button when the child has none.
inline constexpr std::string_view kShopCharacterTab =
    "UI_Main/Main_Container/Container/Main_Menu/Content_Shop/Content_Shop/Shop_Menu/Btn_Character/Content";
inline constexpr std::string_view kShopPackageScroll =
    "UI_Main/Main_Container/Container/Main_Menu/Content_Shop/Content_Shop/Content_Package/Viewport/"
    "Cell_Shop_Package/"
    "Indicator/"
    "SoftMask";

} // namespace ExpansionMap::TutorialPaths

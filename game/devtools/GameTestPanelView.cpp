/*
 * Draws the tester panel and the frame-rate counter with ImGui, whose widgets are declared again
 * on each pass and report a click as a return value. DrawPanel looks the panel object up, draws
 * either its small handle or the open window, and hands it to the section functions, which read
 * values from it and call its handlers. Settings the panel can report are read back from it, while
 * the rest keep their widget state in function statics. ShowGameTestPanelView registers the
 * drawing functions and the key hook, and RemoveGameTestPanelView undoes that through the ids kept
 * below.
 */
#include "game/devtools/GameTestPanelView.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <imgui.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/DebugGui.h"
#include "game/devtools/GameTestPanel.h"

namespace ExpansionMap::TestPanel
{
namespace
{
// Zero means "not registered" for all three ids. g_panelId also stands for the FPS panel when
// registering, since the two are added together.
int g_panelId = 0;
int g_fpsId = 0;
int g_keyHook = 0;

constexpr float kPanelWidth = 408.0f;

// Writes the clicked row into `index` and returns true on that pass, also when the row was the
// selected one already. An index outside the options, such as -1 or any index into an empty list,
// shows a blank preview instead of reading past the end.
bool Combo(const char* label, int& index, const std::vector<std::string>& options)
{
    const char* preview = index >= 0 && index < static_cast<int>(options.size())
                              ? options[static_cast<std::size_t>(index)].c_str()
                              : "";
    bool changed = false;
    if (ImGui::BeginCombo(label, preview))
    {
        for (int i = 0; i < static_cast<int>(options.size()); ++i)
        {
            const bool selected = i == index;
            if (ImGui::Selectable(options[static_cast<std::size_t>(i)].c_str(), selected))
            {
                index = i;
                changed = true;
            }
        }
        // Stays inside the branch: ImGui wants EndCombo only after a BeginCombo that returned
        // true.
        ImGui::EndCombo();
    }
    return changed;
}

void DrawCheats(GameTestPanel& p)
{
    if (ImGui::Button("Stone +500"))
        p.OnClickAddStoneLevel();
    ImGui::SameLine();
    if (ImGui::Button("Heart"))
        p.OnButtonHeart();
    ImGui::SameLine();
    if (ImGui::Button("Heart small"))
        p.OnButtonHeartSmall();
    ImGui::SameLine();
    if (ImGui::Button("Reset heart"))
        p.OnButtonResetHeart();
    // The question is drawn only while the panel reports it as pending, so the button above never
    // zeroes the vitality by itself; the answer goes to one of two separate handlers.
    if (p.resetHeartAsked())
    {
        ImGui::TextColored(ImVec4(1, 0.4f, 0.4f, 1), "Set the vitality to 0?");
        ImGui::SameLine();
        if (ImGui::Button("Yes, reset"))
            p.ConfirmResetHeart();
        ImGui::SameLine();
        if (ImGui::Button("No"))
            p.CancelResetHeart();
    }
    // The caption is chosen before the click is handled, so a change of the flag shows on the next
    // pass.
    if (ImGui::Button(p.hiddenFast() ? "Hidden fast: on" : "Hidden fast: off"))
        p.OnHiddenFast();
    ImGui::SameLine();
    if (ImGui::Button("Reset hidden target"))
        p.OnResetHiddenFishTarget();
    if (ImGui::Button("Skill recharge"))
        p.OnSkillRecharge();
    ImGui::SameLine();
    if (ImGui::Button("Reset ad offers"))
        p.OnResetADFree();
    ImGui::SameLine();
    if (ImGui::Button("Show ad"))
        p.OnShowAd();
    if (ImGui::Button("Master permission"))
        p.OnButtonGod();
    ImGui::SameLine();
    // The panel's text is empty until something has set it; the fallback also keeps the button
    // from having an empty label, which ImGui would take as an empty id.
    if (ImGui::Button(p.walkingRotationText().empty() ? "W : True" : p.walkingRotationText().c_str()))
        p.OnClickWalkingRotation();
}

void DrawFishAndCorals(GameTestPanel& p)
{
    // A copy: the widget changes only this local, and the panel learns of the choice through its
    // handler. The next pass reads the panel again, so a choice it did not take up disappears from
    // the widget.
    int fish = p.selectedFish();
    if (Combo("Fish", fish, p.fishOptions()))
        p.OnChangedFishListItem(fish);
    bool effect = p.effectOn();
    if (ImGui::Checkbox("With creation effect", &effect))
        p.OnClickToggleEffect(effect);
    if (ImGui::Button("Create fish"))
        p.OnClickFishCreate();
    ImGui::SameLine();
    if (ImGui::Button("Complete unlock conditions"))
        p.OnClickFishUnlock();
    int coral = p.selectedCoral();
    if (Combo("Coral", coral, p.coralOptions()))
        p.OnChangedCoralListItem(coral);
    if (ImGui::Button("Coral +500"))
        p.OnClickCoralLevelUp();
}

void DrawScene(GameTestPanel& p)
{
    struct Switch
    {
        const char* label;
        GameTestPanel::SceneSwitch which;
        bool on;
    };
    // The ticks live here because the panel has no getter for them. A handler runs only on a
    // click, so the first drawing leaves the scene as it is.
    static Switch switches[] = {
        {"Main env", GameTestPanel::SceneSwitch::MainEnv, true},
        {"Stone", GameTestPanel::SceneSwitch::Stone, true},
        {"Theme", GameTestPanel::SceneSwitch::Theme, true},
        {"Coral", GameTestPanel::SceneSwitch::Coral, true},
        {"Env effect", GameTestPanel::SceneSwitch::EnvEffect, true},
        {"Env glow", GameTestPanel::SceneSwitch::EnvEffectGlow, true},
        {"Water", GameTestPanel::SceneSwitch::Water, true},
    };
    for (Switch& s : switches)
        if (ImGui::Checkbox(s.label, &s.on))
            p.SetSceneSwitch(s.which, s.on);
    static bool upgrade = false;
    if (ImGui::Checkbox("Upgrade buttons always open", &upgrade))
        p.OnClickToggleUpgradePanel(upgrade);
    bool fps = p.fpsShown();
    if (ImGui::Checkbox("FPS", &fps))
        p.OnClickToggleFPS(fps);
    if (ImGui::Button("Env effect on"))
        p.OnButtonEnvEffectOn();
    ImGui::SameLine();
    if (ImGui::Button("Env effect off"))
        p.OnButtonEnvEffectOff();
    for (int max : {200, 500, 1000})
    {
        ImGui::PushID(max);
        if (ImGui::Button(std::to_string(max).c_str()))
            p.ChangeMaxParticle(max);
        ImGui::PopID();
        // Also runs after the last button, which keeps the row open for the caption below.
        ImGui::SameLine();
    }
    ImGui::TextUnformatted("glow particles");
    static float drag = 0.0f;
    static float delay = 0.0f;
    // The readouts start at the low ends of the ranges given in GameTestPanel.h, matching sliders
    // at 0: lerp(10, 50, 0) = 10 and lerp(0.1, 0.6, 0) = 0.1. Afterwards they show what the
    // handlers return.
    static float dragValue = 10.0f;
    static float delayValue = 0.1f;
    // Text after ## counts for the widget's id but is not drawn, and the empty format hides the
    // raw 0 to 1 value, as the converted one stands beside the slider.
    if (ImGui::SliderFloat("##drag", &drag, 0.0f, 1.0f, ""))
        dragValue = p.OnDragThresholdChanged(drag);
    ImGui::SameLine();
    ImGui::Text("D %.2f", dragValue);
    if (ImGui::SliderFloat("##dragdelay", &delay, 0.0f, 1.0f, ""))
        delayValue = p.OnDragDelayChanged(delay);
    ImGui::SameLine();
    ImGui::Text("D %.2f", delayValue);
    std::vector<std::string> texts;
    for (const GameTestPanel::Resolution& r : p.resolutions())
        texts.push_back(r.text);
    static int resolution = 0;
    if (Combo("Resolution", resolution, texts))
        p.OnChangedResolution(resolution);
    int language = p.selectedLanguage();
    if (Combo("Language", language, p.languageOptions()))
        p.OnChangedLanguageItem(language);
}

void DrawRendering(GameTestPanel& p)
{
    if (ImGui::Button("Blur refresh"))
        p.OnClickToggleUIBlurGauss();
    ImGui::SameLine();
    if (ImGui::Button("Dot"))
        p.OnBlurModeDot();
    ImGui::SameLine();
    if (ImGui::Button("Blur"))
        p.OnBlurModeBlur();
    // Starting positions only; nothing is sent until a slider moves. The sampling start of 0.34
    // corresponds to a size of 10, as 0.34 x 30 = 10.2 is cut to a whole number.
    static float blurSize = 0.0f;
    static float sampling = 0.34f;
    if (ImGui::SliderFloat("##blursize", &blurSize, 0.0f, 1.0f, ""))
        p.OnBlurSizeChanged(blurSize);
    ImGui::SameLine();
    ImGui::TextUnformatted(p.blurSizeText().c_str());
    if (ImGui::SliderFloat("##blursampling", &sampling, 0.0f, 1.0f, ""))
        p.OnBlurSamplingSizeChanged(sampling);
    ImGui::SameLine();
    ImGui::TextUnformatted(p.blurSamplingText().c_str());
    ImGui::TextUnformatted("shadow strength");
    for (int i = 0; i < 8; ++i)
    {
        // Computed from the index rather than summed up, so rounding errors do not add up: i = 0
        // gives 0.2 and i = 7 gives 0.9.
        const float strength = 0.2f + 0.1f * static_cast<float>(i);
        ImGui::PushID(i);
        if (ImGui::Button(fmt::format("{:.1f}", strength).c_str()))
            p.OnStrength(strength);
        ImGui::PopID();
        if (i < 7)
            ImGui::SameLine();
    }
    // The position in this array is the number passed to OnShadowFiltering, so the order must
    // follow the filtering values there.
    const char* filters[] = {"Hard", "2x2", "4s", "4x4"};
    for (int i = 0; i < 4; ++i)
    {
        if (ImGui::Button(filters[i]))
            p.OnShadowFiltering(i);
        ImGui::SameLine();
    }
    // The last filter button left its row open, so these buttons continue on it.
    for (float far : {10.0f, 15.0f, 20.0f})
    {
        if (ImGui::Button(fmt::format("Far {:.0f}", far).c_str()))
            p.OnChangeFar(far);
        ImGui::SameLine();
    }
    // Ends the row the loop left open; without it the size buttons would carry on beside the "Far"
    // ones.
    ImGui::NewLine();
    for (int size : {128, 256, 512, 1024, 2048})
    {
        if (ImGui::Button(std::to_string(size).c_str()))
            p.OnShadowSize(size);
        ImGui::SameLine();
    }
    ImGui::NewLine();
    static bool shadowOn = true;
    if (ImGui::Checkbox("Blur texture maker", &shadowOn))
        p.OnClickToggleShadow(shadowOn);
    ImGui::SameLine();
    // The returned count is not needed here: the handler stores its text in the panel, and the
    // line below reads it in the same pass.
    if (ImGui::Button("Frame skip"))
        p.OnClickShadowSkip();
    ImGui::SameLine();
    ImGui::TextUnformatted(p.shadowSkipText().c_str());
}

// Must run while its overlay window is the current one, because SetWindowPos and SetWindowSize
// without a name act on that window. Both are applied on each pass, so the window follows a change
// of the display size.
void DrawPanel()
{
    GameTestPanel* panel = GameTestPanel::Existing();
    if (panel == nullptr || panel->hidden())
        return;
    const ImGuiIO& io = ImGui::GetIO();
    if (!panel->IsPanelOpen())
    {
        // The handle is 80 wide and starts 90 from the right edge, which leaves a margin of 10: on
        // a 1000 x 500 display it sits at (910, 200).
        ImGui::SetWindowPos(ImVec2(io.DisplaySize.x - 90.0f, io.DisplaySize.y * 0.4f), ImGuiCond_Always);
        ImGui::SetWindowSize(ImVec2(80.0f, 40.0f), ImGuiCond_Always);
        if (ImGui::Button("Tester"))
            panel->OnClickShowTestPanel();
        return;
    }
    // A display narrower than the panel gets a panel of its full width: at 360 the width is 360
    // and the left edge lands on 0 instead of going negative.
    const float width = std::min(kPanelWidth, io.DisplaySize.x);
    ImGui::SetWindowPos(ImVec2(io.DisplaySize.x - width, 0.0f), ImGuiCond_Always);
    ImGui::SetWindowSize(ImVec2(width, io.DisplaySize.y), ImGuiCond_Always);
    if (ImGui::Button("Close"))
        panel->OnClickShowTestPanel();
    ImGui::SameLine();
    if (ImGui::Button("Hide for good"))
        panel->OnHideTestPanel();
    // Drawn unformatted, so a percent sign in the account text is not taken for a format.
    ImGui::TextUnformatted(panel->RefreshAccountInfo().c_str());
    if (ImGui::CollapsingHeader("Cheats", ImGuiTreeNodeFlags_DefaultOpen))
        DrawCheats(*panel);
    if (ImGui::CollapsingHeader("Fish and corals", ImGuiTreeNodeFlags_DefaultOpen))
        DrawFishAndCorals(*panel);
    if (ImGui::CollapsingHeader("Scene"))
        DrawScene(*panel);
    if (ImGui::CollapsingHeader("Blur and shadow"))
        DrawRendering(*panel);
}

void DrawFps()
{
    ImGui::SetWindowPos(ImVec2(4.0f, 4.0f), ImGuiCond_Always);
    // ImGui's own figure, averaged over recent frames, so a single slow frame hardly shows.
    ImGui::Text("FPS %.1f", ImGui::GetIO().Framerate);
}
} // namespace

// The two halves have separate guards. The key hook needs only an engine and so works without an
// overlay, while the panels wait for an installed one; a later call can add them without hooking
// the key twice.
void ShowGameTestPanelView()
{
    if (lumar::Engine* engine = lumar::Engine::TryInstance(); engine != nullptr && g_keyHook == 0)
        g_keyHook =
            engine->AddFrameHook(lumar::FramePhase::PreUpdate,
                                 []
                                 {
                                     // The panel is looked up on each press rather than captured,
                                     // so the hook holds no pointer that could outlive it.
                                     if (lumar::platform::Input::GetKeyDown(lumar::platform::KeyCode::X))
                                         if (GameTestPanel* panel = GameTestPanel::Existing())
                                             panel->OnKeyX();
                                 });
    if (!lumar::ui::DebugGui::installed() || g_panelId != 0)
        return;
    g_panelId = lumar::ui::DebugGui::AddPanel(
        "Tester", DrawPanel,
        []
        {
            const GameTestPanel* panel = GameTestPanel::Existing();
            return panel != nullptr && !panel->hidden();
        },
        ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove);
    // This condition does not ask hidden(), unlike the one above, so the counter depends on its
    // own switch. NoInputs lets clicks pass through it to what lies beneath.
    g_fpsId = lumar::ui::DebugGui::AddPanel(
        "FPS", DrawFps,
        []
        {
            const GameTestPanel* panel = GameTestPanel::Existing();
            return panel != nullptr && panel->fpsShown();
        },
        ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoInputs);
    lumar::ui::DebugGui::SetVisible(true);
}

void RemoveGameTestPanelView()
{
    // The engine may be gone already when this runs; then there is nothing to unhook and only the
    // id is forgotten. Zeroing the ids lets a later ShowGameTestPanelView register everything
    // again.
    if (g_keyHook != 0)
        if (lumar::Engine* engine = lumar::Engine::TryInstance())
            engine->RemoveFrameHook(g_keyHook);
    g_keyHook = 0;
    if (g_panelId != 0)
        lumar::ui::DebugGui::RemovePanel(g_panelId);
    if (g_fpsId != 0)
        lumar::ui::DebugGui::RemovePanel(g_fpsId);
    g_panelId = 0;
    g_fpsId = 0;
}

} // namespace ExpansionMap::TestPanel

#pragma once

#include "engine/ui/Selectable.h"

#include <string>
#include <vector>

namespace lumar::ui
{

// A value between minValue and maxValue set by pressing or dragging along its rectangle (left to
// right, or bottom to top when vertical). Stretches the fill rectangle and moves the handle.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler
{
public:
    std::string fillRectPath;   // child path; its anchor max follows the value
    std::string handleRectPath; // child path; its anchors follow the value
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool verticalDirection = false;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    void OnEnable() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void FromPointer(const PointerEventData& e);

    float value_ = 0;
};

// A closed box showing the chosen option; a click opens a list of the options under the root
// canvas, and a click on one chooses it and closes the list.
class Dropdown : public Selectable, public IPointerClickHandler
{
public:
    Dropdown() = default;
    Dropdown(const Dropdown& other)
        : Selectable(other), options(other.options), captionTextPath(other.captionTextPath),
          itemHeight(other.itemHeight), value_(other.value_)
    {
    }

    std::vector<std::string> options;
    std::string captionTextPath = "Label"; // child path of the caption Text
    float itemHeight = 80;
    UiEvent<int> onValueChanged;

    int value() const { return value_; }
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void RefreshShownValue();
    void Show();
    void Hide();
    bool IsExpanded() const { return list != nullptr; }
    // The open list's item objects (for tests and tutorials); empty while closed.
    GameObject* listObject() const { return list; }

    void Start() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& e) override;

private:
    int value_ = 0;
    GameObject* list = nullptr;
};

} // namespace lumar::ui

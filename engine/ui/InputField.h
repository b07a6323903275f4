#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

#include <glm/vec4.hpp>

#include <string>

namespace lumar::ui
{

class Text;

// An editable (or read-only, still selectable and copyable) line of text. A press focuses it and puts
// the caret at the pointer; dragging or Shift+arrows select; a double click selects all. While focused
// it takes typed text, Backspace, Delete, Left / Right, Home / End (held keys repeat), Ctrl+A (all), Ctrl+C /
// Ctrl+X / Ctrl+V (the clipboard) and Return (ends the edit). Pressing elsewhere ends the edit. A drag that
// starts on the field selects text (it does not scroll what holds the field). The text is shown by the Text
// at `textComponentPath` (as plain text, no colour tags); `placeholderPath` is shown while empty.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler
{
public:
    std::string textComponentPath = "Text";
    std::string placeholderPath = "Placeholder";
    int characterLimit = 0; // code points; 0: no limit
    bool readOnly = false;
    glm::vec4 selectionColor{0.66f, 0.81f, 1.0f, 0.75f};
    glm::vec4 caretColor{0.1f, 0.1f, 0.1f, 1.0f};
    float caretBlinkRate = 0.85f; // blinks per second
    float caretWidth = 3.0f;
    static constexpr float kDoubleClickSeconds = 0.4f;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    InputField() = default;
    InputField(const InputField& other);

    const std::string& text() const { return text_; }
    // Replaces the text (cut to characterLimit), keeping the caret inside it; raises onValueChanged when
    // it changed.
    void SetText(std::string value);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Caret and selection anchor as code-point indices (0..length); the selection lies between them.
    int caretPosition() const { return caret_; }
    int selectionAnchorPosition() const { return anchor_; }
    void SetSelection(int anchor, int caret);
    void SelectAll();
    std::string SelectedText() const;
    // The code-point index nearest to a screen point (pixels, y up).
    int IndexAtScreen(glm::vec2 screen);
    Text* textComponent() const;

    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

private:
    friend class InputFieldCaret;
    int Length() const;
    bool HasSelection() const { return caret_ != anchor_; }
    void Insert(std::u32string_view typed);
    void DeleteSelection();
    void Commit(std::u32string value);
    void Refresh();
    bool CanEdit() const { return !readOnly && IsInteractable(); }

    std::u32string chars_;
    std::string text_;
    int caret_ = 0;
    int anchor_ = 0;
    bool focused_ = false;
    float blinkStart = 0.0f;
    float lastClick = -1e9f;
};

// Draws the selection and the caret of the InputField above it, behind its text (added by the field).
class InputFieldCaret : public Graphic
{
public:
    InputFieldCaret() { raycastTarget = false; }
    void Populate(GraphicContext& context) override;
};

} // namespace lumar::ui

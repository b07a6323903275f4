/*
 * Keeps an editable text in step with the Text that shows it, and draws its caret and selection.
 * The content is held twice: as code points, which caret and anchor index, and as UTF-8 for
 * display and listeners. Edits pass through Commit, which replaces both, clamps the indices,
 * refreshes the display and then raises the change event. Pointer handlers turn screen points into
 * indices through IndexAtScreen, while Update applies keys and the clipboard during focus. The
 * caret graphic reads that state when it draws, and shares SpotOf with the pointer code so both
 * agree on positions.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Input.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace lumar::ui
{

using platform::Input;
using platform::KeyCode;

namespace
{
std::string ToUtf8(std::u32string_view cps)
{
    std::string out;
    text::AppendUtf8(cps, out);
    return out;
}

bool Ctrl()
{
    return Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
}

bool Shift()
{
    return Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
}

// Caret position (rectangle space of the text: x on the baseline, line) before character `index`.
struct CaretSpot
{
    float x = 0;
    float baseline = 0;
    int line = 0;
};

// Tries three sources in turn: the character at `index`, the right edge of the nearest placed
// character before it, and the alignment alone. A negative line marks a character the layout did
// not place. An index at or past the end takes the second way, so the caret after the last
// character sits at that character's x plus advance.
CaretSpot SpotOf(const text::TextLayoutResult& layout, const Rect& rect, text::TextAnchor alignment,
                 int index)
{
    const auto& chars = layout.chars;
    const int n = static_cast<int>(chars.size());
    if (index < n && chars[static_cast<std::size_t>(index)].line >= 0)
    {
        const auto& c = chars[static_cast<std::size_t>(index)];
        return {c.x, c.baseline, c.line};
    }
    for (int i = std::min(index, n) - 1; i >= 0; --i)
    {
        const auto& c = chars[static_cast<std::size_t>(i)];
        if (c.line >= 0)
            return {c.x + c.advance, c.baseline, c.line};
    }
    // Empty: where the first character would go.
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    const float height = layout.ascender - layout.descender;
    // y runs up from the rectangle's bottom. With height 40, ascender 15 and descender -5, the
    // line is 20 high; in the middle row its top is (40 + 20) / 2 = 30 and the baseline 15.
    const float top = row == 0 ? rect.height() : row == 1 ? (rect.height() + height) * 0.5f : height;
    return {column == 0 ? 0.0f : column == 1 ? rect.width() * 0.5f : rect.width(), top - layout.ascender, 0};
}
} // namespace

// A copy takes the settings and the text, but starts unfocused with the caret at 0 and with no
// listeners on its events.
InputField::InputField(const InputField& other)
    : Selectable(other), textComponentPath(other.textComponentPath), placeholderPath(other.placeholderPath),
      characterLimit(other.characterLimit), readOnly(other.readOnly), selectionColor(other.selectionColor),
      caretColor(other.caretColor), caretBlinkRate(other.caretBlinkRate), caretWidth(other.caretWidth),
      chars_(other.chars_), text_(other.text_)
{
}

Text* InputField::textComponent() const
{
    Transform* t = transform().Find(textComponentPath);
    return t ? t->gameObject().GetComponent<Text>() : nullptr;
}

// Without a Text at the path nothing is set up, not even the caret object.
void InputField::Awake()
{
    Text* shown = textComponent();
    if (!shown)
        return;
    shown->richText = false;
    // A field that has no text of its own adopts what the Text already shows; otherwise Refresh
    // below overwrites the Text.
    if (text_.empty() && !shown->text.empty())
    {
        chars_ = text::ToUtf32(shown->text);
        text_ = shown->text;
    }
    GameObject& textObject = shown->gameObject();
    // A hierarchy that already holds a Caret, such as a copied one, must not get a second.
    if (!textObject.transform().parent()->Find("Caret"))
    {
        GameObject* caretObject = GameObject::Create("Caret", textObject.transform().parent());
        RectTransform& caretRect = EnsureRect(*caretObject);
        // Sharing the text's layout makes both rectangles coincide, so positions from the text
        // layout can be used unchanged in the caret's rectangle.
        caretRect.layout = EnsureRect(textObject).layout;
        caretObject->AddComponent<InputFieldCaret>();
        // Taking the text's place among its siblings puts the caret before it in draw order, hence
        // behind the letters.
        caretObject->transform().SetSiblingIndex(textObject.transform().GetSiblingIndex());
    }
    Refresh();
}

int InputField::Length() const
{
    return static_cast<int>(chars_.size());
}

void InputField::SetText(std::string value)
{
    std::u32string cps = text::ToUtf32(value);
    if (characterLimit > 0 && static_cast<int>(cps.size()) > characterLimit)
        cps.resize(static_cast<std::size_t>(characterLimit));
    Commit(std::move(cps));
}

// The comparison has to come before the move, which gives `value` away. The event comes last, so a
// listener sees text, caret and display already in agreement, and one that sets the same text
// again causes no further event.
void InputField::Commit(std::u32string value)
{
    const bool changed = value != chars_;
    chars_ = std::move(value);
    text_ = ToUtf8(chars_);
    caret_ = std::clamp(caret_, 0, Length());
    anchor_ = std::clamp(anchor_, 0, Length());
    Refresh();
    if (changed)
        onValueChanged.Invoke(text_);
}

void InputField::Refresh()
{
    if (Text* shown = textComponent())
        shown->text = text_;
    if (Transform* p = transform().Find(placeholderPath))
        p->gameObject().SetActive(chars_.empty());
}

void InputField::SetSelection(int anchor, int caret)
{
    anchor_ = std::clamp(anchor, 0, Length());
    caret_ = std::clamp(caret, 0, Length());
    blinkStart = Time::unscaledTime();
}

void InputField::SelectAll()
{
    SetSelection(0, Length());
}

std::string InputField::SelectedText() const
{
    const int from = std::min(caret_, anchor_);
    const int to = std::max(caret_, anchor_);
    return ToUtf8(std::u32string_view(chars_).substr(static_cast<std::size_t>(from),
                                                     static_cast<std::size_t>(to - from)));
}

// Focus and the event system's selection are set together because Update ends the edit as soon as
// the selected object is another one.
void InputField::ActivateInputField()
{
    if (!IsInteractable())
        return;
    focused_ = true;
    blinkStart = Time::unscaledTime();
    EventSystem::Current().SetSelectedGameObject(&gameObject());
}

// The early return keeps onEndEdit to one call per edit. Focus is cleared before the event, so a
// listener that deactivates the field again does nothing. Resetting `lastClick` stops a click from
// before the edit ended from counting towards a double click.
void InputField::DeactivateInputField()
{
    if (!focused_)
        return;
    focused_ = false;
    lastClick = -1e9f;
    anchor_ = caret_;
    onEndEdit.Invoke(text_);
}

// Ends a running edit first, so listeners still get onEndEdit when the field is hidden while being
// typed in.
void InputField::OnDisable()
{
    DeactivateInputField();
    Selectable::OnDisable();
}

// Tests every caret spot from 0 to Length(), both ends included, and returns Length() when there
// is no Text or canvas.
int InputField::IndexAtScreen(glm::vec2 screen)
{
    Text* shown = textComponent();
    Canvas* canvas = shown ? shown->rectTransform().canvas() : nullptr;
    if (!canvas)
        return Length();
    const RectTransform& rt = shown->rectTransform();
    const Rect r = rt.rect();
    // Subtracting the minimum corner gives coordinates from the rectangle's lower left, the space
    // SpotOf works in.
    const glm::vec2 local = rt.CanvasToLocal(canvas->rootCanvas()->ScreenToCanvas(screen)) - r.min;
    const auto& layout = shown->Layout();
    // The line nearest the point, then the caret spot on it nearest in x.
    int best = Length();
    float bestLine = 1e30f;
    float bestX = 1e30f;
    for (int i = 0; i <= Length(); ++i)
    {
        const CaretSpot s = SpotOf(layout, r, shown->alignment, i);
        const float mid = s.baseline + (layout.ascender + layout.descender) * 0.5f;
        const float dy = std::abs(local.y - mid);
        const float dx = std::abs(local.x - s.x);
        // Vertical distances within half a unit count as the same line, where x decides. With line
        // middles at 30 and 10 and the pointer at 26, the distances are 4 and 16, so the first
        // line wins whatever its x distance.
        if (dy < bestLine - 0.5f || (std::abs(dy - bestLine) <= 0.5f && dx < bestX))
        {
            best = i;
            bestLine = std::min(dy, bestLine);
            bestX = dx;
        }
    }
    return best;
}

void InputField::OnPointerDown(PointerEventData& e)
{
    Selectable::OnPointerDown(e);
    if (!IsInteractable())
        return;
    // Read before activation sets the flag: Shift extends a selection only in a field that was
    // already being edited.
    const bool wasFocused = focused_;
    ActivateInputField();
    const int at = IndexAtScreen(e.position);
    SetSelection(wasFocused && Shift() ? anchor_ : at, at);
}

// Relies on the press having run first: that collapses the selection, and this then widens it to
// the whole text. Clicks at 10.0 s and 10.3 s are 0.3 s apart, within the 0.4 s limit.
void InputField::OnPointerClick(PointerEventData&)
{
    // A second click on the field soon after the first selects everything.
    const float now = Time::unscaledTime();
    if (focused_ && now - lastClick <= kDoubleClickSeconds)
        SelectAll();
    lastClick = now;
}

// Nothing to prepare: the press has already placed the anchor that OnDrag selects from.
void InputField::OnBeginDrag(PointerEventData&) {}

void InputField::OnDrag(PointerEventData& e)
{
    if (focused_)
        SetSelection(anchor_, IndexAtScreen(e.position));
}

void InputField::OnEndDrag(PointerEventData&) {}

// Leaves caret and anchor together at the start of the removed range. An empty selection erases
// nothing.
void InputField::DeleteSelection()
{
    const int from = std::min(caret_, anchor_);
    const int to = std::max(caret_, anchor_);
    std::u32string next = chars_;
    next.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    caret_ = anchor_ = from;
    Commit(std::move(next));
}

void InputField::Insert(std::u32string_view typed)
{
    std::u32string clean;
    for (char32_t c : typed)
    {
        if (c >= 0x20 && c != 0x7F)
            clean.push_back(c); // one line: control characters and line breaks are dropped
    }
    // The selection goes before the room is measured, so its characters count as free. With a
    // limit of 10, a full text and 3 selected, a paste of 5 inserts its first 3. The removal is a
    // commit of its own, so listeners also see the text in between.
    if (HasSelection())
        DeleteSelection();
    if (characterLimit > 0)
    {
        const int room = std::max(0, characterLimit - Length());
        if (static_cast<int>(clean.size()) > room)
            clean.resize(static_cast<std::size_t>(room));
    }
    if (clean.empty())
        return;
    std::u32string next = chars_;
    next.insert(static_cast<std::size_t>(caret_), clean);
    // May lie past the end of the old text for a moment; Commit swaps in the new text before it
    // clamps.
    caret_ = anchor_ = caret_ + static_cast<int>(clean.size());
    Commit(std::move(next));
}

void InputField::Update()
{
    if (!focused_)
        return;
    // Catches focus lost elsewhere: another object was selected or the field stopped being
    // interactable.
    if (EventSystem::Current().currentSelectedGameObject() != &gameObject() || !IsInteractable())
    {
        DeactivateInputField();
        return;
    }
    const bool ctrl = Ctrl();
    const bool shift = Shift();
    const int before = caret_;
    if (ctrl && Input::GetKeyDown(KeyCode::A))
        SelectAll();
    // Copying works in a read-only field too; only the removal for a cut needs CanEdit. The text
    // is copied before it is deleted.
    if (ctrl && (Input::GetKeyDown(KeyCode::C) || Input::GetKeyDown(KeyCode::X)) && HasSelection())
    {
        platform::Clipboard::SetText(SelectedText());
        if (Input::GetKeyDown(KeyCode::X) && CanEdit())
            DeleteSelection();
    }
    if (CanEdit())
    {
        if (ctrl && Input::GetKeyDown(KeyCode::V))
            Insert(text::ToUtf32(platform::Clipboard::GetText()));
        // Typed text is ignored while Ctrl is held, so a shortcut's letter cannot end up in the
        // field.
        if (!ctrl && !Input::inputString().empty())
            Insert(text::ToUtf32(Input::inputString()));
        if (Input::GetKeyDownOrRepeat(KeyCode::Backspace))
        {
            // Without a selection, one character is selected and then deleted the usual way. In
            // "abc" with the caret at 2, the anchor becomes 1, "b" is erased and the caret ends at
            // 1.
            if (!HasSelection() && caret_ > 0)
                anchor_ = caret_ - 1;
            if (HasSelection())
                DeleteSelection();
        }
        if (Input::GetKeyDownOrRepeat(KeyCode::Delete))
        {
            if (!HasSelection() && caret_ < Length())
                anchor_ = caret_ + 1;
            if (HasSelection())
                DeleteSelection();
        }
    }
    if (Input::GetKeyDownOrRepeat(KeyCode::LeftArrow) || Input::GetKeyDownOrRepeat(KeyCode::RightArrow))
    {
        const bool left = Input::GetKeyDownOrRepeat(KeyCode::LeftArrow);
        int to = caret_;
        // A plain arrow collapses a selection to its edge instead of moving one step. With anchor
        // 2 and caret 5, Left goes to 2 and Right to 5.
        if (HasSelection() && !shift)
            to = left ? std::min(caret_, anchor_) : std::max(caret_, anchor_);
        else
            to = std::clamp(caret_ + (left ? -1 : 1), 0, Length());
        SetSelection(shift ? anchor_ : to, to);
    }
    if (Input::GetKeyDown(KeyCode::Home) || Input::GetKeyDown(KeyCode::End))
    {
        const int to = Input::GetKeyDown(KeyCode::Home) ? 0 : Length();
        SetSelection(shift ? anchor_ : to, to);
    }
    // Typing and deleting move the caret without SetSelection, so the blink is restarted here to
    // keep the caret visible.
    if (caret_ != before)
        blinkStart = Time::unscaledTime();
    if (Input::GetKeyDown(KeyCode::Return))
    {
        DeactivateInputField();
        EventSystem::Current().SetSelectedGameObject(nullptr);
    }
}

// Draws nothing unless the field is focused. The selection bands come before the blink test, so
// they stay steady while the caret flashes.
void InputFieldCaret::Populate(GraphicContext& context)
{
    InputField* field = GetComponentInParent<InputField>();
    Text* shown = field ? field->textComponent() : nullptr;
    if (!field || !shown || !field->isFocused())
        return;
    const Rect r = rectTransform().rect();
    const auto& layout = shown->Layout();
    const float height = layout.ascender - layout.descender;
    UiTexture white;
    const Placement placement = Place(context);
    const int from = std::min(field->caret_, field->anchor_);
    const int to = std::max(field->caret_, field->anchor_);
    if (from != to)
    {
        glm::vec4 c = field->selectionColor;
        c.a *= context.alpha;
        for (int i = from; i < to && i < static_cast<int>(layout.chars.size()); ++i)
        {
            const text::CharPlacement& p = layout.chars[static_cast<std::size_t>(i)];
            // Unplaced characters have no position to highlight.
            if (p.line < 0)
                continue;
            const Rect band{r.min + glm::vec2(p.x, p.baseline + layout.descender),
                            r.min + glm::vec2(p.x + p.advance, p.baseline + layout.descender + height)};
            EmitQuad(context, placement, band, {0, 0, 1, 1}, c, white);
        }
    }
    // The caret shows during the first half of each cycle: at 0.85 blinks per second a cycle lasts
    // about 1.18 s, with 0.59 s visible. Resetting `blinkStart` makes the phase 0, hence visible.
    // A rate of 0 or less keeps it on.
    const float phase = (Time::unscaledTime() - field->blinkStart) * field->caretBlinkRate;
    if (field->caretBlinkRate > 0 && phase - std::floor(phase) >= 0.5f)
        return;
    const CaretSpot at = SpotOf(layout, r, shown->alignment, field->caret_);
    glm::vec4 c = field->caretColor;
    c.a *= context.alpha;
    const Rect bar{r.min + glm::vec2(at.x - field->caretWidth * 0.5f, at.baseline + layout.descender),
                   r.min +
                       glm::vec2(at.x + field->caretWidth * 0.5f, at.baseline + layout.descender + height)};
    EmitQuad(context, placement, bar, {0, 0, 1, 1}, c, white);
}

} // namespace lumar::ui

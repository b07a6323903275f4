/*
 * Drives a text field the way a user would, with queued mouse, key and text input that takes
 * effect when the engine steps a frame. The fixture builds a canvas with a field, its text and
 * placeholder, and a second box to click on, and it records what the field reports. Helpers queue
 * input and then step, so a test can check the field's text, caret and selection straight after
 * each call. Input, the screen size and the event system are reached through static calls, so
 * setup and teardown reset input and teardown cancels pointers to keep tests apart.
 */
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumar::ui
{
namespace
{

using platform::Input;
using platform::KeyCode;

// A field 800 x 100 at (100, 1000) on a 1080 x 1920 canvas, driven by queued mouse, key and text input
// through whole frames.
class InputFieldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Input::Reset();
        Canvas::SetScreenSize({1080, 1920});
        Input::AttachToEngine(driver.engine());
        UiSystem::Install(driver.engine(), {true, false});
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<Canvas>();
        fieldObject = Place("Field", root, {100, 1000}, {800, 100});
        fieldObject->AddComponent<Image>();
        GameObject* textObject = Place("Text", fieldObject, {0, 0}, {800, 100});
        auto& text = textObject->AddComponent<Text>();
        text.alignment = text::TextAnchor::MiddleLeft;
        text.fontSize = 40;
        // Keeps the text out of raycasts so that it does not take hits meant for the field.
        text.raycastTarget = false;
        GameObject* placeholder = Place("Placeholder", fieldObject, {0, 0}, {800, 100});
        placeholder->AddComponent<Text>().text = "Enter a name";
        field = &fieldObject->AddComponent<InputField>();
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
        // A target away from the field, covering 100 to 300 on both axes, for clicks that should
        // end the edit.
        Place("Elsewhere", root, {100, 100}, {200, 200})->AddComponent<Image>();
    }
    void TearDown() override
    {
        UiSystem::Uninstall();
        // Drops any press a test left unfinished, which the next test would otherwise inherit.
        EventSystem::Current().CancelAll();
        Input::Reset();
    }
    static GameObject* Place(const std::string& name, GameObject* parent, glm::vec2 at, glm::vec2 size)
    {
        GameObject* g = GameObject::Create(name, &parent->transform());
        auto& rt = EnsureRect(*g);
        // With anchors and pivot all at the lower-left corner, the position is simply the offset
        // from the parent's lower-left corner. The field at (100, 1000) with height 100 therefore
        // has its middle at y 1050, the height the clicks use.
        rt.SetAnchorMin({0, 0});
        rt.SetAnchorMax({0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(at);
        return g;
    }
    void Step(int n = 1) { driver.Step(n); }
    // Press and release go into separate frames, so the field sees the button held for one frame
    // before it is let go.
    void Click(glm::vec2 p)
    {
        Input::QueueMouseButton(0, true, p);
        Step();
        Input::QueueMouseButton(0, false, p);
        Step();
    }
    void Type(const std::string& utf8)
    {
        Input::QueueText(utf8);
        Step();
    }
    // Held keys go down before the main key, so the frame that sees the press already has the
    // modifier. All of them are released before the second step, so nothing stays down for the
    // next call.
    void Key(KeyCode key, std::vector<KeyCode> held = {})
    {
        for (KeyCode h : held)
            Input::QueueKey(h, true);
        Input::QueueKey(key, true);
        Step();
        Input::QueueKey(key, false);
        for (KeyCode h : held)
            Input::QueueKey(h, false);
        Step();
    }
    // The screen point just before character `index` of the shown text.
    glm::vec2 Before(int index)
    {
        // The text starts at the field's left edge, x 100, and the extra unit lands just inside
        // the character. The index must refer to a character that is in the current layout.
        const auto& layout = field->textComponent()->Layout();
        return {100.0f + layout.chars[static_cast<std::size_t>(index)].x + 1.0f, 1050.0f};
    }

    // Texts passed to onValueChanged, in order, one entry per notification.
    std::vector<std::string> changes;
    // Texts passed to onEndEdit, one entry for each finished edit.
    std::vector<std::string> ended;
    TestDriver driver;
    GameObject* fieldObject = nullptr;
    InputField* field = nullptr;
};

TEST_F(InputFieldTest, ClickFocusesAndTypedTextIsInsertedAtTheCaret)
{
    EXPECT_TRUE(fieldObject->transform().Find("Placeholder")->gameObject().activeSelf());
    Click({500, 1050});
    EXPECT_TRUE(field->isFocused());
    Type("Lumar");
    Type(" 바다 の魚");
    EXPECT_EQ(field->text(), "Lumar 바다 の魚");
    EXPECT_EQ(field->textComponent()->text, "Lumar 바다 の魚");
    EXPECT_FALSE(fieldObject->transform().Find("Placeholder")->gameObject().activeSelf());
    EXPECT_EQ(field->caretPosition(), 11); // code points, not bytes
    // Moves the caret between the last two characters, so Backspace removes the one before it and
    // Delete the one after.
    Key(KeyCode::LeftArrow);
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "Lumar 바다 魚");
    Key(KeyCode::Delete);
    EXPECT_EQ(field->text(), "Lumar 바다 ");
    // Two typed strings, one Backspace and one Delete make four. Moving the caret is not a change.
    EXPECT_EQ(changes.size(), 4u);
}

TEST_F(InputFieldTest, DragSelectsAndTheClipboardCopiesCutsAndPastes)
{
    field->SetText("coral stone fish");
    changes.clear();
    // Runs a frame with the new text before character positions are read from its layout.
    Step();
    // "coral " takes up indexes 0 to 5, so 6 is the s of "stone" and 11 is the space after it.
    // Dragging from 6 to 11 selects exactly the word.
    Input::QueueMouseButton(0, true, Before(6));
    Step();
    Input::QueueMouseMove(Before(9));
    Step();
    Input::QueueMouseMove(Before(11));
    Step();
    Input::QueueMouseButton(0, false, Before(11));
    Step();
    EXPECT_EQ(field->SelectedText(), "stone");
    Key(KeyCode::C, {KeyCode::LeftControl});
    EXPECT_EQ(platform::Clipboard::GetText(), "stone");
    Key(KeyCode::X, {KeyCode::RightControl});
    EXPECT_EQ(field->text(), "coral  fish");
    // The cut left two spaces with the caret between them, at index 6. Two steps to the right with
    // Shift take in the second space and the f.
    Key(KeyCode::RightArrow, {KeyCode::LeftShift});
    Key(KeyCode::RightArrow, {KeyCode::LeftShift});
    EXPECT_EQ(field->SelectedText(), " f");
    Key(KeyCode::V, {KeyCode::LeftControl}); // replaces the selection
    EXPECT_EQ(field->text(), "coral stoneish");
    Key(KeyCode::A, {KeyCode::LeftControl});
    EXPECT_EQ(field->SelectedText(), "coral stoneish");
    // Typing over a full selection replaces it, so just the x remains.
    Type("x");
    EXPECT_EQ(field->text(), "x");
}

TEST_F(InputFieldTest, HeldKeysRepeatAndHomeEndJump)
{
    Click({500, 1050});
    Type("abcdef");
    Input::QueueKey(KeyCode::Backspace, true);
    Step();
    // The key stays down across these frames: one press and two repeats remove three characters,
    // taking "abcdef" to "abc".
    Input::QueueKeyRepeat(KeyCode::Backspace);
    Step();
    Input::QueueKeyRepeat(KeyCode::Backspace);
    Step();
    Input::QueueKey(KeyCode::Backspace, false);
    Step();
    EXPECT_EQ(field->text(), "abc");
    Key(KeyCode::Home);
    EXPECT_EQ(field->caretPosition(), 0);
    Key(KeyCode::End, {KeyCode::LeftShift});
    EXPECT_EQ(field->SelectedText(), "abc");
    // Without Shift, Home also drops the selection. If it stayed, the next typed character would
    // replace "abc".
    Key(KeyCode::Home);
    Type(">");
    EXPECT_EQ(field->text(), ">abc");
}

TEST_F(InputFieldTest, ReadOnlyTextCanBeSelectedAndCopiedButNotChanged)
{
    field->readOnly = true;
    // Setting the text from code works on a read-only field; the flag holds back only the user's
    // edits.
    field->SetText("5f3a-77c0");
    Click({500, 1050});
    Input::QueueMouseButton(0, true, {500, 1050}); // the second click of a double click
    Step();
    Input::QueueMouseButton(0, false, {500, 1050});
    Step();
    EXPECT_EQ(field->SelectedText(), "5f3a-77c0");
    Key(KeyCode::C, {KeyCode::LeftControl});
    EXPECT_EQ(platform::Clipboard::GetText(), "5f3a-77c0");
    Type("zz");
    Key(KeyCode::Backspace);
    // Typing, Backspace and cut each take a different path to a change, so all three are tried
    // before the text is compared.
    Key(KeyCode::X, {KeyCode::LeftControl});
    EXPECT_EQ(field->text(), "5f3a-77c0");
}

TEST_F(InputFieldTest, LimitAndLineBreaksAreHeldToOneShortLine)
{
    field->characterLimit = 6;
    Click({500, 1050});
    Type("ab\ncd\tefgh");
    // The line break and tab are dropped and do not count towards the limit. That leaves
    // "abcdefgh", of which the first six characters fit.
    EXPECT_EQ(field->text(), "abcdef");
    // The limit also holds for text set from code: ten digits come out as six.
    field->SetText("0123456789");
    EXPECT_EQ(field->text(), "012345");
}

TEST_F(InputFieldTest, PressingElsewhereOrReturnEndsTheEdit)
{
    Click({500, 1050});
    Type("one");
    Click({150, 150});
    Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"one"}));
    Click({500, 1050});
    // The click lands well to the right of the short text, so the caret goes to its end and the
    // new word is appended.
    Type("two");
    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"one", "onetwo"}));
    // The field has lost focus, so text input no longer reaches it.
    Type("ignored");
    EXPECT_EQ(field->text(), "onetwo");
}

TEST_F(InputFieldTest, SelectionIsDrawnBehindTheText)
{
    field->SetText("coral");
    Click({500, 1050});
    Key(KeyCode::A, {KeyCode::LeftControl});
    DrawList list;
    BuildDrawList(list);
    const glm::vec4 selection = field->selectionColor;
    std::size_t vertices = 0;
    // Selection quads are recognised by their exact colour, so this count relies on no other quad
    // being drawn in it.
    for (const auto& v : list.Vertices())
        vertices += v.color == selection ? 1 : 0;
    // Guards the division below, which finds the vertices per quad. At four per quad, the five
    // letters of "coral" would need 20 vertices in the selection colour.
    ASSERT_GT(list.QuadCount(), 0u);
    EXPECT_EQ(vertices, 5 * (list.Vertices().size() / list.QuadCount())); // one quad per selected character
}

} // namespace
} // namespace lumar::ui

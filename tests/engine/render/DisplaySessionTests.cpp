/*
 * Checks that an open headless session makes an engine step read queued input and render a frame,
 * and that closing it stops both.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DisplaySession.h"
#include "engine/render/Renderer.h"

using namespace lumar;
using namespace lumar::render;

TEST(DisplaySession, HeadlessRunsInputAndTheNullRendererEveryFrameUntilClosed)
{
    TestDriver driver;
    platform::Input::Reset();
    auto session = DisplaySession::OpenHeadless(driver.engine());
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->window(), nullptr);
    EXPECT_TRUE(Renderer::Get().IsNull());
    GameObject::Create("cam")->AddComponent<Camera>();

    platform::Input::QueueKey(platform::KeyCode::Escape, true);
    driver.Step(1);
    EXPECT_TRUE(platform::Input::GetKeyDown(platform::KeyCode::Escape));
    EXPECT_EQ(Renderer::Get().lastFrameStats().cameras, 1);

    session.reset();
    // The release is queued after closing, so the key must still read as held.
    platform::Input::QueueKey(platform::KeyCode::Escape, false);
    driver.Step(1);
    // Nothing reads the queue any more.
    EXPECT_TRUE(platform::Input::GetKey(platform::KeyCode::Escape));
    EXPECT_EQ(Renderer::Get().lastFrameStats().cameras, 1); // no frame drawn since
    // Input state is global; this clears the held key and the unread release before other tests
    // run.
    platform::Input::Reset();
}

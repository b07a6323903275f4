/*
 * Runs a CAutoDestroyGameObject on simulated frames of 0.1 s and watches through a weak reference
 * when its object goes away.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Time.h"
#include "engine/core/Weak.h"
#include "game/frame/CAutoDestroyGameObject.h"

namespace ExpansionMap
{
namespace
{

using lumar::GameObject;

TEST(CAutoDestroyGameObject, DestroysItsObjectItsDurationOfGameTimeAfterTheLastEnable)
{
    lumar::TestDriver driver(0.1f);
    GameObject* object = GameObject::Create("toast");
    object->SetActive(false);
    // A raw pointer would dangle once the object is destroyed; the weak one reads as null.
    lumar::Weak<GameObject> watch(object);
    object->AddComponent<CAutoDestroyGameObject>().duration = 1.0f;
    object->SetActive(true);
    driver.Step(6); // 0.6 s
    ASSERT_NE(watch.get(), nullptr);
    // Hidden and shown again: the wait starts over.
    object->SetActive(false);
    driver.Step(10);
    object->SetActive(true);
    // 0.8 s since the second enable. Had the earlier 0.6 s been kept, the total of 1.4 s would
    // have passed the duration of 1.0 s.
    driver.Step(8);
    ASSERT_NE(watch.get(), nullptr);
    lumar::Time::SetTimeScale(0.0f);
    // Frames at time scale 0 add nothing to the wait, however many run.
    driver.Step(50);
    EXPECT_NE(watch.get(), nullptr);
    lumar::Time::SetTimeScale(1.0f);
    // 0.8 s plus 0.4 s gives 1.2 s, past the duration.
    driver.Step(4);
    EXPECT_EQ(watch.get(), nullptr);
}

} // namespace
} // namespace ExpansionMap

#pragma once

// Forward declarations of the scene objects, components, scenes, time and settings; include the full header
// where a type is used.
namespace lumar
{
class Application;
class AsyncOperation;
class Component;
class Engine;
class GameObject;
class Object;
class Routine;
class RoutineHandle;
class Scene;
class SceneManager;
class Settings;
class TestDriver;
class Time;
class Transform;
} // namespace lumar

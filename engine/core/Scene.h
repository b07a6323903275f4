#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lumar
{
class GameObject;
class Transform;

namespace detail
{
class World;
}

// A loaded scene: a named set of root objects. Owned by the SceneManager; a Scene pointer is
// valid while the scene is loaded.
class Scene
{
public:
    const std::string& name() const { return name_; }
    // Build index of its registration; -1 for scenes loaded only by name and for the
    // persistent scene.
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    // Unique among the scenes of this run.
    int handle() const { return handle_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;

    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

private:
    friend class detail::World;
    friend class Transform;
    friend class GameObject;
    Scene(std::string name, int buildIndex, int handle)
        : name_(std::move(name)), buildIndex_(buildIndex), handle_(handle)
    {
    }

    std::string name_;
    int buildIndex_ = -1;
    int handle_ = 0;
    bool loaded_ = true;
    std::vector<Transform*> roots_;
};
} // namespace lumar

#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/tables/MapCode.h"

namespace ExpansionMap
{

class CAIController;
class CCreationArea;
class CEnvManager;
class CQualityManager;
class OptionValues;

// Builds the current map's world on the game root's object and is the lookup point of what it made:
// the map's scene resource (mapRoot), the fish behaviour anchors (aiController), the new-fish creation
// area (creationArea), the custom shadow map under the map, and the quality and environment managers.
class CMapManager : public lumar::Component
{
public:
    static constexpr const char* kShadowMapResource = "CustomShadowMap";

    // LoadMap, LoadAIControllers, LoadCreationArea, LoadShadowCamera, then the quality manager and the
    // environment manager, each added to this object and initialised. mapCode is the game root's
    // current map. Throws std::runtime_error when the map cannot be loaded (see LoadMap); loading the
    // game stops there.
    void Initialize(MAP_CODE mapCode);

    // Instantiates the first map row's resource under this object at local position zero, active.
    // Throws "Map table file is null." without a map row and "Cannot find the map file. paht : {0}"
    // when the resource does not load.
    void LoadMap();
    // The map's AI controller under this object (null, logged, when its resource is missing).
    void LoadAIControllers();
    void LoadCreationArea();
    // The "CustomShadowMap" resource under mapRoot (a missing one is logged; the map plays without it).
    void LoadShadowCamera();

    // LOW while the power-save option is on, else HIGH; nothing before Initialize.
    void RefreshQualityOption(const OptionValues& options);

    lumar::GameObject* mapRoot() const { return mapRoot_.get(); }
    void set_mapRoot(lumar::GameObject* value) { mapRoot_ = value; }
    CAIController* aiController() const { return aiController_; }
    void set_aiController(CAIController* value) { aiController_ = value; }
    CCreationArea* creationArea() const { return creationArea_; }
    void set_creationArea(CCreationArea* value) { creationArea_ = value; }
    CQualityManager* qualityManager() const;
    void set_qualityManager(CQualityManager* value);
    CEnvManager* envManager() const;
    void set_envManager(CEnvManager* value);

    MAP_CODE currentMapCode() const { return mapCode_; }
    // The custom shadow map's root under mapRoot, once loaded.
    lumar::GameObject* shadowMapRoot() const { return shadowMapRoot_.get(); }

private:
    lumar::Weak<lumar::GameObject> mapRoot_;
    CAIController* aiController_ = nullptr;
    CCreationArea* creationArea_ = nullptr;
    lumar::Weak<CQualityManager> qualityManager_;
    lumar::Weak<CEnvManager> envManager_;
    lumar::Weak<lumar::GameObject> shadowMapRoot_;
    MAP_CODE mapCode_ = MAP_CODE::main;
};

} // namespace ExpansionMap

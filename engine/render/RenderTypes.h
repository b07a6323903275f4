#pragma once

namespace lumar::render
{

// Registers the render components with the prefab ComponentRegistry and the mesh and texture loaders
// with Resources. Safe to call more than once.
//
// Prefab fields:
//   MeshFilter   {"mesh": "Meshes/stone_body"}                       (a .lmesh under the content root)
//   MeshRenderer {"materials": ["Materials/LowPoly"], "castShadows": true, "static": false}
//   Camera       {"fieldOfView": 60, "near": 0.3, "far": 1000, "orthographic": false,
//                 "orthographicSize": 5, "depth": 0, "clearFlags": "Skybox|SolidColor|Depth|Nothing",
//                 "backgroundColor": [r,g,b,a], "cullingMask": ["Default", "Water"] or a number,
//                 "rect": [x,y,w,h]}
//   Light        {"color": [r,g,b,a], "intensity": 1}
//   Skybox       {"material": "Materials/Sky", "ambient": [r,g,b,a]}
//   LowPolyWater {"clipping": false}                                  (after the object's MeshRenderer)
void RegisterRenderTypes();

} // namespace lumar::render

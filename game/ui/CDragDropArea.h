#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace ExpansionMap
{

class CDraggableObject;

// A drop target: receives every drag that ends with the copy inside its rectangle (edges included).
class CDragDropArea : public lumar::Component
{
public:
    std::function<void(CDraggableObject&)> callbackOnDropped = [](CDraggableObject&) {};
};

} // namespace ExpansionMap

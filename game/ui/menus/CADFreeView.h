#pragma once

#include <functional>

namespace ExpansionMap
{

// The change event of the ad offers: the manager raises it with an offer's idx whenever the offer's
// state changes (a cool-down starts, ends or is reset); the offer cells listen while enabled.
class CADFreeView
{
public:
    using Handler = std::function<void(int idx)>;

    // Returns the id that RemoveOnChange takes.
    static int AddOnChange(Handler handler);
    static void RemoveOnChange(int id);
    // Calls every listener with idx, over a copy of the list (a listener may remove itself).
    static void OnChangeState(int idx);
};

} // namespace ExpansionMap

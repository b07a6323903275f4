// Shows a map in a window: lumar-viewer [--map Prefabs/tankobjects/main/MainEnv] [--size 540x960] [--hidden]
//                                       [--frames N] [--screenshot out.png]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Viewer.h"

// Turns the command line into ViewerOptions, registers the physics and animation components, then
// hands control to RunViewer, whose result becomes the exit code. A bad argument returns 2 before
// anything is registered.
int main(int argc, char** argv)
{
    lumar::render::ViewerOptions o;
    for (int i = 1; i < argc; ++i)
    {
        const std::string a = argv[i];
        // A value flag in last place fails this test and falls through to the unknown-argument
        // branch, so a lone "--map" exits with 2.
        const bool hasValue = i + 1 < argc;
        if (a == "--map" && hasValue)
            o.map = argv[++i];
        else if (a == "--size" && hasValue)
        {
            // Both numbers must convert and be at least 1: "540x" yields one conversion and
            // "0x960" a zero width, so both are refused.
            if (std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) != 2 || o.width < 1 || o.height < 1)
            {
                std::fprintf(stderr, "lumar-viewer: --size wants WIDTHxHEIGHT\n");
                return 2;
            }
        }
        else if (a == "--hidden")
            o.hidden = true;
        else if (a == "--frames" && hasValue)
            o.frames = std::atoi(argv[++i]);
        else if (a == "--screenshot" && hasValue)
            o.screenshot = argv[++i];
        else
        {
            std::fprintf(stderr, "lumar-viewer: unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    lumar::physics::RegisterPhysicsComponents();
    // Animated models (the fish) play their default state.
    lumar::anim::RegisterAnimationComponents();
    return lumar::render::RunViewer(o);
}

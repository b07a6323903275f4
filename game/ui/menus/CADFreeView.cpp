/*
 * Keeps one shared list of callbacks and calls them in order of registration.
 */
#include "game/ui/menus/CADFreeView.h"

#include <utility>
#include <vector>

namespace ExpansionMap
{

namespace
{
struct Listener
{
    int id;
    CADFreeView::Handler handler;
};

std::vector<Listener>& Listeners()
{
    static std::vector<Listener> listeners;
    return listeners;
}
} // namespace

int CADFreeView::AddOnChange(Handler handler)
{
    // Ids count up from 1 and are not reused after a removal, so a stale id cannot remove a later
    // listener.
    static int nextId = 0;
    const int id = ++nextId;
    Listeners().push_back({id, std::move(handler)});
    return id;
}

void CADFreeView::RemoveOnChange(int id)
{
    // An unknown id removes nothing.
    std::erase_if(Listeners(), [id](const Listener& l) { return l.id == id; });
}

void CADFreeView::OnChangeState(int idx)
{
    const std::vector<Listener> copy = Listeners();
    for (const Listener& listener : copy)
        if (listener.handler)
            listener.handler(idx);
}

} // namespace ExpansionMap

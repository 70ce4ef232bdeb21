/*
 * Keeps one table per scene, from an object to the UI components on it, held as plain pointers
 * that it does not own. Add makes the entry with an object's first component, and Remove erases it
 * with the last, which is why Find can answer null for an object without any.
 */
#include "engine/ui/UINodes.h"

#include <unordered_map>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace eng {

namespace {
// The nodes of one scene's objects.
struct NodeTable {
    std::unordered_map<const GameObject*, UINode> table;
};
std::unordered_map<const GameObject*, UINode>& Table(const GameObject* object) {
    return object->GetScene().State<NodeTable>().table;
}
// Inserts an empty node when the object has none, so only the Add functions use it; Find and
// Remove search without inserting.
UINode& NodeOf(const Component* c) {
    return Table(c->GetGameObject())[c->GetGameObject()];
}
}  // namespace

namespace UINodes {

const UINode* Find(const GameObject* object) {
    auto& t = Table(object);
    auto it = t.find(object);
    return it == t.end() ? nullptr : &it->second;
}

void Add(Canvas* c) {
    NodeOf(static_cast<const Component*>(c)).canvas = c;
}

void Add(CanvasGroup* g) {
    NodeOf(static_cast<const Component*>(g)).group = g;
}

void Add(RectMask* m) {
    NodeOf(static_cast<const Component*>(m)).mask = m;
}

void Add(Graphic* g) {
    UINode& n = NodeOf(static_cast<const Component*>(g));
    // A graphic refused here is in no slot, so a later Remove of it matches nothing in the array.
    if (n.graphicCount == UINode::MaxGraphics) {
        Log::Error("UI: " + static_cast<const Component*>(g)->Name() + " has more than " +
                   std::to_string(UINode::MaxGraphics) + " graphics; the extra ones are not drawn");
        return;
    }
    n.graphics[n.graphicCount++] = g;
}

void Remove(const Component* c) {
    auto& t = Table(c->GetGameObject());
    auto it = t.find(c->GetGameObject());
    if (it == t.end()) return;
    UINode& n = it->second;
    if (static_cast<const Component*>(n.canvas) == c) n.canvas = nullptr;
    if (static_cast<const Component*>(n.group) == c) n.group = nullptr;
    if (static_cast<const Component*>(n.mask) == c) n.mask = nullptr;
    for (int i = 0; i < n.graphicCount; ++i)
        if (static_cast<const Component*>(n.graphics[i]) == c) {
            // Closes the gap so the rest keep their order: removing A from A, B, C leaves B, C and
            // a null, with a count of 2.
            for (int k = i + 1; k < n.graphicCount; ++k) n.graphics[k - 1] = n.graphics[k];
            n.graphics[--n.graphicCount] = nullptr;
            break;
        }
    if (!n.canvas && !n.group && !n.mask && n.graphicCount == 0) t.erase(it);
}

}  // namespace UINodes
}  // namespace eng

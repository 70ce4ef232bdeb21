/*
 * Updates the canvases, gathers their elements into one flat list and draws that in order.
 * Consecutive elements with the same clip share one push, and at most one clip set here is active
 * at a time. The two vectors are members so that their storage is reused from frame to frame.
 */
#include "engine/ui/UIRenderPass.h"

#include <cmath>

namespace eng {

namespace {
bool SameClip(bool clippedA, const Rect& a, bool clippedB, const Rect& b) {
    // The rectangles count only when both sides are clipped.
    return clippedA == clippedB && (!clippedA || a == b);
}
}  // namespace

void UIRenderPass::Draw(Scene& scene, media::DrawList& list) {
    Canvas::UpdateCanvases(scene);
    _canvases.clear();
    _elements.clear();
    Canvas::ActiveCanvases(scene, _canvases);
    for (Canvas* c : _canvases) c->Gather(_elements);
    _drawn = 0;
    bool clipped = false;
    Rect clip;
    UIDrawContext ctx{list, 1};
    for (const UIElement& e : _elements) {
        // Skipped before the clip is compared, so invisible elements cause no clip changes.
        if (e.alpha <= 0) continue;
        if (!SameClip(clipped, clip, e.clipped, e.clip)) {
            if (clipped) list.PopClip();
            clipped = e.clipped;
            clip = e.clip;
            if (clipped) list.PushClip({clip.x, clip.y, clip.width, clip.height});
        }
        // Entries scrolled wholly out of their mask are not drawn at all.
        if (clipped) {
            if (clip.width <= 0 || clip.height <= 0) continue;
            if (RectTransform* rt = e.graphic->GetRectTransform()) {
                Rect r = rt->WorldRect();
                // Touching edges count as outside: with a clip over 0..100, a graphic starting at
                // x = 100 is skipped.
                if (r.x >= clip.x + clip.width || r.x + r.width <= clip.x || r.y >= clip.y + clip.height ||
                    r.y + r.height <= clip.y)
                    continue;
            }
        }
        ctx.alpha = e.alpha;
        e.graphic->Draw(ctx);
        ++_drawn;
    }
    // Removes the last clip so that it does not cut whatever is drawn into the list next.
    if (clipped) list.PopClip();
}

}  // namespace eng

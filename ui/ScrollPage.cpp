/*
 * Turns a scroll view into a pager and lets nested scroll views pass drags on. In ScrollPage,
 * Arrange lays the pages out in a row, MoveTo sets `destination`, and Update glides the content
 * there unless a drag is running; SetCurrentIndex jumps instead. Drag, wheel and arrow keys all
 * end in MoveTo. ScrollRectEx decides at the start of a drag whether it or its ancestors handle
 * the whole gesture.
 */
#include "ui/ScrollPage.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Task.h"
#include "engine/Time.h"

namespace zellora {

void ScrollPage::Awake() {
    scrollRect = GetComponent<eng::ScrollRect>();
    scrollRectTF = dynamic_cast<eng::RectTransform*>(GetTransform());
    if (!scrollRect || !scrollRectTF) {
        eng::Log::Error(Name() + ": ScrollPage needs a scroll view with a rectangle transform");
        return;
    }
    // The wheel turns whole pages here, not the scroll view's free steps.
    scrollRect->scrollSensitivity = 0;
    content = scrollRect->content;
    if (!content) return;
    // With this pivot and the pages' anchors both at the middle of the content's left edge, a
    // page's local position equals its anchored one and does not shift when the content's width
    // changes.
    content->SetPivot({0, 0.5f});
    content->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    pages.clear();
    for (eng::Transform* child : content->Children()) {
        auto* page = dynamic_cast<eng::RectTransform*>(child);
        if (!page) continue;
        page->SetPivot({0, 1});
        page->SetAnchors({0, 0.5f}, {0, 0.5f});
        pages.push_back(page);
    }
    Arrange();
}

void ScrollPage::OnEnable() {
    if (!content) return;
    // The viewport has its size only once the layout has run.
    eng::Ref<ScrollPage> self(this);
    // The Ref is passed as a parameter because a coroutine lambda's captures die with the lambda
    // object. It is tested after the wait, when the component may be gone.
    StartRoutine([](eng::Ref<ScrollPage> self) -> eng::Task {
        co_await eng::NextFrame();
        ScrollPage* p = self.Get();
        if (!p || !p->content || !p->scrollRect) co_return;
        eng::Vector2 size = p->scrollRect->ViewRect()->Size();
        for (eng::Transform* child : p->content->Children())
            if (auto* page = dynamic_cast<eng::RectTransform*>(child)) page->SetSizeDelta(size);
        p->Arrange();
    }(self));
}

// With a view 1000 wide, pages 1000 wide and a gap of 20, the pages land at 500, 1520 and 2540.
void ScrollPage::Arrange() {
    float x = scrollRectTF->SizeDelta().x / 2;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) x += static_cast<float>(pageGap);
        pages[i]->SetAnchoredPosition({x, 0});
        x += pages[i]->SizeDelta().x;
    }
    UpdateContentSize();
    // A default page of 0 or more is jumped to on each arrangement, so also after each enabling; a
    // negative one keeps the nearest page.
    SetCurrentIndex(defaultPage >= 0 ? defaultPage : CurrentIndex());
}

void ScrollPage::UpdateContentSize() {
    eng::Vector2 view = scrollRectTF->SizeDelta();
    if (!pages.empty()) {
        content->SetSizeDelta({view.x / 2 + pages.back()->AnchoredPosition().x, view.y});
        return;
    }
    content->SetAnchoredPosition({0, 0});
    content->SetSizeDelta(view);
    // Matches the destination to where the content is now, so Update does not pull it away.
    destination = content->LocalPosition();
}

// The content moves opposite to the page: a page at 1520 needs the content at -1520. The index
// must be valid, as it is not checked here.
eng::Vector3 ScrollPage::ContentTarget(int index) const {
    eng::Vector3 p = pages[static_cast<size_t>(index)]->LocalPosition();
    return {-p.x, p.y, p.z};
}

// Undoes that mirroring and picks the nearest page. With pages at 500, 1520 and 2540 and the
// content at -900, the distances are 400, 620 and 1640, so the result is 0. Without pages it is
// -1.
int ScrollPage::CurrentIndex() const {
    if (!content || pages.empty()) return -1;
    eng::Vector3 c = content->LocalPosition();
    eng::Vector3 probe{-c.x, c.y, c.z};
    int best = 0;
    float bestDistance = INFINITY;
    for (size_t i = 0; i < pages.size(); ++i) {
        float d = eng::Vector3::Distance(probe, pages[i]->LocalPosition());
        // Ties go to the lower index.
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void ScrollPage::SetCurrentIndex(int index) {
    if (index < 0 || index >= static_cast<int>(pages.size())) return;
    // The destination changes along with the position, or Update would glide back to the old page.
    destination = ContentTarget(index);
    content->SetLocalPosition(destination);
}

void ScrollPage::MoveTo(int index) {
    if (pages.empty()) return;
    if (index < 0 || index >= static_cast<int>(pages.size())) {
        eng::Log::Error(Name() + ": no page " + std::to_string(index) + " to move to");
        return;
    }
    destination = ContentTarget(index);
    // Called when the move starts, not on arrival, and also when the index is the page already
    // shown.
    if (onMoveTo) onMoveTo(index);
}

void ScrollPage::MoveNext() {
    int next = CurrentIndex() + 1;
    if (next < static_cast<int>(pages.size())) SetCurrentIndex(next);
}

void ScrollPage::MovePrev() {
    int prev = CurrentIndex() - 1;
    if (prev >= 0) SetCurrentIndex(prev);
}

void ScrollPage::Update() {
    if (dragging || !content) return;
    // The share of the remaining distance covered this frame: a speed of 10 and a frame of 0.016 s
    // give 0.16. The clamp keeps a long frame from overshooting.
    float t = std::clamp(transferSpeed * eng::Time::DeltaTime(), 0.0f, 1.0f);
    eng::Vector3 pos = content->LocalPosition();
    pos = pos + (destination - pos) * t;
    if (eng::Mathf::Approximately(eng::Vector3::Distance(pos, destination), 0)) pos = destination;
    content->SetLocalPosition(pos);
}

void ScrollPage::OnBeginDrag(eng::PointerEventData&) {
    if (!content) return;
    dragging = true;
    beginDragIndex = CurrentIndex();
    downValue = content->LocalPosition().x;
    pressTime = eng::Time::RealtimeSinceStartup();
}

void ScrollPage::OnDrag(eng::PointerEventData&) {}

void ScrollPage::OnEndDrag(eng::PointerEventData&) {
    if (!content) return;
    dragging = false;
    float elapsed = eng::Time::RealtimeSinceStartup() - pressTime;
    int current = CurrentIndex();
    // A short drag that did not reach another page may still be a swipe; other drags settle on the
    // nearest page.
    if (current == beginDragIndex && elapsed < swipeTimeThreshold) {
        // The drag's average speed as movement per frame.
        float v = ((content->LocalPosition().x - downValue) / elapsed) * eng::Time::DeltaTime();
        // A weak swipe keeps the old destination, so Update glides back. The negated test also
        // catches the NaN from a drag with no movement and no elapsed time.
        if (!(std::fabs(v) > swipeMoveThreshold)) return;
        int last = static_cast<int>(pages.size()) - 1;
        // The content moving left brings in the next page; min and max hold the result at the
        // first and last page.
        if (v < 0)
            MoveTo(std::min(last, current + 1));
        else
            MoveTo(std::max(0, current - 1));
        return;
    }
    MoveTo(current);
}

void ScrollPage::OnScroll(eng::PointerEventData& data) {
    if (dragging || pages.empty() || !content) return;
    // Small wheel steps add up until they reach 1: three of 0.4 make 1.2, which turns back one
    // page and drops the extra 0.2.
    _wheel += data.scrollDelta.y;
    if (std::fabs(_wheel) < 1) return;
    int step = _wheel > 0 ? -1 : 1;
    _wheel = 0;
    // A turn while the content still glides to a page is dropped, so a fast spin moves one page.
    if (eng::Vector3::Distance(content->LocalPosition(), destination) > 2) return;
    int current = CurrentIndex();
    int next = std::clamp(current + step, 0, static_cast<int>(pages.size()) - 1);
    if (next != current) MoveTo(next);
}

void ScrollRectEx::OnScroll(eng::PointerEventData& data) {
    if (eng::Input::Shift())
        eng::ExecuteEvents::ExecuteOnAncestors(GetGameObject(), data, &eng::IScrollHandler::OnScroll);
    else
        eng::ScrollRect::OnScroll(data);
}

void ScrollRectEx::OnInitializePotentialDrag(eng::PointerEventData& data) {
    // The direction is not known yet, so both the ancestors and this view prepare for a drag.
    eng::ExecuteEvents::ExecuteOnAncestors(GetGameObject(), data,
                                           &eng::IInitializePotentialDragHandler::OnInitializePotentialDrag);
    ScrollRect::OnInitializePotentialDrag(data);
}

void ScrollRectEx::OnBeginDrag(eng::PointerEventData& data) {
    float dx = std::fabs(data.delta.x);
    float dy = std::fabs(data.delta.y);
    // In a view that only scrolls vertically, a first movement of (8, 3) goes to the ancestors and
    // (3, 8) stays here, as does a tie. The choice holds until OnEndDrag clears it.
    routeToParent = (!horizontal && dx > dy) || (!vertical && dx < dy);
    if (routeToParent)
        eng::ExecuteEvents::ExecuteOnAncestors(GetGameObject(), data, &eng::IBeginDragHandler::OnBeginDrag);
    else
        ScrollRect::OnBeginDrag(data);
}

void ScrollRectEx::OnDrag(eng::PointerEventData& data) {
    if (routeToParent)
        eng::ExecuteEvents::ExecuteOnAncestors(GetGameObject(), data, &eng::IDragHandler::OnDrag);
    else
        ScrollRect::OnDrag(data);
}

void ScrollRectEx::OnEndDrag(eng::PointerEventData& data) {
    if (routeToParent)
        eng::ExecuteEvents::ExecuteOnAncestors(GetGameObject(), data, &eng::IEndDragHandler::OnEndDrag);
    else
        ScrollRect::OnEndDrag(data);
    routeToParent = false;
}

// Up and down give a step of 0 and return null, as does moving past either end. Otherwise the
// glide starts and the new page's object is returned before the content arrives.
eng::GameObject* ScrollPage::OnNavigateEdge(eng::MoveDirection direction) {
    int step = direction == eng::MoveDirection::Left ? -1 : direction == eng::MoveDirection::Right ? 1 : 0;
    int next = CurrentIndex() + step;
    if (step == 0 || next < 0 || next >= static_cast<int>(pages.size())) return nullptr;
    MoveTo(next);
    return pages[static_cast<size_t>(next)]->GetGameObject();
}

}  // namespace zellora

#pragma once
// A horizontal pager on a scroll view: the content's children are pages laid side by side at the
// viewport's size; after each drag the content glides to one page, and a short fast flick moves
// one page on even when the finger did not drag past the half-way point. The mouse wheel turns
// pages too, over the pager or with Shift over a list inside it.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/KeyNavigator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace zellora {

class ScrollPage : public eng::Component,
                   public eng::IBeginDragHandler,
                   public eng::IDragHandler,
                   public eng::IEndDragHandler,
                   public eng::IScrollHandler,
                   public eng::INavigationEdgeHandler {
public:
    int pageGap = 0;
    // Each frame the content covers this many times the frame time of the remaining distance.
    float transferSpeed = 10;
    // Layout units per frame a flick must average.
    float swipeMoveThreshold = 5;
    // Real seconds under which a drag may count as a flick.
    float swipeTimeThreshold = 0.3f;
    // Shown after layout; negative: the page nearest the content.
    int defaultPage = -1;
    // The page a glide heads to, whenever MoveTo sets one.
    std::function<void(int)> onMoveTo;

    bool dragging = false;
    float downValue = 0;
    float pressTime = 0;
    int beginDragIndex = 0;
    eng::Vector3 destination;
    eng::ScrollRect* scrollRect = nullptr;
    eng::RectTransform* scrollRectTF = nullptr;
    eng::RectTransform* content = nullptr;
    std::vector<eng::RectTransform*> pages;

    // -1 without pages, else the page closest to the content's position.
    int CurrentIndex() const;
    // A jump without gliding and without onMoveTo; out of range is ignored.
    void SetCurrentIndex(int index);
    void MoveTo(int index);
    void MoveNext();
    void MovePrev();

    void OnBeginDrag(eng::PointerEventData& data) override;
    void OnDrag(eng::PointerEventData& data) override;
    void OnEndDrag(eng::PointerEventData& data) override;
    // One page per wheel turn: towards the player the next page, away the one before.
    void OnScroll(eng::PointerEventData& data) override;
    // Left and Right past the last button of a page glide to the page beside it.
    eng::GameObject* OnNavigateEdge(eng::MoveDirection direction) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Arrange();
    void UpdateContentSize();
    eng::Vector3 ContentTarget(int index) const;

    // Wheel steps not yet turned into a page (a touchpad sends fractions).
    float _wheel = 0;
};

// A scroll view inside another draggable area: a drag that starts across its own scrolling axis
// is handed, whole, to the views above it.
class ScrollRectEx : public eng::ScrollRect {
public:
    bool routeToParent = false;

    void OnInitializePotentialDrag(eng::PointerEventData& data) override;
    void OnBeginDrag(eng::PointerEventData& data) override;
    void OnDrag(eng::PointerEventData& data) override;
    void OnEndDrag(eng::PointerEventData& data) override;
    // With Shift held the wheel goes to the views above (the pager); otherwise it scrolls the list.
    void OnScroll(eng::PointerEventData& data) override;
};

}  // namespace zellora

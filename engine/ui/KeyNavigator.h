#pragma once
// Menus by the keyboard: a focus over the buttons of the topmost screen. The arrows move it to the
// nearest button that way by screen position, Tab and Shift+Tab step through the buttons in
// reading order, and Enter presses the focused one as a tap would (press, then release and click
// a frame later, so the same sounds and listeners run). Escape is left to the screens.
//
// The buttons taken are those a tap could reach now: active, interactable, not faded out, not
// under another graphic that takes the pointer, and inside the masks above them, except where a
// scroll view could bring them in (the list then scrolls to show the focused one). The screen is
// the canvas of the topmost such button; when it changes (a popup opens), the focus goes to the
// new screen's default, and back to the button it had when that screen returns.
//
// Nothing is focused until the first arrow, Tab or Enter, so pointer play looks as before; a
// pointer press hides the focus again. While the keys are in use (the last input was one of them),
// a screen that comes up shows its focus at once. The focus mark is a two-tone frame around the button, drawn
// over every canvas. Put the navigator on the event system's object: switching that object off
// while input is locked switches the keys off too.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/EventSystem.h"

namespace eng {

class Button;
class Canvas;
class FocusMark;

enum class MoveDirection { Left, Right, Up, Down };

// A screen (a page or a popup component at or above its buttons) telling the navigator how to
// start and whether it reads some keys itself.
class INavigationScreen {
public:
    virtual ~INavigationScreen() = default;
    // The button the keys start on; null for the first in reading order.
    virtual GameObject* DefaultFocus() { return nullptr; }
    // A screen with a part of its own that reads the arrows, Tab and Enter (a game board) keeps
    // those keys while none of its buttons is focused.
    virtual bool HasKeyArea() const { return false; }
    // Tab went past the end of the buttons: the screen's own part takes the keys (from its first
    // stop going forward, its last going back).
    virtual void GiveKeys(bool /*forward*/) {}
};

// A paged view: told when an arrow finds no button that way from a button inside it. Returns the
// part of the view now coming into sight, where the focus goes next, or null to do nothing.
class INavigationEdgeHandler {
public:
    virtual ~INavigationEdgeHandler() = default;
    virtual GameObject* OnNavigateEdge(MoveDirection direction) = 0;
};

class KeyNavigator : public Component {
public:
    // The navigator beside the current event system, or null (input locked, or none).
    static KeyNavigator* Current();

    // The focused button's object while the focus shows, else null.
    GameObject* Focused() const;
    bool Showing() const { return _showing; }
    // The buttons the keys can reach now, in reading order (top row first, left to right).
    std::vector<Button*> Reachable();
    // Focuses and shows a reachable button (scrolling it into view); false when it is not one.
    bool Focus(GameObject* button);
    // Hides the focus; the next arrow or Tab starts again from the button it was on.
    void Hide();
    // Moves the focus as the keys do; false when there was nowhere to go.
    bool Move(MoveDirection direction);
    bool Step(bool forward);
    // A screen's own part hands the keys back: the first (or last) button takes the focus.
    bool TakeKeys(bool forward);
    // The keys of this frame already passed between the buttons and a screen's own part, so
    // neither side acts on them again.
    bool KeysUsedThisFrame() const;

    // Frame colours: dark outside, bright inside, so it shows on light and dark faces alike.
    Color outerColor = Color::FromBytes(18, 22, 44, 235);
    Color innerColor = Color::FromBytes(255, 214, 64, 255);
    // Pixels the frame stands out of the button, and its two bands, on a screen 960 pixels high.
    float markGap = 4;
    float outerWidth = 4;
    float innerWidth = 4;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct Candidate {
        Button* button;
        Canvas* canvas;
        Rect rect;
        // Whole inside every mask above it (not only reachable by scrolling).
        bool inView;
    };
    struct Saved {
        Ref<GameObject> screen;
        Ref<GameObject> focus;
    };

    void Collect(std::vector<Candidate>& out);
    // The candidates of the topmost screen, in reading order.
    std::vector<Candidate> ScreenCandidates();
    static INavigationScreen* ScreenOf(const GameObject* button);
    GameObject* DefaultOf(const std::vector<Candidate>& list);
    // Follows a change of screen: saves the focus of the one left, restores the one returned to.
    void Rescope(const std::vector<Candidate>& list);
    void Keys();
    // Changes when a canvas is shown, hidden or sorted anew.
    uint64_t CanvasSignature() const;
    // Hands a lost focus on: to the new screen's saved or default button, or to nothing.
    void Revalidate();
    bool ScrollText(const std::vector<Candidate>& list, MoveDirection direction);
    void SetFocus(GameObject* button);
    void ScrollIntoView(GameObject* button);
    void Press(GameObject* button);
    void FinishPress(bool click);
    void Mark();

    Ref<GameObject> _focus;
    bool _showing = false;
    // The last input was a key of ours rather than the pointer.
    bool _keysInUse = false;
    // The screen the focus belongs to (a canvas's object) and the ones under it.
    Ref<GameObject> _screen;
    std::vector<Saved> _saved;
    // After a paged view turned: the part whose first button in view takes the focus.
    Ref<GameObject> _pending;
    int _pendingFrames = 0;
    // The button Enter went down on, released next frame.
    Ref<GameObject> _pressed;
    PointerEventData _data;
    int64_t _keysUsedFrame = -1;
    std::vector<Candidate> _cache;
    int64_t _cacheFrame = -1;
    uint64_t _canvasSignature = 0;
    bool _nothingToFocus = false;
    Ref<GameObject> _markObject;
    // Held by reference: a scene's teardown may destroy the mark before this navigator.
    Ref<FocusMark> _mark;
};

}  // namespace eng

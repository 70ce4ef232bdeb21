/*
 * Shows a switch's state by writing positions and colours directly, or by tweening to the same end
 * values.
 */
#include "ui/ButtonToggle.h"

#include "engine/Transform.h"
#include "engine/ui/Image.h"

namespace zellora {

void ButtonToggle::Init(bool isOn) {
    for (eng::Transform* t : targets)
        if (t) t->SetLocalPosition(isOn ? OnPosition : OffPosition);
    for (eng::Image* i : enableImages)
        if (i) i->color = isOn ? OnColor : OffColor;
    for (eng::Image* i : disableImages)
        if (i) i->color = isOn ? OffColor : OnColor;
}

void ButtonToggle::SetToggle(bool isOn) {
    // The previous sequence has to stop first, or two of them would write the same positions and
    // colours.
    slideTween.Kill();
    slideTween = eng::Tweens::NewSequence();
    // Everything is inserted at 0 with the same length, so the parts and colours arrive together
    // after `time` seconds.
    for (eng::Transform* t : targets)
        if (t) slideTween.Insert(0, eng::Tweens::LocalMove(t, isOn ? OnPosition : OffPosition, time));
    for (eng::Image* i : enableImages)
        if (i) slideTween.Insert(0, eng::Tweens::Color(i, isOn ? OnColor : OffColor, time));
    for (eng::Image* i : disableImages)
        if (i) slideTween.Insert(0, eng::Tweens::Color(i, isOn ? OffColor : OnColor, time));
}

}  // namespace zellora

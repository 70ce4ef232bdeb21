/*
 * Brings up the managers, the frame pacing and the drag threshold in Awake, then hands over to
 * OnConsentClosed, through the dialog's callback or directly. The managers' Init calls come first
 * because that last step already changes page, and without a dialog it runs inside Awake itself.
 */
#include "core/Director.h"

#include "core/PackageInfo.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/EventSystem.h"
#include "persistence/PlayerPrefsKey.h"
#include "ui/PageManager.h"
#include "ui/PopupManager.h"
#include "ui/SoundManager.h"

namespace zellora {

int Director::DragThresholdPixels(float cm, float dpi) {
    // At 96 dpi, 0.5 cm gives 0.5 * 96 / 2.54 = 18.9, returned as 18.
    float pixels = cm * dpi / inchToCm;
    return static_cast<int>(pixels);
}

void Director::Awake() {
    PackageInfo::Init();
    PageManager::Init();
    PopupsOf(*this).Init();
    eng::Time::SetVSyncCount(0);
    eng::Time::SetTargetFrameRate(60);
    if (!eventSystem)
        if (eng::Scene* scene = eng::Scene::Active())
            eventSystem = scene->FindObjectOfType<eng::EventSystem>();
    if (eventSystem)
        eventSystem->pixelDragThreshold = DragThresholdPixels(dragThresholdCM, eng::Screen::Dpi());
    else
        eng::Log::Error("Director: no event system; drag threshold left as it is");
    if (consentDialog) {
        // The callback may run after this object is gone, so it holds a Ref and checks it rather
        // than capturing `this`.
        eng::Ref<Director> self(this);
        consentDialog([self] {
            if (self.Get()) self->OnConsentClosed();
        });
    } else {
        OnConsentClosed();
    }
}

void Director::Start() {
    eng::Input::SetMultiTouchEnabled(false);
}

void Director::OnConsentClosed() {
    // Only the key's presence is tested here, so the stored text doesn't affect this check.
    if (!eng::Prefs::HasKey(PlayerPrefsKey::FirstSessionKey)) {
        eng::Prefs::SetString(PlayerPrefsKey::FirstSessionKey, "false");
        eng::Prefs::Save();
    }
    PageManager::ChangeTo(firstPage, firstParam);
    Sound::PlayBGM("mainbgm", 1);
}

}  // namespace zellora

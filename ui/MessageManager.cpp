/*
 * Shows short texts as pooled objects under the manager's transform. ShowMessage restarts a toast
 * that already shows the same text, or else takes one from the pool, and SetData resets its look
 * and builds its animation. When the sequence completes, the toast returns itself to the pool.
 */
#include "ui/MessageManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/PoolManager.h"

namespace zellora {

eng::Transform* MessageManager::Parent() {
    MessageManager* manager = Find();
    return manager ? manager->GetTransform() : nullptr;
}

void MessageManager::ShowMessage(const std::string& text) {
    // A scene without the manager is told in the log, by Instance.
    MessageManager* manager = Instance();
    if (!manager) return;
    eng::Transform* tf = manager->GetTransform();
    for (eng::Transform* child : tf->Children()) {
        Message* shown = child->GetComponent<Message>();
        // The state is checked as well as the text, so a child that is not in use but still holds
        // the same words is passed over.
        if (shown && shown->State() == PoolState::USE && shown->text && shown->text->text == text) {
            shown->SetData(text);
            return;
        }
    }
    if (Message* m = Pool::Get<Message>("Message", tf)) m->SetData(text);
}

void Message::SetData(const std::string& message) {
    if (!text) text = GetGameObject()->GetComponentInChildren<eng::Text>(true);
    if (!text) {
        eng::Log::Error(Name() + ": the toast has no text");
        // No sequence will run to give the toast back, so it is returned here.
        Pool::Return(this);
        return;
    }
    eng::Transform* t = backing ? backing->GetTransform() : text->GetTransform();
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({0, 0, 0});
    text->color = eng::Color::White();
    text->text = message;
    seq.Kill();
    seq = eng::Tweens::NewSequence();
    if (backing) {
        // A negative value means not read yet. The alpha must be read before the first fade takes
        // it to 0, or a reused toast would start with an invisible panel.
        if (backingAlpha < 0) backingAlpha = backing->color.a;
        backing->color.a = backingAlpha;
        seq.Insert(1.0f, eng::Tweens::Fade(backing, 0.0f, 0.5f));
    }
    // The toast grows until 0.2 s, rises from 0.2 to 1.5 s, and fades from 1.0 to 1.5 s, so the
    // rise and the fade end together.
    seq.Insert(0, eng::Tweens::Fade(text, 1.0f, 0.2f));
    seq.Insert(0, eng::Tweens::Scale(t, 1.0f, 0.2f));
    seq.Insert(0.2f, eng::Tweens::LocalMoveY(t, 50.0f, 1.3f));
    seq.Insert(1.0f, eng::Tweens::Fade(text, 0.0f, 0.5f));
    eng::Ref<Message> self(this);
    seq.OnComplete([self] {
        if (Message* m = self.Get()) Pool::Return(m);
    });
}

}  // namespace zellora

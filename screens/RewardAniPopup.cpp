/*
 * Shows a won reward: an icon for each item grows in the middle of the panel, flies into that
 * item's counter and bursts into sparks as the count goes up. OnEnter turns the parameter into the
 * parallel lists keys and counts, then starts one routine per key, each begun half a second after
 * the one before. The routines share rewardCount, and the last to finish closes the popup. The
 * wallet is only read here, so it must already hold the reward when the popup opens.
 */
#include "screens/RewardAniPopup.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Translate.h"
#include "engine/Tween.h"
#include "persistence/WalletManager.h"
#include "screens/ScreenWidgets.h"
#include "ui/AtlasManager.h"
#include "ui/PoolManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenParam.h"
#include "ui/SoundManager.h"
#include "ui/TransitionManager.h"

namespace zellora {

namespace {
constexpr int kSparkCount = 10;
constexpr float kPi = 3.14159265f;

// The place of the first match, or -1 when the key is absent; callers must check for -1 before
// casting to an index.
int IndexOf(const std::vector<std::string>& list, const std::string& key) {
    auto it = std::find(list.begin(), list.end(), key);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}
}  // namespace

void UiSparks::Emit() {
    _age = 0;
    for (eng::Image* s : sparks) s->GetGameObject()->SetActive(true);
    // Places the sparks at once, so a burst restarted midway does not wait for the next Update to
    // leave its old positions.
    Update();
}

void UiSparks::Update() {
    if (_age >= lifetime) return;
    _age += eng::Time::DeltaTime();
    float t = std::min(1.0f, _age / lifetime);
    for (size_t i = 0; i < sparks.size(); ++i) {
        // Ten sparks stand 36 degrees apart, the odd ones reaching only 0.7 as far. Halfway
        // through the lifetime (t = 0.5) an even spark has covered 0.75 of its full distance,
        // speed * lifetime, at half opacity and 0.7 scale.
        float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(sparks.size());
        // Quick at the throw, slowing as it goes.
        float reach = speed * lifetime * (1 - (1 - t) * (1 - t)) * (i % 2 == 0 ? 1.0f : 0.7f);
        sparks[i]->GetRectTransform()->SetAnchoredPosition(
            {std::cos(angle) * reach, std::sin(angle) * reach});
        sparks[i]->color.a = 1 - t;
        sparks[i]->GetTransform()->SetLocalScale(eng::Vector3::One() * (1 - 0.6f * t));
    }
    if (_age >= lifetime)
        for (eng::Image* s : sparks) s->GetGameObject()->SetActive(false);
}

// The sparks hang from the root beside the icon, not under it, so the icon can be scaled to zero
// while they still fly.
void RewardIcon::RegisterTemplate() {
    eng::Resources::RegisterTemplate("Prefab/RewardIcon", [] {
        eng::RectTransform* root = ui::Rect("RewardIcon", nullptr, {0, 0}, {80, 80});
        auto* self = root->GetGameObject()->AddComponent<RewardIcon>();
        eng::RectTransform* burst = ui::Rect("Particle", root, {0, 0}, {0, 0});
        self->rewardParticle = burst->GetGameObject()->AddComponent<UiSparks>();
        for (int i = 0; i < kSparkCount; ++i) {
            eng::Image* spark = ui::Sprite("Spark", burst, "particle", {0, 0}, {22, 22}, ui::Hex(0xFFD84A));
            spark->GetGameObject()->SetActive(false);
            self->rewardParticle->sparks.push_back(spark);
        }
        self->icon = ui::Sprite("Icon", root, "hint_icon", {0, 0}, {56, 56});
        return root->GetGameObject();
    });
}

void RewardIcon::SetData(const std::string& spriteName) {
    if (AtlasManager* atlas = AtlasManager::Instance()) icon->sprite = atlas->GetSprite(spriteName);
    icon->SetNativeSize();
}

void RewardIcon::PlayParticle() {
    if (rewardParticle) rewardParticle->Emit();
}

RewardAniPopup* RewardAniPopup::Build(eng::Transform* popupRoot) {
    eng::Transform* form = ui::PopupShell("RewardAniPopup", popupRoot, {440, 620});
    auto* self = form->Parent()->GetGameObject()->AddComponent<RewardAniPopup>();
    self->form = form;
    ui::Label("Title", form, eng::Tr("Reward!"), {0, 250}, {320, 60}, 44, ui::Hex(ui::Ink), true);
    ui::Label("Body", form, eng::Tr("Hints for your next puzzles"), {0, 192}, {360, 40}, 24, ui::Hex(ui::SoftInk));
    // The icon grows to 192 units in the middle of the panel and flies straight down into the
    // counter's bulb, so the count sits below the bulb, on the far side of the flight, and far
    // enough that the icon at its largest never reaches it: the old count stays readable until
    // the burst.
    eng::RectTransform* counter = ui::Rect("HintCounter", form, {0, -160}, {64, 64});
    ui::Sprite("Icon", counter, "hint_icon", {0, 0}, {46, 46});
    ui::Sprite("Chip", counter, "round_rect", {0, -100}, {120, 52}, ui::Hex(0x2A2F55));
    eng::Text* count = ui::Label("Count", counter, "0", {0, -99}, {110, 48}, 34, eng::Color::White(), true);
    count->wrap = false;
    self->items.push_back(counter->GetGameObject());
    self->itemCounts.push_back(count);
    return self;
}

// ReadParam looks for exactly these two types in this order, so the two methods must change
// together.
std::any RewardAniPopup::MakeParam(std::vector<std::string> keys, std::vector<int32_t> amounts) {
    return std::vector<std::any>{std::any(std::move(keys)), std::any(std::move(amounts))};
}

eng::Result<RewardAniPopup::Param> RewardAniPopup::ReadParam(const std::any& param) {
    const auto* k = ParamElement<std::vector<std::string>>(param, 2, 0);
    const auto* c = ParamElement<std::vector<int32_t>>(param, 2, 1);
    // Equal sizes let OnEnter use a key's place as the index of its amount. Two empty lists pass
    // here and end in OnEnter's early close.
    if (!k || !c || k->size() != c->size())
        return eng::Fail("RewardAniPopup: opened without a reward list [keys, amounts]; nothing to show");
    return Param{*k, *c};
}

void RewardAniPopup::OnEnter(const std::any& param) {
    keys.clear();
    counts.clear();
    eng::Result<Param> given = ReadParam(param);
    rewardCount = 0;
    for (eng::GameObject* item : items) item->SetActive(false);
    if (!given) {
        eng::Log::Error(given.Error());
    } else {
        const std::vector<std::string>& k = given->keys;
        for (const std::string& key : k) {
            if (IndexOf(itemkeys, key) < 0) {
                eng::Log::Error("RewardAniPopup: no counter for the item \"" + key + "\"");
                continue;
            }
            keys.push_back(key);
            // The amount is found by the key's place in the given list, since skipped items leave
            // keys shorter: given [x, y] with [5, 3] and no counter for x, keys is [y] and counts
            // is [3].
            counts.push_back(given->amounts[static_cast<size_t>(IndexOf(k, key))]);
        }
    }
    if (keys.empty()) {
        // Nothing to animate: the popup goes away again at once.
        eng::Ref<RewardAniPopup> self(this);
        // The reference is passed as an argument, not captured: the coroutine keeps its
        // parameters, while the lambda object is gone after this statement. It is checked after
        // the wait because the popup may have been destroyed by then.
        StartRoutine([](eng::Ref<RewardAniPopup> s) -> eng::Task {
            co_await eng::NextFrame();
            if (s.Get()) PopupsOf(*s.Get()).ClosePopup("RewardAniPopup");
        }(self));
        return;
    }
    for (const std::string& key : keys) SetItemCount(key, true);
    for (size_t i = 0; i < keys.size(); ++i) StartRoutine(CoRewardAnimation(keys[i], static_cast<int>(i)));
}

// Hidden once the panel has slid away, not when the close begins: the new count stays in view
// while the panel leaves.
void RewardAniPopup::OnDidLeave() {
    for (eng::GameObject* item : items) item->SetActive(false);
}

// With isFirst the reward is taken off the wallet's total to show the count from before it: a
// wallet of 8 with a reward of 3 shows 5, then 8 after the burst.
void RewardAniPopup::SetItemCount(const std::string& key, bool isFirst) {
    int a = IndexOf(itemkeys, key);
    if (a < 0) return;
    int n = WalletManager::Instance().GetItemCount(itemkeys[static_cast<size_t>(a)]);
    if (isFirst) {
        int i = IndexOf(keys, key);
        if (i >= 0) n -= counts[static_cast<size_t>(i)];
    }
    itemCounts[static_cast<size_t>(a)]->text = std::to_string(n);
}

// Takes the key by value so that it outlives the waits, and the key must be in itemkeys, as
// OnEnter ensures. Without delay the icon grows and rests until 1.0 s, flies until 2.0 s, bursts,
// and the routine ends at 2.5 s. Without an icon the waits still run, so the count, the unlock and
// the close still happen.
eng::Task RewardAniPopup::CoRewardAnimation(std::string key, int delay) {
    TransitionManager* lock = TransitionManager::Instance();
    if (lock) lock->Lock();
    if (delay > 0) co_await eng::WaitForSeconds(static_cast<float>(delay) * 0.5f);
    auto a = static_cast<size_t>(IndexOf(itemkeys, key));
    RewardIcon* icon = Pool::Get<RewardIcon>("RewardIcon", form);
    if (icon) {
        icon->SetData(spriteNames[a]);
        icon->icon->GetTransform()->SetLocalScale(eng::Vector3::Zero());
        // A reused icon was left at the counter where its last flight ended.
        icon->GetTransform()->SetLocalPosition(eng::Vector3::Zero());
        Sound::Play("reward", 1);
        eng::Tweens::Scale(icon->icon->GetTransform(), 2.0f, 0.5f).SetEase(eng::Ease::OutBack);
    }
    co_await eng::WaitForSeconds(1.0f);
    if (icon) {
        eng::Tweens::Move(icon->GetTransform(), items[a]->GetTransform()->Position(), 1.0f);
        eng::Tweens::Scale(icon->icon->GetTransform(), 3.0f, 0.5f);
    }
    // The counter appears as the flight starts, still with the old count set in OnEnter.
    items[a]->SetActive(true);
    co_await eng::WaitForSeconds(0.5f);
    if (icon) eng::Tweens::Scale(icon->icon->GetTransform(), 0.8f, 0.5f);
    co_await eng::WaitForSeconds(0.5f);
    if (icon) {
        icon->icon->GetTransform()->SetLocalScale(eng::Vector3::Zero());
        icon->PlayParticle();
    }
    Sound::Play("reward2", 1);
    SetItemCount(key, false);
    // Leaves the sparks time to show, as they go back to the pool with the icon.
    co_await eng::WaitForSeconds(0.5f);
    if (icon) Pool::Return(icon);
    if (lock) lock->UnLock();
    ++rewardCount;
    // Compared with keys, not the given list, because skipped items have no routine to count.
    if (rewardCount == static_cast<int32_t>(keys.size())) PopupsOf(*this).ClosePopup("RewardAniPopup");
}

}  // namespace zellora

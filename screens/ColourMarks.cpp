/*
 * Switches piece cells between plain and marked sprites in two places: the atlas cache, which
 * answers later requests, and the sprites already held by objects in the active scene. The cache
 * has to change first, because the walk through the scene asks the atlas for the plain name and
 * shows whatever the cache now gives for it.
 */
#include "screens/ColourMarks.h"

#include <string>
#include <string_view>

#include "art/GameArt.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "persistence/DisplayOptions.h"
#include "ui/AtlasManager.h"

namespace zellora {
namespace {
// The piece colour a cell sprite shows, plain or marked; -1 for any other sprite.
int ColourOf(std::string_view name) {
    for (int i = 0; i < art::PieceColorCount; ++i)
        if (name == art::BlockSpriteName(i) || name == art::MarkedBlockSpriteName(i)) return i;
    return -1;
}

void Swap(eng::Sprite& sprite, AtlasManager& atlas) {
    if (!sprite.Valid()) return;
    int colour = ColourOf(sprite.Name());
    // Either name of a colour leads to its plain name, so the same call serves turning marks on
    // and off.
    if (colour >= 0) sprite = atlas.GetSprite(art::BlockSpriteName(colour));
}

void SwapUnder(eng::Transform* t, AtlasManager& atlas) {
    eng::GameObject* o = t->GetGameObject();
    if (auto* image = o->GetComponent<eng::Image>()) Swap(image->sprite, atlas);
    if (auto* renderer = o->GetComponent<eng::SpriteRenderer>()) Swap(renderer->sprite, atlas);
    for (eng::Transform* child : t->Children()) SwapUnder(child, atlas);
}
}  // namespace

void ColourMarks::Apply(bool on) {
    AtlasManager* atlas = AtlasManager::Instance();
    if (!atlas) return;
    // The plain names stay the ones game code asks for; the cache answers them with the twin.
    for (int i = 0; i < art::PieceColorCount; ++i) {
        std::string plain = art::BlockSpriteName(i);
        // The old entry goes in both cases, so turning the marks off leaves no twin behind under
        // the plain name.
        atlas->spriteCache.erase(plain);
        if (on) atlas->spriteCache[plain] = atlas->GetSprite(art::MarkedBlockSpriteName(i));
    }
    if (eng::Scene* scene = eng::Scene::Active())
        for (eng::Transform* root : scene->Roots()) SwapUnder(root, *atlas);
}

void ColourMarks::ApplySaved() {
    Apply(DisplayOptions::ColourMarks());
}

void ColourMarks::Set(bool on) {
    DisplayOptions::SetColourMarks(on);
    Apply(on);
}

bool ColourMarks::On() {
    return DisplayOptions::ColourMarks();
}

}  // namespace zellora

/*
 * Builds in code the template objects for piece cells, piece roots, fixed cells and board cells,
 * and registers one builder function for each under a "Prefab/" name. The three builders with
 * pictures share one cell size and one sprite helper. Their sorting orders fit together: board
 * cells lie at 0, fixed cells at 1, piece cells at 2 and the white outline at 3.
 */
#include "core/PuzzlePrefabs.h"

#include "art/GameArt.h"
#include "core/BlockObj.h"
#include "engine/Resources.h"

namespace zellora {
namespace {
// A hex cell at scale one spans one board column pitch over 0.75 and one row.
constexpr eng::Vector2 CellSize{1.0f, 0.866f};

// Sets the size right after the sprite, so each picture fills one cell whatever its image
// measures.
eng::SpriteRenderer* AddSprite(eng::GameObject* o, const char* sprite, int order) {
    auto* r = o->AddComponent<eng::SpriteRenderer>();
    r->sprite = BlockObj::SpriteNamed(sprite);
    r->size = CellSize;
    r->sortingOrder = order;
    return r;
}

eng::GameObject* BuildBlockObj() {
    eng::GameObject* o = eng::GameObject::Create("BlockObj");
    o->SetTag("blockObj");
    auto* cell = o->AddComponent<BlockObj>();
    cell->image = AddSprite(o, "block_0", 2);
    cell->boxCollider = o->AddComponent<eng::BoxCollider>();
    // The box is one column pitch wide (0.75) and one row high (0.866), not the full hex width of
    // 1, so the boxes of neighbouring cells meet without overlapping.
    cell->boxCollider->size = {CellSize.x * 0.75f, CellSize.y, 0.1f};
    eng::GameObject* line = eng::GameObject::Create("whiteLine", o->GetTransform());
    AddSprite(line, "block_outline", 3);
    line->SetActive(false);
    cell->whiteLine = line;
    eng::GameObject* burst = eng::GameObject::Create("particle", o->GetTransform());
    cell->particle = burst->AddComponent<CellParticle>();
    cell->particle->sprite = BlockObj::SpriteNamed("particle");
    cell->particle->count = 7;
    // Entry i must stay the colour of PieceColor(i), so the order of the pushes matters.
    for (int i = 0; i < BlockObj::ColorCount; ++i) {
        media::Color c = art::PieceColor(i);
        cell->materials.push_back(eng::Color::FromBytes(c.r, c.g, c.b, c.a));
    }
    return o;
}

eng::GameObject* BuildBlockRootObj() {
    eng::GameObject* o = eng::GameObject::Create("BlockRootObj");
    o->AddComponent<BlockRootObj>();
    return o;
}

eng::GameObject* BuildFixBlockObj() {
    eng::GameObject* o = eng::GameObject::Create("FixBlockObj");
    o->AddComponent<FixBlockObj>();
    AddSprite(o, "fix_cell", 1);
    return o;
}

eng::GameObject* BuildBlockBoard() {
    eng::GameObject* o = eng::GameObject::Create("BlockBoard");
    o->AddComponent<BlockBoard>();
    AddSprite(o, "board_cell", 0);
    return o;
}
}  // namespace

void RegisterPuzzlePrefabs() {
    eng::Resources::RegisterTemplate("Prefab/BlockObj", BuildBlockObj);
    eng::Resources::RegisterTemplate("Prefab/BlockRootObj", BuildBlockRootObj);
    eng::Resources::RegisterTemplate("Prefab/FixBlockObj", BuildFixBlockObj);
    eng::Resources::RegisterTemplate("Prefab/BlockBoard", BuildBlockBoard);
}

}  // namespace zellora

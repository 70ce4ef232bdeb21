/*
 * Gives pooled cell objects the sprite, colour and collider of their role, and passes a piece's
 * orders down to its cells. Each cell needs its address before the piece's SetData runs, because
 * choosing the turning cell reads all of them. DestroyBlocks undoes the setup: pulse, routines and
 * particles stop before a cell goes back to the pool for its next use.
 */
#include "core/BlockObj.h"

#include <cmath>

#include "core/board/BoardModel.h"
#include "engine/Log.h"
#include "ui/AtlasManager.h"
#include "ui/PoolManager.h"

namespace zellora {

const char* BlockRootTypeName(BlockRootType type) {
    switch (type) {
        case BlockRootType::Root:
            return "Root";
        case BlockRootType::Shadow:
            return "Shadow";
        case BlockRootType::Hint:
            return "Hint";
        case BlockRootType::Tray:
            return "Tray";
        case BlockRootType::Edit:
            return "Edit";
    }
    // Reached only by a number cast to the type that matches no enumerator, such as 7.
    return "Unknown";
}

eng::Sprite BlockObj::SpriteNamed(const std::string& name) {
    AtlasManager* atlas = AtlasManager::Instance();
    return atlas ? atlas->GetSprite(name) : eng::Sprite{};
}

// Built on the first call and kept; the position in the list is the colour number, block_0 to
// block_17.
const std::vector<std::string>& BlockObj::BlockName() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (int i = 0; i < ColorCount; ++i) n.push_back("block_" + std::to_string(i));
        return n;
    }();
    return names;
}

// The tint moves 45% of the way to white and keeps its alpha: a red of 0.2 becomes 0.2 + 0.8 *
// 0.45 = 0.56.
void CellParticle::Play() {
    playing = true;
    ++playCount;
    // Lifted towards white: sparks read as light over the cell's own colour.
    color = {material.r + (1 - material.r) * 0.45f, material.g + (1 - material.g) * 0.45f,
             material.b + (1 - material.b) * 0.45f, material.a};
    // The scale is read at the throw, and its sign is dropped so that a mirrored cell gives no
    // negative size. At scale 0.5 the size is 0.3, the speed 1.7 and the gravity 1.5.
    float cell = std::fabs(GetTransform()->LossyScale().x);
    size = 0.6f * cell;
    speed = 3.4f * cell;
    gravity = 3.0f * cell;
    Emit();
}

void CellParticle::Stop() {
    playing = false;
    Clear();
}

// Can be called repeatedly: without a pulse it only resets the handle.
void BlockObj::StopPulse() {
    if (hasSeq && seq.IsActive()) seq.Kill(false);
    seq = eng::Sequence();
    hasSeq = false;
}

void BlockObj::SetData(BlockRootObj* _parent, std::shared_ptr<const Block> _block, int _color,
                       BlockRootType type) {
    // A pulse left from an earlier use would keep writing to the image colour set below.
    StopPulse();
    parent = _parent;
    block = std::move(_block);
    color = _color;
    if (whiteLine) whiteLine->SetActive(false);
    // A tray cell has one fixed look, so it returns before the palette check and keeps the colour
    // number as it was passed.
    if (type == BlockRootType::Tray) {
        image->sprite = SpriteNamed("block_white");
        image->color = eng::Color::FromBytes(58, 65, 104, 255);
        image->SetEnabled(true);
        boxCollider->SetEnabled(false);
        return;
    }
    // A colour number outside the palette would index past the sprite names.
    if (color < 0 || color >= ColorCount) {
        eng::Log::Error("BlockObj: colour " + std::to_string(color) + " is outside 0..17; using 0");
        color = 0;
    }
    image->sprite = SpriteNamed(BlockName()[static_cast<size_t>(color)]);
    bool halfSeen = type == BlockRootType::Shadow || type == BlockRootType::Hint;
    image->color = eng::Color::FromBytes(255, 255, 255, halfSeen ? 150 : 255);
    // The hint starts hidden while its pulse already runs; SetHint only shows the image. Alpha
    // swings between 150 and 50, half a second each way, until StopPulse.
    if (type == BlockRootType::Hint) {
        image->SetEnabled(false);
        seq = eng::Tweens::NewSequence();
        seq.Insert(0, eng::Tweens::Color(image, eng::Color::FromBytes(255, 255, 255, 50), 0.5f));
        seq.SetLoops(-1, eng::LoopType::Yoyo);
        hasSeq = true;
        boxCollider->SetEnabled(false);
        return;
    }
    image->SetEnabled(true);
    // Root cells alone can be hit; Shadow and Edit cells are drawn without a collider.
    boxCollider->SetEnabled(type == BlockRootType::Root);
}

void BlockObj::SetOutline(bool isEnable) {
    if (whiteLine) whiteLine->SetActive(isEnable);
}

void BlockObj::SetHint() {
    image->SetEnabled(true);
}

// Both colours carry the half-seen alpha of 150, so calling this on a Root cell would also leave
// it translucent.
void BlockObj::SetOverlap(bool isOverlap) {
    image->color =
        isOverlap ? eng::Color::FromBytes(125, 125, 125, 150) : eng::Color::FromBytes(255, 255, 255, 150);
}

// The tint is picked before the wait, so a colour change during the delay does not alter it. A
// colour without a material keeps the particle's previous tint.
eng::Task BlockObj::StartParticle(float time) {
    if (particle && color >= 0 && color < static_cast<int>(materials.size()))
        particle->material = materials[static_cast<size_t>(color)];
    co_await eng::WaitForSeconds(time);
    if (particle) particle->Play();
}

// Both flags are reset because the piece object is itself pooled.
void BlockRootObj::SetData(std::vector<BlockObj*> _blocks, int _rootIndex) {
    isPermit = true;
    usedHint = false;
    blocks = std::move(_blocks);
    rootIndex = _rootIndex;
    SetRotateRoot();
}

void BlockRootObj::DestroyBlocks() {
    for (BlockObj* cell : blocks) {
        if (!cell) continue;
        cell->StopPulse();
        // A burst still waiting would otherwise go off on an idle pooled cell.
        cell->StopAllRoutines();
        if (cell->particle) cell->particle->Stop();
        Pool::Return(cell);
    }
    blocks.clear();
    RotateRoot = nullptr;
}

// Stops at the shorter list. Each cell gets a new Block, since the old one is const and may be
// shared. RotateRoot stays the same cell.
void BlockRootObj::SetPoints(const std::vector<Point>& points) {
    for (size_t k = 0; k < blocks.size() && k < points.size(); ++k)
        blocks[k]->block = std::make_shared<const Block>(points[k].x, points[k].y);
}

void BlockRootObj::SetOutline(bool isEnable) {
    for (BlockObj* cell : blocks) cell->SetOutline(isEnable);
}

void BlockRootObj::SetHint() {
    for (BlockObj* cell : blocks) cell->SetHint();
}

// PivotOf answers with a position in the points, which are gathered in cell order, so it also
// indexes blocks. An empty piece has no turning cell.
void BlockRootObj::SetRotateRoot() {
    RotateRoot = nullptr;
    if (blocks.empty()) return;
    std::vector<Point> points;
    points.reserve(blocks.size());
    for (BlockObj* cell : blocks) points.emplace_back(cell->block->x, cell->block->y);
    RotateRoot = blocks[static_cast<size_t>(BoardModel::PivotOf(points))];
}

}  // namespace zellora

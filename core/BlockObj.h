#pragma once
// Piece objects: a BlockRootObj is one piece, its children one BlockObj per hex cell. Each piece of
// a level has four of them, one per role. Also the two plain board cell components. The rules the
// pieces play by are the board model's (core/board/BoardModel.h); these objects only show them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/HexGrid.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Physics.h"
#include "engine/Task.h"
#include "engine/Tween.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "ui/PoolObject.h"

namespace zellora {

enum class BlockRootType : int32_t { Root = 0, Shadow = 1, Hint = 2, Tray = 3, Edit = 4 };

const char* BlockRootTypeName(BlockRootType type);

// The burst a cell gives off when the level is cleared, tinted by `material` (the cell's colour).
// Its sparks are sized by the cell, so a small board's burst stays in proportion.
class CellParticle : public eng::ParticleBurst {
public:
    eng::Color material = eng::Color::White();
    // Set from the throw until the cell goes back to its pool.
    bool playing = false;
    int playCount = 0;
    void Play();
    void Stop();
};

class BlockRootObj;

class BlockObj : public PoolObject {
public:
    static constexpr int ColorCount = 18;
    static const std::vector<std::string>& BlockName();
    // A sprite of the atlases by name; an empty sprite when the scene has no AtlasManager.
    static eng::Sprite SpriteNamed(const std::string& name);

    eng::SpriteRenderer* image = nullptr;
    eng::GameObject* whiteLine = nullptr;
    eng::BoxCollider* boxCollider = nullptr;
    std::shared_ptr<const Block> block;
    BlockRootObj* parent = nullptr;
    CellParticle* particle = nullptr;
    // One tint per colour number for the clear burst.
    std::vector<eng::Color> materials;
    int32_t color = 0;
    eng::Sequence seq;
    bool hasSeq = false;

    void SetData(BlockRootObj* _parent, std::shared_ptr<const Block> _block, int _color, BlockRootType type);
    void SetOutline(bool isEnable);
    void SetHint();
    void SetOverlap(bool isOverlap);
    eng::Task StartParticle(float time);
    // Kills the hint pulse without completing it.
    void StopPulse();
};

class BlockRootObj : public PoolObject {
public:
    std::vector<BlockObj*> blocks;
    BlockObj* RotateRoot = nullptr;
    int32_t rootIndex = -1;
    bool isPermit = true;
    bool usedHint = false;

    bool IsPermit() const { return isPermit; }
    void SetIsPermit(bool value) { isPermit = value; }
    bool UsedHint() const { return usedHint; }
    void SetUsedHint(bool value) { usedHint = value; }

    void SetData(std::vector<BlockObj*> _blocks, int _rootIndex);
    void DestroyBlocks();
    // Gives the cells these addresses, in cell order (where the piece now lies, in its grid).
    void SetPoints(const std::vector<Point>& points);
    void SetOutline(bool isEnable);
    void SetHint();
    // The cell the piece turns about: the board model's pivot of the cells' addresses.
    void SetRotateRoot();
};

// Scene bounds of the centres of some cells (anything with a transform).
template <typename Cells>
Hex::Bounds CellBounds(const Cells& cells) {
    Hex::Bounds bounds;
    for (const auto* cell : cells) {
        eng::Vector3 c = cell->GetTransform()->Position();
        bounds.Add(c.x, c.y);
    }
    return bounds;
}

class FixBlockObj : public PoolObject {
public:
    std::shared_ptr<const Block> block;
    void SetData(std::shared_ptr<const Block> _block) { block = std::move(_block); }
};

class BlockBoard : public PoolObject {
public:
    int32_t setIndex = -1;
    void SetData() { setIndex = -1; }
};

}  // namespace zellora

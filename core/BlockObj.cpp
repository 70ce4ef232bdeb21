#include "core/BlockObj.h"

#include <cmath>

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
        case BlockRootType::Init:
            return "Init";
        case BlockRootType::Edit:
            return "Edit";
    }
    return "Unknown";
}

eng::Sprite BlockObj::SpriteNamed(const std::string& name) {
    AtlasManager* atlas = AtlasManager::Instance();
    return atlas ? atlas->GetSprite(name) : eng::Sprite{};
}

const std::vector<std::string>& BlockObj::BlockName() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (int i = 0; i < ColorCount; ++i) n.push_back("block_" + std::to_string(i));
        return n;
    }();
    return names;
}

void CellParticle::Play() {
    playing = true;
    ++playCount;
    // Lifted towards white: sparks read as light over the cell's own colour.
    color = {material.r + (1 - material.r) * 0.45f, material.g + (1 - material.g) * 0.45f,
             material.b + (1 - material.b) * 0.45f, material.a};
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

void BlockObj::StopPulse() {
    if (hasSeq && seq.IsActive()) seq.Kill(false);
    seq = eng::Sequence();
    hasSeq = false;
}

void BlockObj::SetData(BlockRootObj* _parent, std::shared_ptr<const Block> _block, int _color,
                       BlockRootType type) {
    StopPulse();
    parent = _parent;
    block = std::move(_block);
    color = _color;
    if (whiteLine) whiteLine->SetActive(false);
    if (type == BlockRootType::Init) {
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
    boxCollider->SetEnabled(type == BlockRootType::Root);
}

void BlockObj::SetOutline(bool isEnable) {
    if (whiteLine) whiteLine->SetActive(isEnable);
}

void BlockObj::SetHint() {
    image->SetEnabled(true);
}

void BlockObj::SetOverlap(bool isOverlap) {
    image->color =
        isOverlap ? eng::Color::FromBytes(125, 125, 125, 150) : eng::Color::FromBytes(255, 255, 255, 150);
}

eng::Task BlockObj::StartParticle(float time) {
    if (particle && color >= 0 && color < static_cast<int>(materials.size()))
        particle->material = materials[static_cast<size_t>(color)];
    co_await eng::WaitForSeconds(time);
    if (particle) particle->Play();
}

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

namespace {
// The first record at `p`. Tray records are laid out column by column over the tray grid, so the
// record's place is tried first; record lists never hold a point twice, so a match there is the
// first one.
int FindRecord(const std::vector<Boards>& boards, Point p) {
    const Coordinate& tray = BlockCoordinate::initCoordinate;
    if (tray.Contains(p)) {
        size_t at = static_cast<size_t>(p.x) * static_cast<size_t>(tray.height) + static_cast<size_t>(p.y);
        if (at < boards.size() && boards[at].point == p) return static_cast<int>(at);
    }
    for (size_t i = 0; i < boards.size(); ++i)
        if (boards[i].point == p) return static_cast<int>(i);
    return -1;
}
}  // namespace

int BlockRootObj::GetItemIndex(Point& gapPoint, const std::vector<Boards>& boards, Point currentRootPoint,
                               int index) const {
    const Block& anchor = *blocks[0]->block;
    const Block& cell = *blocks[static_cast<size_t>(index)]->block;
    gapPoint = Hex::Translate(Point(cell.x, cell.y), Point(anchor.x, anchor.y), currentRootPoint);
    return FindRecord(boards, gapPoint);
}

bool BlockRootObj::IsValidPosition(const std::vector<Boards>& boards, Point currentRootPoint) const {
    if (blocks.empty()) return false;
    for (size_t i = 0; i < blocks.size(); ++i) {
        Point gap;
        int at = GetItemIndex(gap, boards, currentRootPoint, static_cast<int>(i));
        if (at < 0 || boards[static_cast<size_t>(at)].index >= 0) return false;
    }
    return true;
}

void BlockRootObj::SetValidPosition(std::vector<Boards>& boards, Point currentRootPoint) const {
    for (size_t i = 0; i < blocks.size(); ++i) {
        Point gap;
        int at = GetItemIndex(gap, boards, currentRootPoint, static_cast<int>(i));
        if (at >= 0) boards[static_cast<size_t>(at)].index = rootIndex;
    }
}

void BlockRootObj::SetInitValidPosition(std::vector<Boards>& boards, Point currentRootPoint,
                                        bool isSet) const {
    int32_t v = isSet ? rootIndex : -1;
    for (size_t i = 0; i < blocks.size(); ++i) {
        Point gap;
        int at = GetItemIndex(gap, boards, currentRootPoint, static_cast<int>(i));
        if (at < 0) continue;
        boards[static_cast<size_t>(at)].index = v;
        Point around[6];
        Hex::Neighbours(gap, around);
        for (const Point& n : around) {
            int r = FindRecord(boards, n);
            if (r >= 0) boards[static_cast<size_t>(r)].index = v;
        }
    }
}

void BlockRootObj::RemoveLastPosition(std::vector<Boards>& boards) const {
    for (Boards& b : boards)
        if (b.index == rootIndex) b.index = -1;
}

void BlockRootObj::SetPoints(eng::Transform* parent, bool isInit) {
    const Coordinate& grid = isInit ? BlockCoordinate::coordinate : BlockCoordinate::initCoordinate;
    for (BlockObj* cell : blocks) {
        // The cell's place as seen from `parent`: what a move there and back would read, without
        // the move (and without the rounding drift it leaves in the cell's local offset).
        eng::Vector3 local = parent->InverseTransformPoint(cell->GetTransform()->Position());
        Point p = grid.WorldToPuzzle(local);
        cell->block = std::make_shared<const Block>(p.x, p.y);
    }
}

void BlockRootObj::SetOutline(bool isEnable) {
    for (BlockObj* cell : blocks) cell->SetOutline(isEnable);
}

void BlockRootObj::SetHint() {
    for (BlockObj* cell : blocks) cell->SetHint();
}

void BlockRootObj::SetRotateRoot() {
    RotateRoot = nullptr;
    if (blocks.empty()) return;
    int sumX = 0, sumY = 0;
    for (BlockObj* cell : blocks) {
        sumX += cell->block->x;
        sumY += cell->block->y;
    }
    float count = static_cast<float>(blocks.size());
    float mx = static_cast<float>(sumX) / count;
    float my = static_cast<float>(sumY) / count;
    float best = 9999;
    for (BlockObj* cell : blocks) {
        float d = std::fabs(static_cast<float>(cell->block->x) - mx) +
                  std::fabs(static_cast<float>(cell->block->y) - my);
        if (d < best) {
            best = d;
            RotateRoot = cell;
        }
    }
}

}  // namespace zellora

#include "core/PlayUICtrl.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/Log.h"
#include "ui/ScreenSize.h"

namespace zellora {

// Rows lie 0.866 of a cell apart, so the width decides unless the rows would overrun the height.
// For 8 x 8 cells in 6 x 5, 6 / 8 = 0.75 would need 0.75 * 0.866 * 8 = 5.2 in height, so the size
// becomes 5 / 8 = 0.625.
float PlayUICtrl::FitCellSize(eng::Vector2 area, int w, int h) {
    float fw = static_cast<float>(w);
    float fh = static_cast<float>(h);
    if ((area.x / fw) * 0.866f * fh > area.y) return area.y / fh;
    return area.x / fw;
}

void PlayUICtrl::Init(const Level& currentLevel) {
    // The board grid's size decides how cell numbers map to places; it must follow the level even
    // when the layout cannot be sized.
    grids.board.width = currentLevel.width;
    grids.board.height = currentLevel.height;
    if (!topRoot || !bottomRoot || !trayFrame || !board || !trayTop) {
        eng::Log::Error("PlayUICtrl: a layout marker is not set; level not sized");
        return;
    }
    int w = std::max(currentLevel.width, PlayGrids::boardMaxX);
    int h = std::max(currentLevel.height, PlayGrids::boardMaxY);

    if (sideBySide) {
        // Beside the tray the board takes the height: levels of up to as many rows as the usual
        // board have cells as large as that height allows, whatever their width.
        InitSideBySide(currentLevel, std::max(currentLevel.width, 1), h);
        return;
    }
    eng::Vector3 frame = trayFrame->Position();
    trayFrame->SetPosition({0, bottomRoot->Position().y + trayTop->LocalPosition().y, frame.z});
    float boundary = trayTop->Position().y;
    float top = topRoot->Position().y;
    board->SetPosition({0, (boundary + top) * 0.5f, 0});

    eng::Vector2 screen = ScreenSize::GetScreenSize();
    if (column.x > 0 && column.y > 0) screen = column;
    float screenWidth = screen.x;
    totalBoardScreenSize = {screenWidth, top - boundary};
    float s = FitCellSize(totalBoardScreenSize, w, h);
    grids.board.sizeX = s;
    grids.board.sizeY = s * 0.866f;
    // A board moved off a control may take the whole screen above the tray, up to the controls
    // over it (the camera looks at the scene's origin, as the board's place across assumes).
    if (!keepClear.empty())
        KeepCellsClear(currentLevel, {-screen.x * 0.5f, boundary, screen.x * 0.5f, screen.y * 0.5f});

    totalTrayScreenSize = {screenWidth, boundary - bottomRoot->Position().y};
    float t = FitCellSize(totalTrayScreenSize, PlayGrids::trayMaxX, PlayGrids::trayMaxY);
    grids.tray.sizeX = t;
    grids.tray.sizeY = t * 0.866f;
    grids.tray.width = PlayGrids::trayMaxX;
    grids.tray.height = PlayGrids::trayMaxY;
}

void PlayUICtrl::InitSideBySide(const Level& currentLevel, int w, int h) {
    const SideBySide& rooms = *sideBySide;
    const Hex::Box& b = rooms.board;
    const Hex::Box& t = rooms.tray;
    // The tray frame hangs from its top edge: that edge goes half the frame's height over the
    // middle of the tray's room, so the pieces are centred in it.
    eng::Vector3 frame = trayFrame->Position();
    trayFrame->SetPosition(
        {(t.minX + t.maxX) * 0.5f, (t.minY + t.maxY) * 0.5f + trayTop->LocalPosition().y * 0.5f, frame.z});
    board->SetPosition({(b.minX + b.maxX) * 0.5f, (b.minY + b.maxY) * 0.5f, 0});
    totalBoardScreenSize = {b.maxX - b.minX, b.maxY - b.minY};
    float s = FitCellSize(totalBoardScreenSize, w, h);
    grids.board.sizeX = s;
    grids.board.sizeY = s * 0.866f;
    if (!keepClear.empty()) KeepCellsClear(currentLevel, b);

    totalTrayScreenSize = {t.maxX - t.minX, t.maxY - t.minY};
    float cell = FitCellSize(totalTrayScreenSize, rooms.trayWidth, rooms.trayHeight);
    grids.tray.sizeX = cell;
    grids.tray.sizeY = cell * 0.866f;
    grids.tray.width = rooms.trayWidth;
    grids.tray.height = rooms.trayHeight;
}

namespace {
// The level's free and fixed board cells.
std::vector<Point> BoardCellsOf(const Level& level) {
    std::vector<Point> cells;
    if (level.width <= 0 || level.height <= 0) return cells;
    GridShape shape(level.width, level.height, 1, 0.866f);
    int32_t solution = std::clamp(level.SolutionCount(), 0, static_cast<int32_t>(level.blocks.size()));
    for (int32_t i = 0; i < solution; ++i)
        for (uint8_t b : level.blocks[static_cast<size_t>(i)]) cells.push_back(shape.IndexToPuzzle(b));
    for (uint8_t b : level.fixblocks) cells.push_back(shape.IndexToPuzzle(b));
    return cells;
}

// A board placement: its cell size and where its origin sits in the scene.
struct Placement {
    float size = 0;
    float x = 0;
    float y = 0;
};
}  // namespace

void PlayUICtrl::KeepCellsClear(const Level& level, Hex::Box area) {
    std::vector<Point> cells = BoardCellsOf(level);
    if (cells.empty()) return;
    GridShape grid(level.width, level.height, 1, 0.866f);
    // The cells' extent at cell size 1, around the board's origin; it scales with the cell size.
    Hex::Bounds centres;
    for (Point p : cells) {
        Hex::Centre c = grid.CentreOf(p);
        centres.Add(c.x, c.y);
    }
    Hex::Box unit{centres.minX - 0.5f, centres.minY - 0.433f, centres.maxX + 0.5f, centres.maxY + 0.433f};
    const Placement plain{grids.board.sizeX, board->Position().x, board->Position().y};
    // The first rectangle a cell of the board, placed so, lies under.
    auto covering = [&](const Placement& at) -> const Hex::Box* {
        GridShape shape(level.width, level.height, at.size, at.size * 0.866f);
        for (const Hex::Box& box : keepClear)
            for (Point p : cells) {
                Hex::Centre c = shape.CentreOf(p);
                if (Hex::Overlaps({at.x + c.x, at.y + c.y}, shape.sizeX, shape.sizeY, box)) return &box;
            }
        return nullptr;
    };
    // The largest cells, no larger than the plain layout's, whose extent fits in `room`, placed as
    // near the plain place as the room lets.
    auto fit = [&](const Hex::Box& room) -> std::optional<Placement> {
        float wide = room.maxX - room.minX, high = room.maxY - room.minY;
        if (wide <= 0 || high <= 0) return std::nullopt;
        float size = std::min({plain.size, wide / (unit.maxX - unit.minX), high / (unit.maxY - unit.minY)});
        auto near = [](float want, float low, float high) {
            return low > high ? (low + high) * 0.5f : std::clamp(want, low, high);
        };
        return Placement{size, near(plain.x, room.minX - unit.minX * size, room.maxX - unit.maxX * size),
                         near(plain.y, room.minY - unit.minY * size, room.maxY - unit.maxY * size)};
    };
    Placement at = plain;
    Hex::Box room = area;
    const float middle = (area.minX + area.maxX) * 0.5f;
    // Each pass takes the room beside one more control (above, below or to both sides of it,
    // whichever keeps the cells largest, then nearest their place); the room only shrinks and the
    // cells stay in it, so a control once cleared stays clear and the passes end.
    for (size_t pass = 0; pass <= keepClear.size(); ++pass) {
        const Hex::Box* control = covering(at);
        if (!control) break;
        const float gap = kClearance;
        Hex::Box sides[3] = {room, room, room};
        sides[0].minY = std::max(room.minY, control->maxY + gap);
        sides[1].maxY = std::min(room.maxY, control->minY - gap);
        // The board stays centred across its area: beside a control the room narrows on both
        // sides alike (a control over the middle leaves no room beside it).
        float half = std::min(middle - room.minX, room.maxX - middle);
        if (control->maxX < middle)
            half = std::min(half, middle - (control->maxX + gap));
        else if (control->minX > middle)
            half = std::min(half, control->minX - gap - middle);
        else
            half = 0;
        sides[2].minX = middle - half;
        sides[2].maxX = middle + half;
        std::optional<Placement> best;
        Hex::Box bestRoom;
        float bestMove = 0;
        for (const Hex::Box& side : sides) {
            std::optional<Placement> p = fit(side);
            if (!p) continue;
            float move = std::abs(p->x - plain.x) + std::abs(p->y - plain.y);
            if (!best || p->size > best->size * 1.0001f ||
                (p->size >= best->size * 0.9999f && move < bestMove)) {
                best = p;
                bestRoom = side;
                bestMove = move;
            }
        }
        if (!best) {
            eng::Log::Warning("PlayUICtrl: level " + level.RecordKey() +
                              " finds no room on the board beside a control");
            break;
        }
        at = *best;
        room = bestRoom;
    }
    grids.board.sizeX = at.size;
    grids.board.sizeY = at.size * 0.866f;
    board->SetPosition({at.x, at.y, board->Position().z});
    totalBoardScreenSize = {room.maxX - room.minX, room.maxY - room.minY};
}

void PlayUICtrl::SetTraySize(int x, int y) {
    float t = FitCellSize(totalTrayScreenSize, x, y);
    grids.tray.width = x;
    grids.tray.height = y;
    grids.tray.sizeX = t;
    grids.tray.sizeY = t * 0.866f;
}

}  // namespace zellora

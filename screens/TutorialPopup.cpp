#include "screens/TutorialPopup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/GameArt.h"
#include "core/HexGrid.h"
#include "engine/Log.h"
#include "screens/ScreenWidgets.h"
#include "ui/PopupManager.h"
#include "ui/SoundManager.h"

namespace zellora {

namespace {
constexpr float kCell = 46;
constexpr float kRowHeight =
    kCell * static_cast<float>(art::HexSpriteHeight) / static_cast<float>(art::HexSpriteWidth);
constexpr float kDimmed = 125.0f / 255.0f;

// Where cell (x, y) of a small picture grid lies: the board's own layout, flat-topped hexagons in
// columns 0.75 cells apart, odd columns half a row higher.
eng::Vector2 CellAt(eng::Vector2 origin, int x, int y) {
    return {origin.x + static_cast<float>(x) * 0.75f * kCell,
            origin.y + static_cast<float>(y) * kRowHeight + (x % 2 == 1 ? kRowHeight * 0.5f : 0.0f)};
}

struct Cell {
    int x, y;
};

// A piece as the game draws it: cells of one colour, with the white outline while it is held.
void Piece(eng::Transform* parent, eng::Vector2 origin, const std::vector<Cell>& cells, int color,
           bool held = false, float alpha = 1) {
    for (const Cell& c : cells) {
        eng::Vector2 at = CellAt(origin, c.x, c.y);
        ui::Hexagon("Cell", parent, art::BlockSpriteName(color), at, kCell, eng::Color{1, 1, 1, alpha});
        if (held) ui::Hexagon("Outline", parent, "block_outline", at, kCell);
    }
}

void Board(eng::Transform* parent, eng::Vector2 origin, int w, int h) {
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) ui::Hexagon("Board", parent, "board_cell", CellAt(origin, x, y), kCell);
}

eng::Transform* NewPage(eng::Transform* form, int index, const std::string& heading,
                        const std::string& caption) {
    eng::RectTransform* p = ui::Rect("Page" + std::to_string(index), form, {0, 0}, {440, 560});
    ui::Label("Heading", p, heading, {0, 190}, {380, 50}, 34, ui::Hex(ui::Ink), true);
    eng::Text* text = ui::Label("Caption", p, caption, {0, -130}, {370, 100}, 24, ui::Hex(ui::SoftInk));
    text->wrap = true;
    return p;
}

// The pictures sit between the heading and the caption: y from -70 to 150 around the page centre.
void DragPage(eng::Transform* page) {
    eng::Vector2 board{-92, -40};
    Board(page, board, 5, 2);
    Piece(page, board, {{0, 0}, {0, 1}, {1, 0}}, 2);
    Piece(page, board, {{3, 0}, {4, 0}, {4, 1}}, 11);
    // The held piece floats above its landing place, whose cells show its shadow.
    for (Cell c : {Cell{1, 1}, Cell{2, 0}, Cell{2, 1}})
        ui::Hexagon("Shadow", page, "block_shadow", CellAt(board, c.x, c.y), kCell);
    eng::Vector2 held{board.x + 0.75f * kCell, board.y + 3.2f * kRowHeight};
    Piece(page, held, {{0, 0}, {1, -1}, {1, 0}}, 7, true);
}

void FillPage(eng::Transform* page) {
    eng::Vector2 board{-92, -40};
    Board(page, board, 5, 3);
    Piece(page, board, {{0, 0}, {0, 1}, {1, 0}}, 2);
    Piece(page, board, {{0, 2}, {1, 1}, {1, 2}}, 5);
    Piece(page, board, {{2, 0}, {2, 1}, {2, 2}}, 9);
    Piece(page, board, {{3, 0}, {4, 0}, {4, 1}}, 11);
    Piece(page, board, {{3, 1}, {3, 2}, {4, 2}}, 14);
    ui::Sprite("Star", page, "star", {150, 110}, {60, 60});
}

void DecoyPage(eng::Transform* page) {
    // The board with one piece placed and five free cells.
    eng::Vector2 board{-70, 88};
    Board(page, board, 4, 2);
    Piece(page, board, {{0, 0}, {0, 1}, {1, 0}}, 4);
    ui::Sprite("Tag", page, "round_rect", {150, 135}, {104, 38}, ui::Hex(0xFFBB39));
    ui::Label("Fake", page, "Fake", {150, 136}, {104, 38}, 22, eng::Color::White(), true);
    // The tray: the two pieces that fill it, and a faded decoy that belongs nowhere.
    Piece(page, {-165, -38}, {{0, 0}, {1, 0}, {1, 1}}, 7);
    Piece(page, {-40, -38}, {{0, 0}, {1, 0}, {2, 0}}, 16, false, 0.4f);
    ui::Sprite("Cross", page, "icon_close", {6, -14}, {40, 40}, ui::Hex(0xF24C5A));
    Piece(page, {100, -38}, {{0, 0}, {0, 1}}, 12);
}

// The piece turned by 60 degrees counter-clockwise, as a tap turns it on the board: each cell is
// turned about the first on a regular hex lattice and taken back to its nearest cell. The result is
// moved to non-negative rows and to columns from 0 or 1, by whole column pairs so that the odd
// columns' half-row lift stays with the same cells.
std::vector<Cell> TurnedBy60(const std::vector<Cell>& cells) {
    const float row = std::sqrt(3.0f) * 0.5f;
    auto place = [row](Cell c) {
        return eng::Vector2{0.75f * static_cast<float>(c.x),
                            row * static_cast<float>(c.y) + (c.x % 2 != 0 ? row * 0.5f : 0.0f)};
    };
    const float cos60 = 0.5f, sin60 = row;
    eng::Vector2 pivot = place(cells.front());
    std::vector<Cell> out;
    for (Cell c : cells) {
        eng::Vector2 d = place(c) - pivot;
        eng::Vector2 p = pivot + eng::Vector2{d.x * cos60 - d.y * sin60, d.x * sin60 + d.y * cos60};
        int x = static_cast<int>(std::lround(p.x / 0.75f));
        int y = static_cast<int>(std::lround((p.y - (x % 2 != 0 ? row * 0.5f : 0.0f)) / row));
        out.push_back({x, y});
    }
    int minX = out.front().x, minY = out.front().y;
    for (Cell c : out) {
        minX = std::min(minX, c.x);
        minY = std::min(minY, c.y);
    }
    int shiftX = minX - ((minX % 2 + 2) % 2);
    for (Cell& c : out) {
        c.x -= shiftX;
        c.y -= minY;
    }
    return out;
}

// Where to put a piece's origin so that its cells' middle lies at `centre`.
eng::Vector2 CentredOrigin(const std::vector<Cell>& cells, eng::Vector2 centre) {
    eng::Vector2 lo = CellAt({0, 0}, cells.front().x, cells.front().y), hi = lo;
    for (Cell c : cells) {
        eng::Vector2 at = CellAt({0, 0}, c.x, c.y);
        lo = {std::min(lo.x, at.x), std::min(lo.y, at.y)};
        hi = {std::max(hi.x, at.x), std::max(hi.y, at.y)};
    }
    return {centre.x - (lo.x + hi.x) * 0.5f, centre.y - (lo.y + hi.y) * 0.5f};
}

void TurnPage(eng::Transform* page) {
    // The same piece before and after one tap.
    const std::vector<Cell> before = {{0, 0}, {1, 0}, {2, 0}, {2, 1}};
    const std::vector<Cell> after = TurnedBy60(before);
    Piece(page, CentredOrigin(before, {-120, 20}), before, 9);
    ui::Sprite("Arrow", page, "icon_replay", {0, 50}, {56, 56}, ui::Hex(0xFF7ADA));
    ui::Label("Tap", page, "tap", {0, 2}, {100, 30}, 22, ui::Hex(0xFF7ADA), true);
    Piece(page, CentredOrigin(after, {120, 20}), after, 9, true);
}
}  // namespace

TutorialPopup* TutorialPopup::Build(eng::Transform* popupRoot) {
    eng::Transform* form = ui::PopupShell("TutorialPopup", popupRoot, {460, 600});
    auto* self = form->Parent()->GetGameObject()->AddComponent<TutorialPopup>();
    ui::Button(
        "CloseButton", form, "pink_btn", "", {194, 264}, {64, 64}, [self] { self->OnClickClose(); },
        "icon_close");
    struct PageContent {
        const char* heading;
        const char* caption;
        void (*draw)(eng::Transform*);
    };
    const PageContent pages[] = {
        {"Drag", "Drag a piece from the tray onto the board. It snaps into the nearest place it fits.",
         DragPage},
        {"Fill the board", "Cover every free cell of the board to clear the level.", FillPage},
        {"Decoys", "Fake levels add decoys that fit in no solution. Leave them in the tray.", DecoyPage},
        {"Turn", "In Rotate levels pieces start turned. Tap a piece in the tray to turn it, then drag it.",
         TurnPage},
    };
    for (size_t i = 0; i < std::size(pages); ++i) {
        eng::Transform* p = NewPage(form, static_cast<int>(i), pages[i].heading, pages[i].caption);
        pages[i].draw(p);
        self->page.push_back(p->GetGameObject());
    }
    self->btnPrev = ui::Button(
        "PrevButton", form, "blue_btn", "", {-150, -232}, {84, 72}, [self] { self->OnClickPrev(); },
        "icon_back");
    self->btnNext = ui::Button(
        "NextButton", form, "blue_btn", "", {150, -232}, {84, 72}, [self] { self->OnClickNext(); },
        "icon_play");
    self->focusDefault = self->btnNext->GetGameObject();
    self->imgPrev = self->btnPrev->GetComponent<eng::Image>();
    self->imgNext = self->btnNext->GetComponent<eng::Image>();
    for (size_t i = 0; i < self->page.size(); ++i) {
        float x = (static_cast<float>(i) - static_cast<float>(self->page.size() - 1) * 0.5f) * 28;
        self->dots.push_back(ui::Sprite("Dot" + std::to_string(i), form, "indicate_on", {x, -232}, {16, 16},
                                        ui::Hex(0x4B5BA6)));
    }
    return self;
}

void TutorialPopup::OnEnter(const std::any& param) {
    currentPage = 0;
    if (const auto* first = std::any_cast<int32_t>(&param))
        currentPage = std::clamp<int32_t>(*first, 0, static_cast<int32_t>(page.size()) - 1);
    else
        eng::Log::Error("TutorialPopup: opened without a page number; showing the first page");
    SetCurrentPage();
    Sound::Play("popup_in", 1);
}

void TutorialPopup::OnLeave() {
    Sound::Play("popup_out", 1);
}

void TutorialPopup::SetCurrentPage() {
    for (size_t i = 0; i < page.size(); ++i) page[i]->SetActive(static_cast<int32_t>(i) == currentPage);
    bool prev = currentPage != 0;
    bool next = currentPage + 1 != static_cast<int32_t>(page.size());
    btnPrev->interactable = prev;
    btnNext->interactable = next;
    imgPrev->color = eng::Color{1, 1, 1, prev ? 1.0f : kDimmed};
    imgNext->color = eng::Color{1, 1, 1, next ? 1.0f : kDimmed};
    // The arrow on the face dims with it, or a disabled button would still look pressable.
    for (eng::Button* b : {btnPrev, btnNext})
        if (eng::Transform* icon = b->GetTransform()->Find("Icon"))
            if (auto* image = icon->GetGameObject()->GetComponent<eng::Image>())
                image->color.a = b->interactable ? 1.0f : kDimmed;
    for (size_t i = 0; i < dots.size(); ++i)
        dots[i]->color = ui::Hex(0x4B5BA6, static_cast<int32_t>(i) == currentPage ? 1.0f : 0.3f);
}

void TutorialPopup::OnClickPrev() {
    if (currentPage > 0) {
        --currentPage;
        SetCurrentPage();
    }
}

void TutorialPopup::OnClickNext() {
    if (currentPage < static_cast<int32_t>(page.size()) - 1) {
        ++currentPage;
        SetCurrentPage();
    }
}

void TutorialPopup::OnClickClose() {
    PopupManager::ClosePopup("TutorialPopup");
}

}  // namespace zellora

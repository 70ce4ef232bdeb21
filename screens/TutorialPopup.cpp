#include "screens/TutorialPopup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/GameArt.h"
#include "core/board/Hex.h"
#include "engine/Log.h"
#include "engine/Translate.h"
#include "screens/ScreenWidgets.h"
#include "screens/TutorialPictures.h"
#include "ui/PopupManager.h"
#include "ui/ScreenParam.h"
#include "ui/SoundManager.h"

namespace zellora {

namespace {
constexpr float kCell = 46;
constexpr float kRowHeight =
    kCell * static_cast<float>(art::HexSpriteHeight) / static_cast<float>(art::HexSpriteWidth);
constexpr float kDimmed = 125.0f / 255.0f;

// Where cell (x, y) of a small picture grid lies: the board's own layout, flat-topped hexagons in
// columns 0.75 cells apart, odd columns half a row higher.
eng::Vector2 CellAt(eng::Vector2 origin, Point cell) {
    return {origin.x + static_cast<float>(cell.x) * 0.75f * kCell,
            origin.y + static_cast<float>(cell.y) * kRowHeight +
                (Hex::Parity(cell.x) == 1 ? kRowHeight * 0.5f : 0.0f)};
}

// Where to put a grid's origin so that the middle of `cells` lies at `centre`.
eng::Vector2 CentredOrigin(const std::vector<Point>& cells, eng::Vector2 centre) {
    eng::Vector2 lo = CellAt({0, 0}, cells.front()), hi = lo;
    for (Point c : cells) {
        eng::Vector2 at = CellAt({0, 0}, c);
        lo = {std::min(lo.x, at.x), std::min(lo.y, at.y)};
        hi = {std::max(hi.x, at.x), std::max(hi.y, at.y)};
    }
    return {centre.x - (lo.x + hi.x) * 0.5f, centre.y - (lo.y + hi.y) * 0.5f};
}

// A group of the picture's cells under one name (the board, a placed piece, the shadow, the held
// piece), so that what a page shows can be found again.
eng::Transform* Group(eng::Transform* page, const std::string& name) {
    return ui::Rect(name, page, {0, 0}, {0, 0});
}

// A piece as the game draws it: cells of its colour, with the white outline while it is held and
// half seen as a shadow (the play controller's alpha 150 of 255).
enum class Look { Plain, Held, Shadow };
void Piece(eng::Transform* group, eng::Vector2 origin, const std::vector<Point>& cells, int color,
           Look look = Look::Plain) {
    eng::Color tint{1, 1, 1, look == Look::Shadow ? 150.0f / 255.0f : 1.0f};
    for (Point c : cells) {
        eng::Vector2 at = CellAt(origin, c);
        ui::Hexagon("Cell", group, art::BlockSpriteName(color), at, kCell, tint);
        if (look == Look::Held) ui::Hexagon("Outline", group, "block_outline", at, kCell);
    }
}

void Board(eng::Transform* page, eng::Vector2 origin, const std::vector<Point>& cells) {
    eng::Transform* group = Group(page, "Board");
    for (Point c : cells) ui::Hexagon("Cell", group, "board_cell", CellAt(origin, c), kCell);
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
    const TutorialPictures::Drag& d = TutorialPictures::DragPicture();
    eng::Vector2 board = CentredOrigin(d.board, {0, 10});
    Board(page, board, d.board);
    for (size_t i = 0; i < d.placed.size(); ++i)
        Piece(Group(page, "Placed" + std::to_string(i)), board, d.placed[i].cells, d.placed[i].color);
    // The shadow is where the game would drop the held piece: its own shape on free cells.
    std::vector<Point> landing = TutorialPictures::MovedTo(d.held, d.drop);
    Piece(Group(page, "Shadow"), board, landing, d.held.color, Look::Shadow);
    eng::Vector2 lifted{board.x + d.liftX * kCell, board.y + d.liftY * kRowHeight};
    Piece(Group(page, "Held"), lifted, landing, d.held.color, Look::Held);
}

void FillPage(eng::Transform* page) {
    eng::Vector2 board{-92, -40};
    Board(page, board, [] {
        std::vector<Point> cells;
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 3; ++y) cells.emplace_back(x, y);
        return cells;
    }());
    Piece(page, board, {{0, 0}, {0, 1}, {1, 0}}, 2);
    Piece(page, board, {{0, 2}, {1, 1}, {1, 2}}, 5);
    Piece(page, board, {{2, 0}, {2, 1}, {2, 2}}, 9);
    Piece(page, board, {{3, 0}, {4, 0}, {4, 1}}, 11);
    Piece(page, board, {{3, 1}, {3, 2}, {4, 2}}, 14);
    ui::Sprite("Star", page, "star", {150, 110}, {60, 60});
}

void DecoyPage(eng::Transform* page) {
    const TutorialPictures::Decoys& d = TutorialPictures::DecoysPicture();
    eng::Vector2 board = CentredOrigin(d.board, {-30, 100});
    Board(page, board, d.board);
    for (size_t i = 0; i < d.placed.size(); ++i)
        Piece(Group(page, "Placed" + std::to_string(i)), board, d.placed[i].cells, d.placed[i].color);
    ui::Sprite("Tag", page, "round_rect", {150, 135}, {104, 38}, ui::Hex(0xFFBB39));
    ui::Label("Fake", page, eng::Tr("Fake"), {150, 136}, {104, 38}, 22, eng::Color::White(), true);
    // The tray: the pieces that fill the board on either side of the decoy, which the game draws
    // as any other piece; the cross says it belongs nowhere.
    const float slots[] = {-140, 140};
    for (size_t i = 0; i < d.fillers.size() && i < std::size(slots); ++i)
        Piece(Group(page, "Tray" + std::to_string(i)), CentredOrigin(d.fillers[i].cells, {slots[i], -30}),
              d.fillers[i].cells, d.fillers[i].color);
    Piece(Group(page, "Decoy"), CentredOrigin(d.decoy.cells, {0, -30}), d.decoy.cells, d.decoy.color);
    ui::Sprite("Cross", page, "icon_close", {0, -30}, {40, 40}, ui::Hex(0xF24C5A));
}

void TurnPage(eng::Transform* page) {
    // The same piece while the tap presses it and after the tap has turned it.
    const TutorialPictures::Turn& turn = TutorialPictures::TurnPicture();
    const std::vector<Point>& before = turn.before.cells;
    const std::vector<Point> after = TutorialPictures::Turned(turn).cells;
    Piece(Group(page, "Before"), CentredOrigin(before, {-120, 20}), before, turn.before.color, Look::Held);
    eng::Image* arrow = ui::Sprite("Arrow", page, "icon_replay", {0, 50}, {56, 56}, ui::Hex(0xFF7ADA));
    if (turn.arrowMirrored) arrow->GetTransform()->SetLocalScale({-1, 1, 1});
    ui::Label("Tap", page, eng::Tr("tap"), {0, 2}, {100, 30}, 22, ui::Hex(0xFF7ADA), true);
    Piece(Group(page, "After"), CentredOrigin(after, {120, 20}), after, turn.before.color);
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
        {TR_NOOP("Drag"), TR_NOOP("Drag a piece from the tray onto the board. It snaps into the nearest place it fits."),
         DragPage},
        {TR_NOOP("Fill the board"), TR_NOOP("Cover every free cell of the board to clear the level."), FillPage},
        {TR_NOOP("Decoys"), TR_NOOP("Fake levels add decoys that fit in no solution. Leave them in the tray."), DecoyPage},
        {TR_NOOP("Turn"), TR_NOOP("In Rotate levels pieces start turned. Tap a piece in the tray to turn it, then drag it."),
         TurnPage},
    };
    for (size_t i = 0; i < std::size(pages); ++i) {
        eng::Transform* p = NewPage(form, static_cast<int>(i), eng::Tr(pages[i].heading), eng::Tr(pages[i].caption));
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

std::any TutorialPopup::MakeParam(int32_t page) {
    return page;
}

eng::Result<TutorialPopup::Param> TutorialPopup::ReadParam(const std::any& param) {
    const auto* first = ParamAs<int32_t>(param);
    if (!first) return eng::Fail("TutorialPopup: opened without a page number; showing the first page");
    return Param{*first};
}

void TutorialPopup::OnEnter(const std::any& param) {
    currentPage = 0;
    if (eng::Result<Param> given = ReadParam(param))
        currentPage = std::clamp<int32_t>(given->page, 0, static_cast<int32_t>(page.size()) - 1);
    else
        eng::Log::Error(given.Error());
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
    PopupsOf(*this).ClosePopup("TutorialPopup");
}

}  // namespace zellora

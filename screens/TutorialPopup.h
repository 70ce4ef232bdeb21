#pragma once
// The tutorial: a row of pages (dragging, clearing, decoys, turning) with previous and next
// buttons, each page a picture made of piece cells and a short caption.
#include <any>
#include <cstdint>
#include <vector>

#include "engine/Result.h"
#include "ui/PopupHandler.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

namespace zellora {

class TutorialPopup : public PopupHandler {
public:
    std::vector<eng::GameObject*> page;
    eng::Image* imgPrev = nullptr;
    eng::Image* imgNext = nullptr;
    eng::Button* btnPrev = nullptr;
    eng::Button* btnNext = nullptr;
    // The page dots; the current one is lit.
    std::vector<eng::Image*> dots;
    int32_t currentPage = 0;

    // What the popup is opened with: the first page to show.
    struct Param {
        int32_t page = 0;
    };
    static std::any MakeParam(int32_t page);
    // Refuses anything but a page number.
    static eng::Result<Param> ReadParam(const std::any& param);

    static TutorialPopup* Build(eng::Transform* popupRoot);

    // Out-of-range pages are brought into range.
    void OnEnter(const std::any& param) override;
    void OnLeave() override;
    void OnEscape() override { OnClickClose(); }

    void SetCurrentPage();
    void OnClickPrev();
    void OnClickNext();
    void OnClickClose();
};

}  // namespace zellora

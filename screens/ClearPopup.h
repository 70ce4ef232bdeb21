#pragma once
// The popup over the play page after a clear: a random praise, the after-clear sound and a Next
// button that grows into view after a second.
#include <any>
#include <array>
#include <cstdint>
#include <string>

#include "engine/Task.h"
#include "ui/PopupHandler.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace zellora {

class ClearPopup : public PopupHandler {
public:
    enum class CLEARSTATE : int32_t { HOME = 0, NEXT = 1, DAILY = 2 };

    static inline const std::array<std::string, 5> clearMessages = {"Good job!", "Excellent!", "Perfect!",
                                                                    "Wonderful!", "Awesome!"};

    eng::Image* star = nullptr;
    eng::Text* levelComplete = nullptr;
    eng::GameObject* btnNext = nullptr;

    static ClearPopup* Build(eng::Transform* popupRoot);

    void OnEnter(const std::any& param) override;
    void OnLeave() override;
    void OnEscape() override { OnClickNext(); }
    void OnClickNext();

private:
    eng::Task ShowNext(int opening);

    int _openings = 0;
};

}  // namespace zellora

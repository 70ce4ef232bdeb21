#pragma once
// The popup over the play page after a clear: a random praise, the after-clear sound and a Next
// button that grows into view after a second. Under the praise: the clear's time and moves, each
// with its best or "New best".
#include <any>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Result.h"
#include "engine/Task.h"
#include "engine/Translate.h"
#include "persistence/PlayRecords.h"
#include "ui/PopupHandler.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace zellora {

class ClearPopup : public PopupHandler {
public:
    enum class CLEARSTATE : int32_t { HOME = 0, NEXT = 1, DAILY = 2 };

    // English; shown translated.
    static inline const std::array<std::string, 5> clearMessages = {
        TR_NOOP("Good job!"), TR_NOOP("Excellent!"), TR_NOOP("Perfect!"), TR_NOOP("Wonderful!"), TR_NOOP("Awesome!")};

    eng::Image* star = nullptr;
    eng::Text* levelComplete = nullptr;
    eng::GameObject* btnNext = nullptr;
    // The clear's time and moves with the bests; shown when the opener hands the clear's records.
    eng::GameObject* records = nullptr;
    eng::Text* timeText = nullptr;
    eng::Text* timeBest = nullptr;
    eng::Text* movesText = nullptr;
    eng::Text* movesBest = nullptr;

    static constexpr const char* kNewBest = TR_NOOP("New best");
    static constexpr uint32_t kNewBestColor = 0xE08A00;

    // What the popup is opened with: the cleared level's stage and, when the opener has them,
    // the clear's records (time, moves and bests).
    struct Param {
        int32_t stage = 0;
        std::optional<PlayRecords::ClearResult> records;
    };
    // The parameter the popup is opened with: [stage, records], element 1 empty without records.
    static std::any MakeParam(int32_t stage, std::optional<PlayRecords::ClearResult> records = {});
    // Refuses anything but [stage, records or nothing].
    static eng::Result<Param> ReadParam(const std::any& param);
    // The value the popup closes with, and its reading; anything but a CLEARSTATE is refused.
    static std::any MakeAnswer(CLEARSTATE state);
    static eng::Result<CLEARSTATE> ReadAnswer(const std::any& answer);

    static ClearPopup* Build(eng::Transform* popupRoot);

    void OnEnter(const std::any& param) override;
    void OnLeave() override;
    void OnEscape() override { OnClickNext(); }
    void OnClickNext();

private:
    // Shown when there are records, hidden otherwise.
    void ShowRecords(const std::optional<PlayRecords::ClearResult>& result);
    eng::Task ShowNext(int opening);

    int _openings = 0;
};

}  // namespace zellora

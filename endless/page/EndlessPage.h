#pragma once
// The endless page: the three modes, and for the chosen one the four difficulties with what the
// player did there (puzzles solved, best time, fewest moves); the puzzle of the day; and a box to
// enter a code. Choosing a difficulty opens a level made ahead of time, so it opens at once.
#include <any>
#include <array>
#include <memory>
#include <string>

#include "endless/EndlessCode.h"
#include "endless/page/EndlessPlay.h"
#include "ui/PageHandler.h"

namespace eng {
class Button;
class Image;
class Text;
class Transform;
}  // namespace eng

namespace zellora {

class CodeBox;

class EndlessPage : public PageHandler {
public:
    std::array<eng::Button*, kEndlessModes> modeButtons{};
    std::array<eng::Button*, kDifficulties> difficultyButtons{};
    std::array<eng::Text*, kDifficulties> recordTexts{};
    eng::Text* dailyText = nullptr;
    CodeBox* codeBox = nullptr;
    // Why the code entered last was refused; empty otherwise.
    eng::Text* codeMessage = nullptr;

    // The levels made ahead, shared with the play page's endless levels.
    std::shared_ptr<EndlessPreparer> preparer = std::make_shared<EndlessPreparer>();

    // Builds the page under the page root.
    static EndlessPage* Build(eng::Transform* pageRoot);

    void OnEnter(const std::any& param) override;
    void OnLeave() override;
    void OnEscape() override { OnClickBack(); }

    EndlessMode Mode() const { return _mode; }
    void OnClickMode(EndlessMode mode);
    void OnClickDifficulty(Difficulty difficulty);
    void OnClickDaily();
    // Opens the code in the box, or says why it cannot.
    void OnClickCode(const std::string& text);
    void OnClickBack();

private:
    void ShowRecords();
    EndlessMode _mode = EndlessMode::Normal;
};

// The pages of endless play, built under the game's "Page" tree.
void BuildEndlessPages(eng::Transform* pages);

}  // namespace zellora

/*
 * Builds the endless page and turns its taps into levels to play. Picking a mode recolours the
 * mode buttons, asks the preparer for a level of each difficulty and refreshes the records;
 * picking a difficulty takes the level made for it. The puzzle of the day and the code box share
 * one route, OnClickCode, whose refusal is shown below the box. The record lines are built empty
 * and get their text when the page is entered.
 */
#include "endless/page/EndlessPage.h"

#include "endless/EndlessPackage.h"
#include "endless/EndlessRecords.h"
#include "endless/page/CodeBox.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Translate.h"
#include "screens/MainPage.h"
#include "screens/PageColumn.h"
#include "screens/ScreenWidgets.h"
#include "ui/AtlasManager.h"
#include "ui/PageManager.h"
#include "ui/SoundManager.h"

namespace zellora {

namespace {
// Row centres run downwards from the top one: the third difficulty, d = 2, sits at 196 - 2 * 100 =
// -4.
constexpr float kRowTop = 196;
constexpr float kRowStep = 100;

void SetSprite(eng::Button* button, const char* sprite) {
    if (!button) return;
    auto* image = button->GetGameObject()->GetComponent<eng::Image>();
    if (AtlasManager* atlas = AtlasManager::Instance(); image && atlas)
        image->sprite = atlas->GetSprite(sprite);
}

std::string RecordLine(const EndlessRecords::Kind& record) {
    // A count can stand without a best after a damaged entry was loaded; testing both keeps the
    // dereferences below valid.
    if (record.solved == 0 || !record.best) return eng::Tr("Not played yet");
    // TRANSLATORS: {0} the puzzles solved, {1} the best time, {2} the fewest moves.
    return eng::Fill(eng::TrN("{0} solved \u00B7 best {1} \u00B7 {2} moves", "{0} solved \u00B7 best {1} \u00B7 {2} moves",
                              record.solved),
                     {record.solved, PlayRecords::FormatTime(record.best->seconds), record.best->moves});
}
}  // namespace

EndlessPage* EndlessPage::Build(eng::Transform* pageRoot) {
    eng::RectTransform* page = ui::ColumnPageShell("EndlessPage", pageRoot);
    // The callbacks below capture this pointer, so they rely on the page component living as long
    // as its buttons.
    auto* self = page->GetGameObject()->AddComponent<EndlessPage>();
    ui::Backdrop(page, ui::Hex(0x1C2247));
    ui::Button(
        "BackButton", page, "blue_btn", "", {-213, 412}, {76, 76}, [self] { self->OnClickBack(); },
        "icon_back");
    ui::Label("Title", page, eng::Tr("Endless"), {0, 412}, {300, 64}, 46, eng::Color::White(), true);
    ui::Label("Subtitle", page, eng::Tr("A new puzzle whenever you want one"), {0, 356}, {480, 34}, 22,
              ui::Hex(0xC9D3F5));

    for (int m = 0; m < kEndlessModes; ++m) {
        const auto mode = static_cast<EndlessMode>(m);
        self->modeButtons[m] = ui::Button("Mode" + ModeName(mode), page, "blue_btn", eng::Tr(ModeName(mode)),
                                          {-166.0f + 166.0f * static_cast<float>(m), 296}, {156, 64},
                                          [self, mode] { self->OnClickMode(mode); });
    }
    for (int d = 0; d < kDifficulties; ++d) {
        const auto difficulty = static_cast<Difficulty>(d);
        const float y = kRowTop - kRowStep * static_cast<float>(d);
        eng::Button* row =
            ui::Button("Difficulty" + DifficultyName(difficulty), page, "yellow_btn", "", {0, y}, {460, 92},
                       [self, difficulty] { self->OnClickDifficulty(difficulty); });
        eng::Text* name = ui::Label("Name", row->GetTransform(), eng::Tr(DifficultyName(difficulty)), {-100, 14},
                                    {240, 44}, 34, ui::Hex(ui::Ink), true);
        name->alignment = eng::TextAnchor::MiddleLeft;
        self->recordTexts[d] =
            ui::Label("Record", row->GetTransform(), "", {0, -22}, {440, 30}, 20, ui::Hex(ui::SoftInk));
        self->recordTexts[d]->wrap = false;
        self->difficultyButtons[d] = row;
    }
    eng::Button* daily = ui::Button("DailyButton", page, "pink_btn", "", {0, -212}, {460, 84},
                                    [self] { self->OnClickDaily(); });
    ui::Label("Name", daily->GetTransform(), eng::Tr("Puzzle of the day"), {0, 14}, {440, 40}, 30, eng::Color::White(),
              true);
    self->dailyText =
        ui::Label("Day", daily->GetTransform(), "", {0, -20}, {440, 28}, 20, eng::Color::White());

    // The code box, its paste button and its play button, in one row.
    eng::Button* box = ui::Button("CodeBox", page, "round_rect", "", {-110, -318}, {240, 64}, [] {});
    if (auto* image = box->GetGameObject()->GetComponent<eng::Image>()) image->color = ui::Hex(0xF4F6FF);
    auto* field = box->GetGameObject()->AddComponent<CodeBox>();
    field->text = ui::Label("Text", box->GetTransform(), eng::Tr(CodeBox::kPlaceholder), {0, 0}, {224, 64}, 28,
                            ui::Hex(ui::SoftInk), true);
    field->text->wrap = false;
    // Added here and not in the call that makes the button, because the CodeBox it captures is
    // created after the button.
    box->onClick.AddListener([field] { field->Focus(true); });
    field->onSubmit = [self](const std::string& text) { self->OnClickCode(text); };
    field->Focus(false);
    self->codeBox = field;
    ui::Button("PasteButton", page, "blue_btn", eng::Tr("Paste"), {72, -318}, {108, 64}, [field] {
        // Focus comes first, so that typing can go on from the pasted text.
        field->Focus(true);
        field->Paste();
    });
    ui::Button("CodeGoButton", page, "green_btn", eng::Tr("Play"), {190, -318}, {112, 64},
               [self] { self->OnClickCode(self->codeBox->Value()); });
    self->codeMessage = ui::Label("CodeMessage", page, "", {0, -384}, {500, 56}, 20, ui::Hex(0xFF8A8A));
    self->focusDefault = self->difficultyButtons[0]->GetGameObject();
    return self;
}

void BuildEndlessPages(eng::Transform* pages) {
    EndlessPage::Build(pages);
    AddEndlessSlicer();
}

void EndlessPage::OnEnter(const std::any&) {
    if (codeMessage) codeMessage->text.clear();
    if (codeBox) codeBox->Focus(false);
    // Applying the kept mode again does more than colour buttons: it prepares levels and shows the
    // records anew, which a clear on the play page may have changed.
    OnClickMode(_mode);
}

void EndlessPage::OnLeave() {
    if (codeBox) codeBox->Focus(false);
}

// Runs for a tap and on entering the page. Switching back and forth starts no second level for a
// kind, since Prepare leaves an occupied slot alone.
void EndlessPage::OnClickMode(EndlessMode mode) {
    _mode = mode;
    for (int m = 0; m < kEndlessModes; ++m)
        SetSprite(modeButtons[m], m == static_cast<int>(mode) ? "yellow_btn" : "blue_btn");
    // A difficulty tapped opens a level already made.
    for (int d = 0; d < kDifficulties; ++d) preparer->Prepare({mode, static_cast<Difficulty>(d)});
    ShowRecords();
}

void EndlessPage::ShowRecords() {
    for (int d = 0; d < kDifficulties; ++d)
        if (recordTexts[d])
            recordTexts[d]->text = RecordLine(EndlessRecords::Of({_mode, static_cast<Difficulty>(d)}));
    if (!dailyText) return;
    auto today = TodaysCode();
    // With no time from the clock there is no puzzle: the line is blanked, and OnClickDaily
    // likewise returns without opening anything.
    if (!today) {
        dailyText->text = "";
        return;
    }
    std::string line = eng::Tr(ModeName(today->first.kind.mode)) + " \u00B7 " +
                       eng::Tr(DifficultyName(today->first.kind.difficulty)) + " \u00B7 " + today->first.Text();
    // The second value is the day number, the same one that is stored when the puzzle is cleared,
    // so both have to count days alike.
    if (EndlessRecords::DailyCleared(today->second)) line += " \u00B7 " + eng::Tr("cleared");
    dailyText->text = line;
}

void EndlessPage::OnClickDifficulty(Difficulty difficulty) {
    // Take blocks while the level is still being made. It starts the next one even when this one
    // failed, so another tap gets a new random seed.
    eng::Result<EndlessLevel> made = preparer->Take({_mode, difficulty});
    if (!made) {
        eng::Log::Error("An endless level could not be made: " + made.Error());
        if (codeMessage) codeMessage->text = made.Brief();
        return;
    }
    // No day is passed, so a level from a random seed is not booked as the puzzle of the day.
    PlayEndless(preparer, std::move(*made));
}

void EndlessPage::OnClickDaily() {
    auto today = TodaysCode();
    if (!today) return;
    // PlayCode parses the text back and, finding it equal to today's code, attaches the day
    // number. That is how the clear gets booked for the day, just as when the same code is typed
    // by hand.
    OnClickCode(today->first.Text());
}

void EndlessPage::OnClickCode(const std::string& text) {
    eng::Status played = PlayCode(preparer, text);
    if (codeMessage) codeMessage->text = played ? "" : played.Brief();
}

void EndlessPage::OnClickBack() {
    PageManager::ChangeTo("MainPage", MainPage::MakeParam(false));
}

}  // namespace zellora

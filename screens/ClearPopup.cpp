/*
 * Builds the popup shown after a cleared level, fills it on each opening and closes it with an
 * answer. Build creates the widgets once; OnEnter then unpacks the parameter, sets the record
 * labels and the praise, and starts the delayed reveal of the Next button. Parameter and answer
 * travel as std::any, so each Make function has a matching Read function that checks the types.
 * The counter _openings ties a running reveal to the opening that started it.
 */
#include "screens/ClearPopup.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Translate.h"
#include "engine/Tween.h"
#include "engine/ui/Text.h"
#include "persistence/PlayRecords.h"
#include "screens/ScreenWidgets.h"
#include "ui/PopupManager.h"
#include "ui/ScreenParam.h"
#include "ui/SoundManager.h"

namespace zellora {

ClearPopup* ClearPopup::Build(eng::Transform* popupRoot) {
    eng::Transform* form = ui::PopupShell("ClearPopup", popupRoot, {440, 470});
    // The component goes on the form's parent, not on the form that holds the widgets.
    auto* self = form->Parent()->GetGameObject()->AddComponent<ClearPopup>();
    // The star breaks out over the panel's top edge.
    ui::Sprite("Glow", form, "particle", {0, 235}, {260, 260}, ui::Hex(0xFFD84A, 0.55f));
    self->star = ui::Sprite("Star", form, "star", {0, 231}, {170, 170});
    ui::Label("Clear", form, eng::Tr("LEVEL CLEAR"), {0, 105}, {380, 40}, 26, ui::Hex(ui::SoftInk), true);
    self->levelComplete =
        ui::Label("LevelComplete", form, "", {0, 51}, {400, 70}, 52, ui::Hex(ui::Ink), true);
    // This clear's time and moves, each over its best or a "New best" mark.
    self->records = ui::Rect("Records", form, {0, -34}, {400, 90})->GetGameObject();
    eng::Transform* records = self->records->GetTransform();
    // Creates a value label with its best label below and stores both through the given pointers.
    // Both are children of the records object, so switching that off hides all four.
    auto column = [records](const std::string& name, float x, eng::Text** value, eng::Text** best) {
        *value = ui::Label(name, records, "", {x, 18}, {190, 44}, 32, ui::Hex(ui::Ink), true);
        *best = ui::Label(name + "Best", records, "", {x, -22}, {190, 34}, 22, ui::Hex(ui::SoftInk), true);
    };
    column("Time", -100, &self->timeText, &self->timeBest);
    column("Moves", 100, &self->movesText, &self->movesBest);
    eng::Button* next = ui::Button(
        "NextButton", form, "green_btn", eng::Tr("Next"), {0, -160}, {240, 84}, [self] { self->OnClickNext(); },
        "icon_play");
    self->btnNext = next->GetGameObject();
    self->focusDefault = self->btnNext;
    return self;
}

std::any ClearPopup::MakeParam(int32_t stage, std::optional<PlayRecords::ClearResult> records) {
    // Both elements are always present; missing records become an empty any, which keeps the
    // length at 2 for ReadParam.
    return std::vector<std::any>{std::any(stage), records ? std::any(*records) : std::any()};
}

eng::Result<ClearPopup::Param> ClearPopup::ReadParam(const std::any& param) {
    const std::vector<std::any>* list = ParamArray(param, 2);
    const auto* stage = ParamElement<int32_t>(param, 2, 0);
    const auto* records = ParamElement<PlayRecords::ClearResult>(param, 2, 1);
    // A null records pointer has two meanings: an empty element 1 is accepted as no records, while
    // one holding another type is refused. The stage test comes first, so list is dereferenced
    // only after element 0 was found.
    if (!stage || (!records && (*list)[1].has_value()))
        return eng::Fail("ClearPopup: opened without [stage, records]; no records shown");
    return Param{*stage, records ? std::optional(*records) : std::nullopt};
}

std::any ClearPopup::MakeAnswer(CLEARSTATE state) {
    // The any holds the enum type itself, not its int32_t value, so it has to be read back as
    // CLEARSTATE.
    return state;
}

eng::Result<ClearPopup::CLEARSTATE> ClearPopup::ReadAnswer(const std::any& answer) {
    const auto* state = ParamAs<CLEARSTATE>(answer);
    if (!state) return eng::Fail("ClearPopup: closed without a CLEARSTATE; moving on as NEXT");
    return *state;
}

void ClearPopup::OnEnter(const std::any& param) {
    Sound::Play("clearAfter", 1);
    eng::Result<Param> given = ReadParam(param);
    if (!given) eng::Log::Error(given.Error());
    // A parameter that can't be read is only logged; the popup still opens, with the records
    // hidden.
    ShowRecords(given ? given->records : std::nullopt);
    int index = eng::Random::Range(0, static_cast<int>(clearMessages.size()));
    levelComplete->text = eng::Tr(clearMessages[static_cast<size_t>(index)]);
    // The button has to start from zero on every opening, since an earlier one may have left it at
    // full size.
    btnNext->GetTransform()->SetLocalScale(eng::Vector3::Zero());
    // The count is raised before the routine gets it, so this opening's number equals _openings
    // until the next OnEnter.
    StartRoutine(ShowNext(++_openings));
}

void ClearPopup::ShowRecords(const std::optional<PlayRecords::ClearResult>& result) {
    records->SetActive(result.has_value());
    if (!result) return;
    timeText->text = eng::Fill(eng::Tr("Time {0}"), {PlayRecords::FormatTime(result->seconds)});
    movesText->text = eng::Fill(eng::Tr("Moves {0}"), {result->moves});
    // A beaten best wins over a first clear, and a first clear that beat nothing leaves the label
    // blank. With 30 moves against a best of 24 and neither flag set, it reads "Best 24" in the
    // soft color. Color and weight are set in every case because the labels are reused and would
    // otherwise keep the look of an earlier new best.
    auto showBest = [](eng::Text* text, bool beaten, bool first, const std::string& best) {
        text->text = beaten ? eng::Tr(kNewBest) : first ? "" : eng::Fill(eng::Tr("Best {0}"), {best});
        text->color = ui::Hex(beaten ? kNewBestColor : ui::SoftInk);
        text->bold = beaten;
    };
    showBest(timeBest, result->newBestTime, result->first, PlayRecords::FormatTime(result->best.seconds));
    showBest(movesBest, result->newBestMoves, result->first, std::to_string(result->best.moves));
}

void ClearPopup::OnLeave() {
    Sound::Play("popup_out", 1);
}

void ClearPopup::OnClickNext() {
    // Escape comes through here too, so both ways out give the opener the same NEXT answer.
    PopupsOf(*this).ClosePopup("ClearPopup", MakeAnswer(CLEARSTATE::NEXT));
}

eng::Task ClearPopup::ShowNext(int opening) {
    co_await eng::WaitForSeconds(1);
    // A wait left over from an earlier opening must not grow this opening's button early.
    if (opening != _openings) co_return;
    eng::Tweens::Scale(btnNext->GetTransform(), eng::Vector3::One(), 0.2f);
}

}  // namespace zellora

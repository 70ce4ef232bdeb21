/*
 * Gathers the game, menu, endless and text steps into one runner by calling each library's
 * Register in turn, then the editor's when ZELLORA_WITH_EDITOR_STEPS is defined.
 */
#include "steps/ScriptSteps.h"

#include "steps/EndlessSteps.h"
#include "steps/GameSteps.h"
#include "steps/MenuSteps.h"
#include "steps/TextSteps.h"
#ifdef ZELLORA_WITH_EDITOR_STEPS
#include "steps/EditorSteps.h"
#endif

namespace zellora::ScriptSteps {

void Register(eng::ScriptRunner& runner, eng::TestDriver& driver) {
    GameSteps::Register(runner, driver);
    MenuSteps::Register(runner, driver);
    EndlessSteps::Register(runner, driver);
    TextSteps::Register(runner, driver);
#ifdef ZELLORA_WITH_EDITOR_STEPS
    EditorSteps::Register(runner, driver);
#endif
}

}  // namespace zellora::ScriptSteps

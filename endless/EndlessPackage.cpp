/*
 * Wraps a generated endless level in a package of its own. Package and level share one key made
 * from the code, while the title is built apart from them in the player's language.
 */
#include "endless/EndlessPackage.h"

#include "engine/Translate.h"

namespace zellora {

std::string EndlessPackageKey(const EndlessCode& code) {
    return "endless/" + code.Text();
}

std::string EndlessTitle(EndlessKind kind) {
    // TRANSLATORS: an endless level's title: {0} the mode, {1} the difficulty.
    return eng::Fill(eng::Tr("{0} - {1}"), {eng::Tr(ModeName(kind.mode)), eng::Tr(DifficultyName(kind.difficulty))});
}

std::shared_ptr<Package> EndlessPackage(const EndlessLevel& made) {
    auto package = std::make_shared<Package>();
    package->key = EndlessPackageKey(made.code);
    package->name = ModeName(made.code.kind.mode) + " " + DifficultyName(made.code.kind.difficulty);
    package->desc = "Endless puzzle " + made.code.Text();
    // A copy is changed, so the level held by the caller keeps its own key and stage.
    auto level = std::make_shared<Level>(*made.level);
    level->key = package->key;
    level->stage = 0;
    package->levels.push_back(std::move(level));
    return package;
}

}  // namespace zellora

#pragma once
// The editor's conditions panel data: the generation settings and package data the designer edits,
// and the seven commands, each raising its event for the page.
#include <cstdint>
#include <string>

#include "core/Event.h"
#include "editor/GeneratorSettings.h"
#include "engine/Component.h"
#include "engine/Result.h"

namespace zellora {

class EditLevelConditions : public eng::Component {
public:
    std::string PackageDisplayName;
    std::string PackageDesc;
    // The level position the designer works on, from 1.
    int32_t levelIndex = 1;
    int32_t levelLength = 0;
    // packageName, levelCount, the board, hole and piece ranges, blockCount, overlapBlockCount,
    // isFake, fakeCount and isRotate; the drawn board is the page's.
    GeneratorSettings settings = StartSettings();
    // Switching views copies the shown level into the drawing.
    bool isGetBoard = false;
    // Only levels with exactly one solution are kept, as `zellora-levels generate --unique` keeps.
    bool onlyUnique = false;
    // Above 0, the random source is seeded with it before each run, as `generate --seed` seeds it,
    // so the editor and the command line make the same levels from one board.
    int32_t seed = 0;

    // Positions from 1.
    Event<int32_t> OnLevelLoad;
    Event<int32_t, int32_t> OnChangeLevel;
    Event<int32_t> OnDeleteLevel;
    Event<int32_t> OnShuffleIndex;
    Event<int32_t> OnGeneratorLevel;
    Event<int32_t> OnAddGeneratorLevel;
    Event<> OnPackageInfoUpdate;

    void LoadLevel(int32_t index) { OnLevelLoad.Invoke(index); }
    void ChangeLevel(int32_t index, int32_t index2) { OnChangeLevel.Invoke(index, index2); }
    void DeleteLevel(int32_t index) { OnDeleteLevel.Invoke(index); }
    void ShuffleIndex(int32_t index) { OnShuffleIndex.Invoke(index); }
    void GeneratorLevel(int32_t index) { OnGeneratorLevel.Invoke(index); }
    void AddGeneratorLevel(int32_t index) { OnAddGeneratorLevel.Invoke(index); }
    void PackageInfoUpdate() { OnPackageInfoUpdate.Invoke(); }

    // The panel's start values: the editor's generation settings with one decoy for Fake levels.
    static GeneratorSettings StartSettings();
    // Sets a field by its name from text, as the script step and the panel's fields do. Fails for
    // an unknown field or a value of the wrong kind; range problems are not checked here (the panel
    // shows them beside the field and the generator refuses them).
    eng::Status Set(const std::string& field, const std::string& value);
};

}  // namespace zellora

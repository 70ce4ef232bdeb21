#pragma once
// Levels that come from beside the catalogue (the endless puzzles): the play page plays them as
// any level, but asks their source for the title, the code shown under it, where a clear is
// recorded, what Next opens and where back goes. Catalogue levels have no source.
#include <memory>
#include <string>
#include <utility>

#include "core/Level.h"
#include "persistence/PlayRecords.h"

namespace zellora {

class PlaySource {
public:
    virtual ~PlaySource() = default;
    // The play page's title for the level in play.
    virtual std::string Title() const = 0;
    // The code shown under the title; a tap copies it.
    virtual std::string Code() const = 0;
    // Notes a clear in the source's own records (never the catalogue's); what the clear popup shows.
    virtual PlayRecords::ClearResult RecordClear(double seconds, int moves) = 0;
    // The level the clear popup's Next opens, as [package, level]; null ones when there is none.
    virtual std::pair<std::shared_ptr<Package>, std::shared_ptr<Level>> Next() = 0;
    // The page back and the pause popup's level button go to.
    virtual std::string BackPage() const = 0;
};

}  // namespace zellora

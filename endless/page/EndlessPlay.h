#pragma once
// Endless levels on the play page: the next level of each kind made ahead on a worker thread (in
// the browser, which has no threads, a seed at a time between frames), the play page's source for them
// (title, code, records, Next, back) and the ways a level is opened (a kind, a code, today's puzzle).
#include <array>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "endless/EndlessGenerator.h"
#include "engine/Result.h"
#include "screens/PlaySource.h"

namespace zellora {

class EndlessPreparer {
public:
    // `sliced`: levels are made a seed at a time by Slice (the browser's way) instead of on a
    // worker thread.
    explicit EndlessPreparer(bool sliced = kSlicedByDefault) : _sliced(sliced) {}
#ifdef __EMSCRIPTEN__
    static constexpr bool kSlicedByDefault = true;
#else
    static constexpr bool kSlicedByDefault = false;
#endif
    EndlessPreparer(const EndlessPreparer&) = delete;
    EndlessPreparer& operator=(const EndlessPreparer&) = delete;
    // Waits for the levels still being made.
    ~EndlessPreparer();

    // Starts making a level of `kind` with a fresh seed, unless one is made or in the making.
    void Prepare(EndlessKind kind);
    // The level made for `kind` (waiting for it while it is still being made; at once when it is
    // ready), and starts making the one after it.
    eng::Result<EndlessLevel> Take(EndlessKind kind);
    // Whether the level of `kind` is ready to be taken without a wait.
    bool Ready(EndlessKind kind) const;
    // Whether any level is still being made (the browser test measures the frames meanwhile).
    bool Busy() const;
    // A sliced preparer's work for one frame: seeds tried until `seconds` have passed (at least
    // one). Nothing for a preparer with a worker thread.
    void Slice(double seconds);

private:
    static constexpr size_t kKinds = kEndlessModes * kDifficulties;
    bool _sliced;
    std::array<std::future<eng::Result<EndlessLevel>>, kKinds> _making;
    // The sliced way: the walk under way, and its result once it has one.
    std::array<std::optional<EndlessMaker>, kKinds> _walks;
    std::array<std::optional<eng::Result<EndlessLevel>>, kKinds> _made;
};

// Gives the scene's preparer its slice every frame (in the browser; a worker thread does it on
// the desktop).
void AddEndlessSlicer();

class EndlessSource : public PlaySource {
public:
    // `day`: the day (days since 1 January 1970) whose puzzle `level` is, for its record.
    EndlessSource(std::shared_ptr<EndlessPreparer> preparer, EndlessLevel level, std::optional<int64_t> day);

    std::string Title() const override;
    std::string Code() const override;
    PlayRecords::ClearResult RecordClear(double seconds, int moves) override;
    std::pair<std::shared_ptr<Package>, std::shared_ptr<Level>> Next() override;
    std::string BackPage() const override { return "EndlessPage"; }

    const EndlessLevel& Current() const { return _level; }

private:
    std::shared_ptr<EndlessPreparer> _preparer;
    EndlessLevel _level;
    std::optional<int64_t> _day;
};

// Opens a made level on the play page. False (logged) when the play page cannot take it.
bool PlayEndless(std::shared_ptr<EndlessPreparer> preparer, EndlessLevel level,
                 std::optional<int64_t> day = std::nullopt);
// Opens the level of a code as typed; refused, saying why, for a code that names none. A code of
// today's puzzle counts as today's puzzle.
eng::Status PlayCode(std::shared_ptr<EndlessPreparer> preparer, std::string_view text);
// `zellora --play-code CODE`: the code's level is made now (refused, saying why, for a code that
// names none) and opened once the start-up has shown the main page.
eng::Status PlayCodeAfterStartUp(std::string_view text);
// The endless page's preparer; a fresh one when the scene has no endless page.
std::shared_ptr<EndlessPreparer> ScenePreparer();

// Today's puzzle by the game clock's date, and its day number; none while the clock has no time.
std::optional<std::pair<EndlessCode, int64_t>> TodaysCode();

}  // namespace zellora

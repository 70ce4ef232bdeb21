/*
 * Makes endless levels ahead and opens them on the play page. EndlessPreparer has one slot per
 * kind, filled by a background task or, when sliced, by a walk that is advanced step by step; Take
 * empties a slot and refills it at once. PlayEndless brings together a level, its package and an
 * EndlessSource, which fetches the following level from the same preparer. Codes go round the
 * preparer: their level is generated in place, on the calling thread.
 */
#include "endless/page/EndlessPlay.h"

#include <chrono>

#include "endless/EndlessPackage.h"
#include "endless/EndlessRecords.h"
#include "endless/page/EndlessPage.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "screens/PlayPage.h"
#include "services/ServerTime.h"
#include "ui/PageManager.h"
#include "ui/TransitionManager.h"

namespace zellora {

EndlessPreparer::~EndlessPreparer() {
    for (auto& making : _making)
        if (making.valid()) making.wait();
}

void EndlessPreparer::Prepare(EndlessKind kind) {
    auto k = static_cast<size_t>(kind.Index());
    // A slot counts as taken in three states: a future not yet collected, a walk under way, or a
    // finished result, even a failed one.
    if (_making[k].valid() || _walks[k] || _made[k]) return;
    EndlessCode code;
    code.kind = kind;
    code.seed = eng::Random::Next() % EndlessCode::kSeedCount;
    if (_sliced)
        _walks[k].emplace(code);
    else
        _making[k] = std::async(std::launch::async, [code] { return GenerateEndless(code); });
}

bool EndlessPreparer::Ready(EndlessKind kind) const {
    auto k = static_cast<size_t>(kind.Index());
    if (_sliced) return _made[k].has_value();
    // A wait of zero seconds only asks for the state. A future that Take has collected is invalid
    // and must not be waited on, hence the test before it.
    return _making[k].valid() && _making[k].wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool EndlessPreparer::Busy() const {
    for (size_t k = 0; k < kKinds; ++k) {
        if (_walks[k]) return true;
        if (_making[k].valid() && _making[k].wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return true;
    }
    return false;
}

void EndlessPreparer::Slice(double seconds) {
    if (!_sliced) return;
    auto start = std::chrono::steady_clock::now();
    auto spent = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    bool first = true;
    for (size_t k = 0; k < kKinds; ++k) {
        // The budget is shared by all kinds and checked between steps, so a long step can overrun
        // it. With seconds = 0, first still lets exactly one step through.
        while (_walks[k] && (first || spent() < seconds)) {
            first = false;
            if (std::optional<eng::Result<EndlessLevel>> made = _walks[k]->Step()) {
                _made[k] = std::move(*made);
                _walks[k].reset();
            }
        }
    }
}

eng::Result<EndlessLevel> EndlessPreparer::Take(EndlessKind kind) {
    auto k = static_cast<size_t>(kind.Index());
    // Fills an empty slot so that there is something to wait for below; an occupied one is left as
    // it is.
    Prepare(kind);
    eng::Result<EndlessLevel> made = eng::Fail("no level");
    if (_sliced) {
        // Asked before its slices finished it: the rest of the walk now.
        while (!_made[k])
            if (std::optional<eng::Result<EndlessLevel>> step = _walks[k]->Step()) _made[k] = std::move(*step);
        made = std::move(*_made[k]);
        // Both are emptied, or the Prepare below would find the slot taken and start no further
        // level.
        _made[k].reset();
        _walks[k].reset();
    } else {
        // This blocks until the task is done and leaves the future invalid, which marks the slot
        // as free.
        made = _making[k].get();
    }
    Prepare(kind);
    return made;
}

EndlessSource::EndlessSource(std::shared_ptr<EndlessPreparer> preparer, EndlessLevel level,
                             std::optional<int64_t> day)
    : _preparer(std::move(preparer)), _level(std::move(level)), _day(day) {}

std::string EndlessSource::Title() const {
    return EndlessTitle(_level.code.kind);
}

std::string EndlessSource::Code() const {
    return _level.code.Text();
}

PlayRecords::ClearResult EndlessSource::RecordClear(double seconds, int moves) {
    return EndlessRecords::RecordClear(_level.code.kind, seconds, moves, _day);
}

std::pair<std::shared_ptr<Package>, std::shared_ptr<Level>> EndlessSource::Next() {
    eng::Result<EndlessLevel> next = _preparer->Take(_level.code.kind);
    if (!next) {
        eng::Log::Error("The next endless level could not be made: " + next.Error());
        return {};
    }
    // From here title, code and records speak of the new level. After a failure the source still
    // holds the one just played.
    _level = std::move(*next);
    // The new level comes from a random seed, so the day belongs only to the level the source
    // began with.
    _day.reset();
    std::shared_ptr<Package> package = EndlessPackage(_level);
    return {package, package->levels.front()};
}

bool PlayEndless(std::shared_ptr<EndlessPreparer> preparer, EndlessLevel level, std::optional<int64_t> day) {
    // The one after it is made while this one is played.
    preparer->Prepare(level.code.kind);
    // Built before the level is moved into the source on the next line.
    std::shared_ptr<Package> package = EndlessPackage(level);
    auto source = std::make_shared<EndlessSource>(std::move(preparer), std::move(level), day);
    PageManager::ChangeTo("PlayPage",
                          PlayPage::MakeParam(package, package->levels.front(), std::move(source)));
    return true;
}

namespace {
// Waits for the main page (after the consent dialog) and then opens one endless level.
class CommandLineCode : public eng::Component {
public:
    std::optional<EndlessLevel> level;

protected:
    void Update() override {
        // Tested again each frame until the main page is up and no transition holds the lock. The
        // rest then runs once, because the object is destroyed at the end.
        if (PageManager::CurrentPageName() != "MainPage" || TransitionManager::Locked()) return;
        if (level) {
            std::optional<int64_t> day;
            if (auto today = TodaysCode(); today && today->first == level->code) day = today->second;
            PlayEndless(ScenePreparer(), std::move(*level), day);
        }
        eng::GameObject::Destroy(GetGameObject());
    }
};
}  // namespace

namespace {
class EndlessSlicer : public eng::Component {
protected:
    // A quarter of a 60 Hz frame: the rest is the frame's own work.
    void Update() override { ScenePreparer()->Slice(0.004); }
};
}  // namespace

void AddEndlessSlicer() {
    if (EndlessPreparer::kSlicedByDefault) eng::GameObject::Create("EndlessSlicer")->AddComponent<EndlessSlicer>();
}

std::shared_ptr<EndlessPreparer> ScenePreparer() {
    if (eng::GameObject* page = eng::GameObject::Find("Page/EndlessPage"))
        if (auto* endless = page->GetComponent<EndlessPage>()) return endless->preparer;
    return std::make_shared<EndlessPreparer>();
}

eng::Status PlayCodeAfterStartUp(std::string_view text) {
    eng::Result<EndlessCode> code = EndlessCode::Parse(text);
    if (!code) return code.Failed();
    eng::Result<EndlessLevel> made = GenerateEndless(*code);
    if (!made) return made.Failed();
    // The object is created only after the code has been parsed and its level made, so a refused
    // code leaves nothing behind in the scene.
    eng::GameObject::Create("CommandLineCode")->AddComponent<CommandLineCode>()->level = std::move(*made);
    return {};
}

std::optional<std::pair<EndlessCode, int64_t>> TodaysCode() {
    ServerTime* clock = ServerTime::Instance();
    if (!clock) return std::nullopt;
    DateTime now = clock->GetCurrentDateTime();
    // The code and the day number come from one reading of the clock, so they cannot fall on
    // different sides of midnight.
    return std::make_pair(DailyCode(now.Year(), now.Month(), now.Day()), now.DayNumber());
}

eng::Status PlayCode(std::shared_ptr<EndlessPreparer> preparer, std::string_view text) {
    eng::Result<EndlessCode> code = EndlessCode::Parse(text);
    if (!code) return code.Failed();
    eng::Result<EndlessLevel> made = GenerateEndless(*code);
    if (!made) return made.Failed();
    std::optional<int64_t> day;
    if (auto today = TodaysCode(); today && today->first == *code) day = today->second;
    PlayEndless(std::move(preparer), std::move(*made), day);
    return {};
}

}  // namespace zellora

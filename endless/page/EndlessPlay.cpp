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

namespace {
std::future<eng::Result<EndlessLevel>> Start(EndlessCode code) {
#ifdef __EMSCRIPTEN__
    // No threads in the browser: the level is made when it is taken.
    constexpr auto kPolicy = std::launch::deferred;
#else
    constexpr auto kPolicy = std::launch::async;
#endif
    return std::async(kPolicy, [code] { return GenerateEndless(code); });
}
}  // namespace

EndlessPreparer::~EndlessPreparer() {
    for (auto& making : _making)
        if (making.valid()) making.wait();
}

void EndlessPreparer::Prepare(EndlessKind kind) {
    auto& making = _making[static_cast<size_t>(kind.Index())];
    if (making.valid()) return;
    EndlessCode code;
    code.kind = kind;
    code.seed = eng::Random::Next() % EndlessCode::kSeedCount;
    making = Start(code);
}

bool EndlessPreparer::Ready(EndlessKind kind) const {
    const auto& making = _making[static_cast<size_t>(kind.Index())];
    return making.valid() && making.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

eng::Result<EndlessLevel> EndlessPreparer::Take(EndlessKind kind) {
    Prepare(kind);
    eng::Result<EndlessLevel> made = _making[static_cast<size_t>(kind.Index())].get();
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
    _level = std::move(*next);
    _day.reset();
    std::shared_ptr<Package> package = EndlessPackage(_level);
    return {package, package->levels.front()};
}

bool PlayEndless(std::shared_ptr<EndlessPreparer> preparer, EndlessLevel level, std::optional<int64_t> day) {
    // The one after it is made while this one is played.
    preparer->Prepare(level.code.kind);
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
    eng::GameObject::Create("CommandLineCode")->AddComponent<CommandLineCode>()->level = std::move(*made);
    return {};
}

std::optional<std::pair<EndlessCode, int64_t>> TodaysCode() {
    ServerTime* clock = ServerTime::Instance();
    if (!clock) return std::nullopt;
    DateTime now = clock->GetCurrentDateTime();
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

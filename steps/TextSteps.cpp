#include "steps/TextSteps.h"

#include <string>

#include "engine/Log.h"
#include "engine/driver/ScriptRunner.h"
#include "engine/driver/TestDriver.h"
#include "engine/media/TextMetrics.h"
#include "engine/ui/Text.h"

namespace zellora::TextSteps {

namespace {
const media::TextMetrics& MetricsOf(eng::TestDriver& driver) {
    static const media::ApproxTextMetrics estimate;
    const media::TextMetrics* drawn = driver.GetPlatform().DrawnText();
    return drawn ? *drawn : estimate;
}
}  // namespace

std::string TextsNotFitting(eng::TestDriver& driver) {
    std::string out;
    for (const eng::TextReport& r : eng::DrawnTexts(driver.GetScene(), MetricsOf(driver)))
        if (!r.fit.Fits()) out += "\n  " + eng::Describe(r);
    return out;
}

void Register(eng::ScriptRunner& runner, eng::TestDriver& driver) {
    eng::TestDriver* d = &driver;
    runner.Register("expect-texts-fit", {"[WHERE]", 0, eng::ScriptRunner::Usage::kAny},
                    [d](const eng::ScriptRunner::Args& a) -> eng::Status {
                        std::string misfits = TextsNotFitting(*d);
                        if (misfits.empty()) return {};
                        std::string where = eng::ScriptRunner::Rest(a, 0);
                        return eng::Fail((where.empty() ? std::string() : where + ": ") +
                                         "texts that do not fit:" + misfits);
                    });
    runner.Register("list-texts", {"", 0, 0}, [d](const eng::ScriptRunner::Args&) -> eng::Status {
        for (const eng::TextReport& r : eng::DrawnTexts(d->GetScene(), MetricsOf(*d)))
            eng::Log::Info("text " + eng::Describe(r));
        return {};
    });
}

}  // namespace zellora::TextSteps

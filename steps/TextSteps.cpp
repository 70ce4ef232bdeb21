/*
 * Measures the texts drawn in the scene and reports those that overflow their boxes, optionally
 * with their words stretched to imitate a longer language. Measured collects the reports, and both
 * the fit check and the listing read them. The percentage is shared by the three steps, so
 * lengthen-texts affects the checks that run after it.
 */
#include "steps/TextSteps.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/driver/ScriptRunner.h"
#include "engine/driver/TestDriver.h"
#include "engine/media/TextMetrics.h"
#include "engine/ui/Text.h"

namespace zellora::TextSteps {

namespace {
const media::TextMetrics& MetricsOf(eng::TestDriver& driver) {
    // The estimate stands in when the platform has no metrics for drawn text. It is static so that
    // the returned reference stays valid.
    static const media::ApproxTextMetrics estimate;
    const media::TextMetrics* drawn = driver.GetPlatform().DrawnText();
    return drawn ? *drawn : estimate;
}

bool Letter(char c) {
    // Only ASCII letters count. The bytes of an accented UTF-8 letter do not, so such a letter
    // ends a word and is copied unchanged.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The accented form of a vowel, else the letter itself.
std::string Accented(char c) {
    switch (c) {
        case 'a':
            return "á";
        case 'e':
            return "é";
        case 'i':
            return "í";
        case 'o':
            return "ö";
        case 'u':
            return "ü";
        case 'A':
            return "Á";
        case 'E':
            return "É";
        case 'O':
            return "Ö";
        case 'U':
            return "Ü";
        default:
            return std::string(1, c);
    }
}
}  // namespace

std::string Lengthen(std::string_view text, int percent) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            // A tag is copied whole so its name is not stretched. A '<' with no '>' after it falls
            // through and is copied as a plain sign.
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                out.append(text.substr(i, close + 1 - i));
                i = close + 1;
                continue;
            }
        }
        if (!Letter(text[i])) {
            out += text[i++];
            continue;
        }
        size_t end = i;
        while (end < text.size() && Letter(text[end])) ++end;
        std::string_view word = text.substr(i, end - i);
        for (char c : word) out += Accented(c);
        if (word.size() >= 2) {
            // Rounds up, so any percentage above 0 adds at least one letter. "Play" at 30 gives
            // (120 + 99) / 100 = 2 extra letters, taken from the word's start: "PláyPl". The
            // percentage must not be negative.
            size_t extra = (word.size() * static_cast<size_t>(percent) + 99) / 100;
            for (size_t k = 0; k < extra; ++k) out += Accented(word[k % word.size()]);
        }
        i = end;
    }
    return out;
}

namespace {
// The drawn texts, measured with their words made `percent` longer.
std::vector<eng::TextReport> Measured(eng::TestDriver& driver, int percent) {
    const media::TextMetrics& metrics = MetricsOf(driver);
    std::vector<eng::TextReport> texts = eng::DrawnTexts(driver.GetScene(), metrics);
    if (percent > 0) {
        for (eng::TextReport& r : texts) {
            // Fit measures the component's own text, so the longer one is put in just for the call
            // and the given text is restored after it. The report keeps the longer text for its
            // description.
            std::string given = r.component->text;
            r.component->text = Lengthen(given, percent);
            r.text = r.component->text;
            r.fit = r.component->Fit(metrics);
            r.component->text = given;
            // A list's content is laid out for the texts it was given: the lines a text made longer
            // here would have, its list would have made room for.
            if (r.path.find("/Content/") != std::string::npos) r.fit.tooTall = false;
        }
    }
    return texts;
}
}  // namespace

std::string TextsNotFitting(eng::TestDriver& driver, int percent) {
    std::string out;
    // Each misfit starts with a line break, so the list can follow straight after a heading.
    for (const eng::TextReport& r : Measured(driver, percent))
        if (!r.fit.Fits()) out += "\n  " + eng::Describe(r);
    return out;
}

void Register(eng::ScriptRunner& runner, eng::TestDriver& driver) {
    eng::TestDriver* d = &driver;
    // Shared ownership keeps the value alive in the steps after Register returns. It starts at 0,
    // which measures the texts as they are, and "lengthen-texts 0" goes back to that.
    auto percent = std::make_shared<int>(0);
    runner.Register("expect-texts-fit", {"[WHERE]", 0, eng::ScriptRunner::Usage::kAny},
                    [d, percent](const eng::ScriptRunner::Args& a) -> eng::Status {
                        std::string misfits = TextsNotFitting(*d, *percent);
                        if (misfits.empty()) return {};
                        std::string where = eng::ScriptRunner::Rest(a, 0);
                        return eng::Fail((where.empty() ? std::string() : where + ": ") +
                                         "texts that do not fit:" + misfits);
                    });
    runner.Register("lengthen-texts", {"PERCENT", 1, 1},
                    [percent](const eng::ScriptRunner::Args& a) -> eng::Status {
                        eng::Result<int> n = eng::ScriptRunner::Int(a[0], 0, 400, "a percentage");
                        if (!n) return eng::Fail(n.Error());
                        *percent = *n;
                        return {};
                    });
    runner.Register("list-texts", {"", 0, 0}, [d, percent](const eng::ScriptRunner::Args&) -> eng::Status {
        for (const eng::TextReport& r : Measured(*d, *percent))
            eng::Log::Info(std::string(r.fit.Fits() ? "text " : "text not fitting ") + eng::Describe(r));
        return {};
    });
}

}  // namespace zellora::TextSteps

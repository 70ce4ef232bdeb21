// Any bytes as a compiled translation file, and any text as a plural rule. Each is refused with a
// message or read whole; a file read answers every lookup, and its rule gives every count a form
// it has.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/PluralRule.h"
#include "engine/Translations.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using zellora::fuzz::Require;
    eng::Result<eng::Translations> texts = eng::Translations::Parse(std::span<const uint8_t>(data, size));
    if (!texts) {
        Require(!texts.Error().empty());
    } else {
        for (uint64_t n : {0ull, 1ull, 2ull, 5ull, 21ull, 1000001ull, ~0ull}) {
            int form = texts->Rule().FormFor(n);
            Require(form >= 0 && form < texts->Rule().Forms());
            (void)texts->FindPlural({}, "{0} level", n);
        }
        (void)texts->Find({}, "Settings");
        (void)texts->Find("month", "May");
    }
    eng::Result<eng::PluralRule> rule =
        eng::PluralRule::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!rule) {
        Require(!rule.Error().empty());
    } else {
        for (uint64_t n : {0ull, 3ull, 11ull, 1234567ull, ~0ull}) {
            int form = rule->FormFor(n);
            Require(form >= 0 && form < rule->Forms());
        }
    }
    return 0;
}

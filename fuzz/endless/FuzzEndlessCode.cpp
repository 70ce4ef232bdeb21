// Any bytes as a code typed into the endless page's box or given to --play-code. Each is either
// refused with a message or read as a code whose own text reads back as the same code; a code read
// is one of the kinds and seeds a code can hold, of a version this game makes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "endless/EndlessCode.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using zellora::EndlessCode;
    using zellora::fuzz::Require;
    std::string_view typed(reinterpret_cast<const char*>(data), size);
    eng::Result<EndlessCode> code = EndlessCode::Parse(typed);
    if (!code) {
        Require(!code.Error().empty());
        return 0;
    }
    Require(code->version >= 1 && code->version <= zellora::kEndlessVersion);
    Require(code->kind.Index() >= 0 && code->kind.Index() < zellora::kEndlessModes * zellora::kDifficulties);
    Require(code->seed < EndlessCode::kSeedCount);
    const std::string text = code->Text();
    Require(text.size() == 9);
    eng::Result<EndlessCode> again = EndlessCode::Parse(text);
    Require(again && *again == *code);
    return 0;
}

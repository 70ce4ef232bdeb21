#pragma once
// The one place where a stream's exceptions end. The reader, the writer and the typed mappings
// over a graph throw FormatError from deep inside (a bad length three records down unwinds at
// once); every public entry runs its work through Guarded, so callers see a Result and catch
// nothing.
#include <new>
#include <type_traits>

#include "engine/Result.h"
#include "persistence/nrbf/Graph.h"

namespace zellora::nrbf {

template <typename F>
auto Guarded(F&& work) -> eng::Result<std::invoke_result_t<F&>> {
    try {
        return work();
    } catch (const FormatError& e) {
        return eng::Fail(e.what());
    } catch (const std::bad_alloc&) {
        return eng::Fail("out of memory while handling the stream");
    }
}

}  // namespace zellora::nrbf

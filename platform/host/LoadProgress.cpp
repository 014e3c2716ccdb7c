/*
 * Keeps one process-wide progress source in a function-local static, built on first use, which
 * current() calls afresh and setSource() swaps out.
 */
#include "platform/host/LoadProgress.h"

#include <utility>

namespace platform {
namespace {
LoadProgress::Source& source() {
    static LoadProgress::Source s;
    return s;
}
}  // namespace

LoadProgress LoadProgress::current() {
    return source() ? source()() : LoadProgress();
}

LoadProgress::Source LoadProgress::setSource(Source s) {
    Source old = std::move(source());
    source() = std::move(s);
    return old;
}

}  // namespace platform

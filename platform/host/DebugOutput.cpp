/*
 * Sends lines of text to an installed sink or, without one, to stderr, and remembers reported keys
 * so that a repeated fault is written once. The sink and the keys are process-wide and share one
 * lock. DebugCapture swaps its own sink in and puts the former one back at its end, so nested
 * captures must end in reverse order.
 */
#include "platform/host/DebugOutput.h"

#include <cstdio>
#include <mutex>
#include <unordered_set>

namespace platform {
namespace {
DebugOutput::Sink& sink() {
    static DebugOutput::Sink s;
    return s;
}
std::unordered_set<std::string>& reported() {
    static std::unordered_set<std::string> r;
    return r;
}
// Worker threads report too (the art read while the window is made). Recursive, so that a sink
// may itself write.
std::recursive_mutex& lock() {
    static std::recursive_mutex m;
    return m;
}
}  // namespace

void DebugOutput::write(std::string_view line) {
    std::lock_guard<std::recursive_mutex> hold(lock());
    if (sink()) {
        // The lock is held while the sink runs, so a slow sink holds up other threads that write.
        sink()(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

void DebugOutput::reportOnce(const std::string& key, std::string_view line) {
    std::lock_guard<std::recursive_mutex> hold(lock());
    // The key alone decides: a different line under a known key is dropped.
    if (reported().insert(key).second) write(line);
}

DebugOutput::Sink DebugOutput::setSink(Sink s) {
    std::lock_guard<std::recursive_mutex> hold(lock());
    Sink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

void DebugOutput::forgetReported() {
    std::lock_guard<std::recursive_mutex> hold(lock());
    reported().clear();
}

DebugCapture::DebugCapture() {
    // The sink holds this object's address, so the object must stay in place until its destructor
    // replaces the sink.
    previous_ = DebugOutput::setSink([this](std::string_view line) { lines_.emplace_back(line); });
}

DebugCapture::~DebugCapture() { DebugOutput::setSink(std::move(previous_)); }

bool DebugCapture::contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace platform

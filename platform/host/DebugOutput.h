#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The runtime's debug output: one line of text per write. Native builds write to stderr, the web
// build to the console; tests install a sink and read every write.
class DebugOutput {
public:
    using Sink = std::function<void(std::string_view line)>;

    static void write(std::string_view line);
    // Writes the line only the first time this key is reported in the process (missing symbols,
    // missing sounds and other faults that would otherwise repeat every frame).
    static void reportOnce(const std::string& key, std::string_view line);

    // Replaces the sink; returns the previous one. An empty sink restores stderr.
    static Sink setSink(Sink sink);
    static void forgetReported();
};

// Installs a capturing sink for the lifetime of the object (tests).
class DebugCapture {
public:
    DebugCapture();
    ~DebugCapture();
    DebugCapture(const DebugCapture&) = delete;
    DebugCapture& operator=(const DebugCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    DebugOutput::Sink previous_;
};

}  // namespace platform

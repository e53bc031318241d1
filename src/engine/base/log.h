#pragma once

#include <fmt/core.h>

#include <string_view>

namespace qm {

// Diagnostic lines. They go to standard error when QUILLMERE_LOG is set, and never count as errors.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Listener = void (*)(Level, std::string_view line);

    template <class... Args>
    static void Info(fmt::format_string<Args...> pattern, Args&&... args) {
        Write(Level::Info, pattern, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
        Write(Level::Warning, pattern, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> pattern, Args&&... args) {
        Write(Level::Error, pattern, fmt::make_format_args(args...));
    }

    // Switches the listener's lines on or off for the rest of the run.
    static void SetEnabled(bool enabled);
    static void SetListener(Listener listener);

private:
    static void Write(Level level, fmt::string_view pattern, fmt::format_args args);
};

}  // namespace qm

#pragma once
// Game log over spdlog: console, an optional file, and captures for tests.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);

    // Also writes every line to this file (created or truncated). False if it cannot be opened.
    static bool AddFile(const std::string& path);
    // Turns the console output on or off (tests keep it quiet).
    static void SetConsoleEnabled(bool enabled);
    // Number of error lines logged since start (the autoplay run reports it).
    static int ErrorCount();
};

// Collects every line logged while it lives. Used by tests and by the bot's run report.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    // How many captured lines equal text exactly.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    // How many captured lines contain the fragment.
    int CountContaining(std::string_view fragment) const;
    int CountAtLevel(LogLevel level) const;
    void Clear() { lines_.clear(); }
    void Add(LogLevel level, std::string text) { lines_.push_back({level, std::move(text)}); }

private:
    std::vector<LogLine> lines_;
};

}  // namespace engine

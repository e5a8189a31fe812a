/*
 * Hands each log line first to the live captures, then to one spdlog logger whose sinks are the
 * console and any added files. All of it shares a single LogState built on first use: Write reads
 * it, AddFile and SetConsoleEnabled change its sinks, and a LogCapture is registered there for its
 * lifetime. The count methods search the lines a capture has collected.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

namespace engine {

namespace {

struct LogState {
    std::shared_ptr<spdlog::logger> logger;
    std::shared_ptr<spdlog::sinks::sink> console;
    std::vector<LogCapture*> captures;
    bool consoleEnabled = true;
    int errors = 0;

    LogState() {
        console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        logger = std::make_shared<spdlog::logger>("candy", console);
        logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
        logger->set_level(spdlog::level::info);
        // An info line may sit in a file's buffer until the next warning or error flushes it.
        logger->flush_on(spdlog::level::warn);
    }
};

LogState& State() {
    static LogState state;
    return state;
}

void Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    if (level == LogLevel::Error) ++state.errors;
    for (LogCapture* capture : state.captures) capture->Add(level, std::string(text));
    switch (level) {
        // Passing the text as an argument keeps braces in it from being read as format fields.
        case LogLevel::Info: state.logger->info("{}", text); break;
        case LogLevel::Warning: state.logger->warn("{}", text); break;
        case LogLevel::Error: state.logger->error("{}", text); break;
    }
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }
int Log::ErrorCount() { return State().errors; }

bool Log::AddFile(const std::string& path) {
    try {
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true);
        // The set_pattern call in LogState reached only the sinks present then, so a later one
        // needs its own.
        sink->set_pattern("[%H:%M:%S.%e] [%l] %v");
        State().logger->sinks().push_back(sink);
        return true;
    } catch (const spdlog::spdlog_ex&) {
        return false;
    }
}

void Log::SetConsoleEnabled(bool enabled) {
    LogState& state = State();
    // Without this, enabling twice would insert the console sink twice and print each line double.
    if (enabled == state.consoleEnabled) return;
    state.consoleEnabled = enabled;
    auto& sinks = state.logger->sinks();
    if (enabled) {
        sinks.insert(sinks.begin(), state.console);
    } else {
        sinks.erase(std::remove(sinks.begin(), sinks.end(), state.console), sinks.end());
    }
}

// State() is complete before this constructor ends, so even a static capture is destroyed before
// the state its destructor uses.
LogCapture::LogCapture() { State().captures.push_back(this); }

LogCapture::~LogCapture() {
    auto& captures = State().captures;
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; }));
}

// An empty fragment matches every line.
int LogCapture::CountContaining(std::string_view fragment) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

int LogCapture::CountAtLevel(LogLevel level) const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}

}  // namespace engine

// The manual page (packaging/candy-horde.6) lists the same long options as --help, so
// neither falls behind when an option is added, renamed or dropped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/Options.h"

namespace {

std::set<std::string> LongOptions(const std::string& text) {
    std::set<std::string> found;
    const std::regex option("--[a-z][a-z-]*");
    for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it)
        found.insert(it->str());
    return found;
}

// The options --help names: the first column of each line that starts with a dash.
std::set<std::string> HelpOptions() {
    int code = -1;
    testing::internal::CaptureStdout();
    Options::Parse({"--help"}, code);
    std::istringstream help(testing::internal::GetCapturedStdout());
    std::set<std::string> found;
    for (std::string line; std::getline(help, line);) {
        std::istringstream fields(line);
        std::string first;
        if (fields >> first && first.front() == '-') found.merge(LongOptions(first));
    }
    return found;
}

// The options the page names: the tag line after each .TP of its OPTIONS section, with the
// roff escapes for a dash ("\-") read as dashes.
std::set<std::string> ManualOptions(std::istream& page) {
    std::set<std::string> found;
    bool inOptions = false;
    bool tagNext = false;
    for (std::string line; std::getline(page, line);) {
        if (line.rfind(".SH", 0) == 0) inOptions = line == ".SH OPTIONS";
        if (!inOptions) continue;
        if (tagNext) found.merge(LongOptions(std::regex_replace(line, std::regex(R"(\\-)"), "-")));
        tagNext = line == ".TP";
    }
    return found;
}

TEST(ManualPageTest, ListsTheSameOptionsAsHelp) {
    const std::filesystem::path path =
        std::filesystem::path(__FILE__).parent_path() / "../../packaging/candy-horde.6";
    std::ifstream page(path);
    ASSERT_TRUE(page) << "cannot read " << path;
    const std::set<std::string> help = HelpOptions();
    ASSERT_GT(help.size(), 3u) << "--help printed no options";
    EXPECT_EQ(ManualOptions(page), help);
}

}  // namespace

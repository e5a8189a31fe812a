/*
 * Exercises two pieces of process-wide state behind static calls: the data folder and the record
 * of opened URLs. That state outlives a test, so the first test drops its override and its
 * variable, and the second empties the record.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/engine/platform/TempFolder.h"

using engine::Application;

namespace {

TEST(ApplicationTest, DataFolderPrefersOverrideThenEnvironment) {
    engine::testing::TempFolder fromEnv, fromOption;
    setenv("CANDY_HORDE_SAVE_DIR", fromEnv.path().c_str(), 1);
    // Drops an override left from earlier, so the next read can only follow the variable.
    Application::ResetPersistentDataPath();
    EXPECT_EQ(Application::persistentDataPath(), fromEnv.path());
    // The variable stays set, so this shows that the override wins.
    Application::SetPersistentDataPath(fromOption.path());
    EXPECT_EQ(Application::persistentDataPath(), fromOption.path());
    unsetenv("CANDY_HORDE_SAVE_DIR");
    Application::ResetPersistentDataPath();
}

TEST(ApplicationTest, RecordedURLsAreKeptInOrderInsteadOfOpened) {
    Application::SetRecordOpenedURLs(true);
    Application::ClearOpenedURLs();
    Application::OpenURL("https://example.com/privacy");
    Application::OpenURL("mailto:help@example.com?subject=Help");
    EXPECT_EQ(Application::OpenedURLs(), (std::vector<std::string>{"https://example.com/privacy",
                                                                   "mailto:help@example.com?subject=Help"}));
    Application::ClearOpenedURLs();
}

}  // namespace

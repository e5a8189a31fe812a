/*
 * Checks which content folder is chosen when several places could hold it. Each table row builds a
 * throwaway prefix on disk, calls ContentLocator::Find with an option, an environment value and
 * the program's folder, and compares the answer with the one expected. Explicit choices come
 * first, then content beside the program, then the share folder of the prefix. A second test puts
 * a plain file where the folder should be.
 */
#include "app/ContentLocator.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/platform/TempFolder.h"

using engine::testing::TempFolder;

namespace {

// A program at <prefix>/bin/candy-horde with some content folders made around it; each case
// names the folders that exist (relative to the prefix) and the one the game must read.
struct Layout {
    const char* name;
    std::vector<const char*> folders;
    // An empty option or environment value counts as not given, so the search moves on to the next
    // source.
    const char* option;
    const char* environment;
    const char* expected;  // relative to the prefix, or absolute when it starts with '/'
};

TEST(ContentLocatorTest, FindsContentForEachLayout) {
    const std::vector<Layout> layouts = {
        {"build folder: content beside the program", {"bin/content"}, "", "", "bin/content"},
        {"installed under a prefix", {"share/candy-horde"}, "", "", "share/candy-horde"},
        {"beside the program wins over share", {"bin/content", "share/candy-horde"}, "", "", "bin/content"},
        {"nothing there: the build place is named", {}, "", "", "bin/content"},
        {"an unrelated share folder is not taken", {"share/other"}, "", "", "bin/content"},
        {"the variable wins over both", {"bin/content", "share/candy-horde"}, "", "/elsewhere", "/elsewhere"},
        {"the option wins over the variable", {"share/candy-horde"}, "/mine", "/elsewhere", "/mine"},
        {"a missing option folder is kept, to be reported",
         {"share/candy-horde"},
         "/missing",
         "",
         "/missing"},
    };
    for (const Layout& layout : layouts) {
        // A fresh prefix for each row, so folders made for one layout cannot satisfy the next.
        TempFolder prefix;
        std::filesystem::create_directories(prefix.path() / "bin");
        for (const char* folder : layout.folders) std::filesystem::create_directories(prefix.path() / folder);

        const std::filesystem::path expected = layout.expected[0] == '/'
                                                   ? std::filesystem::path(layout.expected)
                                                   : prefix.path() / layout.expected;
        // Paths compare element by element, so both sides are normalised first: "bin/../share" and
        // "share" would otherwise differ.
        EXPECT_EQ(
            ContentLocator::Find(layout.option, layout.environment, prefix.path() / "bin").lexically_normal(),
            expected.lexically_normal())
            << layout.name;
    }
}

TEST(ContentLocatorTest, AFileNamedLikeTheContentFolderIsPassedOver) {
    TempFolder prefix;
    // A check for mere existence would accept this file; the search has to ask for a directory.
    prefix.Write("bin/content", "not a folder");
    std::filesystem::create_directories(prefix.path() / "share/candy-horde");
    EXPECT_EQ(ContentLocator::Find("", "", prefix.path() / "bin"), prefix.path() / "share/candy-horde");
}

}  // namespace

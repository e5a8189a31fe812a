// Stat rows: how one row shows a value, how a parent is filled with rows and their text
// sizes evened out, and the player's own coloured list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/testing/SceneHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerStatsDisplay.h"
#include "game/player/PlayerStatsManager.h"
#include "game/stats/CharacterDataSO.h"
#include "game/widgets/StatContainer.h"
#include "game/widgets/StatContainerManager.h"
#include "game/widgets/StatContainerPrefab.h"

namespace {

using engine::Color;
using engine::testing::SceneHarness;

// Sets up a canvas, a manager holding the row prefab, and an empty list that the tests fill either
// through the manager or with rows made by hand. Row order in the list is what the tests index by.
struct StatRows : ::testing::Test {
    SceneHarness h;
    engine::RectTransform* list = nullptr;

    void SetUp() override {
        // The screen size is static on Canvas, so it is fixed here rather than inherited from
        // whichever test ran before.
        engine::Canvas::SetScreenSize(1920, 1080);
        engine::Scene::BuildScope build(h.scene());
        auto& canvas = h.scene().CreateGameObjectWith<engine::RectTransform>("Canvas");
        canvas.AddComponent<engine::Canvas>();
        // The manager gets its row prefab here, as the generating calls in the tests pass only
        // values and a parent.
        h.scene()
            .CreateGameObject("StatContainerManager")
            .AddComponent<StatContainerManager>()
            .statContainer = StatContainerPrefab::Make();
        auto& listObject = h.scene().CreateGameObjectWith<engine::RectTransform>("List", &canvas.transform());
        list = listObject.GetComponent<engine::RectTransform>();
        list->SetSizeDelta({380.f, 600.f});
        StatContainerPrefab::MakeList(*list);
    }

    // Keeps child order and filters nothing, so an index is the row's position in the list and
    // hidden rows are counted too.
    std::vector<StatContainer*> Rows() const {
        std::vector<StatContainer*> rows;
        for (engine::Transform* child : list->children())
            rows.push_back(child->GetComponent<StatContainer>());
        return rows;
    }
    // Adds a row directly under the list without going through the manager, so no resize pass is
    // requested for it.
    StatContainer& MakeRow() { return h.scene().Instantiate(StatContainerPrefab::Make(), list); }
};

TEST_F(StatRows, ARowShowsTwoDecimalsSignedInWhiteOrUnsignedInItsSignsColour) {
    struct Case {
        float value;
        bool useColor;
        const char* text;
        Color color;
    };
    // With colour on, the sign moves from the text to the colour: -0.5 reads 0.50 in the negative
    // colour. With colour off, the minus stays and the text is neutral. Zero is neutral either
    // way. 12.345f is stored slightly above 12.345, so it rounds up to 12.35.
    const Case cases[] = {
        {-0.5f, true, "0.50", StatContainer::negativeColor},
        {-0.5f, false, "-0.50", StatContainer::neutralColor},
        {3.f, true, "3.00", StatContainer::positiveColor},
        {3.f, false, "3.00", StatContainer::neutralColor},
        {0.f, true, "0.00", StatContainer::neutralColor},
        {-3.f, false, "-3.00", StatContainer::neutralColor},
        {12.345f, true, "12.35", StatContainer::positiveColor},
    };
    // One row serves all the cases, so Configure has to overwrite everything it shows, the neutral
    // colour included.
    StatContainer& row = MakeRow();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + (c.useColor ? " coloured" : " plain"));
        row.statValueText->color = Color(0.2f, 0.3f, 0.4f, 1.f);  // whatever the last value left
        row.Configure("Icons/Stats/Armor", "Armor", c.value, c.useColor);
        EXPECT_EQ(row.statValueText->text, c.text);
        EXPECT_EQ(row.statValueText->color, c.color);
        EXPECT_EQ(row.statText->text, "Armor");
        EXPECT_EQ(row.statImage->sprite, "Icons/Stats/Armor");
    }
}

TEST_F(StatRows, GeneratingFillsTheParentInDictionaryOrderAndReplacesEarlierRows) {
    StatContainerManager::GenerateStatContainers({{Stat::Luck, 1.f}, {Stat::Attack, 2.f}}, *list);
    StatContainerManager::GenerateStatContainers(
        {{Stat::Range, -1.5f}, {Stat::CriticalPercent, 0.f}, {Stat::HealthRecoverySpeed, 4.f}}, *list);
    // Read without stepping a frame, so the two earlier rows must already be gone from the list
    // when the second call returns.
    const std::vector<StatContainer*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    const char* names[] = {"Range", "Critical Percent", "Health Recovery Speed"};
    const char* values[] = {"-1.50", "0.00", "4.00"};
    // Icon paths use the stat's name without spaces, while the label above them is spaced:
    // CriticalPercent against "Critical Percent".
    const char* icons[] = {"Icons/Stats/Range", "Icons/Stats/CriticalPercent",
                           "Icons/Stats/HealthRecoverySpeed"};
    for (size_t i = 0; i < rows.size(); ++i) {
        ASSERT_NE(rows[i], nullptr);
        EXPECT_EQ(rows[i]->statText->text, names[i]);
        EXPECT_EQ(rows[i]->statValueText->text, values[i]) << "generated rows are never coloured";
        EXPECT_EQ(rows[i]->statValueText->color, StatContainer::neutralColor);
        EXPECT_EQ(rows[i]->statImage->sprite, icons[i]);
    }
    StatContainerManager::GenerateStatContainers({}, *list);
    EXPECT_EQ(list->childCount(), 0);
    h.Step(4);  // the resize pass of the emptied generation has nothing to do
}

TEST_F(StatRows, AFewFramesLaterEveryRowSharesTheSmallestNameSize) {
    h.Step(1);  // rows are generated during a frame, as a tap does
    StatContainerManager::GenerateStatContainers(
        {{Stat::Luck, 1.f}, {Stat::HealthRecoverySpeed, 2.f}, {Stat::Attack, 3.f}}, *list);
    // One frame is too early for the pass: the rows still have the prefab's maximum, so the size
    // each name needs by itself can be read now.
    h.Step(1);
    std::vector<StatContainer*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->statText->fontSizeMax, StatContainerPrefab::maxFontSize) << "the pass waits";
    const float longest = rows[1]->GetFontSize();
    // Without this difference the checks below would hold little meaning, as evening out equal
    // sizes changes nothing.
    ASSERT_LT(longest, rows[0]->GetFontSize()) << "the long name must need a smaller size than Luck";

    // Four frames after generation the pass must have run. It lowers the maximum of names and
    // values alike to the smallest name size.
    h.Step(3);
    for (StatContainer* row : rows) {
        EXPECT_EQ(row->statText->fontSizeMax, longest) << row->statText->text;
        EXPECT_EQ(row->statValueText->fontSizeMax, longest) << row->statText->text;
        // The maximum is only a cap, so a text may still settle below it.
        EXPECT_LE(row->GetFontSize(), longest) << row->statText->text;
    }
}

TEST_F(StatRows, ASecondGenerationBeforeThePassRunsIsResizedAlone) {
    h.Step(1);
    StatContainerManager::GenerateStatContainers({{Stat::HealthRecoverySpeed, 2.f}}, *list);
    // Replaces the first row while its pass is still pending, so that pass must cope with a row
    // that is no longer in the list.
    StatContainerManager::GenerateStatContainers({{Stat::Luck, 1.f}, {Stat::Dodge, 1.f}}, *list);
    h.Step(5);
    std::vector<StatContainer*> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    // Taken after the pass, so the cap is compared with the smaller size the two names really
    // reach.
    const float smaller = std::min(rows[0]->GetFontSize(), rows[1]->GetFontSize());
    for (StatContainer* row : rows) EXPECT_EQ(row->statText->fontSizeMax, smaller);
}

TEST_F(StatRows, ThePlayersListShowsEveryStatColouredAndHidesSpareRows) {
    CharacterDataSO::Authored authored;
    authored.attack = 10.f;
    authored.armor = -5.f;
    authored.luck = 0.25f;
    // Declared outside the build block because the player keeps a pointer to it, which must stay
    // valid while the frame runs.
    const CharacterDataSO character(authored);
    {
        engine::Scene::BuildScope build(h.scene());
        // Even rows start visible and odd ones hidden, so the display has to switch rows on as
        // well as off: row 1 must appear and row 12 must vanish. There must be at least as many
        // rows as stats, since the loop below indexes rows by stat.
        for (int i = 0; i < 14; ++i) MakeRow().gameObject().SetActive(i % 2 == 0);
        auto& player = h.scene().CreateGameObject("Player");
        player.AddComponent<PlayerStatsManager>().playerData = &character;
        // The list sits on a hidden panel: the broadcast reaches it all the same.
        auto& panel = h.scene().CreateGameObject("HiddenPanel");
        // Deactivated before the display is added, so the component is on an inactive object from
        // the start.
        panel.SetActive(false);
        panel.AddComponent<PlayerStatsDisplay>().playerStatContainersParent = *list;
    }
    // A single frame has to be enough for the player's stats to reach the display.
    h.Step(1);
    const std::vector<StatContainer*> rows = Rows();
    for (size_t i = 0; i < kAllStats.size(); ++i) {
        SCOPED_TRACE(ToString(kAllStats[i]));
        EXPECT_TRUE(rows[i]->gameObject().activeSelf());
        EXPECT_EQ(rows[i]->statImage->sprite, "Icons/Stats/" + ToString(kAllStats[i]));
    }
    EXPECT_EQ(rows[0]->statText->text, "Attack");
    EXPECT_EQ(rows[0]->statValueText->text, "10.00");
    EXPECT_EQ(rows[0]->statValueText->color, StatContainer::positiveColor);
    EXPECT_EQ(rows[7]->statText->text, "Health Recovery Speed");
    // Armor is -5, but a coloured row drops the minus and leaves the sign to the colour.
    EXPECT_EQ(rows[8]->statValueText->text, "5.00");
    EXPECT_EQ(rows[8]->statValueText->color, StatContainer::negativeColor);
    EXPECT_EQ(rows[9]->statValueText->text, "0.25");
    // This stat was not authored above, so it shows as zero in the neutral colour.
    EXPECT_EQ(rows[11]->statValueText->color, StatContainer::neutralColor);
    EXPECT_FALSE(rows[12]->gameObject().activeSelf());
    EXPECT_FALSE(rows[13]->gameObject().activeSelf());
    // Filling rows that already exist leaves their size cap alone in this frame, spare rows
    // included.
    for (StatContainer* row : rows) EXPECT_EQ(row->statText->fontSizeMax, StatContainerPrefab::maxFontSize);
}

}  // namespace

// The scene's list of components in creation order: places found from stale guesses after
// holes are closed, ready marks kept through the moves, and walks that see the marks change.
#include "engine/core/ComponentList.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/core/Component.h"

namespace {

using engine::Component;
using engine::ComponentList;

// Components and the list of them, with what the list should hold beside it.
struct Model {
    struct Entry {
        Component* component;
        uint64_t number;
        bool listed = true;
        bool ready = false;
        size_t guess = 0;  // where it was when last seen, as the scene remembers it
    };

    void Add() {
        pool.push_back(std::make_unique<Component>());
        const uint64_t number = nextNumber++;
        entries.push_back({pool.back().get(), number});
        entries.back().guess = list.Add(*pool.back(), number);
    }
    size_t Place(Entry& e) {
        const size_t index = list.Find(*e.component, e.number, e.guess);
        if (index != ComponentList::kNowhere) e.guess = index;
        return index;
    }
    // Every listed component is found where it is and only there, with its mark; a walk
    // visits exactly the ready ones in creation order.
    void Check() {
        std::vector<Component*> ready;
        for (Entry& e : entries) {
            const size_t index = Place(e);
            if (!e.listed) {
                EXPECT_EQ(index, ComponentList::kNowhere);
                continue;
            }
            ASSERT_NE(index, ComponentList::kNowhere);
            EXPECT_EQ(list.at(index), e.component);
            EXPECT_EQ(list.IsReady(index), e.ready);
            if (e.ready) ready.push_back(e.component);
        }
        std::vector<Component*> walked;
        list.ForEachReady(ComponentList::kNowhere, [&](size_t index) { walked.push_back(list.at(index)); });
        EXPECT_EQ(walked, ready);
        EXPECT_EQ(list.AnyReady(), !ready.empty());
    }

    std::vector<std::unique_ptr<Component>> pool;
    std::vector<Entry> entries;
    ComponentList list;
    uint64_t nextNumber = 0;
};

// Rounds of additions, leaves and marks, in several mixes, with the holes closed whenever
// they are a quarter of the list; each round's guesses are the places of the round before.
TEST(ComponentList, FindsEveryComponentAndItsMarkThroughLeavesAndCompaction) {
    struct Mix {
        int adds;
        int leavesPerHundred;
        int marksPerHundred;
    };
    for (const Mix mix : {Mix{70, 10, 50}, Mix{40, 60, 30}, Mix{130, 30, 90}, Mix{5, 90, 50}}) {
        SCOPED_TRACE(::testing::Message() << mix.adds << " adds, " << mix.leavesPerHundred << "% leave");
        Model m;
        std::mt19937 random(11);
        std::uniform_int_distribution<int> percent(0, 99);
        for (int round = 0; round < 12; ++round) {
            for (int i = 0; i < mix.adds; ++i) m.Add();
            for (Model::Entry& e : m.entries) {
                if (!e.listed) continue;
                const size_t index = m.Place(e);
                if (percent(random) < mix.leavesPerHundred) {
                    m.list.Remove(index);
                    e.listed = false;
                    e.ready = false;
                } else if (percent(random) < mix.marksPerHundred) {
                    e.ready = !e.ready;
                    m.list.SetReady(index, e.ready);
                }
            }
            m.Check();
            m.list.CompactIfSparse();
            m.Check();
        }
    }
}

// A walk reads the marks as it goes: a mark set or cleared by an earlier visit counts for the
// places after it, not for those before; places added during the walk are visited when the
// walk is open-ended and not when it has a limit.
TEST(ComponentList, WalkSeesMarksChangedByEarlierVisits) {
    for (const bool openEnded : {true, false}) {
        SCOPED_TRACE(openEnded ? "open-ended walk" : "walk up to the places at its start");
        Model m;
        for (int i = 0; i < 140; ++i) m.Add();
        for (size_t i : {3u, 63u, 64u, 70u, 100u}) m.list.SetReady(i, true);
        std::vector<size_t> visited;
        const size_t limit = openEnded ? ComponentList::kNowhere : m.list.size();
        m.list.ForEachReady(limit, [&](size_t index) {
            visited.push_back(index);
            if (index == 3) {
                m.list.SetReady(2, true);    // before: not this walk
                m.list.SetReady(64, false);  // after, in the next word: skipped
                m.list.SetReady(65, true);   // after: visited
                m.list.SetReady(139, true);  // the last place: visited
            }
            if (index == 63) m.list.SetReady(63, false);  // its own mark: the walk goes on
            if (index == 70) {
                m.list.SetReady(71, true);
                m.Add();
                m.list.SetReady(m.list.size() - 1, true);  // a newcomer, ready at once
            }
        });
        std::vector<size_t> expected{3, 63, 65, 70, 71, 100, 139};
        if (openEnded) expected.push_back(140);
        EXPECT_EQ(visited, expected);
    }
}

}  // namespace

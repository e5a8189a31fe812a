/*
 * Checks that an event calls its handlers in the order they were connected, and that the
 * Connection returned by Connect keeps a handler attached. Destroying or disconnecting that object
 * detaches the handler, while moving it passes the hold on. Handlers may connect and disconnect
 * during a raise, and a connection may outlive its event.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Event.h"

namespace {

TEST(Event, HandlersRunInConnectionOrderWithArguments) {
    engine::Event<int, bool> ev;
    std::vector<int> seen;
    auto a = ev.Connect([&](int v, bool) { seen.push_back(v); });
    auto b = ev.Connect([&](int v, bool flag) { seen.push_back(flag ? v * 10 : -v); });
    ev.Invoke(3, true);
    EXPECT_EQ(seen, (std::vector<int>{3, 30}));
}

TEST(Event, ConnectionDisconnectsWhenDestroyedOrMoved) {
    engine::Event<> ev;
    int calls = 0;
    {
        auto c = ev.Connect([&] { ++calls; });
        engine::Connection moved = std::move(c);
        ev.Invoke();
        EXPECT_EQ(ev.ListenerCount(), 1u);
    }
    ev.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ev.ListenerCount(), 0u);
}

TEST(Event, HandlerDisconnectingItselfAndAnotherDuringRaise) {
    engine::Event<> ev;
    std::vector<char> order;
    std::optional<engine::Connection> a, b, c;
    // Lives outside the handler, since a local connection would detach the new handler as soon as
    // b returned.
    engine::Connection late;
    a = ev.Connect([&] {
        order.push_back('a');
        a->Disconnect();  // itself
        c->Disconnect();  // one that has not run yet
    });
    b = ev.Connect([&] {
        order.push_back('b');
        // Connected during a raise: first called by the next raise.
        late = ev.Connect([&] { order.push_back('l'); });
    });
    c = ev.Connect([&] { order.push_back('c'); });
    ev.Invoke();
    EXPECT_EQ(order, (std::vector<char>{'a', 'b'}));
    order.clear();
    // Leaves the late handler as the sole listener, because a and c went during the first raise.
    b->Disconnect();
    ev.Invoke();
    EXPECT_EQ(order, (std::vector<char>{'l'}));
}

TEST(Event, ConnectionOutlivingItsEventIsHarmless) {
    engine::Connection c;
    {
        engine::Event<> ev;
        c = ev.Connect([] {});
        EXPECT_TRUE(c.connected());
    }
    EXPECT_FALSE(c.connected());
    c.Disconnect();
}

}  // namespace

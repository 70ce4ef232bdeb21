/*
 * Tests that an event's listeners may add and remove listeners, themselves included, while the
 * event is calling them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UIEvent.h"

TEST(UIEventTest, ListenersChangingTheListDuringACall) {
    eng::UIEvent<int> ev;
    std::vector<std::string> got;
    int second = 0;
    ev.AddListener([&](int v) {
        got.push_back("a" + std::to_string(v));
        // Removing a later listener stops it at once; an added one waits for the next call.
        ev.RemoveListener(second);
        // Each call of the first listener adds one more "c", so the second Invoke prints "c2"
        // once, from the first addition.
        ev.AddListener([&](int w) { got.push_back("c" + std::to_string(w)); });
    });
    second = ev.AddListener([&](int v) { got.push_back("b" + std::to_string(v)); });
    int self = 0;
    self = ev.AddListener([&](int v) {
        got.push_back("d" + std::to_string(v));
        ev.RemoveListener(self);
    });
    ev.Invoke(1);
    EXPECT_EQ(got, (std::vector<std::string>{"a1", "d1"}));
    // Left are "a" and the added "c".
    EXPECT_EQ(ev.ListenerCount(), 2);
    got.clear();
    ev.Invoke(2);
    EXPECT_EQ(got, (std::vector<std::string>{"a2", "c2"}));
    ev.RemoveAllListeners();
    ev.Invoke(3);
    EXPECT_EQ(ev.ListenerCount(), 0);
}

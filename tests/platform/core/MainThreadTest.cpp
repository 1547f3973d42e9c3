/*
 * Checks how work posted from another thread is run later by a call on this one.
 */
#include <thread>

#include <gtest/gtest.h>

#include "platform/core/async/MainThread.h"
#include "tests/support/LoggedErrors.h"

namespace vt {

TEST(MainThread, RunsPostedWorkInOrderPastAFailureAndLeavesNewWorkForTheNextCall) {
    std::string trace;
    std::jthread([&] {
        MainThread::Post([] { throw std::runtime_error("broken"); });
        // The throw before this job must not stop it from running in the same call.
        MainThread::Post([&] {
            trace += 'a';
            // Posted while RunPosted is at work, so it waits for the next call.
            MainThread::Post([&] { trace += 'b'; });
        });
    }).join();

    ExpectError("broken");
    MainThread::RunPosted();
    EXPECT_EQ(trace, "a");
    MainThread::RunPosted();
    EXPECT_EQ(trace, "ab");
}

}  // namespace vt

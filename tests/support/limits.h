#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <functional>

namespace kolt {

/// In the child of a death test: limits the growth of the address space to `moreBytes` and the processor time to
/// `cpuSeconds`, does the work and ends, with 0 when the work returned true. What it took goes to a file that
/// reportBounded() shows. With KOLT_UNBOUNDED set in the environment only a processor time of ten minutes is
/// limited, so that the same work can be measured where it takes far more.
[[noreturn]] void runBounded(qint64 moreBytes, int cpuSeconds, const std::function<bool()>& work);

/// Makes the peak resident size that the kernel keeps start again from the present size.
void restartPeak();

/// Shows the wall time and peak resident memory of the last runBounded() of this test, and how far the peak rose
/// above what the child had when the work began, and forgets them.
void reportBounded();

} // namespace kolt

/// Expects the work to succeed within the limits, in a child process; the test's own state stays as it was.
#if defined(__SANITIZE_ADDRESS__)
#define EXPECT_BOUNDED(moreBytes, cpuSeconds, work)                                                                    \
    do {                                                                                                               \
        [[maybe_unused]] const std::function<bool()> unmeasured = work;                                                \
        GTEST_SKIP() << "the address sanitizer reserves more address space than any limit allows";                     \
    } while (false)
#else
#define EXPECT_BOUNDED(moreBytes, cpuSeconds, work)                                                                    \
    do {                                                                                                               \
        GTEST_FLAG_SET(death_test_style, "threadsafe");                                                                \
        EXPECT_EXIT(::kolt::runBounded(moreBytes, cpuSeconds, work), testing::ExitedWithCode(0), "");                  \
        ::kolt::reportBounded();                                                                                       \
    } while (false)
#endif

/*
 * Runs work in a child process under limits of memory and processor time, and passes its figures
 * to the test process through a file in the temporary folder. The file is named by the test
 * process's id, which the child gets from getppid() and the parent from getpid().
 */
#include "support/limits.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <sys/resource.h>
#include <unistd.h>

#include <iostream>

namespace kolt {

namespace {

constexpr qint64 megabyte = 1024 * 1024;

/// The address space that the process already has, in bytes.
rlim_t addressSpaceInUse()
{
    QFile statm("/proc/self/statm");
    statm.open(QIODevice::ReadOnly);
    return statm.readAll().split(' ').value(0).toULongLong() * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

/// The resident size now, in bytes.
qint64 residentSize()
{
    QFile statm("/proc/self/statm");
    statm.open(QIODevice::ReadOnly);
    return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

// Sets the hard limit with the soft one, so an ordinary process cannot raise it again.
void limit(int resource, rlim_t most)
{
    const rlimit bound{most, most};
    setrlimit(resource, &bound);
}

/// Where the child of the test process with this id leaves its figures.
QString reportPath(pid_t testProcess)
{
    return QDir::temp().filePath(QString("kolt-bounded-%1").arg(testProcess));
}

} // namespace

void restartPeak()
{
    // Writing 5 here resets the kernel's peak; where the file does not open, the old peak stays.
    QFile clearRefs("/proc/self/clear_refs");
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

void runBounded(qint64 moreBytes, int cpuSeconds, const std::function<bool()>& work)
{
    constexpr int longestUnbounded = 600;
    if (qEnvironmentVariableIsSet("KOLT_UNBOUNDED")) {
        limit(RLIMIT_CPU, longestUnbounded);
    } else {
        // The limit is for the whole process, so what is mapped already is added to the allowance.
        limit(RLIMIT_AS, addressSpaceInUse() + static_cast<rlim_t>(moreBytes));
        limit(RLIMIT_CPU, static_cast<rlim_t>(cpuSeconds));
    }
    restartPeak();
    const qint64 residentBefore = residentSize();
    QElapsedTimer clock;
    clock.start();
    bool done = false;
    // An exception, such as std::bad_alloc at the limit, counts as not done, and the figures are
    // still written.
    try {
        done = work();
    } catch (...) {
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    QFile report(reportPath(getppid()));
    // Linux gives ru_maxrss in kilobytes: 204800 shows as 200 MB.
    if (report.open(QIODevice::WriteOnly))
        report.write(QString("%1 s, peak %2 MB, %3 MB above the start%4")
                         .arg(clock.elapsed() / 1000.0, 0, 'f', 2)
                         .arg(usage.ru_maxrss / 1024)
                         .arg((usage.ru_maxrss * 1024 - residentBefore) / megabyte)
                         .arg(done ? "" : ", not done")
                         .toUtf8());
    report.close(); // nothing is flushed after _Exit
    std::_Exit(done ? 0 : 1);
}

void reportBounded()
{
    QFile report(reportPath(getpid()));
    if (!report.open(QIODevice::ReadOnly))
        return;
    const QString figures = QString::fromUtf8(report.readAll());
    // Removed, so that a later child that dies without a report does not show these figures.
    report.remove();
    testing::Test::RecordProperty("bounded", figures.toStdString());
    std::cout << "[  BOUNDED ] " << figures.toStdString() << std::endl;
}

} // namespace kolt

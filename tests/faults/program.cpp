/*
 * Turns command-line words into a database location and back, and runs a program's work so that an
 * Error becomes a failing exit code.
 */
#include "program.h"

#include "base/error.h"

#include <QCoreApplication>

#include <iostream>

namespace kolt {

Location locationOf(const QStringList& words)
{
    if (words.value(0) == "sqlite")
        return DatabaseFile{words.value(1)};
    // Any first word but "sqlite" lands here; missing words read as empty strings.
    return DatabaseServer{words.value(1), 5432, words.value(2), "kolt"};
}

QStringList locationArguments(const Location& location)
{
    if (const auto* file = std::get_if<DatabaseFile>(&location))
        return {"sqlite", file->path};
    const auto& server = std::get<DatabaseServer>(location);
    // The port and the last field are dropped, since locationOf() supplies both as constants.
    return {"postgres", server.host, server.database};
}

int runProgram(int argc, char** argv, const std::function<int(const QStringList& arguments)>& work)
{
    const QCoreApplication application(argc, argv);
    try {
        return work(QCoreApplication::arguments());
    } catch (const Error& error) {
        std::cerr << error.text().toStdString() << std::endl;
    }
    return EXIT_FAILURE;
}

} // namespace kolt

/*
 * Runs a Python script as a child process that plays the terminal, takes its port from the first
 * line it prints, and enters a matching record in the company's table. Closing the script's input
 * ends it.
 */
#include "support/card_terminal.h"

#include "base/error.h"
#include "company/company.h"
#include "platform/files.h"
#include "schema/references.h"

#include <QJsonDocument>

namespace kolt {

LoopbackTerminal::LoopbackTerminal(Company& company, const QString& name, Mode mode)
{
    // Indexed by the value of Mode, so the order must follow the enumerators: Streaming is 2 and
    // gives "streaming".
    const char* modes[] = {"paying", "silent", "streaming", "cut"};
    m_process.start("/usr/bin/python3", {KOLT_CARD_TERMINAL, m_folder.path(), password, modes[int(mode)]});
    // A partial line is not enough, as the port is read from it.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead())
            throw Error("The card terminal did not start: " + m_process.readAllStandardError());
    }
    const int port = m_process.readLine().trimmed().toInt();
    Record terminal(Cispterm::table());
    company.db.insert(terminal.set(Cispterm::nazev, name)
                          .set(Cispterm::typ, "COMGATE")
                          .set(Cispterm::ip, "127.0.0.1")
                          .set(Cispterm::port, port));
}

LoopbackTerminal::~LoopbackTerminal()
{
    m_process.closeWriteChannel();
    m_process.waitForFinished();
}

QJsonArray LoopbackTerminal::requests() const
{
    const QString file = m_folder.filePath("requests.json");
    return QFile::exists(file) ? QJsonDocument::fromJson(readFile(file)).array() : QJsonArray();
}

} // namespace kolt

/*
 * Events go into the company's database and diagnostic lines into a text file of the installation,
 * both stamped by the company's clock.
 */
#include "company/event_journal.h"

#include "company/company.h"
#include "platform/machine.h"
#include "schema/system.h"

#include <QFile>

namespace kolt {

void EventJournal::udalost(const QString& text)
{
    if (m_company.db.isReadOnly()) // a file only looked into keeps the events of its own time
        return;
    m_company.db.insert(Record(Zurnal::table())
                            .set(Zurnal::cas, m_company.now())
                            .set(Zurnal::uzivatel, m_company.cUzivatel())
                            .set(Zurnal::stanice, sys_dej_computername())
                            .set(Zurnal::udalost, text));
}

void EventJournal::logger(const QString& text)
{
    // This log lies outside the database, so it also works for a read-only company; if it cannot
    // be opened, the line is dropped silently.
    QFile log(m_company.installation.folder + "/kolt.log");
    if (log.open(QIODevice::Append | QIODevice::Text))
        log.write((m_company.now().toIso() + ' ' + text + '\n').toUtf8());
}

} // namespace kolt

/*
 * Turns each fuzz input into one import and aborts the process when a rule is broken.
 * LLVMFuzzerTestOneInput splits off the first byte and hands the rest to the target's importInput,
 * which runs its import through importRolledBack. The company is judged there while the
 * transaction is still open, because the rollback takes away what the import did.
 */
#include "into_company.h"

#include "base/error.h"
#include "books/invariants.h"
#include "company/company.h"
#include "platform/files.h"

#include <QFile>

#include <cstdlib>
#include <iostream>

namespace kolt {

void fault(const QString& what)
{
    std::cerr << what.toStdString() << std::endl;
    std::abort();
}

void importRolledBack(Company& company, const Fingerprint& before, const std::function<bool()>& import,
                      const QStringList* told)
{
    {
        const Transaction rolledBack(company.db);
        bool took = false;
        try {
            took = import();
        } catch (const Error&) {
            // a refusal, which is what a file that cannot be taken must give
        }
        if (took) {
            QStringList breaches = violatedInvariants(company);
            if (told)
                breaches.removeIf([told](const QString& breach) { return told->contains(breach); });
            if (!breaches.isEmpty())
                fault("taken, with these breaches:\n" + breaches.join('\n'));
        } else if (const QStringList changed = changedTables(before, fingerprint(company.db)); !changed.isEmpty()) {
            fault("refused, and yet these tables changed: " + changed.join(' '));
        }
    }
    // The transaction ends with the block above, so the settings are read again only here; any
    // earlier they would still show what the import wrote.
    company.oFConfig.reload();
}

FileInPlace::FileInPlace(QString path, const QByteArray& bytes) : m_path(std::move(path))
{
    // An existing file of zero bytes is held as an empty array, not as nullopt, so the destructor
    // writes it back instead of removing it.
    if (QFile::exists(m_path))
        m_held = readFile(m_path);
    writeFile(m_path, bytes);
}

FileInPlace::~FileInPlace()
{
    if (m_held)
        writeFile(m_path, *m_held);
    else
        QFile::remove(m_path);
}

} // namespace kolt

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (const QString seeds = qEnvironmentVariable("KOLT_FUZZ_SEEDS"); !seeds.isEmpty())
        kolt::fuzzing::writeSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 0)
        kolt::fuzzing::importInput(data[0], QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    return 0;
}

#include "rolled_back.h"

#include "base/error.h"
#include "books/invariants.h"
#include "company/company.h"

#include <cstdlib>
#include <iostream>

namespace kolt {

void fault(const QString& what)
{
    std::cerr << what.toStdString() << std::endl;
    std::abort();
}

void importRolledBack(Company& company, const Fingerprint& before, const std::function<bool()>& import)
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
            if (const QStringList breaches = violatedInvariants(company); !breaches.isEmpty())
                fault("taken, with these breaches:\n" + breaches.join('\n'));
        } else if (const QStringList changed = changedTables(before, fingerprint(company.db)); !changed.isEmpty()) {
            fault("refused, and yet these tables changed: " + changed.join(' '));
        }
    }
    company.oFConfig.reload();
}

} // namespace kolt

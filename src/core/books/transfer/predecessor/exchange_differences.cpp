#include "books/transfer/predecessor/exchange_differences.h"

#include "books/transfer/predecessor/run.h"
#include "company/company.h"

namespace kolt::predecessor {

namespace {

/// The cases, each posted by a document kind (Dr), a debit account (Md) and a credit account (D).
const char* const cases[] = {"KuVysZis", "KuVysZtr", "KuPriZis", "KuPriZtr", "RoPokZis", "RoPokZtr", "RoZavPas",
                             "RoZavAkt", "RoZavRez", "RoPohPas", "RoPohAkt", "RoPohRez", "RoBanZis", "RoBanZtr"};

} // namespace

bool takesExchangeDifferences(const Run& run)
{
    return run.pelmar || run.taxRecords;
}

void loadExchangeDifferences(Run& run)
{
    const SourceTable* table = run.folder.table("KurzRozd");
    if (!table)
        return;
    const std::vector<SourceRecord> records = table->records();
    if (records.empty())
        return;
    const SourceRecord& first = records.front();
    for (const QString posting : cases)
        for (const QString part : {"Dr", "Md", "D"})
            if (const QString field = posting + part; table->has(field, Type::Text))
                run.company.oFConfig.setValue(*findSetting("cVrk" + field), Value(first.text(field)));
    run.folder.release("KurzRozd");
}

} // namespace kolt::predecessor

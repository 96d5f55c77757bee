#include "books/transfer/predecessor/exchange_differences.h"

#include "books/transfer/predecessor/run.h"
#include "company/company.h"

namespace kolt::predecessor {

namespace {

/// The cases, each posted by a document kind (Dr), a debit account (Md) and a credit account (D).
const char* const cases[] = {"KuVysZis", "KuVysZtr", "KuPriZis", "KuPriZtr", "RoPokZis", "RoPokZtr", "RoZavPas",
                             "RoZavAkt", "RoZavRez", "RoPohPas", "RoPohAkt", "RoPohRez", "RoBanZis", "RoBanZtr"};

/// The postings from the first record, for each case that the version keeps; a table without records changes none.
void takePostings(Run& run, const SourceTable& table)
{
    const std::vector<SourceRecord> records = table.records();
    if (records.empty())
        return;
    const SourceRecord& first = records.front();
    for (const QString posting : cases)
        for (const QString part : {"Dr", "Md", "D"})
            if (const QString field = posting + part; table.has(field, Type::Text)) {
                const SettingInfo& setting = *findSetting("cVrk" + field);
                run.company.oFConfig.setValue(setting, Value(first.textFor(field, setting.shape.width)));
            }
}

} // namespace

void loadExchangeDifferences(Run& run)
{
    if (const SourceTable* table = run.folder.table("KurzRozd"))
        takePostings(run, *table);
    run.folder.release("KurzRozd");
}

} // namespace kolt::predecessor

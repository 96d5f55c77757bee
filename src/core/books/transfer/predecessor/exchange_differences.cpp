#include "books/transfer/predecessor/exchange_differences.h"

#include "books/transfer/predecessor/run.h"
#include "company/company.h"

namespace kolt::predecessor {

namespace {

/// How the closing list names the table's first record, and what it tells after it where it does not read.
const QString exchangeRegister = "Zaúčtování kurzových rozdílů";
const QString firstNotRead = "první záznam nelze přečíst; nastavení zaúčtování kurzových rozdílů nebylo převzato, "
                             "firma si ponechává své.";

/// The cases, each posted by a document kind (Dr), a debit account (Md) and a credit account (D).
const char* const cases[] = {"KuVysZis", "KuVysZtr", "KuPriZis", "KuPriZtr", "RoPokZis", "RoPokZtr", "RoZavPas",
                             "RoZavAkt", "RoZavRez", "RoPohPas", "RoPohAkt", "RoPohRez", "RoBanZis", "RoBanZtr"};

/// The postings from the first record, for each case that the version keeps; a table without records changes none,
/// and nor does a first record of which a value cannot be read, which is left out and named.
void takePostings(Run& run, const SourceTable& table)
{
    const std::vector<SourceRecord> records = table.records();
    if (records.empty())
        return;
    const SourceRecord& first = records.front();
    std::vector<std::pair<const SettingInfo*, QString>> postings;
    const bool read = readsForSettings(run, first, exchangeRegister, [&] {
        for (const QString posting : cases)
            for (const QString part : {"Dr", "Md", "D"})
                if (const QString field = posting + part; table.has(field, Type::Text)) {
                    const SettingInfo& setting = *findSetting("cVrk" + field);
                    postings.emplace_back(&setting, first.textFor(field, setting.shape.width));
                }
    });
    if (!read) {
        run.settingsLeftOut.push_back({exchangeRegister, {}, firstNotRead});
        return;
    }
    for (const auto& [setting, text] : postings)
        run.company.oFConfig.setValue(*setting, Value(text));
}

} // namespace

void loadExchangeDifferences(Run& run)
{
    if (const SourceTable* table = run.folder.table("KurzRozd"))
        takePostings(run, *table);
    run.folder.release("KurzRozd");
}

} // namespace kolt::predecessor

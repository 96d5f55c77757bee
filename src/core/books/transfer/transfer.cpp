/*
 * Holds what the imports share: the options for a transfer, the tables its package is made of,
 * whether its documents post automatically, and the saving of records with their refusals.
 * storeEach drives the saving: it gathers reasons in RefusedDocuments, which throws one
 * RefusedPackage at the end if there are any. The options come from a setting found by the
 * transfer's code, or from the transfer itself where it has none.
 */
#include "books/transfer/transfer.h"

#include "books/batch.h"
#include "company/company.h"
#include "company/keys/edition.h"

namespace kolt {

namespace {

bool hasOptions(const Company& company, const Transfer& transfer)
{
    // The payroll product takes these lists by their key alone. Its partners come with the jobs, under the partners'
    // own setting.
    static const QStringList prihrej_uni{"banucty", "cisstred", "cisks"};
    return transfer.prihr_code != 0 && !(company.isPayroll() && prihrej_uni.contains(transfer.table.name()));
}

} // namespace

namespace {

/// The refused records as the user reads them: the first ten, and how many more there are.
QString listed(const QStringList& refused)
{
    // Thirteen refusals give ten lines and a closing line that counts 3 more.
    constexpr qsizetype shown = 10;
    QStringList text{"Tyto záznamy nelze uložit tak, jak přišly:"};
    text << refused.first(std::min(shown, refused.size()));
    if (refused.size() > shown)
        text << QString("Dalších takových záznamů: %1.").arg(refused.size() - shown);
    return text.join("\n");
}

} // namespace

// The base is initialised first, so it reads the list before the move. The reasons are then made
// from the member, which must therefore be declared ahead of them.
RefusedPackage::RefusedPackage(QStringList refused)
    : Refusal("Import nebyl proveden, žádný záznam nebyl uložen. " + listed(refused), "Import"),
      m_refused(std::move(refused)), m_reasons(listed(m_refused))
{}

void RefusedDocuments::add(const Record& document, const QStringList& reasons)
{
    // Accepted documents count too, so the number passed to nameByKey is the document's place in
    // the package, from 1.
    ++m_seen;
    if (!reasons.isEmpty())
        m_lines << nameOf(document) + ": " + reasons.join(" ");
}

QString RefusedDocuments::nameOf(const Record& document) const
{
    return nameByKey(document, m_key, m_seen);
}

void RefusedDocuments::refuseAny() const
{
    if (!m_lines.isEmpty())
        throw RefusedPackage(m_lines);
}

// Each record is checked just before its own write, so its check can see the records written
// before it. A refusal does not stop the loop, and the user gets all of them at once. The throw
// comes after the accepted records were written, so the caller needs a transaction that undoes
// them.
void storeEach(Columns key, Records& incoming, const Progress& progress,
               const std::function<QStringList(const Record&)>& refusals, const std::function<void(Record&)>& write)
{
    RefusedDocuments refused(std::move(key));
    qint64 done = 0;
    for (Record& record : incoming) {
        const QStringList reasons = refusals(record);
        refused.add(record, reasons);
        if (reasons.isEmpty())
            write(record);
        progress(++done, std::ssize(incoming));
    }
    refused.refuseAny();
}

bool asksToReplace(const Company& company, const Transfer& transfer)
{
    return !hasOptions(company, transfer) && transfer.present == PresentRecords::Ask;
}

ImportOptions importOptions(Company& company, const Transfer& transfer)
{
    // Without a code only replacing is decided, and the other options keep their defaults.
    if (!hasOptions(company, transfer))
        return {.prihr_mazat = transfer.present == PresentRecords::AreReplaced};
    const SettingInfo* setting = findSetting("nVrkPrihrej" + QString::number(transfer.prihr_code));
    KOLT_ASSERT(setting);
    const int bits = company.oFConfig.value(*setting).integer();
    // The setting packs four switches: 5 is 4 + 1, which turns on prihr_mazat and prihr_uctovat.
    return {.prihr_mazat = bool(bits & 1),
            .prihr_ponechat = bool(bits & 2),
            .prihr_uctovat = bool(bits & 4),
            .prihr_datovat = bool(bits & 8)};
}

std::optional<Journal> packageJournal(const Company& company, const Transfer& transfer)
{
    // The journal is chosen from a blank record of the table, not from a document of the package.
    return transfer.carriesJournal ? std::optional(journalOf(company, Record(transfer.table))) : std::nullopt;
}

const PostingSource* postingSourceOf(const Transfer& transfer)
{
    const auto found = std::ranges::find(postingSources(), transfer.table.name(), &PostingSource::table);
    return found == postingSources().end() ? nullptr : &*found;
}

bool postsAutomatically(const Company& company, const Transfer& transfer)
{
    const PostingSource* source = postingSourceOf(transfer);
    // A source without a switch of its own posts automatically; a table without a source does not.
    return source && (!source->automatic || company[*source->automatic]);
}

Transfer::PackageHook requireSource(const Table& table)
{
    // The hook keeps a reference, so the table must outlive the transfer.
    return [&table](Company&, Package& package) {
        if (!package.has(table))
            throw Refusal("Zdrojový soubor nebyl nalezen, data nebudou přihrána!", "Import dat");
    };
}

std::vector<PackageTable> coprevadet(const Company& company, const Transfer& transfer)
{
    std::vector<PackageTable> list;
    if (const auto journal = packageJournal(company, transfer)) {
        // Tax records keep the documents in a journal of their own, which packages of full books lack.
        const bool required = transfer.requiresJournal && !company[lVrkDanEvid];
        const Presence presence = required ? Presence::Required : Presence::Optional;
        list = {{journal->documents, presence}, {journal->lines, presence}};
    }
    // The order is journal, main table, rows; renumber takes the journal from the front.
    list.emplace_back(transfer.table);
    list.insert(list.end(), transfer.rows.begin(), transfer.rows.end());
    return list;
}

} // namespace kolt

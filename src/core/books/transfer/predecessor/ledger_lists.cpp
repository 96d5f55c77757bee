#include "books/transfer/predecessor/ledger_lists.h"

#include "books/transfer/predecessor/run.h"
#include "company/business_year.h"
#include "company/company.h"
#include "company/keys/identity.h"
#include "schema/ledger.h"

namespace kolt::predecessor {

namespace {

/// The balance of an off-balance account; after a closing it is the account's opening side, and the turnovers start
/// at zero.
void convertOffBalanceAccount(Run& run, const SourceRecord& source, Record& account)
{
    const Decimal balance =
        source.number("MDpoc") + source.number("Kcs") - source.number("Dpoc") - source.number("KcsD");
    account.set(Uct6::zustatek, balance);
    if (!run.clean)
        return;
    account.set(Uct6::kcs, Decimal()).set(Uct6::kcsd, Decimal());
    account.set(Uct6::mdpoc, balance.isNegative() ? Decimal() : balance);
    account.set(Uct6::dpoc, balance.isNegative() ? balance.abs() : Decimal());
}

/// The return's options are 1 for no and 2 for yes; the predecessor kept no as 0.
int option(const SourceRecord& source, const QString& field)
{
    return source.number(field).isZero() ? 1 : 2;
}

void convertTaxReturn(Run&, const SourceRecord& source, Record& taxReturn)
{
    taxReturn.set(Uct4::slevyrucne, option(source, "SlevPr"))
        .set(Uct4::pausalem, option(source, "Pausal"))
        .set(Uct4::pausalem9, option(source, "Pausal9"));
}

/// A record of the attachment as the predecessor kept it, or left out where a value cannot be stored as it came;
/// whether it was stored.
bool takeAttachmentRecord(Run& run, const SourceRecord& source, Record& record, const QString& key)
{
    run.reasons.clear();
    copyByName(source, record, {}, run.reasons);
    if (!run.reasons.isEmpty()) {
        run.leftOut.push_back({record.table().caption(), key, run.reasons.front()});
        return false;
    }
    run.insert(record);
    return true;
}

} // namespace

void loadAttachment5(Run& run)
{
    // Only a public-sector organisation keeps the attachment; another, or a predecessor without it, keeps its own.
    const SourceTable* header = run.folder.table("Pri5");
    if (run.company[nVrkTypOrg] != OrganisationType::PublicSector || !header)
        return;
    Database& db = run.company.db;
    db.remove(Query(Pri5::table()));
    Id kept = 0;
    // The lines belong to the header stored last; one left out gives them none.
    header->forEach([&](const SourceRecord& source) {
        Record record(Pri5::table());
        if (takeAttachmentRecord(run, source, record, QString("záznam %1").arg(source.number())))
            kept = record.id();
    });
    const SourceTable* lines = run.folder.table("Pri5e");
    if (!lines)
        return;
    db.remove(Query(Pri5e::table()));
    lines->forEach([&](const SourceRecord& source) {
        const QString key = QString("řádek %1").arg(source.number());
        if (kept == 0) // a line without its header has nothing to belong to, and is named
            return run.leftOut.push_back({Pri5e::table().caption(), key, "patří k příloze 5, která nebyla převzata."});
        Record line(Pri5e::table());
        line.set(Pri5e::id_hlava, kept);
        takeAttachmentRecord(run, source, line, key);
    });
}

Loader offBalanceAccounts()
{
    return {.kept = Kept::InLedgers,
            .source = "Uct6",
            .target = &Uct6::table(),
            .emptied = {&Uct6::table()},
            .keyWord = "účet",
            .keyField = "Ucet",
            .convert = convertOffBalanceAccount};
}

Loader offBalanceRecords()
{
    return {.kept = Kept::InLedgers,
            .source = "Uct7",
            .target = &Uct7::table(),
            .emptied = {&Uct7::table()},
            .keyWord = "doklad",
            .keyField = "Doklad",
            // The settings make the processed year the new one before the loaders run: what a closing keeps is
            // what lies after the year closed, from the new year's first day on.
            .keptByCleaning = [](Run& run, const SourceRecord& source) {
                return source.date("Datum") >= DejHRod(run.company);
            }};
}

Loader taxReturn()
{
    return {.kept = Kept::InLedgers,
            .source = "Uct4",
            .target = &Uct4::table(),
            .emptied = {&Uct4::table()},
            .keyWord = "přiznání",
            .renames = {{"odc1pop", "OdcTxt1"},
                        {"odc2pop", "OdcTxt2"},
                        {"odc3pop", "OdcTxt3"},
                        {"odc4pop", "OdcTxt4"},
                        {"odc5pop", "OdcTxt5"},
                        {"odc6pop", "OdcTxt6"}},
            .convert = convertTaxReturn,
            .withoutSource = [](Run& run) { run.insert(Record(Uct4::table())); }};
}

} // namespace kolt::predecessor

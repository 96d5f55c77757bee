#include "books/transfer/predecessor/journal.h"

#include "books/fields.h"
#include "books/ledger/turnovers.h"
#include "books/transfer/predecessor/run.h"
#include "company/company.h"
#include "schema/bank.h"
#include "schema/cash.h"
#include "schema/general_documents.h"
#include "schema/invoices.h"
#include "schema/ledger.h"
#include "schema/payables.h"
#include "schema/payroll.h"

#include <QRegularExpression>

namespace kolt::predecessor {

namespace {

/// The registers whose documents the journal posts, in the order in which they claim an entry, and their labels.
struct Claimant {
    const Table& documents;
    QString label;
};

const std::vector<Claimant>& claimants()
{
    static const std::vector<Claimant> all{
        {Poklad::table(), "Pokladní deník"},
        {Banka::table(), "Bankovní výpisy"},
        {Poh1::table(), "Vydané faktury"},
        {Zav1::table(), "Přijaté faktury"},
    };
    return all;
}

void convertEntry(Run& run, const SourceRecord& source, Record& entry)
{
    const Date date = source.date("Datum");
    entry.set(Uct2::datpripad, date)
        .set(Uct2::obdobi, date.isEmpty() ? QString() : QString("%1").arg(date.month(), 2, 10, QChar('0')))
        .set(Uct2::schvaleno, true)
        .set(Uct2::zdroj, QString("Převod"))
        .set(Uct2::puvsloz, source.flag("Sloz"));
    (void)run;
}

void addLine(Run& run, const SourceRecord& source, Record& entry, int)
{
    Record line(Uct2r::table());
    QStringList tooWide;
    copyByName(source, line, {}, tooWide);
    line.set(Uct2r::id_hlava, entry.id());
    run.company.db.insert(line);
    run.journal.insert(source.number(), entry.id());
}

/// Moves what hangs on a folded entry to the one that takes it: its lines, and the documents that it posted.
void moveTo(Run& run, Id folded, Id base)
{
    Database& db = run.company.db;
    db.update(Query(Uct2r::table()).where(Uct2r::id_hlava == folded), {{Uct2r::id_hlava, base}});
    for (const Claimant& claimant : claimants())
        db.update(Query(claimant.documents).where(field::id_denik == folded), {{field::id_denik, base}});
    db.remove(Uct2::table(), folded);
}

/// The number that an entry of the VAT extends: "25100001" of "25100001*".
QString extendedNumber(const QString& number)
{
    const qsizetype star = number.indexOf('*');
    return star > 0 ? number.left(star) : QString();
}

} // namespace

Loader chartOfAccounts()
{
    return {.source = "Osnova",
            .target = &Uctosn::table(),
            .emptied = {&Uctosn::table()},
            .keyWord = "účet",
            .keyField = "Klic",
            .renames = {{"ucet", "Klic"}}};
}

Loader accounts()
{
    return {.source = "Uct1",
            .target = &Uct1::table(),
            .emptied = {&Uct1::table()},
            .keyWord = "účet",
            .keyField = "Klic",
            .renames = {{"ucet", "Klic"}, {"mdpoc", "MdPoc"}, {"dpoc", "DPoc"}}};
}

Loader journal()
{
    return {.source = "Uct2",
            .target = &Uct2::table(),
            .emptied = {&Uct2r::table(), &Uct2::table()},
            .keyWord = "doklad",
            .keyField = "Doklad",
            .keptByCleaning = [](Run&, const SourceRecord&) { return false; },
            .convert = convertEntry,
            .complete = addLine};
}

void foldJournal(Run& run)
{
    Database& db = run.company.db;
    // The first live entry of each kind and number takes the others: those of its VAT, and those of a composite
    // entry, with all their lines and the documents that they posted.
    QHash<QString, Record> bases;
    const auto keyOf = [](const QString& kind, const QString& number) { return kind + '\n' + number; };
    db.forEach(Query(Uct2::table()).orderBy(idColumn), [&](const Record& entry) {
        const QString key = keyOf(entry[Uct2::druh], entry[Uct2::doklad]);
        if (!bases.contains(key))
            bases.insert(key, entry);
    });
    for (const Record& entry : db.select(Query(Uct2::table()).orderBy(idColumn))) {
        const QString extended = extendedNumber(entry[Uct2::doklad]);
        const QString key = keyOf(entry[Uct2::druh], extended.isEmpty() ? entry[Uct2::doklad] : extended);
        const auto base = bases.find(key);
        if (base == bases.end() || base->id() == entry.id() || (extended.isEmpty() && !(*base)[Uct2::puvsloz]))
            continue;
        const Record before = *base;
        base->set(Uct2::kcs, (*base)[Uct2::kcs] + entry[Uct2::kcs]);
        db.update(before, *base);
        moveTo(run, entry.id(), base->id());
    }
}

void labelJournal(Run& run)
{
    Database& db = run.company.db;
    QSet<Id> claimed;
    for (const Claimant& claimant : claimants())
        db.forEach(Query(claimant.documents).where(field::id_denik != Id(0)).orderBy(idColumn),
                   [&](const Record& document) {
                       const Id entry = document[field::id_denik];
                       if (claimed.contains(entry))
                           return;
                       claimed.insert(entry);
                       db.update(Query(Uct2::table()).where(idColumn == entry),
                                 {{Uct2::zdroj, claimant.label}, {Uct2::doklad, document[field::doklad]}});
                   });
}

void claimUnclaimedEntries(Run& run)
{
    Database& db = run.company.db;
    static const QRegularExpression payroll("^M-(\\d{2})/(\\d{4})$");
    db.remove(Query(Mzd6r::table()));
    db.remove(Query(Mzd6::table()));
    db.remove(Query(Uct5r::table()));
    db.remove(Query(Uct5::table()));
    for (const Record& entry :
         db.select(Query(Uct2::table()).where(Uct2::zdroj == QString("Převod")).orderBy(idColumn))) {
        const auto closing = payroll.match(entry[Uct2::doklad]);
        Record claimed(closing.hasMatch() ? Mzd6::table() : Uct5::table());
        for (const ColumnInfo& info : claimed.table().columns())
            if (entry.table().has(info.column) && info.name != "id")
                claimed.setValue(info.column, entry.value(info.column));
        claimed.set(field::id_denik, entry.id());
        QString label;
        if (closing.hasMatch()) {
            claimed.set(Mzd6::mesic, closing.captured(1))
                .set(Mzd6::rok, closing.captured(2))
                .set(Mzd6::datzaver, entry[Uct2::datum]);
            label = "Měsíční závěrka mezd";
        } else {
            claimed.set(Uct5::pv, QString("N"))
                .set(Uct5::kdo, entry[Uct2::firma])
                .set(Uct5::zaklad0, entry[Uct2::kcs])
                .set(Uct5::uskut, entry[Uct2::datpripad]);
            label = "Všeobecné účetní doklady";
        }
        db.insert(claimed);
        db.update(Query(Uct2::table()).where(idColumn == entry.id()), {{Uct2::zdroj, label}});
    }
}

void recountTurnovers(Run& run)
{
    if (!run.folder.table("Uct1"))
        return;
    for (const QString& fault : recomputeTurnovers(run.company))
        run.differences << fault;
}

} // namespace kolt::predecessor

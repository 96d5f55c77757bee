/*
 * Rebuilds the expected journal from what the registers of invoices, JSD and other debts still
 * have unpaid. postExpectedJournal empties the two journal tables once, then runs a Posting over
 * each register in turn. For each document with a remainder, Posting splits it into base and VAT,
 * writes one entry with a line for each part that is not zero, and points the document back to the
 * entry. The registers differ only in the table, marks and columns that awaitingRegisters gives
 * them, so the posting itself is the same for all.
 */
#include "books/transfer/predecessor/expected_journal.h"

#include "books/fields.h"
#include "books/transfer/predecessor/journal.h"
#include "books/transfer/predecessor/run.h"
#include "company/company.h"
#include "company/keys/posting.h"
#include "schema/invoices.h"
#include "schema/ledger.h"
#include "schema/other_debts.h"
#include "schema/payables.h"

namespace kolt::predecessor {

namespace {

/// A register whose open documents await their payment, and how its entries name it.
struct AwaitingRegister {
    const Table& documents;
    // Invoices of both directions share "FAK" and other debts share "OST", so a line needs pv
    // beside this mark to tell which register it awaits.
    QString sparevid;
    QString zdroj;
    QString pv;
    Column<QString> partner;
    Column<Date> caseDate;

    bool isReceivable() const { return pv == "P"; }
};

const std::vector<AwaitingRegister>& awaitingRegisters()
{
    // Built at the first call and kept from then on, so the reference that a Posting holds to its
    // register stays valid.
    static const std::vector<AwaitingRegister> all{
        {Zav1::table(), "FAK", "Přijaté faktury", "V", Zav1::nazdod, Zav1::pripad},
        {Zav2::table(), "OST", "Ostatní závazky", "V", Zav2::kdo, field::datum},
        {ZavJcd::table(), "JSD", "Evidence JSD", "V", ZavJcd::nazcel, field::dosla},
        {Poh1::table(), "FAK", "Vydané faktury", "P", Poh1::nazodb, Poh1::pripad},
        {Poh2::table(), "OST", "Ostatní pohledávky", "P", Poh2::kdo, field::datum},
    };
    return all;
}

/// What an entry takes from its document, where the document has it.
const AnyColumn takenFromDocument[] = {field::doklad, field::druh,    field::variabil,
                                       field::stred,  field::zakazka, field::aktivita};
/// What a line takes from its entry.
const AnyColumn takenFromEntry[] = {field::stred, field::zakazka, field::aktivita, field::variabil, field::id_evid};

/// What remains to be paid of a document, split into its VAT and its base: the base first, as far as the remainder
/// goes, and the VAT with what is left over.
struct OpenParts {
    Decimal vat;
    Decimal base;
};

// The two parts add up to the remainder. Of 121 with 21 VAT, 50 paid leaves 71, all of it base; 10
// paid leaves 111, which is 100 base and 11 VAT. A document without both tax columns is all base.
OpenParts openParts(const Record& document)
{
    const Decimal remainder = document[field::kcs] - document[field::zaplkcs];
    const Decimal vat = document.has(field::dan5) && document.has(field::dan22)
                            ? document[field::dan5] + document[field::dan22]
                            : Decimal();
    const Decimal base = document[field::kcs] - vat;
    // Compared by size without the sign, so that a negative document splits the same way: -121
    // unpaid with -21 VAT gives -100 and -21. An overpayment of 10 on 121 gives a base of -10.
    const Decimal basePart = remainder.abs() < base.abs() ? remainder : base;
    return {remainder - basePart, basePart};
}

class Posting {
public:
    Posting(Run& run, const AwaitingRegister& awaiting) : m_run(run), m_awaiting(awaiting)
    {
        const Company& company = run.company;
        m_vatColumn = company[awaiting.isReceivable() ? cVrkSloupecDPHP : cVrkSloupecDPHV];
        m_substituteColumn = awaiting.isReceivable() ? "2.01." : "3.02.";
    }

    /// Posts what each document has open, and points it to its entry.
    void operator()()
    {
        Database& db = m_run.company.db;
        // The links wait here until the walk ends, so that the documents are not updated while
        // they are being read.
        std::vector<std::pair<Id, Id>> entries;
        db.forEach(Query(m_awaiting.documents).orderBy(idColumn), [&](const Record& document) {
            if (const OpenParts open = openParts(document); !(open.vat + open.base).isZero())
                entries.emplace_back(document.id(), post(document, open));
        });
        // Clears the links of the whole register first, so that a settled document points to no
        // entry. After the loop below, this would wipe the new links.
        db.update(Query(m_awaiting.documents), {{field::id_denik, Id(0)}});
        for (const auto& [document, entry] : entries)
            db.update(Query(m_awaiting.documents).where(idColumn == document), {{field::id_denik, entry}});
    }

private:
    Id post(const Record& document, const OpenParts& open)
    {
        Record entry(Uct9::table());
        // The lines get this id too, through takenFromEntry.
        entry.set(Uct9::id_evid, document.id());
        for (const AnyColumn& same : takenFromDocument)
            if (document.table().has(same))
                entry.setValue(same, document.value(same));
        entry.set(Uct9::datum, document[field::datum])
            .set(Uct9::poznamka, document[field::predmet])
            .set(Uct9::firma, document[m_awaiting.partner])
            .set(Uct9::datpripad, document[m_awaiting.caseDate])
            .set(Uct9::zdroj, m_awaiting.zdroj)
            .set(Uct9::kcs, open.vat + open.base)
            .set(Uct9::schvaleno, true);
        // Comes before the lines, which store the entry's id as their id_hlava.
        m_run.insert(entry);
        // The sum of the parts is not zero here, so at least one line follows, and the lines add
        // up to the entry's kcs.
        if (!open.vat.isZero())
            addLine(entry, open.vat, m_vatColumn);
        if (!open.base.isZero())
            addLine(entry, open.base, baseColumn(document[field::druh]));
        return entry.id();
    }

    /// A line takes what it shares with its entry, and names the document that it awaits.
    void addLine(const Record& entry, const Decimal& amount, const QString& column)
    {
        Record line(Uct9r::table());
        for (const AnyColumn& same : takenFromEntry)
            line.setValue(same, entry.value(same));
        line.set(Uct9r::id_hlava, entry.id())
            .set(Uct9r::sloupec, column)
            .set(Uct9r::kcs, amount)
            .set(Uct9r::pv, m_awaiting.pv)
            .set(Uct9r::sparevid, m_awaiting.sparevid);
        m_run.insert(line);
    }

    QString baseColumn(const QString& kind) const
    {
        // A kind that is not found and a kind with an empty column both fall back to the
        // substitute.
        const QString named = kindColumn(m_run, kind).value_or(QString());
        return named.isEmpty() ? m_substituteColumn : named;
    }

    Run& m_run;
    const AwaitingRegister& m_awaiting;
    QString m_vatColumn;
    QString m_substituteColumn;
};

} // namespace

void postExpectedJournal(Run& run)
{
    // Emptied once before the loop, since all the registers write into the same two tables; the
    // lines go before their entries.
    for (const Table* table : {&Uct9r::table(), &Uct9::table()})
        run.company.db.remove(Query(*table));
    for (const AwaitingRegister& awaiting : awaitingRegisters()) {
        run.beginPart("Zapisuji do Očekávaného deníku evidenci " + awaiting.zdroj + "...");
        Posting(run, awaiting)();
        run.endPart();
    }
}

// Equals the number of parts that postExpectedJournal begins and ends.
int awaitingRegisterCount()
{
    return int(awaitingRegisters().size());
}

} // namespace kolt::predecessor

/*
 * Pairs whole money documents with older foreign invoices and advance invoices, one step of a run
 * after another. A step lists the unpaired money of its register, and each listed document gets an
 * OlderPairing of its own, whose prepare() settles under locks what is paid and whose write() then
 * stores the payment, the paid amounts and the marks. A step without a target goes to
 * pairUnmatched() instead, with the rule for customs declarations. The stored pairing mark links
 * the steps: money marked by one is not selected by the next.
 */
#include "books/payments/older_foreign_runs.h"

#include "books/document/document_records.h"
#include "books/posting/posting.h"
#include "books/posting/posting_sources.h"
#include "company/company.h"
#include "company/keys/receivables.h"
#include "schema/foreign_invoices.h"
#include "store/locks.h"

namespace kolt {

namespace {

// The steps keep pointers to these registers, so they have to live as long as the runs do. The
// last flag is false for the customers' registers: the symbol alone finds their documents, which
// is why several partners can turn up under one symbol.
const OlderForeignRegister issued{"Vydané zahraniční faktury", Poh1_z::table(), Poh1p_z::table(), Poh1_z::icoodb,
                                  false};
const OlderForeignRegister issuedAdvances{"Vydané zahraniční zálohové faktury", Poh3_z::table(), Poh3p_z::table(),
                                          Poh3_z::icoodb, false};
// The suppliers' run writes the way of its payments from a statement in small letters.
const OlderForeignRegister received{
    "Přijaté zahraniční faktury", Zav1_z::table(), Zav1p_z::table(), Zav1_z::icodod, true, "banka"};
const OlderForeignRegister receivedAdvances{
    "Přijaté zahraniční zálohové faktury", Zav3_z::table(), Zav3p_z::table(), Zav3_z::icodod, true, "banka"};

/// The money documents that a step takes: of the run's direction, paying nothing yet and naming a symbol.
Filter payingNothing(MoneyDirection pv)
{
    // Both kinds of step select by this filter. It judges the stored mark at the time of listing,
    // so prepare() tests the mark and the trimmed symbol again on the fresh record.
    return field::pv == pv && !Filter(field::sparovano) && field::variabil != QString();
}

/// A customs declaration, found under the customs office and the symbol, is paid once what is paid covers it: by a
/// statement that moved crowns, and by a cash document or set-off with its crowns, whatever its currency.
MatchingRule customsOf(const MoneyRegister& source)
{
    // The register is recognised by its address, so a step has to refer to the very object that
    // setOffs() returns. Set-offs differ from the other money in two points below: the partner has
    // to match exactly, and they pay in every edition.
    const bool setOff = &source == &setOffs();
    return {.target = AppKody::dejSparAlias(PairingCode::Customs, MoneyDirection::Out),
            .choice = Choice::FirstOfKey,
            .currency = source.isReported() ? CurrencyRule::Accounting : CurrencyRule::Any,
            .partner = setOff ? PartnerTest::Exact : PartnerTest::Named,
            .paid = {isCovered, {field::odeslano}},
            .paysInEveryEdition = setOff,
            .keepsOwnText = true};
}

/// One money document of a step, paired with the first open document of the older register that its key finds.
class OlderPairing {
public:
    // The step must name a target, as it is dereferenced here; runOlderForeignMatching() sends the
    // steps without one elsewhere. The step and the listed record are kept by reference and have
    // to outlive the pairing.
    OlderPairing(Company& company, const OlderForeignStep& step, const Record& listed)
        : m_company(company), m_step(step), m_target(*step.target), m_listed(listed), m_locks(company.db)
    {}

    // Returns false where the money has nothing to pay here, and throws where the choice cannot be
    // trusted to stand. Both records are left as write() needs them once it returns true.
    bool prepare()
    {
        // The lock comes before the reading: the listed record dates from the start of the step,
        // and the document may have been paired, changed or deleted since. From the listed record
        // just the id and the number for the lock's message are used.
        const MoneyRegister& book = m_step.source;
        m_locks.record(book.header, m_listed.id(), book.title + ' ' + m_listed[field::doklad]);
        m_money = m_company.db.find(book.header, m_listed.id());
        if (!m_money || (*m_money)[field::sparovano] || (*m_money)[field::variabil].trimmed().isEmpty() ||
            rowsPayAlready())
            return false;
        // The first search runs without a lock on the document, since its id is not known before
        // it.
        m_paid = openDocument();
        if (!m_paid || !fitsCurrency())
            return false;
        m_locks.record(m_target.documents, m_paid->id(), m_target.name);
        // The same search under the lock shows whether the choice still holds. If it first found
        // id 7 and another station paid that document meanwhile, it now finds id 9 or nothing, and
        // the money is refused rather than paid to another document.
        const std::optional<Record> again = openDocument();
        if (!again || again->id() != m_paid->id())
            throw Refusal("Placený doklad mezitím změnila jiná stanice; doklad spáruje příští běh.", book.title);
        // The amounts that write() adds to must be those read under the lock, not those of the
        // first search.
        m_paid = again;
        return true;
    }

    void write(const Notices&)
    {
        // Needs a prepare() that returned true, as both records are dereferenced without a test.
        Database& db = m_company.db;
        const Record payment = paymentOf(*m_money);
        // A copy is inserted because the amounts of the payment are still read below.
        db.insert(Record(payment));
        Record paid = *m_paid;
        // Payments add up, so a document can be paid in parts by several money documents. The
        // amount is in the document's currency, the other sum in crowns.
        paid.set(field::zaplcastka, paid[field::zaplcastka] + payment[field::zaplcastka]);
        paid.set(field::zaplkcs, paid[field::zaplkcs] + payment[field::zaplkcs]);
        // The setting is the shortfall that still counts as paid. With a document of 1000 and a
        // setting of 10, 990 paid closes it and 989 leaves it open. Absolute values let a credit
        // note of -500 be closed by -500 in the same way.
        paid.set(field::zaplaceno,
                 paid[field::castka].abs() <= paid[field::zaplcastka].abs() + m_company[nVrkZaplDo_z]);
        // A document that stays open loses its handed-over mark, so that its rest does not pass
        // for one already sent for payment. A fully paid one keeps the mark.
        if (!paid[field::zaplaceno])
            paid.set(field::odeslano, false);
        db.update(*m_paid, paid);
        markPaired(*m_money);
        // Its rows pay what it pays, so that no other run pays their money again.
        if (const Table* rows = m_step.source.rows)
            for (const Record& row : db.rowsOf(*rows, m_money->id()))
                if (!row[field::sparovano])
                    markPaired(row);
        // These two come last, when the payment row, the amounts and all marks have been written.
        requireWrittenWhole(m_company, *m_money, {PostingResult::Skipped});
        requirePaidWhole(m_company, *m_paid, m_target.payments);
    }

private:
    /// Money that its rows have paid with is not paid again by its header, which may not have summed them up yet.
    bool rowsPayAlready() const
    {
        // A register without rows gives a null pointer and the answer false. One paired row is
        // enough to keep the whole document out: a statement with three rows, one of them paired,
        // pays nothing here.
        const Table* rows = m_step.source.rows;
        return rows &&
               m_company.db.exists(Query(*rows).where(field::id_hlava == m_money->id() && Filter(field::sparovano)));
    }

    /// The first open document of the key, in stored order.
    std::optional<Record> openDocument() const
    {
        // prepare() compares the results of two calls by id, so the order by id matters: unchanged
        // data must give the same document both times.
        const Record& money = *m_money;
        Filter open = field::variabil == money[field::variabil].trimmed() && !Filter(field::zaplaceno);
        // For the suppliers' registers the partner is part of the key, so two suppliers using the
        // same symbol do not meet in one result.
        if (m_target.underPartner)
            open = open && m_target.partner == money[field::ico].trimmed();
        const Records found = m_company.db.select(Query(m_target.documents).where(open).orderBy(idColumn));
        if (found.empty())
            return std::nullopt;
        return ofSeveralPartners(found) ? ownPartnersFirst(found) : found.front();
    }

    bool ofSeveralPartners(const Records& found) const
    {
        // The list must not be empty. A blank partner counts as one of its own: documents of ""
        // and "111" are of several partners.
        const QString first = found.front()[m_target.partner].trimmed();
        return std::ranges::any_of(found, [&](const Record& r) { return r[m_target.partner].trimmed() != first; });
    }

    /// The symbol alone does not tell whose money it is: the money's own partner does, or the money pays none.
    Record ownPartnersFirst(const Records& found) const
    {
        // With document 3 of partner 111 and documents 5 and 8 of partner 222, money of 222 pays
        // document 5. Money without a partner matches none of them, not even a document whose
        // partner is blank too.
        const QString own = (*m_money)[field::ico].trimmed();
        for (const Record& document : found)
            if (!own.isEmpty() && document[m_target.partner].trimmed() == own)
                return document;
        QStringList named;
        for (const Record& document : found)
            named << QString("%1 (%2)").arg(document[field::doklad].trimmed(), document[m_target.partner].trimmed());
        // Thrown rather than returned as nothing found, so that the user learns which documents
        // share the symbol and can decide.
        throw Refusal(QString("Variabilní symbol %1 mají doklady několika odběratelů: %2. Žádný z nich nepatří "
                              "plátci, doklad zůstal nespárován.")
                          .arg((*m_money)[field::variabil].trimmed(), named.join(", ")),
                      m_step.source.title);
    }

    bool fitsCurrency() const
    {
        // Tested on the one document that was chosen. Where the currencies differ the money is
        // left unpaired in this step, and no further document of the same symbol is tried.
        const Column<QString>& currency = m_step.currency == OlderCurrency::Pairing ? field::pmena : field::mena;
        return (*m_money)[currency].trimmed() == (*m_paid)[field::mena].trimmed();
    }

    /// A statement pays what it moved in the document's currency, a cash document or set-off its own amount.
    Record paymentOf(const Record& money) const
    {
        // A statement in crowns that moved 2500 for a document of 100 EUR has the pairing amount
        // 100: the payment takes 100 as its amount and 2500 as its crowns. The rate and the crowns
        // come from the money, not from the paid document.
        const bool reported = m_step.source.isReported();
        Record payment(m_target.payments);
        payment.set(field::id_hlava, m_paid->id()).set(field::zapldatum, money[field::paidOn]);
        payment.set(field::zaplzpusob, reported ? m_target.byBank : postingSourceOf(money.table()).wayOfPayment);
        payment.set(field::zaplucet, reported ? money[field::uct] : QString());
        payment.set(field::zapldoklad, money[field::doklad]).set(field::zaplkurz, money[field::kurz]);
        payment.set(field::zaplcastka, money[reported ? field::pcastka : field::castka]);
        return payment.set(field::zaplkcs, money[field::kcs]);
    }

    void markPaired(const Record& record) const
    {
        // Serves the header and its rows alike, so all of them carry the step's code and the
        // number of the paid document.
        Record paired = record;
        paired.set(field::sparovano, true).set(field::sparevid, m_step.code);
        paired.set(field::spardoklad, (*m_paid)[field::doklad]);
        m_company.db.update(record, paired);
    }

    Company& m_company;
    const OlderForeignStep& m_step;
    const OlderForeignRegister& m_target;
    const Record& m_listed;
    Locks m_locks;
    // Both are filled by prepare() and stay as they were stored before write(), which passes them
    // to the updates as the old state.
    std::optional<Record> m_money;
    std::optional<Record> m_paid;
};

BatchSummary pairWithOlder(Company& company, const OlderForeignStep& step, MoneyDirection pv, const BatchWatch& watch)
{
    const Filter walked = payingNothing(pv);
    // The order by id lets money stored earlier pay first, which matters when two documents carry
    // the same symbol and the first of them closes the invoice.
    const Records chosen = company.db.select(Query(step.source.header).where(walked).orderBy(idColumn));
    return saveWalking(company.db, step.source.header, walked, chosen, watch, [&](Batch& batch, const Record& listed) {
        // One pairing for each listed document, since it holds that document's locks and records.
        // It has to outlive the save, whose two callbacks refer to it.
        OlderPairing pairing(company, step, listed);
        return batch.save(
            listed, [&] { return pairing.prepare(); }, [&](const Notices& told) { pairing.write(told); });
    });
}

} // namespace

// The order of the steps decides what is paid: a statement whose symbol fits both an invoice and
// an advance invoice is tried on the invoice first. For the customs steps, those with a null
// target, just the register and the label are used; their rule comes from customsOf(). Nine steps
// fill nine of the twelve parts, and closing the bars fills the rest.
const OlderForeignRun& olderForeignSuppliers()
{
    using enum OlderCurrency;
    // clang-format off
    static const OlderForeignRun run{
        "Saldokonto zahraničních dodavatelů...", "Saldokonto zahraničních dodavatelů",
        "Probíhá výpočet saldokonta zahraničních dodavatelů. Čekejte...",
        "Výpočet saldokonta zahraničních dodavatelů byl ukončen.", MoneyDirection::Out,
        {
            {bankStatements(), &received, Pairing, "F_Z", "Páruji bankovní výpisy s přijatými zahraničními fakturami..."},
            {bankStatements(), &receivedAdvances, Pairing, "Z_Z",
             "Páruji bankovní výpisy s přijatými zahraničními zálohovými fakturami..."},
            {bankStatements(), nullptr, Pairing, "JSD", "Páruji bankovní výpisy s JSD..."},
            {foreignCashBook(), &received, Own, "FAK", "Páruji pokladnu s přijatými zahraničními fakturami..."},
            {foreignCashBook(), &receivedAdvances, Own, "ZAL",
             "Páruji pokladnu s přijatými zahraničními zálohovými fakturami..."},
            {cashBook(), nullptr, Own, "JSD", "Páruji pokladnu s JSD..."},
            {foreignSetOffs(), &received, Own, "FAK", "Páruji zápočty s přijatými zahraničními fakturami..."},
            {foreignSetOffs(), &receivedAdvances, Own, "ZAL",
             "Páruji zápočty s přijatými zahraničními zálohovými fakturami..."},
            {setOffs(), nullptr, Own, "JSD", "Páruji zápočty s JSD..."},
        },
        12};
    // clang-format on
    return run;
}

// There are no customs steps here, so each step names a target and goes through OlderPairing. As
// these registers are searched by symbol alone, the refusal over several partners arises in this
// run.
const OlderForeignRun& olderForeignCustomers()
{
    using enum OlderCurrency;
    // clang-format off
    static const OlderForeignRun run{
        "Saldokonto zahraničních odběratelů...", "Saldokonto zahraničních odběratelů",
        "Probíhá výpočet saldokonta zahraničních odběratelů. Čekejte...",
        "Výpočet saldokonta zahraničních odběratelů byl ukončen.", MoneyDirection::In,
        {
            {bankStatements(), &issued, Pairing, "F_Z",
             "Páruji valutové bankovní výpisy s vydanými zahraničními fakturami..."},
            {bankStatements(), &issuedAdvances, Pairing, "Z_Z",
             "Páruji valutové bankovní výpisy s vydanými zahraničními zálohovými fakturami..."},
            {foreignCashBook(), &issued, Own, "FAK", "Páruji valutovou pokladnu s vydanými zahraničními fakturami..."},
            {foreignCashBook(), &issuedAdvances, Own, "ZAL",
             "Páruji valutovou pokladnu s vydanými zahraničními zálohovými fakturami..."},
            {foreignSetOffs(), &issued, Own, "FAK", "Páruji zahraniční zápočty s vydanými zahraničními fakturami..."},
            {foreignSetOffs(), &issuedAdvances, Own, "ZAL",
             "Páruji zahraniční zápočty s vydanými zahraničními zálohovými fakturami..."},
        },
        6};
    // clang-format on
    return run;
}

BatchSummary runOlderForeignMatching(Company& company, const OlderForeignRun& run, const BatchWatch& watch,
                                     const StepBars& progress)
{
    BatchSummary summary;
    RunBars bars(progress, run.parts);
    for (const OlderForeignStep& step : run.steps) {
        // A copy for each step: its progress is replaced by the step's own part of the bars, while
        // the rest of the caller's watch stays in force.
        BatchWatch stepWatch = watch;
        stepWatch.progress = bars.part(run.running, step.label);
        const BatchSummary part = step.target ? pairWithOlder(company, step, run.pv, stepWatch)
                                              : pairUnmatched(company, step.source, payingNothing(run.pv),
                                                              matchingPolicy(), stepWatch, customsOf(step.source));
        // Added before the test below, so that what an interrupted step has done is counted too.
        addToSummary(summary, part);
        // A step that leaves documents behind ends the run: the later steps do not start, and the
        // bars are not closed with the text that says the run has finished.
        if (part.left > 0)
            return summary;
        bars.partDone();
    }
    bars.close(run.finished);
    return summary;
}

} // namespace kolt

#include "books/transfer/predecessor/run.h"

#include "books/document/document_records.h"
#include "books/fields.h"
#include "books/money/balances.h"
#include "books/payments/payable_registers.h"
#include "books/payments/payments.h"
#include "books/posting/posting.h"
#include "books/posting/posting_sources.h"
#include "books/transfer/predecessor/drawings.h"
#include "books/transfer/predecessor/expected_journal.h"
#include "books/transfer/predecessor/foreign.h"
#include "books/transfer/predecessor/journal.h"
#include "books/transfer/predecessor/kinds.h"
#include "books/transfer/predecessor/loaders.h"
#include "books/transfer/predecessor/unpairing.h"
#include "company/company.h"
#include "company/keys/currency.h"
#include "company/keys/edition.h"
#include "company/keys/periods.h"
#include "schema/bank.h"
#include "schema/cash.h"
#include "schema/general_documents.h"
#include "schema/jobs.h"
#include "schema/set_offs.h"
#include "schema/system.h"
#include "store/database.h"
#include "store/locks.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStorageInfo>

namespace kolt::predecessor {

namespace {

/// The predecessor keeps a register of the home currency in that currency alone: its figures in its own currency are
/// the same.
void takeOwnCurrencyFigures(Run& run, const Balances& balances)
{
    Database& db = run.company.db;
    const QString home = run.company[UcetniMena];
    for (Record account : db.select(balances.accounts)) {
        if (const QString currency = account.value(field::mena).text(); !currency.isEmpty() && currency != home)
            continue;
        const Record before = account;
        const Balances::Side& own = balances.own;
        const Balances::Side& kept = balances.home;
        account.set(own.opening, account[kept.opening])
            .set(own.receipts, account[kept.receipts])
            .set(own.expenditures, account[kept.expenditures])
            .set(own.closing, account[kept.opening] + account[kept.receipts] - account[kept.expenditures]);
        db.update(before, account);
    }
}

/// Whether the run empties the table before it loads.
bool replaces(const Run& run, const Table& table)
{
    return std::ranges::any_of(loaders(), [&](const Loader& loader) {
        return belongsTo(loader, run) && std::ranges::find(loader.emptied, &table) != loader.emptied.end();
    });
}

/// "100,00 EUR místo 150,00 EUR": the balance as it is and as it was, in crowns bare and in a foreign currency with
/// its code.
QString isInsteadOf(const Decimal& is, const Decimal& was, const QString& currency)
{
    const QString code = currency.isEmpty() ? QString() : " " + currency;
    return QString("%1%3 místo %2%3").arg(is.toCzech(), was.toCzech(), code);
}

/// The closing balances of the account in place of those of `other`, in crowns and, where the account keeps a foreign
/// currency, in it too: the cash of a currency in it first.
QString balanceFigures(const Run& run, const Balances& balances, const QString& code, const Record& is,
                       const Record& other)
{
    const bool ofCurrency = balances.key.sameName(field::mena);
    const QString currency = ofCurrency ? code : is.table().has(field::mena) ? is[field::mena] : QString();
    const bool foreign = !currency.isEmpty() && currency != run.company[UcetniMena];
    QStringList figures{isInsteadOf(is[balances.home.closing], other[balances.home.closing], {})};
    if (foreign) {
        const QString own = isInsteadOf(is[balances.own.closing], other[balances.own.closing], currency);
        ofCurrency ? figures.prepend(own) : figures.append(own);
    }
    return figures.join(", ");
}

/// An account whose documents were not all taken has the balance of those that were, and the list says what it was.
void recountWithoutLeftOut(Run& run, const Balances& balances, const QString& code)
{
    const auto recounted = recomputeAccount(run.company.db, balances, code);
    if (!recounted)
        return;
    const auto& [was, is] = *recounted;
    run.differences << QString("%1 %2: zůstatek byl přepočten z převzatých dokladů, bez těch, které nebyly převzaty: "
                               "%3. Zapíšete-li je znovu, zůstatek je opět započte.")
                           .arg(balances.accounts.caption(), code, balanceFigures(run, balances, code, is, was));
}

/// How the list names an account of the balances, and what recounts them from their documents.
struct AccountWords {
    QString name;
    QString recount;
};

AccountWords wordsOf(const Balances& balances)
{
    if (&balances == &cashBalances())
        return {"pokladna", "tlačítko „Přepočet stavu jednotlivých pokladen“ v okně Pokladny (nabídka Pokladna)"};
    if (&balances == &bankBalances())
        return {"účet", "tlačítko „Přepočet stavu jednotlivých účtů“ v okně Bankovní účty (nabídka Banka)"};
    return {"měna", "„Přepočet stavu valut“ v nabídce Pokladna"};
}

/// An account whose stored figures its documents do not make keeps them, and the list says which figures they are,
/// what the documents make of its balance, and what recounts it.
void tellKeptBalance(Run& run, const Balances& balances, const Record& kept, const Record& recounted)
{
    const QString code = kept[balances.key];
    const AccountWords words = wordsOf(balances);
    const bool closingKept = kept[balances.home.closing] == recounted[balances.home.closing] &&
                             kept[balances.own.closing] == recounted[balances.own.closing];
    const QString what =
        closingKept ? QString("příjmy a výdaje neodpovídají dokladům. Byly převzaty tak, jak byly uloženy v načítaných "
                              "datech. Podle dokladů je přepočte %1.")
                          .arg(words.recount)
                    : QString("zůstatek neodpovídá dokladům. Byl převzat tak, jak byl uložen v načítaných datech: %1, "
                              "které dávají doklady. Podle dokladů jej přepočte %2.")
                          .arg(balanceFigures(run, balances, code, kept, recounted), words.recount);
    run.differences << RefusedRecord{balances.accounts.caption(), words.name + " " + code, what}.line();
}

/// What a document that the company kept lacks for its account's balance, in the words of its register's checks,
/// and where it is mended.
QString whatKeptLacks(const Balances& balances, const UncountedDocument& document)
{
    const QString& account = document.account;
    if (!document.accountListed && !account.isEmpty()) {
        if (&balances == &bankBalances())
            return QString("Bankovní účet %1 není v číselníku bankovních účtů. Doplňte jej do číselníku bankovních "
                           "účtů, nebo doklad opravte v Bankovních výpisech.")
                .arg(account);
        if (&balances == &cashBalances())
            return QString("Pokladna %1 není v číselníku pokladen. Doplňte ji do číselníku pokladen, nebo doklad "
                           "opravte v Pokladním deníku.")
                .arg(account);
        return QString("Měna %1 neexistuje v Kurzovním lístku. Doplňte ji do Kurzovního lístku, nebo doklad opravte "
                       "ve Valutovém pokladním deníku.")
            .arg(account);
    }
    const QString fault = document.fault.left(1).toUpper() + document.fault.mid(1);
    const QString where = &balances == &bankBalances()   ? "v Bankovních výpisech"
                          : &balances == &cashBalances() ? "v Pokladním deníku"
                                                         : "ve Valutovém pokladním deníku";
    return QString("%1 Doklad opravte %2.").arg(fault, where);
}

/// The balances as the predecessor stored them stay, and those that its documents do not make are told. Where the
/// company keeps its own documents, the predecessor's balance is the opening that they move: the run's cleaning has
/// folded the predecessor's year into it, so the kept documents alone make the turnovers.
void checkBalances(Run& run)
{
    for (const Balances* balances : {&cashBalances(), &foreignCashBalances(), &bankBalances()}) {
        takeOwnCurrencyFigures(run, *balances);
        if (!replaces(run, balances->documents)) {
            // The company's own documents stay as they were: those that their balances leave out are told as their
            // register's.
            const RecountFaults faults = recountBalances(run.company.db, *balances);
            for (const UncountedDocument& document : faults.documents)
                run.kept.push_back(
                    {balances->documents.caption(), "doklad " + document.number, whatKeptLacks(*balances, document)});
            run.differences << faults.overdrafts;
            continue;
        }
        for (const auto& [kept, recounted] : recountedAccounts(run.company.db, *balances))
            if (const QString code = kept[balances->key]; run.leftOutAccounts.contains({&balances->documents, code}))
                recountWithoutLeftOut(run, *balances, code);
            else
                tellKeptBalance(run, *balances, kept, recounted);
    }
}

/// The pairing codes of the receivables and payables that the run replaced.
QStringList replacedPairingCodes(const Run& run)
{
    QStringList codes;
    for (const PayableRegister& payable : payableRegisters())
        if (replaces(run, payable.documents))
            codes << codeOf(payable.sparevid);
    codes.removeDuplicates();
    return codes;
}

/// Unpairs what in the table pays a document of a replaced register, and gives the headers that held it.
Ids unpairReplaced(Database& db, const Table& table, const QStringList& codes, const Column<Id>& header)
{
    const Filter paying = (Filter(field::sparovano) || field::id_evid != Id(0)) && oneOfTexts(field::sparevid, codes);
    Ids headers;
    for (const Record& record : db.select(Query(table).where(paying)))
        headers.push_back(record[header]);
    // What a payment holds of the document that it pays, its payment row included.
    const std::vector<Assignment> pairing{{field::sparovano, false},
                                          {field::sparevid, QString()},
                                          {field::spardoklad, QString()},
                                          {field::id_evid, Id(0)},
                                          {field::id_plat, Id(0)}};
    std::vector<Assignment> unpaired;
    std::ranges::copy_if(pairing, std::back_inserter(unpaired),
                         [&](const Assignment& each) { return table.has(each.column); });
    db.update(Query(table).where(paying), unpaired);
    return headers;
}

/// A document that the company's kept money documents paid is gone once the run replaced its register, and one taken
/// over may now bear its number or id: what paid it comes unpaired and is told, so that it pays no other in silence.
void unpairFromReplaced(Run& run)
{
    Database& db = run.company.db;
    const QStringList codes = replacedPairingCodes(run);
    if (codes.isEmpty())
        return;
    for (const PayingRegister& paying : payingRegisters()) {
        if (replaces(run, paying.documents))
            continue;
        Ids documents = unpairReplaced(db, paying.documents, codes, idColumn);
        if (paying.rows)
            std::ranges::copy(unpairReplaced(db, *paying.rows, codes, field::id_hlava), std::back_inserter(documents));
        if (documents.empty())
            continue;
        for (const Record& document : db.select(Query(paying.documents).where(oneOfIds(idColumn, documents))))
            run.differences << QString("%1, doklad %2: platil doklad, který převod nahradil; spárování bylo zrušeno. "
                                       "Spárujte jej znovu.")
                                   .arg(paying.documents.caption(), document[field::doklad]);
    }
}

/// A later twin of a receivable or payable, left out, took its payment with it: what paid it does not pay the one
/// of its number that was taken, where that holds none of its money. Where the predecessor names what paid the twin,
/// that comes unpaired; where the one taken holds no payment at all, everything paired with the number does. The
/// list names each.
void unpairFromLeftOutTwins(Run& run)
{
    Database& db = run.company.db;
    for (const Run::LeftOutTwin& twin : run.leftOutTwins) {
        const PayableRegister* payable = payableRegisterOf(*twin.documents);
        Records payments;
        for (const Record& kept : db.select(Query(payable->documents).where(payable->number == twin.number)))
            for (Record& payment : db.select(Query(payable->payments).where(field::id_hlava == kept.id())))
                payments.push_back(std::move(payment));
        const auto holdsMoneyOf = [&](const QString& payer) {
            return std::ranges::any_of(payments,
                                       [&](const Record& payment) { return payment[field::zapldoklad] == payer; });
        };
        const QString direction = codeOf(payable->pv);
        const auto unpairs = [&](const QString& paidDirection, const QString&, const QString& payer) {
            return paidDirection == direction &&
                   (payments.empty() || (!twin.payer.isEmpty() && payer == twin.payer && !holdsMoneyOf(payer)));
        };
        for (const UnpairedPayer& unpaired : unpairEverywhere(db, QStringList{twin.number}, unpairs))
            if (const auto record = db.first(Query(unpaired.paying->documents).where(idColumn == unpaired.document)))
                run.differences << QString("%1, doklad %2: platil doklad %3, který nebyl převzat; spárování bylo "
                                           "zrušeno. Spárujte jej znovu.")
                                       .arg(unpaired.paying->documents.caption(), (*record)[field::doklad], twin.name);
    }
}

/// What the predecessor paired with a receivable or payable that was left out pays nothing here, nor another of its
/// number: it comes unpaired, and is told. A document of that number in another register, which the money pays the
/// other way, keeps what paid it.
void unpairFromLeftOut(Run& run)
{
    const auto isLeftOut = [&](const PayableRegister& payable, const QString& number) {
        return run.leftOutOf(payable.documents).contains(number);
    };
    if (std::ranges::all_of(payableRegisters(),
                            [&](const PayableRegister& payable) { return run.leftOutOf(payable.documents).isEmpty(); }))
        return;
    Database& db = run.company.db;
    const auto named = [&](const QString& number) {
        return std::ranges::any_of(payableRegisters(),
                                   [&](const PayableRegister& payable) { return isLeftOut(payable, number); });
    };
    const auto unpairs = [&](const QString& direction, const QString& number, const QString&) {
        return std::ranges::any_of(payableRegisters(), [&](const PayableRegister& payable) {
            return codeOf(payable.pv) == direction && isLeftOut(payable, number);
        });
    };
    for (const UnpairedPayer& unpaired : unpairEverywhere(db, named, unpairs))
        if (const auto record = db.first(Query(unpaired.paying->documents).where(idColumn == unpaired.document)))
            run.differences << QString("%1, doklad %2: platil doklad %3, který nebyl převzat; spárování bylo "
                                       "zrušeno. Spárujte jej znovu.")
                                   .arg(unpaired.paying->documents.caption(), (*record)[field::doklad], unpaired.paid);
}

/// What the money documents taken paid of the number in that direction, by the amounts of their records paired with
/// it: a header's whole amount where none of its rows is paired with the number, else those rows'; nothing where a
/// paying record keeps no amount in crowns, so that its share cannot be told.
std::optional<Decimal> paidByTaken(Database& db, const QString& direction, const QString& number)
{
    Decimal paid;
    for (const PayingRegister& paying : payingRegisters()) {
        const Filter pairedWith = Filter(field::sparovano) && field::spardoklad == number;
        std::set<Id> withRows;
        if (paying.rows)
            for (const Record& row : db.select(Query(*paying.rows).where(pairedWith))) {
                const auto header = db.find(paying.documents, row[field::id_hlava]);
                if (!header || paidDirectionOf(row, (*header)[field::pv]) != direction)
                    continue;
                if (!paying.rows->has(field::kcs))
                    return std::nullopt;
                withRows.insert(header->id());
                paid += row[field::kcs];
            }
        for (const Record& document : db.select(Query(paying.documents).where(pairedWith))) {
            if (withRows.contains(document.id()) || paidDirectionOf(document, document[field::pv]) != direction)
                continue;
            if (!paying.documents.has(field::kcs))
                return std::nullopt;
            paid += document[field::kcs];
        }
    }
    return paid;
}

/// The number of the first money document taken that is paired with the number in that direction, by itself or by
/// one of its rows.
QString firstTakenPayer(Database& db, const QString& direction, const QString& number)
{
    const Filter pairedWith = Filter(field::sparovano) && field::spardoklad == number;
    for (const PayingRegister& paying : payingRegisters()) {
        for (const Record& document : db.select(Query(paying.documents).where(pairedWith).orderBy(idColumn)))
            if (paidDirectionOf(document, document[field::pv]) == direction)
                return document[field::doklad];
        if (paying.rows)
            for (const Record& row : db.select(Query(*paying.rows).where(pairedWith).orderBy(idColumn)))
                if (const auto header = db.find(paying.documents, row[field::id_hlava]);
                    header && paidDirectionOf(row, (*header)[field::pv]) == direction)
                    return (*header)[field::doklad];
    }
    return {};
}

/// A document that a money document left out paid keeps what the money documents taken paid of it: the predecessor
/// keeps one payment of all its payers, which comes down to their amounts, and the money document written again
/// pays the rest. Where their amounts cannot tell it, such as of a document in a foreign currency, its payment is
/// undone whole and they come unpaired, so that none stays paired with a document that holds none of its money. The
/// list names each.
void undoPaymentsOfLeftOut(Run& run)
{
    Company& company = run.company;
    Database& db = company.db;
    const PaidRule recounted{.movesCredit = false};
    for (const Run::LeftOutPayer& payer : run.leftOutPayers)
        for (const PayableRegister& payable : payableRegisters()) {
            if (codeOf(payable.pv) != payer.direction)
                continue;
            for (const Record& document :
                 db.select(Query(payable.documents).where(payable.number == payer.paid).orderBy(idColumn))) {
                const Records payments =
                    db.select(Query(payable.payments).where(field::id_hlava == document.id()).orderBy(idColumn));
                Decimal paid;
                for (const Record& payment : payments)
                    paid += payment[field::zaplkcs];
                const auto taken = paidByTaken(db, payer.direction, payer.paid);
                if (payments.empty() || (taken && taken->abs() >= paid.abs() && !taken->isZero()))
                    continue;
                for (const Record& payment : payments)
                    withdrawPayment(company, payable, document.id(), payment.id(), recounted);
                const bool told = taken && (taken->isZero() || atHomeRate(company, document));
                // The money documents' amounts count the way the payment does, as of a credit note.
                const Decimal share = !taken ? Decimal() : paid.isNegative() ? -taken->abs() : taken->abs();
                if (told && !taken->isZero()) {
                    Record kept = payments.front();
                    kept.set(field::zaplkcs, share);
                    if (kept.table().has(field::zaplcastka))
                        kept.set(field::zaplcastka, share);
                    if (kept[field::zapldoklad] == payer.number)
                        kept.set(field::zapldoklad, firstTakenPayer(db, payer.direction, payer.paid));
                    kept.setValue(idColumn, Value(Id(0)));
                    applyPayment(company, kept, recounted);
                }
                const Decimal undone = told ? paid - share : paid;
                run.differences << QString("%1, doklad %2: platil jej doklad %3, který nebyl převzat; jeho platba "
                                           "%4 byla zrušena. Zapíšete-li doklad %3 znovu, spárujte jej s ním.")
                                       .arg(payable.documents.caption(), payer.paid, payer.number, undone.toCzech());
                if (told)
                    continue;
                const auto unpairs = [&](const QString& direction, const QString&, const QString&) {
                    return direction == payer.direction;
                };
                for (const UnpairedPayer& unpaired : unpairEverywhere(db, QStringList{payer.paid}, unpairs))
                    if (const auto record =
                            db.first(Query(unpaired.paying->documents).where(idColumn == unpaired.document)))
                        run.differences << QString("%1, doklad %2: platil doklad %3 spolu s dokladem %4, který "
                                                   "nebyl převzat, a jeho díl platby nelze určit; spárování bylo "
                                                   "zrušeno. Spárujte jej znovu.")
                                               .arg(unpaired.paying->documents.caption(), (*record)[field::doklad],
                                                    payer.paid, payer.number);
            }
        }
}

/// Whether the document of that number, in the first register that has one, holds no payment at all.
bool paidNothing(Database& db, const QString& number)
{
    for (const PayableRegister& payable : payableRegisters())
        if (const auto document = db.first(Query(payable.documents).where(payable.number == number)))
            return !db.exists(Query(payable.payments).where(field::id_hlava == document->id()));
    return false;
}

/// A bank entry that the predecessor marks as paired with a document that holds no payment paid nothing: it comes
/// unpaired, with its row, and a matching run pairs it.
void unpairWhatPaidNothing(Run& run)
{
    Database& db = run.company.db;
    const std::vector<Assignment> unpaired{{field::sparovano, false}, {field::spardoklad, QString()}};
    for (const Record& entry : db.select(Query(Banka::table()).where(Banka::sparovano == true)))
        if (paidNothing(db, entry[Banka::spardoklad])) {
            db.update(Query(Banka::table()).where(idColumn == entry.id()), unpaired);
            db.update(Query(Bankar::table()).where(Bankar::id_hlava == entry.id()), unpaired);
        }
}

/// The bank's history as the documents that it paid hold it, and the balances as the predecessor stored them.
void checkBankHistory(Run& run)
{
    unpairFromReplaced(run);
    unpairFromLeftOut(run);
    unpairFromLeftOutTwins(run);
    unpairWhatPaidNothing(run);
    undoPaymentsOfLeftOut(run);
    checkBalances(run);
}

void noteOpenJobs(Run& run)
{
    for (const Record& job : run.company.db.select(Query(Zak1::table()).where(Zak1::splneno == Date())))
        run.openJobs.insert(job[Zak1::zakazka]);
}

/// A step of the run besides its loaders, with the words of its bar.
struct NamedStep {
    QString text;
    void (*work)(Run&);
    /// The journal's steps belong to the runs that load a journal.
    Kept kept = Kept::Always;
};

/// After the loaders; the foreign registers' merge and the expected journal count their own parts.
const std::vector<NamedStep>& conversions()
{
    static const std::vector<NamedStep> steps{
        {"Generuji čerpání daňových záloh...", drawIssuedTaxAdvances},
        {"Generuji čerpání daňových záloh...", drawReceivedTaxAdvances},
        {"Upravuji Účetní deník...", foldJournal, Kept::InLedgers},
    };
    return steps;
}

/// After the foreign registers' merge, which brings entries of their own.
const std::vector<NamedStep>& journalSteps()
{
    static const std::vector<NamedStep> steps{
        {"Upravuji zdroje...", labelJournal, Kept::InLedgers},
        {"Doplňuji všeobecné účetní doklady...", claimUnclaimedEntries, Kept::InLedgers},
    };
    return steps;
}

void take(Run& run, const std::vector<NamedStep>& steps)
{
    for (const NamedStep& step : steps) {
        if (!belongsTo(step.kept, run))
            continue;
        run.beginPart(step.text);
        step.work(run);
        run.endPart();
    }
}

/// The parts of the run on its path: each loader and step that belongs to it, and the operation log.
int partsOf(const Run& run)
{
    int parts = 1 + foreignRegisterParts(run) + (run.taxRecords ? awaitingRegisterCount() : 0);
    for (const Loader& loader : loaders())
        parts += belongsTo(loader, run);
    for (const auto* steps : {&conversions(), &journalSteps()})
        parts += int(std::ranges::count_if(*steps, [&](const NamedStep& step) { return belongsTo(step.kept, run); }));
    return parts;
}

void loadAll(Run& run)
{
    for (const Loader& loader : loaders()) {
        load(run, loader);
        run.folder.release(loader.source);
        if (loader.rows)
            run.folder.release(loader.rows->source);
        if (loader.target == &Zak1::table())
            noteOpenJobs(run);
    }
    take(run, conversions());
    mergeForeignRegisters(run);
    take(run, journalSteps());
    // The books of the tax records need it whatever the source: a receivable there posts to no other journal.
    if (run.taxRecords)
        postExpectedJournal(run);
    // The accounts' turnovers as the whole journal makes them, and the bank's history as the documents that it paid
    // hold it, under the bars of the last step.
    recountTurnovers(run);
    checkBankHistory(run);
}

/// Each document of a posted register as the run leaves it, checked as its own save checks it before the commit: its
/// VAT slots, its paid amounts and what it pays, and its journal document, whose lines are as the predecessor kept
/// them; and each of the other registers that it writes, by its paid amounts and its journal document.
void requireTakenWhole(Run& run)
{
    Company& company = run.company;
    for (const PostingSource& source : postingSources())
        if (const Table* table = company.db.findTable(source.table))
            company.db.forEach(Query(*table), [&](const Record& document) {
                // A tax advance of tax records names the journal document of the payment that claims its VAT.
                if (source.onlyInFullBooks && company[lVrkDanEvid])
                    return requireLinkedWhole(company, document);
                const bool posted = valueOr(document, field::id_denik) != 0;
                requireWrittenWhole(company, document, {posted ? PostingResult::Kept : PostingResult::Skipped});
            });
    requireForeignPaidWhole(run);
    // The registers that no save of their own posts name the journal documents that the run took as well.
    for (const Loader& loader : loaders())
        if (loader.linksJournal && belongsTo(loader, run) &&
            std::ranges::find(postingSources(), loader.target->name(), &PostingSource::table) == postingSources().end())
            company.db.forEach(Query(*loader.target).where(field::id_denik != 0),
                               [&](const Record& document) { requireLinkedWhole(company, document); });
}

/// The one record of the list of performed operations: which product the company came from, by whom and when. Its
/// part ends the run, whose bars then stand full.
void logOperation(Run& run)
{
    run.partsDone = std::min(run.partsDone + 1, run.parts);
    const QString ended = "Načítání dat bylo ukončeno.";
    if (run.bars.whole)
        run.bars.whole("Probíhá zápis do seznamu provedených operací. Čekejte...", 100);
    if (run.bars.step)
        run.bars.step(ended, run.partsDone * 100 / run.parts);
    Database& db = run.company.db;
    db.remove(Query(Teplarna::table()));
    const DateTime now = run.company.now();
    run.insert(Record(Teplarna::table())
                   .set(Teplarna::akce, QString(run.pelmar ? "Načtení dat z Pelmar 9.12" : "Načtení dat z Lantra 9.12"))
                   .set(Teplarna::uzivatel, run.company.cUzivatel())
                   .set(Teplarna::datum, now.date())
                   .set(Teplarna::cas, now)
                   .set(Teplarna::pocet, 0));
    if (run.bars.step)
        run.bars.step(ended, 100);
    if (run.bars.whole)
        run.bars.whole("Všechny soubory byly načteny.", 100);
}

const QString listHeading = "Po načtení dat zůstaly tyto nesrovnalosti:";
const QString leftOutHeading = "Tyto záznamy nebyly převzaty, protože je nelze uložit tak, jak přišly:";
const QString toldClosing = "Tyto záznamy byly převzaty tak, jak přišly. Než je budete znovu ukládat, doplňte "
                            "chybějící položky do číselníků nebo záznamy opravte v jejich evidencích.";
const QString keptClosing = "Tyto doklady měla firma již před načtením dat a zůstaly tak, jak byly; zůstatky je "
                            "nezapočítávají, dokud je neopravíte a zůstatky nepřepočtete.";

/// The line that stands for the lines of a part that the box does not show.
QString moreLines(qint64 rest)
{
    if (rest == 1)
        return "… a další 1 řádek.";
    if (rest < 5)
        return QString("… a další %1 řádky.").arg(rest);
    return QString("… a dalších %1 řádků.").arg(rest);
}

const QString wholeListName = "nesrovnalosti-po-nacteni-dat.txt";

/// Writes the whole closing list beside the company, in the order of the box, and gives the file's path. The data are
/// stored by now: a list that cannot be written is told in its place.
QString writeWholeList(const Run& run, const TakeOverResult& result)
{
    const QString path = QDir(run.company.sys_datapath1).filePath(wholeListName);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    const auto write = [&](const QString& text) { file.write(text.toUtf8() + '\n'); };
    bool whole = true;
    write(listHeading);
    if (!result.settingsKept.isEmpty())
        write('\n' + result.settingsKept.join('\n'));
    if (!result.leftOut.empty()) {
        write('\n' + leftOutHeading);
        for (std::size_t at = 0; at < result.leftOut.size() - run.leftOut.first().size(); ++at)
            write(result.leftOut[at].line());
        whole = run.leftOut.writeTo(file) && whole;
    }
    if (!run.told.empty()) {
        write({});
        whole = run.told.writeTo(file) && whole;
        write(toldClosing);
    }
    if (!run.kept.empty()) {
        write({});
        whole = run.kept.writeTo(file) && whole;
        write(keptClosing);
    }
    if (!run.differences.empty()) {
        write({});
        whole = run.differences.writeTo(file) && whole;
    }
    if (!run.computed.isEmpty())
        write("\nDopočteno, protože to tabulky předchůdce nemají:\n" + run.computed.join('\n'));
    if (!whole)
        file.cancelWriting();
    return file.commit() ? path : QString();
}

} // namespace

QString TakeOverResult::text() const
{
    return outcome == Outcome::Stopped ? "Načítání dat bylo přerušeno, firma zůstala beze změny." : QString();
}

QString TakeOverResult::unsettled() const
{
    if (settingsKept.isEmpty() && leftOut.empty() && told.empty() && kept.empty() && differences.isEmpty() &&
        computed.isEmpty())
        return {};
    // Each part of the list stands apart by an empty line, so that a long list can be read part by part. What the
    // whole company holds otherwise than the predecessor had it comes first, where the box shows it. A part longer
    // than the lines held shows them and how many follow, which the file of the whole list holds.
    const auto linesOf = [](const std::vector<RefusedRecord>& records, qint64 more) {
        QStringList lines;
        for (const RefusedRecord& record : records)
            lines << record.line();
        if (more > 0)
            lines << moreLines(more);
        return lines;
    };
    // The file of a long list is named first, where the face of the box shows it.
    QStringList parts;
    if (!listFile.isEmpty())
        parts << "Celý seznam je uložen v souboru " + QDir::toNativeSeparators(listFile) + ".";
    else if (rest.leftOut + rest.told + rest.kept + rest.differences > 0)
        parts << "Celý seznam se nepodařilo uložit do složky firmy.";
    if (!settingsKept.isEmpty())
        parts << settingsKept.join('\n');
    if (!leftOut.empty())
        parts << (QStringList{leftOutHeading} + linesOf(leftOut, rest.leftOut)).join('\n');
    if (!told.empty())
        parts << (linesOf(told, rest.told) << toldClosing).join('\n');
    if (!kept.empty())
        parts << (linesOf(kept, rest.kept) << keptClosing).join('\n');
    if (!differences.isEmpty())
        parts << (rest.differences > 0 ? QStringList(differences) << moreLines(rest.differences) : differences)
                     .join('\n');
    if (!computed.isEmpty())
        parts << "Dopočteno, protože to tabulky předchůdce nemají:\n" + computed.join('\n');
    return listHeading + '\n' + parts.join("\n\n");
}

namespace {

int percentOf(qint64 done, qint64 total)
{
    return total > 0 ? int(std::min(done, total) * 100 / total) : 0;
}

} // namespace

void Run::beginPart(const QString& text, qint64 records)
{
    partText = text;
    partDone = 0;
    partRecords = records;
    reported = watch.clock();
    if (bars.whole)
        bars.whole("Probíhá načítání dat. Čekejte...", partsDone * 100 / parts);
    if (bars.step)
        bars.step(partText, 0);
}

bool Run::step()
{
    ++partDone;
    // A few times a second: a million records must not wait for a million paintings.
    if (const auto now = watch.clock(); now - reported >= watch.interval) {
        reported = now;
        const int percent = percentOf(partDone, partRecords);
        if (bars.whole)
            bars.whole("Probíhá načítání dat. Čekejte...", (partsDone * 100 + percent) / parts);
        if (bars.step)
            bars.step(partText, percent);
    }
    if (watch.cancelled && watch.cancelled())
        stopped = true;
    return !stopped;
}

void Run::endPart(const QString& text, const QString& whole)
{
    partsDone = std::min(partsDone + 1, parts);
    if (bars.whole)
        bars.whole(whole.isEmpty() ? "Probíhá načítání dat. Čekejte..." : whole, partsDone * 100 / parts);
    if (bars.step)
        bars.step(text.isEmpty() ? partText : text, 100);
}

void Run::insert(Record& record)
{
    constexpr int block = 1000;
    IdBlock& free = ids[&record.table()];
    if (free.next == free.end) {
        free.next = company.db.reserveIds(record.table(), block);
        free.end = free.next + block;
    }
    record.setValue(idColumn, Value(free.next++));
    company.db.insert(record);
    if (written)
        written->emplace_back(&record.table(), record.id());
}

QString spillRefused(const QString& file)
{
    const QString folder = file.isEmpty() ? QDir::tempPath() : QFileInfo(file).absolutePath();
    QString text = "Seznam nesrovnalostí nelze zapsat do dočasného souboru " +
                   QDir::toNativeSeparators(file.isEmpty() ? folder : file) + ".";
    // A full disk is said as such: the user can free room and run the take-over again.
    constexpr qint64 room = 1 << 16;
    if (const QStorageInfo disk(folder); disk.isValid() && disk.bytesAvailable() < room)
        text += " Na disku dočasné složky není místo; uvolněte místo a zkuste to znovu.";
    return text;
}

bool holdsPredecessorData(const SourceFolder& folder)
{
    return std::ranges::any_of(sourceTables(), [&](const QString& name) { return folder.pathOf(name).has_value(); });
}

void lockExclusively(Locks& locks)
{
    if (!locks.tryCompany())
        throw Refusal(
            "S firmou právě pracuje jiná stanice a tato činnost vyžaduje výhradní přístup. Zkuste to později.");
}

TakeOverResult takeOver(Company& company, const TakeOverRequest& request, BatchWatch watch, StepBars bars)
{
    Run run{.company = company,
            .folder = SourceFolder(request.dataFolder),
            .clean = request.clean,
            .taxRecords = company[lVrkDanEvid],
            .pelmar = request.importer->product == Product::Pelmar,
            .watch = std::move(watch),
            .bars = std::move(bars)};
    TakeOverResult result;
    try {
        Transaction transaction(company.db, Additions::AtCommit);
        run.handedOn = request.mapSettings(company);
        run.closing = company[dVrkUzaverka];
        run.parts = partsOf(run);
        loadAll(run);
        requireTakenWhole(run);
        logOperation(run);
        company.oFConfig.UlozKonfig();
        transaction.commit();
        result.leftOut = std::move(run.settingsLeftOut);
        result.leftOut.insert(result.leftOut.end(), run.leftOut.first().begin(), run.leftOut.first().end());
        result.told = run.told.first();
        result.kept = run.kept.first();
        const std::vector<QString>& differences = run.differences.first();
        result.differences = QStringList(differences.begin(), differences.end());
        result.rest = {.leftOut = run.leftOut.rest(),
                       .told = run.told.rest(),
                       .kept = run.kept.rest(),
                       .differences = run.differences.rest()};
        result.computed = run.computed;
        result.settingsKept = run.handedOn.leftOut;
        result.untaken = run.untaken;
        if (run.leftOut.rest() + run.told.rest() + run.kept.rest() + run.differences.rest() > 0)
            result.listFile = writeWholeList(run, result);
        // The list of an earlier run does not stay beside the company as if it were this one's, nor where this one's
        // could not be written.
        if (result.listFile.isEmpty())
            QFile::remove(QDir(company.sys_datapath1).filePath(wholeListName));
        return result;
    } catch (const StoppedByUser&) {
        result.outcome = TakeOverResult::Outcome::Stopped;
    } catch (...) {
        company.oFConfig.reload();
        throw;
    }
    company.oFConfig.reload();
    return result;
}

} // namespace kolt::predecessor

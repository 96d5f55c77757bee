#include "books/payments/matching.h"

#include "books/currency.h"
#include "books/money/rows.h"
#include "books/money/storing.h"
#include "books/money/taking.h"
#include "books/payments/credit.h"
#include "books/payments/remainders.h"
#include "company/company.h"
#include "company/keys/currency.h"
#include "company/keys/edition.h"
#include "schema/partners.h"
#include "store/locks.h"

namespace kolt {

namespace {

/// A header or row that pays nothing yet and names what it pays. A tax advance is paired by its own road, unless the
/// rule pays advance invoices.
bool isUnmatched(const Record& paying, const MatchingRule& rule)
{
    return !paying[field::sparovano] && !paying[field::variabil].trimmed().isEmpty() &&
           (rule.taxAdvances || !valueOr(paying, field::danzal));
}

QString partnerOf(const Record& header, const Record& paying)
{
    const QString own = valueOr(paying, field::ico).trimmed();
    return own.isEmpty() ? valueOr(header, field::ico).trimmed() : own;
}

std::vector<const PayableRegister*> targetsOf(const MatchingRule& rule, MoneyDirection pv)
{
    if (rule.target)
        return {rule.target};
    std::vector<const PayableRegister*> targets;
    for (const PayableRegister& payable : payableRegisters())
        if (payable.pv == pv)
            targets.push_back(&payable);
    return targets;
}

/// The open documents of the register with the symbol, and of the partner where one is given, in stored order.
std::vector<Nalezy> openDocuments(Company& company, const PayableRegister& payable, const QString& symbol,
                                  const QString* partner)
{
    Filter open = field::variabil == symbol;
    if (partner)
        open = open && payable.ico == *partner;
    return unpaidDocuments(company, payable, open);
}

bool fitsPartner(const QString& partner, const Nalezy& paid, PartnerTest test)
{
    return (test == PartnerTest::WhereNamed && partner.isEmpty()) || paid.ico.trimmed() == partner;
}

/// The currency, or the accounting one where it names none.
QString orAccounting(Company& company, const QString& currency)
{
    return currency.isEmpty() ? company[UcetniMena].trimmed() : currency;
}

/// An empty pairing currency is the accounting one, where the rule takes the money to be in crowns.
bool fitsCurrency(Company& company, const Record& paying, const Nalezy& paid, CurrencyRule rule)
{
    const QString stated = valueOr(paying, field::pmena).trimmed();
    switch (rule) {
    case CurrencyRule::WhereNamed:
        return stated.isEmpty() || paid.mena.trimmed() == stated;
    case CurrencyRule::Own:
        return paid.mena.trimmed() == orAccounting(company, stated);
    case CurrencyRule::Accounting:
        return stated.isEmpty() || isHomeCurrency(company, stated);
    case CurrencyRule::Exactly:
        return stated.isEmpty() ? paid.namesNoCurrency : !paid.namesNoCurrency && paid.mena.trimmed() == stated;
    case CurrencyRule::NamedAccounting:
        return !stated.isEmpty() && isHomeCurrency(company, stated);
    case CurrencyRule::Any:
        return true;
    }
    return false;
}

/// The pairing proposes what remains to be paid; the money has moved already, so its amounts stay, with their
/// breakdown. In another currency than the document's, the payment counts at the paid document's rate, unless the
/// money named its amount in that currency itself.
void keepMovedAmount(MoneyDocument document, Record& paying, const Record& before, const Nalezy& paid)
{
    for (const BreakdownFields& side : {inHomeCurrency, inDocumentCurrency})
        side.write(paying, side.read(before));
    paying.set(field::kcs, before[field::kcs]);
    setIfKept(paying, field::castka, valueOr(before, field::castka));
    const QString stated = valueOr(before, field::pmena).trimmed();
    if (!stated.isEmpty() && stated == paid.mena.trimmed() && !valueOr(before, field::pcastka).isZero()) {
        paying.set(field::pcastka, before[field::pcastka]);
        return;
    }
    const Decimal own = valueOr(paying, field::castka, paying[field::kcs]);
    const bool sameCurrency = paying[field::pmena].trimmed() == valueOr(document.header, field::mena).trimmed();
    const Decimal rate = paid.kurz.isZero() ? Decimal(1) : paid.kurz;
    paying.set(field::pcastka,
               sameCurrency ? own : AppKody::Castka_Kc_Cizi(document.company, paying[field::kcs], paid.mena, rate));
}

/// Money paired by a run or an import takes the kind that pays what it paid only where that kind names one: a paid
/// kind without a paying kind, or one that is not listed, leaves the document its own.
void keepOwnKind(MoneyDocument document, const QString& own)
{
    if (document.header[field::druh].isEmpty())
        document.header.set(field::druh, own);
}

/// The counter-account is the one that the money came from, whatever the partner found by the pairing has.
void keepCounterAccount(Record& paying, const Record& before)
{
    for (const auto& account : {field::ucet, field::iban, field::bic})
        setIfKept(paying, account, valueOr(before, account));
}

/// What the pairing took from the paid document and the record keeps as it was, as the rule says: its text, its cost
/// objects, and where it named no pairing currency, that it is in the accounting one.
void keepOwn(MoneyDocument document, Record& paying, const Record& before, const MatchingRule& rule)
{
    Columns kept;
    if (rule.keepsOwnText)
        kept.push_back(document.isHeader(paying) && document.book.purpose ? *document.book.purpose : field::poznamka);
    if (rule.keepsCostObjectsAndCurrency) {
        kept.insert(kept.end(), {field::stred, field::aktivita});
        if (valueOr(before, field::pmena).trimmed().isEmpty())
            kept.insert(kept.end(), {field::pmena, field::pcastka});
    }
    // A record that must name the currency in which it pays pays in it as it names it, also where it names none; one
    // that pays whatever it names keeps what it names.
    if (rule.currency == CurrencyRule::Exactly || rule.currency == CurrencyRule::NamedAccounting ||
        rule.currency == CurrencyRule::Any)
        kept.insert(kept.end(), {field::pmena, field::pcastka});
    for (const AnyColumn& column : kept)
        if (paying.has(column))
            paying.copy(before, {column});
}

/// Who the record names: the partner and what is known of him.
Columns partnerFields(const MoneyDocument& document, const Record& record)
{
    Columns named;
    for (const AnyColumn& column : {AnyColumn(field::ico), AnyColumn(document.book.partnerName), AnyColumn(field::dic),
                                    AnyColumn(field::platcedph)})
        if (record.has(column))
            named.push_back(column);
    return named;
}

/// Pairs one record, when exactly one document fits it.
void pairRecord(MoneyDocument document, Record& paying, const MatchingRule& rule, std::vector<Match>& found,
                PairedBefore& paidBefore)
{
    if (!isUnmatched(paying, rule))
        return;
    found.push_back({&paying, candidatesBySymbol(document.company, document.header, paying, rule, paidBefore)});
    if (found.back().candidates.size() != 1)
        return;
    const Nalezy& paid = found.back().candidates.front();
    const Record before = paying;
    const Record headerBefore = document.header;
    if (document.isHeader(paying)) {
        takeIntoMovedPayment(document, paid);
    } else {
        const QString kind = document.header[field::druh];
        takeIntoRow(document, paying, paid, Found::ByRun);
        keepOwnKind(document, kind);
        keepMovedAmount(document, paying, before, paid);
    }
    keepOwn(document, paying, before, rule);
    if (!document.isHeader(paying))
        rowsChanged(document);
    if (rule.keepsCostObjectsAndCurrency && !document.isHeader(paying)) {
        // A line pays under its own partner, or the document's, and the pairing changes neither, nor does the
        // summary of the lines.
        paying.copy(before, partnerFields(document, paying));
        document.header.copy(headerBefore, partnerFields(document, document.header));
    }
    paidBefore.add(paid, paying);
}

/// A document of one row is that row, which its save fills from the header: the row's symbol, partner and pairing
/// currency find what it pays, where it names them, and the header takes them so that the save keeps them.
void takeSingleRowIntoHeader(MoneyDocument document)
{
    const Record& row = document.rows.front();
    for (const Column<QString>& column : {field::variabil, field::ico, field::pmena})
        if (document.header.has(column) && row.has(column) && !row[column].trimmed().isEmpty())
            document.header.copy(row, {column});
    if (document.header.has(field::pcastka) && !valueOr(row, field::pcastka).isZero())
        document.header.copy(row, {field::pcastka});
}

} // namespace

void PairedBefore::add(const Nalezy& paid, const Record& paying)
{
    Paid& sum = m_paid[{paid.sparevid, paid.id}];
    sum.kcs += paying[field::kcs];
    sum.inCurrency += valueOr(paying, field::pcastka);
}

std::optional<Nalezy> PairedBefore::leftOf(Company& company, const Nalezy& paid, const PaidRule& rule) const
{
    const auto found = m_paid.find({paid.sparevid, paid.id});
    if (found == m_paid.end())
        return paid;
    Nalezy left = paid;
    left.zaplkcs += found->second.kcs;
    left.zaplcastka += found->second.inCurrency;
    left.zaplatit -= found->second.inCurrency;
    // A recurring payment stays open whatever it is paid.
    if (paid.sparevid == PairingCode::Recurring)
        return left;
    Record judged(AppKody::dejSparAlias(paid.sparevid, paid.pv)->documents);
    setIfKept(judged, field::kcs, left.kcs);
    setIfKept(judged, field::zaplkcs, left.zaplkcs);
    setIfKept(judged, field::castka, left.castka);
    setIfKept(judged, field::zaplcastka, left.zaplcastka);
    setIfKept(judged, field::mena, left.mena);
    return rule.isPaid(company, judged) ? std::nullopt : std::optional(left);
}

std::vector<Nalezy> candidatesBySymbol(Company& company, const Record& header, const Record& paying,
                                       const MatchingRule& rule, const PairedBefore& before)
{
    const QString symbol = paying[field::variabil].trimmed();
    const QString partner = partnerOf(header, paying);
    if (symbol.isEmpty() || (rule.partner == PartnerTest::Named && partner.isEmpty()))
        return {};
    const bool byKey = rule.choice == Choice::FirstOfKey;
    std::vector<Nalezy> found;
    for (const PayableRegister* payable : targetsOf(rule, directionOf(header))) {
        std::vector<Nalezy> open;
        for (const Nalezy& unpaid : openDocuments(company, *payable, symbol, byKey ? &partner : nullptr))
            if (const std::optional<Nalezy> left = before.leftOf(company, unpaid, rule.paid))
                open.push_back(*left);
        if (byKey && open.size() > 1)
            open.resize(1); // the first of the key alone is tried
        for (const Nalezy& paid : open)
            if (fitsPartner(partner, paid, rule.partner) && fitsCurrency(company, paying, paid, rule.currency))
                found.push_back(paid);
        // The first that fits is paid, and the registers after it are not tried.
        if (rule.choice != Choice::OnlyOne && !found.empty()) {
            found.resize(1);
            break;
        }
    }
    return found;
}

void takeIntoMovedPayment(MoneyDocument document, const Nalezy& paid)
{
    const Record before = document.header;
    takeIntoHeader(document, paid, Found::ByRun);
    keepOwnKind(document, before[field::druh]);
    keepMovedAmount(document, document.header, before, paid);
    keepCounterAccount(document.header, before);
}

std::vector<Match> pairUnmatched(MoneyDocument document, const MatchingRule& rule)
{
    std::vector<Match> found;
    PairedBefore paidBefore;
    if (document.rows.size() == 1) {
        // Its header pays nothing of its own: a row paired already is not paid again by it.
        if (isUnmatched(document.rows.front(), rule)) {
            takeSingleRowIntoHeader(document);
            pairRecord(document, document.header, rule, found, paidBefore);
        }
    } else if (document.rows.empty()) {
        pairRecord(document, document.header, rule, found, paidBefore);
    } else {
        for (Record& row : document.rows)
            pairRecord(document, row, rule, found, paidBefore);
        for (const Match& match : found)
            if (rule.headerTakesCentre && match.candidates.size() == 1)
                document.header.set(field::stred, match.candidates.front().stred);
    }
    return found;
}

namespace {

/// Told once at the end of a run, where a partner kept his credit: an information that closes by itself.
const Message creditLeft{.kind = Message::Kind::Information,
                         .text = "Nebyl aktualizován číselník organizací. Proveďte přepočet kreditů.",
                         .timeoutMs = 15'000};

/// Records of the paying table that pay nothing yet and have a symbol that an open document of the rule's registers
/// has. Each looks its own symbol up among the documents by their index, so that a run over what an earlier one left
/// reads only the records that still wait, however many documents are open.
Filter waitingForOpenDocument(const MatchingRule& rule, const Table& paying)
{
    const Term symbol = paying.info(field::variabil).column; // the paying record's, within a query of the documents
    Filter open = Filter::nothing();
    for (const PayableRegister& payable : payableRegisters())
        if (!rule.target || &payable == rule.target)
            open = open ||
                   exists(Query(payable.documents).where(Term(field::variabil) == symbol && !Filter(field::zaplaceno)));
    return !Filter(field::sparovano) && field::variabil != QString() && open;
}

/// The documents of the book that the filter chooses and that may pay something, in stored order.
Query documentsToPair(const MoneyRegister& book, const Filter& filter, const MatchingRule& rule)
{
    const Filter waiting = waitingForOpenDocument(rule, book.header);
    const Filter rowsWaiting =
        book.rows ? oneOf(idColumn, field::id_hlava, Query(*book.rows).where(waitingForOpenDocument(rule, *book.rows)))
                  : waiting;
    return Query(book.header).where(filter && (waiting || rowsWaiting)).orderBy(idColumn);
}

bool isPaired(const Match& match)
{
    return match.candidates.size() == 1;
}

QString severalCandidates(const Match& match)
{
    QStringList numbers;
    for (const Nalezy& paid : match.candidates)
        numbers << paid.doklad.trimmed();
    return QString("Variabilní symbol %1 odpovídá více dokladům: %2.")
        .arg((*match.paying)[field::variabil].trimmed(), numbers.join(", "));
}

/// One document of a run, as a window takes it: locked and read again, paired and asked about, what it will pay
/// locked and found again under those locks, all before its transaction; then saved.
class StoredPairing {
public:
    StoredPairing(Company& company, const MoneyRegister& book, const Record& listed, const Answerer& answerer,
                  const MatchingRule& rule, const PaidRules& paid)
        : m_company(company), m_book(book), m_listed(listed), m_answerer(answerer), m_rule(rule), m_paid(paid),
          m_locks(company.db), m_header(book.header), m_stored{Record(book.header), {}}
    {}

    /// False when it has nothing to pay.
    bool prepare()
    {
        m_locks.record(m_book.header, m_listed.id(), m_book.title + ' ' + m_listed[field::doklad]);
        const std::vector<Match> found = pairStored(m_header, m_rows);
        std::vector<Record> paying; // as paired, beside what they pay
        for (const Match& match : found)
            if (match.candidates.size() > 1) {
                m_ambiguous << severalCandidates(match);
            } else if (isPaired(match)) {
                paying.push_back(*match.paying);
                m_payingAnew.push_back(match.candidates.front().id);
            }
        const Record header = m_header;
        if (m_payingAnew.empty()) {
            if (!m_ambiguous.isEmpty())
                throw Refusal(m_ambiguous.join('\n'), m_book.title);
            return false;
        }
        const Record headerPaired = m_header;
        const Records paired = m_rows;
        bringInStep(document());
        if (m_rule.keepsCostObjectsAndCurrency)
            keepOwnPartners(headerPaired, paired);
        // A partner whom another workstation edits keeps his credit, which a recomputation mends.
        m_creditFree = lockMoneyDocument(document(), m_locks,
                                         {.paysInEveryEdition = m_rule.paysInEveryEdition, .stored = &m_stored},
                                         CreditLocks::WhereFree) &&
                       partnersFree();
        // Another workstation may have paid meanwhile what it pays: the rule must find it still, and it alone.
        PairedBefore paidBefore;
        for (std::size_t n = 0; n < paying.size(); ++n) {
            const std::vector<Nalezy> again = candidatesBySymbol(m_company, header, paying[n], m_rule, paidBefore);
            if (again.size() != 1 || again.front().id != m_payingAnew[n])
                throw Refusal("Placený doklad mezitím změnila jiná stanice; doklad spáruje příští běh.", m_book.title);
            paidBefore.add(again.front(), paying[n]);
        }
        return true;
    }

    void write(const Notices& told)
    {
        const Notices notices = underItsName(told);
        for (const QString& text : m_ambiguous)
            warn(notices, text, m_book.title);
        if (!m_creditFree)
            notices(creditLeft);
        // The run writes the pairing and the kind alone; in full books that changes no account, so nothing is
        // posted again, nor in tax records a document of a closed period.
        const bool postsAgain = m_company[lVrkDanEvid] && !valueOr(m_header, field::stara);
        const MoneyWriting writing{.checking = {.pairedByRun = true},
                                   .posting = postsAgain ? Posting::Post : Posting::Unposted,
                                   .completes = false,
                                   .paysInEveryEdition = m_rule.paysInEveryEdition,
                                   .paid = [this](const PayableRegister& payable) { return settlingOf(payable); },
                                   .stored = &m_stored};
        writingInBatch(document(), writing)(notices);
        if (m_rule.settlesRemainders && m_company[lVrkDanEvid])
            for (const Record& paying : m_book.rows ? m_rows : Records{m_header})
                if (std::ranges::find(m_payingAnew, paying[field::id_evid]) != m_payingAnew.end())
                    settleRemainders(m_company, m_header, paying, settlingOf(*m_rule.target));
    }

private:
    MoneyDocument document() { return {m_company, m_book, m_header, m_rows, m_answerer}; }

    /// A run asks nothing and shows nothing while it works: what the save warns of waits for the run's closing list,
    /// under the document's own name.
    Notices underItsName(const Notices& notices) const
    {
        return [notices, name = nameByKey(m_listed, {field::doklad}, 0)](Message told) {
            if (told.kind == Message::Kind::Warning)
                told.text = name + ": " + told.text;
            notices(told);
        };
    }

    /// The document and its lines keep the partners that they name, or that they leave to the document, though the
    /// save gives the document's partner to its lines, or the lines' to the document.
    void keepOwnPartners(const Record& headerPaired, const Records& paired)
    {
        m_header.copy(headerPaired, partnerFields(document(), m_header));
        for (Record& row : m_rows)
            for (const Record& before : paired)
                if (row.id() != 0 && before.id() == row.id())
                    row.copy(before, partnerFields(document(), row));
    }

    /// Whether the partners of what it pays are free, where the rule tests them.
    bool partnersFree()
    {
        if (!m_rule.testsPartnerRecord || !m_rule.target)
            return true;
        bool free = true;
        for (const Id paid : m_payingAnew)
            if (const Id partner = partnerIdOf(m_company, m_rule.target->documents, paid); partner != 0)
                free = m_locks.tryRecord(Cisico::table(), partner) && free;
        return free;
    }

    /// The document as it is stored now, paired as the rule pairs it.
    std::vector<Match> pairStored(Record& header, Records& rows)
    {
        const std::optional<Record> stored = m_company.db.find(m_book.header, m_listed.id());
        if (!stored)
            return {};
        header = *stored;
        rows = m_book.rows ? m_company.db.rowsOf(*m_book.rows, header.id()) : Records();
        m_stored = {header, rows};
        return pairUnmatched({m_company, m_book, header, rows, m_answerer}, m_rule);
    }

    PaidRule settlingOf(const PayableRegister& payable) const
    {
        PaidRule settling = m_paid ? m_paid(payable) : m_rule.paid;
        settling.movesCredit = m_creditFree;
        return settling;
    }

    Company& m_company;
    const MoneyRegister& m_book;
    const Record& m_listed;
    const Answerer& m_answerer;
    const MatchingRule& m_rule;
    const PaidRules& m_paid;
    Locks m_locks;
    Record m_header;
    Records m_rows;
    PayingDocument m_stored; ///< as read under the document's lock, before the pairing
    QStringList m_ambiguous;
    std::vector<Id> m_payingAnew; ///< the documents that its save pays
    bool m_creditFree = true;
};

} // namespace

Ids documentsWaitingToPair(Company& company, const MoneyRegister& book, const Filter& filter, const MatchingRule& rule)
{
    return company.db.ids(documentsToPair(book, filter, rule));
}

HeaderWalk::HeaderWalk(Database& db, const Table& headers, const Filter& walked, Progress progress)
    : m_walked(db.ids(Query(headers).where(walked).orderBy(idColumn))), m_total(db.count(Query(headers))),
      m_progress(std::move(progress))
{}

void HeaderWalk::reached(Id header)
{
    tellUpTo(std::ranges::upper_bound(m_walked, header) - m_walked.begin());
}

void HeaderWalk::finished()
{
    tellUpTo(std::ssize(m_walked));
    m_progress(m_total, m_total);
}

void HeaderWalk::tellUpTo(qint64 walked)
{
    for (; m_told < walked; ++m_told)
        if (const int percent = wholePercent(m_told + 1, m_total); percent != m_percent) {
            m_progress(m_told + 1, m_total);
            m_percent = percent;
        }
}

BatchSummary saveWalking(Database& db, const Table& headers, const Filter& walked, const Records& chosen,
                         const BatchWatch& watch, const std::function<bool(Batch& batch, const Record& listed)>& save)
{
    HeaderWalk walk(db, headers, walked, watch.progress);
    BatchWatch documents = watch;
    documents.progress = {}; // the walk tells it
    Batch batch(db, {field::doklad}, std::ssize(chosen), documents);
    for (const Record& listed : chosen) {
        if (!save(batch, listed))
            break;
        walk.reached(listed.id());
    }
    BatchSummary summary = batch.summary();
    if (summary.left == 0)
        walk.finished();
    return summary;
}

BatchSummary pairUnmatched(Company& company, const MoneyRegister& book, const Filter& filter, const Answerer& answerer,
                           const BatchWatch& watch, const MatchingRule& rule, const PaidRules& paid)
{
    const Records chosen = company.db.select(documentsToPair(book, filter, rule));
    return saveWalking(company.db, book.header, filter, chosen, watch, [&](Batch& batch, const Record& listed) {
        StoredPairing pairing(company, book, listed, answerer, rule, paid);
        return batch.save(
            listed, [&] { return pairing.prepare(); }, [&](const Notices& told) { pairing.write(told); });
    });
}

} // namespace kolt

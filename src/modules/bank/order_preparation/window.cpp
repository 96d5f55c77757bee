/*
 * Lets the user choose documents to pay and turns the choice into payment orders, with one command
 * for each order source. prepareOrders first renews recurring documents where the source has them,
 * then opens the dialog, which loads the candidates and the marks stored earlier. Marking and
 * unmarking change only the lists in memory, but lock the documents concerned; ok() then passes
 * the marked lines, the dropped stored marks and the locks to writePaymentOrders. What the source
 * pays, and in which currency, decides the captions, the columns and the amounts.
 */
#include "bank/order_preparation/window.h"

#include "app/catalogue.h"
#include "app/dialogs/batch_window.h"
#include "app/dialogs/dialog.h"
#include "books/fields.h"
#include "books/payments/payment_orders.h"
#include "company/company.h"
#include "company/keys/vat.h"
#include "company/rights.h"
#include "schema/payables.h"
#include "store/locks.h"
#include "ui/grid.h"

#include <map>
#include <set>

namespace kolt {

namespace {

// clang-format off
#define ORDER_CANDIDATE(F)                                                          \
    F(id_dokl,    Link)                            /* the document */               \
    F(doklad,     Code(10),   "Č.faktury")                                          \
    F(variabil,   Code(10),   "Var.symbol")                                         \
    F(ico,        Code(10),   "IČO")                                                \
    F(firma,      Name(100),  "Partner")                                            \
    F(mena,       Code(3),    "Měna")                                               \
    F(konstsym,   Code(4),    "K.S.")                                               \
    F(splatnost,  Day,        "Splatnost")                                          \
    F(castka,     Money,      "Částka")                                             \
    F(zbyva,      Money,      "Zbývá")                                              \
    F(ucet,       Code(40),   "Účet")          /* the payee's account */            \
    F(uct,        Code(3),    "Z účtu")        /* the own account that pays */      \
    F(tst_stav,   Integer(2))                  /* the payee's reliability */        \
    F(tbu_stav,   Integer(2))                  /* whether his account is published */ \
    F(kuhrade,    Money,      "K úhradě")      /* the amount to pay */
// clang-format on
KOLT_MEMORY_TABLE(OrderCandidate, order_candidate, ORDER_CANDIDATE)

const Column<Decimal> pozasc{"pozasc"};

// Holds two lists of the same row type: the candidates, which stay listed when marked, and the
// marked documents, whose amount to pay can be edited. The document's id links a row in one to its
// row in the other.
class OrderPreparation : public Dialog {
public:
    // Loads both lists at once, so the dialog shows the database as it was when constructed;
    // anything that changes the documents beforehand has to be finished by then.
    OrderPreparation(Aplikace& oApp, const OrderSource& source) : Dialog(oApp, source.caption), m_source(source)
    {
        size = {1200, 700};
        okCaption = "OK";
        cancelCaption = "Storno";
        load();
    }

    Item content()
    {
        // clang-format off
        return Stack{
            label("Doklady k úhradě", TextStyle::Heading),
            Grid(m_candidates, candidateColumns()).readOnly().sortsBy(sortedColumns(true))
                .onActivate([this] { markCurrent(); }),
            Row{Button("Označit", [this] { markCurrent(); }).tooltip("Zahrnout doklad do příkazu k úhradě.")
                    .evenWhenReading(),
                Button("Označit vše", [this] { markAll(); }).tooltip("Zahrnout všechny doklady do příkazu k úhradě.")
                    .evenWhenReading(),
                Button("Odznačit", [this] { unmarkCurrent(); }).tooltip("Vyjmout doklad z příkazu k úhradě.")
                    .evenWhenReading(),
                Button("Odznačit vše", [this] { unmarkAll(); }).tooltip("Vyjmout všechny doklady z příkazu k úhradě.")
                    .evenWhenReading(),
                gap()},
            label("Doklady označené k úhradě", TextStyle::Heading),
            Grid(m_marked, markedColumns()).sortsBy(sortedColumns(false)),
            Row{label([this] { return QString("Označeno dokladů: %1").arg(m_marked.size()); }), gap()},
        };
        // clang-format on
    }

    // There is no separate reading state: the dialog counts as being edited from the moment it
    // opens.
    bool isEditing() const override { return true; }

protected:
    bool ok() override
    {
        // The same level that the command asks for is checked again before anything is written.
        if (company().oUPrava.levelIn("Banka") < level::edit)
            throw Refusal("K této činnosti nemáte právo!", "Uživatelská práva");
        std::vector<MarkedDocument> marked;
        for (const Record& line : m_marked.records)
            marked.push_back(
                {line[OrderCandidate::id_dokl], line[OrderCandidate::kuhrade], line[OrderCandidate::doklad]});
        // Collects the stored marks that the user has taken away, as those must be cleared in the
        // database. With stored marks 5 and 8 and the list now holding 8 and 12, only 5 lands
        // here; 12 is new and travels in the marked list.
        Ids unmarked;
        for (Id id : m_storedMarks)
            if (!std::ranges::any_of(marked, [id](const MarkedDocument& each) { return each.id == id; }))
                unmarked.push_back(id);
        // Nothing is marked and no stored mark was dropped, so there is nothing to write and no
        // progress window opens.
        if (marked.empty() && unmarked.empty())
            return true;
        BatchWindow window(oApp, m_source.caption);
        window.setAction("Vytvářím příkazy k úhradě...");
        // The locks gathered while marking go along, since the writing concerns the very documents
        // they cover.
        const WrittenOrders written =
            writePaymentOrders(company(), m_source, marked, unmarked, window.watch(), &m_locks);
        // A run that only cleared marks has neither orders nor refusals and ends without a closing
        // report.
        if (!written.orders.empty() || !written.summary.refused.empty())
            window.finish(written.summary, m_source.caption,
                          QString("Do příkazů k úhradě bylo zapsáno dokladů: %1").arg(written.orders.size()));
        return true;
    }

private:
    Company& company() const { return oApp.company(); }

    // The order of the tests matters: a recurring source is captioned by its register number
    // whatever its module or currency, and "zavj_uhz" gets its own caption before the currency is
    // asked about.
    QString numberCaption() const
    {
        if (m_source.recurring)
            return "Evid.číslo";
        if (m_source.module == "zavj_uhz")
            return "Číslo JCD";
        return m_source.hasCurrency() ? "Č.faktury" : "Doklad";
    }

    QString amountCaption() const
    {
        return m_source.recurring ? "Splátka Kč" : m_source.hasCurrency() ? "Částka" : "Částka Kč";
    }

    // Only this module shows the payee's account, and with it the colours of its publication
    // state.
    bool showsPayeeAccount() const { return m_source.module == "zav1_uhr"; }

    /// The partner's number and name; in the recurring registers also the register number, and the instalment of
    /// the candidates.
    QStringList sortedColumns(bool candidates) const
    {
        QStringList columns{OrderCandidate::ico.name(), OrderCandidate::firma.name()};
        if (m_source.recurring)
            columns << OrderCandidate::doklad.name();
        if (m_source.recurring && candidates)
            columns << OrderCandidate::castka.name();
        return columns;
    }

    Fields commonColumns() const
    {
        Fields columns{
            field(numberCaption(), OrderCandidate::doklad), field(OrderCandidate::variabil),
            field(OrderCandidate::ico).colors([this](const Record& line) { return reliabilityColours(line); }),
            field(m_source.partnerCaption, OrderCandidate::firma)};
        if (m_source.hasCurrency())
            columns.push_back(field(OrderCandidate::mena));
        columns.push_back(field(OrderCandidate::konstsym));
        columns.push_back(field(OrderCandidate::splatnost));
        return columns;
    }

    Fields candidateColumns() const
    {
        Fields columns = commonColumns();
        columns.push_back(field(amountCaption(), OrderCandidate::castka));
        // With this kind of amount lineOf() puts the sum without the retention into zbyva, so the
        // column needs another caption.
        const bool retention = m_source.amount == OrderAmount::LessRetention;
        columns.push_back(field(retention ? "Bez pozastávek" : "Zbývá", OrderCandidate::zbyva));
        if (showsPayeeAccount())
            columns.push_back(accountColumn());
        if (m_source.hasCurrency())
            columns.push_back(field(OrderCandidate::uct));
        return columns;
    }

    // The shared columns are made read-only one by one, because this grid as a whole is editable:
    // kuhrade is the one column left open for typing.
    Fields markedColumns() const
    {
        Fields columns;
        for (Field column : commonColumns())
            columns.push_back(column.readOnly());
        columns.push_back(field(OrderCandidate::kuhrade));
        if (showsPayeeAccount())
            columns.push_back(accountColumn().readOnly());
        return columns;
    }

    Field accountColumn() const
    {
        // Room for the longest domestic account with its bank code, so that the own account beside it stays in sight.
        return field(OrderCandidate::ucet).width(22).colors([this](const Record& line) {
            return publicationColours(line);
        });
    }

    /// In the received invoices, the supplier's reliability as a VAT payer, and whether his account is published.
    Colors reliabilityColours(const Record& line) const
    {
        // The colours apply only where load() found both the right module and the company's
        // setting; elsewhere the states are not shown.
        if (!m_colours)
            return {};
        switch (line[OrderCandidate::tst_stav]) {
        case 1:
            return {{}, QColor(0, 255, 0)};
        case 2:
            return {{}, QColor(255, 0, 0)};
        case 3:
            return {{}, QColor(255, 255, 0)};
        case 9:
            return {{}, QColor(128, 128, 255)};
        default:
            return {};
        }
    }

    Colors publicationColours(const Record& line) const
    {
        if (!m_colours)
            return {};
        const int state = line[OrderCandidate::tbu_stav];
        // Every state other than 1 and 3 is red, 0 included, whereas reliabilityColours() leaves a
        // state it does not know without colour.
        return {{}, state == 1 ? QColor(0, 255, 0) : state == 3 ? QColor(255, 255, 0) : QColor(255, 0, 0)};
    }

    // Turns a document of any source into a row of the dialog's own type. Both lists, and the
    // refresh after locking, go through here, so the amounts are worked out in one way.
    Record lineOf(const Record& document) const
    {
        Record line(OrderCandidate::table());
        const bool crowns =
            m_source.amount == OrderAmount::RemainderInCrowns || m_source.amount == OrderAmount::OverpaidInCrowns;
        const bool recurring = m_source.recurring;
        // For a recurring document the amount and the remainder are both the instalment. Otherwise
        // the remainder is the amount less what was paid, in crowns or in the document's currency:
        // castka 1000 with zaplcastka 400 leaves 600. An overpaid document gives a negative
        // remainder: kcs 1000 with zaplkcs 1200 gives -200.
        Decimal amount = recurring ? document[field::splatkauhr]
                         : crowns  ? document[field::kcs]
                                   : document[field::castka];
        Decimal left = recurring ? amount
                       : crowns  ? document[field::kcs] - document[field::zaplkcs]
                                 : document[field::castka] - document[field::zaplcastka];
        // Replaces the plain difference, so here the remainder equals the proposed amount in
        // kuhrade.
        if (m_source.amount == OrderAmount::LessRetention)
            left = amountToPay(m_source, document);
        line.set(OrderCandidate::id_dokl, document.id())
            .set(OrderCandidate::doklad, document[m_source.number])
            .set(OrderCandidate::variabil, document[field::variabil])
            .set(OrderCandidate::ico, document[m_source.ico])
            .set(OrderCandidate::firma, document[m_source.partner])
            .set(OrderCandidate::mena, valueOr(document, field::mena))
            .set(OrderCandidate::konstsym, document[field::konstsym])
            .set(OrderCandidate::splatnost, document[field::splatnost])
            .set(OrderCandidate::castka, amount)
            .set(OrderCandidate::zbyva, left)
            .set(OrderCandidate::ucet, valueOr(document, field::ucet))
            .set(OrderCandidate::uct, valueOr(document, field::uct))
            .set(OrderCandidate::tst_stav, valueOr(document, Zav1::tst_stav))
            .set(OrderCandidate::tbu_stav, valueOr(document, Zav1::tbu_stav))
            .set(OrderCandidate::kuhrade, amountToPay(m_source, document));
        return line;
    }

    // Fills the candidates and then the marks already stored, both in the order of their ids.
    // Nothing is added to m_locks yet; a document is locked when it is first marked, or when its
    // stored mark is removed.
    void load()
    {
        Database& db = company().db;
        m_colours = m_source.module == "zav1_uhr" && company()[lVrkTestDPH];
        Records candidates;
        for (const Record& document :
             db.select(Query(m_source.documents).where(orderCandidates(company(), m_source)).orderBy(idColumn)))
            candidates.push_back(lineOf(document));
        m_candidates.records = std::move(candidates);
        // Marks that an earlier preparation stored, without an order, stay marked.
        for (const Record& document :
             db.select(Query(m_source.documents).where(markedForOrder(company(), m_source)).orderBy(idColumn))) {
            Record line = lineOf(document);
            // lineOf() has proposed a freshly computed amount; the stored one replaces it, so an
            // amount changed in an earlier preparation is kept.
            line.set(OrderCandidate::kuhrade, document[m_source.toPay]);
            m_marked.records.push_back(line);
            // Remembers what the database held at the start. The set is not changed afterwards,
            // which lets ok() find the dropped marks by comparison.
            m_storedMarks.insert(document.id());
        }
        m_candidates.moveTo(0);
        m_marked.moveTo(0);
    }

    /// Marks the documents as they are now, which the window holds until it is done.
    void mark(const Ids& documents)
    {
        // Starting from the ids already marked, a failed insert weeds out both repeated marks and
        // duplicates in the request: with 3 marked and 3, 4, 4 requested, only 4 is wanted.
        std::set<Id> marked;
        for (const Record& line : m_marked.records)
            marked.insert(line[OrderCandidate::id_dokl]);
        Ids wanted;
        for (const Id id : documents)
            if (marked.insert(id).second)
                wanted.push_back(id);
        // The rows are rebuilt from the records that locking returns, not from those read when the
        // dialog opened, so the amounts belong to the locked documents.
        std::map<Id, Record> lines;
        for (const Record& document : lockForOrder(company(), m_source, m_locks, wanted, true))
            lines.emplace(document.id(), lineOf(document));
        // The candidate's row is refreshed too, otherwise the two lists could show different
        // amounts for one document.
        for (Record& candidate : m_candidates.records)
            if (const auto line = lines.find(candidate[OrderCandidate::id_dokl]); line != lines.end())
                candidate = line->second;
        // Rows are appended in the order of the request. This relies on lockForOrder() returning a
        // record for each wanted id, as at() throws for a missing one.
        for (const Id id : wanted)
            m_marked.records.push_back(lines.at(id));
    }

    void markCurrent()
    {
        if (const Record* line = m_candidates.current())
            mark({(*line)[OrderCandidate::id_dokl]});
        // A new mark is appended at the end, so the cursor goes to the last row.
        m_marked.moveTo(m_marked.size() - 1);
    }

    void markAll()
    {
        Ids documents;
        for (const Record& line : m_candidates.records)
            documents.push_back(line[OrderCandidate::id_dokl]);
        // One call with all ids, so that the locking is asked for once and documents already
        // marked are skipped.
        mark(documents);
        m_marked.moveTo(0);
    }

    /// A mark that an earlier preparation stored is cleared on OK, so the window holds its document too.
    void unmark(const Records& lines)
    {
        // A mark made only in this window has nothing stored to clear, so its document needs no
        // further lock here.
        Ids stored;
        for (const Record& line : lines)
            if (m_storedMarks.contains(line[OrderCandidate::id_dokl]))
                stored.push_back(line[OrderCandidate::id_dokl]);
        lockForOrder(company(), m_source, m_locks, stored, false);
    }

    void unmarkCurrent()
    {
        if (m_marked.isEmpty())
            return;
        // Locking comes before the removal: if it throws, the line stays marked and the list still
        // agrees with the database.
        unmark({*m_marked.current()});
        m_marked.removeCurrent();
    }

    void unmarkAll()
    {
        // The lines have to be read before they are cleared, as unmark() takes their ids from this
        // very list.
        unmark(m_marked.records);
        m_marked.records.clear();
    }

    // Held by reference, so the source must outlive the dialog.
    const OrderSource& m_source;
    Rows m_candidates{OrderCandidate::table()};
    Rows m_marked{OrderCandidate::table()};
    std::set<Id> m_storedMarks;
    bool m_colours = false;
    /// The documents marked or unmarked here, kept off other workstations until the window is done.
    Locks m_locks{company().db};
};

void prepareOrders(Aplikace& oApp, const OrderSource& source)
{
    if (source.recurring) {
        // The renewal goes over every recurring document, which may take a while: it shows its progress and stops.
        BatchWindow window(oApp, "Příprava příkazu k úhradě");
        renewRecurringDocuments(oApp.company(), source, showingUser(oApp.company().oMsg), window.watch());
        window.close();
    }
    // Constructed only after the renewal, because the constructor reads the documents and would
    // otherwise list them as they were before it.
    OrderPreparation preparation(oApp, source);
    preparation.run(preparation.content());
}

} // namespace

void addOrderPreparation(Catalogue& catalogue)
{
    // Each command keeps a reference to its source and runs long after this loop, so
    // orderSources() must hand out elements that last as long as the catalogue.
    for (const OrderSource& source : orderSources()) {
        catalogue.addCommand(source.module,
                             {"Banka", level::edit, [&source](Aplikace& oApp) { prepareOrders(oApp, source); }});
        // The prefix of the module decides the menu: "zav1_uhr" goes to the payables, a module
        // that starts otherwise to the receivables.
        const bool payable = source.module.startsWith("zav");
        catalogue.addMenuEntry({payable ? Menu::Payables : Menu::Receivables,
                                source.caption,
                                source.module,
                                "Banka",
                                {},
                                {},
                                "Příkazy k úhradě"});
    }
}

} // namespace kolt

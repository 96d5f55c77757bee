#include "books/payments/matching_runs.h"

#include "books/money/rows.h"
#include "books/money/taking.h"
#include "company/company.h"
#include "company/keys/done_once.h"
#include "store/locks.h"

#include <set>

namespace kolt {

namespace {

using enum Choice;
using enum CurrencyRule;
using enum PairingCode;

constexpr MoneyDirection in = MoneyDirection::In;
constexpr MoneyDirection out = MoneyDirection::Out;

/// What a document that a payment leaves unpaid loses: that it stands in a sent payment order, with its date...
const Columns sentOrder{field::odeslano, field::dodeslano};
/// ...the mark alone, as a recurring payment does on every payment...
const Columns sentMark{field::odeslano};
/// ...that it is included in a set-off...
const Columns setOff{field::zapoc, field::dzapoc};
/// ...or nothing: a cash or general document does not question the payment order.
const Columns nothing{};

const PayableRegister* paid(PairingCode code, MoneyDirection pv)
{
    const PayableRegister* payable = AppKody::dejSparAlias(code, pv);
    KOLT_ASSERT(payable);
    return payable;
}

/// A document is paid when its payments differ from its total by the tolerance at most: overpaid beyond it, it stays
/// open.
PaidRule settled(Columns unsettled)
{
    return {isSettled, std::move(unsettled)};
}

/// A document is paid once its payments reach its total, less the tolerance: overpaid is paid.
PaidRule covered(Columns unsettled)
{
    return {isCovered, std::move(unsettled)};
}

/// A recurring payment is never paid by a run: a payment ticks its first unpaid instalment where it pays that
/// instalment's amount.
PaidRule instalments(Columns unsettled)
{
    PaidRule rule = covered(std::move(unsettled));
    rule.ticksInstalmentOfItsAmount = true;
    return rule;
}

MatchingRule customers(PairingCode code, CurrencyRule currency, PaidRule rule, PartnerTest partner = PartnerTest::Named)
{
    return {.target = paid(code, in),
            .choice = FirstFitting,
            .currency = currency,
            .partner = partner,
            .taxAdvances = code == Advance,
            .paid = std::move(rule),
            .keepsOwnText = true};
}

/// A received invoice's partner is tested as his credit's write would need him.
MatchingRule suppliers(PairingCode code, CurrencyRule currency, PaidRule rule, PartnerTest partner = PartnerTest::Named)
{
    return {.target = paid(code, out),
            .choice = FirstOfKey,
            .currency = currency,
            .partner = partner,
            .taxAdvances = code == Advance,
            .paid = std::move(rule),
            .keepsOwnText = true,
            .testsPartnerRecord = code == Invoice};
}

/// In tax records, a bank or cash payment closes an invoice whole.
MatchingRule closingInvoices(MatchingRule rule)
{
    rule.settlesRemainders = true;
    return rule;
}

/// A statement's entry takes the centre of what it paid last, but for a customs declaration.
MatchingRule byBank(MatchingRule rule)
{
    rule.headerTakesCentre = rule.target->sparevid != Customs;
    return rule;
}

/// A cash or general document's line keeps its cost objects and an empty pairing currency.
MatchingRule byLine(MatchingRule rule)
{
    rule.keepsCostObjectsAndCurrency = true;
    return rule;
}

/// A general document's row pays as a line does, whichever way the document's own money goes.
MatchingRule byGeneralRow(MatchingRule rule)
{
    rule.eitherDirection = true;
    return byLine(std::move(rule));
}

/// A set-off has no rows, and its partner is its own, also when empty; it names the currency in which it pays, and it
/// pays in full books too.
MatchingRule bySetOff(MatchingRule rule)
{
    rule.partner = PartnerTest::Exact;
    rule.paysInEveryEdition = true;
    return rule;
}

} // namespace

const MatchingRun& customerMatching()
{
    // clang-format off
    static const MatchingRun run{
        "Saldokonto odběratelů...", "Saldokonto odběratelů", "Probíhá výpočet saldokonta odběratelů. Čekejte...",
        "Probíhá výpočet saldokonta zahraničních odběratelů. Čekejte...", "Výpočet saldokonta odběratelů byl ukončen.",
        19,
        {
            {bankStatements(), in, byBank(closingInvoices(customers(Invoice, Own, settled(sentOrder)))),
             "Páruji bankovní výpisy s vydanými fakturami..."},
            {bankStatements(), in, byBank(customers(Other, Accounting, covered(sentOrder))),
             "Páruji bankovní výpisy s ostatními pohledávkami..."},
            {bankStatements(), in, byBank(customers(Advance, Own, settled(sentOrder))),
             "Páruji bankovní výpisy s vydanými zálohovými fakturami..."},
            {bankStatements(), in, byBank(customers(Recurring, Accounting, instalments(sentMark))),
             "Páruji bankovní výpisy s opakujícími se platbami..."},

            {cashBook(), in, byLine(closingInvoices(customers(Invoice, Own, settled(nothing)))),
             "Páruji pokladnu s vydanými fakturami..."},
            {cashBook(), in, byLine(customers(Other, Accounting, settled(nothing))),
             "Páruji pokladnu s ostatními pohledávkami..."},
            {cashBook(), in, byLine(customers(Advance, Own, settled(nothing))),
             "Páruji pokladnu s vydanými zálohovými fakturami..."},
            {cashBook(), in, byLine(customers(Recurring, Accounting, instalments(sentMark))),
             "Páruji pokladnu s opakujícími se platbami..."},

            // The set-offs of all currencies are those of the home register, which names the paid currency; no
            // set-off pays an issued advance invoice.
            {setOffs(), in, bySetOff(customers(Invoice, Exactly, settled(setOff))),
             "Páruji zápočty s vydanými fakturami..."},
            {setOffs(), in, bySetOff(customers(Other, NamedAccounting, settled(setOff))),
             "Páruji zápočty s ostatními pohledávkami..."},
            {setOffs(), in, bySetOff(customers(Recurring, NamedAccounting, instalments(sentMark))),
             "Páruji zápočty s opakujícími se platbami..."},

            {generalDocuments(), in, byGeneralRow(customers(Invoice, Own, settled(nothing))),
             "Páruji VÚD s vydanými fakturami..."},
            {generalDocuments(), in, byGeneralRow(customers(Other, Accounting, settled(nothing))),
             "Páruji VÚD s ostatními pohledávkami..."},
            {generalDocuments(), in, byGeneralRow(customers(Advance, Own, settled(nothing))),
             "Páruji VÚD s vydanými zálohovými fakturami..."},
            {generalDocuments(), in, byGeneralRow(customers(Recurring, Accounting, instalments(sentMark))),
             "Páruji VÚD s opakujícími se platbami..."},
        },
        {
            {4, bankStatements(), lVrksal_odb_ban, "Doplňuji SPÁROVÁNO do Bankovních výpisů..."},
            {8, cashBook(), lVrksal_odb_pok, "Doplňuji SPÁROVÁNO do Pokladního deníku..."},
        }};
    // clang-format on
    return run;
}

const MatchingRun& supplierMatching()
{
    // clang-format off
    static const MatchingRun run{
        "Saldokonto dodavatelů...", "Saldokonto dodavatelů", "Probíhá výpočet saldokonta dodavatelů. Čekejte...",
        "Probíhá výpočet saldokonta zahraničních dodavatelů. Čekejte...", "Výpočet saldokonta dodavatelů byl ukončen.",
        22,
        {
            {bankStatements(), out, byBank(closingInvoices(suppliers(Invoice, Own, settled(sentOrder)))),
             "Páruji bankovní výpisy s přijatými fakturami..."},
            {bankStatements(), out, byBank(suppliers(Other, Accounting, settled(sentOrder))),
             "Páruji bankovní výpisy s ostatními závazky..."},
            {bankStatements(), out, byBank(suppliers(Advance, Own, settled(sentOrder))),
             "Páruji bankovní výpisy s přijatými zálohovými fakturami..."},
            {bankStatements(), out, byBank(suppliers(Recurring, Accounting, instalments(sentMark))),
             "Páruji bankovní výpisy s opakujícími se platbami..."},
            {bankStatements(), out, byBank(suppliers(Customs, Accounting, settled(sentMark))),
             "Páruji bankovní výpisy s JSD...", true},

            {cashBook(), out, byLine(closingInvoices(suppliers(Invoice, Own, settled(nothing)))),
             "Páruji pokladnu s přijatými fakturami..."},
            {cashBook(), out, byLine(suppliers(Other, Accounting, settled(nothing))),
             "Páruji pokladnu s ostatními závazky..."},
            {cashBook(), out, byLine(suppliers(Advance, Own, settled(nothing))),
             "Páruji pokladnu s přijatými zálohovými fakturami..."},
            {cashBook(), out, byLine(suppliers(Recurring, Accounting, instalments(sentMark))),
             "Páruji pokladnu s opakujícími se platbami..."},
            {cashBook(), out, byLine(suppliers(Customs, Accounting, settled(nothing))),
             "Páruji pokladnu s JSD...", true},

            // As the customers' set-offs; no set-off pays a received advance invoice.
            {setOffs(), out, bySetOff(suppliers(Invoice, Exactly, settled(setOff))),
             "Páruji zápočty s přijatými fakturami..."},
            {setOffs(), out, bySetOff(suppliers(Other, NamedAccounting, covered(setOff))),
             "Páruji zápočty s ostatními závazky..."},
            {setOffs(), out, bySetOff(suppliers(Recurring, NamedAccounting, instalments(sentMark))),
             "Páruji zápočty s opakujícími se platbami..."},
            {setOffs(), out, bySetOff(suppliers(Customs, NamedAccounting, settled(sentMark))),
             "Páruji zápočty s JSD..."},

            {generalDocuments(), out, byGeneralRow(suppliers(Invoice, Own, settled(nothing))),
             "Páruji VÚD s přijatými fakturami..."},
            {generalDocuments(), out, byGeneralRow(suppliers(Other, Accounting, settled(nothing))),
             "Páruji VÚD s ostatními závazky..."},
            {generalDocuments(), out, byGeneralRow(suppliers(Advance, Own, settled(nothing))),
             "Páruji VÚD s přijatými ZÁLOHOVÝMI fakturami..."},
            {generalDocuments(), out, byGeneralRow(suppliers(Recurring, Accounting, instalments(sentMark))),
             "Páruji VÚD s opakujícími se platbami..."},
            {generalDocuments(), out, byGeneralRow(suppliers(Customs, Accounting, settled(nothing))),
             "Páruji VÚD s JSD...", true},
        },
        {
            {5, bankStatements(), lVrksal_dod_ban, "Doplňuji SPÁROVÁNO do Bankovních výpisů..."},
            {10, cashBook(), lVrksal_dod_pok, "Doplňuji SPÁROVÁNO do Pokladního deníku..."},
        }};
    // clang-format on
    return run;
}

namespace {

/// The fields of a header in which a save sums up its rows.
const Columns summary{field::variabil, field::sparevid, field::spardoklad, field::id_evid,  field::sparovano,
                      field::danzal,   field::danzalr,  field::dokladdz,   field::id_danzal};

/// Sums up the rows of one stored document on its header, as its save would, unless another workstation holds it: its
/// own save will.
void summariseHeader(Company& company, const MoneyRegister& book, Id id)
{
    Locks locks(company.db);
    const std::optional<Record> stored = company.db.find(book.header, id);
    if (!stored || !locks.tryRecord(book.header, id))
        return;
    Records rows = company.db.rowsOf(*book.rows, id);
    if (rows.empty())
        return;
    Record summed = *stored;
    DoplnSouhrn({company, book, summed, rows});
    Record header = *stored;
    for (const AnyColumn& column : summary)
        if (header.has(column))
            header.setValue(column, summed.value(column));
    company.db.update(*stored, header);
}

/// The pass over every header of the direction, once for each company. False where it had been made.
bool summariseHeaders(Company& company, const HeaderPass& pass, MoneyDirection pv, const Progress& progress)
{
    if (company[pass.done])
        return false;
    const Filter direction = field::pv == pv;
    HeaderWalk walk(company.db, pass.book.header, direction, progress);
    for (const Id header : company.db.ids(Query(pass.book.header).where(direction).orderBy(idColumn))) {
        summariseHeader(company, pass.book, header);
        walk.reached(header);
    }
    walk.finished();
    return true;
}

/// The headers that a step walks: those of its direction, or of both where its money pays either way; of set-offs,
/// which have no rows, only those that pay nothing yet and name a symbol.
Filter walkedBy(const MatchingStep& step)
{
    const Filter direction =
        step.rule.eitherDirection ? oneOfTexts(field::pv, {codeOf(in), codeOf(out)}) : field::pv == step.pv;
    return step.source.rows ? direction : direction && !Filter(field::sparovano) && field::variabil != QString();
}

/// The documents that a run stopped in the step `stopped` did not reach: those left of that step, which come last in
/// its order, and every one that a later step would read, each once.
qint64 documentsLeft(Company& company, const MatchingRun& run, std::size_t stopped, qint64 leftOfStep)
{
    std::set<std::pair<QString, Id>> left;
    for (std::size_t n = stopped; n < run.steps.size(); ++n) {
        const MatchingStep& step = run.steps[n];
        Ids waiting = documentsWaitingToPair(company, step.source, walkedBy(step), step.rule);
        if (n == stopped)
            waiting.erase(waiting.begin(), waiting.end() - std::min<qint64>(leftOfStep, std::ssize(waiting)));
        for (const Id id : waiting)
            left.emplace(step.source.header.name(), id);
    }
    return std::ssize(left);
}

/// A document that a step pairs again is saved with all its payments, each settling by the rule of the step of its
/// source and register.
PaidRules paidRulesOf(const MatchingRun& run, const MatchingStep& step)
{
    return [&run, &step](const PayableRegister& payable) {
        for (const MatchingStep& other : run.steps)
            if (&other.source == &step.source && other.pv == step.pv && other.rule.target == &payable)
                return other.rule.paid;
        return PaidRule{};
    };
}

} // namespace

Answerer matchingPolicy()
{
    return [](const QString& question, bool, const QString&) {
        if (question == payingKindQuestion)
            return true;
        throw Refusal(question);
    };
}

void addToSummary(BatchSummary& whole, const BatchSummary& part)
{
    whole.stored += part.stored;
    whole.unchanged += part.unchanged;
    whole.left += part.left;
    for (const RefusedDocument& refused : part.refused)
        if (std::ranges::none_of(whole.refused, [&](const RefusedDocument& before) {
                return before.name == refused.name && before.reason == refused.reason;
            }))
            whole.refused.push_back(refused);
    for (const Message& told : part.told)
        if (std::ranges::none_of(whole.told, [&](const Message& before) { return before.text == told.text; }))
            whole.told.push_back(told);
}

Progress RunBars::part(const QString& running, const QString& label) const
{
    return Progress([bars = m_bars, parts = m_parts, done = m_done, running, label](qint64 walked, qint64 total) {
        const int percent = wholePercent(walked, total);
        if (bars.whole)
            bars.whole(running, wholePercent(qint64(done) * 100 + percent, qint64(parts) * 100));
        if (bars.step)
            bars.step(label, percent);
    });
}

void RunBars::close(const QString& finished) const
{
    if (m_bars.step)
        m_bars.step(finished, 100);
    if (m_bars.whole)
        m_bars.whole("Párování všech evidencí bylo provedeno.", 100);
}

BatchSummary runMatching(Company& company, const MatchingRun& run, const BatchWatch& watch, const StepBars& progress)
{
    // The main bar has its own number of parts; each step fills one, and so does each pass that is made, so that the
    // bar stands short of its end until the run's closing texts fill it.
    RunBars bars(progress, run.parts);
    std::vector<const Setting<bool>*> passesMade;
    const auto passesAfter = [&](std::size_t steps) {
        for (const HeaderPass& pass : run.passes)
            if (pass.after == steps &&
                summariseHeaders(company, pass, run.steps.front().pv, bars.part(run.running, pass.label))) {
                passesMade.push_back(&pass.done);
                bars.partDone();
            }
    };

    BatchSummary summary;
    for (std::size_t done = 0; done < run.steps.size(); ++done) {
        passesAfter(done);
        const MatchingStep& step = run.steps[done];
        BatchWatch stepWatch = watch;
        stepWatch.progress = bars.part(step.foreign ? run.runningForeign : run.running, step.label);
        const BatchSummary part = pairUnmatched(company, step.source, walkedBy(step), matchingPolicy(), stepWatch,
                                                step.rule, paidRulesOf(run, step));
        addToSummary(summary, part);
        if (part.left > 0) {
            summary.left = documentsLeft(company, run, done, part.left);
            return summary;
        }
        bars.partDone();
    }
    passesAfter(run.steps.size());
    bars.close(run.finished);
    // A pass is noted as made by a run that reached its end; a stopped run leaves it for the next one.
    for (const Setting<bool>* made : passesMade)
        company.oFConfig.set(*made, true).UlozHodnotu(made->info());
    return summary;
}

} // namespace kolt

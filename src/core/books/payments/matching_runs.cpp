#include "books/payments/matching_runs.h"

#include "books/money/taking.h"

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

/// A recurring payment is never paid by a run: the payments tick its instalments.
PaidRule instalments(Columns unsettled)
{
    return covered(std::move(unsettled));
}

MatchingRule customers(PairingCode code, CurrencyRule currency, PaidRule rule, PartnerTest partner = PartnerTest::Named)
{
    return {.target = paid(code, in),
            .choice = FirstFitting,
            .currency = currency,
            .partner = partner,
            .taxAdvances = code == Advance,
            .paid = std::move(rule)};
}

MatchingRule suppliers(PairingCode code, CurrencyRule currency, PaidRule rule, PartnerTest partner = PartnerTest::Named)
{
    return {.target = paid(code, out),
            .choice = FirstOfKey,
            .currency = currency,
            .partner = partner,
            .taxAdvances = code == Advance,
            .paid = std::move(rule)};
}

/// A statement's entry takes the centre of what it paid last.
MatchingRule byBank(MatchingRule rule)
{
    rule.headerTakesCentre = true;
    return rule;
}

/// A set-off has no rows, and its partner is its own, also when empty; it pays in full books too.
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
        {
            {bankStatements(), in, byBank(customers(Invoice, Own, settled(sentOrder))),
             "Páruji bankovní výpisy s vydanými fakturami..."},
            {bankStatements(), in, byBank(customers(Other, Accounting, covered(sentOrder))),
             "Páruji bankovní výpisy s ostatními pohledávkami..."},
            {bankStatements(), in, byBank(customers(Advance, Own, settled(sentOrder))),
             "Páruji bankovní výpisy s vydanými zálohovými fakturami..."},
            {bankStatements(), in, byBank(customers(Recurring, Accounting, instalments(sentMark))),
             "Páruji bankovní výpisy s opakujícími se platbami..."},

            {cashBook(), in, customers(Invoice, Own, settled(nothing)), "Páruji pokladnu s vydanými fakturami..."},
            {cashBook(), in, customers(Other, Accounting, settled(nothing)),
             "Páruji pokladnu s ostatními pohledávkami..."},
            {cashBook(), in, customers(Advance, Own, settled(nothing)),
             "Páruji pokladnu s vydanými zálohovými fakturami..."},
            {cashBook(), in, customers(Recurring, Accounting, instalments(sentMark)),
             "Páruji pokladnu s opakujícími se platbami..."},

            {setOffs(), in, bySetOff(customers(Invoice, Own, settled(setOff))),
             "Páruji zápočty s vydanými fakturami..."},
            {setOffs(), in, bySetOff(customers(Other, Accounting, settled(setOff))),
             "Páruji zápočty s ostatními pohledávkami..."},
            {setOffs(), in, bySetOff(customers(Advance, Own, settled(setOff))),
             "Páruji zápočty s vydanými zálohovými fakturami..."},
            {setOffs(), in, bySetOff(customers(Recurring, Accounting, instalments(sentMark))),
             "Páruji zápočty s opakujícími se platbami..."},
            {foreignSetOffs(), in, bySetOff(customers(Invoice, Own, settled(setOff))),
             "Páruji zahraniční zápočty s vydanými zahraničními fakturami...", true},
            {foreignSetOffs(), in, bySetOff(customers(Advance, Own, settled(setOff))),
             "Páruji zahraniční zápočty s vydanými zahraničními zálohovými fakturami...", true},

            {generalDocuments(), in, customers(Invoice, Own, settled(nothing)), "Páruji VÚD s vydanými fakturami..."},
            {generalDocuments(), in, customers(Other, Accounting, settled(nothing)),
             "Páruji VÚD s ostatními pohledávkami..."},
            {generalDocuments(), in, customers(Advance, Own, settled(nothing)),
             "Páruji VÚD s vydanými zálohovými fakturami..."},
            {generalDocuments(), in, customers(Recurring, Accounting, instalments(sentMark)),
             "Páruji VÚD s opakujícími se platbami..."},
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
        {
            {bankStatements(), out, byBank(suppliers(Invoice, Own, settled(sentOrder))),
             "Páruji bankovní výpisy s přijatými fakturami..."},
            {bankStatements(), out, byBank(suppliers(Other, Accounting, settled(sentOrder))),
             "Páruji bankovní výpisy s ostatními závazky..."},
            {bankStatements(), out, byBank(suppliers(Advance, Own, settled(sentOrder))),
             "Páruji bankovní výpisy s přijatými zálohovými fakturami..."},
            {bankStatements(), out, byBank(suppliers(Recurring, Accounting, instalments(sentMark))),
             "Páruji bankovní výpisy s opakujícími se platbami..."},
            {bankStatements(), out, byBank(suppliers(Customs, Accounting, settled(sentMark))),
             "Páruji bankovní výpisy s JSD...", true},

            {cashBook(), out, suppliers(Invoice, Own, settled(nothing)), "Páruji pokladnu s přijatými fakturami..."},
            {cashBook(), out, suppliers(Other, Accounting, settled(nothing)),
             "Páruji pokladnu s ostatními závazky..."},
            {cashBook(), out, suppliers(Advance, Own, settled(nothing)),
             "Páruji pokladnu s přijatými zálohovými fakturami..."},
            {cashBook(), out, suppliers(Recurring, Accounting, instalments(sentMark)),
             "Páruji pokladnu s opakujícími se platbami..."},
            {cashBook(), out, suppliers(Customs, Accounting, settled(nothing)), "Páruji pokladnu s JSD...", true},

            {setOffs(), out, bySetOff(suppliers(Invoice, Own, settled(setOff))),
             "Páruji zápočty s přijatými fakturami..."},
            {setOffs(), out, bySetOff(suppliers(Other, Accounting, covered(setOff))),
             "Páruji zápočty s ostatními závazky..."},
            {setOffs(), out, bySetOff(suppliers(Advance, Own, settled(setOff))),
             "Páruji zápočty s přijatými zálohovými fakturami..."},
            {setOffs(), out, bySetOff(suppliers(Recurring, Accounting, instalments(sentMark))),
             "Páruji zápočty s opakujícími se platbami..."},
            {setOffs(), out, bySetOff(suppliers(Customs, Accounting, settled(sentMark))), "Páruji zápočty s JSD..."},
            {foreignSetOffs(), out, bySetOff(suppliers(Invoice, Own, settled(setOff))),
             "Páruji zápočty s přijatými zahraničními fakturami...", true},
            {foreignSetOffs(), out, bySetOff(suppliers(Advance, Own, settled(setOff))),
             "Páruji zápočty s přijatými zahraničními zálohovými fakturami...", true},

            {generalDocuments(), out, suppliers(Invoice, Own, settled(nothing)),
             "Páruji VÚD s přijatými fakturami..."},
            {generalDocuments(), out, suppliers(Other, Accounting, settled(nothing)),
             "Páruji VÚD s ostatními závazky..."},
            {generalDocuments(), out, suppliers(Advance, Own, settled(nothing)),
             "Páruji VÚD s přijatými ZÁLOHOVÝMI fakturami..."},
            {generalDocuments(), out, suppliers(Recurring, Accounting, instalments(sentMark)),
             "Páruji VÚD s opakujícími se platbami..."},
            {generalDocuments(), out, suppliers(Customs, Accounting, settled(nothing)), "Páruji VÚD s JSD...", true},
        }};
    // clang-format on
    return run;
}

namespace {

/// A run asks nothing: a row's pairing gives the header the kind that pays the paired document, as the steps of the
/// run have it, and any other question leaves the document out.
bool answerByPolicy(const QString& question, bool, const QString&)
{
    if (question == payingKindQuestion)
        return true;
    throw Refusal(question);
}

/// What the parts told is told once, however many documents it was told of, as the notice about partners' credits.
void add(BatchSummary& whole, const BatchSummary& part)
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

BatchSummary runMatching(Company& company, const MatchingRun& run, const BatchWatch& watch,
                         const MatchingProgress& progress)
{
    const auto tell = [&](const QString& whole, int wholePercent, const QString& step, int stepPercent) {
        if (progress.whole)
            progress.whole(whole, wholePercent);
        if (progress.step)
            progress.step(step, stepPercent);
    };
    BatchSummary summary;
    const qint64 steps = std::ssize(run.steps);
    for (qint64 done = 0; done < steps; ++done) {
        const MatchingStep& step = run.steps[done];
        const QString running = step.foreign ? run.runningForeign : run.running;
        BatchWatch stepWatch = watch;
        stepWatch.progress = Progress([&](qint64 documents, qint64 total) {
            const qint64 percent = total > 0 ? documents * 100 / total : 100;
            tell(running, int((done * 100 + percent) / steps), step.label, int(percent));
        });
        const BatchSummary part = pairUnmatched(company, step.source, field::pv == step.pv, answerByPolicy, stepWatch,
                                                step.rule, paidRulesOf(run, step));
        add(summary, part);
        if (part.left > 0)
            return summary;
    }
    tell("Párování všech evidencí bylo provedeno.", 100, run.finished, 100);
    return summary;
}

} // namespace kolt

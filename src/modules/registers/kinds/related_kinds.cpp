/*
 * Holds the rules for the fields in which one kind names another: which groups may fill the field,
 * which group the named kind must have, where it is looked up and what the user is told otherwise.
 * Each function here builds the rules of one area as plain data, and how a rule is tested depends
 * largely on which texts it carries. relatedKindSections arranges them under three titles, once
 * per run, and relatedKinds flattens them for callers that go through them all, such as the
 * printed card.
 */
#include "registers/kinds/related_kinds.h"

#include "schema/kinds.h"

namespace kolt {

namespace {

using enum RelatedKind::Lookup;
using RelatedKinds = std::vector<RelatedKind>;

// These lists are compared with case, unlike isAmong. They are set up at program start, so
// relatedKindSections must not be called from the initialisation of another file's globals, where
// they could still be empty.
const QStringList invoices{"FP", "FV"};
const QStringList debts{"FP", "FV", "OP", "OV"};
const QStringList receivables{"FV", "OV"};
const QStringList taxAdvances{"DP", "DV"};

// clang-format off
RelatedKinds ofPayments()
{
    const QString onlyInvoices = "Druh dokladu pro platbu má smysl zadávat pouze u faktur!";
    // A target reads as usual group, exceptions, group for the exceptions. With {"PV",
    // receivables, "PP"}, a kind of group "FP" must name a "PV" kind, while one of "FV" or "OV"
    // must name a "PP" kind. Texts left out follow the previous one: drkonfak sets its own for the
    // picker, and the save takes that over, whereas drzalhot words all three.
    return {
        {.field = Cisdokl::drzaphot, .meantFor = debts, .target = {"PV", receivables, "PP"}, .lookup = InBranch,
         .misplaced = onlyInvoices, .subject = "Druh dokladu pro platbu v hotovosti"},
        {.field = Cisdokl::drzapban, .meantFor = debts, .target = {"BV", receivables, "BP"}, .lookup = InBranch,
         .misplaced = onlyInvoices, .subject = "Druh dokladu pro platbu přes banku"},
        {.field = Cisdokl::drzapzap, .meantFor = debts, .target = {"ZV", receivables, "ZP"}, .lookup = InBranch,
         .misplaced = onlyInvoices, .subject = "Druh dokladu pro platbu zápočtem"},
        {.field = Cisdokl::drzalhot, .meantFor = {"FP", "FV", "KQ"}, .target = {"PP", {"FP"}, "PV"}, .lookup = InBranch,
         .misplaced = "Druh dokladu pro platbu má smysl zadávat pouze u faktur nebo prodejek!",
         .misplacedOnPick = "Druh dokladu pro platbu má smysl zadávat pouze u faktur nebo prodejky!",
         .misplacedOnSave = "Druh dokladu pro platbu má smysl zadávat pouze u faktur a prodejek!",
         .subject = "Druh dokladu pro platbu zálohy v hotovosti"},
        {.field = Cisdokl::drzalban, .meantFor = invoices, .target = {"BV", receivables, "BP"}, .lookup = InBranch,
         .misplaced = onlyInvoices, .subject = "Druh dokladu pro platbu zálohy přes banku"},
        {.field = Cisdokl::drkonfak, .meantFor = invoices, .target = {"FP", {"FV"}, "FV"}, .lookup = InBranch,
         .misplaced = "Druh dokladu pro konečnou vydanou fakturu má smysl zadávat pouze u zálohových faktur!",
         .misplacedOnPick = "Druh dokladu pro konečnou fakturu má smysl zadávat pouze u zálohových faktur!",
         .subject = "Druh dokladu pro konečnou fakturu", .alsoEnabledFor = taxAdvances},
        {.field = Cisdokl::drdzalhot, .meantFor = {"PP", "PV"}, .target = {"DP", {"PV"}, "DV"}, .lookup = InBranch,
         .misplaced = "Druh dokladu pro daňovou zálohu při platbě v hotovosti má smysl zadávat pouze u pokladních dokladů!",
         .subject = "DD pro aut. generování do evidence záloh při platbě v hotovosti"},
        {.field = Cisdokl::drdzalban, .meantFor = {"BP", "BV"}, .target = {"DP", {"BV"}, "DV"}, .lookup = InBranch,
         .misplaced = "Druh dokladu pro daňovou zálohu při platbě přes banku má smysl zadávat pouze u bankovních dokladů!",
         .subject = "Druh dokladu pro daňovou zálohu při platbě přes banku"},
    };
}

RelatedKinds ofDifferencesAndVat()
{
    const auto difference = [](const Column<QString>& field, const QString& misplaced) {
        // The empty misplacedOnPick matters: left out, it would copy misplaced. The save's text in
        // turn copies the empty one, so a wrong group is reported only on leaving the field. With
        // alsoEnabledFor, the field is open to "DP" and "DV" although it is meant for invoices.
        return RelatedKind{.field = field, .meantFor = invoices, .target = {"X"}, .lookup = InBranch,
                           .misplaced = misplaced, .misplacedOnPick = {}, .alsoEnabledFor = taxAdvances};
    };
    const QString rounding = "Druh dokladu pro haléřové vyrovnání má smysl zadávat pouze u faktur!";
    const QString exchange = "Druh dokladu pro kurzový rozdíl má smysl zadávat pouze u faktur!";
    // The last entry ends at the lookup and so has no text at all: a group other than "FP" or "PV"
    // gets no message for drsamod.
    return {
        difference(Cisdokl::drhvzisk, rounding),
        difference(Cisdokl::drhvztrata, rounding),
        difference(Cisdokl::drkrzisk, exchange),
        difference(Cisdokl::drkrztrata, exchange),
        {Cisdokl::drsamod, {"FP", "PV"}, {"D."}, InBranch},
    };
}

RelatedKinds ofTrade()
{
    const auto testedOnSave = [](const Column<QString>& field, const QString& group, const QString& target,
                                 const QString& subject, const QString& where) {
        // Giving a subject is what makes the save test the field. The message is put together from
        // it: "Druh dokladu při tvorbě faktury ze zakázky" and "zakázek" become "Druh dokladu při
        // tvorbě faktury ze zakázky má smysl zadávat pouze u zakázek!". With a single target and
        // no exceptions, of returns that target for every group.
        return RelatedKind{.field = field, .meantFor = {group}, .target = {target}, .lookup = InBranch,
                           .misplaced = subject + " má smysl zadávat pouze u " + where + '!', .subject = subject};
    };
    // The entries without the helper list field, groups, target, lookup and text by position, so
    // they depend on the order of the members in RelatedKind. They have no subject, hence the save
    // passes over them. The lookup differs too: the corrections, transfers and orders made from
    // offers or enquiries may name a kind of any branch.
    return {
        testedOnSave(Cisdokl::drdfakdl, "SV", "FV",
                     "Druh dokladu při tvorbě faktury z dodacího listu", "výdeje ze skladu"),
        testedOnSave(Cisdokl::drdfakobj, "JP", "FV",
                     "Druh dokladu při tvorbě faktury z objednávky", "přijatých objednávek"),
        testedOnSave(Cisdokl::drddlobj, "JP", "SV",
                     "Druh dokladu při tvorbě dodacího listu z objednávky", "přijatých objednávek"),
        testedOnSave(Cisdokl::drdfakzak, "KA", "FV",
                     "Druh dokladu při tvorbě faktury ze zakázky", "zakázek"),
        {Cisdokl::drdzalobj, {"JP"}, {"FV"}, InBranch,
         "Druh dokladu při tvorbě zálohové faktury z objednávky má smysl zadávat pouze u přijatých objednávek!"},
        {Cisdokl::drdfakvyd, {"FV"}, {"SV"}, InBranch,
         "Druh dokladu při tvorbě dodacího listu z vydané faktury ceníkové má smysl zadávat pouze u vydaných faktur!"},
        {Cisdokl::drdkorv, {"SI", "VR"}, {"SV"}, InAnyBranch,
         "Druh dokladu pro korekční výdejku má význam pouze pro inventurní doklady nebo pro výrobu."},
        {Cisdokl::drdkorp, {"SI", "VR"}, {"SP"}, InAnyBranch,
         "Druh dokladu pro korekční příjemku má význam pouze pro inventurní doklady nebo pro výrobu."},
        {Cisdokl::drdpsr, {"SV"}, {"SP"}, InAnyBranch,
         "Druh dokladu pro převodku má význam pouze pro výdejky."},
        {Cisdokl::drdobjnv, {"NV"}, {"JP"}, InAnyBranch,
         "Druh dokladu při generování objednávky z nabídky vystavené má smysl zadávat pouze u nabídek vystavených!"},
        {Cisdokl::drdobjpv, {"TV"}, {"JV"}, InAnyBranch,
         "Druh dokladu při generování objednávky z poptávky vystavené má smysl zadávat pouze u poptávek vystavených!"},
        {Cisdokl::drdobjnp, {"NP"}, {"JV"}, InAnyBranch,
         "Druh dokladu při generování objednávky z nabídky přijaté má smysl zadávat pouze u nabídek přijatých!"},
    };
}

RelatedKinds ofTheTill()
{
    const QStringList till{"KQ"};
    const QString issue = "Druh dokladu pro výdejku z prodejky má význam pouze pro prodejku.";
    const QString issueOnPick = "Druh dokladu pro výdejku z prodejky má význam pouze pro prodejky.";
    const QString invoice = "Druh dokladu pro fakturu z prodejky má význam pouze pro prodejku.";
    // A sixth value by position is the picker's text, which the save then inherits. The two
    // entries with needsFullBooks are switched off for tax records. drdpkcbp and drdpkcbx mirror
    // each other: one wants "X" and lets a typed "FV" pass, the other wants "FV" and lets a typed
    // "X" pass, and only the latter stays enabled with tax records.
    return {
        {Cisdokl::drdcasv, till, {"SV"}, InAnyBranch, issue, issueOnPick},
        {Cisdokl::drdcasf, till, {"FV"}, InAnyBranch, invoice},
        {Cisdokl::drdphot, till, {"PP"}, InAnyBranch, issue, issueOnPick},
        {Cisdokl::drdvhot, till, {"PV"}, InAnyBranch, issue, issueOnPick},
        {Cisdokl::drdthot, till, {"PP"}, InAnyBranch,
         "Druh dokladu pro tržby v hotovosti má význam pouze pro prodejku.",
         "Druh dokladu pro tržby v hotovosti má význam pouze pro prodejky."},
        {.field = Cisdokl::drdpkar, .meantFor = till, .target = {"X"}, .lookup = InAnyBranch, .misplaced = invoice,
         .needsFullBooks = true},
        {Cisdokl::drdpkaf, till, {"FV"}, InAnyBranch, invoice},
        {Cisdokl::drdpkcb, till, {"PV"}, InAnyBranch, invoice},
        {.field = Cisdokl::drdpkcbp, .meantFor = till, .target = {"X"}, .lookup = InAnyBranch, .misplaced = invoice,
         .alsoAccepts = "FV", .needsFullBooks = true},
        {.field = Cisdokl::drdpkcbx, .meantFor = till, .target = {"FV"}, .lookup = InAnyBranch, .misplaced = invoice,
         .alsoAccepts = "X"},
    };
}
// clang-format on

RelatedKinds joined(RelatedKinds first, const RelatedKinds& second)
{
    // The first list is taken by value so that a caller can move its own in; the second is always
    // copied.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace

bool RelatedKind::isEnabledFor(const QString& group, bool taxRecords) const
{
    // Being enabled is wider than being meant for: for drkonfak, "DP" is enabled though isMeantFor
    // is false. Tax records overrule both, so drdpkar is disabled there even for "KQ".
    return (isMeantFor(group) || alsoEnabledFor.contains(group)) && !(needsFullBooks && taxRecords);
}

const std::vector<RelatedKindSection>& relatedKindSections()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The order of sections, and of entries within them, carries over to relatedKinds
    // and so to the rows on the printed card.
    static const std::vector<RelatedKindSection> sections{
        {"Platby, rozdíly a DPH", joined(ofPayments(), ofDifferencesAndVat())},
        {"Sklad, objednávky a zakázky", ofTrade()},
        {"Kasa", ofTheTill()},
    };
    return sections;
}

std::vector<RelatedKind> relatedKinds()
{
    RelatedKinds all;
    // Moving the growing list in and out of joined avoids copying it again for each section. The
    // caller gets its own copy, and changing it leaves the sections untouched.
    for (const RelatedKindSection& section : relatedKindSections())
        all = joined(std::move(all), section.kinds);
    return all;
}

} // namespace kolt

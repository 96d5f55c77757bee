/*
 * Checks a document kind before it is saved, and separately looks through the whole register for
 * kinds without a usable number series. The tests run one after another and gather what they find
 * in one Objections, so an early fault does not hide a later one. Tax records and double entry
 * part ways in the middle: the first has its journal column tested, the second its pairs of
 * accounts. The two series tests serve both the save and the register-wide warning, which keeps
 * their verdicts the same.
 */
#include "registers/kinds/validation.h"

#include "app/pickers/accounts.h"
#include "app/register/objections.h"
#include "base/text.h"
#include "company/codes.h"
#include "registers/kinds/account_lines.h"
#include "registers/kinds/editor.h"
#include "registers/kinds/groups.h"
#include "registers/kinds/related_kinds.h"
#include "schema/ledger.h"

namespace kolt {

namespace {

// An empty series is a fault only in the groups for which needsSeries holds.
bool lacksSeries(const Record& kind)
{
    return kind[Cisdokl::cisrada].isEmpty() && needsSeries(kind[Cisdokl::skupina]);
}

// An empty code is left to lacksSeries, so one kind cannot fail both tests, and no query is spent
// on it.
bool namesUnknownSeries(Database& db, const Record& kind)
{
    return !kind[Cisdokl::cisrada].isEmpty() && !db.exists(Cisrady::cisrada == kind[Cisdokl::cisrada]);
}

void checkIdentity(Database& db, const Record& kind, Objections& objections)
{
    const bool hasCode = !kind[Cisdokl::druh].isEmpty();
    objections.warnIf(!hasCode, Cisdokl::druh, frmCisDokl::noCode);
    // Uniqueness is tested only when there is a code, so an empty one brings a single warning and
    // not two.
    objections.warnIf(hasCode && !Jedin(db, kind, Cisdokl::druh), Cisdokl::druh,
                      "Tento druh dokladu je již v číselníku zapsán!");
    objections.warnIf(kind[Cisdokl::skupina].isEmpty(), Cisdokl::skupina, frmCisDokl::noGroup);
    objections.warnIf(kind[Cisdokl::nazev].isEmpty(), Cisdokl::nazev, frmCisDokl::noName);
    objections.warnIf(lacksSeries(kind), Cisdokl::cisrada, "Kód číselné řady musí být uveden!");
    objections.warnIf(namesUnknownSeries(db, kind), Cisdokl::cisrada, "Zadaná číselná řada neexistuje!");
}

void checkAccounts(Database& db, const Record& kind, Objections& objections)
{
    for (const AccountLine& line : accountLines()) {
        // A pair with both sides empty is unused and passes. Once one side is filled, the other is
        // required: with 211 as debit and no credit, 211 is looked up and the credit column is
        // reported as empty.
        if (kind[line.debit].isEmpty() && kind[line.credit].isEmpty())
            continue;
        for (const auto& [side, column] : {std::pair{"Účet MD", line.debit}, std::pair{"Účet D", line.credit}}) {
            const QString subject = joinFilled({side, line.purpose}, " ");
            const QString account = kind[column];
            objections.warnIf(account.isEmpty(), column, subject + " musí být vyplněn!");
            objections.warnIf(!account.isEmpty() && !db.exists(Uctosn::ucet == account), column,
                              subject + " nebyl nalezen v Účtové osnově!");
        }
    }
}

void checkColumn(Database& db, const Record& kind, Objections& objections)
{
    const MoneyDirection direction = jeprijem(kind[Cisdokl::skupina]);
    // The column is optional, and a group that neither takes in nor pays out money has no
    // direction to compare it with.
    if (kind[Cisdokl::sloupec].isEmpty() || direction == MoneyDirection::None)
        return;
    const auto column = db.first(Uctosn::ucet == kind[Cisdokl::sloupec] && journalColumns().filter);
    // A column that was not found counts as None, so it gets the first warning alone. Only
    // opposites clash: In against Out is reported, while a column without a direction passes with
    // either.
    const MoneyDirection pv = column ? directionOf(*column) : MoneyDirection::None;
    objections.warnIf(!column, Cisdokl::sloupec, "Sloupec nebyl nalezen v Účtové osnově!");
    objections.warnIf(direction == MoneyDirection::In && pv == MoneyDirection::Out, Cisdokl::sloupec,
                      "Skupina dokladů odpovídá příjmu, ale sloupec odpovídá výdeji!");
    objections.warnIf(direction == MoneyDirection::Out && pv == MoneyDirection::In, Cisdokl::sloupec,
                      "Skupina dokladů odpovídá výdeji, ale sloupec odpovídá příjmu!");
}

void checkRelatedKinds(Database& db, const Record& kind, Objections& objections)
{
    const QString group = kind[Cisdokl::skupina];
    for (const RelatedKind& related : relatedKinds()) {
        const QString code = kind[related.field];
        if (related.subject.isEmpty() || code.isEmpty())
            continue;
        // A code in a field the group does not use is reported as misplaced and not looked up,
        // since the target group would mean nothing there.
        if (!related.isMeantFor(group))
            objections.inform(related.field, related.misplacedOnSave);
        else
            objections.warnIf(!db.exists(Cisdokl::druh == code && Cisdokl::skupina == related.target.of(group)),
                              related.field, related.subject + " nebyl nalezen v Dokladové řadě!");
    }
}

void checkTill(const Record& kind, Objections& objections)
{
    // The empty fields are marked one by one but named in a single message, a caption to a line,
    // so three gaps do not bring three messages.
    QStringList missing;
    for (const Column<QString>& related : {Cisdokl::drzalhot, Cisdokl::drdcasv, Cisdokl::drdcasf}) {
        if (kind[related].isEmpty()) {
            missing << kind.table().info(related).caption;
            objections.add(related);
        }
    }
    if (!missing.isEmpty())
        objections.inform(Cisdokl::drzalhot, "Nejsou vyplněné související DD:\n" + missing.join('\n'));
}

} // namespace

bool checkKind(frmCisDokl& editor)
{
    Objections objections(editor, frmCisDokl::title);
    checkIdentity(editor.db, editor.header, objections);
    // The two ways of bookkeeping fill different columns, so only the set in use is tested.
    if (editor.taxRecords)
        checkColumn(editor.db, editor.header, objections);
    else
        checkAccounts(editor.db, editor.header, objections);
    checkRelatedKinds(editor.db, editor.header, objections);
    if (editor.group() == "KQ")
        checkTill(editor.header, objections);
    return objections.none();
}

void CisDok_1(Company& company)
{
    QStringList codes;
    // Reading in the order of the codes gives a sorted list in the warning. Each kind that has a
    // series costs one more query.
    for (const Record& kind : company.db.select(Query(Cisdokl::table()).orderBy(Cisdokl::druh)))
        if (lacksSeries(kind) || namesUnknownSeries(company.db, kind))
            codes << kind[Cisdokl::druh];
    if (!codes.isEmpty())
        company.oMsg.Vystraha("Těmto druhům dokladů chybí číselná řada, takže jejich doklady nelze očíslovat:\n" +
                                  codes.join(", "),
                              frmCisDokl::title);
}

} // namespace kolt

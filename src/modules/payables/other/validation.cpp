#include "app/register/objections.h"
#include "company/business_year.h"
#include "company/keys/periods.h"
#include "payables/other/editor.h"
#include "schema/code_lists.h"
#include "schema/kinds.h"
#include "schema/partners.h"

namespace kolt {

namespace {

bool isKnown(Database& db, const Filter& record)
{
    return db.exists(record);
}

} // namespace

/// Every check is told at once; the save starts only when none failed.
bool OtherDebtEditor::validace()
{
    paidBy.sum();
    Objections objections(*this, side.title);
    const QString kind = header[field::druh];
    const QString centre = header[field::stred];
    const QString ico = header[side.payable.ico];
    objections.warnIf(header[field::datum].isEmpty(), field::datum, "Datum zápisu nemůže být prázdné!");
    if (!ArchivData) {
        objections.warnIf(kind.isEmpty(), field::druh, "Druh dokladu nemůže být prázdný!");
        objections.warnIf(!kind.isEmpty() && !isKnown(db, Cisdokl::druh == kind && kinds().filter), field::druh,
                          "Druh dokladu nebyl nalezen v Dokladové řadě!");
    }
    objections.warnIf(header[field::doklad].isEmpty(), field::doklad, "Číslo dokladu musí být vyplněno!");
    objections.warnIf(header[field::foruhr].isEmpty(), field::foruhr, "Forma úhrady musí být vyplněna!");
    objections.warnIf(!centre.isEmpty() && !isKnown(db, Cisstred::stred == centre), field::stred,
                      "Středisko nebylo nalezeno v Seznamu středisek!");
    objections.warnIf(!ico.isEmpty() && !isKnown(db, Cisico::ico == ico), side.payable.ico, side.unknownPartner);

    const Date caseDate = header[field::pripad];
    if (!ArchivData && lpridanoh() && !caseDate.isEmpty() && !PatriDoHR(company, caseDate))
        oMsg.Info(company[lVrkHospRok] ? "Datum účetního případu neodpovídá hospodářskému roku!"
                                       : "Rok účetního případu neodpovídá zpracovávanému roku!",
                  side.title);
    objections.warnIf(caseDate.isEmpty(), field::pripad, "Datum účetního případu nemůže být prázdné!");
    objections.warnIf(header[field::splatnost].isEmpty(), field::splatnost, side.emptyDueDate);
    if (!objections.none())
        return false;

    if (side.asksForSymbol && !ArchivData && header[field::variabil].isEmpty() &&
        !oMsg.lAnoNe("Nemáte vyplněný Variabilní symbol. Přejete si uložit?", true, side.title)) {
        focus(field::variabil);
        return false;
    }
    return true;
}

} // namespace kolt

/*
 * Runs the header of a general accounting document while it is edited. The window calls the
 * handlers when a field changes or is left; they write the dependent fields and, where bases or
 * taxes are concerned, have the totals computed again. The overrides wrap the steps of MoneyEditor
 * for a new record, a copy and a save, and m_last carries the direction and kind from one new
 * document to the next. The company key lVrkDanEvid changes the captions and withholds the
 * difference ticks.
 */
#include "ledger/general/editor.h"

#include "books/money/amounts.h"
#include "books/money/money_direction.h"
#include "books/money/rows.h"
#include "books/transfer/registers.h"
#include "company/keys/edition.h"
#include "company/keys/periods.h"
#include "schema/general_documents.h"
#include "schema/kinds.h"
#include "schema/ledger.h"

namespace kolt {

QString generalDocumentsTitle(const Company& company)
{
    return company[lVrkDanEvid] ? "Nepeněžní operace" : generalDocuments().title;
}

frmUct5::frmUct5(Aplikace& oApp, bool archive)
    : MoneyEditor(oApp, generalDocuments(), "Uct5", archive), m_last(*this, {Uct5::pv, Uct5::druh})
{
    // Outside tax records the caption set by the base class stays.
    if (company[lVrkDanEvid])
        caption = generalDocumentsTitle(company);
    shortCaption = company[lVrkDanEvid] ? "NO" : "VUD";
    showTools({Tool::suma, Tool::tisk, Tool::tiskr, Tool::exdat});
    offerTransfer(transfers::generalDocuments(), archive);
    noun = nouns::doklad;
}

bool frmUct5::keepsTaxRecords() const
{
    return company[lVrkDanEvid];
}

// The ticks of exchange differences and rounding

bool frmUct5::offersDifferenceTicks() const
{
    return !keepsTaxRecords() && (isReceipt() || isExpenditure());
}

bool frmUct5::mayTickExchangeDifference() const
{
    // With mayTickRounding this keeps KR and HV apart: while one is ticked the other is disabled,
    // but the ticked one stays enabled so that it can be taken back.
    return header[Uct5::kr] || !header[Uct5::hv];
}

bool frmUct5::mayTickRounding() const
{
    return !header[Uct5::kr] || header[Uct5::hv];
}

bool frmUct5::mayTickLoss() const
{
    return header[Uct5::kr] || header[Uct5::hv];
}

void frmUct5::differenceTicked()
{
    if (!mayTickLoss())
        header.set(Uct5::ztrata, false);
    if (!header[Uct5::kr] && !header[Uct5::hv])
        return;

    const auto isNegative = [](const Record& record) { return record[Uct5::zaklad0].isNegative(); };
    // The header counts only when no row is negative. Rows of -100, 50 and -20 give a count of 2
    // whatever the header holds; a negative header over rows without a negative base gives 1.
    const bool headerAlone = std::ranges::none_of(items.records, isNegative) && isNegative(header);
    const auto count = headerAlone ? 1 : std::ranges::count_if(items.records, isNegative);
    if (count == 0 ||
        !oMsg.lAnoNe(QString("Doklad obsahuje %1 záporných základů 0. Chcete je převézt na kladné hodnoty?").arg(count),
                     true, caption))
        return;
    if (headerAlone) {
        header.set(Uct5::zaklad0, header[Uct5::zaklad0].abs());
        VypCelkem(document(), header);
        return;
    }
    for (Record& row : items.records) {
        if (isNegative(row)) {
            row.set(Uct5r::zaklad0, row[Uct5r::zaklad0].abs());
            VypCelkem(document(), row);
        }
    }
    // Called once, after the last row is turned, not for each row.
    rowChanged();
}

// Fields of the header

void frmUct5::directionChanged()
{
    if (isOutsideVat()) {
        header.clear({Uct5::ex, Uct5::narok, Uct5::kodpln, Uct5::kr, Uct5::hv, Uct5::ztrata});
        return;
    }
    // "X" is the one claim offered for a receipt, so it is set here and removed when the document
    // stops being one; another claim survives the change to an expenditure.
    if (isReceipt())
        header.set(Uct5::narok, "X");
    else if (header[Uct5::narok] == "X")
        header.clear({Uct5::narok});
    dropCompletedJobs();
}

void frmUct5::vatTypeChanged()
{
    dropUntakenSupplyCode();
    ExJeOsNe(document());
    VypCelkem(document(), header);
}

void frmUct5::supplyDateLeft()
{
    // A deduction date already entered is kept; only an empty one is filled.
    if (header[Uct5::uplat].isEmpty())
        header.set(Uct5::uplat, header[Uct5::uskut]);
    for (const Slot slot : taxedSlots)
        VypDan(document(), header, slot);
    VypCelkem(document(), header);
}

void frmUct5::deductionDateLeft()
{
    constexpr int daysToClaim = 15;
    const Date day = header[Uct5::uplat];
    // With books closed on 31 December, 16 December plus 15 days still falls within them and is
    // reported, while 17 December is not. The message does not reject the date.
    if (!day.isEmpty() && day + daysToClaim <= company[dVrkUzaverka])
        oMsg.Info("Tento den spadá do minulé účetní závěrky.", "Datum uplatnění DPH");
}

// The record road

void frmUct5::pridef()
{
    MoneyEditor::pridef();
    // Copied after the base call, so that the remembered values win; "P" steps in when no
    // direction is remembered.
    header.copy(m_last.values(), {Uct5::pv, Uct5::druh});
    if (header[Uct5::pv].isEmpty())
        header.set(Uct5::pv, "P");
}

bool frmUct5::zkopiruj()
{
    // Refused before the base class starts copying. Trimming and upper case make " souhrn 3" match
    // as well.
    if (header[Uct5::variabil].trimmed().toUpper().startsWith("SOUHRN"))
        throw Refusal("Doklad s více variabilnímy symboly nelze kopírovat.", caption);
    if (!MoneyEditor::zkopiruj())
        return false;
    focus(Uct5::variabil);
    return true;
}

void frmUct5::defcopyrec()
{
    // Read before the base call and written back after it, so the copy keeps the symbol whatever
    // that call does to the field.
    const QString variabil = header[Uct5::variabil];
    MoneyEditor::defcopyrec();
    header.clear({Uct5::uskut, Uct5::uplat});
    header.set(Uct5::variabil, variabil);
}

void frmUct5::editBegan()
{
    MoneyEditor::editBegan();
    if (lpridanoh())
        focus(Uct5::pv);
}

bool frmUct5::validace()
{
    // Each failing check is shown, so that the user learns of all faults at once; the document is completed then.
    return passes(checkMoneyDocument(document(), completedByChecks(checking(caption))));
}

void frmUct5::faze6_inet(const Record& before)
{
    // An id of 0 before the save marks a new document; saving a changed old one leaves the
    // remembered values alone.
    if (before.id() == 0)
        m_last.remember(header);
}

} // namespace kolt

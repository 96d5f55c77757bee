/*
 * Implements the editor of the small assets: starting and copying a card, its price, its supplier
 * and the check before saving. The supplier's handling is passed on to the shared partner
 * functions with this card's two columns.
 */
#include "assets/small/editor.h"

#include "app/register/objections.h"
#include "assets/partners.h"
#include "books/assets/asset_card.h"
#include "company/keys/periods.h"
#include "schema/assets.h"

namespace kolt {

namespace {

const PartnerFields supplier{Dmaj1::icodod, Dmaj1::nazdod};

} // namespace

frmDmaj1::frmDmaj1(Aplikace& oApp) : CodeListEditor(oApp, smallAssetList())
{
    showTools({Tool::suma, Tool::tiskr, Tool::exdat});
    noun = nouns::karta;
}

void frmDmaj1::editBegan()
{
    // Only a new card jumps to its page and number; editing an existing one leaves the user in
    // place.
    if (!lpridanoh())
        return;
    view().showPage("Karta");
    focus(Dmaj1::invent);
}

bool frmDmaj1::isInProcessedYear(Date day) const
{
    // Without a business year the calendar year decides. Otherwise both end days count: with April
    // 1 to March 31, either of them is inside.
    if (!company[lVrkHospRok])
        return day.year() == company[cVrkRok].toInt();
    return company[dVrkHospRokOd] <= day && day <= company[dVrkHospRokDo];
}

/// A copy is a new item that has not been disposed of; an acquisition outside the processed year is not its own.
void frmDmaj1::defcopyrec()
{
    // The base class goes first, since the lines below correct the copy it prepares.
    CodeListEditor::defcopyrec();
    const Date acquired = header[Dmaj1::datpor];
    if (acquired.isEmpty() || !isInProcessedYear(acquired))
        header.clear({Dmaj1::datpor, Dmaj1::dokpor});
}

void frmDmaj1::vypporiz()
{
    header.set(Dmaj1::porizov, smallAssetPrice(header));
}

void frmDmaj1::pickSupplier()
{
    pickPartnerOf(*this, supplier);
}

void frmDmaj1::supplierNumberLeft()
{
    // A known number always replaces the name here.
    partnerNumberLeft(*this, supplier, true);
}

void frmDmaj1::supplierNameLeft()
{
    partnerNameLeft(*this, supplier);
}

bool frmDmaj1::validace()
{
    Objections objections(*this, caption);
    objections.warnAll(refusedKey());
    objections.warnAll(refusedCard());
    return objections.none();
}

} // namespace kolt

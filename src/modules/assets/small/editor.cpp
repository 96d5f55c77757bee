#include "assets/small/editor.h"

#include "assets/numbering.h"
#include "assets/partners.h"
#include "books/transfer/registers.h"
#include "company/codes.h"
#include "company/keys/periods.h"
#include "schema/assets.h"

namespace kolt {

namespace {

const PartnerFields supplier{Dmaj1::icodod, Dmaj1::nazdod};

} // namespace

frmDmaj1::frmDmaj1(Aplikace& oApp) : frmhlav(oApp, caption, Dmaj1::table(), "Dmaj")
{
    sortBy(Dmaj1::invent);
    showTools({Tool::copydok, Tool::suma, Tool::tisk, Tool::tiskr, Tool::exdat});
    offerTransfer(transfers::smallAssets());
    setTooltips({{Tool::prvnih, "První karta"},
                 {Tool::minulah, "Předchozí karta"},
                 {Tool::dalsih, "Následující karta"},
                 {Tool::poslednih, "Poslední karta"},
                 {Tool::pridejh, "Nová karta"},
                 {Tool::zmena, "Oprava karty"},
                 {Tool::vymazh, "Vymazání karty"},
                 {Tool::fkonec, "Zavření evidence"}});
}

void frmDmaj1::Init()
{
    cPoslInvent = newestNumber(db, Dmaj1::invent);
}

void frmDmaj1::pridef()
{
    header.set(Dmaj1::invent, DejNejbl(db, Dmaj1::table(), Dmaj1::invent, cPoslInvent));
}

void frmDmaj1::editBegan()
{
    if (!lpridanoh())
        return;
    view().showPage("Karta");
    focus(Dmaj1::invent);
}

bool frmDmaj1::isInProcessedYear(Date day) const
{
    if (!company[lVrkHospRok])
        return day.year() == company[cVrkRok].toInt();
    return company[dVrkHospRokOd] <= day && day <= company[dVrkHospRokDo];
}

/// A copy is a new item that has not been disposed of; an acquisition outside the processed year is not its own.
void frmDmaj1::defcopyrec()
{
    header.clear({Dmaj1::datvyr, Dmaj1::dokvyr});
    header.set(Dmaj1::invent, DejNejbl(db, Dmaj1::table(), Dmaj1::invent, header[Dmaj1::invent]));
    const Date acquired = header[Dmaj1::datpor];
    if (acquired.isEmpty() || !isInProcessedYear(acquired))
        header.clear({Dmaj1::datpor, Dmaj1::dokpor});
}

bool frmDmaj1::inventLeft()
{
    if (header[Dmaj1::invent].isEmpty())
        throw Refusal("Inventární číslo musí být vyplněno!", caption);
    if (!Jedin(db, header, Dmaj1::invent))
        throw Refusal("Toto inventární číslo je již zavedeno!", caption);
    return true;
}

void frmDmaj1::vypporiz()
{
    header.set(Dmaj1::porizov, header[Dmaj1::cena] * header[Dmaj1::pocet]);
}

void frmDmaj1::pickSupplier()
{
    pickPartnerOf(*this, supplier);
}

void frmDmaj1::supplierNumberLeft()
{
    partnerNumberLeft(*this, supplier, true);
}

void frmDmaj1::supplierNameLeft()
{
    partnerNameLeft(*this, supplier);
}

bool frmDmaj1::validace()
{
    bool isValid = true;
    const auto refuse = [&](const QString& warning, const AnyColumn& column) {
        oMsg.Vystraha(warning, caption);
        if (std::exchange(isValid, false))
            focus(column);
    };
    if (header[Dmaj1::invent].isEmpty())
        refuse("Inventární číslo musí být vyplněno!", Dmaj1::invent);
    else if (!Jedin(db, header, Dmaj1::invent))
        refuse("Toto inventární číslo je již zavedeno!", Dmaj1::invent);
    if (header[Dmaj1::nazev].isEmpty())
        refuse("Název nemůže být prázdný!", Dmaj1::nazev);
    return isValid;
}

void frmDmaj1::faze6_inet(const Record& before)
{
    if (before.id() == 0)
        cPoslInvent = header[Dmaj1::invent];
}

} // namespace kolt

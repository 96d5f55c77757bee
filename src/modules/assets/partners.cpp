/*
 * Keeps a partner's number and name on a card in step with the partner register, for whichever
 * pair of columns the caller passes.
 */
#include "assets/partners.h"

#include "app/pickers/partners.h"
#include "app/register/frmhlav.h"
#include "schema/partners.h"

namespace kolt {

void pickPartnerOf(frmhlav& editor, const PartnerFields& fields)
{
    Record& card = editor.header;
    // A cancelled picker leaves both fields alone; a choice overwrites both.
    if (const auto partner = pickPartner(editor.oApp, {.cDejIco = card[fields.number], .cDejNazev = card[fields.name]}))
        card.set(fields.number, (*partner)[Cisico::ico]).set(fields.name, (*partner)[Cisico::nazev]);
}

void partnerNumberLeft(frmhlav& editor, const PartnerFields& fields, bool overwritesName)
{
    Record& card = editor.header;
    // An emptied number keeps the name.
    if (card[fields.number].isEmpty())
        return;
    const auto partner = editor.db.first(Cisico::ico == card[fields.number]);
    if (!partner)
        return pickPartnerOf(editor, fields);
    // Applies to a known number only.
    if (overwritesName || card[fields.name].isEmpty())
        card.set(fields.name, (*partner)[Cisico::nazev]);
}

void partnerNameLeft(frmhlav& editor, const PartnerFields& fields)
{
    Record& card = editor.header;
    if (card[fields.name].isEmpty())
        return;
    // The typed beginning is enough: "Ab" takes the number of "Abak" before "Abeta", and the name
    // stays as typed.
    if (const auto partner =
            editor.db.first(Query(startsWith(Cisico::nazev, card[fields.name])).orderBy(Cisico::nazev)))
        card.set(fields.number, (*partner)[Cisico::ico]);
    else
        pickPartnerOf(editor, fields);
}

} // namespace kolt

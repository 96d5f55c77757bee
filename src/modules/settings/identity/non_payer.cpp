/*
 * Finds out what in a company's data contradicts its being no VAT payer, asks the user about it,
 * and later writes what was agreed. The work is split in two: neplatceok only reads and asks,
 * recording the answers as flags, and write carries out exactly the flagged changes. Nothing is
 * thus altered if saving stops in between. Unsuitable warehouse and till settings must be
 * corrected for saving to go on, while price groups and card rates may be left as they are.
 */
#include "settings/identity/non_payer.h"

#include "books/vat/vat_code.h"
#include "company/keys/delivery_notes.h"
#include "company/keys/stock.h"
#include "schema/code_lists.h"
#include "schema/sale_registers.h"
#include "schema/stock.h"

namespace kolt {

namespace {

constexpr int briefDeliveryNote = 1;
constexpr int basicDeliveryNote = 2;

/// The VAT codes of stock cards and matrix cards.
constexpr std::array cardRates{Sklkarta::dph, Sklkarta::dphz, Sklmk::dph, Sklmk::dphz};

// Matches the codes that count as a real rate: neither empty, nor "os" in either case, nor the
// code for zero. Both the search and the rewriting use it, so they concern the same rows.
Filter holdsRate(const Column<QString>& code)
{
    return !oneOfTexts(code, {"", "os", "OS", AppKody::dph2str(0)});
}

// All four conditions must hold: the first flag off, the next two on, and a delivery note of type
// 1 or 2. Type 3, for instance, is enough to make the settings unsuitable.
bool stockSuitsNonPayer(const Settings& settings)
{
    const int deliveryNote = settings[nVrkTiskDodl];
    return !settings[lVrkPrecBezDPH] && settings[lVrkSklShodDPH] && settings[lVrkSklTypCeny] &&
           (deliveryNote == briefDeliveryNote || deliveryNote == basicDeliveryNote);
}

} // namespace

std::optional<NonPayerChanges> NonPayerChanges::neplatceok(Company& company, const Settings& working)
{
    Database& db = company.db;
    const auto agrees = [&](const QString& question) { return company.oMsg.lAnoNe(question, false, "Neplátce DPH"); };
    NonPayerChanges changes;

    // The working settings are tested, so a change made in the open dialog counts before it is
    // stored. The tills are looked at only when these settings do not suit.
    if (!stockSuitsNonPayer(working)) {
        if (!agrees("Nastavení skladů neodpovídá neplátci DPH. Při uložení bude změněno. Přejete si pokračovat?"))
            return std::nullopt;
        changes.m_warehouses = true;
        changes.m_tills = db.exists(Filter(Ciscash::bezdph) || Ciscash::lrozpdph);
        if (changes.m_tills && !agrees("Nastavení prodejních pokladen neodpovídá neplátci DPH. Při uložení bude "
                                       "změněno. Přejete si pokračovat?"))
            return std::nullopt;
    }
    // The query comes first, so the question is asked only when there is something to change. A
    // refusal merely leaves the flag false and does not stop the save.
    changes.m_priceGroups =
        db.exists(!Filter(Ciscsk::zpetdan)) &&
        agrees("Nastavení číselníku cenových skupin neodpovídá neplátci DPH. Chcete nastavení změnit?");
    changes.m_cards =
        std::ranges::any_of(cardRates, [&](const Column<QString>& code) { return db.exists(holdsRate(code)); }) &&
        agrees("Na skladové nebo matriční kartě se vyskytuje sazba DPH. Chcete tyto sazby přepsat na \"0\"?");
    return changes;
}

void NonPayerChanges::write(Database& db) const
{
    if (m_warehouses) {
        // Sets the values that stockSuitsNonPayer demands, so the next check passes. The delivery
        // note always becomes the basic one, even if the brief one was set.
        Settings(db)
            .set(lVrkPrecBezDPH, false)
            .set(lVrkSklShodDPH, true)
            .set(lVrkSklTypCeny, true)
            .set(nVrkTiskDodl, basicDeliveryNote)
            .UlozKonfig();
        db.update(Cisskl::table(), {{Cisskl::bezdph, false}});
    }
    if (m_tills)
        db.update(Ciscash::table(), {{Ciscash::bezdph, false}, {Ciscash::lrozpdph, false}});
    if (m_priceGroups)
        db.update(Ciscsk::table(), {{Ciscsk::zpetdan, true}});
    // Each column is filtered by its own content, so a card with a rate in only one of its two
    // columns keeps the other one.
    if (m_cards)
        for (const Column<QString>& code : cardRates)
            db.update(holdsRate(code), {{code, AppKody::dph2str(0)}});
}

} // namespace kolt

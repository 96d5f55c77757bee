#include "cash/foreign/editor.h"

#include "books/money/amounts.h"
#include "books/money/taking.h"
#include "books/transfer/registers.h"
#include "books/vat/vat_document_type.h"
#include "company/keys/edition.h"
#include "company/keys/vat.h"
#include "schema/cash.h"
#include "schema/currencies.h"
#include "schema/kinds.h"

namespace kolt {

frmPoklad_z::frmPoklad_z(Aplikace& oApp, bool archive)
    : MoneyEditor(oApp, foreignCashBook(), "Poklad_z", archive),
      m_last(*this, {field::pv, field::druh, field::ex, field::kodpln, field::mena, field::kurz}, {field::kurz})
{
    shortCaption = "VAL.DEN.";
    noun = nouns::doklad.inRegister("deníku");
    setTooltips({{Tool::copydok, "Kopie dokladu"}});
    showTools({Tool::suma, Tool::grafy, Tool::tisk, Tool::tiskr, Tool::exdat});
    offerTransfer(transfers::foreignCashBook(), archive);
}

void frmPoklad_z::Init()
{
    MoneyEditor::Init();
    m_last.recallNewest();
    m_choice.cMena = m_last[field::mena];
}

// A new document

bool frmPoklad_z::pridejh()
{
    requireEditRight();
    ForeignCashChoice choice = m_choice;
    if (!Dlg_Pokz(oApp, choice))
        return false;
    m_choice = choice;
    return MoneyEditor::pridejh();
}

void frmPoklad_z::pridef()
{
    MoneyEditor::pridef();
    const Date today = workingDate();
    const QString pv = m_choice.nTypFa == TypPokz::Prijem ? "P" : "V";
    const bool sameDirection = m_last[field::pv] == pv;
    header.set(field::pv, pv).set(field::paidOn, today);
    header.set(field::mena, m_choice.cMena).set(field::kurz, m_choice.nKurz);

    // The other direction starts from the first kind of its group.
    const Query usable = Query(kinds().filter).orderBy(Cisdokl::skupina);
    const QString last = sameDirection ? m_last[field::druh] : QString();
    header.set(field::druh, !last.isEmpty() ? last : db.value(Cisdokl::druh, usable).text());

    const QString lastType = sameDirection ? m_last[field::ex] : QString();
    header.set(field::ex, !lastType.isEmpty() ? lastType : company[lVrkPlatceDph] ? "OS" : "NE");
    if (sameDirection && pv == "P" && VatDocumentType::parse(lastType).receiptTakesSupplyCode())
        header.set(field::kodpln, m_last[field::kodpln]);
    takeVatDefaultsOfKind(document());
    if (const auto currency = db.first(Kurzy::mena == m_choice.cMena))
        header.set(field::stred, (*currency)[Kurzy::stred]);
    focus(field::druh);
}

bool frmPoklad_z::zkopiruj()
{
    if (!MoneyEditor::zkopiruj())
        return false;
    focus(field::variabil);
    return true;
}

/// A copy starts unpaired and unposted, on the working date, and without a rate, which the user enters anew.
void frmPoklad_z::defcopyrec()
{
    MoneyEditor::defcopyrec();
    const Date today = workingDate();
    header.set(field::paidOn, today).set(field::uplat, today).set(field::kurz, Decimal());
    header.clear({field::variabil, field::zakazka, field::dokladdz});
}

// Fields

void frmPoklad_z::kindChanged()
{
    MoneyEditor::kindChanged();
    if (db.exists(Cisdokl::druh == header[field::druh] && Cisdokl::skupina == book.kindGroup(direction())))
        takeVatDefaultsOfKind(document());
}

/// The picker gives the defaults of the kind chosen even where it is the kind that the document has.
void frmPoklad_z::kindPicked(const Record& kind)
{
    takeVatDefaultsOfKind(document(), kind);
}

void frmPoklad_z::paymentDateChanged()
{
    const Decimal listed = AppKody::dejkurz(company, header[field::mena], header[field::paidOn], rateKind());
    if (listed.isZero() || listed == header[field::kurz])
        return;
    header.set(field::kurz, listed);
    rateChanged();
}

void frmPoklad_z::paymentDateLeft() const
{
    noteClosedYear(field::paidOn, "Datum zaplacení");
}

void frmPoklad_z::rateChanged()
{
    VypCelkem(document(), header);
}

Options frmPoklad_z::pairingRegisters() const
{
    const bool in = isReceipt();
    return {{QString(), ""},
            {"FAK", in ? "Evidence vydaných faktur" : "Evidence přijatých faktur"},
            {"ZAL", in ? "Evidence vydaných zálohových faktur" : "Evidence přijatých zálohových faktur"}};
}

/// The paid document has brought what is left to pay: the rate of the payment date is loaded again, and the total
/// follows as it follows a typed amount, asking first where the document had one.
void frmPoklad_z::tookPaidDocument(On on, const Record& before, Found)
{
    if (on != On::Header)
        return;
    // Without rows the document keeps the purpose of a picked document itself.
    if (!pickedPurpose().isEmpty())
        header.set(Poklad_z::obsah, pickedPurpose().left(40));
    header.set(field::kcs, before[field::kcs]);
    if (const Decimal listed = AppKody::dejkurz(company, header[field::mena], header[field::paidOn], rateKind());
        !listed.isZero())
        header.set(field::kurz, listed);
    rateChanged();
}

bool frmPoklad_z::pairsByPick() const
{
    return company[lVrkDanEvid];
}

// The save

bool frmPoklad_z::validace()
{
    return passes(checkMoneyDocument(document(), completedByChecks(checking())));
}

void frmPoklad_z::faze6_inet(const Record& before)
{
    if (before.id() == 0)
        m_last.remember(header);
}

} // namespace kolt

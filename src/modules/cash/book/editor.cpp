/*
 * Leads a cash document through creation, copying, editing and the self-assessment of VAT, by
 * adding cash rules to the steps of MoneyEditor. For a new document, Init() recalls the last
 * choices, pridejh() asks for the new ones and pridef() fills them in after the base defaults.
 * editBegan() records in lPuvEet whether the sale was already registered, and the later checks of
 * that edit rely on it.
 */
#include "cash/book/editor.h"

#include "books/document/edit_right.h"
#include "books/transfer/registers.h"
#include "cash/book/self_assessment.h"
#include "company/keys/sales_registration.h"
#include "company/restrictions.h"
#include "schema/cash.h"
#include "schema/invoices.h"

namespace kolt {

Filter cashDocumentsAllowed(const Company& company)
{
    // Kinds are asked for by direction, so a kind allowed only for receipts does not let its
    // expenditures through. A document whose direction is neither P nor V matches nothing.
    const auto ofDirection = [&company](const QString& pv) {
        return Poklad::pv == pv && allowedKinds(company, "Poklad", pv).filter(Poklad::druh);
    };
    return (ofDirection("P") || ofDirection("V")) && allowedCashRegisters(company).filter(Poklad::uct);
}

frmPoklad::frmPoklad(Aplikace& oApp, bool archive)
    : MoneyEditor(oApp, cashBook(), "Poklad", archive), goodsRows(ownRows(Pokladrr::table()))
{
    // The base class has a pointer of the same name; it must point to these rows for both classes
    // to work on one set.
    MoneyEditor::goodsRows = &goodsRows;
    shortCaption = "POKL.DEN.";
    cUserFilter = cUserFilter && cashDocumentsAllowed(company);
    showTools({Tool::textrow, Tool::suma, Tool::grafy, Tool::tisk, Tool::tiskr, Tool::exdat});
    offerTransfer(transfers::cashBook(), archive);
    noun = nouns::doklad;
    setTooltips({{Tool::copydok, "Kopie dokladu"}});
}

void frmPoklad::Init()
{
    MoneyEditor::Init();
    m_newDocuments.recallLast();
}

bool frmPoklad::registersSales() const
{
    return company[lVrkEetEvid];
}

bool frmPoklad::mayTickRegistration() const
{
    // lPuvEet holds the state from the start of the edit, so a tick made during this edit can
    // still be taken back.
    return registersSales() && isReceipt() && !ArchivData && !lPuvEet;
}

bool frmPoklad::jeveet() const
{
    return header[Poklad::eet] && header[Poklad::prihranoi];
}

// A new document

bool frmPoklad::pridejh()
{
    requireEditRight();
    // A refused dialog stops here, before the base class begins a document.
    return m_newDocuments.ask() && MoneyEditor::pridejh();
}

void frmPoklad::pridef()
{
    MoneyEditor::pridef();
    m_newDocuments.fillDefaults();
}

// Self-assessment of VAT

bool frmPoklad::maySelfAssess() const
{
    return hasRecord() && !isEditing() && header[Poklad::dph] && header[Poklad::dph_odna].isEmpty();
}

void frmPoklad::selfAssess()
{
    requireEditRight();
    if (!maySelfAssess())
        return;
    // Works from the stored document, read anew, instead of the header in the window.
    Record document = db.get(Poklad::table(), header.id());
    SelfAssessment assessment = proposedSelfAssessment(company, document);
    if (!Dlg_Odna5(oApp, assessment))
        return;
    const QString number = writeSelfAssessment(company, document.id(), assessment, askingUser(oMsg), showingUser(oMsg));
    reload();
    oMsg.Info("Doklad č. " + number + " byl vytvořen.", "Samovyměření DPH");
}

// Editing and saving

bool frmPoklad::zkopiruj()
{
    if (hasRecord())
        requireCashRegisterAccess(company, header);
    if (!MoneyEditor::zkopiruj())
        return false;
    focus(Poklad::variabil);
    return true;
}

/// A copy is a new document of the same kind and amounts, without its items, rows, pairing or registered sale.
void frmPoklad::defcopyrec()
{
    MoneyEditor::defcopyrec();
    items.records.clear();
    goodsRows.records.clear();
    const Date today = workingDate();
    header.set(Poklad::zaplaceno, today).set(Poklad::uskut, today).set(Poklad::uplat, today);
    header.clear({Poklad::variabil, Poklad::dokladdz, Poklad::dph_odna, Poklad::ecdd, Poklad::kontrola});
    // This installation registers the copy's sale anew.
    header.set(Poklad::eet, false).set(Poklad::id_eet, 0).set(Poklad::prihranoi, false);
}

void frmPoklad::editBegan()
{
    MoneyEditor::editBegan();
    // A ticked document with id_eet 0 and without prihranoi is not registered yet, so its tick
    // stays open.
    lPuvEet = registersSales() && header[Poklad::eet] && (header[Poklad::id_eet] != 0 || header[Poklad::prihranoi]);
}

/// A sale is registered once: at invoicing or at its payment in cash.
bool frmPoklad::acceptsPaidDocument(On, const Record& paid)
{
    if (!registersSales() || !isReceipt() || !paid.has(Poh1::eet))
        return true;
    // With one item at most, the receipt can still adapt: for an invoice already registered it
    // drops its own registration, otherwise it takes it on.
    if (items.size() <= 1 && !lPuvEet) {
        header.set(Poklad::eet, !paid[Poh1::eet]);
        return true;
    }
    // Different flags mean that exactly one of the two registers the sale. Equal flags would
    // register it twice or not at all.
    if (header[Poklad::eet] != paid[Poh1::eet])
        return true;
    oMsg.Info(header[Poklad::eet] ? "Nelze vybrat Fakturu, která je již zaevidována v EET, protože tento pokladní "
                                    "doklad bude zaevidován v EET "
                                  : "Nelze vybrat Fakturu, která není zaevidována v EET, protože tento pokladní "
                                    "doklad nebude zaevidován v EET ",
              book.title);
    return false;
}

bool frmPoklad::mayEdit()
{
    MoneyEditor::mayEdit();
    if (const QString warning = registeredSaleWarning(header); !warning.isEmpty())
        oMsg.Vystraha(warning, book.title);
    return true;
}

} // namespace kolt

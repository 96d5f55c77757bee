/*
 * Turns a document into a signed sale record, stores it and delivers it to the tax authority's
 * service. The Etrzby rows link the steps: evidence inserts them with an empty fik, send picks the
 * document's rows that are still without one, and resend fills it in from the answer. The
 * certificate is kept in the object between the steps, so one Eet should serve a whole save. A
 * stored sale is not rewritten when its document changes; a negated copy and a new sale are added
 * instead.
 */
#include "books/sales/eet.h"

#include "books/invoice/profile.h"
#include "books/money/money_direction.h"
#include "books/sales/sale_amounts.h"
#include "company/company.h"
#include "company/keys/identity.h"
#include "company/keys/sales_registration.h"
#include "company/keys/services.h"
#include "platform/sales_registration.h"
#include "schema/cash.h"
#include "schema/kinds.h"
#include "store/locks.h"

namespace kolt {

namespace {

bool isCashDocument(const Record& document)
{
    return document.table() == Poklad::table();
}

QString sourceCodeOf(const Record& document)
{
    if (isCashDocument(document))
        return "POK";
    const InvoiceProfile* invoices = invoiceProfileOf(document.table());
    KOLT_ASSERT(invoices);
    return invoices->salesCode;
}

// A cash document is matched by its account, an invoice by its document kind. Where no record
// matches, the company's designations apply.
SalePlace placeOf(Company& company, const Record& document)
{
    return salePlaceOf(company, isCashDocument(document) ? company.db.first(Pokladny::uct == document[field::uct])
                                                         : company.db.first(Cisdokl::druh == document[field::druh]));
}

// The id alone is not enough: a cash document and an invoice can have the same id in their own
// tables, and the source code tells them apart.
Filter messagesOf(const Record& document)
{
    return Etrzby::id_evid == document.id() && Etrzby::zdroj == sourceCodeOf(document);
}

/// An imported document may bring an `id_eet` that means another sale here.
std::optional<Record> registrationOf(Company& company, const Record& document)
{
    if (document[Poklad::id_eet] == 0)
        return std::nullopt;
    // An id that belongs to another document's sale finds nothing here, so the document counts as
    // not registered.
    return company.db.first(messagesOf(document) && Etrzby::id == document[Poklad::id_eet]);
}

// The time and the signature codes are left out, since signAndStore sets them later; comparing
// them would make each save look like a changed sale.
bool isSameSale(const Record& left, const Record& right)
{
    const Columns amounts(saleAmountColumns().begin(), saleAmountColumns().end());
    return !left.differs(right, amounts) &&
           !left.differs(right, {Etrzby::dic_popl, Etrzby::id_provoz, Etrzby::id_pokl, Etrzby::porad_cis});
}

Record cancellationOf(const Record& registered)
{
    Record cancellation = registered;
    // Without its id the copy is inserted as a new row. The empty fik makes it wait for sending,
    // and the cleared count makes its first sending a first attempt. The old codes remain only
    // until signAndStore replaces them.
    cancellation.clear({Etrzby::id, Etrzby::fik, Etrzby::pokusu, Etrzby::chyba})
        .set(Etrzby::id_storno, registered.id());
    // A registered amount of 121 becomes -121, so the two rows add up to zero.
    for (const auto& amount : saleAmountColumns())
        cancellation.set(amount, -registered[amount]);
    return cancellation;
}

// Used for signing and again for sending, so the message repeats the values from which its codes
// were made.
Sale saleOf(const Record& stored)
{
    return {
        .dic_popl = stored[Etrzby::dic_popl],
        .id_provoz = stored[Etrzby::id_provoz],
        .id_pokl = stored[Etrzby::id_pokl],
        .porad_cis = stored[Etrzby::porad_cis],
        .dat_trzby = stored[Etrzby::dat_trzby],
        .celk_trzba = stored[Etrzby::celk_trzba],
        .zakl_nepodl_dph = stored[Etrzby::zakl_nepodl_dph],
        .zakl_dan1 = stored[Etrzby::zakl_dan1],
        .dan1 = stored[Etrzby::dan1],
        .zakl_dan2 = stored[Etrzby::zakl_dan2],
        .dan2 = stored[Etrzby::dan2],
        .zakl_dan3 = stored[Etrzby::zakl_dan3],
        .dan3 = stored[Etrzby::dan3],
        .cest_sluz = stored[Etrzby::cest_sluz],
        .pouzit_zboz1 = stored[Etrzby::pouzit_zboz1],
        .pouzit_zboz2 = stored[Etrzby::pouzit_zboz2],
        .pouzit_zboz3 = stored[Etrzby::pouzit_zboz3],
        .urceno_cerp_zuct = stored[Etrzby::urceno_cerp_zuct],
        .cerp_zuct = stored[Etrzby::cerp_zuct],
        .simplified = stored[Etrzby::rezim],
    };
}

} // namespace

SalePlace salePlaceOf(const Company& company, const std::optional<Record>& registerOrKind)
{
    SalePlace place{company[iVrkEetProv], company[cVrkEetPokl]};
    if (!registerOrKind || !company[lVrkEetCust])
        return place;
    // Each designation falls back by itself: a register with id_provoz 0 and id_pokl "K2" reports
    // the company's premises and its own device K2. The columns of Pokladny are read from a
    // document kind as well.
    if (const int own = (*registerOrKind)[Pokladny::id_provoz]; own != 0)
        place.id_provoz = own;
    if (const QString own = (*registerOrKind)[Pokladny::id_pokl]; !own.isEmpty())
        place.id_pokl = own;
    return place;
}

QString registrationState(Company& company, const Record& document)
{
    const std::optional<Record> sale = registrationOf(company, document);
    return !sale ? "" : (*sale)[Etrzby::fik].isEmpty() ? "PKP" : "FIK";
}

bool Eet::isDue(const Record& document) const
{
    if (!m_company[lVrkEetEvid] || !document[Poklad::eet] || document[Poklad::prihranoi])
        return false;
    // Only incoming cash counts, and only outside the archive.
    if (isCashDocument(document))
        return directionOf(document) == MoneyDirection::In && !document[field::archiv];
    return !document[field::stara] && !document[field::starde];
}

void Eet::prepare(const Record& document)
{
    m_certificate.reset(); // the settings may name another one by now
    if (isDue(document))
        certificate();
}

const Certificate& Eet::certificate()
{
    if (!m_certificate) {
        // Opening may wait for a password, which must not happen while a transaction is held.
        // Since signAndStore asks for the certificate inside one, prepare must have run before it
        // on a document that was already due.
        KOLT_ASSERT(!m_company.db.inTransaction());
        if (m_company[cCertifikatEet].isEmpty())
            throw Refusal("Tržbu nelze evidovat: v nastavení firmy chybí soubor s certifikátem pro EET.");
        m_certificate = Certificate::open(m_company[cCertifikatEet], m_company.installation.secrets);
    }
    return *m_certificate;
}

void Eet::evidence(Record& document, const Record& amounts)
{
    if (!isDue(document))
        return;
    const SalePlace place = placeOf(m_company, document);
    Record sale = amounts;
    // The document needs its id and final number by now: messagesOf searches by the id, and the
    // number becomes part of the sale.
    sale.set(Etrzby::zdroj, sourceCodeOf(document)).set(Etrzby::id_evid, document.id());
    sale.set(Etrzby::dic_popl, m_company[cVrkDic].isEmpty() ? m_company[cVrkDicX] : m_company[cVrkDic]);
    sale.set(Etrzby::id_provoz, place.id_provoz).set(Etrzby::id_pokl, place.id_pokl);
    sale.set(Etrzby::porad_cis, document[field::doklad]).set(Etrzby::rezim, m_company[lVrkEetSimple]);

    const std::optional<Record> earlier = registrationOf(m_company, document);
    if (earlier && isSameSale(*earlier, sale))
        return;
    // The cancellation, the new sale and their codes are stored together or not at all.
    Transaction transaction(m_company.db);
    if (earlier)
        signAndStore(cancellationOf(*earlier));
    const Id id = signAndStore(sale);
    transaction.commit();
    // Set last, so an exception above leaves the document pointing to its earlier sale.
    document.set(Poklad::id_eet, id);
}

Id Eet::signAndStore(Record sale)
{
    // The time is set before the codes are computed, because they are made from the sale that
    // includes it. A cancellation gets its own time as well.
    sale.set(Etrzby::dat_trzby, m_company.now());
    const SaleCodes codes = saleCodes(saleOf(sale), certificate());
    return m_company.db.insert(sale.set(Etrzby::pkp, codes.pkp).set(Etrzby::bkp, codes.bkp));
}

void Eet::send(const Record& before, const Record& document, const QString& title, const Notices& notices)
{
    if (!isDue(document))
        return;
    QStringList failures;
    // This also picks up messages left waiting by earlier saves of the document. A failure is
    // collected and the loop goes on to the next message.
    for (const Record& waiting : m_company.db.select(messagesOf(document) && Etrzby::fik == QString()))
        if (const auto failure = resend(waiting.id()))
            failures << (waiting[Etrzby::id_storno] != 0 ? "Storno předchozí tržby se nepodařilo odeslat: "
                                                         : "Tržbu se nepodařilo odeslat: ") +
                            *failure;

    // A first registration, id_eet from 0 to 15, is no change; from 15 to 17 it is, provided that
    // 15 was a sale of this very document.
    const bool changed = before[Poklad::id_eet] != document[Poklad::id_eet] && registrationOf(m_company, before);
    const QString change = changed ? "Došlo ke změně tržby, která již byla zaevidována na Daňovém portálu." : "";
    if (!failures.isEmpty()) {
        failures << "Doklad je uložen. Neodeslané tržby odešlete později z okna Evidence tržeb.";
        warn(notices, (change + '\n' + failures.join('\n')).trimmed(), title);
    } else if (changed) {
        inform(notices, change + " Předchozí tržba byla stornována a nová odeslána.", title);
    }
}

std::optional<QString> Eet::resend(Id id)
{
    Database& db = m_company.db;
    Locks locks(db);
    // The lock comes before the read, so a fik that another workstation has just stored is seen
    // below and the sale is not sent twice.
    if (!locks.tryRecord(Etrzby::table(), id))
        return "Tržbu právě odesílá někdo jiný.";
    const Record stored = db.get(Etrzby::table(), id);
    if (!stored[Etrzby::fik].isEmpty())
        return std::nullopt;

    // Outside the try block, so a certificate that cannot be opened throws and is not counted as
    // an attempt.
    const Certificate& signer = certificate();
    // The stored codes are sent, not new ones. The last value marks a first attempt, when no
    // earlier one has been counted.
    const SaleMessage message{
        saleOf(stored), {stored[Etrzby::pkp], stored[Etrzby::bkp]}, m_company.now(), stored[Etrzby::pokusu] == 0};
    std::optional<QString> failure;
    Record sent = stored;
    try {
        sent.set(Etrzby::fik, registerSale(m_company[cAdresaEet], message, signer).fik);
    } catch (const Error& error) {
        failure = error.text();
    }
    // Written after success and failure alike: the count grows by one, and success clears the
    // earlier error.
    db.update(stored,
              sent.set(Etrzby::pokusu, stored[Etrzby::pokusu] + 1).set(Etrzby::chyba, failure.value_or(QString())));
    return failure;
}

} // namespace kolt

/*
 * Turns the invoices of a period into new consignments of the mail book. The received and the
 * issued side work alike: they read the invoices in date order, leave out those whose partner
 * number and variable symbol the mail table already has, and collect the rest in memory. Only then
 * does addMail number and write them, so the lookups run against the mail stored before the run.
 */
#include "office/mail/fill.h"

#include "company/codes.h"
#include "schema/invoices.h"
#include "schema/office.h"
#include "schema/payables.h"
#include "store/database.h"

namespace kolt {

namespace {

// One check serves both mail tables: the query runs on the table passed in, while the conditions
// use the incoming mail's columns.
bool isRegistered(Database& db, const Table& mail, const QString& ico, const QString& symbol)
{
    return db.exists(Query(mail).where(Posta1::ico == ico && Posta1::doklad == symbol));
}

/// Numbers and writes the new consignments in one transaction.
int addMail(Database& db, Records& consignments, QString number)
{
    Transaction transaction(db);
    for (Record& mail : consignments) {
        // The number just given goes back in as the start for the next one, and each record is
        // inserted before the next number is sought.
        number = DejNejbl(db, mail.table(), Posta1::cisjed, number);
        db.insert(mail.set(Posta1::cisjed, number));
    }
    transaction.commit();
    return static_cast<int>(consignments.size());
}

} // namespace

int Posta1_1(Database& db, Date from, Date to, const QString& last)
{
    Records consignments;
    for (const Record& invoice : db.select(Query(between(Zav1::dosla, from, to)).orderBy(Zav1::dosla))) {
        // An invoice without a currency counts as one in crowns. Crowns take the total from kcs,
        // other currencies from castka: an empty currency with kcs 1210 gives 1210 CZK, while EUR
        // with castka 100 and kcs 2500 gives 100 EUR.
        const QString currency = invoice[Zav1::mena].isEmpty() ? QString("CZK") : invoice[Zav1::mena];
        if (!isRegistered(db, Posta1::table(), invoice[Zav1::icodod], invoice[Zav1::variabil]))
            consignments.push_back(
                Record(Posta1::table())
                    .set(Posta1::datum, invoice[Zav1::dosla])
                    .set(Posta1::ico, invoice[Zav1::icodod])
                    .setCut(Posta1::nazev, invoice[Zav1::nazdod]) // the mail book keeps the name's start
                    .set(Posta1::doklad, invoice[Zav1::variabil])
                    .set(Posta1::termin, invoice[Zav1::uskut])
                    .set(Posta1::obsah, "PF č. " + invoice[Zav1::doklad])
                    .set(Posta1::mena, currency)
                    .set(Posta1::cena, currency == "CZK" ? invoice[Zav1::kcs] : invoice[Zav1::castka]));
    }
    return addMail(db, consignments, last);
}

int Posta2_1(Database& db, Date from, Date to, const QString& last)
{
    Records consignments;
    // Issued invoices are chosen by their own date, which also becomes the consignment's date. No
    // deadline, currency or price is filled here, unlike on the received side.
    for (const Record& invoice : db.select(Query(between(Poh1::datum, from, to)).orderBy(Poh1::datum)))
        if (!isRegistered(db, Posta2::table(), invoice[Poh1::icoodb], invoice[Poh1::variabil]))
            consignments.push_back(Record(Posta2::table())
                                       .set(Posta2::datum, invoice[Poh1::datum])
                                       .set(Posta2::ico, invoice[Poh1::icoodb])
                                       .setCut(Posta2::nazev, invoice[Poh1::nazodb]) // the name's start, as above
                                       .set(Posta2::doklad, invoice[Poh1::variabil])
                                       .set(Posta2::obsah, "Faktura č. " + invoice[Poh1::doklad]));
    return addMail(db, consignments, last);
}

} // namespace kolt

#pragma once

#include "books/fields.h"
#include "books/invariants.h"
#include "books/invoice/storing.h"
#include "books/money/money_register.h"
#include "books/money/storing.h"
#include "books/numbering/numbering.h"
#include "books/payments/pairing.h"
#include "books/posting/posting.h"
#include "books/totals/document_totals.h"
#include "schema/general_documents.h"
#include "schema/invoices.h"
#include "schema/kinds.h"
#include "schema/ledger.h"
#include "schema/partners.h"
#include "store/locks.h"
#include "support/test_company.h"
#include "support/testing.h"

namespace kolt {

/// The amounts that an invoice's totals derive from the others, which a package of an older installation lacks.
inline Columns derivedInvoiceAmounts()
{
    return {field::castka,
            field::zbyva,
            field::zbyvac,
            inDocumentCurrency.base[Slot::Basic],
            inDocumentCurrency.tax[Slot::Basic],
            inHomeCurrency.remainingBase[Slot::Basic],
            inDocumentCurrency.remainingBase[Slot::Basic]};
}

/// Puts a partner of this IČO on file, unless one is: the partner that a document names, as a window's picker finds
/// him.
inline void filePartner(Database& db, const QString& ico)
{
    if (!ico.isEmpty() && !db.exists(Cisico::ico == ico))
        db.insert(Record(Cisico::table()).set(Cisico::ico, ico).set(Cisico::nazev, "Firma " + ico));
}

/// A clerk who says yes wherever a window asks, to save what he typed.
inline Answerer goingOn()
{
    return [](const QString&, bool, const QString&) { return true; };
}

/// Saves the documents of a company in the steps that a window takes.
struct Clerk {
    explicit Clerk(Company& company) : company(company), db(company.db) {}

    Company& company;
    Database& db;

    Record newInvoice(const QString& ico = "25063677") const
    {
        Record invoice(Poh1::table());
        invoice.set(Poh1::druh, "FV").set(Poh1::ex, "D1").set(Poh1::mena, "CZK").set(Poh1::kurz, 1);
        for (const auto& date : {Poh1::datum, Poh1::vystavena, Poh1::splatnost, Poh1::uskut})
            invoice.set(date, company.workingDate());
        return invoice.set(Poh1::foruhr, "Převodem").set(Poh1::icoodb, ico).set(Poh1::sklad, "1");
    }

    static Record invoiceRow(const Decimal& amount, const QString& code = "21")
    {
        return Record(Poh1r::table()).set(Poh1r::kcs, amount).set(Poh1r::kcraduct, amount).set(Poh1r::dan, code);
    }

    /// Saves the invoice with these rows, as its window would, keeping what else hangs on it.
    PostingResult saveInvoice(Record& invoice, Records rows, InvoiceSaving saving = {},
                              const SavedBy& by = SavedBy::run())
    {
        AppKody::vypfakturu(company, invoice, rows);
        filePartner(db, invoice[Poh1::icoodb]);
        const InvoiceProfile& profile = issuedInvoiceProfile();
        std::optional<StoredInvoice> stored = storedInvoice(db, profile, invoice.id());
        if (!stored)
            stored = StoredInvoice{invoice};
        const InvoiceDocument document{company,
                                       profile,
                                       invoice,
                                       rows,
                                       stored->payments,
                                       stored->sources,
                                       stored->retentions,
                                       stored->deductions,
                                       askingUser(company.oMsg),
                                       showingUser(company.oMsg)};
        Locks locks(db);
        saving.locks = &locks;
        return writeInvoice(document, by, saving);
    }

    /// Money that moves through a general document, which has no balance of its own to keep.
    PayingDocument newPayment(const QString& pv = "P") const
    {
        Record head(Uct5::table());
        head.set(Uct5::druh, paymentKind(pv)).set(Uct5::pv, pv).set(Uct5::doklad, "1");
        head.set(Uct5::datum, company.workingDate()).set(Uct5::uskut, company.workingDate());
        // A payment is no tax document.
        head.set(Uct5::ex, "NE").set(Uct5::narok, pv == "P" ? "X" : "0");
        return {head};
    }

    /// The header of a new cash document, statement entry or general document of this kind, in crowns.
    Record newMoneyHeader(const MoneyRegister& book, const QString& druh, const QString& pv = "P") const
    {
        Record header(book.header);
        header.set(field::druh, druh).set(field::pv, pv).set(field::doklad, "1");
        for (const auto& date : {field::datum, field::paidOn, field::uskut})
            setIfKept(header, date, company.workingDate());
        setIfKept(header, field::uct, "1");
        setIfKept(header, field::ex, "D1");
        setIfKept(header, field::narok, pv == "P" ? "X" : "1");
        setIfKept(header, field::mena, "CZK");
        setIfKept(header, field::kurz, Decimal(1));
        return header;
    }

    /// A kind of general documents that pays as a set-off does, onto the clearing account, and in tax records into
    /// the columns of the paid document.
    QString paymentKind(const QString& pv) const
    {
        const QString code = pv == "P" ? "XZP" : "XZV";
        if (!db.exists(Cisdokl::druh == code)) {
            Record kind = *db.first(Cisdokl::druh == QString(pv == "P" ? "ZP" : "ZV"));
            db.insert(kind.set(idColumn, 0).set(Cisdokl::druh, code).set(Cisdokl::skupina, "X"));
        }
        return code;
    }

    static Record rowPaying(const Record& document, const Decimal& amount, const Table& rows = Uct5r::table())
    {
        Record row(rows);
        row.set(field::kcs, amount).set(field::sparovano, true).set(field::id_evid, document.id());
        return row.set(field::sparevid, codeOf(payableRegisterOf(document.table())->sparevid));
    }

    /// Saves a cash document, a statement entry or a general document through the money documents' road, as its
    /// window would; when this throws, the document is as it was.
    void savePayment(PayingDocument& document)
    {
        PayingDocument saved = document;
        saved.head.set(field::kcs, sum(saved.rows, field::kcs));
        writeMoneyDocument(
            {company, bookOf(saved.head), saved.head, saved.rows, askingUser(company.oMsg), showingUser(company.oMsg)},
            SavedBy::run());
        document = saved;
    }

    void deletePayment(const PayingDocument& document)
    {
        deleteMoneyDocument(company, bookOf(document.head), document.head.id(), SavedBy::run());
    }

    static const MoneyRegister& bookOf(const Record& header)
    {
        for (const MoneyRegister* book : {&cashBook(), &bankStatements(), &generalDocuments()})
            if (header.table() == book->header)
                return *book;
        throw std::logic_error("not a money document");
    }

    Record stored(const Record& record) { return db.get(record.table(), record.id()); }

    /// "311000/602000 1000; ..." or, in tax records, "2.02. 1000; ...".
    static QString describe(const Records& lines, const Column<Decimal>& amount = field::kcs)
    {
        QStringList texts;
        for (const Record& line : lines)
            texts << (line.has(field::md) ? line[field::md] + '/' + line[field::d] : line[field::sloupec]) + ' ' +
                         line[amount].toString();
        return texts.join("; ");
    }

    QString postingOf(const Record& document) { return describe(journalLinesOf(company, document)); }
    QString breaches() { return violatedInvariants(company).join('\n'); }
};

/// A new company, and a clerk for it.
struct Bookkeeper : TestCompany, Clerk {
    explicit Bookkeeper(Edition edition = FullBooks, bool postgres = onPostgres())
        : TestCompany(edition, postgres), Clerk(TestCompany::company)
    {}

    using TestCompany::company;
    using TestCompany::db;
};

} // namespace kolt

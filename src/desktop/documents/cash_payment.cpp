#include "documents/cash_payment.h"

#include "app/dialogs/dialog.h"
#include "app/pickers/kinds.h"
#include "books/currency.h"
#include "books/money/amounts.h"
#include "books/money/cash_registers.h"
#include "books/money/checks.h"
#include "books/money/rows.h"
#include "books/money/storing.h"
#include "books/money/taking.h"
#include "books/numbering/numbering.h"
#include "books/sales/eet.h"
#include "company/keys/identity.h"
#include "company/keys/sales_registration.h"
#include "schema/cash.h"
#include "store/locks.h"

namespace kolt {

namespace {

const QString title = "Platba v hotovosti";

/// Stands on the field that a payment was refused for, and says why.
[[noreturn]] void refuse(Editor& dialog, const AnyColumn& column, const QString& warning)
{
    dialog.focus(column);
    throw Refusal(warning, title);
}

/// The payment of a receivable or payable in cash, by a new document of a cash register: in crowns through the cash
/// book, in a foreign currency through the foreign-currency cash book. The dialog holds the paid document's lock while
/// the user fills it in, and the voucher is a cash document like any other, which its register's own checks judge.
class CashPayment : public Dialog {
public:
    bool pay()
    {
        if (!run(form()))
            return false;
        paid();
        return true;
    }

protected:
    CashPayment(Aplikace& oApp, const Record& document, const MoneyRegister& book, const QString& area)
        : Dialog(oApp, title), m_company(oApp.company()), m_book(book), m_area(area), m_locks(m_company.db),
          m_document(lockUnpaid(document)), m_paid(describeForPayment(m_company, m_document)), m_voucher(book.header)
    {
        // A lock that lapsed with the server's session kept nobody off meanwhile: the payment is written only where
        // the document is still as it was read.
        m_relied.keep(m_document, {},
                      QString("Doklad %1 mezitím změnila jiná pracovní stanice (mohla jej zaplatit). Platba proto "
                              "nebyla uložena, aby doklad nebyl zaplacen dvakrát. Zavřete okno tlačítkem Storno a "
                              "zadejte platbu znovu podle toho, jak doklad stojí nyní.")
                          .arg(m_paid.doklad.trimmed()));
    }

    bool isForeign() const { return m_book.header == foreignCashBook().header; }
    MoneyDocument voucherOf(Record& header)
    {
        return {m_company, m_book, header, m_noItems, askingUser(oApp.oMsg), showingUser(oApp.oMsg)};
    }
    /// The kinds of the register's documents of the payment's direction that the user may write.
    CodeSource kinds() const
    {
        return documentKinds(m_company,
                             {m_book.kindGroup(m_paid.pv), allowedKinds(m_company, m_area, codeOf(m_paid.pv))});
    }
    Item paidDocument() const
    {
        return shownValue("Doklad", types::Name(40), [this] { return Value(m_paid.doklad + "  " + m_paid.organ); })
            .width(36);
    }

    virtual Item form() = 0;
    /// The field of the amount paid, and what remains to pay in its currency.
    virtual Column<Decimal> amountField() const = 0;
    virtual Decimal remaining() const = 0;
    /// What the register completes of the numbered voucher before its checks.
    virtual void complete(MoneyDocument) {}
    /// How the road writes it.
    virtual MoneyWriting writing() { return {}; }
    /// After the payment is stored.
    virtual void paid() {}

    Company& m_company;
    const MoneyRegister& m_book;
    const QString m_area;
    Locks m_locks;
    const Record m_document;
    const Nalezy m_paid;
    ReliedRecords m_relied;
    Record m_voucher;
    Records m_noItems;

private:
    /// The document read again under its lock, which keeps a second payment from being entered meanwhile.
    Record lockUnpaid(const Record& document)
    {
        const bool foreign = isForeign();
        if (!m_company.oUPrava.Muzu_tam(m_area, level::edit))
            throw Refusal(foreign ? "Nemáte právo zapisovat do Valutového pokladního deníku."
                                  : "Nemáte právo zapisovat do Pokladního deníku.",
                          title);
        lockPaidDocument(m_company, m_locks, *payableRegisterOf(document.table()), document.id());
        const Record paid = m_company.db.get(document.table(), document.id());
        if (isHomeCurrency(m_company, describeForPayment(m_company, paid).mena) == foreign)
            throw Refusal(foreign ? "Doklad v účetní měně zaplaťte z Pokladního deníku."
                                  : "Doklad v cizí měně zaplaťte z Valutového pokladního deníku.",
                          title);
        if (valueOr(paid, field::zrusena))
            throw Refusal("Zrušený doklad nelze zaplatit.", title);
        if (paid[field::zaplaceno] || describeForPayment(m_company, paid).zaplatit.isZero())
            throw Refusal("Doklad je již zaplacen.", title);
        return paid;
    }

    bool ok() final
    {
        // What the register's own checks, which judge the voucher next, leave to the dialog.
        const Decimal amount = m_voucher[amountField()];
        if (amount.isZero())
            refuse(*this, amountField(), "Částka platby nemůže být nulová!");
        if (amount.abs() > remaining().abs() &&
            !oApp.oMsg.lAnoNe("Částka je vyšší, než zbývá zaplatit. Chcete pokračovat?", false, title))
            return false;

        Record header = m_voucher;
        const MoneyDocument voucher = voucherOf(header);
        header.set(idColumn, m_company.oUniq.Nove_ID(m_book.header)).set(field::pcastka, amount);
        header.set(field::doklad, AppKody::DejDoklad(m_company, header, Numbering::Provisional));
        complete(voucher);
        const MoneyChecks checks = checkMoneyDocument(voucher, {});
        if (!checks.passed()) {
            if (checks.focus())
                focus(*checks.focus());
            return false;
        }
        m_locks.confirm();
        MoneyWriting written = writing();
        written.accepted = checks.acceptance();
        written.relied = &m_relied;
        writeMoneyDocument(voucher, DocumentUser{m_area}, written);
        m_voucher = header;
        return true;
    }
};

/// The payment in crowns through the cash book, which registers the sale of a receipt that asks for it.
class HomeCashPayment : public CashPayment {
public:
    HomeCashPayment(Aplikace& oApp, const Record& document, const QString& content)
        : CashPayment(oApp, document, cashBook(), "Poklad"), m_eet(m_company)
    {
        propose(content);
        bind(m_voucher);
    }

private:
    bool mayRegisterSale() const
    {
        return m_company[lVrkEetEvid] && m_paid.pv == MoneyDirection::In && !valueOr(m_document, Poklad::eet);
    }

    void propose(const QString& content)
    {
        const Records registers = usableCashRegisters(m_company, m_paid.mena);
        if (registers.empty())
            throw Refusal("Nemáte přístup do žádné pokladny v měně dokladu.", title);
        for (const Record& cashRegister : registers)
            m_registers.push_back(
                {cashRegister[Pokladny::uct], cashRegister[Pokladny::uct] + "  " + cashRegister[Pokladny::nazev]});

        m_voucher.set(Poklad::pv, codeOf(m_paid.pv)).set(Poklad::mena, m_paid.mena).set(Poklad::kurz, 1);
        takeIntoHeader(voucherOf(m_voucher), m_paid, Found::BySymbol);
        m_voucher.set(Poklad::uct, preferredCashRegister(m_company, registers)[Pokladny::uct]);
        m_voucher.set(Poklad::datum, workingDate()).set(Poklad::zaplaceno, workingDate());
        m_voucher.set(Poklad::obsah, content + ' ' + m_paid.doklad).set(Poklad::pobocka, m_company[nVrkPobocka]);
        m_voucher.set(Poklad::eet, mayRegisterSale() && m_document.has(Poklad::eet));
    }

    Item form() override
    {
        // clang-format off
        return Form{
            paidDocument(),
            shownValue("Zbývá zaplatit", types::Money, [this] { return Value(m_paid.zaplatit); }),
            field("&Datum platby", Poklad::zaplaceno),
            field("&Pokladna", Poklad::uct).options(m_registers),
            field("Čá&stka", Poklad::kcs),
            lookup(field("D&ruh dokladu", Poklad::druh), kinds()),
            field("EET", Poklad::eet).visibleIf([this] { return mayRegisterSale(); }),
        };
        // clang-format on
    }

    Column<Decimal> amountField() const override { return Poklad::kcs; }
    Decimal remaining() const override { return m_paid.zaplatit; }

    void complete(MoneyDocument voucher) override
    {
        Record& header = voucher.header;
        const Decimal amount = header[Poklad::pcastka];
        header.set(Poklad::uskut, header[Poklad::zaplaceno]).set(Poklad::uplat, header[Poklad::zaplaceno]);
        takeVatDefaultsOfKind(voucher);
        setPlainAmount(header, amount, amount);
        bringInStep(voucher, header[Poklad::obsah]);
        m_eet.prepare(header);
    }

    MoneyWriting writing() override { return {.sales = &m_eet}; }

    void paid() override { m_eet.send(Record(Poklad::table()), m_voucher, cashBook().title, showingUser(oApp.oMsg)); }

    Eet m_eet;
    Options m_registers;
};

/// The payment of a document in a foreign currency through the foreign-currency cash book, in that currency at the
/// cash rate of the payment date: the buying one for money in, the selling one for money out.
class ForeignCashPayment : public CashPayment {
public:
    ForeignCashPayment(Aplikace& oApp, const Record& document, const QString& content)
        : CashPayment(oApp, document, foreignCashBook(), "Poklad_z")
    {
        propose(content);
        bind(m_voucher);
    }

private:
    RateKind rateKind() const { return m_paid.pv == MoneyDirection::In ? RateKind::Nakup : RateKind::Prodej; }

    void propose(const QString& content)
    {
        const Date today = workingDate();
        m_voucher.set(Poklad_z::pv, codeOf(m_paid.pv)).set(Poklad_z::mena, m_paid.mena);
        m_voucher.set(Poklad_z::datum, today).set(Poklad_z::zaplaceno, today).set(Poklad_z::uplat, today);
        m_voucher.set(Poklad_z::kurz, AppKody::dejkurz(m_company, m_paid.mena, today, rateKind()));
        takeIntoHeader(voucherOf(m_voucher), m_paid, Found::BySymbol);
        m_voucher.set(Poklad_z::obsah, content + ' ' + m_paid.doklad);
    }

    void paymentDateChanged()
    {
        const Decimal listed = AppKody::dejkurz(m_company, m_paid.mena, m_voucher[Poklad_z::zaplaceno], rateKind());
        if (!listed.isZero())
            m_voucher.set(Poklad_z::kurz, listed);
        convert();
    }

    void convert()
    {
        m_voucher.set(Poklad_z::kcs, exchangeOf(m_company, m_voucher).toHome(m_voucher[Poklad_z::castka]));
    }

    Item form() override
    {
        const QString currency = m_paid.mena;
        // clang-format off
        return Form{
            paidDocument(),
            shownValue("Zbývá zaplatit", types::Name(20), [this, currency] {
                return Value(amountToPay(m_paid).toCzech() + ' ' + currency);
            }),
            field("&Datum platby", Poklad_z::zaplaceno).onChange([this] { paymentDateChanged(); }),
            field("&Kurz", Poklad_z::kurz).onChange([this] { convert(); }),
            field("Čá&stka v " + currency, Poklad_z::castka).onChange([this] { convert(); }),
            field("Částka Kč", Poklad_z::kcs).readOnly(),
            lookup(field("D&ruh dokladu", Poklad_z::druh), kinds()),
        };
        // clang-format on
    }

    Column<Decimal> amountField() const override { return Poklad_z::castka; }
    Decimal remaining() const override { return amountToPay(m_paid); }
    MoneyWriting writing() override { return {.paysInEveryEdition = true}; }
};

} // namespace

bool PlacHotz(Aplikace& oApp, const Record& document, const QString& content)
{
    return ForeignCashPayment(oApp, document, content).pay();
}

bool PlacHot(Aplikace& oApp, const Record& document, const QString& content)
{
    return HomeCashPayment(oApp, document, content).pay();
}

} // namespace kolt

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

/// The document read again under its lock, which keeps a second payment from being entered meanwhile.
Record lockUnpaid(Company& company, Locks& locks, const Record& document, bool foreign)
{
    if (!company.oUPrava.Muzu_tam(foreign ? "Poklad_z" : "Poklad", level::edit))
        throw Refusal(foreign ? "Nemáte právo zapisovat do Valutového pokladního deníku."
                              : "Nemáte právo zapisovat do Pokladního deníku.",
                      title);
    lockPaidDocument(company, locks, *payableRegisterOf(document.table()), document.id());
    const Record paid = company.db.get(document.table(), document.id());
    if (isHomeCurrency(company, describeForPayment(company, paid).mena) == foreign)
        throw Refusal(foreign ? "Doklad v účetní měně zaplaťte z Pokladního deníku."
                              : "Doklad v cizí měně zaplaťte z Valutového pokladního deníku.",
                      title);
    if (valueOr(paid, field::zrusena))
        throw Refusal("Zrušený doklad nelze zaplatit.", title);
    if (paid[field::zaplaceno] || describeForPayment(company, paid).zaplatit.isZero())
        throw Refusal("Doklad je již zaplacen.", title);
    return paid;
}

/// The dialog holds the document's lock while the user fills it in, but a lock that lapsed with the server's session
/// kept nobody off meanwhile: the payment is written only where the document is still as it was read.
void relyOnDocument(ReliedRecords& relied, const Record& document, const Nalezy& paid)
{
    relied.keep(document, {},
                QString("Doklad %1 mezitím změnila jiná pracovní stanice (mohla jej zaplatit). Platba proto nebyla "
                        "uložena, aby doklad nebyl zaplacen dvakrát. Zavřete okno tlačítkem Storno a zadejte platbu "
                        "znovu podle toho, jak doklad stojí nyní.")
                    .arg(paid.doklad.trimmed()));
}

class CashPayment : public Dialog {
public:
    CashPayment(Aplikace& oApp, const Record& document, const QString& content)
        : Dialog(oApp, title), m_company(oApp.company()), m_locks(m_company.db),
          m_document(lockUnpaid(m_company, m_locks, document, false)),
          m_paid(describeForPayment(m_company, m_document)), m_eet(m_company)
    {
        relyOnDocument(m_relied, m_document, m_paid);
        propose(content);
        bind(m_voucher);
    }

    bool pay()
    {
        if (!run(form()))
            return false;
        m_eet.send(Record(Poklad::table()), m_voucher, cashBook().title, showingUser(oApp.oMsg));
        return true;
    }

private:
    bool mayRegisterSale() const
    {
        return m_company[lVrkEetEvid] && m_paid.pv == MoneyDirection::In && !valueOr(m_document, Poklad::eet);
    }

    CodeSource kinds() const
    {
        return documentKinds(m_company,
                             {cashBook().kindGroup(m_paid.pv), allowedKinds(m_company, "Poklad", codeOf(m_paid.pv))});
    }

    void propose(const QString& content)
    {
        const Records registers = usableCashRegisters(m_company, m_paid.mena);
        if (registers.empty())
            throw Refusal("Nemáte přístup do žádné pokladny v měně dokladu.", title);
        for (const Record& cashRegister : registers)
            m_registers.push_back(
                {cashRegister[Pokladny::uct], cashRegister[Pokladny::uct] + "  " + cashRegister[Pokladny::nazev]});

        Records noItems;
        m_voucher.set(Poklad::pv, codeOf(m_paid.pv)).set(Poklad::mena, m_paid.mena).set(Poklad::kurz, 1);
        takeIntoHeader({m_company, cashBook(), m_voucher, noItems, askingUser(oApp.oMsg)}, m_paid, Found::BySymbol);
        m_voucher.set(Poklad::uct, preferredCashRegister(m_company, registers)[Pokladny::uct]);
        m_voucher.set(Poklad::datum, workingDate()).set(Poklad::zaplaceno, workingDate());
        m_voucher.set(Poklad::obsah, content + ' ' + m_paid.doklad).set(Poklad::pobocka, m_company[nVrkPobocka]);
        m_voucher.set(Poklad::eet, mayRegisterSale() && m_document.has(Poklad::eet));
    }

    Item form()
    {
        // clang-format off
        return Form{
            shownValue("Doklad", types::Name(40), [this] { return Value(m_paid.doklad + "  " + m_paid.organ); })
                .width(36),
            shownValue("Zbývá zaplatit", types::Money, [this] { return Value(m_paid.zaplatit); }),
            field("&Datum platby", Poklad::zaplaceno),
            field("&Pokladna", Poklad::uct).options(m_registers),
            field("Čá&stka", Poklad::kcs),
            lookup(field("D&ruh dokladu", Poklad::druh), kinds()),
            field("EET", Poklad::eet).visibleIf([this] { return mayRegisterSale(); }),
        };
        // clang-format on
    }

    /// What the cash book's own checks, which judge the voucher next, leave to the dialog.
    void check()
    {
        if (m_voucher[Poklad::kcs].isZero())
            refuse(*this, Poklad::kcs, "Částka platby nemůže být nulová!");
    }

    bool ok() override
    {
        check();
        const Decimal amount = m_voucher[Poklad::kcs];
        if (amount.abs() > m_paid.zaplatit.abs() &&
            !oApp.oMsg.lAnoNe("Částka je vyšší, než zbývá zaplatit. Chcete pokračovat?", false, title))
            return false;

        Record header = m_voucher;
        Records items;
        const MoneyDocument voucher{
            m_company, cashBook(), header, items, askingUser(oApp.oMsg), showingUser(oApp.oMsg)};
        header.set(idColumn, m_company.oUniq.Nove_ID(Poklad::table())).set(Poklad::pcastka, amount);
        header.set(Poklad::uskut, header[Poklad::zaplaceno]).set(Poklad::uplat, header[Poklad::zaplaceno]);
        header.set(Poklad::doklad, AppKody::DejDoklad(m_company, header, Numbering::Provisional));
        takeVatDefaultsOfKind(voucher);
        setPlainAmount(header, amount, amount);
        bringInStep(voucher, header[Poklad::obsah]);

        m_eet.prepare(header);
        // The voucher is a cash document like any other, and the cash book's own checks judge it too.
        const MoneyChecks checks = checkMoneyDocument(voucher, {});
        if (!checks.passed()) {
            if (checks.focus())
                focus(*checks.focus());
            return false;
        }
        m_locks.confirm();
        writeMoneyDocument(voucher, DocumentUser{"Poklad"},
                           {.accepted = checks.acceptance(), .sales = &m_eet, .relied = &m_relied});
        m_voucher = header;
        return true;
    }

    Company& m_company;
    Locks m_locks;
    const Record m_document;
    const Nalezy m_paid;
    ReliedRecords m_relied;
    Eet m_eet;
    Options m_registers;
    Record m_voucher{Poklad::table()};
};

/// The payment of a document in a foreign currency through the foreign-currency cash book, in that currency at the
/// cash rate of the payment date: the buying one for money in, the selling one for money out.
class ForeignCashPayment : public Dialog {
public:
    ForeignCashPayment(Aplikace& oApp, const Record& document, const QString& content)
        : Dialog(oApp, title), m_company(oApp.company()), m_locks(m_company.db),
          m_document(lockUnpaid(m_company, m_locks, document, true)), m_paid(describeForPayment(m_company, m_document))
    {
        relyOnDocument(m_relied, m_document, m_paid);
        propose(content);
        bind(m_voucher);
    }

    bool pay() { return run(form()); }

private:
    RateKind rateKind() const { return m_paid.pv == MoneyDirection::In ? RateKind::Nakup : RateKind::Prodej; }

    CodeSource kinds() const
    {
        const MoneyRegister& book = foreignCashBook();
        return documentKinds(m_company,
                             {book.kindGroup(m_paid.pv), allowedKinds(m_company, "Poklad_z", codeOf(m_paid.pv))});
    }

    MoneyDocument voucher(Record& header)
    {
        return {m_company, foreignCashBook(), header, m_noItems, askingUser(oApp.oMsg), showingUser(oApp.oMsg)};
    }

    void propose(const QString& content)
    {
        const Date today = workingDate();
        m_voucher.set(Poklad_z::pv, codeOf(m_paid.pv)).set(Poklad_z::mena, m_paid.mena);
        m_voucher.set(Poklad_z::datum, today).set(Poklad_z::zaplaceno, today).set(Poklad_z::uplat, today);
        m_voucher.set(Poklad_z::kurz, AppKody::dejkurz(m_company, m_paid.mena, today, rateKind()));
        takeIntoHeader(voucher(m_voucher), m_paid, Found::BySymbol);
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

    Item form()
    {
        const QString currency = m_paid.mena;
        // clang-format off
        return Form{
            shownValue("Doklad", types::Name(40), [this] { return Value(m_paid.doklad + "  " + m_paid.organ); })
                .width(36),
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

    /// What the foreign-currency cash book's own checks, which judge the voucher next, leave to the dialog.
    void check()
    {
        if (m_voucher[Poklad_z::castka].isZero())
            refuse(*this, Poklad_z::castka, "Částka platby nemůže být nulová!");
    }

    bool ok() override
    {
        check();
        const Decimal amount = m_voucher[Poklad_z::castka];
        if (amount.abs() > amountToPay(m_paid).abs() &&
            !oApp.oMsg.lAnoNe("Částka je vyšší, než zbývá zaplatit. Chcete pokračovat?", false, title))
            return false;

        Record header = m_voucher;
        header.set(idColumn, m_company.oUniq.Nove_ID(Poklad_z::table())).set(Poklad_z::pcastka, amount);
        header.set(Poklad_z::doklad, AppKody::DejDoklad(m_company, header, Numbering::Provisional));
        const MoneyChecks checks = checkMoneyDocument(voucher(header), {});
        if (!checks.passed()) {
            if (checks.focus())
                focus(*checks.focus());
            return false;
        }
        m_locks.confirm();
        writeMoneyDocument(voucher(header), DocumentUser{"Poklad_z"},
                           {.accepted = checks.acceptance(), .paysInEveryEdition = true, .relied = &m_relied});
        m_voucher = header;
        return true;
    }

    Company& m_company;
    Locks m_locks;
    const Record m_document;
    const Nalezy m_paid;
    ReliedRecords m_relied;
    Record m_voucher{Poklad_z::table()};
    Records m_noItems;
};

} // namespace

bool PlacHotz(Aplikace& oApp, const Record& document, const QString& content)
{
    return ForeignCashPayment(oApp, document, content).pay();
}

bool PlacHot(Aplikace& oApp, const Record& document, const QString& content)
{
    return CashPayment(oApp, document, content).pay();
}

} // namespace kolt

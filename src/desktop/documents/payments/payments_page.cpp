/*
 * Lists the payments of a receivable or payable, lets the user type their own and keeps the
 * header's paid amounts in step. Two gates protect the payments that a money document wrote:
 * isTypedHere() disables their cells without a word, and mayChange() refuses a change and tells
 * the user. A typed rate or amount is first converted to Kč and then summed into the header, from
 * which the totals under the grid are read. The cells keep references to the EditedPayments
 * object, so it must outlive the page.
 */
#include "documents/payments/payments_page.h"

#include "books/currency.h"
#include "books/payments/payments.h"
#include "books/posting/posting_sources.h"
#include "company/keys/sales_registration.h"
#include "schema/invoices.h"
#include "ui/grid.h"

namespace kolt {

bool EditedPayments::isForeign() const
{
    return !isHomeCurrency(editor.company, valueOr(editor.header, field::mena));
}

void EditedPayments::complete(Record& payment) const
{
    // In the home currency the rate is 1; a foreign payment starts at 0, as its rate is still to
    // be entered.
    setIfKept(payment, field::zaplkurz, isForeign() ? 0 : 1);
}

bool EditedPayments::mayChange() const
{
    // A payment that is not among the stored ones may be changed without further checks. The
    // method needs a current row.
    const Record* stored = findById(rows.stored, rows.current()->id());
    return !stored || !AppKody::NelzeSmazatPlatbu(editor.company, *stored, showingUser(editor.oMsg));
}

bool EditedPayments::isTypedHere() const
{
    const Record* payment = rows.current();
    // The stored payment is judged, not the one on screen, so what is typed into the row meanwhile
    // does not alter the answer. A payment not stored yet, or stored without its way or its
    // document, counts as typed here without a search for its origin.
    const Record* stored = payment ? findById(rows.stored, payment->id()) : nullptr;
    if (!stored || (*stored)[field::zaplzpusob].isEmpty() || (*stored)[field::zapldoklad].isEmpty())
        return true;
    // The enabling of every column asks this, so the search for the paying document runs once for
    // an id and its result is kept as long as this object lives. The `false` put in by
    // try_emplace() is a placeholder that the search replaces.
    const auto [known, isNew] = m_written.try_emplace(stored->id(), false);
    if (isNew)
        known->second = originOf(editor.db, *stored).has_value();
    return !known->second;
}

// Outside an edit the permission is checked twice, for the row current before the edit starts and
// for the one current after it. The sum follows the removal, or the header would still count the
// payment.
bool EditedPayments::removeCurrent() const
{
    // The edit reads the payments again, and there may be other ones by now.
    if (!mayChange() || (!editor.isEditing() && (!editor.zmena() || rows.isEmpty() || !mayChange())))
        return false;
    rows.removeCurrent();
    sum();
    return true;
}

void EditedPayments::sum() const
{
    sumPayments(editor.header, rows.records);
}

void EditedPayments::vypplatbykc() const
{
    Record& payment = *rows.current();
    // A Kč amount already present in a foreign document is replaced after a question, and
    // declining keeps it. In the home currency it follows the typed amount without asking.
    if (isForeign() && !payment[field::zaplkcs].isZero() &&
        !editor.oMsg.lAnoNe("Přejete si přepočítat částku Kč?", true, "Přepočet na Kč"))
        return;
    payment.set(field::zaplkcs, AppKody::Castka_Cizi_Kc(editor.company, payment[field::zaplcastka],
                                                        editor.header[field::mena], payment[field::zaplkurz]));
}

void EditedPayments::showPayingDocument() const
{
    const auto paying = originOf(editor.db, *rows.current());
    if (!paying)
        return editor.oMsg.Info("Platba nemá vazbu na žádný doklad.", "Platby");
    // Where the session does not have the register's window, nothing opens and no message appears.
    if (const QString window = paying->source->table; editor.oSession.has(window))
        editor.oSession.SynchForm(window, idColumn == paying->id);
}

namespace {

/// A cell that only the paying document may change, as every cell of a payment that a money document wrote.
Field guarded(const EditedPayments& payments, Field cell)
{
    // A false result refuses the change. The check is attached here, ahead of the handlers for
    // converting and summing that the columns add afterwards.
    return cell.onChange([&payments] { return payments.mayChange(); });
}

Fields amountColumns(const EditedPayments& payments, bool marksDifferences)
{
    const auto sum = [&payments] { payments.sum(); };
    // A register whose payments have no amount in currency gets a single Kč column, as there is
    // nothing to convert.
    if (!payments.rows.table().has(field::zaplcastka))
        return {guarded(payments, field("Zaplaceno Kč", field::zaplkcs)).onChange(sum).tooltip("Zaplaceno Kč.")};

    const auto isForeign = [&payments] { return payments.isForeign(); };
    const auto convert = [&payments] { payments.vypplatbykc(); };
    const auto amountCaption = [&payments] {
        return payments.isForeign() ? "Částka " + payments.editor.header[field::mena] : "Částka";
    };
    // `convert` is attached before `sum`, because the total needs the Kč amount that the
    // conversion writes. In a home-currency document the rate and the Kč cell are disabled, and
    // the Kč amount comes from the typed "Částka" alone.
    Fields columns{guarded(payments, field("Kurz", field::zaplkurz))
                       .enabledIf(isForeign)
                       .onChange(convert)
                       .onChange(sum)
                       .tooltip("Kurz platby"),
                   guarded(payments, field("Částka", field::zaplcastka).captionFrom(amountCaption))
                       .onChange(convert)
                       .onChange(sum),
                   guarded(payments, field("Zaplaceno Kč", field::zaplkcs))
                       .enabledIf(isForeign)
                       .onChange(sum)
                       .tooltip("Zaplaceno Kč.")};
    if (marksDifferences)
        columns.insert(columns.end(), {guarded(payments, field("KR", field::kr)).tooltip("Kurzový rozdíl"),
                                       guarded(payments, field("HV", field::hv)).tooltip("Haléřové vyrovnání")});
    return columns;
}

Fields columnsOf(const EditedPayments& payments, bool marksDifferences)
{
    Options ways;
    for (const QString way : {"Banka", "Pokladna", "Zápočet", "VÚD"})
        ways.push_back({way, way});
    Fields columns{
        guarded(payments, field("Datum", field::zapldatum))
            .onChange([&payments] { payments.sum(); })
            .tooltip("Datum zaplacení."),
        guarded(payments, field("Způsob", field::zaplzpusob).suggestions([ways] {
            return ways;
        })).tooltip("Způsob platby (pokladna, banka, zápočet)."),
        guarded(payments, field("Účet", field::zaplucet)).tooltip("Zaplaceno na účet (do pokladny)."),
        guarded(payments, field("Doklad", field::zapldoklad).jump([&payments] {
            payments.showPayingDocument();
        })).tooltip("Doklad o zaplacení."),
    };
    std::ranges::move(amountColumns(payments, marksDifferences), std::back_inserter(columns));
    // Both columns need a table with `id_eet` and a company that has `lVrkEetEvid` switched on.
    // The second tells whether `id_eet` is set, not its value.
    if (payments.rows.table().has(field::id_eet) && payments.editor.company[lVrkEetEvid]) {
        columns.push_back(field("EET", field::eet).readOnly());
        columns.push_back(shown("FIK/PKP", types::Flag, [](const Record& row) { return row[field::id_eet] != 0; }));
    }
    // Such a payment is not even entered here, since blanking its way or its document would make it look typed by hand.
    for (Field& column : columns)
        column.enabledIf([&payments] { return payments.isTypedHere(); });
    return columns;
}

} // namespace

Item paidAmounts(const EditedPayments& payments, const QString& total, const QString& paid, const QString& remaining)
{
    const Record& header = payments.editor.header;
    const auto isForeign = [&payments] { return payments.isForeign(); };
    const auto amount = [&header](const QString& caption, const Column<Decimal>& of,
                                  const std::optional<Column<Decimal>>& less = {}) {
        // valueOr() covers columns that a register's header lacks. The amount is worked out when
        // it is shown, so it follows sum(): `kcs` of 1000 with `zaplkcs` of 400 leaves 600.
        return shownValue(caption, types::Money,
                          [=, &header] { return valueOr(header, of) - (less ? valueOr(header, *less) : Decimal()); });
    };
    const Item currency = label(Callback<QString>([&header] { return valueOr(header, field::mena); }));
    const auto line = [&](Field inHome, Field inCurrency) {
        return Items{label(inHome.caption), inHome, label("Kč"), inCurrency.visibleIf(isForeign),
                     currency.visibleIf(isForeign)};
    };
    return Matrix{
        line(amount(total, field::kcs).bold().tooltip("Celkem Kč."),
             amount(total + " v měně", field::castka).bold().tooltip("Celkem v cizí měně.")),
        line(amount(paid, field::zaplkcs).tooltip("Celkem zaplaceno Kč."),
             amount(paid + " v měně", field::zaplcastka).tooltip("Celkem zaplaceno v cizí měně.")),
        line(amount(remaining, field::kcs, field::zaplkcs).tooltip("Zbývá Kč."),
             amount(remaining + " v měně", field::castka, field::zaplcastka).tooltip("Zbývá v cizí měně.")),
    };
}

Page paymentsPage(EditedPayments& payments, const PaymentsProfile& profile)
{
    // The profile is constant, so its flags are copied before the paid flag is put in front of
    // them.
    Items flags = profile.flags;
    flags.insert(
        flags.begin(),
        field(profile.paidCaption, field::zaplaceno).tooltip("Příznak \"" + profile.paidCaption.toLower() + "\"."));
    // clang-format off
    const Stack content{
        profile.heading,
        Grid(payments.rows, columnsOf(payments, profile.marksDifferences)),
        Row{
            Group{"Stav", Stack(flags)},
            Group{"Úhrada", profile.amounts.value_or(
                                paidAmounts(payments, profile.totalCaption, "Celkem zaplaceno:", "Zbývá:"))},
        },
    };
    // clang-format on
    return {"P&latby", content, &payments.rows};
}

} // namespace kolt

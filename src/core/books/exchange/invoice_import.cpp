#include "books/exchange/invoice_import.h"

#include "base/error.h"
#include "base/reading.h"
#include "base/text.h"
#include "books/currency.h"
#include "books/document/code_readings.h"
#include "books/exchange/outside_invoice.h"
#include "books/exchange/payment_means.h"
#include "books/exchange/read_widths.h"
#include "books/fields.h"
#include "books/invoice/checks.h"
#include "books/invoice/new_invoice.h"
#include "books/invoice/profile.h"
#include "books/invoice/storing.h"
#include "books/numbering/numbering.h"
#include "books/payments/payments.h"
#include "books/totals/document_totals.h"
#include "books/totals/rounding.h"
#include "books/vat/tax_advance_slots.h"
#include "books/vat/vat_document_type.h"
#include "books/vat/vat_rates.h"
#include "books/vat/vat_slots.h"
#include "company/company.h"
#include "company/keys/currency.h"
#include "company/keys/defaults.h"
#include "company/keys/exchange.h"
#include "company/keys/vat.h"
#include "schema/advances.h"
#include "schema/code_lists.h"
#include "schema/currencies.h"
#include "schema/invoices.h"
#include "schema/partners.h"
#include "schema/stock.h"
#include "store/database.h"

namespace kolt {
namespace {

using Line = TradeDocument::Line;

/// The VAT document types under which a line at 0 % is an exempt supply rather than one at the zero rate.
bool zeroIsExempt(Company& company, const QString& vatType)
{
    return company[lVrkPlatceDph] && VatDocumentType::parse(vatType).zeroIsExempt();
}

/// "11000" and "110 00" are both "110 00".
QString postalCodeOf(const QString& text)
{
    const QString digits = QString(text).remove(' ');
    return digits.size() > 3 ? digits.left(3) + " " + digits.mid(3) : digits;
}

QString firstOf(const QString& chosen, const QString& otherwise)
{
    return chosen.isEmpty() ? otherwise : chosen;
}

/// The subject of a document: the start of the first row that has a description.
QString subjectOf(const std::vector<Line>& lines)
{
    const auto described = std::ranges::find_if(lines, [](const Line& line) { return !line.name.isEmpty(); });
    return described == lines.end() ? QString() : described->name.left(40);
}

/// The price group of a new partner, as the settings give it to one typed in the partners' register.
QString newPartnersPriceGroup(Company& company)
{
    return QString::number(company[nvrkcs_default] - 1);
}

/// Makes a document of a register of issued documents of what a file gives: an issued invoice, or an issued advance
/// invoice, which takes less of it.
/// Sets a field of a card to what the file gives of it, where it gives anything. The field holds it whole, or the
/// invoice named by `invoice` is refused.
void takeGiven(Record& card, const Column<QString>& column, const QString& value, const QString& invoice)
{
    if (value.isEmpty())
        return;
    card.set(column, readText(value, widthOf(column), {invoice, fieldFor(column).caption}));
}

class InvoiceMapper {
public:
    InvoiceMapper(Company& company, const ReceivedDocument& read, const InvoiceImportOptions& options,
                  const InvoiceProfile& profile, CodeReadings& codes)
        : m_company(company), m_read(read), m_document(read.document), m_options(options), m_profile(profile),
          m_codes(codes), m_isAdvance(&profile == &issuedAdvanceProfile())
    {
        // The customer's card and what the new invoice reads of the code lists come in one round trip.
        Readings readings(company.db);
        if (const QString ico = read.document.customer.ico; !ico.isEmpty())
            readings.first(Cisico::ico == ico,
                           [this](std::optional<Record> card) { m_customersCard = std::move(card); });
        // Whether the register holds the number that the file gives, which the invoice keeps unless it is numbered
        // anew.
        if (const QString number = read.document.number; !options.lPrecisluj && !number.isEmpty())
            readings.rows(invoiceOfNumber(profile, number), {idColumn}, [this, number](std::vector<Values> found) {
                m_held = HeldNumber{number, found.empty() ? 0 : found.front()[0].integer()};
            });
        readAheadOfNewInvoice(company, readings, codes, kind());
        // The file's own payment form, which the invoice takes in place of the company's, as its name fits.
        if (const QString form = read.document.payment.form;
            !form.isEmpty() && form != company[cVrkZakForUhr] && form.size() <= widthOf(Poh1::foruhr))
            codes.readAhead(readings, form);
        readings.read();
    }

    /// The customer's card as the partners held it before the import, read once; none for a new customer.
    const std::optional<Record>& customersCard() const { return m_customersCard; }
    /// Whether the register held the file's number as the mapper read it; nothing where it did not read it.
    const std::optional<HeldNumber>& held() const { return m_held; }

    Record header(const QString& sourceName) const
    {
        return m_isAdvance ? advanceHeader(sourceName) : invoiceHeader(sourceName);
    }

    /// An advance invoice takes no block of extensions, no day of supply, no deducted advances, and its customer only
    /// by his number and name; the import adds one that the partners lack.
    Record advanceHeader(const QString& sourceName) const
    {
        const TradeDocument& document = m_document;
        const Date today = m_company.workingDate();
        Record header = newInvoice(m_company, m_profile, document.customer.ico, m_customersCard, kind(), today,
                                   newNumber(), m_codes);
        header.set(Poh3::typfa, m_options.fromReceivables ? TypZalohy::Cenikova : TypZalohy::Skladova);
        header.set(Poh3::datum, today).set(Poh3::vystavena, document.issued.isEmpty() ? today : document.issued);
        if (!m_options.cEx.isEmpty())
            header.set(Poh3::ex, m_options.cEx);
        header.set(Poh3::stred, m_options.cStred).set(Poh3::censkup, "1");
        header.set(Poh3::predmet, subjectOf(document.lines));
        header.set(Poh3::sklad, firstOf(document.warehouse, m_options.cSklad));
        header.set(Poh3::prirazkapr, document.surchargePercent);
        if (!m_options.lPrecisluj)
            header.set(Poh3::doklad, whole(document.number, Poh3::doklad));
        takeTerms(header);
        header.set(Poh3::cisobjed, document.order.number).set(Poh3::objednavka, document.customersOrder);
        header.set(Poh3::dodlist, firstOf(m_read.lastDeliveryNote, document.deliveryNote.number));
        header.set(Poh3::icoodb, document.customer.ico).set(Poh3::nazodb, document.customer.name);
        takeRecipient(header);
        takeCurrency(header);
        header.set(Poh3::poznamka, noteOf(sourceName));
        header.set(Poh3::zesouboru, m_read.recorded);
        return header;
    }

    Record invoiceHeader(const QString& sourceName) const
    {
        const TradeDocument& document = m_document;
        const ReceivedDocument::Extension& extension = m_read.extension;
        const Date today = m_company.workingDate();
        Record header = newInvoice(m_company, issuedInvoiceProfile(), document.customer.ico, m_customersCard, kind(),
                                   today, newNumber(), m_codes);
        const bool fromPriceList = m_options.fromReceivables || !m_read.typeOfWindow;
        header.set(Poh1::typfa, fromPriceList ? TypFa::Cenikova : TypFa::Skladova);
        const Date issued = document.issued.isEmpty() ? today : document.issued;
        header.set(Poh1::datum, m_read.enteredOnIssue ? issued : today).set(Poh1::vystavena, issued);
        if (!document.supplied.isEmpty())
            header.set(Poh1::uskut, document.supplied).set(Poh1::pripad, document.supplied);
        if (const QString vatType = firstOf(m_read.vatType, firstOf(extension.vatType, m_options.cEx));
            !vatType.isEmpty())
            header.set(Poh1::ex, vatType);
        // A supply code that the file's block or the options name stands, and so does the options' empty one beside
        // the type that they name. Else the kind's stands, as on a new invoice of the kind, unless the file's type
        // takes none.
        if (const QString supplyCode = firstOf(extension.supplyCode, m_options.cKodPln);
            !supplyCode.isEmpty() || !m_options.cEx.isEmpty())
            header.set(Poh1::kodpln, supplyCode);
        else if (!VatDocumentType::parse(header[Poh1::ex]).takesSupplyCode())
            header.set(Poh1::kodpln, QString());
        header.set(Poh1::stred, firstOf(extension.centre, m_options.cStred));
        header.set(Poh1::zakazka, extension.job).set(Poh1::aktivita, extension.activity);
        header.set(Poh1::predmet, firstOf(extension.subject, subjectOf(document.lines)));
        header.set(Poh1::dobropis, document.kind == TradeDocument::Kind::CreditNote);
        header.set(Poh1::dobrdat, m_read.creditNoteDelivered);
        header.set(Poh1::sklad, firstOf(document.warehouse, m_options.cSklad));
        header.set(Poh1::prirazkapr, document.surchargePercent);
        if (!m_options.lPrecisluj)
            header.set(Poh1::doklad, whole(document.number, Poh1::doklad));
        header.set(Poh1::ecdd, document.number);
        takeTerms(header);
        takeReferences(header);
        takeParties(header);
        takeCurrency(header);
        takeAdvances(header);
        header.set(Poh1::poznamka, noteOf(sourceName));
        header.set(Poh1::zesouboru, m_read.recorded);
        return header;
    }

    Records rows(const Record& header) const
    {
        Records rows;
        const bool exemptZero = !m_isAdvance && zeroIsExempt(m_company, header[Poh1::ex]);
        for (qsizetype i = 0; i < std::ssize(m_document.lines); ++i) {
            const Line& line = m_document.lines[i];
            Record row(m_profile.rows);
            // Each row has an id of its own within the package, which the import replaces.
            row.set(idColumn, i + 1).set(Poh1r::id_hlava, header.id()).set(Poh1r::pc, int(i + 1));
            row.set(Poh1r::typ, TypKarty::Text).set(Poh1r::material, line.code).set(Poh1r::nazev, line.name);
            row.set(Poh1r::poznamka, line.note).set(Poh1r::mer_jed, line.unit).set(Poh1r::pocet, line.quantity);
            row.set(Poh1r::cena, line.listPrice)
                .set(Poh1r::sleva, line.discountPercent)
                .set(Poh1r::cenapjs, line.price);
            row.set(Poh1r::kcs, line.amount).set(Poh1r::cenarad, line.amount);
            // A format without amounts in crowns leaves them to the rate.
            Decimal home = m_read.lineExtras[i].homeAmount;
            if (home.isZero() && m_document.isForeign)
                home = (line.amount * header[Poh1::kurz]).rounded(2);
            row.set(Poh1r::kcrad, home).set(Poh1r::kcraduct, home);
            const VatCode vat = vatCodeOf(header, line, m_read.lineExtras[i], exemptZero);
            row.set(Poh1r::dan, vat.toString());
            if (m_read.lineExtras[i].isGross && !vat.rate().isZero()) {
                // A rounding row priced with its VAT keeps the base that its price contains.
                const auto net = [&](const Decimal& gross, int scale) {
                    return (gross * 100 / (100 + vat.rate())).rounded(scale);
                };
                row.set(Poh1r::cena, net(line.listPrice, 4)).set(Poh1r::cenapjs, net(line.price, 4));
                row.set(Poh1r::kcs, net(line.amount, 2)).set(Poh1r::cenarad, net(line.amount, 2));
                row.set(Poh1r::kcrad, net(home, 2)).set(Poh1r::kcraduct, net(home, 2));
            }
            row.set(Poh1r::sarze, line.batch).set(Poh1r::sn, line.serialNumber).set(Poh1r::expirace, line.expiry);
            row.set(Poh1r::objednavka, line.order.number);
            if (!m_isAdvance) {
                row.set(Poh1r::predapo, line.reverseChargeCode).set(Poh1r::stredisko, header[Poh1::stred]);
                row.set(Poh1r::objodber, line.customersOrder);
                if (!m_options.lBezCisVyd)
                    row.set(Poh1r::vydejka, line.issueNote.number);
                takeCard(row);
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }

    /// The row's VAT code: its rate, or the rate of its class on the day of supply. A line at nought is exempt where
    /// the VAT type makes it so.
    VatCode vatCodeOf(const Record& header, const Line& line, const ReceivedDocument::LineExtra& extra,
                      bool exemptZero) const
    {
        VatCode code = line.vat;
        if (extra.rateClass) {
            const VatRates rates = ratesOf(m_company, header, header[m_profile.rateDate]);
            code = *extra.rateClass == Slot::Zero ? VatCode(Decimal()) : VatCode(rates[*extra.rateClass]);
            exemptZero = !m_isAdvance && QStringList{"MT", "D8"}.contains(header[Poh1::ex]);
            return exemptZero && *extra.rateClass == Slot::Zero ? VatCode::exempt() : code;
        }
        return exemptZero && code.rate().isZero() && !code.isExempt() && !line.amount.isZero() ? VatCode::exempt()
                                                                                               : code;
    }

    /// The tax advances that the invoice deducts, one record for each advance with its rates; an advance that the
    /// register of tax advances lacks refuses the file.
    Records deductions(const Record& header) const
    {
        Records deductions;
        const VatRates rates = ratesOf(m_company, header, header[Poh1::uskut]);
        for (const ReceivedDocument::Deposit& deposit : m_read.deposits) {
            auto found = std::ranges::find(deductions, deposit.number,
                                           [](const Record& record) { return record[Poh1dz::dokladdz]; });
            if (found == deductions.end()) {
                const std::optional<Record> advance = m_company.db.first(Danzal::doklad == deposit.number);
                if (!advance)
                    throw Refusal(
                        QString("Daňová záloha %1, kterou faktura odečítá, v evidenci není.").arg(deposit.number),
                        conversionTitle);
                Record deduction(Poh1dz::table());
                deduction.set(idColumn, qsizetype(deductions.size()) + 1).set(Poh1dz::id_hlava, header.id());
                deduction.set(Poh1dz::dokladdz, deposit.number).set(Poh1dz::dokladfa, header[Poh1::doklad]);
                const QString symbol = deposit.variableSymbol == "***" ? header[Poh1::doklad] : deposit.variableSymbol;
                deduction.set(Poh1dz::variabil, symbol).set(Poh1dz::pripad, header[Poh1::pripad]);
                deduction.copy(*advance, {Poh1dz::ex, Poh1dz::mena, Poh1dz::kurz, Poh1dz::zbanpok, Poh1dz::zaplaceno});
                deduction.set(Poh1dz::id_danzal, advance->id()).set(Poh1dz::fmena, (*advance)[Danzal::mena]);
                deductions.push_back(std::move(deduction));
                found = deductions.end() - 1;
            }
            Record& deduction = *found;
            const Slot slot = deposit.percent == 99      ? Slot::Exempt
                              : deposit.percent.isZero() ? Slot::Zero
                                                         : rates.slotOf(VatCode(deposit.percent));
            const Decimal inCurrency = deposit.baseInCurrency.isZero() ? deposit.base : deposit.baseInCurrency;
            const Decimal withTaxInCurrency =
                deposit.withTaxInCurrency.isZero() ? deposit.withTax : deposit.withTaxInCurrency;
            deduction.set(advanceInHome.base[slot], deposit.base);
            deduction.set(advanceInCurrency.base[slot], inCurrency);
            if (advanceInHome.tax.has(slot)) {
                deduction.set(advanceInHome.tax[slot], deposit.withTax - deposit.base);
                deduction.set(advanceInCurrency.tax[slot], withTaxInCurrency - inCurrency);
            }
            deduction.set(Poh1dz::kc, deduction[Poh1dz::kc] + deposit.withTax);
            deduction.set(Poh1dz::castka, deduction[Poh1dz::castka] + withTaxInCurrency);
            deduction.set(Poh1dz::fcastka, deduction[Poh1dz::castka]);
        }
        return deductions;
    }

    /// The customer as a card of the partners, for the import to add when the register lacks him; an advance
    /// invoice's by his number and name alone. None where the file leaves the partners as they are.
    std::optional<Record> partner() const
    {
        const TradeDocument::Party& customer = m_document.customer;
        if (customer.ico.isEmpty() || !m_read.completesPartners)
            return std::nullopt;
        // The card keeps fewer characters than the invoice: a longer value refuses the invoice, naming it.
        const QString invoice = "faktura " + m_document.number;
        Record card(Cisico::table());
        card.set(Cisico::ico, customer.ico);
        takeGiven(card, Cisico::nazev, customer.name, invoice);
        if (m_isAdvance)
            return card;
        takeGiven(card, Cisico::ulice, customer.address.line, invoice);
        takeGiven(card, Cisico::psc, postalCodeOf(customer.address.postalCode), invoice);
        takeGiven(card, Cisico::misto, customer.address.town, invoice);
        card.set(Cisico::stat, customer.countryName).set(Cisico::kod2, customer.countryCode);
        const TradeDocument::Address& seat = m_document.customersSeat;
        if (seat.line != customer.address.line || seat.town != customer.address.town) {
            takeGiven(card, Cisico::druulice, seat.line, invoice);
            takeGiven(card, Cisico::drumisto, seat.town, invoice);
            takeGiven(card, Cisico::drupsc, postalCodeOf(seat.postalCode), invoice);
            takeGiven(card, Cisico::drutelefon, seat.phone, invoice);
        }
        return card;
    }

private:
    /// An invoice that keeps the file's number never shows a provisional one of its series.
    NewNumber newNumber() const { return m_options.lPrecisluj ? NewNumber::Provisional : NewNumber::Given; }

    /// The file's number as the field takes it: whole, or the file is refused, for a number cut to the field's width
    /// would be another one.
    QString whole(const QString& number, const Column<QString>& column) const
    {
        return readText(number, widthOf(column), {"faktura " + number, fieldFor(column).caption});
    }

    /// The file's payment form whole: one whose name the invoice cannot hold is the form of the code list that stands
    /// for the same means of payment, and without one the file is refused.
    QString paymentForm() const
    {
        const QString& form = m_document.payment.form;
        const int width = widthOf(Poh1::foruhr);
        if (form.size() <= width)
            return form;
        const QString means = isdocPaymentMeans(form);
        for (const Record& listed : m_company.db.select(Query(Cisuhr::table()).orderBy(Cisuhr::foruhr)))
            if (isdocPaymentMeans(listed[Cisuhr::foruhr]) == means)
                return listed[Cisuhr::foruhr];
        throw Refusal(QString("Faktura %1 se hradí formou „%2“, jejíž název faktura nepojme celý (nejvýše %3 znaků), a "
                              "číselník forem úhrady nemá žádnou formu téhož způsobu platby. Doplňte ji prosím do "
                              "číselníku pod kratším názvem a soubor načtěte znovu.")
                          .arg(m_document.number, form)
                          .arg(width),
                      conversionTitle);
    }

    void takeTerms(Record& header) const
    {
        const TradeDocument::Payment& payment = m_document.payment;
        if (!payment.form.isEmpty())
            header.set(Poh1::foruhr, paymentForm());
        if (!payment.constantSymbol.isEmpty())
            header.set(Poh1::konstsym, payment.constantSymbol);
        if (!payment.due.isEmpty())
            header.set(Poh1::splatnost, payment.due);
        QString variable =
            payment.variableSymbol.isEmpty() ? whole(m_document.number, Poh1::variabil) : payment.variableSymbol;
        // "***" stands for the document's own number, which its payment names.
        header.set(Poh1::variabil, variable == "***" ? header[Poh1::doklad] : variable);
    }

    void takeReferences(Record& header) const
    {
        header.set(Poh1::cisobjed, m_document.order.number).set(Poh1::objednavka, m_document.customersOrder);
        if (!m_options.lBezCisVyd)
            header.set(Poh1::dodlist, m_document.deliveryNote.number);
        header.set(Poh1::zalohafa, m_read.originalNumber);
    }

    void takeParties(Record& header) const
    {
        const TradeDocument::Party& customer = m_document.customer;
        header.set(Poh1::icoodb, customer.ico).set(Poh1::nazodb, customer.name).set(Poh1::dic, customer.dic);
        if (const auto& card = m_customersCard)
            header.set(Poh1::platcedph, (*card)[Cisico::platcedph]).set(Poh1::censkup, (*card)[Cisico::censkup]);
        else
            header.set(Poh1::platcedph, !customer.dic.isEmpty()).set(Poh1::censkup, newPartnersPriceGroup(m_company));
        takeRecipient(header);
        if (const QStringList registered{"EU", "EQ", "ES"}; registered.contains(header[Poh1::ex])) {
            const bool byOptions = customer.countryCode.isEmpty() && registered.contains(m_options.cEx);
            header.set(Poh1::kodsazeu, byOptions ? m_read.registrationUnderOptions : customer.countryCode);
        }
    }

    void takeRecipient(Record& header) const
    {
        const TradeDocument::Party& recipient = m_document.recipient;
        const TradeDocument::Address& address = recipient.address;
        header.set(Poh1::prijemce, recipient.name);
        if (m_read.townBeforeStreet) {
            header.set(Poh1::prijemce2, QStringList{address.town.trimmed(), address.postalCode}.join(' ').trimmed());
            header.set(Poh1::prijemce3, address.street);
            return;
        }
        header.set(Poh1::prijemce2, address.street);
        header.set(Poh1::prijemce3, QStringList{address.postalCode, address.town}.join(' ').trimmed());
    }

    /// A foreign invoice without its rate takes that of the rate list on the day of its VAT; one that the list lacks
    /// too is refused rather than stored at nought.
    void takeCurrency(Record& header) const
    {
        const QString home = m_company[UcetniMena];
        const QString currency = m_document.isForeign ? m_document.currency : home;
        header.set(Poh1::mena, currency).set(Poh1::radkycizi, m_document.isForeign);
        if (!m_document.isForeign)
            return void(header.set(Poh1::kurz, 1));
        if (!m_company.db.exists(Kurzy::mena == currency))
            throw Refusal(QString("Měnu %1, kterou soubor uvádí, kurzovní lístek nemá.").arg(currency),
                          conversionTitle);
        Decimal rate = m_document.exchange.rate / m_document.exchange.units;
        const Date day = header[m_profile.rateDate];
        if (rate.isZero())
            rate = AppKody::dejkurz(m_company, currency, day);
        if (rate.isZero())
            throw Refusal(QString("Soubor neuvádí kurz měny %1 a kurzovní lístek jej ke dni %2 nemá.")
                              .arg(currency, day.toCzech()),
                          conversionTitle);
        header.set(Poh1::kurz, rate);
    }

    /// The advances that the sender deducted: those of the taxed rates by their lines of the breakdown, and the
    /// untaxed ones as paid deposits, of the exempt slot where a zero rate is exempt.
    void takeAdvances(Record& header) const
    {
        const VatRates rates = ratesOf(m_company, header, header[Poh1::uskut]);
        const Slot untaxed = zeroIsExempt(m_company, header[Poh1::ex]) ? Slot::Exempt : Slot::Zero;
        const auto take = [&](const ReceivedDocument::Sums& sums, const BreakdownFields& fields) {
            Breakdown advances;
            for (const ReceivedDocument::SubTotal& sub : sums.breakdown) {
                const Slot slot = sub.slot.value_or(rates.slotOf(VatCode(sub.percent)));
                if (slot == Slot::Zero || slot == Slot::Exempt)
                    continue;
                advances.base[slot] += sub.claimedBase;
                advances.tax[slot] += sub.claimedTax;
            }
            advances.base[untaxed] += sums.paidDeposits;
            fields.advanceBase.write(header, advances.base);
            fields.advanceTax.write(header, advances.tax);
            // The totals take the amount to pay before the deduction from the sum of the advances.
            header.set(fields.advances, sum(advances.base) + sum(advances.tax));
        };
        take(m_read.home, inHomeCurrency);
        take(m_document.isForeign ? m_read.foreign : m_read.home, inDocumentCurrency);
    }

    QString noteOf(const QString& sourceName) const
    {
        QString note;
        if (!m_document.note.isEmpty())
            note = m_document.note + "\r";
        note += "\rNačteno ze souboru " + sourceName;
        if (!m_read.originalNumber.isEmpty()) {
            note += "\rPůvodní doklad č." + m_read.originalNumber;
            if (!m_read.originalIssued.isEmpty())
                note += " vystaven dne " + m_read.originalIssued.toIso();
        }
        return note;
    }

    /// The kind of the new document: an invoice takes the one that its file's extension names, before the run's.
    QString kind() const { return m_isAdvance ? m_options.cDruh : firstOf(m_read.extension.kind, m_options.cDruh); }

    /// A row of the chosen warehouse takes the card of its code there, unless that card is a set or a kit.
    void takeCard(Record& row) const
    {
        if (m_options.cSklad.isEmpty() || row[Poh1r::material].isEmpty())
            return;
        row.set(Poh1r::sklad, m_options.cSklad);
        const auto card =
            m_company.db.first(Sklkarta::sklad == m_options.cSklad && Sklkarta::oznaceni == row[Poh1r::material]);
        if (!card || (*card)[Sklkarta::typ] == TypKarty::Sada || (*card)[Sklkarta::typ] == TypKarty::Komplet)
            return;
        row.set(Poh1r::typ, (*card)[Sklkarta::typ]).set(Poh1r::idkarta, card->id());
        row.set(Poh1r::cenapj0, (*card)[Sklkarta::cenapj0]);
    }

    Company& m_company;
    const ReceivedDocument& m_read;
    const TradeDocument& m_document;
    const InvoiceImportOptions& m_options;
    const InvoiceProfile& m_profile;
    CodeReadings& m_codes;
    bool m_isAdvance;
    std::optional<Record> m_customersCard;
    std::optional<HeldNumber> m_held;
};

/// The rounding of the file's amount to pay, as a row at the zero rate, whose base takes it beside its own amounts.
Record roundingRow(const InvoiceProfile& profile, const ReceivedDocument& read, const Record& header,
                   qsizetype position)
{
    const bool foreign = read.document.isForeign;
    const Decimal rounding = (foreign ? read.foreign : read.home).rounding;
    Decimal home = read.home.rounding;
    if (foreign && home.isZero())
        home = (rounding * header[field::kurz]).rounded(2);
    Record row(profile.rows);
    row.set(idColumn, position).set(field::id_hlava, header.id()).set(Poh1r::pc, int(position));
    row.set(Poh1r::typ, TypKarty::Text).set(Poh1r::nazev, "Zaokrouhlení").set(Poh1r::pocet, 1);
    row.set(Poh1r::cena, rounding).set(Poh1r::cenapjs, rounding).set(Poh1r::kcs, rounding);
    row.set(Poh1r::cenarad, rounding).set(Poh1r::kcrad, home).set(Poh1r::kcraduct, home);
    row.set(Poh1r::dan, VatCode(Decimal()).toString()).set(Poh1r::stredisko, header[field::stred]);
    return row;
}

/// The header as its rows total it, as the company rounds its invoices; the rows stay as they are, and are not
/// copied for it.
Record totalled(Company& company, const InvoiceProfile& profile, const Record& header, const Records& rows,
                CodeReadings& codes)
{
    Record summed = header;
    recomputeTotals(company, summed, rows, summed[profile.rateDate], DiscountSource::Stored, &codes);
    return summed;
}

/// The breakdown and totals of a file in one currency, as the invoice keeps them.
struct FilesTotalsIn {
    Breakdown remaining; ///< the bases less the deducted advances, and the tax charged on them
    Breakdown advances;
    Decimal rounding;
    Decimal roundingInBase; ///< the part of the zero-rate base that is the rounding of the total
    Decimal total;
};

/// A file's breakdown read in one of the two ways that files give it: each line as the whole base and tax beside
/// what the advances claimed, or as what remains after them. Nothing where the reading does not add up to the amount
/// to pay. The untaxed slot takes the lines at the zero rate, less the paid deposits; a rounding in the breakdown is
/// part of the zero-rate base.
std::optional<FilesTotalsIn> filesTotalsIn(const ReceivedDocument::Sums& sums, const VatRates& rates, Slot untaxed,
                                           bool roundingInBreakdown, bool linesAreWhole)
{
    FilesTotalsIn kept{.rounding = sums.rounding, .total = sums.payable};
    for (const ReceivedDocument::SubTotal& sub : sums.breakdown) {
        const Slot slot = sub.slot.value_or(rates.slotOf(VatCode(sub.percent)));
        if (slot == Slot::Zero || slot == Slot::Exempt) {
            kept.remaining.base[untaxed] += sub.base + sub.tax;
            continue;
        }
        kept.advances.base[slot] += sub.claimedBase;
        kept.advances.tax[slot] += sub.claimedTax;
        kept.remaining.base[slot] += linesAreWhole ? sub.base - sub.claimedBase : sub.base;
        kept.remaining.tax[slot] += linesAreWhole ? sub.tax - sub.claimedTax : sub.tax;
    }
    kept.remaining.base[untaxed] -= sums.paidDeposits;
    kept.advances.base[untaxed] += sums.paidDeposits;
    if (roundingInBreakdown) {
        kept.remaining.base[Slot::Zero] += sums.rounding;
        kept.roundingInBase = sums.rounding;
    }
    const Decimal total = kept.remaining.total() + (roundingInBreakdown ? Decimal() : sums.rounding);
    if (total != sums.payable)
        return std::nullopt;
    return kept;
}

/// The file's breakdown and totals, in crowns and in the document's currency, where the file gives a breakdown that
/// adds up to its amount to pay.
struct FilesTotals {
    FilesTotalsIn home;
    FilesTotalsIn document;
};

std::optional<FilesTotals> filesTotals(Company& company, const ReceivedDocument& read, const Record& header)
{
    if (!read.hasTotals || read.home.breakdown.empty())
        return std::nullopt;
    const VatRates rates = ratesOf(company, header, header[Poh1::uskut]);
    const Slot untaxed = zeroIsExempt(company, header[Poh1::ex]) ? Slot::Exempt : Slot::Zero;
    const Date date = header[field::datum];
    const bool roundingInBreakdown = date.isEmpty() || date >= roundingTaxedSince();
    const auto inCurrency = [&](const ReceivedDocument::Sums& sums) {
        for (const bool whole : {true, false})
            if (auto kept = filesTotalsIn(sums, rates, untaxed, roundingInBreakdown, whole))
                return kept;
        return std::optional<FilesTotalsIn>();
    };
    const std::optional<FilesTotalsIn> home = inCurrency(read.home);
    const std::optional<FilesTotalsIn> document = read.document.isForeign ? inCurrency(read.foreign) : home;
    if (!home || !document)
        return std::nullopt;
    return FilesTotals{*home, *document};
}

/// Writes the file's breakdown and totals over those that the rows gave; what the file's taxes and bases differ from
/// the rows' stands as their rounding parts.
void keepFilesTotals(Record& header, const FilesTotals& kept)
{
    const auto keep = [&](const BreakdownFields& fields, const FilesTotalsIn& file) {
        const Breakdown computed = fields.read(header);
        Breakdown whole = file.remaining;
        whole += {file.advances.base, {}};
        Breakdown corrections = fields.readCorrections(header);
        corrections += whole;
        corrections -= computed;
        fields.write(header, whole);
        fields.remainingBase.write(header, file.remaining.base);
        fields.advanceBase.write(header, file.advances.base);
        fields.advanceTax.write(header, file.advances.tax);
        fields.writeCorrections(header, corrections);
        header.set(fields.advances, file.advances.total());
        header.set(fields.rounding, file.rounding).set(fields.total, file.total);
        header.set(fields.totalWithAdvances, file.total + file.advances.total());
    };
    keep(inHomeCurrency, kept.home);
    keep(inDocumentCurrency, kept.document);
    header.set(field::zbyva, header[field::kcs] - header[field::zaplkcs]);
    header.set(field::zbyvac, header[field::castka] - header[field::zaplcastka]);
}

/// Whether the bases of the rows are other than those of the file's breakdown, beyond the rounding of its total: more
/// than the sender's rounding of its taxes parts them. The zero-rate lines and the exempt ones count as one.
bool basesDiffer(const SlotAmounts& rows, const FilesTotalsIn& file)
{
    SlotAmounts lines = file.remaining.base;
    for (const Slot slot : allSlots)
        lines[slot] += file.advances.base[slot];
    lines[Slot::Zero] -= file.roundingInBase;
    for (const Slot slot : taxedSlots)
        if (rows[slot] != lines[slot])
            return true;
    return rows[Slot::Zero] + rows[Slot::Exempt] != lines[Slot::Zero] + lines[Slot::Exempt];
}

/// The amount to pay that the rows give must be the file's: an invoice is never stored with totals of its own
/// making that the sender did not bill. A file that rounds its amount to pay where the company's settings would not
/// keeps its rounding as a row of its own. Where the rows miss the file's amount otherwise, the invoice keeps the
/// breakdown and totals of the file, in `kept`, where they add up to its amount to pay; only a file whose breakdown
/// does not is refused.
QStringList refusedTotals(Company& company, const InvoiceProfile& profile, const ReceivedDocument& read,
                          const Record& header, Records& rows, CodeReadings& codes, std::optional<FilesTotals>& kept)
{
    if (!read.advancesTotal.isZero())
        return {QString("Soubor odečítá zálohy %1 bez jejich rozpisu podle sazeb DPH. Takovou fakturu pořiďte "
                        "prosím ručně.")
                    .arg(read.advancesTotal.toString(2))};
    {
        Record checked = header;
        Records none;
        const InvoiceDocument document{company, profile, checked, rows, none, none, none, none};
        // Rows at rates that the day does not know would fall into the zero rate and miss the file's sums.
        if (QStringList unknown = refusedRowRates(document, admittedRates(document)); !unknown.isEmpty())
            return unknown;
    }
    if (!read.hasTotals)
        return {};
    const bool foreign = read.document.isForeign;
    const BreakdownFields& fields = foreign ? inDocumentCurrency : inHomeCurrency;
    const ReceivedDocument::Sums& sums = foreign ? read.foreign : read.home;
    // The amount to pay and its rounding that the rows give, as the company rounds its invoices.
    const auto totalOf = [&](const Records& candidate) {
        const Record summed = totalled(company, profile, header, candidate, codes);
        return std::pair(summed[fields.total], summed[fields.rounding]);
    };
    const auto [computed, rounding] = totalOf(rows);
    const Decimal billed = sums.payable;
    if (computed == billed)
        return {};
    const QString currency = header[field::mena];
    const bool roundedAsFile = !sums.rounding.isZero() && computed - rounding + sums.rounding == billed;
    if (roundedAsFile) {
        rows.push_back(roundingRow(profile, read, header, std::ssize(rows) + 1));
        if (totalOf(rows).first == billed)
            return {};
        rows.pop_back();
    }
    // An invoice, not an advance invoice, whose file's breakdown adds up to its amount to pay keeps it as the sender
    // worked it out, whatever its rows give.
    if (&profile == &issuedInvoiceProfile())
        if (std::optional<FilesTotals> file = filesTotals(company, read, header)) {
            kept = std::move(file);
            return {};
        }
    if (roundedAsFile) {
        return {QString("Soubor zaokrouhluje částku k úhradě o %1 %3, nastavení firmy o %2 %3. Takovou fakturu "
                        "pořiďte prosím ručně, nebo upravte zaokrouhlení faktur v nastavení.")
                    .arg(sums.rounding.toCzech(2), rounding.toCzech(2), currency)};
    }
    // The file's amount as it gives it, also where it differs below the heller.
    return {QString("Řádky faktury dávají k úhradě %1 %3, soubor však uvádí %2 %3.")
                .arg(computed.toCzech(2), billed.toCzech(std::max(2, billed.decimals())), currency)};
}

void appendIssuedDocument(Company& company, const InvoiceProfile& profile, ReceivedDocument& read,
                          const InvoiceImportOptions& options, const QString& sourceName, ImportedDocument& result);

/// Tells the log of an invoice that keeps its file's totals where its rows give other bases: `summed`, the header as
/// its rows total it.
void noteRowsApart(const ReceivedDocument& read, const Record& summed, const FilesTotals& kept,
                   ImportedDocument& result)
{
    const bool foreign = read.document.isForeign;
    const BreakdownFields& fields = foreign ? inDocumentCurrency : inHomeCurrency;
    const FilesTotalsIn& file = foreign ? kept.document : kept.home;
    // The rows' bases without the company's own rounding of their total.
    SlotAmounts rows = fields.base.read(summed);
    const SlotAmounts rounding = fields.baseCorrection.read(summed);
    for (const Slot slot : allSlots)
        rows[slot] -= rounding[slot];
    if (!basesDiffer(rows, file))
        return;
    result.notes << QString("Řádky faktury dávají k úhradě %1 %3, soubor uvádí %2 %3; faktura má rozpis DPH a součty "
                            "souboru.") // for the log alone
                        .arg(summed[fields.total].toCzech(2), file.total.toCzech(2), summed[field::mena]);
}

/// A file's rounding that the company would not make stands as a row at the zero rate; the invoice still names it as
/// its rounding, and as the part of its zero-rate base that is rounding, as it names a rounding of the company's own.
void keepFilesRounding(Company& company, const InvoiceProfile& profile, const Record& roundingRow, Id invoice)
{
    Record header = company.db.find(profile.header(), invoice).value();
    const auto keep = [&](const BreakdownFields& fields, const Decimal& rounding) {
        header.set(fields.rounding, rounding);
        header.set(fields.baseCorrection[Slot::Zero], header[fields.baseCorrection[Slot::Zero]] + rounding);
    };
    keep(inHomeCurrency, roundingRow[Poh1r::kcrad]);
    keep(inDocumentCurrency, roundingRow[Poh1r::kcs]);
    company.db.update(header);
}

/// The partner's first contact takes what the file gives of a contact; a partner without one gets it as his contact.
void completeContact(Company& company, Id partner, const ReceivedDocument::Contact& given, const QString& invoice)
{
    if (joinFilled({given.name, given.street, given.town, given.postalCode, given.phone, given.email}, "").isEmpty())
        return;
    std::optional<Record> contact = company.db.first(Query(Cisicok::id_hlava == partner).orderBy(idColumn));
    Record card = contact.value_or(Record(Cisicok::table()).set(Cisicok::id_hlava, partner));
    takeGiven(card, Cisicok::kontakt, given.name, invoice);
    takeGiven(card, Cisicok::ulice, given.street, invoice);
    takeGiven(card, Cisicok::misto, given.town, invoice);
    takeGiven(card, Cisicok::psc, given.postalCode, invoice);
    takeGiven(card, Cisicok::telefon, given.phone, invoice);
    takeGiven(card, Cisicok::email, given.email, invoice);
    if (contact)
        company.db.update(card);
    else
        company.db.insert(card);
}

/// Completes the customer's card from the file: a new one with what the file tells of him, and his contact; one that
/// the register had only where the settings let a file overwrite his address and contacts, and only with what the
/// file gives. The buyer's address, his second, and the buyer's contact go to a customer whom the buyer named, or to
/// any where the settings let them.
void completeCustomer(Company& company, const ReceivedDocument& read, bool isNew, bool fromEshop,
                      const QString& invoice)
{
    const bool overwrites = company[lVrkPoh1Cisico];
    if (!isNew && !overwrites)
        return;
    const TradeDocument::Party& party = read.document.customer;
    // Read afresh: the invoice has moved his credit, and a new one has his card only now.
    std::optional<Record> partner = company.db.first(Cisico::ico == party.ico);
    if (!partner)
        return;
    if (isNew || !party.address.street.isEmpty())
        takeGiven(*partner, Cisico::ulice, party.address.line, invoice);
    takeGiven(*partner, Cisico::psc, postalCodeOf(party.address.postalCode), invoice);
    takeGiven(*partner, Cisico::misto, party.address.town, invoice);
    takeGiven(*partner, Cisico::dic, party.dic, invoice);
    takeGiven(*partner, Cisico::email, party.email, invoice);
    takeGiven(*partner, Cisico::telefon, party.address.phone, invoice);
    if (isNew)
        partner->set(Cisico::censkup, newPartnersPriceGroup(company)).set(Cisico::eshop, fromEshop);
    const bool fromBuyer = (isNew && read.buyerNamesCustomer) || overwrites;
    if (fromBuyer) {
        const TradeDocument::Address& seat = read.document.customersSeat;
        if (!seat.street.isEmpty())
            takeGiven(*partner, Cisico::druulice, seat.line, invoice);
        takeGiven(*partner, Cisico::drupsc, postalCodeOf(seat.postalCode), invoice);
        takeGiven(*partner, Cisico::drumisto, seat.town, invoice);
        takeGiven(*partner, Cisico::drutelefon, seat.phone, invoice);
    }
    company.db.update(*partner);
    completeContact(company, partner->id(), read.contact, invoice);
    if (fromBuyer)
        completeContact(company, partner->id(), read.buyersContact, invoice);
}

} // namespace

namespace {

/// `types`: the ISDOC document types of the register; a file of another type is taken with a notice. An EDI file
/// has told of its type in its reading.
ImportedDocument importIssuedDocument(Company& company, const InvoiceProfile& profile, ReceivedDocument& read,
                                      const InvoiceImportOptions& options, const QString& sourceName,
                                      const QStringList& types)
{
    ImportedDocument result;
    for (const Message& warning : read.warnings)
        result.note(warning);
    if (read.version != "EDI" && !read.documentType.isEmpty() && !types.contains(read.documentType))
        result.note({Message::Kind::Information, wrongTypeNotice, conversionTitle});
    try {
        appendIssuedDocument(company, profile, read, options, sourceName, result);
    } catch (const Refusal& refusal) {
        result.refuse(refusal);
    }
    return result;
}

} // namespace

ImportedDocument importIssuedInvoice(Company& company, ReceivedDocument read, const InvoiceImportOptions& options,
                                     const QString& sourceName)
{
    return importIssuedDocument(company, issuedInvoiceProfile(), read, options, sourceName, {"1", "2"});
}

ImportedDocument importIssuedAdvance(Company& company, ReceivedDocument read, const InvoiceImportOptions& options,
                                     const QString& sourceName)
{
    // Any invoice may become an advance invoice; the types of advances are 4 to 6.
    return importIssuedDocument(company, issuedAdvanceProfile(), read, options, sourceName, {"4", "5", "6"});
}

namespace {

void appendIssuedDocument(Company& company, const InvoiceProfile& profile, ReceivedDocument& read,
                          const InvoiceImportOptions& options, const QString& sourceName, ImportedDocument& result)
{
    Transaction transaction(company.db);
    // What the invoice's road reads of the code lists, once for the whole of it.
    CodeReadings codes(company);
    const InvoiceMapper mapper(company, read, options, profile, codes);
    Record header = mapper.header(sourceName);
    if (options.lPrecisluj)
        header.set(field::doklad, AppKody::DejDoklad(company, header, Numbering::Final));
    if (header[field::doklad].isEmpty()) {
        result.refuse({Message::Kind::Information, emptyNumberNotice, conversionTitle});
        return;
    }
    Records rows = mapper.rows(header);
    // The rows stand for the lines read from here on, which are not kept beside them while the invoice is saved.
    read.document.lines = std::vector<Line>();
    read.lineExtras = std::vector<ReceivedDocument::LineExtra>();
    const qsizetype lines = std::ssize(rows);
    std::optional<FilesTotals> filesOwn;
    if (const QStringList refused = refusedTotals(company, profile, read, header, rows, codes, filesOwn);
        !refused.isEmpty()) {
        for (const QString& reason : refused)
            result.refuse({Message::Kind::Warning, reason, readingTitle});
        return;
    }
    // The file's rounding that stands as a row of its own, which the invoice names as its rounding once written.
    const std::optional<Record> roundingRow = std::ssize(rows) > lines ? std::optional(rows.back()) : std::nullopt;

    // An advance invoice deducts nothing, and its customer is added by the number and the name alone.
    const bool isInvoice = &profile == &issuedInvoiceProfile();
    // An invoice that its deducted advances settle comes as paid.
    if (isInvoice) {
        Record summed = totalled(company, profile, header, rows, codes);
        if (filesOwn) {
            noteRowsApart(read, summed, *filesOwn, result);
            keepFilesTotals(summed, *filesOwn);
        }
        header.set(Poh1::zaplaceno, isSettled(company, summed));
    }
    const QString customer = header[Poh1::icoodb];
    const bool isNewCustomer = !customer.isEmpty() && !mapper.customersCard();
    const Records deductions = isInvoice ? mapper.deductions(header) : Records();
    // What the posting tells comes once the outermost transaction has ended, which may be the run's.
    const auto told = std::make_shared<std::vector<Message>>();
    // The rows go to the road, which keeps its own copy of them while it writes: a file of many rows is held twice,
    // not three times.
    OutsideInvoice invoice{header, std::move(rows), deductions, mapper.partner(), &mapper.customersCard(), &codes};
    invoice.held = mapper.held();
    invoice.mayReplace = true;
    if (filesOwn)
        invoice.keepsFilesTotals = [kept = *filesOwn](Record& written) { keepFilesTotals(written, kept); };
    const std::optional<Id> added = appendOutsideInvoice(company, profile, std::move(invoice),
                                                         [told](const Message& message) { told->push_back(message); });
    if (!added) {
        result.held = true;
        result.notes << QString("%1 číslo %2 už v evidenci je, znovu se nenačítá.") // for the log alone
                            .arg(capitalized(profile.noun), header[field::doklad]);
        return;
    }
    if (roundingRow)
        keepFilesRounding(company, profile, *roundingRow, *added);
    if (!customer.isEmpty() && isInvoice && read.completesPartners)
        completeCustomer(company, read, isNewCustomer, options.fromEshop, "faktura " + header[field::doklad]);
    transaction.commit();
    result.added = {*added};
    for (const Message& message : *told)
        result.note(message);
}

} // namespace

void InvoiceImportOptions::take(const ReceivedDocument::Extension& extension)
{
    cDruh = firstOf(extension.kind, cDruh);
    cEx = firstOf(extension.vatType, cEx);
    cKodPln = firstOf(extension.supplyCode, cKodPln);
    cStred = firstOf(extension.centre, cStred);
}

void ImportedDocument::note(const Message& message)
{
    notes << message.text;
    messages.push_back(message);
}

void ImportedDocument::refuse(const Message& message)
{
    refused << message.text;
    messages.push_back(message);
}

void ImportedDocument::refuse(const Refusal& refusal)
{
    refuse({Message::Kind::Warning, refusal.text(), refusal.title().isEmpty() ? readingTitle : refusal.title()});
}

} // namespace kolt

/*
 * Builds the parties and the payment terms of an issued document from its header, the company's
 * own settings and the partner register. The supplier comes from the settings alone, the recipient
 * mostly from the header, and the customer starts from the header and is then filled in from the
 * partner's card. A customer without a card keeps just the header's values, which is no error. The
 * payment terms are put together independently of the parties.
 */
#include "books/exchange/parties.h"

#include "base/text.h"
#include "company/company.h"
#include "company/keys/identity.h"
#include "company/keys/vat.h"
#include "schema/bank.h"
#include "schema/invoices.h"
#include "schema/partners.h"
#include "schema/references.h"

namespace kolt {
namespace {

using Address = TradeDocument::Address;
using Party = TradeDocument::Party;

void readOwnCountry(Company& company, Party& supplier)
{
    // The setting may hold a name or a code. A value such as "Česká republika" gives "CZ" and
    // stays as the name; any other is taken as the code itself, by which the name is looked up. An
    // empty one leaves both unset.
    const QString country = company[cVrkStat].trimmed();
    if (country.toUpper().contains("ČESKÁ")) {
        supplier.countryCode = "CZ";
        supplier.countryName = country;
    } else if (!country.isEmpty()) {
        supplier.countryCode = country;
        supplier.countryName = company.db.value(Ciszemi::stat, Ciszemi::kod2 == country).text();
    }
}

Party supplierOf(Company& company)
{
    Party supplier{.ico = company[cVrkIco],
                   .dic = company[cVrkDic],
                   .name = company[cVrkFirma],
                   .name2 = company[cVrkFirma2],
                   .address = {.line = company[cVrkAdresa],
                               .street = company[cVrkUlice],
                               .buildingNumber = joinFilled({company[cVrkCis_Pop], company[cVrkCis_Ori]}, "/"),
                               .town = company[cVrkMisto],
                               .postalCode = company[cVrkPsc],
                               .phone = telephoneNumber(company[cVrkTelefon])},
                   .email = company[cVrkEmail]};
    readOwnCountry(company, supplier);
    return supplier;
}

/// The last word of the street line is the building number.
Address partnerAddress(const QString& line, const QString& postalCode, const QString& town, const QString& phone)
{
    Address address{.line = line.trimmed(), .town = town, .postalCode = postalCode, .phone = telephoneNumber(phone)};
    // The line is trimmed first, so a trailing blank can't pass for the separator: "Dlouhá 12 "
    // gives "Dlouhá" and "12". A line of a single word is all street, with no number.
    const qsizetype blank = address.line.lastIndexOf(' ');
    address.street = blank < 0 ? address.line : address.line.left(blank);
    address.buildingNumber = blank < 0 ? QString() : address.line.mid(blank + 1);
    return address;
}

// Overwrites what the header gave, even with empty values, except the name, which gives way only
// to a filled one. The customer's ico is left as the caller set it.
void readPartner(const Record& partner, Party& customer)
{
    if (!partner[Cisico::nazev].isEmpty())
        customer.name = partner[Cisico::nazev];
    customer.name2 = partner[Cisico::nazev2];
    customer.dic = partner[Cisico::dic];
    customer.address =
        partnerAddress(partner[Cisico::ulice], partner[Cisico::psc], partner[Cisico::misto], partner[Cisico::telefon]);
    customer.countryCode = partner[Cisico::kod2];
    customer.countryName = partner[Cisico::stat];
    customer.email = partner[Cisico::email];
    customer.ediId = partner[Cisico::idkup].trimmed();
    customer.ean = partner[Cisico::eankup].trimmed();
}

std::optional<Address> seatOf(const Record& partner)
{
    const Address seat = partnerAddress(partner[Cisico::druulice], partner[Cisico::drupsc], partner[Cisico::drumisto],
                                        partner[Cisico::drutelefon]);
    // A second address counts as absent only when all four of its parts are empty; a telephone
    // alone is enough to keep it.
    if (joinFilled({seat.line, seat.postalCode, seat.town, seat.phone}, "").isEmpty())
        return std::nullopt;
    return seat;
}

/// The recipient's third line is "110 00 Praha 1", "11000 Praha" or just the town.
Party recipientOf(const Record& header)
{
    // Two groups, as the code may be written with a blank: "110 00 Praha 1" gives "110" and "00",
    // "11000 Praha" only the first. Only one blank has to be matched because the text is
    // simplified beforehand. Joined, they are filled with zeros or cut to five characters, so "110
    // Praha" gives "11000" too.
    static const QRegularExpression postalCodeFirst(R"(^(0*[1-9]\S*)(?: (\d\S*))?)");
    const QString place = header[Poh1::prijemce3].simplified();
    const QRegularExpressionMatch postalCode = postalCodeFirst.match(place);
    return {.name = header[Poh1::prijemce].trimmed(),
            .address = {.street = header[Poh1::prijemce2],
                        .town = place.mid(postalCode.capturedLength()),
                        .postalCode = (postalCode.captured(1) + postalCode.captured(2)).leftJustified(5, '0', true)}};
}

} // namespace

void readParties(Company& company, const Record& header, TradeDocument& document)
{
    document.supplier = supplierOf(company);
    document.supplierPaysVat = company[lVrkPlatceDph];
    document.commercialRegister = company[cVrkObchRej].trimmed();
    document.recipient = recipientOf(header);

    const QString ico = header[Poh1::icoodb];
    document.customer = {.ico = ico, .name = header[Poh1::nazodb]};
    // An empty number must not be searched for, as it could find a card that has none either.
    const auto partner = ico.isEmpty() ? std::nullopt : company.db.first(Cisico::ico == ico);
    if (!partner)
        return;
    readPartner(*partner, document.customer);
    // Needs the card's address already in the customer, since that stands in for a missing seat.
    document.customersSeat = seatOf(*partner).value_or(document.customer.address);
    // The delivery place is found by the recipient's name among this partner's places, so the
    // recipient has to be read before this.
    const Filter place = Cisicok::id_hlava == partner->id() && Cisicok::kontakt == document.recipient.name;
    document.recipient.ean = company.db.value(Cisicok::eanmisto, place).text().trimmed();
}

TradeDocument::Payment paymentOf(Company& company, const Record& header)
{
    const QString code = header[Poh1::uct];
    // An own account without a number yet leaves the word to the company's bank details.
    auto named = code.isEmpty() ? std::nullopt : company.db.first(Banucty::uct == code);
    if (named && (*named)[Banucty::ucet].trimmed().isEmpty())
        named.reset();
    // Number, bank name, IBAN and BIC all follow the same choice, so that details of two accounts
    // never mix. "123456/0100" is split into "123456" and "0100"; without a slash the bank code is
    // empty.
    const QString account = named ? (*named)[Banucty::ucet] : company[cVrkUcet];
    return {.form = header[Poh1::foruhr],
            .due = header[Poh1::splatnost],
            .account = account.section('/', 0, 0),
            .bankCode = account.section('/', 1),
            .bankName = named ? (*named)[Banucty::nazev] : company[cVrkBanka],
            .iban = named ? (*named)[Banucty::iban] : company[cVrkIBAN],
            .bic = named ? (*named)[Banucty::bic] : company[cVrkBIC],
            .variableSymbol = header[Poh1::variabil],
            .constantSymbol = header[Poh1::konstsym]};
}

} // namespace kolt

/*
 * Cuts a one-string VIES address into street, postal code and place, following a table with one
 * row per country. splitViesAddress() looks the row up by prefix, cityOf() picks the part that
 * holds code and place together, and fixed positions within that part separate the two. The street
 * is taken from the whole address on its own. Latvia has a branch of its own, because there the
 * code stands last, after the place.
 */
#include "registers/partners/vies_address.h"

#include <QStringList>

#include <map>

namespace kolt {

namespace {

/// Where a country's address keeps its parts. Positions count from 1, as the countries' own forms do.
struct AddressForm {
    enum class Street { FirstLine, BeforeFirstComma, SecondOfThreeLines };
    enum class City { SecondLine, AfterFirstLine, LastLine, AfterLastComma };

    Street street;
    City city;
    int codeFrom;
    int codeLength;
    int placeFrom;
    /// Taken out of the postal code.
    QChar dropped = {};
};

using Street = AddressForm::Street;
using City = AddressForm::City;

const std::map<QString, AddressForm>& addressForms()
{
    static const std::map<QString, AddressForm> forms{
        {"SK", {Street::FirstLine, City::SecondLine, 1, 5, 6}},
        {"IT", {Street::FirstLine, City::SecondLine, 1, 5, 6}},
        {"AT", {Street::FirstLine, City::AfterFirstLine, 4, 4, 8}},
        {"SI", {Street::BeforeFirstComma, City::AfterLastComma, 1, 4, 5}},
        {"PL", {Street::SecondOfThreeLines, City::LastLine, 1, 6, 7, '-'}},
        {"FR", {Street::SecondOfThreeLines, City::LastLine, 1, 5, 6}},
        {"SE", {Street::FirstLine, City::LastLine, 1, 6, 7, ' '}},
        {"BE", {Street::FirstLine, City::LastLine, 1, 4, 6}},
        {"FI", {Street::FirstLine, City::LastLine, 1, 5, 7}},
    };
    return forms;
}

QString streetOf(const QString& address, Street street)
{
    const QStringList lines = address.split('\n');
    switch (street) {
    case Street::BeforeFirstComma:
        return address.section(',', 0, 0).trimmed();
    case Street::SecondOfThreeLines:
        // An address of three or more lines has its street on the second; a shorter one falls back
        // to the first. value() gives an empty string instead of failing when the line does not
        // exist.
        return lines.value(lines.size() > 2 ? 1 : 0).trimmed();
    case Street::FirstLine:
        break;
    }
    return lines.value(0).trimmed();
}

QString cityOf(const QString& address, City city)
{
    switch (city) {
    case City::SecondLine:
        return address.section('\n', 1, 1).trimmed();
    case City::AfterFirstLine:
        // Keeps every line after the first, newlines included, whereas SecondLine stops at the
        // next newline.
        return address.section('\n', 1).trimmed();
    case City::AfterLastComma:
        return address.section(',', -1).trimmed();
    case City::LastLine:
        break;
    }
    return address.section('\n', -1).trimmed();
}

} // namespace

std::optional<ForeignAddress> splitViesAddress(const QString& prefix, const QString& address)
{
    // Latvia writes "street, place, LV-postal code".
    if (prefix == "LV")
        return ForeignAddress{address.section(',', 0, 0).trimmed(), address.trimmed().right(4),
                              address.section(',', 1, 1).trimmed()};
    const auto form = addressForms().find(prefix);
    if (form == addressForms().end())
        return std::nullopt;
    const AddressForm& rule = form->second;
    const QString city = cityOf(address, rule.city);
    // Table positions count from 1, mid() from 0. For PL, "00-950 Warszawa" gives "00-950", then
    // "00950" without the dash, and the place from position 7, trimmed to "Warszawa". Text shorter
    // than the positions gives empty parts, not an error.
    QString code = city.mid(rule.codeFrom - 1, rule.codeLength);
    if (!rule.dropped.isNull())
        code.remove(rule.dropped);
    return ForeignAddress{streetOf(address, rule.street), code.trimmed(), city.mid(rule.placeFrom - 1).trimmed()};
}

} // namespace kolt

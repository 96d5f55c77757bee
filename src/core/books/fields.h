#pragma once

#include "store/record.h"

/// Fields that mean the same in every register that has them.
namespace kolt::field {

// clang-format off
// Identity
inline constexpr Column<Id>      id_hlava{"id_hlava"};     ///< the header of a row
inline constexpr Column<QString> doklad{"doklad"};         ///< document number
inline constexpr Column<QString> druh{"druh"};             ///< document kind
inline constexpr Column<QString> variabil{"variabil"};     ///< variable symbol
inline constexpr Column<QString> pv{"pv"};                 ///< direction: "P" in, "V" out
inline constexpr Column<QString> uct{"uct"};               ///< own bank account or cash register
inline constexpr Column<Date>    datum{"datum"};           ///< date of entry
inline constexpr Column<Date>    uskut{"uskut"};           ///< date of the taxable supply
inline constexpr Column<Date>    splatnost{"splatnost"};   ///< due date
inline constexpr Column<bool>    stara{"stara"};           ///< of a closed period
inline constexpr Column<bool>    archiv{"archiv"};         ///< of the archive

// Amounts
inline constexpr Column<Decimal> kcs{"kcs"};               ///< amount in the accounting currency
inline constexpr Column<Decimal> castka{"castka"};         ///< amount in the document's currency
inline constexpr Column<QString> mena{"mena"};             ///< currency
inline constexpr Column<Decimal> kurz{"kurz"};             ///< exchange rate
inline constexpr Column<QString> ex{"ex"};                 ///< VAT document type
inline constexpr Column<QString> kodsazeu{"kodsazeu"};     ///< EU country whose rates apply
inline constexpr Column<QString> dan{"dan"};               ///< VAT code of a row

// Posting
inline constexpr Column<Id>      id_denik{"id_denik"};     ///< journal document; 0 is not posted
inline constexpr Column<bool>    neuctovat{"neuctovat"};   ///< do not post
inline constexpr Column<QString> md{"md"};                 ///< debit account
inline constexpr Column<QString> d{"d"};                   ///< credit account
inline constexpr Column<QString> sloupec{"sloupec"};       ///< column of tax records
inline constexpr Column<QString> stred{"stred"};           ///< cost centre
inline constexpr Column<QString> zakazka{"zakazka"};       ///< job
inline constexpr Column<QString> aktivita{"aktivita"};     ///< activity
inline constexpr Column<QString> sklad{"sklad"};           ///< warehouse
inline constexpr Column<QString> typzmenymd{"typzmenymd"}; ///< change type of the debit side
inline constexpr Column<QString> typzmenyd{"typzmenyd"};   ///< change type of the credit side

// The pairing of a money document or row
inline constexpr Column<bool>    sparovano{"sparovano"};   ///< paired
inline constexpr Column<QString> sparevid{"sparevid"};     ///< pairing code of the paid register
inline constexpr Column<QString> spardoklad{"spardoklad"}; ///< number of the paid document
inline constexpr Column<Id>      id_evid{"id_evid"};       ///< the paid document
inline constexpr Column<Id>      id_plat{"id_plat"};       ///< the payment row written for it
inline constexpr Column<bool>    evidjezap{"evidjezap"};   ///< the paid document is settled
inline constexpr Column<QString> pmena{"pmena"};           ///< currency of the paid document
inline constexpr Column<Decimal> pcastka{"pcastka"};       ///< amount in that currency
inline constexpr Column<Date>    paidOn{"zaplaceno"};      ///< date of payment

// The rest of a money document or row
inline constexpr Column<QString> ico{"ico"};               ///< partner's registration number
inline constexpr Column<QString> dic{"dic"};               ///< partner's VAT number
inline constexpr Column<QString> ucet{"ucet"};             ///< partner's bank account
inline constexpr Column<QString> poznamka{"poznamka"};     ///< purpose of a row's payment
inline constexpr Column<Date>    uplat{"uplat"};           ///< date from which VAT is deducted
inline constexpr Column<QString> narok{"narok"};           ///< right to deduct VAT
inline constexpr Column<QString> kodpln{"kodpln"};         ///< supply code
inline constexpr Column<QString> ecdd{"ecdd"};             ///< evidence number of the tax document
inline constexpr Column<bool>    dph{"dph"};               ///< the buyer assesses the VAT
inline constexpr Column<bool>    dorovn{"dorovn"};         ///< the balancing item
inline constexpr Column<bool>    danzal{"danzal"};         ///< pays a tax advance
inline constexpr Column<bool>    danzalr{"danzalr"};       ///< a row pays one that is not yet entered
inline constexpr Column<QString> dokladdz{"dokladdz"};     ///< its number in the tax-advance register
inline constexpr Column<Id>      id_danzal{"id_danzal"};   ///< its record there

// A receivable or payable, and its payment rows
inline constexpr Column<bool>    zaplaceno{"zaplaceno"};   ///< paid
inline constexpr Column<bool>    odeslano{"odeslano"};     ///< in a sent payment order
inline constexpr Column<Decimal> zaplkcs{"zaplkcs"};       ///< paid, in the accounting currency
inline constexpr Column<Decimal> zaplcastka{"zaplcastka"}; ///< paid, in the document's currency
inline constexpr Column<Decimal> zbyva{"zbyva"};           ///< remaining, in the accounting currency
inline constexpr Column<Decimal> zbyvac{"zbyvac"};         ///< remaining, in the document's currency
inline constexpr Column<Date>    dplatby{"dplatby"};       ///< date of the last payment
inline constexpr Column<Date>    zapldatum{"zapldatum"};   ///< date of a payment
inline constexpr Column<QString> zapldoklad{"zapldoklad"}; ///< number of the paying document
inline constexpr Column<QString> zaplucet{"zaplucet"};     ///< its bank account or cash register
inline constexpr Column<QString> zaplzpusob{"zaplzpusob"}; ///< way of payment
inline constexpr Column<Decimal> zaplkurz{"zaplkurz"};     ///< exchange rate of a payment
inline constexpr Column<bool>    zradku{"zradku"};         ///< paid by a row of the paying document
inline constexpr Column<Id>      id_radku{"id_radku"};     ///< that row
// clang-format on

} // namespace kolt::field

namespace kolt {

/// The field, or `otherwise` in a register that does not keep it.
template <class T>
T valueOr(const Record& record, const Column<T>& column, const typename Column<T>::Held& otherwise = {})
{
    return record.has(column) ? record[column] : otherwise;
}

/// Sets the field in a register that keeps it.
template <class T>
void setIfKept(Record& record, const Column<T>& column, const typename Column<T>::Held& value)
{
    if (record.has(column))
        record.set(column, value);
}

} // namespace kolt

#pragma once

#include "app/register/code_list.h"

namespace kolt {

/// Cost centres.
CodeList cisstred();
/// Constant symbols.
CodeList cisks();
/// Payment forms.
CodeList cisuhr();
/// Card-payment terminals.
CodeList cispterm();
/// Price groups.
CodeList ciscsk();
/// Groups of goods and services.
CodeList ciszbo();
/// Units of measure.
CodeList cismj();
/// Nomenclature codes.
CodeList cissaz();
/// Postal codes.
CodeList cispsc();

/// A list with a required and unique key.
CodeList plainList(const Table& table, const QString& area, const AnyColumn& key,
                   const QString& pickerCaption = "Vyhledejte:");

// Lists that have no rules of their own beyond a unique key.

CodeList currencyList();
CodeList activityList();
/// The personnel file, a card to each worker with his person, addresses, education, insurance and taxes.
CodeList employeeList();
/// The education levels, which are only read.
CodeList educationLevelList();
CodeList countryList();
CodeList branchList();
CodeList transportList();
/// The groups whose trade terms partners take over.
CodeList partnerGroupList();
/// The labels that partners can be given, with their colours as "#rrggbb".
CodeList labelList();
CodeList reverseChargeList();
CodeList euRateList();
CodeList changeTypeList();
/// `Cisinmj` or `Cisinzp`.
CodeList intrastatList(const Table& table);

/// A field that takes one of the price groups.
Field priceGroupField(const QString& caption, const AnyColumn& column);

} // namespace kolt

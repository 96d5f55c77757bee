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

// Lists that have no rules of their own beyond a unique key.

CodeList currencyList();
CodeList activityList();
CodeList employeeList();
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

#pragma once

#include "store/record.h"

/// What a new company starts with, as records without ids. docs/starter-data.md lists the codes.
namespace kolt::starter {

/// `uctosn` of full bookkeeping.
Records chartOfAccounts();
/// `uctosn` of tax records.
Records taxRecordsColumns();

/// `cisrady`, whose numbers carry the year.
Records numberSeries(int year);
/// `cisdokl`, with columns for tax records and with accounts otherwise.
Records documentKinds(bool taxRecords);
/// Whether the default kind pays receivables and payables, in cash, through the bank or by a set-off: those a company
/// taken over from the predecessor lacks, which marks them as the last upgrade's.
bool paysDebts(const QString& druh);

Records countries();
Records euVatRates();
Records reverseChargeCodes();
/// `cisvzdel`, which is only read: the levels of the Czech classification of education.
Records educationLevels();

Records priceGroups();
Records paymentForms();
Records transportMethods();
Records constantSymbols();
Records units();
Records goodsGroups();
Records currencies();
/// `majsku`: six groups of each method, the intangible and the extraordinary ones.
Records depreciationGroups();
/// `majtri`, depreciated under the kind `ODP`.
Records assetClasses();

} // namespace kolt::starter

#pragma once

#include "store/record.h"

namespace kolt {

class Company;

/// The cash registers in which the user may write documents, by code. With a currency, only those kept in it.
Records usableCashRegisters(Company& company, const QString& mena = {});

/// Of some registers, the one with the code `wanted`, or else the company's main one, or else the first.
Record preferredCashRegister(const Company& company, const Records& registers, const QString& wanted = {});

} // namespace kolt

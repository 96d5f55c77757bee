#pragma once

#include "platform/mail.h"
#include "reports/form_report.h"

namespace kolt {

/// A received order of goods as it goes to its customer: its terms and its rows, as the order print settings say.
PrintedForm receivedOrderForm(Company& company, const Record& order);

/// The PDF of the received order that an advance invoice was made of, "OP_" and its number; none where it names no
/// order. An order that is not found is reported and left out. `tell` hears of the PDF.
std::vector<Attachment> pdf_objednavky(Company& company, const Record& invoice,
                                       const std::function<void(const QString&)>& tell = {});

} // namespace kolt

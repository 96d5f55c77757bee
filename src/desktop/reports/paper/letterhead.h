#pragma once

#include "reports/paper/flow.h"

namespace kolt {
class Company;
}

/// What the company's internal prints have in common.
namespace kolt::paper {

/// The title, the company's name opposite it, and the subtitle under them.
void printLetterhead(Flow& flow, Span span, const Company& company, const QString& title, const QString& subtitle);

/// "Vytištěno 10.03.2026 14:05, Nováková"
QString printedBy(const Company& company);

} // namespace kolt::paper

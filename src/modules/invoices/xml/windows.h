#pragma once

#include "invoices/xml/export_run.h"

namespace kolt {

class Aplikace;

/// The signing window `Xml_podpis`: a PKCS#12 file that the user chooses, opened with its password.
std::optional<Certificate> Xml_podpis(Aplikace& oApp);

} // namespace kolt

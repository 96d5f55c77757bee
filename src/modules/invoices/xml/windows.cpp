#include "invoices/xml/windows.h"

#include "app/aplikace.h"
#include "app/dialogs/file_choice.h"

namespace kolt {

std::optional<Certificate> Xml_podpis(Aplikace& oApp)
{
    const QString file =
        chooseFile(oApp, "Certifikát pro elektronický podpis", "Certifikáty (*.p12 *.pfx);;Všechny soubory (*)");
    if (file.isEmpty())
        return std::nullopt;
    return Certificate::open(file, oApp.company().installation.secrets);
}

} // namespace kolt

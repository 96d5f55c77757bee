#include "app/public_registers/query.h"

#include "app/aplikace.h"
#include "app/dialogs/frmteplo.h"
#include "company/mailing.h"

namespace kolt {

bool runQuery(Aplikace& oApp, const QString& waitingText, const std::function<void()>& query)
{
    try {
        requireInternet(oApp.company());
        frmteplo dlgcommnews(oApp, "Dotaz na Internet");
        dlgcommnews.ZapisAkci(waitingText);
        query();
        return true;
    } catch (const Refusal& refusal) {
        oApp.oMsg.Vystraha(refusal.text(), refusal.title());
    } catch (const Error& error) {
        oApp.oMsg.Chyba("Chyba: " + error.text());
    }
    return false;
}

} // namespace kolt

/*
 * Wraps a request to an outside service in a waiting window and turns its exceptions into messages
 * and a plain true or false. The request is a callback that leaves its result in variables of the
 * caller, which are meaningful only after true. The two runners differ in how they announce a
 * forbidden or unreachable internet.
 */
#include "app/public_registers/query.h"

#include "app/aplikace.h"
#include "app/dialogs/frmteplo.h"
#include "company/keys/user.h"
#include "company/mailing.h"
#include "platform/http.h"

namespace kolt {

const QString internetNotAllowed = "Přístup na internet není v konfiguraci povolen.";
const QString registerNotReached =
    "Spojení s registrem se nezdařilo. Zkontrolujte připojení k internetu a zkuste to znovu.";

QString internetUnavailable(const QString& reason)
{
    return "Nedostupný internet\n\n" + reason;
}

bool runCheck(Aplikace& oApp, const QString& waitingText, const std::function<void()>& query)
{
    if (!oApp.company()[lVrkInternet]) {
        oApp.oMsg.Info(internetUnavailable(internetNotAllowed));
        return false;
    }
    try {
        // The window lives inside the `try`, so it is destroyed before a handler shows its
        // message.
        frmteplo dlgcommnews(oApp, "Dotaz na Internet");
        dlgcommnews.ZapisAkci(waitingText);
        query();
        // True says only that the query threw nothing; it may still have found nothing.
        return true;
    } catch (const NoConnection&) {
        oApp.oMsg.Info(internetUnavailable(registerNotReached));
    } catch (const Refusal& refusal) {
        oApp.oMsg.Vystraha(refusal.text(), refusal.title());
    } catch (const Error& error) {
        // Handlers are tried in order, so the general one has to stay last.
        oApp.oMsg.Chyba("Chyba: " + error.text());
    }
    return false;
}

bool runQuery(Aplikace& oApp, const QString& waitingText, const std::function<void()>& query)
{
    try {
        // Called inside the `try`, so that a refusal from it is shown like one from the query.
        requireInternet(oApp.company());
        frmteplo dlgcommnews(oApp, "Dotaz na Internet");
        dlgcommnews.ZapisAkci(waitingText);
        query();
        return true;
    } catch (const Refusal& refusal) {
        oApp.oMsg.Vystraha(refusal.text(), refusal.title());
    } catch (const NoConnection&) { // what the network layer says of it helps nobody at a desk
        oApp.oMsg.Chyba("Spojení s registrem se nezdařilo. Zkontrolujte připojení k internetu a zkuste to znovu, "
                        "nebo údaje vyplňte ručně.");
    } catch (const Error& error) {
        oApp.oMsg.Chyba("Chyba: " + error.text());
    }
    return false;
}

} // namespace kolt

/*
 * Looks up a firm in the business register by its IČO and turns the answer into the fields of an
 * address card. The short path asks once and splits the textual address, while the dialog asks
 * three registers and builds the address from its parts. Both run their requests through
 * `runQuery()`, which reports failures to the user, so an empty result needs no further message
 * from the caller.
 */
#include "app/public_registers/business_register.h"

#include "app/dialogs/dialog.h"
#include "app/public_registers/query.h"
#include "base/ico.h"
#include "base/text.h"
#include "company/keys/services.h"
#include "schema/references.h"
#include "store/declare.h"
#include "ui/grid.h"

namespace kolt {

namespace {

constexpr int nameWidth = 50;
constexpr auto waitingText = "Probíhá dotaz do registru ARES, prosím čekejte...";

// clang-format off
/// One register's answer in the dialog.
#define ARES_ANSWER(F)                                      \
    F(registr,  Name(40),  "Registr")                       \
    F(stav,     Flag,      "Nalezeno")  /* it was found */  \
    F(firmname, Name(200), "Název")                         \
    F(dic,      Code(20),  "DIČ")                           \
    F(adresa,   Name(200), "Adresa")
// clang-format on
KOLT_MEMORY_TABLE(AresAnswer, c_si, ARES_ANSWER)

RegisteredFirm firmOf(Company& company, const AresSubject& subject)
{
    // Two lines are kept; the start of a third is enough to break the second between words.
    const QStringList name = sys_cut_string(subject.lcJmenoFirmy.left(3 * nameWidth), nameWidth);
    const QString& address = subject.lcTextovaAdresa;
    // The street is whatever precedes the first comma: "Dlouhá 12, Praha" gives "Dlouhá 12". An
    // address with no comma leaves the street empty, because nothing tells where the street would
    // end. The country's name is looked up by its code only when the answer lacks it.
    return {.nazev = name.value(0),
            .nazev2 = name.value(1),
            .dic = subject.llskdic ? lcSkupDIC : subject.lcDIC,
            .platcedph = subject.llPlatceDph,
            .ulice = address.contains(',') ? address.section(',', 0, 0).trimmed() : QString(),
            .psc = subject.lcPsc,
            .misto = subject.lcNazevObce,
            .stat = subject.lcNazevStatu.isEmpty() ? dej_nazev_zeme(company, subject.lcKodStatu) : subject.lcNazevStatu,
            .kod2 = subject.lcKodStatu,
            .subject = subject};
}

/// The same, with street and place put together from the parts of the address.
RegisteredFirm firmByParts(Company& company, const AresSubject& subject)
{
    // A lone `cd` of 12 reads "č.p. 12"; with a `co` of 5 the two are joined as "12/5".
    const QString house = subject.co.isEmpty() && !subject.cd.isEmpty() ? "č.p. " + subject.cd
                                                                        : joinFilled({subject.cd, subject.co}, "/");
    // Avoids saying the town twice: "Praha" with "Praha 5" gives "Praha 5", while "Brno" with
    // "Líšeň" gives "Brno - Líšeň".
    const QString place = subject.nco.startsWith(subject.lcNazevObce, Qt::CaseInsensitive)
                              ? subject.nco
                              : joinFilled({subject.lcNazevObce, subject.nco}, " - ");
    RegisteredFirm firm = firmOf(company, subject);
    // Replaces the `lcSkupDIC` that `firmOf()` puts in for a member of a VAT group by the number
    // from the answer.
    firm.dic = subject.lcDIC;
    firm.ulice = subject.nu.isEmpty() ? QString() : joinFilled({subject.nu, house}, " ");
    // Without a street the house number moves to the place, so "Lhota" with 12 gives "Lhota 12"
    // and an empty street.
    firm.misto = subject.nu.isEmpty() ? joinFilled({place, subject.cd}, " ") : place;
    return firm;
}

/// Fills the line of one register. Only a failure of the summary fails the whole look-up.
std::optional<AresSubject> askRegister(Company& company, const QString& ico, AresSource source, Record& line)
{
    try {
        const auto subject = get_aresinfo(company[cAdresaAres], ico, source);
        // A subject that was not found leaves the line with just the register's name and `stav`
        // unset.
        if (subject)
            line.set(AresAnswer::stav, true)
                .set(AresAnswer::firmname, subject->lcJmenoFirmy)
                .set(AresAnswer::dic, subject->lcDIC)
                .set(AresAnswer::adresa, subject->lcTextovaAdresa);
        return subject;
    } catch (const Error& error) {
        // Rethrown out of the whole query, so `runQuery()` tells the user and the dialog does not
        // open. An error of another register ends up in its own line, and the remaining registers
        // are still asked.
        if (source == AresSource::Summary)
            throw;
        line.setCut(AresAnswer::firmname, "Chyba: " + error.text()); // the line shows the error's start
        return std::nullopt;
    }
}

} // namespace

std::optional<RegisteredFirm> get_ares_info(Aplikace& oApp, const QString& ico)
{
    std::optional<AresSubject> subject;
    // The answer comes back through the captured variable. That keeps a failed query, already
    // reported, apart from one that succeeded and found nothing, which is reported below.
    const auto ask = [&] { subject = get_aresinfo(oApp.company()[cAdresaAres], ico.trimmed()); };
    if (ico.trimmed().isEmpty() || !runQuery(oApp, waitingText, ask))
        return std::nullopt;
    if (subject)
        return firmOf(oApp.company(), *subject);
    oApp.oMsg.Info(QString("IČO %1 nebylo v registru ARES nalezeno.").arg(ico.trimmed()));
    return std::nullopt;
}

std::optional<RegisteredFirm> dlg_aresinfo(Aplikace& oApp, const QString& ico, bool mayTake)
{
    const std::pair<AresSource, QString> registers[] = {{AresSource::Summary, "Souhrn ARES"},
                                                        {AresSource::Statistical, "Registr ekon. subjektů"},
                                                        {AresSource::Trades, "Živnostenský rejstřík"}};
    Rows c_si(AresAnswer::table());
    // Runs parallel to `c_si`: each register adds one line and one entry, found or not, so a
    // line's index also finds its subject. Keep the two in step when changing the loop.
    std::vector<std::optional<AresSubject>> subjects;
    const auto askAll = [&] {
        // The summary comes first, so its failure stops the query before the other registers are
        // asked.
        for (const auto& [source, name] : registers) {
            Record& line = c_si.append(Record(AresAnswer::table()).set(AresAnswer::registr, name));
            // The line is already appended when its id is set, so the ids run 1, 2, 3.
            subjects.push_back(askRegister(oApp.company(), ico, source, line.set(AresAnswer::id, c_si.size())));
        }
    };
    if (!runQuery(oApp, waitingText, askAll))
        return std::nullopt;
    c_si.moveTo(0);

    Dialog dialog(oApp, "Vyhledání firmy podle IČ v ARES");
    dialog.size = {1000, 240};
    dialog.okCaption = mayTake ? "Převzít" : "";
    dialog.cancelCaption = "Zavřít";
    const Fields columns{field(AresAnswer::registr).width(22), field(AresAnswer::stav), field(AresAnswer::firmname),
                         field(AresAnswer::dic).width(13), field(AresAnswer::adresa)};
    // Activating a line confirms the dialog only when the caller may take the answer over;
    // otherwise it closes as if cancelled.
    const bool taken = dialog.run(Grid(c_si, columns).readOnly().onActivate([&] { dialog.finish(mayTake); }));
    const auto& chosen = subjects[c_si.currentIndex()];
    // Confirming a line whose register found nothing or failed gives nothing, the same as closing
    // the dialog.
    return taken && chosen ? std::optional(firmByParts(oApp.company(), *chosen)) : std::nullopt;
}

void go_web_skupinove_dic(Aplikace& oApp, const QString& ico)
{
    oApp.installation.desktop->sys_runexe("https://ares.gov.cz/ekonomicke-subjekty?ico=" + requireIco(ico));
}

QString dej_nazev_zeme(Company& company, const QString& kod2)
{
    // Both sides are compared in upper case and the code is trimmed, so " cz" finds "CZ".
    return company.db.value(Ciszemi::stat, upperOf(Ciszemi::kod2) == kod2.trimmed().toUpper()).text();
}

} // namespace kolt

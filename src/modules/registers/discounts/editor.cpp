/*
 * Keeps surcharges and discounts, and guards the automatic ones once they have begun. The stage of
 * an entry follows from its validity and the current time; editBegan stores it, and the card's
 * conditions, endLeft and validace rely on that stored stage throughout the edit. On saving,
 * validace completes missing bounds before it compares entries, faze3_save adds the weight and the
 * signature, and uloz rebuilds the list filter. Deleting works out the stage afresh.
 */
#include "registers/discounts/editor.h"

#include "app/pickers/partners.h"
#include "app/register/objections.h"
#include "company/codes.h"
#include "company/keys/stock.h"
#include "schema/code_lists.h"
#include "schema/partners.h"

namespace kolt {

namespace {

/// For so long after its start, an entry may still be corrected or deleted.
constexpr int graceSeconds = 50;
// Stands for an open upper end of the document total, so that comparisons of ranges need no
// special case for a missing limit.
const Decimal noUpperBound = 9999999999.999_d;

DateTime endOfDay(Date day)
{
    return DateTime(day, QTime(23, 59, 59));
}

DateTime endOfYear(DateTime within)
{
    return endOfDay({within.date().year(), 12, 31});
}

// A zero percentage with a zero amount is allowed only if the user confirms it. Otherwise at most
// one of the two may be filled, and a percentage may go down to -100 but not below.
void checkValue(const frmCisSlev& editor, Objections& objections)
{
    const Decimal percent = editor.header[Cisslev::proc];
    const Decimal amount = editor.header[Cisslev::castka];
    const QString question = "Přirážka/sleva je nulová, opravdu chcete zakázat úpravu ceny?";
    if (percent.isZero() && amount.isZero() && !editor.oMsg.lAnoNe(question, false, editor.list.warningTitle))
        objections.add(Cisslev::proc);
    objections.warnIf(percent < -100, Cisslev::proc, "Nesmyslná procentuální sleva.");
    objections.warnIf(!percent.isZero() && !amount.isZero(), Cisslev::castka,
                      "Nemůžete zadat současně částku a procenta.");
}

void checkScope(frmCisSlev& editor, Objections& objections)
{
    Record& entry = editor.header;
    // Zero means that no upper limit was given. It is replaced before the comparison below, which
    // would otherwise refuse any positive lower bound.
    if (entry[Cisslev::mndo].isZero()) {
        entry.set(Cisslev::mndo, noUpperBound);
        editor.oMsg.Vystraha("Množství je upraveno!", editor.list.warningTitle);
    }
    objections.warnIf(entry[Cisslev::mnod] > entry[Cisslev::mndo], Cisslev::mndo,
                      "Množství Do nemůže být menší než Od!");
    objections.warnIf(!entry[Cisslev::grupa].isEmpty() && !entry[Cisslev::ico].isEmpty(), Cisslev::grupa,
                      "Nemůžete zadat současně grupu i odběratele.");
}

/// Intervals that only touch do not overlap.
void checkOverlap(Database& db, const Record& entry, Objections& objections)
{
    // Only automatic entries with the same customer and the same group compete, and the entry
    // itself is left out by its id.
    const Filter sameBinding = Cisslev::rucni != 0 && idColumn != entry.id() && Cisslev::ico == entry[Cisslev::ico] &&
                               Cisslev::grupa == entry[Cisslev::grupa];
    const Filter sameTime = Cisslev::termdo > entry[Cisslev::termod] && Cisslev::termod < entry[Cisslev::termdo];
    // Both comparisons are strict: 0 to 1000 and 1000 to 5000 do not collide, because 1000 > 1000
    // is false, while 0 to 1000 and 900 to 5000 do. Totals, validity and binding must all coincide
    // before an entry is reported.
    const Filter sameTotals = Cisslev::mndo > entry[Cisslev::mnod] && Cisslev::mnod < entry[Cisslev::mndo];
    QString lines;
    for (const Record& other : db.select(sameBinding && sameTime && sameTotals))
        lines += other[Cisslev::prirazka] + ' ' + other[Cisslev::nazev] + '\n';
    objections.warnIf(!lines.isEmpty(), Cisslev::mnod, "Záznam je duplicitní se záznamem: \n" + lines);
}

// The narrower the binding, the higher the number: 2 for a customer, 1 for a group, 0 for neither.
// It is stored in n_co at every save, so it follows a changed binding.
int weightOf(const Record& entry)
{
    if (!entry[Cisslev::ico].isEmpty())
        return 2;
    return entry[Cisslev::grupa].isEmpty() ? 0 : 1;
}

} // namespace

frmCisSlev::frmCisSlev(Aplikace& oApp) : CodeListEditor(oApp, cisslev())
{
    setTooltips({{Tool::export_, "Export dat"}, {Tool::import, "Import dat"}});
}

void frmCisSlev::Init()
{
    listValidOnly();
}

void frmCisSlev::listValidOnly()
{
    // The time is fixed in the filter when it is built, so the filter has to be built again to
    // admit entries that begin later. With the setting off, the filter stays as it was.
    if (company[lVrkSklvalidpsd])
        cUserFilter = Cisslev::termod <= company.now() && Cisslev::termdo >= company.now();
}

void frmCisSlev::pohyb()
{
    // Forgets the remembered name first, so that moving to an entry reads its customer's current
    // name. Names of other customers stay remembered.
    m_customerNames.erase(header[Cisslev::ico]);
    customerName = nameOfCustomer(header[Cisslev::ico]);
}

QString frmCisSlev::nameOfCustomer(const QString& ico)
{
    // A number is looked up once, and a search that finds nothing is remembered too. An empty
    // number never reaches the database.
    if (!ico.isEmpty() && !m_customerNames.contains(ico))
        m_customerNames[ico] = db.value(Cisico::nazev, Cisico::ico == ico).text();
    return m_customerNames[ico];
}

bool frmCisSlev::isAutomatic() const
{
    return header[Cisslev::rucni] != 0;
}

frmCisSlev::Stage frmCisSlev::stageNow() const
{
    const DateTime now = company.now();
    // A manual entry has no validity to protect, so it can be changed and deleted at any time.
    if (!isAutomatic())
        return Stage::NotBegun;
    if (header[Cisslev::termdo] <= now)
        return Stage::Ended;
    // An entry that starts at 12:00:00 still counts as not begun at 12:00:30, since its start is
    // later than 11:59:40. At 12:00:50 the two times are equal and it is running.
    return header[Cisslev::termod] > DateTime(now.toQDateTime().addSecs(-graceSeconds)) ? Stage::NotBegun
                                                                                        : Stage::Running;
}

void frmCisSlev::defcopyrec()
{
    // The copy needs a code of its own and carries no trace of a correction. Its validity starts
    // now and ends on the last second of this year.
    header.clear({Cisslev::prirazka, Cisslev::opravil, Cisslev::datopr});
    header.set(Cisslev::termod, company.now()).set(Cisslev::termdo, endOfYear(company.now()));
}

void frmCisSlev::editBegan()
{
    pohyb();
    // Fixed for the whole edit, so that fields do not lock under the user when the grace period
    // runs out.
    m_stage = stageNow();
    if (!isAutomatic())
        openRangeAndValidity();
}

void frmCisSlev::openRangeAndValidity()
{
    header.set(Cisslev::mnod, 0).set(Cisslev::mndo, noUpperBound);
    header.set(Cisslev::termod, company.now()).set(Cisslev::termdo, endOfDay({2099, 12, 31}));
}

void frmCisSlev::kindSwitched()
{
    // An entry that becomes automatic keeps its range and only has its end brought back from 2099
    // to the end of this year. One that becomes manual loses the group, amount and customer, whose
    // fields are closed for it.
    if (isAutomatic()) {
        header.set(Cisslev::termdo, endOfYear(company.now()));
        return;
    }
    openRangeAndValidity();
    header.clear({Cisslev::grupa, Cisslev::castka});
    bindTo({});
}

void frmCisSlev::endLeft()
{
    // Midnight is taken for a date typed without a time, so 30 June 00:00 becomes 30 June 23:59:59
    // and the last day counts in full.
    DateTime end = header[Cisslev::termdo];
    if (!end.isEmpty() && end.time() == QTime(0, 0))
        end = endOfDay(end.date());
    // A running entry cannot be ended in the past, where documents may already rely on it; the
    // earliest end is now.
    header.set(Cisslev::termdo, m_stage == Stage::Running ? std::max(end, company.now()) : end);
}

void frmCisSlev::bindTo(const std::optional<Record>& customer)
{
    header.set(Cisslev::ico, customer ? (*customer)[Cisico::ico] : QString());
    customerName = customer ? (*customer)[Cisico::nazev] : QString();
}

void frmCisSlev::customerNumberLeft()
{
    // An empty number releases the customer, a known one binds it, and an unknown one opens the
    // picker.
    const QString number = header[Cisslev::ico];
    const auto customer = number.isEmpty() ? std::nullopt : db.first(Cisico::ico == number);
    if (customer || number.isEmpty())
        bindTo(customer);
    else
        pickCustomer(number, {});
}

void frmCisSlev::customerNameLeft()
{
    // Clearing the name does not release the customer: the name of the bound one comes back. Any
    // other text takes the first customer, by name, that starts with it.
    if (customerName.isEmpty())
        return pohyb();
    if (const auto customer = db.first(Query(matches(Cisico::nazev, customerName + '*')).orderBy(Cisico::nazev)))
        bindTo(customer);
    else
        pickCustomer({}, customerName);
}

void frmCisSlev::pickCustomer(const QString& number, const QString& name)
{
    const auto picked = pickPartner(oApp, {.cDejIco = number, .cDejNazev = name, .lSdluhem = true});
    // When nothing is picked, the number in the record decides. After a search by name it is still
    // the earlier customer, who is bound again; after an unknown number it finds nobody, and the
    // binding is cleared.
    bindTo(picked ? picked : db.first(Cisico::ico == header[Cisslev::ico] && Cisico::ico != ""));
}

bool frmCisSlev::validace()
{
    Objections objections(*this, list.warningTitle);
    const DateTime now = company.now();
    if (mayChange()) {
        const bool hasCode = !header[Cisslev::prirazka].isEmpty();
        objections.warnIf(!hasCode, Cisslev::prirazka, list.emptyKey);
        objections.warnIf(hasCode && !Jedin(db, header, Cisslev::prirazka), Cisslev::prirazka, list.duplicateKey);
        // An entry that may still change cannot start in the past. A begun entry keeps its start.
        header.set(Cisslev::termod, std::max(header[Cisslev::termod], now));
    }
    checkValue(*this, objections);
    if (isAutomatic())
        checkScope(*this, objections);
    if (header[Cisslev::termdo].isEmpty())
        header.set(Cisslev::termdo, endOfYear(now));
    objections.warnIf(header[Cisslev::termod] > header[Cisslev::termdo], Cisslev::termdo,
                      "Platnost Do nemůže být menší než Od!");
    // Must come after the upper bound and the end have been filled in, since the search compares
    // both.
    if (isAutomatic())
        checkOverlap(db, header, objections);
    return objections.none();
}

void frmCisSlev::faze3_save()
{
    header.set(Cisslev::n_co, weightOf(header));
    header.set(lpridanoh() ? Cisslev::vystavil : Cisslev::opravil, company.cUzivatel());
    header.set(lpridanoh() ? Cisslev::datvyst : Cisslev::datopr, company.now());
}

bool frmCisSlev::uloz()
{
    // Noted before the save and the new filter, so that the list can return to this entry.
    const Id saved = header.id();
    if (!CodeListEditor::uloz())
        return false;
    // The entry may have become valid since the list was narrowed.
    guarded([&] {
        listValidOnly();
        refilter();
        goTo(idColumn == saved);
    });
    return true;
}

bool frmCisSlev::mayDelete(Locks&)
{
    // Taken afresh, because m_stage belongs to the last edit and the entry may have begun since. A
    // running entry is ended now, written without validace, and the deletion is still refused by
    // the exception below, which also tells the user what was done.
    const Stage stage = stageNow();
    if (stage == Stage::NotBegun)
        return true;
    QString warning = "Tento záznam nelze vymazat.";
    if (stage == Stage::Running) {
        header.set(Cisslev::termdo, company.now());
        faze3_save();
        db.update(stored(), header);
        reload();
        warning += " Byla mu pouze ukončena platnost.";
    }
    throw Refusal(warning, list.warningTitle);
}

} // namespace kolt

/*
 * Bills a job: its amounts not yet invoiced become the header and text rows of a new invoice, and
 * the job and its stock rows are then marked with what was billed. buildFromJob fills the header
 * before the rows, because the row prices depend on the header's tax, currency and rate settings.
 * readJobAsBuilt takes a snapshot of the job, its stock notes and the quantities on its stock
 * rows. writeJobInvoiced works from that snapshot, not from the job's present amounts, so that
 * costs added in between stay open for the next invoice. It needs the invoice to have its number
 * already, since that number goes onto the stock.
 */
#include "books/invoice/from_job.h"

#include "base/error.h"
#include "books/currency.h"
#include "books/document/picked_source.h"
#include "books/invoice/new_invoice.h"
#include "books/jobs/job_recalculation.h"
#include "books/payments/payment_terms.h"
#include "books/vat/vat_code.h"
#include "company/company.h"
#include "company/keys/vat.h"
#include "schema/jobs.h"
#include "schema/partners.h"
#include "schema/stock.h"
#include "store/database.h"

namespace kolt {

namespace {

const QString title = "Vytvoření faktury";

// Of an issued row: the unit price and the quantity as the stock documents keep them.
constexpr Column<Decimal> cenapj{"cenapj"};
constexpr Column<Decimal> pocetpj{"pocetpj"};

/// The code of the second rate of a job invoice: the basic rate, else the first reduced one, where it differs from
/// the job rate and is not 0; otherwise blank.
QString secondRateCode(const Company& company, const QString& jobRate)
{
    for (const Decimal& rate : {Decimal(company[nVrkSazDph2]), Decimal(company[nVrkSazDph1])}) {
        const QString code = AppKody::dph2str(rate);
        // Rates are compared as codes because the job rate is itself kept as a code.
        if (code != jobRate && !rate.isZero())
            return code;
    }
    return {};
}

// One priced row to be. `remaining` may be negative when more was billed than the job now holds;
// buildFromJob leaves out only zero.
struct Category {
    QString text;
    Decimal remaining;
    bool atSecondRate = false;
};

// What is left to bill in each category: its amounts less the columns of what was invoiced. With
// material 1000, xmaterial 200, fmaterial 500 and f3material 100, 600 remains. The categories at
// the second rate must stay first, as buildFromJob puts its separating row where the first of the
// others begins.
std::vector<Category> categories(const Record& job)
{
    QString markup = "Přirážka ";
    // The percentage goes into the label with one decimal and a decimal comma, so 12.5 gives
    // "Přirážka 12,5%".
    if (!job[Zak1::prirazkapr].isZero())
        markup += job[Zak1::prirazkapr].rounded(1).toString(1).replace('.', ',') + "%";
    return {
        {"Materiál", job[Zak1::material22] + job[Zak1::xmateria22] - job[Zak1::fmat22] - job[Zak1::f3mat22], true},
        {"Výkony", job[Zak1::vykony22] + job[Zak1::xvykony22] - job[Zak1::fvykony22] - job[Zak1::f3vykony22], true},
        {"Materiál", job[Zak1::material] + job[Zak1::xmaterial] - job[Zak1::fmaterial] - job[Zak1::f3material]},
        {"Výkony", job[Zak1::vykony] + job[Zak1::xvykony] - job[Zak1::fvykony] - job[Zak1::f3vykony]},
        {markup, job[Zak1::prirazka] - job[Zak1::fprirazka]},
        {"Externí faktury", job[Zak1::extfakt] + job[Zak1::xextfakt] - job[Zak1::fextfakt]},
        {"Externí nákupy", job[Zak1::extnak] + job[Zak1::xextnak] - job[Zak1::fextnak]},
        {"Všeobecné účetní doklady", job[Zak1::vud] + job[Zak1::xvud] - job[Zak1::fvud]},
        {"Mzdové závěrky", job[Zak1::mzd] + job[Zak1::xmzd] - job[Zak1::fmzd]},
        {"Cestovné", job[Zak1::cestovne] - job[Zak1::fcestovne]},
        {"Náhrada za ztrátu času", job[Zak1::ztrata] - job[Zak1::fztrata]},
    };
}

// The sum of the same columns that categories() subtracts. A column added to one must be added to
// the other, or the closing total no longer agrees with the rows above it.
Decimal invoicedOf(const Record& job)
{
    Decimal invoiced;
    for (const auto& column : {Zak1::fmat22, Zak1::f3mat22, Zak1::fvykony22, Zak1::f3vykony22, Zak1::fmaterial,
                               Zak1::f3material, Zak1::fvykony, Zak1::f3vykony, Zak1::fprirazka, Zak1::fextfakt,
                               Zak1::fextnak, Zak1::fvud, Zak1::fmzd, Zak1::fcestovne, Zak1::fztrata})
        invoiced += job[column];
    return invoiced;
}

// Appends text rows and numbers them from 1. The position lives in the writer, so one writer has
// to serve the whole invoice; a second one would start from 1 again.
class RowWriter {
public:
    explicit RowWriter(InvoiceDocument document) : m_document(document) {}

    // Without a name it gives an empty spacer row, which still takes a position.
    void text(const QString& name = {}) { append(name, {}, {}, false); }
    void priced(const QString& name, const Decimal& amount, const QString& code) { append(name, amount, code, true); }
    /// The job's remaining total: shown, with no quantity, so that it adds nothing to the invoice.
    void total(const QString& name, const Decimal& amount) { append(name, amount, {}, false, true); }

private:
    // Turns a job amount without tax into the row's price: tax is added first if the invoice's
    // prices include it, then the price is converted if the rows are in the foreign currency. At a
    // rate of 21, 1000 becomes 1210 before conversion. Rounding comes last, so that the conversion
    // works on the full price.
    Decimal unitPrice(const Decimal& amount, const QString& code) const
    {
        const Record& header = m_document.header;
        Decimal price = amount;
        if (header[field::lsdph])
            price = price * (1 + AppKody::dph2val(code) / 100);
        if (header[field::radkycizi])
            price = AppKody::Castka_Kc_Cizi(m_document.company, price, header[field::mena], header[field::kurz]);
        return price.rounded(4);
    }

    void append(const QString& name, const Decimal& amount, const QString& code, bool counted, bool shownOnly = false)
    {
        const Table& table = m_document.profile.rows;
        Record row(table);
        row.set(idColumn, m_document.company.oUniq.Nove_ID(table));
        row.setValue(table.parentLink()->column, m_document.header.id());
        row.set(field::pc, ++m_position)
            .set(field::typ, TypKarty::Text)
            .set(field::nazev, name)
            .set(field::zakazka, m_document.header[field::zakazka]);
        // A plain text row gets no price at all, and a shown-only row gets its prices but neither
        // quantity nor amounts.
        if (counted || shownOnly) {
            const Decimal price = unitPrice(amount, code);
            row.set(field::cena, price).set(cenapj, price).set(field::cenapjs, price);
            if (counted) {
                // The quantity is 1, so the row's amounts equal its unit price.
                row.set(field::pocet, 1).set(pocetpj, 1).set(field::dan, code);
                row.set(field::cenarad, price).set(field::kcs, price).set(field::kcrad, price);
            }
        }
        m_document.rows.push_back(std::move(row));
    }

    InvoiceDocument m_document;
    int m_position = 0;
};

} // namespace

Record pickedJob(Database& db, Id id, const QString& number)
{
    return pickedSource(db, Zak1::table(), Zak1::zakazka, id, number,
                        {.emptyNumber = "Číslo zakázky je prázdné!",
                         .notFound = "Zadaná zakázka nebyla nalezena v evidenci!",
                         .otherNumber = "Zakázka byla nalezen v evidenci, ale neodpovídá její číslo!",
                         .title = title});
}

void buildFromJob(InvoiceDocument document, const Record& job)
{
    Company& company = document.company;
    Record& header = document.header;
    header.set(field::icoodb, job[Zak1::ico])
        .set(field::nazodb, job[Zak1::zakaznik])
        .set(field::censkup, "1")
        .set(field::zakazka, job[Zak1::zakazka])
        .set(field::predmet, "Fakturace zakázky");
    // Blank partner fields leave the header's values standing, among them the price group "1" set
    // above; the VAT number and the address are taken regardless.
    if (const auto partner = company.db.first(Cisico::ico == job[Zak1::ico])) {
        if (!(*partner)[Cisico::foruhr].isEmpty())
            header.set(field::foruhr, (*partner)[Cisico::foruhr]);
        if (!(*partner)[Cisico::censkup].isEmpty())
            header.set(field::censkup, (*partner)[Cisico::censkup]);
        // The second recipient comes along with the first, even when blank, so that the two are
        // from the same partner.
        if (!(*partner)[Cisico::prijemce].isEmpty())
            header.set(field::prijemce, (*partner)[Cisico::prijemce])
                .set(field::prijemce2, (*partner)[Cisico::prijemce2]);
        header.set(field::dic, (*partner)[Cisico::dic]);
        takeCustomersAddress(header, *partner);
    }
    // Asked only after the partner's payment form is in the header, since the days depend on it. A
    // due date already filled in is kept.
    const int days = AppKody::dejSplatDnu(company, header[field::foruhr], header[field::icoodb]);
    if (header[field::splatnost].isEmpty())
        header.set(field::splatnost, header[field::vystavena] + days);
    if (header[field::uskut].isEmpty())
        header.set(field::uskut, header[field::vystavena]);

    const QString jobRate = company[cVrkZakSazDphZak];
    const QString secondRate = secondRateCode(company, jobRate);
    RowWriter rows(document);
    if (!job[Zak1::popis].isEmpty()) {
        rows.text(job[Zak1::popis] + ":");
        rows.text();
    }
    bool second = false;
    bool apart = false;
    for (const Category& category : categories(job)) {
        // Tested before the zero check, so the gap falls at the first job-rate category even if
        // that one has nothing left. `apart` keeps it to a single row.
        if (!category.atSecondRate && second && !apart) {
            rows.text(); // the rows at the second rate stand apart
            apart = true;
        }
        if (category.remaining.isZero())
            continue;
        rows.priced(category.text, category.remaining, category.atSecondRate ? secondRate : jobRate);
        second = second || category.atSecondRate;
    }
    // Taken from the job's own total, not by adding up the rows written above.
    const Decimal remaining = job[Zak1::celkem] - invoicedOf(job);
    if (!remaining.isZero()) {
        rows.text();
        rows.total(header[field::lsdph] ? "Zakázka celkem bez DPH" : "Zakázka celkem", remaining);
    }
}

namespace {

/// The amounts of a stock row for another quantity, at its unit prices.
void requantify(Record& row, const Decimal& quantity)
{
    // Read before the quantity is overwritten, as the amounts scale by new over old: 10 pieces for
    // 500 cut to 4 give 200. From a quantity of zero there is no ratio, so the amounts stay as
    // they are.
    const Decimal before = row[Sklpohr::pocetpj];
    row.set(Sklpohr::pocetpj, quantity);
    if (before.isZero())
        return;
    for (const auto& amount : {Sklpohr::cenarad, Sklpohr::kcrad, Sklpohr::kcradsdph})
        row.set(amount, row[amount] * quantity / before);
}

void markStock(Database& db, const JobAsBuilt& built, const QString& number)
{
    // The condition on a blank number keeps a number that another invoice has written since the
    // snapshot.
    for (const Id note : built.unmarkedNotes)
        db.update(Query(Sklpoh::id == note && Sklpoh::cisfak == ""), {{Sklpoh::cisfak, Term(number)}});
    std::set<Id> notes;
    for (const auto& [id, quantityRead] : built.stockRows) {
        std::optional<Record> found = db.find(Sklpohr::table(), id);
        if (!found)
            continue;
        Record row = *found;
        // What was added to the row since the build is left for the next invoice.
        const Decimal billedTo = std::min(quantityRead, row[Sklpohr::pocetpj]);
        // Nothing is marked when the row is already billed up to that quantity or its note is
        // gone.
        if (billedTo <= row[Sklpohr::vyfak] || !db.find(Sklpoh::table(), row[Sklpohr::id_hlava]))
            continue;
        const Record before = row;
        // Say 10 pieces were read, the row now has 12, and an earlier invoice billed 4. The old
        // row shrinks to 4, and the new one gets 8 pieces with 6 billed, leaving 2 open.
        if (!row[Sklpohr::vyfak].isZero() && row[Sklpohr::faktura] != number) {
            // The earlier invoice keeps the part that it billed; the rest is a row of its own.
            Record rest = row;
            rest.set(idColumn, Id(0));
            // Must come before the old row is cut down, because the rest is worked out from its
            // full quantity.
            requantify(rest, row[Sklpohr::pocetpj] - row[Sklpohr::vyfak]);
            rest.set(Sklpohr::vyfak, billedTo - row[Sklpohr::vyfak]).set(Sklpohr::faktura, number);
            requantify(row, row[Sklpohr::vyfak]);
            db.update(before, row);
            db.insert(rest);
        } else {
            row.set(Sklpohr::faktura, number).set(Sklpohr::vyfak, billedTo);
            db.update(before, row);
        }
        notes.insert(row[Sklpohr::id_hlava]);
    }
    // Notes are judged after all the rows are written, so that split rows count too. One row
    // billed short, or without an invoice number, keeps its note open.
    for (const Id note : notes) {
        db.update(Query(Sklpoh::id == note), {{Sklpoh::cisfak, Term(number)}});
        const bool open =
            db.exists(Query(Sklpohr::id_hlava == note)
                          .where(Term(Sklpohr::vyfak) != Term(Sklpohr::pocetpj) || Sklpohr::faktura == ""));
        if (!open)
            db.update(Query(Sklpoh::id == note), {{Sklpoh::vyfaktur, Term(true)}, {Sklpoh::fakturovat, Term(true)}});
    }
}

} // namespace

// Remembers what the build could bill. Rows that stockRowsNotHeld reports, and their notes, are
// left out, so they are not marked as invoiced. The quantity stored for each row later caps how
// much of it is marked.
JobAsBuilt readJobAsBuilt(Company& company, const Record& job)
{
    Database& db = company.db;
    std::set<Id> unbilledRows;
    std::set<Id> unbilledNotes;
    for (const JobSourceRow& row : stockRowsNotHeld(company, job)) {
        unbilledRows.insert(row.row);
        unbilledNotes.insert(row.document);
    }
    JobAsBuilt built{job, {}, {}};
    const QString number = job[Zak1::zakazka];
    for (const Record& note : db.select(Query(Sklpoh::zakazka == number && Sklpoh::cisfak == "")))
        if (!unbilledNotes.contains(note.id()))
            built.unmarkedNotes.insert(note.id());
    for (const Record& row : db.select(Query(Sklpohr::zakazka == number).orderBy(idColumn)))
        if (row[Sklpohr::pocetpj] > row[Sklpohr::vyfak] && !unbilledRows.contains(row.id()))
            built.stockRows.emplace(row.id(), row[Sklpohr::pocetpj]);
    return built;
}

// The columns that writeJobInvoiced sets; the two lists must change together.
Columns jobInvoicedColumns()
{
    return {Zak1::fmaterial, Zak1::fmat22, Zak1::fvykony,   Zak1::fvykony22, Zak1::fextfakt, Zak1::fextnak,
            Zak1::fvud,      Zak1::fmzd,   Zak1::fprirazka, Zak1::fcestovne, Zak1::fztrata,  Zak1::fzaokr};
}

void writeJobInvoiced(Database& db, const Record& invoice, const JobAsBuilt& asBuilt)
{
    // If the job is no longer there, the stock is left unmarked as well.
    const auto stored = db.first(Zak1::zakazka == invoice[field::zakazka]);
    if (!stored)
        return;
    Record job = *stored;
    const Record& built = asBuilt.job;
    // These are totals to date, not additions, so writing the same snapshot again gives the same
    // values. Material 1000 plus xmaterial 200 less f3material 100 stores 1100, and categories()
    // then finds nothing left; if material grows to 1500, it finds 500.
    job.set(Zak1::fmaterial, built[Zak1::material] + built[Zak1::xmaterial] - built[Zak1::f3material])
        .set(Zak1::fmat22, built[Zak1::material22] + built[Zak1::xmateria22] - built[Zak1::f3mat22])
        .set(Zak1::fvykony, built[Zak1::vykony] + built[Zak1::xvykony] - built[Zak1::f3vykony])
        .set(Zak1::fvykony22, built[Zak1::vykony22] + built[Zak1::xvykony22] - built[Zak1::f3vykony22])
        .set(Zak1::fextfakt, built[Zak1::extfakt] + built[Zak1::xextfakt])
        .set(Zak1::fextnak, built[Zak1::extnak] + built[Zak1::xextnak])
        .set(Zak1::fvud, built[Zak1::vud] + built[Zak1::xvud])
        .set(Zak1::fmzd, built[Zak1::mzd] + built[Zak1::xmzd])
        .set(Zak1::fprirazka, built[Zak1::prirazka])
        .set(Zak1::fcestovne, built[Zak1::cestovne])
        .set(Zak1::fztrata, built[Zak1::ztrata])
        .set(Zak1::fzaokr, built[Zak1::zaokr]);
    db.update(*stored, job);
    markStock(db, asBuilt, invoice[field::doklad]);
}

} // namespace kolt

#include "books/transfer/predecessor/foreign.h"

#include "books/fields.h"
#include "books/money/money_register.h"
#include "books/money/set_off.h"
#include "books/transfer/predecessor/run.h"
#include "company/company.h"
#include "company/keys/currency.h"
#include "schema/advances.h"
#include "schema/bank.h"
#include "schema/cash.h"
#include "schema/currencies.h"
#include "schema/foreign_invoices.h"
#include "schema/invoices.h"
#include "schema/ledger.h"
#include "schema/partners.h"
#include "schema/payables.h"
#include "schema/set_offs.h"

namespace kolt::predecessor {

namespace {

bool paidWithinACrown(const SourceRecord& source, const QString& amount, const QString& paid)
{
    return source.number(amount).abs() <= source.number(paid).abs() + Decimal(1);
}

/// A document of one of the predecessor's money registers: paired, marked by its period, linked to its journal
/// entry. After a closing none is taken.
Loader moneyDocuments(const QString& source, const Table& target)
{
    return {.kept = Kept::InLedgers,
            .source = source,
            .target = &target,
            .emptied = {&target},
            .keyWord = "doklad",
            .keyField = "Doklad",
            .keptByCleaning = [](Run&, const SourceRecord&) { return false; },
            .closedPeriod = ClosedPeriod::Plain,
            .linksJournal = true,
            .convert = [](Run&, const SourceRecord& source, Record& document) { pairByNumber(source, document); }};
}

/// The predecessor keeps no day of a set-off apart from its date. Where it keeps neither the currency, the rate nor
/// the amount of what a set-off pays, the set-off pays in its own, as its save gives it.
void convertSetOff(Run&, const SourceRecord& source, Record& setOff)
{
    pairByNumber(source, setOff);
    if (setOff[field::paidOn].isEmpty())
        setOff.set(field::paidOn, setOff[field::datum]);
    if (setOff[field::pmena].isEmpty() && setOff[Zapoc1::pkurz].isZero() && setOff[field::pcastka].isZero())
        payInOwnCurrency(setOff);
}

/// What the closing list says the set-offs were given, once for the table. The older layout keeps no currency at
/// all, which its conversion gives the set-offs.
void tellSetOffsComputed(Run& run, const SourceTable& source, const Table& setOffs)
{
    if (!run.company.db.exists(Query(setOffs)))
        return;
    const auto caption = [&setOffs](const AnyColumn& column) { return "„" + setOffs.info(column).caption + "“"; };
    const QString lacks = setOffs.caption() + ": tabulce " + source.name() + " předchůdce chybí pole ";
    if (!source.has("Zaplaceno"))
        run.computed << lacks + QString("Zaplaceno; %1 je proto dáno datem zápočtu.").arg(caption(field::paidOn));
    if (source.has("Mena", Type::Text) && !source.has("Pmena") && !source.has("Pkurz") && !source.has("Pcastka"))
        run.computed << lacks + QString("Pmena, Pkurz a Pcastka; %1, %2 a %3 jsou proto dopočteny jako měna, kurz a "
                                        "částka zápočtu.")
                                    .arg(caption(field::pmena), caption(Zapoc1::pkurz), caption(field::pcastka));
}

/// A set-off passes its register's checks of what a record must be.
Loader setOffsOf(const QString& source, const MoneyRegister& book)
{
    Loader loader = moneyDocuments(source, book.header);
    loader.convert = convertSetOff;
    loader.refusals = [&book](Run& run, const Record& setOff) { return moneyRecord(run, book, setOff); };
    loader.finish = [&book](Run& run, const SourceTable& table) { tellSetOffsComputed(run, table, book.header); };
    return loader;
}

/// What a foreign issued document takes that the predecessor keeps otherwise: its constant symbol, its recipient's
/// second line, its kind of invoicing, the main warehouse and the plain tax document where it names none, and its
/// paid state in its own currency.
void convertForeignIssued(Run& run, const SourceRecord& source, Record& document)
{
    document.set(field::prirazkapr, Decimal()).set(Poh1_z::typfa, TypFa::Skladova);
    if (source.text("Sklad").isEmpty())
        document.set(field::sklad, QString("001"));
    typeUntyped(run, source, document);
    document.set(field::zaplaceno, paidWithinACrown(source, "Castka", "ZaplCastka"));
}

/// A foreign document that the predecessor keeps no rows of is one of its VAT breakdown alone, of the type that its
/// register gives such a document; it keeps that type when it joins the main register. A row whose document cannot
/// be read may be any document's: where there is one, none is told to be without rows.
std::function<void(Run&, const SourceTable&)> typedWithoutRows(QString rowsSource, const Table& documents,
                                                               int withoutRows)
{
    return [rowsSource, &documents, withoutRows](Run& run, const SourceTable&) {
        QSet<QString> withRows;
        bool unlinked = false;
        if (const SourceTable* rows = run.folder.table(rowsSource))
            rows->forEach([&](const SourceRecord& row) {
                if (row.fault("Doklad"))
                    unlinked = true;
                else
                    withRows.insert(row.text("Doklad"));
            });
        run.folder.release(rowsSource);
        if (unlinked)
            return;
        Database& db = run.company.db;
        for (Record document : db.select(documents)) {
            if (withRows.contains(document[field::doklad]))
                continue;
            const Record before = document;
            document.setValue(Poh1_z::typfa, Value(withoutRows));
            db.update(before, document);
        }
    };
}

/// A foreign document of the older registers, with its one payment, its paid state in its own currency.
Loader foreignDebts(const QString& source, const Table& target, const Table& payments,
                    std::function<bool(Run&, const SourceRecord&)> keptByCleaning)
{
    return {.source = source,
            .target = &target,
            .emptied = {&payments, &target},
            .keyWord = "doklad",
            .keyField = "Doklad",
            .emptyKey = unnumberedDocument,
            .repeatedKey = repeatedDocument,
            .renames = {{"konstsym", "DruDod"}, {"prijemce2", "KonPrij"}},
            .keptByCleaning = std::move(keptByCleaning),
            .closedPeriod = ClosedPeriod::Debts,
            .linksJournal = true,
            .convert =
                [](Run&, const SourceRecord& source, Record& document) {
                    document.set(field::zaplaceno, paidWithinACrown(source, "Castka", "ZaplCastka"));
                },
            .complete = [&payments](Run& run, const SourceRecord& source, Record& document,
                                    int) { addPayment(run, source, payments, document, "ZaplCastka"); }};
}

bool unpaidInItsCurrency(const SourceRecord& source)
{
    return unpaidByMoreThanOne(source, "Castka", "ZaplCastka");
}

/// An advance invoice that is not cancelled, and either unpaid or not yet settled by a final invoice.
bool openAdvance(Run&, const SourceRecord& source)
{
    return !source.flag("Zrusena") && (unpaidInItsCurrency(source) || source.text("KonecnaFa").isEmpty());
}

/// An advance invoice keeps no journal entry of its own.
Loader foreignAdvances(const QString& source, const Table& target, const Table& payments)
{
    Loader loader = foreignDebts(source, target, payments, openAdvance);
    loader.closedPeriod = ClosedPeriod::Plain;
    loader.linksJournal = false;
    return loader;
}

/// After a closing the year's cash of a currency is folded into its opening balance, in both currencies.
void convertCurrency(Run& run, const SourceRecord& source, Record& currency)
{
    if (!run.clean)
        return;
    foldYear(currency, Kurzy::pocstav, Kurzy::prijem, Kurzy::vydej, Kurzy::stav);
    foldYear(currency, Kurzy::pocstavkc, Kurzy::prijemkc, Kurzy::vydejkc, Kurzy::stavkc, source.number("RocZuctKc"));
    currency.set(Kurzy::roczuctkc, Decimal());
}

/// The home currency's row, whose rates are 1.
void addHomeCurrency(Run& run, const SourceTable&)
{
    Database& db = run.company.db;
    const QString home = run.company[UcetniMena];
    Record currency(Kurzy::table());
    for (const Record& listed : db.select(Query(Kurzy::table()).orderBy(idColumn)))
        if (listed[Kurzy::mena].toUpper() == home) {
            currency = listed;
            break;
        }
    const Record before = currency;
    currency.set(Kurzy::nazev, QString("Česká republika"))
        .set(Kurzy::mnozstvi, 1)
        .set(Kurzy::devizy, Decimal(1))
        .set(Kurzy::vprodej, Decimal(1))
        .set(Kurzy::vnakup, Decimal(1));
    if (currency.id() != 0)
        db.update(before, currency);
    else
        run.insert(currency.set(Kurzy::mena, home));
}

} // namespace

Loader currencies()
{
    return {.source = "Kurzy",
            .target = &Kurzy::table(),
            .emptied = {&Kurzyr::table(), &Kurzy::table()},
            .keptWithoutSource = true,
            .keyWord = "měna",
            .keyField = "Klic",
            .repeatedKey = "Tato měna je již zavedena!",
            .renames = {{"mena", "Klic"}},
            .convert = convertCurrency,
            .finish = addHomeCurrency};
}

Loader setOffs()
{
    return setOffsOf("Zapoc1", kolt::setOffs());
}

Loader foreignSetOffs()
{
    return setOffsOf("Zapoc1_z", kolt::foreignSetOffs());
}

Loader foreignCashBook()
{
    Loader loader = moneyDocuments("Poklad_z", Poklad_z::table());
    loader.convert = [](Run& run, const SourceRecord& source, Record& document) {
        pairByNumber(source, document);
        typeUntyped(run, source, document);
    };
    loader.refusals = [](Run& run, const Record& document) {
        QStringList refused = moneyRecord(run, kolt::foreignCashBook(), document);
        if (!run.company.db.exists(Kurzy::mena == document[Poklad_z::mena]))
            refused << "Měna " + document[Poklad_z::mena] + " neexistuje v Kurzovním lístku.";
        return refused;
    };
    return loader;
}

/// A paired foreign entry names its pairing by the predecessor's number of it.
Loader foreignStatements()
{
    Loader loader = moneyDocuments("Banka_z", Banka_z::table());
    loader.convert = [](Run&, const SourceRecord& source, Record& entry) {
        pairByNumber(source, entry, [](const SourceRecord& paired) {
            return "pův." + QString::number(paired.number("Kniha").toInt());
        });
        if (source.text("Uct").isEmpty())
            entry.set(Banka_z::uct, QString("B"));
        payOnEntryDate(entry);
    };
    // The older layout keeps no payment currency in the statements in crowns, whose register its foreign entries join.
    const auto joinHome = [](Run& run) {
        const SourceTable* home = run.folder.table("Banka");
        return home && !home->has("Pcastka", Type::Number);
    };
    loader.refusals = [joinHome](Run& run, const Record& entry) {
        QStringList refused = moneyRecord(run, kolt::foreignBankStatements(), entry) + unknownOwnAccount(run, entry);
        // The window of the foreign statements asks every entry for its partner.
        if (entry[field::ico].isEmpty() && !joinHome(run))
            refused << "IČO nemůže být prázdné!";
        return refused;
    };
    loader.finish = [joinHome](Run& run, const SourceTable& source) {
        if (!joinHome(run))
            tellPaidOnEntryDate(run, source, Banka_z::table());
    };
    return loader;
}

Loader foreignIssuedInvoices()
{
    Loader loader = foreignDebts("Poh1_z", Poh1_z::table(), Poh1p_z::table(), [](Run& run, const SourceRecord& source) {
        return unpaidInItsCurrency(source) || ofOpenJob(run, source);
    });
    // The predecessor's surcharge is an amount, where the invoice keeps the code of one.
    loader.apart = {"Prirazka"};
    loader.convert = convertForeignIssued;
    loader.finish = typedWithoutRows("Faktur_z", Poh1_z::table(), static_cast<int>(TypFa::BezRadku));
    return loader;
}

Loader foreignIssuedAdvances()
{
    Loader loader = foreignAdvances("Poh3_z", Poh3_z::table(), Poh3p_z::table());
    loader.apart = {"Prirazka"};
    loader.convert = convertForeignIssued;
    loader.finish = typedWithoutRows("Faktu3_z", Poh3_z::table(), static_cast<int>(TypZalohy::BezRadku));
    return loader;
}

/// The predecessor names a self-assessed invoice and its record of self-assessment otherwise.
Loader foreignReceivedInvoices()
{
    Loader loader = foreignDebts("Zav1_z", Zav1_z::table(), Zav1p_z::table(), [](Run& run, const SourceRecord& source) {
        return unpaidInItsCurrency(source) || ofOpenJob(run, source);
    });
    loader.renames.push_back({"dph", "Odna"});
    loader.renames.push_back({"dph_odna", "OdnaDokl"});
    return loader;
}

Loader foreignReceivedAdvances()
{
    return foreignAdvances("Zav3_z", Zav3_z::table(), Zav3p_z::table());
}

} // namespace kolt::predecessor

#include "books/transfer/predecessor/loader.h"

#include "base/error.h"
#include "base/reading.h"
#include "base/text.h"
#include "books/currency.h"
#include "books/debt/debt_rules.h"
#include "books/fields.h"
#include "books/ledger/journal.h"
#include "books/money/balances.h"
#include "books/money/checks.h"
#include "books/payments/payable_registers.h"
#include "books/transfer/predecessor/foreign.h"
#include "books/transfer/predecessor/run.h"
#include "books/vat/tax_advance_slots.h"
#include "books/vat/vat_document_type.h"
#include "books/vat/vat_slots.h"
#include "company/company.h"
#include "company/keys/currency.h"
#include "company/keys/vat.h"
#include "schema/advances.h"
#include "schema/bank.h"
#include "schema/jobs.h"
#include "schema/partners.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace kolt::predecessor {

namespace {

/// The lower half of an entry of the rows by their link, which holds the row's record number.
constexpr std::uint64_t numberBits = 0xffff'ffff;

/// A day of the predecessor's field is read as every outside day is: of the years 1900 to 2099.
void refuseFarDay(const Value& value, const ReadPlace& place)
{
    if (value.type() == Type::Date && !value.date().isEmpty())
        readDate(value.date().toIso(), place);
}

/// The source's field into the record's, or the reason why the field cannot hold it: a number too wide or with
/// places that it would lose, a text longer than the field, which would be cut, or with a control character, and a
/// text that is no number or day where the field keeps one. A value of another kind is another thing of the same
/// name, such as a day of payment beside a flag of being paid, and stays out.
void assign(Record& record, const ColumnInfo& info, const Value& value, const ReadPlace& place, QStringList& reasons)
{
    try {
        const auto held =
            value.type() == Type::Text ? readAs(value.text(), info.shape.type, place) : heldAs(value, info.shape.type);
        if (!held)
            return;
        const Value& taken = *held;
        if (info.shape.type == Type::Text) {
            readText(taken.text(), info.shape.width, place);
            // The text is stored as it stands, blanks about it and all.
            refuseControlCharacters(taken.text(), info.shape.width == 0, place);
        }
        if (info.shape.type == Type::Number)
            refuseRounding(taken, info.shape, place);
        if (info.shape.type == Type::Date)
            refuseFarDay(taken, place);
        record.setValue(info.column, taken);
    } catch (const Refusal& refusal) {
        reasons << refusal.text();
    }
}

/// A field of the source into a field of the record, or the reason why its value cannot be read.
void take(const SourceRecord& source, Record& record, const ColumnInfo& info, const QString& field,
          QStringList& reasons)
{
    if (const auto fault = source.fault(field))
        reasons << *fault;
    else
        assign(record, info, source[field], {source.table().name(), field}, reasons);
}

bool isOfClosedPeriod(const Run& run, const SourceRecord& source)
{
    const Date date = source.date("Datum");
    return run.clean || (!run.closing.isEmpty() && !date.isEmpty() && date <= run.closing);
}

void markClosedPeriod(Run& run, const Loader& loader, const SourceRecord& source, Record& record)
{
    if (loader.closedPeriod == ClosedPeriod::None)
        return;
    const bool closed = isOfClosedPeriod(run, source);
    if (loader.closedPeriod == ClosedPeriod::Debts) {
        record.set(field::stara, closed && !run.taxRecords);
        record.set(field::starde, run.taxRecords);
    } else {
        record.set(field::stara, closed);
    }
    if (record.table().has(field::id_denik))
        record.set(field::id_denik, loader.linksJournal && !closed ? postingOf(run, source, record) : Id(0));
}

/// Why a record is left out: each value that cannot be read, in the order of its fields, so that the one who mends
/// the predecessor's file mends the record at once. Where it has none, the first reason that refuses it; what follows
/// a value that cannot be read may come of the value's reading empty.
QString whyLeftOut(const SourceRecord& source, const QStringList& reasons)
{
    const QStringList faults = source.faults();
    return faults.isEmpty() ? reasons.front() : faults.join(' ');
}

/// A field by which a record names a partner, by his IČO; the fields that keep the partner's name beside it, the
/// first of them that the record's table has; and what the registers say of a partner that the code list lacks.
struct PartnerField {
    Column<QString> number;
    std::vector<Column<QString>> names;
    const char* unknown = "Firma nebyla nalezena v Číselníku organizací!";
};

const PartnerField partnerFields[] = {
    {field::ico, {Column<QString>("firma"), Column<QString>("organ"), Column<QString>("zakaznik")}},
    {Column<QString>("icoodb"), {Column<QString>("nazodb")}},
    {Column<QString>("icodod"), {Column<QString>("nazdod")}},
    {Column<QString>("icocel"), {Column<QString>("nazcel")}, "Celnice nebyla nalezena v Číselníku organizací!"},
    {Column<QString>("icovyr"), {Column<QString>("nazvyr")}},
};

/// What a record's table keeps of the partner whom a field names: the fields that keep his name, and the words in which
/// the record's checks tell that the code list lacks him. A document of receivables or payables whose partner the
/// field names keeps his name in its register's field, and its register's check names him as the register calls him.
struct PartnerNaming {
    std::vector<Column<QString>> names;
    QStringList unknown;
};

PartnerNaming namingIn(const Table& table, const PartnerField& partner)
{
    PartnerNaming naming{partner.names, {partner.unknown}};
    const PayableRegister* payable = payableRegisterOf(table);
    if (!payable || !(payable->documents == table))
        return naming;
    if (payable->ico.name() == partner.number.name())
        naming.names.push_back(payable->partner);
    for (const DebtCheck& check : payable->rules.checks)
        if (check.test == DebtCheck::KnownPartner && !check.text.isEmpty() &&
            check.field.value_or(payable->ico).name() == partner.number.name())
            naming.unknown << check.text;
    return naming;
}

/// What a record keeps of a partner whose card it lacks, by all the fields that name him: his name and address where
/// it holds an address, as the invoices keep them, his name where one of those fields' names holds it, or his number
/// alone.
QString keptOfPartner(const Record& record, const std::vector<PartnerNaming>& naming)
{
    const Table& table = record.table();
    const auto holds = [&](const Column<QString>& column) {
        return table.has(column) && !record[column].trimmed().isEmpty();
    };
    const QString subject = table.has(field::doklad) ? QString("doklad") : QString("záznam");
    if (holds(Column<QString>("i_ulice")) || holds(Column<QString>("i_misto")))
        return subject + " si ponechává název a adresu firmy tak, jak je uložil.";
    if (std::ranges::any_of(naming, [&](const PartnerNaming& by) { return std::ranges::any_of(by.names, holds); }))
        return subject + " si ponechává název firmy tak, jak jej uložil.";
    return subject + " si ponechává jen IČO firmy.";
}

/// A record that names a partner left out keeps what it stored of him, without his card. That is the one thing told
/// of the partner, once however many of the record's fields name him: that the code list lacks him, which the record's
/// checks find, is left unsaid where no other partner of the record that the code list lacks gives the same words.
void tellPartnersLeftOut(Run& run, const Record& record, QStringList& told)
{
    const KeySet& leftOut = run.leftOutOf(Cisico::table());
    // A partner of the number of one left out is that one's later twin.
    if (leftOut.isEmpty() || &record.table() == &Cisico::table())
        return;
    QSet<QString> unsaid, said;
    // A partner named by two fields, as a declaration's supplier and office, is one partner to mend, told in the order
    // in which the fields name the partners.
    std::vector<std::pair<QString, std::vector<PartnerNaming>>> named;
    for (const PartnerField& partner : partnerFields) {
        if (!record.table().has(partner.number))
            continue;
        const QString number = record[partner.number].trimmed();
        PartnerNaming naming = namingIn(record.table(), partner);
        if (leftOut.contains(number)) {
            auto found = std::ranges::find(named, number, &std::pair<QString, std::vector<PartnerNaming>>::first);
            if (found == named.end())
                found = named.insert(named.end(), {number, {}});
            unsaid.unite(QSet<QString>(naming.unknown.begin(), naming.unknown.end()));
            found->second.push_back(std::move(naming));
        } else if (!number.isEmpty() && !run.company.db.exists(Cisico::ico == number)) {
            said.unite(QSet<QString>(naming.unknown.begin(), naming.unknown.end()));
        }
    }
    for (const auto& [number, naming] : named)
        run.changes << QString("karta firmy IČO %1 nebyla převzata; %2").arg(number, keptOfPartner(record, naming));
    told.removeIf([&](const QString& text) { return unsaid.contains(text) && !said.contains(text); });
}

/// A record without its key is named by its place in the predecessor's table, which is where it is mended; so is a
/// later record named as one before it, beside the key, so that each of them is a line of its own.
QString keyOf(const Loader& loader, const SourceRecord& source, bool repeated = false)
{
    const QString value = source.table().has(loader.keyField) ? source.text(loader.keyField) : QString();
    const QString place = QString("(záznam %1)").arg(source.number());
    return loader.keyWord + " " + (value.isEmpty() ? place : repeated ? value + " " + place : value);
}

/// The journal that the run fills, as a line names the place in it: "účetním deníku", "peněžním deníku".
QString inTakenJournal(const Run& run)
{
    // The captions of both journals are an adjective and "deník".
    return takenJournal(run).documents.caption().toLower().replace("í deník", "ím deníku");
}

/// The money document pays a receivable or payable, whose number it names.
bool paysDebt(const Record& record)
{
    const Table& table = record.table();
    return table.has(field::sparovano) && table.has(field::spardoklad) && table.has(field::pv) &&
           record[field::sparovano] && !record[field::spardoklad].isEmpty();
}

/// Notes what the run stores while it lasts.
class Writing {
public:
    Writing(Run& run, std::vector<std::pair<const Table*, Id>>& written) : m_run(run) { run.written = &written; }
    ~Writing() { m_run.written = nullptr; }
    Writing(const Writing&) = delete;
    Writing& operator=(const Writing&) = delete;

private:
    Run& m_run;
};

/// A figure that a register keeps in crowns, and beside it in the document's currency where it keeps that, which the
/// books compute from the document's other figures.
struct Derived {
    Column<Decimal> home;
    Column<Decimal> own;
    /// The predecessor's names of the two.
    QString homeSource;
    QString ownSource;
    /// How the closing list says it was computed.
    QString how;
    Decimal (*compute)(const Record& document, const BreakdownFields& in);
};

/// In the order in which they are computed: the total before the advances adds what the advances took.
const Derived derivedFigures[] = {
    {field::zalohakcs, field::zalohacast, "ZalohaKcs", "ZalohaCast", "jako součet odečtených záloh a jejich daně",
     [](const Record& document, const BreakdownFields& in) { return in.readAdvances(document).total(); }},
    {field::zakladkcs, field::zakladcast, "ZakladKcs", "ZakladCast", "jako částka dokladu zvýšená o odečtené zálohy",
     [](const Record& document, const BreakdownFields& in) {
         return valueOr(document, in.total) + valueOr(document, in.advances);
     }},
    {field::zbyva, field::zbyvac, "Zbyva", "ZbyvaC", "jako částka bez zaplacené části",
     [](const Record& document, const BreakdownFields& in) {
         const auto& paid = &in == &inHomeCurrency ? field::zaplkcs : field::zaplcastka;
         return valueOr(document, in.total) - valueOr(document, paid);
     }},
};

/// A figure of a document in crowns and its twin in the document's currency.
struct CurrencyTwin {
    Column<Decimal> home;
    Column<Decimal> own;
    /// The predecessor's name of the twin: the register's own with the currency's C, where none is given.
    QString ownSource = {};
    /// Of a base less the deducted advances: the base and the advance in the document's currency that give it.
    std::optional<std::pair<Column<Decimal>, Column<Decimal>>> remainderOf = {};

    QString predecessorName() const
    {
        if (!ownSource.isEmpty())
            return ownSource;
        // The words of a breakdown's field, its slot and the currency's C, as the predecessor writes them.
        static const std::pair<const char*, const char*> words[] = {
            {"zaokzak", "ZaokZak"}, {"zaokdan", "ZaokDan"}, {"zakzal", "ZakZal"}, {"zaldan", "ZalDan"},
            {"zaloha", "Zaloha"},   {"zaklad", "Zaklad"},   {"dan", "Dan"}};
        QString name = own.name();
        for (const auto& [word, written] : words)
            if (name.startsWith(word)) {
                name.replace(0, qstrlen(word), written);
                break;
            }
        if (name.contains("osv"))
            name.replace("osv", "Osv");
        else
            name.replace("os", "Os");
        return name.left(name.size() - 1) + name.right(1).toUpper();
    }
};

/// Every figure that the documents keep in crowns and again in their own currency.
std::vector<CurrencyTwin> currencyTwins()
{
    const auto families = [](const BreakdownFields& side) {
        return std::array{side.base,        side.tax,        side.baseCorrection, side.taxCorrection,
                          side.advanceBase, side.advanceTax, side.remainingBase};
    };
    const auto home = families(inHomeCurrency);
    const auto own = families(inDocumentCurrency);
    std::vector<CurrencyTwin> twins;
    const auto add = [&](const SlotFields& inHome, const SlotFields& inOwn) {
        for (const Slot slot : allSlots)
            if (inHome.has(slot) &&
                std::ranges::none_of(twins, [&](const CurrencyTwin& twin) { return twin.home.sameName(inHome[slot]); }))
                twins.push_back({inHome[slot], inOwn[slot]});
    };
    for (std::size_t family = 0; family < home.size(); ++family)
        add(home[family], own[family]);
    // A tax advance keeps its slots under names of its own.
    add(advanceInHome.base, advanceInCurrency.base);
    add(advanceInHome.tax, advanceInCurrency.tax);
    for (CurrencyTwin& twin : twins)
        for (const Slot slot : allSlots)
            if (twin.own.sameName(inDocumentCurrency.remainingBase[slot]))
                twin.remainderOf.emplace(inDocumentCurrency.base[slot], inDocumentCurrency.advanceBase[slot]);
    twins.push_back({inHomeCurrency.total, inDocumentCurrency.total, "Castka"});
    twins.push_back({inHomeCurrency.rounding, inDocumentCurrency.rounding, "ZaokrouhC"});
    twins.push_back({inHomeCurrency.advances, inDocumentCurrency.advances, "ZalohaCast"});
    twins.push_back({inHomeCurrency.totalWithAdvances, inDocumentCurrency.totalWithAdvances, "ZakladCast"});
    twins.push_back({field::zaplkcs, field::zaplcastka, "ZaplCastka"});
    twins.push_back({field::zbyva, field::zbyvac, "ZbyvaC"});
    return twins;
}

/// "A", "A a B", "A, B a C".
QString listed(const QStringList& names)
{
    return names.size() < 2 ? names.value(0) : names.mid(0, names.size() - 1).join(", ") + " a " + names.last();
}

/// What a register keeps that the predecessor's table may lack, and that the books compute from what it has, as they
/// compute it for a typed document: its deducted advances, its total before them and what remains to be paid, a row's
/// unit price, the order of the rows, the figures in the document's currency of a document in crowns, and what the
/// register's own card computes. A missing one is never stored as a silent nought: what cannot be computed is told
/// with its document.
struct Computed {
    std::vector<const Derived*> figures;
    /// Those of the loader's own that the table lacks.
    std::vector<const ComputedFigure*> ownFigures;
    /// The bases less the deducted advances, which the tables of the releases that read no whole bases lack.
    bool remainingBases = false;
    ComputedRows rows;
    /// A twin in the document's currency that the table lacks beside its figure in crowns, and what the documents
    /// were given of it that is not nought.
    struct MissingTwin {
        CurrencyTwin twin;
        bool copied = false;   ///< the figure in crowns, to a document in crowns
        bool reckoned = false; ///< a remaining base of its base and advance, to a document in another currency
    };
    std::vector<MissingTwin> twins;
    /// The table tells each document's currency.
    bool keepsCurrency = false;

    Computed(const SourceTable& source, const Loader& loader, const std::vector<Rename>& renames,
             const SourceTable* rowSource)
        : rows(rowSource, loader.rows ? loader.rows->target : nullptr)
    {
        const Table& target = *loader.target;
        for (const Derived& derived : derivedFigures)
            if (target.has(derived.home) && !source.has(derived.homeSource))
                figures.push_back(&derived);
        for (const ComputedFigure& figure : loader.computed)
            if (!source.has(figure.source))
                ownFigures.push_back(&figure);
        if (!target.has(field::mena))
            return;
        // A table without the currency keeps its documents in crowns: those that the loader puts into the home
        // currency at the rate 1 take their twins as the documents in crowns of a table with it do.
        keepsCurrency = source.has("Mena", Type::Text);
        const auto renamed = [&](const AnyColumn& column) {
            return std::ranges::any_of(renames, [&](const Rename& rename) {
                return rename.target == column.name() && source.has(rename.source);
            });
        };
        const auto derivedHere = [&](const AnyColumn& column) {
            return std::ranges::any_of(figures, [&](const Derived* derived) { return derived->home.sameName(column); });
        };
        for (const CurrencyTwin& twin : currencyTwins())
            if (target.has(twin.home) && target.has(twin.own) && !source.has(twin.own.name()) && !renamed(twin.own) &&
                !derivedHere(twin.home))
                twins.push_back({twin});
        // The older layout's conversion gives the invoices of a table without the currency their bases less the
        // advances.
        if (!keepsCurrency)
            return;
        const Column<Decimal> remaining = inHomeCurrency.remainingBase[Slot::Basic];
        remainingBases = target.has(remaining) && !source.has(remainingBaseNames.back()) && !renamed(remaining);
    }

    /// The predecessor's names of the bases less the advances, as the releases that keep them name them.
    inline static const QStringList remainingBaseNames{"ZakZal0", "ZakZal5", "ZakZal22"};

    /// `told`: what the closing list says of the document; `reasons`: what refuses it, such as a figure too wide for
    /// its field.
    void intoHeader(const Company& company, const SourceRecord& source, const QString& predecessorTable, Record& record,
                    QStringList& told, QStringList& reasons)
    {
        // In crowns first: their twins follow as those of the other figures do.
        if (remainingBases)
            for (const Slot slot : allSlots)
                if (record.has(inHomeCurrency.remainingBase[slot]))
                    record.set(inHomeCurrency.remainingBase[slot],
                               valueOr(record, inHomeCurrency.base[slot]) -
                                   valueOr(record, inHomeCurrency.advanceBase[slot]));
        if (!twins.empty() && (keepsCurrency || atHomeRate(company, record))) {
            const bool inCrowns = isHomeCurrency(company, record[field::mena]);
            QStringList lacking;
            std::vector<AnyColumn> unknown;
            const auto isUnknown = [&](const AnyColumn& column) {
                return std::ranges::any_of(unknown, [&](const AnyColumn& each) { return each.sameName(column); });
            };
            for (MissingTwin& missing : twins) {
                const CurrencyTwin& twin = missing.twin;
                if (record[twin.home].isZero() || (!inCrowns && !record[twin.own].isZero()))
                    continue;
                if (inCrowns) {
                    // The register's conversion gives a document in crowns at the rate 1 most of them already.
                    if (record[twin.own].isZero())
                        record.set(twin.own, record[twin.home]);
                    missing.copied = missing.copied || record[twin.own] == record[twin.home];
                } else if (const auto& of = twin.remainderOf; of && !isUnknown(of->first) && !isUnknown(of->second)) {
                    record.set(twin.own, record[of->first] - record[of->second]);
                    missing.reckoned = true;
                } else {
                    unknown.push_back(twin.own);
                    lacking << twin.predecessorName();
                }
            }
            if (lacking.size() == 1)
                told << QString(
                            "tabulce %1 předchůdce chybí pole %2, které u dokladu v %3 nelze dopočítat z částek "
                            "v Kč; zůstává nulové. Doplňte je na kartě dokladu dřív, než doklad znovu uložíte: uložení "
                            "z rozpisu v měně počítá i částky v Kč.")
                            .arg(predecessorTable, lacking.front(), record[field::mena]);
            else if (!lacking.isEmpty())
                told << QString("tabulce %1 předchůdce chybí pole %2, která u dokladu v %3 nelze dopočítat z částek "
                                "v Kč; zůstávají nulová. Doplňte je na kartě dokladu dřív, než doklad znovu uložíte: "
                                "uložení z rozpisu v měně počítá i částky v Kč.")
                            .arg(predecessorTable, listed(lacking), record[field::mena]);
        }
        for (const Derived* derived : figures) {
            record.set(derived->home, derived->compute(record, inHomeCurrency));
            if (record.has(derived->own))
                record.set(derived->own, derived->compute(record, inDocumentCurrency));
        }
        for (const ComputedFigure* figure : ownFigures)
            try {
                record.set(figure->field, figure->compute(record, source));
            } catch (const Refusal& refusal) {
                reasons << refusal.text();
            }
    }

    /// What the closing list says of it, once for the table, by the captions of what was computed.
    void tell(Run& run, const Loader& loader, const SourceTable& source) const
    {
        const QString register_ = loader.target->caption();
        const auto captionOf = [](const Table& table, const auto& column) {
            return "„" + table.info(column).caption + "“";
        };
        const Table& target = *loader.target;
        for (const Derived* derived : figures) {
            const bool twin = target.has(derived->own);
            const QString computed = twin ? captionOf(target, derived->home) + " a " + captionOf(target, derived->own) +
                                                " jsou proto dopočteny"
                                          : captionOf(target, derived->home) + " je proto dopočteno";
            const QString fields = twin && !source.has(derived->ownSource)
                                       ? "pole " + derived->homeSource + " a " + derived->ownSource
                                       : "pole " + derived->homeSource;
            run.computed << QString("%1: tabulce %2 předchůdce chybí %3; %4 %5.")
                                .arg(register_, loader.source, fields, computed, derived->how);
        }
        for (const ComputedFigure* figure : ownFigures)
            run.computed << QString("%1: tabulka %2 předchůdce %3.").arg(register_, loader.source, figure->told);
        QStringList copied, reckoned;
        for (const MissingTwin& missing : twins) {
            if (missing.copied)
                copied << missing.twin.predecessorName();
            if (missing.reckoned)
                reckoned << missing.twin.predecessorName();
        }
        const QString home = run.company[UcetniMena];
        // A table that keeps no currency has none of the figures in it, under any name of the predecessor's.
        if (!keepsCurrency && !copied.isEmpty())
            run.computed << QString("%1: tabulka %2 předchůdce nevede měnu dokladů; doklady jsou proto v %3 v kurzu 1 "
                                    "a jejich částky v měně dokladu jsou dopočteny jako částky v Kč.")
                                .arg(register_, loader.source, home);
        else if (copied.size() == 1)
            run.computed << QString("%1: tabulce %2 předchůdce chybí pole %3; u dokladů v %4 je proto dopočteno jako "
                                    "jeho částka v Kč.")
                                .arg(register_, loader.source, copied.front(), home);
        else if (!copied.isEmpty())
            run.computed << QString("%1: tabulce %2 předchůdce chybí pole %3; u dokladů v %4 jsou proto dopočtena "
                                    "jako jejich částky v Kč.")
                                .arg(register_, loader.source, listed(copied), home);
        if (reckoned.size() == 1)
            run.computed << QString("%1: tabulce %2 předchůdce chybí pole %3; u dokladů v cizí měně je proto dopočteno "
                                    "jako základ v měně dokladu bez odečtených záloh.")
                                .arg(register_, loader.source, reckoned.front());
        else if (!reckoned.isEmpty())
            run.computed << QString("%1: tabulce %2 předchůdce chybí pole %3; u dokladů v cizí měně jsou proto "
                                    "dopočtena jako základy v měně dokladu bez odečtených záloh.")
                                .arg(register_, loader.source, listed(reckoned));
        if (remainingBases)
            run.computed << QString("%1: tabulce %2 předchůdce chybí pole %3; základy po odečtení záloh jsou proto "
                                    "dopočteny jako základy dokladu bez odečtených záloh.")
                                .arg(register_, loader.source, listed(remainingBaseNames));
        if (loader.rows)
            rows.tell(run, register_, loader.rows->source, *loader.rows->target);
    }
};

class Loading {
public:
    Loading(Run& run, const Loader& loader) : m_run(run), m_loader(loader), m_renames(loader.renames)
    {
        if (loader.releaseRenames)
            std::ranges::copy(loader.releaseRenames(run), std::back_inserter(m_renames));
    }

    void operator()(const SourceTable& source)
    {
        if (m_loader.flat)
            return takeFlat(source);
        const SourceTable* rowTable = m_loader.rows ? m_run.folder.table(m_loader.rows->source) : nullptr;
        m_computed.emplace(source, m_loader, m_renames, rowTable);
        if (m_loader.rows && !rowTable)
            throw Refusal(
                QString("Vedle tabulky %1 předchůdce chybí tabulka jejích řádků %2, bez které nelze načíst %3.")
                    .arg(m_loader.source, m_loader.rows->source, m_loader.subject));
        if (rowTable) {
            std::vector<UnlinkedRow> unlinked;
            m_rows.emplace(*rowTable, m_loader.rows->link, unlinked);
            // The header that lacks such a row comes without it, and the row is named by its link as it reads, by
            // which the bookkeeper finds its header.
            for (const UnlinkedRow& row : unlinked)
                m_run.leftOut.push_back(
                    {m_loader.target->caption(),
                     QString("řádek (záznam %1, %2 „%3“)").arg(row.number).arg(m_loader.rows->link.toLower(), row.link),
                     row.fault});
        }
        source.forEach([&](const SourceRecord& record) {
            if (isTaken(record))
                take(record, [&](const Record& written, QStringList& reasons) {
                    return rowTable ? rowsOf(record, *rowTable, written, reasons) : Records();
                });
        });
        if (m_anyTaken)
            m_computed->tell(m_run, m_loader, source);
    }

private:
    using RowMaker = std::function<Records(const Record& written, QStringList& reasons)>;

    bool isTaken(const SourceRecord& record)
    {
        if (!m_run.step())
            throw StoppedByUser();
        // What a record that cannot be read whole would be taken by cannot be told: it is taken, to be left out
        // with why.
        if (!record.isReadable())
            return true;
        if (m_loader.takes && !m_loader.takes(record))
            return false;
        return !m_run.clean || !m_loader.keptByCleaning || m_loader.keptByCleaning(m_run, record);
    }

    /// The records in the order of their documents' numbers, each document made of those of its number that are
    /// taken. Only the numbers are held for the order, and each record is read again as its turn comes, so that a
    /// table of a million rows takes little memory. A record whose number cannot be read belongs to no document that
    /// could be told: it is a document of its own, which its number leaves out, named by its place.
    void takeFlat(const SourceTable& source)
    {
        const FlatRows& flat = *m_loader.flat;
        std::vector<std::pair<QString, int>> order;
        std::vector<int> alone;
        source.forEach([&](const SourceRecord& record) {
            if (record.fault(flat.number))
                alone.push_back(record.number());
            else
                order.emplace_back(record.text(flat.number), record.number());
        });
        std::ranges::stable_sort(order, {}, &std::pair<QString, int>::first);
        const ComputedRows computed(&source, flat.target, flat.prices, true);
        std::vector<SourceRecord> document;
        const auto takeDocument = [&] {
            if (!document.empty())
                take(document.front(), [&](const Record& written, QStringList& reasons) {
                    Records rows;
                    for (const SourceRecord& record : document) {
                        const std::size_t first = rows.size();
                        rows.push_back(rowOf(record, *flat.target, written, reasons));
                        if (flat.convert)
                            flat.convert(m_run, record, rows);
                        // The conversion takes the amounts under the register's names, and may make a second row.
                        for (std::size_t at = first; at < rows.size(); ++at)
                            computed.intoRow(rows[at], static_cast<int>(at) + 1);
                    }
                    return rows;
                });
            document.clear();
        };
        for (const int at : alone)
            if (const SourceRecord record = *source.record(at); isTaken(record)) {
                document.push_back(record);
                takeDocument();
            }
        for (const auto& [number, at] : order) {
            const SourceRecord record = *source.record(at);
            if (!isTaken(record))
                continue;
            if (!document.empty() && document.front().text(flat.number) != number)
                takeDocument();
            document.push_back(record);
        }
        takeDocument();
        if (m_anyTaken)
            computed.tell(m_run, m_loader.target->caption(), m_loader.source, *flat.target);
    }

    void take(const SourceRecord& source, const RowMaker& makeRows)
    {
        Record record(*m_loader.target);
        QStringList& reasons = m_run.reasons;
        reasons.clear();
        m_run.changes.clear();
        QStringList& told = m_run.toTell;
        told.clear();
        copyByName(source, record, m_renames, reasons, m_loader.apart);
        if (!m_loader.emptyKey.isEmpty() && source.text(m_loader.keyField).isEmpty())
            reasons << m_loader.emptyKey;
        markClosedPeriod(m_run, m_loader, source, record);
        if (m_loader.convert)
            m_loader.convert(m_run, source, record);
        if (m_computed)
            m_computed->intoHeader(m_run.company, source, m_loader.source, record, told, reasons);
        // History is taken as it was: what its register's window would refuse is told, and mended there.
        if (m_loader.refusals)
            told << m_loader.refusals(m_run, record);
        tellPartnersLeftOut(m_run, record, told);
        bool namedAsFirst = false;
        const bool repeated = refuseRepeatedKey(source, namedAsFirst);
        Records rows = makeRows(record, reasons);
        if (m_loader.summarize)
            m_loader.summarize(m_run, record, rows);
        // A record that cannot be stored as it came is left out with its rows, and named by what refuses it first;
        // the rest of the run goes on.
        if (!reasons.isEmpty())
            return leaveOut(source, record, repeated, namedAsFirst);
        if (m_loader.mergedInto && m_loader.mergedInto(m_run, source, record))
            return keep(source);
        std::vector<std::pair<const Table*, Id>> written;
        {
            const Writing writing(m_run, written);
            m_run.insert(record);
            for (Record& row : rows) {
                row.set(field::id_hlava, record.id());
                m_run.insert(row);
            }
            if (m_loader.complete)
                m_loader.complete(m_run, source, record, static_cast<int>(rows.size()));
        }
        // What its payment or its lines cannot hold leaves out the record written already, and all that it wrote.
        if (!reasons.isEmpty()) {
            takeBack(source, record, written);
            return leaveOut(source, record);
        }
        m_anyTaken = true;
        keep(source);
    }

    /// The record is in the books: its key is taken, and a later record of it is the one that comes twice, also
    /// where an earlier one of the key was left out.
    void keep(const SourceRecord& source)
    {
        const QString& field = m_loader.uniqueField.isEmpty() ? m_loader.keyField : m_loader.uniqueField;
        if (const QString key = m_loader.repeatedKey.isEmpty() ? QString() : source.text(field); !key.isEmpty()) {
            const QString name = source.table().has(m_loader.keyField) ? source.text(m_loader.keyField) : QString();
            m_keys.insert(key, name);
            if (auto leftOut = m_run.leftOutKeys.find(m_loader.target); leftOut != m_run.leftOutKeys.end())
                leftOut->remove(name);
        }
        tell(source);
    }

    /// Each thing told of a record once, in the order it was found; what it lost of what it named follows the list.
    void tell(const SourceRecord& source)
    {
        QStringList told = m_run.toTell;
        told.removeDuplicates();
        for (const QString& text : told)
            m_run.told.push_back({m_loader.target->caption(), keyOf(m_loader, source), text});
        for (const QString& change : m_run.changes)
            m_run.differences << RefusedRecord{m_loader.target->caption(), keyOf(m_loader, source), change}.line();
    }

    /// Whether a record of the key was taken before, which keeps the key; `named` tells whether it is named as that
    /// one is.
    bool refuseRepeatedKey(const SourceRecord& source, bool& named)
    {
        const QString& field = m_loader.uniqueField.isEmpty() ? m_loader.keyField : m_loader.uniqueField;
        const QString key = m_loader.repeatedKey.isEmpty() ? QString() : source.text(field);
        if (key.isEmpty())
            return false;
        const QString name = source.table().has(m_loader.keyField) ? source.text(m_loader.keyField) : QString();
        if (const auto first = m_keys.constFind(key); first != m_keys.cend()) {
            m_run.reasons << m_loader.repeatedKey;
            named = *first == name;
            return true;
        }
        return false;
    }

    /// Removes what a record had stored before its completion refused it, and forgets what the run noted of it.
    void takeBack(const SourceRecord& source, const Record& record,
                  const std::vector<std::pair<const Table*, Id>>& written)
    {
        for (auto each = written.rbegin(); each != written.rend(); ++each)
            m_run.company.db.remove(*each->first, each->second);
        if (m_run.journal.value(source.number()) == record.id())
            m_run.journal.erase(source.number());
        for (std::vector<Deduction>* noted : {&m_run.issuedDeductions, &m_run.receivedDeductions})
            if (!noted->empty() && noted->back().invoice == record.id())
                noted->pop_back();
    }

    /// A record left out, named with its reason. A later record of a key that came before leaves the key to the
    /// first one, which is what the records that name the key find.
    void leaveOut(const SourceRecord& source, const Record& record, bool repeated = false, bool namedAsFirst = false)
    {
        const QString caption = m_loader.target->caption();
        m_run.leftOut.push_back({caption, keyOf(m_loader, source, namedAsFirst), whyLeftOut(source, m_run.reasons)});
        const QString key = source.table().has(m_loader.keyField) ? source.text(m_loader.keyField) : QString();
        if (repeated)
            leaveOutTwin(source, key, namedAsFirst);
        else if (!key.isEmpty() && keysAreAsked())
            m_run.leftOutKeys[m_loader.target].insert(key);
        // Its posting stays in the journal, as the predecessor's accounts hold it.
        if (keepsPosting(source, record))
            m_run.differences << RefusedRecord{caption, keyOf(m_loader, source, namedAsFirst),
                                               QString("jeho zápis v %1 byl převzat i bez něj. Zapíšete-li doklad "
                                                       "znovu, nezaúčtujte jej podruhé.")
                                                   .arg(inTakenJournal(m_run))}
                                     .line();
        if (paysDebt(record))
            m_run.leftOutPayers.push_back(
                {paidDirectionOf(record, record[field::pv]), record[field::doklad], record[field::spardoklad]});
        for (const Balances* balances : {&cashBalances(), &foreignCashBalances(), &bankBalances()})
            if (&balances->documents == m_loader.target || &balances->documents == joinedRegister(*m_loader.target))
                m_run.leftOutAccounts.insert({m_loader.target, record[balances->key]});
        if (m_loader.leftOut)
            m_loader.leftOut(m_run, source, record);
    }

    /// Whether the records of other registers, or the register's own rows, ask for the keys of its records left out:
    /// a million records left out of any other register hold no million keys.
    bool keysAreAsked() const
    {
        const Table& target = *m_loader.target;
        return m_loader.rows || payableRegisterOf(target) || &target == &Cisico::table() || &target == &Zak1::table() ||
               &target == &Danzal::table();
    }

    /// Whether the journal keeps a posting of the record left out: the entry that it names, or, where its link to the
    /// entry cannot be read, an entry of its kind and number.
    bool keepsPosting(const SourceRecord& source, const Record& record) const
    {
        if (!record.table().has(field::id_denik) || !postsToTakenJournal(m_run, record))
            return false;
        if (record[field::id_denik] != 0)
            return true;
        if (!m_loader.linksJournal || !source.table().has("Denik") || !source.fault("Denik") ||
            record[field::doklad].isEmpty())
            return false;
        Filter entry = field::doklad == record[field::doklad];
        if (record.table().has(field::druh) && !record[field::druh].isEmpty())
            entry = entry && field::druh == record[field::druh];
        return m_run.company.db.exists(Query(takenJournal(m_run).documents).where(entry));
    }

    /// A later record of a key taken before: its rows are told, and what paid it does not pay the one taken.
    void leaveOutTwin(const SourceRecord& source, const QString& key, bool namedAsFirst)
    {
        tellRowsOfRepeated(source, key);
        if (payableRegisterOf(*m_loader.target) && source.table().has("ZaplKcs") && !source.number("ZaplKcs").isZero())
            m_run.leftOutTwins.push_back({m_loader.target, key, keyOf(m_loader, source, namedAsFirst).section(' ', 1),
                                          source.table().has("ZaplDok") ? source.text("ZaplDok") : QString()});
    }

    /// The rows name their header by its number alone, so that those of two headers of one number cannot be told
    /// apart: all of them came under the first, which was taken, and the list says so once.
    void tellRowsOfRepeated(const SourceRecord& source, const QString& key)
    {
        if (!m_rows || key.isEmpty() || !m_rows->contains(key) || m_run.leftOutOf(*m_loader.target).contains(key) ||
            m_rowsTold.contains(key))
            return;
        m_rowsTold.insert(key);
        m_run.differences << RefusedRecord{m_loader.target->caption(), keyOf(m_loader, source),
                                           "doklad s tímto číslem je v souboru vícekrát; řádky dokladů tohoto čísla "
                                           "byly převzaty k prvnímu z nich; zkontrolujte je."}
                                 .line();
    }

    Records rowsOf(const SourceRecord& header, const SourceTable& rowTable, const Record& written, QStringList& reasons)
    {
        const RowsOf& described = *m_loader.rows;
        Records rows;
        for (const int number : m_rows->of(header.text(described.link))) {
            const auto source = rowTable.record(number);
            Record& row = rows.emplace_back(rowOf(*source, *described.target, written, reasons));
            m_computed->rows.intoRow(row, static_cast<int>(rows.size()));
            if (described.convert)
                described.convert(m_run, *source, row);
        }
        return rows;
    }

    Run& m_run;
    const Loader& m_loader;
    /// The loader's renames and those of the predecessor's release.
    std::vector<Rename> m_renames;
    std::optional<RowsByLink> m_rows;
    /// The keys taken so far, where the register's key is unique, with the names of the records that took them.
    QHash<QString, QString> m_keys;
    /// The numbers whose rows came under the first of their documents, as the list has told them.
    QSet<QString> m_rowsTold;
    /// What the tables lack and the books compute; none for a flat table, whose rows its walk computes.
    std::optional<Computed> m_computed;
    bool m_anyTaken = false;
};

} // namespace

RowsByLink::RowsByLink(const SourceTable& rows, QString link, std::vector<UnlinkedRow>& unlinked)
    : m_table(rows), m_link(std::move(link))
{
    m_rows.reserve(rows.recordCount());
    rows.forEach([&](const SourceRecord& row) {
        if (const auto fault = row.fault(m_link))
            unlinked.push_back({row.number(), shortened(asItReads(row, m_link), 40), *fault});
        else
            m_rows.push_back(hashOf(row.text(m_link)) | static_cast<std::uint32_t>(row.number()));
    });
    m_rows.shrink_to_fit();
    std::ranges::sort(m_rows);
}

std::vector<int> RowsByLink::of(const QString& header) const
{
    std::vector<int> found;
    const std::uint64_t hash = hashOf(header);
    for (auto row = std::ranges::lower_bound(m_rows, hash); row != m_rows.end() && (*row & ~numberBits) == hash;
         ++row) {
        const auto number = static_cast<int>(*row & numberBits);
        if (m_table.record(number)->text(m_link) == header)
            found.push_back(number);
    }
    return found;
}

bool RowsByLink::contains(const QString& header) const
{
    return !of(header).empty();
}

std::uint64_t RowsByLink::hashOf(const QString& link)
{
    return std::uint64_t(qHash(link, std::size_t(0)) & numberBits) << 32;
}

const std::vector<UnitPrices> invoiceRowPrices{
    {{field::cena}, field::kcs, field::pocet, "Kcs", "z částky řádku a jeho počtu"}};

ComputedRows::ComputedRows(const SourceTable* source, const Table* rows, const std::vector<UnitPrices>& prices,
                           bool flat)
    : flat(flat)
{
    if (!source)
        return;
    order = rows->has(field::pc) && !source->has("Pc");
    for (UnitPrices lacking : prices) {
        std::erase_if(lacking.prices,
                      [&](const Column<Decimal>& price) { return !rows->has(price) || source->has(price.name()); });
        if (!lacking.prices.empty() && rows->has(lacking.amount) && rows->has(lacking.quantity) &&
            source->has(lacking.amountSource))
            unitPrices.push_back(std::move(lacking));
    }
}

void ComputedRows::intoRow(Record& row, int position) const
{
    for (const UnitPrices& unit : unitPrices) {
        const Decimal amount = row[unit.amount];
        const Decimal quantity = row[unit.quantity];
        for (const Column<Decimal>& price : unit.prices)
            row.set(price, quantity.isZero() ? amount : amount / quantity);
    }
    if (order)
        row.set(field::pc, position);
}

void ComputedRows::tell(Run& run, const QString& register_, const QString& source, const Table& rows) const
{
    const auto captionOf = [&](const auto& column) { return "„" + rows.info(column).caption + "“"; };
    for (const UnitPrices& unit : unitPrices) {
        // A table of rows of their own lacks each by the name that would have brought it, written as the predecessor
        // writes names.
        QStringList names, captions;
        for (const Column<Decimal>& price : unit.prices) {
            names << price.name().left(1).toUpper() + price.name().mid(1);
            captions << captionOf(price);
        }
        const bool one = unit.prices.size() == 1;
        const QString lacks = flat ? QString("tabulka %1 předchůdce nevede ceny řádků za jednotku").arg(source)
                                   : QString("tabulce %1 předchůdce chybí pole %2").arg(source, listed(names));
        run.computed << QString("%1: %2; %3 řádků %4 %5.")
                            .arg(register_, lacks, listed(captions),
                                 one ? "je proto dopočtena" : "jsou proto dopočteny", unit.how);
    }
    if (order) {
        const QString lacks = flat ? QString("tabulka %1 předchůdce nevede pořadí řádků v dokladu").arg(source)
                                   : QString("tabulce %1 předchůdce chybí pole Pc").arg(source);
        run.computed << QString("%1: %2; %3 řádků je proto dáno jejich pořadím v tabulce.")
                            .arg(register_, lacks, captionOf(field::pc));
    }
}

void takeShared(Record& record, const Record& from)
{
    for (const ColumnInfo& info : record.table().columns()) {
        if (!from.table().has(info.column) || info.name == "id")
            continue;
        const Value value = from.value(info.column);
        const bool isText = info.shape.type == Type::Text && value.type() == Type::Text;
        record.setValue(info.column, isText ? Value(info.shape.cut(value.text())) : value);
    }
}

Record rowOf(const SourceRecord& source, const Table& rows, const Record& header, QStringList& reasons)
{
    Record row(rows);
    takeShared(row, header); // the record's own values, which come whole or are refused, follow
    copyByName(source, row, {}, reasons);
    row.setValue(idColumn, Value(Id(0)));
    return row;
}

void copyByName(const SourceRecord& source, Record& record, const std::vector<Rename>& renames, QStringList& reasons,
                const QStringList& apart)
{
    for (const auto& [info, position] : source.table().matches(record.table())) {
        if (info->name == "id" || info->name == "id_hlava" || apart.contains(info->name, Qt::CaseInsensitive))
            continue;
        if (const auto fault = source.fault(position))
            reasons << *fault;
        else
            assign(record, *info, source.at(position), {source.table().name(), info->name}, reasons);
    }
    copyRenamed(source, record, renames, reasons);
    // A value that cannot be read leaves its record out also where a conversion alone reads it.
    for (const QString& fault : source.faults())
        if (!reasons.contains(fault))
            reasons << fault;
}

void copyRenamed(const SourceRecord& source, Record& record, const std::vector<Rename>& renames, QStringList& reasons)
{
    for (const Rename& rename : renames)
        if (const ColumnInfo* info = record.table().find(rename.target); info && source.table().has(rename.source))
            take(source, record, *info, rename.source, reasons);
}

Id journalDocument(const Run& run, const SourceRecord& source)
{
    const int entry = source.number("Denik").toInt();
    return entry > 0 ? run.journal.value(entry) : 0;
}

bool postsToTakenJournal(const Run& run, const Record& document)
{
    return &journalOf(run.company, document).documents == &takenJournal(run).documents;
}

Id postingOf(Run& run, const SourceRecord& source, const Record& document)
{
    if (run.leftOutEntries.contains(source.number("Denik").toInt()) && postsToTakenJournal(run, document))
        run.changes << QString("jeho zápis v %1 nebyl převzat, proto je převzat nezaúčtovaný. Zaúčtujte jej znovu.")
                           .arg(inTakenJournal(run));
    return journalDocument(run, source);
}

bool belongsTo(Kept kept, const Run& run)
{
    switch (kept) {
    case Kept::Always:
        return true;
    case Kept::InLedgers:
        return run.pelmar || run.taxRecords;
    case Kept::InFullLedger:
        return run.pelmar && !run.taxRecords;
    case Kept::InTaxRecords:
        return run.taxRecords;
    case Kept::ByPelmar:
        return run.pelmar;
    }
    return false;
}

bool readsForSettings(Run& run, const SourceRecord& record, const QString& register_, const std::function<void()>& read)
{
    const auto leaveOut = [&](const QString& why) {
        run.settingsLeftOut.push_back({register_, QString("záznam %1").arg(record.number()), why});
        return false;
    };
    if (!record.isReadable()) {
        // Each named by its field, a day's and a number's too, as the configuration's values are.
        QStringList faults;
        for (const DbfField& field : record.table().file().fields())
            if (const auto fault = unreadable(record, field.name))
                faults << *fault;
        return leaveOut(faults.join(' '));
    }
    try {
        read();
        return true;
    } catch (const Refusal& refusal) {
        return leaveOut(refusal.text());
    }
}

Loader about(const QString& subject, Loader loader, const QString& loading)
{
    loader.subject = subject;
    loader.loading = loading;
    return loader;
}

/// A predecessor's table that lacks what the loader must read cannot be taken over: the run stops, and the company
/// stays as it was.
void refuseMissingFields(const Run& run, const Loader& loader, const SourceTable& source)
{
    QStringList missing;
    for (const QString& field : run.clean ? loader.required + loader.requiredByCleaning : loader.required)
        if (!source.has(field))
            missing << field;
    if (missing.isEmpty())
        return;
    throw Refusal(
        QString("Tabulce %1 předchůdce chybí pole %2, bez %3 nelze načíst %4.")
            .arg(loader.source, missing.join(", "), missing.size() == 1 ? "kterého" : "kterých", loader.subject));
}

/// The words of the second bar: "Načítám" and the subject while a table loads, "Čistím" and the subject where the
/// predecessor's table is missing, or the loader's own words.
QString partText(const Loader& loader, bool sourceThere)
{
    if (sourceThere)
        return loader.loading.isEmpty() ? "Načítám " + loader.subject + "..." : loader.loading;
    // A register that the predecessor does not keep at all is filled in the words of its own.
    const bool filled = loader.source.isEmpty() && !loader.loading.isEmpty();
    return filled ? loader.loading : "Čistím " + loader.subject + "...";
}

/// Empties a register that the run fills anew. Where the run keeps the company's own journal, a document that goes
/// takes its posting with it: the journal keeps no entry of a document that the predecessor's has replaced. The run
/// counts the accounts' turnovers anew at its end.
void emptyTarget(Run& run, const Table& table)
{
    Company& company = run.company;
    Database& db = company.db;
    if (!belongsTo(Kept::InLedgers, run) && table.has(field::id_denik))
        for (const Record& document : db.select(Query(table).where(field::id_denik != Id(0)))) {
            const Journal journal = journalOf(company, document, postedInArchive(company, db, document));
            const Id entry = document[field::id_denik];
            db.remove(Query(journal.lines).where(field::id_hlava == entry));
            db.remove(journal.documents, entry);
        }
    db.remove(Query(table));
}

void load(Run& run, const Loader& loader)
{
    if (!belongsTo(loader, run))
        return;
    if (loader.work) {
        run.beginPart(partText(loader, run.folder.pathOf(loader.source).has_value()));
        loader.work(run);
        run.endPart();
        return;
    }
    const SourceTable* source = run.folder.table(loader.source);
    if (!source) {
        run.beginPart(partText(loader, false));
        if (!loader.keptWithoutSource)
            for (const Table* table : loader.emptied)
                emptyTarget(run, *table);
        if (loader.withoutSource)
            loader.withoutSource(run);
        run.endPart();
        return;
    }
    refuseMissingFields(run, loader, *source);
    const QString loading = partText(loader, true);
    run.beginPart(loader.opening.isEmpty() ? loading : loader.opening, source->recordCount());
    if (!loader.opening.isEmpty()) {
        run.partText = loading;
        if (run.bars.step)
            run.bars.step(loading, 0);
    }
    for (const Table* table : loader.emptied)
        emptyTarget(run, *table);
    Loading(run, loader)(*source);
    if (loader.finish)
        loader.finish(run, *source);
    run.endPart(loader.ending.step, loader.ending.whole);
}

bool unpaidByMoreThanOne(const SourceRecord& source, const QString& amount, const QString& paid)
{
    return (source.number(amount) - source.number(paid)).abs() > Decimal(1);
}

bool ofOpenJob(const Run& run, const SourceRecord& source)
{
    const QString job = source.text("Zakazka");
    // A job left out may be open: a cleaning keeps its documents rather than lose them.
    return !job.isEmpty() && (run.openJobs.contains(job) || run.leftOutOf(Zak1::table()).contains(job));
}

bool atHomeRate(const Company& company, const Record& document)
{
    const Table& table = document.table();
    return table.has(field::mena) && table.has(field::kurz) && isHomeCurrency(company, document[field::mena]) &&
           document[field::kurz] == Decimal(1);
}

void addPayment(Run& run, const SourceRecord& source, const Table& payments, Record& document, const QString& paid)
{
    if (source.number(paid).isZero())
        return;
    Record payment(payments);
    copyByName(source, payment, {{"zapldatum", "Zaplaceno"}, {"zapldoklad", "ZaplDok"}}, run.reasons);
    payment.set(field::id_hlava, document.id()).set(field::zaplkcs, source.number("ZaplKcs"));
    // The one payment is what the document says was paid of it, also in its currency.
    const bool inCurrency = payments.has(field::zaplcastka) && document.table().has(field::zaplcastka);
    if (inCurrency && atHomeRate(run.company, document) && payment[field::zaplcastka].isZero())
        payment.set(field::zaplcastka, document[field::zaplcastka]);
    // A payment in the home currency is at the rate 1, as the payments' page gives it; one in another currency keeps
    // the rate it came with, none where the predecessor keeps none.
    if (payments.has(field::zaplkurz) && payment[field::zaplkurz].isZero() &&
        isHomeCurrency(run.company, valueOr(document, field::mena)))
        payment.set(field::zaplkurz, Decimal(1));
    if (const QString way = source.text("ZaplDok").left(3).toUpper(); way == "HOT" || way == "POK")
        payment.set(field::zaplzpusob, QString("Pokladna"));
    run.insert(payment);
    // The document's last payment is the one.
    if (document.table().has(field::dplatby) && document[field::dplatby] != payment[field::zapldatum]) {
        const Record before = document;
        document.set(field::dplatby, payment[field::zapldatum]);
        run.company.db.update(before, document);
    }
}

void payOnEntryDate(Record& entry)
{
    if (entry[field::paidOn].isEmpty())
        entry.set(field::paidOn, entry[field::datum]);
}

void tellPaidOnEntryDate(Run& run, const SourceTable& source, const Table& entries)
{
    if (source.has("Zaplaceno") || !run.company.db.exists(Query(entries)))
        return;
    run.computed << QString("%1: tabulka %2 předchůdce nevede den zaplacení; „%3“ je proto dáno datem zápisu.")
                        .arg(entries.caption(), source.name(), entries.info(field::paidOn).caption);
}

void pairByNumber(const SourceRecord& source, Record& document,
                  const std::function<QString(const SourceRecord&)>& pairedAs)
{
    const bool paired = source.number("Kniha") != Decimal();
    const QString number = !paired ? QString() : pairedAs ? pairedAs(source) : source.text("Variabil");
    document.set(field::sparovano, paired).set(field::spardoklad, number);
}

void takeName(const SourceRecord& source, Record& record)
{
    const QString name = source.text("Jmeno").trimmed();
    const QStringList words = name.contains(' ') ? name.split(' ') : QStringList{name};
    record.set(Column<QString>("prijmeni"), words.value(0))
        .set(Column<QString>("jmeno"), words.value(1))
        .set(Column<QString>("titul"), words.value(2));
}

QStringList moneyRecord(Run& run, const MoneyRegister& book, const Record& incoming)
{
    Record header = incoming;
    Records rows;
    const MoneyDocument document{run.company, book, header, rows, preferredAnswers()};
    return textsOf(moneyRecordRefusals(document, {.archive = incoming[field::stara], .registersSale = false}));
}

QStringList unknownOwnAccount(Run& run, const Record& entry)
{
    if (run.company.db.exists(Banucty::uct == entry[field::uct]))
        return {};
    return {"Bankovní účet " + entry[field::uct] + " není v číselníku bankovních účtů."};
}

void foldYear(Record& record, const Column<Decimal>& opening, const Column<Decimal>& in, const Column<Decimal>& out,
              const Column<Decimal>& balance, const Decimal& more)
{
    const Decimal start = record[opening] + record[in] - record[out] + more;
    record.set(opening, start).set(in, Decimal()).set(out, Decimal()).set(balance, start);
}

void payInAccountCurrency(const Run& run, Record& entry)
{
    if (entry[field::pmena].isEmpty())
        entry.set(field::pmena, entry[field::mena]);
    if (entry[field::pcastka].isZero())
        entry.set(field::pcastka, entry[field::castka]);
    entry.set(field::devizovy, entry[field::devizovy] || entry[field::mena].toUpper() != run.company[UcetniMena] ||
                                   entry[field::kurz] != Decimal(1));
}

void typeUntyped(const Run& run, const SourceRecord& source, Record& document)
{
    if (source.isBlank("Ex"))
        document.set(field::ex, VatDocumentType::usual(run.company[lVrkPlatceDph]).code());
}

QString rateText(const Decimal& rate)
{
    return QString::number(rate.toInt()).rightJustified(2);
}

bool isExemptType(const QString& type)
{
    const QString code = type.trimmed().leftJustified(2, ' ', true);
    return code == "MT" || code == "PO" || code == "D2" || code.startsWith('U') || code.startsWith('E') ||
           code.startsWith('C');
}

} // namespace kolt::predecessor

/*
 * Builds the default document kinds as `Cisdokl` records from one constant table. documentKinds()
 * fills in the code, group, series and name of each row, then either accounts or a tax-records
 * column, and last the codes of related kinds. The later steps read the group and the code back
 * from the record, so these must be set first. The same table also answers paysDebts(), which
 * therefore needs no database and no records.
 */
#include "schema/kinds.h"
#include "company/starter/records.h"

namespace kolt::starter {

namespace {

/// The sides on which a kind posts to the VAT accounts.
enum Vat { NoVat, Output, Input, SelfAssessed };

/// In place of a column: a payment goes into the columns of the document that it pays.
constexpr std::string_view ofPaidDocument = "*";

// One row of the table below. The trailing members have defaults, so a kind that is not posted,
// such as `SI`, gives just its first four values.
struct Kind {
    // The key by which relatedKinds() and paysDebts() find a kind, so it has to be unique and a
    // change here must be repeated there.
    const char* code;
    // Shared by several kinds: FV, FVO and FZV are all in group `FV`. setAccounts() chooses the
    // accounts of advances by it.
    const char* group;
    // Where it is not empty, it has to be one of the codes in numberSeries(). Several kinds may
    // draw on one series, as the cash kinds do on `POK`.
    const char* series;
    const char* name;
    const char* debit = "";
    const char* credit = "";
    // Takes effect with accounts only; with tax records documentKinds() never reads it.
    Vat vat = NoVat;
    // A code from taxRecordsColumns(), `ofPaidDocument`, or empty for a kind that enters no
    // column. As a string_view it is compared by its characters; two `const char*` would be
    // compared by address.
    std::string_view column = "";
};

// The order of the rows is kept in the records. Codes, series and columns are plain text that the
// compiler does not check against the other tables, so a renamed one has to be followed through by
// hand.
constexpr Kind kinds[] = {
    // Receivables and payables
    {"FV", "FV", "FV1", "Vydaná faktura - služby", "311000", "602000", Output, "2.02."},
    {"FVO", "FV", "FV1", "Vydaná faktura - zboží", "311000", "604000", Output, "2.01."},
    {"FZV", "FV", "FZV", "Vydaná zálohová faktura", "311000", "324000", Output, "2.02."},
    {"OV", "OV", "OVY", "Ostatní pohledávka", "315000", "648000", Output, "2.03."},
    {"FP", "FP", "FPR", "Přijatá faktura - služby", "518000", "321000", Input, "3.05."},
    {"FPM", "FP", "FPR", "Přijatá faktura - materiál", "501000", "321000", Input, "3.01."},
    {"FPO", "FP", "FPR", "Přijatá faktura - zboží", "131000", "321000", Input, "3.02."},
    {"FZP", "FP", "FZP", "Přijatá zálohová faktura", "314000", "321000", Input, "3.05."},
    {"OP", "OP", "OPR", "Ostatní závazek", "548000", "325000", Input, "3.06."},
    // Cash. The foreign-currency cash book proposes the first kind of each group, so its own come first: they keep
    // foreign currencies on an account apart from crowns, and leave what a receipt is for to the user.
    {"VP", "PP", "VAL", "Příjem do valutové pokladny", "211100", "", Output, "2.02."},
    {"VV", "PV", "VAL", "Výdej z valutové pokladny", "501000", "211100", Input, "3.01."},
    {"PP", "PP", "POK", "Tržba v hotovosti", "211000", "602000", Output, "2.02."},
    {"PFV", "PP", "POK", "Úhrada vydané faktury hotově", "211000", "311000", NoVat, ofPaidDocument},
    {"POV", "PP", "POK", "Úhrada ostatní pohledávky hotově", "211000", "315000", NoVat, ofPaidDocument},
    {"PZV", "PP", "POK", "Záloha přijatá hotově", "211000", "324000", Output, ofPaidDocument},
    {"PPP", "PP", "POK", "Převod peněz do pokladny", "211000", "261000", NoVat, "1.06."},
    {"PV", "PV", "POK", "Nákup za hotové", "501000", "211000", Input, "3.01."},
    {"PFP", "PV", "POK", "Úhrada přijaté faktury hotově", "321000", "211000", NoVat, ofPaidDocument},
    {"POP", "PV", "POK", "Úhrada ostatního závazku hotově", "325000", "211000", NoVat, ofPaidDocument},
    {"PZP", "PV", "POK", "Záloha poskytnutá hotově", "314000", "211000", Input, ofPaidDocument},
    {"PVP", "PV", "POK", "Převod peněz z pokladny", "261000", "211000", NoVat, "1.05."},
    // Bank; an entry carries the number of its statement
    {"BP", "BP", "", "Ostatní příjem na účet", "221000", "648000", NoVat, "2.03."},
    {"BFV", "BP", "", "Úhrada vydané faktury na účet", "221000", "311000", NoVat, ofPaidDocument},
    {"BOV", "BP", "", "Úhrada ostatní pohledávky na účet", "221000", "315000", NoVat, ofPaidDocument},
    {"BZV", "BP", "", "Záloha přijatá na účet", "221000", "324000", NoVat, ofPaidDocument},
    {"BPP", "BP", "", "Převod peněz na účet", "221000", "261000", NoVat, "1.06."},
    {"BV", "BV", "", "Ostatní výdaj z účtu", "548000", "221000", NoVat, "3.06."},
    {"BPL", "BV", "", "Bankovní poplatky", "568000", "221000", NoVat, "3.05."},
    {"BFP", "BV", "", "Úhrada přijaté faktury z účtu", "321000", "221000", NoVat, ofPaidDocument},
    {"BOP", "BV", "", "Úhrada ostatního závazku z účtu", "325000", "221000", NoVat, ofPaidDocument},
    {"BZP", "BV", "", "Záloha poskytnutá z účtu", "314000", "221000", NoVat, ofPaidDocument},
    {"BVP", "BV", "", "Převod peněz z účtu", "261000", "221000", NoVat, "1.05."},
    // Set-offs, whose two sides meet on the clearing account
    {"ZP", "ZP", "ZAP", "Zápočet vydané faktury", "395000", "311000", NoVat, ofPaidDocument},
    {"ZOV", "ZP", "ZAP", "Zápočet ostatní pohledávky", "395000", "315000", NoVat, ofPaidDocument},
    {"ZZV", "ZP", "ZAP", "Záloha přijatá zápočtem", "395000", "324000", NoVat, ofPaidDocument},
    {"ZV", "ZV", "ZAP", "Zápočet přijaté faktury", "321000", "395000", NoVat, ofPaidDocument},
    {"ZOP", "ZV", "ZAP", "Zápočet ostatního závazku", "325000", "395000", NoVat, ofPaidDocument},
    {"ZZP", "ZV", "ZAP", "Záloha poskytnutá zápočtem", "314000", "395000", NoVat, ofPaidDocument},
    // General documents. Tax records count only the money paid, so there a difference does not change the tax base.
    {"X", "X", "XXX", "Všeobecný doklad"},
    {"ODP", "X", "XXX", "Odpisy majetku", "551000", "082000", NoVat, "6.02."},
    {"HZV", "X", "XXX", "Haléřový zisk z vydané faktury", "311000", "648000", NoVat, "4.05."},
    {"HNV", "X", "XXX", "Haléřová ztráta z vydané faktury", "548000", "311000", NoVat, "5.07."},
    {"KZV", "X", "XXX", "Kurzový zisk z vydané faktury", "311000", "663000", NoVat, "4.05."},
    {"KNV", "X", "XXX", "Kurzová ztráta z vydané faktury", "563000", "311000", NoVat, "5.07."},
    {"HZP", "X", "XXX", "Haléřový zisk z přijaté faktury", "321000", "648000", NoVat, "4.05."},
    {"HNP", "X", "XXX", "Haléřová ztráta z přijaté faktury", "548000", "321000", NoVat, "5.07."},
    {"KZP", "X", "XXX", "Kurzový zisk z přijaté faktury", "321000", "663000", NoVat, "4.05."},
    {"KNP", "X", "XXX", "Kurzová ztráta z přijaté faktury", "563000", "321000", NoVat, "5.07."},
    // VAT alone: the base stays on the account where it is
    {"SAM", "D.", "OBA", "Samovyměření DPH", "395000", "395000", SelfAssessed, "5.01."},
    {"DP", "DP", "EZP", "Daň z přijaté zálohy", "324000", "324000", Output, "4.01."},
    {"DV", "DV", "EZV", "Daň z poskytnuté zálohy", "314000", "314000", Input, "5.01."},
    // Stock
    {"SP", "SP", "SP1", "Příjemka", "132000", "131000", NoVat},
    {"SV", "SV", "VY1", "Výdejka", "504000", "132000", NoVat},
    {"SR", "SR", "PRE", "Převodka", "132000", "132000", NoVat},
    // Documents that are not posted
    {"SI", "SI", "INV", "Inventura"},
    {"JP", "JP", "OJP", "Přijatá objednávka"},
    {"JV", "JV", "OJV", "Vydaná objednávka"},
    {"NP", "NP", "NBP", "Přijatá nabídka"},
    {"NV", "NV", "NBV", "Vystavená nabídka"},
    {"TP", "TP", "PTP", "Přijatá poptávka"},
    {"TV", "TV", "PTV", "Vystavená poptávka"},
    {"VR", "VR", "VYK", "Výrobní příkaz"},
    {"KA", "KA", "ZAK", "Zakázka"},
    {"KQ", "KQ", "KAS", "Prodejka"},
    {"IC", "IC", "IC", "Zákaznické číslo"},
};

using Field = Column<QString>;

/// The related kinds that some kinds have in common.
struct Relation {
    // The codes of the kinds that receive the values.
    QStringList kinds;
    // Pairs of a column and the code of the kind to be stored in it.
    std::vector<std::pair<Field, const char*>> values;
};

// Lists which kind follows from which, for example that an issued invoice is paid in cash by
// `PFV`, through the bank by `BFV` and by a set-off with `ZP`. A kind may occur in several
// relations; FV occurs in four. No kind gets the same column from two of them, so their order does
// not matter, and an added relation should keep it so.
std::vector<Relation> relatedKinds()
{
    using K = Cisdokl;
    // Advance invoices belong to both lists, so FZV and FZP get the same payment, advance and
    // rounding kinds as ordinary invoices.
    const QStringList issued{"FV", "FVO", "FZV"};
    const QStringList received{"FP", "FPM", "FPO", "FZP"};
    return {
        {issued, {{K::drzaphot, "PFV"}, {K::drzapban, "BFV"}, {K::drzapzap, "ZP"}}},
        {issued, {{K::drzalhot, "PZV"}, {K::drzalban, "BZV"}, {K::drzalzap, "ZZV"}, {K::drkonfak, "FV"}}},
        {issued, {{K::drhvzisk, "HZV"}, {K::drhvztrata, "HNV"}, {K::drkrzisk, "KZV"}, {K::drkrztrata, "KNV"}}},
        {issued, {{K::drdfakvyd, "SV"}}},
        {received, {{K::drzaphot, "PFP"}, {K::drzapban, "BFP"}, {K::drzapzap, "ZV"}}},
        {received, {{K::drzalhot, "PZP"}, {K::drzalban, "BZP"}, {K::drzalzap, "ZZP"}, {K::drkonfak, "FP"}}},
        {received, {{K::drhvzisk, "HZP"}, {K::drhvztrata, "HNP"}, {K::drkrzisk, "KZP"}, {K::drkrztrata, "KNP"}}},
        {{"OV"}, {{K::drzaphot, "POV"}, {K::drzapban, "BOV"}, {K::drzapzap, "ZOV"}}},
        {{"OP"}, {{K::drzaphot, "POP"}, {K::drzapban, "BOP"}, {K::drzapzap, "ZOP"}}},
        {received + QStringList{"PV"}, {{K::drsamod, "SAM"}}},
        {{"PZV"}, {{K::drdzalhot, "DP"}}},
        {{"PZP"}, {{K::drdzalhot, "DV"}}},
        {{"BZV"}, {{K::drdzalban, "DP"}}},
        {{"BZP"}, {{K::drdzalban, "DV"}}},
        {{"SV"}, {{K::drdfakdl, "FVO"}}},
        {{"JP"}, {{K::drdfakobj, "FVO"}, {K::drddlobj, "SV"}, {K::drdzalobj, "FZV"}}},
        {{"KA"}, {{K::drdfakzak, "FV"}}},
        {{"KQ"}, {{K::drzalhot, "PZV"}, {K::drdcasv, "SV"}, {K::drdcasf, "FVO"}}},
    };
}

// Fills three pairs of VAT accounts, which differ only in the VAT account used. Must not be called
// for `NoVat`: neither condition below would hold, and the kind would get the VAT account on both
// sides like a self-assessed one.
void setVatAccounts(Record& record, const Kind& kind)
{
    // The VAT account replaces the side on which the base stands, and the other side stays that of
    // the kind. For the first pair, FV (Output) gives 311000 / 343021, FP (Input) gives 343021 /
    // 321000, and SAM (SelfAssessed) gives 343021 on both sides.
    const auto setPair = [&](const Field& debit, const Field& credit, const char* vatAccount) {
        record.set(debit, kind.vat == Output ? kind.debit : vatAccount);
        record.set(credit, kind.vat == Input ? kind.credit : vatAccount);
    };
    setPair(Cisdokl::dan22md, Cisdokl::dan22d, "343021");
    setPair(Cisdokl::dan5md, Cisdokl::dan5d, "343012");
    setPair(Cisdokl::dan3md, Cisdokl::dan3d, "343010");
}

// Needs `skupina` already set in the record, because the accounts of a deducted advance depend on
// the group and not on the single kind.
void setAccounts(Record& record, const Kind& kind)
{
    // Either side may be empty: VP debits 211100 and leaves the credit open. Its VAT pairs are
    // still filled, as Output needs only the debit.
    record.set(Cisdokl::md, kind.debit).set(Cisdokl::d, kind.credit);
    // Without VAT the pairs are left unset.
    if (kind.vat != NoVat)
        setVatAccounts(record, kind);

    // A deducted advance is posted as a negative amount, so it stands on the same sides as the invoice.
    if (record[Cisdokl::skupina] == "FV")
        record.set(Cisdokl::zalohamd, kind.debit).set(Cisdokl::zalohad, "324000");
    // The mirror of the case above, with 314000 on the debit side. For issued invoices, 1000 on
    // 311000 / 602000 with a deducted advance of 400 adds -400 on 311000 / 324000, which leaves
    // 600 to be paid on 311000.
    if (record[Cisdokl::skupina] == "FP")
        record.set(Cisdokl::zalohamd, "314000").set(Cisdokl::zalohad, kind.credit);
}

// Sets one of two fields, never both: PFV gets `pohlzav`, while FV gets `2.02.` in `sloupec`. The
// marker `*` itself is thus never stored. A kind without a column, such as SP, gets an empty text.
void setColumn(Record& record, const Kind& kind)
{
    if (kind.column == ofPaidDocument)
        record.set(Cisdokl::pohlzav, true);
    else
        record.set(Cisdokl::sloupec, QString::fromUtf8(kind.column));
}

// Needs `druh` already set in the record. A kind that no relation names, such as `X`, is left as
// it is.
void setRelatedKinds(Record& record, const std::vector<Relation>& related)
{
    for (const Relation& relation : related) {
        // The search goes on after a match, since one kind may be in several relations.
        if (!relation.kinds.contains(record[Cisdokl::druh]))
            continue;
        for (const auto& [field, value] : relation.values)
            record.set(field, value);
    }
}

} // namespace

// Looks in the constant table, so the answer is the same for both ways of bookkeeping. The code
// must match exactly: `PFV` gives true, `PP` gives false because it has a column of its own, and
// an unknown or empty code gives false.
bool paysDebts(const QString& druh)
{
    return std::ranges::any_of(kinds,
                               [&](const Kind& kind) { return druh == kind.code && kind.column == ofPaidDocument; });
}

Records documentKinds(bool taxRecords)
{
    // Built once before the loop, as the list is the same for each kind.
    const std::vector<Relation> related = relatedKinds();
    Records records;
    for (const Kind& kind : kinds) {
        Record record = Record(Cisdokl::table())
                            .set(Cisdokl::druh, kind.code)
                            .set(Cisdokl::skupina, kind.group)
                            .set(Cisdokl::cisrada, kind.series)
                            .set(Cisdokl::nazev, kind.name);
        // With tax records the accounts stay unset, and with accounts the columns and `pohlzav`
        // do.
        if (taxRecords)
            setColumn(record, kind);
        else
            setAccounts(record, kind);
        // Done for both ways of bookkeeping, since the related kinds do not depend on accounts or
        // columns.
        setRelatedKinds(record, related);
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace kolt::starter

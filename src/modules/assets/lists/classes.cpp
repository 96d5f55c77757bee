/*
 * Defines the code list of asset classes and the behaviour of its editor, frmMajTri. A class names
 * a document kind for its depreciation, and the accounts or the column shown with it are read from
 * that kind, not stored in the class. pohyb loads the kinds into m_kinds, ofKind reads them for
 * the card and the overview, and nameChart turns codes into names. The company's lVrkDanEvid key
 * decides between tax records and full bookkeeping, which differ in card, columns and required
 * fields.
 */
#include "app/pickers/codes.h"
#include "app/pickers/kinds.h"
#include "app/register/objections.h"
#include "assets/lists/lists.h"
#include "company/keys/edition.h"
#include "schema/assets.h"
#include "schema/kinds.h"
#include "schema/ledger.h"
#include "ui/list_view.h"

namespace kolt {

namespace {

// The group of document kinds that a class may use. The picker in kinds() and the check in
// refusedClass share it, so that whatever is offered is also accepted.
constexpr auto depreciationKinds = "X";

// These numbers are stored in Majtri::typ, so their order must stay: Tangible is 2 and
// NotDepreciated 3.
enum AssetType { Intangible = 1, Tangible, NotDepreciated };

/// The lines of the overview of assets and liabilities that a class may name.
bool isAssetLine(const QString& code)
{
    // Spaces around the code do not matter. The same two codes stand in the filter of assetLines,
    // and both places have to change together, or the picker would offer a line that lineTyped
    // turns down.
    return code.trimmed() == "01." || code.trimmed() == "06.";
}

CodeSource assetLines()
{
    // The lines come from the chart of accounts, so its picker is reused with a narrower filter.
    CodeSource source = accounts();
    source.tooltip = "Vyhledání řádku v Definici maj./záv.";
    source.filter = Uctosn::ucet == "01." || Uctosn::ucet == "06.";
    return source;
}

CodeSource kinds(const frmMajTri& editor)
{
    CodeSource source = documentKinds(editor.company, {.cDejSkupina = depreciationKinds});
    source.tooltip = "Vyhledání druhu dokladu v Dokladové řadě.";
    return source;
}

// The value is looked up for the record handed in, not for the editor's header, so the same field
// works on the card and in each row of the overview.
Field shownOfKind(const frmMajTri& editor, const QString& caption, const Column<QString>& column)
{
    return shown(caption, types::Code(6),
                 [&editor, column](const Record& assetClass) { return editor.ofKind(assetClass, column); });
}

// A new kind brings another column with it, so nameChart has to run after each change.
Field kindField(frmMajTri& editor, const QString& caption)
{
    return checkedLookup(field(caption, Majtri::odpdr), kinds(editor))
        .tooltip("Odpisy - druh dokladu.")
        .onChange(&frmMajTri::nameChart);
}

// clang-format off
Item fullBookkeeping(frmMajTri& editor)
{
    return Group{"Odpisy zaúčtovat na :", Form{
        kindField(editor, "Druh"),
        Row{shownOfKind(editor, "Má dáti", Cisdokl::md).tooltip("Odpisy - MD."),
            shownOfKind(editor, "Dal", Cisdokl::d).tooltip("Odpisy - D.")},
    }};
}

Item taxRecords(frmMajTri& editor)
{
    // The lambda below takes its own copy of this source, because it is called after this function
    // has returned.
    const CodeSource lines = assetLines();
    return Form{
        kindField(editor, "Odpisy započítat do výdajů podle DD:"),
        Row{shownOfKind(editor, "tj. sloupec", Cisdokl::sloupec).tooltip("Odpisy - sloupec."),
            shownValue("", types::Name(40), [&editor] { return editor.columnName(); })
                .tooltip("Odpisy - název sloupce.")},
        Row{field("V přehledu majetku/závazků zahrnout do řádku:", Majtri::radek)
                .tooltip("Majetek/Závazek - řádek.")
                .pickValue(lines.tooltip, [lines](Editor& editor, const Value& typed) -> std::optional<Value> {
                    // A cancelled picker gives no value here, while in lineTyped it gives an empty
                    // one.
                    const auto picked = pickRecord(appOf(editor), lines, typed.text());
                    return picked ? std::optional<Value>((*picked)[Uctosn::ucet]) : std::nullopt;
                })
                .resolve(&frmMajTri::lineTyped)
                .onChange(&frmMajTri::nameChart),
            shownValue("", types::Name(40), [&editor] { return editor.lineName(); })
                .tooltip("Odpisy - název řádku.")},
    };
}

Item card(CodeListEditor& list)
{
    // The cast holds because this description is handed over only by the constructor of frmMajTri.
    auto& editor = static_cast<frmMajTri&>(list);
    const Options types{{Intangible, " Nehmotný"}, {Tangible, " Hmotný"}, {NotDepreciated, " Hmotný neodpisovaný"}};
    return Stack{
        Form{
            editor.keyField("Třída").tooltip("Třída majetku."),
            field("Název", Majtri::nazev).width(40).tooltip("Název třídy.")
                .required("Název třídy nemůže být prázdný!", frmMajTri::title),
            field("Typ majetku", Majtri::typ).options(types).radio(),
        },
        editor.keepsTaxRecords() ? taxRecords(editor) : fullBookkeeping(editor),
    };
}
// clang-format on

/// A class needs a name, and in full bookkeeping a kind; a kind that it names has to be one for depreciation.
FieldRefusals refusedClass(Company& company, const Record& assetClass)
{
    // In tax records the kind may stay empty; in full bookkeeping it may not. A kind that is
    // filled in must exist in the group of depreciation kinds in either case, so one that exists
    // in another group is refused as well.
    const QString kind = assetClass[Majtri::odpdr];
    FieldRefusals refused;
    refuseIf(refused, assetClass[Majtri::nazev].isEmpty(), Majtri::nazev, "Název třídy nemůže být prázdný!");
    refuseIf(refused, !company[lVrkDanEvid] && kind.isEmpty(), Majtri::odpdr, "Druh dokladu musí být vyplněn!");
    refuseIf(refused,
             !kind.isEmpty() && !company.db.exists(Cisdokl::druh == kind && Cisdokl::skupina == depreciationKinds),
             Majtri::odpdr, "Druh dokladu nebyl nalezen v Dokladové řadě!");
    return refused;
}

/// A column of the class's kind, sorted by what the kind says.
Field kindColumn(const frmMajTri& editor, const QString& caption, const Column<QString>& column)
{
    // The column belongs to Cisdokl, not to the class table, so sorting by it relies on the
    // subquery in frmMajTri::sortKeys.
    return sortedBy(column, shownOfKind(editor, caption, column));
}

Fields overview(const frmMajTri& editor)
{
    // Tax records show the line and the kind's column, full bookkeeping the kind's two accounts.
    if (editor.keepsTaxRecords())
        return {field("Třída", Majtri::trida), field("Název", Majtri::nazev), field("Druh", Majtri::odpdr),
                field("V přehledu", Majtri::radek), kindColumn(editor, "Odpis", Cisdokl::sloupec)};
    return {field("Třída", Majtri::trida), field("Název", Majtri::nazev), field("Druh", Majtri::odpdr),
            kindColumn(editor, "Má dáti", Cisdokl::md), kindColumn(editor, "Dal", Cisdokl::d)};
}

// No columns are given here, since they depend on the company; classesLayout adds them. A new
// class starts as intangible.
CodeList description()
{
    return {
        .table = &Majtri::table(),
        .area = "CisEkon",
        .shortCaption = "TŘ.MAJ.",
        .key = Majtri::trida,
        .emptyKey = "Kód třídy musí být vyplněn!",
        .duplicateKey = "Tato třída majetku je již zavedena!",
        .warningTitle = frmMajTri::title,
        .refusals = refusedClass,
        .card = card,
        .defaults = [](Record& assetClass) { assetClass.set(Majtri::typ, Intangible); },
        .hiddenTools = {Tool::filtr, Tool::hledej},
        .transferable = true,
        .printTitle = "Třídy majetku (výpis)",
    };
}

} // namespace

frmMajTri::frmMajTri(Aplikace& oApp) : CodeListEditor(oApp, description()) {}

bool frmMajTri::keepsTaxRecords() const
{
    return company[lVrkDanEvid];
}

/// Every fault is told, one after another.
bool frmMajTri::validace()
{
    Objections objections(*this, title);
    objections.warnAll(refusedKey());
    objections.warnAll(refusedCard());
    return objections.none();
}

/// The kinds are read again, since the class shows what its kind says now.
void frmMajTri::pohyb()
{
    // Emptied first because emplace keeps an entry that already exists, and a changed kind would
    // go on showing its old accounts.
    m_kinds.clear();
    for (Record& kind : db.select(Query(Cisdokl::table())))
        m_kinds.emplace(kind[Cisdokl::druh], std::move(kind));
    // Has to come after the loading, as the column's name is found through m_kinds.
    nameChart();
}

/// The kind's accounts or column sort the classes, as though the class held them.
Terms frmMajTri::sortKeys(const AnyColumn& column) const
{
    // A column that Majtri has itself is sorted directly. For the others a subquery fetches the
    // value from the kind, and the class code settles ties: classes 2 and 1 of the same kind come
    // out as 1, 2.
    for (const Column<QString>& ofKind : {Cisdokl::md, Cisdokl::d, Cisdokl::sloupec})
        if (column.sameName(ofKind) && !Majtri::table().has(column))
            return {valueOf(minOf(ofKind), Query(Cisdokl::druh == Majtri::odpdr)), Majtri::trida};
    return {column};
}

QString frmMajTri::ofKind(const Record& assetClass, const Column<QString>& column) const
{
    // A class without a kind, or with one that is not loaded, gives an empty text instead of an
    // error.
    const auto kind = m_kinds.find(assetClass[Majtri::odpdr]);
    return kind == m_kinds.end() ? QString() : kind->second[column];
}

void frmMajTri::nameChart()
{
    const auto nameOf = [this](const QString& code) {
        // An empty code is not searched for, and an unknown one gives an empty name.
        const auto row = code.isEmpty() ? std::nullopt : db.first(Uctosn::ucet == code);
        return row ? (*row)[Uctosn::nazev] : QString();
    };
    // Only the tax records card shows these names, so full bookkeeping is spared the queries.
    if (!keepsTaxRecords())
        return;
    // The column's code comes from the kind, the line's code from the class itself.
    m_columnName = nameOf(ofKind(header, Cisdokl::sloupec));
    m_lineName = nameOf(header[Majtri::radek]);
}

std::optional<Value> frmMajTri::lineTyped(const Value& typed)
{
    const QString line = typed.text().trimmed();
    // Empty, "." and a known asset line are kept as typed. "01." passes if the chart of accounts
    // has it; "02." opens the picker even if the chart has it, because it is not an asset line.
    if (line.isEmpty() || line == "." || (isAssetLine(line) && db.exists(Uctosn::ucet == line)))
        return typed;
    const auto picked = pickRecord(oApp, assetLines(), line);
    return Value(picked ? (*picked)[Uctosn::ucet] : QString());
}

RegisterLayout classesLayout(frmMajTri& editor)
{
    RegisterLayout layout = codeListLayout(editor);
    // Replaces the columns of the general layout with those that fit the company's bookkeeping.
    layout.columns = overview(editor);
    return layout;
}

} // namespace kolt

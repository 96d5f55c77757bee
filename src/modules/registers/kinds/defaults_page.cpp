/*
 * Builds the page of values that a document kind prefills in new documents: VAT types, supply
 * codes, deduction rights and change types. The group of the kind decides which parts are visible
 * and what their lists offer, so both are given as callbacks that read the group when asked. A
 * choice can also act on its neighbour, as the VAT type does on the supply code.
 */
#include "app/vat_type_options.h"
#include "books/vat/vat_document_type.h"
#include "company/keys/public_sector.h"
#include "company/keys/sales_registration.h"
#include "registers/kinds/groups.h"
#include "registers/kinds/pages.h"

namespace kolt {

namespace {

constexpr int listWidth = 62;

Option coded(const QString& code, const QString& text)
{
    return {code, code + "  " + text};
}

// Carries an empty code, so choosing it takes a default away again.
const Option unfilled{QString(), "nevyplněn"};

Options prefilledVatTypes(const QString& group)
{
    // Gives the register and the direction whose VAT types a group may use: "PV" asks for those of
    // POKLAD with "V". An empty direction is passed on for registers that are not split this way.
    const std::map<QString, std::pair<QString, QString>> registers{
        {"DP", {"DANZAL", "P"}}, {"DV", {"DANZAL", "V"}}, {"PP", {"POKLAD", "P"}}, {"PV", {"POKLAD", "V"}},
        {"FV", {"POH1", ""}},    {"FP", {"ZAV1", ""}},    {"D.", {"ODNA", "U"}},
    };
    const auto found = registers.find(group);
    // A group missing from the map offers nothing but the unfilled option.
    Options options = found == registers.end() ? Options() : vatTypeOptions(found->second.first, found->second.second);
    options.insert(options.begin(), unfilled);
    return options;
}

Options supplyCodes()
{
    return {unfilled, coded("0", "dodání zboží do jiného člen.státu osobě reg.k dani v jiném čl.státě(§13,odst.1a2)"),
            coded("1", "přemístění obch.maj.plátcem do jiného člen.státu(§13,odst.6)"),
            coded("2", "dodání zboží uvnitř ES formou třístran.obchodu(§17)"),
            coded("3", "poskytování služeb s místem plnění v EU (§9 odst.1)")};
}

/// The supply code stays open until a type is chosen that prefills none.
bool takesSupplyCode(const QString& vatType)
{
    const VatDocumentType type = VatDocumentType::parse(vatType);
    return type.isBlank() || type.prefillTakesSupplyCode();
}

Options deductionRights(const QString& group)
{
    const auto right = [](const QString& code, const QString& text) { return Option{code, code + " - " + text}; };
    // Self-assessment differs in two places: the wording of code 0, and code X offered where the
    // other groups have 4.
    const bool selfAssessed = group == "D.";
    return {unfilled,
            right("0", selfAssessed ? "nevstupující do daňového přiznání" : "nevstupují do daňového přiznání"),
            right("1", "je nárok na odpočet"),
            right("3", "krátit nárok na odpočet"),
            selfAssessed ? right("X", "odvod") : right("4", "skupina pro jiná plnění"),
            right("5", "poměrný nárok na odpočet pro KH")};
}

/// The change types that the documents of a group may have; nothing for a group that has none.
std::optional<Filter> changeTypesOf(const QString& group)
{
    // The last letter is the direction, so "DP" gives "P" and "BV" gives "V". It narrows only the
    // groups tested below, whose change types must list that letter as well as carry the flag of
    // the register.
    const QString pv = group.right(1);
    if (isAmong(group, {"DP", "DV"}))
        return Papzmeny::ledz && contains(Papzmeny::edzpv, pv);
    if (isAmong(group, {"PP", "PV"}))
        return Papzmeny::lpok && contains(Papzmeny::pokpv, pv);
    if (isAmong(group, {"BP", "BV"}))
        return Papzmeny::lban && contains(Papzmeny::banpv, pv);
    if (isAmong(group, {"ZP", "ZV"}))
        return Papzmeny::lzap && contains(Papzmeny::zappv, pv);
    // Here the flag alone decides. "X" holds an empty filter, which still counts as having change
    // types, unlike a group that is missing from the map.
    const std::map<QString, Filter> undirected{
        {"FP", Papzmeny::lzav},  {"OP", Papzmeny::lzav}, {"FV", Papzmeny::lpoh}, {"OV", Papzmeny::lpoh},
        {"D.", Papzmeny::lsamo}, {"SP", Papzmeny::lpri}, {"SV", Papzmeny::lvyd}, {"X", {}},
    };
    return undirected.contains(group) ? std::optional(undirected.at(group)) : std::nullopt;
}

Options changeTypes(frmCisDokl& editor, bool debit)
{
    Options options{unfilled};
    // A group without change types must match no record. An absent filter is therefore turned into
    // one that finds nothing, and the list keeps only the unfilled option.
    const Filter ofGroup = changeTypesOf(editor.group()).value_or(Filter::nothing());
    for (const Record& type : editor.db.select(Papzmeny::lmd == debit && ofGroup))
        options.push_back(coded(type[Papzmeny::zmena], type[Papzmeny::nazev]));
    return options;
}

Condition groupIs(const frmCisDokl& editor, const QStringList& groups)
{
    // Copies the list of groups but keeps a reference to the editor, so the condition follows a
    // change of group and must not outlive the editor.
    return [&editor, groups] { return isAmong(editor.group(), groups); };
}

Field list(const QString& caption, const AnyColumn& column, Callback<Options> options)
{
    return field(caption, column).options(std::move(options)).width(listWidth).opensWhenEmpty();
}

/// The lists of a VAT group, one under another as wide as the longest supply code, which they show whole.
Field vatList(const QString& caption, const AnyColumn& column, Callback<Options> options)
{
    return list(caption, column, std::move(options)).fitsOptions(supplyCodes());
}

// clang-format off
Item automaticInvoicing(frmCisDokl& editor)
{
    // The types come from POH1 whatever the group, unlike the prefill below, which picks the
    // register by group.
    return Group{"Automatická fakturace", Form{
        vatList("Typ dokladu", Cisdokl::ex, [] { return vatTypeOptions("POH1"); })
            .required("Typ daňového dokladu musí být vyplněn!", frmCisDokl::title),
        vatList("Kód plnění", Cisdokl::kodpln, supplyCodes),
    }}.visibleIf(groupIs(editor, {"FV", "JP", "SV", "DP"}));
}

Item vatPrefill(frmCisDokl& editor)
{
    const QStringList sales{"PP", "FV", "DP"};
    const QStringList purchases{"PV", "FP", "D.", "DV"};
    // One condition serves both the field and the clean-up, so the supply code is cleared in
    // exactly the cases where its field is closed.
    const auto hasSupplyCode = [&editor] { return takesSupplyCode(editor.header[Cisdokl::ex2]); };
    // Without this, a code chosen earlier would stay in the record behind a closed field, where
    // the user could not remove it.
    const auto typeLeft = [&editor, hasSupplyCode] {
        if (!hasSupplyCode())
            editor.header.clear({Cisdokl::kodpln2});
    };
    // Sales groups get the supply code and purchase groups the deduction right. The two lists
    // share no group, so a kind never shows both.
    return Group{"Předplnění pro DPH", Form{
        vatList("Typ dokladu", Cisdokl::ex2, [&editor] { return prefilledVatTypes(editor.group()); }).onLeave(typeLeft),
        vatList("Kód plnění", Cisdokl::kodpln2, supplyCodes).enabledIf(hasSupplyCode)
            .visibleIf(groupIs(editor, sales)),
        vatList("Nárok", Cisdokl::narok2, [&editor] { return deductionRights(editor.group()); })
            .visibleIf(groupIs(editor, purchases)),
    }}.visibleIf(groupIs(editor, sales + purchases));
}

Item changeTypePrefill(frmCisDokl& editor)
{
    // Needs the company's setting and a group that has change types. The optional filter is tested
    // here only for being present, so "X" passes.
    return Group{"Předplnění pro PAP", Form{
        list("Typ Změny MD", Cisdokl::typzmenymd, [&editor] { return changeTypes(editor, true); }),
        list("Typ Změny D", Cisdokl::typzmenyd, [&editor] { return changeTypes(editor, false); }),
    }}.visibleIf([&editor] { return editor.company[lVrkPovolitPap] && changeTypesOf(editor.group()); });
}

Item salesRegistration(frmCisDokl& editor)
{
    // The kind's own value counts only if the company allows it and it is filled in. With 11 on
    // the kind and 5 on the company, 11 is shown when the setting is on and 5 when it is off. The
    // company's key is captured by reference, so it has to be an object that outlives the page.
    const auto ownOr = [&editor](const AnyColumn& own, const auto& companys) {
        return [&editor, own, &companys] {
            const Value& value = editor.header.value(own);
            return editor.company[lVrkEetCust] && !value.isEmpty() ? value : Value(editor.company[companys]);
        };
    };
    return Row{
        shownValue("Označení pro EET: Provozovna", types::Integer(6), ownOr(Cisdokl::id_provoz, iVrkEetProv)),
        shownValue("Pokladní zařízení:", types::Code(40), ownOr(Cisdokl::id_pokl, cVrkEetPokl)).width(40),
    }.visibleIf([&editor] { return editor.company[lVrkEetEvid] && editor.group() == "FV"; });
}
// clang-format on

} // namespace

Item kindDefaultsPage(frmCisDokl& editor)
{
    // The tick notkont is left out under taxRecords, where the kind's card has no posting accounts
    // either.
    return Stack{
        field(Cisdokl::dozaznamu),
        field(Cisdokl::notkont).visibleIf([&editor] { return !editor.taxRecords; }),
        automaticInvoicing(editor),
        vatPrefill(editor),
        changeTypePrefill(editor),
        salesRegistration(editor),
        field("Doklad importovaný během posledního upgrade programu", Cisdokl::prihrano).readOnly(),
    };
}

} // namespace kolt

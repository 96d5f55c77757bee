/*
 * Turns one English message of an XML Schema validator into a Czech sentence. czechSchemaFault
 * strips the namespaces, splits the message into a place and a fault, and looks the fault up in
 * the table of wordings, where the first matching row gives the Czech text. Values captured from
 * the English fill that text, the second one after a translation of its own where the row asks for
 * it. A message that fits nothing still gets a general sentence, with the place if it could be
 * read.
 */
#include "platform/schema_faults.h"

#include <QRegularExpression>

#include <vector>

namespace kolt {

namespace {

/// "{http://isdoc.cz/namespace/2013}UUID" as "UUID"; braces of a pattern or of a set of values hold no URI.
QString withoutNamespaces(QString text)
{
    // The colon tells a URI from a quantifier such as {2,3}, and the ban on quotes and spaces
    // tells it from a set such as {'A', 'B'}. Without these conditions, patterns and lists of
    // allowed values would lose parts of their text.
    static const QRegularExpression namespaceUri(R"(\{[^{}'\s]*:[^{}'\s]*\})");
    return text.remove(namespaceUri);
}

/// A value that is not of its type, by what the types of the schema language hold; the types that a schema names
/// itself are named.
QString typeFault(const QString& type)
{
    // Each meaning has to read on after "není ", which is why the boolean one is "true ani false".
    static const std::vector<std::pair<QString, QString>> known{
        {"date", "datum v zápisu rok-měsíc-den"},
        {"dateTime", "datum a čas v zápisu rok-měsíc-denThodina:minuta:sekunda"},
        {"decimal", "číslo"},
        {"integer", "celé číslo"},
        {"int", "celé číslo"},
        {"long", "celé číslo"},
        {"nonNegativeInteger", "celé číslo od 0"},
        {"positiveInteger", "celé číslo od 1"},
        {"boolean", "true ani false"},
    };
    // The type may come with the prefix "xs:" or without it: "xs:int" and "int" both give "není
    // celé číslo".
    for (const auto& [name, meaning] : known)
        if (type == name || type == "xs:" + name)
            return "není " + meaning;
    return "neodpovídá typu " + type;
}

/// What the second thing that the English holds is.
enum class Second { Text, Type, Pattern };

/// A pattern's value is told by the type that prescribes it, or as of no prescribed form where no one type does.
QString patternFault(const QString& pattern, const TypesOfPatterns& types)
{
    const auto type = types.find(pattern);
    // A pattern that is not in the map and one listed with an empty type get the same general
    // phrase; otherwise the type is worded as in a type fault.
    return type == types.end() || type->second.isEmpty() ? "nemá předepsaný tvar" : typeFault(type->second);
}

// One row of the table. The groups captured by english supply the values for czech in their order,
// so an alternative that is not a value needs a non-capturing group, or the numbers would shift.
struct Wording {
    QRegularExpression english;
    /// The Czech words, with %1 and %2 for what the English holds.
    QString czech;
    // Matters only for a row with two captured values; by default the second is inserted as it
    // stands.
    Second second = Second::Text;
};

// The table is static, so its expressions are built once and serve all later calls. Each is
// anchored at both ends: the short "This element is not expected." therefore cannot take a message
// that goes on to name the expected elements. A row may capture at most two values, because
// czechSchemaFault fills in no more.
const std::vector<Wording>& wordings()
{
    static const std::vector<Wording> all{
        {QRegularExpression(R"(^This element is not expected\. Expected is \( (.*) \)\.?$)"),
         "zde nemá být; na jeho místě se očekává %1."},
        {QRegularExpression(R"(^This element is not expected\. Expected is one of \( (.*) \)\.?$)"),
         "zde nemá být; na jeho místě se očekává jeden z prvků %1."},
        {QRegularExpression(R"(^This element is not expected\.?$)"), "zde nemá být."},
        {QRegularExpression(R"(^Missing child element\(s\)\. Expected is \( (.*) \)\.?$)"), "chybí v něm prvek %1."},
        {QRegularExpression(R"(^Missing child element\(s\)\. Expected is one of \( (.*) \)\.?$)"),
         "chybí v něm jeden z prvků %1."},
        {QRegularExpression(R"(^Missing child element\(s\)\.?$)"), "chybí v něm další prvky."},
        {QRegularExpression(R"(^'(.*)' is not a valid value of the (?:local )?(?:atomic|list|union) type '(.*)'\.$)"),
         "hodnota „%1“ %2.", Second::Type},
        {QRegularExpression(R"(^'(.*)' is not a valid value of the (?:local )?(?:atomic |list |union )?type\.$)"),
         "hodnota „%1“ nemá předepsaný tvar."},
        {QRegularExpression(R"(^\[facet 'enumeration'\] The value '(.*)' is not an element of the set \{(.*)\}\.$)"),
         "hodnota „%1“ není žádná z povolených hodnot %2."},
        {QRegularExpression(R"(^\[facet 'pattern'\] The value '(.*)' is not accepted by the pattern '(.*)'\.$)"),
         "hodnota „%1“ %2.", Second::Pattern},
        {QRegularExpression(R"(^\[facet 'maxLength'\] The value has a length of '(\d+)'; this exceeds the allowed )"
                            R"(maximum length of '(\d+)'\.$)"),
         "hodnota má %1 znaků, smí jich mít nejvýše %2."},
        {QRegularExpression(R"(^\[facet 'minLength'\] The value has a length of '(\d+)'; this underruns the )"
                            R"(allowed minimum length of '(\d+)'\.$)"),
         "hodnota má %1 znaků, musí jich mít nejméně %2."},
        {QRegularExpression(R"(^\[facet 'length'\] The value has a length of '(\d+)'; this differs from the )"
                            R"(allowed length of '(\d+)'\.$)"),
         "hodnota má %1 znaků, musí jich mít %2."},
        {QRegularExpression(R"(^\[facet 'minInclusive'\] The value '(.*)' is less than the minimum value allowed )"
                            R"(\('(.*)'\)\.$)"),
         "hodnota %1 je menší než nejmenší dovolená %2."},
        {QRegularExpression(R"(^\[facet 'maxInclusive'\] The value '(.*)' is greater than the maximum value )"
                            R"(allowed \('(.*)'\)\.$)"),
         "hodnota %1 je větší než největší dovolená %2."},
        {QRegularExpression(R"(^\[facet 'minExclusive'\] The value '(.*)' must be greater than '(.*)'\.$)"),
         "hodnota %1 musí být větší než %2."},
        {QRegularExpression(R"(^\[facet 'maxExclusive'\] The value '(.*)' must be less than '(.*)'\.$)"),
         "hodnota %1 musí být menší než %2."},
        {QRegularExpression(R"(^\[facet 'totalDigits'\] The value '(.*)' has more digits than are allowed )"
                            R"(\('(\d+)'\)\.$)"),
         "hodnota %1 má víc číslic, než kolik jich smí mít (%2)."},
        {QRegularExpression(R"(^\[facet 'fractionDigits'\] The value '(.*)' has more fractional digits than are )"
                            R"(allowed \('(\d+)'\)\.$)"),
         "hodnota %1 má víc desetinných míst, než kolik jich smí mít (%2)."},
        {QRegularExpression(R"(^The attribute '(.*)' is not allowed\.$)"), "takový atribut prvek mít nemá."},
        {QRegularExpression(R"(^The attribute '(.*)' is required but missing\.$)"), "chybí v něm atribut %1."},
        {QRegularExpression(R"(^Character content other than whitespace is not allowed because the content type )"
                            R"(is 'element-only'\.$)"),
         "smí obsahovat jen další prvky, ne text."},
        {QRegularExpression(R"(^Element content is not allowed, because the (?:content type|type definition) is )"
                            R"((?:a simple type definition|simple)\.$)"),
         "smí obsahovat jen hodnotu, ne další prvky."},
        {QRegularExpression(R"(^(?:Character|Element) content is not allowed, because the content type is empty\.$)"),
         "musí být prázdný."},
        {QRegularExpression(R"(^No matching global declaration available for the validation root\.$)"),
         "schéma takový kořen dokumentu nezná; soubor je jiného druhu nebo jiného prostoru jmen."},
        {QRegularExpression(R"(^Duplicate key-sequence \[(.*)\] in (?:unique|key) identity-constraint '(.*)'\.$)"),
         "hodnota %1 se opakuje, ačkoli smí být jen jednou."},
        {QRegularExpression(R"(^No match found for key-sequence \[(.*)\] of keyref '(.*)'\.$)"),
         "hodnota %1 neodkazuje na nic, co by dokument obsahoval."},
    };
    return all;
}

// Gives the words for %2. A type or a pattern is turned into a phrase with its own verb, as in
// "není číslo", so the rows that use them have no verb before %2.
QString secondOf(Second second, const QString& text, const TypesOfPatterns& types)
{
    switch (second) {
    case Second::Type:
        return typeFault(text);
    case Second::Pattern:
        return patternFault(text, types);
    case Second::Text:
        // Plain text leaves the switch and is returned unchanged below.
        break;
    }
    return text;
}

} // namespace

// "Element 'Amount': 'abc' is not a valid value of the atomic type 'xs:decimal'." is split into
// the place "prvek Amount" and the fault. The row for types captures "abc" and "xs:decimal", and
// the result is "prvek Amount: hodnota „abc“ není číslo."
QString czechSchemaFault(const QString& message, const TypesOfPatterns& types)
{
    // Group 1 is the element, group 2 the attribute if one is named, group 3 the fault. The dot
    // also matches line breaks, so a message that quotes a value of several lines still yields its
    // place.
    static const QRegularExpression subject(R"(^Element '([^']*)'(?:, attribute '([^']*)')?: (.*)$)",
                                            QRegularExpression::DotMatchesEverythingOption);
    // Namespaces go before any matching, so that neither the place nor the captured names carry
    // them into the Czech sentence.
    const QString plain = withoutNamespaces(message.trimmed());
    const QRegularExpressionMatch parts = subject.match(plain);
    // Without a recognizable place there is nothing to point at, and the sentence speaks of the
    // whole document.
    if (!parts.hasMatch())
        return "Dokument neodpovídá schématu.";
    QString where = "prvek " + parts.captured(1);
    // The attribute group is optional and reads as empty when the message names the element alone.
    if (!parts.captured(2).isEmpty())
        where += ", atribut " + parts.captured(2);
    const QString fault = parts.captured(3).trimmed();
    // The search ends at the first row that fits, so a new row must not also match messages meant
    // for a row below it.
    for (const Wording& wording : wordings()) {
        const QRegularExpressionMatch found = wording.english.match(fault);
        if (!found.hasMatch())
            continue;
        QString czech = wording.czech;
        // A row may capture a value and not use it, as the one for an attribute that is not
        // allowed; the check for %1 keeps arg() from being called without a placeholder. Two
        // values go into one arg() call, because with chained calls a "%2" inside the first value
        // would be replaced as well. A row that captures nothing keeps its text.
        if (found.lastCapturedIndex() == 1 && czech.contains("%1"))
            czech = czech.arg(found.captured(1));
        else if (found.lastCapturedIndex() == 2)
            czech = czech.arg(found.captured(1), secondOf(wording.second, found.captured(2), types));
        return where + ": " + czech;
    }
    // The fault is not in the table, but the reader still learns which element or attribute it
    // concerns.
    return where + ": neodpovídá schématu.";
}

} // namespace kolt

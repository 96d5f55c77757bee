#include "platform/xml.h"

#include "base/error.h"
#include "platform/schema_faults.h"
#include "platform/xml_document.h"

#include <QFile>
#include <QLocale>

#include <cstring>
#include <map>

#include <libxml/SAX2.h>
#include <libxml/hash.h>
#include <libxml/parser.h>
#include <libxml/schemasInternals.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

namespace kolt {

namespace {

QString toText(const xmlChar* text)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

/// What the schema found wrong with a document, in Czech and by its line.
QString describeInvalid(const xmlError& error, const TypesOfPatterns& types)
{
    return QString("řádek %1, %2").arg(error.line).arg(czechSchemaFault(QString::fromUtf8(error.message), types));
}

/// What the parser found wrong with a document, in Czech and by its line.
QString describeMalformed(const xmlError& error)
{
    static const std::map<int, QString> reasons{
        {XML_ERR_DOCUMENT_EMPTY, "dokument je prázdný"},
        {XML_ERR_DOCUMENT_END, "za kořenovým prvkem následuje další obsah"},
        {XML_ERR_INVALID_CHAR, "znak, který kódování dokumentu nepřipouští (není-li soubor v UTF-8, musí své "
                               "kódování uvést)"},
        {XML_ERR_INVALID_ENCODING, "znak, který kódování dokumentu nepřipouští"},
        {XML_ERR_UNSUPPORTED_ENCODING, "dokument uvádí kódování, které program nezná"},
        {XML_ERR_UNKNOWN_ENCODING, "dokument uvádí kódování, které program nezná"},
        {XML_ERR_TAG_NOT_FINISHED, "dokument končí uprostřed prvku"},
        {XML_ERR_TAG_NAME_MISMATCH, "konec prvku neodpovídá jeho začátku"},
        {XML_ERR_LT_IN_ATTRIBUTE, "znak < v hodnotě atributu"},
        {XML_ERR_ATTRIBUTE_WITHOUT_VALUE, "atribut bez hodnoty"},
        {XML_ERR_ATTRIBUTE_REDEFINED, "atribut uvedený dvakrát"},
        {XML_ERR_UNDECLARED_ENTITY, "neznámá entita"},
        {XML_ERR_ENTITYREF_SEMICOL_MISSING, "entita bez středníku"},
        {XML_ERR_NAME_REQUIRED, "chybí jméno prvku"},
        {XML_ERR_GT_REQUIRED, "chybí znak > na konci prvku"},
        {XML_ERR_LTSLASH_REQUIRED, "chybí konec prvku"},
        {XML_ERR_EXT_SUBSET_NOT_FINISHED, "neukončená deklarace"},
        {XML_ERR_RESERVED_XML_NAME, "deklarace XML jinde než na začátku dokumentu"},
        {XML_NS_ERR_UNDEFINED_NAMESPACE, "předpona jmenného prostoru, který dokument nedeklaruje"},
    };
    const QString message = QString::fromUtf8(error.message);
    QString reason;
    if (message.startsWith("Excessive depth"))
        reason = "prvky jsou vnořeny příliš hluboko";
    else if (const auto found = reasons.find(error.code); found != reasons.end())
        reason = found->second;
    else
        reason = QString("chyba zápisu XML č. %1").arg(error.code);
    return QString("řádek %1: %2").arg(error.line).arg(reason);
}

/// Builds the elements as the parser meets them, so that no tree of the parser's own is kept beside them, and stops
/// the parser at the element beyond the limit. The elements of a stream are built apart and handed over as each ends.
class ElementBuilder {
public:
    ElementBuilder(qsizetype mostElements, const XmlStream* streamed)
        : m_mostElements(mostElements), m_streamed(streamed),
          m_streamedName(streamed ? streamed->name.toUtf8() : QByteArray())
    {
        if (streamed)
            for (const QString& name : streamed->kept)
                m_keptNames.push_back(name.toUtf8());
    }

    static ElementBuilder& of(void* parser) { return *static_cast<ElementBuilder*>(contextOf(parser)._private); }

    static void start(void* parser, const xmlChar* name, const xmlChar*, const xmlChar* uri, int, const xmlChar**,
                      int attributeCount, int, const xmlChar** attributes)
    {
        ElementBuilder& builder = of(parser);
        const char* localName = reinterpret_cast<const char*>(name);
        const bool passesOver =
            builder.m_passing > 0 || (builder.m_open.size() == 1 && !builder.m_inStreamed &&
                                      !builder.m_keptNames.empty() && !builder.m_keptNames.contains(localName));
        const bool startsStreamed =
            !passesOver && builder.m_streamed && !builder.m_inStreamed && builder.m_streamedName == localName;
        if (startsStreamed) {
            builder.m_inStreamed = true;
            builder.m_counted = {}; // each streamed element has the limit to itself
        }
        // Attributes cost memory as elements do, and are counted on their own against the same limit.
        Counted& counted = builder.m_inStreamed ? builder.m_counted : builder.m_kept;
        counted.attributes += attributeCount;
        if (++counted.elements > builder.m_mostElements || counted.attributes > builder.m_mostElements) {
            builder.m_tooMany = true;
            xmlStopParser(&contextOf(parser));
            return;
        }
        if (passesOver) {
            if (builder.m_passing++ == 0 && builder.m_streamed->passedOver)
                builder.m_streamed->passedOver(toText(name));
            return;
        }
        XmlElement element{.name = toText(name), .namespaceUri = uri ? toText(uri) : QString()};
        // Five pointers for each: its local name, prefix, namespace, and the start and end of its value.
        for (const xmlChar** attribute = attributes; attribute < attributes + 5 * attributeCount; attribute += 5)
            element.attributes[toText(attribute[0])] =
                QString::fromUtf8(reinterpret_cast<const char*>(attribute[3]), attribute[4] - attribute[3]);
        // An open element gets no sibling until it ends, so the pointers to those that are open stay valid.
        std::vector<XmlElement*>& open = builder.m_open;
        if (startsStreamed)
            open.push_back(&(builder.m_streamedElement = std::move(element)));
        else
            open.push_back(open.empty() ? &(builder.m_root = std::move(element))
                                        : &open.back()->children.emplace_back(std::move(element)));
    }

    static void end(void* parser, const xmlChar*, const xmlChar*, const xmlChar*)
    {
        ElementBuilder& builder = of(parser);
        if (builder.m_passing > 0) {
            --builder.m_passing;
            return;
        }
        std::vector<XmlElement*>& open = builder.m_open;
        open.back()->text = open.back()->text.trimmed();
        const bool endsStreamed = open.back() == &builder.m_streamedElement;
        open.pop_back();
        if (endsStreamed) {
            builder.m_inStreamed = false;
            builder.handOver(parser);
        }
    }

    static void text(void* parser, const xmlChar* text, int length)
    {
        if (std::vector<XmlElement*>& open = of(parser).m_open; !open.empty() && of(parser).m_passing == 0)
            open.back()->text += QString::fromUtf8(reinterpret_cast<const char*>(text), length);
    }

    bool tooMany() const { return m_tooMany; }
    /// What the stream threw, which ended the reading.
    void rethrow() const
    {
        if (m_thrown)
            std::rethrow_exception(m_thrown);
    }
    XmlElement root() && { return std::move(m_root); }

private:
    struct Counted {
        qsizetype elements = 0;
        qsizetype attributes = 0;
    };

    static xmlParserCtxt& contextOf(void* parser) { return *static_cast<xmlParserCtxt*>(parser); }

    /// Nothing may be thrown through the parser, which is C: what the stream throws stops it, and comes out after.
    void handOver(void* parser)
    {
        try {
            m_streamed->each(std::exchange(m_streamedElement, {}));
        } catch (...) {
            m_thrown = std::current_exception();
            xmlStopParser(&contextOf(parser));
        }
    }

    qsizetype m_mostElements;
    const XmlStream* m_streamed;
    QByteArray m_streamedName;
    Counted m_kept;    ///< of the tree
    Counted m_counted; ///< of the streamed element in hand
    bool m_inStreamed = false;
    /// Of the root's children that the tree keeps, where it keeps only some.
    QList<QByteArray> m_keptNames;
    /// How deep the parser is within a child of the root that is passed over; 0 outside one.
    int m_passing = 0;
    bool m_tooMany = false;
    std::exception_ptr m_thrown;
    XmlElement m_root;
    XmlElement m_streamedElement;
    std::vector<XmlElement*> m_open;
};

/// Refuses a document with an element of more than mostXmlAttributes attributes before the parser sees it: its
/// check of duplicate attributes takes time that grows with the square of their number.
void requireFewAttributes(QByteArrayView bytes)
{
    // UTF-16 keeps the characters of markup, each with a zero byte beside it.
    if (bytes.first(std::min<qsizetype>(4, bytes.size())).contains('\0')) {
        requireFewAttributes(QByteArray(bytes.toByteArray()).replace('\0', QByteArray()));
        return;
    }
    const auto skipTo = [&](qsizetype from, QByteArrayView end) {
        const qsizetype found = bytes.indexOf(end, from);
        return found < 0 ? bytes.size() : found + end.size();
    };
    for (qsizetype at = bytes.indexOf('<'); at >= 0 && at < bytes.size(); at = bytes.indexOf('<', at)) {
        const QByteArrayView rest = bytes.sliced(at);
        if (rest.startsWith("<!--"))
            at = skipTo(at, "-->");
        else if (rest.startsWith("<![CDATA["))
            at = skipTo(at, "]]>");
        else if (rest.startsWith("<?"))
            at = skipTo(at, "?>");
        else if (rest.startsWith("</") || rest.startsWith("<!"))
            at = skipTo(at, ">");
        else {
            int attributes = 0;
            for (++at; at < bytes.size() && bytes[at] != '>'; ++at) {
                if (bytes[at] == '"' || bytes[at] == '\'')
                    at = skipTo(at + 1, bytes.sliced(at, 1)) - 1;
                else if (bytes[at] == '=' && ++attributes > mostXmlAttributes)
                    throw XmlTooLarge(QString("Dokument XML má prvek s více než %1 atributy, takový nelze načíst.")
                                          .arg(mostXmlAttributes));
            }
        }
    }
}

void stopAtDocumentType(void* parser, const xmlChar*, const xmlChar*, const xmlChar*)
{
    xmlStopParser(static_cast<xmlParserCtxt*>(parser));
}

/// Parses the document with the parser's handlers, reading it a piece at a time as the parser asks: given the whole
/// document at once, the parser would keep a copy of it, and another in UTF-8, beside the caller's.
void parseInPieces(xmlParserCtxt& parser, const QByteArray& document, int options)
{
    struct Reading {
        const QByteArray& document;
        qsizetype at = 0;
    } reading{document};
    const auto read = [](void* context, char* buffer, int length) {
        auto& [document, at] = *static_cast<Reading*>(context);
        const qsizetype piece = std::min<qsizetype>(length, document.size() - at);
        std::memcpy(buffer, document.constData() + at, piece);
        at += piece;
        return static_cast<int>(piece);
    };
    // What the handlers of the document itself made of it; the elements went to ours.
    const XmlDocument unused(xmlCtxtReadIO(&parser, read, nullptr, &reading, nullptr, nullptr, options));
}

} // namespace

XmlDocument parseXml(const QByteArray& bytes)
{
    requireFewAttributes(bytes);
    const Owned<xmlParserCtxt, xmlFreeParserCtxt> parser(xmlNewParserCtxt());
    parser->sax->internalSubset = stopAtDocumentType;
    XmlDocument document(xmlCtxtReadMemory(parser.get(), bytes.constData(), static_cast<int>(bytes.size()), nullptr,
                                           nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (parser->errNo == XML_ERR_USER_STOP)
        throw Error("Dokument XML obsahuje deklaraci DOCTYPE, která není z bezpečnostních důvodů povolena.");
    if (!document || !xmlDocGetRootElement(document.get()))
        throw Error(QString("Dokument není platné XML (%1).").arg(describeMalformed(parser->lastError)));
    return document;
}

const XmlElement& XmlElement::child(const QString& path) const
{
    static const XmlElement missing;
    const std::vector<const XmlElement*> found = all(path);
    return found.empty() ? missing : *found.front();
}

std::vector<const XmlElement*> XmlElement::all(const QString& path) const
{
    std::vector<const XmlElement*> found{this};
    for (const QStringView step : QStringView(path).split('/')) {
        for (const XmlElement* parent : std::exchange(found, {})) {
            for (const XmlElement& element : parent->children) {
                if (element.name == step)
                    found.push_back(&element);
            }
        }
    }
    return found;
}

qsizetype countXmlElements(const QByteArray& document, const QString& name, qsizetype most)
{
    struct Count {
        QByteArray name;
        qsizetype most;
        qsizetype found = 0;
    } count{name.toUtf8(), most};
    const Owned<xmlParserCtxt, xmlFreeParserCtxt> parser(xmlNewParserCtxt());
    xmlSAXHandler& sax = *parser->sax;
    sax.internalSubset = stopAtDocumentType;
    sax.startElement = nullptr;
    sax.endElement = nullptr;
    sax.characters = sax.ignorableWhitespace = sax.cdataBlock = nullptr;
    sax.startElementNs = [](void* context, const xmlChar* local, const xmlChar*, const xmlChar*, int, const xmlChar**,
                            int, int, const xmlChar**) {
        auto& parser = *static_cast<xmlParserCtxt*>(context);
        Count& count = *static_cast<Count*>(parser._private);
        if (count.name == reinterpret_cast<const char*>(local) && ++count.found > count.most)
            xmlStopParser(&parser);
    };
    sax.endElementNs = nullptr;
    parser->_private = &count;
    requireFewAttributes(document);
    parseInPieces(*parser, document, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    return count.found;
}

namespace {

XmlElement buildXml(const QByteArray& document, const XmlStream* streamed, qsizetype mostElements)
{
    requireFewAttributes(document);
    ElementBuilder builder(mostElements, streamed);
    const Owned<xmlParserCtxt, xmlFreeParserCtxt> parser(xmlNewParserCtxt());
    xmlSAXHandler& sax = *parser->sax;
    sax.internalSubset = stopAtDocumentType;
    sax.startElement = nullptr;
    sax.endElement = nullptr;
    sax.startElementNs = &ElementBuilder::start;
    sax.endElementNs = &ElementBuilder::end;
    sax.characters = sax.ignorableWhitespace = sax.cdataBlock = &ElementBuilder::text;
    parser->_private = &builder;
    // Without a document type only the entities of XML itself can be named, and they are given as text.
    parseInPieces(*parser, document, XML_PARSE_NONET | XML_PARSE_NOENT | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    builder.rethrow();
    if (builder.tooMany())
        throw XmlTooLarge(QString("Dokument XML má více než %1 prvků, tolik jich nelze načíst.")
                              .arg(QLocale(QLocale::Czech).toString(mostElements)));
    if (parser->errNo == XML_ERR_USER_STOP)
        throw Error("Dokument XML obsahuje deklaraci DOCTYPE, která není z bezpečnostních důvodů povolena.");
    XmlElement root = std::move(builder).root();
    if (!parser->wellFormed || root.isNull())
        throw Error(QString("Dokument není platné XML (%1).").arg(describeMalformed(parser->lastError)));
    return root;
}

} // namespace

XmlElement readXml(const QByteArray& document, qsizetype mostElements)
{
    return buildXml(document, nullptr, mostElements);
}

XmlElement readXml(const QByteArray& document, const XmlStream& streamed, qsizetype mostElements)
{
    return buildXml(document, &streamed, mostElements);
}

namespace {

/// Where a schema of our own could not be read; what the parser says of it is for its authors.
void collectSchemaFault(void* list, const xmlError* error)
{
    if (error->level != XML_ERR_WARNING)
        *static_cast<QStringList*>(list) << (error->line > 0 ? QString("řádek %1").arg(error->line)
                                                             : "soubor nelze přečíst");
}

/// The simple types that the schema names in its own namespace, by the patterns that they prescribe themselves.
TypesOfPatterns typesOfPatterns(const xmlSchema& schema)
{
    TypesOfPatterns types;
    if (!schema.typeDecl)
        return types;
    xmlHashScan(
        schema.typeDecl,
        [](void* payload, void* data, const xmlChar*) {
            const auto* type = static_cast<const xmlSchemaType*>(payload);
            if (type->type != XML_SCHEMA_TYPE_SIMPLE || !type->name)
                return;
            auto& found = *static_cast<TypesOfPatterns*>(data);
            for (const xmlSchemaFacet* facet = type->facets; facet; facet = facet->next) {
                if (facet->type != XML_SCHEMA_FACET_PATTERN || !facet->value)
                    continue;
                const auto [place, added] = found.try_emplace(toText(facet->value), toText(type->name));
                if (!added && place->second != toText(type->name))
                    place->second.clear();
            }
        },
        &types);
    return types;
}

} // namespace

struct XmlSchema::Compiled {
    Owned<xmlSchema, xmlSchemaFree> schema;
    TypesOfPatterns types;
};

XmlSchema::XmlSchema(const QString& schemaFile)
{
    QStringList faults;
    xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
    const Owned<xmlSchemaParserCtxt, xmlSchemaFreeParserCtxt> parser(
        xmlSchemaNewParserCtxt(QFile::encodeName(schemaFile).constData()));
    xmlSchemaSetParserStructuredErrors(
        parser.get(), [](void* list, auto error) { collectSchemaFault(list, error); }, &faults);
    Owned<xmlSchema, xmlSchemaFree> schema(xmlSchemaParse(parser.get()));
    if (!schema)
        throw Error(QString("Schéma %1 nelze načíst (%2).").arg(schemaFile, faults.value(0, "soubor nelze přečíst")));
    TypesOfPatterns types = typesOfPatterns(*schema);
    m_compiled = std::make_unique<Compiled>(Compiled{std::move(schema), std::move(types)});
}

XmlSchema::~XmlSchema() = default;
XmlSchema::XmlSchema(XmlSchema&&) noexcept = default;
XmlSchema& XmlSchema::operator=(XmlSchema&&) noexcept = default;

QStringList XmlSchema::faults(const QByteArray& document) const
{
    requireFewAttributes(document);
    // The validator follows the parser as it meets the elements, and no tree of the document is built for it.
    const Owned<xmlParserCtxt, xmlFreeParserCtxt> parser(xmlNewParserCtxt());
    struct Faults {
        QStringList found;
        xmlParserCtxt* parser;
        const TypesOfPatterns& types;
    } faults{{}, parser.get(), m_compiled->types};
    const Owned<xmlSchemaValidCtxt, xmlSchemaFreeValidCtxt> validator(xmlSchemaNewValidCtxt(m_compiled->schema.get()));
    xmlSchemaSetValidStructuredErrors(
        validator.get(),
        [](void* context, auto error) {
            auto& [found, parser, types] = *static_cast<Faults*>(context);
            if (error->level == XML_ERR_WARNING)
                return;
            xmlError located = *error;
            // Without a tree the error has no node to tell its line, which the parser knows.
            if (located.line == 0)
                located.line = xmlSAX2GetLineNumber(parser);
            found << describeInvalid(located, types);
        },
        &faults);
    xmlSAXHandler& sax = *parser->sax;
    sax.internalSubset = stopAtDocumentType;
    sax.startElement = nullptr;
    sax.endElement = nullptr;
    sax.startElementNs = nullptr;
    sax.endElementNs = nullptr;
    sax.characters = sax.ignorableWhitespace = sax.cdataBlock = nullptr;
    {
        const Owned<xmlSchemaSAXPlugStruct, xmlSchemaSAXUnplug> plug(
            xmlSchemaSAXPlug(validator.get(), &parser->sax, &parser->userData));
        if (!plug)
            throw Error("Dokument XML se nepodařilo zkontrolovat.");
        parseInPieces(*parser, document, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    }
    if (parser->errNo == XML_ERR_USER_STOP)
        throw Error("Dokument XML obsahuje deklaraci DOCTYPE, která není z bezpečnostních důvodů povolena.");
    if (!parser->wellFormed)
        throw Error(QString("Dokument není platné XML (%1).").arg(describeMalformed(parser->lastError)));
    if (xmlSchemaIsValid(validator.get()) < 0)
        throw Error("Dokument XML se nepodařilo zkontrolovat.");
    return faults.found;
}

QStringList xmlSchemaFaults(const QByteArray& document, const QString& schemaFile)
{
    return XmlSchema(schemaFile).faults(document);
}

} // namespace kolt

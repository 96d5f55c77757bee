#include "platform/xml.h"

#include "base/error.h"
#include "platform/xml_document.h"

#include <QFile>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

namespace kolt {

namespace {

QString toText(const xmlChar* text)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

QString describe(const xmlError& error)
{
    return QString("řádek %1: %2").arg(error.line).arg(QString::fromUtf8(error.message).trimmed());
}

QString textOfNodes(const xmlNode* first)
{
    QString text;
    for (const xmlNode* node = first; node; node = node->next) {
        if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE)
            text += toText(node->content);
    }
    return text;
}

// The parser limits the depth of a document, and so that of this recursion.
XmlElement toElement(const xmlNode& node)
{
    XmlElement element{.name = toText(node.name),
                       .namespaceUri = node.ns ? toText(node.ns->href) : QString(),
                       .text = textOfNodes(node.children).trimmed()};
    for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next)
        element.attributes[toText(attribute->name)] = textOfNodes(attribute->children);
    for (const xmlNode* child = node.children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            element.children.push_back(toElement(*child));
    }
    return element;
}

void stopAtDocumentType(void* parser, const xmlChar*, const xmlChar*, const xmlChar*)
{
    xmlStopParser(static_cast<xmlParserCtxt*>(parser));
}

} // namespace

XmlDocument parseXml(const QByteArray& bytes)
{
    const Owned<xmlParserCtxt, xmlFreeParserCtxt> parser(xmlNewParserCtxt());
    parser->sax->internalSubset = stopAtDocumentType;
    XmlDocument document(xmlCtxtReadMemory(parser.get(), bytes.constData(), static_cast<int>(bytes.size()), nullptr,
                                           nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (parser->errNo == XML_ERR_USER_STOP)
        throw Error("Dokument XML obsahuje deklaraci DOCTYPE, která není z bezpečnostních důvodů povolena.");
    if (!document || !xmlDocGetRootElement(document.get()))
        throw Error(QString("Dokument není platné XML (%1).").arg(describe(parser->lastError)));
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

XmlElement readXml(const QByteArray& document)
{
    return toElement(*xmlDocGetRootElement(parseXml(document).get()));
}

QStringList xmlSchemaFaults(const QByteArray& document, const QString& schemaFile)
{
    QStringList faults;
    const xmlStructuredErrorFunc collect = [](void* list, auto error) {
        if (error->level != XML_ERR_WARNING)
            *static_cast<QStringList*>(list) << describe(*error);
    };

    xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
    const Owned<xmlSchemaParserCtxt, xmlSchemaFreeParserCtxt> parser(
        xmlSchemaNewParserCtxt(QFile::encodeName(schemaFile).constData()));
    xmlSchemaSetParserStructuredErrors(parser.get(), collect, &faults);
    const Owned<xmlSchema, xmlSchemaFree> schema(xmlSchemaParse(parser.get()));
    if (!schema)
        throw Error(QString("Schéma %1 nelze načíst. %2").arg(schemaFile, faults.value(0)));

    const Owned<xmlSchemaValidCtxt, xmlSchemaFreeValidCtxt> validator(xmlSchemaNewValidCtxt(schema.get()));
    xmlSchemaSetValidStructuredErrors(validator.get(), collect, &faults);
    if (xmlSchemaValidateDoc(validator.get(), parseXml(document).get()) < 0)
        throw Error("Dokument XML se nepodařilo zkontrolovat.");
    return faults;
}

} // namespace kolt

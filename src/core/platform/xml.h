#pragma once

#include <QMap>
#include <QStringList>

#include <vector>

namespace kolt {

/// An element of a document that was read. Names are local: without their prefix.
/// A path is names joined by slashes, "Body/Fault/faultstring", and starts at this element's children.
struct XmlElement {
    QString name;
    QString namespaceUri;
    QMap<QString, QString> attributes;
    QString text; ///< its own text, trimmed
    std::vector<XmlElement> children;

    /// Whether it stands for an element that is not there.
    bool isNull() const { return name.isEmpty(); }
    /// The first element on the path, or a null one.
    const XmlElement& child(const QString& path) const;
    std::vector<const XmlElement*> all(const QString& path) const;
    QString textOf(const QString& path) const { return child(path).text; }
    QString attribute(const QString& attributeName) const { return attributes.value(attributeName); }
};

/// The root of a document in any declared encoding. Throws Error when it is malformed or has a document type
/// declaration, so no entity is ever fetched or expanded.
XmlElement readXml(const QByteArray& document);

/// What the XSD schema finds wrong with the document; nothing when it is valid.
QStringList xmlSchemaFaults(const QByteArray& document, const QString& schemaFile);

} // namespace kolt

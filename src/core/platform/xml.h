#pragma once

#include "base/error.h"

#include <QMap>
#include <QStringList>

#include <functional>
#include <memory>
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

/// A document of more elements than its reader takes.
class XmlTooLarge : public Error {
public:
    using Error::Error;
};

/// The most elements that are read from outside, unless the caller names another limit. Each costs some hundred
/// bytes even when it is empty.
inline constexpr qsizetype usualElementLimit = 1'000'000;

/// The most attributes that an element of any format read here has; ISDOC's richest has a handful.
inline constexpr int mostXmlAttributes = 256;

/// The root of a document in any declared encoding, read as a stream. Throws Error when it is malformed, when it has
/// more than `mostElements` elements or attributes, or an element of more than mostXmlAttributes attributes, or when
/// it has a document type declaration, so no entity is ever fetched or expanded.
XmlElement readXml(const QByteArray& document, qsizetype mostElements = usualElementLimit);

/// The elements of one local name that a reader hands over one at a time, each once it has ended, and keeps out of
/// the tree: so that a file of many records holds one of them at a time. An element of that name within another is
/// an ordinary child of it. What `each` throws ends the reading and comes out of readXml().
struct XmlStream {
    QString name;
    std::function<void(XmlElement&& element)> each;
    /// The names of the root's children that the tree keeps, where a reader reads only those: every other child,
    /// with all within it, is counted against the limits and passed over as the parser meets it, so that what the
    /// reader never reads costs no memory. Empty: the tree keeps every child.
    QStringList kept = {};
    /// Told of each child of the root passed over so, by its name.
    std::function<void(const QString& name)> passedOver = {};
};

/// The root as readXml() reads it, without the streamed elements, which go to the stream as the parser meets them.
/// The limits hold for the rest of the document and for each streamed element on its own.
XmlElement readXml(const QByteArray& document, const XmlStream& streamed, qsizetype mostElements = usualElementLimit);

/// How many elements of that local name the document has, counted as the parser meets them without building any,
/// and at most `most` + 1: so that a file of more than a reader takes is refused before it is read. A document that
/// is not well formed counts as far as it is.
qsizetype countXmlElements(const QByteArray& document, const QString& name, qsizetype most);

/// An XSD schema, compiled once for any number of documents. The files that it includes or imports are read from its
/// own folder and never from the network.
class XmlSchema {
public:
    /// Throws Error when the file is no schema that can be compiled.
    explicit XmlSchema(const QString& schemaFile);
    ~XmlSchema();
    XmlSchema(XmlSchema&&) noexcept;
    XmlSchema& operator=(XmlSchema&&) noexcept;

    /// What the schema finds wrong with the document; nothing when it is valid. Throws Error when the document is not
    /// XML that may be read.
    QStringList faults(const QByteArray& document) const;

private:
    struct Compiled;
    std::unique_ptr<Compiled> m_compiled;
};

/// What the XSD schema finds wrong with the document; nothing when it is valid.
QStringList xmlSchemaFaults(const QByteArray& document, const QString& schemaFile);

} // namespace kolt

#pragma once

#include "base/reading.h"
#include "platform/xml.h"

namespace kolt {

/// The values of one record of an outside XML file, each taken by the reading functions of base/reading.h and named
/// by its path below the record, so that a value that cannot be taken refuses the file naming the record and field.
class XmlValues {
public:
    /// `record`: how a person finds the record in the file, "faktura FV26001, řádek 3".
    XmlValues(const XmlElement& element, QString record, QString pathPrefix = {})
        : m_element(element), m_record(std::move(record)), m_prefix(std::move(pathPrefix))
    {}

    /// The values of the element on the path, which belong to the same record.
    XmlValues below(const QString& path) const { return {single(path), m_record, fieldOf(path) + "/"}; }
    /// The same values under another name of the record, once the file has told it.
    XmlValues named(const QString& record) const { return {m_element, record, m_prefix}; }

    const XmlElement& element() const { return m_element; }
    const QString& record() const { return m_record; }
    ReadPlace place(const QString& path) const { return {m_record, fieldOf(path)}; }
    /// The place of a value for the field: named by the field's caption, or by its path where it has none.
    ReadPlace place(const QString& path, const ReadField& field) const
    {
        return field.caption.isEmpty() ? place(path) : ReadPlace{m_record, field.caption};
    }

    std::optional<Decimal> number(const QString& path) const { return readNumber(textOf(path), place(path)); }
    Decimal number(const QString& path, const Decimal& missing) const
    {
        return readNumber(textOf(path), place(path), missing);
    }
    Date date(const QString& path) const { return readDate(textOf(path), place(path)); }
    QString text(const QString& path, int width) const { return readText(textOf(path), width, place(path)); }
    /// A text for a field of a register, named by the field rather than by its path.
    QString text(const QString& path, const ReadField& field) const
    {
        return readText(textOf(path), field.width, place(path, field));
    }
    QString code(const QString& path, int width, const QStringList& known) const
    {
        return readCode(textOf(path), width, known, place(path));
    }

private:
    /// The element on the path, or a null one; one that the file gives more than once is refused.
    const XmlElement& single(const QString& path) const
    {
        const std::vector<const XmlElement*> found = m_element.all(path);
        if (found.size() > 1)
            refuseReadValue(place(path), givenMoreThanOnce(std::ssize(found)));
        return found.empty() ? m_element.child(path) : *found.front();
    }
    QString textOf(const QString& path) const { return path.isEmpty() ? m_element.text : single(path).text; }
    QString fieldOf(const QString& path) const
    {
        const QString field = m_prefix + path;
        return field.endsWith('/') ? field.chopped(1) : field;
    }

    const XmlElement& m_element;
    QString m_record;
    QString m_prefix;
};

} // namespace kolt

#pragma once

#include "base/date.h"
#include "base/decimal.h"

#include <QXmlStreamWriter>

#include <functional>

namespace kolt {

/// Builds an XML file in Windows-1250, with no blanks between the elements. Whatever the texts hold, the file is
/// well-formed: control characters are dropped, and characters outside the code page become references.
class XmlBuilder {
public:
    using Attributes = std::vector<std::pair<const char*, QString>>;
    using Content = std::function<void()>;

    void group(const QString& name, const Content& content) { group(name, {}, content); }
    void group(const QString& name, const Attributes& attributes, const Content& content);

    /// The text is trimmed.
    void element(const QString& name, const QString& text = {}, const Attributes& attributes = {});
    void element(const QString& name, const Decimal& number, const Attributes& attributes = {});
    void element(const QString& name, Date date) { element(name, date.toIso()); }
    void flag(const QString& name, bool value) { element(name, QString(value ? "true" : "false")); }
    /// Keeps the blanks around the text.
    void verbatim(const QString& name, const QString& text, const Attributes& attributes = {});

    enum class Declaration { Plain, Standalone };
    QByteArray toFile(Declaration declaration = Declaration::Plain) const;

private:
    QString m_text;
    QXmlStreamWriter m_writer{&m_text};
};

} // namespace kolt

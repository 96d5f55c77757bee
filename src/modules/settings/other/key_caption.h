#pragma once

#include "ui/field.h"

namespace kolt {

/// What the catalogue's caption says about a key: "Zaokrouhlení (1 = haléře, 2 = koruny)" names its values too.
class KeyCaption {
public:
    explicit KeyCaption(const SettingInfo& key);

    /// The caption without the list of values.
    const QString& title() const { return m_title; }
    /// The value in one line, by its name where it has one.
    QString shown(const Value& value) const;
    /// The field that suits the key.
    Field editor() const;

private:
    const SettingInfo& m_key;
    QString m_title;
    Options m_values;
};

} // namespace kolt

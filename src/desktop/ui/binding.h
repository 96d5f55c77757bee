#pragma once

#include "ui/field.h"

namespace kolt {

/// A field joined to the place where its value lives.
class Binding {
public:
    /// `table` is for a list, which hands in each record itself.
    Binding(Field field, Editor& editor, const Table* table = nullptr);

    const Field& field() const { return m_field; }
    const Shape& shape() const { return m_shape; }
    /// The name of the column or the key; empty for other values.
    QString name() const;
    QString caption() const;
    /// The caption without the mark of its access key.
    QString plainCaption() const;
    bool isNumeric() const { return m_shape.type == Type::Number || m_shape.type == Type::Integer; }
    /// The width that suits the value, in characters.
    int characters() const;

    bool isVisible() const { return allHold(m_field.visible, m_editor); }
    /// Whether the user may change it now.
    bool isOpen() const;
    /// Whether the user may pick its value now: it is open, and its picker enabled.
    bool mayPick() const { return isOpen() && allHold(m_field.pickerEnabled, m_editor); }
    /// Whether Tab and Enter stop in it now, and its leave rules run: it is open, or passed through while editing.
    bool isVisited() const { return isOpen() || (m_field.stopsWhileEditing && m_editor.isEditing() && hasValue()); }
    /// Whether Tab and Enter go past it, open or not.
    bool isPassedOver() const { return m_field.passedOver && m_field.passedOver.call(m_editor); }
    bool hasValue() const { return !m_field.source || m_field.source->current(); }

    Value value() const;
    Value valueIn(const Record& record) const;
    void set(const Value& value) const;
    Options options() const { return m_field.optionList ? m_field.optionList.call(m_editor) : Options(); }

    bool isLink() const { return m_field.link && m_field.link->first.call(m_editor); }
    /// Without a record, a field has no colours of its own.
    Colors colorsIn(const Record* record) const;

    QString format(const Value& value) const;
    /// Reads and fits what was typed; nonsense is a Refusal.
    Value parse(const QString& typed) const;

    Editor& editor() const { return m_editor; }

private:
    Field m_field;
    Editor& m_editor;
    Shape m_shape;
};

QString withoutAccessKey(QString caption);

} // namespace kolt

#pragma once

#include "app/register/code_list.h"

namespace kolt {

/// Asset classes, with the kind under which their depreciation is booked.
class frmMajTri : public CodeListEditor {
public:
    static inline const QString title = "Třídy majetku";

    explicit frmMajTri(Aplikace& oApp);

    bool keepsTaxRecords() const;
    /// A field of the class's kind, of whatever group; empty when there is no such kind.
    QString ofKind(const Record& assetClass, const Column<QString>& column) const;
    /// The names of the kind's column and of the class's line, in tax records.
    const QString& columnName() const { return m_columnName; }
    const QString& lineName() const { return m_lineName; }

    /// Looks the names up again.
    void nameChart();
    /// A line that the overview of assets does not have opens the picker; a cancelled one empties it.
    std::optional<Value> lineTyped(const Value& typed);

protected:
    void pohyb() override;
    void editBegan() override { nameChart(); }
    bool validace() override;
    Terms sortKeys(const AnyColumn& column) const override;

private:
    std::map<QString, Record> m_kinds;
    QString m_columnName;
    QString m_lineName;
};

RegisterLayout classesLayout(frmMajTri& editor);

/// Depreciation groups; the extraordinary ones have their values fixed.
class frmMajSku : public CodeListEditor {
public:
    static inline const QString title = "Odpisové skupiny";

    explicit frmMajSku(Aplikace& oApp);

    bool isExtraordinary() const;
    bool mayRaiseFirstYear() const;

    bool codeLeft();
    void methodChosen();
    bool increaseLeft();

protected:
    bool validace() override;
};

RegisterLayout groupsLayout(frmMajSku& editor);

} // namespace kolt

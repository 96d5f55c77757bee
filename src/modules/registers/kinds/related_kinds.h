#pragma once

#include "store/table.h"

#include <QStringList>

namespace kolt {

/// A field in which a kind names the kind of the documents that are made from its own, or that pay them.
struct RelatedKind {
    /// The group that the named kind must have.
    struct Target {
        QString of(const QString& ownGroup) const { return exceptFor.contains(ownGroup) ? other : usual; }

        QString usual;
        QStringList exceptFor;
        QString other;
    };
    enum Lookup { InBranch, InAnyBranch };

    bool isMeantFor(const QString& group) const { return meantFor.contains(group); }
    bool isEnabledFor(const QString& group, bool taxRecords) const;

    Column<QString> field;
    QStringList meantFor;
    Target target;
    Lookup lookup;
    /// What a kind of another group is told on leaving the field; without a text, nothing is tested.
    QString misplaced;
    /// The same for the field's picker and for the save, where they word it otherwise.
    QString misplacedOnPick = misplaced;
    QString misplacedOnSave = misplacedOnPick;
    /// How the save's warning names the field. The save tests only the fields that have this.
    QString subject;
    QStringList alsoEnabledFor;
    /// A further group that passes when it is typed.
    QString alsoAccepts;
    bool needsFullBooks = false;
};

struct RelatedKindSection {
    QString title;
    std::vector<RelatedKind> kinds;
};

const std::vector<RelatedKindSection>& relatedKindSections();
/// Those of all sections, in the order of the save's checks.
std::vector<RelatedKind> relatedKinds();

} // namespace kolt

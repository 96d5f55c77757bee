#pragma once

#include "app/register/frmhlav.h"
#include "ui/layout.h"

namespace kolt {

/// What sets one register's partner apart from another's.
struct PartnerProfile {
    Column<QString> ico;
    Column<QString> name;
    /// A partner was chosen. The header has their number, name, VAT number and bank account already.
    std::function<void(const Record& partner)> taken;
    /// The same for a partner found by the name that the user typed; without it, `taken`.
    std::function<void(const Record& partner)> takenByName;
    /// The user has emptied the number, or the name.
    std::function<void()> numberCleared;
    std::function<void()> nameCleared;
    /// Narrows the picker.
    std::function<Filter()> offered;
    /// Of the picker's button, when it is not the partner register's own.
    QString pickerTooltip;
    /// Leaving the number empty opens the picker, to choose the partner there. Once cancelled, it stays closed for the
    /// rest of the edit: leaving the field empty again does not reopen it.
    bool picksWhenLeftEmpty = false;
    /// Leaving a number that no partner has opens the picker; else the page stays as it is, for the save to refuse it.
    bool picksUnknownNumber = true;
    /// The picker lists the partners with what they owe; else with their bank accounts.
    bool listsDebts = true;
};

/// The partner of a document's header, found by number, by name or in the picker. A number that no partner has opens
/// the picker where the register's profile says so; cancelled, it leaves the typed number, the picker does not come
/// back, and the save refuses it.
class PartnerBlock {
public:
    PartnerBlock(frmhlav& editor, PartnerProfile profile);

    /// The partner's card as of the last reload(); an empty record when the register lacks them.
    const Record& partner() const { return m_partner; }
    /// For the editor's `pohyb` and `editBegan`.
    void reload();

    Field numberField(const QString& caption);
    Field nameField(const QString& caption);
    /// `ucet`, chosen among the partner's accounts. It brings its IBAN, BIC and currency along.
    Field accountField(const QString& caption);
    /// The queries of public registers, which work also while reading.
    Button vatNumberQuery() const;
    Button insolvencyQuery() const;

private:
    QString pickerTooltip() const;
    void numberTyped();
    void nameTyped();
    bool pick(const QString& ico, const QString& name);
    void numberLeft();
    void take(const Record& partner, const std::function<void(const Record&)>& taken);
    void takeAccount(const Record& account);
    Query accounts() const;

    frmhlav& m_editor;
    Record& m_header;
    PartnerProfile m_profile;
    Record m_partner;
    /// The picker of an empty number was cancelled in this edit.
    bool m_emptyNumberDeclined = false;
};

} // namespace kolt

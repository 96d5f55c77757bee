/*
 * Offers the settings for depreciation and for the inventory committee, each tab open only if
 * Muzu_tam() admits its area. The members of the committee are not edited here: the dialog shows a
 * text copy of them, loaded by Init() and renewed after the separate members dialog.
 */
#include "company/keys/assets.h"
#include "settings/dialogs.h"
#include "settings/members_dialog.h"

namespace kolt {

namespace {

class frmCfg_ost : public SettingsDialog {
public:
    explicit frmCfg_ost(Aplikace& oApp) : SettingsDialog(oApp, "Nastavení režimu odepisování") { size = {620, 340}; }

private:
    void Init() override { nacticleny(); }

    Item content() override
    {
        const Options kinds = numbered({"&daňové", "&roční účetní", "měsíční účet&ní"});
        // clang-format off
        return Tabs{
            {"&Majetek", Group{"Jaké odpisy účtovat:",
                setting("", nVrkTypOdpisu).options(kinds).radio(),
            }.enabledIf([this] { return company.oUPrava.Muzu_tam("Maj"); })},
            {"&Inventarizace", Form{
                setting("Předseda inventarizační komise", cVrkPredInvKom).lines(2),
                field("Členové inventarizační komise", m_members, types::Memo).readOnly(),
                Button("&Upravit členy komise", &frmCfg_ost::editMembers),
            }.enabledIf([this] { return company.oUPrava.Muzu_tam("Obj"); })},
        };
        // clang-format on
    }

    /// Reads the members of the inventory committee.
    void nacticleny() { m_members = dejclenlist(company.db, Committee::Inventory).join('\n'); }

    void editMembers()
    {
        dlg_ropoclen(oApp, Committee::Inventory);
        // The field shows a copy, so without this second reading it would keep the members from
        // before the change.
        nacticleny();
    }

    // One member per line, for display only; changes go through editMembers().
    QString m_members;
};

} // namespace

std::unique_ptr<SettingsDialog> cfg_ost(Aplikace& oApp)
{
    return std::make_unique<frmCfg_ost>(oApp);
}

} // namespace kolt

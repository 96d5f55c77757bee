/*
 * Offers the settings that have no dialog of their own in one searchable list, where each can be
 * changed or put back to its initial value. The keys are chosen once, when the dialog opens; the
 * lines shown are rebuilt from them after every search and every change. A change goes into the
 * dialog's working settings for the key's scope, through a small dialog that edits a copy. Rights
 * and existing documents are checked when the keys are chosen and again on saving, since the state
 * may differ by then.
 */
#include "settings/other/other_settings.h"

#include "base/text.h"
#include "company/keys/currency.h"
#include "company/keys/edition.h"
#include "company/restrictions.h"
#include "settings/dialogs.h"
#include "settings/other/key_caption.h"
#include "ui/grid.h"

namespace kolt {

namespace {

// clang-format off
#define KEY_LINE(F)                     \
    F(key,     Code(40))                \
    F(caption, Name(200), "Nastavení")  \
    F(value,   Name(250), "Hodnota")    \
    F(scope,   Name(20),  "Platí pro")
// clang-format on
KOLT_MEMORY_TABLE(KeyLine, key_line, KEY_LINE)

/// The keys on which the meaning of stored documents rests.
SettingKeys foundingKeys()
{
    return {&lVrkDanEvid.info(), &UcetniMena.info()};
}

// A document is a row in any table that has a text column "doklad". Tables without it are skipped
// before the database is asked, and the search ends at the first row found.
bool hasDocuments(Database& db)
{
    constexpr Column<QString> number{"doklad"};
    return std::ranges::any_of(db.tables(),
                               [&](const Table* table) { return table->has(number) && db.exists(*table); });
}

QString scopeName(Scope scope)
{
    // The names are inflected to follow the column heading "Platí pro", so they do not fit on
    // their own elsewhere.
    if (scope == Scope::Installation)
        return "tento počítač";
    return scope == Scope::Company ? "firmu" : "uživatele";
}

std::vector<const SettingInfo*> offeredKeys(Aplikace& oApp)
{
    // Collects what must not be offered: the restriction keys, the keys that some settings dialog
    // already edits, and the founding keys once there are documents. Each dialog is created here
    // just to ask for its keys, so a key added to a dialog disappears from this list by itself.
    SettingKeys withheld(restrictionKeys().begin(), restrictionKeys().end());
    for (const SettingsEntry& entry : settingsDialogs())
        withheld.merge(entry.make(oApp)->keys());
    if (hasDocuments(oApp.company().db))
        withheld.merge(foundingKeys());

    std::vector<const SettingInfo*> keys;
    // Without the right to change settings a user still sees the keys of the user's own scope.
    for (const SettingInfo* key : settingsCatalogue())
        if (!withheld.contains(key) && (key->scope == Scope::User || mayChangeSettings(oApp.company())))
            keys.push_back(key);
    std::ranges::sort(keys, [](const auto* a, const auto* b) { return compareCzech(a->caption, b->caption) < 0; });
    return keys;
}

/// Asks for the value of one key.
class ValueDialog : public Dialog {
public:
    ValueDialog(Aplikace& oApp, const Settings& settings) : Dialog(oApp, "Změna nastavení"), edited(settings)
    {
        size = {560, 0};
    }

    // The scope is ignored on purpose: whichever scope the key belongs to, the field must work on
    // the copy. The caller takes the value over only after the dialog is confirmed, so cancelling
    // changes nothing.
    Settings& settingsOf(Scope) override { return edited; }

    Settings edited;
};

class OtherSettings : public dlgconf {
public:
    explicit OtherSettings(Aplikace& oApp) : dlgconf(oApp, "Další nastavení"), m_keys(offeredKeys(oApp))
    {
        size = {1150, 620};
        // change and reset dereference the current line, so their buttons are disabled while the
        // search finds nothing.
        const auto hasLine = [this] { return !m_lines.isEmpty(); };
        moreButtons = {Button("&Změnit…", &OtherSettings::change).enabledIf(hasLine),
                       Button("&Výchozí hodnota", &OtherSettings::reset).enabledIf(hasLine)};
        list();
    }

    Item content()
    {
        const Fields columns{field(KeyLine::caption).width(92), field(KeyLine::value).width(40),
                             field(KeyLine::scope).width(13)};
        return Stack{field("&Hledat", m_sought, types::Name(60))
                         .tooltip("Slova z názvu nastavení; Enter je vyhledá.")
                         .onChange(&OtherSettings::search),
                     Grid(m_lines, columns).readOnly().onActivate(&OtherSettings::change)};
    }

private:
    bool isSought(const SettingInfo& key) const
    {
        // The whole caption is searched, including the names of the values that the grid leaves
        // out of the title, and so are the key's name and scope.
        const QString text = withoutDiacritics(key.caption + ' ' + key.name + ' ' + scopeName(key.scope));
        // Every word must occur somewhere, in any order and without regard to case or diacritics:
        // "uziv" finds the keys that apply to "uživatele". An empty search yields one empty word,
        // which every text contains, so all keys are listed.
        return std::ranges::all_of(withoutDiacritics(m_sought).split(' '),
                                   [&](const QString& word) { return text.contains(word, Qt::CaseInsensitive); });
    }

    void list()
    {
        // The lines are made anew each time, so the values shown are those of the working settings
        // and not yet necessarily stored.
        m_lines.records.clear();
        for (const SettingInfo* key : m_keys) {
            if (!isSought(*key))
                continue;
            const KeyCaption described(*key);
            m_lines.records.push_back(Record(KeyLine::table())
                                          .set(KeyLine::key, key->name)
                                          .set(KeyLine::caption, described.title())
                                          .set(KeyLine::value, described.shown(settingsOf(key->scope).value(*key)))
                                          .set(KeyLine::scope, scopeName(key->scope)));
        }
    }

    void search()
    {
        list();
        // The new list may be shorter than the old one, so the position goes back to the first
        // line.
        m_lines.moveTo(0);
    }

    // The line carries only the key's name, and the key is looked up by it. There must be a
    // current line.
    const SettingInfo& currentKey() const { return keyNamed((*m_lines.current())[KeyLine::key]); }

    void change()
    {
        const SettingInfo& key = currentKey();
        const KeyCaption described(key);
        ValueDialog dialog(oApp, settingsOf(key.scope));
        if (dialog.run(Stack{label(described.title(), TextStyle::Paragraph), described.editor()}))
            setCurrent(dialog.edited.value(key));
    }

    void reset() { setCurrent(currentKey().initial); }

    void setCurrent(const Value& value)
    {
        // The key is taken from the current line, so this has to come before list empties the
        // lines.
        settingsOf(currentKey().scope).setValue(currentKey(), value);
        list();
    }

    bool validace() override
    {
        // The right is demanded only if a key of the company or the computer was changed; a user's
        // own settings can be saved without it.
        if (std::ranges::any_of(m_keys,
                                [this](const auto* key) { return key->scope != Scope::User && isChanged(key); }))
            requireRightToChangeSettings(company);
        // Asks only when the way of bookkeeping was changed. A negative answer stops the save and
        // the dialog's values stay as edited.
        return !isChanged(&lVrkDanEvid.info()) ||
               company.oMsg.lAnoNe("Účtová osnova a předkontace druhů dokladů zůstanou beze změny a bude třeba je "
                                   "upravit ručně. Opravdu změnit způsob vedení účetnictví?",
                                   false);
    }

    /// Another workstation may have stored the first document meanwhile.
    void storeTables() override
    {
        // The founding keys were offered only if there were no documents at opening. The check is
        // repeated here, and only for a changed key, because hasDocuments may have to query many
        // tables.
        for (const SettingInfo* key : foundingKeys())
            if (isChanged(key) && hasDocuments(company.db))
                throw Refusal(QString("Firma už má doklady, nastavení „%1“ proto nelze změnit.").arg(key->caption));
    }

    bool isChanged(const SettingInfo* key) { return settingsOf(key->scope).isChanged(*key); }

    const std::vector<const SettingInfo*> m_keys;
    QString m_sought;
    Rows m_lines{KeyLine::table()};
};

} // namespace

void editOtherSettings(Aplikace& oApp)
{
    OtherSettings dialog(oApp);
    dialog.run(dialog.content());
}

} // namespace kolt

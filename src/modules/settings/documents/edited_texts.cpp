/*
 * Lets a dialog edit the texts of cistexty in memory and writes them only when Save_Texty is
 * called. The constructor loads the rows into m_stored, the fields made by textField put what
 * differs into m_changed, and saving goes through m_changed alone. The fields keep a pointer to
 * this object, so it must stay in place as long as they are in use.
 */
#include "settings/documents/edited_texts.h"

#include "app/vat_type_options.h"
#include "schema/references.h"

namespace kolt {

EditedTexts::EditedTexts(SettingsDialog& dialog) : m_dialog(dialog)
{
    // When two rows share a place, emplace keeps the first one read.
    for (const Record& text : dialog.company.db.select(Cistexty::table()))
        m_stored.emplace(Place{text[Cistexty::kod], text[Cistexty::typ], text[Cistexty::ex]}, text[Cistexty::text]);
}

Item EditedTexts::headerAndFooter(TextsOf document, const QString& headerCaption, const QString& footerCaption)
{
    const TextCodes codes = textCodes(document);
    return Stack{choiceOfTexts(headerCaption, codes.doklzah, codes.chosenHeader),
                 choiceOfTexts(footerCaption, codes.doklspo, codes.chosenFooter)};
}

Item EditedTexts::byVatType(TextsOf invoice)
{
    // These texts differ by ex, with typ fixed at 0, while headers and footers differ by typ and
    // leave ex empty. m_vatType is shared, so a type picked for one invoice applies to the others
    // too.
    const auto place = [this, code = textCodes(invoice).dokltyp] { return Place{code, 0, m_vatType}; };
    return Group{
        "Text tištěný podle typu dokladu",
        Form{
            field("Typ pro DPH", m_vatType, types::Code(2)).options(vatTypeOptions("POH1")).width(50).evenWhenReading(),
            textField("Text", place).lines(2)}};
}

Item EditedTexts::choiceOfTexts(const QString& caption, const QString& code, const Setting<int>& chosen)
{
    // The place is worked out at each call, so the field follows the chosen number: with 3 chosen
    // it reads and writes the text with typ 3.
    const auto place = [=, this] { return Place{code, m_dialog.oFConfig[chosen]}; };
    return Group{caption, Stack{m_dialog.setting("Tisknout text", chosen)
                                    .options(numbered({"1", "2", "3", "4", "5"}))
                                    .radio(Qt::Horizontal),
                                textField("", place).lines(4).named(code)}};
}

Field EditedTexts::textField(const QString& caption, const std::function<Place()>& place)
{
    return field(
        caption, types::Memo,
        [=, this] { return Value(m_changed.contains(place()) ? m_changed[place()] : m_stored[place()]); },
        [=, this](const Value& text) {
            // Typing the stored text back drops the change. For a place with no row,
            // m_stored[place()] yields an empty text, so leaving it empty is no change either.
            if (text.text() == m_stored[place()])
                m_changed.erase(place());
            else
                m_changed[place()] = text.text();
        });
}

void EditedTexts::Save_Texty() const
{
    Database& db = m_dialog.company.db;
    for (const auto& [place, text] : m_changed) {
        // The old row goes first, so a changed text replaces it and an emptied one leaves no row
        // at all.
        db.remove(Cistexty::kod == place.kod && Cistexty::typ == place.typ && Cistexty::ex == place.ex);
        if (!text.isEmpty())
            db.insert(Record(Cistexty::table())
                          .set(Cistexty::kod, place.kod)
                          .set(Cistexty::typ, place.typ)
                          .set(Cistexty::ex, place.ex)
                          .set(Cistexty::text, text));
    }
}

} // namespace kolt

#pragma once

#include "books/document/document_texts.h"
#include "settings/settings_dialog.h"

namespace kolt {

/// The texts of `cistexty` as a settings dialog edits them: nothing is written before its OK.
class EditedTexts {
public:
    explicit EditedTexts(SettingsDialog& dialog);

    /// The header and the footer of a document, each with the choice of the text that is edited and printed.
    Item headerAndFooter(TextsOf document, const QString& headerCaption, const QString& footerCaption);
    /// The texts that an invoice prints according to its VAT type.
    Item byVatType(TextsOf invoice);

    /// Writes the texts that were changed.
    void Save_Texty() const;

private:
    struct Place {
        QString kod;
        int typ = 0;
        QString ex;

        friend bool operator<(const Place& a, const Place& b)
        {
            return std::tie(a.kod, a.typ, a.ex) < std::tie(b.kod, b.typ, b.ex);
        }
    };

    Item choiceOfTexts(const QString& caption, const QString& code, const Setting<int>& chosen);
    Field textField(const QString& caption, const std::function<Place()>& place);

    SettingsDialog& m_dialog;
    std::map<Place, QString> m_stored;
    std::map<Place, QString> m_changed;
    QString m_vatType = "D1";
};

} // namespace kolt

#include "app/register/code_list.h"

#include "books/transfer/registers.h"

namespace kolt {

namespace {

constexpr std::size_t mostColumns = 12;
constexpr std::size_t mostCardLines = 14;

Item plainCard(CodeListEditor& editor)
{
    Items columns;
    Items lines;
    for (const Field& described : captionedFields(*editor.list.table)) {
        const bool isKey = editor.list.key && described.column->sameName(*editor.list.key);
        lines.push_back(isKey ? editor.keyField(described.caption) : described);
        if (lines.size() == mostCardLines)
            columns.push_back(Form(std::exchange(lines, {})));
    }
    columns.push_back(Form(lines));
    return Row(columns);
}

} // namespace

CodeListEditor::CodeListEditor(Aplikace& oApp, CodeList description)
    : frmhlav(oApp, description.caption.isEmpty() ? description.table->caption() : description.caption,
              *description.table, description.area),
      list(std::move(description)), rows(list.rows ? &ownRows(*list.rows) : nullptr)
{
    pickerArea = "";
    pickerCaption = list.pickerCaption;
    sortBy(list.key.value_or(idColumn));
    showTools({Tool::copydok});
    setTooltips({{Tool::fkonec, "Zavření číselníku"}});
    if (list.transferable)
        offerTransfer(transfers::codeList(*list.table));
    if (list.setUp)
        list.setUp(*this);
}

Field CodeListEditor::keyField(const QString& caption)
{
    return field(caption, *list.key).onLeave([this] { checkKey(); });
}

void CodeListEditor::pridef()
{
    if (list.defaults)
        list.defaults(header);
}

bool CodeListEditor::validace()
{
    if (list.key)
        checkKey();
    return true;
}

void CodeListEditor::checkKey()
{
    const auto refuse = [this](const QString& warning) {
        focus(*list.key);
        throw Refusal(warning, list.warningTitle);
    };
    const Value& key = header.value(*list.key);
    if (key.isEmpty() && !list.emptyKey.isEmpty())
        refuse(list.emptyKey);
    if (!list.duplicateKey.isEmpty() &&
        db.exists(Query(*list.table).where(*list.key == key && idColumn != header.id())))
        refuse(list.duplicateKey);
}

RegisterLayout codeListLayout(CodeListEditor& editor)
{
    const CodeList& list = editor.list;
    Fields columns = list.columns;
    if (columns.empty()) {
        columns = captionedFields(*list.table);
        columns.resize(std::min(columns.size(), mostColumns));
    }
    Items card{list.card ? list.card(editor) : plainCard(editor)};
    if (editor.rows)
        card.push_back(Grid(*editor.rows, captionedFields(*list.rows)));
    return {.columns = columns, .pages = {{"&Karta", Stack(card), editor.rows}}};
}

Fields captionedFields(const Table& table)
{
    Fields fields;
    for (const ColumnInfo& info : table.columns())
        if (!info.caption.isEmpty())
            fields.push_back(field(info.caption, info.column));
    return fields;
}

} // namespace kolt

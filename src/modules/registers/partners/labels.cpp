#include "app/dialogs/dialog.h"
#include "registers/partners/editor.h"
#include "store/declare.h"
#include "ui/grid.h"

namespace kolt {

namespace {

constexpr auto separator = ", ";

// clang-format off
/// A label that the partner may be given.
#define LABEL_CHOICE(F)                                 \
    F(chosen,    Flag,     "Přiřazen")                   \
    F(id_stitek, Link)               /* the label */    \
    F(nazev,     Name(30), "Štítek")
// clang-format on
KOLT_MEMORY_TABLE(LabelChoice, cur_stitky, LABEL_CHOICE)

QColor colorOf(const QString& text)
{
    return text.isEmpty() ? QColor() : QColor(text);
}

} // namespace

void frmCisIco::readLabelColors()
{
    m_labelColors.clear();
    for (const Record& label : db.select(Query(Cisstit::table())))
        m_labelColors[label[Cisstit::nazev]] = {colorOf(label[Cisstit::barvatext]), colorOf(label[Cisstit::barvapoz])};
}

Colors frmCisIco::labelColors(const Record& partner) const
{
    for (const QString& name : partner[Cisico::stitky].split(separator, Qt::SkipEmptyParts))
        if (const auto found = m_labelColors.find(name); found != m_labelColors.end())
            if (found->second.text.isValid() || found->second.background.isValid())
                return found->second;
    return {};
}

void frmCisIco::chooseLabels()
{
    // Labels are no part of the trade terms: outside an edit, choosing them is an edit of its own.
    const bool ownEdit = !luloz();
    if (!hasRecord() || (ownEdit && !zmena()))
        return;
    std::set<Id> given;
    for (const Record& row : labels.records)
        given.insert(row[Stitky::id_stitek]);
    Rows choices(LabelChoice::table());
    for (const Record& label : db.select(Query(Cisstit::table()).orderBy(Cisstit::nazev)))
        choices.append(Record(LabelChoice::table())
                           .set(LabelChoice::chosen, given.contains(label.id()))
                           .set(LabelChoice::id_stitek, label.id())
                           .set(LabelChoice::nazev, label[Cisstit::nazev]));
    Dialog dialog(oApp, "Štítky organizace");
    dialog.size = {420, 360};
    if (!dialog.run(Grid(choices, {field(LabelChoice::chosen), field(LabelChoice::nazev).readOnly()}))) {
        if (ownEdit)
            vratit();
        return;
    }
    labels.records.clear();
    QStringList names;
    for (const Record& choice : choices.records)
        if (choice[LabelChoice::chosen]) {
            appendRow(labels).set(Stitky::id_stitek, choice[LabelChoice::id_stitek]);
            names << choice[LabelChoice::nazev];
        }
    // The text only shows the labels in the list; they are kept whole as the rows of their own table.
    header.setCut(Cisico::stitky, names.join(separator));
    readLabelColors();
    if (ownEdit)
        uloz();
}

} // namespace kolt

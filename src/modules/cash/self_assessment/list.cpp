/*
 * Offers the self-assessed VAT records as a code list in the cash menu, for viewing only.
 * selfAssessments describes the list and names assessmentCard as its detail, and
 * addSelfAssessments enters it in the catalogue. Fields are given without captions of their own,
 * unlike those of the cash registers.
 */
#include "cash/self_assessment/list.h"

#include "app/catalogue.h"
#include "app/register/code_list.h"
#include "schema/cash.h"

namespace kolt {
namespace {

using D = Dph_odna;

// The card is the same for every record, so the editor is not used; the parameter is there because
// the list calls its card with one. shownForm is used for all groups, since nothing here is to be
// typed.
Item assessmentCard(CodeListEditor&)
{
    // clang-format off
    return Stack{
        Row{Group{"Doklad", shownForm({field(D::doklad), field(D::druh), field(D::datum), field(D::pv),
                                   field(D::puvevid), field(D::puvdoklad), field(D::variabil)})},
            Group{"Dodavatel", shownForm({field(D::ico), field(D::dic), field(D::kdo).width(40), field(D::obsah).width(40),
                                      field(D::ex), field(D::ecdd).width(30)})}},
        Row{Group{"Odvod a nárok", shownForm({field(D::odvod_dat), field(D::narok_dat), field(D::narok)})},
            Group{"Částky", shownForm({field(D::zaklad1), field(D::dan1), field(D::zaklad2), field(D::dan2),
                                   field(D::zaklad3), field(D::dan3), field(D::castka), field(D::castka_dan)})},
            Group{"Měna", shownForm({field(D::mena), field(D::kurz), field(D::zaklad1c), field(D::zaklad2c),
                                 field(D::zaklad3c)})}},
    };
    // clang-format on
}

// Records are identified by doklad. Hiding the editing tools goes together with the card that only
// shows its values: a change to one needs the other.
CodeList selfAssessments()
{
    return {
        .table = &D::table(),
        .area = "Poklad",
        .pickerCaption = "Vyhledejte doklad:",
        .key = D::doklad,
        .columns = {field(D::doklad), field(D::datum), field(D::pv), field(D::puvevid), field(D::puvdoklad),
                    field(D::kdo).width(30), field(D::castka), field(D::castka_dan)},
        .card = assessmentCard,
        .hiddenTools = editingTools(),
    };
}

} // namespace

void addSelfAssessments(Catalogue& catalogue)
{
    // The menu entry finds the list by this key, so both texts must agree. The entry takes its
    // caption from the table and belongs to the same "Poklad" area as the cash book.
    addCodeList(catalogue, "Dph_odna", selfAssessments());
    catalogue.addMenuEntry({Menu::Cash, D::table().caption(), "Dph_odna", "Poklad"});
}

} // namespace kolt

/*
 * Turns a constant table of countries into records of `Ciszemi`, one for each row and in the order
 * of the rows. The table is fixed at compile time and countries() builds new records from it on
 * each call, so no state is kept and a caller may change what it gets.
 */
#include "company/starter/records.h"
#include "schema/references.h"

namespace kolt::starter {

namespace {

enum Membership { OutsideEu, InEu };

struct Country {
    const char* code;
    // Not a key: `+1` belongs to both CA and US, and `+7` to both KZ and RU, so a prefix alone
    // does not identify a country.
    const char* callingPrefix;
    const char* name;
    // A row without a fourth value is a country outside the EU; a member has to say `InEu`.
    Membership membership = OutsideEu;
};

// Members come first, then the others, each part in Czech alphabetical order, where `Ch` follows
// `H`: Chorvatsko stands before Irsko, and Chile after Hongkong. Only the value `InEu` decides
// membership, not the position, so a country that joins or leaves needs that value changed as well
// as its place.
constexpr Country knownCountries[] = {
    {"BE", "+32", "Belgie", InEu},
    {"BG", "+359", "Bulharsko", InEu},
    {"CZ", "+420", "Česká republika", InEu},
    {"DK", "+45", "Dánsko", InEu},
    {"EE", "+372", "Estonsko", InEu},
    {"FI", "+358", "Finsko", InEu},
    {"FR", "+33", "Francie", InEu},
    {"HR", "+385", "Chorvatsko", InEu},
    {"IE", "+353", "Irsko", InEu},
    {"IT", "+39", "Itálie", InEu},
    {"CY", "+357", "Kypr", InEu},
    {"LT", "+370", "Litva", InEu},
    {"LV", "+371", "Lotyšsko", InEu},
    {"LU", "+352", "Lucembursko", InEu},
    {"HU", "+36", "Maďarsko", InEu},
    {"MT", "+356", "Malta", InEu},
    {"DE", "+49", "Německo", InEu},
    {"NL", "+31", "Nizozemsko", InEu},
    {"PL", "+48", "Polsko", InEu},
    {"PT", "+351", "Portugalsko", InEu},
    {"AT", "+43", "Rakousko", InEu},
    {"RO", "+40", "Rumunsko", InEu},
    {"GR", "+30", "Řecko", InEu},
    {"SK", "+421", "Slovensko", InEu},
    {"SI", "+386", "Slovinsko", InEu},
    {"ES", "+34", "Španělsko", InEu},
    {"SE", "+46", "Švédsko", InEu},

    {"AL", "+355", "Albánie"},
    {"AD", "+376", "Andorra"},
    {"AR", "+54", "Argentina"},
    {"AM", "+374", "Arménie"},
    {"AU", "+61", "Austrálie"},
    {"AZ", "+994", "Ázerbájdžán"},
    {"BY", "+375", "Bělorusko"},
    {"BA", "+387", "Bosna a Hercegovina"},
    {"BR", "+55", "Brazílie"},
    {"ME", "+382", "Černá Hora"},
    {"CN", "+86", "Čína"},
    {"EG", "+20", "Egypt"},
    {"GE", "+995", "Gruzie"},
    {"HK", "+852", "Hongkong"},
    {"CL", "+56", "Chile"},
    {"IN", "+91", "Indie"},
    {"ID", "+62", "Indonésie"},
    {"IS", "+354", "Island"},
    {"IL", "+972", "Izrael"},
    {"JP", "+81", "Japonsko"},
    {"ZA", "+27", "Jihoafrická republika"},
    {"KR", "+82", "Jižní Korea"},
    {"CA", "+1", "Kanada"},
    {"KZ", "+7", "Kazachstán"},
    {"LI", "+423", "Lichtenštejnsko"},
    {"MY", "+60", "Malajsie"},
    {"MA", "+212", "Maroko"},
    {"MX", "+52", "Mexiko"},
    {"MD", "+373", "Moldavsko"},
    {"MC", "+377", "Monako"},
    {"NO", "+47", "Norsko"},
    {"NZ", "+64", "Nový Zéland"},
    {"RU", "+7", "Rusko"},
    {"SM", "+378", "San Marino"},
    {"SA", "+966", "Saúdská Arábie"},
    {"MK", "+389", "Severní Makedonie"},
    {"SG", "+65", "Singapur"},
    {"AE", "+971", "Spojené arabské emiráty"},
    {"US", "+1", "Spojené státy americké"},
    {"RS", "+381", "Srbsko"},
    {"CH", "+41", "Švýcarsko"},
    {"TH", "+66", "Thajsko"},
    {"TW", "+886", "Tchaj-wan"},
    {"TR", "+90", "Turecko"},
    {"UA", "+380", "Ukrajina"},
    {"GB", "+44", "Velká Británie"},
    {"VN", "+84", "Vietnam"},
};

} // namespace

Records countries()
{
    Records records;
    for (const Country& country : knownCountries) {
        // The membership is stored as a boolean: CZ gets true in `eu`, CH gets false.
        records.push_back(Record(Ciszemi::table())
                              .set(Ciszemi::kod2, country.code)
                              .set(Ciszemi::telefon, country.callingPrefix)
                              .set(Ciszemi::stat, country.name)
                              .set(Ciszemi::eu, country.membership == InEu));
    }
    return records;
}

} // namespace kolt::starter

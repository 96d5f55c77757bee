/*
 * Builds the number series of a new company for one year from a constant table. numberSeries()
 * puts the year into the fixed part of each series and appends a counter of zeros, then stores the
 * length of the fixed part beside it, so that the two can be told apart. The codes are those to
 * which documentKinds() refers.
 */
#include "company/starter/records.h"
#include "schema/kinds.h"

namespace kolt::starter {

namespace {

// With the two digits of the year and the digit of the series, a receivable gets eight digits,
// within the ten that a variable symbol may have.
constexpr int runningDigits = 5;

struct Series {
    const char* code;
    const char* group;
    const char* fixedPart; ///< "YY" stands for the year
    const char* name;
};

// The numbers of receivables become variable symbols, so they are all digits and no two series share one.
// Imported kinds refer to the series by these codes.
constexpr Series allSeries[] = {
    {"FV1", "FV", "YY1", "Vydané faktury"},
    {"FZV", "FV", "YY2", "Vydané zálohové faktury"},
    {"DZV", "FV", "YY3", "Vydané daňové doklady k zálohám"},
    {"OVY", "OV", "YY4", "Ostatní pohledávky"},
    {"FPR", "FP", "FPYY", "Přijaté faktury"},
    {"FZP", "FP", "FZYY", "Přijaté zálohové faktury"},
    {"DZP", "FP", "DZYY", "Přijaté daňové doklady k zálohám"},
    {"OPR", "OP", "OPYY", "Ostatní závazky"},
    {"POK", "P.", "PYY", "Pokladní doklady"},
    {"VAL", "P.", "VYY", "Valutové pokladní doklady"},
    {"ZAP", "Z.", "ZAYY", "Zápočty"},
    {"XXX", "X", "XYY", "Všeobecné doklady"},
    {"ODV", "D.", "ODYY", "Odvody DPH"},
    {"NAR", "D.", "NAYY", "Nároky na odpočet DPH"},
    {"OBA", "D.", "SDYY", "Samovyměření DPH"},
    {"EZP", "DP", "DPYY", "Zálohy přijaté"},
    {"EZV", "DV", "DVYY", "Zálohy vydané"},
    {"SP1", "SP", "SPYY", "Příjemky"},
    {"VY1", "SV", "SVYY", "Výdejky"},
    {"PRE", "SR", "SRYY", "Převodky"},
    {"INV", "SI", "SIYY", "Inventury"},
    {"OJP", "JP", "JPYY", "Přijaté objednávky"},
    {"OJV", "JV", "JVYY", "Vydané objednávky"},
    {"NBP", "NP", "NPYY", "Přijaté nabídky"},
    {"NBV", "NV", "NVYY", "Vystavené nabídky"},
    {"PTP", "TP", "TPYY", "Přijaté poptávky"},
    {"PTV", "TV", "TVYY", "Vystavené poptávky"},
    {"VYK", "VR", "VRYY", "Výroba"},
    {"ZAK", "KA", "ZKYY", "Zakázky"},
    {"KAS", "KQ", "KQYY", "Prodejky"},
    {"IC", "IC", "Z", "Zákaznická čísla"},
};

} // namespace

// For 2025, `FV1` turns `YY1` into `251` and stores the counter `25100000` with a fixed part of 3.
// `IC` has no year in it, so it gets `Z00000` and 1 whatever the year.
Records numberSeries(int year)
{
    Records records;
    for (const Series& series : allSeries) {
        // Taking the last two characters of the text keeps a leading zero: 2005 gives `05`.
        const QString fixedPart = QString(series.fixedPart).replace("YY", QString::number(year).right(2));
        records.push_back(Record(Cisrady::table())
                              .set(Cisrady::cisrada, series.code)
                              .set(Cisrady::skupina, series.group)
                              .set(Cisrady::nazev, series.name)
                              .set(Cisrady::citac, fixedPart + QString(runningDigits, '0'))
                              .set(Cisrady::pevna, static_cast<int>(fixedPart.size())));
    }
    return records;
}

} // namespace kolt::starter

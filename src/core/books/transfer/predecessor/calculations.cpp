#include "books/transfer/predecessor/calculations.h"

#include "books/fields.h"

#include "books/transfer/predecessor/run.h"
#include "company/company.h"
#include "schema/jobs.h"

namespace kolt::predecessor {

namespace {

constexpr int slots = 15;

/// A kind of the calculation's slots: "Mat1", "MatNaz1", "MatPoc1", "MatKcs1" into a material row.
struct Slots {
    const char* prefix;
    const Table& rows;
    Column<QString> code;
};

/// The rows of one kind of slots, each priced by its amount over its quantity, and their sum.
Decimal addRows(Run& run, const SourceRecord& source, const Record& calculation, const Slots& kind)
{
    Decimal total;
    for (int slot = 1; slot <= slots; ++slot) {
        const auto name = [&](const char* what) { return QString("%1%2%3").arg(kind.prefix, what).arg(slot); };
        const QString code = source.text(name(""));
        if (code.isEmpty())
            continue;
        const Decimal amount = source.number(name("Kcs"));
        const Decimal quantity = source.number(name("Poc"));
        Record row(kind.rows);
        // What the row shares with its calculation by name, where the two keep the same kind of value.
        for (const ColumnInfo& info : kind.rows.columns())
            if (calculation.table().has(info.column) && info.name != "id" &&
                calculation.table().info(info.column).shape.type == info.shape.type)
                row.setValue(info.column, calculation.value(info.column));
        row.set(field::id_hlava, calculation.id())
            .set(kind.code, code)
            .set(Zak2m::nazev, source.text(name("Naz")))
            .set(Zak2m::kcs, amount)
            .set(Zak2m::pocet, quantity.isZero() ? Decimal(1) : quantity)
            .set(Zak2m::cena, quantity.isZero() ? amount : amount / quantity);
        run.insert(row);
        total += amount;
    }
    return total;
}

/// The calculations are numbered in turn: the predecessor's all had one number.
void convertCalculation(Run& run, const SourceRecord&, Record& calculation)
{
    const int number = run.company.db.count(Zak2::table()) + 1;
    calculation.set(Zak2::doklad, QString("%1").arg(number, 5, 10, QChar('0')))
        .set(Zak2::datum, run.company.workingDate())
        .set(Zak2::ico, QString())
        .set(Zak2::zakaznik, QString());
}

void addSlots(Run& run, const SourceRecord& source, Record& calculation, int)
{
    const Decimal material = addRows(run, source, calculation, {"Mat", Zak2m::table(), Zak2m::material});
    const Decimal services = addRows(run, source, calculation, {"Vyk", Zak2v::table(), Zak2v::vykon});
    calculation.set(Zak2::material, material).set(Zak2::vykony, services);
    if (!services.isZero())
        calculation.set(Zak2::prirazkapr, (Decimal(100) * calculation[Zak2::prirazka] / services).rounded(2));
    run.company.db.update(calculation);
}

} // namespace

Loader calculations()
{
    return {.source = "Kalk1",
            .target = &Zak2::table(),
            .emptied = {&Zak2m::table(), &Zak2v::table(), &Zak2::table()},
            .keyWord = "kalkulace",
            .keyField = "Popis",
            .convert = convertCalculation,
            .complete = addSlots};
}

} // namespace kolt::predecessor

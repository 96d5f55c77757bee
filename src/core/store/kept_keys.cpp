/*
 * Writes the PostgreSQL statements that set up, replace or remove the numbering of a table's key
 * combinations; running them is left to the caller. `keepKey` compares the declared fields with
 * the stored ones and, where they differ, joins the statements of `dropKeptKey` and `createKey`.
 * The statements build on one another, so they have to run in the order of the list.
 */
#include "store/kept_keys.h"

#include "store/sql_writer.h"

namespace kolt {

namespace {

QString keyFunction(const Table& table)
{
    return quoted("kolt_key_of_" + table.name());
}

// Names both the trigger and the function that it executes.
QString numbering(const Table& table)
{
    return quoted("kolt_number_" + table.name());
}

QStringList fieldNames(const Table& table)
{
    QStringList names;
    for (const AnyColumn& field : table.keptKey())
        names << field.name();
    return names;
}

/// `"md" = $1 AND "d" = $2 ...`
QString sameCombination(const Table& table)
{
    QStringList equal;
    const QStringList names = fieldNames(table);
    // PostgreSQL counts parameters from 1, so the field at index 0 is compared with `$1`.
    // `createKey` passes the texts in this same order.
    for (int i = 0; i < names.size(); ++i)
        equal << QString("%1 = $%2").arg(quoted(names[i])).arg(i + 1);
    return equal.join(" AND ");
}

QStringList createKey(const Table& table)
{
    const QString keys = quoted(keysTable(table));
    const QString name = quoted(table.name());
    QStringList fields;
    QStringList definitions;
    QStringList parameters;
    QStringList ofRecord;
    QStringList ofNew;
    QStringList places;
    for (const AnyColumn& field : table.keptKey()) {
        const QString column = quoted(field.name());
        // The collation comes from the field's own shape. NOT NULL matters because `=` never finds
        // a null and UNIQUE lets nulls repeat: a record with a null in its key fails to be written
        // instead of getting a new number each time.
        fields << column;
        definitions << column + " text COLLATE " + collationName(table.info(field).shape, Dialect::Postgres) +
                           " NOT NULL";
        parameters << "text";
        ofRecord << column;
        ofNew << "NEW." + column;
        places << '$' + QString::number(places.size() + 1);
    }
    const QString same = sameCombination(table);
    // The function looks a combination up before it inserts, since even an INSERT that ends in a
    // conflict uses up an identity value. On a conflict RETURNING gives no row, so `found` stays
    // null and the second SELECT fetches the number. The trigger runs BEFORE the write, so that
    // the number it puts in NEW is stored, and on an update only when a key field is among the
    // columns set.
    return {
        QString("CREATE TABLE %1 (id integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY, %2, UNIQUE (%3))")
            .arg(keys, definitions.join(", "), fields.join(", ")),
        // A combination that another workstation numbers at the same moment waits for its commit, and is then read.
        QString("CREATE FUNCTION %1(%2) RETURNS integer LANGUAGE plpgsql AS $$\n"
                "DECLARE found integer;\n"
                "BEGIN\n"
                "    SELECT id INTO found FROM %3 WHERE %4;\n"
                "    IF found IS NULL THEN\n"
                "        INSERT INTO %3 (%5) VALUES (%6) ON CONFLICT DO NOTHING RETURNING id INTO found;\n"
                "    END IF;\n"
                "    IF found IS NULL THEN\n"
                "        SELECT id INTO found FROM %3 WHERE %4;\n"
                "    END IF;\n"
                "    RETURN found;\n"
                "END $$")
            .arg(keyFunction(table), parameters.join(", "), keys, same, fields.join(", "), places.join(", ")),
        QString("CREATE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $$\n"
                "BEGIN\n"
                "    NEW.%2 := %3(%4);\n"
                "    RETURN NEW;\n"
                "END $$")
            .arg(numbering(table), quoted(keptKeyColumn), keyFunction(table), ofNew.join(", ")),
        // The records already held are numbered as the table is written anew, which leaves no old versions behind.
        QString("ALTER TABLE %1 ADD COLUMN %2 integer").arg(name, quoted(keptKeyColumn)),
        QString("ALTER TABLE %1 ALTER COLUMN %2 TYPE integer USING %3(%4)")
            .arg(name, quoted(keptKeyColumn), keyFunction(table), ofRecord.join(", ")),
        QString("CREATE TRIGGER %1 BEFORE INSERT OR UPDATE OF %2 ON %3 FOR EACH ROW EXECUTE FUNCTION %1()")
            .arg(numbering(table), fields.join(", "), name),
    };
}

} // namespace

// The name is not quoted yet; the statements here quote it themselves.
QString keysTable(const Table& table)
{
    return "kolt_keys_" + table.name();
}

QStringList keepKey(const Table& table, const QStringList& storedKeyColumns)
{
    QStringList declared = fieldNames(table);
    QStringList stored = storedKeyColumns;
    // The table of combinations has its `id` besides the key's fields. Sorting both lists makes
    // the order of declaration irrelevant: stored `id, d, md` matches a declared `md, d`, and
    // nothing is done.
    stored.removeAll("id");
    declared.sort();
    stored.sort();
    if (declared == stored)
        return {};
    // The old numbering has to go first, as the plain CREATE statements would fail on names still
    // in use. The combinations are then numbered anew. A table that no longer declares a key gets
    // the dropping alone.
    QStringList statements = stored.isEmpty() ? QStringList() : dropKeptKey(table);
    return declared.isEmpty() ? statements : statements << createKey(table);
}

QStringList dropKeptKey(const Table& table)
{
    const QString name = quoted(table.name());
    // The trigger goes before its function, which PostgreSQL refuses to drop while a trigger
    // depends on it. The key function is dropped by name without its parameters, whose number
    // follows the earlier key and may differ from the one now declared. IF EXISTS lets the list
    // run where some of these are absent.
    return {
        QString("DROP TRIGGER IF EXISTS %1 ON %2").arg(numbering(table), name),
        QString("ALTER TABLE %1 DROP COLUMN IF EXISTS %2").arg(name, quoted(keptKeyColumn)),
        QString("DROP FUNCTION IF EXISTS %1").arg(numbering(table)),
        QString("DROP FUNCTION IF EXISTS %1").arg(keyFunction(table)),
        QString("DROP TABLE IF EXISTS %1").arg(quoted(keysTable(table))),
    };
}

} // namespace kolt

/*
 * Writes a table as CSV, spreadsheet XML or XLSX behind one interface. SheetWriter::create() picks
 * the writer, whose constructor opens the file and writes the captions as the first row; addRow()
 * then adds rows in order, and finish() completes the file. All three write through a QSaveFile
 * held by their common base, so a writer destroyed before finish() leaves an older file as it was.
 * The XLSX library needs a path of its own, so that book grows in a temporary directory and is
 * copied over at the end.
 */
#include "platform/spreadsheet.h"

#include "base/error.h"
#include "base/text.h"

#include <QSaveFile>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include <xlsxwriter.h>

namespace kolt {

namespace {

using SheetColumns = std::vector<SheetColumn>;

constexpr int longestSheetName = 27; // of 31, leaving room for the number of a further sheet
constexpr int longestCellText = 32767;

QString sheetName(const QString& title)
{
    // Replaces the characters that Excel refuses in a sheet name: "Faktury 2024/25" becomes
    // "Faktury 2024 25". The second trim removes a space that the cut may leave at the end.
    const QString name = QString(title).replace(QRegularExpression(R"([\[\]:*?/\\'])"), " ").simplified();
    return name.isEmpty() ? "List" : name.left(longestSheetName).trimmed();
}

bool isBlank(const Value& value)
{
    const Type type = value.type();
    // Other types are never blank here, so their cells are always written.
    return (type == Type::Text || type == Type::Date || type == Type::DateTime) && value.isEmpty();
}

/// The type that a spreadsheet keeps the value as. Its calendar starts in 1900, so an older date becomes a text.
Type cellType(const Value& value)
{
    const bool tooOld = (value.type() == Type::Date && value.date().year() < 1900) ||
                        (value.type() == Type::DateTime && value.dateTime().date().year() < 1900);
    return tooOld ? Type::Text : value.type();
}

DateTime momentOf(const Value& value)
{
    return value.type() == Type::Date ? DateTime(value.date()) : value.dateTime();
}

QString numberFormat(Type type, int scale)
{
    switch (type) {
    case Type::Number:
        // Scale 2 gives "#,##0.00". Integers take the default below and get no grouping of
        // thousands.
        return scale > 0 ? "#,##0." + QString(scale, '0') : "#,##0";
    case Type::Date:
        return "dd.mm.yyyy";
    case Type::DateTime:
        return "dd.mm.yyyy hh:mm:ss";
    default:
        return "General";
    }
}

Values captionsOf(const SheetColumns& columns)
{
    Values captions;
    for (const SheetColumn& column : columns)
        captions.push_back(column.caption);
    return captions;
}

/// What the formats share: the columns, and a file that is written under a temporary name.
class FileSheet : public SheetWriter {
protected:
    FileSheet(const QString& file, SheetColumns columns) : m_columns(std::move(columns)), m_file(file)
    {
        // Opening here reports a target that cannot be written before any row is prepared.
        if (!m_file.open(QIODevice::WriteOnly))
            fail(m_file.errorString());
    }

    void commit()
    {
        // QSaveFile remembers a failed write and then refuses to commit, so the single writes need
        // no check of their own.
        if (!m_file.commit())
            fail(m_file.errorString());
    }

    [[noreturn]] void fail(const QString& reason) const
    {
        throw Error(QString("Soubor %1 se nepodařilo zapsat: %2").arg(m_file.fileName(), reason));
    }

    // The constructors of the derived classes move their `columns` parameter in here, so their
    // bodies must read this member instead.
    const SheetColumns m_columns;
    QSaveFile m_file;
};

class CsvSheet final : public FileSheet {
public:
    CsvSheet(const QString& file, SheetColumns columns) : FileSheet(file, std::move(columns))
    {
        m_file.write("\xEF\xBB\xBF"); // without the mark, spreadsheet programs assume the local code page
        addRow(captionsOf(m_columns), Bold);
    }

    void addRow(const Values& cells, Weight) override
    {
        QStringList fields;
        // The number of fields so far is the index of this cell's column. A row with more cells
        // than columns throws std::out_of_range.
        for (const Value& cell : cells)
            fields << field(cell, m_columns.at(fields.size()).scale);
        m_file.write((fields.join(',') + "\r\n").toUtf8());
    }

    void finish() override { commit(); }

private:
    static QString field(const Value& value, int scale)
    {
        // Text is always quoted, so commas and line breaks may stand in it; a quote inside is
        // doubled.
        if (value.type() == Type::Text)
            return '"' + inertCellText(value.text()).replace('"', "\"\"") + '"';
        return value.type() == Type::Number ? value.number().toString(scale) : value.toPlain();
    }
};

class XmlSheet final : public FileSheet {
public:
    XmlSheet(const QString& file, const QString& title, SheetColumns columns)
        : FileSheet(file, std::move(columns)), m_xml(&m_file)
    {
        const QString space = "urn:schemas-microsoft-com:office:spreadsheet";
        m_xml.writeStartDocument();
        m_xml.writeProcessingInstruction("mso-application", R"(progid="Excel.Sheet")");
        m_xml.writeStartElement("Workbook");
        m_xml.writeAttribute("xmlns", space);
        m_xml.writeAttribute("xmlns:ss", space);
        // Must come before the first row: it fills m_formats, from which styleId() takes its
        // numbers.
        writeStyles();
        m_xml.writeStartElement("Worksheet");
        m_xml.writeAttribute("ss:Name", sheetName(title));
        m_xml.writeStartElement("Table");
        for (const SheetColumn& column : m_columns) {
            m_xml.writeEmptyElement("Column");
            m_xml.writeAttribute("ss:Width", QString::number(column.width * pointsPerCharacter));
        }
        addRow(captionsOf(m_columns), Bold);
    }

    void addRow(const Values& cells, Weight weight) override
    {
        m_xml.writeCharacters("\n");
        m_xml.writeStartElement("Row");
        for (size_t i = 0; i < cells.size(); ++i) {
            m_xml.writeStartElement("Cell");
            // A blank value still gets its empty Cell element, since the cells after it are placed
            // by counting.
            if (!isBlank(cells[i]))
                writeCell(cells[i], m_columns.at(i).scale, weight);
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement();
    }

    void finish() override
    {
        // Closes Table, Worksheet and Workbook, which the constructor left open; the file must be
        // whole before it is committed.
        m_xml.writeEndDocument();
        commit();
    }

private:
    static constexpr int pointsPerCharacter = 6;

    QString styleId(const QString& format, Weight weight) const
    {
        // The id is the weight's letter and the format's index, so bold captions, which are text,
        // get "b0". A format absent from m_formats would give -1, an id that no style declares.
        return QString(weight == Bold ? "b%1" : "n%1").arg(m_formats.indexOf(format));
    }

    void writeStyles()
    {
        // Collects each format that writeCell() can ask for: the fixed ones, then one for the
        // scale of each column. Columns of equal scale share a style, as an id may be declared
        // only once.
        m_formats = {numberFormat(Type::Text, 0), numberFormat(Type::Date, 0), numberFormat(Type::DateTime, 0)};
        for (const SheetColumn& column : m_columns)
            m_formats << numberFormat(Type::Number, column.scale);
        m_formats.removeDuplicates();

        m_xml.writeStartElement("Styles");
        for (const QString& format : std::as_const(m_formats))
            for (const Weight weight : {Normal, Bold}) {
                m_xml.writeStartElement("Style");
                m_xml.writeAttribute("ss:ID", styleId(format, weight));
                m_xml.writeEmptyElement("Font");
                m_xml.writeAttribute("ss:Bold", weight == Bold ? "1" : "0");
                m_xml.writeEmptyElement("NumberFormat");
                m_xml.writeAttribute("ss:Format", format);
                m_xml.writeEndElement();
            }
        m_xml.writeEndElement();
    }

    void writeCell(const Value& value, int scale, Weight weight)
    {
        // XML 1.0 does not allow these characters even when escaped; a single one would make the
        // whole file unreadable.
        static const QRegularExpression forbiddenInXml(R"([\x{0}-\x{8}\x{B}\x{C}\x{E}-\x{1F}\x{FFFE}\x{FFFF}])");
        const Type type = cellType(value);
        m_xml.writeAttribute("ss:StyleID", styleId(numberFormat(type, scale), weight));
        if (type == Type::Text)
            writeData("String", value.toCzech().remove(forbiddenInXml));
        else if (type == Type::Date || type == Type::DateTime)
            writeData("DateTime", momentOf(value).toIso().replace(' ', 'T'));
        else
            writeData(type == Type::Flag ? "Boolean" : "Number", value.toPlain());
    }

    void writeData(const QString& type, const QString& text)
    {
        m_xml.writeStartElement("Data");
        m_xml.writeAttribute("ss:Type", type);
        m_xml.writeCharacters(text);
        m_xml.writeEndElement();
    }

    QXmlStreamWriter m_xml;
    QStringList m_formats;
};

class XlsxSheet final : public FileSheet {
public:
    XlsxSheet(const QString& file, const QString& title, SheetColumns columns)
        : FileSheet(file, std::move(columns)), m_name(sheetName(title))
    {
        // In this mode the library writes a row out once a later one begins, so rows must come
        // strictly from top to bottom.
        lxw_workbook_options options{.constant_memory = LXW_TRUE};
        if (m_scratch.isValid())
            m_book.reset(workbook_new_opt(QFile::encodeName(scratchFile()).constData(), &options));
        // Reached both when there is no temporary directory and when the library could not create
        // the book.
        if (!m_book)
            fail("nelze založit pracovní soubor");
        startSheet();
    }

    void addRow(const Values& cells, Weight weight) override
    {
        // Rows count from 0, so at this value the sheet is full. The captions take row 0 of each
        // sheet.
        if (m_row == LXW_ROW_MAX)
            startSheet();
        for (lxw_col_t column = 0; column < cells.size(); ++column)
            if (!isBlank(cells[column]))
                check(writeCell(column, cells[column], weight));
        ++m_row;
    }

    void finish() override
    {
        // The library writes the book only on closing and frees it even when that fails, so
        // ownership is released first; otherwise the destructor would close it a second time.
        check(workbook_close(m_book.release()));
        QFile written(scratchFile());
        if (!written.open(QIODevice::ReadOnly))
            fail(written.errorString());
        m_file.write(written.readAll());
        commit();
    }

private:
    QString scratchFile() const { return m_scratch.filePath("book.xlsx"); }

    void check(lxw_error error) const
    {
        if (error != LXW_NO_ERROR)
            fail(lxw_strerror(error));
    }

    /// Rows that do not fit on one sheet go on to the next.
    void startSheet()
    {
        // Names within a book must differ: "Faktury", "Faktury 2", "Faktury 3". With 27 characters
        // of title, a space and three digits still fit into 31.
        const QString name = ++m_sheets == 1 ? m_name : QString("%1 %2").arg(m_name).arg(m_sheets);
        m_sheet = workbook_add_worksheet(m_book.get(), name.toUtf8().constData());
        if (!m_sheet)
            fail("nelze založit list");
        for (lxw_col_t column = 0; column < m_columns.size(); ++column)
            check(worksheet_set_column(m_sheet, column, column, m_columns[column].width + 2, nullptr));
        worksheet_freeze_panes(m_sheet, 1, 0);
        // Must precede addRow(), which would otherwise find the sheet still full and start another
        // one without end.
        m_row = 0;
        addRow(captionsOf(m_columns), Bold);
    }

    lxw_format* style(Type type, int scale, Weight weight)
    {
        // A reference to the slot in the map, null on first use, so the new format is remembered
        // through it. One format serves all cells alike; creating one for each cell would make
        // memory grow with the table.
        lxw_format*& style = m_styles[{type, scale, weight}];
        if (!style) {
            style = workbook_add_format(m_book.get());
            format_set_num_format(style, numberFormat(type, scale).toUtf8().constData());
            if (weight == Bold)
                format_set_bold(style);
        }
        return style;
    }

    lxw_error writeCell(lxw_col_t column, const Value& value, Weight weight)
    {
        const Type type = cellType(value);
        lxw_format* format = style(type, m_columns.at(column).scale, weight);
        if (type == Type::Text) {
            // The library rejects a longer string with an error, which check() would turn into a
            // failure of the whole export, so the text is cut.
            const QByteArray text = value.toCzech().left(longestCellText).toUtf8();
            return worksheet_write_string(m_sheet, m_row, column, text.constData(), format);
        }
        if (type == Type::Flag)
            return worksheet_write_boolean(m_sheet, m_row, column, value.flag(), format);
        // Spreadsheets keep numbers as doubles, so digits beyond about the fifteenth may be lost.
        if (type == Type::Number || type == Type::Integer)
            return worksheet_write_number(m_sheet, m_row, column, value.toPlain().toDouble(), format);

        const Date day = momentOf(value).date();
        const QTime time = momentOf(value).time();
        // Fractions of a second are dropped.
        lxw_datetime moment{day.year(), day.month(), day.day(), time.hour(), time.minute(), double(time.second())};
        return worksheet_write_datetime(m_sheet, m_row, column, &moment, format);
    }

    const QString m_name;
    // Declared before m_book, so it is destroyed after it: closing an unfinished book still writes
    // its file, and the directory must exist until then.
    QTemporaryDir m_scratch;
    std::unique_ptr<lxw_workbook, decltype(&workbook_close)> m_book{nullptr, workbook_close};
    // Owned by the book, as are the formats in m_styles.
    lxw_worksheet* m_sheet = nullptr;
    int m_sheets = 0;
    lxw_row_t m_row = 0;
    std::map<std::tuple<Type, int, Weight>, lxw_format*> m_styles;
};

} // namespace

QString extensionOf(SheetFormat format)
{
    return format == SheetFormat::Xlsx ? "xlsx" : format == SheetFormat::Xml ? "xml" : "csv";
}

std::unique_ptr<SheetWriter> SheetWriter::create(SheetFormat format, const QString& file, const QString& title,
                                                 std::vector<SheetColumn> columns)
{
    if (format == SheetFormat::Xlsx)
        return std::make_unique<XlsxSheet>(file, title, std::move(columns));
    if (format == SheetFormat::Xml)
        return std::make_unique<XmlSheet>(file, title, std::move(columns));
    // CSV has no named sheets, so the title is not used.
    return std::make_unique<CsvSheet>(file, std::move(columns));
}

} // namespace kolt

/*
 * Writes a small schema to a temporary folder, loads it once as an XmlSchema and checks documents
 * against it that differ from a valid one in a single replaced piece of text. The Czech sentence
 * that comes first for each document must match exactly, with its line, its element and what was
 * expected. The last test passes validator messages straight to czechSchemaFault, to pin down what
 * is told when the wording is not recognised.
 */
#include "platform/files.h"
#include "platform/schema_faults.h"
#include "platform/xml.h"
#include "support/testing.h"

#include <QTemporaryDir>

namespace kolt {
namespace {

/// An invoice of six values, each of a rule of its own: the identifier's of a type that its pattern names alone, the
/// postcode's of a pattern that two types prescribe.
const QByteArray schema = R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns="urn:faktura"
    targetNamespace="urn:faktura" elementFormDefault="qualified">
  <xs:element name="Invoice">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="UUID" type="UUIDType"/>
        <xs:element name="IssueDate" type="xs:date"/>
        <xs:element name="Type"><xs:simpleType><xs:restriction base="xs:string">
          <xs:enumeration value="1"/><xs:enumeration value="2"/>
        </xs:restriction></xs:simpleType></xs:element>
        <xs:element name="Code"><xs:simpleType><xs:restriction base="xs:string">
          <xs:maxLength value="3"/>
        </xs:restriction></xs:simpleType></xs:element>
        <xs:element name="Zip" type="ZipType"/>
        <xs:element name="Amount"><xs:simpleType><xs:restriction base="xs:decimal">
          <xs:minInclusive value="0"/><xs:fractionDigits value="2"/>
        </xs:restriction></xs:simpleType></xs:element>
      </xs:sequence>
      <xs:attribute name="version" type="xs:string" use="required"/>
    </xs:complexType>
  </xs:element>
  <xs:simpleType name="ZipType"><xs:restriction base="xs:string"><xs:pattern value="\d{5}"/></xs:restriction>
  </xs:simpleType>
  <xs:simpleType name="PostCodeType"><xs:restriction base="xs:string"><xs:pattern value="\d{5}"/></xs:restriction>
  </xs:simpleType>
  <xs:simpleType name="UUIDType"><xs:restriction base="xs:string">
    <xs:pattern value="[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}"/>
  </xs:restriction></xs:simpleType>
</xs:schema>)";

const QString valid = "<Invoice xmlns='urn:faktura' "
                      "version='1'><UUID>0b3a6f5e-2c1d-4e8f-9a7b-6c5d4e3f2a1b</UUID><IssueDate>2026-03-09</IssueDate>"
                      "<Type>1</Type><Code>ABC</Code><Zip>11000</Zip><Amount>1.5</Amount></Invoice>";

// Each fault that the validator finds is told in Czech, naming the element, the line and what was wrong or expected:
// a value that breaks a pattern by the type that it must have, never by the regular expression.
TEST(SchemaFaults, AreToldInCzechNamingTheElementAndWhatWasExpected)
{
    // The folder is deleted with its content when this goes out of scope, so it must outlive the
    // schema's loading.
    const QTemporaryDir folder;
    writeFile(folder.filePath("faktura.xsd"), schema);
    const XmlSchema checked(folder.filePath("faktura.xsd"));
    // The unchanged document has to pass first. Otherwise a fault that it brings along could stand
    // in front of those that the cases cause.
    EXPECT_EQ(checked.faults(valid.toUtf8()), QStringList());
    const struct {
        QString from;
        QString to;
        QString fault;
    } cases[] = {
        {"0b3a6f5e-2c1d", "x", "prvek UUID: hodnota „x-4e8f-9a7b-6c5d4e3f2a1b“ neodpovídá typu UUIDType."},
        {"<UUID>0b3a6f5e-2c1d-4e8f-9a7b-6c5d4e3f2a1b</UUID>", "",
         "prvek IssueDate: zde nemá být; na jeho místě se očekává UUID."},
        {"2026-03-09", "9.3.2026", "prvek IssueDate: hodnota „9.3.2026“ není datum v zápisu rok-měsíc-den."},
        {"<Type>1", "<Type>9", "prvek Type: hodnota „9“ není žádná z povolených hodnot '1', '2'."},
        {"ABC", "ABCD", "prvek Code: hodnota má 4 znaků, smí jich mít nejvýše 3."},
        {"11000", "110 00", "prvek Zip: hodnota „110 00“ nemá předepsaný tvar."},
        {"1.5", "-1", "prvek Amount: hodnota -1 je menší než nejmenší dovolená 0."},
        {"1.5", "1.234", "prvek Amount: hodnota 1.234 má víc desetinných míst, než kolik jich smí mít (2)."},
        {" version='1'", "", "prvek Invoice: chybí v něm atribut version."},
        {" version='1'", " version='1' x='2'", "prvek Invoice, atribut x: takový atribut prvek mít nemá."},
        {"<Amount>1.5</Amount>", "", "prvek Invoice: chybí v něm prvek Amount."},
        {"2a1b</UUID>", "2a1b<X/></UUID>", "prvek UUID: smí obsahovat jen hodnotu, ne další prvky."},
        {"</Type>", "</Type>text", "prvek Invoice: smí obsahovat jen další prvky, ne text."},
        {"urn:faktura", "urn:jiny",
         "prvek Invoice: schéma takový kořen dokumentu nezná; soubor je jiného druhu nebo "
         "jiného prostoru jmen."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.to.toStdString());
        // The replacement is made in a copy, so every case starts from the valid document. It
        // replaces all occurrences, therefore a text to be replaced should occur once:
        // "0b3a6f5e-2c1d" turned into "x" leaves the value "x-4e8f-9a7b-6c5d4e3f2a1b" that the
        // first case expects.
        const QStringList faults = checked.faults(QString(valid).replace(each.from, each.to).toUtf8());
        // An assertion that ends the test, because front() of an empty list is undefined.
        ASSERT_FALSE(faults.isEmpty());
        // Only the first fault is compared. One broken value may lead to further faults after it,
        // and those are left open here.
        EXPECT_EQ(faults.front(), "řádek 1, " + each.fault);
    }
}

TEST(SchemaFaults, WhatIsNotKnownIsToldWithoutTheValidatorsWords)
{
    // The element's name is still taken from a message of unknown wording, without its namespace
    // in braces; the complaint itself is dropped. A message with no line number gets no "řádek" in
    // front.
    EXPECT_EQ(czechSchemaFault("Element '{urn:x}Note': Some future complaint."), "prvek Note: neodpovídá schématu.");
    // With no element to name, the sentence speaks of the whole document.
    EXPECT_EQ(czechSchemaFault("Something else entirely."), "Dokument neodpovídá schématu.");
}

} // namespace
} // namespace kolt

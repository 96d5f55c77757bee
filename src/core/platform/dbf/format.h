#pragma once

#include "platform/code_pages.h"

/// The layout of DBF tables and their memo files, shared by the reader and the writer.
namespace kolt::dbf {

// The header of a table; its numbers are little-endian.
constexpr int headerSize = 32;
constexpr int changeDateAt = 1;
constexpr int recordCountAt = 4;
constexpr int firstRecordAt = 8;
constexpr int recordSizeAt = 10;
constexpr int tableFlagsAt = 28;
constexpr int codePageAt = 29;

constexpr char hasMemoFlag = 0x02;

/// The marks of the code pages read; a table marked 0 names none.
struct CodePageMark {
    unsigned char mark;
    CodePage page;
};
constexpr CodePageMark codePageMarks[] = {
    {0x01, CodePage::Dos437},
    {0x03, CodePage::Windows1252},
    {0x64, CodePage::Dos852},
    {0xc8, CodePage::Windows1250},
};
constexpr unsigned char unmarked = 0x00;

// The description of a field.
constexpr int descriptorSize = 32;
constexpr int kindAt = 11;
constexpr int offsetAt = 12;
constexpr int widthAt = 16;
constexpr int scaleAt = 17;
constexpr int fieldFlagsAt = 18;

constexpr char nullableFlag = 0x02;
constexpr char endOfFields = 0x0d;
constexpr char endOfFile = 0x1a;
constexpr char liveMark = ' ';
constexpr char deletedMark = '*';

// A memo file (FPT); its numbers are big-endian.
constexpr int memoHeaderSize = 512;
constexpr int memoBlockSizeAt = 6;
constexpr int memoEntryHeaderSize = 8;
constexpr int memoLengthAt = 4;

} // namespace kolt::dbf

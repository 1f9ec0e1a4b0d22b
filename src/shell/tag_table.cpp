#include "shell/tag_table.h"

#include "common/shift_jis.h"

#include <algorithm>

Array2<QString> gTagData = NewTagTable();
std::int16_t gTagCount = 0;
std::int16_t gCurTag = 0;
bool gTagOverwrite = false;
bool gDataModified = false;
std::int16_t gLastDataNo = 0;
QString gCalcType;

bool IsRecordType(QStringView type)
{
    return std::find(CalcType::RecordTypes.begin(), CalcType::RecordTypes.end(), type)
           != CalcType::RecordTypes.end();
}

QString FileVersion()
{
    return QStringLiteral("3.0.0");
}

Array2<QString> NewTagTable()
{
    return Array2<QString>({{{0, kTagLastRow}, {0, kTagLastField}}});
}

void ResetTagTable()
{
    gTagData = NewTagTable();
    gTagCount = 0;
    gCurTag = 0;
    gTagOverwrite = false;
    gDataModified = false;
    gLastDataNo = 0;
}

void ClearTagRow(Array2<QString> &table, int row)
{
    for (int field = 0; field <= kTagLastField; ++field)
        table(row, field).clear();
}

void CopyTagRow(Array2<QString> &table, int from, int to)
{
    for (int field = 0; field <= kTagLastField; ++field)
        table(to, field) = table(from, field);
}

void SwapTagRows(Array2<QString> &table, int a, int b)
{
    for (int field = 0; field <= kTagLastField; ++field)
        table(a, field).swap(table(b, field));
}

QString TagListRowText(const QString &tagNo, const QString &type)
{
    const int bytes = ShiftJis::byteLength(tagNo);
    const int blanks = std::max(1, kTagListTypeColumn - bytes);
    return tagNo + QString(blanks, u' ') + type;
}

QString TagListRowText(int row)
{
    return TagListRowText(gTagData(row, kTagNoField), gTagData(row, kRecordTypeField));
}

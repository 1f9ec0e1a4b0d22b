// The temperature-element sheet stored as a TempElementRecord and loaded
// back.

#include "te_sheet_fixture.h"

#include "support/record_test_support.h"

namespace {

using namespace TempElementField;
using TeRecord = TempElementSheetTest;

TEST_F(TeRecord, FieldsOverAnotherRecord)
{
    enterTypeK();
    sheet->cmd計算->click();
    Array2<QString> table = NewTagTable();
    for (int f = 0; f <= 50; ++f)
        table(1, f) = QStringLiteral("old %1").arg(f);
    gDataModified = false;
    sheet->addTC(table, 1);

    QStringList expected = {"TE-101", "反応器温度", "オルヴェル計器", "TR-2000", "0", "100", "", " 4"};
    for (int i = 0; i <= 10; ++i)
        expected << QStringLiteral("%1.0").arg(10 * i);
    expected << kTypeKEmf0To100;
    for (int f = 30; f <= 49; ++f)
        expected << QString();
    expected << QStringLiteral("測温体");
    EXPECT_EQ(TagRowFields(table, 1), expected);

    // Before any calculation the table fields stay empty.
    sheet->ClearTable();
    sheet->addTC(table, 1);
    for (int f = TableTemp; f <= TableOutput + 10; ++f)
        EXPECT_TRUE(table(1, f).isEmpty()) << f;

    ResetTagTable();
    std::int16_t row = 1;
    sheet->addRecord(row);
    EXPECT_TRUE(gDataModified);
    ResetTagTable();
}

TEST_F(TeRecord, ALoadShowsTheStoredTableWithoutCalculating)
{
    Array2<QString> table = NewTagTable();
    SetFields(table, 1, {{TagNo, u"TE-7"}, {ScaleLow, u"0"}, {ScaleHigh, u"100"}, {SensorTypeIdx, u" 4"},
              {TableTemp + 5, u"50.0"}});
    table(1, TableOutput + 5) = QStringLiteral("9,999"); // as stored, not recalculated
    table(1, RecordType) = kTempElementType;
    sheet->txtEMF->setText(QStringLiteral("397"));
    sheet->cmd計算->click();

    sheet->GetTC(table, 1);
    EXPECT_TRUE(sink.requests().empty()) << sink.texts().join(u'|').toStdString();
    EXPECT_EQ(sheet->sensorType(), kTeK);
    EXPECT_TRUE(sheet->optTC[kTeK]->isChecked());
    EXPECT_EQ(sheet->lblCouple->text(), QStringLiteral("Ｋ熱電対(CA)(JIS C 1602-1995)"));
    EXPECT_EQ(sheet->Label2[2]->text(), QStringLiteral("起電力(μV)"));
    EXPECT_EQ(sheet->lblTE出力[5]->text(), QStringLiteral("9,999"));
    EXPECT_TRUE(sheet->lblTE出力[4]->text().isEmpty());
    EXPECT_EQ(sheet->txtScale[1]->text(), QStringLiteral("100"));
    EXPECT_EQ(sheet->txtEMF->text(), QStringLiteral("397"));
    EXPECT_TRUE(sheet->lblTemp->text().isEmpty());

    // A stored sheet loads back as it was.
    Array2<QString> again = NewTagTable();
    sheet->addTC(again, 1);
    EXPECT_EQ(TagRowFields(again, 1), TagRowFields(table, 1));

    // A row of another type loads nothing.
    table(1, RecordType) = QStringLiteral("TW");
    table(1, TagNo) = QStringLiteral("TW-1");
    sheet->GetTC(table, 1);
    EXPECT_EQ(sheet->txtTagNo->text(), QStringLiteral("TE-7"));
}

TEST_F(TeRecord, ADamagedTypeKeepsTheCurrentOneAndIsNamed)
{
    sheet->optTC[kTePt100]->click();
    for (const char *stored : {"x", " 10", "-1"}) {
        SCOPED_TRACE(stored);
        sink.clear();
        Array2<QString> table = NewTagTable();
        SetFields(table, 1, {{TagNo, u"TE-BAD"}, {Maker, u"オルヴェル計器"}, {SensorTypeIdx, QString::fromLatin1(stored)},
                  {TableTemp, u"0.0"}, {RecordType, kTempElementType}});
        sheet->GetTC(table, 1);
        ExpectOneMessageNaming(sink, {QStringLiteral("TE-BAD"), QStringLiteral("SensorTypeIdx")});
        EXPECT_EQ(sheet->sensorType(), kTePt100) << stored;
        EXPECT_TRUE(sheet->optTC[kTePt100]->isChecked());
        EXPECT_EQ(sheet->txtMaker->text(), QStringLiteral("オルヴェル計器"));
        EXPECT_EQ(sheet->lbl温度[0]->text(), QStringLiteral("0.0"));
    }
}

} // namespace

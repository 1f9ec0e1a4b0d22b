// The temperature-element sheet as the user drives it: the type options and
// their captions, the calibration table and the conversion, clearing on
// input changes, keys and the Enter chain.

#include "te_sheet_fixture.h"

#include "common/shift_jis.h"

#include <QSignalSpy>

namespace {

using TeSheet = TempElementSheetTest;

TEST_F(TeSheet, AFreshSheet)
{
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Thermo-Couple"));
    EXPECT_EQ(sheet->lblタイトル->text(), QStringLiteral("熱 電 対 / 測 温 抵 抗 体 計 算"));
    EXPECT_TRUE(sheet->optTC[0]->isChecked());
    EXPECT_EQ(sheet->sensorType(), kTeB);
    EXPECT_EQ(sheet->lblCouple->text(), QStringLiteral("Ｂ熱電対(JIS C 1602-1995)"));
    EXPECT_EQ(sheet->label1_2->text(), QStringLiteral("起 電 力"));
    EXPECT_EQ(sheet->Label2[2]->text(), QStringLiteral("起電力(μＶ)"));
    EXPECT_EQ(sheet->Label5_2->text(), QStringLiteral("μＶ"));
    EXPECT_EQ(sheet->optTC[kTeJPt100]->toolTip(), QStringLiteral("JIS C 1604-1997 参考"));
    EXPECT_EQ(sheet->optTC[kTeK]->toolTip(), QStringLiteral("JIS C 1602-1995"));
    const std::pair<int, const char *> ranges[] = {
        {0, "0 "},     {1, "1,820"}, {2, "-50 "}, {3, "1,768"}, {8, "-270 "}, {9, "1,372"},
        {16, "-200 "}, {17, "850"},  {18, "-200 "}, {19, "510"},
    };
    for (const auto &[index, text] : ranges)
        EXPECT_EQ(sheet->Label3[std::size_t(index)]->text(), QString::fromUtf8(text)) << index;
    EXPECT_EQ(sheet->lbl指示[10]->text(), QStringLiteral("100"));
}

TEST_F(TeSheet, TheTypeSwitchesCaptionsAndEmptiesTheResults)
{
    enterTypeK();
    sheet->txtEMF->setText(QStringLiteral("4096"));
    sheet->cmd計算->click();
    EXPECT_EQ(outputs(), kTypeKEmf0To100);
    EXPECT_EQ(sheet->lbl温度[3]->text(), QStringLiteral("30.0"));
    EXPECT_EQ(sheet->lblTemp->text(), QStringLiteral("100.0"));
    EXPECT_TRUE(sink.requests().empty());
    EXPECT_EQ(sheet->Label2[2]->text(), QStringLiteral("起電力(μV)"));
    EXPECT_EQ(sheet->Label5_2->text(), QStringLiteral("μV"));

    sheet->optTC[kTePt100]->click();
    EXPECT_EQ(sheet->sensorType(), kTePt100);
    EXPECT_EQ(sheet->label1_2->text(), QStringLiteral("抵 抗 値"));
    EXPECT_EQ(sheet->Label2[2]->text(), QStringLiteral("抵抗値(Ω)"));
    EXPECT_EQ(sheet->Label5_2->text(), QStringLiteral("Ω"));
    EXPECT_EQ(sheet->lblCouple->text(), QStringLiteral("Pt 100Ω(JIS C 1604-1997)"));
    EXPECT_TRUE(sheet->lbl温度[0]->text().isEmpty());
    EXPECT_TRUE(sheet->lblTE出力[10]->text().isEmpty());
    EXPECT_TRUE(sheet->lblTemp->text().isEmpty());

    sheet->optTC[kTeJPt100]->click();
    EXPECT_EQ(sheet->lblCouple->text(), QStringLiteral("JPt 100Ω(JIS C 1604-1997 参考)"));
    sheet->cmd計算->click();
    EXPECT_EQ(sheet->lblTE出力[0]->text(), QStringLiteral("100.00"));
    EXPECT_EQ(sheet->lblTE出力[10]->text(), QStringLiteral("139.16"));
}

TEST_F(TeSheet, ResultsFollowTheirInputs)
{
    enterTypeK();
    sheet->txtEMF->setText(QStringLiteral("4096"));
    sheet->cmd計算->click();
    ASSERT_FALSE(sheet->lblTemp->text().isEmpty());

    sheet->txtEMF->setText(QStringLiteral("397"));
    EXPECT_TRUE(sheet->lblTemp->text().isEmpty());
    EXPECT_EQ(sheet->lblTE出力[10]->text(), QStringLiteral("4,096"));

    sheet->txtScale[1]->setText(QStringLiteral("200"));
    EXPECT_TRUE(sheet->lbl温度[10]->text().isEmpty());
    EXPECT_TRUE(sheet->lblTE出力[0]->text().isEmpty());

    // A conversion that is refused leaves the temperature empty; the table
    // is still computed.
    sheet->txtEMF->setText(QStringLiteral("60000"));
    sheet->cmd計算->click();
    EXPECT_EQ(sink.texts(), QStringList {QStringLiteral("温度が高すぎます。")});
    EXPECT_TRUE(sheet->lblTemp->text().isEmpty());
    EXPECT_EQ(sheet->lblTE出力[10]->text(), QStringLiteral("8,138"));

    // "初期化" empties every box, and with the scale the table.
    sheet->cmdInitialize->click();
    for (const SheetTextBox *box : sheet->findChildren<SheetTextBox *>())
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    EXPECT_TRUE(sheet->lblTE出力[10]->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), sheet->txtTagNo);
    EXPECT_EQ(sheet->sensorType(), kTeK);
}

TEST_F(TeSheet, KeysAndTheEnterChain)
{
    struct Case {
        SheetTextBox *box;
        QString key;
        bool accepted;
    };
    const Case cases[] = {
        {sheet->txtScale[0], QStringLiteral("-"), true}, {sheet->txtScale[1], QStringLiteral("/"), true},
        {sheet->txtScale[0], QStringLiteral("a"), false}, {sheet->txtEMF, QStringLiteral("/"), false},
        {sheet->txtEMF, QStringLiteral("-"), true},      {sheet->txtEMF, QStringLiteral("."), true},
        {sheet->txtMaker, QStringLiteral("あ"), true},
    };
    for (const Case &c : cases) {
        c.box->setText(QStringLiteral("1"));
        QSignalSpy refused(c.box, &SheetTextBox::keyRefused);
        TypeKeys(c.box, c.key);
        EXPECT_EQ(c.box->text(), c.accepted ? QStringLiteral("1") + c.key : QStringLiteral("1"))
            << c.box->objectName().toStdString() << " " << c.key.toStdString();
        EXPECT_EQ(refused.count(), c.accepted ? 0 : 1);
    }

    // An option takes no typed key, silently.
    sheet->optTC[kTeK]->click();
    TypeKeys(sheet->optTC[kTeK], QStringLiteral("1 "));
    EXPECT_TRUE(sheet->optTC[kTeK]->isChecked());

    auto enterIn = [](QWidget *from) {
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Return);
        return QApplication::focusWidget();
    };
    FrmTE &s = *sheet;
    const std::pair<QWidget *, QWidget *> chain[] = {
        {s.txtTagNo, s.txt用途},      {s.txt用途, s.txtMaker},       {s.txtMaker, s.txtModel},
        {s.txtModel, s.txtScale[0]},  {s.txtScale[0], s.txtScale[1]}, {s.txtScale[1], s.optTC[0]},
        {s.optTC[4], s.txtEMF},       {s.txtEMF, s.cmd計算},
    };
    for (const auto &[from, to] : chain)
        EXPECT_EQ(enterIn(from), to) << from->objectName().toStdString();

    // The tag stops at 26 bytes; a double-byte character at 25 goes in whole.
    const QString ascii25 = QStringLiteral("TE-1234567890123456789012");
    sheet->txtTagNo->clear();
    TypeKeys(sheet->txtTagNo, ascii25 + QStringLiteral("温1"));
    EXPECT_EQ(sheet->txtTagNo->text(), ascii25 + QStringLiteral("温"));
    EXPECT_EQ(ShiftJis::byteLength(sheet->txtTagNo->text()), 27);
}

} // namespace

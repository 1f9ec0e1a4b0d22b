// The notes of the thermowell sheet: the drag-coefficient note, the
// combined-stress tip and the two judgement windows.

#include "thermowell_sheet_fixture.h"

#include "shell/ui/frm_tooltip.h"
#include "thermowell/ui/frm_tw_judgements.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTimer>

namespace {

using TwSheetNotes = ThermowellSheetTest;

void moveMouseOver(QWidget *w)
{
    const QPointF local(2, 2);
    QMouseEvent move(QEvent::MouseMove, local, w->mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

const QString kCaseANote = QStringLiteral("各種参考図書に記載の図表では、\nRe =40,473，　挿入長/外径 = 8の場合、【Cd = 0.79】"
                                          "程度になりますが、\nORVELでの定常抗力の計算には、\n"
                                          "日本機械学会基準(JSME S 012)に従って、【Cd = 1.2】を使用します。");

TEST_F(TwSheetNotes, DragCoefficientNote)
{
    QTest::mouseClick(sheet->lbl曲げ応力, Qt::LeftButton);
    EXPECT_TRUE(sink.requests().empty());

    enter(WaterPipeCaseA());
    calculate();
    QTest::mouseClick(sheet->lbl定常抗力, Qt::LeftButton);
    ASSERT_EQ(sink.texts(), QStringList {kCaseANote});
    EXPECT_EQ(sink.requests()[0].title, QStringLiteral("抗力係数Cd"));
    EXPECT_EQ(sink.requests()[0].icon, MessageIcon::Information);

    // The note belongs to the results on view.
    sink.clear();
    sheet->txtWellT->setText(QStringLiteral("5"));
    QTest::mouseClick(sheet->lbl曲げ応力, Qt::LeftButton);
    EXPECT_TRUE(sink.requests().empty());
}

TEST_F(TwSheetNotes, CombinedStressTip)
{
    frmToolTip *tip = sheet->toolTipWindow();
    moveMouseOver(sheet->lbl定常抗力判定);
    EXPECT_FALSE(tip->isVisible());

    enter(WaterPipeCaseA());
    calculate();
    moveMouseOver(sheet->lbl定常抗力判定);
    ASSERT_TRUE(tip->isVisible());
    EXPECT_TRUE(tip->ShowFlag());
    EXPECT_EQ(tip->label()->text(), QStringLiteral(" 曲げ応力は定常抗力とﾗﾝﾀﾞﾑ励振力をﾍﾞｸﾄﾙ合成して \n") + QString(9, u' ')
                                        + QStringLiteral("3.107N/mm2で判定しました。"));
    EXPECT_EQ(tip->label()->palette().color(QPalette::ToolTipBase), QColor(0, 0, 128));
    EXPECT_EQ(tip->label()->palette().color(QPalette::ToolTipText), QColor(Qt::white));
    EXPECT_DOUBLE_EQ(sheet->resultState().combinedStressShown,
                     ConvCombinedStress(sheet->resultState().combinedStress, kTwNPerMm2));
    moveMouseOver(sheet->Picture2);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_FALSE(tip->ShowFlag());

    // From 100 in the display unit without decimals.
    enter(WaterVelocityCase(QStringLiteral("9")));
    calculate();
    moveMouseOver(sheet->lbl定常抗力判定);
    EXPECT_TRUE(tip->label()->text().contains(QStringLiteral("         208N/mm2で判定")));
    moveMouseOver(sheet->lbl同期振動判定);
    EXPECT_FALSE(tip->isVisible());

    // Never after a clearing.
    sheet->txt流量->setText(QStringLiteral("1"));
    moveMouseOver(sheet->lbl定常抗力判定);
    EXPECT_FALSE(tip->isVisible());
}

TEST_F(TwSheetNotes, ConditionsWindowOpensBeforeAnyCalculation)
{
    QString shown;
    bool ownerDisabled = false;
    QTimer::singleShot(0, [&] {
        auto *window = qobject_cast<FrmTWJudgeConditions *>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        shown = window->objectName() + u'|' + window->windowTitle() + u'|' + window->Label3->text();
        ownerDisabled = !sheet->isEnabled();
        window->Command1->click();
    });
    QTest::mouseClick(sheet->lbl同期振動判定, Qt::LeftButton);
    EXPECT_EQ(shown, QStringLiteral("frmTW判定条件|JSME S 012 同期振動発生の判定|　(a) Ｖr＜1.0\n\n　(b) Ｃn＞６４\n\n"
                                    "　(c) Ｖr＜３.３ かつ Ｃn＞２.５"));
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(sheet->isEnabled());
    EXPECT_EQ(beeps, 1);

    // The frequency window needs a first natural frequency.
    QTest::mouseClick(sheet->lblFm, Qt::LeftButton);
    QTest::mouseClick(sheet->lbl固有振動数, Qt::LeftButton);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(TwSheetNotes, FrequencyWindowShowsTheModes)
{
    enter(WaterPipeCaseA());
    calculate();
    QStringList cells;
    bool ownerDisabled = false;
    auto closeWith = [&](bool closeBox) {
        auto *window = qobject_cast<FrmVibrationJudge *>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        cells.clear();
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 5; ++column)
                cells << window->MSFlexGrid1->item(row, column)->text();
        ownerDisabled = !sheet->isEnabled();
        if (closeBox)
            window->close();
        else
            window->cmdOK->click();
    };
    QTimer::singleShot(0, [&] { closeWith(false); });
    QTest::mouseClick(sheet->lblFm, Qt::LeftButton);
    const QStringList expected = {
        QString(),          QStringLiteral("固有振動数"), QStringLiteral(" Vr"), QStringLiteral(" Cn"), QStringLiteral(" 判定"),
        QStringLiteral("  1次"), QStringLiteral("217"),  QStringLiteral("0.47"), QStringLiteral("0.40"), QStringLiteral("  ○"),
        QStringLiteral("  2次"), QStringLiteral("1,363"), QStringLiteral("0.07"), QStringLiteral("0.40"), QStringLiteral("  ○"),
        QStringLiteral("  3次"), QStringLiteral("3,816"), QStringLiteral("0.03"), QStringLiteral("0.40"), QStringLiteral("  ○"),
    };
    EXPECT_EQ(cells, expected);
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(sheet->isEnabled());
    EXPECT_EQ(beeps, 1);

    // The close box enables the owner as well.
    QTimer::singleShot(0, [&] { closeWith(true); });
    QTest::mouseClick(sheet->lbl固有振動数, Qt::LeftButton);
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(sheet->isEnabled());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace

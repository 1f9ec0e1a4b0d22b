// The printed calculation sheet of the thermowell sheet, recorded line by
// line and compared with the fixed layout of the sheet; case A also goes
// through the printer to a PDF (build/test-output/thermowell_sheet.pdf, with
// a PNG rendered by pdftoppm beside it).

#include "thermowell_sheet_fixture.h"

#include "shell/ui/print_pipeline.h"
#include "support/record_test_support.h"
#include "support/sheet_body_print.h"
#include "support/sheet_test_support.h"
#include "thermowell/thermowell_record.h"

namespace {

const QString kNoResonance = QStringLiteral("カルマン渦との共振のおそれはありません。");
const QString kLockIn = QStringLiteral("カルマン渦と共振しロックイン領域に入ります。");
const QString kPassThrough = QStringLiteral("保護管の１次固有振動との共振領域を通過します。");
const QString kAvoided = QStringLiteral("同期振動発生は回避または抑制されます。");
const QString kNotAvoided = QStringLiteral("同期振動発生の回避または抑制条件は満足されません。");
const QString kWithin = QStringLiteral("流れによる曲げ応力は許容応力以下です。");
const QString kBeyond = QStringLiteral("流れによる曲げ応力が許容応力を越えています。");
const QString kNoRandom = QStringLiteral("ランダム励振力は計算できません。それ以外の");
const QString kNoFatigue = QStringLiteral("Ｖr > ５ のため疲労評価は出来ません。");
const QString kHalfWithin = QStringLiteral("応力集中係数を考慮した応力振幅は許容応力の1/2以下ですが、");
const QString kHalfBeyond = QStringLiteral("応力集中係数を考慮した応力振幅が許容応力の1/2を越えています｡ ");

class ThermowellPrint : public BodyPrintTest<ThermowellSheetTest>
{
protected:
    RecordingPrintTarget print()
    {
        return RecordBody([this](PrintTarget &target) { sheet->PrintTW(target); });
    }
    QStringList lines() { return PrintedTexts(print()); }

    // A stored, calculated record of case A's well (N/mm2) whose verdict
    // inputs the tests change.
    static Array2<QString> record()
    {
        Array2<QString> table({{{0, 300}, {0, 50}}}, QString());
        using namespace ThermowellField;
        SetFields(table, 1, {
            {TagNo, u"TW-101"}, {PhaseIdx, u"0"}, {PressureUnitIdx, u"0"}, {TempUnitIdx, u"0"},
            {DensityUnitIdx, u"0"}, {ViscosityUnitIdx, u"0"}, {InstallTypeIdx, u"2"}, {PipeIDOrSpeedOrVelocity, u"3"},
            {FlowUnitIdx, u"0"},
            {WellMaterialIdx, u"-1"}, {WellMaterial, u"SUS304"}, {YoungUnitIdx, u"1"}, {AllowableStress, u"137"},
            {StressUnitIdx, u"1"}, {TipOD, u"20"}, {RootOD, u"20"}, {StressConcFactor, u"3"},
            {VortexFreq, u"18.3"}, {ThermowellField::NatFreqColor, u"0"}, {NatFreq, u"217.4"}, {Vr, u"0.47"}, {Cn, u"0.40"},
            {SyncJudgeColor, u"0"}, {DragStress, u"1.671"}, {DragJudgeColor, u"0"}, {RandomStress, u"1.436"},
            {FatigueJudgeColor, u"0"}, {RecordVersion, u"Ver 2.2"}, {RecordType, u"TW"},
        });
        return table;
    }
    QStringList linesOf(const Array2<QString> &table)
    {
        gCalcType = kThermowellType;
        sheet->GetTW(table, 1);
        EXPECT_TRUE(sink.requests().empty()) << sink.texts().join(u'|').toStdString();
        return lines();
    }
};

TEST_F(ThermowellPrint, CaseA)
{
    enter(WaterPipeCaseA());
    sheet->txtTagNo->setText(QStringLiteral("TW-101"));
    sheet->txt用途->setText(QStringLiteral("冷却水入口"));
    calculate();
    ASSERT_TRUE(sheet->hasResults());
    const RecordingPrintTarget target = print();

    const QStringList expected = {
        QStringLiteral("ＴＨＥＲＭＯ－ＷＥＬＬ　ＣＡＬＣＵＬＡＴＩＯＮ　ＳＨＥＥＴ"),
        QStringLiteral("入 力 デ ー タ"),
        QStringLiteral("Ｔａｇ  Ｎo．  ") + Blanks(37) + QStringLiteral("TW-101"),
        QStringLiteral("使  用  場  所 ") + Blanks(35) + QStringLiteral("冷却水入口"),
        QStringLiteral("設  置  形  態 ") + Blanks(38) + QStringLiteral("配管"),
        QStringLiteral("流  体　相     ") + Blanks(36) + QStringLiteral("液体"),
        QStringLiteral("流  体  圧  力 ") + Blanks(37) + QStringLiteral("300    kPaG"),
        QStringLiteral("流  体  温  度 ") + Blanks(38) + QStringLiteral("20    ℃"),
        QStringLiteral("密  度（比  重） ") + Blanks(33) + QStringLiteral("998.2    kg/m3"),
        QStringLiteral("粘  性  係  数   ") + Blanks(33) + QStringLiteral("1.002    mPa・s"),
        QStringLiteral("配  管  内  径") + Blanks(36) + QStringLiteral("102.3    mm"),
        QStringLiteral("流  量（最　大） ") + Blanks(33) + QStringLiteral("60000    kg/h"),
        QStringLiteral("保護管材質           ") + Blanks(32) + QStringLiteral("SUS304"),
        QStringLiteral("保護管材密度     ") + Blanks(33) + QStringLiteral("7,930    kg/m3"),
        QStringLiteral("保護管縦弾性係数 ") + Blanks(31) + QStringLiteral("193,000    N/mm2"),
        QStringLiteral("保護管許容応力   ") + Blanks(33) + QStringLiteral("137.0    N/mm2"),
        QStringLiteral("保護管外径（先端）") + Blanks(35) + QStringLiteral("20    mm"),
        QStringLiteral("保護管外径（根元）") + Blanks(35) + QStringLiteral("20    mm"),
        QStringLiteral("保護管内径       ") + Blanks(35) + QStringLiteral("6.5    mm"),
        QStringLiteral("保護管長さ   L   ") + Blanks(35) + QStringLiteral("250    mm"),
        QStringLiteral("保護管挿入長 Le  ") + Blanks(35) + QStringLiteral("150    mm"),
        QStringLiteral("保護管先端部厚さ ") + Blanks(37) + QStringLiteral("6    mm"),
        QStringLiteral("臨界減衰比(空気中)") + Blanks(32) + QStringLiteral("0.005"),
        QStringLiteral("応力集中係数     ") + Blanks(37) + QStringLiteral("3"),
        QStringLiteral("計  算   結  果"),
        QStringLiteral("流          速   ") + Blanks(34) + QStringLiteral("2.03    m/s"),
        QStringLiteral("保護管周辺ﾚｲﾉﾙｽﾞ数") + Blanks(31) + QStringLiteral("40,473"),
        QStringLiteral("【 同期振動発生の回避または抑制検討 】"),
        QStringLiteral("ストローハル数    ") + Blanks(33) + QStringLiteral("0.18"),
        QStringLiteral("ｶﾙﾏﾝ 渦 周波数    ") + Blanks(33) + QStringLiteral("18.3    Hz "),
        QStringLiteral("１次固有振動数    ") + Blanks(32) + QStringLiteral("217.4    Hz"),
        kNoResonance,
        QStringLiteral("換　算　流　速(Vr)") + Blanks(33) + QStringLiteral("0.47"),
        QStringLiteral("換 算 減 衰 率(Cn)") + Blanks(33) + QStringLiteral("0.40"),
        kAvoided,
        QStringLiteral("【 応力制限 】"),
        QStringLiteral("定  常  抗  力   ") + Blanks(33) + QStringLiteral("1.671    N/mm2"),
        QStringLiteral("合　成　応　力   ") + Blanks(33) + QStringLiteral("3.107    N/mm2"),
        kWithin,
        QStringLiteral("【 疲労評価 】"),
        QStringLiteral("ランダム振動応力振幅   ") + Blanks(27) + QStringLiteral("1.436    N/mm2"),
        QStringLiteral("応力集中を考慮した応力振幅   ") + Blanks(21) + QStringLiteral("4.309    N/mm2"),
        kHalfWithin,
        QStringLiteral("必要に応じて使用する材料の設計疲労限の値を使って疲労評価"),
        QStringLiteral("を行ってください｡ "),
    };
    EXPECT_EQ(PrintedTexts(target), expected);

    // Positions: sections at column 14, rows at 18, verdicts at 29 (a
    // column is one half-width character of 11 pt, 110 twips, counted from
    // the page edge).
    ExpectSheetHead(target, expected[0], expected[1]);
    const auto *heading = target.findText(expected[1]);
    const auto *tag = target.findText(expected[2]);
    EXPECT_DOUBLE_EQ(tag->topLeft.x(), 17 * 110.0);
    EXPECT_DOUBLE_EQ(tag->topLeft.y(), heading->topLeft.y() + 220.0 + 60.0); // a line, spacer 3
    EXPECT_DOUBLE_EQ(target.findText(expected[27])->topLeft.x(), 13 * 110.0);
    EXPECT_DOUBLE_EQ(target.findText(kNoResonance)->topLeft.x(), 28 * 110.0);
    const auto *reynolds = target.findText(expected[26]);
    EXPECT_DOUBLE_EQ(target.findText(expected[27])->topLeft.y(), reynolds->topLeft.y() + 220.0 + 160.0); // spacer 8
}

TEST_F(ThermowellPrint, InstallationRowsAndAnUncalculatedSheet)
{
    enter(WaterStirredTankCase(QStringLiteral("120"), QStringLiteral("500")));
    QStringList printed = lines();
    const QStringList tankRows = {
        QStringLiteral("撹 拌 機 回 転 数") + Blanks(35) + QStringLiteral("120    rpm"),
        QStringLiteral("撹 拌 翼 直 径   ") + Blanks(35) + QStringLiteral("500    mm "),
        QStringLiteral("撹 拌 槽 内 径   ") + Blanks(34) + QStringLiteral("2000    mm "),
    };
    const qsizetype first = printed.indexOf(tankRows[0]);
    ASSERT_GE(first, 0) << printed.join(u'\n').toStdString();
    EXPECT_EQ(printed.mid(first, 4), tankRows + QStringList {QStringLiteral("保護管材質           ") + Blanks(32) + QStringLiteral("SUS304")});
    EXPECT_FALSE(printed.join(u'\n').contains(QStringLiteral("配  管  内  径")));

    // Never calculated: the result rows empty, no verdict at all.
    const QStringList resultRows = {
        QStringLiteral("流          速   ") + Blanks(38) + QStringLiteral("    m/s"),
        QStringLiteral("保護管周辺ﾚｲﾉﾙｽﾞ数") + Blanks(37),
        QStringLiteral("【 同期振動発生の回避または抑制検討 】"),
        QStringLiteral("ストローハル数    ") + Blanks(37),
        QStringLiteral("ｶﾙﾏﾝ 渦 周波数    ") + Blanks(37) + QStringLiteral("    Hz "),
        QStringLiteral("１次固有振動数    ") + Blanks(37) + QStringLiteral("    Hz"),
        QStringLiteral("換　算　流　速(Vr)") + Blanks(37),
        QStringLiteral("換 算 減 衰 率(Cn)") + Blanks(37),
        QStringLiteral("【 応力制限 】"),
        QStringLiteral("定  常  抗  力   ") + Blanks(38) + QStringLiteral("    N/mm2"),
        QStringLiteral("合　成　応　力   ") + Blanks(38) + QStringLiteral("    N/mm2"),
        QStringLiteral("【 疲労評価 】"),
        QStringLiteral("ランダム振動応力振幅   ") + Blanks(32) + QStringLiteral("    N/mm2"),
        QStringLiteral("応力集中を考慮した応力振幅   ") + Blanks(26) + QStringLiteral("    N/mm2"),
    };
    EXPECT_EQ(printed.mid(printed.indexOf(QStringLiteral("計  算   結  果")) + 1), resultRows);

    // Velocity given: its one row.
    sheet->cbo設置形式->select(kTwVelocityGiven);
    sheet->txt配管内径->setText(QStringLiteral("4"));
    printed = lines();
    EXPECT_TRUE(printed.contains(QStringLiteral("流  速（最　大） ") + Blanks(37) + QStringLiteral("4    m/s")));
    EXPECT_FALSE(printed.join(u'\n').contains(QStringLiteral("撹 拌")));

    // A calculated sheet changed afterwards prints as an uncalculated one.
    enter(WaterPipeCaseA());
    calculate();
    sheet->txt挿入長->setText(QStringLiteral("140"));
    printed = lines();
    for (const QString &verdict : {kNoResonance, kAvoided, kWithin, kHalfWithin})
        EXPECT_FALSE(printed.contains(verdict));
    EXPECT_TRUE(printed.contains(QStringLiteral("応力集中を考慮した応力振幅   ") + Blanks(26) + QStringLiteral("    N/mm2")));
}

TEST_F(ThermowellPrint, AtVr5TheRandomExcitationAndFatigueAreNotJudged)
{
    enter(WaterVelocityCase(QStringLiteral("11.2")));
    calculate();
    ASSERT_TRUE(sheet->hasResults());
    const QStringList printed = lines();
    const QStringList tail = {
        QStringLiteral("１次固有振動数    ") + Blanks(32) + QStringLiteral("110.9    Hz"),
        kLockIn,
        QStringLiteral("換　算　流　速(Vr)") + Blanks(33) + QStringLiteral("5.05"),
        QStringLiteral("換 算 減 衰 率(Cn)") + Blanks(33) + QStringLiteral("0.40"),
        kNotAvoided,
        QStringLiteral("交互渦（揚力方向）によるロックイン振動領域です。"),
        QStringLiteral("【 応力制限 】"),
        QStringLiteral("定  常  抗  力   ") + Blanks(33) + QStringLiteral("108.8    N/mm2"),
        QStringLiteral("合　成　応　力   ") + Blanks(31) + QStringLiteral("108.828    N/mm2"),
        kNoRandom,
        kWithin,
        QStringLiteral("【 疲労評価 】"),
        QStringLiteral("ランダム振動応力振幅   ") + Blanks(27) + QStringLiteral("xxxx     N/mm2"),
        QStringLiteral("応力集中を考慮した応力振幅   ") + Blanks(21) + QStringLiteral("0.000    N/mm2"),
        kNoFatigue,
    };
    EXPECT_EQ(printed.mid(printed.size() - tail.size()), tail);
}

TEST_F(ThermowellPrint, InputEdges)
{
    Array2<QString> table = record();
    using namespace ThermowellField;
    table(1, Density) = QStringLiteral("1000");
    table(1, TagNo) = QStringLiteral("TW-1234"); // 7 characters: 40 − 3.5 to even
    EXPECT_TRUE(linesOf(table).contains(QStringLiteral("密  度（比  重） ") + Blanks(34) + QStringLiteral("1000    kg/m3")));
    EXPECT_TRUE(lines().contains(QStringLiteral("Ｔａｇ  Ｎo．  ") + Blanks(36) + QStringLiteral("TW-1234")));

    table(1, Density) = QStringLiteral("1000.5");
    table(1, TagNo) = QStringLiteral("TW-123456"); // 9 characters: 40 − 4.5 to even
    const QStringList printed = linesOf(table);
    EXPECT_TRUE(printed.contains(QStringLiteral("密  度（比  重） ") + Blanks(31) + QStringLiteral("1,000.5    kg/m3")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Ｔａｇ  Ｎo．  ") + Blanks(36) + QStringLiteral("TW-123456")));

    // A steam sheet: the phase name and units of the sheet's own lists.
    SetFields(table, 1, {{PhaseIdx, u"2"}, {InstallTypeIdx, u"0"}, {FlowUnitIdx, u"1"}});
    gFluidPhase = kPhaseLiquid; // another sheet's
    const QStringList steam = linesOf(table);
    EXPECT_TRUE(steam.contains(QStringLiteral("流  体　相     ") + Blanks(36) + QStringLiteral("蒸気")));
    EXPECT_TRUE(steam.contains(QStringLiteral("密  度（比  重） ") + Blanks(31) + QStringLiteral("1,000.5    kg/m3")));
    EXPECT_TRUE(steam.contains(QStringLiteral("流  量（最　大） ") + Blanks(38) + QStringLiteral("    t/h")));
}

TEST_F(ThermowellPrint, VerdictEdges)
{
    using namespace ThermowellField;
    struct Case {
        const char *what;
        std::vector<std::pair<int, const char *>> fields;
        QStringList present;
        QStringList absent;
    };
    const Case cases[] = {
        {"fn 100, fs 80", {{NatFreq, "100.0"}, {VortexFreq, "80.0"}}, {kLockIn}, {kPassThrough, kNoResonance}},
        {"fn 100, fs 150", {{NatFreq, "100.0"}, {VortexFreq, "150.0"}}, {kPassThrough}, {kLockIn, kNoResonance}},
        {"fn 140, fs 100", {{NatFreq, "140.0"}, {VortexFreq, "100.0"}}, {kNoResonance}, {kLockIn, kPassThrough}},
        {"fn 1,234.5, fs 1,000.0", {{NatFreq, "1,234.5"}, {VortexFreq, "1,000.0"}}, {kLockIn}, {kPassThrough}},
        {"Vr 0.8 whatever Cn", {{Vr, "0.80"}, {Cn, "0.00"}}, {kAvoided}, {kNotAvoided}},
        {"Vr 3, Cn 2.5", {{Vr, "3.00"}, {Cn, "2.50"}},
         {kNotAvoided, QStringLiteral("交互渦（抗力方向）によるロックイン振動領域です。")}, {kAvoided}},
        {"Vr 7, Cn 10", {{Vr, "7.00"}, {Cn, "10.00"}}, {kNotAvoided, kNoRandom, kNoFatigue},
         {QStringLiteral("渦の応力方向は特定できません。")}},
        {"σc = σa", {{DragStress, "137"}, {RandomStress, "0"}}, {kWithin}, {kBeyond}},
        {"σc above σa", {{DragStress, "137.1"}, {RandomStress, "0"}}, {kBeyond}, {kWithin}},
        {"Kt σr = σa / 2", {{DragStress, "0"}, {RandomStress, "34.25"}, {StressConcFactor, "2"}},
         {kHalfWithin}, {kHalfBeyond}},
        {"Kt σr above σa / 2", {{DragStress, "0"}, {RandomStress, "34.26"}, {StressConcFactor, "2"}},
         {kHalfBeyond}, {kHalfWithin}},
    };
    for (const Case &c : cases) {
        Array2<QString> table = record();
        for (const auto &[field, text] : c.fields)
            table(1, field) = QString::fromUtf8(text);
        const QStringList printed = linesOf(table);
        for (const QString &line : c.present)
            EXPECT_TRUE(printed.contains(line)) << c.what << ": " << line.toStdString();
        for (const QString &line : c.absent)
            EXPECT_FALSE(printed.contains(line)) << c.what << ": " << line.toStdString();
    }

    // A combined stress that rounds to 0.000 is printed empty.
    Array2<QString> table = record();
    table(1, DragStress) = QStringLiteral("0.0004");
    table(1, RandomStress) = QStringLiteral("0");
    EXPECT_TRUE(linesOf(table).contains(QStringLiteral("合　成　応　力   ") + Blanks(38) + QStringLiteral("    N/mm2")));
}

TEST_F(ThermowellPrint, TheLongestBodyEndsAboveTheFooter)
{
    // Water in a stirred tank (its three rows), 300 rpm, impeller 800 mm,
    // tank 2000 mm, a well of 350 mm inserted 250 mm: synchronous vibration
    // not avoided (with the regime line) and the three fatigue notes.
    TwSheetEntries tank = WaterStirredTankCase(QStringLiteral("300"), QStringLiteral("800"));
    tank.wellLength = QStringLiteral("350");
    tank.insertLength = QStringLiteral("250");
    enter(tank);
    sheet->txtTagNo->setText(QStringLiteral("TW-201"));
    sheet->txt用途->setText(kLongService);
    calculate();
    ASSERT_TRUE(sheet->hasResults()) << messages().join(u'|').toStdString();
    const RecordingPrintTarget asLaidOut = print();
    const QStringList body = PrintedTexts(asLaidOut);
    EXPECT_TRUE(body.contains(kNotAvoided));
    EXPECT_TRUE(body.contains(kHalfWithin));
    EXPECT_EQ(body.last(), QStringLiteral("を行ってください｡ "));
    // At the layout's full spacing the last line would cross the footer rule.
    EXPECT_GT(asLaidOut.texts.back().topLeft.y() + 220.0, SheetFrame::footerRule(gLineHeight));

    // The sheet prints it on its one page, the same lines in the same places
    // across, ending a clear gap above the footer rule.
    const RecordingPrintTarget printed =
        RecordSheet(kThermowellType, sheet->txtTagNo->text(), [this](PrintTarget &target) { sheet->PrintTW(target); });
    ExpectLongestBodyOnOnePage(printed);
    const QStringList printedBody = PrintedTexts(printed);
    EXPECT_EQ(printedBody.mid(printedBody.size() - body.size()), body);
    ExpectCutAtTheFrame(printed, QStringLiteral("使  用  場  所 "), kLongService);

    PrintSheetToPdf(QStringLiteral("thermowell_stirred_tank_sheet"), kThermowellType, sheet->txtTagNo->text(),
                    [this](PrintTarget &target) { sheet->PrintTW(target); });
}

TEST_F(ThermowellPrint, CaseAThroughThePrinterToPdf)
{
    enter(WaterPipeCaseA());
    sheet->txtTagNo->setText(QStringLiteral("TW-101"));
    sheet->txt用途->setText(QStringLiteral("冷却水入口"));
    calculate();
    PrintSheetToPdf(QStringLiteral("thermowell_sheet"), kThermowellType, sheet->txtTagNo->text(),
                    [this](PrintTarget &target) { sheet->PrintTW(target); });
}

} // namespace

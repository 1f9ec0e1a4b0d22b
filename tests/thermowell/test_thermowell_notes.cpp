// The per-mode table, the judgement conditions, the drag-coefficient note
// and the combined-stress tip.

#include "thermowell/thermowell_notes.h"

#include <gtest/gtest.h>

namespace {

TEST(ThermowellNotes, ModeRows)
{
    TwResultState state;
    state.modeNatFreq = {1234.6, 5000.0, 9999.4};
    state.modeVr = {0.5, 3.3, 3.29};
    state.modeCn = {3.0, 0.0, 0.0}; // only the first is computed, every row shows it
    const auto rows = VibrationModeRows(state);
    EXPECT_EQ(rows[0].natFreq, QStringLiteral("1,235"));
    EXPECT_EQ(rows[2].natFreq, QStringLiteral("9,999"));
    EXPECT_EQ(rows[0].vr, QStringLiteral("0.50"));
    for (const VibrationModeRow &row : rows)
        EXPECT_EQ(row.cn, QStringLiteral("3.00"));
    EXPECT_EQ(rows[0].judgement, QStringLiteral("  ○"));
    EXPECT_EQ(rows[1].judgement, QStringLiteral("  ×"));
    EXPECT_EQ(rows[2].judgement, QStringLiteral("  ○"));

    state.modeCn[0] = 0.0;
    EXPECT_EQ(VibrationModeRows(state)[0].judgement, QStringLiteral("  ○")); // Vr 0.5 whatever Cn
}

TEST(ThermowellNotes, SyncConditions)
{
    EXPECT_EQ(SyncConditionsText(),
              QStringLiteral("　(a) Ｖr＜1.0\n\n　(b) Ｃn＞６４\n\n　(c) Ｖr＜３.３ かつ Ｃn＞２.５"));
}

TEST(ThermowellNotes, CdNote)
{
    TwResultState state;
    EXPECT_EQ(CdNoteText(state), QString());

    state.refCd = 0.79;
    state.reynolds = 40473.4;
    state.aspectRatio = 7.5;
    const QString text = QStringLiteral("各種参考図書に記載の図表では、\nRe =40,473，　挿入長/外径 = 8の場合、【Cd = 0.79】"
                                        "程度になりますが、\nORVELでの定常抗力の計算には、\n"
                                        "日本機械学会基準(JSME S 012)に従って、【Cd = 1.2】を使用します。");
    EXPECT_EQ(CdNoteText(state), text);

    state.reynolds = 0.25;
    state.refCd = 12.3;
    EXPECT_TRUE(CdNoteText(state).contains(QStringLiteral("Re =0.25，")));
    EXPECT_TRUE(CdNoteText(state).contains(QStringLiteral("【Cd = 12】")));
    state.refCd = 2.47;
    EXPECT_TRUE(CdNoteText(state).contains(QStringLiteral("【Cd = 2.5】")));
}

TEST(ThermowellNotes, CombinedStressTip)
{
    TwResultState state;
    EXPECT_EQ(CombinedStressTipText(state, QStringLiteral("N/mm2")), QString());

    state.combinedStress = 1.0;
    state.combinedStressShown = 3.10707;
    const QString head = QStringLiteral(" 曲げ応力は定常抗力とﾗﾝﾀﾞﾑ励振力をﾍﾞｸﾄﾙ合成して \n") + QString(9, u' ');
    EXPECT_EQ(CombinedStressTipText(state, QStringLiteral("N/mm2")),
              head + QStringLiteral("3.107N/mm2で判定しました。"));
    state.combinedStressShown = 1208.48;
    EXPECT_EQ(CombinedStressTipText(state, QStringLiteral("MPa")), head + QStringLiteral("1,208MPaで判定しました。"));
}

} // namespace

#include "thermowell/thermowell_notes.h"

#include "common/number_format.h"

std::array<VibrationModeRow, 3> VibrationModeRows(const TwResultState &state)
{
    std::array<VibrationModeRow, 3> rows;
    const double cn = state.modeCn[0];
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const double vr = state.modeVr[k];
        rows[k].natFreq = Format(state.modeNatFreq[k], QStringLiteral("#,##0"));
        rows[k].vr = Format(vr, QStringLiteral("##0.00"));
        rows[k].cn = Format(cn, QStringLiteral("##0.00"));
        rows[k].judgement = SyncVibrationAvoided(vr, cn) ? QStringLiteral("  ○") : QStringLiteral("  ×");
    }
    return rows;
}

QString SyncConditionsText()
{
    return QStringLiteral("　(a) Ｖr＜1.0\n\n　(b) Ｃn＞６４\n\n　(c) Ｖr＜３.３ かつ Ｃn＞２.５");
}

QString CdNoteText(const TwResultState &state)
{
    if (state.refCd == 0.0)
        return QString();
    const QString re = Format(state.reynolds, state.reynolds < 1.0 ? QStringLiteral("0.00") : QStringLiteral("#,##0"));
    const QString cd = Format(state.refCd, state.refCd < 1.0    ? QStringLiteral("0.00")
                                           : state.refCd < 10.0 ? QStringLiteral("##0.0")
                                                                : QStringLiteral("##0"));
    const QString ld = Format(state.aspectRatio, QStringLiteral("#,##0"));
    return QStringLiteral("各種参考図書に記載の図表では、\nRe =") + re + QStringLiteral("，　挿入長/外径 = ") + ld
         + QStringLiteral("の場合、【Cd = ") + cd + QStringLiteral("】程度になりますが、\n")
         + QStringLiteral("ORVELでの定常抗力の計算には、\n")
         + QStringLiteral("日本機械学会基準(JSME S 012)に従って、【Cd = 1.2】を使用します。");
}

QString CombinedStressTipText(const TwResultState &state, const QString &stressUnitText)
{
    if (state.combinedStress == 0.0)
        return QString();
    const double shown = state.combinedStressShown;
    const QString value = Format(shown, shown < 100.0 ? QStringLiteral("##0.000") : QStringLiteral("#,##0"));
    return QStringLiteral(" 曲げ応力は定常抗力とﾗﾝﾀﾞﾑ励振力をﾍﾞｸﾄﾙ合成して \n") + QString(9, u' ') + value
         + stressUnitText + QStringLiteral("で判定しました。");
}

// The calculation sheet of the thermowell sheet: the body that the print
// pipeline prints inside its frame, from the sheet as it stands.

#include "common/calc_error.h"
#include "common/number_format.h"
#include "common/number_text.h"
#include "sheet_kit/sheet_body_printer.h"
#include "shell/ui/print_pipeline.h"
#include "shell/ui/print_target.h"
#include "thermowell/thermowell_record.h"
#include "thermowell/ui/frm_tw.h"

#include <QLabel>

namespace {

constexpr int kSectionColumn = 14;
constexpr int kVerdictColumn = 29;
constexpr double kRowSpacer = 3.0;
constexpr double kSectionSpacer = 8.0;

// A text written with a pattern when it is a number; as it stands when it is
// not; nothing when empty.
QString Formatted(const QString &text, const QString &pattern)
{
    if (text.isEmpty())
        return QString();
    try {
        return Format(WholeTextNumber(text), pattern);
    } catch (const CalcError &) {
        return text;
    }
}

QString VortexRegimeText(double vr1)
{
    const QString undetermined = QStringLiteral("渦の応力方向は特定できません。");
    if (vr1 < 1.25)
        return undetermined;
    if (vr1 < 2.5)
        return QStringLiteral("対称渦（抗力方向）を伴う自励振動領域です。");
    if (vr1 < 3.8)
        return QStringLiteral("交互渦（抗力方向）によるロックイン振動領域です。");
    if (vr1 < 4.0)
        return undetermined;
    if (vr1 < 6.0)
        return QStringLiteral("交互渦（揚力方向）によるロックイン振動領域です。");
    return QString();
}

} // namespace

void FrmTW::PrintTW(PrintTarget &target) const
{
    SheetBodyPrinter body(target);
    // Rows stand closer than on the other sheets: 3 points between them.
    auto text = [&](const QString &line, double spacerSize = kRowSpacer) {
        body.line(line);
        body.spacer(spacerSize);
    };
    auto row = [&](const QString &label, int width, const QString &value, const QString &suffix = QString()) {
        text(AlignedValue(label, width, value, suffix));
    };
    // The value centred in a field of 80 half-width cells.
    auto centred = [&](const QString &label, const QString &value) { text(CentredValue(label, 40, value)); };
    auto verdict = [&](const QString &line) { body.line(line, kVerdictColumn); };
    const int phase = cbo流体->currentIndex();
    const QString stressUnit = Spaces(4) + cbo許容応力単位->currentText();
    const TwResultState &s = m_state;
    const double vr1 = s.modeVr[0];
    const double cn1 = s.modeCn[0];

    target.setFontUnderline(true);
    target.print(QStringLiteral("ＴＨＥＲＭＯ－ＷＥＬＬ　ＣＡＬＣＵＬＡＴＩＯＮ　ＳＨＥＥＴ"));
    target.setFontUnderline(false);
    target.setCurrentY(SheetFrame::kBodyTop + 7.0 * gLineHeight);
    body.line(QStringLiteral("入 力 デ ー タ"), SheetBodyPrinter::kHeadingColumn);
    body.spacer(kRowSpacer);

    // Input data.
    centred(QStringLiteral("Ｔａｇ  Ｎo．  "), txtTagNo->text());
    centred(QStringLiteral("使  用  場  所 "), txt用途->text());
    centred(QStringLiteral("設  置  形  態 "), cbo設置形式->currentText());
    text(QStringLiteral("流  体　相     ") + Spaces(36) + cbo流体->currentText());
    row(QStringLiteral("流  体  圧  力 "), 40, txt圧力->text(), Spaces(4) + cbo圧力単位->currentText());
    row(QStringLiteral("流  体  温  度 "), 40, txt温度->text(), Spaces(4) + cbo温度単位->currentText());
    const QString density = LeadingNumber(txt密度->text()) > 1000.0
                                ? Formatted(txt密度->text(), QStringLiteral("#,##0.0"))
                                : txt密度->text();
    const SheetComboBox *densityUnits = densityUnitList(phase);
    row(QStringLiteral("密  度（比  重） "), 38, density,
        densityUnits ? Spaces(4) + densityUnits->currentText() : QString());
    row(QStringLiteral("粘  性  係  数   "), 38, txt粘性係数->text(), Spaces(4) + cbo粘性係数単位->currentText());

    // The rows of the installation type.
    switch (cbo設置形式->currentIndex()) {
    case kTwPipe: {
        row(QStringLiteral("配  管  内  径"), 41, txt配管内径->text(), QStringLiteral("    mm"));
        const SheetComboBox *flowUnits = flowUnitList(phase);
        row(QStringLiteral("流  量（最　大） "), 38, txt流量->text(),
            flowUnits ? Spaces(4) + flowUnits->currentText() : QString());
        break;
    }
    case kTwStirredTank:
        row(QStringLiteral("撹 拌 機 回 転 数"), 38, txt配管内径->text(), QStringLiteral("    rpm"));
        row(QStringLiteral("撹 拌 翼 直 径   "), 38, txt流量->text(), QStringLiteral("    mm "));
        row(QStringLiteral("撹 拌 槽 内 径   "), 38, txt攪拌槽内径->text(), QStringLiteral("    mm "));
        break;
    case kTwVelocityGiven:
        row(QStringLiteral("流  速（最　大） "), 38, txt配管内径->text(), QStringLiteral("    m/s"));
        break;
    default:
        break;
    }

    // The well.
    row(QStringLiteral("保護管材質           "), 38, cbo保護管材質->currentText());
    row(QStringLiteral("保護管材密度     "), 38, Formatted(txt保護管密度->text(), QStringLiteral("#,##0")),
        QStringLiteral("    kg/m3"));
    row(QStringLiteral("保護管縦弾性係数 "), 38, Formatted(txtヤング率->text(), QStringLiteral("#,##0")),
        Spaces(4) + cboヤング率単位->currentText());
    row(QStringLiteral("保護管許容応力   "), 38, Formatted(txt許容応力->text(), QStringLiteral("#,##0.0")), stressUnit);
    row(QStringLiteral("保護管外径（先端）"), 37, txt先端外径->text(), QStringLiteral("    mm"));
    row(QStringLiteral("保護管外径（根元）"), 37, txt根元外径->text(), QStringLiteral("    mm"));
    row(QStringLiteral("保護管内径       "), 38, txt保護管内径->text(), QStringLiteral("    mm"));
    row(QStringLiteral("保護管長さ   L   "), 38, txt保護管長->text(), QStringLiteral("    mm"));
    row(QStringLiteral("保護管挿入長 Le  "), 38, txt挿入長->text(), QStringLiteral("    mm"));
    row(QStringLiteral("保護管先端部厚さ "), 38, txtWellT->text(), QStringLiteral("    mm"));
    row(QStringLiteral("臨界減衰比(空気中)"), 37, txt臨界減衰率->text());
    row(QStringLiteral("応力集中係数     "), 38, txt応力集中係数->text());

    // Results. The verdicts only of results on view: a cleared sheet's zero
    // state would read as safe.
    body.emptyLine();
    body.line(QStringLiteral("計  算   結  果"), SheetBodyPrinter::kHeadingColumn);
    body.spacer(kRowSpacer);
    row(QStringLiteral("流          速   "), 38, lbl流速R->text(), QStringLiteral("    m/s"));
    const QString reynolds = lblレイノルズ数R->text();
    text(AlignedValue(QStringLiteral("保護管周辺ﾚｲﾉﾙｽﾞ数"), 37, reynolds), kSectionSpacer);

    body.line(QStringLiteral("【 同期振動発生の回避または抑制検討 】"), kSectionColumn);
    body.spacer(kRowSpacer);
    row(QStringLiteral("ストローハル数    "), 37, lblストローハル数->text());
    row(QStringLiteral("ｶﾙﾏﾝ 渦 周波数    "), 37, lblカルマン渦周波数R->text(), QStringLiteral("    Hz "));
    row(QStringLiteral("１次固有振動数    "), 37, lbl固有振動数->text(), QStringLiteral("    Hz"));
    if (m_hasResults) {
        const double fn = NumberWithoutSeparators(lbl固有振動数->text());
        const double fs = NumberWithoutSeparators(lblカルマン渦周波数R->text());
        if (0.7 * fs < fn && fn < 1.3 * fs)
            verdict(QStringLiteral("カルマン渦と共振しロックイン領域に入ります。"));
        else if (fs > fn)
            verdict(QStringLiteral("保護管の１次固有振動との共振領域を通過します。"));
        else
            verdict(QStringLiteral("カルマン渦との共振のおそれはありません。"));
    }
    body.spacer(kRowSpacer);
    row(QStringLiteral("換　算　流　速(Vr)"), 37, lblVr->text());
    row(QStringLiteral("換 算 減 衰 率(Cn)"), 37, lblCn->text());
    if (m_hasResults) {
        if (SyncVibrationAvoided(vr1, cn1)) {
            verdict(QStringLiteral("同期振動発生は回避または抑制されます。"));
        } else {
            verdict(QStringLiteral("同期振動発生の回避または抑制条件は満足されません。"));
            const QString regime = VortexRegimeText(vr1);
            body.spacer(kRowSpacer);
            if (!regime.isEmpty())
                verdict(regime);
        }
    }
    body.spacer(kSectionSpacer);

    // The stress limit. At Vr1 of 5 and above the random excitation was not
    // computed.
    body.line(QStringLiteral("【 応力制限 】"), kSectionColumn);
    body.spacer(kRowSpacer);
    row(QStringLiteral("定  常  抗  力   "), 38, lbl定常抗力->text(), stressUnit);
    QString combined = Format(s.combinedStressShown, QStringLiteral("#,##0.000"));
    if (LeadingNumber(combined) == 0.0)
        combined.clear();
    row(QStringLiteral("合　成　応　力   "), 38, combined, stressUnit);
    if (m_hasResults) {
        if (s.combinedStress <= s.allowStress) {
            if (vr1 >= 5.0) {
                verdict(QStringLiteral("ランダム励振力は計算できません。それ以外の"));
                body.spacer(kRowSpacer);
            }
            verdict(QStringLiteral("流れによる曲げ応力は許容応力以下です。"));
        } else {
            verdict(QStringLiteral("流れによる曲げ応力が許容応力を越えています。"));
        }
    }
    body.spacer(kSectionSpacer);

    // Fatigue.
    body.line(QStringLiteral("【 疲労評価 】"), kSectionColumn);
    body.spacer(kRowSpacer);
    row(QStringLiteral("ランダム振動応力振幅   "), 32, lbl励振力->text(), stressUnit);
    row(QStringLiteral("応力集中を考慮した応力振幅   "), 26, s.fatigueText, stressUnit);
    if (!m_hasResults)
        return;
    if (vr1 >= 5.0) {
        verdict(QStringLiteral("Ｖr > ５ のため疲労評価は出来ません。"));
        body.spacer(kRowSpacer);
    } else if (s.stressConcFactor * s.randomStress > s.allowStress / 2) {
        body.spacer(kRowSpacer);
        verdict(QStringLiteral("応力集中係数を考慮した応力振幅が許容応力の1/2を越えています｡ "));
        body.spacer(kRowSpacer);
        verdict(QStringLiteral("使用する材料の設計疲労限の値を使って疲労評価を行ってください。"));
    } else {
        body.spacer(kRowSpacer);
        verdict(QStringLiteral("応力集中係数を考慮した応力振幅は許容応力の1/2以下ですが、"));
        body.spacer(kRowSpacer);
        verdict(QStringLiteral("必要に応じて使用する材料の設計疲労限の値を使って疲労評価"));
        body.spacer(kRowSpacer);
        verdict(QStringLiteral("を行ってください｡ "));
    }
}

// The calculation sheet of the orifice, nozzle and venturi sheet: the body
// that the print pipeline prints inside its frame, as the sheet shows it.

#include "common/number_text.h"
#include "common/numeric_helpers.h"
#include "flow_elements/ui/frm_orifice.h"
#include "sheet_kit/sheet_body_printer.h"
#include "shell/ui/print_pipeline.h"
#include "shell/ui/print_target.h"

#include <QLabel>
#include <QRadioButton>

namespace {

QString SheetTitle(std::int16_t type)
{
    if (type >= 0 && type <= 4)
        return QStringLiteral("ＯＲＩＦＩＣＥ　ＰＬＡＴＥ　ＣＡＬＣＵＬＡＴＩＯＮ ＳＨＥＥＴ");
    if (type >= 5 && type <= 6)
        return QStringLiteral("ＦＬＯＷ　ＮＯＺＺＬＥ　ＣＡＬＣＵＬＡＴＩＯＮ ＳＨＥＥＴ");
    if (type >= 7 && type <= 10)
        return QStringLiteral("ＶＥＮＴＵＲＩ　ＴＵＢＥ　ＣＡＬＣＵＬＡＴＩＯＮ ＳＨＥＥＴ");
    return QString();
}

// A computed gas density as printed: 4 decimals, a blank in front when not
// negative.
QString DensityText(BlockNumber value)
{
    return BlankLedNumberText(RoundOff(value.value(), 4));
}

} // namespace

void FrmOrifice::PrintOrifice(PrintTarget &target) const
{
    SheetBodyPrinter body(target);
    const int phase = cbo流体->currentIndex();
    const bool gas = phase == kPhaseGas;
    const bool boreFromDP = opt差圧To絞り径->isChecked();

    // Head.
    target.setFontUnderline(true);
    const QString title = SheetTitle(gElementType);
    if (!title.isEmpty())
        target.print(title);
    target.setFontUnderline(false);
    target.setCurrentY(SheetFrame::kBodyTop + 7.0 * gLineHeight);
    body.heading(QStringLiteral("入 力 デ ー タ"));

    // Input data.
    const QString standard = QStringLiteral("準　拠　規　格　 ");
    if (gElementType == 4)
        body.lineWithSpacer(standard + Spaces(10) + QStringLiteral("ROYAL DUTCH/SHELL-LABORATORY, Delft Report 1312M"));
    else if (m_standardFlag == QStringLiteral("0"))
        body.lineWithSpacer(standard + Spaces(30) + QStringLiteral("JIS Z 8762-1995"));
    else
        body.lineWithSpacer(standard + Spaces(30) + QStringLiteral("JIS Z 8762-2007"));

    body.lineWithSpacer(CentredValue(QStringLiteral("Ｔａｇ．　Ｎｏ． "), 38, txtTagNo->text()));
    body.lineWithSpacer(CentredValue(QStringLiteral("用　   　　　　途"), 38, txt用途->text()));
    const int typeIndex = cbo絞り機構種類->currentIndex();
    const QString element =
        (typeIndex >= 0 && typeIndex < int(SheetElementNames.size()) ? SheetElementNames[std::size_t(typeIndex)]
                                                                     : QString())
        + gExtrapolationNote;
    body.lineWithSpacer(CentredValue(QStringLiteral("絞り機構 の 種類 "), 38, element));
    body.lineWithSpacer(QStringLiteral("流　   　　　　体") + Spaces(34) + cbo流体->currentText());
    body.lineWithSpacer(AlignedValue(QStringLiteral("目 　盛　 流 　量"), 38, txt目盛流量->text(),
                                     Spaces(4) + lbl常用流量単位->text()));
    body.lineWithSpacer(AlignedValue(QStringLiteral("常 　用 　流 　量"), 38, txt常用流量->text(),
                                     Spaces(4) + lbl常用流量単位->text()));
    body.lineWithSpacer(
        AlignedValue(QStringLiteral("圧　　   　　　力"), 38, txt圧力->text(), Spaces(4) + cbo圧力単位->currentText()));
    body.lineWithSpacer(
        AlignedValue(QStringLiteral("温　　　   　　度"), 38, txt温度->text(), Spaces(4) + cbo温度単位->currentText()));

    const QString density = QStringLiteral("密　　　   　　度");
    const QString normalDensity = QStringLiteral("標準状態密度(乾燥)");
    const QString operatingDensity = QStringLiteral("使 用 状 態 密 度");
    const QString sd = DensityText(m_densityIn);
    const QString od = DensityText(m_densityOp);
    if (phase == kPhaseLiquid) {
        body.line(AlignedValue(density, 38, txt密度->text(), Spaces(4) + cbo密度単位L->currentText()));
    } else if (phase == kPhaseSteam) {
        body.line(AlignedValue(density, 38, txt密度->text(), Spaces(4) + cbo密度単位S->currentText()));
    } else if (gas) {
        const int unit = cbo密度単位G->currentIndex();
        const QString entered = txt密度->text();
        const QString enteredUnit = Spaces(4) + cbo密度単位G->currentText();
        if (unit == 0) {
            body.lineWithSpacer(AlignedValue(normalDensity, 37, entered, enteredUnit));
            body.line(AlignedValue(operatingDensity, 38, od, QStringLiteral("    kg/m3")));
        } else if (unit == 1) {
            body.lineWithSpacer(AlignedValue(normalDensity, 37, sd, QStringLiteral("    kg/Nm3")));
            body.line(AlignedValue(operatingDensity, 38, entered, enteredUnit));
        } else if (unit >= 2 && unit <= 4) {
            body.lineWithSpacer(AlignedValue(QStringLiteral("入   力   密   度"), 38, entered, enteredUnit));
            body.lineWithSpacer(AlignedValue(normalDensity, 37, sd, QStringLiteral("    kg/Nm3")));
            body.line(AlignedValue(operatingDensity, 38, od, QStringLiteral("    kg/m3")));
        }
    }
    body.spacer();

    body.lineWithSpacer(AlignedValue(QStringLiteral("粘 　性　 係　 数"), 38, txt粘性係数->text(),
                                     Spaces(4) + cbo粘性係数単位->currentText()));
    const double humidity = LeadingNumber(txt相対湿度->text());
    if (gas && humidity != 0.0) {
        body.lineWithSpacer(
            AlignedValue(QStringLiteral("相 　対 　湿 　度"), 38, txt相対湿度->text(), QStringLiteral("    ％")));
        body.lineWithSpacer(AlignedValue(QStringLiteral("飽 和 水 蒸 気 圧"), 38, txt飽和水蒸気圧->text(),
                                         Spaces(4) + cbo飽和水蒸気圧単位->currentText()));
    }
    if (gas)
        body.lineWithSpacer(AlignedValue(QStringLiteral("偏 　差　 係　 数"), 38, txt偏差係数->text()));
    if (gas || phase == kPhaseSteam)
        body.lineWithSpacer(AlignedValue(QStringLiteral("ｱｲｾﾞﾝﾄﾛﾋﾟｯｸ 指数"), 39, txt比熱比->text()));
    body.lineWithSpacer(AlignedValue(QStringLiteral("絞り機構 の 材質"), 39, cbo絞り部材質->currentText()));
    body.lineWithSpacer(
        AlignedValue(QStringLiteral("絞り部の線膨張率"), 39, txt絞り部膨張率->text(), QStringLiteral("    ×1E-6")));
    body.lineWithSpacer(AlignedValue(QStringLiteral("配　 管　 種　 類"), 30, cbo配管呼称径->currentText(),
                                     Spaces(4) + cbo配管種類->currentText() + Spaces(4) + cboSchedule->currentText()));
    body.lineWithSpacer(
        AlignedValue(QStringLiteral("配 　管 　内 　径"), 38, txt配管内径->text(), QStringLiteral("    ｍｍ")));
    body.lineWithSpacer(
        AlignedValue(QStringLiteral("配 管 線 膨 張 率"), 38, txt配管線膨張率->text(), QStringLiteral("    ×1E-6")));
    const QString designDP = QStringLiteral("計 　算 　差 　圧");
    const QString bore = QStringLiteral("絞　 　り　  　径");
    if (boreFromDP)
        body.lineWithSpacer(
            AlignedValue(designDP, 38, txt設計差圧->text(), Spaces(4) + cbo設計差圧単位->currentText()));
    else
        body.lineWithSpacer(AlignedValue(bore, 38, txt絞り径->text(), QStringLiteral("    ｍｍ")));

    // Results.
    body.emptyLine();
    body.emptyLine();
    body.heading(QStringLiteral("計 算 結 果"));

    if (gas && humidity > 0.0) {
        const QString basis =
            optWetBase->isChecked() ? QStringLiteral("湿り基準（Wet Base）") : QStringLiteral("乾燥基準（Dry Base）");
        body.lineWithSpacer(QStringLiteral("計  算  基  準   ") + FillBlanks(42, basis) + basis);
    }
    body.lineWithSpacer(AlignedValue(QStringLiteral("レイノルズ数(最大)"), 37, lblMaxReynolds->text()));
    body.lineWithSpacer(AlignedValue(QStringLiteral("レイノルズ数(常用)"), 37, lblNorReynolds->text()));
    body.lineWithSpacer(AlignedValue(QStringLiteral("流 出 係 数　(Ｃ)"), 38, lbl流出係数R->text()));
    body.lineWithSpacer(AlignedValue(QStringLiteral("流 量 係 数　(α)"), 38, lbl流量係数R->text()));
    body.lineWithSpacer(AlignedValue(QStringLiteral("膨張補正係数 (ε)"), 38, lbl膨張補正係数R->text()));
    body.lineWithSpacer(AlignedValue(QStringLiteral("絞  り  比   (β)"), 38, lbl表示β->text()));
    if (boreFromDP)
        body.lineWithSpacer(AlignedValue(bore, 38, txt絞り径->text(), QStringLiteral("    mm")));
    else
        body.lineWithSpacer(
            AlignedValue(designDP, 38, txt設計差圧->text(), Spaces(4) + cbo設計差圧単位->currentText()));
    if (gElementType >= 1 && gElementType <= 3) {
        body.lineWithSpacer(
            AlignedValue(QStringLiteral("上流 タップ 位 置 "), 37, lbl上流Tap位置->text(), QStringLiteral("    mm")));
        // A tap without a position (no ratio table) is left empty, unit and all.
        const QString downstream = lbl下流Tap位置->text();
        body.lineWithSpacer(downstream.isEmpty() ? QStringLiteral("下流 タップ 位 置 ")
                                                 : AlignedValue(QStringLiteral("下流 タップ 位 置 "), 37, downstream,
                                                                QStringLiteral("    mm")));
    } else if (gElementType == 4) {
        body.lineWithSpacer(
            AlignedValue(QStringLiteral("四　分　円　半　径"), 37, lbl四分円半径R->text(), QStringLiteral("    mm")));
    }
    body.lineWithSpacer(AlignedValue(QStringLiteral("永 久 圧 力 損 失"), 38, lbl永久圧損R->text(),
                                     Spaces(4) + lbl永久圧損単位->text()));

    body.lineStart(AlignedValue(QStringLiteral("使 用 流 量 範 囲"), 33, lbl使用下限->text(),
                                QStringLiteral(" ％FS") + QStringLiteral("  ～  ")));
    if (!lbl使用上限->text().isEmpty())
        body.lineEnd(lbl使用上限->text() + QStringLiteral(" ％FS"));
}

// The control-valve sizing sheet: the body that the print pipeline prints
// inside its frame, from the sheet's controls as they stand.
#include "common/number_text.h"
#include "control_valve/ui/frm_cv.h"
#include "properties/process_conditions.h"
#include "sheet_kit/sheet_body_printer.h"
#include "shell/ui/print_pipeline.h"
#include "shell/ui/print_target.h"

namespace {

constexpr int kOtherCharacteristic = 5; // "その他": no opening to print

const QString kChokedMark = QStringLiteral("  ( 臨界条件 )");

} // namespace

void FrmCV::PrintCV(PrintTarget &target) const
{
    SheetBodyPrinter body(target);
    const int phase = cbo流体->currentIndex();

    target.setFontUnderline(true);
    target.print(QStringLiteral("ＣＯＮＴＲＯＬ　ＶＡＬＶＥ　ＳＩＺＩＮＧ　ＳＨＥＥＴ"));
    target.setFontUnderline(false);
    target.setCurrentY(SheetFrame::kBodyTop + 7.0 * gLineHeight);

    // Input data.
    body.heading(QStringLiteral("入 力 デ ー タ"));
    body.lineWithSpacer(CentredValue(QStringLiteral("Ｔａｇ．　Ｎｏ． "), 33, txtTagNo->text()));
    body.lineWithSpacer(CentredValue(QStringLiteral("用　   　　　　途"), 33, txt用途->text()));
    body.lineWithSpacer(QStringLiteral("流　   　　　　体") + Spaces(29) + cbo流体->currentText());
    const SheetComboBox *flowUnits = flowUnitList(phase);
    body.lineWithSpacer(AlignedValue(QStringLiteral("最   大　 流 　量"), 33, txt流量->text(),
                                     Spaces(4) + (flowUnits ? flowUnits->currentText() : QString())));
    body.lineWithSpacer(AlignedValue(QStringLiteral("弁  入  口  圧  力"), 32, txt圧力->text(),
                                     Spaces(4) + cbo圧力単位->currentText()));
    if (gOutletPressureMode)
        body.lineWithSpacer(
            AlignedValue(QStringLiteral("弁  出  口  圧  力"), 32, txt差圧->text(), Spaces(4) + lbl二次圧単位->text()));
    else
        body.lineWithSpacer(AlignedValue(QStringLiteral("弁  前  後  差  圧"), 32, txt差圧->text(),
                                         Spaces(4) + cbo差圧単位->currentText()));
    body.lineWithSpacer(
        AlignedValue(QStringLiteral("流   体   温　 度"), 33, txt温度->text(), Spaces(4) + cbo温度単位->currentText()));
    const SheetComboBox *densityUnits = densityUnitList(phase);
    body.lineWithSpacer(AlignedValue(QStringLiteral("密　　　   　　度"), 33, txt密度->text(),
                                     Spaces(4) + (densityUnits ? densityUnits->currentText() : QString())));
    body.lineWithSpacer(AlignedValue(QStringLiteral("粘 　性　 係　 数"), 33, txt粘性係数->text(),
                                     Spaces(4) + cbo粘性係数単位->currentText()));
    if (phase == kPhaseGas)
        body.lineWithSpacer(AlignedValue(QStringLiteral("偏  差  係  数"), 36, txt偏差係数->text()));
    if (phase == kPhaseGas || phase == kPhaseSteam)
        body.lineWithSpacer(AlignedValue(QStringLiteral("ｱｲｾﾞﾝﾄﾛﾋﾟｯｸ 指数"), 34, txt比熱比->text()));
    if (phase == kPhaseLiquid) {
        body.lineWithSpacer(AlignedValue(QStringLiteral("飽 和 蒸 気 圧"), 36, txt飽和蒸気圧->text(),
                                         Spaces(4) + cbo飽和蒸気圧単位->currentText()));
        body.lineWithSpacer(AlignedValue(QStringLiteral("臨  界  圧  力"), 36, txt臨界圧力->text(),
                                         Spaces(4) + cbo臨界圧力単位->currentText()));
    }
    body.line(AlignedValue(QStringLiteral("圧力回復係数（ＦＬ）"), 30, txtFL->text()));

    // The Cv of the process conditions; the mark only of a calculation made
    // on this sheet.
    body.emptyLine();
    body.emptyLine();
    body.heading(QStringLiteral("Ｃｖ 計 算"));
    body.lineWithSpacer(AlignedValue(QStringLiteral("計算Ｃｖ(FCI)      "), 31, lblFCI計算CvR->text()));
    body.line(AlignedValue(QStringLiteral("計算Ｃｖ(ISA)      "), 31, lblISA計算CvR->text(),
                           m_work.chokedIsa ? kChokedMark : QString()));

    // The valve.
    body.emptyLine();
    body.heading(QStringLiteral("サイジング"));
    body.lineWithSpacer(CentredValue(QStringLiteral("メーカー   "), 39, cboMaker->currentText()));
    body.lineWithSpacer(CentredValue(QStringLiteral("形      式 "), 39, cboValveModel->currentText()));
    body.lineWithSpacer(AlignedValue(QStringLiteral("弁形状係数(Ｆｄ)"), 34, txt弁Fd->text()));
    body.lineWithSpacer(CentredValue(QStringLiteral("本体サイズ(呼称)"), 34, cboBodySize->currentText())
                        + QStringLiteral("  ") + m_ratingText);
    body.lineWithSpacer(AlignedValue(QStringLiteral("内弁サイズ "), 39, txtValveSize->text()));
    body.lineWithSpacer(AlignedValue(QStringLiteral("定 格 Ｃｖ "), 39, txtCvv->text()));
    body.lineWithSpacer(AlignedValue(QStringLiteral("レンジアビリティ"), 34, txtRangeability->text()));
    body.lineWithSpacer(AlignedValue(QStringLiteral("弁　特　性"), 45, cboCharact->currentText()));
    body.lineWithSpacer(AlignedValue(QStringLiteral("騒音伝達損失計算(ｎ係数)"), 26, txtN係数->text()));
    body.lineWithSpacer(
        AlignedValue(QStringLiteral("弁   口   径   "), 35, txt弁口径->text(), QStringLiteral("    mm")));
    body.lineWithSpacer(AlignedValue(QStringLiteral("弁入口配管外径 "), 35, txt上流配管外径->text(),
                                     QStringLiteral("  mm (t = ") + txt上流配管厚->text() + QStringLiteral(" mm)")));
    body.lineWithSpacer(AlignedValue(QStringLiteral("弁出口配管外径 "), 35, txt下流配管外径->text(),
                                     QStringLiteral("  mm (t = ") + txt下流配管厚->text() + QStringLiteral(" mm)")));
    body.lineWithSpacer(CentredByChars(QStringLiteral("弁出口配管材質 "), 34, cbo配管材質->currentText()));
    body.line(
        AlignedValue(QStringLiteral("弁出口配管単位面積重量"), 28, txtWallWeight->text(), QStringLiteral("    kg/㎡")));

    // The sizing results.
    body.emptyLine();
    body.emptyLine();
    body.line(AlignedValue(QStringLiteral("サイジングＣｖ(弁形状/接続配管補正後) "), 12, lblSizingCv->text(),
                           m_work.chokedSizing ? kChokedMark : QString()));
    body.spacer();
    if (shownPosition(cboCharact) != kOtherCharacteristic)
        body.lineWithSpacer(
            AlignedValue(QStringLiteral("弁　開　度"), 40, lblOpening->text(), QStringLiteral("    %")));

    const QString velocityLabel = QStringLiteral("弁 出 口 流 速");
    const QString velocity = lblVelocity->text();
    if (LeadingNumber(velocity) > 0.1)
        body.line(AlignedValue(velocityLabel, 36, velocity, QStringLiteral("    m/s ")));
    else if (velocity.isEmpty())
        body.line(velocityLabel);
    else
        body.line(velocityLabel + Spaces(33) + QStringLiteral("0.1 m/s以下"));
    body.spacer();

    const QString noiseLabel = QStringLiteral("騒音予測値");
    const QString noise = lblNoise->text();
    const double noiseLevel = LeadingNumber(noise);
    if (noiseLevel == 0.0 && velocity.isEmpty())
        body.line(noiseLabel);
    else if (noiseLevel == 0.0)
        body.line(noiseLabel + Spaces(34) + QStringLiteral("計算式適用範囲外"));
    else if (noiseLevel <= 50.0)
        body.line(noiseLabel + Spaces(38) + QStringLiteral("50 (dBA)以下"));
    else
        body.line(AlignedValue(noiseLabel, 40, noise, QStringLiteral(" (dBA)")));
}

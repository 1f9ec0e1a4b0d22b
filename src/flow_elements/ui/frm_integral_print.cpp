// The calculation sheet of the integral-orifice sheet: the body that the
// print pipeline prints inside its frame, as the sheet shows it.

#include "common/number_text.h"
#include "flow_elements/ui/frm_integral.h"
#include "properties/process_conditions.h"
#include "properties/reference_tables.h"
#include "sheet_kit/sheet_body_printer.h"
#include "shell/ui/print_pipeline.h"
#include "shell/ui/print_target.h"

#include <QLabel>

namespace {

// Left column of the orifice table: the heading lines and every row start here, while
// kOrificeColumn places the individual-result lines and the two spacers set the gap after the
// table heading and after each row.
constexpr int kTableColumn = 27;
constexpr int kOrificeColumn = 20;
constexpr double kHeadingSpacer = 4.0;
constexpr double kRowSpacer = 8.0;

// The line of a differential pressure: the kPa caption placed by the width
// of the mmH2O caption, then the mmH2O caption in parentheses.
QString PressureLine(const QString &label, const QString &mmH2O, const QString &kPa)
{
    return label + FillBlanks(33, mmH2O) + kPa + QStringLiteral("    kPa (") + mmH2O + QStringLiteral(" mmH2O)");
}

} // namespace

// Prints from what the sheet's controls show now, not from a stored record: the input block, then
// one row per orifice, then the chosen orifice's block only when one is chosen.
void FrmIntegral::PrintIntegral(PrintTarget &target) const
{
    SheetBodyPrinter body(target);
    // The phase index is read once and decides the density unit list and which of the gas, steam
    // and κ lines are printed.
    const int phase = cbo流体->currentIndex();

    target.setFontUnderline(true);
    target.print(QStringLiteral("ＩＮＴＥＧＲＡＬ　ＯＲＩＦＩＣＥ　ＣＡＬＣＵＬＡＴＩＯＮ　ＳＨＥＥＴ"));
    target.setFontUnderline(false);
    // An absolute position below the body top, so the input heading starts at the same height
    // whatever the title printed above it took.
    target.setCurrentY(SheetFrame::kBodyTop + 7.0 * gLineHeight);
    body.heading(QStringLiteral("入 力 デ ー タ"));

    // Input data.
    body.lineWithSpacer(CentredValue(QStringLiteral("Ｔａｇ．　Ｎｏ． "), 38, txtTagNo->text()));
    body.lineWithSpacer(CentredValue(QStringLiteral("用　   　　　　途"), 38, txt用途->text()));
    body.lineWithSpacer(QStringLiteral("流　   　　　　体") + Spaces(34) + cbo流体->currentText());
    body.lineWithSpacer(AlignedValue(QStringLiteral("目 　盛　 流 　量"), 38, txt目盛流量->text(),
                                     Spaces(4) + lbl常用流量単位->text()));
    body.lineWithSpacer(AlignedValue(QStringLiteral("常 　用 　流 　量"), 38, txt常用流量->text(),
                                     Spaces(4) + lbl常用流量単位->text()));
    body.lineWithSpacer(
        AlignedValue(QStringLiteral("圧　　   　　　力"), 38, txt圧力->text(), Spaces(4) + cbo圧力単位->currentText()));
    body.lineWithSpacer(
        AlignedValue(QStringLiteral("温　　　   　　度"), 38, txt温度->text(), Spaces(4) + cbo温度単位->currentText()));
    // densityUnits is null when the phase has no unit list, for example with no phase selected
    // (-1); the line then prints the value with no unit.
    const SheetComboBox *densityUnits = m_units.densityUnits(phase);
    body.lineWithSpacer(AlignedValue(QStringLiteral("密　　　   　　度"), 38, txt密度->text(),
                                     Spaces(4) + (densityUnits ? densityUnits->currentText() : QString())));
    body.lineWithSpacer(AlignedValue(QStringLiteral("粘 　性　 係　 数"), 38, txt粘性係数->text(),
                                     Spaces(4) + cbo粘性係数単位->currentText()));
    // Every gas gets the deviation-factor line; the humidity and vapour-pressure lines are printed
    // together, and only when the humidity box starts with a nonzero number.
    if (phase == kPhaseGas) {
        // This sheet's own humidity, not the one the last calculation of any
        // sheet left in the block.
        if (LeadingNumber(txt相対湿度->text()) != 0.0) {
            body.lineWithSpacer(
                AlignedValue(QStringLiteral("相 　対 　湿 　度"), 38, txt相対湿度->text(), QStringLiteral("    ％")));
            body.lineWithSpacer(AlignedValue(QStringLiteral("飽 和 水 蒸 気 圧"), 38, txt飽和水蒸気圧->text(),
                                             Spaces(4) + cbo飽和水蒸気圧単位->currentText()));
        }
        body.lineWithSpacer(AlignedValue(QStringLiteral("偏 　差　 係　 数"), 38, txt偏差係数->text()));
    }
    // Liquids print no κ line; gas and steam both do.
    if (phase == kPhaseGas || phase == kPhaseSteam)
        body.lineWithSpacer(AlignedValue(QStringLiteral("ｱｲｾﾞﾝﾄﾛﾋﾟｯｸ 指数"), 39, txt比熱比->text()));

    // Results: the orifices of the model.
    body.emptyLine();
    body.emptyLine();
    body.heading(QStringLiteral("計 算 結 果"));
    body.line(QStringLiteral("計 器 型 式　：　") + cbo計器型式->currentText());
    body.emptyLine();
    body.line(QStringLiteral("   ｵﾘﾌｨｽ     　ｵﾘﾌｨｽ径　　　    　発生差圧       "), kTableColumn);
    // Only the second heading line is underlined, so the rule sits between the captions and the
    // rows.
    target.setFontUnderline(true);
    body.line(QStringLiteral("    型式      　(mm)　　    　(kPa)　     　(mmH2O)    "), kTableColumn);
    target.setFontUnderline(false);
    body.spacer(kHeadingSpacer);
    // Each row is four cells on one line: type, bore, kPa and mmH2O, with nextZone moving to the
    // next print zone before each later cell and a spacer after the row.
    for (int i = 0; i < kIntegralOrificeRows; ++i) {
        const auto at = std::size_t(i);
        body.lineStart(lblInteType[at]->text(), kTableColumn);
        target.nextZone();
        body.continueLine(lblInteDia[at]->text());
        target.nextZone();
        body.continueLine(lblDPkPa[at]->text());
        target.nextZone();
        body.lineEnd(lblDPmm[at]->text());
        body.spacer(kRowSpacer);
    }

    // The chosen orifice.
    const int model = InteModel();
    const int orifice = cboOrificeNo->currentIndex();
    const int entry = cbo計器型式->currentIndex();
    // The individual block is left out for steam with any model other than 1, and when no orifice
    // is chosen (index -1).
    if ((phase == kPhaseSteam && model != 1) || orifice < 0)
        return;
    body.emptyLine();
    // The smaller font is set here and never restored, so it holds for the rest of this body.
    target.setFontSize(11.0 * gPrintScale);
    body.emptyLine();
    body.line(QStringLiteral("個別計算結果"));
    body.emptyLine();

    // The name and bore come from the model and orifice indices through the lookup functions, not
    // from a label on the sheet.
    const QString name = gInteOrificeName(model, orifice);
    body.lineWithSpacer(CentredByChars(QStringLiteral("オリフィス型式"), 36, name), kOrificeColumn);
    body.lineWithSpacer(AlignedValue(QStringLiteral("オリフィス径"), 38, PrintedNumberText(gInteBore(model, orifice)),
                                     QStringLiteral("    mm")),
                        kOrificeColumn);
    // Model 0 marks the Reynolds number with the first suffix; every other model gets the second.
    body.lineWithSpacer(
        AlignedValue(QStringLiteral("常用レイノルズ数"), 34, lblNorReynolds->text(),
                     Spaces(4) + (model == 0 ? QStringLiteral("(絞り部)") : QStringLiteral("(配管部)"))),
        kOrificeColumn);
    // A liquid prints the water-equivalent flow; gas and steam print the air-equivalent flow, in
    // Sl/min for model 2 and Nl/min otherwise.
    auto equivalentFlowLine = [&] {
        if (phase != kPhaseLiquid)
            body.lineWithSpacer(
                AlignedValue(QStringLiteral("空気相当流量"), 38, lbl空気相当流量->text(),
                             Spaces(4) + (model == 2 ? QStringLiteral("Sl/min") : QStringLiteral("Nl/min"))),
                kOrificeColumn);
        else
            body.lineWithSpacer(
                AlignedValue(QStringLiteral("水相当流量"), 40, lbl水相当流量->text(), QStringLiteral("    l/min")),
                kOrificeColumn);
    };
    // The model entry picks the extra lines: 0 to 2 give Kaf/Ka and the equivalent flow, 3 gives ε
    // and α, 4 gives only the equivalent flow, and any other index gives neither.
    if (entry >= 0 && entry <= 2) {
        body.lineWithSpacer(AlignedValue(QStringLiteral("流量係数比(Kaf/Ka)"), 32, lblKaf->text()), kOrificeColumn);
        equivalentFlowLine();
    } else if (entry == 3) {
        body.lineWithSpacer(AlignedValue(QStringLiteral("膨張補正係数（ε）"), 32, lbl膨張補正係数->text()),
                            kOrificeColumn);
        body.lineWithSpacer(AlignedValue(QStringLiteral("流量係数α"), 40, lblα->text()), kOrificeColumn);
    } else if (entry == 4) {
        equivalentFlowLine();
    }
    // Element [0] of each pair is passed as the mmH2O text and [1] as the kPa text, matching
    // PressureLine's argument order.
    body.lineWithSpacer(
        PressureLine(QStringLiteral("発   生   差   圧"), lbl差圧結果[0]->text(), lbl差圧結果[1]->text()),
        kOrificeColumn);
    // The last line uses line rather than lineWithSpacer, so no gap is added after it.
    body.line(PressureLine(QStringLiteral("永 久 圧 力 損 失"), lbl永久圧損[0]->text(), lbl永久圧損[1]->text()),
              kOrificeColumn);
}

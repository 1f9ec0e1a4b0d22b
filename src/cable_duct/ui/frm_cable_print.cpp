// The calculation sheet of the cable-duct sheet: the body that the print
// pipeline prints inside its frame, as the sheet shows it (texts of the
// boxes and captions of the labels, nothing recalculated, no warning colour).

#include "cable_duct/ui/cable_sheet_controls.h"
#include "cable_duct/ui/frm_cable.h"
#include "common/calc_error.h"
#include "common/number_text.h"
#include "sheet_kit/sheet_body_printer.h"
#include "shell/ui/print_pipeline.h"
#include "shell/ui/print_target.h"

#include <QLabel>

namespace {

constexpr double kWorkerLoad = 75.0; // kg

// Places texts on the body by millimetres from the left edge and moves down
// by millimetres. Every text is cut at the frame, as on the other sheets.
class BodyLayout
{
public:
    explicit BodyLayout(PrintTarget &target) : m_target(target), m_body(target) {}

    void down(double mm) { m_target.setCurrentY(m_target.currentY() + mm * kTwipsPerMm); }
    double y() const { return m_target.currentY(); }

    // A text at x mm, on the current line.
    void at(double xMm, const QString &text) { m_body.textAt(xMm * kTwipsPerMm, text); }

    // A value right-aligned in a field of n characters starting at x mm, as
    // a text padded with blanks to n characters. A longer text is printed
    // whole and reaches out to the left, so its last character still ends
    // the field.
    void field(double xMm, int n, const QString &text)
    {
        double x = xMm * kTwipsPerMm;
        if (text.size() > n)
            x -= m_target.textWidth(text.left(text.size() - n));
        m_body.textAt(x, FillBlanks(n, text) + text);
    }
    // The same in a column of the table between the rules at left and right
    // mm: a longer value reaches left only as far as the column's rule, and
    // is cut at its right rule.
    void cell(double xMm, int n, const QString &text, double leftMm, double rightMm)
    {
        place(RightAlignedInColumn(m_target, xMm * kTwipsPerMm, n, text, leftMm * kTwipsPerMm,
                                   rightMm * kTwipsPerMm));
    }
    // A text from x mm, cut at the column's right rule.
    void cell(double xMm, const QString &text, double rightMm)
    {
        place(LeftAlignedInColumn(m_target, xMm * kTwipsPerMm, text, rightMm * kTwipsPerMm));
    }
    // Continues the line directly after the last text.
    void then(const QString &text) { m_body.continueLine(text); }
    // Continues the line directly after the last text and ends it.
    void thenLineEnd(const QString &text) { m_body.lineEnd(text); }

    void line(double x1Mm, double y1, double x2Mm, double y2)
    {
        m_target.line(QPointF(x1Mm * kTwipsPerMm, y1), QPointF(x2Mm * kTwipsPerMm, y2), Qt::black);
    }
    void vertical(double xMm, double top, double bottom) { line(xMm, top, xMm, bottom); }

private:
    void place(const PlacedText &placed) { m_body.textAt(placed.x, placed.text); }

    PrintTarget &m_target;
    SheetBodyPrinter m_body;
};

// The rules of the cable table (mm): the box's sides and the columns
// between them.
constexpr double kTableLeft = 30.0;
constexpr double kTableRight = 190.0;
constexpr double kColumnRules[] = {55.0, 70.0, 90.0, 110.0, 130.0, 150.0, 170.0};

// The workers' weight as its plain number text; nothing for a number beyond
// range.
QString WorkersWeight(const QString &workers)
{
    try {
        return PlainNumberText(LeadingNumber(workers) * kWorkerLoad);
    } catch (const CalcError &) {
        return QString();
    }
}

} // namespace

void FrmCable::PrintCableList(PrintTarget &target) const
{
    BodyLayout body(target);

    // Heading block.
    target.setFontUnderline(true);
    target.print(QStringLiteral("ＣＡＢＬＥ－ＤＵＣＴ　ＳＩＺＩＮＧ ＳＨＥＥＴ"));
    target.setFontUnderline(false);
    target.setFontSize(11.0 * gPrintScale);
    target.setCurrentY(7.0 * gLineHeight + 5.0 * kTwipsPerMm);
    body.at(25, QStringLiteral("エリア"));
    body.at(90, txtTagNo->text());
    body.down(10);
    body.at(25, QStringLiteral("ケーブルの積算"));
    body.down(5);
    body.at(35, QStringLiteral("ダクト支持スパン"));
    body.field(80, 10, txtSpan->text());
    body.then(QStringLiteral("　m"));

    // Cable table: headings, units, the rows that have a cable type, totals.
    body.down(10);
    const double top = body.y() - 1.0 * kTwipsPerMm;
    const char16_t *headings[] = {u"    種 類", u"    線芯数", u" 公称ｻｲｽﾞ", u"仕上り外径",
                                  u" 概算重量", u"  数 量",    u"  断面積",   u"  重 量"};
    for (int k = 0; k < 8; ++k)
        body.at(30 + 20 * k, QString::fromUtf16(headings[k]));
    body.down(4);
    const char16_t *units[] = {u"(mm)", u"(kg/km)", u"(本)", u"(mm2)", u"(kg)"};
    for (int k = 0; k < 5; ++k)
        body.at(95 + 20 * k, QString::fromUtf16(units[k]));
    body.down(5);
    for (std::size_t k = 0; k < std::size_t(kCableRowCount); ++k) {
        if (lblCable[k]->text().isEmpty())
            continue;
        // Each value stays in its column, between the rules either side.
        body.cell(31, lblCable[k]->text(), 55);
        body.cell(55, 6, lbl芯数[k]->text(), 55, 70);
        body.cell(70, 7, lblSize[k]->text(), 70, 90);
        body.cell(90, 7, lblCableDia[k]->text(), 90, 110);
        body.cell(110, 7, lblUnitWeight[k]->text(), 110, 130);
        body.cell(130, 7, txt本数[k]->text(), 130, 150);
        body.cell(150, 9, lblTotalArea[k]->text(), 150, 170);
        body.cell(170, 8, lblTotalWeight[k]->text(), 170, kTableRight);
        body.down(5);
    }
    const double totalsLine = body.y();
    body.at(130, QStringLiteral("合　計"));
    body.cell(150, 9, lblSumArea->text(), 150, 170);
    body.cell(170, 8, lblSumWeight->text(), 170, kTableRight);

    // Ruling.
    const double bottom = totalsLine + 5.0 * kTwipsPerMm;
    const double overTotals = bottom - 6.0 * kTwipsPerMm;
    target.setDrawWidth(2);
    target.box(QPointF(kTableLeft * kTwipsPerMm, top), QPointF(kTableRight * kTwipsPerMm, bottom), Qt::black,
               PrintTarget::BoxStyle::Outline);
    body.line(kTableLeft, top + 9.0 * kTwipsPerMm, kTableRight, top + 9.0 * kTwipsPerMm);
    target.setDrawWidth(1);
    body.line(kTableLeft, overTotals, kTableRight, overTotals);
    // The columns up to the count stop over the totals line; the sums'
    // columns go down through it.
    for (const double x : kColumnRules)
        body.vertical(x, top, x < 150.0 ? overTotals : bottom);

    // Duct block.
    target.setCurrentY(totalsLine);
    body.down(10);
    body.at(25, QStringLiteral("ケーブルダクト"));
    if (m_work.mDuctClass == DuctClass::Separate)
        body.thenLineEnd(QStringLiteral("（セパレート型)"));
    body.down(5);
    body.at(41, QStringLiteral("ダクト寸法"));
    const std::pair<const char16_t *, const QLineEdit *> dimensions[] = {
        {u"幅", txtWidth}, {u"深さ", txtHeight}, {u"折込", txt折込}, {u"板厚", txtThickness}};
    for (const auto &[caption, box] : dimensions) {
        body.down(5);
        body.at(60, QString::fromUtf16(caption));
        body.field(80, 10, box->text());
        body.then(QStringLiteral("　mm"));
    }
    const struct {
        const char16_t *caption;
        QString value;
        const char16_t *unit;
    } results[] = {
        {u"ダクト面積", lblDuctArea->text(), u"　mm2"},
        {u"占 積 率", lbl占積率->text(), u"　%"},
        {u"ダクト自重", lblDuctWeight->text(), u"　kg"},
        {u"作業員重量", WorkersWeight(txt作業員->text()), u"　kg"},
        {u"ダクト撓み", lbl撓み->text(), u"　mm"},
    };
    for (const auto &result : results) {
        body.down(5);
        body.at(41, QString::fromUtf16(result.caption));
        body.field(80, 10, result.value);
        if (&result == &results[std::size(results) - 1])
            body.thenLineEnd(QString::fromUtf16(result.unit));
        else
            body.then(QString::fromUtf16(result.unit));
    }
}

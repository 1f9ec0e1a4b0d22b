#pragma once

#include "shell/ui/print_target.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QPaintDevice;
class QPrinter;
class QWidget;

// Every calculation sheet prints as one A4 portrait page: the frame drawn
// here (rules, date box, tag number, issuer name) around the body that the
// sheet's own print procedure draws. The same code draws on the printer and on
// the preview page.

// Font sizes of a sheet are their nominal size times gPrintScale: 1.0 when
// printing, 0.8 in the preview.
extern float gPrintScale;
// One em of "ＭＳ 明朝" 11 pt and the width of its letter "A" on the printer, in
// whole twips; the line step and the width of one Shift-JIS byte of every
// sheet. Refreshed by every PrintSheet.
extern std::int32_t gLineHeight;
extern std::int32_t gCharWidth;

// Prints the body of the active sheet (its Print<Type>) from the body start
// that PrintSheet sets.
using PrintBodyProcedure = std::function<void(PrintTarget &)>;

// What printing needs of the main window and the active sheet.
struct PrintJob {
    QString calcType;             // gCalcType of the active sheet ("" = none)
    QString tagNo;                // the text of the active sheet's tag box
    QString issuerName;           // gIssuerName
    PrintBodyProcedure printBody; // the active sheet's Print<Type>
    QWidget *activeWindow = nullptr; // the active child window (hard copy)
    QDate date;                   // the printed date; invalid = today
};

struct PrinterMetrics {
    std::int32_t lineHeight = 0;
    std::int32_t charWidth = 0;
};

// Frame geometry in twips.
namespace SheetFrame {
inline constexpr double kX1 = 1134.0;    // 20 mm
inline constexpr double kX2 = 10943.1;   // 193 mm
inline constexpr double kHeight = 15309.0; // 270 mm
inline constexpr double kDividerX = 9072.0;  // 160 mm
inline constexpr double kDateLabelX = 9639.0; // 170 mm
inline constexpr double kDateX = 9242.1;      // 163 mm
inline constexpr double kIssuerY = 14968.8;   // 264 mm, below two lines
inline constexpr double kBodyX = 25 * kTwipsPerMm; // 1417.5
inline constexpr double kBodyTop = 5 * kTwipsPerMm; // 283.5, then three lines
inline const QString kDateLabel = QStringLiteral("日   付");

// Half the 8-pixel rules of the frame on a 600 dpi printer.
inline constexpr double kRuleHalfWidth = 4 * 1440.0 / 600.0;
// The inside of the right rule: X2 less half its width. No printed text
// goes beyond it.
inline constexpr double kInnerRight = kX2 - kRuleHalfWidth;
// Where a text cut at the frame ends: a millimetre clear of the rule, so its
// last letter never touches it.
inline constexpr double kTextRight = kInnerRight - kTwipsPerMm;

inline double y1(double lineHeight) { return 2 * lineHeight + 113.4; }
inline double y2(double lineHeight) { return y1(lineHeight) + kHeight; }
inline double footerRule(double lineHeight) { return y2(lineHeight) - 3 * lineHeight; }
// The clear room a body keeps above the footer rule, in lines of the body:
// its last line never sits on the rule, however tightly the body is set.
inline constexpr double kFooterGapLines = 0.25;
// The lowest that a body reaches: the footer rule's top side less the gap.
inline double bodyBottom(double lineHeight)
{
    return footerRule(lineHeight) - kRuleHalfWidth - kFooterGapLines * lineHeight;
}
// The first line below the heading band, where every body's lines begin
// after its title and where a body continued on a further page goes on.
inline double bodyLinesTop(double lineHeight) { return kBodyTop + 7 * lineHeight; }
} // namespace SheetFrame

// The message of every print command when no sheet is active.
inline const QString kNothingToPrintText = QStringLiteral("印刷対象がありません。");
inline const QString kPrintTitle = QStringLiteral("印刷");

// The sheets that print a body, in the order of the print procedures.
bool HasPrintedBody(const QString &calcType);
// The table editors, which print a hard copy of their window.
bool IsTableEditor(const QString &calcType);

// The printed date: "2026年12月14日".
QString LongJapaneseDate(const QDate &date);

// The printer every print command and the preview use, for the whole run:
// the choice of the print dialog, which each job copies.
QPrinter &AppPrinter();
// A fresh printer set up as choice (printer or file, page, copies, the
// dialog's job options) for one job. A QPrinter whose job failed to start
// refuses every later change, so no job runs on the remembered printer.
std::unique_ptr<QPrinter> JobPrinter(const QPrinter &choice);
void SetA4Portrait(QPrinter &printer);

// "A" in "ＭＳ 明朝" 11 pt measured on the printer's resolution; no print job
// is started.
PrinterMetrics MeasurePrinterMetrics(QPaintDevice &printer);

// Prints one sheet on target: the frame, then the body at the body start.
// A body that would come closer to the footer rule than its gap has its
// spacer lines tightened, down to half their size, just enough to keep the
// gap; a body longer still goes on at the top of a further page with the
// same frame, each page keeping the gap (on a target of one page it runs
// on). With no calcType: the message "印刷対象がありません。" and false.
// Failures inside the body propagate to the caller.
bool PrintSheet(PrintTarget &target, const PrintJob &job, const PrinterMetrics &metrics);
// The same with the metrics measured on AppPrinter().
bool PrintSheet(PrintTarget &target, const PrintJob &job);

void PrintSheetFrame(PrintTarget &target, const PrintJob &job);
// The longest start of text that, printed from the target's current position
// in its current font, ends at kTextRight, clear of the frame's right rule;
// the whole text when it fits. A record keeps a long text whole; its printout is cut here.
QString CutAtFrame(const PrintTarget &target, const QString &text);
// The longest start of text that, printed from x in the target's current
// font, ends at right at the latest; the whole text when it fits.
QString CutAt(const PrintTarget &target, const QString &text, double x, double right);
void PrintIssuerName(PrintTarget &target, const QString &issuerName);
// One empty line in size points (times gPrintScale and the target's spacer
// scale); the size goes back to 11 pt.
void PrintSpacer(PrintTarget &target, double size);

// The smallest part of their size that spacer lines are tightened to.
inline constexpr double kTightestSpacerScale = 0.5;

// The print dialog: shows the choice of printer (a PDF file included) for
// printer, sets the chosen one on it and tells whether the user accepted.
using PrintDialogRunner = std::function<bool(QPrinter &printer, QWidget *parent)>;
// Every print dialog goes through runner from now on (tests answer it so);
// an empty runner brings back the standard dialog. Gives the runner before.
PrintDialogRunner SetPrintDialogRunner(PrintDialogRunner runner);

// Whether printer names a destination a job can be sent to without asking:
// a printer, or a PDF file the program set. A machine without a printer
// leaves the application's printer on PDF output without a file.
bool HasDestination(const QPrinter &printer);
// The PDF file the print dialog proposes for a page named name (a tag
// number, a window title): in the user's documents folder, named after it
// with the characters a file name cannot hold replaced.
QString SuggestedPdfPath(const QString &name);

// A file the printer dialog chose holds for that dialog's job only: once
// the guard goes, the remembered printer prints where it printed before, so
// a later print without the dialog never replaces that file unasked.
class FileChoiceForOneJob
{
public:
    explicit FileChoiceForOneJob(QPrinter &remembered);
    ~FileChoiceForOneJob();
    FileChoiceForOneJob(const FileChoiceForOneJob &) = delete;
    FileChoiceForOneJob &operator=(const FileChoiceForOneJob &) = delete;

private:
    QPrinter &m_printer;
    int m_format;
    QString m_fileName;
    QString m_printerName;
};

// The print commands. Each shows its own messages.
enum class PrintResult { Printed, NothingToPrint, Cancelled, Failed };

// Menu "印刷": the printer dialog (printing to a PDF file included), then the
// sheet on the chosen printer.
PrintResult PrintWithDialog(QWidget *parent, const PrintJob &job);
// Toolbar print button and the preview's print button: the sheet on the
// current printer without a dialog; a table editor prints its hard copy.
// Where there is no printer, or it cannot start the job, the print dialog
// comes up over parent instead, preset to a PDF file, so the page can still
// go to a file; a cancel there prints nothing and says nothing.
PrintResult PrintWithoutDialog(const PrintJob &job, QWidget *parent = nullptr);
// Menu "画面ハードコピー": an image of the active window on the current
// printer, or where there is none, through the print dialog as above.
PrintResult PrintHardCopy(const PrintJob &job, QWidget *parent = nullptr);

// The sheet at scale 1.0 (A4 portrait) on a job printer set up as choice;
// failures are shown and give Failed, the unfinished page is discarded, and
// choice stays usable for the next job.
PrintResult PrintSheetOnPrinter(QPrinter &choice, const PrintJob &job);

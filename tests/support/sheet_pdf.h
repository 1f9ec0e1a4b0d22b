#pragma once
// Prints a sheet through the application's printer into a PDF file of the
// test output folder and renders its first page as a PNG beside it with
// pdftoppm, so that a printout can be looked at after the tests.
#include "shell/ui/print_pipeline.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

// The PDF's path; a failed print is a test failure. png tells whether the
// picture was made (false when pdftoppm is not installed).
struct SheetPdf {
    QString pdf;
    bool png = false;
};

inline SheetPdf PrintSheetToPdf(const PrintJob &job, const QString &baseName)
{
    QDir dir(QStringLiteral(ORVEL_TEST_OUTPUT_DIR));
    dir.mkpath(QStringLiteral("."));
    SheetPdf result;
    result.pdf = dir.filePath(baseName + QStringLiteral(".pdf"));
    QFile::remove(result.pdf);

    QPrinter &printer = AppPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(result.pdf);
    EXPECT_EQ(PrintSheetOnPrinter(printer, job), PrintResult::Printed);
    printer.setOutputFileName(QString());
    EXPECT_TRUE(QFile::exists(result.pdf));

    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        return result;
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                              QStringLiteral("-singlefile"), result.pdf, dir.filePath(baseName)});
    EXPECT_TRUE(render.waitForFinished(30000));
    EXPECT_EQ(render.exitCode(), 0);
    result.png = QFile::exists(dir.filePath(baseName + QStringLiteral(".png")));
    return result;
}

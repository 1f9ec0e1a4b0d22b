#pragma once

// The export window of the main program: turns the tag table into a new
// workbook file and opens it with the desktop's program for .xlsx files.

#include "export/workbook_export.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

class frmOrvel2Excel : public QDialog
{
    Q_OBJECT

public:
    explicit frmOrvel2Excel(QWidget *parent = nullptr);

    // Replaces the desktop opener (tests).
    void setOpener(WorkbookOpener opener) { m_opener = std::move(opener); }

    // 開始: one export of gTagData to a new workbook beside the project file
    // (or in the documents folder), then the closing message.
    void cmdExchangeStart_Click();
    // 終了: closes the window.
    void cmdEnd_Click();

    QPushButton *cmdExchangeStart = nullptr;
    QPushButton *cmdEnd = nullptr;
    QLabel *lblMessage = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QGroupBox *Frame1 = nullptr;

signals:
    // The workbook of an export was written (its path), before it is opened.
    void workbookWritten(const QString &path);

private:
    void setExporting(bool exporting);

    WorkbookOpener m_opener;
};

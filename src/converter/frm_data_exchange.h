#pragma once

// The window of Orvelconv: choose a project data file, then turn it into a
// workbook file beside it, opened with the desktop's program for .xlsx files.

#include "common/bounded_array.h"
#include "converter/converter_tables.h"
#include "export/workbook_export.h"

#include <QLabel>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class QGroupBox;
class QProgressBar;
class QPushButton;

// The file field: a label that reports a click. A path wider than the field
// never widens the window: it shows its end (the file's name), a path that
// fits starts at the left.
class FileNameLabel : public QLabel
{
    Q_OBJECT
public:
    explicit FileNameLabel(const QString &text, QWidget *parent = nullptr);

    // Sets the text and aligns it for the field's width.
    void setPathText(const QString &text);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void alignToWidth();
};

class frmDataExchange : public QWidget
{
    Q_OBJECT

public:
    explicit frmDataExchange(ConverterTables tables, QWidget *parent = nullptr);

    // The open dialog of a project file (filter "ORVELデータ(*.orv)"): the
    // chosen path, or nullopt when cancelled. Replaced by tests.
    using ProjectFilePicker = std::function<std::optional<QString>()>;
    void setFilePicker(ProjectFilePicker picker) { m_pickFile = std::move(picker); }
    void setOpener(WorkbookOpener opener) { m_opener = std::move(opener); }

    // Reads the chosen file into the converter's table; a cancel or a file
    // that cannot be read leaves the table, the path and the start button as
    // they were.
    void lblFileName_Click();
    // Reads the chosen file again, as it is now, and exports it to a new
    // workbook beside it; a file that is gone or cannot be read is told and
    // nothing is written.
    void cmdExchangeStart_Click();
    // Ends the program.
    void cmdEnd_Click();

    const Array2<QString> &tagData() const { return m_tagData; }
    std::int16_t tagCount() const { return m_tagCount; }

    QLabel *Label1 = nullptr;
    FileNameLabel *lblFileName = nullptr;
    QPushButton *cmdExchangeStart = nullptr;
    QPushButton *cmdEnd = nullptr;
    QLabel *lblMessage = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QGroupBox *Frame1 = nullptr;

private:
    // Reads the project file into the table; a failure is told and changes
    // nothing.
    bool readProjectFile(const QString &path);
    void setProgressShown(bool shown);

    ConverterTables m_tables;
    Array2<QString> m_tagData;
    std::int16_t m_tagCount = 0;
    QString m_projectFile;
    ProjectFilePicker m_pickFile;
    WorkbookOpener m_opener;
};

#pragma once

#include "common/bounded_array.h"

#include <QByteArray>
#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QPushButton;

// The programs the toolbar can start: row i (0..2) holds the title (column
// 0) and the full path (column 1) of user program i + 1.
using UserProgramList = Array2<QString>;
inline constexpr int kUserProgramCount = 3;
inline const QString kUserProgramFileName = QStringLiteral("UserProgram.dat");

UserProgramList EmptyUserProgramList();

// UserProgram.dat: the six texts title 1, path 1, title 2, path 2, title 3,
// path 3, each in double quotes and followed by a comma, on one line without
// a line end, in Shift-JIS.
QByteArray EncodeUserProgramFile(const UserProgramList &programs);
// The list from the file's bytes; nullopt when fewer than six texts.
std::optional<UserProgramList> DecodeUserProgramFile(const QByteArray &bytes);
// The list stored in the program folder; all empty when the file is missing
// or short.
UserProgramList ReadUserProgramFile(const QString &path);
bool WriteUserProgramFile(const QString &path, const UserProgramList &programs, QString *error = nullptr);

// A path box text without a double quote at its start and one at its end.
QString StripPathQuotes(const QString &path);
// The box text after files were dropped on it: the last dropped program
// (a name ending in "exe" in any letter case, or an executable file), or
// current when none is.
QString DroppedProgramPath(const QStringList &fileNames, const QString &current);

// Starts the program at path as a process of its own (no shell in between,
// so the path cannot run other commands). An empty path does nothing; a path
// that is no executable file, or a start that fails, shows a message.
bool StartUserProgram(const QString &path);

// A path box that takes programs dropped from the file manager.
class ProgramPathEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit ProgramPathEdit(QWidget *parent = nullptr);
    void dropFileNames(const QStringList &fileNames);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};

// "プログラム登録": titles and paths of the three user programs. Saving
// writes UserProgram.dat and the list; Cancel changes nothing. Blocks the
// main window while open.
class frmUserProgram : public QDialog
{
    Q_OBJECT
public:
    frmUserProgram(UserProgramList &programs, QWidget *mainWindow = nullptr);

    QLineEdit *titleBox(int row) const { return m_titles.at(row); }
    ProgramPathEdit *pathBox(int row) const { return m_paths.at(row); }

signals:
    // The list was saved: the toolbar's user-program buttons take the new
    // titles as their tooltips.
    void programsSaved();

public slots:
    // Writes the list; false (with a message, the window staying open and
    // the list unchanged) when the file cannot be written.
    bool registerPrograms();

private:
    UserProgramList &m_programs;
    std::array<QLineEdit *, kUserProgramCount> m_titles {};
    std::array<ProgramPathEdit *, kUserProgramCount> m_paths {};
    QPushButton *m_cmdRegister = nullptr;
    QPushButton *m_cmdCancel = nullptr;
};

// Opens the dialog, not modal, owned by the main window (which it blocks).
frmUserProgram *ShowUserProgramDialog(UserProgramList &programs, QWidget *mainWindow);

#include "user_programs.h"

#include "app_paths.h"
#include "calc_error.h"
#include "file_io.h"
#include "message_box.h"
#include "seq_file.h"
#include "shell_state.h"

#include <QFileInfo>
#include <QProcess>

#include <array>

bool LoadUserPrograms()
{
    std::array<QString, 2 * kUserProgramCount> texts;
    bool complete = false;
    if (const auto bytes = ReadWholeFile(ProgramFilePath(kUserProgramFile))) {
        try {
            SeqReader reader(*bytes);
            for (QString &text : texts)
                text = reader.readText();
            complete = true;
        } catch (const CalcError &) {
            complete = false;
        }
    }
    for (int i = 0; i < kUserProgramCount; ++i) {
        gUserProgram(i, 0) = complete ? texts[std::size_t(2 * i)] : QString();
        gUserProgram(i, 1) = complete ? texts[std::size_t(2 * i + 1)] : QString();
    }
    return complete;
}

bool StartUserProgram(int index)
{
    if (index < 0 || index >= kUserProgramCount)
        return false;
    const QString path = gUserProgram(index, 1);
    if (path.isEmpty())
        return true;
    const QFileInfo program(path);
    QString reason;
    if (!program.exists())
        reason = QStringLiteral("ファイルが見つかりません。");
    else if (!program.isFile() || !program.isExecutable())
        reason = QStringLiteral("実行できるプログラムではありません。");
    else if (QProcess::startDetached(program.absoluteFilePath(), {}, program.absolutePath()))
        return true;
    else
        reason = QStringLiteral("プログラムを起動できませんでした。");
    ShowMessage(QStringLiteral("%1\n%2").arg(path, reason), QString(), MessageButtons::Ok, MessageIcon::Warning);
    return false;
}

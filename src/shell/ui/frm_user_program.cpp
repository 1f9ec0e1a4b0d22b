#include "shell/ui/frm_user_program.h"

#include "common/app_paths.h"
#include "common/calc_error.h"
#include "common/file_io.h"
#include "common/message_box.h"
#include "common/seq_file.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString kDialogTitle = QStringLiteral("プログラム登録");

} // namespace

UserProgramList EmptyUserProgramList()
{
    return UserProgramList({{{0, kUserProgramCount - 1}, {0, 1}}});
}

QByteArray EncodeUserProgramFile(const UserProgramList &programs)
{
    SeqWriter writer;
    writer.write({programs(0, 0), programs(0, 1), programs(1, 0), programs(1, 1), programs(2, 0), programs(2, 1)},
                 SeqWriter::LineEnd::Open);
    return writer.bytes();
}

std::optional<UserProgramList> DecodeUserProgramFile(const QByteArray &bytes)
{
    UserProgramList programs = EmptyUserProgramList();
    try {
        SeqReader reader(bytes);
        for (int i = 0; i < kUserProgramCount; ++i) {
            programs(i, 0) = reader.readText();
            programs(i, 1) = reader.readText();
        }
    } catch (const CalcError &) {
        return std::nullopt;
    }
    return programs;
}

UserProgramList ReadUserProgramFile(const QString &path)
{
    const std::optional<QByteArray> bytes = ReadWholeFile(path);
    if (!bytes)
        return EmptyUserProgramList();
    return DecodeUserProgramFile(*bytes).value_or(EmptyUserProgramList());
}

bool WriteUserProgramFile(const QString &path, const UserProgramList &programs, QString *error)
{
    return SaveWholeFile(path, EncodeUserProgramFile(programs), error);
}

QString StripPathQuotes(const QString &path)
{
    QString result = path;
    if (result.startsWith(QLatin1Char('"')))
        result.remove(0, 1);
    if (result.endsWith(QLatin1Char('"')))
        result.chop(1);
    return result;
}

QString DroppedProgramPath(const QStringList &fileNames, const QString &current)
{
    QString result = current;
    for (const QString &name : fileNames) {
        const QFileInfo info(name);
        if (name.right(3).compare(QStringLiteral("exe"), Qt::CaseInsensitive) == 0
            || (info.isFile() && info.isExecutable()))
            result = name;
    }
    return result;
}

bool StartUserProgram(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (!info.isFile() || !info.isExecutable()) {
        ShowMessage(QStringLiteral("プログラムが見つからないか、実行できないファイルです。\r\n") + path, QString(),
                    MessageButtons::Ok, MessageIcon::Warning);
        return false;
    }
    if (!QProcess::startDetached(info.absoluteFilePath(), {}, info.absolutePath())) {
        ShowMessage(QStringLiteral("プログラムを起動できません。\r\n") + path, QString(), MessageButtons::Ok,
                    MessageIcon::Warning);
        return false;
    }
    return true;
}

ProgramPathEdit::ProgramPathEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setAcceptDrops(true);
}

void ProgramPathEdit::dropFileNames(const QStringList &fileNames)
{
    setText(DroppedProgramPath(fileNames, text()));
}

void ProgramPathEdit::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        QLineEdit::dragEnterEvent(event);
}

void ProgramPathEdit::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        QLineEdit::dragMoveEvent(event);
}

void ProgramPathEdit::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasUrls()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QStringList names;
    for (const QUrl &url : event->mimeData()->urls())
        if (url.isLocalFile())
            names.append(QDir::toNativeSeparators(url.toLocalFile()));
    dropFileNames(names);
    event->acceptProposedAction();
}

frmUserProgram::frmUserProgram(UserProgramList &programs, QWidget *mainWindow)
    : QDialog(mainWindow)
    , m_programs(programs)
{
    setObjectName(QStringLiteral("frmUserProgram"));
    setWindowTitle(kDialogTitle);
    setWindowModality(Qt::WindowModal);

    static const std::array<QString, kUserProgramCount> rowLabels = {
        QStringLiteral("プログラム １"), QStringLiteral("プログラム ２"), QStringLiteral("プログラム ３")};
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("プログラムの名称"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("　登録するプログラム（フルパスで入力） "), this), 0, 2);
    for (int i = 0; i < kUserProgramCount; ++i) {
        auto *label = new QLabel(rowLabels[i], this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        m_titles[i] = new QLineEdit(programs(i, 0), this);
        m_titles[i]->setObjectName(QStringLiteral("txtUserProTitle_%1").arg(i));
        m_paths[i] = new ProgramPathEdit(this);
        m_paths[i]->setObjectName(QStringLiteral("txtUser_%1").arg(i));
        m_paths[i]->setText(programs(i, 1));
        m_paths[i]->setMinimumWidth(320);
        grid->addWidget(label, i + 1, 0);
        grid->addWidget(m_titles[i], i + 1, 1);
        grid->addWidget(m_paths[i], i + 1, 2);
    }
    m_cmdRegister = new QPushButton(QStringLiteral("登　録"), this);
    m_cmdRegister->setObjectName(QStringLiteral("cmd登録"));
    m_cmdCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdRegister);
    buttons->addWidget(m_cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(m_cmdRegister, &QPushButton::clicked, this, &frmUserProgram::registerPrograms);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmUserProgram::registerPrograms()
{
    UserProgramList programs = EmptyUserProgramList();
    for (int i = 0; i < kUserProgramCount; ++i) {
        m_paths[i]->setText(StripPathQuotes(m_paths[i]->text()));
        programs(i, 0) = m_titles[i]->text();
        programs(i, 1) = m_paths[i]->text();
    }
    QString error;
    if (!WriteUserProgramFile(ProgramFilePath(kUserProgramFileName), programs, &error)) {
        ShowMessage(QStringLiteral("プログラムの登録を保存できません。\r\n") + error, kDialogTitle, MessageButtons::Ok,
                    MessageIcon::Warning);
        return false;
    }
    m_programs = programs;
    emit programsSaved();
    accept();
    return true;
}

frmUserProgram *ShowUserProgramDialog(UserProgramList &programs, QWidget *mainWindow)
{
    auto *dialog = new frmUserProgram(programs, mainWindow);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

#include "shell/ui/shell_session.h"

#include "common/app_paths.h"
#include "common/message_box.h"
#include "common/number_text.h"
#include "shell/calc_form.h"
#include "shell/shell_state.h"
#include "shell/tag_list_operations.h"
#include "shell/tag_table.h"
#include "shell/ui/frm_about.h"
#include "shell/ui/frm_duct_list.h"
#include "shell/ui/frm_preview.h"
#include "shell/ui/frm_reg_company.h"
#include "shell/ui/frm_tag_list.h"
#include "shell/ui/frm_user_program.h"
#include "shell/ui/sheet_activation.h"
#include "shell/ui/sheet_registry.h"
#include "shell/ui/storable_text.h"

#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>

namespace {

const QChar kCR = QLatin1Char('\r');
const QString kFileOpenTitle = QStringLiteral("File Open");

QString tagsChangedQuestion()
{
    return QStringLiteral("開いているデータシートが変更されています。") + kCR
        + QStringLiteral("新しいファイルを開く前に保存しますか");
}

QString ductsChangedQuestion()
{
    return QStringLiteral("開いているダクトリストが変更されています。") + kCR
        + QStringLiteral("新しいファイルを開く前に保存しますか");
}

bool cableDuctActive()
{
    return gCalcType == CalcType::CableDuct;
}

// The folder a file dialog opens in: that of the open file of its kind.
QString startFolder(const QString &filter)
{
    return FileDialogFolder(filter == kDuctFileFilter ? gDuctFile : gProjectFile);
}

} // namespace

// --- the documents behind the main window ------------------------------------

class ShellSession::Documents : public ShellDocuments
{
public:
    explicit Documents(ShellSession &session)
        : m_session(session)
    {
    }

    void restoreSession(const QString &ductFile, const QString &projectFile, int lastDataNo) override
    {
        ResetTagTable();
        ResetDuctTable();
        gDuctTitle.clear();
        gDuctFile = ductFile;
        gProjectFile = projectFile;
        gLastDataNo = std::int16_t(std::clamp(lastDataNo, -32768, 32767));
        if (!gDuctFile.isEmpty())
            m_session.OpenDuctFile(gDuctFile);
        if (!gProjectFile.isEmpty())
            m_session.OpenProjectFile(gProjectFile);
    }

    void restoreLastTag(const QString &calcType) override
    {
        if (gLastDataNo < 1 || gLastDataNo > gTagCount)
            return;
        if (gTagData(gLastDataNo, kRecordTypeField) != calcType)
            return;
        gCurTag = gLastDataNo;
        LoadTagRecordReportingFailure(gCurTag);
    }

    QString ductFile() const override { return gDuctFile; }
    QString projectFile() const override { return gProjectFile; }
    int lastDataNo() const override { return gLastDataNo; }
    QString loadedProjectFile() const override { return gProjectFile; }
    QString projectFileVersion() const override { return gTagData(0, 0); }
    bool tagsModified() const override { return ShellSession::tagsNeedSaving(); }
    bool ductsModified() const override { return ShellSession::ductsNeedSaving(); }
    bool saveTags() override { return m_session.saveTags(); }
    bool saveDucts() override { return m_session.saveDucts(); }

private:
    ShellSession &m_session;
};

// --- the session -------------------------------------------------------------

ShellSession::ShellSession(QObject *parent)
    : QObject(parent)
    , m_documents(std::make_unique<Documents>(*this))
{
    m_dialogs.openPath = [this](const QString &filter) -> std::optional<QString> {
        const QString path = QFileDialog::getOpenFileName(dialogParent(), QString(), startFolder(filter), filter);
        return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    };
    // The standard save dialog asks before it replaces an existing file.
    m_dialogs.savePath = [this](const QString &filter) -> std::optional<QString> {
        const QString path = QFileDialog::getSaveFileName(dialogParent(), QString(), startFolder(filter), filter);
        return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    };
}

ShellSession::~ShellSession()
{
    delete m_tagList.data();
    delete m_ductList.data();
}

ShellDocuments &ShellSession::documents()
{
    return *m_documents;
}

SheetActivation *ShellSession::activation() const
{
    return m_activation;
}

void ShellSession::setFileDialogs(FileDialogs dialogs)
{
    m_dialogs = std::move(dialogs);
}

QWidget *ShellSession::dialogParent() const
{
    return m_main;
}

MainWindowCommands ShellSession::commands()
{
    MainWindowCommands commands;
    commands.newFile = [this] { NewFile(); };
    commands.openFile = [this] { OpenFile(); };
    commands.saveCurrentFile = [this] { SaveCurrent(); };
    commands.saveFileAs = [this] { SaveAs(); };
    commands.printWithDialog = [this] { Print(true); };
    commands.printDirect = [this] { Print(false); };
    commands.hardCopy = [this] { HardCopy(); };
    commands.preview = [this] { ShowPreview(); };
    commands.showTagList = [this] { RefreshTagList(); };
    commands.showDuctList = [this] { ShowDuctList(); };
    if (UnitConverterFactory()) {
        commands.showUnitConverter = [this] {
            if (m_activation)
                m_activation->ShowUnitConverter();
        };
    }
    if (PipeWeightTableFactory())
        commands.showPipeWeight = [this] { ShowPipeWeight(); };
    if (ExportWindowFactory())
        commands.exportWorkbook = [this] { ShowExportWindow(); };
    commands.editIssuerName = [this] { EditIssuerName(); };
    commands.editUserPrograms = [this] { EditUserPrograms(); };
    commands.showAbout = [this] { ShowAbout(); };
    for (const SheetRegistration &sheet : RegisteredSheets()) {
        const QString formName = sheet.formName;
        commands.activateChild[formName] = [this, formName] {
            if (m_activation)
                m_activation->Show(formName);
        };
        if (sheet.presetElementType)
            commands.presetElementType = sheet.presetElementType;
    }
    return commands;
}

void ShellSession::attach(frmMDI &mainWindow)
{
    m_main = &mainWindow;
    m_activation = new SheetActivation(mainWindow);
    connect(&mainWindow, &frmMDI::unloaded, this, &ShellSession::closeListWindows);
}

void ShellSession::closeListWindows()
{
    if (m_exportWindow)
        m_exportWindow->close();
    if (m_tagList)
        m_tagList->close();
    if (m_ductList)
        m_ductList->close();
}

frmTagList *ShellSession::tagList(bool create)
{
    if (!m_tagList && create) {
        m_tagList = new frmTagList;
        m_tagList->setAttribute(Qt::WA_DeleteOnClose);
    }
    return m_tagList;
}

frmDuctList *ShellSession::ductList(bool create)
{
    if (!m_ductList && create) {
        m_ductList = new frmDuctList;
        m_ductList->setAttribute(Qt::WA_DeleteOnClose);
    }
    return m_ductList;
}

// --- files -------------------------------------------------------------------

bool ShellSession::tagsNeedSaving()
{
    return gDataModified && gTagCount > 0;
}

bool ShellSession::ductsNeedSaving()
{
    return gDuctDirty && gDuctCount > 0;
}

bool ShellSession::saveTags()
{
    return retitlingLists([this] {
        return gProjectFile.isEmpty() ? SaveTagTableAs(m_dialogs.savePath) : WriteProjectFile();
    });
}

bool ShellSession::saveDucts()
{
    return retitlingLists([this] { return gDuctFile.isEmpty() ? SaveDuctFileAs(m_dialogs.savePath) : WriteDuctFile(); });
}

bool ShellSession::retitlingLists(const std::function<bool()> &save)
{
    const QString projectFile = gProjectFile;
    const QString ductFile = gDuctFile;
    const bool saved = save();
    if (gProjectFile != projectFile && m_tagList)
        m_tagList->setCaption(TagListCaption(gProjectFile));
    if (gDuctFile != ductFile && m_ductList)
        m_ductList->setWindowTitle(DuctListCaption(gDuctTitle));
    return saved;
}

bool ShellSession::askToSaveBeforeOpening(const QString &question, bool modified, const std::function<bool()> &save)
{
    if (!modified)
        return true;
    switch (ShowMessage(question, kFileOpenTitle, MessageButtons::YesNoCancel, MessageIcon::Question)) {
    case MessageAnswer::Yes:
        // A failed or cancelled save has said why; the open data stay.
        return save();
    case MessageAnswer::No:
        return true;
    default:
        return false;
    }
}

void ShellSession::NewFile()
{
    if (!cableDuctActive()) {
        if (!askToSaveBeforeOpening(tagsChangedQuestion(), tagsNeedSaving(), [this] { return saveTags(); }))
            return;
        gProjectFile.clear();
        ResetTagTable();
        frmTagList *list = tagList();
        list->clearList();
        list->showListNo(QStringLiteral("0"));
        RefreshTagList();
        return;
    }
    if (!askToSaveBeforeOpening(ductsChangedQuestion(), ductsNeedSaving(), [this] { return saveDucts(); }))
        return;
    gDuctFile.clear();
    ResetDuctTable();
    gDuctTitle = QStringLiteral("New File");
    ductList()->showDucts({}, -1, QStringLiteral("Duct List：New File"));
}

void ShellSession::OpenFile()
{
    if (cableDuctActive()) {
        if (!askToSaveBeforeOpening(ductsChangedQuestion(), ductsNeedSaving(), [this] { return saveDucts(); }))
            return;
        const std::optional<QString> chosen = m_dialogs.openPath ? m_dialogs.openPath(kDuctFileFilter.toString())
                                                                 : std::nullopt;
        if (!chosen || chosen->isEmpty())
            return;
        QString path = *chosen;
        OpenDuctFile(path);
        return;
    }
    if (!askToSaveBeforeOpening(tagsChangedQuestion(), tagsNeedSaving(), [this] { return saveTags(); }))
        return;
    const std::optional<QString> chosen = m_dialogs.openPath ? m_dialogs.openPath(kProjectFileFilter.toString())
                                                             : std::nullopt;
    if (!chosen || chosen->isEmpty())
        return;
    QString path = *chosen;
    OpenProjectFile(path);
}

bool ShellSession::SaveCurrent()
{
    return retitlingLists([this] { return SaveCurrentFile(m_dialogs.savePath); });
}

bool ShellSession::SaveAs()
{
    return retitlingLists([this] { return SaveProjectFileAs(m_dialogs.savePath); });
}

bool ShellSession::OpenProjectFile(QString &path)
{
    if (!ReadProjectFile(path))
        return false;
    if (gTagCount > 0)
        gCurTag = std::max<std::int16_t>(gLastDataNo, 1);
    RefreshTagList();
    if (m_tagList)
        m_tagList->showListNo(PlainNumberText(gCurTag));
    return true;
}

bool ShellSession::OpenDuctFile(QString &path)
{
    return ReadDuctFile(path, ductList());
}

void ShellSession::RefreshTagList()
{
    tagList()->refresh();
}

void ShellSession::ShowDuctList()
{
    ductList()->showTable(QStringLiteral("Duct List:") + gDuctTitle);
}

// --- printing ------------------------------------------------------------------

PrintJob ShellSession::printJob() const
{
    PrintJob job;
    job.calcType = gCalcType;
    job.issuerName = gIssuerName;
    if (CalcForm *form = CalcFormInstance(gCalcType)) {
        if (form->hasTagBox())
            job.tagNo = form->tagNo();
        if (form->printsSheet())
            job.printBody = [form](PrintTarget &target) { form->printSheet(target); };
    }
    job.activeWindow = m_activation ? m_activation->activeWindow() : nullptr;
    return job;
}

void ShellSession::Print(bool withDialog)
{
    const PrintJob job = printJob();
    if (withDialog)
        PrintWithDialog(m_main, job);
    else
        PrintWithoutDialog(job, m_main);
}

void ShellSession::HardCopy()
{
    PrintHardCopy(printJob(), m_main);
}

void ShellSession::ShowPreview()
{
    ::ShowPreview(m_main, printJob());
}

// --- dialogs -------------------------------------------------------------------

void ShellSession::ShowExportWindow()
{
    const ToolWindowFactory &create = ExportWindowFactory();
    if (!create || !m_main)
        return;
    if (!m_exportWindow) {
        m_exportWindow = create(m_main);
        if (!m_exportWindow)
            return;
        // The window stands on its own, so disabling the main window leaves
        // it usable; the main window comes back however the window goes.
        connect(m_exportWindow, &QObject::destroyed, m_main.data(), [main = m_main] {
            if (main)
                main->setEnabled(true);
        });
        QRect frame(QPoint(), m_exportWindow->sizeHint());
        frame.moveCenter(m_main->frameGeometry().center());
        m_exportWindow->move(frame.topLeft());
    }
    m_main->setEnabled(false);
    m_exportWindow->show();
    m_exportWindow->raise();
    m_exportWindow->activateWindow();
}

void ShellSession::ShowAbout()
{
    ShowAboutDialog(m_main);
}

void ShellSession::ShowPipeWeight()
{
    const ToolWindowFactory &create = PipeWeightTableFactory();
    if (!create)
        return;
    QWidget *table = create(m_main);
    if (!table)
        return;
    table->show();
    table->raise();
    table->activateWindow();
}

void ShellSession::EditIssuerName()
{
    ShowRegCompanyDialog(gIssuerName, m_main);
}

void ShellSession::EditUserPrograms()
{
    frmUserProgram *dialog = ShowUserProgramDialog(gUserProgram, m_main);
    // The list is written in Shift-JIS: a title or path it cannot hold would
    // come back as "?".
    InstallStorableTextFilter(dialog);
    if (m_main)
        connect(dialog, &frmUserProgram::programsSaved, m_main.data(), &frmMDI::refreshUserProgramTooltips);
}

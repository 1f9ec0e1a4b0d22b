#include "converter/frm_data_exchange.h"

#include "common/app_paths.h"
#include "common/message_box.h"
#include "converter/converter_project.h"
#include "shell/project_file.h"
#include "shell/tag_table.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void setTextColour(QLabel *label, const QColor &text, const QColor &background)
{
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, background);
    label->setPalette(palette);
}

} // namespace

FileNameLabel::FileNameLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    // Only its own minimum width counts in the window's layout.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void FileNameLabel::setPathText(const QString &text)
{
    setText(text);
    alignToWidth();
}

void FileNameLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void FileNameLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    alignToWidth();
}

void FileNameLabel::alignToWidth()
{
    const bool fits = fontMetrics().horizontalAdvance(text()) <= contentsRect().width();
    setAlignment((fits ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
}

frmDataExchange::frmDataExchange(ConverterTables tables, QWidget *parent)
    : QWidget(parent)
    , m_tables(std::move(tables))
    , m_tagData(NewTagTable())
    , m_opener(OpenWithDesktop)
{
    setObjectName(QStringLiteral("frmDataExchange"));
    setWindowTitle(QStringLiteral("ORVEL to EXCEL　ファイル変換"));
    m_pickFile = [this]() -> std::optional<QString> {
        const QString path = QFileDialog::getOpenFileName(this, QString(), FileDialogFolder(m_projectFile),
                                                          kProjectFileFilter.toString());
        return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    };

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label1 = new QLabel(QStringLiteral("ORVEL データファイルパス"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    lblFileName = new FileNameLabel(QStringLiteral("ここをクリックして下さい。"), Frame1);
    lblFileName->setObjectName(QStringLiteral("lblFileName"));
    lblFileName->setToolTip(QStringLiteral("クリックしてORVELのデータファイルパス名を入力して下さい"));
    lblFileName->setFrameShape(QFrame::Panel);
    lblFileName->setFrameShadow(QFrame::Sunken);
    lblFileName->setMinimumSize(360, 24);
    lblFileName->setCursor(Qt::PointingHandCursor);
    setTextColour(lblFileName, QColor(192, 0, 0), Qt::white);
    lblMessage = new QLabel(QStringLiteral("変換中です"), Frame1);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setAlignment(Qt::AlignCenter);
    setTextColour(lblMessage, Qt::black, Qt::white);
    ProgressBar1 = new QProgressBar(Frame1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    cmdExchangeStart = new QPushButton(QStringLiteral("ORVEL⇒EXCEL"), Frame1);
    cmdExchangeStart->setObjectName(QStringLiteral("cmdExchangeStart"));
    cmdExchangeStart->setToolTip(QStringLiteral("ORVELのデータをEXCELのデータに変換します"));
    cmdExchangeStart->setEnabled(false);
    cmdEnd = new QPushButton(QStringLiteral("終　　了"), Frame1);
    cmdEnd->setObjectName(QStringLiteral("cmdEnd"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdExchangeStart);
    buttons->addWidget(cmdEnd);
    auto *frameLayout = new QVBoxLayout(Frame1);
    frameLayout->addWidget(Label1);
    frameLayout->addWidget(lblFileName);
    frameLayout->addWidget(lblMessage);
    frameLayout->addWidget(ProgressBar1);
    frameLayout->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    // The progress line keeps its place while hidden, so the window has one
    // size before, during and after a conversion.
    for (QWidget *progressLine : {static_cast<QWidget *>(lblMessage), static_cast<QWidget *>(ProgressBar1)}) {
        QSizePolicy policy = progressLine->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        progressLine->setSizePolicy(policy);
    }
    setProgressShown(false);

    connect(lblFileName, &FileNameLabel::clicked, this, &frmDataExchange::lblFileName_Click);
    connect(cmdExchangeStart, &QPushButton::clicked, this, &frmDataExchange::cmdExchangeStart_Click);
    connect(cmdEnd, &QPushButton::clicked, this, &frmDataExchange::cmdEnd_Click);
}

void frmDataExchange::setProgressShown(bool shown)
{
    lblMessage->setVisible(shown);
    ProgressBar1->setVisible(shown);
}

bool frmDataExchange::readProjectFile(const QString &path)
{
    std::optional<ProjectData> data = ReadDataFile(path, m_tables.bodySizeNames);
    if (!data)
        return false;
    m_tagData = std::move(data->table);
    m_tagCount = data->tagCount;
    m_projectFile = path;
    return true;
}

void frmDataExchange::lblFileName_Click()
{
    const std::optional<QString> path = m_pickFile ? m_pickFile() : std::nullopt;
    if (!path || path->isEmpty() || !readProjectFile(*path))
        return;
    lblFileName->setPathText(QDir::toNativeSeparators(*path));
    setTextColour(lblFileName, Qt::black, Qt::white);
    cmdExchangeStart->setEnabled(true);
}

void frmDataExchange::cmdExchangeStart_Click()
{
    // The file as it is now: the main program may have saved more tags into
    // it since it was chosen.
    if (!readProjectFile(m_projectFile))
        return;
    cmdExchangeStart->setEnabled(false);
    cmdEnd->setEnabled(false);
    setProgressShown(true);
    lblMessage->repaint();
    const QString path = NewWorkbookPath(m_projectFile, QString(), QDateTime::currentDateTime());
    const ExportOutcome outcome =
        ExportWorkbook(m_tagData, m_tagCount, m_tables.names, path,
                       {[this](int maximum) { ProgressBar1->setRange(0, maximum); },
                        [this](int value) { ProgressBar1->setValue(value); }});
    if (outcome.written()) {
        const bool opened = m_opener && m_opener(outcome.path);
        lblMessage->hide();
        ShowMessage(ExportFinishedText(outcome, opened));
    } else {
        ShowMessage(ExportFailedText(outcome));
    }
    setProgressShown(false);
    cmdEnd->setEnabled(true);
    cmdExchangeStart->setEnabled(true);
}

void frmDataExchange::cmdEnd_Click()
{
    close();
}

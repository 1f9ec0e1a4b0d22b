#include "shell/ui/frm_tag_list.h"

#include "common/calc_error.h"
#include "common/message_box.h"
#include "shell/ui/print_target.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

frmTagList::frmTagList(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmTagList"));
    setWindowTitle(QStringLiteral("Tag List"));

    lstTagNo = new QListWidget(this);
    lstTagNo->setObjectName(QStringLiteral("lstTagNo"));
    lstTagNo->setFont(SheetFont(kGothicFontName, 10.5));
    lstTagNo->setSelectionMode(QAbstractItemView::SingleSelection);
    lstTagNo->setMinimumSize(QSize(300, 260));
    lstTagNo->installEventFilter(this);
    lstTagNo->viewport()->installEventFilter(this);

    const auto button = [this](const char *name, const QString &caption, const QString &tooltip) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromUtf8(name));
        b->setToolTip(tooltip);
        b->setAutoDefault(false);
        return b;
    };
    cmdTagCall = button("cmdTagCall", QStringLiteral("読出"), QStringLiteral("計算画面へのデータの呼び出し"));
    cmd追加 = button("cmd追加", QStringLiteral("挿入"), QStringLiteral("Tag List へ追加"));
    cmdTagDelete = button("cmdTagDelete", QStringLiteral("削除"), QStringLiteral("Tag List から削除"));
    cmdUp = button("cmdUp", QStringLiteral("▲"), QStringLiteral("登録順を上へ移動"));
    cmdDown = button("cmdDown", QStringLiteral("▼"), QStringLiteral("登録順を下へ移動"));
    cmdTagSort = button("cmdTagSort", QStringLiteral("Tag No"), QStringLiteral("Tag No. 順にソート"));
    cmdCategorySort = button("cmdCategorySort", QStringLiteral("分類"), QStringLiteral("分類別にソート"));

    lblListNo = new QLabel(this);
    lblListNo->setObjectName(QStringLiteral("lblListNo"));
    lblListNo->setAlignment(Qt::AlignCenter);
    lblListNo->setFrameShape(QFrame::Panel);
    lblListNo->setFrameShadow(QFrame::Sunken);

    Frame2 = new QGroupBox(QStringLiteral("データ"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto *dataButtons = new QVBoxLayout(Frame2);
    dataButtons->addWidget(cmdTagCall);
    dataButtons->addWidget(cmd追加);
    dataButtons->addWidget(cmdTagDelete);

    Frame1 = new QGroupBox(QStringLiteral("移動/ソート"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *orderButtons = new QVBoxLayout(Frame1);
    auto *moves = new QHBoxLayout;
    moves->addWidget(cmdUp);
    moves->addWidget(cmdDown);
    orderButtons->addLayout(moves);
    orderButtons->addWidget(cmdTagSort);
    orderButtons->addWidget(cmdCategorySort);

    auto *side = new QVBoxLayout;
    side->addWidget(lblListNo);
    side->addWidget(Frame2);
    side->addWidget(Frame1);
    side->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(lstTagNo, 1);
    layout->addLayout(side);

    connect(cmdTagCall, &QPushButton::clicked, this, &frmTagList::cmdTagCall_Click);
    connect(cmd追加, &QPushButton::clicked, this, &frmTagList::cmd追加_Click);
    connect(cmdTagDelete, &QPushButton::clicked, this, &frmTagList::cmdTagDelete_Click);
    connect(cmdUp, &QPushButton::clicked, this, &frmTagList::cmdUp_Click);
    connect(cmdDown, &QPushButton::clicked, this, &frmTagList::cmdDown_Click);
    connect(cmdTagSort, &QPushButton::clicked, this, &frmTagList::cmdTagSort_Click);
    connect(cmdCategorySort, &QPushButton::clicked, this, &frmTagList::cmdCategorySort_Click);
    connect(lstTagNo, &QListWidget::itemDoubleClicked, this, [this] { cmdTagCall_Click(); });

    // Form_Load
    guarded([this] { TagListLoaded(*this); });
}

// --- TagListView ------------------------------------------------------------

int frmTagList::selectedRow() const
{
    const QList<QListWidgetItem *> selected = lstTagNo->selectedItems();
    return selected.isEmpty() ? -1 : lstTagNo->row(selected.front());
}

void frmTagList::selectRow(int position)
{
    if (position < 0 || position >= lstTagNo->count()) {
        lstTagNo->clearSelection();
        lstTagNo->setCurrentRow(-1);
        return;
    }
    lstTagNo->setCurrentRow(position, QItemSelectionModel::ClearAndSelect);
    lstTagNo->scrollToItem(lstTagNo->item(position));
}

void frmTagList::setRows(const QStringList &texts)
{
    lstTagNo->clear();
    lstTagNo->addItems(texts);
}

void frmTagList::insertRow(int position, const QString &text)
{
    lstTagNo->insertItem(position, text);
}

void frmTagList::removeRow(int position)
{
    delete lstTagNo->takeItem(position);
}

void frmTagList::setRowText(int position, const QString &text)
{
    if (QListWidgetItem *item = lstTagNo->item(position))
        item->setText(text);
}

void frmTagList::showListNo(const QString &text)
{
    lblListNo->setText(text);
}

void frmTagList::setCaption(const QString &caption)
{
    setWindowTitle(caption);
}

QStringList frmTagList::rowTexts() const
{
    QStringList texts;
    for (int i = 0; i < lstTagNo->count(); ++i)
        texts.append(lstTagNo->item(i)->text());
    return texts;
}

// --- commands -----------------------------------------------------------------

void frmTagList::refresh()
{
    guarded([this] {
        RefreshTagList(*this);
        show();
        raise();
    });
}

void frmTagList::clearList()
{
    lstTagNo->clear();
}

void frmTagList::guarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const CalcError &error) {
        ShowMessage(error.message(), QString(), MessageButtons::Ok, MessageIcon::Warning);
    } catch (const std::exception &error) {
        ShowMessage(QString::fromLocal8Bit(error.what()), QString(), MessageButtons::Ok, MessageIcon::Warning);
    }
}

void frmTagList::cmdTagCall_Click()
{
    guarded([this] { CallBackSelectedTag(*this); });
}

void frmTagList::cmd追加_Click()
{
    guarded([this] { AddTagRecord(*this); });
}

void frmTagList::cmdTagDelete_Click()
{
    guarded([this] { DeleteSelectedTag(*this); });
}

void frmTagList::cmdUp_Click()
{
    guarded([this] { MoveSelectedTagUp(*this); });
}

void frmTagList::cmdDown_Click()
{
    guarded([this] { MoveSelectedTagDown(*this); });
}

void frmTagList::cmdTagSort_Click()
{
    guarded([this] { SortTagsByTagNo(*this); });
}

void frmTagList::cmdCategorySort_Click()
{
    guarded([this] { SortTagsByCategory(*this); });
}

bool frmTagList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lstTagNo && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            cmdTagCall_Click();
            return true;
        }
        // Typed characters do not move the selection; the arrow and page
        // keys still do.
        if (!key->text().isEmpty() && key->text().front().isPrint())
            return true;
    }
    if (watched == lstTagNo->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const bool handled = QWidget::eventFilter(watched, event);
        guarded([this] { ShowSelectedPosition(*this); });
        return handled;
    }
    return QWidget::eventFilter(watched, event);
}

void frmTagList::closeEvent(QCloseEvent *event)
{
    TagListClosing(*this);
    QWidget::closeEvent(event);
}

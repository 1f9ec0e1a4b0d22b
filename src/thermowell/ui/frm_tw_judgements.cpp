#include "thermowell/ui/frm_tw_judgements.h"

#include "shell/ui/print_target.h"
#include "thermowell/thermowell_notes.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Sizes of the grid are given in twips (15 per pixel on a 96 dpi screen).
int pixelsOfTwips(int twips)
{
    return twips / 15;
}

QLabel *gothicLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(SheetFont(kGothicFontName, 10.0));
    return label;
}

QPushButton *okButton(const QString &name, QDialog *dialog)
{
    auto *button = new QPushButton(QStringLiteral("ＯＫ"), dialog);
    button->setObjectName(name);
    button->setDefault(true);
    QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
    return button;
}

} // namespace

FrmTWJudgeConditions::FrmTWJudgeConditions(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmTW判定条件"));
    setWindowTitle(QStringLiteral("JSME S 012 同期振動発生の判定"));
    Label1 = gothicLabel(QStringLiteral("Label1"), QStringLiteral("　配管内円柱状構造物の流力振動評価指針　"), this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFrameShape(QFrame::Box);
    Label2 = gothicLabel(QStringLiteral("Label2"),
                         QStringLiteral("円柱構造物の同期振動発生を回避または抑制する条件としては、"
                                        "下記(a)～(c)のいずれかを満足しなければならない。"),
                         this);
    Label2->setWordWrap(true);
    Label3 = gothicLabel(QStringLiteral("Label3"), SyncConditionsText(), this);
    Command1 = okButton(QStringLiteral("Command1"), this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(Label3);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    layout->addLayout(buttons);
    setFixedWidth(420);
}

FrmVibrationJudge::FrmVibrationJudge(const TwResultState &state, QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frm振動数判定"));
    setWindowTitle(QStringLiteral("参考"));

    MSFlexGrid1 = new QTableWidget(4, 5, this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setFont(SheetFont(kGothicFontName, 9.0));
    MSFlexGrid1->horizontalHeader()->hide();
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    MSFlexGrid1->setFocusPolicy(Qt::NoFocus);
    MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    const QStringList headings = {QString(), QStringLiteral("固有振動数"), QStringLiteral(" Vr"), QStringLiteral(" Cn"),
                                  QStringLiteral(" 判定")};
    const QStringList modes = {QString(), QStringLiteral("  1次"), QStringLiteral("  2次"), QStringLiteral("  3次")};
    auto setCell = [this](int row, int column, const QString &text, bool heading) {
        auto *item = new QTableWidgetItem(text);
        if (heading)
            item->setBackground(palette().button());
        MSFlexGrid1->setItem(row, column, item);
    };
    for (int column = 1; column < 5; ++column)
        setCell(0, column, headings[column], true);
    for (int row = 0; row < 4; ++row)
        setCell(row, 0, modes[row], true);

    const int widths[] = {800, 1200, 700, 700, 750};
    int tableWidth = 0;
    for (int column = 0; column < 5; ++column) {
        MSFlexGrid1->setColumnWidth(column, pixelsOfTwips(widths[column]));
        tableWidth += pixelsOfTwips(widths[column]);
    }
    for (int row = 0; row < 4; ++row)
        MSFlexGrid1->setRowHeight(row, pixelsOfTwips(300));
    MSFlexGrid1->setFixedSize(tableWidth + 2 * MSFlexGrid1->frameWidth(),
                              4 * pixelsOfTwips(300) + 2 * MSFlexGrid1->frameWidth());

    const std::array<VibrationModeRow, 3> rows = VibrationModeRows(state);
    for (int k = 0; k < 3; ++k) {
        const VibrationModeRow &row = rows[std::size_t(k)];
        const QString values[] = {row.natFreq, row.vr, row.cn, row.judgement};
        for (int column = 1; column < 5; ++column) {
            setCell(k + 1, column, values[column - 1], false);
            if (column < 4)
                MSFlexGrid1->item(k + 1, column)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }

    Label2 = gothicLabel(QStringLiteral("Label2"), QStringLiteral("(JMSE S 012)"), this);
    Label1 = new QLabel(QStringLiteral("2次，3次の固有振動数は平均径で計算します。"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    cmdOK = okButton(QStringLiteral("cmdOK"), this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label2, 0, Qt::AlignRight);
    layout->addWidget(MSFlexGrid1);
    layout->addWidget(Label1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ShowOverDisabledWindow(QDialog &dialog, QWidget *mainWindow)
{
    QPointer<QWidget> owner = mainWindow;
    if (owner)
        owner->setEnabled(false);
    // A window stays usable while its owner is disabled only when enabled
    // explicitly.
    dialog.setEnabled(true);
    dialog.setWindowModality(Qt::ApplicationModal);
    QObject::connect(&dialog, &QDialog::finished, &dialog, [owner] {
        if (owner)
            owner->setEnabled(true);
    });
    dialog.exec();
    if (owner)
        owner->setEnabled(true);
}

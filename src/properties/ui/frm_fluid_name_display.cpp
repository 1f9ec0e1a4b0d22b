#include "properties/ui/frm_fluid_name_display.h"

#include "common/calc_error.h"
#include "common/message_box.h"
#include "properties/fluid_picker_dispatch.h"
#include "properties/property_request.h"
#include "properties/reference_tables.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

namespace {

const QString kTitle = QStringLiteral("物性推算");
const QString kNoFluidChosen = QStringLiteral("流体名が選択されていません");
const QString kPhaseChanged =
    QStringLiteral("計算シートの相が一覧の相と異なるため推算しません。一覧を更新しましたので、流体名を選び直してください。");

QPointer<frmFluidNameDisplay> &openPicker()
{
    static QPointer<frmFluidNameDisplay> picker;
    return picker;
}

std::function<QString()> &calcTypeSource()
{
    static std::function<QString()> source;
    return source;
}

// Runs one button's work; a failure is shown with its own text and ends the
// work. True when the work ran to its end.
template <typename Work>
bool runGuarded(Work work)
{
    try {
        work();
        return true;
    } catch (const CalcError &error) {
        ShowMessage(error.message());
    } catch (const std::exception &error) {
        ShowMessage(QString::fromLocal8Bit(error.what()));
    }
    return false;
}

} // namespace

frmFluidNameDisplay::frmFluidNameDisplay(QWidget *owner)
    : QWidget(owner, Qt::Tool)
{
    setObjectName(QStringLiteral("frm流体名表示"));
    setWindowTitle(kTitle);
    setAttribute(Qt::WA_DeleteOnClose);

    lst物性推算 = new QListWidget(this);
    lst物性推算->setObjectName(QStringLiteral("lst物性推算"));
    lst物性推算->setSelectionMode(QAbstractItemView::SingleSelection);
    lst物性推算->installEventFilter(this);

    cmd単独物性 = new QPushButton(QStringLiteral("単独物性"), this);
    cmd単独物性->setObjectName(QStringLiteral("cmd単独物性"));
    cmd全物性 = new QPushButton(QStringLiteral("全物性"), this);
    cmd全物性->setObjectName(QStringLiteral("cmd全物性"));
    cmdCancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmd単独物性);
    buttons->addWidget(cmd全物性);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lst物性推算);
    layout->addLayout(buttons);
    resize(260, 300);

    connect(cmd単独物性, &QPushButton::clicked, this, &frmFluidNameDisplay::cmd単独物性_Click);
    connect(cmd全物性, &QPushButton::clicked, this, &frmFluidNameDisplay::cmd全物性_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFluidNameDisplay::cmdCancel_Click);
    connect(lst物性推算, &QListWidget::itemDoubleClicked, this, [this] { cmd単独物性_Click(); });
}

bool frmFluidNameDisplay::loadList()
{
    if (gFluidPhase != kPhaseLiquid && gFluidPhase != kPhaseGas) {
        close();
        return false;
    }
    m_listPhase = gFluidPhase;
    const Array2<QString> &table = m_listPhase == kPhaseLiquid ? gLiqProp : gGasProp;
    lst物性推算->clear();
    for (int i = 0; i <= gFluidLast(m_listPhase); ++i)
        lst物性推算->addItem(QStringLiteral(" ") + table(i, 0));
    lst物性推算->setCurrentRow(-1);
    lst物性推算->clearSelection();
    return true;
}

int frmFluidNameDisplay::chosenRecord() const
{
    const QList<QListWidgetItem *> selected = lst物性推算->selectedItems();
    if (selected.isEmpty() || selected.front()->text() == QStringLiteral(" ")) {
        ShowMessage(kNoFluidChosen, kTitle);
        return -1;
    }
    return lst物性推算->row(selected.front());
}

bool frmFluidNameDisplay::phaseStillMatches()
{
    if (gFluidPhase == m_listPhase)
        return true;
    ShowMessage(kPhaseChanged, kTitle);
    loadList();
    return false;
}

void frmFluidNameDisplay::cmd単独物性_Click()
{
    const int idx = chosenRecord();
    if (idx < 0 || !phaseStillMatches())
        return;
    const std::optional<PickerWrite> write = SinglePropertyWrite(gPropRequest, ActiveCalcType(), m_listPhase);
    if (!write)
        return;
    runGuarded([&] { RunPickerWrites({*write}, idx); });
}

void frmFluidNameDisplay::cmd全物性_Click()
{
    const int idx = chosenRecord();
    if (idx < 0 || !phaseStillMatches())
        return;
    const std::vector<PickerWrite> writes = AllPropertiesWrites(ActiveCalcType(), m_listPhase);
    // Protects against a box's change handling that closes this window.
    QPointer<frmFluidNameDisplay> self(this);
    if (runGuarded([&] { RunPickerWrites(writes, idx); }) && self)
        close();
}

void frmFluidNameDisplay::cmdCancel_Click()
{
    close();
}

bool frmFluidNameDisplay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lst物性推算 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmd単独物性_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SetActiveCalcTypeSource(std::function<QString()> source)
{
    calcTypeSource() = std::move(source);
}

QString ActiveCalcType()
{
    return calcTypeSource() ? calcTypeSource()() : QString();
}

frmFluidNameDisplay *FluidPicker()
{
    frmFluidNameDisplay *picker = openPicker().data();
    // A closed picker waits for deletion; it no longer counts as open.
    return picker && picker->isVisible() ? picker : nullptr;
}

frmFluidNameDisplay *ShowFluidPickerWindow(QWidget *mainWindow)
{
    frmFluidNameDisplay *picker = FluidPicker();
    if (picker && picker->listPhase() != gFluidPhase && !picker->loadList())
        return nullptr;
    if (!picker) {
        if (gFluidPhase != kPhaseLiquid && gFluidPhase != kPhaseGas)
            return nullptr;
        picker = new frmFluidNameDisplay(mainWindow);
        picker->loadList();
        openPicker() = picker;
    }
    if (mainWindow) {
        const double twipsPerPixelX = 1440.0 / (mainWindow->logicalDpiX() > 0 ? mainWindow->logicalDpiX() : 96);
        const double twipsPerPixelY = 1440.0 / (mainWindow->logicalDpiY() > 0 ? mainWindow->logicalDpiY() : 96);
        const QPoint corner = mainWindow->frameGeometry().topLeft();
        picker->move(corner.x() + int(std::lround(frmFluidNameDisplay::kLeftOffsetTwips / twipsPerPixelX)),
                     corner.y() + int(std::lround(frmFluidNameDisplay::kTopOffsetTwips / twipsPerPixelY)));
    }
    picker->show();
    picker->raise();
    return picker;
}

void RefillFluidPicker()
{
    if (frmFluidNameDisplay *picker = FluidPicker())
        picker->loadList();
}

void CloseFluidPicker()
{
    if (frmFluidNameDisplay *picker = FluidPicker())
        picker->close();
}

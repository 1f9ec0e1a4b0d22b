// The program's message box speaks Japanese: Qt's own texts come from its
// Japanese catalogue, installed at start-up.
#include "shell/ui/desktop_dialogs.h"

#include "common/qt_translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <utility>

namespace {

// Takes Qt's catalogue out again, so the other tests see Qt's own texts.
struct TranslationsRemoved {
    ~TranslationsRemoved()
    {
        for (QTranslator *translator : qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
};

TEST(DesktopDialogs, QuestionButtonsReadInJapanese)
{
    const QDir translations(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!translations.exists(QStringLiteral("qtbase_ja.qm")))
        GTEST_SKIP() << "qt6-translations-l10n not installed";
    const TranslationsRemoved removed;
    ASSERT_TRUE(InstallQtJapaneseTranslations(*qApp));

    QStringList captions;
    QTimer::singleShot(0, [&captions] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QMessageBox::StandardButton which : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}) {
            QAbstractButton *button = box->button(which);
            captions << (button ? button->text() : QString());
        }
        box->button(QMessageBox::No)->click();
    });
    MessageDialogSink sink;
    const MessageAnswer answer = sink.show({QStringLiteral("変更を保存しますか？"), QStringLiteral("保存"),
                                            MessageButtons::YesNoCancel, MessageIcon::Question});
    EXPECT_EQ(answer, MessageAnswer::No);
    ASSERT_EQ(captions.size(), 3);
    EXPECT_TRUE(captions[0].startsWith(QStringLiteral("はい"))) << captions[0].toStdString();
    EXPECT_TRUE(captions[1].startsWith(QStringLiteral("いいえ"))) << captions[1].toStdString();
    EXPECT_TRUE(captions[2].startsWith(QStringLiteral("キャンセル"))) << captions[2].toStdString();
}

// The message box over a control that steps while its button is held (a
// spin box's arrow, a button that repeats) ends the press: one message per
// press, however long the button stays down, and the control stays where the
// message left it.
TEST(DesktopDialogs, AMessageFromAHeldControlEndsItsRepeating)
{
    MessageDialogSink dialogs;
    SetDefaultMessageSink(&dialogs);
    int shown = 0;
    QTimer answerer;
    answerer.callOnTimeout([&shown] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++shown;
            box->done(QMessageBox::Ok);
        }
    });
    answerer.start(10);

    QWidget window;
    auto *spin = new QSpinBox(&window);
    spin->setRange(0, 100);
    auto *repeating = new QPushButton(QStringLiteral("＋"), &window);
    repeating->setAutoRepeat(true);
    repeating->move(0, 60);
    int clicks = 0;
    QObject::connect(spin, &QSpinBox::valueChanged, [] { ShowMessage(QStringLiteral("範囲外です。")); });
    QObject::connect(repeating, &QPushButton::clicked, [&clicks] {
        ++clicks;
        ShowMessage(QStringLiteral("範囲外です。"));
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame
                       | QStyle::SC_SpinBoxEditField;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.frame = true;
    const QPoint upArrow =
        spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spin).center();
    const std::pair<QWidget *, QPoint> presses[] = {{spin, upArrow}, {repeating, repeating->rect().center()}};
    for (const auto &[control, where] : presses) {
        shown = 0;
        QTest::mousePress(control, Qt::LeftButton, {}, where);
        QTest::qWait(800); // beyond the delay after which both repeat
        QTest::mouseRelease(control, Qt::LeftButton, {}, where);
        EXPECT_EQ(shown, 1) << control->metaObject()->className();
    }
    EXPECT_EQ(spin->value(), 1);
    EXPECT_EQ(clicks, 1);
    SetDefaultMessageSink(nullptr);
}

} // namespace

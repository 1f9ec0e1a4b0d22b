// What every sheet shares: the list key modes, the Enter chain, estimations
// and handlers that fail, the pipe inner-diameter look-up, record loading.

#include "common/calc_error.h"
#include "common/message_box.h"
#include "properties/reference_tables.h"
#include "sheet_kit/handler_guard.h"
#include "sheet_kit/pipe_inner_diameter.h"
#include "sheet_kit/record_loading.h"
#include "sheet_kit/sheet_actions.h"
#include "sheet_kit/sheet_controls.h"
#include "support/list_pick.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

TEST(SheetComboBoxKeys, LockedAndSilentListsDiscardTypedKeys)
{
    const struct {
        SheetComboBox::Keys keys;
        bool keyTaken;
    } cases[] = {
        {SheetComboBox::Keys::Pass, true},
        {SheetComboBox::Keys::Locked, false},
        {SheetComboBox::Keys::Silent, false},
    };
    for (const auto &c : cases) {
        SheetComboBox list(QStringLiteral("cbo単位"), c.keys);
        list.setItems({QStringLiteral("kg/h"), QStringLiteral("t/h"), QStringLiteral("m3/h")});
        list.select(0);
        QSignalSpy refused(&list, &SheetComboBox::keyRefused);
        QSignalSpy enter(&list, &SheetComboBox::enterPressed);
        QTest::keyClicks(&list, QStringLiteral("t"));
        EXPECT_EQ(list.currentIndex(), c.keyTaken ? 1 : 0);
        EXPECT_EQ(refused.count(), c.keyTaken ? 0 : 1);
        // Enter is never discarded: it moves the focus on.
        QTest::keyClick(&list, Qt::Key_Return);
        EXPECT_EQ(enter.count(), 1);
    }
}

TEST(SheetComboBoxPicks, APickOfTheEntryOnViewRunsTheClickHandlingAgain)
{
    QWidget sheet;
    auto *list = new SheetComboBox(QStringLiteral("cbo設置形式"), SheetComboBox::Keys::Pass, &sheet);
    list->setItems({QStringLiteral("配管"), QStringLiteral("攪拌槽"), QStringLiteral("流速指定")});
    list->select(0);
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    QSignalSpy clicked(list, &SheetComboBox::clicked);
    QSignalSpy picked(list, &SheetComboBox::picked);
    auto counts = [&] { return std::pair {int(clicked.count()), int(picked.count())}; };

    // The mouse: the entry on view again, then another one.
    ASSERT_TRUE(PickFromOpenList(list, 0));
    EXPECT_EQ(counts(), std::pair(0, 1));
    ASSERT_TRUE(PickFromOpenList(list, 1));
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_EQ(counts(), std::pair(1, 2));

    // Keys on the closed list report changes only.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(counts(), std::pair(2, 3));
    QTest::keyClick(list, Qt::Key_Down); // already the last entry
    EXPECT_EQ(counts(), std::pair(2, 3));

    // A list closed without a pick leaves the next key as it was.
    list->showPopup();
    list->hidePopup();
    QTest::qWait(10);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(counts(), std::pair(3, 4));

    // Code: a change, or select() of the position on view.
    list->setCurrentIndex(0);
    list->select(0);
    EXPECT_EQ(counts(), std::pair(5, 6));
}

TEST(EnterChain, EnterInABoxOrListReachesTheSheetWithTheControl)
{
    QWidget sheet;
    auto *tag = new TagNoBox(QStringLiteral("txtTagNo"), kTagNoBytes, &sheet);
    auto *flow = new SheetTextBox(QStringLiteral("txt流量"), KeyFilter::Unsigned, &sheet);
    auto *unit = new SheetComboBox(QStringLiteral("cbo流量単位"), SheetComboBox::Keys::Silent, &sheet);
    QList<QWidget *> reached;
    ConnectEnterChain(&sheet, [&](QWidget *from) { reached << from; });
    for (QWidget *control : {static_cast<QWidget *>(tag), static_cast<QWidget *>(unit), static_cast<QWidget *>(flow)})
        QTest::keyClick(control, Qt::Key_Return);
    EXPECT_EQ(reached, (QList<QWidget *> {tag, unit, flow}));
}

TEST(RunEstimation, AFailureShowsItsTextAndAsksToReviewTheData)
{
    RecordingMessageSink messages;
    RunEstimation([] { throw CalcError(CalcError::Kind::DivisionByZero); });
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_TRUE(messages.lastText().startsWith(CalcError::kindText(CalcError::Kind::DivisionByZero)));
    EXPECT_TRUE(messages.lastText().endsWith(QStringLiteral("データを見直してください。")));
    RunEstimation([] {});
    EXPECT_EQ(messages.requests().size(), 1u);
}

// Whatever fails in a connected handler is shown with the warning icon, the
// handler's later steps do not run, and the click returns to the window.
TEST(ConnectHandler, AFailureLeavingAHandlerIsShownAndEndsIt)
{
    const struct {
        const char *kind;
        std::function<void()> step;
        QString shown; // empty: no message
    } cases[] = {
        {"calculation", [] { throw CalcError(CalcError::Kind::Overflow); },
         CalcFailureText(CalcError(CalcError::Kind::Overflow))},
        {"memory", [] { throw std::bad_alloc(); }, QStringLiteral("メモリが不足しています。")},
        {"other", [] { throw std::runtime_error("broken"); }, QStringLiteral("broken")},
        {"none", [] {}, QString()},
    };
    for (const auto &c : cases) {
        RecordingMessageSink messages;
        QPushButton button;
        bool ended = false;
        ConnectHandler(&button, &QPushButton::clicked, &button, [&] {
            c.step();
            ended = true;
        });
        button.click();
        EXPECT_EQ(ended, c.shown.isEmpty()) << c.kind;
        EXPECT_EQ(messages.texts(), c.shown.isEmpty() ? QStringList() : QStringList {c.shown}) << c.kind;
        for (const MessageRequest &shown : messages.requests())
            EXPECT_EQ(shown.icon, MessageIcon::Warning) << c.kind;
    }

    // A handler of the window itself.
    struct Window : QWidget {
        int pressed = 0;
        void press()
        {
            ++pressed;
            throw CalcError(CalcError::Kind::DivisionByZero);
        }
    } window;
    RecordingMessageSink messages;
    auto *button = new QPushButton(&window);
    ConnectHandler(button, &QPushButton::clicked, &window, &Window::press);
    button->click();
    button->click();
    EXPECT_EQ(window.pressed, 2);
    EXPECT_EQ(messages.requests().size(), 2u);
}

// 50A: outer diameter 60.5 mm; Sch 40 wall 3.9 mm (JIS G 3454) gives 52.7 mm.
TEST(PipeInnerDiameter, OuterDiameterLessTwoWalls)
{
    ResetReferenceTables();
    gPipeTable(8, 0) = 60.5f;
    gPipeTable(8, 8) = 3.9f; // schedule list position 7
    RecordingMessageSink messages;
    EXPECT_FLOAT_EQ(PipeInnerDiameter(8, 7), 60.5f - 2.0f * 3.9f);
    EXPECT_TRUE(messages.requests().empty());

    // Nothing chosen: 0 without a word; a pipe not made: 0 and a message.
    EXPECT_EQ(PipeInnerDiameter(-1, 7), 0.0f);
    EXPECT_EQ(PipeInnerDiameter(8, -1), 0.0f);
    EXPECT_TRUE(messages.requests().empty());
    EXPECT_EQ(PipeInnerDiameter(8, 3), 0.0f);
    EXPECT_EQ(messages.lastText(), QStringLiteral("該当の配管はありません。"));

    messages.clear();
    EXPECT_EQ(PipeInnerDiameter(25, 7), 0.0f);
    EXPECT_EQ(PipeInnerDiameter(8, 15), 0.0f);
    EXPECT_EQ(messages.requests().size(), 2u);
    ResetReferenceTables();
}

TEST(RecordLoad, BadFieldsAreLeftEmptyAndNamedInOneMessage)
{
    QWidget sheet;
    auto *flow = new SheetTextBox(QStringLiteral("txt流量"), KeyFilter::Unsigned, &sheet);
    auto *unit = new SheetComboBox(QStringLiteral("cbo流量単位"), SheetComboBox::Keys::Silent, &sheet);
    unit->setItems({QStringLiteral("kg/h"), QStringLiteral("t/h")});
    int handled = 0;
    QObject::connect(flow, &QLineEdit::textChanged, [&] { ++handled; });
    QObject::connect(unit, &SheetComboBox::clicked, [&] { ++handled; });

    RecordLoad load(QStringLiteral("FE-101"), [](int field) { return QStringLiteral("項目%1").arg(field); });
    std::optional<double> density = 1.0;
    {
        const HandlersBlocked blocked(&sheet);
        flow->setText(QStringLiteral("1200"));
        EXPECT_FALSE(load.position(4, QStringLiteral("7"), unit));
        EXPECT_TRUE(load.position(5, QStringLiteral("1"), unit));
        EXPECT_FALSE(load.field(6, QStringLiteral("1") + QString(400, QLatin1Char('0')),
                                [&](const QString &text) { density = StoredNumber(text); }));
        EXPECT_FALSE(load.position(7, QStringLiteral("abc"), unit));
    }
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(unit->currentIndex(), -1);
    EXPECT_EQ(density, 1.0);
    EXPECT_EQ(load.failedFields(), (QList<int> {4, 6, 7}));

    RecordingMessageSink messages;
    load.reportFailures();
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("FE-101")));
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("項目 7（項目7）：「abc」")));

    // The handlers run again once loading is over.
    flow->setText(QStringLiteral("1300"));
    EXPECT_EQ(handled, 1);
}

TEST(RecordLoad, StoredPositionsAndNumbers)
{
    SheetComboBox list(QStringLiteral("cbo"), SheetComboBox::Keys::Pass);
    list.setItems({QStringLiteral("a"), QStringLiteral("b")});
    SelectStoredPosition(&list, QStringLiteral("1"));
    EXPECT_EQ(list.currentIndex(), 1);
    SelectStoredPosition(&list, QStringLiteral("-1"));
    EXPECT_EQ(list.currentIndex(), -1);
    // An empty position is no entry in a list that may have none; in one
    // that needs an entry it is damaged (a stored sheet holds "-1" for none).
    list.select(1);
    SelectStoredPosition(&list, QString(), EmptyPosition::Accepted);
    EXPECT_EQ(list.currentIndex(), -1);
    list.select(1);
    EXPECT_THROW(SelectStoredPosition(&list, QString()), RecordFieldError);
    EXPECT_EQ(list.currentIndex(), 1);
    // A position the list does not have, however far beyond an int or a
    // double it lies, is a damaged field, and the list keeps its selection.
    for (const char *damaged : {"2", "0.5", "-2", "2147483648", "-2147483649", "1E+300", "1E+309", "-1E999", "x"}) {
        list.select(1);
        EXPECT_THROW(SelectStoredPosition(&list, QString::fromLatin1(damaged)), RecordFieldError) << damaged;
        EXPECT_EQ(list.currentIndex(), 1) << damaged;
    }
    EXPECT_EQ(StoredNumber(QString()), std::nullopt);
    EXPECT_EQ(StoredNumber(QStringLiteral("12.5")), 12.5);
    EXPECT_THROW(StoredNumber(QStringLiteral("1E+309")), RecordFieldError);
}

TEST(RecordLoad, PositionsReadByTheirLeadingNumber)
{
    SheetComboBox list(QStringLiteral("cbo"), SheetComboBox::Keys::Pass);
    list.setItems({QStringLiteral("kg/h"), QStringLiteral("t/h"), QStringLiteral("m3/h")});
    const struct {
        const char *text;
        EmptyPosition empty;
        int selected;        // what the list shows afterwards
        const char *readAs;  // "": selected without a word; nullptr: damaged
    } cases[] = {
        {"2", EmptyPosition::Damaged, 2, ""},
        {"1.4", EmptyPosition::Damaged, 1, ""},
        {"0.5", EmptyPosition::Damaged, 0, ""}, // halves to even
        {"1.5", EmptyPosition::Damaged, 2, ""},
        {"x", EmptyPosition::Damaged, 0, ""},
        {"-1", EmptyPosition::Damaged, -1, ""},
        {"", EmptyPosition::Accepted, 0, ""},
        {"", EmptyPosition::Damaged, 0, "「kg/h」"},
        {"3", EmptyPosition::Damaged, 1, nullptr},
        {"-2", EmptyPosition::Damaged, 1, nullptr},
        {"70000", EmptyPosition::Damaged, 1, nullptr},
    };
    for (const auto &c : cases) {
        list.select(1);
        const QString text = QString::fromLatin1(c.text);
        try {
            EXPECT_EQ(SelectLeadingPosition(&list, text, c.empty), c.selected) << c.text;
            EXPECT_STREQ(c.readAs, "") << c.text;
        } catch (const RecordFieldReadAs &partly) {
            ASSERT_NE(c.readAs, nullptr) << c.text;
            EXPECT_EQ(partly.readAs, QString::fromUtf8(c.readAs)) << c.text;
        } catch (const RecordFieldError &) {
            EXPECT_EQ(c.readAs, nullptr) << c.text;
        }
        EXPECT_EQ(list.currentIndex(), c.selected) << c.text;
    }
    EXPECT_THROW(SelectLeadingPosition(nullptr, QStringLiteral("0")), RecordFieldError);

    // Through a record load: an empty position where the list needs an
    // entry is named with what it was read as.
    RecordLoad load(QStringLiteral("FE-1"), {});
    EXPECT_FALSE(load.field(5, QString(), [&](const QString &t) { SelectLeadingPosition(&list, t); }));
    EXPECT_EQ(list.currentIndex(), 0);
    EXPECT_FALSE(load.position(6, QString(), &list));
    EXPECT_EQ(list.currentIndex(), -1);
    EXPECT_TRUE(load.position(7, QString(), &list, EmptyPosition::Accepted));
    EXPECT_EQ(load.failureText(), QStringLiteral("タグ「FE-1」の次の項目は読み込めないため、空欄にしました。\n"
                                                 "項目 6（）：「」\n"
                                                 "次の項目は読み込めないため、括弧内のとおりにしました。\n"
                                                 "項目 5（）：「」（「kg/h」として読み込み）"));
}

TEST(RecordLoad, StoredWholeNumbersAndColours)
{
    const struct {
        const char *text;
        std::optional<long long> colour; // none: a damaged field
    } cases[] = {
        {"0", 0},
        {" 255 ", 255},
        {"-2147483640", -2147483640LL}, // a system colour
        {"4294967295", 4294967295LL},
        {"4294967296", std::nullopt},
        {"-2147483649", std::nullopt},
        {"9223372036854775808", std::nullopt},
        {"1E+300", std::nullopt},
        {"1E+309", std::nullopt},
        {"12.5", std::nullopt},
        {"red", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromLatin1(c.text);
        if (c.colour) {
            EXPECT_EQ(StoredColorNumber(text), *c.colour) << c.text;
        } else {
            EXPECT_THROW(StoredColorNumber(text), RecordFieldError) << c.text;
        }
    }
    EXPECT_EQ(StoredWholeNumber(QStringLiteral("7"), 7, 7), 7);
    EXPECT_THROW(StoredWholeNumber(QStringLiteral("8"), 0, 7), RecordFieldError);
}

TEST(RecordLoad, TheMessageSaysWhatEachFailedFieldShows)
{
    QWidget sheet;
    auto *flow = new SheetTextBox(QStringLiteral("txt流量"), KeyFilter::Unsigned, &sheet);
    auto *beta = new QLabel(QStringLiteral("0.5"), &sheet);
    auto *unit = new SheetComboBox(QStringLiteral("cbo単位"), SheetComboBox::Keys::Silent, &sheet);
    unit->setItems({QStringLiteral("kg/h"), QStringLiteral("t/h")});
    unit->select(1);

    RecordLoad load(QStringLiteral("FE-7"), [](int field) { return QStringLiteral("F%1").arg(field); });
    EXPECT_TRUE(load.number(3, QStringLiteral("1,200"), flow));
    EXPECT_EQ(flow->text(), QStringLiteral("1,200"));
    // Beyond range: emptied where it is shown.
    EXPECT_FALSE(load.number(4, QStringLiteral("1E+309"), flow));
    EXPECT_FALSE(load.number(5, QStringLiteral("1E999"), beta));
    EXPECT_TRUE(flow->text().isEmpty());
    EXPECT_TRUE(beta->text().isEmpty());
    // A list left as it was, and one selected as far as its text reads.
    load.field(6, QStringLiteral("9"), [&](const QString &t) { SelectStoredPosition(unit, t); },
               RecordLoad::keptAsItWas());
    load.field(7, QStringLiteral("0.4"), [&](const QString &) {
        unit->select(0);
        throw RecordFieldReadAs {QStringLiteral("「kg/h」")};
    });
    EXPECT_EQ(load.failedFields(), (QList<int> {4, 5, 6, 7}));
    EXPECT_EQ(load.emptiedFields(), (QList<int> {4, 5}));
    EXPECT_EQ(load.failureText(), QStringLiteral("タグ「FE-7」の次の項目は読み込めないため、空欄にしました。\n"
                                                 "項目 4（F4）：「1E+309」\n"
                                                 "項目 5（F5）：「1E999」\n"
                                                 "次の項目は読み込めないため、括弧内のとおりにしました。\n"
                                                 "項目 6（F6）：「9」（元のまま）\n"
                                                 "項目 7（F7）：「0.4」（「kg/h」として読み込み）"));

    // Nothing emptied: the message does not say so.
    RecordLoad kept(QStringLiteral("FE-8"), {});
    kept.fail(2, QStringLiteral("x"), RecordLoad::keptAsItWas());
    kept.resultsNotShown();
    EXPECT_FALSE(kept.failureText().contains(QStringLiteral("空欄")));
    EXPECT_TRUE(kept.failureText().startsWith(QStringLiteral("タグ「FE-8」の次の項目は読み込めないため、括弧内")));
    EXPECT_TRUE(kept.failureText().endsWith(QStringLiteral("計算結果は表示しません。もう一度計算してください。")));
}

TEST(RequiredBoxes, FirstEmptyOrNonPositiveNeededBoxIsNamedAndFocused)
{
    QWidget sheet;
    auto *flow = new SheetTextBox(QStringLiteral("txt流量"), KeyFilter::Unsigned, &sheet);
    auto *density = new SheetTextBox(QStringLiteral("txt密度"), KeyFilter::Unsigned, &sheet);
    sheet.show();
    QApplication::setActiveWindow(&sheet);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    struct Case {
        const char *flow;
        const char *density;
        const char *message; // "" = passes
        QLineEdit *focused;
    };
    const Case cases[] = {
        {"", "", "流量を入力してください。", flow},
        {"12", " ", "密度を入力してください。", density},
        {"-1", "", "流量は0より大きい値を入力してください。", flow},
        {"12", "0.0", "密度は0より大きい値を入力してください。", density},
        {"1E400", "1.2", "", nullptr}, // beyond range: the calculation reports it
        {"12", "1.2", "", nullptr},
    };
    for (const Case &c : cases) {
        RecordingMessageSink messages;
        flow->setText(QString::fromUtf8(c.flow));
        density->setText(QString::fromUtf8(c.density));
        const bool given = CheckRequiredBoxes({{flow, QStringLiteral("流量")}, {density, QStringLiteral("密度")}});
        EXPECT_EQ(given, *c.message == '\0') << c.message;
        EXPECT_EQ(messages.lastText(), QString::fromUtf8(c.message));
        if (c.focused) {
            EXPECT_EQ(QApplication::focusWidget(), c.focused) << c.message;
        }
    }

    // A box another phase or mode needs is passed over.
    RecordingMessageSink messages;
    flow->clear();
    density->setText(QStringLiteral("1.2"));
    EXPECT_TRUE(CheckRequiredBoxes({{flow, QStringLiteral("流量"), false}, {density, QStringLiteral("密度")}}));
    EXPECT_TRUE(messages.requests().empty());

    // A box with a bound of its own: an exponent the calculation divides by
    // κ − 1.
    for (const char *kappa : {"1", "0.5", "0"}) {
        density->setText(QString::fromUtf8(kappa));
        EXPECT_FALSE(CheckRequiredBoxes({{density, QStringLiteral("ｱｲｾﾞﾝﾄﾛﾋﾟｯｸ指数"), true, 1.0}})) << kappa;
        EXPECT_EQ(messages.lastText(), QStringLiteral("ｱｲｾﾞﾝﾄﾛﾋﾟｯｸ指数は1より大きい値を入力してください。"));
    }
    density->setText(QStringLiteral("1.01"));
    EXPECT_TRUE(CheckRequiredBoxes({{density, QStringLiteral("ｱｲｾﾞﾝﾄﾛﾋﾟｯｸ指数"), true, 1.0}}));
}

TEST(RecordLoad, StoredFlags)
{
    EXPECT_TRUE(StoredFlag(QStringLiteral("True")));
    EXPECT_FALSE(StoredFlag(QStringLiteral("false")));
    EXPECT_TRUE(StoredFlag(QStringLiteral("-1")));
    EXPECT_FALSE(StoredFlag(QStringLiteral("0")));
    EXPECT_TRUE(StoredFlag(QStringLiteral("1E+300")));
    for (const char *damaged : {"yes", "0.5", "1E+309", ""})
        EXPECT_THROW(StoredFlag(QString::fromLatin1(damaged)), RecordFieldError) << damaged;
}

TEST(KeyPassesFilter, CharactersOfEachFilter)
{
    struct Case {
        KeyFilter filter;
        char16_t code;
        bool passes;
    };
    const Case cases[] = {
        {KeyFilter::Unsigned, u'/', true},     {KeyFilter::Unsigned, u'-', false},
        {KeyFilter::Signed, u'-', true},       {KeyFilter::Signed, u'/', true},
        {KeyFilter::SignedNumber, u'-', true}, {KeyFilter::SignedNumber, u'.', true},
        {KeyFilter::SignedNumber, u'/', false}, {KeyFilter::SignedNumber, u'9', true},
        {KeyFilter::SignedNumber, u'a', false}, {KeyFilter::SignedNumber, 8, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(KeyPassesFilter(c.filter, c.code), c.passes) << int(c.filter) << " " << int(c.code);
}

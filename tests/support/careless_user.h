#pragma once
// A window driven as a careless user drives it, with numbers no calculation
// can take: each box in turn holds such a number while the others keep the
// window's case, and every button is pressed, every box and caption
// double-clicked; then, with every box holding it, every list entry is
// chosen.
//
// Every picker or dialog that opens on the way is driven in its turn before
// it is closed: its boxes take the same numbers, its scroll bars go to both
// ends and the middle, each of its list entries, rows and options is chosen;
// then its buttons are pressed and its rows, boxes and captions
// double-clicked one after another until one of them closes it. Each driven
// opening of the same window starts one control further on, so over its
// openings every control gets its turn (a window opened very often is driven
// at its first hundred openings and at every hundredth after them, and only
// closed at the others). A window opened with exec() runs its own event
// loop, where a failure could not be caught around the control that opened
// it: a timer finds such a window from inside that loop and drives it there.
// Before the numbers, each caption is double-clicked and right-clicked once
// with the case's results on view, for the windows that show the results and
// those the right button opens.
//
// A failure that escapes a handler instead of being shown is collected, with
// the control and the action that let it out (for a picker or dialog: the
// action that opened it, then the window and its own control).
#include "common/calc_error.h"
#include "support/sheet_test_support.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class CarelessUser
{
public:
    // enterCase fills the window with a case it can calculate (and may
    // calculate it); it runs again before each box takes its number.
    CarelessUser(QWidget *window, std::function<void()> enterCase)
        : m_window(window), m_enterCase(std::move(enterCase))
    {
        // What is open already (the main window, the window under test) is
        // the user's desk, not a window opened on the way.
        for (QWidget *shown : QApplication::topLevelWidgets())
            if (shown->isVisible())
                m_desk.emplace_back(shown);
        m_desk.emplace_back(window->window());
        // The window belongs to the test, which deletes it.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        // Inside the event loop of a window opened with exec() only: a window
        // shown otherwise is driven after the action that opened it, so that
        // the windows meet the actions in the same order at every run.
        QObject::connect(&m_openedWindows, &QTimer::timeout, [this] {
            if (QThread::currentThread()->loopLevel() > 0)
                driveOpenedWindows();
        });
        m_openedWindows.start(10);
    }

    // Drives the window with each text; returns "control action [text]:
    // failure" for every handler a failure escaped from (empty: none did).
    QStringList escapes(const QStringList &texts = {QStringLiteral("1E+309"), QStringLiteral("2147483648")})
    {
        m_texts = texts;
        attempt(QStringLiteral("case"), m_enterCase);
        for (const QPointer<QComboBox> &list : controls<QComboBox>(m_window))
            m_caseLists[list] = list->currentIndex();
        for (QLineEdit *box : boxes(m_window))
            m_caseBoxes[box] = box->text();
        clickCaptionsOnTheCase();
        for (const QString &text : texts) {
            for (const auto &[box, caseText] : m_caseBoxes) {
                if (!m_window || !box)
                    return m_escapes;
                const QString where = box->objectName() + QStringLiteral("=") + text + QStringLiteral(" ");
                attempt(where + QStringLiteral("case"), [&] { enterCase(); });
                attempt(where + QStringLiteral("typed"), [&] { box->setText(text); });
                pressButtons(m_window, where);
                doubleClickAll(m_window, where);
            }
            for (QLineEdit *box : boxes(m_window))
                attempt(box->objectName() + QStringLiteral(" typed ") + text, [&] { box->setText(text); });
            chooseEveryEntry(text + QStringLiteral(" everywhere "));
        }
        return m_escapes;
    }

private:
    using Action = std::pair<QString, std::function<void()>>;

    // Windows opened inside windows opened inside windows ... are closed
    // without being driven beyond this depth.
    static constexpr std::size_t kDeepestDriven = 3;
    // A window is driven at its first openings, enough for each of its
    // buttons, rows, boxes and captions to take its turn at closing it, and
    // then at every so many, so that the later states of its sheet are met
    // too; the other openings are only closed.
    static constexpr std::size_t kDrivenOpenings = 100;
    static bool drivenOpening(std::size_t opening)
    {
        return opening < kDrivenOpenings || opening % kDrivenOpenings == 0;
    }

    template<typename Control>
    static std::vector<QPointer<Control>> controls(const QWidget *scope)
    {
        std::vector<QPointer<Control>> found;
        if (scope)
            for (Control *control : scope->findChildren<Control *>())
                found.emplace_back(control);
        return found;
    }
    static bool usable(const QWidget *control, const QWidget *scope)
    {
        return control && scope && control->isEnabled() && control->isVisibleTo(scope);
    }
    static bool open(const QWidget *window) { return window && window->isVisible(); }
    // The boxes a user types into (not the edit line of a list).
    static std::vector<QLineEdit *> boxes(const QWidget *scope)
    {
        std::vector<QLineEdit *> found;
        for (const QPointer<QLineEdit> &box : controls<QLineEdit>(scope))
            if (usable(box, scope) && !box->isReadOnly() && !qobject_cast<QComboBox *>(box->parentWidget()))
                found.push_back(box);
        return found;
    }
    // Every button but those that only clear, delete or save.
    static bool skipped(const QAbstractButton *button)
    {
        static const QStringList skippedCaptions = {QStringLiteral("消去"), QStringLiteral("初期化"),
                                                    QStringLiteral("削除"), QStringLiteral("保存"),
                                                    QStringLiteral("終了")};
        const QString caption = button->objectName() + button->text();
        return std::any_of(skippedCaptions.cbegin(), skippedCaptions.cend(),
                           [&](const QString &s) { return caption.contains(s); });
    }
    // The item views of the window itself (not the drop-down of a list).
    static std::vector<QPointer<QAbstractItemView>> views(const QWidget *window)
    {
        std::vector<QPointer<QAbstractItemView>> found;
        for (const QPointer<QAbstractItemView> &view : controls<QAbstractItemView>(window))
            if (usable(view, window) && view->window() == window && view->model())
                found.push_back(view);
        return found;
    }

    void attempt(const QString &where, const std::function<void()> &action)
    {
        const QString outer = std::exchange(m_where, where);
        ++m_attempts;
        catchEscape(where, action);
        driveOpenedWindows();
        --m_attempts;
        // No event loop runs between the user's actions: what the windows
        // posted is delivered here, and the windows closed on the way are
        // deleted, or both would pile up.
        if (m_attempts == 0)
            catchEscape(where + QStringLiteral(" (posted)"), [] {
                QCoreApplication::sendPostedEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            });
        m_where = outer;
    }
    void catchEscape(const QString &where, const std::function<void()> &action)
    {
        try {
            action();
        } catch (const std::exception &failure) {
            m_escapes << where + QStringLiteral(": ") + ExceptionText(failure);
        } catch (...) {
            m_escapes << where + QStringLiteral(": ?");
        }
    }

    void pressButtons(const QWidget *scope, const QString &where)
    {
        for (const QPointer<QAbstractButton> &button : controls<QAbstractButton>(scope))
            if (usable(button, scope) && !skipped(button))
                attempt(where + button->objectName() + QStringLiteral(" pressed"), [&] { button->click(); });
    }

    void doubleClickAll(const QWidget *scope, const QString &where)
    {
        for (const QPointer<QLineEdit> &box : controls<QLineEdit>(scope))
            if (usable(box, scope))
                attempt(where + box->objectName() + QStringLiteral(" double-clicked"), [&] { DoubleClickAsUser(box); });
        for (const QPointer<QLabel> &label : controls<QLabel>(scope))
            if (usable(label, scope) && !label->objectName().isEmpty())
                attempt(where + label->objectName() + QStringLiteral(" double-clicked"),
                        [&] { DoubleClickAsUser(label); });
    }

    // The window's case again: its lists and boxes as the case left them,
    // then enterCase.
    void enterCase()
    {
        for (const auto &[list, position] : m_caseLists)
            if (list)
                list->setCurrentIndex(position);
        for (const auto &[box, text] : m_caseBoxes)
            if (box)
                box->setText(text);
        m_enterCase();
    }

    // Each caption with the case's results on view: some captions open a
    // window on the results (which a number typed into a box clears), some
    // open one on the right button.
    void clickCaptionsOnTheCase()
    {
        for (const QPointer<QLabel> &label : controls<QLabel>(m_window)) {
            if (!usable(label, m_window) || label->objectName().isEmpty())
                continue;
            const QString where = QStringLiteral("case ") + label->objectName();
            attempt(where, [&] { enterCase(); });
            if (usable(label, m_window))
                attempt(where + QStringLiteral(" double-clicked"), [&] { DoubleClickAsUser(label); });
            if (usable(label, m_window))
                attempt(where + QStringLiteral(" right-clicked"), [&] { QTest::mouseClick(label, Qt::RightButton); });
        }
    }

    void chooseEveryEntry(const QString &where)
    {
        for (const QPointer<QComboBox> &list : controls<QComboBox>(m_window))
            for (int i = 0; usable(list, m_window) && i < list->count(); ++i)
                attempt(where + list->objectName() + QStringLiteral(" chose %1").arg(i), [&] {
                    list->setCurrentIndex(i);
                    emit list->activated(i);
                });
        for (const QPointer<QListWidget> &list : controls<QListWidget>(m_window))
            for (int i = 0; usable(list, m_window) && i < list->count(); ++i)
                attempt(where + list->objectName() + QStringLiteral(" row %1").arg(i), [&] {
                    list->setCurrentRow(i);
                    emit list->itemClicked(list->item(i));
                    emit list->itemDoubleClicked(list->item(i));
                });
    }

    // --- Windows opened on the way -------------------------------------------

    bool known(const QWidget *window) const
    {
        const auto is = [window](const QPointer<QWidget> &w) { return w.data() == window; };
        return std::any_of(m_desk.cbegin(), m_desk.cend(), is) || std::any_of(m_driven.cbegin(), m_driven.cend(), is);
    }
    QWidget *openedWindow() const
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->windowType() != Qt::ToolTip && window->windowType() != Qt::Popup
                && !known(window))
                return window;
        return nullptr;
    }
    void driveOpenedWindows()
    {
        while (QWidget *opened = openedWindow())
            driveAndClose(opened);
    }

    void driveAndClose(QWidget *opened)
    {
        const QPointer<QWidget> window(opened);
        const QString where = m_where + QStringLiteral(" > ") + opened->objectName() + QStringLiteral(" ");
        m_driven.emplace_back(opened);
        // The system's own dialogs (a file dialog) are only closed.
        if (m_driven.size() <= kDeepestDriven && !opened->inherits("QFileDialog")
            && drivenOpening(m_openings[opened->objectName()]++))
            drive(window, where);
        m_driven.pop_back();
        if (open(window))
            attempt(where + QStringLiteral("closed"), [&] {
                if (auto *dialog = qobject_cast<QDialog *>(window.data()))
                    dialog->reject();
                else
                    window->close();
            });
        if (open(window)) // a window that refuses to close is put out of the way
            window->hide();
    }

    void drive(const QPointer<QWidget> &window, const QString &where)
    {
        for (const Action &action : settlingActions(window, where)) {
            if (!open(window))
                return;
            attempt(action.first, action.second);
        }
        const std::vector<Action> finishing = finishingActions(window, where);
        if (finishing.empty())
            return;
        const std::size_t first = m_drives[window->objectName()]++ % finishing.size();
        for (std::size_t k = 0; k < finishing.size() && open(window); ++k) {
            const Action &action = finishing[(first + k) % finishing.size()];
            attempt(action.first, action.second);
        }
    }

    // An action for each row of the window's item views: the row made
    // current and signal emitted for it.
    static void addRowActions(std::vector<Action> &actions, const QPointer<QWidget> &window, const QString &where,
                              const QString &what, void (QAbstractItemView::*signal)(const QModelIndex &))
    {
        for (const QPointer<QAbstractItemView> &view : views(window))
            for (int row = 0; row < view->model()->rowCount(); ++row)
                actions.emplace_back(where + view->objectName() + QStringLiteral(" row %1").arg(row) + what,
                                     [view, window, row, signal] {
                                         if (!usable(view, window) || row >= view->model()->rowCount())
                                             return;
                                         const QModelIndex index = view->model()->index(row, 0);
                                         view->setCurrentIndex(index);
                                         emit(view.data()->*signal)(index);
                                     });
    }

    // What leaves a picker or dialog open as a rule: typing, scroll bars,
    // list entries, rows and options chosen.
    std::vector<Action> settlingActions(const QPointer<QWidget> &window, const QString &where) const
    {
        std::vector<Action> actions;
        for (QLineEdit *box : boxes(window))
            for (const QString &text : m_texts)
                actions.emplace_back(where + box->objectName() + QStringLiteral(" typed ") + text,
                                     [box = QPointer<QLineEdit>(box), window, text] {
                                         if (!usable(box, window))
                                             return;
                                         box->selectAll();
                                         box->insert(text);
                                     });
        for (const QPointer<QScrollBar> &bar : controls<QScrollBar>(window)) {
            if (!usable(bar, window) || bar->objectName().isEmpty()) // not the bars of a list
                continue;
            for (const int value : {bar->minimum(), bar->maximum(), (bar->minimum() + bar->maximum()) / 2})
                actions.emplace_back(where + bar->objectName() + QStringLiteral(" moved to %1").arg(value),
                                     [bar, window, value] {
                                         if (usable(bar, window))
                                             bar->setValue(value);
                                     });
        }
        for (const QPointer<QComboBox> &list : controls<QComboBox>(window))
            for (int i = 0; usable(list, window) && i < list->count(); ++i)
                actions.emplace_back(where + list->objectName() + QStringLiteral(" chose %1").arg(i), [list, window, i] {
                    if (!usable(list, window) || i >= list->count())
                        return;
                    list->setCurrentIndex(i);
                    emit list->activated(i);
                });
        addRowActions(actions, window, where, QString(), &QAbstractItemView::clicked);
        for (const QPointer<QAbstractButton> &option : controls<QAbstractButton>(window))
            if (usable(option, window) && (qobject_cast<QRadioButton *>(option) || qobject_cast<QCheckBox *>(option)))
                actions.emplace_back(where + option->objectName() + QStringLiteral(" chosen"), [option, window] {
                    if (usable(option, window))
                        option->click();
                });
        return actions;
    }

    // What may close a picker or dialog: its buttons, double-clicks on its
    // rows, boxes and captions.
    static std::vector<Action> finishingActions(const QPointer<QWidget> &window, const QString &where)
    {
        std::vector<Action> actions;
        for (const QPointer<QAbstractButton> &button : controls<QAbstractButton>(window))
            if (usable(button, window) && !skipped(button) && !qobject_cast<QRadioButton *>(button)
                && !qobject_cast<QCheckBox *>(button))
                actions.emplace_back(where + button->objectName() + QStringLiteral(" pressed"), [button, window] {
                    if (usable(button, window))
                        button->click();
                });
        addRowActions(actions, window, where, QStringLiteral(" double-clicked"), &QAbstractItemView::doubleClicked);
        for (const QPointer<QLineEdit> &box : controls<QLineEdit>(window))
            if (usable(box, window))
                actions.emplace_back(where + box->objectName() + QStringLiteral(" double-clicked"), [box, window] {
                    if (usable(box, window))
                        DoubleClickAsUser(box);
                });
        for (const QPointer<QLabel> &label : controls<QLabel>(window))
            if (usable(label, window) && !label->objectName().isEmpty())
                actions.emplace_back(where + label->objectName() + QStringLiteral(" double-clicked"), [label, window] {
                    if (usable(label, window))
                        DoubleClickAsUser(label);
                });
        return actions;
    }

    QPointer<QWidget> m_window;
    std::function<void()> m_enterCase;
    // The lists and boxes as the case left them.
    std::map<QPointer<QComboBox>, int> m_caseLists;
    std::map<QPointer<QLineEdit>, QString> m_caseBoxes;
    QStringList m_texts;
    QTimer m_openedWindows;
    QStringList m_escapes;
    // The action running now, which names where a window opened.
    QString m_where;
    std::vector<QPointer<QWidget>> m_desk;
    std::vector<QPointer<QWidget>> m_driven;
    std::map<QString, std::size_t> m_openings;
    std::map<QString, std::size_t> m_drives;
    int m_attempts = 0;
};

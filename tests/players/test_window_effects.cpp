/*
 * Drives window motions (rolls that change a window's size, slides that change its place) through
 * the real event loop and checks every step they make. Each test row gets a fresh context and a
 * shown window, attaches a StepRecorder, starts a motion and waits in motionEnds. It then compares
 * the recorded sizes or places, the sounds played, and the window's final visibility and geometry
 * with the values init started from. The stop flag in Timing is shared by all tests, so it is
 * reset both before and after every row.
 */
#include "shell/effects.h"
#include "shell/timing.h"
#include "support/table_wait.h"
#include "support/test_env.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

#include <functional>

using namespace quintaro;

namespace {

// Records every size and place a window is given.
class StepRecorder : public QObject {
public:
    // Attach the recorder before starting the motion, or the first steps go unrecorded. It may
    // live on the stack, as Qt drops a filter object that is destroyed.
    explicit StepRecorder(QWidget* window) { window->installEventFilter(this); }
    QList<QSize> sizes;
    QList<QPoint> places;
    // Runs after the step has been appended, so a callback that looks at the list's size counts
    // the current step too.
    std::function<void()> onStep;

protected:
    // Qt delivers both events after the new geometry is in force, so the widget itself can be
    // read. The cast holds because the constructor accepts only a QWidget. Returning false lets
    // the window handle the event as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* w = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Resize) {
            sizes.append(w->size());
        } else if (event->type() == QEvent::Move) {
            places.append(w->pos());
        } else {
            return false;
        }
        if (onStep) {
            onStep();
        }
        return false;
    }
};

using Motion = void (*)(AppContext&, QWidget*, const QString&, MotionDone);

// SlideIn as the other motions are called.
void slideIn(AppContext& ctx, QWidget* window, const QString& direction, MotionDone done) {
    // SlideIn can also be given a WhileSliding argument. This four-argument form leaves it out, so
    // that the slide can stand in a table of Motion pointers beside the others.
    SlideIn(ctx, window, direction, std::move(done));
}

// Lets the window's motion run to its end (each frame waits 0 ms here).
bool motionEnds(const QPointer<QWidget>& window) {
    // The pointer is taken by reference and tested first, so a window deleted during its motion
    // ends the wait and MotionRunning is not asked about a null window.
    return test::waitUntil([&] { return window.isNull() || !MotionRunning(window); });
}

} // namespace

// Qt Test runs init and cleanup around every data row, so no row sees the window or the sounds of
// the one before.
class TestWindowEffects : public QObject {
    Q_OBJECT

    test::TestContext* tc = nullptr;
    // Becomes null by itself when a test deletes the window, which motionEnds and cleanup both
    // rely on.
    QPointer<QWidget> window;
    // The client area without the frame: 340 wide and 110 high. The expected step sizes follow
    // from these numbers.
    const QRect designed{100, 120, 340, 110};
    QPoint start; // the frame's place

private slots:
    // A failed check here leaves init early, with start not yet taken for this row.
    void init() {
        Timing::resetStop();
        tc = new test::TestContext;
        window = new QWidget(nullptr, Qt::Dialog);
        window->setGeometry(designed);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // pos() includes the frame, unlike geometry(), so it is read only after the window is
        // exposed and its frame is settled.
        start = window->pos();
    }
    void cleanup() {
        // Deleting null does nothing, which covers the test that destroys its own window. The
        // window goes before the context, because a motion cut short by a failed check was started
        // with tc->ctx.
        delete window.data();
        delete tc;
        Timing::resetStop();
    }

    // Step counts of the rolls; each step is one new size.
    void rollsTakeTheirSteps_data() {
        // The open column picks RollOpen or RollClose, and heights picks which side of the window
        // is measured.
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("heights");
        // 51 sizes from 0 to 110 leave 50 gaps of 2.2 pixels on average, so every step changes the
        // whole-pixel height and is recorded.
        QTest::newRow("open down") << true << "DOWN" << 51 << true;
        QTest::newRow("open down, lower case") << true << "down" << 51 << true;
        QTest::newRow("close up") << false << "UP" << 21 << true;
        QTest::newRow("close left") << false << "Left" << 51 << false;
    }
    void rollsTakeTheirSteps() {
        QFETCH(bool, open);
        QFETCH(QString, direction);
        QFETCH(int, steps);
        QFETCH(bool, heights);
        // The trailing underscore keeps the recorder apart from the steps variable that QFETCH
        // declares.
        StepRecorder steps_(window);
        (open ? RollOpen : RollClose)(tc->ctx, window, direction, {});
        QVERIFY(motionEnds(window));
        QList<int> values;
        for (const QSize& s : std::as_const(steps_.sizes)) {
            values.append(heights ? s.height() : s.width());
        }
        const int full = heights ? designed.height() : designed.width();
        // A roll-close's first step is the full size, which changes nothing.
        if (!open) {
            // For "close up", 20 recorded heights and the prepended 110 make the expected 21.
            values.prepend(full);
        }
        QCOMPARE(values.size(), steps);
        QCOMPARE(values.first(), open ? 0 : full);
        QVERIFY(qAbs(values.last() - (open ? full : 0)) <= 1);
        // A closed window must have its full size back although the last recorded one is near 0.
        // Qt holds back the resize event of a hidden widget until it is shown again.
        QCOMPARE(window->size(), designed.size());
        QCOMPARE(window->pos(), start);
        QCOMPARE(window->isVisible(), open);
        QCOMPARE(tc->sound.played, QStringList{open ? QStringLiteral("ClickBg.wav")
                                                    : QStringLiteral("message2.wav")});
    }

    void rollOpenRightTakesAThousandAndOneSteps() {
        // At 1000 pixels the 1001 sizes can run from 0 to 1000, one pixel apart. At the designed
        // 340 many steps would round to the same width and send no resize event. The recorder
        // comes after this line so that this resize is not counted.
        window->resize(1000, designed.height());
        StepRecorder steps(window);
        RollOpen(tc->ctx, window, QStringLiteral("RIGHT"));
        QVERIFY(motionEnds(window));
        QCOMPARE(steps.sizes.size(), 1001);
        QCOMPARE(window->width(), 1000);
    }

    void unknownDirectionKeepsSoundAndClosingSteps_data() {
        QTest::addColumn<int>("motion");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<bool>("visible");
        QTest::newRow("roll open up") << 0 << "ClickBg.wav" << true;
        QTest::newRow("roll close down") << 1 << "message2.wav" << false;
        QTest::newRow("slide in sideways") << 2 << "ClickBg.wav" << true;
        QTest::newRow("slide out sideways") << 3 << "message2.wav" << false;
    }
    void unknownDirectionKeepsSoundAndClosingSteps() {
        QFETCH(int, motion);
        QFETCH(QString, sound);
        QFETCH(bool, visible);
        const Motion motions[] = {RollOpen, RollClose, slideIn, SlideOut};
        // Indexed like motions. UP and DOWN are swapped on purpose: RollOpen knows DOWN and
        // RollClose knows UP, but not the other way round.
        const QString words[] = {QStringLiteral("UP"), QStringLiteral("DOWN"),
                                 QStringLiteral("SIDEWAYS"), QStringLiteral("")};
        StepRecorder steps(window);
        motions[motion](tc->ctx, window, words[motion], {});
        QVERIFY(motionEnds(window));
        QVERIFY(steps.places.isEmpty());
        // Resizes are allowed as long as the last one leaves the full size; moves are not allowed
        // at all.
        QVERIFY(steps.sizes.isEmpty() || steps.sizes.last() == designed.size());
        QCOMPARE(tc->sound.played, QStringList{sound});
        QCOMPARE(window->isVisible(), visible);
        QCOMPARE(window->geometry(), designed);
        QCOMPARE(window->pos(), start);
    }

    void slideInDownStartsAboveTheScreen() {
        const int sh = window->screen()->geometry().height();
        StepRecorder steps(window);
        SlideIn(tc->ctx, window, QStringLiteral("down"));
        QVERIFY(motionEnds(window));
        QVERIFY(steps.places.size() > 2);
        // The frame starts with its bottom edge exactly on the top edge of the screen, so nothing
        // of it shows yet.
        QCOMPARE(steps.places.first().y(), -window->frameGeometry().height());
        QCOMPARE(steps.places.last(), start);
        // The offscreen platform nudges a window that is partly above the
        // screen by its frame; those nudges are no steps.
        QList<int> tops;
        for (const QPoint& place : std::as_const(steps.places)) {
            // Keeps a place only if it lies more than 2 pixels below the last one kept. On a
            // screen 800 pixels high a step is 16 pixels, so real steps pass and small or backward
            // nudges drop out.
            if (tops.isEmpty() || place.y() - tops.last() > 2) {
                tops.append(place.y());
            }
        }
        // The last gap is left out, since the slide ends exactly at start and that step may be
        // shorter. The 1 pixel of tolerance covers rounding to whole pixels.
        for (int i = 1; i + 1 < tops.size(); ++i) {
            QVERIFY(qAbs(tops.at(i) - tops.at(i - 1) - sh / 50.0) <= 1);
        }
        QCOMPARE(tc->sound.played, QStringList{"ClickBg.wav"});
    }

    void slidesEndWhereTheyShould_data() {
        QTest::addColumn<bool>("in");
        QTest::addColumn<QString>("direction");
        for (const char* d : {"UP", "DOWN", "LEFT", "RIGHT"}) {
            QTest::addRow("in %s", d) << true << d;
            QTest::addRow("out %s", d) << false << d;
        }
    }
    void slidesEndWhereTheyShould() {
        QFETCH(bool, in);
        QFETCH(QString, direction);
        const QRect screen = window->screen()->geometry();
        StepRecorder steps(window);
        (in ? slideIn : SlideOut)(tc->ctx, window, direction, {});
        QVERIFY(motionEnds(window));
        // Also guarantees that the index size() - 2 used below exists.
        QVERIFY(steps.places.size() > 2);
        // The last step of a slide-out is near its end (the offscreen
        // platform may hold back the very last move past the screen).
        if (!in) {
            const QPoint last = steps.places.at(steps.places.size() - 2);
            const QSize frame = window->frameGeometry().size();
            // Same order as the direction list below, with the vertical pair first, so an index
            // under 2 means y and the rest x. DOWN ends 20 pixels beyond the screen's height.
            const int ends[] = {-frame.height(), screen.height() + 20, -frame.width(),
                                screen.width()};
            const int index = QStringList{"UP", "DOWN", "LEFT", "RIGHT"}.indexOf(direction);
            const int reached = index < 2 ? last.y() : last.x();
            // A slide-out step is 1/25 of the screen. The last place but one is a step short of
            // the end, or two if the final move was held back: up to 64 pixels on a screen 800
            // high.
            const double step = (index < 2 ? screen.height() : screen.width()) / 25.0;
            QVERIFY2(qAbs(reached - ends[index]) <= 2 * step, qPrintable(QString::number(reached)));
        }
        // A slid-out window is hidden and back at its old place, so showing it again brings it up
        // where it was.
        QCOMPARE(window->pos(), start);
        QCOMPARE(window->isVisible(), in);
        QCOMPARE(tc->sound.played.size(), 1);
    }

    // A motion runs on timers: the call returns at once, the event loop
    // turns between its frames, and done runs once, after the last step
    // and the sound.
    void motionsReturnAtOnceAndTellTheirEnd_data() {
        QTest::addColumn<int>("motion");
        QTest::newRow("roll open") << 0;
        QTest::newRow("roll close") << 1;
        QTest::newRow("slide in") << 2;
        QTest::newRow("slide out") << 3;
    }
    void motionsReturnAtOnceAndTellTheirEnd() {
        QFETCH(int, motion);
        const Motion motions[] = {RollOpen, RollClose, slideIn, SlideOut};
        const QString words[] = {QStringLiteral("DOWN"), QStringLiteral("UP"),
                                 QStringLiteral("LEFT"), QStringLiteral("RIGHT")};
        StepRecorder steps(window);
        int turns = 0;
        QTimer turn;
        // A 0 ms timer fires whenever the event loop comes round, so turns grows only if the
        // motion gives control back between frames.
        QObject::connect(&turn, &QTimer::timeout, [&] { ++turns; });
        turn.start(0);
        // Stays -1 if done never runs. Otherwise it holds the steps seen at that moment, and an
        // equal count after the wait proves that none followed done.
        int stepsAtEnd = -1;
        int ends = 0;
        motions[motion](tc->ctx, window, words[motion], [&] {
            ++ends;
            stepsAtEnd = int(steps.sizes.size() + steps.places.size());
        });
        QVERIFY(MotionRunning(window));
        // Only a slide-out starts with its sound.
        QCOMPARE(tc->sound.played.size(), motion == 3 ? 1 : 0);
        QVERIFY(motionEnds(window));
        turn.stop();
        QVERIFY(turns > 2);
        QCOMPARE(ends, 1);
        QCOMPARE(stepsAtEnd, int(steps.sizes.size() + steps.places.size()));
        QVERIFY(stepsAtEnd > 2);
        QCOMPARE(tc->sound.played.size(), 1);
    }

    // Keys and clicks reach a window that refuses them while it slides in
    // only once it has arrived; other moving windows take them all along.
    // The window manager's close reaches every one, to be taken up by the
    // window's own way out.
    void slidingWindowMayRefuseInput_data() {
        QTest::addColumn<int>("motion");
        QTest::addColumn<bool>("refused");
        // These numbers are not the motion indexes of the other tests: 0 and 1 are both slide-ins,
        // and 2 is a roll.
        QTest::newRow("slide in, refusing") << 0 << true;
        QTest::newRow("slide in") << 1 << false;
        QTest::newRow("roll open") << 2 << false;
    }
    void slidingWindowMayRefuseInput() {
        QFETCH(int, motion);
        QFETCH(bool, refused);
        auto* edit = new QLineEdit(window);
        auto* button = new QPushButton(QStringLiteral("Go"), window);
        // Moved below the line edit so that the two do not overlap and the click lands on the
        // button. Both need show(), as children added to a visible window start hidden.
        button->move(0, 40);
        edit->show();
        button->show();
        int clicks = 0;
        connect(button, &QPushButton::clicked, this, [&] { ++clicks; });
        int closes = 0;
        struct CloseCount : QObject {
            int* count;
            explicit CloseCount(int* c) : count(c) {}
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::Close) {
                    ++*count;
                    // The close is counted, refused and kept from the window, so the motion goes
                    // on and can be checked afterwards.
                    event->ignore();
                    return true;
                }
                return false;
            }
        } closeCount(&closes);
        if (motion == 2) {
            RollOpen(tc->ctx, window, QStringLiteral("DOWN"), {});
        } else {
            SlideIn(tc->ctx, window, QStringLiteral("DOWN"), {},
                    refused ? WhileSliding::RefusesInput : WhileSliding::TakesInput);
        }
        QVERIFY(MotionRunning(window));
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("ab"));
        QTest::mouseClick(button, Qt::LeftButton);
        window->installEventFilter(&closeCount);
        // As the window manager asks for it.
        QCloseEvent close;
        // Marks the event as coming from the window system, which a close made by the program is
        // not. It is then passed to notify directly, because sendEvent would clear the mark.
        QSpontaneKeyEvent::setSpontaneous(&close);
        qApp->notify(window, &close);
        QVERIFY(MotionRunning(window));
        QCOMPARE(edit->text(), refused ? QString() : QStringLiteral("ab"));
        QCOMPARE(clicks, refused ? 0 : 1);
        QCOMPARE(closes, 1);
        QVERIFY(motionEnds(window));
        QTest::keyClicks(edit, QStringLiteral("c"));
        QTest::mouseClick(button, Qt::LeftButton);
        // A lone "c" shows that refused keys are dropped, not kept and typed in after the arrival.
        QCOMPARE(edit->text(), refused ? QStringLiteral("c") : QStringLiteral("abc"));
        QCOMPARE(clicks, refused ? 1 : 2);
        window->removeEventFilter(&closeCount);
    }

    // A motion asked for while another runs follows it: a slide-out asked
    // for during the slide-in starts from the place the slide-in reached.
    void secondMotionFollowsTheFirst() {
        StepRecorder steps(window);
        QStringList order;
        SlideIn(tc->ctx, window, QStringLiteral("LEFT"), [&] { order << "in"; });
        SlideOut(tc->ctx, window, QStringLiteral("UP"), [&] { order << "out"; });
        // A slide-out plays its sound as it starts, so silence here shows that the second motion
        // is still waiting.
        QVERIFY(tc->sound.played.isEmpty());
        // One wait covers both motions, so MotionRunning has to count the waiting one as well.
        QVERIFY(motionEnds(window));
        QCOMPARE(order, (QStringList{"in", "out"}));
        QCOMPARE(tc->sound.played, (QStringList{"ClickBg.wav", "message2.wav"}));
        QVERIFY(!window->isVisible());
        QCOMPARE(window->pos(), start);
    }

    // What waits for a slide-in runs after the slide's own end, once; with
    // no slide-in running it runs at once.
    void whatWaitsForTheArrivalRunsAfterIt() {
        QStringList order;
        WhenSlidIn(window, [&] { order << "at once"; });
        // Checked before the event loop turns, so the callback must have run inside the call
        // itself.
        QCOMPARE(order, QStringList{"at once"});
        order.clear();
        SlideIn(tc->ctx, window, QStringLiteral("UP"), [&] {
            order << "done";
            // A failed QVERIFY in here records the failure but leaves only the lambda, not the
            // test.
            QVERIFY(!SlidingIn(window));
        });
        QVERIFY(SlidingIn(window));
        WhenSlidIn(window, [&] { order << "waiting"; });
        QVERIFY(order.isEmpty());
        QVERIFY(motionEnds(window));
        QCOMPARE(order, (QStringList{"done", "waiting"}));
        QVERIFY(HasSlidIn(window));
        QCOMPARE(window->pos(), start);
    }

    void motionStopsWhenTheProgramEnds() {
        StepRecorder steps(window);
        steps.onStep = [&] {
            // A roll-close's first step keeps the full height and records nothing, so the third
            // recorded size is its fourth step. The count must stay at 3: after a stop not even
            // the full size is restored.
            if (steps.sizes.size() == 3) {
                Timing::requestStop();
            }
        };
        RollClose(tc->ctx, window, QStringLiteral("UP"));
        QVERIFY(motionEnds(window));
        QCOMPARE(steps.sizes.size(), 3);
        QVERIFY(tc->sound.played.isEmpty());
    }

    void motionStopsWhenTheWindowIsGone() {
        StepRecorder steps(window);
        // A plain pointer, because the QPointer member clears itself once the window is deleted.
        QWidget* doomed = window;
        steps.onStep = [&] {
            if (steps.places.size() == 3) {
                // Deleting the window inside its own event filter would return into a destroyed
                // object, so the deletion waits for the next turn of the event loop. With doomed
                // as context, the timer cannot fire after the window is gone.
                QTimer::singleShot(0, doomed, [doomed] { delete doomed; });
            }
        };
        SlideIn(tc->ctx, window, QStringLiteral("DOWN"));
        QVERIFY(motionEnds(window));
        QVERIFY(window.isNull());
        QCOMPARE(steps.places.size(), 3);
        // A slide-in plays its sound only at its end, which this one never reaches.
        QVERIFY(tc->sound.played.isEmpty());
    }
};

QUINTARO_TEST_MAIN(TestWindowEffects)
#include "test_window_effects.moc"

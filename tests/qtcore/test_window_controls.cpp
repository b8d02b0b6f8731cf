// The one way the window tests, the benchmarks and the grabs reach a window's controls: by
// object name, however deep, and never quietly wrong.
#include <gtest/gtest.h>

#include <QObject>
#include <QTimer>

#include "support/window_controls.h"

namespace {

using sefirune::test::Control;

// A window of nested parts: a control of the kind asked for sits two levels down, beside an
// object of another kind that bears the same name.
struct Window {
    QObject root;
    QObject* frame = new QObject(&root);
    QObject* sameNameOtherKind = new QObject(frame);
    QTimer* timer = new QTimer(frame);

    Window() {
        root.setObjectName(QStringLiteral("frmWindow"));
        frame->setObjectName(QStringLiteral("fraFrame"));
        sameNameOtherKind->setObjectName(QStringLiteral("tmrGrow"));
        timer->setObjectName(QStringLiteral("tmrGrow"));
    }
};

TEST(WindowControls, FindsTheControlOfItsKindByNameAtAnyDepth) {
    Window window;
    EXPECT_EQ(Control<QTimer>(window.root, "tmrGrow"), window.timer);
    EXPECT_EQ(Control<QObject>(window.root, "fraFrame"), window.frame);
}

TEST(WindowControlsDeathTest, AMissingControlEndsTheRunNamingIt) {
    Window window;
    EXPECT_DEATH(Control<QTimer>(window.root, "tmrShrink"),
                 "frmWindow holds no QTimer named \"tmrShrink\"");
}

TEST(WindowControlsDeathTest, TwoControlsOfOneNameEndTheRunRatherThanPickingOne) {
    Window window;
    (new QTimer(&window.root))->setObjectName(QStringLiteral("tmrGrow"));
    EXPECT_DEATH(Control<QTimer>(window.root, "tmrGrow"),
                 "frmWindow holds more than one QTimer named \"tmrGrow\"");
}

}  // namespace

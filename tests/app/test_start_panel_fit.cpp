// The start panel at the common screen sizes: with the main window maximised, no two shown
// controls of the panel overlap and each lies wholly on the panel.
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include "app/common/link_label.h"
#include "app/shell/frm_mdi.h"
#include "platform/fake/fake_platform.h"
#include "support/window_controls.h"

using sefirune::app::frmMDI;
using sefirune::platform::FakePlatform;
using sefirune::test::Control;

namespace {

// What a desktop takes from a maximised window's height: its title bar and a panel.
constexpr int kDesktopTakes = 70;

QList<QWidget*> ShownControls(const frmMDI& mdi) {
    QList<QWidget*> controls;
    const QWidget* panel = Control<QWidget>(mdi, "picMain");
    for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible()) controls << child;
    }
    return controls;
}

QString Describe(const QWidget* control) {
    const QRect r = control->geometry();
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(control->objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

}  // namespace

class StartPanelFitTest : public QObject {
    Q_OBJECT
  private slots:
    void controlsNeitherOverlapNorLeaveThePanel_data() {
        QTest::addColumn<QSize>("screenSize");  // in device pixels
        QTest::addColumn<int>("scaleFactor");
        QTest::newRow("800x600") << QSize(800, 600) << 1;
        QTest::newRow("1024x600") << QSize(1024, 600) << 1;
        QTest::newRow("1024x768") << QSize(1024, 768) << 1;
        QTest::newRow("1280x720") << QSize(1280, 720) << 1;
        QTest::newRow("1280x1024") << QSize(1280, 1024) << 1;
        QTest::newRow("1366x768") << QSize(1366, 768) << 1;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 1;
        QTest::newRow("2560x1600 at scale 2") << QSize(2560, 1600) << 2;
    }
    void controlsNeitherOverlapNorLeaveThePanel() {
        QFETCH(QSize, screenSize);
        QFETCH(int, scaleFactor);
        // The window system reports a scaled screen in device-independent pixels.
        const QSize screen = screenSize / scaleFactor;
        FakePlatform platform;
        platform.screen = {screen, 96.0};
        frmMDI mdi(platform);
        mdi.resize(screen.width(), screen.height() - kDesktopTakes);
        mdi.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mdi));

        const QList<QWidget*> controls = ShownControls(mdi);
        // The texts, the buttons, Exit and both links are always there; only pictures give way.
        QStringList needed = {"lblHarlowenBanner", "picButtonContainer", "cmdMdiExit", "Label7"};
        for (int i = 0; i < 8; ++i) needed << QStringLiteral("lblCaption(%1)").arg(i);
        for (const QString& name : needed) {
            QVERIFY2(controls.contains(Control<QWidget>(mdi, name)), qPrintable(name));
        }

        const QRect panel = Control<QWidget>(mdi, "picMain")->rect();
        for (qsizetype i = 0; i < controls.size(); ++i) {
            QVERIFY2(panel.contains(controls[i]->geometry()),
                     qPrintable(Describe(controls[i]) + QStringLiteral(" leaves the panel ") +
                                QString::number(panel.width()) + u'x' +
                                QString::number(panel.height())));
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                         qPrintable(Describe(controls[i]) + QStringLiteral(" overlaps ") +
                                    Describe(controls[j])));
            }
        }
    }

    // The pictures give way only where the screen is too narrow for them.
    void picturesStayWhereThereIsRoom_data() {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<bool>("badge");
        QTest::addColumn<bool>("tree");
        QTest::newRow("800") << 800 << false << false;
        QTest::newRow("1024") << 1024 << true << false;
        QTest::newRow("1920") << 1920 << true << true;
    }
    void picturesStayWhereThereIsRoom() {
        QFETCH(int, screenWidth);
        QFETCH(bool, badge);
        QFETCH(bool, tree);
        FakePlatform platform;
        platform.screen = {QSize(screenWidth, screenWidth * 3 / 4), 96.0};
        frmMDI mdi(platform);
        const QLabel* badgePicture = Control<QLabel>(mdi, "Picture6");
        const QLabel* treePicture = Control<QLabel>(mdi, "picTree");
        QCOMPARE(!badgePicture->isHidden(), badge);
        QCOMPARE(!treePicture->isHidden(), tree);
        // Nothing is decoded before the panel shows.
        QVERIFY(badgePicture->pixmap().isNull());
        QVERIFY(treePicture->pixmap().isNull());
        mdi.show();
        // A picture that gives way is never decoded; one that stays shows at its full size.
        QCOMPARE(!badgePicture->pixmap().isNull(), badge);
        QCOMPARE(!treePicture->pixmap().isNull(), tree);
        if (badge) QCOMPARE(badgePicture->size(), badgePicture->pixmap().size());
        if (tree) QCOMPARE(treePicture->size(), treePicture->pixmap().size());
        // Hidden behind the reading windows, the panel lets its pictures go; shown again, it
        // shows them again.
        mdi.SetStartPanelVisible(false);
        QVERIFY(badgePicture->pixmap().isNull());
        QVERIFY(treePicture->pixmap().isNull());
        mdi.SetStartPanelVisible(true);
        QCOMPARE(!badgePicture->pixmap().isNull(), badge);
        QCOMPARE(!treePicture->pixmap().isNull(), tree);
    }

    // Exit keeps its margin from the right edge of the screen wherever it goes; below the
    // button row only when the row would reach it.
    void exitKeepsItsMarginAndGoesBelowTheRowOnlyWhenCrowded_data() {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<bool>("belowRow");
        QTest::newRow("800") << 800 << true;
        QTest::newRow("1024") << 1024 << false;
        QTest::newRow("1920") << 1920 << false;
    }
    void exitKeepsItsMarginAndGoesBelowTheRowOnlyWhenCrowded() {
        QFETCH(int, screenWidth);
        QFETCH(bool, belowRow);
        FakePlatform platform;
        platform.screen = {QSize(screenWidth, screenWidth * 3 / 4), 96.0};
        frmMDI mdi(platform);
        const QRect exit = Control<QPushButton>(mdi, "cmdMdiExit")->geometry();
        const QRect row = Control<QWidget>(mdi, "picButtonContainer")->geometry();
        QCOMPARE(exit.x() + exit.width() + 8, screenWidth);  // 120 twips at 96 dpi
        if (belowRow) {
            QVERIFY(exit.top() > row.bottom());
        } else {
            QCOMPARE(exit.y(), row.y());
        }
    }
};

QTEST_MAIN(StartPanelFitTest)
#include "test_start_panel_fit.moc"

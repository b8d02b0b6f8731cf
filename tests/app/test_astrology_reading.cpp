#include <QtTest>
#include <QLabel>
#include <QPushButton>
#include "app/astrology/frm_kabbalah_astrology_display.h"
#include "app/astrology/frm_kabbalah_astrology_main.h"
#include "app/common/tree_of_life_diagram.h"
#include "test_support.h"
using namespace sefirune::test;
using sefirune::app::frmKabbalahAstrologyMain;
using sefirune::app::frmKabbalahAstrologyDisplay;
class AstrologyReadingTest : public QObject {
    Q_OBJECT
  private slots:
    void probe() {
        Suite suite;
        auto* input = suite.Open<frmKabbalahAstrologyMain>();
        input->txtName->setText("JOHN");
        input->cboDate->setCurrentIndex(20);
        input->cboMonth->setCurrentIndex(2);
        input->cboYear->setCurrentText("1975");
        QObject::connect(qApp, &QApplication::focusChanged, [](QWidget* a, QWidget* b) {
            qDebug() << "focus" << (a ? a->objectName() : "-") << "->" << (b ? b->objectName() : "-");
        });
        input->cmdProceed->click();
        auto* display = suite.Loaded<frmKabbalahAstrologyDisplay>();
        QVERIFY(display);
        qDebug() << display->picTreeOfLife->HintShown() << display->lblSphereName->text();
        QTest::qWait(100);
        qDebug() << display->picTreeOfLife->HintShown() << display->lblSphereName->text();
    }
};
QTEST_MAIN(AstrologyReadingTest)
#include "test_astrology_reading.moc"

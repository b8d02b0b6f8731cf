#pragma once
// PaintWatch: what the window benchmarks wait for, the end of the event-loop pass that
// painted a widget (or any widget inside it) named as given.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>

namespace sefirune::bench {

class PaintWatch final : public QObject {
  public:
    explicit PaintWatch(QString name) : name_(std::move(name)) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    void WaitForPaint() {
        painted_ = false;
        while (!painted_) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || painted_) return false;
        for (QObject* object = watched; object; object = object->parent()) {
            if (object->objectName() == name_) {
                painted_ = true;
                break;
            }
        }
        return false;
    }

  private:
    QString name_;
    bool painted_ = false;
};

}  // namespace sefirune::bench

#pragma once
// A label of one line of plain text: the captions and values of the result windows. A plain
// label works its size out three times over, measuring its whole text at three widths that
// come to the same size for a line that never wraps; a window of a hundred captions and
// values pays for that at its first paint. This one measures once, for its text, font and
// margins, and answers as a plain label would. A label that wraps, shows rich text or an
// access key answers as a plain label does. The measure of a text in a font is kept for every
// label of the suite: the same captions come back in every window of a reading.
#include <QFont>
#include <QLabel>
#include <QMargins>

namespace sefirune::app {

class OneLineLabel final : public QLabel {
  public:
    explicit OneLineLabel(QWidget* parent = nullptr) : QLabel(parent) {}
    OneLineLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  private:
    bool MeasuresOnce() const;

    // What measured_ was worked out for.
    struct Measure {
        QFont font;
        int alignment = 0;
        int margin = 0;
        QMargins margins;
        QSize minimum;
        QString text;
        bool operator==(const Measure&) const = default;
    };
    Measure Current() const;

    mutable Measure measuredFor_;
    mutable QSize measured_;
};

}  // namespace sefirune::app

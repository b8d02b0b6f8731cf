#pragma once
// A label that opens one of the maker's web pages when clicked, with the pointing-hand
// pointer while the mouse is over it. Tab reaches it, and Enter or Space opens the page as a
// click does; screen readers hear it as a link.
#include <QHash>
#include <QLabel>
#include <memory>

#include "common/web_pages.h"

namespace sefirune::platform {
class Platform;
}

namespace sefirune::app {

class LinkLabel final : public QLabel {
    Q_OBJECT
  public:
    LinkLabel(const QString& objectName, const QString& text, WebPage page,
              platform::Platform& platform, QWidget* parent);

    // What a click, a key or a screen reader's press does: opens the page, unless a modal
    // window is open.
    void Activate();

    // Draws the wrapped lines of even length: narrowed, by equal margins, to the least width
    // at which the text takes no more lines than at the full width.
    void KeepLinesEven() { evenLines_ = true; }

    // A label that takes the focus lays its text out as a whole document at every question
    // about its size, and layouts ask many times. A band, which draws its own lines, answers
    // them as a plain label of its text, font and margins does; every link keeps its answers
    // for all links of its text, font and margins.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

  signals:
    void clicked();

  protected:
    // The press is taken so that the release comes back here.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    int EvenWidth(int width) const;
    void PaintEvenLines();

    // The size answers of a label of one text, font, margins and kind.
    struct SizeAnswers {
        QSize hint;
        QSize minimum;
        QHash<int, int> heights;
    };
    SizeAnswers& Sizes() const;
    // A plain label of the band's text, font and margins, to answer for it.
    std::unique_ptr<QLabel> PlainLabel() const;

    bool evenLines_ = false;
    mutable int evenFor_ = -1;  // the width, font and text the even width was worked out for
    mutable QString evenKey_;
    mutable int evenWidth_ = 0;
};

// The home-business line of the main, input, result and report windows.
inline constexpr char kHomeBusinessText[] =
    "Home Business Opportunity. Start your own Internet business and make money online. Get "
    "this software fully branded for your website. Click here for more details.";

// The two advertising bands of the input and result windows: the discussion-board line
// (Label61) across the top, opening the home page, and the home-business line across the
// bottom, opening the branding offer.
LinkLabel* DiscussionBoardBand(platform::Platform& platform, QWidget* parent);
LinkLabel* HomeBusinessBand(platform::Platform& platform, QWidget* parent);

}  // namespace sefirune::app

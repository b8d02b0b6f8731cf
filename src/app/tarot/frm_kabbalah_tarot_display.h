#pragma once
// frmKabbalahTarotDisplay: the result window of the Dazavaru Dizez reading. On the left the
// Tree of Life with the reading's spheres and path lit and the path's card named on it; on
// the right three tab pages: the two spheres with their card groups, the path with its card,
// and the sun sign with the description of the sphere under the mouse.
#include <array>

#include "app/common/description_box.h"
#include "app/common/result_window.h"
#include "app/common/tree_views.h"
#include "common/reading_input.h"
#include "tarot/tarot_flow.h"

class QLabel;
class QTabWidget;

namespace sefirune::app {

class TreeOfLifeDiagram;

// The page of the path leaves the path's tarot correspondence out, its card standing beside
// the attributes.
class frmKabbalahTarotDisplay final : public ResultWindow {
    Q_OBJECT
  public:
    explicit frmKabbalahTarotDisplay(ReadingHost& host);

    // Places the window and selects the first page.
    void Load() override;

    // Marks the reading on the Tree and fills the pages made so far: spheres, path, sign,
    // then the cards with their pictures and meanings. The reading is kept, with its input,
    // for the report and for the pages made later. (The text boxes lay their texts out when
    // they are first shown.)
    void ShowTarotReading(const tarot::TarotReadingValue& value);

    // cmdBack and File > "&Back": the input window comes back at the top with its values,
    // this window goes.
    void Back();
    // cmdPrint and File > "Print": the report window opens in this window's place.
    void Print();

    const ReadingInput& Input() const { return shown_.input; }
    store::RecordedInput ShownInput() const override;
    Working ShownWorking() const override;
    bool HasPicture() const override { return true; }
    QImage SharePicture(PictureSize size) const override;
    TreeOfLifeDiagram& Diagram() const { return *treeDiagram_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    static constexpr int kSpheresPage = 0;
    static constexpr int kPathPage = 1;
    static constexpr int kSunSignPage = 2;
    static constexpr int kPageCount = 3;

    // A sphere's fields with the card of its page.
    struct SpherePage : SphereView {
        QLabel* cardName;
        QLabel* cardPicture;
        DescriptionBox* cardDesc;
    };

    // Makes a page's controls, once, and shows the reading on them if there is one.
    void BuildPage(int index);
    // Shows the reading on a page that is built.
    void ShowPage(int index);
    // Moving the mouse over these empties the description of the hovered sphere.
    void EmptyDescriptionOnMove(const QList<QWidget*>& areas);
    void FillSpheresPage(QWidget* page);
    void FillPathPage(QWidget* page);
    void FillSunSignPage(QWidget* page);
    SpherePage SphereBlock(const QString& which, const QString& cardHeading, QWidget* parent);

    void ClearHoveredSphere();

    // The controls, each with its object name beside it. The second and third pages' are made
    // when their page is first wanted (shown, or hovered for the third): null until then.
    TreeOfLifeDiagram* treeDiagram_;  // picTreeOfLife
    QTabWidget* tabs_;                // SSTab1
    // Page 1: lblOneSphereHead, txtOneSphereDesc, ... lbSephirothSOneCardName,
    // PicOneSephirothsCard, txtOneSephriothCardDesc, and the same with "Two".
    SpherePage sphereOne_{};
    SpherePage sphereTwo_{};
    // Page 2.
    PathView path_;                           // lblPathName, lblHebrewLetter, ...
    DescriptionBox* pathText_ = nullptr;      // txtPathDecs
    QLabel* pathCardName_ = nullptr;          // lblPathsCardName
    QLabel* pathCardPicture_ = nullptr;       // picPathsCard
    DescriptionBox* pathCardText_ = nullptr;  // txtAboutYourPathsCards
    // Page 3.
    QLabel* hoveredSphereName_ = nullptr;  // lblSphereName
    QLabel* hoveredSphereText_ = nullptr;  // lblSphereDesc
    QLabel* signPathName_ = nullptr;       // lblLiesPathName
    QLabel* signName_ = nullptr;           // lblSunSignName
    QLabel* signText_ = nullptr;           // lblSunSignDesc

    tarot::TarotReadingValue shown_{};
    QWidget* sunSignPage_ = nullptr;
    std::array<QWidget*, kPageCount> pages_{};
    std::array<bool, kPageCount> built_{};
};

}  // namespace sefirune::app

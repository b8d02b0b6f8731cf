#pragma once
// frmKabbalahAstrologyDisplay: the result window of the Duzuvuvu Ruzezovod reading. On the left
// the Tree of Life with the reading's sign, spheres and path lit; on the right "Detailed
// Reading", three panels that open and close on 30 ms timers (the two spheres, the path, the
// sun sign) over the hover area, which shows the sphere the mouse or the keyboard focus was
// last on.
#include <array>
#include <optional>

#include "app/common/description_box.h"
#include "app/common/geometry.h"
#include "app/common/result_window.h"
#include "app/common/tree_views.h"
#include "astrology/astrology_flow.h"
#include "common/reading_input.h"

class QGroupBox;
class QLabel;
class QTimer;
class QToolButton;
class QVBoxLayout;

namespace sefirune::app {

class TreeOfLifeDiagram;

class frmKabbalahAstrologyDisplay final : public ResultWindow {
    Q_OBJECT
  public:
    // The panels, from the top.
    enum Panel { SpherePanel = 0, PathPanel = 1, SunSignPanel = 2 };
    static constexpr int kPanelCount = 3;
    // Heights in twips: a collapsed panel shows its header strip only.
    static constexpr int kCollapsedHeight = 420;
    static constexpr int kPanelStep = 240;
    static constexpr int kTimerInterval = 30;  // ms

    explicit frmKabbalahAstrologyDisplay(ReadingHost& host);

    // Fills the window with the reading of the sign, in the order the reading is told: the
    // sign's label, the first sphere and the path's line, the first sphere's panel, the
    // second sphere and its panel, the path's panel, the sun sign's panel. Keeps the reading
    // with its input for the report.
    void ShowAstrologyReading(const astrology::AstrologyReadingValue& value);

    // The arrows: the down arrow expands its panel (and collapses the two others), the up
    // arrow collapses it.
    void ExpandPanel(Panel panel);
    void CollapsePanel(Panel panel);

    // cmdBack and File > "&Back": the input window comes back at the top, this window goes.
    void Back();
    // cmdPrint and File > "Print": the report window opens in this window's place.
    void Print();

    // A panel's height and top in twips, as the timers left them.
    int PanelHeight(Panel panel) const;
    int PanelTop(Panel panel) const;
    QWidget* PanelWidget(Panel panel) const;
    QToolButton* DownArrow(Panel panel) const;
    QToolButton* UpArrow(Panel panel) const;
    QTimer* GrowTimer(Panel panel) const;
    QTimer* ShrinkTimer(Panel panel) const;

    // The input of the reading shown; before the first, the input of no reading.
    const ReadingInput& Input() const;
    store::RecordedInput ShownInput() const override { return Recorded(Input()); }
    Working ShownWorking() const override;
    bool HasPicture() const override { return true; }
    QImage SharePicture(PictureSize size) const override;

    // The Tree of Life with the reading marked on it.
    TreeOfLifeDiagram& Diagram() const { return *treeDiagram_; }

  private:
    struct PanelState {
        QWidget* panel = nullptr;
        QWidget* body = nullptr;
        QToolButton* down = nullptr;
        QToolButton* up = nullptr;
        QTimer* grow = nullptr;
        QTimer* shrink = nullptr;
        int top = 0;  // twips, in the "Detailed Reading" frame
        int height = kCollapsedHeight;
    };

    QWidget* BuildPanel(Panel panel, const QString& header, const char* downName,
                        const char* upName, QWidget* body);
    QWidget* BuildSpherePanelBody();
    QWidget* BuildPathPanelBody();
    QWidget* BuildSunSignPanelBody();
    SphereView BuildSphereSection(const char* prefix, QWidget* parent, QVBoxLayout* into);

    // One tick of a panel's grow or shrink timer.
    void GrowTick(Panel panel);
    void ShrinkTick(Panel panel);
    // Starts one of the panel's timers and stops its other one, so that the panel settles
    // in the state its visible arrow shows. A running timer is left as it runs.
    void StartPanelTimer(Panel panel, bool grow);
    void ShowArrow(Panel panel, bool expanded);
    void PlacePanels();

    // A rectangle of the window's twips in its pixels.
    QRect Twips(int left, int top, int width, int height) const {
        return TwipsToPixels(QRect(left, top, width, height), *this);
    }

    // The controls, each with its object name beside it.
    QGroupBox* treeFrame_;            // fraTreeOfLife
    QGroupBox* readingFrame_;         // fraDetailedReading
    TreeOfLifeDiagram* treeDiagram_;  // picTreeOfLife

    // The two sections of the sphere panel: lblOneSphereHead, txtOneSphereDesc, ...
    // lblOneMetal, and the same with "Two".
    SphereView firstSphere_;
    SphereView secondSphere_;

    // The path panel: lblPathName, lblHebrewLetter, ... lblElement, and its description.
    PathView path_;
    QLabel* pathDescription_;  // lblPathDecs

    QLabel* sunSignName_;         // lblSunSignName
    QLabel* sunSignDescription_;  // lblSunSignDesc
    QLabel* sunSignPath_;         // lblLiesPathName

    // The hover area: the sphere the mouse or the keyboard was last on.
    QLabel* hoveredSphereName_;         // lblSphereName
    QLabel* hoveredSphereDescription_;  // lblSphereDesc

    std::array<PanelState, kPanelCount> panels_;
    std::optional<astrology::AstrologyReadingValue> reading_;
};

}  // namespace sefirune::app

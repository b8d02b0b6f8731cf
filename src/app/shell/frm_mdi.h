#pragma once
// frmMDI: the frame of the suite. Its client area holds the reading windows as child
// windows; while none is open the start panel picMain covers it and offers the four
// readings. Its menu bar shows the active child's menus, or its own when no child is active.
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>

#include "app/common/reading_host.h"
#include "common/readings.h"

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;

namespace sefirune::app {

class LinkLabel;

using sefirune::kReadingCount;
using sefirune::Reading;

class frmMDI final : public QMainWindow, public ReadingHost {
    Q_OBJECT
  public:
    explicit frmMDI(platform::Platform& platform);
    ~frmMDI() override;

    // Unloads every loaded reading window in the fixed order, hides the start panel and opens
    // a fresh input window of the reading. Ignored while a modal window is open.
    void OpenReading(Reading reading);

    // Unloads every loaded reading window, in the order they were loaded.
    void UnloadReadingWindows();

    bool IsStartPanelVisible() const;

    // ReadingHost
    platform::Platform& Platform() const override { return platform_; }
    ReadingWindow* LoadedWindow(const QString& formName) const override;
    QList<ReadingWindow*> LoadedWindows() const override;
    bool IsLoaded(const ReadingWindow* window) const override;
    void LoadWindow(ReadingWindow* window) override;
    void ShowWindow(ReadingWindow* window) override;
    void WindowUnloaded(ReadingWindow* window) override;
    void SetStartPanelVisible(bool visible) override;
    bool PanelHiddenByOtherThan(const ReadingWindow* window) const override;
    void ShowAbout() override;
    const ReadingDescriptor* Describe(Reading reading) const override;
    store::PeopleBook& Book() override;
    void OpenPeople() override;
    ResultWindow* ReadFor(const store::RecordedInput& input) override;
    void AddToPeopleBook(ResultWindow& result) override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateStartPanel();
    void CreateMenus();
    void LayOutStartPanel();
    void SetCaptionUnderline(int index, bool underlined);
    // Puts the active, visible child's menus in the menu bar, or the main window's own.
    void UpdateMenus(const ReadingWindow* leaving = nullptr);

    platform::Platform& platform_;

    // The controls, each with its object name beside it.
    QMdiArea* windowArea_;                                    // mdiArea
    QWidget* startPanel_;                                     // picMain
    std::array<QLabel*, 8> startCaptions_;                    // lblCaption(0) .. lblCaption(7)
    QWidget* readingButtonRow_;                               // picButtonContainer
    std::array<QPushButton*, kReadingCount> readingButtons_;  // cmdSelectOption(0) .. (3)
    QPushButton* exitButton_;                                 // cmdMdiExit
    LinkLabel* bannerLink_;                                   // lblHarlowenBanner
    LinkLabel* badgeLink_;                                    // Picture6
    LinkLabel* homeBusinessLink_;                             // Label7
    QLabel* treePicture_;                                     // picTree, a decoration

    QList<QPointer<ReadingWindow>> loadedWindows_;  // in load order
    QList<QAction*> ownMenuActions_;
    std::size_t lastOpened_ = 0;  // the reading whose button the start panel's focus goes to
    // The People book, made when it is first used: nothing of it is read at start.
    std::unique_ptr<store::PeopleBook> book_;
};

}  // namespace sefirune::app

#include "app/shell/frm_mdi.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRect>
#include <algorithm>
#include <future>

#include "app/about/frm_about.h"
#include "app/common/controls.h"
#include "app/common/focus_ring.h"
#include "app/common/geometry.h"
#include "app/common/help_menus.h"
#include "app/common/input_window.h"
#include "app/common/link_label.h"
#include "app/common/people_menu.h"
#include "app/common/reading_window.h"
#include "app/common/result_window.h"
#include "app/people/frm_people.h"
#include "app/pictures/pictures.h"
#include "app/shell/reading_windows.h"
#include "app/shell/start_application.h"
#include "platform/platform.h"
#include "store/people_book.h"

namespace sefirune::app {
namespace {

constexpr const char* kCaptionTexts[8] = {
    "Welcome to Zorvane Sefirune",
    "This is Harlowen's first comprehensive Kabbalah suite of softwares. The Tree of Life has "
    "always been a symbol of Jewish mysticism. Harlowen helps you through this journey by "
    "giving you a combination of different Kabbalah softwares",
    "Zorvane Sefirune comprises of the following softwares",
    nullptr,  // the four readings' names, from their descriptors
    nullptr,
    nullptr,
    nullptr,
    "Click on the program of your choice to know more about Kabbalah",
};

// The order in which OpenReading unloads the reading windows: the reports, then the input
// windows, then the result windows, each in the readings' order.
QStringList UnloadOrder() {
    QStringList order;
    for (const auto formName :
         {&ReadingDescriptor::reportFormName, &ReadingDescriptor::inputFormName,
          &ReadingDescriptor::resultFormName}) {
        for (const ReadingDescriptor& reading : InstalledReadings()) {
            if (const char* name = reading.*formName) order << QLatin1String(name);
        }
    }
    return order;
}

constexpr QColor kGold(0xff, 0xd7, 0x6a);
constexpr QColor kNightBlue(0x14, 0x16, 0x5c);
constexpr QColor kPaleGold(0xff, 0xea, 0xaa);

// The start panel's measures, in pixels.
constexpr int kTextWidth = 860;          // the widest the texts run
constexpr int kBannerWidth = 900;        // the widest the banner runs
constexpr int kTextMargin = 20;          // the least room left and right of a text
constexpr int kNarrowestText = 440;      // the introduction is not narrowed below this
constexpr int kPictureMargin = 24;       // the pictures' distance from the panel's left edge
constexpr int kPictureClearance = 12;    // the least room between a picture or Exit and text
constexpr int kShortScreenHeight = 700;  // below this the panel is laid out tighter

// Vertical room between the start panel's rows. A short screen gets the tight set, so that
// everything down to the offer line stays on a maximised window.
struct PanelSpacing {
    int belowBanner;
    int belowCaption;     // after the heading, the introduction, the list heading, the invitation
    int betweenReadings;  // after each reading caption
    int aboveReadings;    // extra room before the first reading caption
    int aboveButtons;     // extra room before the button row
    int belowExit;        // between the button row and an Exit placed below it, and below that
    int aboveOffer;       // between the button row and the offer line
};
constexpr PanelSpacing kRoomySpacing{40, 22, 12, 6, 12, 12, 36};
constexpr PanelSpacing kTightSpacing{14, 12, 6, 2, 6, 8, 16};

QRect Widened(const QRect& rect, int by) {
    return rect.adjusted(-by, -by, by, by);
}

// True when the control keeps kPictureClearance from every shown control of the list.
bool ClearOf(const QWidget* control, const QList<QWidget*>& others) {
    const QRect zone = Widened(control->geometry(), kPictureClearance);
    for (const QWidget* other : others) {
        if (other != control && !other->isHidden() && zone.intersects(other->geometry())) {
            return false;
        }
    }
    return true;
}

// Caption labels 3..6 open readings 0..3.
constexpr int kFirstReadingCaption = 3;
constexpr int kLastReadingCaption = 6;

bool IsReadingCaption(int index) {
    return index >= kFirstReadingCaption && index <= kLastReadingCaption;
}

QString IndexedName(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// The start panel: its backdrop, stretched over the whole panel as it is painted (only the
// exposed part is drawn, and no stretched copy is kept), and its pictures. The backdrop's
// decoding starts on a worker thread as the panel is made, alongside the laying out of the
// texts, and is collected at the first paint; the pictures are decoded as the panel shows.
// While the panel is hidden behind the reading windows, the backdrop and the pictures are let
// go.
class StartPanel final : public QWidget {
  public:
    StartPanel()
        : decoding_(std::async(std::launch::async, [ratio = devicePixelRatio()] {
              return UiImage(UiPicture::StartBackground, ratio);
          })) {}

    // Shows the picture on the label whenever the panel and the label are shown.
    void AddPicture(QLabel* label, UiPicture picture) {
        pictures_.append({label, picture});
        if (isVisible()) ShowPictures();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (backdrop_.isNull()) {
            backdrop_ = decoding_.valid() ? decoding_.get()
                                          : UiImage(UiPicture::StartBackground, devicePixelRatio());
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), backdrop_);
    }
    void showEvent(QShowEvent*) override { ShowPictures(); }
    void hideEvent(QHideEvent*) override {
        if (decoding_.valid()) decoding_.wait();
        decoding_ = {};
        backdrop_ = QImage();
        for (const Picture& picture : pictures_) picture.label->setPixmap(QPixmap());
    }

  private:
    struct Picture {
        QLabel* label;
        UiPicture picture;
    };

    void ShowPictures() {
        for (const Picture& picture : pictures_) {
            if (!picture.label->isHidden() && picture.label->pixmap().isNull()) {
                picture.label->setPixmap(
                    UiPixmap(picture.picture, picture.label->devicePixelRatio()));
            }
        }
    }

    std::future<QImage> decoding_;
    QImage backdrop_;
    QList<Picture> pictures_;
};

}  // namespace

frmMDI::frmMDI(platform::Platform& platform) : platform_(platform) {
    // Before any control is made, so that each is polished once, with the focus ring.
    InstallFocusRingStyle();
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(SuiteCaption());
    setFont(QFont(QLatin1String(kCaptionFontFamily), font().pointSize()));

    windowArea_ = new QMdiArea;
    windowArea_->setObjectName(QStringLiteral("mdiArea"));
    windowArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    windowArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    windowArea_->setBackground(kNightBlue);
    connect(windowArea_, &QMdiArea::subWindowActivated, this, [this] { UpdateMenus(); });

    CreateStartPanel();

    // The start panel lies over the client area in the same cell, so hiding it uncovers
    // the child windows.
    auto* client = new QWidget;
    client->setObjectName(QStringLiteral("clientArea"));
    auto* stack = new QGridLayout(client);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(windowArea_, 0, 0);
    stack->addWidget(startPanel_, 0, 0);
    startPanel_->raise();
    setCentralWidget(client);

    CreateMenus();
    AwaitFontConfiguration();
    LayOutStartPanel();
    // The keyboard starts on the first reading, not nowhere.
    readingButtons_[0]->setFocus(Qt::OtherFocusReason);
}

frmMDI::~frmMDI() {
    // The client area reports activations while it is taken down; the menus are gone then.
    windowArea_->disconnect(this);
}

void frmMDI::CreateStartPanel() {
    startPanel_ = new StartPanel;
    startPanel_->setObjectName(QStringLiteral("picMain"));
    // Light text on the night-blue backdrop.
    QPalette text = startPanel_->palette();
    text.setColor(QPalette::WindowText, QColor(0xf4, 0xea, 0xd0));
    startPanel_->setPalette(text);
    startPanel_->setMouseTracking(true);
    startPanel_->installEventFilter(this);

    bannerLink_ = DiscussionBoardBand(platform_, startPanel_);
    bannerLink_->setObjectName(QStringLiteral("lblHarlowenBanner"));

    badgeLink_ = new LinkLabel(QStringLiteral("Picture6"), QStringLiteral("Harlowen"),
                               WebPage::Home, platform_, startPanel_);
    badgeLink_->setWordWrap(false);

    // The two pictures are decoded once the layout has shown that they have room, and only
    // while the panel is shown.
    treePicture_ = new QLabel(startPanel_);
    treePicture_->setObjectName(QStringLiteral("picTree"));
    treePicture_->setAccessibleName(QStringLiteral("Tree of Life"));

    for (int i = 0; i < 8; ++i) {
        const char* caption =
            IsReadingCaption(i)
                ? InstalledReadings()[static_cast<std::size_t>(i - kFirstReadingCaption)].Name()
                : kCaptionTexts[i];
        auto* label = new QLabel(QLatin1String(caption), startPanel_);
        NameControl(label, IndexedName("lblCaption", i), label->text());
        label->setAlignment(Qt::AlignCenter);
        QFont font = label->font();
        QPalette colours = label->palette();
        switch (i) {
            case 0:
                font.setPointSizeF(font.pointSizeF() * 2.4);
                font.setBold(true);
                colours.setColor(QPalette::WindowText, kGold);
                break;
            case 1:
                label->setWordWrap(true);
                break;
            case 2:
                font.setBold(true);
                break;
            case 7:
                colours.setColor(QPalette::WindowText, kPaleGold);
                break;
            default:
                font.setPointSizeF(font.pointSizeF() * 1.7);
                font.setBold(true);
                colours.setColor(QPalette::WindowText, kPaleGold);
                label->setCursor(PointingHandCursor());
                // Tracked so that hovering reaches the panel's handler below.
                label->setMouseTracking(true);
                label->installEventFilter(this);
        }
        label->setFont(font);
        label->setPalette(colours);
        startCaptions_[static_cast<std::size_t>(i)] = label;
    }

    readingButtonRow_ = new QWidget(startPanel_);
    readingButtonRow_->setObjectName(QStringLiteral("picButtonContainer"));
    auto* buttons = new QHBoxLayout(readingButtonRow_);
    buttons->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < static_cast<int>(kReadingCount); ++i) {
        const ReadingDescriptor& reading = InstalledReadings()[static_cast<std::size_t>(i)];
        auto* button = new QPushButton(QLatin1String(reading.buttonText), readingButtonRow_);
        NameControl(button, IndexedName("cmdSelectOption", i), button->text());
        button->setIcon(UiPixmap(reading.emblem, button->devicePixelRatio()));
        button->setIconSize(QSize(48, 48));
        button->setEnabled(reading.makeInputWindow != nullptr);
        button->setAutoDefault(true);  // Enter presses it while it has the focus, as Space does
        connect(button, &QPushButton::clicked, this,
                [this, which = reading.reading] { OpenReading(which); });
        buttons->addWidget(button);
        readingButtons_[static_cast<std::size_t>(i)] = button;
    }

    exitButton_ = new QPushButton(QStringLiteral("&Exit"), startPanel_);
    NameControl(exitButton_, QStringLiteral("cmdMdiExit"), exitButton_->text());
    exitButton_->setAutoDefault(true);
    connect(exitButton_, &QPushButton::clicked, this, &QWidget::close);

    homeBusinessLink_ = new LinkLabel(QStringLiteral("Label7"), QLatin1String(kHomeBusinessText),
                                      WebPage::BrandingOffer, platform_, startPanel_);
    homeBusinessLink_->setAlignment(Qt::AlignCenter);
    QPalette offerColours = homeBusinessLink_->palette();
    offerColours.setColor(QPalette::WindowText, kPaleGold);
    homeBusinessLink_->setPalette(offerColours);
}

void frmMDI::CreateMenus() {
    auto* file = new QMenu(QStringLiteral("&File"), this);
    file->setObjectName(QStringLiteral("mnuFile"));
    auto* exit = file->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("mnuFileExit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);
    ownMenuActions_ = QList<QAction*>{file->menuAction()} +
                      HelpMenuEntries(this, *this, UpdateItemCaption::AccessKeyU);
    ownMenuActions_ << PeopleMenuEntry(this, *this, nullptr);
    menuBar()->setObjectName(QStringLiteral("menuBar"));
    menuBar()->addActions(ownMenuActions_);
}

// Horizontal places follow the load rules, worked out on the width of the whole screen;
// the vertical order is the panel's own. The two pictures on the left give way to the centred
// texts: each stays only where it clears them, and Exit drops below the button row when the
// row reaches it.
void frmMDI::LayOutStartPanel() {
    const platform::ScreenMetrics screen = platform_.Screen();
    const int screenWidth = screen.pixels.width();
    const PanelSpacing& spacing =
        screen.pixels.height() < kShortScreenHeight ? kTightSpacing : kRoomySpacing;
    const auto centred = [screenWidth](QWidget* control, int top) {
        control->move((screenWidth - control->width()) / 2, top);
    };
    const auto fitWidth = [](QLabel* label, int width) {
        label->resize(width, label->heightForWidth(width));
    };
    const int textWidth = std::min(kTextWidth, screenWidth - 2 * kTextMargin);

    // 1. The banner.
    fitWidth(bannerLink_, std::min(kBannerWidth, screenWidth - 2 * kTextMargin));
    centred(bannerLink_, 0);
    int top = bannerLink_->height() + spacing.belowBanner;

    // The badge stands left of the heading and the introduction. It keeps its place when the
    // heading clears it and the introduction, narrowed to clear it too, stays readable;
    // otherwise it goes.
    badgeLink_->resize(UiPictureSize(UiPicture::StartPicture6));
    badgeLink_->move(kPictureMargin, top);
    QLabel* heading = startCaptions_[0];
    heading->adjustSize();
    const int besideBadge =
        screenWidth - 2 * (badgeLink_->x() + badgeLink_->width() + kPictureClearance);
    const bool badgeFits = heading->width() <= besideBadge && besideBadge >= kNarrowestText;
    const int introductionWidth = badgeFits ? std::min(textWidth, besideBadge) : textWidth;

    // 2. The button row, below the captions; 3. the captions.
    for (std::size_t i = 0; i < startCaptions_.size(); ++i) {
        QLabel* label = startCaptions_[i];
        if (i == 1) {
            fitWidth(label, introductionWidth);
        } else {
            label->adjustSize();
        }
        centred(label, top);
        top += label->height() + (IsReadingCaption(static_cast<int>(i)) ? spacing.betweenReadings
                                                                        : spacing.belowCaption);
        if (i == 2) top += spacing.aboveReadings;
    }
    readingButtonRow_->adjustSize();
    centred(readingButtonRow_, top + spacing.aboveButtons);
    const QRect buttonRow = readingButtonRow_->geometry();

    // 4. Exit, 120 twips from the right edge of the screen: beside the button row, or below
    // it when the row would reach it.
    exitButton_->adjustSize();
    const int exitLeft =
        screenWidth - (exitButton_->width() + TwipsToPixels(120, screen.logicalDpi));
    exitButton_->move(exitLeft, buttonRow.y());
    if (Widened(exitButton_->geometry(), kPictureClearance).intersects(buttonRow)) {
        exitButton_->move(exitLeft, buttonRow.bottom() + 1 + spacing.belowExit);
    }

    fitWidth(homeBusinessLink_, textWidth);
    centred(homeBusinessLink_, buttonRow.bottom() + 1 + spacing.aboveOffer);
    if (Widened(homeBusinessLink_->geometry(), kPictureClearance)
            .intersects(exitButton_->geometry())) {
        centred(homeBusinessLink_, exitButton_->y() + exitButton_->height() + spacing.belowExit);
    }

    // The pictures last, against everything else placed: the badge where the checks above let
    // it stay, the Tree below it (or in its place) where the left margin has room for it.
    QList<QWidget*> placed = {bannerLink_, readingButtonRow_, exitButton_, homeBusinessLink_};
    for (QLabel* label : startCaptions_) placed << label;
    badgeLink_->setVisible(badgeFits && ClearOf(badgeLink_, placed));
    treePicture_->resize(UiPictureSize(UiPicture::StartTree));
    treePicture_->move(kPictureMargin,
                       badgeLink_->isHidden()
                           ? badgeLink_->y()
                           : badgeLink_->y() + badgeLink_->height() + kPictureMargin);
    treePicture_->setVisible(ClearOf(treePicture_, placed));
    auto* panel = static_cast<StartPanel*>(startPanel_);
    panel->AddPicture(badgeLink_, UiPicture::StartPicture6);
    panel->AddPicture(treePicture_, UiPicture::StartTree);
}

void frmMDI::OpenReading(Reading reading) {
    const InstalledReadingList& readings = InstalledReadings();
    const auto found = std::find_if(readings.begin(), readings.end(),
                                    [reading](const auto& r) { return r.reading == reading; });
    // Nothing is unloaded under an open modal window: its caller may be one of the windows.
    if (found == readings.end() || !found->makeInputWindow || platform_.IsModalOpen()) return;
    static const QStringList kUnloadOrder = UnloadOrder();
    for (const QString& formName : kUnloadOrder) {
        if (ReadingWindow* window = LoadedWindow(formName)) window->Unload();
    }
    lastOpened_ = static_cast<std::size_t>(found - readings.begin());
    SetStartPanelVisible(false);
    ReadingWindow* input = found->makeInputWindow(*this);
    LoadWindow(input);
    ShowWindow(input);
}

void frmMDI::UnloadReadingWindows() {
    const auto windows = loadedWindows_;
    for (const auto& window : windows) {
        if (window) window->Unload();
    }
}

bool frmMDI::IsStartPanelVisible() const {
    return !startPanel_->isHidden();
}

ReadingWindow* frmMDI::LoadedWindow(const QString& formName) const {
    for (const auto& window : loadedWindows_) {
        if (window && window->objectName() == formName) return window;
    }
    return nullptr;
}

QList<ReadingWindow*> frmMDI::LoadedWindows() const {
    QList<ReadingWindow*> windows;
    for (const auto& window : loadedWindows_) {
        if (window) windows << window;
    }
    return windows;
}

bool frmMDI::IsLoaded(const ReadingWindow* window) const {
    return window && std::any_of(loadedWindows_.begin(), loadedWindows_.end(),
                                 [window](const auto& loaded) { return loaded == window; });
}

void frmMDI::LoadWindow(ReadingWindow* window) {
    loadedWindows_.append(window);
    windowArea_->addSubWindow(window);
    window->Load();
}

void frmMDI::ShowWindow(ReadingWindow* window) {
    // The window's own focus field is named before it shows: activation then hands the focus
    // there, not to the first control of the window's focus chain (the Tree of Life, whose
    // focus would count as a hover).
    window->FocusOnShow()->setFocus();
    window->show();
    windowArea_->setActiveSubWindow(window);
    UpdateMenus();
}

void frmMDI::WindowUnloaded(ReadingWindow* window) {
    loadedWindows_.removeAll(window);
    UpdateMenus(window);
}

void frmMDI::SetStartPanelVisible(bool visible) {
    const bool appears = visible && startPanel_->isHidden();
    startPanel_->setVisible(visible);
    // Back on the panel, the keyboard starts from the reading the user last opened.
    if (appears) readingButtons_[lastOpened_]->setFocus(Qt::OtherFocusReason);
}

void frmMDI::ShowAbout() {
    if (platform_.IsModalOpen()) return;
    const platform::Platform::ModalScope modal(platform_);
    // On the heap: if the main window goes while About is open, About goes with it.
    QPointer<frmAbout> about = new frmAbout(platform_, this);
    about->exec();
    delete about.data();
}

bool frmMDI::PanelHiddenByOtherThan(const ReadingWindow* window) const {
    for (const QPointer<ReadingWindow>& loaded : loadedWindows_) {
        if (loaded && loaded != window && loaded->isVisible()) {
            return true;
        }
    }
    return false;
}

const ReadingDescriptor* frmMDI::Describe(Reading reading) const {
    for (const ReadingDescriptor& described : InstalledReadings()) {
        if (described.reading == reading) return &described;
    }
    return nullptr;
}

store::PeopleBook& frmMDI::Book() {
    if (!book_) {
        // The People window lists everyone before the whole file is checked, and checks it
        // right after its first paint.
        store::BookOptions options;
        options.checkOnOpen = false;
        book_ = std::make_unique<store::PeopleBook>(store::DefaultBookPath(), options);
    }
    return *book_;
}

void frmMDI::OpenPeople() {
    if (platform_.IsModalOpen()) return;
    auto* people = qobject_cast<frmPeople*>(LoadedWindow(QLatin1String(frmPeople::kFormName)));
    if (!people) {
        people = new frmPeople(*this, Book());
        LoadWindow(people);
        if (!IsLoaded(people)) return;
    }
    SetStartPanelVisible(false);
    ShowWindow(people);
}

ResultWindow* frmMDI::ReadFor(const store::RecordedInput& input) {
    const ReadingDescriptor* described = Describe(input.kind);
    if (!described || platform_.IsModalOpen()) return nullptr;
    OpenReading(input.kind);
    auto* entry = qobject_cast<InputWindow*>(LoadedWindow(QLatin1String(described->inputFormName)));
    if (!entry) return nullptr;
    entry->EnterAndProceed(input.request);
    auto* result =
        qobject_cast<ResultWindow*>(LoadedWindow(QLatin1String(described->resultFormName)));
    return result && result->isVisible() ? result : nullptr;
}

void frmMDI::AddToPeopleBook(ResultWindow& result) {
    const QPointer<ResultWindow> shown(&result);
    const auto tell = [this, &shown](const QString& text, platform::MessageIcon icon) {
        platform_.ShowMessage(shown ? static_cast<QWidget*>(shown.data()) : this, text, icon,
                              platform::MessageButtons::Ok);
    };
    if (result.IsRecorded()) {
        tell(QStringLiteral("This reading is already in the People book."),
             platform::MessageIcon::Information);
        return;
    }
    const store::RecordedInput input = result.ShownInput();
    const store::PersonDetails person = store::PersonFromInput(input);
    const store::BookResult<store::PeopleBook::Found> found = Book().FindOrAddPerson(person);
    if (!found.ok()) {
        tell(found.reason, platform::MessageIcon::Critical);
        return;
    }
    const store::BookResult<qint64> recorded = Book().RecordReading(found.value.id, input);
    if (!recorded.ok()) {
        tell(recorded.reason, platform::MessageIcon::Critical);
        return;
    }
    result.MarkRecorded();
    if (auto* people =
            qobject_cast<frmPeople*>(LoadedWindow(QLatin1String(frmPeople::kFormName)))) {
        people->Refresh();
    }
    const QString name = store::FullName(person);
    tell(found.value.added
             ? QStringLiteral("%1 is now in the People book, with this reading in their journal.")
                   .arg(name)
             : QStringLiteral("This reading is now in the journal of %1.").arg(name),
         platform::MessageIcon::Information);
}

void frmMDI::UpdateMenus(const ReadingWindow* leaving) {
    const auto* active = qobject_cast<ReadingWindow*>(windowArea_->activeSubWindow());
    const bool childMenus =
        active && active != leaving && active->isVisible() && !active->MenuActions().isEmpty();
    const QList<QAction*>& wanted = childMenus ? active->MenuActions() : ownMenuActions_;
    QMenuBar* bar = menuBar();
    if (bar->actions() == wanted) return;
    for (QAction* action : bar->actions()) bar->removeAction(action);
    bar->addActions(wanted);
}

void frmMDI::SetCaptionUnderline(int index, bool underlined) {
    QLabel* label = startCaptions_[static_cast<std::size_t>(index)];
    if (label->font().underline() == underlined) return;
    QFont font = label->font();
    font.setUnderline(underlined);
    label->setFont(font);
}

bool frmMDI::eventFilter(QObject* watched, QEvent* event) {
    if (watched == startPanel_ && event->type() == QEvent::MouseMove) {
        // Moves over the reading captions arrive here too: they track the mouse and pass the
        // moves on to the panel.
        const QPoint position = static_cast<QMouseEvent*>(event)->position().toPoint();
        QWidget* under = startPanel_->childAt(position);
        if (!under) {
            for (int i = 0; i <= kLastReadingCaption; ++i) SetCaptionUnderline(i, false);
        }
        for (int i = kFirstReadingCaption; i <= kLastReadingCaption; ++i) {
            if (under == startCaptions_[static_cast<std::size_t>(i)]) SetCaptionUnderline(i, true);
        }
        return false;
    }
    for (int i = kFirstReadingCaption; i <= kLastReadingCaption; ++i) {
        QLabel* label = startCaptions_[static_cast<std::size_t>(i)];
        if (watched != label) continue;
        if (event->type() == QEvent::MouseButtonPress) return true;
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton &&
                label->rect().contains(mouse->position().toPoint())) {
                OpenReading(static_cast<Reading>(i - kFirstReadingCaption));
            }
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMDI::closeEvent(QCloseEvent* event) {
    // The suite does not end under an open modal window: its caller would go with it.
    if (platform_.IsModalOpen()) {
        event->ignore();
        return;
    }
    CloseAllAndEnd(this);
    event->accept();
}

}  // namespace sefirune::app

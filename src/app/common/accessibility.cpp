#include "app/common/accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "app/common/description_box.h"
#include "app/common/link_label.h"
#include "app/common/report_preview.h"
#include "app/common/tree_of_life_diagram.h"

namespace sefirune::app {
namespace {

// Dynamic properties: they let the factory recognise widgets of Qt's own classes.
constexpr char kHiddenProperty[] = "sefiruneHiddenFromScreenReaders";
constexpr char kExpandedProperty[] = "sefirunePanelExpanded";

bool IsHidden(const QObject* object) {
    return object && object->property(kHiddenProperty).toBool();
}

// A label that opens a web page: announced as a link, pressed as a click presses it.
class LinkAccessible final : public QAccessibleWidget {
  public:
    explicit LinkAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            static_cast<LinkLabel*>(widget())->Activate();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction()) return {QStringLiteral("Return"), QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }
};

// Read-only text that is read, not edited: the text interface over the widget's document.
// Its scroll bars and viewport are parts of the widget, not things of their own for a screen
// reader: exposed, they were unnamed children that a reader could land on instead of the text.
// Edit is QTextEdit or QPlainTextEdit, which share these members without sharing a class.
template <class Edit>
class ReadOnlyTextAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    ReadOnlyTextAccessible(Edit* edit, QAccessible::Role role) : QAccessibleWidget(edit, role) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    // The text interface. Offsets are positions in the document, a paragraph break counting
    // as one character, as QTextCursor counts them.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        const QTextCursor cursor = Text()->textCursor();
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !cursor.hasSelection()) return;
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
    int selectionCount() const override { return Text()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex != 0) return;
        QTextCursor cursor = Text()->textCursor();
        cursor.clearSelection();
        Text()->setTextCursor(cursor);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0) return;
        QTextCursor cursor = Text()->textCursor();
        cursor.setPosition(Clamped(startOffset));
        cursor.setPosition(Clamped(endOffset), QTextCursor::KeepAnchor);
        Text()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return Text()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = Text()->textCursor();
        cursor.setPosition(Clamped(position));
        Text()->setTextCursor(cursor);
    }
    QString text(int startOffset, int endOffset) const override {
        QTextCursor range(Text()->document());
        range.setPosition(Clamped(startOffset));
        range.setPosition(Clamped(endOffset), QTextCursor::KeepAnchor);
        QString text = range.selectedText();
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        text.replace(QChar::LineSeparator, QLatin1Char('\n'));
        return text;
    }
    int characterCount() const override {
        // The document's count includes the paragraph break that always ends it.
        return Text()->document()->characterCount() - 1;
    }
    QRect characterRect(int offset) const override {
        QTextCursor at(Text()->document());
        at.setPosition(Clamped(offset));
        QRect rect = Text()->cursorRect(at);
        const QChar c = Text()->document()->characterAt(at.position());
        rect.setWidth(qMax(1, Text()->fontMetrics().horizontalAdvance(c)));
        rect.moveTopLeft(Text()->viewport()->mapToGlobal(rect.topLeft()));
        return rect;
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = Text()->viewport()->mapFromGlobal(point);
        if (!Text()->viewport()->rect().contains(local)) return -1;
        return Text()->cursorForPosition(local).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        // The caret is a read-only box's only way of scrolling that both widgets share.
        QTextCursor cursor = Text()->textCursor();
        cursor.setPosition(Clamped(endIndex));
        Text()->setTextCursor(cursor);
        Text()->ensureCursorVisible();
        cursor.setPosition(Clamped(startIndex));
        Text()->setTextCursor(cursor);
        Text()->ensureCursorVisible();
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        Q_UNUSED(offset);
        return {};
    }

  private:
    Edit* Text() const { return static_cast<Edit*>(widget()); }
    int Clamped(int offset) const { return qBound(0, offset, characterCount()); }
};

// A panel's arrow: a button that says whether its panel is expanded.
class PanelArrowAccessible final : public QAccessibleWidget {
  public:
    explicit PanelArrowAccessible(QAbstractButton* arrow)
        : QAccessibleWidget(arrow, QAccessible::Button) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const bool expanded = widget()->property(kExpandedProperty).toBool();
        state.expandable = true;
        state.expanded = expanded;
        state.collapsed = !expanded;
        return state;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            static_cast<QAbstractButton*>(widget())->click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }
};

// A decoration: nothing to say, and nothing under it.
class HiddenAccessible final : public QAccessibleWidget {
  public:
    explicit HiddenAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::NoRole) {}

    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }
    QStringList actionNames() const override { return {}; }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
};

// A plain widget holding a decoration: Qt's own children less the hidden ones.
class WithoutHiddenChildrenAccessible final : public QAccessibleWidget {
  public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override { return static_cast<int>(Shown().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAccessibleInterface*> shown = Shown();
        return index >= 0 && index < shown.size() ? shown[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return static_cast<int>(Shown().indexOf(child));
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* found = QAccessibleWidget::childAt(x, y);
        return found && IsHidden(found->object()) ? nullptr : found;
    }

  private:
    QList<QAccessibleInterface*> Shown() const {
        QList<QAccessibleInterface*> shown;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            if (child && !IsHidden(child->object())) shown << child;
        }
        return shown;
    }
};

// The diagram as a screen reader sees it: a list of the eleven spheres, the keyboard's sphere
// its focused item, described by the reading it shows.
class DiagramAccessible final : public QAccessibleWidget {
  public:
    explicit DiagramAccessible(TreeOfLifeDiagram* diagram)
        : QAccessibleWidget(diagram, QAccessible::List) {}

    QAccessibleInterface* focusChild() const override {
        const auto* diagram = static_cast<const TreeOfLifeDiagram*>(widget());
        if (!diagram->hasFocus()) return nullptr;
        return QAccessible::queryAccessibleInterface(
            diagram->SphereLabel(diagram->CurrentSphere()));
    }
    // Decoration (the hint's pointing hand) is no child of the diagram for a screen reader.
    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = Children();
        if (index < 0 || index >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? static_cast<int>(Children().indexOf(child->object())) : -1;
    }

  private:
    QList<QWidget*> Children() const {
        const auto* diagram = static_cast<const TreeOfLifeDiagram*>(widget());
        QList<QWidget*> children;
        for (QObject* child : diagram->children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (control && !control->isWindow() && !IsHidden(control)) children << control;
        }
        return children;
    }
};

// A label of the diagram. A sphere is an item of the diagram's list, focused while it is the
// keyboard's sphere and the diagram has the focus; whether it is lit is said first in its
// description. The other labels are plain text. A label is asked for its interface as it is
// made, before the diagram knows it as a sphere, so the interface looks again at every question.
class DiagramLabelAccessible final : public QAccessibleWidget {
  public:
    DiagramLabelAccessible(QLabel* label, const TreeOfLifeDiagram* diagram)
        : QAccessibleWidget(label, QAccessible::StaticText), diagram_(diagram) {}

    QAccessible::Role role() const override {
        return IsSphere() ? QAccessible::ListItem : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override {
        QString said = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && said.isEmpty()) said = Label()->text();
        return said;
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (!IsSphere()) return state;
        const bool current = diagram_->SphereIndexOf(widget()) == diagram_->CurrentSphere();
        state.focusable = true;
        state.selectable = true;
        state.selected = current;
        state.focused = current && diagram_->hasFocus();
        return state;
    }

  private:
    const QLabel* Label() const { return static_cast<const QLabel*>(widget()); }
    bool IsSphere() const { return diagram_->SphereIndexOf(widget()) >= 0; }

    const TreeOfLifeDiagram* diagram_;
};

// A plain QWidget, or a class of the suite's own made straight from it: Qt has nothing more
// particular to say of it than the plain widget interface.
bool IsPlainWidget(const QWidget* widget) {
    const QMetaObject* kind = widget->metaObject();
    return kind == &QWidget::staticMetaObject || kind->superClass() == &QWidget::staticMetaObject;
}

bool HasHiddenChild(const QWidget* widget) {
    for (const QObject* child : widget->children()) {
        if (IsHidden(child)) return true;
    }
    return false;
}

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Qt asks for each class from the most derived up; the suite's interfaces stand for the
    // widget as a whole, so they answer the first question or none.
    if (className != QLatin1String(object->metaObject()->className())) return nullptr;
    if (IsHidden(widget)) return new HiddenAccessible(widget);
    if (auto* diagram = qobject_cast<TreeOfLifeDiagram*>(widget)) {
        return new DiagramAccessible(diagram);
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (auto* diagram = qobject_cast<TreeOfLifeDiagram*>(label->parentWidget())) {
            return new DiagramLabelAccessible(label, diagram);
        }
    }
    if (auto* link = qobject_cast<LinkLabel*>(widget)) return new LinkAccessible(link);
    if (auto* preview = qobject_cast<ReportPreview*>(widget)) {
        return new ReadOnlyTextAccessible<QTextEdit>(preview, QAccessible::Document);
    }
    if (auto* box = qobject_cast<DescriptionBox*>(widget)) {
        return new ReadOnlyTextAccessible<QPlainTextEdit>(box, QAccessible::EditableText);
    }
    if (auto* arrow = qobject_cast<QAbstractButton*>(widget);
        arrow && arrow->property(kExpandedProperty).isValid()) {
        return new PanelArrowAccessible(arrow);
    }
    // Only where Qt would give the plain widget interface, whose role this keeps.
    if (IsPlainWidget(widget) && HasHiddenChild(widget)) {
        return new WithoutHiddenChildrenAccessible(widget);
    }
    return nullptr;
}

// After QApplication's own: the newest factory is asked first.
void InstallFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    Q_UNUSED(installed);
}

// Drops the object's interface, if Qt made one, so that the next question reaches the factory.
void RenewInterface(QObject* object) {
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(object)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

}  // namespace

void UseSuiteAccessibleInterface(QWidget* control) {
    InstallFactory();
    RenewInterface(control);
}

void HideFromScreenReaders(QWidget* widget) {
    InstallFactory();
    widget->setProperty(kHiddenProperty, true);
    RenewInterface(widget);
    if (QWidget* parent = widget->parentWidget()) RenewInterface(parent);
}

void SetPanelArrowExpanded(QAbstractButton* arrow, bool expanded) {
    InstallFactory();
    const QVariant before = arrow->property(kExpandedProperty);
    arrow->setProperty(kExpandedProperty, expanded);
    if (!before.isValid()) RenewInterface(arrow);
    if (!before.isValid() || before.toBool() == expanded) return;
    QAccessible::State changed;
    changed.expanded = true;
    changed.collapsed = true;
    QAccessibleStateChangeEvent event(arrow, changed);
    QAccessible::updateAccessibility(&event);
}

}  // namespace sefirune::app

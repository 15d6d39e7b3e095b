#include "widgets/RibbonBar.h"

#include "widgets/PlainText.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kRibbonHeight = 143;
constexpr int kLargeIcon = 32;

// A long caption is wrapped word by word under its icon, as ribbons show
// their large buttons, so no caption is cut short.
QString wrappedCaption(const QString& caption) {
    constexpr qsizetype kLineLength = 9;
    QStringList lines;
    for (const QString& word : caption.split(u' ', Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && lines.last().size() + 1 + word.size() <= kLineLength)
            lines.last() += u' ' + word;
        else
            lines.append(word);
    }
    return lines.join(u'\n');
}

QToolButton* largeButton(QAction* action, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    const auto showCaption = [button, action] { button->setText(wrappedCaption(action->text())); };
    showCaption();
    // Qt puts the action's own text back on every change of the action (its
    // enabling, say).
    QObject::connect(action, &QAction::changed, button, showCaption);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(kLargeIcon, kLargeIcon));
    button->setAutoRaise(true);
    // An action with a menu drops it down from the whole button.
    if (action->menu<QMenu*>())
        button->setPopupMode(QToolButton::InstantPopup);
    // The ribbon's button width, or what the caption needs at a larger font.
    button->setMinimumWidth(std::max(56, button->sizeHint().width()));
    return button;
}

} // namespace

RibbonBar::RibbonBar(const QString& caption, QWidget* parent)
    : QWidget(parent)
    , caption_(PlainText::label(caption, this)) // it names the open file
    , menuButton_(new QToolButton(this))
    , helpButton_(new QToolButton(this))
    , groups_(new QHBoxLayout) {
    // The ribbon's height, or what its captions need at a larger font.
    setMinimumHeight(kRibbonHeight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAutoFillBackground(true);

    caption_->setObjectName(QStringLiteral("RibbonCaption"));
    caption_->setAlignment(Qt::AlignCenter);
    QFont captionFont = caption_->font();
    captionFont.setBold(true);
    caption_->setFont(captionFont);

    // The application menu holds no command; it is there as on every ribbon.
    menuButton_->setIcon(style()->standardIcon(QStyle::SP_DesktopIcon));
    menuButton_->setMenu(new QMenu(menuButton_));
    menuButton_->setPopupMode(QToolButton::InstantPopup);
    menuButton_->setAutoRaise(true);

    helpButton_->setIcon(style()->standardIcon(QStyle::SP_TitleBarContextHelpButton));
    helpButton_->setAutoRaise(true);
    helpButton_->setToolTip(QStringLiteral("О программе"));
    connect(helpButton_, &QToolButton::clicked, this, &RibbonBar::helpButtonClicked);

    auto* tabs = new QTabBar(this);
    tabs->addTab(QStringLiteral("Главная"));
    tabs->setDrawBase(false);

    auto* top = new QHBoxLayout;
    top->addWidget(menuButton_);
    top->addWidget(tabs);
    top->addWidget(caption_, 1);
    top->addWidget(helpButton_);

    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    groups_->setContentsMargins(4, 2, 4, 2);
    groups_->addStretch(1);
    panel->setLayout(groups_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    layout->addLayout(top);
    layout->addWidget(panel, 1);
}

QString RibbonBar::caption() const { return caption_->text(); }

void RibbonBar::setCaption(const QString& caption) { caption_->setText(caption); }

void RibbonBar::addGroup(const QString& title, const QList<QAction*>& actions) {
    auto* group = new QWidget(this);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    for (QAction* action : actions)
        buttons->addWidget(largeButton(action, group));
    auto* label = new QLabel(title, group);
    label->setAlignment(Qt::AlignCenter);
    label->setEnabled(false); // the grey of a group caption

    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->addLayout(buttons, 1);
    layout->addWidget(label);

    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);

    const int beforeStretch = groups_->count() - 1;
    groups_->insertWidget(beforeStretch, group);
    groups_->insertWidget(beforeStretch + 1, separator);
}

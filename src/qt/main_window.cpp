#include "qt/main_window.h"

#include "app/input.h"
#include "state/main_state.h"
#include "app/menus.h"
#include "files/file_actions.h"
#include "qt/menu_bar.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace {

// The key code the editor sees: the key's first character (digits from the
// main row and the keypad alike), 13 for Return and 3 for Enter.
int keyCode(const QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return)
        return 13;
    if (event->key() == Qt::Key_Enter)
        return 3;
    const QString text = event->text();
    return text.isEmpty() ? 0 : text.at(0).unicode();
}

// The canvas pixel under a pointer position. Positions can carry fractions
// (scaled screens); rounding would turn the last column or row into one past
// the canvas, so the fraction is dropped instead.
QPoint canvasPixel(const QPointF& position)
{
    return QPoint(qFloor(position.x()), qFloor(position.y()));
}

} // namespace

MapCanvas::MapCanvas(MAIN& m, QWidget* parent) : QWidget(parent), m_(m)
{
    setObjectName(QStringLiteral("MAP"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(kCanvasWidth, kCanvasHeight);
}

void MapCanvas::paintEvent(QPaintEvent* event) { MAP_Paint(event->rect()); }

void MapCanvas::MAP_Paint(const QRect& area)
{
    QPainter p(this);
    const Picture& screen = m_.offp(ScreenBuffer);
    if (screen.isNull()) {
        p.fillRect(area, QColor(239, 239, 239));
        return;
    }
    m_.offg(ScreenBuffer).flush();
    p.drawImage(area, screen.image(), area);
}

void MapCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) {
        event->ignore();
        return;
    }
    const bool contextual =
        event->button() == Qt::RightButton || event->modifiers().testFlag(Qt::ControlModifier);
    const QPoint pos = canvasPixel(event->position());
    dragging_ = MAP_MouseDown(m_, pos.x(), pos.y(), contextual);
}

void MapCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_ || event->buttons() == Qt::NoButton)
        return;
    const QPoint pos = canvasPixel(event->position());
    MAP_MouseDrag(m_, pos.x(), pos.y());
}

void MapCanvas::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

MainWindow::MainWindow(MAIN& m) : m_(m)
{
    setObjectName(QStringLiteral("MAIN"));
    buildMenuBar();
    setWindowTitle(QStringLiteral("doro"));
    canvas_ = new MapCanvas(m, this);
    setCentralWidget(canvas_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
}

// Builds the menu bar; opening any menu enables the editor's commands.
void MainWindow::buildMenuBar()
{
    for (const MenuDefinition& def : mainMenuBar()) {
        QMenu* menu = addMenu(*menuBar(), def, [this](QAction& action, const MenuEntry& entry) {
            if (entry.role == MenuRole::Command) {
                auto command = entry.command;
                connect(&action, &QAction::triggered, this, [this, command] { command(m_); });
            } else if (entry.role == MenuRole::Quit) {
                action.setMenuRole(QAction::QuitRole);
                connect(&action, &QAction::triggered, this, &QWidget::close);
            }
            // The text-editing entries act on text fields; the main window has none.
        });
        connect(menu, &QMenu::aboutToShow, this, &MainWindow::Event_EnableMenuItems);
    }
}

QAction* MainWindow::menuItem(const QString& name) const
{
    return menuBar()->findChild<QAction*>(name);
}

void MainWindow::Event_EnableMenuItems()
{
    for (const char* name : {"well", "sinki", "savet", "lordt", "lordM", "saveM", "saveW"}) {
        if (QAction* a = menuItem(QString::fromLatin1(name)))
            a->setEnabled(true);
    }
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    Event_KeyDown(m_, keyCode(event));
    QMainWindow::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    Event_Close(m_);
    event->accept();
}

#pragma once

// The main window: 880 × 650, not resizable, its whole content the canvas
// MAP that shows buffer 0 and passes presses, drags and keys to the editor;
// and its menu bar.

#include <QMainWindow>
#include <QWidget>

struct MAIN;
class QAction;
class QMenuBar;

// The canvas: paints buffer 0 and forwards presses and drags.
class MapCanvas : public QWidget {
    Q_OBJECT
public:
    MapCanvas(MAIN& m, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Copies the given part of buffer 0 onto the canvas, one to one.
    void MAP_Paint(const QRect& area);

    MAIN& m_;
    bool dragging_ = false;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(MAIN& m);

    MapCanvas* MAP() const { return canvas_; }
    // The menu item of that name ("saveW", "sinki", ..., or a menu title such
    // as "slMenu"), or nullptr.
    QAction* menuItem(const QString& name) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenuBar();
    void Event_EnableMenuItems();

    MAIN& m_;
    MapCanvas* canvas_;
};

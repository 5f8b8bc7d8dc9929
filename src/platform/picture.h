#pragma once

// Offscreen pictures and their drawing contexts.
//
// A Picture is an RGB32 image with a transparency flag: a transparent picture
// treats pure white (255, 255, 255) as see-through wherever it is drawn.
// A Graphics draws into one Picture and keeps its current colour and font
// between calls. Nothing is anti-aliased, and scaled copies sample the nearest
// source pixel.
//
// Coordinates follow one rule: a rectangle (left, top, width, height), drawn
// as an outline or filled, covers columns left .. left + width - 1 and rows
// top .. top + height - 1; so do ovals. Text is placed by its left edge and
// its baseline. Drawing outside the picture is clipped; copying from outside
// the source draws nothing there.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>

#include <memory>
#include <span>
#include <string_view>

class QPainter;

class Picture {
public:
    Picture() = default;

    // Makes this a fresh w × h picture filled white.
    void create(int w, int h, bool transparent);
    // Takes over an image (converted to RGB32).
    void assign(const QImage& image, bool transparent);

    bool isNull() const { return image_.isNull(); }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    bool transparent() const { return transparent_; }
    void setTransparent(bool t) { transparent_ = t; }

    // The colour of one pixel; black outside the picture.
    QRgb pixel(int x, int y) const;
    const QImage& image() const { return image_; }
    QImage& image() { return image_; }

private:
    QImage image_;
    bool transparent_ = false;
};

class Graphics {
public:
    Graphics();
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // Binds this context to its picture; done once, when the buffers are made.
    void attach(Picture* target) { target_ = target; }
    Picture* target() const { return target_; }

    void setColor(int r, int g, int b);
    void setColor(QColor c);
    QColor color() const { return color_; }
    // Sets the text font by family name at the editor's text size (12 pixels).
    void setFont(const QString& family);
    const QFont& font() const { return font_; }

    void drawRect(int x, int y, int w, int h);
    void fillRect(int x, int y, int w, int h);
    void drawOval(int x, int y, int w, int h);
    void fillOval(int x, int y, int w, int h);
    // A one-pixel line with both end points drawn.
    void drawLine(int x1, int y1, int x2, int y2);
    void drawPolygon(std::span<const QPoint> points);
    void fillPolygon(std::span<const QPoint> points);
    void setPixel(int x, int y);

    // Draws a byte text (Shift-JIS) with its baseline at y.
    void drawString(std::string_view bytes, int x, int y);
    // The drawn width in whole pixels of a byte text in the current font.
    int stringWidth(std::string_view bytes) const;

    // Copies a whole picture at its own size with its top-left corner at (x, y).
    void drawPicture(const Picture& src, int x, int y);
    // Copies the source rectangle (sx, sy, sw, sh) into the target rectangle
    // (x, y, w, h), scaling with nearest-pixel sampling. White source pixels
    // are skipped when the source picture is transparent.
    void drawPicture(const Picture& src, int x, int y, int w, int h, int sx, int sy, int sw, int sh);

    // Ends any painting in progress, so that the picture's pixels may be read
    // or written directly.
    void flush();

private:
    QPainter* painter();

    Picture* target_ = nullptr;
    QColor color_{0, 0, 0};
    QFont font_;
    std::unique_ptr<QPainter> painter_;
};

// Makes the font "Osaka" that the editor asks for draw with a Japanese Gothic
// font. Called once before any text is drawn.
void installFontSubstitutions();

// The editor's text font: the family at 12 pixels, never smoothed.
QFont editorFont(const QString& family);

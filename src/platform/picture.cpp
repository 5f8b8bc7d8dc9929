#include "platform/picture.h"

#include "platform/cp932.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

constexpr QRgb kWhite = 0xFFFFFFFFu;

} // namespace

void installFontSubstitutions()
{
    QFont::insertSubstitutions(QStringLiteral("Osaka"),
                               {QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic"),
                                QStringLiteral("Noto Sans CJK JP")});
}

QFont editorFont(const QString& family)
{
    QFont f(family);
    f.setPixelSize(12);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

void Picture::create(int w, int h, bool transparent)
{
    image_ = QImage(std::max(w, 0), std::max(h, 0), QImage::Format_RGB32);
    image_.fill(kWhite);
    transparent_ = transparent;
}

void Picture::assign(const QImage& image, bool transparent)
{
    image_ = image.convertToFormat(QImage::Format_RGB32);
    transparent_ = transparent;
}

QRgb Picture::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return 0xFF000000u;
    return reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x];
}

Graphics::Graphics() : font_(editorFont(QStringLiteral("Osaka"))) {}

Graphics::~Graphics() { flush(); }

QPainter* Graphics::painter()
{
    if (!target_ || target_->isNull())
        return nullptr;
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&target_->image());
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, false);
        painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter_->setFont(font_);
    }
    return painter_.get();
}

void Graphics::flush() { painter_.reset(); }

void Graphics::setColor(int r, int g, int b) { color_ = QColor(r & 0xFF, g & 0xFF, b & 0xFF); }

void Graphics::setColor(QColor c) { color_ = c.toRgb(); }

void Graphics::setFont(const QString& family)
{
    font_ = editorFont(family);
    if (painter_)
        painter_->setFont(font_);
}

void Graphics::fillRect(int x, int y, int w, int h)
{
    if (!target_ || w <= 0 || h <= 0)
        return;
    flush();
    QImage& img = target_->image();
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, img.width()), y1 = std::min(y + h, img.height());
    const QRgb c = color_.rgb();
    for (int row = y0; row < y1; ++row) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(row));
        std::fill(line + x0, line + std::max(x0, x1), c);
    }
}

void Graphics::drawRect(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    fillRect(x, y, w, 1);
    fillRect(x, y + h - 1, w, 1);
    fillRect(x, y, 1, h);
    fillRect(x + w - 1, y, 1, h);
}

void Graphics::setPixel(int x, int y)
{
    if (!target_ || x < 0 || y < 0 || x >= target_->width() || y >= target_->height())
        return;
    flush();
    reinterpret_cast<QRgb*>(target_->image().scanLine(y))[x] = color_.rgb();
}

void Graphics::drawLine(int x1, int y1, int x2, int y2)
{
    if (!target_)
        return;
    // Bresenham's line, both ends included.
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        setPixel(x1, y1);
        if (x1 == x2 && y1 == y2)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

namespace {

// The columns [first, last] of row `row` (0-based inside the oval's box of
// w × h pixels) whose pixel centres lie inside the ellipse that fills the box.
// Every row keeps at least its middle pixel(s), so the oval reaches all four
// edges of its box.
std::pair<int, int> ovalSpan(int w, int h, int row)
{
    const double rx = w / 2.0, ry = h / 2.0;
    const double dy = (row + 0.5 - ry) / ry;
    const double half = rx * std::sqrt(std::max(0.0, 1.0 - dy * dy));
    int first = int(std::ceil(rx - half - 0.5));
    int last = int(std::floor(rx + half - 0.5));
    first = std::min(first, (w - 1) / 2);
    last = std::max(last, w / 2);
    return {std::max(first, 0), std::min(last, w - 1)};
}

} // namespace

void Graphics::fillOval(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    for (int row = 0; row < h; ++row) {
        const auto [first, last] = ovalSpan(w, h, row);
        fillRect(x + first, y + row, last - first + 1, 1);
    }
}

void Graphics::drawOval(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    // The pixels of the filled oval that touch its outside.
    for (int row = 0; row < h; ++row) {
        const auto [first, last] = ovalSpan(w, h, row);
        const auto above = row > 0 ? ovalSpan(w, h, row - 1) : std::pair{w, -1};
        const auto below = row + 1 < h ? ovalSpan(w, h, row + 1) : std::pair{w, -1};
        for (int col = first; col <= last; ++col) {
            const bool inner = col > first && col < last && col >= above.first && col <= above.second &&
                               col >= below.first && col <= below.second;
            if (!inner)
                setPixel(x + col, y + row);
        }
    }
}

void Graphics::drawPolygon(std::span<const QPoint> points)
{
    if (points.empty())
        return;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        drawLine(points[i].x(), points[i].y(), points[i + 1].x(), points[i + 1].y());
    drawLine(points.back().x(), points.back().y(), points.front().x(), points.front().y());
}

void Graphics::fillPolygon(std::span<const QPoint> points)
{
    if (points.size() < 3)
        return;
    QPainter* p = painter();
    if (!p)
        return;
    QPolygonF poly;
    for (const QPoint& pt : points)
        poly << QPointF(pt.x() + 0.5, pt.y() + 0.5);
    p->setPen(Qt::NoPen);
    p->setBrush(color_);
    p->drawPolygon(poly);
    // The outline too, so that thin polygons and their corners are not lost.
    drawPolygon(points);
}

void Graphics::drawString(std::string_view bytes, int x, int y)
{
    if (bytes.empty())
        return;
    QPainter* p = painter();
    if (!p)
        return;
    p->setPen(color_);
    p->drawText(QPoint(x, y), cp932ToQString(bytes));
}

int Graphics::stringWidth(std::string_view bytes) const
{
    if (bytes.empty())
        return 0;
    return QFontMetrics(font_).horizontalAdvance(cp932ToQString(bytes));
}

void Graphics::drawPicture(const Picture& src, int x, int y)
{
    drawPicture(src, x, y, src.width(), src.height(), 0, 0, src.width(), src.height());
}

void Graphics::drawPicture(const Picture& src, int x, int y, int w, int h, int sx, int sy, int sw, int sh)
{
    if (!target_ || target_->isNull() || src.isNull() || w <= 0 || h <= 0 || sw <= 0 || sh <= 0)
        return;
    flush();
    // Copying a picture into itself (scrolling) reads from a snapshot.
    const QImage* source = &src.image();
    std::optional<QImage> snapshot;
    if (&src == target_) {
        snapshot = src.image().copy();
        source = &*snapshot;
    }
    QImage& dst = target_->image();
    const bool seeThrough = src.transparent();
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, dst.width()), y1 = std::min(y + h, dst.height());
    if (x0 >= x1 || y0 >= y1)
        return;
    const int srcW = source->width(), srcH = source->height();
    const int limitX = std::min(srcW, sx + sw), limitY = std::min(srcH, sy + sh);
    const uchar* const inBits = source->constBits();
    const qsizetype inStride = source->bytesPerLine();
    uchar* const outBits = dst.bits();
    const qsizetype outStride = dst.bytesPerLine();
    if (!seeThrough && w == sw && h == sh) {
        // An opaque copy at its own size: whole rows at a time.
        const int cx0 = std::max(x0, x + std::max(0, -sx)), cx1 = std::min(x1, x + (limitX - sx));
        const int cy0 = std::max(y0, y + std::max(0, -sy)), cy1 = std::min(y1, y + (limitY - sy));
        for (int ty = cy0; ty < cy1; ++ty)
            std::memcpy(outBits + ty * outStride + cx0 * 4, inBits + (sy + ty - y) * inStride + (sx + cx0 - x) * 4,
                        std::size_t(std::max(0, cx1 - cx0)) * 4);
        return;
    }
    // Source column of every target column, worked out once. The renderers
    // copy one small cell at a time, so a narrow copy keeps its table on the
    // stack instead of allocating.
    constexpr int kStackColumns = 128;
    std::array<int, kStackColumns> stackColumns;
    std::vector<int> heapColumns;
    int* columns = stackColumns.data();
    if (x1 - x0 > kStackColumns) {
        heapColumns.resize(std::size_t(x1 - x0));
        columns = heapColumns.data();
    }
    for (int tx = x0; tx < x1; ++tx)
        columns[tx - x0] = sx + int((long long)(tx - x) * sw / w);
    for (int ty = y0; ty < y1; ++ty) {
        const int srow = sy + int((long long)(ty - y) * sh / h);
        if (srow < 0 || srow >= limitY)
            continue;
        const QRgb* in = reinterpret_cast<const QRgb*>(inBits + srow * inStride);
        QRgb* out = reinterpret_cast<QRgb*>(outBits + ty * outStride);
        for (int tx = x0; tx < x1; ++tx) {
            const int scol = columns[tx - x0];
            if (scol < 0 || scol >= limitX)
                continue;
            const QRgb c = in[scol] | 0xFF000000u;
            if (seeThrough && c == kWhite)
                continue;
            out[tx] = c;
        }
    }
}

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
#include <map>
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

namespace {

// Gives back the share of the rows that a view held.
void releaseRows(void* info) { delete static_cast<std::shared_ptr<QRgb[]>*>(info); }

} // namespace

Picture::Picture(const Picture& other) { *this = other; }

Picture& Picture::operator=(const Picture& other)
{
    if (this == &other)
        return *this;
    other.settleForRead();
    allocate(other.w_, other.h_);
    std::copy_n(other.bits_, std::size_t(w_) * std::size_t(h_), bits_);
    generation_ = freshGeneration();
    ++sheetEpoch_;
    handedOut_ = false;
    pendingFill_ = false;
    updateAttention();
    uniform_ = other.uniform_;
    uniformColour_ = other.uniformColour_;
    transparent_ = other.transparent_;
    keepReduced_ = other.keepReduced_;
    reduced_ = {};
    return *this;
}

void Picture::allocate(int w, int h) const
{
    w = std::max(w, 0);
    h = std::max(h, 0);
    const std::size_t n = std::size_t(w) * std::size_t(h);
    rows_ = n ? std::shared_ptr<QRgb[]>(new QRgb[n]) : nullptr;
    bits_ = rows_.get();
    w_ = w;
    h_ = h;
    view_ = n ? QImage(reinterpret_cast<uchar*>(bits_), w, h, qsizetype(w) * 4, QImage::Format_RGB32, releaseRows,
                       new std::shared_ptr<QRgb[]>(rows_))
              : QImage();
}

void Picture::copyFrom(const QImage& image) const
{
    const QImage rgb = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    allocate(rgb.width(), rgb.height());
    for (int y = 0; y < h_; ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(rgb.constScanLine(y)), w_, bits_ + std::size_t(y) * std::size_t(w_));
}

void Picture::fill(const QRect& area, QRgb colour) const
{
    const QRect r = area & QRect(0, 0, w_, h_);
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::fill_n(bits_ + std::size_t(y) * std::size_t(w_) + r.left(), r.width(), colour);
}

void Picture::create(int w, int h, bool transparent)
{
    allocate(w, h);
    std::fill_n(bits_, std::size_t(w_) * std::size_t(h_), kWhite);
    startOver(transparent);
    uniform_ = true;
    uniformColour_ = kWhite;
}

void Picture::assign(const QImage& image, bool transparent)
{
    copyFrom(image);
    startOver(transparent);
    uniform_ = false;
}

// New pixels in place: nothing put off or handed out, no reduced copy, and a
// generation no earlier content had.
void Picture::startOver(bool transparent)
{
    generation_ = freshGeneration();
    ++sheetEpoch_;
    handedOut_ = false;
    pendingFill_ = false;
    updateAttention();
    transparent_ = transparent;
    reduced_ = {};
}

// Catches up with what happened behind the rows' back: a fill that was put
// off, and what was written through the handed-out view or put in its place.
// Before a write, a view that a copy shares gets rows of its own, so the copy
// keeps the pixels it was taken with.
void Picture::settleSlowly(bool writing) const
{
    if (handedOut_ && !painting_) {
        if (view_.constBits() != reinterpret_cast<const uchar*>(bits_) || view_.width() != w_ ||
            view_.height() != h_) {
            copyFrom(QImage(view_));
            generation_ = freshGeneration();
            ++sheetEpoch_;
            uniform_ = false;
        } else if (writing && !view_.isDetached()) {
            const std::shared_ptr<QRgb[]> shared = rows_;
            allocate(w_, h_);
            std::copy_n(shared.get(), std::size_t(w_) * std::size_t(h_), bits_);
        }
    }
    if (pendingFill_) {
        pendingFill_ = false;
        fill(fillArea_, fillColour_);
    }
    updateAttention();
}

QRgb Picture::pixel(int x, int y) const
{
    settleForRead();
    if (x < 0 || y < 0 || x >= w_ || y >= h_)
        return 0xFF000000u;
    return bits_[std::size_t(y) * std::size_t(w_) + std::size_t(x)];
}

const QImage& Picture::image() const
{
    settleForRead();
    handedOut_ = true;
    updateAttention();
    return view_;
}

QImage& Picture::image()
{
    settleForWrite();
    handedOut_ = true;
    updateAttention();
    return view_;
}

void Picture::fillLater(const QRect& area, QRgb colour)
{
    settleForWrite();
    fillArea_ = area & QRect(0, 0, w_, h_);
    fillColour_ = colour;
    pendingFill_ = !fillArea_.isEmpty();
    updateAttention();
}

std::optional<QRgb> Picture::takeFillLater(const QRect& area)
{
    if (!pendingFill_ || fillArea_ != (area & QRect(0, 0, w_, h_))) {
        settleForRead();
        return std::nullopt;
    }
    pendingFill_ = false;
    updateAttention();
    settleForRead();
    return fillColour_;
}

void Picture::keepReducedCopies(bool keep)
{
    keepReduced_ = keep;
    ++sheetEpoch_;
    if (!keep)
        reduced_ = {};
}

// Reduces the picture by a whole factor and finds the runs of covering and
// white pixels of every row, once per change of the picture.
const ReducedPicture& Picture::reduceSlowly(int factor) const
{
    settleForRead();
    std::unique_ptr<ReducedPicture>& slot = reduced_[std::size_t(std::clamp(factor, 1, 4) - 1)];
    if (slot && slot->generation == generation_)
        return *slot;
    auto r = std::make_unique<ReducedPicture>();
    const int f = std::clamp(factor, 1, 4);
    r->factor = f;
    r->width = (w_ + f - 1) / f;
    r->height = (h_ + f - 1) / f;
    r->generation = generation_;
    const std::size_t n = std::size_t(r->width) * std::size_t(r->height);
    const bool opaqueAlpha =
        f == 1 && std::all_of(bits_, bits_ + n, [](QRgb c) { return (c & 0xFF000000u) == 0xFF000000u; });
    if (opaqueAlpha) {
        r->pixels = bits_;
    } else {
        r->ownPixels.resize(n);
        for (int y = 0; y < r->height; ++y) {
            const QRgb* in = bits_ + std::size_t(y) * std::size_t(f) * std::size_t(w_);
            QRgb* out = r->ownPixels.data() + std::size_t(y) * std::size_t(r->width);
            for (int x = 0; x < r->width; ++x)
                out[x] = in[std::size_t(x) * std::size_t(f)] | 0xFF000000u;
        }
        r->pixels = r->ownPixels.data();
    }
    r->runs.resize(n);
    for (int y = 0; y < r->height; ++y) {
        const QRgb* in = r->row(y);
        std::uint8_t* runs = r->runs.data() + std::size_t(y) * std::size_t(r->width);
        int length = 0;
        bool covering = false;
        for (int x = r->width - 1; x >= 0; --x) {
            const bool covers = (in[x] | 0xFF000000u) != kWhite;
            length = x + 1 < r->width && covers == covering ? std::min(length + 1, int(ReducedPicture::kRunMask)) : 1;
            covering = covers;
            runs[x] = std::uint8_t(length | (covers ? ReducedPicture::kCovers : 0));
        }
    }
    slot = std::move(r);
    return *slot;
}

Graphics::Graphics() : font_(editorFont(QStringLiteral("Osaka"))) {}

Graphics::~Graphics() { flush(); }

QPainter* Graphics::painter()
{
    if (!target_ || target_->isNull())
        return nullptr;
    target_->settleForWrite();
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&target_->view_);
        target_->painting_ = true;
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, false);
        painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter_->setFont(font_);
    }
    return painter_.get();
}

void Graphics::flush()
{
    if (!painter_)
        return;
    painter_.reset();
    target_->painting_ = false;
}

void Graphics::setColor(int r, int g, int b) { color_ = QColor(r & 0xFF, g & 0xFF, b & 0xFF); }

void Graphics::setColor(QColor c) { color_ = c.toRgb(); }

void Graphics::setFont(const QString& family)
{
    font_ = editorFont(family);
    texts_ = nullptr;
    if (painter_)
        painter_->setFont(font_);
}

void Graphics::fillRect(int x, int y, int w, int h)
{
    if (!target_ || w <= 0 || h <= 0)
        return;
    Picture& p = *target_;
    p.settleForWrite();
    const QRect all(0, 0, p.w_, p.h_);
    const QRect area = QRect(x, y, w, h) & all;
    const QRgb c = color_.rgb();
    p.fill(area, c);
    if (area == all) {
        p.uniform_ = true;
        p.uniformColour_ = c;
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
    target_->settleForWrite();
    target_->row(y)[x] = color_.rgb();
}

void Graphics::drawLine(int x1, int y1, int x2, int y2)
{
    if (!target_)
        return;
    if (x1 == x2 || y1 == y2) {
        // A straight line is a rectangle one pixel thick.
        fillRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
        return;
    }
    Picture& p = *target_;
    if (p.isNull())
        return;
    p.settleForWrite();
    const QRgb c = color_.rgb();
    // Bresenham's line, both ends included.
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        if (x1 >= 0 && y1 >= 0 && x1 < p.w_ && y1 < p.h_)
            p.row(y1)[x1] = c;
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

namespace {

// One row's piece of a drawn text: `length` pixels from (x, y), the text's
// baseline starting at (0, 0).
struct TextSpan {
    int x;
    int y;
    int length;
};

// How a text looks in one font: its width, and the pixels its glyphs cover.
// Text is never smoothed, so a glyph pixel is the pen's colour or untouched,
// and a text drawn once can be laid down again a span at a time.
struct DrawnText {
    int width = 0;
    std::vector<TextSpan> spans;
    // Set for a text whose pixels could not be taken in a picture of a
    // sensible size (a tab or another control character can claim a huge
    // area): Qt draws it every time.
    bool drawnByQt = false;
};

// The largest side of the picture a text is drawn into to find its pixels.
constexpr int kLargestTextSide = 4096;

// Finds the spans of the pixels a text covers, drawn as Qt draws it.
void findSpans(const QFont& font, const QString& text, DrawnText& out)
{
    const QFontMetrics metrics(font);
    const QRect glyphs = metrics.boundingRect(text) | QRect(0, -metrics.ascent(), out.width + 1, metrics.height());
    for (int margin = 16;; margin *= 4) {
        const QRect area = glyphs.adjusted(-margin, -margin, margin, margin);
        if (area.width() > kLargestTextSide || area.height() > kLargestTextSide) {
            out.spans.clear();
            out.drawnByQt = true;
            return;
        }
        QImage image(area.size(), QImage::Format_RGB32);
        image.fill(kWhite);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setRenderHint(QPainter::TextAntialiasing, false);
            p.setRenderHint(QPainter::SmoothPixmapTransform, false);
            p.setFont(font);
            p.setPen(QColor(0, 0, 0));
            p.drawText(QPoint(-area.left(), -area.top()), text);
        }
        out.spans.clear();
        bool touchesEdge = false;
        for (int y = 0; y < image.height(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width();) {
                if (row[x] == kWhite) {
                    ++x;
                    continue;
                }
                const int first = x;
                while (x < image.width() && row[x] != kWhite)
                    ++x;
                touchesEdge |= first == 0 || x == image.width() || y == 0 || y == image.height() - 1;
                out.spans.push_back({first + area.left(), y + area.top(), x - first});
            }
        }
        if (!touchesEdge)
            return;
    }
}

} // namespace

// The texts of one font already drawn or measured, by their bytes. Labels
// are drawn again on every frame; a text is shaped and rasterised once.
struct DrawnTexts {
    // Forgets everything past this many texts, so changing texts (numbers,
    // names being typed) cannot grow it without bound.
    static constexpr std::size_t kMostTexts = 4096;

    QFont font;
    std::map<std::string, DrawnText, std::less<>> texts;

    // The text's width and covered pixels, worked out on its first use.
    const DrawnText& find(std::string_view bytes)
    {
        auto it = texts.find(bytes);
        if (it == texts.end()) {
            if (texts.size() >= kMostTexts)
                texts.clear();
            it = texts.emplace(std::string(bytes), DrawnText{}).first;
            const QString text = cp932ToQString(bytes);
            it->second.width = QFontMetrics(font).horizontalAdvance(text);
            findSpans(font, text, it->second);
        }
        return it->second;
    }
};

DrawnTexts& Graphics::drawnTexts() const
{
    if (!texts_) {
        // One set per font, kept for the program's life (never destroyed, so
        // no font outlives the application): there are a few fonts.
        static auto* const byFont = new std::map<QString, DrawnTexts>;
        DrawnTexts& t = (*byFont)[font_.key()];
        t.font = font_;
        texts_ = &t;
    }
    return *texts_;
}

void Graphics::drawString(std::string_view bytes, int x, int y)
{
    if (bytes.empty() || !target_ || target_->isNull())
        return;
    const DrawnText* drawn = color_.alpha() == 255 ? &drawnTexts().find(bytes) : nullptr;
    if (!drawn || drawn->drawnByQt) {
        // A see-through pen blends, and some texts cannot be taken apart
        // into pixels: only Qt draws those.
        QPainter* p = painter();
        p->setPen(color_);
        p->drawText(QPoint(x, y), cp932ToQString(bytes));
        return;
    }
    Picture& dst = *target_;
    dst.settleForWrite();
    const QRgb c = color_.rgb();
    for (const TextSpan& span : drawn->spans) {
        const int ty = y + span.y;
        if (ty < 0 || ty >= dst.h_)
            continue;
        const int from = std::max(x + span.x, 0), to = std::min(x + span.x + span.length, dst.w_);
        if (from < to)
            std::fill_n(dst.row(ty) + from, to - from, c);
    }
}

int Graphics::stringWidth(std::string_view bytes) const
{
    if (bytes.empty())
        return 0;
    return drawnTexts().find(bytes).width;
}

void Graphics::drawPicture(const Picture& src, int x, int y)
{
    drawPicture(src, x, y, src.width(), src.height(), 0, 0, src.width(), src.height());
}

namespace {

// The source column (or row) of each target column of a scaled copy, from the
// first target column drawn: sx + floor(i × sw / w) for i = first, first + 1,
// ..., stepped with integer increments worked out once.
void sourceSteps(int* out, int count, int first, int sx, int sw, int w)
{
    const long long start = (long long)first * sw;
    int q = sx + int(start / w), r = int(start % w);
    const int dq = sw / w, dr = sw % w;
    for (int i = 0; i < count; ++i) {
        out[i] = q;
        q += dq;
        r += dr;
        if (r >= w) {
            r -= w;
            ++q;
        }
    }
}

} // namespace

void Graphics::moveWithin(int x, int y, int w, int h, int sx, int sy)
{
    Picture& p = *target_;
    p.settleForWrite();
    // The rectangle that both lies inside the picture and reads from inside it.
    const QRect to = QRect(x, y, w, h) & QRect(0, 0, p.w_, p.h_) & QRect(0, 0, p.w_, p.h_).translated(x - sx, y - sy);
    if (to.isEmpty())
        return;
    const int dx = sx - x, dy = sy - y;
    const auto moveRow = [&](int ty) {
        std::memmove(p.row(ty) + to.left(), p.row(ty + dy) + to.left() + dx, std::size_t(to.width()) * 4);
    };
    if (dy < 0)
        for (int ty = to.bottom(); ty >= to.top(); --ty)
            moveRow(ty);
    else
        for (int ty = to.top(); ty <= to.bottom(); ++ty)
            moveRow(ty);
}

void Graphics::drawPicture(const Picture& src, int x, int y, int w, int h, int sx, int sy, int sw, int sh)
{
    if (!target_ || w <= 0 || h <= 0 || sw <= 0 || sh <= 0)
        return;
    src.settleForRead();
    Picture& dst = *target_;
    if (dst.isNull() || src.w_ == 0 || src.h_ == 0)
        return;
    if (&src == &dst) {
        // Copying a picture into itself (scrolling) reads the old pixels.
        if (!src.transparent_ && w == sw && h == sh) {
            moveWithin(x, y, w, h, sx, sy);
            return;
        }
        const Picture snapshot(src);
        drawPicture(snapshot, x, y, w, h, sx, sy, sw, sh);
        return;
    }
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, dst.w_), y1 = std::min(y + h, dst.h_);
    if (x0 >= x1 || y0 >= y1)
        return;
    dst.settleForWrite();
    const bool seeThrough = src.transparent_;

    // A region drawn a whole number of times smaller from a picture that
    // keeps its reduced copies: plain row copies, white skipped a run at a time.
    const int f = sw / w;
    if (src.keepReduced_ && f >= 1 && f <= 4 && sw == f * w && sh == f * h && sx % f == 0 && sy % f == 0 &&
        (f > 1 || seeThrough)) {
        const ReducedPicture& r = src.reducedBy(f);
        const int lx = sx / f - x, ly = sy / f - y; // reduced column and row = target's + lx, + ly
        const int cx0 = std::max(x0, -lx), cx1 = std::min(x1, r.width - lx);
        const int cy0 = std::max(y0, -ly), cy1 = std::min(y1, r.height - ly);
        for (int ty = cy0; ty < cy1; ++ty) {
            QRgb* out = dst.row(ty) + cx0;
            const QRgb* in = r.row(ty + ly) + cx0 + lx;
            if (seeThrough)
                copyCoveringPixels(out, in, r.runRow(ty + ly) + cx0 + lx, cx1 - cx0);
            else
                std::copy_n(in, std::max(0, cx1 - cx0), out);
        }
        return;
    }

    const int srcW = src.w_, srcH = src.h_;
    if (!seeThrough && w == sw && h == sh) {
        // An opaque copy at its own size: whole rows at a time.
        const int cx0 = std::max(x0, x - sx), cx1 = std::min(x1, x + (std::min(srcW, sx + sw) - sx));
        const int cy0 = std::max(y0, y - sy), cy1 = std::min(y1, y + (std::min(srcH, sy + sh) - sy));
        for (int ty = cy0; ty < cy1; ++ty)
            std::memcpy(dst.row(ty) + cx0, src.bits_ + std::size_t(sy + ty - y) * std::size_t(srcW) + (sx + cx0 - x),
                        std::size_t(std::max(0, cx1 - cx0)) * 4);
        return;
    }
    // Source column of every target column, and source row of every target
    // row, stepped with integer increments worked out once. The renderers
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
    sourceSteps(columns, x1 - x0, x0 - x, sx, sw, w);
    // Source columns rise with the target's: the ones inside the source
    // form one range of target columns.
    int first = 0, last = x1 - x0;
    while (first < last && columns[first] < 0)
        ++first;
    while (last > first && columns[last - 1] >= srcW)
        --last;
    const long long rowStart = (long long)(y0 - y) * sh;
    int srow = sy + int(rowStart / h), rrem = int(rowStart % h);
    const int dq = sh / h, dr = sh % h;
    for (int ty = y0; ty < y1; ++ty) {
        const int sourceRow = srow;
        srow += dq;
        rrem += dr;
        if (rrem >= h) {
            rrem -= h;
            ++srow;
        }
        if (sourceRow < 0 || sourceRow >= srcH)
            continue;
        const QRgb* in = src.bits_ + std::size_t(sourceRow) * std::size_t(srcW);
        QRgb* out = dst.row(ty) + x0;
        if (seeThrough) {
            for (int i = first; i < last; ++i) {
                const QRgb c = in[columns[i]] | 0xFF000000u;
                if (c != kWhite)
                    out[i] = c;
            }
        } else {
            for (int i = first; i < last; ++i)
                out[i] = in[columns[i]] | 0xFF000000u;
        }
    }
}

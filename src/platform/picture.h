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
//
// The picture owns its pixel rows. `image()` hands out a QImage that views
// them: a copy taken of it stays as it was while the picture is drawn on
// afterwards, and what is written through it (or put in its place) is the
// picture's content from then on.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class QPainter;
struct DrawnTexts;

// A picture reduced by a whole factor f (1..4): pixel (x, y) is pixel
// (f x, f y) of the picture, so a region whose corner and size are multiples
// of f is drawn f times smaller by copying it from here. Each pixel also
// carries its run: bit 7 set when the pixel covers (is not white), bits 0..6
// how many pixels of the same kind follow in its row, itself included
// (at most 127), so a see-through copy skips white a run at a time.
struct ReducedPicture {
    int factor = 1;
    int width = 0;
    int height = 0;
    const QRgb* pixels = nullptr; // width × height, alpha always 255
    std::vector<QRgb> ownPixels;  // where `pixels` points unless it is the picture's own rows
    std::vector<std::uint8_t> runs;
    std::uint64_t generation = 0; // the picture's generation it was made from

    static constexpr std::uint8_t kCovers = 0x80;
    static constexpr std::uint8_t kRunMask = 0x7F;

    const QRgb* row(int y) const { return pixels + std::size_t(y) * std::size_t(width); }
    const std::uint8_t* runRow(int y) const { return runs.data() + std::size_t(y) * std::size_t(width); }
};

class Picture {
public:
    Picture() = default;
    Picture(const Picture& other);
    Picture& operator=(const Picture& other);
    Picture(Picture&&) noexcept = default;
    Picture& operator=(Picture&&) noexcept = default;
    ~Picture() = default;

    // Makes this a fresh w × h picture filled white.
    void create(int w, int h, bool transparent);
    // Takes over an image (converted to RGB32).
    void assign(const QImage& image, bool transparent);

    bool isNull() const
    {
        settleForRead();
        return w_ == 0 || h_ == 0;
    }
    int width() const
    {
        settleForRead();
        return w_;
    }
    int height() const
    {
        settleForRead();
        return h_;
    }
    bool transparent() const { return transparent_; }
    void setTransparent(bool t)
    {
        transparent_ = t;
        ++sheetEpoch_;
    }

    // The colour of one pixel; black outside the picture.
    QRgb pixel(int x, int y) const;
    // The picture as a QImage that views its pixels (see above).
    const QImage& image() const;
    QImage& image();

    // The pixel rows for reading, `width()` pixels each.
    const QRgb* constRow(int y) const
    {
        settleForRead();
        return bits_ + std::size_t(y) * std::size_t(w_);
    }
    // The pixel rows for writing: call once before a run of writes through
    // `row`, which then counts as one change of the picture.
    void beginWriting() { settleForWrite(); }
    QRgb* row(int y) { return bits_ + std::size_t(y) * std::size_t(w_); }

    // A number that changes whenever the pixels may have changed, never the
    // same for two contents of any pictures, so what was made from a picture
    // can be kept by the numbers of the pictures it was made from.
    std::uint64_t generation() const
    {
        settleForRead();
        return generation_;
    }
    // Whether every pixel is known to hold `colour`: true after the picture
    // was made or wholly filled with it and nothing was drawn since.
    bool isFilledWith(QRgb colour) const { return uniform_ && uniformColour_ == colour; }

    // Fills `area` with `colour` before anything else reads or writes the
    // picture, unless a painter takes the fill over (takeFillLater) and
    // writes that area itself.
    void fillLater(const QRect& area, QRgb colour);
    // Takes over a pending fill of exactly `area`: the caller writes every
    // pixel of it (with the colour answered where it has nothing else).
    // Nothing when no such fill is pending; any other pending fill is done.
    std::optional<QRgb> takeFillLater(const QRect& area);

    // Keeps copies of the picture reduced by 2, 3 and 4 (and the runs of
    // every size), made on first use and again after any change, so regions
    // of it are drawn 1, 2, 3 or 4 times smaller by plain row copies. For the
    // picture sheets, whose cells are drawn at every zoom.
    void keepReducedCopies(bool keep);
    bool keepsReducedCopies() const { return keepReduced_; }
    // The copy reduced by `factor` (1..4); only while reduced copies are kept.
    const ReducedPicture& reducedBy(int factor) const
    {
        if (factor >= 1 && factor <= 4 && !attention_) {
            const ReducedPicture* r = reduced_[std::size_t(factor - 1)].get();
            if (r && r->generation == generation_)
                return *r;
        }
        return reduceSlowly(factor);
    }
    // The rows from the first, `width()` pixels each, for reading.
    const QRgb* constBits() const
    {
        settleForRead();
        return bits_;
    }

private:
    friend class Graphics;

    void startOver(bool transparent);
    void settleForRead() const
    {
        if (attention_)
            settleSlowly(false);
    }
    void settleForWrite()
    {
        if (attention_)
            settleSlowly(true);
        generation_ = freshGeneration();
        uniform_ = false;
        if (keepReduced_)
            ++sheetEpoch_;
    }
    // A generation no picture had before (the editor draws on one thread).
    static std::uint64_t freshGeneration() { return ++lastGeneration_; }
    static inline std::uint64_t lastGeneration_ = 0;

public:
    // A number that changes whenever any picture is made, replaced or made
    // see-through or opaque, and whenever a picture that keeps reduced copies
    // (a sheet) may change: what was worked out from sheets and buffer sizes
    // holds while it stays the same.
    static std::uint64_t sheetEpoch() { return sheetEpoch_; }

private:
    static inline std::uint64_t sheetEpoch_ = 0;
    void settleSlowly(bool writing) const;
    const ReducedPicture& reduceSlowly(int factor) const;
    // Makes fresh rows of w × h (uninitialised) and a view of them.
    void allocate(int w, int h) const;
    void copyFrom(const QImage& image) const;
    void fill(const QRect& area, QRgb colour) const;
    void updateAttention() const { attention_ = handedOut_ || pendingFill_; }

    // The rows and the view are mutable: settling a pending fill or taking
    // back what was written through the view keeps the picture's content.
    mutable std::shared_ptr<QRgb[]> rows_;
    mutable QRgb* bits_ = nullptr;
    mutable int w_ = 0;
    mutable int h_ = 0;
    mutable QImage view_;
    mutable std::uint64_t generation_ = 0;
    mutable bool handedOut_ = false;   // the view was handed out: check it before using the rows
    mutable bool pendingFill_ = false;
    mutable bool attention_ = false;   // handedOut_ || pendingFill_
    mutable bool painting_ = false;    // a QPainter works on the view
    mutable QRect fillArea_;
    mutable QRgb fillColour_ = 0;
    mutable bool uniform_ = false;
    QRgb uniformColour_ = 0;
    bool transparent_ = false;
    bool keepReduced_ = false;
    mutable std::array<std::unique_ptr<ReducedPicture>, 4> reduced_;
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
    // The texts drawn in the current font, looked up once per font.
    DrawnTexts& drawnTexts() const;
    // Draws a self-copy of an opaque rectangle at its own size, rows moved in
    // the order that reads every source row before it is overwritten.
    void moveWithin(int x, int y, int w, int h, int sx, int sy);

    Picture* target_ = nullptr;
    QColor color_{0, 0, 0};
    QFont font_;
    mutable DrawnTexts* texts_ = nullptr; // those of font_, found on first use
    std::unique_ptr<QPainter> painter_;
};

// Copies n pixels. Cells are a few pixels wide, so the copy is made of
// fixed-size moves the compiler lays out inline rather than a library call.
inline void copyPixels(QRgb* out, const QRgb* in, int n)
{
    for (; n >= 8; n -= 8, out += 8, in += 8)
        std::memcpy(out, in, 8 * sizeof(QRgb));
    if (n >= 4) {
        std::memcpy(out, in, 4 * sizeof(QRgb));
        n -= 4;
        out += 4;
        in += 4;
    }
    switch (n) {
    case 3: std::memcpy(out, in, 3 * sizeof(QRgb)); break;
    case 2: std::memcpy(out, in, 2 * sizeof(QRgb)); break;
    case 1: *out = *in; break;
    default: break;
    }
}

// Copies the `width` pixels of `in` that cover (are not white) onto `out`,
// a run at a time, as the runs of a reduced picture tell them.
inline void copyCoveringPixels(QRgb* out, const QRgb* in, const std::uint8_t* runs, int width)
{
    for (int i = 0; i < width;) {
        const int run = runs[i] & ReducedPicture::kRunMask;
        const int n = run < width - i ? run : width - i;
        if (runs[i] & ReducedPicture::kCovers)
            copyPixels(out + i, in + i, n);
        i += n;
    }
}

// Makes the font "Osaka" that the editor asks for draw with a Japanese Gothic
// font. Called once before any text is drawn.
void installFontSubstitutions();

// The editor's text font: the family at 12 pixels, never smoothed.
QFont editorFont(const QString& family);

#pragma once
// The widget of each kind of control.
#include <climits>
#include <string>
#include <vector>

#include "Handles.h"
#include "Widget.h"

namespace wd::win32 {

// The window class of our own areas: panels, labels, frames, tab sheets
// and scroll boxes.
extern const wchar_t* const kAreaClass;
void registerAreaClass();

// Panels, labels, group boxes and tab sheets: windows of our own class
// that paint their colour and caption.
class AreaWidget : public Widget {
public:
    using Widget::Widget;
    void create(HWND parent) override;

protected:
    bool message(UINT msg, WPARAM w, LPARAM l, LRESULT& result) override;
    bool effectiveVisible() const override;
    virtual void paint(HDC dc, const RECT& client);
    void paintFrame(HDC dc, const RECT& client);

private:
    // The control's picture: an icon resource, or else a bitmap one.
    void paintImage(HDC dc, const RECT& client);
    std::string imageName_;
    SIZE imageSize_{};
    Icon icon_;
    Bitmap bitmap_;
};

class ScrollBoxWidget final : public AreaWidget {
public:
    using AreaWidget::AreaWidget;
    void create(HWND parent) override;
    POINT childOrigin() const override { return POINT{0, offset_}; }

protected:
    void pushOwn() override;
    bool message(UINT msg, WPARAM w, LPARAM l, LRESULT& result) override;

private:
    void scrollTo(int offset);
    int offset_ = 0;
    int extent_ = 0;
    // The scroll bar as last set (range end, page, position): set again,
    // and drawn again, only when one of them changes.
    int barMax_ = -1, barPage_ = -1, barPos_ = -1;
};

// The top-level window of a form.
class FormWidget final : public AreaWidget {
public:
    explicit FormWidget(FormView& view);
    void create(HWND owner) override;

protected:
    bool message(UINT msg, WPARAM w, LPARAM l, LRESULT& result) override;
    void pushGeometry() override;
    void paint(HDC dc, const RECT& client) override;

private:
    RECT windowRectFor(const Rect& bounds) const;
    void loadIcons(int dpi);
    void readBack(const WINDOWPOS& pos);
    bool close();
    void restack();
    int restackActive_ = 0;  // restacks left after this program became active
    // Another program's active window as last seen, and the restacks left
    // since it changed; between changes, one restack in kQuietRestackEvery.
    HWND otherActive_ = nullptr;
    RECT otherActiveRect_{};
    int otherRestacks_ = 0, quietTicks_ = 0;

    Icon bigIcon_, smallIcon_;
    struct {
        bool valid = false;
        RECT rect{};
        bool topmost = false, layered = false, shown = false;
        unsigned topmostStated = 0;
        int alpha = 255;
        Rect region;
        int regionDpi = 0;
    } form_;
};

// Push buttons, bitmap buttons (drawn by us, so that their text can take
// any colour) and check boxes.
class ButtonWidget final : public Widget {
public:
    using Widget::Widget;
    void create(HWND parent) override;
    void command(WORD code, HWND from) override;
    bool drawItem(DRAWITEMSTRUCT& item) override;
    HBRUSH controlColor(HDC dc, HWND from) override;

private:
    // A bitmap button's picture, as last pushed: a bitmap resource, or
    // else an icon of the shell's small-icon list.
    void pushPicture();
    void drawPicture(HDC dc, const RECT& inside) const;
    std::string pictureName_;
    int pictureIndex_ = -1;
    Bitmap picture_;

protected:
    void pushOwn() override;
    bool message(UINT msg, WPARAM w, LPARAM l, LRESULT& result) override;

private:
    ui::FileIcon glyphOf_;  // what the image was made from
    Bitmap glyph_;          // a bitmap button's image made from a file's icon
};

class PageWidget final : public Widget {
public:
    using Widget::Widget;
    void create(HWND parent) override;
    RECT childRect(const ui::Control& child) const override;
    bool notify(NMHDR& header, LRESULT& result) override;

protected:
    void pushOwn() override;
    bool showsCaption() const override { return false; }

private:
    std::vector<std::string> tabs_;  // as the tab control reports them
};

class ProgressWidget final : public Widget {
public:
    using Widget::Widget;
    void create(HWND parent) override;

protected:
    void pushOwn() override;
    bool showsCaption() const override { return false; }

private:
    int max_ = -1, step_ = -1;  // the range as the bar reports it; the step as asked
};

// Combo boxes and colour boxes (drop-down lists; a colour box draws each
// item's colour beside its name).
class ChoiceWidget final : public Widget {
public:
    using Widget::Widget;
    void create(HWND parent) override;
    void command(WORD code, HWND from) override;
    bool drawItem(DRAWITEMSTRUCT& item) override;

protected:
    void pushOwn() override;
    bool showsCaption() const override { return false; }
    int dropHeight() const override;

private:
    std::vector<std::string> items_;  // as the box reports them
    std::vector<Color> colors_;
    int droppedWidth_ = -1;  // as asked: the box widens it to its own width
    int itemHeight_ = -1;    // a colour box's items, real pixels
};

// A radio group: a frame of our own holding one radio button per item.
class RadioGroupWidget final : public AreaWidget {
public:
    using AreaWidget::AreaWidget;
    ~RadioGroupWidget() override { released(); }
    void command(WORD code, HWND from) override;
    HBRUSH controlColor(HDC dc, HWND from) override;

protected:
    void pushOwn() override;
    void released() override;

private:
    void layout();
    std::vector<RECT> radioRects(std::size_t count) const;
    std::vector<Window> radios_;  // children of our window, one per item
    std::vector<std::string> items_;
    std::vector<Color> colors_, fontColors_;  // each item's, as last painted
    std::vector<Brush> brushes_;
    HFONT radioFont_ = nullptr;
    RECT laidOut_{};
};

// Track bars and up-downs (an up-down writes its position into its buddy).
class RangeWidget final : public Widget {
public:
    using Widget::Widget;
    void create(HWND parent) override;
    void scrolled(WORD code, HWND from) override;
    HBRUSH controlColor(HDC dc, HWND from) override;

protected:
    void pushOwn() override;
    bool showsCaption() const override { return false; }

private:
    // As the control reports them; an up-down's position is read after we
    // set it (later it follows its buddy's text, which the user edits).
    int min_ = 1, max_ = 0, position_ = kUnknown;
    static constexpr int kUnknown = INT_MIN;
    int steps_[5] = {-1, -1, -1, -1, -1};  // line, page, ticks, band start and end, as last set
    HWND buddy_ = nullptr;
};

class EditWidget final : public Widget {
public:
    using Widget::Widget;
    void create(HWND parent) override;
    void command(WORD code, HWND from) override;
    HBRUSH controlColor(HDC dc, HWND from) override;

protected:
    void pushOwn() override;
    // Typed characters and released keys, for a field that hears them.
    bool message(UINT msg, WPARAM w, LPARAM l, LRESULT& result) override;

private:
    std::string shown_;  // the text as the field last showed it
};

// A solid brush of one colour, made again only when the colour changes.

}  // namespace wd::win32

#include "gui/win32/Pictures.h"

#include <array>
#include <functional>

namespace zr9::win32 {

namespace {

constexpr int kHorizon = 150;

COLORREF Mix(COLORREF from, COLORREF to, int step, int steps) {
    const auto channel = [step, steps](int a, int b) { return a + (b - a) * step / steps; };
    return RGB(channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
               channel(GetBValue(from), GetBValue(to)));
}

void FillBand(HDC device, int top, int bottom, COLORREF from, COLORREF to) {
    for (int y = top; y < bottom; ++y) {
        RECT line{0, y, kSplashWidth, y + 1};
        HBRUSH brush = CreateSolidBrush(Mix(from, to, y - top, bottom - top));
        FillRect(device, &line, brush);
        DeleteObject(brush);
    }
}

void FillPolygon(HDC device, const POINT* points, int count, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    HGDIOBJ oldBrush = SelectObject(device, brush);
    HGDIOBJ oldPen = SelectObject(device, GetStockObject(NULL_PEN));
    Polygon(device, points, count);
    SelectObject(device, oldPen);
    SelectObject(device, oldBrush);
    DeleteObject(brush);
}

void Line(HDC device, POINT from, POINT to, int width, COLORREF colour) {
    HPEN pen = CreatePen(PS_SOLID, width, colour);
    HGDIOBJ old = SelectObject(device, pen);
    MoveToEx(device, from.x, from.y, nullptr);
    LineTo(device, to.x, to.y);
    SelectObject(device, old);
    DeleteObject(pen);
}

void PaintSky(HDC device) {
    const int glow = kHorizon * 6 / 10;
    FillBand(device, 0, glow, RGB(18, 24, 64), RGB(120, 60, 110));
    FillBand(device, glow, kHorizon, RGB(120, 60, 110), RGB(250, 150, 70));
    // Hills against the evening light.
    const std::array<POINT, 9> hills{{{0, kHorizon},
                                      {0, 140},
                                      {120, 122},
                                      {250, 124},
                                      {360, 112},
                                      {480, 118},
                                      {571, 116},
                                      {571, kHorizon},
                                      {0, kHorizon}}};
    FillPolygon(device, hills.data(), static_cast<int>(hills.size()), RGB(40, 28, 58));
}

void PaintRoad(HDC device) {
    FillBand(device, kHorizon, kSplashHeight, RGB(34, 50, 38), RGB(8, 14, 10));
    // The road keeps clear of the texts in the two bottom corners.
    const std::array<POINT, 4> road{
        {{264, kHorizon}, {276, kHorizon}, {370, kSplashHeight}, {120, kSplashHeight}}};
    FillPolygon(device, road.data(), static_cast<int>(road.size()), RGB(52, 52, 58));
    Line(device, road[0], road[3], 2, RGB(230, 230, 230));
    Line(device, road[1], road[2], 2, RGB(230, 230, 230));
    // The dashed centre line, each dash longer as it comes nearer.
    const POINT vanishing{270, kHorizon};
    const POINT bottomCentre{245, kSplashHeight};
    const auto along = [&](double t) {
        return POINT{static_cast<LONG>(vanishing.x + (bottomCentre.x - vanishing.x) * t),
                     static_cast<LONG>(vanishing.y + (bottomCentre.y - vanishing.y) * t)};
    };
    for (double t = 0.04; t < 1.0; t *= 1.6) {
        Line(device, along(t), along(t * 1.3), 1 + static_cast<int>(5 * t), RGB(250, 210, 60));
    }
}

void PaintTitle(HDC device) {
    HFONT font =
        CreateFontW(-44, 0, 0, 0, FW_BOLD, TRUE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH, L"Arial");
    HGDIOBJ old = SelectObject(device, font);
    SetBkMode(device, TRANSPARENT);
    RECT area{0, 26, kSplashWidth, 86};
    RECT shadow{3, 29, kSplashWidth + 3, 89};
    SetTextColor(device, RGB(40, 20, 40));
    DrawTextW(device, L"ZR9 Manager", -1, &shadow, DT_CENTER | DT_TOP | DT_SINGLELINE);
    SetTextColor(device, RGB(255, 244, 220));
    DrawTextW(device, L"ZR9 Manager", -1, &area, DT_CENTER | DT_TOP | DT_SINGLELINE);
    SelectObject(device, old);
    DeleteObject(font);
}

}  // namespace

void PaintSplashPicture(HDC device) {
    PaintSky(device);
    PaintRoad(device);
    PaintTitle(device);
}

namespace {

// An icon of `size` pixels: `paint` draws its colours on a 32-pixel grid scaled to the size,
// and its shape (drawn in black on the white mask) says what is transparent.
HICON MakeIcon(int size, const std::function<void(HDC, int)>& paint,
               const std::function<void(HDC, int)>& shape) {
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP colour = CreateCompatibleBitmap(screen, size, size);
    HGDIOBJ old = SelectObject(memory, colour);
    RECT all{0, 0, size, size};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    paint(memory, size);
    SelectObject(memory, old);
    HBITMAP mask = CreateBitmap(size, size, 1, 1, nullptr);
    HDC maskDevice = CreateCompatibleDC(screen);
    HGDIOBJ oldMask = SelectObject(maskDevice, mask);
    FillRect(maskDevice, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    HGDIOBJ oldBrush = SelectObject(maskDevice, GetStockObject(BLACK_BRUSH));
    HGDIOBJ oldPen = SelectObject(maskDevice, GetStockObject(BLACK_PEN));
    shape(maskDevice, size);
    SelectObject(maskDevice, oldPen);
    SelectObject(maskDevice, oldBrush);
    SelectObject(maskDevice, oldMask);
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmColor = colour;
    info.hbmMask = mask;
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(colour);
    DeleteObject(mask);
    DeleteDC(maskDevice);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return icon;
}

void Filled(HDC device, COLORREF colour, const std::function<void(HDC)>& draw) {
    HBRUSH brush = CreateSolidBrush(colour);
    HGDIOBJ oldBrush = SelectObject(device, brush);
    HGDIOBJ oldPen = SelectObject(device, GetStockObject(NULL_PEN));
    draw(device);
    SelectObject(device, oldPen);
    SelectObject(device, oldBrush);
    DeleteObject(brush);
}

int At(int size, int v) {
    return v * size / 32;
}

void RoundedSquare(HDC device, int size) {
    RoundRect(device, At(size, 1), At(size, 1), At(size, 31) + 1, At(size, 31) + 1, At(size, 12),
              At(size, 12));
}

void FloppyShape(HDC device, int size) {
    Rectangle(device, At(size, 3), At(size, 3), At(size, 29), At(size, 29));
}

void PaintFloppy(HDC device, int size) {
    Filled(device, RGB(40, 70, 150), [size](HDC d) { FloppyShape(d, size); });
    RECT label{At(size, 8), At(size, 3), At(size, 24), At(size, 13)};
    FillRect(device, &label, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    RECT shutter{At(size, 9), At(size, 19), At(size, 23), At(size, 29)};
    FillRect(device, &shutter, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
}

void ArrowShape(HDC device, int size) {
    const std::array<POINT, 3> arrow{
        {{At(size, 6), At(size, 3)}, {At(size, 28), At(size, 16)}, {At(size, 6), At(size, 29)}}};
    Polygon(device, arrow.data(), static_cast<int>(arrow.size()));
}

void PaintArrow(HDC device, int size) {
    Filled(device, RGB(30, 150, 60), [size](HDC d) { ArrowShape(d, size); });
}

void CircleShape(HDC device, int size) {
    Ellipse(device, At(size, 2), At(size, 2), At(size, 30), At(size, 30));
}

void PaintInformation(HDC device, int size) {
    Filled(device, RGB(30, 90, 200), [size](HDC d) { CircleShape(d, size); });
    RECT dot{At(size, 14), At(size, 7), At(size, 18), At(size, 11)};
    RECT stem{At(size, 14), At(size, 13), At(size, 18), At(size, 25)};
    FillRect(device, &dot, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    FillRect(device, &stem, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

void PaintFlag(HDC device, int size) {
    // Drawn on a 32-pixel grid, scaled to the icon's size.
    const auto at = [size](int v) { return v * size / 32; };
    Filled(device, RGB(190, 30, 40), [size](HDC d) { RoundedSquare(d, size); });
    RECT pole{at(6), at(5), at(8), at(28)};
    FillRect(device, &pole, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    for (int column = 0; column < 4; ++column) {
        const int wave = column % 2;
        for (int row = 0; row < 3; ++row) {
            const int x = 8 + column * 9 / 2;
            const int y = 6 + wave + row * 9 / 2;
            RECT square{at(x), at(y), at(x + 5), at(y + 5)};
            FillRect(device, &square,
                     static_cast<HBRUSH>(
                         GetStockObject((column + row) % 2 == 0 ? WHITE_BRUSH : BLACK_BRUSH)));
        }
    }
}

}  // namespace

HICON ProgramIcon(int size) {
    return MakeIcon(size, PaintFlag, RoundedSquare);
}

HICON ButtonPicture(TCommandPicture picture, int size) {
    switch (picture) {
        case TCommandPicture::Save:
            return MakeIcon(size, PaintFloppy, FloppyShape);
        case TCommandPicture::Run:
            return MakeIcon(size, PaintArrow, ArrowShape);
        case TCommandPicture::About:
            return MakeIcon(size, PaintInformation, CircleShape);
        case TCommandPicture::None:
            break;
    }
    return nullptr;
}

}  // namespace zr9::win32

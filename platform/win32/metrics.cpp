// System metrics: GetSystemMetrics, the sizes of the layer's screen and of
// what it draws, as Windows 10 has them at 96 dpi: the frame, caption and
// menu bar that ClientSize and AdjustWindowRect use (backend.h), the icons
// of resource.cpp, the double-click rectangle of the desktop's clicks.
#include "layer.h"
#include "trace.h"

namespace win32 {

namespace {

// The sizing frame is Windows 10's SM_CXFRAME with its padded border
// (SM_CXPADDEDBORDER, 4 more): kFrameSide in all.
const int kSizingFrame = 4;
const int kCaption = kFrameTop - kFrameSide;

struct Metric {
    int index;
    int value;
};

const Metric kMetrics[] = {
    {SM_CXVSCROLL, 17},   {SM_CYHSCROLL, 17},    {SM_CYCAPTION, kCaption},   {SM_CXBORDER, 1},
    {SM_CYBORDER, 1},     {SM_CXICON, 32},       {SM_CYICON, 32},            {SM_CXCURSOR, 32},
    {SM_CYCURSOR, 32},    {SM_CYMENU, kMenuBarHeight}, {SM_SWAPBUTTON, 0},    {SM_CXFRAME, kSizingFrame},
    {SM_CYFRAME, kSizingFrame}, {SM_CXMINTRACK, kMinTrackWidth}, {SM_CYMINTRACK, kMinTrackHeight},
    {SM_CXDOUBLECLK, 2 * kDoubleClickReach}, {SM_CYDOUBLECLK, 2 * kDoubleClickReach},
    {SM_CMOUSEBUTTONS, 3}, {SM_CXSMICON, 16},      {SM_CYSMICON, 16},
};

}  // namespace

int SystemMetric(int index)
{
    if (index == SM_CXSCREEN) return TheBackend().screenSize().cx;
    if (index == SM_CYSCREEN) return TheBackend().screenSize().cy;
    for (const Metric& metric : kMetrics) {
        if (metric.index == index) return metric.value;
    }
    return 0;
}

}  // namespace win32

using namespace win32;

// GetSystemMetrics: the metric of that index; 0 for an index the layer does not know.
int WINAPI GetSystemMetrics(int nIndex)
{
    Trace trace("GetSystemMetrics");
    trace.number("nIndex", nIndex);
    return trace.returns(SystemMetric(nIndex));
}

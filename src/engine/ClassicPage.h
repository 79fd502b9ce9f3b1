#pragma once

#include "PageLayout.h"

// The page the Print command prints: the title (at the top of every page when
// chosen), the letter grid from the left margin without lines or fills, and
// the placed words in columns centred on the page. Nothing is scaled to fit:
// grid columns that pass the right margin are left out, and rows go on over
// page breaks.
class ClassicPage : public PageLayout
{
public:
    explicit ClassicPage(PrintOptions Options) : Options(std::move(Options)) {}

    // False when a page cannot hold the title, one grid row or one word
    // column, or one more line below the title and its empty line.
    bool Fits(const TWSGrid& Grid, const QPagedPaintDevice& Device) const override;
    bool Print(const TWSGrid& Grid, QPainter& Painter, QPagedPaintDevice& Device) const override;

private:
    struct Measures;
    Measures Measure(const TWSGrid& Grid, const QPagedPaintDevice& Device) const;

    PrintOptions Options;
};

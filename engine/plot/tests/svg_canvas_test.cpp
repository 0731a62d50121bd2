#include "plot/svg_canvas.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SvgCanvasTest, WritesLinesAsLinesAndLabelsAsTextOnABox) {
    SvgCanvas canvas(300, 200);
    canvas.Line(1, 2, 3, 4);
    canvas.SetFont({"Times New Roman", 8, 7});
    canvas.Text(5, 6, " a<b & c");
    const std::string svg = canvas.Document();
    EXPECT_NE(svg.find("width=\"300\" height=\"200\""), std::string::npos);
    // Lines run through pixel centres.
    EXPECT_NE(svg.find("<line x1=\"1.5\" y1=\"2.5\" x2=\"3.5\" y2=\"4.5\"/>"), std::string::npos);
    EXPECT_NE(svg.find("<rect class=\"box\" x=\"5\" y=\"6\""), std::string::npos);
    EXPECT_NE(svg.find("> a&lt;b &amp; c</text>"), std::string::npos) << svg;
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

TEST(SvgCanvasTest, MeasuresTextWithTheSerifAdvanceWidths) {
    SvgCanvas canvas(100, 100);
    // Cell height 8, no stretch asked: em = 8 * 2048 / 2268 pixels, "0" 1024 units wide.
    canvas.SetFont({"Times New Roman", 8, 0});
    EXPECT_EQ(canvas.TextExtent("00").height, 8);
    EXPECT_EQ(canvas.TextExtent("00").width, 8);  // ceil(2 * 1024 / 2268 * 8) = ceil(7.22)
    // An average width of 7 pixels stretches the face by 7 / (em * 1163 / 2048).
    canvas.SetFont({"Times New Roman", 8, 7});
    EXPECT_EQ(canvas.TextExtent("0000000000").width, 62);  // ceil(10 * 7 * 1024 / 1163)
    EXPECT_EQ(canvas.TextExtent("").width, 0);
}

}  // namespace

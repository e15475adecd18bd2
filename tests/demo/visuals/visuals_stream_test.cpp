// Image-stream player on a real GL context: the frame index for a demo time, uploads into
// texture 0 only when the index changes, the full-screen draw, and the missing-frame end.
#include <string>

#include "demo/core/playlist.h"
#include "demo/visuals/stream.h"
#include "visuals_env.h"

namespace {

const uint8_t kRed[3] = {255, 0, 0};
const uint8_t kGreen[3] = {0, 255, 0};
const uint8_t kBlue[3] = {0, 0, 255};
const uint8_t kWhite[3] = {255, 255, 255};

class StreamTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        vt::startGraphics("visuals_stream_test");
        // Frames 0 and 16: red over green; 1, 17: blue over white; 1930: green over red.
        for (int i : {0, 16})
            vt::writeFile(streamFrames[i], vt::jpegBytes(32, 16, kRed, kGreen));
        for (int i : {1, 17})
            vt::writeFile(streamFrames[i], vt::jpegBytes(32, 16, kBlue, kWhite));
        vt::writeFile(streamFrames[1930], vt::jpegBytes(32, 16, kGreen, kRed));
        streamReset();
        vt::clearBlack();
    }

    // Top-left texel of texture 0.
    static vt::Rgb texel0()
    {
        glBindTexture(GL_TEXTURE_2D, 0);
        GLint w = 0, h = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
        std::vector<unsigned char> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4 + 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        return vt::Rgb{px[0], px[1], px[2]};
    }
};

TEST_F(StreamTest, FrameIndexForTimes)
{
    struct Case {
        uint32_t time;
        int32_t frame;
    };
    const Case cases[] = {{0, 0},         {58, 0},        {59, 1},        {999, 16},          {1000, 17},
                          {113589, 1930}, {113590, 1930}, {114000, 1930}, {4000000000u, 1930}};
    for (const Case& c : cases)
        EXPECT_EQ(streamFrameIndex(c.time), c.frame) << c.time;
    // The same through the player: the frame it holds afterwards.
    for (const Case& c : cases) {
        streamUpdate(c.time);
        EXPECT_EQ(streamState().lastFrame, c.frame) << c.time;
        ASSERT_NE(streamState().currentBitmap, nullptr);
    }
}

TEST_F(StreamTest, SameFrameUploadsOnce)
{
    streamUpdate(0);
    EXPECT_TRUE(vt::near(texel0(), {255, 0, 0}, 8));
    GLint bound = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 0);
    GLint wrap = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap);
    EXPECT_EQ(wrap, GL_MIRRORED_REPEAT);

    // Mark texture 0 and bind another texture: a second call in frame 0 touches neither.
    const unsigned char mark[4] = {1, 2, 3, 255};
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, mark);
    GLuint other = 0;
    glGenTextures(1, &other);
    glBindTexture(GL_TEXTURE_2D, other);
    streamUpdate(58);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), other);
    EXPECT_TRUE(vt::near(texel0(), {1, 2, 3}, 0));

    // The next frame is uploaded and leaves texture 0 bound.
    glBindTexture(GL_TEXTURE_2D, other);
    streamUpdate(59);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 0);
    EXPECT_TRUE(vt::near(texel0(), {0, 0, 255}, 8));
    glDeleteTextures(1, &other);
}

TEST_F(StreamTest, DrawShowsRowZeroAtTheTop)
{
    streamUpdate(999); // frame 16: red over green
    glUseProgramObjectARB(0);
    glDisable(GL_BLEND);
    streamDraw();
    EXPECT_TRUE(vt::near(vt::pixel(160, vt::kHeight - 20), {255, 0, 0}, 12));
    EXPECT_TRUE(vt::near(vt::pixel(160, 20), {0, 255, 0}, 12));
    EXPECT_TRUE(vt::near(vt::pixel(2, vt::kHeight - 2), {255, 0, 0}, 12));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
}

TEST_F(StreamTest, MissingFrameEndsWithTheLine)
{
    std::remove(vt::stdoutFile("stream").c_str());
    // 5000 ms is frame 85, which the test never wrote.
    EXPECT_EXIT(
        {
            vt::captureStdout("stream");
            streamUpdate(5000);
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(vt::readFile(vt::stdoutFile("stream")),
              std::string("Fos textura: ") + streamFrames[85] + " sec: 5 frame: 85\n");
}

} // namespace

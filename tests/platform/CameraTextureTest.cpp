/*
 * Draws cameras into textures without a window and reads the pixels back. With no renderer set, a
 * camera fills its target texture with its background colour as the frame ends; a renderer given
 * to CameraRendering is called instead, with the camera and the texture to fill. ReadPixels then
 * copies from whichever render texture is active into a Texture2D. The renderer is set for all
 * cameras at once, so the test that sets one also removes it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Textures.h"

using namespace engine;

namespace {

Camera* MakeCamera(const char* name = Camera::kMainCameraName) {
  return GameObject::Create(name)->AddComponent<Camera>();
}

TEST(CameraTextures, WithoutTheWindowACameraDrawsItsTextureClearedToItsBackgroundAtTheEndOfEachFrame) {
  ASSERT_FALSE(CameraRendering::HasRenderer());
  Camera* camera = MakeCamera();
  camera->backgroundColor = {1, 0, 0, 1};
  RenderTexture picture(4, 2, 24);
  // Four by two pixels of four bytes each make 32 bytes, zero until something is drawn.
  EXPECT_EQ(picture.rgba(), std::vector<std::uint8_t>(32, 0));
  camera->targetTexture = &picture;
  Runner().Step();
  for (std::size_t i = 0; i < picture.rgba().size(); i += 4) {
    EXPECT_EQ(picture.rgba()[i], 255);
    EXPECT_EQ(picture.rgba()[i + 1], 0);
    EXPECT_EQ(picture.rgba()[i + 3], 255);
  }
  // A renderer that is there draws instead; a texture that goes away leaves the camera.
  int draws = 0;
  CameraRendering::SetRenderer([&](const Camera& drawn, RenderTexture& into) {
    EXPECT_EQ(&drawn, camera);
    into.rgba()[0] = 7;
    ++draws;
    return true;
  });
  camera->Render();
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(picture.rgba()[0], 7);
  {
    RenderTexture passing(2, 2, 0);
    camera->targetTexture = &passing;
  }
  // The texture died at the brace above. The camera's pointer must be cleared by then, or the next
  // frame would draw into freed memory.
  EXPECT_EQ(camera->targetTexture, nullptr);
  Runner().Step();
  EXPECT_EQ(draws, 1) << "a camera without a texture draws on the screen, which is the window's";
  // The renderer holds references to this test's locals, so it must be removed before they go out
  // of scope.
  CameraRendering::SetRenderer({});
}

TEST(CameraTextures, ATextureReadsTheActiveRenderTextureBackAsRgbRowsFromTheBottom) {
  RenderTexture source(3, 2, 24);
  source.Clear({0, 0, 1, 1});
  source.rgba()[0] = 10;  // pixel (0, 0): the lower-left corner
  source.rgba()[1] = 20;
  source.rgba()[2] = 30;
  source.rgba()[3] = 40;
  Texture2D picture(3, 2, TextureFormat::RGB24, false);
  EXPECT_FALSE(picture.ReadPixels(0, 0, 3, 2, 0, 0)) << "nothing to read while no render texture is active";
  RenderTexture::SetActive(&source);
  ASSERT_TRUE(picture.ReadPixels(0, 0, 5, 5, 0, 0));  // what lies outside either picture is skipped
  picture.Apply();
  // Only the 3 by 2 pixels that exist are kept, at three bytes each: 18.
  EXPECT_EQ(picture.GetRawTextureData().size(), 18u);
  EXPECT_EQ(picture.GetRawTextureData()[0], 10);
  EXPECT_EQ(picture.GetRawTextureData()[2], 30);
  // Byte 3 is the red of the second pixel, 0 in the blue fill. If alpha were kept, the 40 written
  // above would stand here.
  EXPECT_EQ(picture.GetRawTextureData()[3], 0) << "three bytes a pixel: the alpha is not kept";
  EXPECT_EQ(picture.GetPixel(2, 1), (Color{0, 0, 1, 1}));
  EXPECT_EQ(picture.GetPixel(3, 0), (Color{0, 0, 0, 0}));
  EXPECT_EQ(picture.applyCount(), 1);
  source.Release();
  EXPECT_FALSE(source.IsCreated());
}

TEST(CameraTextures, ATurnedCameraSeesAlongItsOwnAxes) {
  Camera* camera = MakeCamera();
  camera->transform().localPosition = {0, 0, -10};
  camera->transform().localEulerAngles = {0, 0, 90};  // the screen's up is the world's -x
  // One unit is 192 pixels in this view, and world -x points up the screen, so the point lands 192
  // pixels above the centre.
  const Vector3 screen = camera->WorldToScreenPoint({-1, 0, 0});
  EXPECT_NEAR(screen.x, 540, 1e-2);
  EXPECT_NEAR(screen.y, 960 + 192, 1e-2);
  EXPECT_NEAR(screen.z, 10, 1e-4);
  const Vector3 back = camera->ScreenToWorldPoint(screen);
  EXPECT_NEAR(back.x, -1, 1e-4);
  EXPECT_NEAR(back.y, 0, 1e-4);
}

}  // namespace

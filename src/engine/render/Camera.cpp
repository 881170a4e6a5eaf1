/*
 * Keeps a list of the running cameras and reckons how each maps the world onto its part of the
 * screen or its own picture. Activation and deactivation fill and empty the list, which All copies
 * and sorts for drawing and Main searches. The mappings start from ScreenBox and the drawn centre
 * and size, so they follow any framing.
 */
#include "engine/render/Camera.h"

#include "engine/render/device/Texture.h"
#include "engine/scene/Fields.h"

REGISTER_BEHAVIOUR(Camera);

namespace {

std::vector<Ref<Camera>> runningCameras;

}  // namespace

void Camera::Describe(Fields& fields) { OPTIONAL_FIELDS(size, layers, order, background, viewport, pictureSize_); }

void Camera::OnActivate() { runningCameras.emplace_back(this); }

void Camera::OnDeactivate() { std::erase(runningCameras, this); }

std::vector<Ref<Camera>> Camera::All() {
    std::erase(runningCameras, nullptr);
    std::vector<Ref<Camera>> cameras = runningCameras;
    // False sorts before true, so cameras with a picture come first; equal orders keep the order
    // of activation.
    std::ranges::stable_sort(cameras, {},
                             [](const Ref<Camera>& camera) { return std::pair(!camera->HasPicture(), camera->order); });
    return cameras;
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : All()) {
        if (!camera->HasPicture()) return camera;
    }
    return nullptr;
}

Box Camera::ScreenBox() const {
    if (HasPicture()) return {{0, 0}, glm::floor(pictureSize_)};
    const Vec2 screen(kScreenWidth, kScreenHeight);
    const Vec2 corner = Vec2(viewport.x, viewport.y) * screen;
    return {corner, corner + Vec2(viewport.z, viewport.w) * screen};
}

float Camera::Aspect() const { return ScreenBox().Size().x / ScreenBox().Size().y; }

Box Camera::View() const { return Box::Around(DrawnCentre(), Vec2(Aspect(), 1) * (2 * DrawnSize())); }

Vec2 Camera::WorldToScreen(Vec2 point) const {
    const Box screen = ScreenBox();
    // Both are half heights: a viewport 1000 high over a drawn size of 5 gives 100 screen units to
    // a world unit.
    return screen.Centre() + (point - DrawnCentre()) * (screen.Extents().y / DrawnSize());
}

Vec3 Camera::ScreenToWorld(Vec2 point) const {
    const Box screen = ScreenBox();
    return WithZ(DrawnCentre() + (point - screen.Centre()) * (DrawnSize() / screen.Extents().y));
}

void Camera::DrawToPicture(int width, int height) {
    pictureSize_ = {width, height};
    // The next call of Picture makes one of the new size.
    picture_.reset();
}

Ref<Sprite> Camera::Picture() {
    if (HasPicture() && !picture_) {
        const Box whole = ScreenBox();
        const glm::ivec2 pixels = whole.Size();
        picture_ = std::make_unique<Sprite>("", Texture::ForDrawing(pixels.x, pixels.y), Sprite::Shape{whole, pixels});
    }
    return picture_.get();
}

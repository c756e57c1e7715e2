/*
 * Turns the configured backend into a device that the caller owns. The null device needs only a
 * size, while the SDL factories also take `error`, to report a failure.
 */
#include "engine/render/RenderDevice.h"

#include "engine/render/null/NullRenderDevice.h"
#include "engine/render/sdl/SdlRenderDevice.h"

namespace bb {

std::unique_ptr<RenderDevice> CreateRenderDevice(const RenderDeviceConfig& config, std::string& error) {
    switch (config.backend) {
    case RenderBackend::Null:
        return std::make_unique<NullRenderDevice>(IntSize{config.width, config.height});
    case RenderBackend::Surface:
        return SdlRenderDevice::CreateSurface(config.width, config.height, error);
    case RenderBackend::Window:
        return SdlRenderDevice::CreateWindowed(config, error);
    }
    // Reached only when `backend` holds a value outside the enum.
    error = "unknown render backend";
    return nullptr;
}

} // namespace bb

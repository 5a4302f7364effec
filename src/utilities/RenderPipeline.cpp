/*
 * Tells the render pipeline in use from the type name of its asset, by case-sensitive search for
 * known words.
 */
#include "utilities/RenderPipeline.h"

#include "host/graphics/Graphics.h"

namespace Utilities::Utility {

RenderPipeline GetCurrentRenderPipeline() {
    const std::optional<std::string>& assetType = host::Graphics::PipelineAssetType();
    if (!assetType)
        return RenderPipeline::Standard;
    const auto mentions = [&](std::string_view kind) { return assetType->find(kind) != std::string::npos; };
    // Tested first, so a name that also mentions another kind still counts as high definition.
    if (mentions("HighDefinition"))
        return RenderPipeline::HighDefinition;
    return mentions("Universal") || mentions("Lightweight") ? RenderPipeline::Universal : RenderPipeline::Custom;
}

} // namespace Utilities::Utility

#pragma once
// How a surface is drawn: a shader name, a main colour, named float, colour, vector and
// texture properties, keywords and a render queue. Materials are shared between renderers by
// std::shared_ptr; a renderer that needs its own takes a copy (Renderer::Material).
// Colours are glm::vec4 (red, green, blue, alpha), each 0..1.

#include <glm/vec4.hpp>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {

/// Which global-illumination contributions an emissive material makes (the drawer may ignore it).
enum class GlobalIlluminationFlags { None, RealtimeEmissive, BakedEmissive, EmissiveIsBlack };

class Material {
public:
    static constexpr int kRenderQueueBackground = 1000;
    static constexpr int kRenderQueueGeometry = 2000;
    static constexpr int kRenderQueueAlphaTest = 2450;
    static constexpr int kRenderQueueTransparent = 3000;
    static constexpr int kRenderQueueOverlay = 4000;
    /// The property the main colour is kept in.
    static constexpr std::string_view kMainColorProperty = "_BaseColor";
    static constexpr std::string_view kDefaultShader = "Standard";

    explicit Material(std::string name = "Material", std::string shaderName = std::string(kDefaultShader));
    /// A copy named "<name> (Instance)", as a renderer's own material is.
    static std::shared_ptr<Material> Instantiate(const Material& source);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& ShaderName() const { return shaderName_; }
    void SetShaderName(std::string shaderName) { shaderName_ = std::move(shaderName); }

    /// The main colour (white unless set).
    glm::vec4 Color() const;
    void SetColor(glm::vec4 color);

    // [SECTION] Named properties; a missing one reads as 0 (colours: white, textures: empty)
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    bool HasFloat(std::string_view property) const;
    void SetColor(std::string_view property, glm::vec4 color);
    glm::vec4 GetColor(std::string_view property) const;
    bool HasColor(std::string_view property) const;
    void SetVector(std::string_view property, glm::vec4 value);
    glm::vec4 GetVector(std::string_view property) const;
    bool HasVector(std::string_view property) const;
    /// Textures are named; the drawer resolves the name.
    void SetTexture(std::string_view property, std::string textureName);
    std::string GetTexture(std::string_view property) const;
    bool HasTexture(std::string_view property) const;
    /// True when any kind of property of that name is set.
    bool HasProperty(std::string_view property) const;

    // [SECTION] Keywords (shader variants the drawer may honour)
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::set<std::string, std::less<>>& Keywords() const { return keywords_; }

    /// Draw order: lower queues first; 3000 and above are drawn as transparent, back to front.
    int RenderQueue() const { return renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }
    bool IsTransparent() const { return renderQueue_ >= kRenderQueueTransparent; }

    GlobalIlluminationFlags GlobalIllumination() const { return giFlags_; }
    void SetGlobalIllumination(GlobalIlluminationFlags flags) { giFlags_ = flags; }

    const std::map<std::string, float, std::less<>>& Floats() const { return floats_; }
    const std::map<std::string, glm::vec4, std::less<>>& Colors() const { return colors_; }
    const std::map<std::string, glm::vec4, std::less<>>& Vectors() const { return vectors_; }
    const std::map<std::string, std::string, std::less<>>& Textures() const { return textures_; }

private:
    std::string name_;
    std::string shaderName_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, glm::vec4, std::less<>> colors_;
    std::map<std::string, glm::vec4, std::less<>> vectors_;
    std::map<std::string, std::string, std::less<>> textures_;
    std::set<std::string, std::less<>> keywords_;
    int renderQueue_ = kRenderQueueGeometry;
    GlobalIlluminationFlags giFlags_ = GlobalIlluminationFlags::None;
};

}  // namespace engine

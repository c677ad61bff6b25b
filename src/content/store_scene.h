#pragma once
// The store scene "Gameplay": the shop floor, its points, the HUD and the store controller.

namespace content {

void BuildStoreScene();
/// The templates the store scene and the catalogue name (products, cartons, furniture...).
void RegisterStoreTemplates();

}  // namespace content

#pragma once
// The phone's runtime permission check and request, and its simulation: a permission the user
// grants arrives a while after the request and is remembered in the data folder, as a phone
// remembers it across runs.

#include <memory>
#include <set>
#include <string>

namespace engine {

class RuntimePermissions {
public:
    virtual ~RuntimePermissions() = default;
    virtual bool HasPermission(const std::string& permission) const = 0;
    /// Asks the user; the answer is not returned (check again later).
    virtual void RequestPermission(const std::string& permission) = 0;
};

struct SimulatedPermissionSettings {
    /// Held from the start of the first run.
    std::set<std::string, std::less<>> held;
    bool grantOnRequest = true;
    double grantSeconds = 1;
};

class SimulatedRuntimePermissions final : public RuntimePermissions {
public:
    /// The file in the data folder that remembers granted permissions, one a line.
    static constexpr const char* kFileName = "granted_permissions.txt";

    explicit SimulatedRuntimePermissions(SimulatedPermissionSettings settings);

    bool HasPermission(const std::string& permission) const override;
    void RequestPermission(const std::string& permission) override;
    int RequestCount() const { return requests_; }

private:
    void Remember(const std::string& permission);

    SimulatedPermissionSettings settings_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::set<std::string, std::less<>> granted_;
    int requests_ = 0;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>

namespace engine {

class DataReader;

// A designer-authored data asset, loaded from JSON by Resources and shared read-only. Assets are held by
// shared pointers, so a list can hand its items a weak link back to itself while it reads them.
class ScriptableObject : public std::enable_shared_from_this<ScriptableObject> {
public:
    virtual ~ScriptableObject() = default;

    const std::string& name() const { return assetName; }
    void SetName(std::string value) { assetName = std::move(value); }
    // The resource path it was loaded from ("Datas/_List/Worlds"), empty for one made in code.
    const std::string& resourcePath() const { return path; }

    // Reads the asset's fields; absent fields keep their defaults.
    virtual void Deserialize(const DataReader& /*reader*/) {}

private:
    friend class Resources;
    std::string assetName;
    std::string path;
};

}  // namespace engine

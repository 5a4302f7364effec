#pragma once

#include "host/assets/Asset.h"

#include <string>
#include <vector>

/// What a package says about itself, for those who publish it. An asset that the game does not read.
class PackageConfig final : public host::DataAsset {
public:
    void Describe(host::Fields& fields) override;

    std::string packageName;
    std::string version;
    std::string releaseDate;
    std::string description;
    std::string engineVersion;
    std::string author;
    std::vector<std::string> dependencies;
};

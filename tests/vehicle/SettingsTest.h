#pragma once

#include "content/ModelledResources.h"
#include "host/assets/Json.h"
#include "host/system/Application.h"
#include "support/WorldTest.h"
#include "vehicle/core/ToolkitSettings.h"

/// A world that holds the shipped settings, and no scene.
class SettingsTest : public WorldTest {
protected:
    SettingsTest() { LoadSettings(); }

    /// A new world has no settings until this is called.
    static void LoadSettings() {
        content::RegisterResources();
        Trevant::ToolkitSettings::LoadData();
    }

    static Trevant::ToolkitSettings& Settings() { return *Trevant::Toolkit::Settings(); }

    /// Writes stored fields as loading does, past their setters.
    template <class Record>
    static void Load(Record& record, std::string_view json) {
        host::ReadJson(json, record, "test");
    }

    /// Matches the texts taken from the console when they are a single one that contains `part`.
    static auto Once(const std::string& part) { return testing::ElementsAre(testing::HasSubstr(part)); }
};

/*
 * Reads, edits and resets the catalogues of cameras, engines, chargers, tire compounds and
 * grounds. Additions go to the end, so existing indices keep their meaning, while moves and
 * removals shift them. Chargers store the positions of the engines they fit, so each change to the
 * order of the engines is passed on to them. Apart from the chargers, a catalogue must already
 * hold an entry before one can be added, and a reset is the way to fill an empty one.
 */
#include "vehicle/core/ToolkitSettings.h"

#include "vehicle/camera/VehicleCamera.h"
#include "vehicle/catalogue/VehicleCharger.h"
#include "vehicle/catalogue/VehicleEngine.h"
#include "vehicle/catalogue/VehicleTireCompound.h"
#include "vehicle/core/settings/CatalogueEditing.h"
#include "vehicle/internal/ToolkitDebug.h"

#include <stdexcept>

// A new entry makes its name unique against the list that is held. Most resets therefore go through a list of one
// "Temp", so that the names they want are free whatever was there before.

namespace Trevant {

using namespace CatalogueEditing;
using Base::VehicleCharger;
using Base::VehicleEngine;
using Base::VehicleTireCompound;
using Core::GroundModule;
using Core::VehicleCamera;

const ToolkitSettings::Catalogue<VehicleCamera>& ToolkitSettings::Cameras() {
    // The refresh reloads the settings, so reading an empty catalogue is costly and can replace
    // the held asset. The list returned is still this object's own.
    if (cameras.empty())
        RefreshInternalErrors();
    return cameras;
}

std::vector<std::string> ToolkitSettings::GetCamerasNames(bool useNumbers) {
    return Names(Cameras(), useNumbers);
}

void ToolkitSettings::AddCamera(std::shared_ptr<VehicleCamera> camera) {
    // A missing camera throws, and does so even when the catalogue is empty. A missing engine or
    // tire compound is only logged.
    if (!camera)
        throw std::invalid_argument("The camera to add is missing");
    if (cameras.empty())
        ReportEmpty("add", "camera");
    else
        cameras.push_back(std::move(camera));
}

// Only the list itself is reordered; nothing here renumbers camera indices stored elsewhere.
void ToolkitSettings::MoveCamera(int index, int newIndex) {
    if (cameras.empty())
        ReportEmpty("move", "camera");
    else
        Move(cameras, index, newIndex, "camera");
}

void ToolkitSettings::RemoveCamera(int index) {
    Remove(cameras, index, "camera");
}

void ToolkitSettings::ResetCameras() {
    cameras = {std::make_shared<VehicleCamera>("Temp")};
    cameras = {std::make_shared<VehicleCamera>("Default")};
}

const ToolkitSettings::Catalogue<VehicleEngine>& ToolkitSettings::Engines() {
    if (engines.empty())
        RefreshInternalErrors();
    return engines;
}

std::vector<std::string> ToolkitSettings::GetEnginesNames(bool useNumbers) {
    return Names(Engines(), useNumbers);
}

void ToolkitSettings::AddEngine(std::shared_ptr<VehicleEngine> engine) {
    // Emptiness is tested first, so an invalid engine offered to an empty catalogue is reported as
    // the empty catalogue. The null test has to come before IsValid().
    if (engines.empty())
        ReportEmpty("add", "engine");
    else if (!engine || !engine->IsValid())
        ToolkitDebug::Error("Couldn't add the requested engine because it's invalid!");
    else
        engines.push_back(std::move(engine));
}

void ToolkitSettings::MoveEngine(int index, int newIndex) {
    // After a refused move the engines have not shifted, and renumbering the chargers would point
    // them at the wrong ones.
    if (!Move(engines, index, newIndex, "engine"))
        return;
    // Each charger is used without a null test, which holds because loading and AddCharger() both
    // refuse null entries.
    for (const auto& charger : chargers)
        charger->RenumberCompatibleEngines([&](int position) { return IndexAfterMove(position, index, newIndex); });
}

void ToolkitSettings::RemoveEngine(int index) {
    // As with a move, the chargers may only be renumbered once the engine is really gone.
    if (!Remove(engines, index, "engine"))
        return;
    for (const auto& charger : chargers)
        charger->RenumberCompatibleEngines([&](int position) { return IndexAfterRemoval(position, index); });
}

void ToolkitSettings::ResetEngines() {
    // This list stays in place while both new engines are made, and is replaced only when they are
    // complete.
    engines = {std::make_shared<VehicleEngine>("Temp")};

    const auto combustion = std::make_shared<VehicleEngine>("Default Engine");
    const auto electric = std::make_shared<VehicleEngine>("Electric Engine");
    electric->SetMinimumRPM(0);
    electric->SetOverRevRPM(9500); // held at 7000 by the maximum, which is raised only afterwards
    electric->SetMaximumRPM(10000);
    electric->SetPower(500);
    electric->SetTorque(500);
    electric->SetType(VehicleEngine::EngineType::Electric);
    // The combustion engine takes index 0 and keeps its constructor's values; the electric one
    // takes index 1.
    engines = {combustion, electric};

    // The positions the chargers had stored now mean other engines, so their compatibility starts
    // over. This has to follow the replacement of the list.
    for (const auto& charger : chargers)
        charger->ResetCompatibleEngines();
}

// Reads the member directly and can be const: an empty charger list is allowed and triggers no
// refresh.
std::vector<std::string> ToolkitSettings::GetChargersNames(bool useNumbers) const {
    return Names(chargers, useNumbers);
}

void ToolkitSettings::AddCharger(std::shared_ptr<VehicleCharger> charger) {
    // The null test comes first because the other tests call the charger. An empty catalogue is no
    // obstacle here, so the first charger can be added this way.
    if (!charger || !charger->IsValid() || !charger->IsCompatible() || charger->HasIssues())
        ToolkitDebug::Error("Couldn't add the requested charger, due to its invalidity or it may has issues that need "
                            "to be fixed before proceeding!");
    else
        chargers.push_back(std::move(charger));
}

void ToolkitSettings::MoveCharger(int index, int newIndex) {
    Move(chargers, index, newIndex, "charger");
}

void ToolkitSettings::RemoveCharger(int index) {
    // An empty list brings only a warning. Otherwise CanRemoveAt() must accept the index before
    // the erase, which has no bounds check of its own.
    if (chargers.empty())
        ToolkitDebug::Warning("Couldn't remove the requested charger, the list is already empty!");
    else if (CanRemoveAt(chargers.size(), index, "charger"))
        chargers.erase(chargers.begin() + index);
}

void ToolkitSettings::ResetChargers() {
    chargers = {std::make_shared<VehicleCharger>("Temp")};

    const auto turbocharger = std::make_shared<VehicleCharger>("Default Turbocharger");
    const auto supercharger = std::make_shared<VehicleCharger>("Default Supercharger");
    // Only the supercharger has its type set; the turbocharger keeps the one its constructor
    // gives.
    supercharger->SetType(VehicleCharger::ChargerType::Supercharger);
    chargers = {turbocharger, supercharger};
}

const ToolkitSettings::Catalogue<VehicleTireCompound>& ToolkitSettings::TireCompounds() {
    if (tireCompounds.empty())
        RefreshInternalErrors();
    return tireCompounds;
}

std::vector<std::string> ToolkitSettings::GetTireCompoundsNames(bool useNumbers) {
    return Names(TireCompounds(), useNumbers);
}

void ToolkitSettings::AddTireCompound(std::shared_ptr<VehicleTireCompound> tireCompound) {
    // Follows the order used for engines: empty catalogue first, then null, then validity.
    if (tireCompounds.empty())
        ReportEmpty("add", "tire compound");
    else if (!tireCompound || !tireCompound->IsValid())
        ToolkitDebug::Error("Couldn't add the requested tire compound because it's invalid!");
    else
        tireCompounds.push_back(std::move(tireCompound));
}

void ToolkitSettings::MoveTireCompound(int index, int newIndex) {
    // The result is not needed, as no other list is renumbered after a tire compound moves.
    Move(tireCompounds, index, newIndex, "tire compound");
}

void ToolkitSettings::RemoveTireCompound(int index) {
    Remove(tireCompounds, index, "tire compound");
}

void ToolkitSettings::ResetTireCompounds() {
    tireCompounds = {std::make_shared<VehicleTireCompound>("Temp")};
    tireCompounds = {std::make_shared<VehicleTireCompound>("Default")};
}

const std::vector<GroundModule>& ToolkitSettings::Grounds() {
    if (grounds.empty())
        RefreshInternalErrors();
    return grounds;
}

std::vector<std::string> ToolkitSettings::GetGroundsNames(bool useNumbers) {
    return Names(Grounds(), useNumbers);
}

void ToolkitSettings::AddGround(const GroundModule& ground) {
    // Asks through the getter, so an empty list also refreshes the error flag before it is
    // reported. The ground is stored as a copy, and later changes to the caller's object do not
    // reach the catalogue.
    if (Grounds().empty())
        ReportEmpty("add", "grounds");
    else
        grounds.push_back(ground);
}

void ToolkitSettings::MoveGround(int index, int newIndex) {
    Move(grounds, index, newIndex, "ground");
}

void ToolkitSettings::RemoveGround(int index) {
    // The getter is used here for the same refresh of the error flag.
    if (Grounds().empty())
        ReportEmpty("remove", "grounds");
    else
        Remove(grounds, index, "ground");
}

void ToolkitSettings::ResetGrounds() {
    // Grounds are plain values, and this reset does without the intermediate list.
    grounds = {GroundModule("Default")};
}

} // namespace Trevant

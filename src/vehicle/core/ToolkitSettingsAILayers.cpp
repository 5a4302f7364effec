/*
 * Edits the list of AI layers together with the rules on who may chase whom, and answers questions
 * about those rules. Rules are stored as positions in the list, so adding, moving or removing a
 * layer also rewrites them. One list names the layers that may chase the player, the other holds
 * directed pairs with the chaser first. Calls that take names look up the indices and pass on to
 * the calls that take indices.
 */
#include "vehicle/core/ToolkitSettings.h"

#include "vehicle/ai/VehicleAILayer.h"
#include "vehicle/core/settings/CatalogueEditing.h"

#include "host/system/Application.h"

#include <algorithm>
#include <stdexcept>

namespace Trevant {

using namespace CatalogueEditing;
using AI::VehicleAILayer;

namespace {

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

/// Keeps the first of each value, and their order.
template <class T>
void RemoveDuplicates(std::vector<T>& list) {
    std::vector<T> distinct;
    for (const T& value : list)
        if (!Contains(distinct, value))
            distinct.push_back(value);
    list = std::move(distinct);
}

/// Appends the value, or removes its first occurrence. Returns whether that was needed.
template <class T>
bool SetListed(std::vector<T>& list, const T& value, bool listed) {
    const auto found = std::ranges::find(list, value);
    // Equality means the list is already as wanted: the value is to be listed and is there, or is
    // to be unlisted and is absent.
    if (listed == (found != list.end()))
        return false;
    if (listed)
        list.push_back(value);
    else
        list.erase(found);
    return true;
}

// The count comes from the held settings and not from the object whose method is running, so
// settings must be held. With two layers, 0 and 1 pass, while -1 and 2 throw the caller's message.
void RequireLayer(int layer, const char* message) {
    if (layer < 0 || layer >= std::ssize(ToolkitSettings::Instance()->AILayers()))
        throw std::out_of_range(message);
}

} // namespace

const ToolkitSettings::Catalogue<VehicleAILayer>& ToolkitSettings::AILayers() {
    // Callers must still be ready for an empty list after the refresh.
    if (aiLayers.empty())
        RefreshInternalErrors();
    return aiLayers;
}

void ToolkitSettings::SetAILayers(Catalogue<VehicleAILayer> layers) {
    // The chase rules stay as they are, and from then on refer to positions in the new list.
    if (!layers.empty())
        aiLayers = std::move(layers);
}

std::vector<std::string> ToolkitSettings::GetAILayersNames(bool useNumbers) {
    return Names(AILayers(), useNumbers);
}

void ToolkitSettings::AddAILayer(std::shared_ptr<VehicleAILayer> layer) {
    if (!layer)
        throw std::invalid_argument("The AI layer to add is missing");
    if (aiLayers.empty()) {
        ReportEmpty("add", "AI layer");
        return;
    }

    // With two layers held, the new one gets index 2. The player list gains 2, and the pairs gain
    // (0, 2), (2, 0), (1, 2) and (2, 1). A layer is not paired with itself.
    const int added = static_cast<int>(aiLayers.size());
    aiLayers.push_back(std::move(layer));
    aiChasePlayerLayers.push_back(added);
    for (int other = 0; other < added; ++other) {
        aiChaseLayerPairs.push_back({other, added});
        aiChaseLayerPairs.push_back({added, other});
    }
    // Stored rules may already name the new index, so both lists are made distinct again.
    RemoveDuplicates(aiChasePlayerLayers);
    RemoveDuplicates(aiChaseLayerPairs);
}

// The rules are renumbered only after a move that took place. After a refused one they still match
// the list.
void ToolkitSettings::MoveAILayer(int index, int newIndex) {
    if (aiLayers.empty())
        ReportEmpty("move", "AI layer");
    else if (Move(aiLayers, index, newIndex, "AI layer"))
        RenumberChaseRules([&](int position) { return IndexAfterMove(position, index, newIndex); });
}

// Rules that name the removed layer are dropped during renumbering, and the others follow their
// layers.
void ToolkitSettings::RemoveAILayer(int index) {
    if (Remove(aiLayers, index, "AI layer"))
        RenumberChaseRules([&](int position) { return IndexAfterRemoval(position, index); });
}

void ToolkitSettings::ResetAILayers() {
    if (host::Application::IsPlaying())
        return;
    // By way of "Temp", so that the name "Default" is free whatever the list held.
    aiLayers = {std::make_shared<VehicleAILayer>("Temp")};
    aiLayers = {std::make_shared<VehicleAILayer>("Default")};
    // A single layer has no other to chase, so it keeps only the right to chase the player.
    aiChaseLayerPairs.clear();
    aiChasePlayerLayers = {0};
}

// `newIndexOf` must return exactly -1 for a layer that is gone, since the player list drops no
// other value. If it sends 0, 1, 2 to 0, -1, 1, the pair (2, 0) becomes (1, 0), while (1, 2)
// becomes (-1, 1) and is dropped. Distinct rules stay distinct as long as surviving layers get
// different indices.
void ToolkitSettings::RenumberChaseRules(const std::function<int(int)>& newIndexOf) {
    RemoveDuplicates(aiChaseLayerPairs);
    for (host::Vector2Int& pair : aiChaseLayerPairs)
        pair = {newIndexOf(pair.x), newIndexOf(pair.y)};
    std::erase_if(aiChaseLayerPairs, [](const host::Vector2Int& pair) { return pair.x < 0 || pair.y < 0; });

    for (int& layer : aiChasePlayerLayers)
        layer = newIndexOf(layer);
    std::erase(aiChasePlayerLayers, -1);
}

bool ToolkitSettings::CanAILayerChasePlayer(int layer) {
    // With no rules the answer is false before the index is looked at, so a bad index throws only
    // when the list holds something.
    if (aiChasePlayerLayers.empty())
        return false;
    RequireLayer(layer, "Could not get AI layer chasing value as index `layer` is out of range.");
    return Contains(aiChasePlayerLayers, layer);
}

bool ToolkitSettings::CanAIChasePlayer(std::string_view layer) {
    const int index = VehicleAILayer::GetLayerIndexFromName(layer);
    // A name without a layer gives false, where a bad index could throw.
    return index >= 0 && CanAILayerChasePlayer(index);
}

bool ToolkitSettings::CanAILayersChase(int layer1, int layer2) {
    if (aiChaseLayerPairs.empty())
        return false;
    RequireLayer(layer1, "Could not get AI layer chase value as index `layer1` is out of range.");
    RequireLayer(layer2, "Could not get AI layer chase value as index `layer2` is out of range.");
    // Pairs have a direction: (0, 1) lets layer 0 chase layer 1 and says nothing of the reverse.
    return layer1 != layer2 && Contains(aiChaseLayerPairs, {layer1, layer2});
}

bool ToolkitSettings::CanAILayersChase(std::string_view layer1, std::string_view layer2) {
    const int index1 = VehicleAILayer::GetLayerIndexFromName(layer1);
    const int index2 = VehicleAILayer::GetLayerIndexFromName(layer2);
    return index1 >= 0 && index2 >= 0 && CanAILayersChase(index1, index2);
}

void ToolkitSettings::SetAILayerChasePlayer(int layer, bool state) {
    // This comes before the index check, so during play even a bad index is ignored without an
    // exception.
    if (host::Application::IsPlaying())
        return;
    RequireLayer(layer, "Could not set AI layer chase value as index `layer` is out of range.");
    SetListed(aiChasePlayerLayers, layer, state);
}

void ToolkitSettings::SetAILayerChasePlayer(std::string_view layer, bool state) {
    if (host::Application::IsPlaying())
        return;
    if (const int index = VehicleAILayer::GetLayerIndexFromName(layer); index >= 0)
        SetAILayerChasePlayer(index, state);
}

void ToolkitSettings::SetAILayerPairChase(int layer1, int layer2, bool state) {
    if (host::Application::IsPlaying())
        return;
    RequireLayer(layer1, "Could not set AI layer chase value as index `layer1` is out of range.");
    RequireLayer(layer2, "Could not set AI layer chase value as index `layer2` is out of range.");
    // Changes one direction only. Letting layers 0 and 1 chase each other takes two calls, (0, 1)
    // and (1, 0).
    if (layer1 != layer2 && SetListed(aiChaseLayerPairs, {layer1, layer2}, state))
        RemoveDuplicates(aiChaseLayerPairs);
}

void ToolkitSettings::SetAILayerPairChase(std::string_view layer1, std::string_view layer2, bool state) {
    if (host::Application::IsPlaying())
        return;
    const int index1 = VehicleAILayer::GetLayerIndexFromName(layer1);
    const int index2 = VehicleAILayer::GetLayerIndexFromName(layer2);
    // If either name is unknown, nothing changes and nothing is reported.
    if (index1 >= 0 && index2 >= 0)
        SetAILayerPairChase(index1, index2, state);
}

} // namespace Trevant

/*
 * Turns engine callbacks into strings in a journal that the test owns. Recorders that share a
 * journal show the order of callbacks across objects, told apart by their ids. The journal is held
 * by plain pointer and must outlive its Recorders, whose OnDestroy still writes to it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace lumar::testing
{
// Appends "<id>:<callback>" to a shared journal for every callback it receives.
class Recorder : public Component
{
public:
    Recorder(std::string id, std::vector<std::string>* journal) : id_(std::move(id)), journal_(journal) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnEndOfFrame() override { Note("OnEndOfFrame"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // The argument becomes part of the entry, so pausing and resuming can be told apart.
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }

    const std::string& id() const { return id_; }
    int value = 0; // copied by Instantiate

private:
    void Note(const char* what) { journal_->push_back(id_ + ":" + what); }
    std::string id_;
    std::vector<std::string>* journal_;
};
} // namespace lumar::testing
